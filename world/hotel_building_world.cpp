#include "world/hotel_building_world.h"

#include "world/building_world.h"
#include "world/floor_grid.h"
#include "world/map_view.h"
#include "world/world_manager.h"

namespace {

class CHotelBuildingWorld : public IBuildingWorld {
public:
    uint32_t GetMoneyCap() override {
        const int32_t cap = ::GetMoneyCap(GetHotelLevel());
        return cap > 0 ? static_cast<uint32_t>(cap) : 0u;
    }

    void RefreshFloorReachability(uint8_t floor) override { ::RefreshFloorReachability(floor); }

    bool FindPath(uint8_t floor, SGridCell from, SGridCell to, std::vector<SGridCell>* path) override {
        SFloor* f = GetFloor(floor);
        if (!f) return false;
        std::vector<SPathCell> cells;
        if (!f->grid.FindPath(from.x, from.y, to.x, to.y, &cells, true)) return false;
        if (path) {
            path->clear();
            path->reserve(cells.size());
            for (const SPathCell& c : cells) path->push_back({c.x, c.y});
        }
        return true;
    }

    CMapObject* FindBuildingAt(uint8_t floor, int32_t x, int32_t y) override { return ::FindBuildingAt(floor, x, y); }

    bool AddObjectToFloor(uint8_t floor, CMapObject* object) override { return ::AddObjectToFloor(floor, object); }

    uint32_t GetAmbientColour() override {
        const float* c = ::GetAmbientColour();
        if (!c) return 0xFFFFFFFF;
        auto channel = [](float v) {
            v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
            return static_cast<uint32_t>(v * 255.0f);
        };
        return channel(c[3]) << 24 | channel(c[2]) << 16 | channel(c[1]) << 8 | channel(c[0]);
    }

    void DrawHintLabel(float x, float y) override { ::DrawHintLabel(x, y); }
    void DrawGuideArrow(float x, float y) override { ::DrawGuideArrow(x, y); }

    void AddFloatingText(const std::string& text, uint32_t colour, float x, float y) override {
        ::AddFloatingText(text, colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, colour >> 24, x, y);
    }
};

CHotelBuildingWorld gHotelBuildingWorld;

}  // namespace

IBuildingWorld* GetHotelBuildingWorld() { return &gHotelBuildingWorld; }
