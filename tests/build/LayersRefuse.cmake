# The build's own guard on the directions of calls: tiny trees laid out with the house's layer
# rules (cmake/Layers.cmake), two folders `low` and `high` where `high` calls `low`.
#   - `high` including `low`: builds;
#   - `low` including `high` (a backward include): the build fails, naming the rule;
#   - a folder declared before the folder it calls (a cycle in the making): configuration stops;
#   - with the house's checks as build steps: a test of `low` including `high`, and two sources
#     of `low` defining one file-local name, each fail the build that brings them, named.
# Run as: cmake -DSOURCE=<repository> -DWORK=<scratch dir> -DGENERATOR=<generator>
#               -DCXX=<compiler> -P LayersRefuse.cmake

foreach(var SOURCE WORK GENERATOR CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "LayersRefuse: ${var} is not set")
  endif()
endforeach()

function(write_tree dir rows low_includes_high)
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/CMakeLists.txt
       "cmake_minimum_required(VERSION 3.25)\nproject(layers_tiny LANGUAGES CXX)\n"
       "include(${SOURCE}/cmake/Layers.cmake)\n${rows}\n")
  file(WRITE ${dir}/low/Low.h "#pragma once\nint Low();\n")
  set(low_cpp "#include \"low/Low.h\"\n")
  if(low_includes_high)
    string(APPEND low_cpp "#include \"high/High.h\"\n")
  endif()
  string(APPEND low_cpp "int Low() { return 1; }\n")
  file(WRITE ${dir}/low/Low.cpp "${low_cpp}")
  file(WRITE ${dir}/high/High.h "#pragma once\nint High();\n")
  file(WRITE ${dir}/high/High.cpp "#include \"high/High.h\"\n#include \"low/Low.h\"\nint High() { return Low() + 1; }\n")
endfunction()

# Configures and builds a tree; sets `step` to "configure", "build" or "" (both passed) and `said`
# to what the failing step wrote.
function(try_tree dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    set(step "configure" PARENT_SCOPE)
    set(said "${out}${err}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}/build RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    set(step "build" PARENT_SCOPE)
    set(said "${out}${err}" PARENT_SCOPE)
    return()
  endif()
  set(step "" PARENT_SCOPE)
  set(said "" PARENT_SCOPE)
endfunction()

set(rows "sw_layer(low)\nsw_layer(high low)")

write_tree(${WORK}/forward "${rows}" FALSE)
try_tree(${WORK}/forward)
if(NOT step STREQUAL "")
  message(FATAL_ERROR "LayersRefuse: the tree that includes only downwards fails to ${step}:\n${said}")
endif()

write_tree(${WORK}/backward "${rows}" TRUE)
try_tree(${WORK}/backward)
if(NOT step STREQUAL "build" OR NOT said MATCHES "low may not include high: see the table of directions")
  message(FATAL_ERROR "LayersRefuse: a backward include of high/High.h from low/ was not refused by the build "
                      "with the rule named (step '${step}'):\n${said}")
endif()

write_tree(${WORK}/cycle "sw_layer(low high)\nsw_layer(high low)" FALSE)
try_tree(${WORK}/cycle)
if(NOT step STREQUAL "configure" OR NOT said MATCHES "not declared before it")
  message(FATAL_ERROR "LayersRefuse: a row naming a folder declared after it was not refused (step '${step}'):\n${said}")
endif()

# The checks the build runs (sw_check_includes, sw_check_file_local_names) on the forward tree.
string(CONCAT checked "${rows}\nfind_package(Python3 REQUIRED COMPONENTS Interpreter)\nsw_check_includes()\n"
       "sw_check_file_local_names(sw_low)\nget_property(stamps GLOBAL PROPERTY sw_name_stamps)\n"
       "add_custom_target(names ALL DEPENDS \${stamps})")
write_tree(${WORK}/checked "${checked}" FALSE)
try_tree(${WORK}/checked)
if(NOT step STREQUAL "")
  message(FATAL_ERROR "LayersRefuse: the tree with the checks as build steps fails to ${step}:\n${said}")
endif()

write_tree(${WORK}/test-backward "${checked}" FALSE)
file(WRITE ${WORK}/test-backward/tests/low/LowTest.cpp "#include \"high/High.h\"\nint LowTest() { return High(); }\n")
try_tree(${WORK}/test-backward)
if(NOT step STREQUAL "build" OR NOT said MATCHES "tests/low/LowTest.cpp:1: may not include \"high/High.h\"")
  message(FATAL_ERROR "LayersRefuse: a test of low including high/High.h was not refused by the build "
                      "(step '${step}'):\n${said}")
endif()

write_tree(${WORK}/twins "${checked}" FALSE)
file(WRITE ${WORK}/twins/low/Twin.cpp "namespace {\nint One() { return 1; }\n}  // namespace\nint Twin() { return One(); }\n")
file(WRITE ${WORK}/twins/low/Twin2.cpp "static int One() { return 2; }\nint Twin2() { return One(); }\n")
try_tree(${WORK}/twins)
if(NOT step STREQUAL "build" OR NOT said MATCHES "`One`" OR NOT said MATCHES "Twin\\.cpp:2"
   OR NOT said MATCHES "Twin2\\.cpp:1")
  message(FATAL_ERROR "LayersRefuse: two sources of low defining the file-local `One` were not refused by the "
                      "build with both named (step '${step}'):\n${said}")
endif()

message(STATUS "LayersRefuse: the forward tree builds, the backward include and the cycle are refused, and "
               "the build's checks refuse a test's backward include and a file-local twin")
