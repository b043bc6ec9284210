/*
 * Paints guest rooms, the reception desk and shops as small isometric scenes built from boxes,
 * wall quads and cairo paths. The public functions at the end decode the variant text in the
 * sprite's colour field, set up an Iso with the cell centre and scale, and hand over to the static
 * painters above them. Positions u and v are fractions of a cell around its centre, the back walls
 * stand at 0.44, and z is height. Nothing is depth-sorted, so the order of the calls decides what
 * covers what: far things go first. Shop painters share LookFor and GoodsColour, which keeps body,
 * counter and goods of one family in matching colours.
 */
#include "building_art.h"

#include <cstdint>

#include "iso.h"
#include "paint.h"
#include "room_shapes.h"
#include "scenery_art.h"

namespace art {
namespace {

// IsShopEmblem accepts exactly these names. Some of them, such as "bed", "desk" and "gift", have
// no entry in LookFor and take its fallback look.
constexpr const char* kEmblems[] = {"bed", "bath",   "desk", "cup",    "cake",  "food",  "note",   "ball",
                                    "paw", "flower", "coin", "screen", "cross", "dress", "season", "gift"};

// --- guest room --------------------------------------------------------------------

constexpr Pt kRoomGround{110, 123};  // cell centre inside the room body (220 x 178)
const Rgb kRoomWall{0.96, 0.88, 0.74};
const Rgb kRoomCarpet{0.70, 0.45, 0.38};
const Rgb kBlanket{0.36, 0.55, 0.85};
const Rgb kSheet{0.98, 0.97, 0.94};

// The bed stands with its headboard against the back-left wall.
constexpr double kBedU0 = -0.05, kBedU1 = 0.35, kBedV0 = -0.15, kBedV1 = 0.44;

// Paints from back to front: floor and rug, walls with what hangs on them, then the bed and the
// night stand. The bed constants are shared with RoomUsedB, so moving the bed also moves the
// blanket drawn there, but not the book or the fold, whose coordinates are written out.
void RoomBody(Iso& iso) {
    FloorDiamond(iso, 0.02, kRoomCarpet);
    iso.Poly({iso.P(-0.32, -0.38), iso.P(0.1, -0.38), iso.P(0.1, -0.18), iso.P(-0.32, -0.18)}, kCream);
    BackWalls(iso, 60, kRoomWall, kWood);
    // Window on the right wall, a framed picture on the left one.
    RightWallQuad(iso, 0.44, -0.38, -0.06, 20, 50, kWoodLight);
    RightWallQuad(iso, 0.44, -0.35, -0.09, 23, 47, {0.70, 0.88, 1.0});
    RightWallQuad(iso, 0.44, -0.23, -0.21, 23, 47, kWoodLight);
    LeftWallQuad(iso, 0.44, -0.40, -0.14, 26, 48, kGoldDark);
    LeftWallQuad(iso, 0.44, -0.37, -0.17, 29, 45, {0.55, 0.80, 0.55});
    // Bed: frame, mattress, blanket and pillow, headboard last so it reads as behind.
    iso.Box(kBedU0, kBedU1, 0.40, kBedV1, 0, 40, kWood);
    // Heights stack up: the frame ends at 14, where the mattress starts, and the mattress ends at
    // 22, where the pillow starts.
    iso.Box(kBedU0, kBedU1, kBedV0, 0.40, 0, 14, kWood);
    iso.Box(kBedU0 + 0.01, kBedU1 - 0.01, kBedV0 + 0.01, 0.39, 14, 22, kSheet);
    // The blanket is slightly wider than the mattress (inset 0.005 against 0.01) and 2 higher, so
    // it covers the mattress's sides. It stops at v 0.2, short of the pillow at 0.27.
    iso.Box(kBedU0 + 0.005, kBedU1 - 0.005, kBedV0 + 0.005, 0.2, 14, 24, kBlanket);
    iso.Box(0.0, 0.3, 0.27, 0.37, 22, 28, kWhite);
    // Night stand with a lamp between the bed and the right wall.
    iso.Box(0.36, 0.44, 0.28, 0.44, 0, 20, kWoodLight);
    // The lamp stands on the night stand: its stem starts at the stand's top, 20, and the shade
    // starts at the stem's end, 30.
    iso.Cylinder(0.40, 0.36, 0.012, 20, 30, kGoldDark);
    iso.Cylinder(0.40, 0.36, 0.045, 30, 40, kCream);
}

// Left behind by a guest: a shirt on a hanger and a hat on a hook above the bed.
void RoomUsedA(Iso& iso) {
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    // Three corners of a patch of the back-left wall: o is the origin, a the end of the x axis and
    // b the end of the y axis. The shirt is then drawn in a unit square, with y running down the
    // wall from height 48 to 26.
    Pt o = iso.P(0.06, 0.44, 48), a = iso.P(0.30, 0.44, 48), b = iso.P(0.06, 0.44, 26);
    iso.OnFace(o, a, b);
    cairo_move_to(cr, 0.5, 0.0);
    cairo_line_to(cr, 0.1, 0.18);
    cairo_line_to(cr, 0.9, 0.18);
    cairo_close_path(cr);
    cairo_move_to(cr, 0.1, 0.18);
    cairo_line_to(cr, 0.9, 0.18);
    cairo_line_to(cr, 0.75, 1.0);
    cairo_line_to(cr, 0.25, 1.0);
    cairo_close_path(cr);
    // Restoring the matrix before the stroke keeps the outline evenly thick. The path itself
    // survives, because cairo stores it already transformed and does not save it with the state.
    cairo_restore(cr);
    FillStroke(cr, kRed, kOutline, iso.Line());
    iso.Ball(iso.P(0.38, 0.44, 40), 7, kWoodLight);
}

// A slept-in bed: the blanket thrown back and a book on it.
void RoomUsedB(Iso& iso) {
    // The outer corners at height 24 lie on top of RoomBody's blanket, and those at 30 are raised,
    // which makes the cloth look crumpled.
    iso.Poly({iso.P(kBedU0 + 0.02, kBedV0 + 0.02, 24), iso.P(kBedU1 - 0.02, kBedV0 + 0.02, 24),
              iso.P(kBedU1 - 0.04, 0.12, 30), iso.P(0.18, 0.22, 26), iso.P(kBedU0 + 0.03, 0.08, 30)},
             Darker(kBlanket, 0.05));
    iso.Poly({iso.P(0.12, 0.12, 30), iso.P(0.26, 0.06, 30), iso.P(0.31, 0.10, 24), iso.P(0.18, 0.18, 24)},
             Lighter(kBlanket, 0.3));
    // The book's underside is at 28, the top of RoomBody's pillow.
    iso.Box(0.05, 0.15, 0.25, 0.33, 28, 31, kRed);
}

// The plaque by the room saying who sleeps there: one guest or a guest with company.
void RoomSign(cairo_t* cr, double w, double h, int people) {
    // The two cords go first, since the plaque starts at 0.22 of the height and so hides their
    // lower ends at 0.25.
    cairo_move_to(cr, w * 0.3, 2);
    cairo_line_to(cr, w * 0.3, h * 0.25);
    cairo_move_to(cr, w * 0.7, 2);
    cairo_line_to(cr, w * 0.7, h * 0.25);
    Set(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundRect(cr, 3, h * 0.22, w - 6, h * 0.72, 5);
    FillStroke(cr, kCream, kGoldDark, 2);
    // One colour for each person, so people must not exceed 2.
    const Rgb kColours[] = {kBlue, kPink};
    for (int i = 0; i < people; ++i) {
        // A single figure is centred; two stand at 0.36 and 0.64 of the width.
        double cx = people == 1 ? w / 2 : w * (0.36 + 0.28 * i), top = h * 0.32;
        Circle(cr, cx, top + 4, 4);
        FillStroke(cr, kColours[i], kOutline, 1.2);
        cairo_move_to(cr, cx - 7, h * 0.86);
        cairo_curve_to(cr, cx - 7, top + 8, cx + 7, top + 8, cx + 7, h * 0.86);
        cairo_close_path(cr);
        FillStroke(cr, kColours[i], kOutline, 1.2);
    }
}

// --- reception -----------------------------------------------------------------------

constexpr Pt kDeskGround{108, 101};  // cell centre inside the desk picture (216 x 160)

// Dresses the part of the counter between u0 and u1, so Desk must have painted the counter before.
// The counter's top is at height 40, where the bell, the sheet and the lamp stand.
void DeskHalf(Iso& iso, double u0, double u1, bool serving, Rgb sign, bool in) {
    cairo_t* cr = iso.cr_;
    // Front panel with an arrow pointing into (check-in) or out of the hotel.
    cairo_save(cr);
    // The unit square is laid on the counter's front face with a margin of 0.04 at both ends. Only
    // the path is built under this matrix; fill and stroke come after the restore so that the line
    // width is not skewed.
    iso.OnFace(iso.P(u0 + 0.04, -0.12, 30), iso.P(u1 - 0.04, -0.12, 30), iso.P(u0 + 0.04, -0.12, 8));
    RoundRect(cr, 0, 0, 1, 1, 0.15);
    cairo_restore(cr);
    FillStroke(cr, sign, kOutline, iso.Line());
    cairo_save(cr);
    // The same face is mapped again for the arrow, because the restore above dropped the mapping.
    iso.OnFace(iso.P(u0 + 0.04, -0.12, 30), iso.P(u1 - 0.04, -0.12, 30), iso.P(u0 + 0.04, -0.12, 8));
    if (in)
        Polygon(cr, {{0.2, 0.4}, {0.55, 0.4}, {0.55, 0.2}, {0.82, 0.5}, {0.55, 0.8}, {0.55, 0.6}, {0.2, 0.6}}, 1, 1);
    else
        Polygon(cr, {{0.8, 0.4}, {0.45, 0.4}, {0.45, 0.2}, {0.18, 0.5}, {0.45, 0.8}, {0.45, 0.6}, {0.8, 0.6}}, 1, 1);
    cairo_restore(cr);
    FillStroke(cr, kWhite, kOutline, 1.2);
    // Bell on the counter; a serving desk has a lit lamp and a sheet to sign.
    const double mid = (u0 + u1) / 2;
    Pt bell = iso.P(mid - 0.08, 0.02, 40);
    // Angles from pi to 2 pi give the upper half of the circle, since y points down in cairo.
    cairo_arc(cr, bell.x, bell.y, 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillStroke(cr, kGold, kOutline, 1.5);
    if (serving) {
        iso.Poly(
            {iso.P(mid, -0.06, 40), iso.P(mid + 0.12, -0.06, 40), iso.P(mid + 0.12, 0.06, 40), iso.P(mid, 0.06, 40)},
            kPaper);
        Pt glow = iso.P(mid + 0.05, 0.12, 58);
        // The glow fades from 0.8 opacity near the lamp to nothing at radius 26, the radius of the
        // circle it fills, so no edge shows. It is painted before the lamp, which then stands in
        // front of it.
        cairo_pattern_t* p = cairo_pattern_create_radial(glow.x, glow.y, 2, glow.x, glow.y, 26);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
        cairo_set_source(cr, p);
        Circle(cr, glow.x, glow.y, 26);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only the one taken
        // at creation.
        cairo_pattern_destroy(p);
    }
    iso.Cylinder(mid + 0.05, 0.12, 0.01, 40, 52, kGoldDark);
    iso.Cylinder(mid + 0.05, 0.12, 0.05, 52, 60, serving ? Rgb{1.0, 0.93, 0.55} : Darker(kCream, 0.15));
}

// The shelf at the back comes first, then the counter, then both halves on top of it. The
// check-out half takes u from -0.46 to 0 and the check-in half the rest; their order here matches
// the two flags.
void Desk(Iso& iso, bool checkOutServing, bool checkInServing) {
    iso.Shadow(0.5);
    // Low back shelf with room keys, then the counter across the cell.
    iso.Box(-0.44, 0.44, 0.30, 0.44, 0, 34, kWood);
    // Six keys from u -0.36 to 0.34, on the shelf's front face at v 0.30.
    for (int i = 0; i < 6; ++i) {
        double u = -0.36 + i * 0.14;
        iso.Ball(iso.P(u, 0.30, 24), 3.2, i % 2 ? kGold : kGoldDark);
    }
    iso.Box(-0.46, 0.46, -0.12, 0.12, 0, 36, kWoodLight);
    iso.Box(-0.48, 0.48, -0.14, 0.14, 36, 40, kWood);
    DeskHalf(iso, -0.46, 0.0, checkOutServing, kOrange, false);
    DeskHalf(iso, 0.0, 0.46, checkInServing, kGreen, true);
}

// --- shops -----------------------------------------------------------------------------

// How a shop family looks: its walls, its awning and what stands along its walls, so that
// a cake shop and a music shop differ by shape and colour, not only by the sign.
enum EAwning { kStriped, kScalloped, kSignBand, kBunting, kBeam };
enum EWallPiece {
    kShelves,
    kDisplayCase,
    kClothesRail,
    kInstruments,
    kFrames,
    kCages,
    kFlowerPots,
    kMirrors,
    kMenuBoard
};

// LookFor fills this by position, so a new or moved field means changing each of its rows.
struct ShopLook {
    Rgb wall, awning, counter;
    EAwning awningKind;
    EWallPiece piece;
    bool tiles;  // tiled walls
};

// Maps a family name to its look by exact comparison. A name without a row falls through to the
// last line, so there is always a usable look.
ShopLook LookFor(const std::string& family) {
    if (family == "food") return {{0.86, 0.56, 0.42}, kRed, {0.75, 0.20, 0.18}, kStriped, kMenuBoard, false};
    if (family == "cake") return {{1.0, 0.86, 0.90}, kPink, {1.0, 0.75, 0.82}, kScalloped, kDisplayCase, false};
    if (family == "cup") return {{0.36, 0.56, 0.42}, kWood, kWood, kBeam, kShelves, false};
    if (family == "note") return {{0.42, 0.27, 0.56}, kGold, {0.30, 0.20, 0.40}, kSignBand, kInstruments, false};
    if (family == "ball") return {{0.55, 0.78, 1.0}, kGold, kBlue, kStriped, kShelves, false};
    if (family == "paw") return {{0.78, 0.90, 0.62}, {0.55, 0.40, 0.22}, {0.55, 0.40, 0.22}, kStriped, kCages, false};
    if (family == "flower") return {{0.92, 0.98, 0.90}, kGreen, kGreen, kScalloped, kFlowerPots, false};
    if (family == "coin") return {{0.22, 0.28, 0.55}, kGold, {0.20, 0.22, 0.45}, kSignBand, kDisplayCase, false};
    if (family == "screen")
        return {{0.82, 0.86, 0.92}, {0.20, 0.60, 0.65}, {0.40, 0.45, 0.55}, kSignBand, kFrames, false};
    if (family == "cross") return {{0.96, 0.97, 0.98}, kRed, kWhite, kSignBand, kMirrors, true};
    if (family == "bath") return {{0.75, 0.92, 0.98}, kBlue, {0.85, 0.95, 1.0}, kSignBand, kMirrors, true};
    if (family == "dress")
        return {{0.88, 0.82, 0.98}, {0.70, 0.35, 0.75}, {0.70, 0.35, 0.75}, kStriped, kClothesRail, false};
    if (family == "season") return {{1.0, 0.86, 0.66}, kOrange, {0.85, 0.35, 0.15}, kBunting, kShelves, false};
    return {kCream, kRed, kRed, kStriped, kShelves, false};
}

// Small goods on shelves and counters: a dab of the family's colours.
Rgb GoodsColour(const std::string& family, int i) {
    if (family == "cake") return i % 2 ? kPink : kCream;
    if (family == "cup") return i % 2 ? kWhite : kWood;
    if (family == "food") return i % 2 ? kOrange : kRed;
    if (family == "flower") return i % 2 ? kPink : kRed;
    if (family == "note") return i % 2 ? kWood : kGoldDark;
    // Three colours in turn, while the other families alternate between two. WallPieces and
    // ShopCounter pass sums of small indices, so i may exceed the number of goods on show.
    if (family == "ball") return i % 3 == 0 ? kRed : i % 3 == 1 ? kGreen : kOrange;
    if (family == "paw") return i % 2 ? kWoodLight : kGrey;
    if (family == "coin") return i % 2 ? kGold : kCyan;
    if (family == "screen") return i % 2 ? kGrey : kBlue;
    if (family == "cross") return i % 2 ? kWhite : kRed;
    if (family == "bath") return i % 2 ? kCyan : kWhite;
    if (family == "dress") return i % 2 ? kPink : Rgb{0.55, 0.35, 0.75};
    if (family == "season") return i % 2 ? kRed : kGreen;
    return i % 2 ? kRed : kGreen;
}

// Each kind but the striped one returns from its own branch. Striped and scalloped share the
// sloping cloth painted below the early branches, and the code after the last return is for
// stripes alone.
void Awning(Iso& iso, const ShopLook& look) {
    cairo_t* cr = iso.cr_;
    if (look.awningKind == kBeam) {  // a plain wooden beam with hanging lamps
        iso.Box(-0.5, 0.44, 0.40, 0.44, 50, 56, look.awning);
        iso.Box(0.40, 0.44, -0.5, 0.40, 50, 56, look.awning);
        // One lamp for each wall. The cord and bulb are measured in context units downwards from
        // the underside of the beam at height 50; the bulb's top, at 7, overlaps the end of the
        // cord at 8.
        for (Pt p : {iso.P(-0.2, 0.42, 50), iso.P(0.42, -0.2, 50)}) {
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x, p.y + 8);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            Circle(cr, p.x, p.y + 11, 4);
            FillStroke(cr, {1.0, 0.95, 0.6}, kOutline, 1.2);
        }
        return;
    }
    if (look.awningKind == kSignBand) {  // a flat band along the top, trimmed
        iso.Box(-0.5, 0.44, 0.42, 0.44, 46, 58, look.awning);
        iso.Box(0.42, 0.44, -0.5, 0.42, 46, 58, Darker(look.awning, 0.1));
        return;
    }
    if (look.awningKind == kBunting) {  // a string of little flags in many colours
        const Rgb flags[] = {kRed, kGold, kGreen, kBlue, kPink};
        for (int i = 0; i < 8; ++i) {
            const double a = -0.46 + i * 0.115;
            for (bool left : {true, false}) {
                Pt p0 = left ? iso.P(a, 0.43, 56) : iso.P(0.43, a, 56);
                Pt p1 = left ? iso.P(a + 0.1, 0.43, 56) : iso.P(0.43, a + 0.1, 56);
                Pt tip = left ? iso.P(a + 0.05, 0.43, 44) : iso.P(0.43, a + 0.05, 44);
                cairo_move_to(cr, p0.x, p0.y);
                cairo_line_to(cr, p1.x, p1.y);
                cairo_line_to(cr, tip.x, tip.y);
                cairo_close_path(cr);
                // Adding the wall flag shifts the colours by one, so flag 0 is gold on the left
                // wall and red on the right. The remainder keeps the index within the five
                // colours.
                FillStroke(cr, flags[(i + left) % 5], kOutline, 1);
            }
        }
        return;
    }
    // Striped or scalloped cloth along the top of both walls.
    iso.Poly({iso.P(-0.5, 0.44, 58), iso.P(0.44, 0.44, 58), iso.P(0.36, 0.36, 48), iso.P(-0.5, 0.36, 48)}, look.awning);
    // Both cloths share the edge from (0.44, 0.44, 58) to (0.36, 0.36, 48), which forms the mitred
    // corner. The right side is a little darker, as if in shade.
    iso.Poly({iso.P(0.44, -0.5, 58), iso.P(0.44, 0.44, 58), iso.P(0.36, 0.36, 48), iso.P(0.36, -0.5, 48)},
             Darker(look.awning, 0.1));
    if (look.awningKind == kScalloped) {
        for (int i = 0; i < 8; ++i) {
            const double a = -0.46 + i * 0.105;
            for (Pt c : {iso.P(a + 0.05, 0.36, 48), iso.P(0.36, a + 0.05, 48)}) {
                // Without a new sub-path, cairo would join each arc to the previous one with a
                // straight line.
                cairo_new_sub_path(cr);
                // From 0 to pi is the lower half of the circle, so the scallops hang below the hem
                // at height 48.
                cairo_arc(cr, c.x, c.y, 6, 0, M_PI);
                cairo_close_path(cr);
            }
        }
        Set(cr, look.awning);
        // The fill keeps the path, so that the outline below can use the same scallops.
        cairo_fill_preserve(cr);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        // Stripes take every second strip of width 0.1175. The last one runs from 0.205 to 0.3225,
        // which ends before the hem's corner at 0.36.
        double a = -0.5 + 2 * i * 0.1175, b = a + 0.1175;  // clear of the mitred corner
        for (bool left : {true, false}) {
            Pt p0 = left ? iso.P(a, 0.44, 58) : iso.P(0.44, a, 58), p1 = left ? iso.P(b, 0.44, 58) : iso.P(0.44, b, 58);
            Pt p2 = left ? iso.P(b, 0.36, 48) : iso.P(0.36, b, 48), p3 = left ? iso.P(a, 0.36, 48) : iso.P(0.36, a, 48);
            cairo_move_to(cr, p0.x, p0.y);
            cairo_line_to(cr, p1.x, p1.y);
            cairo_line_to(cr, p2.x, p2.y);
            cairo_line_to(cr, p3.x, p3.y);
            cairo_close_path(cr);
        }
    }
    // The white stripes of both walls form one path and are filled at once; the gaps between them
    // show the awning colour painted before.
    Set(cr, kWhite);
    cairo_fill(cr);
}

// What stands or hangs along one wall: along u on the left wall, or along v on the right.
void WallPieces(Iso& iso, const ShopLook& look, const std::string& family, bool left) {
    cairo_t* cr = iso.cr_;
    // Takes a range along the wall (t), a range of depth (d, with the wall at 0.44) and a range of
    // height. Swapping u and v here lets one set of numbers serve both walls.
    auto box = [&](double t0, double t1, double d0, double d1, double z0, double z1, Rgb c, double alpha = 1.0) {
        if (left)
            iso.Box(t0, t1, d0, d1, z0, z1, c, alpha);
        else
            iso.Box(d0, d1, t0, t1, z0, z1, c, alpha);
    };
    // The same swap as in box, for single points.
    auto at = [&](double t, double d, double z) { return left ? iso.P(t, d, z) : iso.P(d, t, z); };
    switch (look.piece) {
        case kDisplayCase:  // a glass case with goods inside it
            box(-0.42, 0.30, 0.30, 0.44, 0, 22, look.counter);
            for (int i = 0; i < 4; ++i)
                box(-0.36 + i * 0.17, -0.27 + i * 0.17, 0.34, 0.40, 22, 30, GoodsColour(family, i));
            // The glass comes after the goods and is mostly transparent, so they show through it.
            // They reach height 30 inside a case that ends at 36.
            box(-0.42, 0.30, 0.30, 0.44, 22, 36, {0.80, 0.95, 1.0}, 0.35);
            break;
        case kClothesRail: {  // a rail with dresses on hangers
            Pt a = at(-0.4, 0.36, 44), b = at(0.3, 0.36, 44);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            Set(cr, kGrey);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                // The hanging point is projected from the wall, but the dress around it is drawn
                // upright in plain context units, so it does not slant with the wall.
                Pt c = at(-0.32 + i * 0.18, 0.36, 42);
                cairo_move_to(cr, c.x - 5, c.y);
                cairo_line_to(cr, c.x + 5, c.y);
                cairo_line_to(cr, c.x + 9, c.y + 24);
                cairo_line_to(cr, c.x - 9, c.y + 24);
                cairo_close_path(cr);
                FillStroke(cr, GoodsColour(family, i), kOutline, 1.2);
            }
            break;
        }
        case kInstruments:  // guitars and a horn hung on the wall
            for (int i = 0; i < 3; ++i) {
                Pt c = at(-0.3 + i * 0.26, 0.44, 26);
                cairo_save(cr);
                cairo_translate(cr, c.x, c.y);
                // Turns the unit circle into an ellipse 7 wide and 9 high from its centre. The
                // scale is undone before the stroke, which would otherwise be thicker in one
                // direction.
                cairo_scale(cr, 7, 9);
                Circle(cr, 0, 0, 1);
                cairo_restore(cr);
                FillStroke(cr, i == 1 ? kGold : kWoodLight, kOutline, 1.2);
                // The neck starts 8 above the centre, just inside the body's edge at 9, so no gap
                // shows.
                cairo_move_to(cr, c.x, c.y - 8);
                cairo_line_to(cr, c.x, c.y - 24);
                Set(cr, kOutline);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }
            break;
        case kFrames:  // screens or framed works in a row
            for (int i = 0; i < 3; ++i) {
                const double t = -0.38 + i * 0.27;
                if (left) {
                    LeftWallQuad(iso, 0.44, t, t + 0.2, 18, 40, {0.25, 0.25, 0.3});
                    // Of the shop looks, only "screen" hangs frames, and its goods alternate blue
                    // and grey. The left wall therefore shows blue, cyan, blue, and the right one
                    // gold, cyan, gold.
                    LeftWallQuad(iso, 0.44, t + 0.02, t + 0.18, 21, 37,
                                 GoodsColour(family, i) == kGrey ? kCyan : kBlue);
                } else {
                    RightWallQuad(iso, 0.44, t, t + 0.2, 18, 40, {0.25, 0.25, 0.3});
                    RightWallQuad(iso, 0.44, t + 0.02, t + 0.18, 21, 37, i % 2 ? kCyan : kGold);
                }
            }
            break;
        case kCages:  // wire cages on a low shelf
            box(-0.42, 0.34, 0.36, 0.44, 0, 10, kWood);
            for (int i = 0; i < 2; ++i) {
                const double t0 = -0.38 + i * 0.38;
                box(t0, t0 + 0.3, 0.36, 0.44, 10, 34, {0.85, 0.85, 0.88}, 0.5);
                // The bars stand on the cage's front face, at depth 0.36, and are stroked together
                // after the loop. They come after the half-transparent box so that it does not
                // dull them.
                for (int k = 0; k < 5; ++k) {
                    Pt a = at(t0 + 0.06 * k, 0.36, 10), b = at(t0 + 0.06 * k, 0.36, 34);
                    cairo_move_to(cr, a.x, a.y);
                    cairo_line_to(cr, b.x, b.y);
                }
                Set(cr, kGrey);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            break;
        case kFlowerPots:  // a trellis with pots of flowers below it
            for (int i = 0; i < 4; ++i) {
                const double t = -0.36 + i * 0.2;
                box(t, t + 0.1, 0.34, 0.44, 0, 12, kWoodLight);
                for (int k = 0; k < 3; ++k) {
                    // The middle bloom is 4 higher than its neighbours, which sit 5 to either side
                    // of it.
                    Pt c = at(t + 0.05, 0.39, 18 + 4 * (k % 2));
                    Circle(cr, c.x + (k - 1) * 5, c.y, 4.5);
                    FillStroke(cr, GoodsColour(family, i + k), kOutline, 1);
                }
            }
            break;
        case kMirrors:  // mirrors over basins, a bright tile line
            for (int i = 0; i < 2; ++i) {
                const double t = -0.3 + i * 0.4;
                if (left)
                    LeftWallQuad(iso, 0.44, t, t + 0.22, 24, 48, {0.85, 0.95, 1.0});
                else
                    RightWallQuad(iso, 0.44, t, t + 0.22, 24, 48, {0.85, 0.95, 1.0});
                // The basin ends at 22, just under the mirror's lower edge at 24.
                box(t, t + 0.22, 0.36, 0.44, 16, 22, kWhite);
            }
            break;
        case kMenuBoard:  // a chalk menu and a row of jars
            // The two walls differ here: the board hangs on the left wall and the jars stand on a
            // shelf on the right one. ShopBody leaves out the left emblem for this piece, because
            // it would land on the board.
            if (left) {
                LeftWallQuad(iso, 0.44, -0.36, 0.04, 16, 42, kWood);
                LeftWallQuad(iso, 0.44, -0.33, 0.01, 19, 39, {0.18, 0.25, 0.2});
            } else {
                box(-0.42, 0.38, 0.38, 0.44, 24, 27, kWood);
                for (int i = 0; i < 3; ++i)
                    box(-0.1 + i * 0.16, -0.01 + i * 0.16, 0.40, 0.44, 27, 37, GoodsColour(family, i));
            }
            break;
        // Also serves kShelves, which has no case of its own.
        default:  // shelves with goods
            box(-0.42, 0.38, 0.38, 0.44, 24, 27, kWood);
            box(-0.42, 0.38, 0.38, 0.44, 10, 13, kWood);
            for (int i = 0; i < 3; ++i) {
                const double t = -0.3 + i * 0.22;
                // The wall flag shifts the upper row's colours by one, so the two walls do not
                // look the same. Goods start at the top of their shelf: 27 for the upper one and
                // 13 for the lower.
                box(t, t + 0.09, 0.40, 0.44, 27, 37, GoodsColour(family, i + left));
                box(t + 0.05, t + 0.14, 0.40, 0.44, 13, 22, GoodsColour(family, i + 1));
            }
            break;
    }
}

// Builds the shop from back to front: floor, walls, tile joints, wall pieces, awning and finally
// the emblems, which must stay readable over all the rest.
void ShopBody(Iso& iso, const std::string& family) {
    const ShopLook look = LookFor(family);
    FloorDiamond(iso, 0.02, Lighter(look.wall, 0.35));
    BackWalls(iso, 58, look.wall, Darker(look.awning, 0.2));
    // Five lines each way divide both walls into six by six tiles. Each wall is a unit square
    // while its lines are added, so the same fractions fit both.
    if (look.tiles) {
        OnLeftWall(iso, 0.44, -0.5, 0.44, 0, 58);
        for (int i = 1; i < 6; ++i) {
            cairo_move_to(iso.cr_, i / 6.0, 0);
            cairo_line_to(iso.cr_, i / 6.0, 1);
            cairo_move_to(iso.cr_, 0, i / 6.0);
            cairo_line_to(iso.cr_, 1, i / 6.0);
        }
        // Ends the mapping set by OnLeftWall but keeps the path, so the joints of both walls
        // gather into one path and are stroked once below with an even width.
        cairo_restore(iso.cr_);
        OnRightWall(iso, 0.44, -0.5, 0.44, 0, 58);
        for (int i = 1; i < 6; ++i) {
            cairo_move_to(iso.cr_, i / 6.0, 0);
            cairo_line_to(iso.cr_, i / 6.0, 1);
            cairo_move_to(iso.cr_, 0, i / 6.0);
            cairo_line_to(iso.cr_, 1, i / 6.0);
        }
        cairo_restore(iso.cr_);
        Set(iso.cr_, Darker(look.wall, 0.12));
        cairo_set_line_width(iso.cr_, 1);
        cairo_stroke(iso.cr_);
    }
    WallPieces(iso, look, family, true);
    WallPieces(iso, look, family, false);
    Awning(iso, look);
    Pt left = iso.P(-0.25, 0.44, 40), right = iso.P(0.44, -0.25, 40);
    if (look.piece != kMenuBoard) DrawEmblem(iso.cr_, left.x, left.y - 2, 13, family);
    DrawEmblem(iso.cr_, right.x, right.y - 2, 13, family);
}

// Look 1 and 2 are the frames a shop swaps in while it serves: the goods lifted, a glint.
void Sparkle(cairo_t* cr, double x, double y, double r) { Star(cr, x, y, r, {1.0, 0.95, 0.55}); }

// Expects look from 0 to 2. The counter and its slab come first, then the badge on the front, then
// the till and goods on the slab, whose top is at height 36.
void ShopCounter(Iso& iso, const std::string& emblem, int look) {
    const ShopLook c = LookFor(emblem);
    iso.Shadow(0.34);
    iso.Box(-0.3, 0.3, -0.12, 0.12, 0, 32, c.counter);
    // Where awning and counter share a colour, as for "cup" or "flower", the slab would vanish
    // into the body, so light wood is used instead.
    iso.Box(-0.32, 0.32, -0.14, 0.14, 32, 36, c.awning == c.counter ? kWoodLight : c.awning);
    Pt badge = iso.P(0.0, -0.12, 16);
    DrawEmblem(iso.cr_, badge.x, badge.y, 10, emblem);
    // Till at one end, goods along the rest of the top.
    iso.Box(0.14, 0.28, -0.06, 0.08, 36, 46, kGrey);
    iso.Box(0.16, 0.26, -0.02, 0.06, 46, 52, Darker(kGrey, 0.2));
    for (int i = 0; i < 3; ++i) {
        double u = -0.26 + i * 0.12;
        // Look 1 lifts the second item by 6 and look 2 the third; the test for a non-zero look
        // keeps the first item down at look 0. Adding look to the index also changes the colours
        // between frames.
        iso.Box(u, u + 0.07, -0.05, 0.05, 36, 44 + (look && i == look ? 6 : 0), GoodsColour(emblem, i + look));
    }
    // The glint sits at the lifted item's u, at height 56, just above its raised top at 50.
    if (look) Sparkle(iso.cr_, iso.P(-0.26 + look * 0.12, 0, 56).x, iso.P(-0.26 + look * 0.12, 0, 56).y, 5);
}

void ShopStand(Iso& iso, const std::string& emblem, int look) {
    iso.Shadow(0.14);
    iso.Cylinder(0, 0, 0.11, 0, 22, kWood);
    iso.Cylinder(0, 0, 0.13, 22, 26, kWoodLight);
    // The emblem floats higher with each look: 44, 48, then 52. The glint is on its right for look
    // 1 and on its left for look 2.
    Pt top = iso.P(0, 0, 44 + 4 * look);
    DrawEmblem(iso.cr_, top.x, top.y, 14, emblem);
    if (look) Sparkle(iso.cr_, top.x + (look == 1 ? 12 : -12), top.y - 10, 5);
}

}  // namespace

// Exact, case-sensitive match. DrawShopPart relies on it to replace an unknown or empty emblem
// with "gift".
bool IsShopEmblem(const std::string& emblem) {
    for (const char* e : kEmblems)
        if (emblem == e) return true;
    return false;
}

void DrawRoomPart(cairo_t* cr, const SpriteSpec& s) {
    // Where each part's top left lies inside the room body, as the room places its parts.
    struct Place {
        const char* part;
        double x, y;
    };
    // The overlay offsets have to agree with where the building places these pieces; otherwise the
    // shirt and the blanket shift against the bed.
    static const Place kPlaces[] = {{"body", 0, 0}, {"useda", 64, 21}, {"usedb", 60, 45}};
    // Signs are plaques of their own size and do not belong to the room scene, so they are handled
    // before the placement table.
    if (s.colour == "sign1" || s.colour == "sign2") {
        RoomSign(cr, s.width, s.height, s.colour == "sign2" ? 2 : 1);
        return;
    }
    for (const Place& p : kPlaces) {
        if (s.colour != p.part) continue;
        // Moving the cell centre back by the part's offset lets body and overlays use the same
        // room coordinates. For "useda" the centre becomes (110 - 64, 123 - 21) = (46, 102). A
        // part not in the table draws nothing.
        Iso iso(cr, {kRoomGround.x - p.x, kRoomGround.y - p.y}, 1.0);
        if (p.x == 0 && p.y == 0)
            RoomBody(iso);
        else if (s.colour == "useda")
            RoomUsedA(iso);
        else
            RoomUsedB(iso);
    }
}

void DrawReceptionDesk(cairo_t* cr, const SpriteSpec& s) {
    // Only the first character counts, and an empty variant means nobody is serving. For "2" the
    // bits are binary 10: check-out serves and check-in does not.
    const int bits = s.colour.empty() ? 0 : (s.colour[0] - '0') & 3;
    DrawRounded(cr, s, [&](cairo_t* own) {
        Iso iso(own, kDeskGround, 1.0);
        Desk(iso, bits & 2, bits & 1);
    });
}

// Splits the variant at its first two dots, into piece, emblem and an optional look.
// "counter.cake.alt2" gives "counter", "cake" and look 2; "counter" alone leaves the emblem empty,
// which becomes "gift".
void DrawShopPart(cairo_t* cr, const SpriteSpec& s) {
    const size_t dot = s.colour.find('.');
    const std::string piece = s.colour.substr(0, dot);
    std::string emblem = dot == std::string::npos ? "" : s.colour.substr(dot + 1);
    const size_t lookDot = emblem.find('.');
    const std::string lookName = lookDot == std::string::npos ? "" : emblem.substr(lookDot + 1);
    const int look = lookName == "alt" ? 1 : lookName == "alt2" ? 2 : 0;
    // The look has to be read before this cut removes it. Without a second dot the length is npos
    // and the whole name stays.
    emblem = emblem.substr(0, lookDot);
    if (!IsShopEmblem(emblem)) emblem = "gift";
    DrawRounded(cr, s, [&](cairo_t* own) {
        const double w = s.width, h = s.height;
        if (piece == "body") {
            // The body fills the cell: its bottom is the cell's bottom corner.
            Iso iso(own, {w / 2, h - 55}, std::min(1.0, w / 220));
            ShopBody(iso, emblem);
        } else if (piece == "counter") {
            const double scale = std::min(1.0, w / 120);
            // The distance from the bottom edge shrinks with the scale: at width 60 the scale is
            // 0.5 and the centre lies 15 above the edge. Wider sprites keep scale 1, so the
            // counter never grows.
            Iso iso(own, {w / 2, h - 30 * scale}, scale);
            ShopCounter(iso, emblem, look);
        } else if (piece == "stand") {
            const double scale = std::min(1.0, w / 72);
            Iso iso(own, {w / 2, h - 12 * scale}, scale);
            ShopStand(iso, emblem, look);
        } else {
            // Any piece not named above is drawn as a lone emblem. In the serving frames it is a
            // little smaller and rises by 3 for each look, which leaves room for the glint.
            const double r = std::min(w, h) * (look ? 0.38 : 0.42);
            DrawEmblem(own, w / 2, h / 2 - 3 * look, r, emblem);
            if (look) Sparkle(own, w * (look == 1 ? 0.82 : 0.18), h * 0.2, std::min(w, h) * 0.1);
        }
    });
}

}  // namespace art
