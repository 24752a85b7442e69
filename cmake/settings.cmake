# Compiler and linker settings of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Response files hold absolute paths, which would keep checkouts from sharing the compiler cache.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1 ${CCACHE})
endif()

set(SUITE_DIR ${PROJECT_BINARY_DIR}/suite)
set(TESTS_DIR ${PROJECT_BINARY_DIR}/tests)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

add_compile_definitions(
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 WINVER=0x0A00)
# Arguments structs are filled with designated initialisers that leave most members out.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>")
add_link_options(-static -Wl,--gc-sections $<$<CONFIG:Release>:-s>)
# The linker's default marks a program as made for Windows XP, which gets it that system's metrics.
add_link_options(-Wl,--major-subsystem-version=6,--minor-subsystem-version=0)
include_directories(src/libs src ${GENERATED_DIR})

# The linker imports only what a program calls, so every target may see all of these.
string(JOIN " -l" CMAKE_CXX_STANDARD_LIBRARIES ""
  comctl32 comdlg32 uxtheme msimg32 gdi32 user32 shell32 shlwapi ole32 oleaut32 uuid wbemuuid
  advapi32 bcrypt crypt32 wintrust winhttp wininet netapi32 userenv psapi version winmm winspool
  ws2_32 kernel32)
