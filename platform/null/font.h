// A font backend without font files, for tests and benchmarks: every character is a
// box whose size follows only from the point size, so layouts are exact and repeatable.
#pragma once

#include <memory>

#include "platform/font.h"

// Line box: width = ceil(pointSize / 2) below U+1100 and ceil(pointSize) from there on
// (wide scripts); height = ceil(pointSize * 1.25). The box is drawn as a filled
// rectangle inset by one pixel. Names starting with "Missing" cannot be opened.
std::unique_ptr<IFontBackend> CreateNullFontBackend();
