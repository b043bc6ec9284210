// Kana tables and the kana-to-romaji conversion of the word checker. Every routine
// takes the bytes left in its text and never reads past them.
#pragma once

#include <cstdint>

namespace shutup {

// Byte length of the valid UTF-8 character at text; 1 for a byte that does not start
// one within the bytes left (a stray lead or continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF).
int Utf8CharLength(const char* text, int length);
// Unbounded lead-byte length (1..8), for the "at most 7 bytes" rule of copies.
int Utf8LeadLength(uint8_t lead);

extern const char kHiraganaRow[];
extern const char kKatakanaRow[];
extern const char kHalfWidthKanaRow[];
extern const char kHalfWidthPlainRow[];
extern const char kHalfWidthVoicedRow[];
extern const char kHalfWidthSemiVoicedRow[];
extern const char kIgnoredCharacters[];

constexpr int kKanaPositions = 93;  // 3-byte characters in each kana row

// Position (0..92) of the first character in the katakana row, else in the hiragana
// row; -1 with *charLength 0 when it is in neither.
int KanaIndex(const char* text, int length, int* charLength);
bool IsAllKana(const char* text, int length);
// Copies up to count whole characters; bytes copied, 0 when count or length < 1,
// -1 when the next character does not fit.
int CopyUtf8Chars(const char* text, int length, char* out, int capacity, int count);

// One syllable to romaji: text bytes consumed; *capacity in = room, out = bytes
// written; negative when there is no room (nothing written).
int KanaToRomajiA(const char* text, int length, char* out, int* capacity);
int KanaToRomajiB(const char* text, int length, char* out, int* capacity);

}  // namespace shutup
