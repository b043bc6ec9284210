// Placeholder until this module is built: every call succeeds and does nothing.
#include "ui/widget_ids.h"

int ResetWidgetIds() { return 1; }
