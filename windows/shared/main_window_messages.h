// Messages the other windows and the game post to the main window. Their ids sit above
// the command ids (below 32768), so they never meet a button's command; the new-day
// message (32770) is the world's own.
#pragma once

#include <cstdint>

constexpr uint32_t kMsgDeselect = 32768;    // drops the selection and the info bar
constexpr uint32_t kMsgItemGained = 32769;  // shows the found-item notice; slot 1 the item
