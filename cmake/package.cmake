# `scripts/build package` zips the program folder, with the licences of what it bundles.

install(DIRECTORY ${SUITE_DIR}/ DESTINATION .)

foreach(bundled
    zlib=libz-mingw-w64 fmt=libfmt-dev bootstrap-icons=bootstrap-icons mingw-w64=mingw-w64-common
    gcc-runtime=gcc-mingw-w64-base)
  string(REPLACE "=" ";" bundled ${bundled})
  list(GET bundled 0 name)
  list(GET bundled 1 package)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION Licences RENAME ${name}.txt)
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME pc-vorlen-${PROJECT_VERSION})
include(CPack)
