# cmake -DSOURCE_DIR=... -DFOLDER=render -DALLOWED="base;storage" -P EngineFolder.cmake
# Fails, naming the lines, when a file of engine/FOLDER includes a header of an engine folder
# other than its own and the ALLOWED ones. (The engine is one library with one include root,
# so the compiler cannot tell.)
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files ${SOURCE_DIR}/engine/${FOLDER}/*.h ${SOURCE_DIR}/engine/${FOLDER}/*.cpp
     ${SOURCE_DIR}/engine/${FOLDER}/*.inc)
set(found "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^#include \"engine/")
  foreach(line ${lines})
    string(REGEX MATCH "^#include \"engine/([^/\"]+)/" included "${line}")
    set(folder ${CMAKE_MATCH_1})
    if(NOT included OR folder STREQUAL FOLDER OR folder IN_LIST ALLOWED)
      continue()
    endif()
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    string(APPEND found "\n  ${shown}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "engine/${FOLDER} includes a folder that is not on a floor below it:${found}")
endif()
