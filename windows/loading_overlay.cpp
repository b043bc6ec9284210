// Placeholder until this module is built: every call succeeds and does nothing.
#include "windows/loading_overlay.h"

bool IsNowLoadingShown() { return false; }
void HideNowLoading() {}
