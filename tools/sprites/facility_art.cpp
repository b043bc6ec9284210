/*
 * Paints the halls, props, deluxe rooms, bathrooms, service machines and street buildings of the
 * sprite set with cairo. The public Draw functions read a SpriteSpec, whose colour string names
 * what to paint and is split at dots where it has several parts, choose an origin and scale where
 * the scene is isometric, and pass a painter to DrawRounded. Painters lay down floors, walls and
 * furniture in painting order, so a later shape covers an earlier one. They share one cairo
 * context, and its current path and matrix carry over from step to step. Sprites that make up one
 * room share the same room coordinates so that they line up when placed together.
 */
#include "facility_art.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "iso.h"
#include "paint.h"
#include "room_shapes.h"
#include "scenery_art.h"

namespace art {
namespace {

const Rgb kSkin{0.98, 0.82, 0.66};
const Rgb kTileWhite{0.96, 0.97, 0.98};
const Rgb kWater{0.40, 0.75, 0.95};
// Serves both the walls of the note hall and the studio backdrop, so a new value changes both.
const Rgb kNight{0.22, 0.16, 0.34};

// Without the separator find gives npos and substr returns the whole string. Together with After
// it peels a dotted name one word at a time: "table.food.alt" gives "table" here and "food.alt"
// there.
std::string Before(const std::string& s, char c) { return s.substr(0, s.find(c)); }
std::string After(const std::string& s, char c) {
    const size_t at = s.find(c);
    // Adding 1 skips the separator itself, so "bed1.3" gives "3" and a further dot stays in the
    // result for the next split.
    return at == std::string::npos ? "" : s.substr(at + 1);
}

// A checker of n x n tiles over the cell's floor, inset a little from its edges.
void CheckerFloor(Iso& iso, int n, Rgb a, Rgb b) {
    // The whole floor goes down in the first colour, then tiles with an odd i + j are laid over
    // it. With n = 4 a tile is 0.24 across and 8 of the 16 take the second colour. The step
    // divides by n, so n must be above zero; Hall keeps its 0 for plain carpet away from here.
    FloorDiamond(iso, 0.02, a);
    // Both numbers follow from the 0.02 inset above: the floor runs from -0.48 to 0.48, which is
    // 0.96 to share among the tiles. Change the inset and these have to change with it.
    const double lo = -0.48, step = 0.96 / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if ((i + j) % 2 == 0) continue;
            const double u = lo + i * step, v = lo + j * step;
            cairo_t* cr = iso.cr_;
            Pt p0 = iso.P(u, v), p1 = iso.P(u + step, v), p2 = iso.P(u + step, v + step), p3 = iso.P(u, v + step);
            cairo_move_to(cr, p0.x, p0.y);
            cairo_line_to(cr, p1.x, p1.y);
            cairo_line_to(cr, p2.x, p2.y);
            cairo_line_to(cr, p3.x, p3.y);
            cairo_close_path(cr);
        }
    // The tiles were gathered as closed subpaths of one path, so a single fill colours them
    // together.
    Set(iso.cr_, b);
    cairo_fill(iso.cr_);
}

// Tiles drawn as a grid of thin lines on a wall mapped to the unit square.
void TileLines(cairo_t* cr, int columns, int rows, Rgb line) {
    // The count starts at 1 and stops short of the end, so the wall's own edges get no line. Six
    // columns give five uprights, and a single row gives no line across, which is how the bath
    // mural gets plain slats.
    for (int i = 1; i < columns; ++i) {
        cairo_move_to(cr, double(i) / columns, 0);
        cairo_line_to(cr, double(i) / columns, 1);
    }
    for (int i = 1; i < rows; ++i) {
        cairo_move_to(cr, 0, double(i) / rows);
        cairo_line_to(cr, 1, double(i) / rows);
    }
    cairo_save(cr);
    // Cairo fixes path points in device space as they are added, so resetting the matrix now
    // leaves the lines in place and affects the pen alone. Under the unit-square mapping a width
    // of 1 would be as wide as the wall.
    cairo_identity_matrix(cr);
    Set(cr, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Works alike on a whole picture and on a wall mapped to the unit square: the rectangle follows
// the current matrix, while the outline is stroked under the identity matrix and stays 1.5 units
// wide. The outline needs the path a second time, hence the preserving fill; without an outline
// the plain fill uses the path up.
void FlatRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool outline = true) {
    cairo_rectangle(cr, x, y, w, h);
    Set(cr, c);
    if (!outline) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Set(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A small standing figure: body, head and hair, its feet at p.
void Person(cairo_t* cr, Pt p, double hgt, Rgb clothes, Rgb hair) {
    // The parts are fractions of the height measured up from the feet. For a height of 100 the
    // body is 62 tall and 32 wide, the head spans 61 to 95 and so overlaps the body slightly, and
    // the hair reaches 98.
    RoundRect(cr, p.x - hgt * 0.16, p.y - hgt * 0.62, hgt * 0.32, hgt * 0.62, hgt * 0.1);
    FillStroke(cr, clothes, kOutline, 1.5);
    Circle(cr, p.x, p.y - hgt * 0.78, hgt * 0.17);
    FillStroke(cr, kSkin, kOutline, 1.5);
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle. Closing it
    // makes a flat-bottomed cap that leaves the face free.
    cairo_arc(cr, p.x, p.y - hgt * 0.8, hgt * 0.18, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillStroke(cr, hair, kOutline, 1.2);
}

// --- attraction halls ------------------------------------------------------------------

struct HallLook {
    // HallLookOf fills these by position, so their order here must match its lists. The second
    // floor colour takes effect only when the tile count is not 0.
    Rgb wall, floorA, floorB, trim;
    int floorTiles;  // 0 plain carpet, else tiles a side
    std::string emblem;
};

// Turns a family name into its colours, floor and emblem. A name with no entry falls through to
// the cream gift hall, so callers get a usable look whatever they pass; Prop relies on this for
// its fallback emblem.
HallLook HallLookOf(const std::string& family) {
    if (family == "paw") return {{0.60, 0.80, 0.50}, {0.47, 0.72, 0.34}, {0.42, 0.66, 0.30}, kWood, 0, "paw"};
    if (family == "note") return {kNight, {0.35, 0.22, 0.50}, {0.85, 0.35, 0.65}, kGold, 4, "note"};
    if (family == "screen") return {{0.80, 0.72, 0.90}, {0.72, 0.52, 0.34}, {0.64, 0.45, 0.28}, kGold, 0, "screen"};
    if (family == "ball") return {{0.38, 0.62, 0.95}, {1.0, 0.80, 0.30}, {0.96, 0.50, 0.20}, kRed, 4, "ball"};
    if (family == "bath") return {{0.86, 0.70, 0.48}, {0.74, 0.74, 0.72}, {0.66, 0.66, 0.64}, kWood, 3, "bath"};
    if (family == "food") return {{0.99, 0.90, 0.76}, kWhite, {0.86, 0.30, 0.26}, kRed, 4, "food"};
    if (family == "cup") return {{0.52, 0.84, 0.78}, {0.92, 0.92, 0.86}, {0.80, 0.86, 0.82}, kOrange, 3, "cup"};
    if (family == "flower") return {{1.0, 0.82, 0.88}, {0.95, 0.60, 0.70}, {0.90, 0.52, 0.62}, kGreen, 0, "flower"};
    if (family == "cross") return {kTileWhite, {0.80, 0.95, 0.90}, {0.70, 0.88, 0.82}, kRed, 3, "cross"};
    if (family == "season") return {{0.32, 0.20, 0.38}, {0.95, 0.55, 0.16}, {0.30, 0.20, 0.10}, kOrange, 4, "season"};
    if (family == "coin") return {{0.20, 0.25, 0.50}, {0.55, 0.10, 0.15}, {0.48, 0.08, 0.12}, kGold, 0, "coin"};
    return {kCream, {0.72, 0.52, 0.34}, {0.64, 0.45, 0.28}, kGold, 0, "gift"};
}

// A row of lit bulbs along the top edge of both walls: every attraction has its marquee.
void Marquee(Iso& iso, double top, Rgb trim) {
    // The first strip takes the corner and the second stops at 0.44 where the first begins, so the
    // two meet without overlapping.
    iso.Box(-0.5, 0.5, 0.44, 0.5, top, top + 6, trim);
    iso.Box(0.44, 0.5, -0.5, 0.44, top, top + 6, trim);
    for (int i = 0; i < 7; ++i) {
        // Seven bulbs per strip run from -0.42 to 0.39, which keeps the last one just short of the
        // corner at 0.44. They sit at top + 3, halfway up the 6-high strip.
        const double t = -0.42 + i * 0.135;
        for (Pt p : {iso.P(t, 0.44, top + 3), iso.P(0.44, t, top + 3)}) {
            Circle(iso.cr_, p.x, p.y, 2.6 * iso.S());
            FillStroke(iso.cr_, {1.0, 0.95, 0.55}, kOutline, 1);
        }
    }
}

// Rope posts at the two front corners with a red rope between them and the sides.
void RopeBarrier(Iso& iso) {
    cairo_t* cr = iso.cr_;
    // The order matters: the rope runs from the first post to the second and on to the third, so
    // the corner post has to stay in the middle.
    const Pt posts[] = {iso.P(-0.44, 0.2), iso.P(-0.44, -0.44), iso.P(0.2, -0.44)};
    cairo_move_to(cr, posts[0].x, posts[0].y - 16 * iso.S());
    // The rope ends 16 up each post while both control points are only 8 up. Midway the curve is
    // at (16 + 3 * 8 + 3 * 8 + 16) / 8 = 10, a sag of 6 below the post-to-post line.
    cairo_curve_to(cr, posts[0].x, posts[0].y - 8 * iso.S(), posts[1].x, posts[1].y - 8 * iso.S(), posts[1].x,
                   posts[1].y - 16 * iso.S());
    cairo_curve_to(cr, posts[1].x, posts[1].y - 8 * iso.S(), posts[2].x, posts[2].y - 8 * iso.S(), posts[2].x,
                   posts[2].y - 16 * iso.S());
    Set(cr, kRed);
    cairo_set_line_width(cr, 2.5 * iso.S());
    cairo_stroke(cr);
    // Drawn after the rope so that posts and knobs cover its ends.
    for (Pt p : posts) {
        cairo_rectangle(cr, p.x - 2 * iso.S(), p.y - 18 * iso.S(), 4 * iso.S(), 18 * iso.S());
        FillStroke(cr, kGold, kOutline, 1);
        Circle(cr, p.x, p.y - 19 * iso.S(), 3 * iso.S());
        FillStroke(cr, kGold, kOutline, 1);
    }
}

// What hangs on a hall's wall, flat on the unit square.
void WallPicture(cairo_t* cr, const std::string& family, int which) {
    // Expects the wall already mapped to the unit square, with y running from 0 at the top to 1 at
    // the bottom. The picture is chosen by family alone, except for the framed one, where the side
    // of the room also counts.
    if (family == "paw") {  // a jungle mural: leaves and a sun
        FlatRect(cr, 0, 0, 1, 1, {0.70, 0.90, 0.98}, false);
        Circle(cr, 0.8, 0.25, 0.1);
        Set(cr, kGold);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 0.1 + i * 0.2, 0.8);
            // A circle added under a stretched matrix becomes an ellipse, here 0.24 wide and 0.6
            // tall. The path survives the restore, so the fill afterwards sees the leaf shape
            // under the wall's own matrix. Leaves stand 0.2 apart and overlap a little, which is
            // why neighbours alternate in shade.
            cairo_scale(cr, 0.12, 0.3);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            Set(cr, i % 2 ? kGreen : Darker(kGreen, 0.25));
            cairo_fill(cr);
        }
    } else if (family == "note") {  // a stage curtain with a spotlight
        FlatRect(cr, 0, 0, 1, 1, {0.75, 0.12, 0.20}, false);
        for (int i = 1; i < 6; ++i) {
            cairo_move_to(cr, i / 6.0, 0);
            cairo_line_to(cr, i / 6.0, 1);
        }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        Set(cr, Darker(kRed, 0.4));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The beam widens from a point at the top to 0.6 of the wall at the bottom, and it is
        // translucent so that the curtain folds still show through.
        cairo_move_to(cr, 0.5, 0);
        cairo_line_to(cr, 0.2, 1);
        cairo_line_to(cr, 0.8, 1);
        cairo_close_path(cr);
        Set(cr, {1.0, 0.95, 0.6}, 0.45);
        cairo_fill(cr);
    } else if (family == "ball") {  // an arcade screen with a score
        FlatRect(cr, 0.05, 0.05, 0.9, 0.9, {0.15, 0.15, 0.25});
        for (int i = 0; i < 3; ++i) {
            Circle(cr, 0.25 + i * 0.25, 0.55, 0.08);
            Set(cr, i == 1 ? kGold : kCyan);
            cairo_fill(cr);
        }
        FlatRect(cr, 0.2, 0.2, 0.6, 0.12, kRed, false);
    } else if (family == "bath") {  // wooden slats and warm stones
        FlatRect(cr, 0, 0, 1, 1, {0.80, 0.62, 0.40}, false);
        TileLines(cr, 6, 1, Darker(kWood, 0.1));
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 0.25 + i * 0.25, 0.85);
            cairo_scale(cr, 0.1, 0.08);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            Set(cr, {0.45, 0.45, 0.48});
            cairo_fill(cr);
        }
    } else if (family == "cross") {  // a big red cross on the tiles
        TileLines(cr, 4, 4, {0.80, 0.85, 0.88});
        // Upright and bar are both centred on (0.5, 0.5) and run in the same direction, so one
        // fill covers the two without a hole where they cross.
        cairo_rectangle(cr, 0.4, 0.15, 0.2, 0.7);
        cairo_rectangle(cr, 0.2, 0.38, 0.6, 0.24);
        Set(cr, kRed);
        cairo_fill(cr);
    } else if (family == "season") {  // pumpkins under a moon
        Circle(cr, 0.8, 0.25, 0.1);
        Set(cr, {1.0, 0.95, 0.7});
        cairo_fill(cr);
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 0.3 + i * 0.4, 0.75);
            cairo_scale(cr, 0.16, 0.14);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            FillStroke(cr, kOrange, kOutline, 0.02);
        }
    } else {  // a framed picture or exhibit with the emblem of the hall
        FlatRect(cr, 0.08, 0.08, 0.84, 0.84, kGoldDark);
        // Hall passes 0 for its left wall and 1 for its right one, so the first frame holds paper
        // and the second pale blue.
        FlatRect(cr, 0.16, 0.16, 0.68, 0.68, which % 2 ? Rgb{0.70, 0.88, 1.0} : kPaper, false);
    }
}

