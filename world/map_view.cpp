// Map view: camera, conversions, depth-sorted drawing, floor filters and floating texts.
#include "world/map_view.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

#include "gamedata/save_file.h"
#include "render/screen_size.h"
#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "world/building_access.h"
#include "world/deco_object.h"
#include "world/deco_wall.h"
#include "world/map_object.h"
#include "world/npc_object.h"
#include "world/world_manager.h"
#include "world/world_sprites.h"
#include "world/world_texts.h"

namespace {
constexpr float kDefaultScreenWidth = 1280.0f, kDefaultScreenHeight = 720.0f;
constexpr float kBackgroundTile = 256.0f;
// A text that starts fully opaque fades out exactly as its life ends: 2 s at 0.5 alpha per second
// is 1.0, and it climbs 200 world units on the way. One added with a = 128 starts near 0.5, so it
// is invisible after about 1 s but stays in the list until 2 s. Change these three values
// together.
constexpr float kFloatingTextLife = 2.0f;
constexpr float kFloatingTextFade = 0.5f;    // alpha per second
constexpr float kFloatingTextRise = 100.0f;  // world units per second
constexpr float kGuideArrowLift = 150.0f;
constexpr int32_t kGuideArrowDirection = 3;  // the hand above the point, pointing down
constexpr int32_t kStairsUpType = 87;
constexpr int32_t kReceptionBuildingType = 3;
constexpr int32_t kForegroundBand = 19;
constexpr uint32_t kHintTextId = 590;

constexpr int kFloatingTextAlignment = 5;
constexpr uint32_t kFloatingTextFont = 18;

struct SFloatingText {
    std::string text;
    std::unique_ptr<CUITextLabel> label;
    float life, alpha, x, y;
};

// State shared by the whole view. A world point w lands on screen at w * z + (cx, cy), so (cx, cy)
// is the screen position of the world origin, in pixels, and z is the zoom. The camera functions
// write these three; drawing and picking both read them, which keeps what is seen and what is hit
// in step.
struct SMapView {
    float cx = 0, cy = 0, z = 1.0f;
    // Borrowed, not owned. DrawObjectList leaves this object out, so it appears only where
    // DrawHeldBuilding or another caller draws it.
    CMapObject* dragged = nullptr;
    bool markerOn = false;
    int32_t markerX = 0, markerY = 0;
    // One buffer refilled by each DrawObjectList call, so a DrawMap with an upper floor overwrites
    // it several times.
    SDrawListEntry drawList[kDrawListCapacity];
    int32_t drawCount = 0;
    std::list<SFloatingText> texts;
    std::unique_ptr<CUITextLabel> hintLabel;      // text 590, made on first use
    std::unique_ptr<CTutorialWidget> guideArrow;  // made on first use
    int32_t guideArrowsDrawn = 0;                 // by the last DrawMap
};
SMapView gView;

bool UpperFloorOnScreen() { return GetCurrentFloorIndex() > 0 && GetCurrentFloor() != nullptr; }

int32_t SceneryType(CMapObject* o) { return o->GetSceneryType(); }

// Fence pieces that stand in front of the hotel. Both floor filters use this test with opposite
// results, so with an upper floor shown a piece is drawn either below that floor or over it, not
// in both passes. Type 35 counts only at cell (-2, -1).
bool IsFrontFence(CMapObject* o) {
    const int32_t t = SceneryType(o);
    return t == 15 || (t == 35 && o->GetCellX() == -2 && o->GetCellY() == -1);
}

bool OnScreen(const SMapRect& b, uint32_t floor) {
    // The lift is in world units, so it is subtracted before zooming. Pass floor 0 for a rectangle
    // that already contains its lift, as DrawTile does. A rectangle that just touches the screen
    // edge still counts as visible.
    const float lift = kStoreyLift * static_cast<float>(floor);
    const float left = b.left * gView.z + gView.cx, right = b.right * gView.z + gView.cx;
    const float top = (b.top - lift) * gView.z + gView.cy, bottom = (b.bottom - lift) * gView.z + gView.cy;
    return !(right < 0 || bottom < 0 || left > GetMapScreenWidth() || top > GetMapScreenHeight());
}

// Keeps (px, py) on the inside of the diamond edge from (qx, qy) to (ex, ey); the inside is
// the side where (ix, iy) lies. A point outside is projected onto the edge itself, not onto
// its endless line, so that a long drag past a corner ends on the corner instead of far
// outside the next edge.
void KeepInside(float* px, float* py, float qx, float qy, float ex, float ey, float ix, float iy) {
    const float len = std::hypot(ex - qx, ey - qy);
    // An edge of no length has no direction; leaving here avoids a division by zero.
    if (len <= 0.0f) return;
    const float ux = (ex - qx) / len, uy = (ey - qy) / len;
    const float nx = -uy, ny = ux;
    // The sign of side tells which side of the edge is the inside, so the edge may be given in
    // either direction. A point on the edge gives d = 0 and is kept.
    const float side = (ix - qx) * nx + (iy - qy) * ny;
    const float d = (*px - qx) * nx + (*py - qy) * ny;
    if (d * side >= 0) return;
    // Example: edge (0, 0) to (10, 0) with the inside at (5, 5), point (14, -3). side is 5 and d
    // is -3, so the point is outside; t is 14 clamped to 10, and the point ends on the corner (10,
    // 0).
    const float t = std::clamp((*px - qx) * ux + (*py - qy) * uy, 0.0f, len);
    *px = qx + t * ux;
    *py = qy + t * uy;
}

void DrawTile(int32_t sprite, const float* colour, int32_t x, int32_t y, float lift) {
    const SWorldPoint p = GridToScreen(x, y);
    const SMapRect r{p.x - kTileHalfWidth, p.y - 2 * kTileHalfHeight - lift, p.x + kTileHalfWidth, p.y - lift};
    if (!OnScreen(r, 0)) return;
    DrawMapSpriteRect(sprite, colour, r.left, r.top, 2 * kTileHalfWidth, 2 * kTileHalfHeight);
}

void DrawBackground() {
    const float w = GetMapScreenWidth(), h = GetMapScreenHeight();
    // Runs before the camera transform is pushed, so it fills the screen in pixels and has to
    // follow the camera through the texture offset and repeat count. At zoom 0.5 a tile spans 128
    // pixels and a 1280 pixel screen takes 10 repeats.
    const float span = kBackgroundTile * gView.z;
    DrawMapSpriteTiled(kSpriteMapBackground, nullptr, 0, 0, w, h, -gView.cx / gView.z / kBackgroundTile,
                       -gView.cy / gView.z / kBackgroundTile, w / span, h / span);
}

// Grass around the hotel beyond its right and back edges, outside the ground diamond and the
// outline of the floors above it.
void DrawGround() {
    const int32_t W = GetFloorWidth(0), H = GetFloorHeight(0);
    // Upper floors are drawn shifted up the screen, so the cleared area grows by one cell for
    // every two floors. With a width of 10 and 3 floors, extra is 1 and the grass starts at column
    // 12.
    const int32_t extra = static_cast<int32_t>(GetFloorCount() > 0 ? (GetFloorCount()) / 2 : 0);
    for (int32_t y = -2; y <= H + kForegroundBand; ++y)
        for (int32_t x = -2; x <= W + kForegroundBand; ++x)
            if (x >= W + extra + 1 || y >= H + extra + 1) DrawTile(kSpriteGroundTile, GetAmbientColour(), x, y, 0);
}

// The street's far side: bands of tiles outward from the street rows and columns.
void DrawForeground() {
    const int32_t W = GetFloorWidth(0), H = GetFloorHeight(0);
    for (int32_t i = 1; i <= kForegroundBand; ++i) {
        // Rows -5 down to -23. Each further row starts one cell more to the left, which widens the
        // corner as the bands move outward.
        for (int32_t x = -8 - i; x <= W + 7; ++x) DrawTile(kSpriteGroundTile, GetAmbientColour(), x, -4 - i, 0);
        for (int32_t y = -8; y <= H + 7; ++y) DrawTile(kSpriteGroundTile, GetAmbientColour(), -4 - i, y, 0);
    }
}

// Splits the walls into the two passes of DrawStructures: these types are drawn after a floor's
// objects, the others before them.
bool IsFrontWallType(int32_t t) { return t == 27 || t == 29 || t == 30 || t == 31 || t == 32; }
}  // namespace

