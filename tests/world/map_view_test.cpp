/*
 * Checks the map view: camera limits, the mapping between cells and points, the draw list, the
 * floor filters and the floating texts. The camera, the screen size, the dragged object and the
 * draw recorder are global state, so tests set what they depend on and the fixture resets the
 * screen size and the recorder. Drawing is checked without looking at pixels, through the list
 * left by DrawObjectList or the calls passed to the recorder. The expected positions rest on one
 * cell being a diamond 110 units wide and 55 high per step.
 */
#include "world/map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "buildings/fixed_pieces.h"
#include "render/screen_size.h"
#include "test_objects.h"
#include "world/building_access.h"
#include "world/deco_object.h"
#include "world/floor_rebuild.h"
#include "world/world_sprites.h"
#include "world_test_fixture.h"

namespace {
class MapViewTest : public WorldTest {
protected:
    void SetUp() override {
        // Set before the world is built and cleared after it is torn down, so the world never
        // exists without a screen size.
        SetRenderScreenSize(1280, 720, 1280, 720);
        WorldTest::SetUp();
    }
    void TearDown() override {
        // A recorder may hold a reference to a local of the test body, which is gone by now, so it
        // is dropped before anything else happens.
        SetMapDrawRecorder(nullptr);
        WorldTest::TearDown();
        ClearRenderScreenSize();
    }
};

CTestObject* PlaceAt(uint32_t floor, EMapObjectKind kind, int32_t x, int32_t y) {
    auto* o = new CTestObject(kind);
    o->SetGridPosition(x, y);
    // A non-fatal check, because the fatal ones of GoogleTest need a function that returns void.
    EXPECT_TRUE(AddObjectToFloor(floor, o));
    return o;
}
}  // namespace

TEST_F(MapViewTest, ZoomStopsAtTheHotelsLimits) {
    struct Case {
        uint32_t screenWidth;
        int32_t level;
        float factor, zoom;
    };
    // The lower limit is the screen width divided by the hotel's width in cells times 110, kept
    // between 0.3 and 1. With 13 cells, 1280 / 1430 gives about 0.895, while 2048 / 1430 would be
    // 1.43 and is cut to 1. Zooming in stops at 1.2.
    const Case cases[] = {
        {2048, 0, 0.1f, 1.0f},                  // small hotel: never below 1
        {1280, 0, 0.1f, 1280.0f / (13 * 110)},  // wider than the screen: fits it
        {1280, 20, 0.1f, 1280.0f / (33 * 110)},
        {1280, 49, 0.01f, 0.3f},  // never below 0.3
        {1280, 0, 10.0f, 1.2f},
    };
    for (const Case& c : cases) {
        SetRenderScreenSize(c.screenWidth, 720, c.screenWidth, 720);
        GetFloor(0)->level = c.level;
        SetCameraZoom(1.0f);
        ZoomCamera(c.factor);
        EXPECT_NEAR(GetCameraZoom(), c.zoom, 1e-5f) << c.screenWidth << " " << c.level << " " << c.factor;
    }
}

TEST_F(MapViewTest, CameraStaysInsideTheHotelsDiamond) {
    const float o = 640, t = 360;
    const float E = 5, G = 5;  // 5 x 5 ground floor, floor 0 on screen
    // A step along one edge moves the point by (110, 55), along the other by (-110, 55). Solving
    // for the two gives the half sum and half difference: the start point (o + 100, t + 300) has
    // dx = 0.91 and dy = 5.45, so it lies 3.18 and 2.27 cells along, inside the 5 x 5 floor.
    auto inside = [&](float cx, float cy) {
        // Offset from the (o, t) corner in the basis of the two edge directions, in cells.
        const float dx = (cx - o) / 110.0f, dy = (cy - t) / 55.0f;
        const float alongX = (dx + dy) / 2, alongY = (dy - dx) / 2;
        return alongX >= -1e-3f && alongX <= G + 1e-3f && alongY >= -1e-3f && alongY <= E + 1e-3f;
    };
    const float moves[][2] = {{1e5f, 0}, {-1e5f, 0}, {0, 1e5f}, {0, -1e5f}, {3e4f, 3e4f}, {-2e4f, 5e3f}};
    for (const auto& m : moves) {
        // Each move starts again from the same inner point, so a result does not depend on where
        // the last clamp ended.
        SetCameraPosition(o + 100, t + 300);
        MoveCamera(m[0], m[1]);
        EXPECT_TRUE(inside(GetCameraX(), GetCameraY()))
            << m[0] << "," << m[1] << " -> " << GetCameraX() << "," << GetCameraY();
    }
    SetCameraPosition(o + 100, t + 300);
    MoveCamera(10, 5);  // a small move inside is kept as it is
    EXPECT_FLOAT_EQ(GetCameraX(), o + 110);
    EXPECT_FLOAT_EQ(GetCameraY(), t + 305);
    SetCameraPosition(o, t - 1000);
    ClampCamera();  // straight above the near corner: back onto it
    EXPECT_NEAR(GetCameraX(), o, 1e-2f);
    EXPECT_NEAR(GetCameraY(), t, 1e-2f);
}