// Builds a one-cell hall: floor, walls, wall pictures, the emblem on its stand, and last the
// marquee and the rope, which go over what is behind them. The lights value only matters to the
// note family, where it shifts the spotlight colours.
void Hall(Iso& iso, const std::string& family, int lights) {
    const HallLook look = HallLookOf(family);
    if (look.floorTiles)
        CheckerFloor(iso, look.floorTiles, look.floorA, look.floorB);
    else
        FloorDiamond(iso, 0.02, look.floorA);
    BackWalls(iso, 58, look.wall, look.trim);
    // Maps the part of the wall from u -0.36 to 0.3, 12 to 48 high, to the unit square. It also
    // saves the cairo state, so the restore after the picture is its other half; dropping that
    // would leave later drawing in wall coordinates.
    OnLeftWall(iso, 0.44, -0.36, 0.3, 12, 48);
    WallPicture(iso.cr_, family, 0);
    cairo_restore(iso.cr_);
    OnRightWall(iso, 0.44, -0.36, 0.3, 12, 48);
    WallPicture(iso.cr_, family, 1);
    cairo_restore(iso.cr_);
    // The hall's emblem on a stand in the middle: what it shows, at a glance.
    iso.Cylinder(0.12, 0.12, 0.08, 0, 16, look.trim);
    // The stand is 16 high and the emblem is centred at 34, so it floats above the stand rather
    // than resting on it.
    Pt top = iso.P(0.12, 0.12, 34);
    DrawEmblem(iso.cr_, top.x, top.y, 14 * iso.S(), look.emblem);
    if (family == "note") {
        // Coloured spotlights on the floor; the two looks swap their colours.
        const Rgb colours[] = {kPink, kCyan, kGold};
        for (int i = 0; i < 3; ++i) {
            Pt c = iso.P(-0.25 + 0.22 * i, -0.2 + 0.1 * i);
            iso.EllipsePath(c, 22 * iso.S(), 11 * iso.S());
            // Stepping through three colours from a shifted start gives pink, cyan, gold for 0 and
            // cyan, gold, pink for 1, so all three pools of light change between the two looks.
            Set(iso.cr_, colours[(i + lights) % 3], 0.5);
            cairo_fill(iso.cr_);
        }
    }
    Marquee(iso, 58, look.trim);
    RopeBarrier(iso);
}

void Aquarium(Iso& iso) {
    CheckerFloor(iso, 3, {0.30, 0.40, 0.60}, {0.26, 0.35, 0.54});
    BackWalls(iso, 60, {0.16, 0.22, 0.42}, kCyan);
    // Two big tanks along the walls, water and weed inside.
    iso.Box(-0.44, 0.44, 0.2, 0.44, 0, 14, {0.3, 0.3, 0.34});
    // Water fills 14 to 54 on top of the dark base and is slightly transparent. The tank stays
    // below the 60-high wall, leaving the marquee clear.
    iso.Box(-0.44, 0.44, 0.2, 0.44, 14, 54, kWater, 0.85);
    iso.Box(0.2, 0.44, -0.44, 0.2, 0, 14, {0.3, 0.3, 0.34});
    iso.Box(0.2, 0.44, -0.44, 0.2, 14, 54, kWater, 0.85);
    for (int i = 0; i < 4; ++i) {
        // Weeds are painted after the water and stand at v 0.22, just behind the tank's front at
        // 0.2. Tops alternate between 40 and 46, and the opposite 5-unit pulls on the curve give
        // each stem its bend.
        Pt b = iso.P(-0.3 + 0.22 * i, 0.22, 14), t = iso.P(-0.3 + 0.22 * i, 0.22, 40 + 6 * (i % 2));
        cairo_move_to(iso.cr_, b.x, b.y);
        cairo_curve_to(iso.cr_, b.x - 5, (b.y + t.y) / 2, b.x + 5, (b.y + t.y) / 2, t.x, t.y);
        Set(iso.cr_, Darker(kGreen, 0.2));
        cairo_set_line_width(iso.cr_, 3);
        cairo_stroke(iso.cr_);
    }
    Marquee(iso, 60, kCyan);
    RopeBarrier(iso);
}

