/*
 * Keeps one non-owning pointer to the current world; it starts at the neutral instance and null
 * resets it there, so it is never null.
 */
#include "world/building_world.h"

#include "text/localization.h"

namespace {
CNeutralBuildingWorld gNeutral;
IBuildingWorld* gWorld = &gNeutral;
}  // namespace

const char* CNeutralBuildingWorld::GetText(int32_t id) { return ::GetText(static_cast<uint32_t>(id)); }

IBuildingWorld& GetBuildingWorld() { return *gWorld; }

void SetBuildingWorld(IBuildingWorld* world) { gWorld = world ? world : &gNeutral; }

bool IsBuildingWorldInstalled() { return gWorld != &gNeutral; }
