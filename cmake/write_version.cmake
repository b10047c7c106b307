# cmake -DVERSION=x.y.z -DSOURCE_DIR=... -DOUTPUT=.../korva_version.h -P write_version.cmake
# Run at every build: the project's version, and `git describe` when the
# sources are a git checkout, so that a rebuilt commit tells which it is.
# The header is rewritten only when its text changes (no needless rebuilds).
set(described "")
find_program(GIT git)
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" describe --always --dirty --tags
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(described "")
  endif()
endif()
if(described)
  set(full "${VERSION} (git ${described})")
else()
  set(full "${VERSION}")
endif()
set(text "// Made by cmake/write_version.cmake at build time.\n#pragma once\n#define KORVA_VERSION \"${full}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
