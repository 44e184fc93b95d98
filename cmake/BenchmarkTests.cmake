# Included by CTest: adds a test for each benchmark of BENCH, as the benchmarks list themselves when the tests start.
# Each runs once and briefly, and fails when the library reports an error, which leaves the exit status at 0. No time is
# asserted.
if(NOT EXISTS "${BENCH}")
    add_test(Bench.NotBuilt Bench.NotBuilt)
    return()
endif()
execute_process(COMMAND "${BENCH}" --benchmark_list_tests OUTPUT_VARIABLE names RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${BENCH} could not list its benchmarks: ${result}")
endif()
string(REGEX REPLACE "\n$" "" names "${names}")
string(REPLACE "\n" ";" names "${names}")
foreach(name IN LISTS names)
    # The name becomes the pattern that selects it alone.
    if(NOT name MATCHES "^[A-Za-z0-9_/:]+$")
        message(FATAL_ERROR "The benchmark ${name} has a name that cannot be selected alone")
    endif()
    add_test(Bench.${name} "${BENCH}" "--benchmark_filter=^${name}$" --benchmark_min_time=0.05)
    set_tests_properties(Bench.${name} PROPERTIES FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endforeach()
