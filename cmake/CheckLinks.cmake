# Checks what each layer's library links against the layer table (src/layers.txt):
#   cmake -DSR_ROOT=<repository> -DSR_MANIFEST=<file> [-DSR_TABLE=<table>]
#         [-DSR_NM=<nm>] -P CheckLinks.cmake
# The include check reads #include lines; a declaration written by hand
# ("extern "C" ..." or a copy of a class) passes it and still links, because
# the executable links every library. So this reads the symbols: a symbol a
# layer's library leaves undefined may be defined by that layer itself, by
# the layers it builds on, or by the third-party libraries its row names.
# One defined by any other layer or third-party library is refused, naming
# the source file that uses it. Symbols none of them define (the C and C++
# runtimes) are the system's and pass.
#
# The manifest (written by the build, src/CMakeLists.txt) has a line per
# library:  "layer <folder> <static library>"  or
#           "package <name> <library files...>".
cmake_minimum_required(VERSION 3.22)

if(NOT SR_ROOT OR NOT SR_MANIFEST)
  message(FATAL_ERROR "CheckLinks.cmake needs -DSR_ROOT=<repository> -DSR_MANIFEST=<file>")
endif()
if(NOT SR_TABLE)
  set(SR_TABLE ${SR_ROOT}/src/layers.txt)
endif()
if(NOT SR_NM)
  set(SR_NM nm)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
sr_read_layer_table(${SR_TABLE})
file(RELATIVE_PATH _table_name ${SR_ROOT} ${SR_TABLE})

# Global definitions only: a local symbol (lower-case type) serves its own
# object file alone. Names CMake cannot hold in a variable name are left out;
# the compiler gives such names only to local clones.
set(_defined_types "^[BCDGRSTVWiu]$")
set(_name_chars "^[A-Za-z0-9_.]+$")

# "nm -P" lines: "name type [value size]", or "library[member]: name type ..."
# with -A. Fills _owners_<symbol> with "layer:<folder>" / "package:<name>".
macro(sr_note_definitions FILE OWNER)
  if(${FILE} MATCHES "\\.so(\\.[0-9]+)*$")
    set(_nm_args -D)
  else()
    set(_nm_args "")
  endif()
  execute_process(COMMAND ${SR_NM} -P --defined-only ${_nm_args} ${FILE}
                  RESULT_VARIABLE _nm_result OUTPUT_VARIABLE _nm_out ERROR_VARIABLE _nm_err)
  if(NOT _nm_result EQUAL 0)
    message(FATAL_ERROR "${SR_NM} could not read ${FILE}: ${_nm_err}")
  endif()
  string(REPLACE "\n" ";" _nm_lines "${_nm_out}")
  foreach(_nm_line IN LISTS _nm_lines)
    if(_nm_line MATCHES "^([^ ]+) ([A-Za-z]) ")
      set(_symbol ${CMAKE_MATCH_1})
      if(CMAKE_MATCH_2 MATCHES "${_defined_types}" AND _symbol MATCHES "${_name_chars}")
        list(APPEND _owners_${_symbol} ${OWNER})
      endif()
    endif()
  endforeach()
endmacro()

set(_layers_built "")
file(STRINGS ${SR_MANIFEST} _manifest)
foreach(_entry IN LISTS _manifest)
  string(REGEX REPLACE "[ \t]+" ";" _words "${_entry}")
  list(POP_FRONT _words _kind _name)
  if(_kind STREQUAL "layer")
    if(NOT _name IN_LIST SR_LAYERS)
      message(FATAL_ERROR "${SR_MANIFEST}: ${_name} is no layer of ${_table_name}")
    endif()
    list(APPEND _layers_built ${_name})
    sr_layer_id(${_name} _id)
    set(_library_${_id} ${_words})
    sr_note_definitions(${_words} layer:${_name})
  elseif(_kind STREQUAL "package")
    if(NOT _name IN_LIST SR_PACKAGES)
      message(FATAL_ERROR "${SR_MANIFEST}: ${_name} is no package of ${_table_name}")
    endif()
    foreach(_file IN LISTS _words)
      sr_note_definitions(${_file} package:${_name})
    endforeach()
  elseif(NOT _kind STREQUAL "")
    message(FATAL_ERROR "${SR_MANIFEST}: expected \"layer <folder> <library>\" or \"package <name> <files>\"")
  endif()
