# The manual pages glintex-cli(1) and glintex(1) and the bash completion of
# glintex-cli are printed by the built glintex-cli (`help --man [glintex]`,
# `help --bash-completion`) from the command registry its --help lists, so
# they cannot drift from it; the pages are gzip -9n'd for installation.
# Included, this file adds that build step; run with -P, it is the step.

if(CMAKE_SCRIPT_MODE_FILE)
  # -DCLI=<glintex-cli> -DGZIP=<gzip> -DMAN_DIR=<dir> -DCOMPLETION=<file>
  function(glintex_write_output file)
    execute_process(COMMAND ${CLI} help ${ARGN} OUTPUT_FILE ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "glintex-cli help ${ARGN} failed: ${failed}")
    endif()
  endfunction()
  foreach(page glintex-cli glintex)
    glintex_write_output(${MAN_DIR}/${page}.1 --man ${page})
    # -n: no name and no time stamp in the archive, so equal pages make equal files.
    execute_process(COMMAND ${GZIP} -9n -c ${MAN_DIR}/${page}.1
      OUTPUT_FILE ${MAN_DIR}/${page}.1.gz RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip ${page}.1 failed: ${failed}")
    endif()
  endforeach()
  glintex_write_output(${COMPLETION} --bash-completion)
  return()
endif()

find_program(GLINTEX_GZIP gzip REQUIRED)
set(GLINTEX_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(GLINTEX_COMPLETION ${CMAKE_BINARY_DIR}/completion/glintex-cli)

# The pages' title line names the version and a date: the day of the
# configuration, or SOURCE_DATE_EPOCH's when set, for reproducible builds.
string(TIMESTAMP GLINTEX_MANUAL_DATE "%Y-%m-%d" UTC)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/cli/ManualSections.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS GLINTEX_VERSION="${PROJECT_VERSION}" GLINTEX_MANUAL_DATE="${GLINTEX_MANUAL_DATE}")

add_custom_command(
  OUTPUT ${GLINTEX_MAN_DIR}/glintex-cli.1 ${GLINTEX_MAN_DIR}/glintex-cli.1.gz
         ${GLINTEX_MAN_DIR}/glintex.1 ${GLINTEX_MAN_DIR}/glintex.1.gz ${GLINTEX_COMPLETION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLINTEX_MAN_DIR} ${CMAKE_BINARY_DIR}/completion
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:glintex-cli> -DGZIP=${GLINTEX_GZIP}
          -DMAN_DIR=${GLINTEX_MAN_DIR} -DCOMPLETION=${GLINTEX_COMPLETION}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS glintex-cli ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Writing the manual pages and the bash completion of glintex-cli"
  VERBATIM)
add_custom_target(glintex_cli_docs ALL DEPENDS
  ${GLINTEX_MAN_DIR}/glintex-cli.1.gz ${GLINTEX_MAN_DIR}/glintex.1.gz ${GLINTEX_COMPLETION})

install(FILES ${GLINTEX_MAN_DIR}/glintex-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(GLINTEX_GUI)
  install(FILES ${GLINTEX_MAN_DIR}/glintex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${GLINTEX_COMPLETION}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
