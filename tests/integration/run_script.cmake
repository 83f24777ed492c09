# Runs PELMO headless with --trace on SCRIPT in the folder WORK (its data
# folder inside), then looks for each regular expression of EXPECTED in the
# trace lines, each after the line that matched the one before. With SCENE the
# app opens on that scene (--scene).
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(extra)
if(SCENE)
  set(extra --scene ${SCENE})
endif()
execute_process(COMMAND ${PELMO} --headless --trace --seed 3 --locale en --data ${WORK}/data --script ${SCRIPT} ${extra}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE trace
                ERROR_VARIABLE errors)
file(WRITE ${WORK}/trace.txt "${trace}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pelmo exited with ${status}\n${errors}\n${trace}")
endif()
string(REPLACE "\n" ";" lines "${trace}")
set(at 0)
list(LENGTH lines count)
foreach(want IN LISTS EXPECTED)
  set(found FALSE)
  while(at LESS count)
    list(GET lines ${at} line)
    math(EXPR at "${at} + 1")
    if(line MATCHES "${want}")
      set(found TRUE)
      break()
    endif()
  endwhile()
  if(NOT found)
    message(FATAL_ERROR "no trace line matching \"${want}\" (in order); the trace is in ${WORK}/trace.txt\n${trace}")
  endif()
endforeach()
message(STATUS "trace in ${WORK}/trace.txt; screenshots in ${WORK}")
