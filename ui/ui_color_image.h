// A solid rectangle; also serves, hidden, as the picture of a touch area without one.
#pragma once

#include <cstdint>

#include "ui/widget.h"

class CUIColorImage : public CUIWidget {
public:
    ~CUIColorImage() override = default;

    void SetColor(float r, float g, float b, float a);
    // Draws only while visible, also when drawn directly by a button.
    void Draw(float parentX, float parentY) override;

    uint32_t GetColor() const { return mColor; }

private:
    uint32_t mColor = 0xFFFFFFFFu;
};
