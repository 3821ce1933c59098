# ---- Layers: which folder may call which ----
# One static library per top folder; sources are picked up from the folder and its rooms (core/save,
# core/tables, ...), and an include names the room ("core/save/DataManager.h").
# sw_layer(name [dep...]) names the folders `name` calls directly (its row of the table of allowed
# directions). A folder is declared after every folder it calls, so the table has no cycle: naming
# a folder not declared yet stops the configuration. The library links only its row, and its one
# include path is a staged tree (build/layers/<name>/) of links to itself and to the folders its
# row reaches, so an include of any other folder does not compile.
function(sw_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    # A folder with no code yet is still a static library, so the folders above can link it.
    set(sources ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${sources} "// ${name}: no code yet\n")
  endif()
  set(target sw_${name})
  add_library(${target} STATIC ${sources})
  set(reach ${name})
  foreach(dep IN LISTS ARGN)
    get_property(below GLOBAL PROPERTY sw_reach_${dep})
    if(NOT below)
      message(FATAL_ERROR "sw_layer(${name}): '${dep}' is not declared before it; a folder calls only folders "
                          "declared earlier, so the directions form no cycle")
    endif()
    list(APPEND reach ${below})
    target_link_libraries(${target} PUBLIC sw_${dep})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY sw_reach_${name} ${reach})
  set_property(GLOBAL APPEND PROPERTY sw_layers ${name})
  sw_include_root(${target} ${reach})
  # The folders declared after this one are known once every row is read.
  # (A deferred call reads its arguments when it runs: the name goes in as text.)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL sw_stage_refusals [[${name}]])")
endfunction()

# sw_room(folder room [dep...]) names the rooms a room of a folder calls (core/save calls
# core/text, ...), the same rule inside one folder: a room is declared after every room it calls,
# so the rooms form no cycle, and `top` stands for the files at the folder's own top. The folder
# compiles as one library, so the rows are held by scripts/check-includes (a file includes only
# its room, the rooms of its row and what they reach) rather than by a staged tree.
function(sw_room folder room)
  get_property(folder_known GLOBAL PROPERTY sw_reach_${folder} SET)
  if(NOT folder_known)
    message(FATAL_ERROR "sw_room(${folder} ${room}): the folder '${folder}' has no sw_layer row before it")
  endif()
  if(NOT room STREQUAL "top" AND NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder}/${room})
    message(FATAL_ERROR "sw_room(${folder} ${room}): there is no room ${folder}/${room}/")
  endif()
  get_property(declared GLOBAL PROPERTY sw_rooms_${folder})
  if(room IN_LIST declared)
    message(FATAL_ERROR "sw_room(${folder} ${room}): the room has a row already")
  endif()
  foreach(dep IN LISTS ARGN)
    if(NOT dep IN_LIST declared)
      message(FATAL_ERROR "sw_room(${folder} ${room}): '${dep}' is not declared before it; a room calls only rooms "
                          "declared earlier, so the directions form no cycle")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY sw_rooms_${folder} ${room})
endfunction()

# A refused include names the rule: the staged tree of a layer holds, for each header of a folder
# its row does not reach, a stand-in that stops the compile with "LAYER may not include FOLDER".
# (A header added later makes the configuration run again, through the glob.)
function(sw_stage_refusals name)
  get_property(layers GLOBAL PROPERTY sw_layers)
  get_property(reach GLOBAL PROPERTY sw_reach_${name})
  set(root ${CMAKE_BINARY_DIR}/layers/sw_${name})
  foreach(folder IN LISTS layers)
    if(folder IN_LIST reach)
      continue()
    endif()
    get_property(globbed GLOBAL PROPERTY sw_headers_${folder} SET)
    if(NOT globbed)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
      set_property(GLOBAL PROPERTY sw_headers_${folder} "${found}")
    endif()
    get_property(headers GLOBAL PROPERTY sw_headers_${folder})
    foreach(header IN LISTS headers)
      file(WRITE ${root}/${folder}/${header}
           "// Staged by cmake/Layers.cmake: the row of ${name} does not reach ${folder}.\n"
           "#error \"${name} may not include ${folder}: see the table of directions (the sw_layer rows of CMakeLists.txt)\"\n")
    endforeach()
  endforeach()
endfunction()

