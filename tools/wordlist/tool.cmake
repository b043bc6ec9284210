# Word list: the CSV source checked and masked into the bundle. The mask is the build
# setting LUMBREVALE_WORDLIST_MASK that the game is compiled with as well.
add_executable(lumbrevale_wordlist ${CMAKE_CURRENT_LIST_DIR}/wordlist_main.cpp ${CMAKE_CURRENT_LIST_DIR}/wordlist_check.cpp)
lumbrevale_warnings(lumbrevale_wordlist)

set(_words_src "${CMAKE_SOURCE_DIR}/assets/wordlist/words.csv")
set(_words_out "${LUMBREVALE_BUNDLE_DIR}/Data/tcid.bin")
add_custom_command(
  OUTPUT ${_words_out}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMBREVALE_BUNDLE_DIR}/Data"
  COMMAND lumbrevale_wordlist ${_words_src} ${_words_out} ${LUMBREVALE_WORDLIST_MASK}
  DEPENDS lumbrevale_wordlist ${_words_src}
  COMMENT "Masking the word list")
add_custom_target(lumbrevale_wordlist_bundle ALL DEPENDS ${_words_out})
list(APPEND LUMBREVALE_BUNDLE_TARGETS lumbrevale_wordlist_bundle)
