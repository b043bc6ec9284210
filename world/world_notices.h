// What the hotel world tells the windows, which stand above it: a guest whose type
// reached its next level, and the item a guest found, handed over when the guest checks
// out. The game's composition installs the links and checks them.
#pragma once

#include <cstdint>
#include <functional>

class CMapObject;

struct SWorldNoticeLinks {
    std::function<void(CMapObject* guest)> guestLevelledUp;  // the guest notice slides in
    // The found-item window over the main window, else the stock and the main window's notice.
    std::function<void(int32_t item, int32_t placeType, int32_t guestType)> foundItem;
};

void SetWorldNoticeLinks(const SWorldNoticeLinks& links);
const SWorldNoticeLinks& GetWorldNoticeLinks();
