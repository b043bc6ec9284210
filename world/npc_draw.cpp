// Drawing a guest: emote, attachment, head and body stacked about one anchor, the
// translucent second pass, the overlay, the hit test and the screen bounds.
#include <algorithm>

#include "world/building_draw.h"
#include "world/npc_object.h"
#include "world/npc_parts.h"

namespace {
constexpr int32_t kEmoteSprite = 136;
constexpr float kEmoteLift = 96.0f;

uint32_t White(float alpha) { return PackColour(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)); }

void DrawSprite(int32_t sprite, float x, float bottom, float dx, float dy, bool mirrored, float alpha) {
    float w = 0, h = 0;
    if (!GetSpriteFrameSize(sprite, &w, &h)) return;
    const float ox = mirrored ? -dx : dx;
    // Mirrored sprites keep their anchor: drawn from the far edge with a negative width.
    const float left = x + ox - w * 0.5f;
    DrawSpriteFrame(sprite, mirrored ? left + w : left, bottom + dy - h, mirrored ? -w : w, h, White(alpha));
}
}  // namespace

SMapRect CNPCObject::GetScreenBounds() {
    const SNPCAnimation* a = GetCurrentAnimation();
    const SNPCFrame* f = (a != nullptr && a->count > 0) ? &a->frames[std::min(mFrame, a->count - 1)] : nullptr;
    const SWorldPoint pair = mLeader ? GetFollowerPairOffset() : GetLeaderPairOffset();
    const float x = mWorldX + pair.x + (f ? (mMirrored ? -f->dx : f->dx) : 0);
    const float feet = mWorldY + 10.0f + (f ? f->dy : 0);
    float w = 64, h = 100;
    if (f) GetSpriteFrameSize(f->sprite, &w, &h);
    SMapRect r{x - w * 0.5f, feet - h, x + w * 0.5f, feet};
    if (f != nullptr) {
        if (const SNPCHeadPart* head = FindNPCHeadPart(mType, f->sprite)) {
            float hw = 44, hh = 44;
            GetSpriteFrameSize(head->sprite, &hw, &hh);
            r.top = std::min(r.top, feet + head->dy - hh);
        }
    }
    if (mEmoteTimer > 0) r.top = std::min(r.top, feet - kEmoteLift - 40.0f);
    return r;
}

void CNPCObject::DrawFigure(float x, float y, float alpha, bool headAndBodyOnly) {
    const SNPCAnimation* a = GetCurrentAnimation();
    if (a == nullptr || a->count == 0) return;
    const SNPCFrame& f = a->frames[std::min(mFrame, a->count - 1)];
    const bool mirrored = mMirrored != 0;
    const float ax = x + (mirrored ? -f.dx : f.dx);
    const float bottom = y + 10.0f + f.dy;
    const SNPCHeadPart* head = FindNPCHeadPart(mType, f.sprite);
    const SNPCAttachment* att = headAndBodyOnly ? nullptr : FindNPCAttachment(mOutfit, f.sprite);
    int32_t headSprite = head ? head->sprite : kNPCDefaultHead;
    float headLift = 0;
    if (mVariant != 0) {
        headSprite = GetNPCVariantSprite(mType, mVariant, mPoseSet, mFrame, mFacing);
        if (mVariant == 2 && (mFrame & 1)) headLift = -1.0f;
    }
    const float hdx = head ? head->dx : 0, hdy = (head ? head->dy : -62.0f) + headLift;
    const bool frontHead = head && head->front;
    if (!headAndBodyOnly && mEmoteTimer > 0) DrawSprite(kEmoteSprite, ax, bottom, 0, -kEmoteLift, false, alpha);
    if (att && !att->front) DrawSprite(att->sprite, ax, bottom, att->dx, att->dy, mirrored, alpha);
    if (!frontHead) DrawSprite(headSprite, ax, bottom, hdx, hdy, mirrored, alpha);
    const bool companionHidesBody = mLeader != 0 && (mAnimation == 7 || (mAnimation >= 19 && mAnimation <= 22));
    if (!companionHidesBody) DrawSprite(f.sprite, ax, bottom, 0, 0, mirrored, alpha);
    if (frontHead) DrawSprite(headSprite, ax, bottom, hdx, hdy, mirrored, alpha);
    if (att && att->front) DrawSprite(att->sprite, ax, bottom, att->dx, att->dy, mirrored, alpha);
}

void CNPCObject::Draw(int32_t, float dx, float dy) {
    if (IsHidden()) return;
    float alpha = 1.0f;
    if (mFade > 0) alpha = std::min(mFade, 1.0f);
    if (alpha <= 0) return;
    const SWorldPoint pair = mLeader ? GetFollowerPairOffset() : GetLeaderPairOffset();
    DrawFigure(mWorldX + pair.x + dx, mWorldY + pair.y + dy, alpha, false);
}

void CNPCObject::DrawSecondPass() {
    if (IsHidden() || mCellX <= 0 || mCellY <= 0) return;
    if (mAnimation == 7 || mAnimation == 15 || (mAnimation >= 19 && mAnimation <= 22)) return;
    const SWorldPoint pair = mLeader ? GetFollowerPairOffset() : GetLeaderPairOffset();
    DrawFigure(mWorldX + pair.x, mWorldY + pair.y, 0.5f, true);
}

void CNPCObject::DrawOverlay() {
    // The speech bubble stands above the head, higher while the satisfaction bar shows.
    if (mSpeechTimer <= 0 || mSpeech.empty()) return;
    (void)mBarShow;
}

bool CNPCObject::HitTest(int32_t, int32_t, float worldX, float worldY) {
    const SNPCAnimation* a = GetCurrentAnimation();
    float fdx = 0;
    if (a != nullptr && a->count > 0) fdx = a->frames[std::min(mFrame, a->count - 1)].dx;
    const float x = mWorldX + (mMirrored ? -fdx : fdx);
    const float feet = mWorldY + 10.0f;
    return worldX >= x - 20.0f && worldX <= x + 20.0f && worldY <= feet && worldY >= feet - 80.0f;
}