float GetMapScreenWidth() {
    // The renderer can report 0; the default size then keeps the camera and zoom arithmetic
    // usable.
    const uint32_t w = GetRenderLogicalWidth();
    return w ? static_cast<float>(w) : kDefaultScreenWidth;
}
float GetMapScreenHeight() {
    const uint32_t h = GetRenderLogicalHeight();
    return h ? static_cast<float>(h) : kDefaultScreenHeight;
}

SWorldPoint WorldToScreen(SWorldPoint w) { return {w.x * gView.z + gView.cx, w.y * gView.z + gView.cy}; }
// Exact inverse of WorldToScreen; the zoom must not be 0.
SWorldPoint ScreenToWorld(SWorldPoint s) { return {(s.x - gView.cx) / gView.z, (s.y - gView.cy) / gView.z}; }

// Finds the cell under a world point at ground height. Mind the flag: clamp 0 limits the result to
// the current floor, while any other value returns the raw cell, which may be negative or past the
// edges.
void WorldToTile(int32_t* outX, int32_t* outY, int32_t clamp, float x, float y) {
    // Rectangle (c, r) is 220 x 110 with the bottom point of cell (c + r, r - c) at its
    // bottom middle; its four corner triangles belong to the neighbouring cells.
    const int32_t c = static_cast<int32_t>(std::floor((x + kTileHalfWidth) / (2 * kTileHalfWidth)));
    const int32_t r = static_cast<int32_t>(std::floor(y / (-2 * kTileHalfHeight)));
    const float u = x + kTileHalfWidth - static_cast<float>(c) * 2 * kTileHalfWidth;  // 0..220 from the left
    const float v = y + static_cast<float>(r + 1) * 2 * kTileHalfHeight;              // 0..110 from the top
    int32_t cellX = c + r, cellY = r - c;
    // Example: (100, -10) gives c = 0, r = 0, u = 210, v = 100, so the start is cell (0, 0). Only
    // the last test holds, 100 > 165 - 105, so the point lies in the bottom right corner and
    // belongs to cell (0, -1).
    if (v < kTileHalfHeight - u / 2) {
        cellY += 1;  // top left
    } else if (v < (u - 2 * kTileHalfWidth) / 2 + kTileHalfHeight) {
        cellX += 1;  // top right
    } else if (v > kTileHalfHeight + u / 2) {
        cellX -= 1;  // bottom left
    } else if (v > 3 * kTileHalfHeight - u / 2) {
        cellY -= 1;  // bottom right
    }
    if (clamp == 0) {
        const int32_t w = GetCurrentFloorWidth(), h = GetCurrentFloorHeight();
        // The inner max keeps the upper bound at 1 or more: std::clamp is undefined when the upper
        // bound is below the lower one, as it would be for a floor of width 0 or 1.
        cellX = std::clamp(cellX, 1, std::max(1, w - 1));
        cellY = std::clamp(cellY, 1, std::max(1, h - 1));
    }
    *outX = cellX;
    *outY = cellY;
}