# Gives a target a staged include tree holding only the named folders of the repository.
function(sw_include_root target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# The folders a declared layer reaches (itself and every folder below it in its rows), into `out`.
function(sw_layer_reach out name)
  get_property(reach GLOBAL PROPERTY sw_reach_${name})
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Shared fixtures for the test folders (tests/support), one library per layer as the layers
# themselves: a test program links the fixtures, and so the game folders, its own folder may reach.
#   sw_testsupport_base   the harness and the plain helpers (engine only)
#   sw_testsupport_core   core's fixtures and the content core's tests register (tests/support/core)
#   sw_testsupport_rules  the rules' fixtures (tests/support/rules), over the shipped rules values
#   sw_testsupport        the content pack's (tests/support/lobby)
# and the mains that name a program's harness content: sw_testmain_core, sw_testmain_content.
function(sw_test_support)
  set(support ${CMAKE_SOURCE_DIR}/tests/support)
  file(GLOB plain CONFIGURE_DEPENDS ${support}/*.cpp)
  list(REMOVE_ITEM plain ${support}/ContentMain.cpp ${support}/WriteRulesConfig.cpp)
  add_library(sw_testsupport_base STATIC ${plain})
  # Tests reach every folder from the repository root; scripts/check-includes keeps them in line.
  target_include_directories(sw_testsupport_base PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(sw_testsupport_base PUBLIC sw_engine GTest::gtest GTest::gmock)
  target_compile_definitions(sw_testsupport_base PUBLIC SWORDSMAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

  file(GLOB core CONFIGURE_DEPENDS ${support}/core/*.cpp)
  list(REMOVE_ITEM core ${support}/core/CoreMain.cpp)
  add_library(sw_testsupport_core STATIC ${core})
  target_link_libraries(sw_testsupport_core PUBLIC sw_testsupport_base sw_core)
  add_library(sw_testmain_core OBJECT ${support}/core/CoreMain.cpp)
  target_link_libraries(sw_testmain_core PUBLIC sw_testsupport_core)

  # The rules' tests start from the shipped rules values, written by the build from the content
  # pack's one file of them (the program compiles that file alone, so no game folder above the
  # rules is linked into the tests, nor rebuilt for them).
  add_executable(sw_write_rules_config ${support}/WriteRulesConfig.cpp ${CMAKE_SOURCE_DIR}/content/rules/RulesContent.cpp)
  target_include_directories(sw_write_rules_config PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(sw_write_rules_config PRIVATE sw_rules)
  set(config ${CMAKE_BINARY_DIR}/tests/rules-config.json)
  add_custom_command(OUTPUT ${config} COMMAND sw_write_rules_config ${config} DEPENDS sw_write_rules_config
                     COMMENT "Writing the shipped rules configuration for the tests" VERBATIM)
  add_custom_target(sw_rules_config DEPENDS ${config})
  file(GLOB rules CONFIGURE_DEPENDS ${support}/rules/*.cpp)
  add_library(sw_testsupport_rules STATIC ${rules})
  target_link_libraries(sw_testsupport_rules PUBLIC sw_testsupport_core sw_rules)
  target_compile_definitions(sw_testsupport_rules PRIVATE SWORDSMAN_RULES_CONFIG="${config}")
  add_dependencies(sw_testsupport_rules sw_rules_config)

  file(GLOB_RECURSE game CONFIGURE_DEPENDS ${support}/lobby/*.cpp)
  add_library(sw_testsupport STATIC ${game})
  target_link_libraries(sw_testsupport PUBLIC sw_testsupport_rules sw_content)
  add_library(sw_testmain_content OBJECT ${support}/ContentMain.cpp)
  target_link_libraries(sw_testmain_content PUBLIC sw_testsupport)
endfunction()

# One test program per folder of tests/, registered test by test with CTest, linking the fixtures
# of its own layer: the engine's and data's their own folder's, core's and the rules' theirs, and
# the game folders', which play the sample content, the content pack's.
function(sw_tests layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${layer})
  add_executable(${target} ${sources})
  if(layer STREQUAL "engine")
    target_link_libraries(${target} PRIVATE sw_testsupport_base GTest::gtest_main)
  elseif(layer STREQUAL "data")
    target_link_libraries(${target} PRIVATE sw_testsupport_base sw_data GTest::gtest_main)
  elseif(layer STREQUAL "core")
    target_link_libraries(${target} PRIVATE sw_testmain_core)
  elseif(layer STREQUAL "rules")
    target_link_libraries(${target} PRIVATE sw_testmain_core sw_testsupport_rules)
  else()
    target_link_libraries(${target} PRIVATE sw_testmain_content)
  endif()
  # The program's tests, each a CTest test; those named by sw_wall_clock_tests carry the label
  # `wallclock`, and the journeys are listed apart (sw_journey_tests).
  set(left_out "")
  if(layer STREQUAL "app")
    add_dependencies(${target} swordsman)
    target_compile_definitions(${target} PRIVATE SWORDSMAN_BIN="$<TARGET_FILE:swordsman>")
    set(left_out "Journeys/*")
    sw_journey_tests(${target})
  endif()
  get_property(wall_clock GLOBAL PROPERTY sw_wall_clock_${target})
  if(wall_clock)
    list(JOIN wall_clock ":" wall_clock)
    gtest_discover_tests(${target} TEST_FILTER "${wall_clock}" TEST_LIST ${target}_wall_clock DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${SWORDSMAN_TEST_TIMEOUT} LABELS wallclock)
    list(APPEND left_out ${wall_clock})
  endif()
  if(left_out)
    list(JOIN left_out ":" left_out)
    gtest_discover_tests(${target} TEST_FILTER "-${left_out}" DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${SWORDSMAN_TEST_TIMEOUT})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${SWORDSMAN_TEST_TIMEOUT})
  endif()
endfunction()

# sw_wall_clock_tests(program pattern...) names the tests of a program (GoogleTest filter patterns)
# that run on the wall clock: a game at a terminal, real sleeps, network time-outs. They carry the
# CTest label `wallclock`, so a quick run leaves them out (ctest -LE wallclock). Named before the
# program's sw_tests.
function(sw_wall_clock_tests target)
  set_property(GLOBAL APPEND PROPERTY sw_wall_clock_${target} ${ARGN})
endfunction()

# One CTest test per file of tests/journeys/, listed from the files each time CTest runs, so a
# new journey runs without a rebuild (the program finds its journeys the same way).
function(sw_journey_tests target)
  set(SW_JOURNEYS ${CMAKE_SOURCE_DIR}/tests/journeys)
  set(SW_JOURNEY_RUNNER "$<TARGET_FILE:${target}>")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/JourneyTests.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/${target}_journeys.cmake.in
                 @ONLY)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_journeys.cmake
       INPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_journeys.cmake.in)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${target}_journeys.cmake)
endfunction()

# One benchmark program per file of bench/.
function(sw_benchmarks)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE sw_content benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(bench_${stem} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(bench_${stem} PRIVATE SWORDSMAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()

# Links outside libraries to a layer.
function(sw_link_external target)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# ---- Checks the build runs ----
# Each check is a build step that writes a stamp when it passes and runs again when a file it
# reads changes, so what it refuses fails the build that brought it (about a second together).

# The directions of the includes (scripts/check-includes), over every folder the script reads.
function(sw_check_includes)
  get_filename_component(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/check-includes ABSOLUTE)
  get_property(layers GLOBAL PROPERTY sw_layers)
  set(globs "")
  foreach(folder IN LISTS layers ITEMS app tests bench fuzz)
    foreach(suffix h hpp cpp cc inl)
      list(APPEND globs ${CMAKE_SOURCE_DIR}/${folder}/*.${suffix})
    endforeach()
  endforeach()
  file(GLOB_RECURSE read CONFIGURE_DEPENDS ${globs})
  set(stamp ${CMAKE_BINARY_DIR}/checks/includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${script} ${CMAKE_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${read} ${script} ${CMAKE_SOURCE_DIR}/CMakeLists.txt
    COMMENT "Checking the directions of the includes" VERBATIM)
  add_custom_target(sw_check_includes ALL DEPENDS ${stamp})
endfunction()

# The file-local names of one target that may compile in unity batches
# (scripts/check-file-local-names), checked whether or not this build batches it. The stamps
# are gathered in the global property sw_name_stamps.
function(sw_check_file_local_names target)
  get_filename_component(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/check-file-local-names ABSOLUTE)
  get_target_property(sources ${target} SOURCES)
  set(listed "")
  foreach(source IN LISTS sources)
    string(APPEND listed "${target} ${source}\n")
  endforeach()
  set(list ${CMAKE_BINARY_DIR}/checks/${target}.sources)
  file(CONFIGURE OUTPUT ${list} CONTENT "${listed}")
  set(stamp ${CMAKE_BINARY_DIR}/checks/${target}.names)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${script} ${list}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${list} ${script}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the file-local names of ${target}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY sw_name_stamps ${stamp})
endfunction()
