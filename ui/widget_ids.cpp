/*
 * Numbers widgets from one shared counter that can be restarted.
 */
#include "ui/widget_ids.h"

namespace {
uint32_t gNextWidgetId = 1;
}  // namespace

int ResetWidgetIds() {
    gNextWidgetId = 1;
    return 1;
}

uint32_t NextWidgetId() { return gNextWidgetId++; }