// Ignores the storey lift and does not clamp. For a point on an upper floor, correct y with
// AdjustScreenYForFloor first.
void ScreenToTile(SWorldPoint screen, int32_t* outX, int32_t* outY) {
    const SWorldPoint w = ScreenToWorld(screen);
    WorldToTile(outX, outY, 1, w.x, w.y);
}

SWorldPoint TileToScreen(int32_t x, int32_t y, int32_t floor) {
    SWorldPoint p = GridToScreen(x, y);
    p.y -= kStoreyLift * static_cast<float>(floor);
    return WorldToScreen(p);
}

// Direction 0 takes a point seen on the current upper floor down to ground height; any other value
// takes a ground point up. Both directions test the same ground-height cell, so a shifted point
// converts back to where it began. Points outside the ground floor's extent, such as the street,
// keep their y because nothing there is lifted.
float AdjustWorldYForFloor(int32_t direction, float wx, float wy) {
    if (!UpperFloorOnScreen()) return wy;
    const float shift = kStoreyLift * static_cast<float>(GetCurrentFloorIndex());
    const float onFloor = direction == 0 ? wy + shift : wy;
    int32_t tx, ty;
    WorldToTile(&tx, &ty, 1, wx, onFloor);
    if (tx < 0 || ty < 0 || tx >= GetFloorWidth(0) || ty >= GetFloorHeight(0)) return wy;
    return direction == 0 ? wy + shift : wy - shift;
}

