# Small helpers so that each folder of the tree is one target whose sources are
# the files it holds: adding a file needs no edit here.

# pelmo_library(NAME DIR [DEPS...]): a static library of every .cpp in DIR.
function(pelmo_library name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# pelmo_tests(NAME DIR [DEPS...]): one GoogleTest binary of every .cpp in DIR,
# registered with CTest test by test. Every binary knows the build's folders
# (tests/test_environment.cpp).
function(pelmo_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/test_environment.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE PELMO_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             PELMO_TEST_BUILD_DIR="${PROJECT_BINARY_DIR}" PELMO_TEST_RESOURCES="${PELMO_RESOURCES}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# pelmo_binary_tests(NAME DIR [DEPS...]): pelmo_tests for tests that run the
# pelmo binary itself, which they find as PELMO_BINARY. None without it.
function(pelmo_binary_tests name dir)
  if(NOT TARGET pelmo)
    return()
  endif()
  pelmo_tests(${name} ${dir} ${ARGN})
  if(TARGET ${name})
    target_compile_definitions(${name} PRIVATE PELMO_BINARY="$<TARGET_FILE:pelmo>")
    add_dependencies(${name} pelmo)
  endif()
endfunction()
