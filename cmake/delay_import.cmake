# cmake -DNM=... -DDLLTOOL=... -DIMPORT_LIBRARY=... -DOUTPUT=... -P delay_import.cmake
# Makes a delay-import library from an import library: the program then loads that DLL at its
# first call into it rather than before it starts.
execute_process(COMMAND ${NM} -g --defined-only ${IMPORT_LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY ERROR_QUIET)
execute_process(COMMAND ${DLLTOOL} --identify ${IMPORT_LIBRARY}
                OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z0-9_@?$]+" functions "${symbols}")
list(TRANSFORM functions REPLACE "^[0-9a-f]+ T " "")
list(REMOVE_DUPLICATES functions)
list(JOIN functions "\n" exports)
file(WRITE ${OUTPUT}.def "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
execute_process(COMMAND ${DLLTOOL} -d ${OUTPUT}.def -y ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