endforeach()

# The source file an archive member ("Glow.cpp.o") was compiled from.
function(sr_source_of LAYER MEMBER OUT)
  string(REGEX REPLACE "\\.o(bj)?$" "" _source "${MEMBER}")
  file(GLOB_RECURSE _candidates ${SR_ROOT}/src/${LAYER}/${_source})
  foreach(_candidate IN LISTS _candidates)
    file(RELATIVE_PATH _rel ${SR_ROOT} ${_candidate})
    string(REGEX REPLACE "^src/" "" _path "${_rel}")
    sr_layer_of(${_path} _owner)
    if(_owner STREQUAL LAYER)
      set(${OUT} ${_rel} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${OUT} "src/${LAYER} (${MEMBER})" PARENT_SCOPE)
endfunction()

set(_faults 0)
foreach(_layer IN LISTS _layers_built)
  sr_layer_id(${_layer} _id)
  sr_layer_sees(${_layer} _sees)
  set(_allowed "")
  foreach(_seen IN LISTS _sees)
    list(APPEND _allowed layer:${_seen})
  endforeach()
  foreach(_pkg IN LISTS SR_LAYER_PACKAGES_${_id})
    list(APPEND _allowed package:${_pkg})
  endforeach()

  execute_process(COMMAND ${SR_NM} -P -A --undefined-only ${_library_${_id}}
                  RESULT_VARIABLE _nm_result OUTPUT_VARIABLE _nm_out ERROR_VARIABLE _nm_err)
  if(NOT _nm_result EQUAL 0)
    message(FATAL_ERROR "${SR_NM} could not read ${_library_${_id}}: ${_nm_err}")
  endif()
  string(REPLACE "\n" ";" _uses "${_nm_out}")
  list(REMOVE_DUPLICATES _uses)
  foreach(_use IN LISTS _uses)
    if(NOT _use MATCHES "\\[([^]]+)\\]: ([^ ]+) U")
      continue()  # weak references bind to nothing when nothing defines them
    endif()
    set(_member ${CMAKE_MATCH_1})
    set(_symbol ${CMAKE_MATCH_2})
    if(NOT _symbol MATCHES "${_name_chars}" OR NOT DEFINED _owners_${_symbol})
      continue()
    endif()
    set(_owners ${_owners_${_symbol}})
    set(_ok OFF)
    foreach(_owner IN LISTS _owners)
      if(_owner IN_LIST _allowed)
        set(_ok ON)
        break()
      endif()
    endforeach()
    if(_ok)
      continue()
    endif()
    list(GET _owners 0 _owner)
    string(REGEX REPLACE "^[a-z]+:" "" _owner_name "${_owner}")
    if(_owner MATCHES "^layer:")
      set(_rule "${_owner_name} is not below ${_layer} in ${_table_name}")
    else()
      set(_rule "the row of ${_layer} in ${_table_name} does not name ${_owner_name}")
    endif()
    execute_process(COMMAND c++filt ${_symbol} OUTPUT_VARIABLE _shown OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    if(_shown STREQUAL "")
      set(_shown ${_symbol})
    endif()
    sr_source_of(${_layer} ${_member} _source)
    message(NOTICE "${_source}: ${_layer} may not use ${_shown}, which ${_owner_name} defines: ${_rule}")
    math(EXPR _faults "${_faults} + 1")
  endforeach()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} symbol(s) break the layers of ${_table_name}")
endif()
