// Placeholder until this module is built: every call succeeds and does nothing.
#include "engine/files.h"

int InitFileSystem() { return 1; }
void PurgeResourceCache() {}
