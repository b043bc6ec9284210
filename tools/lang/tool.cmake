# Language files: the texts of every language, with the English text wherever a
# language has no line yet, checked against the conversions their callers pass.
add_executable(lumbrevale_lang ${CMAKE_CURRENT_LIST_DIR}/lang_main.cpp ${CMAKE_CURRENT_LIST_DIR}/lang_format.cpp)
lumbrevale_warnings(lumbrevale_lang)

set(_lang_dir "${CMAKE_SOURCE_DIR}/assets/lang")
set(_lang_sources "${_lang_dir}/formats.txt")
set(_lang_outputs)
foreach(_name english simplified traditional japanese portuguese germany spanish russian korean)
  list(APPEND _lang_sources "${_lang_dir}/${_name}.txt")
  list(APPEND _lang_outputs "${LUMBREVALE_BUNDLE_DIR}/Data/lang/${_name}.bin")
endforeach()
add_custom_command(
  OUTPUT ${_lang_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMBREVALE_BUNDLE_DIR}/Data/lang"
  COMMAND lumbrevale_lang ${_lang_dir} ${LUMBREVALE_BUNDLE_DIR}
  DEPENDS lumbrevale_lang ${_lang_sources}
  COMMENT "Building and checking the language files")
add_custom_target(lumbrevale_lang_bundle ALL DEPENDS ${_lang_outputs})
list(APPEND LUMBREVALE_BUNDLE_TARGETS lumbrevale_lang_bundle)
