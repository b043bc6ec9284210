// Placeholder until this module is built: every call succeeds and does nothing.
#include "render/draw2d.h"

int InitProjection() { return 1; }
bool BeginDrawFrame() { return true; }
void ApplyMatrices() {}
void SetBlendMode(int) {}
void SetBlendEnabled(int) {}
void SetDepthMode(int) {}
bool EndDrawFrame() { return true; }
