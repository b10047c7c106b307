# korva_add_test(NAME <name> LABEL <unit|db|ui|report|package> SOURCES <files...> [LIBS <targets...>])
# One test program per area, registered with CTest. The label decides the
# framework (tests/README.md): ui programs are Qt Test programs and get the
# window-test support, whose KORVA_UI_TEST_MAIN gives their main(); every
# other label is a GoogleTest program and gets its main() here. Both run
# offscreen in Brazilian Portuguese (LANG=pt_BR.UTF-8; unit programs a second
# time in C.UTF-8, as "<name>_c_utf8"); database tests find the private server
# in the environment that scripts/test sets (KORVA_TEST_SERVER, KORVA_TEST_TEMPLATE).
function(korva_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL MATCHES "^(unit|db|ui|report|package)$")
    message(FATAL_ERROR "korva_add_test(${T_NAME}): LABEL must be unit, db, ui, report or package")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_LABEL STREQUAL "ui")
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} korva_ui_test_support Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} korva_gtest_main)
  endif()
  # Qt sets the C library's locale from these: every program runs on a
  # Brazilian workstation's locale (LC_ALL empty lets LANG decide), and the
  # unit tests once more in C.UTF-8, the locale of a machine with no regional
  # setting, with files of their own (the two may run at the same time).
  # Every page any test makes is checked for texts printed over each other.
  set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=;KORVA_CHECK_OVERLAP=1")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_LABEL}
    ENVIRONMENT "${env};LANG=pt_BR.UTF-8;KORVA_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
  if(T_LABEL STREQUAL "unit")
    add_test(NAME ${T_NAME}_c_utf8 COMMAND ${T_NAME})
    set_tests_properties(${T_NAME}_c_utf8 PROPERTIES LABELS ${T_LABEL}
      ENVIRONMENT "${env};LANG=C.UTF-8;KORVA_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output/c_utf8")
  endif()
endfunction()
