// Map pictures of the buildings that are not shops: attraction halls and their props, the
// deluxe rooms, the bathrooms, the cash machine, the balloons, the temple gate and the game
// studio's stage, and the building icons that show a whole building.
#pragma once

#include <cairo.h>

#include "catalogue.h"

namespace art {

// Style "bhall", variant a family name ("paw", "note", "screen", ...) or "aquarium", "pool",
// "note.disco1"/"note.disco2": a one-cell hall (a two-by-two pool) whose floor, walls and
// wall pieces show what the attraction is about; its bottom centre is the cell's bottom
// corner.
void DrawHall(cairo_t* cr, const SpriteSpec& spec);

// Style "bprop", variant "thing.family[.alt|.alt2]": a piece that an attraction places on
// its hall or swaps while a guest uses it.
void DrawProp(cairo_t* cr, const SpriteSpec& spec);

// Style "bdeluxe", variant "piece.n" (n 1..4): one piece of a two-cell deluxe room, drawn
// where the room places it, so that the pieces together make the room.
void DrawDeluxePart(cairo_t* cr, const SpriteSpec& spec);

// Style "bbath", variant "main.k", "far.k" (k 1, 2), "pairback", "pairfront", "toilet" or
// "door".
void DrawBathroomPart(cairo_t* cr, const SpriteSpec& spec);

// Styles "batm" (the cash machine, variant "vending" the drinks machine, "massage" the
// massage chair), "bballoon" (variant "base" or the balloon's type),
// "bgate" ("beam" or "pillar") and "bstudio" (the game studio's stage pieces).
void DrawServicePart(cairo_t* cr, const SpriteSpec& spec);

// Style "bstreet", variant "agency" or "itemshop": the two fixed pieces on the street.
void DrawStreetBuilding(cairo_t* cr, const SpriteSpec& spec);

// Style "bicon", variants "deluxe.n" and "bathpair": the whole two-cell building.
void DrawWholeBuildingIcon(cairo_t* cr, const SpriteSpec& spec);

}  // namespace art
