# Browser build: emcc's own toolchain, with the libraries scripts/web.sh
# built into SR_WEB_PREFIX found first (the sysroot's own SDL2 config names a
# port that is never downloaded here).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT SR_WEB_PREFIX)
  set(SR_WEB_PREFIX "$ENV{SR_WEB_PREFIX}")
endif()
if(NOT SR_WEB_PREFIX OR NOT EXISTS "${SR_WEB_PREFIX}/lib")
  message(FATAL_ERROR "SR_WEB_PREFIX must name the web libraries' prefix; scripts/web.sh builds it")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${SR_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${SR_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
