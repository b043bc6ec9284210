// Where a guest's found item goes when the guest checks out. The game scene decides (the
// found-item window over the main window, else the stock and the main window's notice);
// it is defined with the rest of the composition, in game/.
#pragma once

#include <cstdint>

void HandFoundItemToPlayer(int32_t item, int32_t placeType, int32_t guestType);
