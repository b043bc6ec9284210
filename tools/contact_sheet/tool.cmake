# Contact sheet: every sprite with its id, for review. Not part of the bundle; build the
# target `contact_sheet` to write build/contact/sheet_NN.png.
add_executable(lumbrevale_contact_sheet ${CMAKE_CURRENT_LIST_DIR}/contact_sheet_main.cpp)
target_link_libraries(lumbrevale_contact_sheet PRIVATE lumbrevale_sprite_art)
lumbrevale_warnings(lumbrevale_contact_sheet)
add_custom_target(contact_sheet
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/contact"
  COMMAND lumbrevale_contact_sheet "${CMAKE_SOURCE_DIR}/assets/sprites/catalogue.txt" "${CMAKE_BINARY_DIR}/contact"
  DEPENDS lumbrevale_contact_sheet
  COMMENT "Drawing the sprite contact sheet")
