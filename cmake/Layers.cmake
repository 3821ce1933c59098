# One static library per top folder; sources are picked up from the folder itself.

function(sw_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    # A folder with no code yet is still a static library, so the peer group below can link it.
    set(sources ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${sources} "// ${name}: no code yet\n")
  endif()
  set(target sw_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep IN LISTS ARGN)
    target_link_libraries(${target} PUBLIC sw_${dep})
  endforeach()
endfunction()

# The six game folders right of the rules call each other through their per-scene singletons
# (a lobby screen defined in equipment/, a battle pick-up paying into the lobby's wallet), so
# they are linked as one group that the linker rescans.
function(sw_peer_group name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_GROUP:RESCAN,${ARGN}>")
endfunction()

# Shared fixtures for the test folders (tests/support). The engine's tests link only the engine:
# their harness (sw_testsupport_engine) is the same code built without the content pack.
function(sw_test_support)
  file(GLOB plain CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  file(GLOB_RECURSE game CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*/*.cpp)
  set(harness ${CMAKE_SOURCE_DIR}/tests/support/EngineHarness.cpp)
  list(REMOVE_ITEM plain ${harness})

  add_library(sw_testsupport_base STATIC ${plain})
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
    target_compile_definitions(bench_${stem} PRIVATE SWORDSMAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()

# Links outside libraries to a layer.
function(sw_link_external target)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
