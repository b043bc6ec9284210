// Where a guest's found item goes when the guest checks out: the found-item window over
// the main window, else the stock and the main window's notice. The game links hand it to
// the world as its found-item notice.
#pragma once

#include <cstdint>

void HandFoundItemToPlayer(int32_t item, int32_t placeType, int32_t guestType);
