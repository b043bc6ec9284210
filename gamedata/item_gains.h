// How much a building gains from an item: one column per boostable building type.
#pragma once

constexpr int kItemGainColumnCount = 147;
constexpr int kItemMadeFor = 8;

// Gain of the kind (0..24) for a building type: 3, 4, 5, 8 or 10; 0 when the type has no
// column (it is not an upgrade goal, or it is a deluxe room). Type 130, the combined
// bathroom, takes the larger of the columns of the two bathrooms it is made from.
int GetItemGain(int buildingType, int kind);
