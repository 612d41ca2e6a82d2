# The include check against a small made-up tree: each case adds one file to
# it and expects the check to pass, or to refuse with the message given.
#   cmake -DSR_SCRATCH=<empty folder> -P CheckIncludesRefusals.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/MadeUpTree.cmake)
set(_check ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckIncludes.cmake)


# name | file | its text | what the check says (empty: it passes)
set(_cases
  "backend header in game|src/game/Glow.cpp|#include <SDL2/SDL.h>|game may not include <SDL2/SDL.h>: sdl headers belong to engine/sdl"
  "game header in engine|src/engine/core/World.cpp|#include \"game/RoomScene.h\"|engine/core may not include \"game/RoomScene.h\": game is not below engine/core"
  "header of no file|src/game/Item.cpp|#include \"game/Missing.h\"|includes \"game/Missing.h\", which is no file of the project"
  "folder without a layer|src/loose/Thing.cpp|#include <vector>|src/loose/Thing.cpp: no layer of src/layers.txt holds this folder"
  "wrapped header above its wrapper|src/app/Main.cpp|#include <SDL.h>|app may not include <SDL.h>: sdl headers belong to engine/sdl"
  "climbing out of a layer|src/engine/core/World.cpp|#include \"engine/core/../../game/RoomScene.h\"|includes \"engine/core/../../game/RoomScene.h\": an include names its header without \"..\""
  "project header in angle brackets|src/app/Main.cpp|#include <engine/core/World.h>|includes <engine/core/World.h>: a project header is included in quotes"
  "computed include|src/engine/core/World.cpp|#define H \"game/RoomScene.h\"\n#include H|src/engine/core/World.cpp: computed include \"#include H\""
  "layer two below|src/app/Main.cpp|#include \"engine/core/World.h\"|"
  "wrapper with its header|src/engine/sdl/Window.cpp|#include <SDL2/SDL.h>|"
  "header beside the file|src/game/Item.cpp|#include \"RoomScene.h\"|"
  "system header anywhere|src/engine/core/World.cpp|#include <vector>|")

set(_failures 0)
set(_n 0)
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _file)
  list(GET _fields 2 _text)
  list(LENGTH _fields _count)
  set(_expected "")
  if(_count GREATER 3)
    list(GET _fields 3 _expected)
  endif()

  math(EXPR _n "${_n} + 1")
  set(_tree ${SR_SCRATCH}/${_n})
  file(REMOVE_RECURSE ${_tree})
  file(WRITE ${_tree}/src/layers.txt "${_table}")
  file(WRITE ${_tree}/src/engine/core/World.h "#pragma once\n")
  file(WRITE ${_tree}/src/game/RoomScene.h "#pragma once\n#include \"engine/core/World.h\"\n")
  file(WRITE ${_tree}/${_file} "// ${_name}\n${_text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSR_ROOT=${_tree} -P ${_check}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)

  sr_expect_check("${_name}" ${_result} "${_out}" "${_expected}")
endforeach()

sr_report_checks("include check" ${_n})
