// The game's two font families at their fourteen sizes.
#pragma once

int InitFonts();
void FreeFonts();
