# @file One CTest test per GoogleTest suite instead of one per test: each test program starts
# once per suite (a suite of more than GAME_TESTS_PER_PROCESS tests once per part of that many),
# which saves the program's start-up per test. The suites are listed when ctest starts
# (`<program> --gtest_list_tests`, again only after the program was rebuilt) by
# GoogleTestSuitesDiscover.cmake; a failing test's name shows in its suite's output.
# GAME_TESTS_PER_PROCESS=1 runs every test in a process of its own, named as the test.
set(GAME_TESTS_PER_PROCESS 16 CACHE STRING "Most GoogleTest tests one CTest test runs in one process")
set(GAME_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GoogleTestSuitesDiscover.cmake)

#   game_discover_test_suites(TARGET [ENVIRONMENT VAR=value...] [LABELS label...])
function(game_discover_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT;LABELS")
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(suite_program [==[$<TARGET_FILE:${target}>]==])
set(suite_target ${target})
set(suite_listing [==[${listing}]==])
set(suite_include [==[${include_file}]==])
set(suite_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(suite_per_process ${GAME_TESTS_PER_PROCESS})
set(suite_environment [==[${arg_ENVIRONMENT}]==])
set(suite_labels [==[${arg_LABELS}]==])
include([==[${GAME_TEST_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
