// Where each decoration's icon image stands relative to its cell point, and which ones
// light up at night.
#pragma once

#include <cstdint>

struct SSavableDecoLook {
    int32_t dx, dy;  // offset of the image's top-left corner from the building's screen position
    bool lit;        // drawn untinted at night
};

constexpr SSavableDecoLook kDefaultSavableDecoLook = {-80, -148, false};

// The look of a decoration type; kDefaultSavableDecoLook for types not in the table.
SSavableDecoLook GetSavableDecoLook(int32_t type);
