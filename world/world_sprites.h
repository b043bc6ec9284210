// The one path by which map objects submit sprites. Tests install a recorder to see what a
// draw pass submits and in which order; otherwise calls go to the 2D draw front end.
#pragma once

#include <cstdint>
#include <functional>

// Sprite ids of the map.
constexpr int32_t kSpriteFootprintBackEdge = 116;
constexpr int32_t kSpriteFootprintFrontEdge = 117;
constexpr int32_t kSpriteMapBackground = 137;
constexpr int32_t kSpriteWallLamp = 138;
constexpr int32_t kSpriteGroundTile = 139;
constexpr int32_t kSpriteWallLampGlow = 147;
constexpr int32_t kSpriteAdImage = 148;
constexpr int32_t kSpriteAdFrame = 149;

struct SMapDrawCall {
    int32_t spriteId;  // -1 for untextured or transform calls
    float x, y, w, h;
    uint32_t colour;  // packed A<<24 | B<<16 | G<<8 | R
    uint32_t tag;     // caller-defined: the map object id being drawn, 0 otherwise
};

using MapDrawRecorder = std::function<void(const SMapDrawCall&)>;
void SetMapDrawRecorder(MapDrawRecorder recorder);
// Tag attached to recorded calls (the object id a draw pass is drawing).
void SetMapDrawTag(uint32_t tag);

float GetMapSpriteWidth(int32_t spriteId);
float GetMapSpriteHeight(int32_t spriteId);
void DrawMapSprite(int32_t spriteId, const float* colour, float x, float y);
// Negative w draws the sprite mirrored, extending left of x.
void DrawMapSpriteRect(int32_t spriteId, const float* colour, float x, float y, float w, float h);
// A sprite's texture rectangle on a four-corner quad (strip order TL, TR, BL, BR).
void DrawMapSpriteQuad(int32_t spriteId, const float* colour, const float corners[8]);
// Sprite tiled over a rectangle: uv origin and span in repeats of the sprite.
void DrawMapSpriteTiled(int32_t spriteId, const float* colour, float x, float y, float w, float h, float u0, float v0,
                        float uSpan, float vSpan);
// An untextured cell diamond whose bottom point is (x, y).
void FillMapDiamond(const float* colour, float x, float y);
void PushMapTransform(float tx, float ty, float scale);
void PopMapTransform();
