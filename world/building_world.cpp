#include "world/building_world.h"

#include "text/localization.h"

namespace {
IBuildingWorld gNeutral;
IBuildingWorld* gWorld = &gNeutral;
}  // namespace

const char* IBuildingWorld::GetText(int32_t id) { return ::GetText(static_cast<uint32_t>(id)); }

IBuildingWorld& GetBuildingWorld() { return *gWorld; }

void SetBuildingWorld(IBuildingWorld* world) { gWorld = world ? world : &gNeutral; }
