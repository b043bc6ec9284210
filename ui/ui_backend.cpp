#include "ui/ui_backend.h"

namespace {

class CGameUiBackend : public IUiBackend {
public:
    SSpriteFrame* GetSpriteFrame(int) override { return nullptr; }
    bool GetTextureInverseSize(const STexture*, float*, float*) override { return false; }
    void DrawFrameRect(int, uint32_t, float, float, float, float) override {}
    void DrawFrameRotated(int, uint32_t, float, float, float, float, float) override {}
    void DrawUvRect(const float*, STexture*, uint32_t, int, float, float, float, float) override {}
    void DrawTexturedQuad(const float*, STexture*, const float*, float, float, float, float) override {}
    void FillRect(uint32_t, float, float, float, float) override {}
    void SetClipRect(float, float, float, float) override {}
    void ClearClipRect() override {}
    float GetScreenWidth() override { return 960.0f; }
    float GetScreenHeight() override { return 640.0f; }
    void PlaySoundEffect(uint32_t, float) override {}
};

CGameUiBackend gGameBackend;
IUiBackend* gBackend = &gGameBackend;

}  // namespace

IUiBackend& GetUiBackend() { return *gBackend; }

void SetUiBackend(IUiBackend* backend) { gBackend = backend ? backend : &gGameBackend; }