float AdjustScreenYForFloor(int32_t direction, float sx, float sy) {
    const SWorldPoint w = ScreenToWorld({sx, sy});
    return WorldToScreen({w.x, AdjustWorldYForFloor(direction, w.x, w.y)}).y;
}

// Moves the camera, then keeps the world point at the screen centre inside the ground floor's
// diamond. The limits are set on (cx, cy) itself: cy = t puts the near corner, cell (0, 0), at the
// centre, and larger values look further back. The diamond scales with the zoom, so gView.z must
// be up to date before the call.
void MoveCamera(float dx, float dy) {
    gView.cx += dx;
    gView.cy += dy;
    const float o = GetMapScreenWidth() / 2, t = GetMapScreenHeight() / 2, z = gView.z;
    // Room to look at lifted floors: 0 extra cells on the ground floor, 1 on floors 1 and 2, 2 on
    // floors 3 and 4.
    const int32_t half = static_cast<int32_t>(GetCurrentFloorIndex() + 1) / 2;
    const float E = static_cast<float>(GetFloorWidth(0) + half), G = static_cast<float>(GetFloorHeight(0) + half);
    // Corners: (o, t), the far corner (A, B), and the two side corners between them.
    const float p1x = o + G * kTileHalfWidth * z, p1y = t + G * kTileHalfHeight * z;
    const float p3x = o - E * kTileHalfWidth * z, p3y = t + E * kTileHalfHeight * z;
    const float ax = (G - E) * kTileHalfWidth * z + o, by = (G + E) * kTileHalfHeight * z + t;
    // One call per edge. The third point of each call is a corner off that edge and marks the
    // inside. Later edges work on the already corrected position.
    KeepInside(&gView.cx, &gView.cy, o, t, p1x, p1y, p3x, p3y);
    KeepInside(&gView.cx, &gView.cy, o, t, p3x, p3y, p1x, p1y);
    KeepInside(&gView.cx, &gView.cy, p1x, p1y, ax, by, o, t);
    KeepInside(&gView.cx, &gView.cy, p3x, p3y, ax, by, o, t);
}

// A move by nothing still runs the edge tests; use it after the zoom, the floor or the position
// was set directly.
void ClampCamera() { MoveCamera(0, 0); }

// Stores the position without limits; it is held to the map at the next MoveCamera or ClampCamera.
void SetCameraPosition(float cx, float cy) {
    gView.cx = cx;
    gView.cy = cy;
}

void ZoomCamera(float factor) {
    const float old = gView.z;
    float z = old * factor;
    // Width of the ground diamond plus a margin of three half tiles. The smallest zoom is the one
    // at which this fits the screen, but not below kMinZoomFloor. For a 10 x 10 floor L is 23 *
    // 110 = 2530, so a 1280 wide screen allows about 0.51. A map narrower than the screen cannot
    // go below 1.
    const float L = static_cast<float>(GetFloorWidth(0) + GetFloorHeight(0) + 3) * kTileHalfWidth;
    const float sw = GetMapScreenWidth();
    const float m = L > sw ? std::max(kMinZoomFloor, sw / L) : 1.0f;
    z = std::clamp(z, m, kMaxZoom);
    // Stored before ClampCamera, which sizes its diamond by this value.
    gView.z = z;
    if (z == old) return;
    ClampCamera();
    const float o = sw / 2, t = GetMapScreenHeight() / 2;
    const float cx = gView.cx, cy = gView.cy;
    // Keeps the centre of the view in place. With o = 640, cx = 440 and a zoom from 1 to 2, the
    // centre shows world x 200, which would now land at 840; the move of -200 gives cx = 240, and
    // 200 * 2 + 240 is 640 again. The position is read after the clamp, so the kept point is the
    // one the clamp left at the centre.
    MoveCamera(o - (((o - cx) / old) * z + cx), t - (((t - cy) / old) * z + cy));
}

