set(KV_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# One set of flags for every target, so that they can share a precompiled header. g++ 12 reports false
# overlap and bounds errors inside std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-array-bounds
                    -Wno-stringop-overread -Wno-stringop-overflow
                    -fPIC -fno-semantic-interposition -fvisibility-inlines-hidden -pthread -pipe)
add_link_options(-fuse-ld=mold)

if(KV_SANITIZE)
    add_compile_options(-fsanitize=${KV_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KV_SANITIZE})
    set(KV_OPTIMISE_HOT -O1)
    set(KV_OPTIMISE_REST -O0)
else()
    # A frame's time goes into the engine; the screens build twice as fast at -O1.
    set(KV_OPTIMISE_HOT -O2)
    set(KV_OPTIMISE_REST -O1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
