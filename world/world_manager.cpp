// Placeholder until this module is built: every call succeeds and does nothing.
#include "world/world_manager.h"

int ResetWorld() { return 1; }
void ClearWorld() {}
