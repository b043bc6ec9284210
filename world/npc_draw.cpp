// Drawing a guest: emote, attachment, head and body stacked about one anchor, the
// translucent second pass, the overlay, the portrait, the hit test and the screen bounds.
#include <algorithm>

#include "world/building_draw.h"
#include "world/npc_object.h"
#include "world/npc_parts.h"

namespace {
constexpr int32_t kEmoteSprite = 136;
constexpr float kEmoteLift = 96.0f;
constexpr float kFeetDrop = 10.0f;         // the frame's bottom below the pixel position
constexpr float kDefaultHeadLift = 62.0f;  // a head without a row stands this far above the feet
constexpr float kBubbleLift = 100.0f;      // the speech bubble's anchor above the pixel position
constexpr float kBubbleBarLift = 22.0f;    // and this much higher while the satisfaction bar shows

uint32_t White(float alpha) { return PackColorRgba(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)); }

// One sprite centred on x with its bottom at bottom + dy; mirrored sprites keep their
// anchor: they start at the far edge with a negative width.
bool Place(int32_t sprite, float x, float bottom, float dx, float dy, bool mirrored, float alpha, SNPCSpriteDraw* out) {
    float w = 0, h = 0;
    if (!GetSpriteFrameSize(sprite, &w, &h)) return false;
    // With x 100, width 40 and dx 6 the plain sprite spans 86 to 126; mirrored it starts at 114
    // with width -40 and so covers 74 to 114.
    const float left = x + (mirrored ? -dx : dx) - w * 0.5f;
    *out = {sprite, mirrored ? left + w : left, bottom + dy - h, mirrored ? -w : w, h, alpha};
    return true;
}

const SNPCFrame* CurrentFrame(const SNPCAnimation* a, int32_t frame) {
    // The empty case must come first, as clamp needs an upper bound of at least 0. An index past
    // the end gives the last frame.
    if (a == nullptr || a->count == 0) return nullptr;
    return &a->frames[std::clamp(frame, 0, a->count - 1)];
}
}  // namespace

// Both guests of a pair share one world position; the offsets shift them 22 to opposite sides, so
// they are drawn 44 apart. A guest without a partner is not shifted.
SWorldPoint CNPCObject::GetFigureAnchor() const {
    const SWorldPoint pair = mLeader ? GetFollowerPairOffset() : GetLeaderPairOffset();
    return {mWorldX + pair.x, mWorldY + pair.y};
}

SMapRect CNPCObject::GetScreenBounds() {
    const SNPCFrame* f = CurrentFrame(GetCurrentAnimation(), mFrame);
    const SWorldPoint anchor = GetFigureAnchor();
    const float x = anchor.x + (f ? (mMirrored ? -f->dx : f->dx) : 0);
    const float feet = anchor.y + kFeetDrop + (f ? f->dy : 0);
    float w = 64, h = 100;
    if (f) GetSpriteFrameSize(f->sprite, &w, &h);
    SMapRect r{x - w * 0.5f, feet - h, x + w * 0.5f, feet};
    if (f != nullptr) {
        if (const SNPCHeadPart* head = FindNPCHeadPart(mType, f->sprite)) {
            float hw = 44, hh = 44;
            GetSpriteFrameSize(head->sprite, &hw, &hh);
            const float hx = x + (mMirrored ? -head->dx : head->dx);
            r.left = std::min(r.left, hx - hw * 0.5f);
            r.right = std::max(r.right, hx + hw * 0.5f);
            r.top = std::min(r.top, feet + head->dy - hh);
        }
    }
    // An emote has its bottom 96 above the feet and is given 40 of height, so the top reaches at
    // least 136 above them.
    if (mEmoteTimer > 0) r.top = std::min(r.top, feet - kEmoteLift - 40.0f);
    return r;
}

