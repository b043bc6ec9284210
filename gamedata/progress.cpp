// Placeholder until this module is built: every call succeeds and does nothing.
#include "gamedata/progress.h"

void UpdateInvestments(float) {}
