// An icon with a short text on it (40 x 39), for example a count on a badge.
#pragma once

#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/widget.h"

class CActionWidget : public CUIWidget {
public:
    CActionWidget();
    ~CActionWidget() override = default;

    // highlighted picks the bright icon.
    void Set(bool highlighted, const char* text);
    void Draw(float parentX, float parentY) override;

    const CUIImage& GetIcon() const { return mIcon; }
    const CUITextLabel& GetLabel() const { return mLabel; }

private:
    CUITextLabel mLabel;
    CUIImage mIcon;
};
