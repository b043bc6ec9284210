// The localised-text lookup for the social windows. text/localization.h and
// gamedata/player_profile.h both define kLanguageCount, so files that need the
// player's data and the texts take the lookup from here.
#pragma once

#include <cstdint>

const char* GetText(uint32_t id);
void LoadTextTable(int language);
void FreeTextTable();
