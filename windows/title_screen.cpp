// Placeholder until the title screen is built.
#include "windows/title_screen.h"
