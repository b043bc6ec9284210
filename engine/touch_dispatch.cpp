// Placeholder until this module is built: every call succeeds and does nothing.
#include "engine/touch_dispatch.h"

void CancelTouches() {}
