// The build shop.
#pragma once

#include <cstdint>

// A new shop on the tab (0 facilities, 1 decorations, 2 coin packs, 3 diamond packs, 4
// the tab and offset of the last shop), shown.
void OpenShopWindow(int32_t tab);
