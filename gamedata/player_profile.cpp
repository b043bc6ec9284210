// Placeholder until this module is built: music and sound default to on.
#include "gamedata/player_profile.h"

namespace {
bool gMusicOn = true;
bool gSoundOn = true;
}  // namespace

void AddPlaySecond() {}
bool IsMusicOn() { return gMusicOn; }
void SetMusicOn(bool on) { gMusicOn = on; }
bool IsSoundOn() { return gSoundOn; }
void SetSoundOn(bool on) { gSoundOn = on; }
