# The build's writer of the shipped rules configuration takes one file name, the one the build
# gives it; a flag it does not have is refused with its usage line, and no file of that name is
# written.
#   - `--help`, `-o`: exit 2, "usage:" said, nothing written in the working directory;
#   - a plain path, as the build calls it: exit 0 and the JSON written there.
# Run as: cmake -DTOOL=<sw_write_rules_config> -DWORK=<scratch dir> -P WriteRulesConfigFlags.cmake

foreach(var TOOL WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WriteRulesConfigFlags: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

foreach(flag --help -o)
  execute_process(COMMAND ${TOOL} ${flag} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${flag}' gave exit ${rc}, expected 2 (a refused flag)")
  endif()
  if(NOT err MATCHES "usage: ")
    message(FATAL_ERROR "'${flag}' said no usage line: ${out}${err}")
  endif()
  file(GLOB written ${WORK}/*)
  if(written)
    message(FATAL_ERROR "'${flag}' wrote ${written}")
  endif()
endforeach()

execute_process(COMMAND ${TOOL} ${WORK}/rules-config.json RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a plain path gave exit ${rc}: ${err}")
endif()
file(READ ${WORK}/rules-config.json text)
string(JSON kind ERROR_VARIABLE bad TYPE "${text}")
if(bad OR NOT kind STREQUAL "OBJECT")
  message(FATAL_ERROR "a plain path got no JSON object: ${bad}")
endif()
