# Runs PELMO headless with --trace on SCRIPT twice, each time on a fresh data
# folder WORK/data with the same seed, and expects the two traces to be the
# same byte for byte: a script plays the same way on every run.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/same_trace.cmake)
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
  file(MAKE_DIRECTORY ${WORK}/${run})
  file(REMOVE_RECURSE ${WORK}/data)
  execute_process(COMMAND ${PELMO} --headless --trace --seed 3 --locale en --data ${WORK}/data --script ${SCRIPT}
                  WORKING_DIRECTORY ${WORK}/${run}
                  RESULT_VARIABLE status
                  OUTPUT_VARIABLE trace
                  ERROR_VARIABLE errors)
  file(WRITE ${WORK}/${run}.txt "${trace}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pelmo exited with ${status} on its ${run} run\n${errors}")
  endif()
  set(${run} "${trace}")
endforeach()
expect_same_trace("${first}" "${second}" first second "${WORK}/first.txt and ${WORK}/second.txt")
message(STATUS "the same trace twice: ${WORK}/first.txt")
