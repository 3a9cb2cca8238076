cmake_minimum_required(VERSION 3.25)
# The optimised set's names against the game sources: a table of cases, each run in a cmake of its
# own (a failed configure ends the script it runs in). Each row: names, sources, then either the two
# lists left or the error expected.
set(game "level/Level.cpp,shell/MainGame.cpp,ui/HudPanel.cpp")
set(cases
  "level/Level.cpp|${game}|frame=level/Level.cpp|rest=shell/MainGame.cpp,ui/HudPanel.cpp"
  "ui/HudPanel.cpp,level/Level.cpp|${game}|frame=ui/HudPanel.cpp,level/Level.cpp|rest=shell/MainGame.cpp"
  "level/Level.cpp,shell/MainGame.cpp,ui/HudPanel.cpp|${game}|frame=level/Level.cpp,shell/MainGame.cpp,ui/HudPanel.cpp|rest="
  "|${game}|frame=|rest=level/Level.cpp,shell/MainGame.cpp,ui/HudPanel.cpp"
  "level/Gone.cpp|${game}|error|names src/level/Gone.cpp, which is not a game source"
  "level/Level.cpp,ui/HudPanel.cp|${game}|error|names src/ui/HudPanel.cp, which is not a game source"
  "fw/SpriteBatch.cpp|${game}|error|names src/fw/SpriteBatch.cpp, which is not a game source"
  "ui/HudPanel.cpp,ui/HudPanel.cpp|${game}|error|names src/ui/HudPanel.cpp twice")
set(failures 0)
foreach(row ${cases})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 names)
  list(GET fields 1 sources)
  list(GET fields 2 first)
  list(GET fields 3 second)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=/game -DNAMES=${names} -DSOURCES=${sources}
    -P ${CMAKE_CURRENT_LIST_DIR}/TakeFrameSources.cmake RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(first STREQUAL "error")
    string(REGEX REPLACE "[ \n]+" " " err "${err}")  # cmake wraps its messages
    string(FIND "${err}" "${second}" at)
    if(rc EQUAL 0 OR at EQUAL -1)
      message("FAIL [${names}]: expected a stopped configure saying \"${second}\", got ${rc}: ${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${err}" "${first}\n${second}\n" at)
    if(NOT rc EQUAL 0 OR at EQUAL -1)
      message("FAIL [${names}]: expected ${first} ${second}, got ${rc}: ${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} frame-source cases failed")
endif()
