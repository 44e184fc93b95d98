# Fails when a source includes a header of a higher layer. Run with: cmake -P cmake/CheckLayers.cmake
# (-DSOURCE_DIR=DIR checks another tree laid out as src/ is.)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
if(DEFINED SOURCE_DIR)
    set(src ${SOURCE_DIR})
else()
    get_filename_component(src ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
endif()

# Inside tools, the level editor and the console each stand on their own, and are layered in the same way: what a
# window or page stands on, the windows or pages, and the scene that holds them. A file is in the first layer whose
# pattern matches its path without the extension.
set(tool_layers
    "tools/DeveloperScenes"
    "tools/leveleditor/stages/.*"
    "tools/leveleditor/base/.*"
    "tools/leveleditor/(DevToolEditor|ToolWindowChrome|ToolSideGame)"
    "tools/leveleditor/field/.*"
    "tools/leveleditor/windows/.*"
    "tools/leveleditor/(LevelToolSceneLogic|LevelEditorComponents)"
    "tools/devconsole/(DevView|DevNumbers)"
    "tools/devconsole/(DevViewMain|DevViewGame|DevViewLogHistory|DevContentViews)"
    "tools/devconsole/(DevConsoleSceneLogic|DevConsoleComponents)"
    "tools/ToolComponents")

# The layer of a path, and the part of tools that it belongs to (leveleditor, devconsole, or none).
function(tool_layer path outIndex outPart)
    set(index 0)
    foreach(pattern IN LISTS tool_layers)
        if(path MATCHES "^${pattern}$")
            set(${outIndex} ${index} PARENT_SCOPE)
            string(REGEX MATCH "^tools/(leveleditor|devconsole)/" part ${path})
            set(${outPart} "${part}" PARENT_SCOPE)
            return()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${outIndex} -1 PARENT_SCOPE)
endfunction()

function(check_tool_include file line)
    string(REGEX REPLACE "\\.(h|cpp)$" "" own ${file})
    string(REGEX MATCH "^#include \"(tools/[^\"]*)\\.h\"" included "${line}")
    if(NOT included)
        return()
    endif()
    tool_layer(${own} ownIndex ownPart)
    tool_layer(${CMAKE_MATCH_1} includedIndex includedPart)
    if(ownIndex EQUAL -1)
        message(SEND_ERROR "src/${file} is in no layer of tools: add it to cmake/CheckLayers.cmake")
    elseif(includedIndex GREATER ownIndex)
        message(SEND_ERROR "src/${file} reaches above its layer: ${line}")
    elseif(ownPart AND includedPart AND NOT ownPart STREQUAL includedPart)
        message(SEND_ERROR "src/${file} reaches into another tool: ${line}")
    endif()
endfunction()

set(allowed "")
foreach(layer IN LISTS QUONDEL_LAYERS)
    list(APPEND allowed ${layer})
    list(JOIN allowed "|" allowedPattern)
    file(GLOB_RECURSE files RELATIVE ${src} ${src}/${layer}/*.h ${src}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${src}/${file} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            if(NOT line MATCHES "^#include \"(${allowedPattern})/" OR line MATCHES "\\.\\./")
                message(SEND_ERROR "src/${file} reaches above its layer: ${line}")
            elseif(layer STREQUAL "tools")
                check_tool_include(${file} "${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
