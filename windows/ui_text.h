// The localised-text lookup for the screens. text/localization.h and
// gamedata/player_profile.h both define kLanguageCount, so a file that needs the
// player's data and the texts takes the lookup from here.
#pragma once

#include <cstdint>

const char* GetText(uint32_t id);
void LoadTextTable(int language);
void FreeTextTable();
