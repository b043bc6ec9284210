// Language ids of the player's options: 0 English, 1 Simplified Chinese, 2 Traditional
// Chinese, 3 Japanese, 4 Portuguese, 5 German, 6 Spanish, 7 Russian, 8 Korean.
#pragma once

#include <cstdint>
#include <string>

// Matches a language code ("de-DE", "zh-Hans") against the supported languages; a pattern
// matches the whole code or the code's start followed by a hyphen and more. Anything
// unknown is English (0).
uint32_t LanguageIdFromCode(const std::string& code);

// The id of the first of the device's preferred languages that the game has, as gettext
// picks a catalogue from the list; English when it has none of them.
uint32_t GetSystemLanguageId();
