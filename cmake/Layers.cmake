# Builds the layers of src/layers.txt: one library per layer, made of every
# .cpp under its folder (a layer nested in it keeps its own; a main.cpp is a
# program, not part of a library), so adding a file never means editing a
# list. A layer sees only its own include root and those of the layers it
# builds on, which it links: the roots are generated in the build tree and
# hold the layer's folder alone, so a header of a layer not below fails to
# compile. Before a layer compiles, its includes are checked against the
# table, which also refuses third-party headers outside the layers that wrap
# them (they live in the system's include folder, which every file sees).
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)

set(SR_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
# What each layer's library links, for cmake/CheckLinks.cmake.
set(SR_LINK_MANIFEST ${CMAKE_BINARY_DIR}/layer-links.txt)

# The library target of a layer folder: platform/core -> sr_platform_core.
function(sr_layer_target FOLDER OUT)
  sr_layer_id(${FOLDER} _id)
  set(${OUT} sr_${_id} PARENT_SCOPE)
endfunction()

# Makes ROOT/FOLDER show src/FOLDER without the layers nested in it.
function(sr_layer_root_link ROOT FOLDER)
  set(_source ${PROJECT_SOURCE_DIR}/src/${FOLDER})
  set(_nested "")
  foreach(_layer IN LISTS SR_LAYERS)
    string(FIND "${_layer}" "${FOLDER}/" _at)
    if(_at EQUAL 0)
      list(APPEND _nested ${PROJECT_SOURCE_DIR}/src/${_layer})
    endif()
  endforeach()
  get_filename_component(_parent ${ROOT}/${FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  if(NOT _nested)
    file(CREATE_LINK ${_source} ${ROOT}/${FOLDER} SYMBOLIC)
    return()
  endif()
  # CONFIGURE_DEPENDS: a header added beside the nested layers is linked on
  # the next build.
  file(GLOB _entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${_source}/*)
  file(MAKE_DIRECTORY ${ROOT}/${FOLDER})
  foreach(_entry IN LISTS _entries)
    if(NOT _entry IN_LIST _nested)
      get_filename_component(_name ${_entry} NAME)
      file(CREATE_LINK ${_entry} ${ROOT}/${FOLDER}/${_name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

function(sr_add_layer FOLDER)
  sr_layer_id(${FOLDER} _id)
  sr_layer_target(${FOLDER} _target)
  set(_root ${SR_LAYER_ROOTS}/${_id})
  sr_layer_root_link(${_root} ${FOLDER})

  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${FOLDER}/*.cpp
                                             ${PROJECT_SOURCE_DIR}/src/${FOLDER}/*.h)
  set(_sources "")
  set(_checked "")
  foreach(_file IN LISTS _found)
    file(RELATIVE_PATH _path ${PROJECT_SOURCE_DIR}/src ${_file})
    sr_layer_of(${_path} _owner)
    if(NOT _owner STREQUAL FOLDER)
      continue()
    endif()
    list(APPEND _checked ${_file})
    if(_file MATCHES "\\.cpp$" AND NOT _file MATCHES "/main\\.cpp$")
      list(APPEND _sources ${_file})
    endif()
  endforeach()

  set(_deps "")
  foreach(_dep IN LISTS SR_LAYER_DEPS_${_id})
    sr_layer_target(${_dep} _dep_target)
    list(APPEND _deps ${_dep_target})
  endforeach()

  if(_sources)
    add_library(${_target} STATIC ${_sources})
    target_include_directories(${_target} PUBLIC ${_root})
    target_link_libraries(${_target} PUBLIC ${_deps})
    target_compile_options(${_target} PRIVATE ${SR_WARNINGS})
    set(_stamp ${SR_LAYER_ROOTS}/${_id}.checked)
    add_custom_command(
      OUTPUT ${_stamp}
      COMMAND ${CMAKE_COMMAND} -DSR_ROOT=${PROJECT_SOURCE_DIR} -DSR_LAYER=${FOLDER}
              -DSR_STAMP=${_stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      DEPENDS ${_checked} ${SR_LAYER_TABLE} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
              ${PROJECT_SOURCE_DIR}/cmake/LayerTable.cmake
      COMMENT "Checking the includes of ${FOLDER}"
      VERBATIM)
    add_custom_target(${_target}_includes DEPENDS ${_stamp})
    add_dependencies(${_target} ${_target}_includes)
    set_property(GLOBAL APPEND PROPERTY SR_LINK_MANIFEST "layer ${FOLDER} $<TARGET_FILE:${_target}>")
  else()
    # Headers only (the backend contract): checked by the test suite.
    add_library(${_target} INTERFACE)
    target_include_directories(${_target} INTERFACE ${_root})
    target_link_libraries(${_target} INTERFACE ${_deps})
  endif()
endfunction()

# Every layer under src/ of the table, lowest first.
function(sr_add_layers TABLE)
  sr_read_layer_table(${TABLE})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TABLE})
  file(REMOVE_RECURSE ${SR_LAYER_ROOTS})
  # A file outside every layer would silently build into nothing.
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(_file IN LISTS _all)
    file(RELATIVE_PATH _path ${PROJECT_SOURCE_DIR}/src ${_file})
    sr_layer_of(${_path} _owner)
    if(_owner STREQUAL "")
      message(FATAL_ERROR "src/${_path} belongs to no layer of ${TABLE}: give its folder a line there")
    endif()
  endforeach()
  foreach(_layer IN LISTS SR_LAYERS)
    if(NOT _layer MATCHES "^tests(/|$)")
      if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${_layer})
        message(FATAL_ERROR "${TABLE}: layer ${_layer} has no folder src/${_layer}")
      endif()
      sr_add_layer(${_layer})
    endif()
  endforeach()
endfunction()

# Links the third-party library TARGET into the layer library LAYER_TARGET,
# privately, so no layer above can compile against it, and names its files
# as PACKAGE's for the link check (cmake/CheckLinks.cmake).
function(sr_wrap_package LAYER_TARGET PACKAGE TARGET)
  target_link_libraries(${LAYER_TARGET} PRIVATE ${TARGET})
  get_target_property(_type ${TARGET} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    # pkg-config's targets name the libraries' files; header-only ones none.
    get_target_property(_files ${TARGET} INTERFACE_LINK_LIBRARIES)
    list(FILTER _files INCLUDE REGEX "^/")
  else()
    set(_files $<TARGET_FILE:${TARGET}>)
  endif()
  if(_files)
    list(JOIN _files " " _files)
    set_property(GLOBAL APPEND PROPERTY SR_LINK_MANIFEST "package ${PACKAGE} ${_files}")
  endif()
endfunction()

# The libraries the link check reads: every layer library and every wrapped
# third-party library, one line each.
function(sr_write_link_manifest FILE)
  get_property(_lines GLOBAL PROPERTY SR_LINK_MANIFEST)
  list(JOIN _lines "\n" _text)
  file(GENERATE OUTPUT ${FILE} CONTENT "${_text}\n")
endfunction()
