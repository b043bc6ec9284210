// Map pictures of the buildings' own parts: guest rooms, the reception desk and the shops.
#pragma once

#include <cairo.h>

#include <string>

#include "catalogue.h"

namespace art {

// Style "broom", variant the part: "body", "useda", "usedb", "sign1" or "sign2". The parts
// of a basic room share one drawing of the room and each keeps its own piece of it, so
// that overlays lie exactly over the body wherever the building places them.
void DrawRoomPart(cairo_t* cr, const SpriteSpec& spec);

// Style "bdesk", variant "0".."3": the reception desk, bit 1 with the check-out desk
// serving, bit 0 with the check-in desk serving.
void DrawReceptionDesk(cairo_t* cr, const SpriteSpec& spec);

// Style "bshop", variant "piece.emblem": piece "body", "counter", "stand" or "product",
// emblem what the shop sells (an emblem name of DrawEmblem).
void DrawShopPart(cairo_t* cr, const SpriteSpec& spec);

// True for the emblem names that DrawEmblem draws (any other draws as a gift).
bool IsShopEmblem(const std::string& emblem);

}  // namespace art
