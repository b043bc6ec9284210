// Glyph atlases with reference-counted cells.
#pragma once

int InitGlyphCache();
void ShutdownGlyphCache();
void RecycleReleasedGlyphs();
