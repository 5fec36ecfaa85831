# The layering of docs/architecture.md is enforced by include roots: each
# library exports a folder of its own under build/include that holds links to
# its own headers only, and sees the headers of the libraries it links, so an
# include of a layer it may not use fails to compile.

# velmo_include_root(TARGET SCOPE FOLDER [RECURSE] [FROM DIR]): TARGET sees the
# headers of src/FOLDER (DIR/FOLDER with FROM) as "FOLDER/name.h" (with RECURSE
# those of its subfolders too), PUBLIC for a library, PRIVATE for a program.
function(velmo_include_root target scope folder)
  cmake_parse_arguments(PARSE_ARGV 3 option "RECURSE" "FROM" "")
  if(NOT option_FROM)
    set(option_FROM ${PROJECT_SOURCE_DIR}/src)
  endif()
  set(source ${option_FROM}/${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(option_RECURSE)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  else()
    file(REMOVE_RECURSE ${root}/${folder})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${source}/*.h)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# velmo_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR
# (not its subfolders), so that a new source file needs no edit here.
# velmo_library(NAME DIR RECURSE [DEPS ...]) takes the subfolders too.
function(velmo_library name dir)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${dir})
  if(ARGV2 STREQUAL "RECURSE")
    list(POP_FRONT ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_library(${name} STATIC ${sources})
    velmo_include_root(${name} PUBLIC ${folder} RECURSE)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_library(${name} STATIC ${sources})
    velmo_include_root(${name} PUBLIC ${folder})
  endif()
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
