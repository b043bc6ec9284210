/*
 * Shows a studio that grows with the chain quest's stage and carries an invitation mark while
 * there are stages left. RefreshStage is the centre: it reads the stage, switches the sprite
 * parts, creates the performers whose spots have appeared and decides on the mark. It runs on
 * loading and on each HasInvite call, while Update and Draw just use the state it left.
 */
#include "buildings/game_studio.h"

#include <cstdlib>

#include "engine/clock.h"
#include "gamedata/save_file.h"
#include "world/building_draw.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {
constexpr int32_t kStudioLevel = 29;  // hotel level from which the studio takes part
constexpr uint32_t kLastStage = 7;
constexpr int32_t kInviteMark = 63;
constexpr int32_t kSeparatePart = 10;  // drawn last, on its own
constexpr uint32_t kWhiteTint = 0xFFFFFFFF;

struct SStudioPart {
    int32_t sprite;
    float dx, dy;
    uint8_t fromStage;  // first stage that shows it
};
// LoadGraphics adds the parts in this order, and other code refers to them by index, so rows can't
// be moved freely. At stage 3, for example, rows 1, 5, 6 and 8 are shown.
constexpr SStudioPart kParts[kStudioPartCount] = {
    {16782, -242, -183, 6}, {16780, -216, -219, 1}, {16784, -98, -192, 5}, {16784, -42, -164, 5},
    {16784, 22, -132, 5},   {16785, -138, -182, 2}, {16785, -86, -156, 1}, {16785, -34, -130, 4},
    {16781, -190, -196, 3}, {16786, -206, -166, 7}, {16782, 0, -62, 7},
};
// Each performer appears together with its spot: the first at stage 2, the second at stage 1 and
// the third at stage 4.
constexpr int32_t kSpotPart[kStudioPerformers] = {5, 6, 7};
constexpr uint32_t kPerformerType[kStudioPerformers] = {0, 21, 1};

}  // namespace

CGameStudio::CGameStudio() : CBaseBuildingObject(37) {}

CGameStudio::~CGameStudio() {
    for (auto& p : mPerformers) {
        if (p) p->UnloadGraphics();
    }
}

bool CGameStudio::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    for (int32_t i = 0; i < kStudioPartCount; ++i) {
        // This part is filled but kept out of the draw list, so that Draw can paint it over the
        // performers.
        if (i == kSeparatePart)
            FillSpritePart(&mPart[i], kParts[i].sprite);
        else
            AddPart(&mPart[i], kParts[i].sprite, false, true, kParts[i].dx, kParts[i].dy);
        mPart[i].dx = kParts[i].dx;
        mPart[i].dy = kParts[i].dy;
        // Plain assignment also drops the visible flag, so every part starts hidden until
        // RefreshStage shows it.
        mPart[i].flags = kPartBackLayer;
    }
    RefreshStage();
    return true;
}

void CGameStudio::UnloadGraphics() {
    for (auto& p : mPerformers) {
        if (p) p->UnloadGraphics();
        p.reset();
    }
    for (SSpritePart& p : mPart) RemovePart(&p);
    UnloadGraphicsCommon();
}

bool CGameStudio::IsPartShown(int32_t index) const {
    return index >= 0 && index < kStudioPartCount && (mPart[index].flags & kPartVisible);
}

void CGameStudio::RefreshStage() {
    // Below the level only the invitation is withdrawn; the stage and the shown parts keep their
    // last values.
    if (GetHotelLevel() < kStudioLevel) {
        mInvite = 0;
        return;
    }
    mStage = GetChainQuestStage();
    for (int32_t i = 0; i < kStudioPartCount; ++i) {
        SetPartShown(mPart[i], mStage >= kParts[i].fromStage && mStage <= kLastStage);
    }
    mInvite = mStage < kLastStage ? 1 : 0;
    for (int32_t i = 0; i < kStudioPerformers; ++i) {
        if (!IsPartShown(kSpotPart[i]) || mPerformers[i]) continue;
        auto performer = std::make_unique<CNPCObject>(kPerformerType[i]);
        // A failed load ends the loop with this slot still empty, so the next refresh tries again.
        if (!performer->LoadGraphics()) break;
        performer->AddPlayAnimation(1, 9, true, 1, 0.5f + float(std::rand() % 100) * 0.01f, 0, 0);
        performer->AddPlayAnimation(1, 23, true, 1, 10, 0, 0);
        performer->AddPlayAnimation(1, 23, true, 1, 10, 0, 0);
        performer->StartNextCommand();
        mPerformers[i] = std::move(performer);
    }
    // The stage show of a stage just reached runs first; the next invitation waits for it.
    if (GetStageShowTimeLeft() > 0.0f) mInvite = 0;
}

