// Photo mode: the player pans and zooms the hotel inside a viewfinder, takes a
// screenshot and shares it with a text holding the user id; sharing pays a coin bonus
// at most once every 14400 s.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_color_image.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CMainWindow;

class CCameraWindow : public CGameWindow {
public:
    explicit CCameraWindow(CMainWindow* mainWindow);
    ~CCameraWindow() override = default;

    void Initialize() override;
    void Release() override;
    void Draw(float offsetX, float offsetY) override;
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    bool OnPinch(float scale, float centreX, float centreY) override;
    void HandleEvent(SEventMessage* message) override;

    CMainWindow* GetMainWindow() const { return mMainWindow; }
    bool IsScreenshotInProgress() const { return mInProgress != 0; }
    const CUITextLabel& GetBonusLabel() const { return mBonus; }

private:
    CMainWindow* mMainWindow;
    CUI9PartImage mBorders[8];
    CUIImage mShutterIcon;
    CUITextLabel mShutterCaption, mBonus, mLink;
    CUIColorImage mLinkStrip;
    uint8_t mInProgress = 0;
    float mStartX = 0, mStartY = 0, mLastX = 0, mLastY = 0;
    uint8_t mDragging = 0;
    uint8_t mMoved = 0;
};

// Coins the shared photo pays at a hotel level.
uint32_t GetPhotoBonusCoins(int hotelLevel);
void OpenCameraWindow(CMainWindow* mainWindow);
