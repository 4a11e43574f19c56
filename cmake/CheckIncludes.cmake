# Fails when one of SOURCES includes a project header from outside the VISIBLE folders.
cmake_minimum_required(VERSION 3.25)

foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
    cmake_path(GET header PARENT_PATH folder)
    if(NOT folder IN_LIST VISIBLE)
      message(SEND_ERROR "${source} includes ${header}, but its module sees only: ${VISIBLE}")
    endif()
  endforeach()
endforeach()