// Asking has side effects: the refresh may show parts and create performers.
bool CGameStudio::HasInvite() {
    RefreshStage();
    return mInvite != 0;
}

void CGameStudio::Update(float dt) {
    for (int32_t i = 0; i < kStudioPerformers; ++i) {
        CNPCObject* p = mPerformers[i].get();
        if (!p || !IsPartShown(kSpotPart[i])) continue;
        p->Update(dt);
        // Topping up while one command is still queued keeps a performer from running out of
        // animation.
        if (p->GetCommandCount() < 2) p->AddPlayAnimation(1, 23, true, 1, 10, 0, 0);
    }
}

void CGameStudio::Draw(int32_t part, float dx, float dy) {
    const float x = mWorldX + dx, y = mWorldY + dy;
    if (mStage == 0) {
        DrawConstructionSign(kWhiteTint, x - 116, y - 58);
        DrawConstructionSign(kWhiteTint, x - 8, y - 4);
        return;
    }
    CBaseBuildingObject::Draw(part, dx, dy);
    for (int32_t i = 0; i < kStudioPerformers; ++i) {
        CNPCObject* p = mPerformers[i].get();
        if (!p || !IsPartShown(kSpotPart[i])) continue;
        // Unflipped or not, the performers stand in a row at (-120, -126), (-68, -100) and (-16,
        // -74) from the drawing position.
        p->SetWorldPosition(x - 120 + 52.0f * float(i), y - 126 + 26.0f * float(i));
        p->Draw(0, 0, 0);
    }
    if (IsPartShown(kSeparatePart)) DrawPart(mPart[kSeparatePart], IsFlipped(), kWhiteTint, x, y);
}

// Drawing and hit testing share this box, so the touch area bobs with the mark. The size starts at
// zero; if no size is filled in, the box stays empty and no point can hit it.
void CGameStudio::InviteMarkBox(float* x, float* y, float* w, float* h) const {
    *w = *h = 0;
    GetSpriteFrameSize(kInviteMark, w, h);
    *x = mWorldX - 55 - *w / 2;
    *y = mWorldY - 160 + 3 * GetPulse() - *h;
}

void CGameStudio::DrawOverlay() {
    if (IsVisitMode() || !mInvite) return;
    float x, y, w, h;
    InviteMarkBox(&x, &y, &w, &h);
    DrawSpriteFrame(kInviteMark, x, y, w, h, kWhiteTint);
}

bool CGameStudio::HitTestOverlay(float wx, float wy) {
    if (IsVisitMode() || !mInvite) return false;
    float x, y, w, h;
    InviteMarkBox(&x, &y, &w, &h);
    return wx >= x && wx < x + w && wy >= y && wy < y + h;
}

bool IsTouchOnGameStudio(float sx, float sy) {
    if (GetHotelLevel() <= 28) return false;
    auto* studio = dynamic_cast<CGameStudio*>(FindBuildingAt(0, -2, 6));
    // The cast gives null when another building or none stands there. HasInvite must run before
    // the hit test, which relies on the refreshed mInvite.
    if (studio == nullptr || !studio->HasInvite()) return false;
    int32_t tx, ty;
    SWorldPoint w;
    TouchTile(sx, sy, &tx, &ty, &w);
    if (tx == -2 && (ty == 6 || ty == 7)) return true;
    return studio->HitTestOverlay(w.x, w.y);
}