// Unlike the one-cell halls this scene runs from -0.5 to 1.5 on both axes, so the origin is the
// centre of the nearest cell and not of the pool. DrawHall therefore gives it an origin of its
// own.
void Pool(Iso& iso) {
    // Two by two cells: the pool fills the middle, tiles around it.
    iso.Poly({iso.P(-0.5, -0.5), iso.P(1.5, -0.5), iso.P(1.5, 1.5), iso.P(-0.5, 1.5)}, kTileWhite);
    // The darker square reaches 0.05 further out than the water painted over it, and that margin
    // is what remains visible as the pool's edge.
    iso.Poly({iso.P(-0.25, -0.25), iso.P(1.25, -0.25), iso.P(1.25, 1.25), iso.P(-0.25, 1.25)}, {0.25, 0.6, 0.85});
    iso.Poly({iso.P(-0.2, -0.2), iso.P(1.2, -0.2), iso.P(1.2, 1.2), iso.P(-0.2, 1.2)}, kWater);
    for (int i = 0; i < 5; ++i) {
        // Five lane lines at u 0 to 1 in steps of 0.25. They end at -0.1 and 1.1, inside the water
        // that spans -0.2 to 1.2.
        Pt a = iso.P(0.0 + 0.25 * i, -0.1), b = iso.P(0.0 + 0.25 * i, 1.1);
        cairo_move_to(iso.cr_, a.x, a.y);
        cairo_line_to(iso.cr_, b.x, b.y);
    }
    Set(iso.cr_, kWhite, 0.6);
    cairo_set_line_width(iso.cr_, 2);
    cairo_stroke(iso.cr_);
    iso.Box(-0.5, 1.5, 1.44, 1.5, 0, 60, {0.55, 0.80, 0.95});
    iso.Box(1.44, 1.5, -0.5, 1.44, 0, 60, {0.60, 0.84, 0.97});
    iso.Cylinder(1.3, 1.3, 0.06, 0, 50, kWhite);
    iso.Cylinder(1.3, 1.3, 0.2, 50, 54, kRed);
    Marquee(iso, 60, kBlue);
}

// --- attraction props --------------------------------------------------------------------

void Fish(cairo_t* cr, double w, double h, Rgb c, bool left) {
    cairo_save(cr);
    // Setting the flag mirrors the fish within its own picture, mapping x to w - x: the eye moves
    // from 0.24 to 0.76 of the width. The translation must come before the negative scale, or the
    // fish would land left of the picture.
    if (left) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, h / 2);
    cairo_scale(cr, w * 0.32, h * 0.34);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    FillStroke(cr, c, kOutline, 1.5);
    Polygon(cr, {{0.72, 0.5}, {0.96, 0.2}, {0.96, 0.8}}, w, h);
    FillStroke(cr, Darker(c, 0.2), kOutline, 1.5);
    Circle(cr, w * 0.24, h * 0.44, 2);
    Set(cr, kOutline);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws one animal by kind: 0 monkey, 1 lion, 2 parrot, and whatever remains is the panda. The
