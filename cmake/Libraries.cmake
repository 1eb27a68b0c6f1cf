find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# Each library is the target PkgConfig::<name>. glm, RapidJSON, CLI11 and Asio are headers only.
foreach(name sdl2 SDL2_image libpng libjpeg libdeflate SDL2_mixer glesv2 freetype2 fmt pugixml zlib luajit libcurl
             sqlite3 libsodium cpp-httplib librsvg-2.0 cairo sndfile)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
    # Their feature macros are the defaults anyway, and would keep the precompiled header from being used. Those of
    # cpp-httplib decide the size of its classes and must stay.
    if(NOT name STREQUAL cpp-httplib)
        set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
    endif()
endforeach()
find_library(BOX2D_LIBRARY box2d REQUIRED)

set(font_folders /usr/share/fonts/truetype/lato /usr/share/fonts/truetype/wqy)
find_file(KV_FONT_REGULAR Lato-Regular.ttf PATHS ${font_folders} REQUIRED)
find_file(KV_FONT_BOLD Lato-Bold.ttf PATHS ${font_folders} REQUIRED)
find_file(KV_FONT_FALLBACK wqy-microhei.ttc PATHS ${font_folders} REQUIRED)

set(KV_ICON_SET ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)
