# wortho_library(NAME DIR [QT] [EXCLUDE files...] LINK libs...)
# One static library per folder; the sources are every .cpp of the folder.
function(wortho_library name)
  cmake_parse_arguments(W "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${W_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${W_LINK})
endfunction()

# Sources of a folder, optionally without some files.
function(wortho_glob out dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# A GoogleTest program made of every .cpp in a test folder.
function(wortho_gtest name)
  cmake_parse_arguments(W "" "" "SOURCES;LINK" ${ARGN})
  if(NOT W_SOURCES)
    return()
  endif()
  add_executable(${name} ${W_SOURCES})
  target_link_libraries(${name} PRIVATE ${W_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
