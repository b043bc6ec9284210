// The map view: camera (offset and zoom), conversions between screen points, world points
// and cells, the depth-sorted drawing of the map, and the floating texts rising from it.
#pragma once

#include <cstdint>
#include <string>

#include "world/world_geometry.h"

class CMapObject;

constexpr float kMaxZoom = 1.2f;
constexpr float kMinZoomFloor = 0.3f;
constexpr int32_t kDrawListCapacity = 2000;

struct SDrawListEntry {
    CMapObject* object;
    float depth;
    uint32_t part;
};

// Logical screen size the camera works in: the renderer's logical size (1280 x 720 when
// the renderer has none).
float GetMapScreenWidth();
float GetMapScreenHeight();

SWorldPoint WorldToScreen(SWorldPoint world);
SWorldPoint ScreenToWorld(SWorldPoint screen);
// clamp 0: the cell is clamped into [1, width - 1] x [1, height - 1] of the floor on screen.
void WorldToTile(int32_t* outX, int32_t* outY, int32_t clamp, float worldX, float worldY);
void ScreenToTile(SWorldPoint screen, int32_t* outX, int32_t* outY);
SWorldPoint TileToScreen(int32_t x, int32_t y, int32_t floor);
// direction 0: from the screen's picture to the floor on screen (down), 1: back up.
float AdjustWorldYForFloor(int32_t direction, float worldX, float worldY);
float AdjustScreenYForFloor(int32_t direction, float screenX, float screenY);

void MoveCamera(float dx, float dy);
void ClampCamera();
void SetCameraPosition(float cx, float cy);
void ZoomCamera(float factor);
float GetCameraX();
float GetCameraY();
float GetCameraZoom();
void SetCameraZoom(float zoom);

void SetDraggedMapObject(CMapObject* object);
void SetPlacementMarker(bool on, int32_t x, int32_t y);
bool IsPlacementMarkerOn();

void DrawMap(bool overlays);
// A building drawn lifted to a floor at a cell; outside visit mode an appeal decoration
// that is built shows the eight cells its appeal reaches.
void DrawBuildingWithRange(CMapObject* building, uint32_t floor, int32_t x, int32_t y, bool flipped,
                           const float* colour);
// The building the player moves or places, at a cell of the floor on screen, drawn
// through the camera like the map (with its appeal range).
void DrawHeldBuilding(CMapObject* building, int32_t x, int32_t y, bool flipped, const float* colour);
// filter returns true for objects to leave out; null draws everything.
void DrawObjectList(uint32_t floor, bool (*filter)(CMapObject*), bool overlays);
// shown: the pieces behind the floor's objects; otherwise the pieces in front of them.
void DrawStructures(uint32_t floor, bool shown);
void DrawFloorPlane(uint32_t floor);
// The draw list built by the last DrawObjectList, in draw order (tests, benchmarks).
const SDrawListEntry* GetLastDrawList(int32_t* count);
bool IsHiddenUnderUpperFloor(CMapObject* object);
bool IsHiddenOverUpperFloor(CMapObject* object);

void AddFloatingText(const std::string& text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, float mapX, float mapY);
void UpdateFloatingTexts(float dt);
void DrawFloatingTexts();
void ClearFloatingTexts();
// The placement hint (text 590) and the guide arrow, drawn at a map point.
void DrawHintLabel(float x, float y);
void DrawGuideArrow(float x, float y);
// How many guide arrows the last DrawMap drew.
int32_t GetGuideArrowsDrawn();

struct SFloatingTextView {
    std::string text;
    float life, alpha, x, y;
};
int32_t GetFloatingTextCount();
SFloatingTextView GetFloatingText(int32_t index);

bool IsPointInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);
bool CompareDrawDepth(const SDrawListEntry& a, const SDrawListEntry& b);
