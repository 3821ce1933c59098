# ---- Layers: which folder may call which ----
# One static library per top folder; sources are picked up from the folder itself.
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
  sw_include_root(${target} ${reach})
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

# Shared fixtures for the test folders (tests/support). The engine's tests link only the engine:
# their harness (sw_testsupport_engine) is the same code built without the content pack.
function(sw_test_support)
  file(GLOB plain CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  file(GLOB_RECURSE game CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*/*.cpp)
  set(harness ${CMAKE_SOURCE_DIR}/tests/support/EngineHarness.cpp)
  list(REMOVE_ITEM plain ${harness})

  add_library(sw_testsupport_base STATIC ${plain})
  # Tests reach every folder from the repository root; scripts/check-includes keeps them in line.
  target_include_directories(sw_testsupport_base PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(sw_testsupport_base PUBLIC sw_engine GTest::gtest GTest::gmock)
  target_compile_definitions(sw_testsupport_base PUBLIC SWORDSMAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

  add_library(sw_testsupport_engine STATIC ${harness})
  target_link_libraries(sw_testsupport_engine PUBLIC sw_testsupport_base)
  target_compile_definitions(sw_testsupport_engine PRIVATE SWORDSMAN_HARNESS_ENGINE_ONLY)

  add_library(sw_testsupport STATIC ${harness} ${game})
  target_link_libraries(sw_testsupport PUBLIC sw_testsupport_base sw_content)
endfunction()

# One test program per folder of tests/, registered test by test with CTest.
function(sw_tests layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${layer})
  add_executable(${target} ${sources})
  if(layer STREQUAL "engine")
    target_link_libraries(${target} PRIVATE sw_testsupport_engine GTest::gtest_main)
  else()
    target_link_libraries(${target} PRIVATE sw_testsupport GTest::gtest_main)
  endif()
  if(layer STREQUAL "app")
    add_dependencies(${target} swordsman)
    target_compile_definitions(${target} PRIVATE SWORDSMAN_BIN="$<TARGET_FILE:swordsman>")
    gtest_discover_tests(${target} TEST_FILTER "-Journeys/*" DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    sw_journey_tests(${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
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
