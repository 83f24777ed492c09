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
# registered with CTest test by test.
function(pelmo_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;PELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR};PELMO_BUILD_DIR=${PROJECT_BINARY_DIR};PELMO_RESOURCES=${PELMO_RESOURCES}")
endfunction()
