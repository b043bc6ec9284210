// Places a building on the floor on screen: a new one bought in the shop or a stored
// one from the building inventory. The player moves and flips it on the grid and
// confirms; a new building costs its price (a money shortfall made up with diamonds)
// and a free builder.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"

class CBaseBuildingObject;

class CEditMapWindow : public CGameWindow {
public:
    CEditMapWindow();
    ~CEditMapWindow() override;

    bool SetNewBuilding(uint32_t type);
    bool SetStoredBuilding(int32_t slot);

    void Draw(float parentX, float parentY) override;
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    bool OnPinch(float scale, float centreX, float centreY) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    // The money a new building of its type costs here.
    uint32_t GetPlacementPrice() const;
    CBaseBuildingObject* GetBuilding() const { return mBuilding; }
    int32_t GetTargetX() const { return mTargetX; }
    int32_t GetTargetY() const { return mTargetY; }
    bool IsFlipped() const { return mFlip != 0; }
    bool IsBlocked() const { return mBlocked != 0; }
    CUIButton* GetButton(int index) const { return mButtons[index]; }

private:
    void TakeCellUnderScreenCentre();
    void ClampTarget();
    void CheckPlacement();
    void PlaceButtons();
    void ConfirmNew();
    void CheckBuilderAndPlace();
    void Place();
    bool TouchedCell(float x, float y, int32_t* cx, int32_t* cy) const;
    CUIButton* AddIconButton(int index, int iconSprite);

    CBaseBuildingObject* mBuilding = nullptr;
    uint8_t mOwnsBuilding = 0;  // a new building not yet placed or cancelled
    int32_t mSlot = -1;         // inventory slot; -1 for a new building
    int32_t mTargetX = 0, mTargetY = 0;
    uint8_t mFlip = 0;
    uint32_t mFinishId = 0;  // the building a diamond payment would finish, by id
    uint8_t mBlocked = 0;
    uint8_t mDragging = 0;
    uint8_t mGrab = 0;
    float mTouchStartX = 0, mTouchStartY = 0, mLastTouchX = 0, mLastTouchY = 0;
    CUIImage mFace{25};
    CUIImage mDimFace{25};
    CUIImage mIcons[3] = {CUIImage(39), CUIImage(68), CUIImage(76)};
    CUIButton* mButtons[3] = {};
};