// other pose moves the monkey's tail across, tilts the parrot the other way or hands the panda its
// bamboo; the lion looks the same in both.
void Animal(cairo_t* cr, double w, double h, int kind, bool other) {
    const double m = std::min(w, h);
    if (kind == 0) {  // monkey
        Circle(cr, w / 2, h * 0.62, m * 0.26);
        FillStroke(cr, kWood, kOutline, 1.5);
        Circle(cr, w / 2, h * 0.32, m * 0.2);
        FillStroke(cr, kWood, kOutline, 1.5);
        Circle(cr, w / 2, h * 0.36, m * 0.12);
        FillStroke(cr, kSkin, kOutline, 1);
        // From 0 to pi is the lower half of the circle, so the tail hangs as a U, on the right in
        // the other pose.
        cairo_arc(cr, w * (other ? 0.78 : 0.22), h * 0.5, m * 0.16, 0, M_PI);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else if (kind == 1) {  // lion
        Circle(cr, w / 2, h * 0.45, m * 0.32);
        FillStroke(cr, kOrange, kOutline, 1.5);
        Circle(cr, w / 2, h * 0.47, m * 0.2);
        FillStroke(cr, kGold, kOutline, 1.5);
        // The body comes last and covers the lower part of the mane. In a 100 by 100 picture the
        // mane reaches down to 77 while the body starts at 70.
        RoundRect(cr, w * 0.3, h * 0.7, w * 0.4, h * 0.26, 4);
        FillStroke(cr, kGold, kOutline, 1.5);
    } else if (kind == 2) {  // parrot
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.55);
        // The latest cairo transform is applied to points first, so the circle is stretched into a
        // tall ellipse and then tilted. Rotating after the scale call would turn a plain circle,
        // and the body would stay upright.
        cairo_rotate(cr, other ? 0.3 : -0.2);
        cairo_scale(cr, m * 0.18, m * 0.34);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        FillStroke(cr, kRed, kOutline, 1.5);
        Circle(cr, w / 2, h * 0.24, m * 0.14);
        FillStroke(cr, kGreen, kOutline, 1.5);
        Polygon(cr, {{0.56, 0.22}, {0.7, 0.28}, {0.56, 0.32}}, w, h);
        FillStroke(cr, kGold, kOutline, 1);
    } else {  // panda
        Circle(cr, w / 2, h * 0.64, m * 0.3);
        FillStroke(cr, kWhite, kOutline, 1.5);
        Circle(cr, w / 2, h * 0.3, m * 0.22);
        FillStroke(cr, kWhite, kOutline, 1.5);
        // Mirrors ears, eyes and arms about the centre line. All six circles join one path and are
        // filled black in one go.
        for (int s : {-1, 1}) {
            Circle(cr, w / 2 + s * m * 0.17, h * 0.13, m * 0.08);
            Circle(cr, w / 2 + s * m * 0.08, h * 0.29, m * 0.05);
            Circle(cr, w / 2 + s * m * 0.24, h * 0.62, m * 0.09);
        }
        Set(cr, {0.1, 0.1, 0.12});
        cairo_fill(cr);
        if (other) {  // eating bamboo
            cairo_move_to(cr, w * 0.62, h * 0.8);
            cairo_line_to(cr, w * 0.8, h * 0.2);
            Set(cr, kGreen);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

// Paints a single prop scaled to its picture. The thing selects the shape, the family matters for
// the glass and for the fallback emblem, and look is 0, 1 or 2 as decoded by DrawProp. Some props
// vary by sprite id instead, so renumbering sprites changes what they show.
void Prop(cairo_t* cr, const SpriteSpec& s, const std::string& thing, const std::string& family, int look) {
    const double w = s.width, h = s.height, m = std::min(w, h);
    const HallLook hall = HallLookOf(family);
    if (thing == "fish") {
        static const Rgb kFish[] = {kOrange, kGold, kPink, kBlue};
        // Position 5 is the letter right after "fish.": a is orange, b gold, c pink, d blue, and e
        // starts again at orange. The mask keeps the index within the four colours for any
        // character. Odd picks, b and d, are also mirrored.
        const int k = (s.colour[5] - 'a') & 3;
        Fish(cr, w, h, kFish[k], k % 2);
    } else if (thing == "glass") {
        if (family == "aquarium") {  // the tanks' front panes: a faint sheen
            // The streaks lie in the planes v = 0.2 and u = 0.2, which are the fronts of the two
            // tanks in Aquarium. Move the tanks and these must move with them.
            Iso iso(cr, {w / 2, h - 55}, 1.0);
            for (double u : {-0.3, 0.0}) {
                Pt a = iso.P(u, 0.2, 56), b = iso.P(u + 0.08, 0.2, 20);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
            for (double v : {-0.3, -0.05}) {
                Pt a = iso.P(0.2, v, 56), b = iso.P(0.2, v + 0.08, 20);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
            Set(cr, kWhite, 0.7);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {  // a tall glass of juice
            Polygon(cr, {{0.3, 0.25}, {0.7, 0.25}, {0.64, 0.9}, {0.36, 0.9}}, w, h);
            FillStroke(cr, kOrange, kOutline, 1.5);
            cairo_move_to(cr, w * 0.55, h * 0.3);
            cairo_line_to(cr, w * 0.7, h * 0.05);
            Set(cr, kRed);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    } else if (thing == "blender") {
        Polygon(cr, {{0.3, 0.15}, {0.7, 0.15}, {0.62, 0.65}, {0.38, 0.65}}, w, h);
        FillStroke(cr, {0.8, 0.95, 0.6}, kOutline, 1.5);
        RoundRect(cr, w * 0.28, h * 0.65, w * 0.44, h * 0.25, 3);
        FillStroke(cr, kGrey, kOutline, 1.5);
    } else if (thing == "ball" || thing == "yogaball") {
        const Rgb c = thing == "ball" ? kOrange : kPink;
        Iso iso(cr, {w / 2, h * 0.85}, 1.0);
        iso.Ball({w / 2, h * 0.5}, m * 0.32, c);
        if (thing == "ball") {
            cairo_move_to(cr, w / 2 - m * 0.32, h * 0.5);
            cairo_line_to(cr, w / 2 + m * 0.32, h * 0.5);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    } else if (thing == "easel") {
        cairo_move_to(cr, w * 0.3, h * 0.95);
        cairo_line_to(cr, w * 0.5, h * 0.1);
        cairo_line_to(cr, w * 0.7, h * 0.95);
        Set(cr, kWood);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        FlatRect(cr, w * 0.18, h * 0.15, w * 0.64, h * 0.5, kGoldDark);
        FlatRect(cr, w * 0.24, h * 0.21, w * 0.52, h * 0.38, {0.70, 0.88, 1.0});
        Circle(cr, w * 0.6, h * 0.32, m * 0.06);
        Set(cr, kGold);
        cairo_fill(cr);
    } else if (thing == "prize") {
        // Three sprites with consecutive ids show the teddy, the cans and the star, in an order
        // set by the remainder.
        const int k = s.id % 3;
        if (k == 0) {  // teddy
            Circle(cr, w * 0.36, h * 0.28, m * 0.1);
            Circle(cr, w * 0.64, h * 0.28, m * 0.1);
            Circle(cr, w / 2, h * 0.4, m * 0.2);
            Circle(cr, w / 2, h * 0.72, m * 0.24);
            FillStroke(cr, kWoodLight, kOutline, 1.5);
        } else if (k == 1) {  // a pyramid of cans
            // Each row holds one can fewer and starts half a can spacing further right: x 0.2,
            // 0.4, 0.6 at the bottom, then 0.3 and 0.5, then 0.4. Rows rise by 0.22, exactly a
            // can's height, so they stack without gaps.
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 3 - row; ++i)
                    FlatRect(cr, w * (0.2 + 0.2 * i + 0.1 * row), h * (0.7 - 0.22 * row), w * 0.18, h * 0.22,
                             i % 2 ? kRed : kBlue);
        } else {  // a star prize on a stick
            cairo_move_to(cr, w / 2, h * 0.95);
            cairo_line_to(cr, w / 2, h * 0.5);
            Set(cr, kWood);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            Star(cr, w / 2, h * 0.35, m * 0.3, kGold);
        }
    } else if (thing == "panda") {
        Animal(cr, w, h, 3, look == 1);
    } else if (thing == "animal") {
        // The remainder gives only monkey, lion or parrot; the panda is reached through its own
        // name. Look 1 alone counts as the other pose, so look 2 repeats the picture of look 0.
        Animal(cr, w, h, s.id % 3, look == 1);
    } else if (thing == "fence") {
        Iso iso(cr, {w / 2, h - 14}, 0.55);
        // Five pickets, each 0.04 wide, run from -0.5 to a last edge at 0.5. The rail follows so
        // that it crosses in front of them.
        for (int i = 0; i < 5; ++i) iso.Box(-0.5 + i * 0.24, -0.46 + i * 0.24, -0.02, 0.02, 0, 40, kWoodLight);
        iso.Box(-0.5, 0.5, -0.02, 0.02, 24, 30, kWood);
    } else if (thing == "computer") {
        Iso iso(cr, {w / 2, h - 22}, 0.45);
        iso.Box(-0.4, 0.4, -0.25, 0.25, 0, 50, kWoodLight);
        iso.Box(-0.2, 0.2, 0.0, 0.08, 50, 100, {0.25, 0.25, 0.3});
        // The plane v = 0 is the front of the monitor box, which reaches back to 0.08. The screen
        // leaves a bezel, 0.03 at the sides and 4 at top and bottom, and the restore below ends
        // the state saved by this call.
        OnLeftWall(iso, 0.0, -0.17, 0.17, 56, 96);
        FlatRect(cr, 0, 0, 1, 1, kCyan, false);
        cairo_restore(cr);
    } else if (thing == "lights") {
        RoundRect(cr, 3, 3, w - 6, h - 6, 8);
        FillStroke(cr, kRed, kOutline, 2);
        for (int i = 0; i < 3; ++i) {
            // The reels start at 0.12 and are 0.22 wide, so the first is centred on 0.23. The star
            // below uses that same centre and the same 0.27 spacing.
            RoundRect(cr, w * (0.12 + 0.27 * i), h * 0.25, w * 0.22, h * 0.5, 4);
            FillStroke(cr, kWhite, kOutline, 1.5);
            Star(cr, w * (0.23 + 0.27 * i), h * 0.5, m * 0.16, kGold);
        }
    } else if (thing == "dumbbell") {
        // Each look raises the weight by another 0.08 of the height, so the bar's centre goes from
        // 0.52 to 0.44 to 0.36. Bar and discs subtract the same lift and stay joined.
        const double lift = look * 0.08;
        cairo_rectangle(cr, w * 0.2, h * (0.48 - lift), w * 0.6, h * 0.08);
        FillStroke(cr, kGrey, kOutline, 1.5);
        for (double x : {0.16, 0.74}) {
            RoundRect(cr, w * x, h * (0.32 - lift), w * 0.1, h * 0.4, 3);
            FillStroke(cr, {0.25, 0.25, 0.28}, kOutline, 1.5);
        }
    } else if (thing == "poster") {
        FlatRect(cr, 2, 2, w - 4, h - 4, kPaper);
        Person(cr, {w / 2, h * 0.9}, h * 0.75, kRed, kWood);
    } else if (thing == "brush") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, look ? 0.5 : -0.2);
        RoundRect(cr, -m * 0.08, -m * 0.4, m * 0.16, m * 0.6, 3);
        FillStroke(cr, kPink, kOutline, 1.5);
        RoundRect(cr, -m * 0.05, m * 0.2, m * 0.1, m * 0.2, 2);
        FillStroke(cr, kRed, kOutline, 1.2);
        cairo_restore(cr);
    } else if (thing == "stage") {
        Iso iso(cr, {w / 2, h - 16}, 0.5);
        iso.Box(-0.5, 0.5, -0.5, 0.5, 0, 16, {0.55, 0.25, 0.55});
    } else if (thing == "dancer") {
        Person(cr, {w / 2, h - 4}, h * 0.9, kPink, {0.2, 0.12, 0.05});
        Polygon(cr, {{0.3, 0.75}, {0.7, 0.75}, {0.8, 0.95}, {0.2, 0.95}}, w, h);
        FillStroke(cr, kPink, kOutline, 1.5);
    } else if (thing == "grill") {
        Iso iso(cr, {w / 2, h - 12}, 0.4);
        iso.Box(-0.4, 0.4, -0.4, 0.4, 0, 60, {0.25, 0.25, 0.28});
        iso.Box(-0.42, 0.42, -0.42, 0.42, 60, 66, kGrey);
    } else if (thing == "flames") {
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.3 + 0.2 * i);
            cairo_move_to(cr, x - w * 0.1, h * 0.9);
            cairo_curve_to(cr, x - w * 0.12, h * 0.5, x, h * 0.45, x, h * 0.2);
            cairo_curve_to(cr, x, h * 0.45, x + w * 0.12, h * 0.5, x + w * 0.1, h * 0.9);
            cairo_close_path(cr);
            FillStroke(cr, i == 1 ? kGold : kOrange, kRed, 1.5);
        }
    } else if (thing == "plate") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.62);
        cairo_scale(cr, m * 0.42, m * 0.2);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        FillStroke(cr, kWhite, kOutline, 1.5);
        // Odd ids serve the food emblem and even ids the cake, on the same plate.
        DrawEmblem(cr, w / 2, h * 0.45, m * 0.2, s.id % 2 ? "food" : "cake");
    } else if (thing == "table") {
        Iso iso(cr, {w / 2, h - 12}, 0.4);
        iso.Box(-0.05, 0.05, -0.05, 0.05, 0, 50, kWood);
        iso.Box(-0.5, 0.5, -0.5, 0.5, 50, 56, kWhite);
        Pt c = iso.P(0, 0, 56);
        Circle(cr, c.x, c.y - 6, 5);
        FillStroke(cr, look ? kOrange : kRed, kOutline, 1.2);
    } else if (thing == "mat") {
        Iso iso(cr, {w / 2, h - 14}, 0.4);
        iso.Box(-0.5, 0.5, -0.22, 0.22, 0, 3, look ? kCyan : kPink);
    } else if (thing == "plant") {
        Iso iso(cr, {w / 2, h - 8}, 0.5);
        iso.Cylinder(0, 0, 0.12, 0, 30, kWoodLight);
        for (int i = 0; i < 5; ++i) {
            // The leaves alternate between 50 and 64 high and stand 6 apart, from 12 left to 12
            // right of the pot, so the five circles merge into one bush.
            Pt c = iso.P(0, 0, 50 + (i % 2) * 14);
            Circle(cr, c.x + (i - 2) * 6, c.y, 8);
            FillStroke(cr, kGreen, kOutline, 1.2);
        }
    } else if (thing == "mic") {
        cairo_move_to(cr, w / 2, h * 0.95);
        cairo_line_to(cr, w / 2, h * 0.3);
        Set(cr, {0.25, 0.25, 0.28});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Circle(cr, w / 2, h * 0.22, m * 0.12);
        FillStroke(cr, kGrey, kOutline, 1.5);
        Star(cr, w * 0.78, h * 0.2, m * 0.1, kGold);
    } else if (thing == "steam") {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, w * (0.3 + 0.2 * i), h * 0.9);
            cairo_curve_to(cr, w * (0.2 + 0.2 * i), h * 0.6, w * (0.4 + 0.2 * i), h * 0.4, w * (0.3 + 0.2 * i),
                           h * 0.1);
        }
        Set(cr, kWhite, 0.85);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else if (thing == "dart") {
        cairo_move_to(cr, w * 0.15, h * 0.85);
        cairo_line_to(cr, w * 0.8, h * 0.2);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Polygon(cr, {{0.1, 0.9}, {0.08, 0.7}, {0.3, 0.92}}, w, h);
        FillStroke(cr, kRed, kOutline, 1.2);
    } else if (thing == "poolrim") {
        Iso iso(cr, {w / 2 + 6, h + 10}, 1.0);
        iso.Box(-0.5, 0.5, -0.5, -0.38, 0, 8, kTileWhite);
        iso.Box(-0.5, -0.38, -0.38, 0.5, 0, 8, kTileWhite);
        Pt a = iso.P(0.1, -0.44, 8);
        cairo_move_to(cr, a.x - 6, a.y);
        cairo_curve_to(cr, a.x - 6, a.y - 30, a.x + 6, a.y - 30, a.x + 6, a.y);
        Set(cr, kGrey);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        // A thing with no shape of its own shows its hall's emblem, or the gift when the family
        // has no entry either.
        DrawEmblem(cr, w / 2, h / 2, m * 0.42, hall.emblem);
    }
}

