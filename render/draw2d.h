// The 2D draw front end: sprites by id, texture rectangles, fills and four-corner quads
// in logical screen units (origin top left, y down), plus the projection, the frame
// bracket, the draw state and the modelview matrix stack.
#pragma once

#include <cstdint>

#include "render/color.h"

struct STexture;

int InitProjection();
bool BeginDrawFrame();
bool EndDrawFrame();
void ApplyMatrices();
void SetBlendEnabled(int enabled);
void SetBlendMode(int mode);
void SetDepthMode(int mode);
void SetScissorRect(int32_t x, int32_t y, int32_t w, int32_t h);  // device pixels
void ClearScissorRect();
void PushMatrix();
void PopMatrix();
void TranslateMatrix(float x, float y, float z);
void ScaleMatrix(float x, float y, float z);

// uv: u0, v0, u1, v1. points and uvs: four (x, y) / (u, v) pairs in strip order
// (top-left, top-right, bottom-left, bottom-right for a rectangle). Angles in degrees,
// positive turns clockwise on screen.
void DrawFrame(int spriteId, uint32_t color, float x, float y);
void DrawFrameScaled(int spriteId, uint32_t color, float x, float y, float scale);
void DrawFrameRect(int spriteId, uint32_t color, float x, float y, float w, float h);
void DrawFrameRotated(int spriteId, uint32_t color, float centerX, float centerY, float angle, float w, float h);
void DrawUvRect(const float uv[4], const STexture* texture, uint32_t color, int textureMode, float x, float y, float w,
                float h);
void DrawUvRectRotated(const float uv[4], const STexture* texture, uint32_t color, float centerX, float centerY,
                       float angle, float w, float h);
void DrawCorners(const float points[8], const float uvs[8], const STexture* texture, uint32_t color);
void FillRectAnchored(uint32_t color, float x, float y, float w, float h, float anchorX, float anchorY);
void FillRectPacked(uint32_t color, float x, float y, float w, float h);

// Float-colour wrappers.
void DrawSprite(int spriteId, const float* color, float x, float y);
void DrawSpriteRect(int spriteId, const float* color, float x, float y, float w, float h);
void DrawTexturedQuad(const float uv[4], const STexture* texture, const float* color, float x, float y, float w,
                      float h);
void DrawSpriteRotated(int spriteId, const float* color, float centerX, float centerY, float angle, float w, float h);
void FillRect(uint32_t color, float x, float y, float w, float h);
void FillQuad(const float points[8], const float* color);
void DrawQuad(const float points[8], const float* color, const STexture* texture, const float uvs[8]);
