// Placeholder until this module is built: every call succeeds and does nothing.
#include "gamedata/player_profile.h"

void AddPlaySecond() {}
