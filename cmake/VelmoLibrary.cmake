# velmo_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR
# (not its subfolders), so that a new source file needs no edit here.
# velmo_library(NAME DIR RECURSE [DEPS ...]) takes the subfolders too.
function(velmo_library name dir)
  if(ARGV2 STREQUAL "RECURSE")
    list(POP_FRONT ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# velmo_test(NAME LABEL DIR [DEPS ...]): one GoogleTest program of every
# *_test.cpp in DIR; its tests carry the CTest label LABEL (engine, windows,
# cli), so that `ctest -L engine` runs one layer.
function(velmo_test name label dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/test_*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/tests/core)
  target_compile_definitions(${name} PRIVATE
    VELMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMO_BINARY_DIR="${CMAKE_BINARY_DIR}"
    VELMO_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS ${label}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
    DISCOVERY_TIMEOUT 60)
endfunction()
