# Shared by the refusal cases of the layer checks (CheckIncludesRefusals,
# CheckLinksRefusals): the made-up table their trees are checked against, and
# how a case's outcome is judged; _failures counts the cases that went otherwise.

# An engine core, a backend wrapping the package "sdl", a game on the core,
# and an application over both.
set(_table [[
package sdl     SDL2/ SDL.h
layer engine/core
layer engine/sdl      engine/core | sdl
layer game            engine/core
layer app             game engine/sdl
]])

# RESULT and OUTPUT: the check's exit code and what it printed; EXPECTED: the
# refusal it must print, or empty when it must pass.
macro(sr_expect_check CASE RESULT OUTPUT EXPECTED)
  if("${EXPECTED}" STREQUAL "")
    if(NOT ${RESULT} EQUAL 0)
      message(NOTICE "FAIL ${CASE}: refused, expected to pass:\n${OUTPUT}")
      math(EXPR _failures "${_failures} + 1")
    endif()
  else()
    string(FIND "${OUTPUT}" "${EXPECTED}" _at)
    if(${RESULT} EQUAL 0 OR _at LESS 0)
      message(NOTICE "FAIL ${CASE}: expected a refusal saying\n  ${EXPECTED}\ngot (exit ${RESULT}):\n${OUTPUT}")
      math(EXPR _failures "${_failures} + 1")
    endif()
  endif()
endmacro()

# Ends the run: fails when any of the COUNT cases went otherwise.
macro(sr_report_checks WHAT COUNT)
  if(_failures GREATER 0)
    message(FATAL_ERROR "${_failures} of ${COUNT} ${WHAT} cases failed")
  endif()
  message(STATUS "${COUNT} ${WHAT} cases passed")
endmacro()
