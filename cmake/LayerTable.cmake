# Reads src/layers.txt, the table of which folder may include which, for the
# build (src/CMakeLists.txt) and for the include check (CheckIncludes.cmake).
#
# After sr_read_layer_table(<table file>):
#   SR_LAYERS                  every layer folder, in table order
#   SR_LAYER_DEPS_<id>         the layers a layer names (id: folder, "/" -> "_")
#   SR_LAYER_PACKAGES_<id>     the third-party packages it wraps
#   SR_PACKAGES                every package name
#   SR_PACKAGE_HEADERS_<name>  the header-name prefixes of a package
# A malformed line, an unknown layer or package, or a cycle stops with a
# message naming the line.

function(sr_layer_id FOLDER OUT)
  string(REPLACE "/" "_" _id "${FOLDER}")
  set(${OUT} ${_id} PARENT_SCOPE)
endfunction()

macro(sr_read_layer_table TABLE)
  set(SR_LAYER_TABLE ${TABLE})
  set(SR_LAYERS "")
  set(SR_PACKAGES "")
  file(STRINGS ${TABLE} _sr_lines)
  set(_sr_lineno 0)
  foreach(_sr_line IN LISTS _sr_lines)
    math(EXPR _sr_lineno "${_sr_lineno} + 1")
    string(REGEX REPLACE "#.*" "" _sr_line "${_sr_line}")
    string(STRIP "${_sr_line}" _sr_line)
    if(_sr_line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" _sr_words "${_sr_line}")
    list(POP_FRONT _sr_words _sr_kind _sr_name)
    if(_sr_kind STREQUAL "package" AND _sr_words)
      list(APPEND SR_PACKAGES ${_sr_name})
      set(SR_PACKAGE_HEADERS_${_sr_name} ${_sr_words})
    elseif(_sr_kind STREQUAL "layer" AND _sr_name)
      sr_layer_id(${_sr_name} _sr_id)
      list(FIND _sr_words "|" _sr_bar)
      if(_sr_bar LESS 0)
        set(SR_LAYER_DEPS_${_sr_id} ${_sr_words})
        set(SR_LAYER_PACKAGES_${_sr_id} "")
      else()
        list(SUBLIST _sr_words 0 ${_sr_bar} SR_LAYER_DEPS_${_sr_id})
        math(EXPR _sr_bar "${_sr_bar} + 1")
        list(SUBLIST _sr_words ${_sr_bar} -1 SR_LAYER_PACKAGES_${_sr_id})
      endif()
      # A layer builds only on layers above it in the table, so the table
      # cannot hold a cycle.
      foreach(_sr_dep IN LISTS SR_LAYER_DEPS_${_sr_id})
        if(NOT _sr_dep IN_LIST SR_LAYERS)
          message(FATAL_ERROR "${TABLE}:${_sr_lineno}: ${_sr_name} builds on ${_sr_dep}, "
                              "which is no layer above it in the table")
        endif()
      endforeach()
      foreach(_sr_pkg IN LISTS SR_LAYER_PACKAGES_${_sr_id})
        if(NOT _sr_pkg IN_LIST SR_PACKAGES)
          message(FATAL_ERROR "${TABLE}:${_sr_lineno}: ${_sr_name} wraps ${_sr_pkg}, "
                              "which is no package above it in the table")
        endif()
      endforeach()
      list(APPEND SR_LAYERS ${_sr_name})
    else()
      message(FATAL_ERROR "${TABLE}:${_sr_lineno}: expected \"layer <folder> [layers] [| packages]\" "
                          "or \"package <name> <header prefixes>\"")
    endif()
  endforeach()
endmacro()

# Every layer FOLDER may include: itself and all it builds on, transitively.
function(sr_layer_sees FOLDER OUT)
  set(_seen ${FOLDER})
  set(_todo ${FOLDER})
  while(_todo)
    list(POP_FRONT _todo _layer)
    sr_layer_id(${_layer} _id)
    foreach(_dep IN LISTS SR_LAYER_DEPS_${_id})
      if(NOT _dep IN_LIST _seen)
        list(APPEND _seen ${_dep})
        list(APPEND _todo ${_dep})
      endif()
    endforeach()
  endwhile()
  set(${OUT} ${_seen} PARENT_SCOPE)
endfunction()

# The layer a file belongs to: the longest layer folder holding PATH, which
# is relative to the repository with "src/" left off. Empty when none does.
function(sr_layer_of PATH OUT)
  set(_best "")
  set(_best_length 0)
  foreach(_layer IN LISTS SR_LAYERS)
    string(LENGTH "${_layer}/" _length)
    string(SUBSTRING "${PATH}" 0 ${_length} _head)
    if(_head STREQUAL "${_layer}/" AND _length GREATER _best_length)
      set(_best ${_layer})
      set(_best_length ${_length})
    endif()
  endforeach()
  set(${OUT} "${_best}" PARENT_SCOPE)
endfunction()

# The package whose headers NAME (as written between <>) is one of; empty
# for the standard library and the system's own headers.
function(sr_package_of NAME OUT)
  foreach(_pkg IN LISTS SR_PACKAGES)
    foreach(_prefix IN LISTS SR_PACKAGE_HEADERS_${_pkg})
      string(LENGTH "${_prefix}" _length)
      string(SUBSTRING "${NAME}" 0 ${_length} _head)
      if(_head STREQUAL _prefix)
        set(${OUT} ${_pkg} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${OUT} "" PARENT_SCOPE)
endfunction()
