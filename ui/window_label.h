// The label type game windows make, and the one place that makes it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/widget.h"

// Stands in for the text widget until it is available: keeps what a label style sets
// and draws nothing.
class CWindowLabel : public CUIWidget {
public:
    void Draw(float, float) override {}
    void SetText(const char* text) { mText = text ? text : ""; }
    void SetFont(uint32_t fontSizeId) { mFont = fontSizeId; }
    void SetAlignment(int flags) { mAlignment = flags; }
    void SetColorFloat(float r, float g, float b, float a) { Store(mColor, r, g, b, a); }
    void SetEffectColor(float r, float g, float b, float a) { Store(mEffectColor, r, g, b, a); }
    void SetEffect(int type, float dx, float dy) {
        mEffect = type;
        mEffectDx = dx;
        mEffectDy = dy;
    }
    const char* GetText() const { return mText.empty() ? nullptr : mText.c_str(); }
    uint32_t GetFont() const { return mFont; }

private:
    static void Store(float* out, float r, float g, float b, float a) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
    }
    std::string mText;
    uint32_t mFont = 8;
    int mAlignment = 9;
    float mColor[4] = {1, 1, 1, 1};
    float mEffectColor[4] = {0, 0, 0, 1};
    int mEffect = 0;
    float mEffectDx = 0, mEffectDy = 0;
};

CWindowLabel* CreateWindowLabel();
