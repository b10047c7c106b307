# korva_add_test(NAME <name> LABEL <unit|db|ui|report> SOURCES <files...> LIBS <targets...>)
# One test program per area, registered with CTest. Window tests run offscreen
# with Brazilian Portuguese; database tests get the private server from the
# environment that scripts/test sets (KORVA_TEST_SERVER, KORVA_TEST_TEMPLATE).
# The locale (Brazilian Portuguese) is set by each test program itself.
function(korva_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL MATCHES "^(unit|db|ui|report)$")
    message(FATAL_ERROR "korva_add_test(${T_NAME}): LABEL must be unit, db, ui or report")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS ${T_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVA_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
endfunction()
