// Placeholder until this module is built: every call succeeds and does nothing.
#include "gamedata/save_file.h"

int LoadGame() { return 0; }
int NewGame() { return 1; }
int SaveGame(int) { return 1; }
bool IsVisitMode() { return false; }
