# Sprites: atlases, packed images and the frame tables, drawn from the catalogue.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

set(_dir "${CMAKE_CURRENT_LIST_DIR}")
add_library(lumbrevale_sprite_art STATIC
  ${_dir}/catalogue.cpp ${_dir}/art.cpp ${_dir}/pack.cpp ${_dir}/png_out.cpp ${_dir}/sheets.cpp ${_dir}/scenery_art.cpp
  ${_dir}/guest_art.cpp ${_dir}/building_art.cpp ${_dir}/facility_art.cpp)
target_include_directories(lumbrevale_sprite_art PUBLIC ${_dir})
target_link_libraries(lumbrevale_sprite_art PUBLIC PkgConfig::CAIRO PNG::PNG ZLIB::ZLIB)
lumbrevale_warnings(lumbrevale_sprite_art)

add_executable(lumbrevale_sprites ${_dir}/sprites_main.cpp)
target_link_libraries(lumbrevale_sprites PRIVATE lumbrevale_sprite_art Threads::Threads)
lumbrevale_warnings(lumbrevale_sprites)

set(_catalogue "${CMAKE_SOURCE_DIR}/assets/sprites/catalogue.txt")
set(_tables "${LUMBREVALE_GENERATED_DIR}/render/sprite_tables.cpp")
set(_atlases)
foreach(_name ui00 bg_tile buildings00 char001 char002 char003 char004 char005 char006)
  list(APPEND _atlases "${LUMBREVALE_BUNDLE_DIR}/Data/images/${_name}.png")
endforeach()
add_custom_command(
  OUTPUT ${_tables} ${_atlases} "${LUMBREVALE_BUNDLE_DIR}/Data/images/image.mp3"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMBREVALE_GENERATED_DIR}/render"
  COMMAND lumbrevale_sprites ${_catalogue} ${LUMBREVALE_BUNDLE_DIR} ${_tables}
  DEPENDS lumbrevale_sprites ${_catalogue}
  COMMENT "Drawing the sprite atlases and packed images")
add_custom_target(lumbrevale_sprite_bundle DEPENDS ${_tables})
list(APPEND LUMBREVALE_BUNDLE_TARGETS lumbrevale_sprite_bundle)
list(APPEND LUMBREVALE_GENERATED_TARGETS lumbrevale_sprite_bundle)
list(APPEND LUMBREVALE_GENERATED_SOURCES ${_tables})
