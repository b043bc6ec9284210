# Language files: the texts of every language from the gettext catalogues (english.pot
# and one PO file per language), with the English text wherever a language has no
# translation yet, checked against the conversions their callers pass and by msgfmt.
find_path(GETTEXTPO_INCLUDE_DIR gettext-po.h REQUIRED)
find_library(GETTEXTPO_LIBRARY gettextpo REQUIRED)
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

add_executable(lumbrevale_lang ${CMAKE_CURRENT_LIST_DIR}/lang_main.cpp ${CMAKE_CURRENT_LIST_DIR}/lang_format.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/lang_catalog.cpp)
target_include_directories(lumbrevale_lang PRIVATE "${GETTEXTPO_INCLUDE_DIR}")
target_link_libraries(lumbrevale_lang PRIVATE "${GETTEXTPO_LIBRARY}")
lumbrevale_warnings(lumbrevale_lang)

set(_lang_dir "${CMAKE_SOURCE_DIR}/assets/lang")
set(_lang_catalogs "${_lang_dir}/english.pot")
set(_lang_outputs)
set(_lang_checks)
foreach(_name english simplified traditional japanese portuguese germany spanish russian korean)
  if(NOT _name STREQUAL "english")
    list(APPEND _lang_catalogs "${_lang_dir}/${_name}.po")
  endif()
  list(APPEND _lang_outputs "${LUMBREVALE_BUNDLE_DIR}/Data/lang/${_name}.bin")
endforeach()
foreach(_catalog IN LISTS _lang_catalogs)
  list(APPEND _lang_checks COMMAND ${MSGFMT_EXECUTABLE} --check-format -o /dev/null "${_catalog}")
endforeach()
add_custom_command(
  OUTPUT ${_lang_outputs}
  ${_lang_checks}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMBREVALE_BUNDLE_DIR}/Data/lang"
  COMMAND lumbrevale_lang ${_lang_dir} ${LUMBREVALE_BUNDLE_DIR}
  DEPENDS lumbrevale_lang ${_lang_catalogs} "${_lang_dir}/formats.txt"
  COMMENT "Checking the language catalogues and building the language files")
add_custom_target(lumbrevale_lang_bundle ALL DEPENDS ${_lang_outputs})
list(APPEND LUMBREVALE_BUNDLE_TARGETS lumbrevale_lang_bundle)
