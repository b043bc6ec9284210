# Sounds: effects as WAV and the music loop, encoded to MP3 with lame at build time.
find_program(LUMBREVALE_LAME lame REQUIRED)
add_executable(lumbrevale_sounds ${CMAKE_CURRENT_LIST_DIR}/sounds_main.cpp)
lumbrevale_warnings(lumbrevale_sounds)

set(_sounds_dir "${LUMBREVALE_BUNDLE_DIR}/Sounds")
set(_music_wav "${CMAKE_CURRENT_BINARY_DIR}/bgm.wav")
set(_effects)
foreach(_name get00 get01 get02 get03 click)
  list(APPEND _effects "${_sounds_dir}/${_name}.wav")
endforeach()
add_custom_command(
  OUTPUT ${_effects} ${_music_wav}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_sounds_dir}
  COMMAND lumbrevale_sounds ${_sounds_dir} ${_music_wav}
  DEPENDS lumbrevale_sounds
  COMMENT "Synthesising the sounds")
# No ID3 tag (nothing to say) and a constant bit rate; the LAME header keeps the encoder
# delay and padding so that decoders which honour it loop the music without a gap.
add_custom_command(
  OUTPUT "${_sounds_dir}/bgm.mp3"
  COMMAND ${LUMBREVALE_LAME} --quiet --noreplaygain -q 2 -b 128 ${_music_wav} "${_sounds_dir}/bgm.mp3"
  DEPENDS ${_music_wav}
  COMMENT "Encoding the music loop")
add_custom_target(lumbrevale_sound_bundle ALL DEPENDS ${_effects} "${_sounds_dir}/bgm.mp3")
list(APPEND LUMBREVALE_BUNDLE_TARGETS lumbrevale_sound_bundle)
