// Placeholder until this module is built: every call succeeds and does nothing.
#include "text/word_filter.h"

int LoadWordList(int) { return 1; }
