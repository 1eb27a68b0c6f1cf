include(GoogleTest)

# kv_sources(<variable> <folder>...): every source file below the folders, except the programs' main.cpp.
function(kv_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# One precompiled header for each level of optimisation.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/Common.h common_headers REGEX "^#include")
list(TRANSFORM common_headers REPLACE "#include " "")
set(KV_OPTIMISE_TEST -O0)
foreach(level HOT REST TEST)
    add_library(pch_${level} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_compile_options(pch_${level} PRIVATE ${KV_OPTIMISE_${level}})
    target_precompile_headers(pch_${level} PRIVATE ${common_headers})
endforeach()
target_precompile_headers(pch_TEST PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(pch_TEST PRIVATE GTest::gmock)

# kv_compile(<target> HOT|REST|TEST): the level's optimisation and precompiled header.
function(kv_compile target level)
    target_compile_options(${target} PRIVATE ${KV_OPTIMISE_${level}})
    target_precompile_headers(${target} REUSE_FROM pch_${level})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC PkgConfig::fmt Threads::Threads)
endfunction()

# kv_program(<name> <main source> <library>...): a program that ./play.sh builds.
function(kv_program name source)
    add_executable(${name} ${source})
    kv_compile(${name} REST)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
endfunction()

# kv_tests(<name> FOLDERS <folder>... LINK <library>...): a test program; each of its tests runs in its own process.
# PREFIX goes before the names that ctest gives the tests.
function(kv_tests name)
    cmake_parse_arguments(arg "" "PREFIX" "FOLDERS;LINK" ${ARGN})
    kv_sources(files ${arg_FOLDERS})
    add_executable(${name} ${files})
    kv_compile(${name} TEST)
    target_link_libraries(${name} PRIVATE ${arg_LINK} test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX "${arg_PREFIX}" WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