float GetCameraX() { return gView.cx; }
float GetCameraY() { return gView.cy; }
float GetCameraZoom() { return gView.z; }
void SetCameraZoom(float zoom) { gView.z = zoom; }

void SetDraggedMapObject(CMapObject* object) { gView.dragged = object; }

void SetPlacementMarker(bool on, int32_t x, int32_t y) {
    gView.markerOn = on;
    gView.markerX = x;
    gView.markerY = y;
}
bool IsPlacementMarkerOn() { return gView.markerOn; }

// Filter for the ground pass drawn before an upper floor; true leaves the object out. With an
// upper floor shown, only guests at negative x, the reception building and scenery other than the
// front fence remain. On the ground floor nothing is hidden.
bool IsHiddenUnderUpperFloor(CMapObject* o) {
    if (!UpperFloorOnScreen()) return false;
    if (o->GetKind() == kMapObjectNPC) return o->GetCellX() >= 0;
    if (o->GetKind() == kMapObjectBuilding) return GetBuildingType(o) != kReceptionBuildingType;
    return IsFrontFence(o);
}

// Filter for the ground pass drawn after the upper floor, for things that must cover it: guests at
// x below -2, three building types and the front fence. Guests that far out pass both filters and
// are drawn again on top.
bool IsHiddenOverUpperFloor(CMapObject* o) {
    if (o->GetKind() == kMapObjectNPC) return o->GetCellX() >= -2;
    if (o->GetKind() == kMapObjectBuilding) {
        const int32_t t = GetBuildingType(o);
        return !(t == 36 || t == 37 || t == 277);
    }
    return !IsFrontFence(o);
}

bool CompareDrawDepth(const SDrawListEntry& a, const SDrawListEntry& b) { return a.depth < b.depth; }

// Draws one floor's objects back to front inside the caller's transform. Each part of an object is
// a separate entry with its own depth, so another object can be drawn between two parts. A null
// filter keeps everything.
void DrawObjectList(uint32_t floor, bool (*filter)(CMapObject*), bool overlays) {
    gView.drawCount = 0;
    const bool topFloor = floor + 1 >= GetFloorCount();
    for (CMapObject* o : GetFloorObjects(floor)) {
        if (o == gView.dragged || o->IsRemoved()) continue;
        // Stairs going up are left out on the highest floor, where they would lead nowhere.
        if (topFloor && SceneryType(o) == kStairsUpType) continue;
        // A guest on a building is drawn by that building, between its layers.
        if (const CNPCObject* npc = AsGuest(o); npc != nullptr && npc->GetStandingBuildingId() != 0) continue;
        if (filter != nullptr && filter(o)) continue;
        if (!OnScreen(o->GetScreenBounds(), floor)) {
            // The flag is renewed only for objects that get this far; one dropped by the filter or
            // an earlier test keeps its previous value.
            o->SetOffScreen(true);
            continue;
        }
        o->SetOffScreen(false);
        const int32_t parts = o->GetDrawPartCount();
        // When the list is full, the remaining parts and objects are not drawn; the bound protects
        // the fixed array.
        for (int32_t p = 0; p < parts && gView.drawCount < kDrawListCapacity; ++p)
            gView.drawList[gView.drawCount++] = {o, o->GetDepth(p), static_cast<uint32_t>(p)};
    }
    std::sort(gView.drawList, gView.drawList + gView.drawCount, CompareDrawDepth);
    for (int32_t i = 0; i < gView.drawCount; ++i) {
        SetMapDrawTag(gView.drawList[i].object->GetId());
        gView.drawList[i].object->Draw(static_cast<int32_t>(gView.drawList[i].part), 0, 0);
    }
    // Runs after all bodies so that it lies over every object of this pass. Testing for part 0
    // makes it happen once per object, however many parts the object has.
    for (int32_t i = 0; i < gView.drawCount; ++i)
        if (gView.drawList[i].part == 0) gView.drawList[i].object->DrawSecondPass();
    if (overlays)
        for (int32_t i = 0; i < gView.drawCount; ++i)
            if (gView.drawList[i].part == 0) gView.drawList[i].object->DrawOverlay();
    SetMapDrawTag(0);
    if (gView.markerOn) {
        const SWorldPoint p = GridToScreen(gView.markerX, gView.markerY);
        DrawGuideArrow(p.x, p.y - kGuideArrowLift);
    }
}

