# The floors of the code, checked over every #include "..." line of src/: a source may
# include the headers of its own folder and of the floors below it, never of a floor above
# it nor of another program. Run by the build before anything compiles, so an include that
# reaches up fails the build; the tests run it over trees made to break it.
#   cmake -DSOURCE_DIR=DIR [-DSTAMP=FILE] -P floors.cmake
#
# From the bottom: the common layer's floors (the records and their forms; the storage;
# the screen; the printer; what a program is called with), then each program and the office
# menu on the common layer alone, then the tools on all of them.
cmake_minimum_required(VERSION 3.25)
set(common_floors records storage screen printer program)
set(programs settle ledger wagers review setup)

set(below "")
foreach(floor IN LISTS common_floors)
  list(APPEND below common/${floor})
  set(may_include_common/${floor} ${below})
endforeach()
foreach(folder IN LISTS programs ITEMS menu)
  set(may_include_${folder} ${below} ${folder})
endforeach()
set(may_include_tools ${below} ${programs} menu tools)

# The floor a path of src/ stands on: common/FLOOR for the common layer, else its folder.
function(floor_of path out)
  if(path MATCHES "^common/([^/]+)/")
    set(${out} common/${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  floor_of(${source} floor)
  if(floor STREQUAL "")
    continue()  # main.cpp: the program itself, above every floor
  endif()
  if(NOT DEFINED may_include_${floor})
    list(APPEND faults "src/${source} stands in ${floor}, which is no floor")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
    floor_of(${header} header_floor)
    if(header_floor STREQUAL "")
      continue()  # a header of a library found beside the code
    endif()
    if(NOT header_floor IN_LIST may_include_${floor})
      list(JOIN may_include_${floor} ", " allowed)
      list(APPEND faults "src/${source} includes ${header}: ${floor} may include only ${allowed}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " said)
  message(FATAL_ERROR "An include reaches up a floor or into another program:\n  ${said}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
