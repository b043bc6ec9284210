// Fonts from FreeType, found through fontconfig. The game's two family names are mapped
// to free faces: "MarkerFelt-Wide" to a casual rounded bold face (Comic Neue Bold) and
// "Verdana-Bold" to DejaVu Sans Bold. A character the face lacks is drawn from the
// first installed font fontconfig finds for it (CJK, for example), on the face's own
// baseline and line height.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/font.h"

// fontFiles pins names to font files (tests use this so that pictures repeat); other
// names go through the map above and fontconfig.
std::unique_ptr<IFontBackend> CreateFreeTypeFontBackend(std::map<std::string, std::string> fontFiles = {});
