// A recording stand-in for what the widget toolkit draws, clips and plays, with a
// few sprite frames of its own. Installed for the life of the object.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "render/color.h"
#include "render/sprite_frame.h"
#include "ui/ui_backend.h"

struct SFakeDraw {
    std::string kind;  // "frame", "rotated", "uv", "quad", "fill"
    int sprite = -1;
    uint32_t colour = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float uv[4] = {0, 0, 0, 0};
    float angle = 0;
    bool clipped = false;  // drawn inside a clip rectangle (clip x, y, w, h)
    float clip[4] = {0, 0, 0, 0};
};

class CFakeUiBackend : public IUiBackend {
public:
    CFakeUiBackend() { SetUiBackend(this); }
    ~CFakeUiBackend() override { SetUiBackend(nullptr); }

    // A sprite at (x, y) size w x h in a texture of paddedW x paddedH; without texture
    // when textured is false (an atlas that failed to load).
    void AddSprite(int id, uint16_t x, uint16_t y, uint16_t w, uint16_t h, bool textured = true) {
        SSpriteFrame frame{};
        frame.x = x;
        frame.y = y;
        frame.width = w;
        frame.height = h;
        frame.texture = textured ? Texture() : nullptr;
        frames[id] = frame;
    }
    static STexture* Texture() {
        static char storage;
        return reinterpret_cast<STexture*>(&storage);
    }

    SSpriteFrame* GetSpriteFrame(int id) override {
        auto it = frames.find(id);
        return it == frames.end() ? nullptr : &it->second;
    }
    bool GetTextureInverseSize(const STexture* texture, float* iw, float* ih) override {
        if (!texture) return false;
        *iw = 1.0f / paddedWidth;
        *ih = 1.0f / paddedHeight;
        return true;
    }
    void DrawFrameRect(int sprite, uint32_t colour, float x, float y, float w, float h) override {
        if (!frames.count(sprite) || !frames[sprite].texture) return;  // as the front end does
        Add({"frame", sprite, colour, x, y, w, h});
    }
    void DrawFrameRotated(int sprite, uint32_t colour, float x, float y, float angle, float w, float h) override {
        SFakeDraw d{"rotated", sprite, colour, x, y, w, h};
        d.angle = angle;
        Add(d);
    }
    void DrawUvRect(const float* uv, STexture*, uint32_t colour, int, float x, float y, float w, float h) override {
        AddUv("uv", uv, colour, x, y, w, h);
    }
    void DrawTexturedQuad(const float* uv, STexture*, const float* colour, float x, float y, float w,
                          float h) override {
        AddUv("quad", uv, PackColor(colour), x, y, w, h);
    }
    void FillRect(uint32_t colour, float x, float y, float w, float h) override {
        Add({"fill", -1, colour, x, y, w, h});
    }
    void SetClipRect(float x, float y, float w, float h) override {
        ++clips;
        mClip[0] = x;
        mClip[1] = y;
        mClip[2] = w;
        mClip[3] = h;
    }
    void ClearClipRect() override { --clips; }
    float GetScreenWidth() override { return 960.0f; }
    float GetScreenHeight() override { return 640.0f; }
    void PlaySoundEffect(uint32_t index, float volume) override { sounds.push_back({index, volume}); }

    std::map<int, SSpriteFrame> frames;
    float paddedWidth = 256.0f, paddedHeight = 128.0f;
    std::vector<SFakeDraw> draws;
    std::vector<std::pair<uint32_t, float>> sounds;
    int clips = 0;

private:
    void Add(SFakeDraw d) {
        d.clipped = clips > 0;
        for (int i = 0; i < 4; ++i) d.clip[i] = mClip[i];
        draws.push_back(d);
    }
    void AddUv(const char* kind, const float* uv, uint32_t colour, float x, float y, float w, float h) {
        SFakeDraw d{kind, -1, colour, x, y, w, h};
        for (int i = 0; i < 4; ++i) d.uv[i] = uv[i];
        Add(d);
    }
    float mClip[4] = {0, 0, 0, 0};
};
