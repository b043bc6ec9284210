/*
 * Connects the widgets to the engine's global drawing, screen and sound functions through one
 * replaceable pointer. Widgets ask GetUiBackend for the current backend and call it, so a call to
 * SetUiBackend redirects those made afterwards. The forwarding object itself holds no state.
 */
#include "ui/ui_backend.h"

#include "engine/screen_metrics.h"
#include "render/draw2d.h"
#include "render/sprite_textures.h"
#include "render/texture.h"
#include "sound/sound_manager.h"

namespace {

class CGameUiBackend : public IUiBackend {
public:
    // The leading :: is needed here and below: the members share the names of the global
    // functions, and without it a call would find the member first.
    SSpriteFrame* GetSpriteFrame(int spriteId) override { return ::GetSpriteFrame(spriteId); }
    bool GetTextureInverseSize(const STexture* texture, float* inverseWidth, float* inverseHeight) override {
        // On false the two outputs are left untouched, so a caller must check the result before
        // using them.
        if (!texture || texture->gpuTexture == kInvalidGpuTexture) return false;
        *inverseWidth = texture->inversePaddedWidth;
        *inverseHeight = texture->inversePaddedHeight;
        return true;
    }
    void DrawFrameRect(int spriteId, uint32_t colour, float x, float y, float w, float h) override {
        ::DrawFrameRect(spriteId, colour, x, y, w, h);
    }
    void DrawFrameRotated(int spriteId, uint32_t colour, float cx, float cy, float angle, float w, float h) override {
        ::DrawFrameRotated(spriteId, colour, cx, cy, angle, w, h);
    }
    void DrawUvRect(const float* uv, STexture* texture, uint32_t colour, int mode, float x, float y, float w,
                    float h) override {
        ::DrawUvRect(uv, texture, colour, mode, x, y, w, h);
    }
    void DrawTexturedQuad(const float* uv, STexture* texture, const float* colour, float x, float y, float w,
                          float h) override {
        ::DrawTexturedQuad(uv, texture, colour, x, y, w, h);
    }
    void FillRect(uint32_t colour, float x, float y, float w, float h) override { ::FillRect(colour, x, y, w, h); }
    void SetClipRect(float x, float y, float w, float h) override { ::SetClipRect(x, y, w, h); }
    void ClearClipRect() override { ::ClearClipRect(); }
    float GetScreenWidth() override { return static_cast<float>(::GetScreenWidth()); }
    float GetScreenHeight() override { return static_cast<float>(::GetScreenHeight()); }
    void PlaySoundEffect(uint32_t index, float volume) override { ::PlaySoundEffect(index, volume); }
};

CGameUiBackend gGameBackend;
// Never null: it starts at the game's backend and SetUiBackend replaces null with it, so
// GetUiBackend can dereference it unchecked. An installed backend must outlive its use.
IUiBackend* gBackend = &gGameBackend;

}  // namespace

IUiBackend& GetUiBackend() { return *gBackend; }

void SetUiBackend(IUiBackend* backend) { gBackend = backend ? backend : &gGameBackend; }
