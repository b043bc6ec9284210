# Sample hotel: the hotel every player can visit, built with the game's own code and written
# in the save format as bundle resource 9.
# The hotels themselves, built by the tool, the benchmarks and the draw-call test alike.
add_library(lumbrevale_hotel_builder STATIC ${CMAKE_CURRENT_LIST_DIR}/hotel_builder.cpp)
target_include_directories(lumbrevale_hotel_builder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lumbrevale_hotel_builder PUBLIC lumbrevale_core)
lumbrevale_warnings(lumbrevale_hotel_builder)

add_executable(lumbrevale_sample_hotel ${CMAKE_CURRENT_LIST_DIR}/sample_hotel_main.cpp)
target_link_libraries(lumbrevale_sample_hotel PRIVATE lumbrevale_hotel_builder lumbrevale_core lumbrevale_platform_null)
lumbrevale_warnings(lumbrevale_sample_hotel)

set(_sample_hotel_out "${LUMBREVALE_BUNDLE_DIR}/Data/m10.bin")
add_custom_command(
  OUTPUT ${_sample_hotel_out}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMBREVALE_BUNDLE_DIR}/Data"
  COMMAND lumbrevale_sample_hotel ${_sample_hotel_out}
  DEPENDS lumbrevale_sample_hotel
  COMMENT "Building the sample hotel")
add_custom_target(lumbrevale_sample_hotel_bundle ALL DEPENDS ${_sample_hotel_out})
list(APPEND LUMBREVALE_BUNDLE_TARGETS lumbrevale_sample_hotel_bundle)