// Returns the list of the latest DrawObjectList call only. After DrawMap with an upper floor, that
// is the last ground pass, not the upper floor's own objects. The entries are borrowed pointers
// and the next draw overwrites them; count may be null.
const SDrawListEntry* GetLastDrawList(int32_t* count) {
    if (count) *count = gView.drawCount;
    return gView.drawList;
}

// Draws one floor's walls, with the caller's transform supplying the lift. shown selects the half:
// true gives the walls behind the objects plus the reception's copy, false gives the front walls
// that go over the objects.
void DrawStructures(uint32_t floor, bool shown) {
    const int32_t W0 = GetFloorWidth(0), H0 = GetFloorHeight(0);
    const int32_t W = GetFloorWidth(static_cast<int32_t>(floor)), H = GetFloorHeight(static_cast<int32_t>(floor));
    struct SItem {
        CMapObject* object;
        float depth, dx, dy;
    };
    SItem items[512];
    int32_t count = 0;
    for (CMapObject* o : GetStructureList()) {
        if (count >= 512) break;
        const CDecoWall* wall = o->AsDecoWall();
        if (wall == nullptr) {
            // The reception's copy marks the entrance on every floor above the ground.
            if (shown && floor > 0) items[count++] = {o, o->GetDepth(0), 0, 0};
            continue;
        }
        // Equal values mean the wrong half: a front wall when shown is true, any other wall when
        // it is false.
        if (IsFrontWallType(wall->GetType()) == shown) continue;
        // Walls of a floor follow its own extent: pieces on the far edges of the ground
        // floor move to the far edges of this floor; pieces beyond its extent are left out.
        int32_t x = o->GetCellX(), y = o->GetCellY();
        // Example: ground width 10, this floor's width 8. A piece at x = 10 moves to x = 8, while
        // one at x = 9 is beyond the extent and is dropped.
        if (x == W0) x = W;
        if (y == H0) y = H;
        if (x > W || y > H) continue;
        const SWorldPoint at = GridToScreen(x, y);
        // The wall object is shared by all floors and is not moved; dx and dy carry it from its
        // own position to this floor's. Subtracting the same lift from every wall leaves their
        // mutual order alone and only ranks them further back against the reception's copy.
        items[count++] = {o, at.y - kStoreyLift, at.x - o->GetWorldX(), at.y - o->GetWorldY()};
    }
    std::sort(items, items + count, [](const SItem& a, const SItem& b) { return a.depth < b.depth; });
    for (int32_t i = 0; i < count; ++i) {
        CMapObject* o = items[i].object;
        SetMapDrawTag(o->GetId());
        o->Draw(0, items[i].dx, items[i].dy);
        const CDecoWall* wall = o->AsDecoWall();
        // The glow is drawn straight after its wall, so walls nearer the viewer still cover it,
        // and it needs the same dx and dy.
        if (wall != nullptr && (wall->GetType() == 31 || wall->GetType() == 32) && wall->AreLampsLit())
            DrawMapSprite(kSpriteWallLampGlow, GetAmbientColour(), o->GetWorldX() + items[i].dx - 30.0f,
                          o->GetWorldY() + items[i].dy - 115.0f);
    }
    SetMapDrawTag(0);
}

