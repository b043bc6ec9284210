// The card of one building: name and level, up to four rows of figures, a picture, and
// for a building of the player's own hotel the actions that take it off the floor (store
// it in the building inventory, combine it with a matching neighbour).
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CBaseBuildingObject;
class CMapObject;
class CUIButton;

class CInfoWindow : public CGameWindow {
public:
    enum ECommand : int32_t {
        kCommandClose = 0,
        kCommandStore = 1,
        kCommandCloseFromNotice = 2,
        kCommandStoreConfirmed = 3,
        kCommandCombine = 4,
    };
    static constexpr int kRowCount = 4;

    // The building stays the floor's.
    explicit CInfoWindow(CBaseBuildingObject* building);
    ~CInfoWindow() override;

    void Draw(float offsetX, float offsetY) override;
    void Update(float dt) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    // Null once the building has left the map.
    CBaseBuildingObject* GetLiveBuilding();
    CMapObject* GetPreview() const { return mPreview; }
    CUITextLabel& GetTitle() { return mTitle; }
    CUITextLabel& GetRowCaption(int row) { return mRows[row * 2]; }
    CUITextLabel& GetRowValue(int row) { return mRows[row * 2 + 1]; }
    CUIButton* GetStoreButton() const { return mStoreButton; }
    CUIButton* GetCombineButton() const { return mCombineButton; }

private:
    void SetRow(int row, const char* caption, const char* value);
    CUIButton* AddActionButton(int32_t commandId, float x, uint32_t textId);
    void RequestStore();
    void Store();
    void OpenCombine();

    CMapObject* mPreview = nullptr;
    CBaseBuildingObject* mBuilding;
    uint32_t mBuildingId;
    CUITextLabel mTitle;
    CUIImage mClosePicture;
    CUI9PartImage mPanel;
    CUI3PartImage mButtonFace;
    CUITextLabel mRows[kRowCount * 2];
    CUIButton* mStoreButton = nullptr;
    CUIButton* mCombineButton = nullptr;
};

// Opens the card of a building on the main window (the info bar's info button).
void OpenBuildingInfo(CBaseBuildingObject* building);
