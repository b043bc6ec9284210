// Widget ids: one per widget made, from a process-wide counter starting at 1.
#pragma once

#include <cstdint>

// Counter back to 1; called at start-up and at shutdown. Returns 1.
int ResetWidgetIds();
uint32_t NextWidgetId();
