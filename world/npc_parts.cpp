// Placeholder until this module is built: every call succeeds and does nothing.
#include "world/npc_parts.h"

int BuildNPCPartTables() { return 1; }
void FreeNPCPartTables() {}
