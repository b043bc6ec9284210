// Changing the name the hotel is known by and picking one of ten avatars. In the
// tutorial's naming step the window is left only after both were chosen.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "windows/shared/avatar_widget.h"

class CStatusWidget;
class CUIButton;

constexpr uint32_t kAvatarChoiceCount = 10;

class CAvatarNameWindow : public CGameWindow {
public:
    explicit CAvatarNameWindow(CStatusWidget* owner);
    ~CAvatarNameWindow() override = default;

    void Update(float dt) override { CGameWindow::Update(dt); }
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    bool IsNameChosen() const { return mNameChosen != 0; }
    bool IsAvatarChosen() const { return mAvatarChosen != 0; }
    const CUITextLabel& GetNameLabel() const { return mNameLabel; }
    char* GetNameBuffer() { return mNameBuffer; }
    // The face an avatar button shows: true for the highlight.
    bool IsHighlighted(uint32_t avatar) const;
    // Where the tutorial pointer stands, (0, 0) outside the naming step.
    float GetPointerX() const { return mPointerX; }
    float GetPointerY() const { return mPointerY; }

private:
    void PlacePointer();
    void PickAvatar(uint32_t avatar);

    CStatusWidget* mOwner;
    CUI3PartImage mNameFace;
    CUIButton* mNameButton = nullptr;
    CUITextLabel mNameLabel, mNameCaption, mAvatarCaption;
    CUI9PartImage mAvatarPanel, mHighlightFace, mPlainFace;
    CAvatarWidget mAvatars[kAvatarChoiceCount];
    CUIButton* mAvatarButtons[kAvatarChoiceCount] = {};
    CUI3PartImage mOkFace;
    CUITextLabel mOkLabel;
    CUIButton* mOkButton = nullptr;
    CTutorialWidget mPointer;
    float mPointerX = 0, mPointerY = 0;
    uint8_t mNameChosen = 0, mAvatarChosen = 0;
    char mNameBuffer[64] = {};
};

void OpenAvatarNameWindow(CStatusWidget* owner);
