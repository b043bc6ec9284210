// Placeholder until this module is built: every call succeeds and does nothing.
#include "world/countdown_bar.h"

int LoadCountdownBarImages() { return 1; }
void FreeCountdownBarImages() {}
