# @file The floors of the build: one static library per floor of cmake/floors.txt, linked downward.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(GAME_FLOOR_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/check-includes)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/cmake/floors.txt ${PROJECT_SOURCE_DIR}/cmake/floor-exceptions.txt ${GAME_FLOOR_SCRIPT})

# Links every object of the floor archives into `target` (a shared library), so that objects
# nothing calls yet (installers, registrations) are kept.
function(game_whole_floors target)
  foreach(floor ${ARGN})
    target_link_libraries(${target} PRIVATE ${floor})
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${floor}> -Wl,--no-whole-archive")
  endforeach()
endfunction()

# A shared library of one floor's every object, linked against the floors below it only and
# refusing undefined symbols: a call from this floor up to a higher one fails this link. Nothing
# loads the library: it is linked without debug information and emptied once the link has passed
# (a sanitized floor's library is a few hundred megabytes, and a tree has dozens).
function(game_floor_link_check floor)
  if(GAME_BUILD_FUZZ)
    return()  # clang's sanitizer runtimes come with the executable, not the library
  endif()
  add_library(${floor}_link_check SHARED ${PROJECT_SOURCE_DIR}/cmake/FloorLibrary.cpp)
  game_whole_floors(${floor}_link_check ${floor})
  target_link_options(${floor}_link_check PRIVATE "LINKER:--no-undefined" "LINKER:--strip-debug")
  add_custom_command(TARGET ${floor}_link_check POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E remove $<TARGET_FILE:${floor}_link_check>
    COMMAND ${CMAKE_COMMAND} -E touch $<TARGET_FILE:${floor}_link_check>)
endfunction()

# The floor library of each game source (from the floor map), in `prefix`_LIBRARIES bottom up,
# with each library's sources in `prefix`_SOURCES_<library>; the floors still tied to a higher
# one (by cmake/floor-exceptions.txt) in `prefix`_TIED.
function(game_classify_floors prefix)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${GAME_FLOOR_SCRIPT} --root ${PROJECT_SOURCE_DIR} --classify ${ARGN}
    OUTPUT_VARIABLE classified RESULT_VARIABLE result)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${GAME_FLOOR_SCRIPT} --root ${PROJECT_SOURCE_DIR} --floors
    OUTPUT_VARIABLE floors RESULT_VARIABLE floors_result)
  if(NOT result EQUAL 0 OR NOT floors_result EQUAL 0)
    message(FATAL_ERROR "scripts/check-includes could not classify the sources by floor")
  endif()
  string(REPLACE "\n" ";" classified "${classified}")
  set(libraries)
  foreach(line ${classified})
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 library)
    list(GET fields 1 file)
    if(library STREQUAL "-")
      message(FATAL_ERROR "no floor owns ${file}: add its folder to cmake/floors.txt")
    endif()
    list(APPEND sources_${library} ${file})
    list(APPEND libraries ${library})
  endforeach()
  string(REPLACE "\n" ";" floors "${floors}")
  set(ordered)
  set(tied)
  foreach(line ${floors})
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 floor)
    list(GET fields 1 state)
    if(state STREQUAL "tied")
      list(APPEND tied ${floor})
    endif()
    # The floor itself, then its per-folder libraries (the features) by name.
    set(members)
    foreach(library ${libraries})
      if(library STREQUAL floor OR library MATCHES "^${floor}_")
        list(APPEND members ${library})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES members)
    list(SORT members)
    list(APPEND ordered ${members})
  endforeach()
  set(${prefix}_LIBRARIES ${ordered} PARENT_SCOPE)
  set(${prefix}_TIED ${tied} PARENT_SCOPE)
  foreach(library ${ordered})
    set(${prefix}_SOURCES_${library} ${sources_${library}} PARENT_SCOPE)
  endforeach()
endfunction()
