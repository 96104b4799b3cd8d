# wortho_folder_headers(OUT folder)
# The include root that holds only the given source folder (relative to the
# project root), as a link in the build tree: with it "folder/X.h" resolves
# and no other folder's header does.
function(wortho_folder_headers out folder)
  string(REPLACE "/" "_" key ${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${key})
  set(link ${root}/${folder})
  if(NOT IS_SYMLINK ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# wortho_library(NAME SOURCES files... LINK libs... [HEADERS folder])
# One static library of the listed sources. Its users may include the headers
# of its folder (or of HEADERS) and of the libraries it links, nothing else.
function(wortho_library name)
  cmake_parse_arguments(W "" "HEADERS" "SOURCES;LINK" ${ARGN})
  if(NOT W_HEADERS)
    file(RELATIVE_PATH W_HEADERS ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  wortho_folder_headers(headers ${W_HEADERS})
  add_library(${name} STATIC ${W_SOURCES})
  target_include_directories(${name} PUBLIC ${headers})
  target_link_libraries(${name} PUBLIC ${W_LINK})
endfunction()

# Every test program runs in a home folder of its own, new for each run, with
# its own XDG folders (tests/support/home): tests never see the user's home.
function(wortho_private_home target)
  target_link_libraries(${target} PRIVATE wortho_private_home)
endfunction()

# wortho_script_test(NAME name COMMAND command args...)
# A test that is not a program of ours, run in a private home as well.
function(wortho_script_test)
  cmake_parse_arguments(W "" "NAME" "COMMAND" ${ARGN})
  add_test(NAME ${W_NAME} COMMAND private-home ${W_COMMAND})
endfunction()

# A GoogleTest program of the listed sources.
function(wortho_gtest name)
  cmake_parse_arguments(W "" "" "SOURCES;LINK" ${ARGN})
  if(NOT W_SOURCES)
    return()
  endif()
  add_executable(${name} ${W_SOURCES})
  target_link_libraries(${name} PRIVATE ${W_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  wortho_private_home(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# wortho_offscreen_tests(TARGET program [QTEST NAME test] [TIMEOUT seconds])
# Registers the tests of a Qt program on the offscreen platform, in a private
# home, with a per-function limit of half the test's own (default 120 s). A
# GoogleTest program's tests are discovered one by one; a Qt Test program
# (QTEST) is one test of the given name.
function(wortho_offscreen_tests)
  cmake_parse_arguments(W "QTEST" "TARGET;NAME;TIMEOUT" "" ${ARGN})
  if(NOT W_TIMEOUT)
    set(W_TIMEOUT 120)
  endif()
  math(EXPR function_ms "${W_TIMEOUT} * 500")
  wortho_private_home(${W_TARGET})
  set(env "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${function_ms}")
  if(W_QTEST)
    add_test(NAME ${W_NAME} COMMAND ${W_TARGET})
    set_tests_properties(${W_NAME} PROPERTIES TIMEOUT ${W_TIMEOUT} ENVIRONMENT "${env}")
    return()
  endif()
  gtest_discover_tests(${W_TARGET} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${W_TIMEOUT}
                       TEST_LIST ${W_TARGET}_tests)
  # A list-valued property does not survive gtest_discover_tests' PROPERTIES, so
  # the environment is set on the discovered tests by a script included after them.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${W_TARGET}_environment.cmake)
  file(WRITE ${script} "set_tests_properties(\${${W_TARGET}_tests} PROPERTIES ENVIRONMENT \"${env}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# wortho_qt_gtest(NAME [TIMEOUT seconds] SOURCES files... LINK libs...)
# A GoogleTest program that runs on Qt, with the shared Qt test main, on the
# offscreen platform.
function(wortho_qt_gtest name)
  cmake_parse_arguments(W "" "TIMEOUT" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${W_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${W_LINK} wortho_qt_test_main Qt6::Test
                        GTest::gtest GTest::gmock)
  set(timeout)
  if(W_TIMEOUT)
    set(timeout TIMEOUT ${W_TIMEOUT})
  endif()
  wortho_offscreen_tests(TARGET ${name} ${timeout})
endfunction()
