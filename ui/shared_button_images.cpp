// Placeholder until this module is built: every call succeeds and does nothing.
#include "ui/shared_button_images.h"

int CreateSharedButtonImages() { return 1; }
void FreeSharedButtonImages() {}