// Fills out from back to front and returns how many sprites were placed, so the caller draws them
// in array order. Less room than a whole figure needs gives 0, which spares the writes below a
// bounds test.
uint32_t CNPCObject::LayoutFigure(float x, float y, float alpha, bool headAndBodyOnly, SNPCSpriteDraw* out,
                                  uint32_t capacity) const {
    const SNPCFrame* f = CurrentFrame(GetCurrentAnimation(), mFrame);
    if (f == nullptr || out == nullptr || capacity < kNPCFigureSprites) return 0;
    const bool mirrored = mMirrored != 0;
    const float ax = x + (mirrored ? -f->dx : f->dx);
    const float bottom = y + kFeetDrop + f->dy;
    const SNPCHeadPart* head = FindNPCHeadPart(mType, f->sprite);
    const SNPCAttachment* att = headAndBodyOnly ? nullptr : FindNPCAttachment(mOutfit, f->sprite);
    int32_t headSprite = head ? head->sprite : kNPCDefaultHead;
    float headLift = 0;
    // A variant changes only which head sprite is drawn and keeps the place from the head row.
    // Variant 2 bobs: without a row the offset goes from -62 on even frames to -63 on odd ones.
    if (mVariant != 0) {
        headSprite = GetNPCVariantSprite(mType, mVariant, mPoseSet, mFrame, mFacing);
        if (mVariant == 2 && (mFrame & 1)) headLift = -1.0f;
    }
    const float hdx = head ? head->dx : 0, hdy = (head ? head->dy : -kDefaultHeadLift) + headLift;
    const bool frontHead = head && head->front;
    // A nonzero mLeader marks the follower of a pair. In these animations its body is left out,
    // while the head and attachment are still placed.
    const bool companionHidesBody = mLeader != 0 && (mAnimation == 7 || (mAnimation >= 19 && mAnimation <= 22));
    uint32_t n = 0;
    auto put = [&](int32_t sprite, float dx, float dy, bool mirror) {
        // The count rises only on success, so a sprite without a frame size leaves no gap: the
        // next one takes its slot.
        if (Place(sprite, ax, bottom, dx, dy, mirror, alpha, &out[n])) ++n;
    };
    if (!headAndBodyOnly && mEmoteTimer > 0) put(kEmoteSprite, 0, -kEmoteLift, false);
    if (att && !att->front) put(att->sprite, att->dx, att->dy, mirrored);
    if (!frontHead) put(headSprite, hdx, hdy, mirrored);
    if (!companionHidesBody) put(f->sprite, 0, 0, mirrored);
    if (frontHead) put(headSprite, hdx, hdy, mirrored);
    if (att && att->front) put(att->sprite, att->dx, att->dy, mirrored);
    return n;
}

void CNPCObject::DrawFigure(float x, float y, float alpha, bool headAndBodyOnly) {
    // Emote, attachment, head and body: at most one attachment and one head per frame.
    SNPCSpriteDraw sprites[kNPCFigureSprites];
    const uint32_t n = LayoutFigure(x, y, alpha, headAndBodyOnly, sprites, kNPCFigureSprites);
    for (uint32_t i = 0; i < n; ++i) {
        const SNPCSpriteDraw& s = sprites[i];
        DrawSpriteFrame(s.sprite, s.x, s.y, s.w, s.h, White(s.alpha));
    }
}

void CNPCObject::Draw(int32_t, float dx, float dy) {
    if (IsDrawnByBuilding()) return;
    DrawFigurePass(dx, dy);
}

void CNPCObject::DrawFigurePass(float dx, float dy) {
    if (IsHidden()) return;
    const float alpha = GetAlpha();
    if (alpha <= 0) return;
    const SWorldPoint anchor = GetFigureAnchor();
    DrawFigure(anchor.x + dx, anchor.y + dy, alpha, false);
}

void CNPCObject::DrawSecondPass() {
    if (IsDrawnByBuilding()) return;
    DrawShowThroughPass();
}

// Redraws head and body at half opacity, without emote or attachment. Guests in row or column 0,
// or outside the grid, are left out, as are the listed animations.
void CNPCObject::DrawShowThroughPass() {
    if (IsHidden() || mCellX <= 0 || mCellY <= 0) return;
    if (mAnimation == 7 || mAnimation == 15 || (mAnimation >= 19 && mAnimation <= 22)) return;
    const SWorldPoint anchor = GetFigureAnchor();
    DrawFigure(anchor.x, anchor.y, 0.5f, true);
}

void CNPCObject::DrawOverlay() {
    if (IsDrawnByBuilding()) return;
    DrawOverlayPass();
}

void CNPCObject::DrawOverlayPass() {
    const SWorldPoint anchor = GetFigureAnchor();
    if (IsSatisfactionShown()) {
        mSatisfaction.SetValue(mBarFill);
        mSatisfaction.Draw(anchor.x, anchor.y - kBubbleLift);
    }
    if (mSpeechTimer <= 0 || mBubble.GetLabel().GetText().empty()) return;
    // The bubble hangs 100 above the anchor, or 122 while the satisfaction bar needs the lower
    // place.
    const float lift = kBubbleLift + (IsSatisfactionShown() ? kBubbleBarLift : 0.0f);
    mBubble.Draw(anchor.x, anchor.y - lift);
}

// Takes the position as given and full opacity: neither the pair offset nor a running fade
// applies.
void CNPCObject::DrawPortrait(float x, float y) { DrawFigure(x, y, 1.0f, false); }

bool CNPCObject::HitTest(int32_t, int32_t, float worldX, float worldY) {
    const SNPCFrame* f = CurrentFrame(GetCurrentAnimation(), mFrame);
    const float fdx = f ? f->dx : 0;
    const float x = mWorldX + (mMirrored ? -fdx : fdx);
    const float feet = mWorldY + kFeetDrop;
    // A fixed box 40 wide and 80 high, whatever the sprite's size: without a frame offset, a guest
    // at (100, 200) is hit from (80, 130) to (120, 210).
    return worldX >= x - 20.0f && worldX <= x + 20.0f && worldY <= feet && worldY >= feet - 80.0f;
}
