// Placeholder until this module is built: every call succeeds and does nothing.
#include "text/glyph_cache.h"

int InitGlyphCache() { return 1; }
void ShutdownGlyphCache() {}
void RecycleReleasedGlyphs() {}
