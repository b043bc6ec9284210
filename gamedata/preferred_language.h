// The player's preferred language as a language code ("en", "de-DE", "zh-Hans"), read from
// the locale environment, and its language id (0 English, 1 Simplified Chinese,
// 2 Traditional Chinese, 3 Japanese, 4 Portuguese, 5 German, 6 Spanish, 7 Russian, 8 Korean).
#pragma once

#include <cstdint>
#include <string>

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as a code of at most
// 32 bytes: "de_DE.UTF-8" -> "de-DE"; Chinese becomes "zh-Hans" (mainland, Singapore) or
// "zh-Hant" (Taiwan, Hong Kong, Macau); "C", "POSIX" or nothing -> "en".
std::string LanguageCodeFromLocale(const char* locale);
std::string GetPreferredLanguageCode();

// Matches the code against the supported languages; anything unknown is English (0).
uint32_t LanguageIdFromCode(const std::string& code);