TEST_F(MapViewTest, ZoomKeepsTheScreenCentreOnTheSameWorldPoint) {
    SetRenderScreenSize(2048, 1536, 2048, 1536);
    SetCameraPosition(1024, 1200);
    // The screen centre is half of 2048 x 1536. The world point under it is taken before and
    // after, since zooming has to shift the camera to keep it there.
    const SWorldPoint before = ScreenToWorld({1024, 768});
    ZoomCamera(1.1f);
    const SWorldPoint after = ScreenToWorld({1024, 768});
    EXPECT_NEAR(after.x, before.x, 0.05f);
    EXPECT_NEAR(after.y, before.y, 0.05f);
}

TEST_F(MapViewTest, PointsMapBackToTheirCells) {
    // A fixed seed, so a failure comes back with the same points.
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        // The remainder is unsigned, so it is cast before 10 is taken off. The cells run from -10
        // to 49 and include negative ones.
        const int32_t x = static_cast<int32_t>(rng() % 60) - 10, y = static_cast<int32_t>(rng() % 60) - 10;
        const SWorldPoint p = GridToScreen(x, y);  // the diamond's bottom point
        // A point inside the diamond, at most 90 % of the way to its edges.
        const float u = (static_cast<float>(rng() % 1000) / 1000.0f - 0.5f) * 1.8f;
        const float v = (static_cast<float>(rng() % 1000) / 1000.0f - 0.5f) * 1.8f;
        // The diamond's centre lies 55 above its bottom point. With u and v both 0 the point is
        // that centre, and their values up to 0.9 move it towards the edges.
        const float px = p.x + (u - v) * 55.0f, py = p.y - 55.0f - (u + v) * 27.5f;
        int32_t tx, ty;
        // With 1 as the third argument the cell comes back as it is, even outside the hotel; the
        // call with 0 further down limits it, turning (-2, 9) into (1, 4).
        WorldToTile(&tx, &ty, 1, px, py);
        ASSERT_EQ(tx, x) << px << "," << py;
        ASSERT_EQ(ty, y) << px << "," << py;
    }
    int32_t tx, ty;
    WorldToTile(&tx, &ty, 0, GridToScreen(-2, 9).x, GridToScreen(-2, 9).y - 55);
    EXPECT_EQ(tx, 1);  // clamped into [1, width - 1] x [1, height - 1]
    EXPECT_EQ(ty, 4);
    const SWorldPoint s = TileToScreen(3, 2, 2);
    EXPECT_FLOAT_EQ(s.x, GridToScreen(3, 2).x + GetCameraX());
    // The third argument of 2 lifts the point by 110, and the camera position is added on top.
    EXPECT_FLOAT_EQ(s.y, GridToScreen(3, 2).y - 110.0f + GetCameraY());
}

TEST_F(MapViewTest, ObjectsAreDrawnBackToFrontAndOffScreenOnesSkipped) {
    // Created out of drawing order, so the order checked below must come from sorting.
    CTestObject* front = PlaceAt(0, kMapObjectBuilding, 0, 0);
    CTestObject* back = PlaceAt(0, kMapObjectBuilding, 4, 4);
    CTestObject* middle = PlaceAt(0, kMapObjectNPC, 2, 1);
    middle->parts = 2;
    // Parts are sorted one by one, so this guest appears twice: first between the two buildings,
    // then again after the front one.
    middle->partStep = 500;  // its second part in front of everything
    CTestObject* far = PlaceAt(0, kMapObjectBuilding, 40, 40);
    CTestObject* dragged = PlaceAt(0, kMapObjectBuilding, 1, 1);
    SetDraggedMapObject(dragged);
    DrawObjectList(0, nullptr, true);
    int32_t n = 0;
    const SDrawListEntry* list = GetLastDrawList(&n);
    // Two buildings and two guest parts. The distant building and the dragged one are left out of
    // the list.
    ASSERT_EQ(n, 4);
    EXPECT_EQ(list[0].object, back);
    EXPECT_EQ(list[1].object, middle);
    EXPECT_EQ(list[2].object, front);
    EXPECT_EQ(list[3].object, middle);
    EXPECT_EQ(list[3].part, 1u);
    for (int32_t i = 1; i < n; ++i) EXPECT_LE(list[i - 1].depth, list[i].depth);
    EXPECT_TRUE(far->IsOffScreen());
    EXPECT_FALSE(front->IsOffScreen());
    EXPECT_TRUE(dragged->drawnParts.empty());
    EXPECT_EQ(middle->drawnParts.size(), 2u);
    // The pointer is global and its object goes away with the world, so it must not outlive the
    // test.
    SetDraggedMapObject(nullptr);
}

