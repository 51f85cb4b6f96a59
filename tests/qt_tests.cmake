# QtTest window tests, one executable per test class. On Windows they run
# under Wine in code page 1251 (../windows/CMakeLists.txt) with Windows' own
# windows (the platform plugin "windows"), and the program's calls of
# ShellExecuteW go to the tests' stand-in for the shell.
function(permit_add_qt_executable name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE permit_app permit_test_support permit_warnings Qt6::Test)
  if(WIN32)
    target_link_libraries(${name} PRIVATE permit_code_page_1251_check)
  endif()
endfunction()

# A test run offscreen (on Windows: with Windows' own windows).
function(permit_add_qt_test name)
  permit_add_qt_executable(${name} ${ARGN})
  if(WIN32)
    permit_add_windows_run(${name} ${name})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ui TIMEOUT 120
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
endfunction()

# A test run with Windows' own windows under Wine; its log goes to a file.
function(permit_add_windows_run test executable)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ENV")
  set(log ${CMAKE_CURRENT_BINARY_DIR}/${test}.log)
  permit_add_wine_test(${test} 1251 COMMAND $<TARGET_FILE:${executable}> -platform windows
                       -o Z:${log},txt SHOW ${log} ENV ${arg_ENV})
endfunction()

# A run of a test executable on an X server of its own (run_on_xvfb.sh), under
# the window manager WM when given (the test reads it from PERMIT_TEST_WM),
# with the variables ENV (NAME=VALUE) set besides.
function(permit_add_x11_run test executable)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "WM" "ENV")
  set(wm_options)
  if(arg_WM)
    set(wm_options --wm ${arg_WM})
  endif()
  add_test(NAME ${test} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/run_on_xvfb.sh ${wm_options}
                                $<TARGET_FILE:${executable}>)
  set_tests_properties(${test} PROPERTIES LABELS x11 SKIP_RETURN_CODE 77 TIMEOUT 120
                       ENVIRONMENT "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8;PERMIT_TEST_WM=${arg_WM};${arg_ENV}")
endfunction()

