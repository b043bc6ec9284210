// Advertisement board.
#include "world/deco_ad.h"

#include "gamedata/player_profile.h"
#include "world/map_view.h"
#include "world/world_sprites.h"

namespace {
constexpr int32_t kAdBoardType = 277;
constexpr float kFrameDx = -96.0f, kFrameDy = -180.0f;
}  // namespace

CDecoAd::CDecoAd() : CBaseBuildingObject(kAdBoardType) {}

void CDecoAd::Draw(int32_t, float dx, float dy) { DrawAdBoard(mWorldX + dx, mWorldY + dy); }

void CDecoAd::DrawAdBoard(float x, float y) {
    const float a = x + kFrameDx, b = y + kFrameDy;
    // Corner order is top left, top right, bottom left, bottom right. The right edge lies 36 lower
    // than the left and both are 100 high, which gives the slant.
    const float corners[8] = {a + 22, b + 11, a + 92, b + 47, a + 22, b + 111, a + 92, b + 147};
    // The image goes first so that the frame is drawn over its edges.
    DrawMapSpriteQuad(kSpriteAdImage, nullptr, corners);
    DrawMapSprite(kSpriteAdFrame, nullptr, a, b);
}

bool CDecoAd::HitTest(int32_t tileX, int32_t tileY, float wx, float wy) {
    if (!IsTutorialDone()) return false;
    const int32_t ox = tileX - mCellX, oy = tileY - mCellY;
    if (ox < 0 || ox > 1 || oy < 0 || oy > 1) return false;
    // The board's own cell counts as a hit anywhere; the other three cells of the 2 x 2 block need
    // the point inside the slanted board, tested as two triangles sharing a diagonal.
    if (ox == 0 && oy == 0) return true;
    const float l = mWorldX - 76.0f, m = mWorldY - 180.0f;
    return IsPointInTriangle(wx, wy, l, m, l + 90, m + 40, l, m + 110) ||
           IsPointInTriangle(wx, wy, l + 90, m + 40, l, m + 110, l + 90, m + 150);
}

SMapRect CDecoAd::GetScreenBounds() {
    const float left = mWorldX + kFrameDx, top = mWorldY + kFrameDy;
    return {left, top, left + GetMapSpriteWidth(kSpriteAdFrame), top + GetMapSpriteHeight(kSpriteAdFrame)};
}