void DrawFloorPlane(uint32_t floor) {
    auto plane = [](int32_t w, int32_t h, const float* colour) {
        const SWorldPoint bottom = GridToScreen(-1, -1), right = GridToScreen(w, -1), top = GridToScreen(w, h),
                          left = GridToScreen(-1, h);
        // GridToScreen gives a cell's bottom point, so the other corners are pushed out by half or
        // whole tiles to enclose cells -1 to w and -1 to h completely. The order is top, right,
        // left, bottom, not around the outline.
        const float corners[8] = {top.x,
                                  top.y - 2 * kTileHalfHeight,
                                  right.x + kTileHalfWidth,
                                  right.y - kTileHalfHeight,
                                  left.x - kTileHalfWidth,
                                  left.y - kTileHalfHeight,
                                  bottom.x,
                                  bottom.y};
        DrawMapSpriteQuad(kSpriteMapBackground, colour, corners);
    };
    const float* tint = GetAmbientColour();
    const float dim[4] = {tint[0] * 0.8f, tint[1] * 0.8f, tint[2] * 0.8f, tint[3]};
    // The ground floor's extent first, dimmed, so that what the upper floor does not cover shows.
    PushMapTransform(0, kStoreyLift * static_cast<float>(floor), 1.0f);
    plane(GetFloorWidth(0), GetFloorHeight(0), dim);
    PopMapTransform();
    plane(GetFloorWidth(static_cast<int32_t>(floor)), GetFloorHeight(static_cast<int32_t>(floor)), tint);
}

// Draws the frame from back to front, so the order of calls decides what covers what. The ground
// comes first; then the floors between give only their front walls, and the current floor is drawn
// whole over them. Ground objects standing in front of the hotel follow, then the texts and the
// street. Every PushMapTransform needs its PopMapTransform, since the floor lifts are stacked on
// the camera transform.
void DrawMap(bool overlays) {
    gView.guideArrowsDrawn = 0;
    DrawBackground();
    PushMapTransform(gView.cx, gView.cy, gView.z);
    DrawGround();
    DrawStructures(0, true);
    DrawObjectList(0, IsHiddenUnderUpperFloor, overlays);
    const uint32_t k = GetCurrentFloorIndex();
    if (UpperFloorOnScreen()) {
        for (uint32_t i = 1; i < k; ++i) {
            PushMapTransform(0, -kStoreyLift * static_cast<float>(i), 1.0f);
            DrawStructures(i, false);
            PopMapTransform();
        }
        PushMapTransform(0, -kStoreyLift * static_cast<float>(k), 1.0f);
        DrawFloorPlane(k);
        DrawStructures(k, true);
        DrawObjectList(k, nullptr, overlays);
        DrawStructures(k, false);
        PopMapTransform();
        DrawObjectList(0, IsHiddenOverUpperFloor, overlays);
    }
    DrawFloatingTexts();
    DrawForeground();
    PopMapTransform();
}

// Puts the floor's lift into the coordinates, so call it under the camera transform alone; inside
// a floor's transform the lift would count twice. The eight cells around a finished appeal
// decoration are tinted first, so the building covers them.
void DrawBuildingWithRange(CMapObject* building, uint32_t floor, int32_t x, int32_t y, bool flipped,
                           const float* colour) {
    if (building == nullptr) return;
    const float lift = kStoreyLift * static_cast<float>(floor);
    CBuildingRef facts = GetBuildingFacts(building);
    if (!IsVisitMode() && facts && facts->IsAppealDecoration() && facts->IsConstructed()) {
        static const float kRangeColour[4] = {1.0f, 0.9f, 0.3f, 0.35f};
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const SWorldPoint p = GridToScreen(x + dx, y + dy);
                FillMapDiamond(kRangeColour, p.x, p.y - lift);
            }
    }
    const SWorldPoint at = GridToScreen(x, y);
    building->DrawAt(flipped, colour, at.x, at.y - lift);
}

// Pushes the camera transform itself, so call it outside DrawMap's transform.
void DrawHeldBuilding(CMapObject* building, int32_t x, int32_t y, bool flipped, const float* colour) {
    PushMapTransform(GetCameraX(), GetCameraY(), GetCameraZoom());
    DrawBuildingWithRange(building, GetCurrentFloorIndex(), x, y, flipped, colour);
    PopMapTransform();
}

