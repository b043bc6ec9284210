// Placeholder until this module is built: every call succeeds and does nothing.
#include "render/sprite_textures.h"

int ResetSpriteTextures() { return 1; }
void UpdateSpriteTextures(float) {}
void FreeSpriteTextures() {}
