# The control libraries.

find_program(WIDL x86_64-w64-mingw32-widl REQUIRED)
# widl looks up the standard OLE types in this type library; the result only refers to them.
find_path(STDOLE_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
  REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# vorlen_ocx(NAME DESCRIPTION text [TOOLBOX_BITMAP file] [TYPE_ORDER type...] [LINK ...])
# NAME.ocx in the program folder, with the type library of NAME.idl, whose C++ declarations are
# "idl/NAME.h". The code of the folder is also the library NAME_lib, for tests; it defines
# ocx::ServedClass().
function(vorlen_ocx name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;TOOLBOX_BITMAP" "TYPE_ORDER;LINK")
  set(server ${PROJECT_SOURCE_DIR}/src/ocx/server)
  set(idl ${CMAKE_CURRENT_SOURCE_DIR}/${name}.idl)
  set(out ${GENERATED_DIR}/idl/${name})
  set(widl ${WIDL} --win64 -I ${server}/idl -L ${STDOLE_DIR})
  file(MAKE_DIRECTORY ${GENERATED_DIR}/idl)
  set(arranger ${PROJECT_SOURCE_DIR}/cmake/arrange_typelib.py)
  set(arrange)
  if(arg_TYPE_ORDER)
    set(arrange COMMAND Python3::Interpreter ${arranger} ${out}.tlb ${arg_TYPE_ORDER})
  endif()
  add_custom_command(OUTPUT ${out}.h ${out}.tlb ${out}_ids.c
    COMMAND ${widl} -h -o ${out}.h ${idl}
    COMMAND ${widl} -t -o ${out}.tlb ${idl}
    ${arrange}
    COMMAND ${widl} -u -o ${out}_ids.c ${idl}
    DEPENDS ${idl} ${server}/idl/ocidl.idl ${arranger} VERBATIM)
  vorlen_library(${name}_lib LINK ocx_server ${arg_LINK})
  target_sources(${name}_lib PRIVATE ${out}.h ${out}_ids.c)

  set(resources ${out}.tlb)
  set(bitmap_line)
  if(arg_TOOLBOX_BITMAP)
    cmake_path(ABSOLUTE_PATH arg_TOOLBOX_BITMAP)
    list(APPEND resources ${arg_TOOLBOX_BITMAP})
    set(bitmap_line "30000 BITMAP \"${arg_TOOLBOX_BITMAP}\"")
  endif()
  set(description ${arg_DESCRIPTION})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/ocx.rc.in ${out}.rc @ONLY)
  set_source_files_properties(${out}.rc PROPERTIES OBJECT_DEPENDS "${resources}")

  add_library(${name} MODULE ${server}/exports_main.cpp ${server}/exports.def ${out}.rc)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX .ocx LIBRARY_OUTPUT_DIRECTORY ${SUITE_DIR})
  # Test programs that host a control look for it beside themselves, like any other program.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTS_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> ${TESTS_DIR} VERBATIM)
  add_dependencies(suite ${name})
endfunction()
