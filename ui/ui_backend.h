// What the widget toolkit needs from the rest of the engine: sprite lookups and 2D
// drawing, the clip rectangle and the logical screen size, and the sound effects.
// The game's own backend forwards to the draw front end, the screen metrics and the
// sound wrappers; tests install a recording one.
#pragma once

#include <cstdint>

struct SSpriteFrame;
struct STexture;

class IUiBackend {
public:
    virtual ~IUiBackend() = default;

    // Sprites and drawing. uv: u0, v0, u1, v1. Colours packed A<<24 | B<<16 | G<<8 | R.
    virtual SSpriteFrame* GetSpriteFrame(int spriteId) = 0;
    // 1 / padded width and height of a texture; false when it has no GPU texture.
    virtual bool GetTextureInverseSize(const STexture* texture, float* inverseWidth, float* inverseHeight) = 0;
    virtual void DrawFrameRect(int spriteId, uint32_t colour, float x, float y, float w, float h) = 0;
    virtual void DrawFrameRotated(int spriteId, uint32_t colour, float centreX, float centreY, float angleDegrees,
                                  float w, float h) = 0;
    virtual void DrawUvRect(const float* uv, STexture* texture, uint32_t colour, int textureMode, float x, float y,
                            float w, float h) = 0;
    // colour: r, g, b, a floats.
    virtual void DrawTexturedQuad(const float* uv, STexture* texture, const float* colour, float x, float y, float w,
                                  float h) = 0;
    virtual void FillRect(uint32_t colour, float x, float y, float w, float h) = 0;

    // Screen: logical units.
    virtual void SetClipRect(float x, float y, float w, float h) = 0;
    virtual void ClearClipRect() = 0;
    virtual float GetScreenWidth() = 0;
    virtual float GetScreenHeight() = 0;

    // Sound.
    virtual void PlaySoundEffect(uint32_t index, float volume) = 0;
};

IUiBackend& GetUiBackend();
// Installs a backend (not owned); null puts the game's own back.
void SetUiBackend(IUiBackend* backend);

// Sound effect index of the button click.
constexpr uint32_t kClickSoundEffect = 4;
