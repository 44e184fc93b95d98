# Everything comes from the packages in packages.txt. Each library is linked privately by the layer that wraps it.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)

# Header-only.
find_path(GLM_INCLUDE_DIR glm/vec2.hpp REQUIRED)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/reader.h REQUIRED)
find_path(CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# A precompiled header serves only sources that are compiled with the same definitions, and these packages bring
# definitions that nothing of ours needs.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