// The position is a map point, so the text stays with the map when the camera moves. a is 0 to 255
// and becomes an alpha of 0 to 1, which UpdateFloatingTexts then lowers.
void AddFloatingText(const std::string& text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, float mapX, float mapY) {
    auto label = std::make_unique<CUITextLabel>();
    label->SetFont(kFloatingTextFont);
    label->SetAlignment(kFloatingTextAlignment);
    label->SetColor(r, g, b, a);
    label->SetText(text.c_str());
    label->SetPosition(mapX, mapY);
    gView.texts.push_back({text, std::move(label), kFloatingTextLife, static_cast<float>(a) / 255.0f, mapX, mapY});
}

void UpdateFloatingTexts(float dt) {
    for (auto it = gView.texts.begin(); it != gView.texts.end();) {
        it->life -= dt;
        if (it->life <= 0.0f) {
            // erase returns the following element, so the loop goes on without ++it.
            it = gView.texts.erase(it);
            continue;
        }
        it->alpha = std::max(0.0f, it->alpha - kFloatingTextFade * dt);
        it->y -= kFloatingTextRise * dt;
        it->label->SetAlpha(it->alpha);
        it->label->SetPosition(it->x, it->y);
        ++it;
    }
    // The hand is animated here as well, so this must run each frame even when no text is showing.
    if (gView.guideArrow) gView.guideArrow->Update(dt);
}

// Drawn inside the map transform: a text's position is a map point.
void DrawFloatingTexts() {
    for (SFloatingText& t : gView.texts) t.label->Draw(0, 0);
}

// The tutorial's pointing hand, above the point and pointing down at it; drawn inside the
// map transform, so (x, y) is a map point.
void DrawGuideArrow(float x, float y) {
    // A single widget serves every arrow: it is moved and drawn again, so all arrows show the same
    // animation phase.
    if (!gView.guideArrow) {
        gView.guideArrow = std::make_unique<CTutorialWidget>();
        gView.guideArrow->SetPointer(kGuideArrowDirection, 0.0f, 0.0f);
    }
    gView.guideArrow->SetPosition(x, y);
    gView.guideArrow->Draw(0, 0);
    ++gView.guideArrowsDrawn;
}

int32_t GetGuideArrowsDrawn() { return gView.guideArrowsDrawn; }

void DrawHintLabel(float x, float y) {
    // The text is fetched only when the label is made; a changed text 590 shows after
    // ClearFloatingTexts has dropped the label.
    if (!gView.hintLabel) {
        gView.hintLabel = std::make_unique<CUITextLabel>();
        gView.hintLabel->SetAlignment(kAlignCenterMiddle);
        gView.hintLabel->SetText(GetWorldText(kHintTextId));
    }
    gView.hintLabel->SetPosition(x, y);
    gView.hintLabel->Draw(0, 0);
}

// Clears more than the texts: the lazily made widgets go and are rebuilt on next use, and the
// dragged object and the marker are forgotten. The camera stays as it is.
void ClearFloatingTexts() {
    gView.texts.clear();
    gView.hintLabel.reset();
    gView.guideArrow.reset();
    gView.dragged = nullptr;
    gView.markerOn = false;
}

int32_t GetFloatingTextCount() { return static_cast<int32_t>(gView.texts.size()); }

SFloatingTextView GetFloatingText(int32_t index) {
    auto it = gView.texts.begin();
    // An index out of range is pulled to the nearest entry: with 3 texts, 7 gives the last one and
    // -1 the first. An empty list leaves the iterator at the end and yields an empty view.
    std::advance(it, std::clamp(index, 0, std::max(0, GetFloatingTextCount() - 1)));
    if (it == gView.texts.end()) return {};
    return {it->text, it->life, it->alpha, it->x, it->y};
}

// Tests on which side of each edge the point lies; the corners may run in either direction, and a
// point on an edge counts as inside. For (0, 0), (4, 0), (0, 4), the point (1, 1) gives 4, 8, 4
// and is inside; (5, 1) gives 4 and -8, mixed signs, and is outside.
bool IsPointInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    auto sign = [](float x1, float y1, float x2, float y2, float x3, float y3) {
        return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
    };
    const float d1 = sign(px, py, ax, ay, bx, by), d2 = sign(px, py, bx, by, cx, cy), d3 = sign(px, py, cx, cy, ax, ay);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
