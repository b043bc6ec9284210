// The building goal lists.
#include "gamedata/goal_lists.h"

// clang-format off
const int16_t kUpgradeGoalTypes[] = {
    0, 1, 6, 5, 2, 155, 11, 49, 330, 310,
    292, 329, 394, kGoalListEnd};

const int16_t kNewBuildingGoalTypes[] = {
    19, 18, 4, 51, 20, 278, 52, 314,
    285, 323, kGoalListEnd};
// clang-format on

namespace {
bool InList(const int16_t* list, int type) {
    for (const int16_t* t = list; *t != kGoalListEnd; ++t) {
        if (*t == type) return true;
    }
    return false;
}
}  // namespace

bool IsUpgradeGoalType(int type) { return InList(kUpgradeGoalTypes, type); }
bool IsNewBuildingGoalType(int type) { return InList(kNewBuildingGoalTypes, type); }
