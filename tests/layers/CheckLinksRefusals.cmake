# The link check against a small made-up tree: its layers are compiled into
# static libraries beside a stand-in for a third-party library, each case
# adds one source file to a layer and expects the check to pass, or to
# refuse with the message given.
#   cmake -DSR_SCRATCH=<empty folder> -DSR_CXX=<compiler> -DSR_AR=<ar> -DSR_NM=<nm>
#         -P CheckLinksRefusals.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/MadeUpTree.cmake)
set(_check ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLinks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerTable.cmake)


# Every case's tree holds these files; the first stands in for the library
# of the package "sdl".
set(_base_files thirdparty/sdl/SDL.cpp src/engine/core/World.cpp src/engine/sdl/Window.cpp
                src/game/RoomScene.cpp src/app/Main.cpp)
set(_base_thirdparty/sdl/SDL.cpp [[
extern "C" int SDL_Init(unsigned) { return 0; }
extern "C" const char* SDL_GetPlatform(void) { return "Linux"; }
]])
set(_base_src/engine/core/World.cpp [[
namespace engine { int Frame() { return 1; } }
]])
set(_base_src/engine/sdl/Window.cpp [[
extern "C" int SDL_Init(unsigned);
namespace engine { int Frame(); }
int OpenWindow() { return SDL_Init(0) + engine::Frame(); }
]])
set(_base_src/game/RoomScene.cpp [[
namespace engine { int Frame(); }
struct RoomScene { static bool bPause; };
bool RoomScene::bPause = engine::Frame() > 1;
]])
set(_base_src/app/Main.cpp [[
int OpenWindow();
int Start() { return OpenWindow(); }
]])

set(_reads_pause [[
struct RoomScene { static bool bPause; };
bool Paused() { return RoomScene::bPause; }
]])
set(_asks_platform [[
extern "C" const char* SDL_GetPlatform(void);
const char* Where() { return SDL_GetPlatform(); }
]])
set(_counts_frames [[
namespace engine { int Frame(); }
int Next() { return engine::Frame() + 1; }
]])
set(_uses_strings [[
#include <string>
std::string Hello(int n) { return std::string(40, 'h') + std::to_string(n); }
]])

set(_cases "")
# name, file, its text, what the check says (empty: it passes)
macro(sr_case NAME FILE TEXT EXPECTED)
  list(APPEND _cases ${NAME})
  set(_file_${NAME} ${FILE})
  set(_text_${NAME} "${TEXT}")
  set(_expected_${NAME} "${EXPECTED}")
endmacro()
sr_case(engine_reads_game_field src/engine/core/Screen.cpp "${_reads_pause}"
  "src/engine/core/Screen.cpp: engine/core may not use RoomScene::bPause, which game defines: game is not below engine/core in src/layers.txt")
sr_case(backend_reads_game_field src/engine/sdl/Pause.cpp "${_reads_pause}"
  "src/engine/sdl/Pause.cpp: engine/sdl may not use RoomScene::bPause, which game defines: game is not below engine/sdl")
sr_case(game_calls_backend_library src/game/Glow.cpp "${_asks_platform}"
  "src/game/Glow.cpp: game may not use SDL_GetPlatform, which sdl defines: the row of game in src/layers.txt does not name sdl")
sr_case(library_of_a_layer_below src/app/Glow.cpp "${_asks_platform}"
  "src/app/Glow.cpp: app may not use SDL_GetPlatform, which sdl defines: the row of app in src/layers.txt does not name sdl")
sr_case(wrapper_with_its_library src/engine/sdl/Platform.cpp "${_asks_platform}" "")
sr_case(layer_below src/game/Item.cpp "${_counts_frames}" "")
sr_case(layer_two_below src/app/Frames.cpp "${_counts_frames}" "")
sr_case(standard_library_anywhere src/engine/core/Text.cpp "${_uses_strings}" "")

# Compile jobs are gathered and then run side by side: execute_process runs
# its commands at once (as a pipeline whose pipes the compiler ignores).
set(_jobs "")
macro(sr_queue_compile TREE SOURCE OBJECT)
  get_filename_component(_dir ${OBJECT} DIRECTORY)
  file(MAKE_DIRECTORY ${_dir})
  list(APPEND _jobs COMMAND ${SR_CXX} -std=c++20 -c ${TREE}/${SOURCE} -o ${OBJECT})
endmacro()

# The folder of a file's library: its layer, or thirdparty/<package>.
function(sr_library_of FILE OUT)
  if(FILE MATCHES "^thirdparty/([^/]+)/")
    set(${OUT} thirdparty/${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    string(REGEX REPLACE "^src/" "" _path "${FILE}")
    sr_layer_of(${_path} _layer)
    set(${OUT} ${_layer} PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${SR_SCRATCH})
set(_table_file ${SR_SCRATCH}/table.txt)
file(WRITE ${_table_file} "${_table}")
sr_read_layer_table(${_table_file})

# The shared files are compiled once, into base/; each case's tree holds
# them beside its own file, compiled into its own objects/.
set(_base ${SR_SCRATCH}/base)
foreach(_file IN LISTS _base_files)
  file(WRITE ${_base}/${_file} "${_base_${_file}}")
  get_filename_component(_name ${_file} NAME)
  sr_library_of(${_file} _library)
  sr_queue_compile(${_base} ${_file} ${_base}/objects/${_library}/${_name}.o)
endforeach()
set(_n 0)
foreach(_case IN LISTS _cases)
  math(EXPR _n "${_n} + 1")
  set(_tree ${SR_SCRATCH}/${_n})
  file(COPY ${_base}/src DESTINATION ${_tree})
  file(WRITE ${_tree}/src/layers.txt "${_table}")
  set(_file ${_file_${_case}})
  file(WRITE ${_tree}/${_file} "// ${_case}\n${_text_${_case}}")
  get_filename_component(_name ${_file} NAME)
  sr_library_of(${_file} _library)
  sr_queue_compile(${_tree} ${_file} ${_tree}/objects/${_library}/${_name}.o)
endforeach()
execute_process(${_jobs} RESULTS_VARIABLE _results ERROR_VARIABLE _err)
foreach(_result IN LISTS _results)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "the made-up tree did not compile: ${_err}")
  endif()
endforeach()

set(_failures 0)
set(_n 0)
foreach(_case IN LISTS _cases)
  math(EXPR _n "${_n} + 1")
  set(_tree ${SR_SCRATCH}/${_n})
  set(_manifest "package sdl ${_tree}/libsdl.a\n")
  file(GLOB _objects ${_base}/objects/thirdparty/sdl/*.o)
  execute_process(COMMAND ${SR_AR} qc ${_tree}/libsdl.a ${_objects})
  foreach(_layer IN LISTS SR_LAYERS)
    sr_layer_id(${_layer} _id)
    file(GLOB _objects ${_base}/objects/${_layer}/*.o ${_tree}/objects/${_layer}/*.o)
    execute_process(COMMAND ${SR_AR} qc ${_tree}/lib${_id}.a ${_objects})
    string(APPEND _manifest "layer ${_layer} ${_tree}/lib${_id}.a\n")
  endforeach()
  file(WRITE ${_tree}/manifest.txt "${_manifest}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSR_ROOT=${_tree} -DSR_MANIFEST=${_tree}/manifest.txt
                          -DSR_NM=${SR_NM} -P ${_check}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)

  set(_expected "${_expected_${_case}}")
  sr_expect_check("${_case}" ${_result} "${_out}" "${_expected}")
endforeach()

sr_report_checks("link check" ${_n})
