# The kinds of target. Without SOURCES, a target is made of the .cpp files in and below the folder
# of its CMakeLists.txt; SOURCES takes file names and patterns.

# The complete program folder. suite_files is its data, which every program depends on.
add_custom_target(suite)
add_custom_target(suite_files)
add_dependencies(suite suite_files)

# Adds every folder below `folder` that holds a CMakeLists.txt.
function(vorlen_add_subdirectories folder)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    add_subdirectory(${source} ${PROJECT_BINARY_DIR}/objects/${relative})
  endforeach()
endfunction()

function(_vorlen_sources result)
  set(sources)
  if(NOT ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  endif()
  foreach(pattern IN LISTS ARGN)
    if(pattern MATCHES "\\*")
      file(GLOB pattern CONFIGURE_DEPENDS ${pattern})
    endif()
    list(APPEND sources ${pattern})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vorlen_library(NAME [SOURCES ...] [LINK ...])
# A static library. Files named main.cpp or *_main.cpp are left to the programs.
function(vorlen_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  _vorlen_sources(sources ${arg_SOURCES})
  list(FILTER sources EXCLUDE REGEX "(^|[/_])main\\.cpp$")
  if(NOT sources)
    set(sources ${GENERATED_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# Gives a target its manifest, its version resource and, if it has one, its icon.
function(_vorlen_resources name description level icon)
  set(folder ${GENERATED_DIR}/resources)
  set(manifest ${folder}/${name}.manifest)
  set(script ${folder}/${name}.rc)
  set(icon_line)
  set(depends ${manifest})
  if(icon)
    set(icon_line "1 ICON \"${GENERATED_DIR}/art/tools/${icon}.ico\"")
    list(APPEND depends ${GENERATED_DIR}/art/tools.S)
    set_source_files_properties(${GENERATED_DIR}/art/tools.S PROPERTIES GENERATED ON)
    add_dependencies(${name} art_tools)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.manifest.in ${manifest} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${script} @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${name} PRIVATE ${script})
endfunction()

# vorlen_program(NAME DESCRIPTION text [MAIN file] [ICON tool] [AS_INVOKER] [LINK ...])
# A program of the suite, with wWinMain in MAIN (main.cpp). ICON names a tile of assets/tools and
# defaults to NAME.
function(vorlen_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "AS_INVOKER" "DESCRIPTION;MAIN;ICON" "LINK")
  if(NOT arg_MAIN)
    set(arg_MAIN main.cpp)
  endif()
  if(NOT arg_ICON)
    set(arg_ICON ${name})
  endif()
  set(level highestAvailable)
  if(arg_AS_INVOKER)
    set(level asInvoker)
  endif()

  add_executable(${name} WIN32 ${arg_MAIN})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  target_link_options(${name} PRIVATE -municode)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
  _vorlen_resources(${name} "${arg_DESCRIPTION}" ${level} ${arg_ICON})
  add_dependencies(${name} suite_files imgctl tickctl)
  add_dependencies(suite ${name})
endfunction()

# vorlen_suite_file(SOURCE DESTINATION)
# Copies a file, or an output of the build, to a path relative to the program folder.
function(vorlen_suite_file source destination)
  cmake_path(ABSOLUTE_PATH source)
  string(MAKE_C_IDENTIFIER "file_${destination}" target)
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${SUITE_DIR}/${destination}
    BYPRODUCTS ${SUITE_DIR}/${destination}
    COMMENT "Placing ${destination}" VERBATIM)
  if(source MATCHES "^${GENERATED_DIR}/art/([^/]+)/")
    add_dependencies(${target} art_${CMAKE_MATCH_1})
  endif()
  add_dependencies(suite_files ${target})
endfunction()

# vorlen_test_program(NAME [CONSOLE] [ICON tool] [SOURCES ...] [LINK ...] [NEEDS targets...])
# A program in C:\Tests that tests start, with wWinMain or, for CONSOLE, wmain. ICON gives the
# windows of one that stands for a program of the suite that program's icon.
function(vorlen_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CONSOLE" "ICON" "SOURCES;LINK;NEEDS")
  _vorlen_sources(sources ${arg_SOURCES})
  add_executable(${name} ${sources})
  if(NOT arg_CONSOLE)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  target_link_options(${name} PRIVATE -municode)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESTS_DIR})
  _vorlen_resources(${name} ${name} asInvoker "${arg_ICON}")
  add_dependencies(${name} suite_files ${arg_NEEDS})
endfunction()

# vorlen_test(NAME [SOURCES ...] [LINK ...] [NEEDS programs that it starts...])
# A GoogleTest program, which CTest runs in a sandbox of its own.
function(vorlen_test name)
  vorlen_test_program(${name} CONSOLE ${ARGN})
  target_link_libraries(${name} PRIVATE test_main test_support)
  # Optimising GoogleTest's macros takes far longer than running them.
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/sandbox "C:\\Tests\\${name}.exe")
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()

# vorlen_bench(NAME [SOURCES ...] [LINK ...] [NEEDS programs that it starts...])
# A benchmark for scripts/bench. It defines RunBenchmarks() of bench/support/bench.h.
function(vorlen_bench name)
  vorlen_test_program(${name} CONSOLE ${ARGN})
  target_link_libraries(${name} PRIVATE bench_main bench_support)
  set_property(GLOBAL APPEND_STRING PROPERTY vorlen_benchmarks "${name}\n")
endfunction()

function(vorlen_list_benchmarks)
  get_property(names GLOBAL PROPERTY vorlen_benchmarks)
  file(WRITE ${PROJECT_BINARY_DIR}/benchmarks.txt "${names}")
endfunction()

# vorlen_delay_load(TARGET DLL...)
# TARGET loads each of these system DLLs at its first call into it, not before its own code runs.
# Call it in TARGET's own folder: it puts the delay-import libraries ahead of the standard ones
# there, so that they, and not the plain import libraries, satisfy every library of the program.
macro(vorlen_delay_load target)
  set(_delay_libraries)
  foreach(_dll ${ARGN})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${_dll}.a
                    OUTPUT_VARIABLE _import OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(_delay ${PROJECT_BINARY_DIR}/delay/libdelay_${_dll}.a)
    add_custom_command(OUTPUT ${_delay}
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
              -DIMPORT_LIBRARY=${_import} -DOUTPUT=${_delay}
              -P ${PROJECT_SOURCE_DIR}/cmake/delay_import.cmake
      DEPENDS ${_import} ${PROJECT_SOURCE_DIR}/cmake/delay_import.cmake
      COMMENT "Making the delay-import library of ${_dll}" VERBATIM)
    list(APPEND _delay_libraries ${_delay})
  endforeach()
  add_custom_target(${target}_delay_imports DEPENDS ${_delay_libraries})
  add_dependencies(${target} ${target}_delay_imports)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_delay_libraries})
  list(JOIN _delay_libraries " " _delay_line)
  set(CMAKE_CXX_STANDARD_LIBRARIES "${_delay_line} ${CMAKE_CXX_STANDARD_LIBRARIES}")
endmacro()
