# Every folder assets/<set> that holds SVG files or an art.txt becomes the library art_<set>, with
# the header "art/<set>.h". See render_art.py. Any set may show the pictures of shared-windows.

file(GLOB inputs CONFIGURE_DEPENDS assets/*/*.svg assets/*/art.txt)
list(TRANSFORM inputs REPLACE ".*/([^/]+)/[^/]+$" "\\1" OUTPUT_VARIABLE sets)
list(REMOVE_DUPLICATES sets)

foreach(set IN LISTS sets)
  set(sources ${inputs})
  list(FILTER sources INCLUDE REGEX "/assets/(${set}|shared-windows)/[^/]+$")
  add_custom_command(
    OUTPUT ${GENERATED_DIR}/art/${set}.S
    BYPRODUCTS ${GENERATED_DIR}/art/${set}.h
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/render_art.py
            ${PROJECT_SOURCE_DIR}/assets/${set} ${GENERATED_DIR}/art
    DEPENDS ${sources} ${CMAKE_CURRENT_LIST_DIR}/render_art.py
    COMMENT "Rendering assets/${set}" VERBATIM)
  add_library(art_${set} STATIC ${GENERATED_DIR}/art/${set}.S)
endforeach()
