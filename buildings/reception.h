// The hotel's front desk on floor 0: arriving guests queue at its check-in side, leaving
// guests at its check-out side. The guest handlers run the check-in and check-out; the
// desk keeps which side is taken and who serves, shows the receptionists' texts and offers
// the floor expansion when the player can afford it.
#pragma once

#include <cstdint>

#include "world/base_building.h"
#include "world/npc_reception.h"

class CReception : public CBaseBuildingObject, public IReceptionDesk {
public:
    CReception() : CBaseBuildingObject(3) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void DrawOverlay() override;
    void DrawSecondPass() override {}
    bool OccupiesGrid() override { return false; }
    bool HitTestOverlay(float worldX, float worldY) override;
    uint32_t GetSaveSize() override { return GetBaseSaveSize() + 4; }
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return CMapObject::SaveInto(out, room, size); }
    // Desk 0 is the check-out side, desk 1 the check-in side.
    void ShowDeskText(int32_t textId, int32_t desk) override;

    // Who serves (refreshes the desk picture) and which side is taken; a side taken
    // frees itself after 30 s even if nobody clears it.
    void SetClerk0Present(bool present) override;
    void SetClerk1Present(bool present) override;
    void SetDesk0Busy(bool busy) override;
    void SetDesk1Busy(bool busy) override;
    bool IsDesk0Busy() const override { return mDeskBusy[0] != 0; }
    bool IsDesk1Busy() const override { return mDeskBusy[1] != 0; }
    // Where check-in guests queue: the cell behind the desk.
    void GetQueueCell(int32_t* x, int32_t* y) const;

    bool CanAffordExpansion() const;
    int32_t GetDeskSprite() const { return mDesk.frameId; }
    float GetBubbleTime(int32_t desk) const { return mBubbleTime[desk & 1]; }
    const CSpeechBubble& GetDeskBubble(int32_t desk) const { return mBubble[desk & 1]; }
    float GetBusyTimer(int32_t desk) const { return mBusyTimer[desk & 1]; }

private:
    void RefreshDesk();
    void SetDeskBusy(int32_t desk, bool busy);
    bool OffersExpansion() const;
    void ExpansionMarkBox(float* x, float* y, float* w, float* h) const;

    SSpritePart mDesk;
    uint8_t mServing[2] = {0, 0};  // [0] check-out, [1] check-in
    uint8_t mDeskBusy[2] = {0, 0};
    float mBusyTimer[2] = {0, 0};
    CSpeechBubble mBubble[2];
    float mBubbleTime[2] = {0, 0};
};