// --- deluxe rooms ------------------------------------------------------------------------

struct DeluxeLook {
    // Filled by position in DeluxeLookOf, so the order here is fixed by the lists there.
    Rgb wall, carpet, blanket, wood;
};

// Rooms 2, 3 and 4 have their own colours; any other number, including the 0 that atoi gives for
// text without digits, takes the default look.
DeluxeLook DeluxeLookOf(int n) {
    switch (n) {
        case 2:
            return {{0.85, 0.92, 0.98}, {0.30, 0.45, 0.65}, {0.95, 0.80, 0.30}, {0.45, 0.30, 0.20}};
        case 3:
            return {{0.98, 0.88, 0.90}, {0.55, 0.30, 0.45}, {0.90, 0.40, 0.55}, kWood};
        case 4:
            return {{0.88, 0.95, 0.85}, {0.35, 0.50, 0.35}, {0.55, 0.35, 0.70}, {0.50, 0.35, 0.20}};
        default:
            return {{0.95, 0.86, 0.70}, {0.60, 0.20, 0.25}, {0.20, 0.35, 0.65}, kWood};
    }
}

// Pieces of a deluxe room: 1 far walls, 2 room, 4 wardrobe, 8 bench, 16 bed (32 a pair),
// 64 overlay A, 128 overlay B; the second cell lies at v + 1.
void DeluxeRoom(Iso& iso, int n, int pieces) {
    // The pieces value is a set of bits, so one call can paint a single sprite of the room or a
    // whole room at once. DrawDeluxePart passes one bit, while the icon combines several. All
    // pieces use the same room coordinates, which is what makes separately drawn sprites fit. The
    // blocks run in a fixed order whatever bits are set.
    const DeluxeLook look = DeluxeLookOf(n);
    cairo_t* cr = iso.cr_;
    if (pieces & 1) {
        iso.Poly({iso.P(-0.48, 0.5), iso.P(0.48, 0.5), iso.P(0.48, 1.48), iso.P(-0.48, 1.48)}, look.carpet);
        iso.Box(-0.5, 0.5, 1.44, 1.5, 0, 62, look.wall);
        iso.Box(0.44, 0.5, 0.5, 1.44, 0, 62, Lighter(look.wall, 0.08));
        LeftWallQuad(iso, 1.44, -0.5, 0.44, 0, 7, look.wood);
        RightWallQuad(iso, 0.44, 0.5, 1.44, 0, 7, Darker(look.wood, 0.1));
        // Gold stripes on the wallpaper and a painting above the bed.
        for (int i = 0; i < 5; ++i) LeftWallQuad(iso, 1.44, -0.42 + i * 0.2, -0.4 + i * 0.2, 8, 60, kGold);
        // The painting goes over the stripes and hides them where they cross. The canvas on the
        // next line is inset by 0.04 at the sides and 3 at top and bottom, which leaves the gold
        // frame.
        LeftWallQuad(iso, 1.44, -0.25, 0.15, 30, 56, kGoldDark);
        LeftWallQuad(iso, 1.44, -0.21, 0.11, 33, 53, {0.55, 0.78, 0.95});
    }
    if (pieces & 2) {
        FloorDiamond(iso, 0.02, look.carpet);
        iso.Poly({iso.P(-0.3, -0.3), iso.P(0.25, -0.3), iso.P(0.25, 0.3), iso.P(-0.3, 0.3)}, kCream);
        // The right wall stands at the same u and height as the part drawn with the far walls and
        // takes the same lightened colour, so the two read as one wall across both cells.
        iso.Box(0.44, 0.5, -0.5, 0.5, 0, 62, Lighter(look.wall, 0.08));
        RightWallQuad(iso, 0.44, -0.5, 0.5, 0, 7, Darker(look.wood, 0.1));
        RightWallQuad(iso, 0.44, -0.34, 0.06, 18, 52, kWoodLight);
        RightWallQuad(iso, 0.44, -0.31, 0.03, 21, 49, {0.70, 0.88, 1.0});
        RightWallQuad(iso, 0.44, -0.15, -0.13, 21, 49, kWoodLight);
    }
    if (pieces & 4) {  // wardrobe by the back corner
        iso.Box(0.28, 0.44, 0.22, 0.5, 0, 64, look.wood);
        Pt k = iso.P(0.28, 0.36, 34);
        Circle(cr, k.x, k.y, 2);
        FillStroke(cr, kGold, kOutline, 1);
    }
    if (pieces & 8) {  // a cushioned bench at the room's front corner
        iso.Box(-0.45, -0.22, -0.3, 0.3, 0, 14, look.wood);
        iso.Box(-0.44, -0.23, -0.29, 0.29, 14, 20, look.blanket);
    }
    // Either bit draws the full bed; only the pillows differ. If both are set the pair wins, since
    // the count tests for 32.
    if (pieces & (16 | 32)) {  // the big bed in the second cell, headboard on the far wall
        iso.Box(-0.35, 0.35, 1.38, 1.44, 0, 46, look.wood);
        iso.Box(-0.35, 0.35, 0.72, 1.38, 0, 14, look.wood);
        iso.Box(-0.34, 0.34, 0.73, 1.37, 14, 22, kWhite);
        // Slightly wider than the mattress, 0.345 against 0.34, and higher, 25 against 22, so the
        // blanket wraps over it. It stops at v 1.1 and leaves white bedding in front of the
        // pillows at 1.22.
        iso.Box(-0.345, 0.345, 0.725, 1.1, 14, 25, look.blanket);
        const int pillows = (pieces & 32) ? 2 : 1;
        for (int i = 0; i < 2; ++i) {
            const double u = -0.3 + 0.32 * i;
            // Two pillows are drawn in both versions. For a single bed the second one, from u 0.02
            // to 0.28, is darkened instead of left out.
            iso.Box(u, u + 0.26, 1.22, 1.34, 22, 29, i < pillows ? kWhite : Darker(kWhite, 0.12));
        }
        Pt c = iso.P(0.0, 0.9, 26);
        DrawEmblem(cr, c.x, c.y, 6, "bed");
    }
    if (pieces & 64) {  // an open suitcase on the floor
        iso.Box(-0.25, 0.05, -0.1, 0.08, 0, 10, kRed);
        iso.Box(-0.24, 0.04, -0.09, 0.07, 10, 12, kCream);
    }
    if (pieces & 128) {  // clothes left on the floor and shoes
        iso.Poly({iso.P(-0.2, -0.2, 1), iso.P(0.1, -0.25, 1), iso.P(0.15, 0.05, 1), iso.P(-0.15, 0.1, 1)}, kGreen);
        iso.Box(0.15, 0.22, 0.1, 0.16, 0, 5, look.wood);
        iso.Box(0.15, 0.22, 0.2, 0.26, 0, 5, look.wood);
    }
}

// The closed outline is a crown with its middle peak highest, at 0.22 against 0.3 for the sides.
// It takes the blanket colour of the same room number, which ties the sign to its room.
void DeluxeSign(cairo_t* cr, double w, double h, int n) {
    RoundRect(cr, 3, 3, w - 6, h - 6, 6);
    FillStroke(cr, kGold, kOutline, 2);
    cairo_move_to(cr, w * 0.22, h * 0.7);
    cairo_line_to(cr, w * 0.22, h * 0.3);
    cairo_line_to(cr, w * 0.36, h * 0.48);
    cairo_line_to(cr, w * 0.5, h * 0.22);
    cairo_line_to(cr, w * 0.64, h * 0.48);
    cairo_line_to(cr, w * 0.78, h * 0.3);
    cairo_line_to(cr, w * 0.78, h * 0.7);
    cairo_close_path(cr);
    FillStroke(cr, DeluxeLookOf(n).blanket, kOutline, 1.5);
}

// --- bathrooms -----------------------------------------------------------------------------

Rgb BathTile(int kind) { return kind == 2 ? Rgb{1.0, 0.80, 0.86} : Rgb{0.72, 0.88, 0.98}; }

// Places a toilet with its tank towards larger v and its bowl 0.1 in front of (u, v). The tank is
// drawn first because the bowl stands nearer the viewer.
void Toilet(Iso& iso, double u, double v) {
    iso.Box(u - 0.06, u + 0.06, v - 0.02, v + 0.06, 0, 40, kWhite);
    iso.Cylinder(u, v - 0.1, 0.06, 0, 16, kWhite);
    iso.Cylinder(u, v - 0.1, 0.075, 16, 19, {0.85, 0.9, 0.95});
}

// The basin is 0.06 deep and the mirror lies at its back edge, so the position passed in is the
// wall minus 0.06. BathMain passes 0.38 to hang the set on its wall at 0.44.
void Sink(Iso& iso, double u, double v, bool onRight) {
    if (onRight) {
        iso.Box(u, u + 0.06, v - 0.1, v + 0.1, 26, 32, kWhite);
        RightWallQuad(iso, u + 0.06, v - 0.1, v + 0.1, 38, 60, {0.80, 0.92, 1.0});
    } else {
        iso.Box(u - 0.1, u + 0.1, v, v + 0.06, 26, 32, kWhite);
        LeftWallQuad(iso, v + 0.06, u - 0.1, u + 0.1, 38, 60, {0.80, 0.92, 1.0});
    }
}

