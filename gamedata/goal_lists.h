// The building types whose construction or levels are quest goals. Each list ends with
// kGoalListEnd (the number of building types).
#pragma once

#include <cstdint>

constexpr int kGoalListEnd = 433;

extern const int16_t kUpgradeGoalTypes[];
extern const int16_t kNewBuildingGoalTypes[];

bool IsUpgradeGoalType(int type);
bool IsNewBuildingGoalType(int type);
