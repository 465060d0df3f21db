# Run after each build of the test program: asks it for its tests and writes a
# CTest file with one test per suite (a process per suite, not per test: under
# the sanitizers a process costs more to start than most tests take to run).
#   cmake -DTEST_PROGRAM=... -DOUTPUT=... -DTEST_ENVIRONMENT=... -P list_test_suites.cmake
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # Suites start in the first column and end with a dot; tests are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${suite}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT [=[${TEST_ENVIRONMENT}]=])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