// Draws a wall block and rules tiles on its inner face at u. The grid is 6 by 5 whatever the
// wall's size, so tiles stretch: on a wall one cell long they are about 0.17 wide, on a two-cell
// wall about 0.33.
void TiledRightWall(Iso& iso, double u, double v0, double v1, double hgt, Rgb tile) {
    iso.Box(u, u + 0.06, v0, v1, 0, hgt, tile);
    OnRightWall(iso, u, v0, v1, 0, hgt);
    TileLines(iso.cr_, 6, 5, Darker(tile, 0.12));
    cairo_restore(iso.cr_);
}

// The counterpart of TiledRightWall for a wall of constant v. Here too the restore closes the
// state that the wall mapping saved.
void TiledLeftWall(Iso& iso, double v, double u0, double u1, double hgt, Rgb tile) {
    iso.Box(u0, u1, v, v + 0.06, 0, hgt, tile);
    OnLeftWall(iso, v, u0, u1, 0, hgt);
    TileLines(iso.cr_, 6, 5, Darker(tile, 0.12));
    cairo_restore(iso.cr_);
}

// Draws the near part of a one-cell bathroom: floor, right wall and fittings. The far wall belongs
// to BathFar, a separate sprite, and both take their tile colour from the same kind so that they
// match: 2 is pink and anything else blue.
void BathMain(Iso& iso, int kind) {
    CheckerFloor(iso, 4, kTileWhite, BathTile(kind));
    TiledRightWall(iso, 0.44, -0.5, 0.5, 62, Lighter(BathTile(kind), 0.2));
    Sink(iso, 0.38, -0.25, true);
    Toilet(iso, 0.3, 0.2);
    // A towel on a rail and the bathroom's sign.
    RightWallQuad(iso, 0.44, -0.05, 0.05, 30, 52, kind == 2 ? kPink : kBlue);
    Pt sign = iso.P(0.44, 0.0, 56);
    DrawEmblem(iso.cr_, sign.x, sign.y - 4, 8, "bath");
}

// Only the far wall and what hangs on it, in the same cell coordinates as BathMain. The shower
// head and mirror follow the tiles, which would otherwise cover them.
void BathFar(Iso& iso, int kind) {
    TiledLeftWall(iso, 0.44, -0.5, 0.5, 62, BathTile(kind));
    // A shower head and a mirror on the far wall.
    Pt head = iso.P(-0.25, 0.44, 56);
    Circle(iso.cr_, head.x, head.y, 5);
    FillStroke(iso.cr_, kGrey, kOutline, 1.5);
    LeftWallQuad(iso, 0.44, 0.05, 0.3, 34, 56, {0.85, 0.95, 1.0});
}

// The shared bathroom covers two cells, the second at v + 1. The far wall is pink and the long
// right wall blue. BathPairFront completes it and has to be laid over this piece.
void BathPairBack(Iso& iso) {
    iso.Poly({iso.P(-0.48, -0.48), iso.P(0.48, -0.48), iso.P(0.48, 1.48), iso.P(-0.48, 1.48)}, kTileWhite);
    // The checker reaches only the near cell, from -0.48 to 0.48; the far cell keeps the plain
    // white laid down before.
    CheckerFloor(iso, 4, kTileWhite, BathTile(1));
    TiledLeftWall(iso, 1.44, -0.5, 0.5, 62, BathTile(2));
    TiledRightWall(iso, 0.44, -0.5, 1.5, 62, BathTile(1));
    // Two stalls: a partition between them and a toilet in each.
    iso.Box(-0.1, 0.44, 0.47, 0.53, 0, 52, {0.85, 0.85, 0.9});
    // The toilets are one unit apart in v, the same place in each cell, with the partition centred
    // between the cells at 0.5.
    Toilet(iso, 0.3, 1.2);
    Toilet(iso, 0.3, 0.2);
    Pt a = iso.P(0.44, 1.0, 56), b = iso.P(0.44, 0.0, 56);
    DrawEmblem(iso.cr_, a.x, a.y, 8, "bath");
    DrawEmblem(iso.cr_, b.x, b.y, 8, "bath");
}

// Kept apart from BathPairBack so that it can be layered in front of it. The basins start at 20,
// exactly the top of the ledge.
void BathPairFront(Iso& iso) {
    // A low tiled ledge with two basins along the front edge.
    iso.Box(-0.5, 0.5, -0.5, -0.4, 0, 20, Lighter(BathTile(1), 0.2));
    for (double u : {-0.25, 0.2}) iso.Cylinder(u, -0.45, 0.06, 20, 24, kWhite);
}

void ToiletCubicle(Iso& iso) {
    CheckerFloor(iso, 3, kTileWhite, {0.80, 0.92, 0.80});
    BackWalls(iso, 64, {0.80, 0.92, 0.80}, {0.40, 0.62, 0.40});
    Toilet(iso, 0.3, 0.25);
    // The cubicle's side panel and the door frame on the front right.
    iso.Box(-0.5, -0.44, -0.5, 0.44, 0, 56, {0.60, 0.78, 0.62});
    // The beam spans only 48 to 56 in height, leaving the doorway open below so that the toilet
    // stays visible. Panel and beam come after the toilet because they stand in front of it.
    iso.Box(-0.5, 0.44, -0.5, -0.44, 48, 56, {0.60, 0.78, 0.62});
    Pt sign = iso.P(0.44, -0.1, 50);
    DrawEmblem(iso.cr_, sign.x, sign.y, 8, "bath");
}

// The door leans as if swung open: its top and bottom edges both rise by 0.18 of the height from
// left to right, so the sides stay parallel.
void OpenDoor(cairo_t* cr, double w, double h) {
    Polygon(cr, {{0.1, 0.2}, {0.9, 0.02}, {0.9, 0.8}, {0.1, 0.98}}, w, h);
    FillStroke(cr, {0.60, 0.78, 0.62}, kOutline, 2);
    Circle(cr, w * 0.78, h * 0.45, 2.5);
    FillStroke(cr, kGold, kOutline, 1);
}

// --- the rest -----------------------------------------------------------------------------

void CashMachine(Iso& iso) {
    iso.Poly({iso.P(-0.4, -0.4), iso.P(0.4, -0.4), iso.P(0.4, 0.4), iso.P(-0.4, 0.4)}, {0.78, 0.78, 0.80});
    iso.Box(0.05, 0.42, 0.12, 0.42, 0, 92, {0.20, 0.45, 0.30});
    iso.Box(0.03, 0.44, 0.10, 0.44, 92, 100, kGold);
    cairo_t* cr = iso.cr_;
    // Screen, keypad and the cash slot on its front face.
    cairo_save(cr);
    // The three points are the top left, top right and bottom left of the panel on the machine's
    // front at v 0.12. Heights 80 to 20 become y 0 to 1, so the slot at 0.82 sits about 31 up.
    // Unlike the wall mappings this call needs the save before it, and the restore returns to
    // picture coordinates for the coin.
    iso.OnFace(iso.P(0.05, 0.12, 80), iso.P(0.42, 0.12, 80), iso.P(0.05, 0.12, 20));
    FlatRect(cr, 0.15, 0.05, 0.7, 0.3, kCyan);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) FlatRect(cr, 0.2 + 0.22 * c, 0.45 + 0.14 * r, 0.16, 0.1, kWhite, false);
    FlatRect(cr, 0.25, 0.82, 0.5, 0.08, {0.1, 0.1, 0.1}, false);
    cairo_restore(cr);
    Pt c = iso.P(0.24, 0.27, 118);
    Coin(cr, c.x, c.y, 13);
}

void VendingMachine(Iso& iso) {
    iso.Poly({iso.P(-0.4, -0.4), iso.P(0.4, -0.4), iso.P(0.4, 0.4), iso.P(-0.4, 0.4)}, {0.80, 0.80, 0.82});
    iso.Box(0.05, 0.42, 0.12, 0.42, 0, 96, kRed);
    cairo_t* cr = iso.cr_;
    // Rows of drinks behind the glass, the coin slot and the tray below them.
    cairo_save(cr);
    // Same scheme as on the cash machine but over a taller panel, from 88 at the top to 10 at the
    // bottom, on the front face of the red box.
    iso.OnFace(iso.P(0.05, 0.12, 88), iso.P(0.42, 0.12, 88), iso.P(0.05, 0.12, 10));
    FlatRect(cr, 0.08, 0.05, 0.6, 0.62, {0.80, 0.95, 1.0});
    const Rgb drinks[] = {kOrange, kGreen, kBlue, kPink};
    // Adding row and column shifts the colours by one per row: orange, green, blue, pink and then
    // green, blue, pink, orange. The last drink ends at 0.63 across and 0.64 down, within the
    // glass that reaches 0.68 and 0.67.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) FlatRect(cr, 0.12 + 0.14 * c, 0.1 + 0.2 * r, 0.09, 0.14, drinks[(r + c) % 4], false);
    FlatRect(cr, 0.74, 0.2, 0.16, 0.2, kGrey);
    FlatRect(cr, 0.15, 0.78, 0.5, 0.12, {0.15, 0.15, 0.15});
    cairo_restore(cr);
    Pt c = iso.P(0.24, 0.27, 112);
    DrawEmblem(cr, c.x, c.y, 12, "cup");
}

