# Browser build settings, used when the toolchain is emcc (cmake/WebToolchain.cmake).
# Exceptions are off by default there, and the scene loader's and routines'
# catch blocks must run; routines resume each other by symmetric transfer,
# which needs real tail calls (and so rules out ASYNCIFY: frames come from
# the page's callback instead).
add_compile_options(-fexceptions -mtail-call)
# Its clang still takes coroutines from <experimental/coroutine> (platform/core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# The page's program: art, room layouts and fonts preloaded into its file system at the
# paths the game looks in, settings on the browser's lasting storage
# (web/pre.js), SDL audio resumed on the first tap.
function(sr_web_page TARGET)
  set(_fonts /usr/share/fonts/truetype/comfortaa)
  target_link_options(${TARGET} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's audio needs these JavaScript helpers; read from a file, as the
    # build tools would mangle the '$' in their names.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_functions.json"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/art@/art"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/layouts@/layouts"
    "SHELL:--preload-file ${_fonts}/Comfortaa-Regular.ttf@${_fonts}/Comfortaa-Regular.ttf"
    "SHELL:--preload-file ${_fonts}/Comfortaa-Bold.ttf@${_fonts}/Comfortaa-Bold.ttf")
  # A changed picture or layout changes the packed data, so it relinks.
  file(GLOB _layouts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/layouts/*.json)
  set_property(TARGET ${TARGET} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js
               ${PROJECT_SOURCE_DIR}/web/library_functions.json ${_layouts}
               ${CMAKE_BINARY_DIR}/art/.extracted ${CMAKE_BINARY_DIR}/art/rooms/.copied)
  add_dependencies(${TARGET} sr_art)
endfunction()
