# What the build takes from Debian's packages.

# {fmt} is reached through a link, because /usr/include itself holds the host's headers.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/third_party)
file(CREATE_LINK /usr/include/fmt ${PROJECT_BINARY_DIR}/third_party/fmt SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/third_party)
add_compile_definitions(FMT_HEADER_ONLY)

set(googletest /usr/src/googletest/googletest)
add_library(gtest STATIC EXCLUDE_FROM_ALL ${googletest}/src/gtest-all.cc)
target_include_directories(gtest SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
target_compile_options(gtest PRIVATE -w)

find_file(ZLIB_DLL zlib1.dll PATHS /usr/x86_64-w64-mingw32/lib REQUIRED NO_CMAKE_FIND_ROOT_PATH)
configure_file(${ZLIB_DLL} ${SUITE_DIR}/zlib1.dll COPYONLY)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
