// Another player as the server lists them: what a player row shows and what a visit
// needs to know of the visited hotel's owner.
#pragma once

#include <cstdint>

struct SUserEntry {
    char name[64] = {};
    int32_t level = 0;
    int32_t coins = 0;
    int32_t appeal = 0;
    uint32_t userId = 0;  // 0: the built-in sample hotel
    int32_t avatar = 0;
};