TEST_F(MapViewTest, UpperFloorFiltersKeepTheStreetInFront) {
    // Lays the street and shop pieces that the loop below looks up; the upper floor is selected
    // afterwards, as the filters depend on the selection.
    RebuildFloor(0);
    SelectFloor(1, true);
    CTestObject* guestInside = PlaceAt(0, kMapObjectNPC, 1, 1);
    CTestObject* guestOnStreet = PlaceAt(0, kMapObjectNPC, -3, 1);
    CTestObject* building = PlaceAt(0, kMapObjectBuilding, 2, 2);
    struct Case {
        CMapObject* object;
        bool hiddenUnder, hiddenOver;
    };
    // A guest on the street at x = -3 is hidden in neither pass, while anything inside the hotel
    // is hidden in both.
    std::vector<Case> cases = {{guestInside, true, true}, {guestOnStreet, false, false}, {building, true, true}};
    for (CMapObject* o : GetFloorObjects(0)) {
        const int32_t t = GetBuildingType(o);
        // The remaining pieces belong to exactly one pass: types 36, 277 and 15 are kept for the
        // one over the upper floor, type 14 for the one under it.
        if (t == 36 || t == 277) cases.push_back({o, true, false});
        auto* d = dynamic_cast<CDecoObject*>(o);
        if (d && d->GetType() == 15) cases.push_back({o, true, false});
        if (d && d->GetType() == 14) cases.push_back({o, false, true});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(IsHiddenUnderUpperFloor(c.object), c.hiddenUnder)
            << c.object->GetCellX() << "," << c.object->GetCellY();
        EXPECT_EQ(IsHiddenOverUpperFloor(c.object), c.hiddenOver)
            << c.object->GetCellX() << "," << c.object->GetCellY();
    }
    SelectFloor(0, false);
    // The same building that was hidden before shows again once the ground floor is selected.
    EXPECT_FALSE(IsHiddenUnderUpperFloor(building));
}

TEST_F(MapViewTest, StairsUpAreLeftOutOnTheTopFloor) {
    SelectFloor(2, true);
    auto drawsStairs = [](uint32_t floor) {
        DrawObjectList(floor, nullptr, false);
        int32_t n = 0;
        const SDrawListEntry* list = GetLastDrawList(&n);
        for (int32_t i = 0; i < n; ++i) {
            auto* d = dynamic_cast<CDecoObject*>(list[i].object);
            if (d && d->GetType() == 87) return true;
        }
        return false;
    };
    // Pieces off screen are left out of the list, so the camera is placed first. The hit on floor
    // 1 shows that a missing stair on floor 2 is not simply out of view.
    SetCameraPosition(640, 360);
    EXPECT_TRUE(drawsStairs(1));
    EXPECT_FALSE(drawsStairs(2));
}

TEST_F(MapViewTest, FloatingTextsRiseAndFadeForTwoSeconds) {
    AddFloatingText("12", 255, 221, 38, 255, 100, 50);
    for (int i = 0; i < 10; ++i) UpdateFloatingTexts(0.1f);
    ASSERT_EQ(GetFloatingTextCount(), 1);
    SFloatingTextView t = GetFloatingText(0);
    // After one of two seconds half the opacity is left, and the text has risen 100 units, from 50
    // to -50.
    EXPECT_NEAR(t.alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(t.y, -50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.x, 100.0f);
    for (int i = 0; i < 9; ++i) UpdateFloatingTexts(0.1f);
    // Fetched again, because the view is a copy and does not follow later updates.
    t = GetFloatingText(0);
    EXPECT_NEAR(t.y, 50.0f - 190.0f, 1e-2f);
    // A little more than a tenth, so the total passes 2.0 even if the float steps add up slightly
    // short.
    UpdateFloatingTexts(0.11f);
    EXPECT_EQ(GetFloatingTextCount(), 0);
}

TEST(MapGeometry, PointInTriangleIncludesEdges) {
    // The point comes first, then the three corners. The long side is x + y = 4, so (1, 1) lies
    // inside and (3, 3) beyond it.
    EXPECT_TRUE(IsPointInTriangle(1, 1, 0, 0, 4, 0, 0, 4));
    EXPECT_TRUE(IsPointInTriangle(2, 0, 0, 0, 4, 0, 0, 4));
    EXPECT_FALSE(IsPointInTriangle(3, 3, 0, 0, 4, 0, 0, 4));
    EXPECT_TRUE(IsPointInTriangle(1, 1, 0, 0, 0, 4, 4, 0));  // either winding
}

TEST_F(MapViewTest, AppealRangeIsShownAroundBuiltDecorations) {
    std::vector<SMapDrawCall> calls;
    SetMapDrawRecorder([&](const SMapDrawCall& c) { calls.push_back(c); });
    CFloor01 deco(18);  // a floor piece spreads its appeal
    DrawBuildingWithRange(&deco, 1, 3, 3, false, nullptr);
    int diamonds = 0;
    // Other draw calls may be recorded as well, so only those with sprite id -3, the range
    // diamonds, are counted.
    for (const SMapDrawCall& c : calls) diamonds += c.spriteId == -3 ? 1 : 0;
    EXPECT_EQ(diamonds, 8);
    calls.clear();
    CItemShop shop;  // no appeal range
    DrawBuildingWithRange(&shop, 0, 3, 3, false, nullptr);
    // Without a range nothing at all may be drawn, not just no diamonds.
    EXPECT_TRUE(calls.empty());
}
