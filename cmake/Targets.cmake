# An empty library whose only job is to precompile a header once for many targets.
function(quondel_precompiled_header target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <memory> <optional> <ranges> <span>
        <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> ${ARGN})
endfunction()

# All sources below a folder. An executable's entry point is named Main.cpp and belongs to no library.
function(quondel_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# "fight/world" is built as quondel_fight_world.
function(quondel_layer_target out layer)
    string(REPLACE "/" "_" name ${layer})
    set(${out} quondel_${name} PARENT_SCOPE)
endfunction()
