// What the hotel world tells the main window, which stands above it: a guest whose type
// reached its next level. The game's composition installs the link and checks it.
#pragma once

#include <functional>

class CMapObject;

struct SWorldNoticeLinks {
    std::function<void(CMapObject* guest)> guestLevelledUp;  // the guest notice slides in
};

void SetWorldNoticeLinks(const SWorldNoticeLinks& links);
const SWorldNoticeLinks& GetWorldNoticeLinks();