void MassageChair(Iso& iso) {
    iso.Poly({iso.P(-0.3, -0.3), iso.P(0.3, -0.3), iso.P(0.3, 0.3), iso.P(-0.3, 0.3)}, {0.55, 0.75, 0.85});
    const Rgb leather{0.45, 0.30, 0.55};
    iso.Box(-0.18, 0.22, -0.2, 0.2, 0, 26, leather);
    iso.Box(0.12, 0.26, -0.2, 0.2, 26, 74, leather);
    iso.Box(-0.18, 0.12, -0.26, -0.2, 20, 36, Lighter(leather, 0.2));
    iso.Box(-0.18, 0.12, 0.2, 0.26, 20, 36, Lighter(leather, 0.2));
    // The footrest reaches furthest towards the viewer in u, from -0.34 to the seat's edge at
    // -0.18, so it is painted after the rest of the chair.
    iso.Box(-0.34, -0.18, -0.14, 0.14, 0, 16, leather);
    Pt c = iso.P(0.19, 0.0, 60);
    for (int i = 0; i < 3; ++i) {
        Circle(iso.cr_, c.x, c.y - 6 + 8 * i, 2.5);
        Set(iso.cr_, kGold);
        cairo_fill(iso.cr_);
    }
}

void BalloonBase(Iso& iso) {
    iso.Box(-0.3, 0.3, -0.3, 0.3, 0, 6, kWoodLight);
    for (double u : {-0.24, 0.24})
        for (double v : {-0.24, 0.24}) iso.Ball(iso.P(u, v, 12), 5, {0.80, 0.70, 0.50});
}

