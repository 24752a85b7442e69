# assets/lang/English.tsv yields the header "common/text_ids.h" and Lang/English.lng. This runs
# while configuring, so that the header is there before anything is compiled.

set(table ${PROJECT_SOURCE_DIR}/assets/lang/English.tsv)
set(script ${CMAKE_CURRENT_LIST_DIR}/make_language.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${script})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${script} ${table}
          ${GENERATED_DIR}/common/text_ids.h ${GENERATED_DIR}/English.lng
  COMMAND_ERROR_IS_FATAL ANY)
vorlen_suite_file(${GENERATED_DIR}/English.lng Lang/English.lng)
