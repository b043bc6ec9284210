// Placeholder until this module is built: every call succeeds and does nothing.
#include "text/fonts.h"

int InitFonts() { return 1; }
void FreeFonts() {}