// Fits one balloon with its basket to the picture. The basket and ropes have fixed sizes measured
// from the bottom edge, while the envelope scales with the picture, so the ropes take up the
// difference.
void BalloonEnvelope(cairo_t* cr, double w, double h, int type) {
    const Rgb colours[] = {kRed, kBlue, kGreen, kOrange};
    // Types 124 and 130 are both red, 131 blue, 132 green, 133 orange, and 134 is red again. The
    // index expects 124 or a number from 130 up.
    const Rgb c = colours[(type == 124 ? 0 : type - 130) % 4];
    // The smaller limit wins, so the envelope fits both ways. A picture of 100 by 200 gives
    // min(42, 68) = 42 and a centre 46 from the top.
    const double r = std::min(w * 0.42, h * 0.34);
    const Pt centre{w / 2, r + 4};
    // Ropes to the basket, then the envelope with its bands.
    cairo_move_to(cr, centre.x - r * 0.5, centre.y + r * 0.8);
    cairo_line_to(cr, w / 2 - 10, h - 22);
    cairo_move_to(cr, centre.x + r * 0.5, centre.y + r * 0.8);
    cairo_line_to(cr, w / 2 + 10, h - 22);
    Set(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundRect(cr, w / 2 - 14, h - 24, 28, 20, 4);
    FillStroke(cr, kWood, kOutline, 2);
    cairo_move_to(cr, centre.x - r, centre.y);
    // Control points 1.35 radii up lift the curve by three quarters of that, about 1.01 radii. The
    // top is therefore nearly round and ends close to 4 units below the picture's edge. The two
    // curves after it narrow to a tip 1.1 radii down.
    cairo_curve_to(cr, centre.x - r, centre.y - r * 1.35, centre.x + r, centre.y - r * 1.35, centre.x + r, centre.y);
    cairo_curve_to(cr, centre.x + r, centre.y + r * 0.6, centre.x + r * 0.3, centre.y + r, centre.x,
                   centre.y + r * 1.1);
    cairo_curve_to(cr, centre.x - r * 0.3, centre.y + r, centre.x - r, centre.y + r * 0.6, centre.x - r, centre.y);
    FillStroke(cr, c, kOutline, 2.5);
    // The bands start at 0.9 of the radius up and 0.45 to each side, which is almost on the
    // envelope's outline, and converge towards its tip.
    for (double k : {-0.45, 0.45}) {
        cairo_move_to(cr, centre.x + k * r, centre.y - r * 0.9);
        cairo_curve_to(cr, centre.x + k * r * 1.4, centre.y, centre.x + k * r * 0.8, centre.y + r * 0.7,
                       centre.x + k * r * 0.3, centre.y + r);
    }
    Set(cr, kWhite, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void GateBeam(Iso& iso) {
    iso.Poly({iso.P(-0.4, -0.2), iso.P(0.4, -0.2), iso.P(0.4, 0.2), iso.P(-0.4, 0.2)}, {0.78, 0.74, 0.68});
    iso.Box(-0.45, 0.45, 0.16, 0.22, 0, 10, {0.25, 0.2, 0.2});
}

void GatePillar(cairo_t* cr, double w, double h) {
    RoundRect(cr, w * 0.3, h * 0.12, w * 0.4, h * 0.86, 3);
    FillStroke(cr, kRed, kOutline, 2);
    cairo_rectangle(cr, 2, 4, w - 4, h * 0.08);
    FillStroke(cr, {0.2, 0.15, 0.15}, kOutline, 2);
    cairo_rectangle(cr, w * 0.24, h * 0.92, w * 0.52, h * 0.06);
    FillStroke(cr, {0.25, 0.2, 0.2}, kOutline, 1.5);
}

// Paints one piece of the studio, chosen by the sprite's colour. A name that matches none of the
// branches is drawn as the row of lamps.
void StudioPiece(cairo_t* cr, const SpriteSpec& s) {
    const double w = s.width, h = s.height;
    const std::string& p = s.colour;
    if (p == "backdrop") {
        RoundRect(cr, 3, 3, w - 6, h - 6, 10);
        FillStroke(cr, kNight, kOutline, 3);
        for (int i = 0; i < 12; ++i) {
            // Spreads the stars without a random source, so the picture is the same on every run.
            // The remainders go 0, 2, 4, 1, 3 and repeat, giving heights 0.2, 0.4, 0.6, 0.3 and
            // 0.5 while x moves on evenly.
            Circle(cr, w * (0.1 + 0.075 * i), h * (0.2 + 0.5 * ((i * 7) % 5) / 5.0), 2.5);
            Set(cr, kGold);
            cairo_fill(cr);
        }
        DrawEmblem(cr, w / 2, h * 0.5, std::min(w, h) * 0.22, "screen");
    } else if (p == "banner") {
        Polygon(cr, {{0.02, 0.1}, {0.98, 0.1}, {0.9, 0.5}, {0.98, 0.9}, {0.02, 0.9}, {0.1, 0.5}}, w, h);
        FillStroke(cr, kRed, kOutline, 2);
        Star(cr, w / 2, h / 2, h * 0.3, kGold);
    } else if (p == "stage") {
        Iso iso(cr, {w / 2, h - 30}, 0.6);
        iso.Box(-0.8, 0.8, -0.3, 0.3, 0, 20, {0.55, 0.30, 0.20});
        // Six bulbs from u -0.7 to 0.7 sit along the front edge at v -0.3, halfway up the 20-high
        // stage.
        for (int i = 0; i < 6; ++i) iso.Ball(iso.P(-0.7 + 0.28 * i, -0.3, 10), 3, {1.0, 0.95, 0.55});
    } else if (p == "speaker") {
        RoundRect(cr, 4, 4, w - 8, h - 8, 4);
        FillStroke(cr, {0.2, 0.2, 0.22}, kOutline, 2);
        Circle(cr, w / 2, h * 0.35, w * 0.22);
        Circle(cr, w / 2, h * 0.72, w * 0.14);
        FillStroke(cr, kGrey, kOutline, 1.5);
    } else if (p == "spot") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, w * 0.45, h * 0.4);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        Set(cr, {1.0, 0.95, 0.6}, 0.7);
        cairo_fill(cr);
    } else {  // lights
        cairo_rectangle(cr, 4, 8, w - 8, 6);
        FillStroke(cr, {0.25, 0.25, 0.28}, kOutline, 1.5);
        for (int i = 0; i < 5; ++i) {
            const double x = w * (0.12 + 0.19 * i);
            cairo_move_to(cr, x - 8, 14);
            cairo_line_to(cr, x + 8, 14);
            cairo_line_to(cr, x + 12, 34);
            cairo_line_to(cr, x - 12, 34);
            cairo_close_path(cr);
            FillStroke(cr, i % 2 ? kPink : kCyan, kOutline, 1.5);
        }
    }
}

// A building of the street: walls, a roof band, a door, a window and a sign, scaled up
// from one cell; the agency shows a globe and a plane poster, the item shop a potion sign.
void StreetBuilding(Iso& iso, bool agency) {
    cairo_t* cr = iso.cr_;
    const Rgb wall = agency ? Rgb{0.78, 0.88, 1.0} : Rgb{0.86, 0.96, 0.80};
    const Rgb band = agency ? kBlue : kGreen;
    iso.Shadow(0.5);
    iso.Box(-0.45, 0.45, -0.45, 0.45, 0, 58, wall);
    // The roof band overhangs the walls by 0.02 on every side and so must be drawn after them.
    iso.Box(-0.47, 0.47, -0.47, 0.47, 58, 66, band);
    // The door on the right face, the window on the left face.
    iso.Poly({iso.P(-0.45, -0.3, 0), iso.P(-0.45, -0.05, 0), iso.P(-0.45, -0.05, 38), iso.P(-0.45, -0.3, 38)}, kWood);
    iso.Poly({iso.P(0.0, -0.45, 14), iso.P(0.36, -0.45, 14), iso.P(0.36, -0.45, 44), iso.P(0.0, -0.45, 44)},
             {0.70, 0.88, 1.0});
    cairo_save(cr);
    // Maps a panel on the same face as the door, beside it: v 0.06 to 0.4 against the door's -0.3
    // to -0.05. The mapping needs the save above, and the restore puts the sign back in picture
    // coordinates.
    iso.OnFace(iso.P(-0.45, 0.06, 50), iso.P(-0.45, 0.4, 50), iso.P(-0.45, 0.06, 14));
    if (agency) {  // a poster: a plane over the sea
        FlatRect(cr, 0.05, 0.05, 0.9, 0.9, {0.55, 0.80, 0.95});
        FlatRect(cr, 0.05, 0.7, 0.9, 0.25, kBlue, false);
        Polygon(cr, {{0.2, 0.45}, {0.8, 0.35}, {0.85, 0.42}, {0.25, 0.52}}, 1, 1);
        Set(cr, kWhite);
        cairo_fill(cr);
    } else {  // shelves of bottles behind the glass
        FlatRect(cr, 0.05, 0.05, 0.9, 0.9, {0.70, 0.88, 1.0});
        for (int i = 0; i < 3; ++i) FlatRect(cr, 0.15 + 0.25 * i, 0.45, 0.15, 0.35, i == 1 ? kPink : kCyan);
    }
    cairo_restore(cr);
    // The sign over the corner.
    Pt c = iso.P(-0.45, -0.45, 84);
    const double r = 24 * iso.S();
    if (agency) {
        Circle(cr, c.x, c.y, r);
        FillStroke(cr, {0.35, 0.65, 0.95}, kOutline, 2.5);
        for (double k : {-0.45, 0.15}) {
            cairo_save(cr);
            cairo_translate(cr, c.x + k * r, c.y - 0.1 * r);
            cairo_scale(cr, r * 0.35, r * 0.25);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            Set(cr, kGreen);
            cairo_fill(cr);
        }
        cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else {
        RoundRect(cr, c.x - r, c.y - r, 2 * r, 2 * r, 8);
        FillStroke(cr, kWhite, kOutline, 2.5);
        RoundRect(cr, c.x - r * 0.4, c.y - r * 0.2, r * 0.8, r * 0.9, 5);
        FillStroke(cr, kPink, kOutline, 2);
        cairo_rectangle(cr, c.x - r * 0.15, c.y - r * 0.55, r * 0.3, r * 0.35);
        FillStroke(cr, kWoodLight, kOutline, 1.5);
    }
}

}  // namespace

// Draws the agency when the colour says so and the item shop for anything else. The painter
// captures its surroundings by reference, here and in the other Draw functions, so it has to run
// before DrawRounded returns.
void DrawStreetBuilding(cairo_t* cr, const SpriteSpec& s) {
    DrawRounded(cr, s, [&](cairo_t* own) {
        // The building stands on the cell whose bottom corner its owner places at (182, 191)
        // (tour agency) or (108, 166) (item shop) of the picture.
        const bool agency = s.colour == "agency";
        // Subtracting 55 moves from the cell's bottom corner up to the origin, giving (182, 136)
        // for the agency and (108, 111) for the item shop.
        Iso iso(own, agency ? Pt{182, 191 - 55} : Pt{108, 166 - 55}, agency ? 1.15 : 0.9);
        StreetBuilding(iso, agency);
    });
}

// The pool and the aquarium are matched by their full names; any other colour is read as a family
// with an optional look after the dot. The return inside the painter ends only the painter, after
// the two-by-two pool has been drawn at its fixed origin.
void DrawHall(cairo_t* cr, const SpriteSpec& s) {
    DrawRounded(cr, s, [&](cairo_t* own) {
        const double w = s.width, h = s.height;
        if (s.colour == "pool") {
            Iso iso(own, {214, 254 - 55}, 1.0);
            Pool(iso);
            return;
        }
        // A picture 220 wide or more is drawn at full size and never enlarged. A narrower one
        // shrinks in proportion, so 176 gives a scale of 0.8.
        Iso iso(own, {w / 2, h - 55}, std::min(1.0, w / 220));
        if (s.colour == "aquarium")
            Aquarium(iso);
        else
            Hall(iso, Before(s.colour, '.'), s.colour == "note.disco2" ? 1 : 0);
    });
}

// Splits the colour twice, into thing, family and look. For "mic.note.alt2" the thing is mic, the
// family note and the look 2. Any look other than alt and alt2 counts as 0.
void DrawProp(cairo_t* cr, const SpriteSpec& s) {
    const std::string thing = Before(s.colour, '.'), rest = After(s.colour, '.');
    const std::string family = Before(rest, '.'), look = After(rest, '.');
    DrawRounded(cr, s, [&](cairo_t* own) { Prop(own, s, thing, family, look == "alt" ? 1 : look == "alt2" ? 2 : 0); });
}

// Draws one sprite of a deluxe room from a colour such as "bed2.3", meaning the pair bed in room
// style 3. The sign is flat and handled first. A piece that is neither the sign nor in the table
// draws nothing.
void DrawDeluxePart(cairo_t* cr, const SpriteSpec& s) {
    const std::string piece = Before(s.colour, '.');
    const int n = std::atoi(After(s.colour, '.').c_str());
    // Where each piece's top left lies from the room's bottom corner, as the room places it.
    struct Place {
        const char* piece;
        // The offset from the room's bottom corner to the sprite's top left, followed by the
        // DeluxeRoom bit that paints the piece.
        double dx, dy;
        int mask;
    };
    // These offsets have to agree with where the room puts its sprites, or the pieces no longer
    // line up. The two beds share one place, as do the two overlays, so one can stand in for the
    // other without moving.
    static const Place kPlaces[] = {{"far", -212, -229, 1},   {"back", -108, -176, 2},  {"middle", -70, -184, 4},
                                    {"front", -70, -80, 8},   {"bed1", -170, -178, 16}, {"bed2", -170, -178, 32},
                                    {"useda", -50, -113, 64}, {"usedb", -50, -113, 128}};
    if (piece == "sign") {
        DrawRounded(cr, s, [&](cairo_t* own) { DeluxeSign(own, s.width, s.height, n); });
        return;
    }
    for (const Place& p : kPlaces) {
        if (piece != p.piece) continue;
        DrawRounded(cr, s, [&](cairo_t* own) {
            // Negating the offset gives the room's corner inside this picture, and 55 less in y
            // gives the origin. For "back" the corner is at (108, 176) and the origin at (108,
            // 121).
            Iso iso(own, {-p.dx, -p.dy - 55}, 1.0);
            DeluxeRoom(iso, n, p.mask);
        });
    }
}

// Each piece has its own fixed origin, written as the cell's bottom corner less 55 like the rooms
// above. The number after the dot picks the tile colour and is used by main and far alone. A piece
// with none of the names listed is drawn as the open door.
void DrawBathroomPart(cairo_t* cr, const SpriteSpec& s) {
    const std::string piece = Before(s.colour, '.');
    const int kind = std::atoi(After(s.colour, '.').c_str());
    DrawRounded(cr, s, [&](cairo_t* own) {
        if (piece == "main") {
            Iso iso(own, {110, 178 - 55}, 1.0);
            BathMain(iso, kind);
        } else if (piece == "far") {
            Iso iso(own, {219, 233 - 55}, 1.0);
            BathFar(iso, kind);
        } else if (piece == "pairback") {
            Iso iso(own, {218, 288 - 55}, 1.0);
            BathPairBack(iso);
        } else if (piece == "pairfront") {
            Iso iso(own, {110, 172 - 55}, 1.0);
            BathPairFront(iso);
        } else if (piece == "toilet") {
            Iso iso(own, {110, 176 - 55}, 1.0);
            ToiletCubicle(iso);
        } else {
            OpenDoor(own, s.width, s.height);
        }
    });
}

// Chooses first by style and then by colour, with a fallback at both levels: an unlisted batm is
// the cash machine, a bgate other than the beam is a pillar, and an unlisted style goes to the
// studio pieces.
void DrawServicePart(cairo_t* cr, const SpriteSpec& s) {
    DrawRounded(cr, s, [&](cairo_t* own) {
        const double w = s.width, h = s.height;
        if (s.style == "batm") {
            Iso iso(own, {w / 2, h - 55}, 1.0);
            if (s.colour == "vending")
                VendingMachine(iso);
            else if (s.colour == "massage")
                MassageChair(iso);
            else
                CashMachine(iso);
        } else if (s.style == "bballoon") {
            if (s.colour == "base") {
                Iso iso(own, {94, 88 - 55}, 0.6);
                BalloonBase(iso);
            } else {
                // Whatever is not the base is read as a balloon type number, which decides only
                // the envelope's colour.
                BalloonEnvelope(own, w, h, std::atoi(s.colour.c_str()));
            }
        } else if (s.style == "bgate") {
            if (s.colour == "beam") {
                Iso iso(own, {78, 100 - 55}, 0.7);
                GateBeam(iso);
            } else {
                GatePillar(own, w, h);
            }
        } else {
            StudioPiece(own, s);
        }
    });
}

// Shrinks a complete two-cell building into one picture by running the same painters as the room
// sprites, so a change to a room shows in its icon too. Any colour that does not start with the
// word deluxe gives the shared bathroom.
void DrawWholeBuildingIcon(cairo_t* cr, const SpriteSpec& s) {
    DrawRounded(cr, s, [&](cairo_t* own) {
        // Both cells at a little over half size, the second cell up and to the left.
        const double scale = 0.5;
        // At half scale the origin moves right by 27.5, so the near cell and the one to its upper
        // left balance around the middle. It also sits 8 + 27.5 + 13.5 = 49 above the bottom edge.
        // A 200 by 150 icon gets (127.5, 101).
        Iso iso(own, {s.width / 2 + 110 * scale * 0.5, s.height - 8 - 55 * scale - 27 * scale}, scale);
        if (Before(s.colour, '.') == "deluxe") {
            const int n = std::atoi(After(s.colour, '.').c_str());
            // All the furniture with the pair bed, but neither bit 64 nor 128, so the icon shows
            // the room tidy.
            DeluxeRoom(iso, n, 1 | 2 | 4 | 8 | 32);
        } else {
            // Back before front, since the ledge stands nearest the viewer.
            BathPairBack(iso);
            BathPairFront(iso);
        }
    });
}

}  // namespace art
