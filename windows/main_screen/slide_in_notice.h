// The main window's slide-in notice: one line about a guest, a found item, a tip or any
// text, shown for 3 seconds near the top edge.
#pragma once

#include <cstdint>
#include <string>

#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/widget.h"

class CMapObject;

class CStatusBarWidget : public CUIWidget {
public:
    enum EMode : int32_t { kGuest = 0, kItem = 1, kTip = 2, kText = 3 };

    CStatusBarWidget();
    ~CStatusBarWidget() override = default;

    void SetGuest(CMapObject* npc);
    void SetItem(int32_t itemId);
    void SetTip(const char* name, int32_t avatar);
    void SetText(const char* text);
    // Lets go of the texts (and the glyphs they hold) but keeps their room, and puts the
    // labels back as a new notice has them, so that the next notice of any kind can reuse
    // this one.
    void Retire();

    void Update(float dt) override;
    void Draw(float parentX, float parentY) override;

    int32_t GetMode() const { return mMode; }
    float GetTimeLeft() const { return mTimeLeft; }
    // How far the notice stands above its place while it slides in or out.
    float GetYOffset() const;
    const CUITextLabel& GetLabel(int index) const { return mLabels[index]; }

private:
    void Start(int32_t mode);

    int32_t mMode = kText;
    uint32_t mGuestId = 0;  // the guest can leave while the notice shows
    CUI9PartImage mFrame;
    CUITextLabel mLabels[3];
    CUIImage mIcon{0};
    CUIImage mAvatar{5};
    uint8_t mHasIcon = 0;
    float mTimeLeft = 0.0f;
    std::string mFormatted;  // room for the text being formatted, kept from notice to notice
};
