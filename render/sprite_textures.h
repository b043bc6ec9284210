// Sprite textures loaded on first use and freed after 2 s without use.
#pragma once

int ResetSpriteTextures();
void UpdateSpriteTextures(float dt);
void FreeSpriteTextures();
