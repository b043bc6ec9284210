// Placeholder until this module is built: every call succeeds and does nothing.
#include "engine/screenshot.h"

int InitScreenshot() { return 1; }
void ReleaseScreenshot() {}
void TickScreenshotRequest() {}
void ProcessScreenshotRequest() {}
