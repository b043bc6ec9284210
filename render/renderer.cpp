// Placeholder until this module is built: every call succeeds and does nothing.
#include "render/renderer.h"

bool IsRendererAvailable() { return true; }
void ReleaseRenderer() {}
