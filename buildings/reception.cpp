/*
 * Runs the state of a two-sided front desk: which side is taken, who serves, what is being said,
 * and whether a floor expansion can be offered. Setters change the flags, and Update counts down
 * the busy and text times and frees a side whose time has run out. The desk picture is worked out
 * from the two serving flags, so a change to them has to be followed by RefreshDesk. Drawing and
 * hit testing of the expansion mark share one condition and one box, so the mark reacts where it
 * is seen.
 */
#include "buildings/reception.h"

#include "engine/clock.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "world/building_draw.h"
#include "world/building_world.h"
#include "world/world_manager.h"

namespace {
constexpr int32_t kDeskSprite = 16699;  // + 2 x check-out serving + check-in serving
constexpr int32_t kExpansionMark = 86;
constexpr float kDeskBusySeconds = 30.0f;
constexpr float kDeskTextSeconds = 1.0f;
constexpr uint32_t kWhiteTint = 0xFFFFFFFF;
}  // namespace

bool CReception::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    mBubble[0].Setup();
    mBubble[1].Setup();
    mBubble[0].SetOffset(30, -155);
    mBubble[1].SetOffset(20, -105);
    AddPart(&mDesk, kDeskSprite, true, true, -108, -156);
    RefreshDesk();
    return true;
}

void CReception::UnloadGraphics() {
    RemovePart(&mDesk);
    UnloadGraphicsCommon();
}

// The two flags pick one of four pictures in a row: check-out alone gives 16699 + 2 + 0 = 16701,
// both together 16702.
void CReception::RefreshDesk() { FillSpritePart(&mDesk, kDeskSprite + 2 * mServing[0] + mServing[1]); }

void CReception::SetClerk0Present(bool present) {
    mServing[0] = present ? 1 : 0;
    RefreshDesk();
}

void CReception::SetClerk1Present(bool present) {
    mServing[1] = present ? 1 : 0;
    RefreshDesk();
}

// desk indexes the arrays directly and must be 0 or 1.
void CReception::SetDeskBusy(int32_t desk, bool busy) {
    mDeskBusy[desk] = busy ? 1 : 0;
    // Taking a side again restarts the full time. Clearing it leaves the timer running, which then
    // merely clears a flag that is already 0.
    if (busy) mBusyTimer[desk] = kDeskBusySeconds;
}

void CReception::SetDesk0Busy(bool busy) { SetDeskBusy(0, busy); }
void CReception::SetDesk1Busy(bool busy) { SetDeskBusy(1, busy); }

void CReception::GetQueueCell(int32_t* x, int32_t* y) const {
    if (x) *x = mCellX;
    if (y) *y = mCellY - 1;
}

void CReception::ShowDeskText(int32_t textId, int32_t desk) {
    // Any desk other than 0 counts as the check-in side, and an unknown text shows as an empty
    // bubble.
    const int32_t side = desk == 0 ? 0 : 1;
    const char* text = GetBuildingWorld().GetText(textId);
    mBubble[side].SetText(this, text ? text : "");
    mBubbleTime[side] = kDeskTextSeconds;
}

// With fast service time runs double, so a taken side frees itself after 15 s and a text
// disappears after half a second.
void CReception::Update(float dt) {
    // The desk runs no common update: it earns nothing and is never built.
    if (HasFastService()) dt *= 2;
    for (int32_t side = 0; side < 2; ++side) {
        if (mBubbleTime[side] > 0) mBubbleTime[side] -= dt;
        if (mBusyTimer[side] > 0) {
            mBusyTimer[side] -= dt;
            if (mBusyTimer[side] <= 0) {
                mBusyTimer[side] = 0;
                mDeskBusy[side] = 0;
            }
        }
    }
}

// The ground floor is priced by the hotel level. Another floor can only grow while its own level
// is below the hotel's, and is priced by its own level.
bool CReception::CanAffordExpansion() const {
    const uint32_t floor = GetCurrentFloorIndex();
    const int32_t hotelLevel = GetHotelLevel();
    int32_t price;
    if (floor == 0) {
        if (IsHotelFullyExpanded()) return false;
        price = GetExpansionPrice(0, hotelLevel);
    } else {
        const SFloor* f = ::GetFloor(floor);
        if (!f || f->level >= hotelLevel) return false;
        price = GetExpansionPrice(floor, f->level);
    }
    // A negative price means no offer; it is ruled out before the cast to unsigned.
    return price >= 0 && GetMoney() >= uint32_t(price);
}

bool CReception::OffersExpansion() const {
    if (IsVisitMode() || !GetBuildingWorld().IsMainWindowOnTop()) return false;
    const uint32_t step = GetTutorialStep();
    // Tutorial step 4 offers the expansion, step 5 suspends it, and later steps offer it again.
    return step >= 4 && step != 5 && CanAffordExpansion();
}

void CReception::ExpansionMarkBox(float* x, float* y, float* w, float* h) const {
    *w = *h = 0;
    // The mark is centred on the desk with its lower edge 150 above it, moved by the pulse. With
    // mWorldY 500, height 40 and pulse 1 the top is 500 - 150 + 3 - 40 = 313.
    GetSpriteFrameSize(kExpansionMark, w, h);
    *x = mWorldX - *w / 2;
    *y = mWorldY - 150 + 3 * GetPulse() - *h;
}

void CReception::DrawOverlay() {
    for (int32_t side = 0; side < 2; ++side) {
        if (mBubbleTime[side] > 0) mBubble[side].Draw(mWorldX, mWorldY);
    }
    DrawOverlayAt(mWorldX, mWorldY);
    if (IsVisitMode() || !GetBuildingWorld().IsMainWindowOnTop()) return;
    // In step 3 the guide arrow takes the place of the mark.
    if (GetTutorialStep() == 3) {
        GetBuildingWorld().DrawGuideArrow(mWorldX, mWorldY - 120);
        return;
    }
    if (!OffersExpansion()) return;
    float x, y, w, h;
    ExpansionMarkBox(&x, &y, &w, &h);
    DrawSpriteFrame(kExpansionMark, x, y, w, h, kWhiteTint);
}

bool CReception::HitTestOverlay(float wx, float wy) {
    if (!OffersExpansion()) return false;
    float x, y, w, h;
    ExpansionMarkBox(&x, &y, &w, &h);
    // Left and top edges count as inside, right and bottom do not, so a mark of size 0 is never
    // hit.
    return wx >= x && wx < x + w && wy >= y && wy < y + h;
}

// Busy and serving flags lead the record (check-out busy, check-in busy, check-out serving,
// check-in serving), the base record follows them.
bool CReception::Save(uint8_t* out, uint32_t size) {
    if (!out || size < 4) return false;  // the base checks the rest of the size exactly
    out[0] = mDeskBusy[0];
    out[1] = mDeskBusy[1];
    out[2] = mServing[0];
    out[3] = mServing[1];
    return CBaseBuildingObject::Save(out + 4, size - 4);
}

bool CReception::Load(const uint8_t* record, uint32_t size) {
    if (!record || size < 4) return false;
    if (!CBaseBuildingObject::Load(record + 4, size - 4)) return false;
    // The remaining time is not in the record, so a side loaded as taken starts again with the
    // full 30 s.
    SetDeskBusy(0, record[0] != 0);
    SetDeskBusy(1, record[1] != 0);
    mServing[0] = record[2] != 0 ? 1 : 0;
    mServing[1] = record[3] != 0 ? 1 : 0;
    // The serving flags were set directly above, so the picture has to be brought in line here.
    RefreshDesk();
    return true;
}
