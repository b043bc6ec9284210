// The game's two font families at their fourteen sizes, and the one text layer the
// glyph cache renders characters through.
#pragma once

#include <cstdint>

constexpr uint32_t kFontSizeCount = 14;
constexpr uint32_t kVerdanaSizeId = 13;  // the only size of the second family

// A font size id wraps at 14: ids 17, 18 and 20 of the coin texts and some windows
// draw at sizes 3, 4 and 6.
inline uint32_t NormalizeFontSizeId(uint32_t id) { return id % kFontSizeCount; }

bool InitFonts();
void FreeFonts();
bool AreFontsReady();

float GetFontPointSize(uint32_t id);
// Name of the family the id draws with; "" before InitFonts.
const char* GetFontName(uint32_t id);

// Makes the id's family and point size current for the two calls below.
void SelectFontForSize(uint32_t id);
// Line box of one character in the current font; 0 x 0 without fonts.
void MeasureCharacter(uint32_t codePoint, uint32_t* width, uint32_t* height);
// Renders into a zero-filled buffer (rowBytes per row), clipped to maxWidth x maxHeight.
bool RenderCharacter(uint32_t codePoint, uint8_t* dest, uint32_t rowBytes, uint32_t maxWidth, uint32_t maxHeight);
// The same at the current point size times scale (more pixels for the same character).
bool RenderCharacterAtScale(uint32_t codePoint, float scale, uint8_t* dest, uint32_t rowBytes, uint32_t maxWidth,
                            uint32_t maxHeight);
