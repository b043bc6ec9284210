#include "building_art.h"

#include <cstdint>

#include "iso.h"
#include "paint.h"
#include "scenery_art.h"

namespace art {
namespace {

constexpr const char* kEmblems[] = {"bed",  "bath", "desk",   "cup",  "cake",   "food",  "note",
                                    "ball", "paw",  "flower", "coin", "screen", "cross", "gift"};

uint32_t Mix(uint32_t h) {
    h *= 2654435761u;
    return h ^ (h >> 15);
}

// A quad on the back-left wall (v = 0.5 side) or the back-right wall (u = 0.5 side) of a
// cell, from a to b along the wall and z0 to z1 up it.
void LeftWallQuad(Iso& iso, double v, double a, double b, double z0, double z1, Rgb c) {
    iso.Poly({iso.P(a, v, z0), iso.P(b, v, z0), iso.P(b, v, z1), iso.P(a, v, z1)}, c);
}
void RightWallQuad(Iso& iso, double u, double a, double b, double z0, double z1, Rgb c) {
    iso.Poly({iso.P(u, a, z0), iso.P(u, b, z0), iso.P(u, b, z1), iso.P(u, a, z1)}, c);
}

// The two back walls of a one-cell building, hgt units high, with a darker skirting.
void BackWalls(Iso& iso, double hgt, Rgb wall, Rgb skirting) {
    iso.Box(-0.5, 0.5, 0.44, 0.5, 0, hgt, wall);
    iso.Box(0.44, 0.5, -0.5, 0.44, 0, hgt, Lighter(wall, 0.08));
    LeftWallQuad(iso, 0.44, -0.5, 0.44, 0, 7, skirting);
    RightWallQuad(iso, 0.44, -0.5, 0.44, 0, 7, Darker(skirting, 0.1));
}

void FloorDiamond(Iso& iso, double inset, Rgb c) {
    const double a = 0.5 - inset;
    iso.Poly({iso.P(-a, -a), iso.P(a, -a), iso.P(a, a), iso.P(-a, a)}, c);
}

// --- guest room --------------------------------------------------------------------

constexpr Pt kRoomGround{110, 123};  // cell centre inside the room body (220 x 178)
const Rgb kRoomWall{0.96, 0.88, 0.74};
const Rgb kRoomCarpet{0.70, 0.45, 0.38};
const Rgb kBlanket{0.36, 0.55, 0.85};
const Rgb kSheet{0.98, 0.97, 0.94};

// The bed stands with its headboard against the back-left wall.
constexpr double kBedU0 = -0.05, kBedU1 = 0.35, kBedV0 = -0.15, kBedV1 = 0.44;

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
    iso.Box(kBedU0, kBedU1, kBedV0, 0.40, 0, 14, kWood);
    iso.Box(kBedU0 + 0.01, kBedU1 - 0.01, kBedV0 + 0.01, 0.39, 14, 22, kSheet);
    iso.Box(kBedU0 + 0.005, kBedU1 - 0.005, kBedV0 + 0.005, 0.2, 14, 24, kBlanket);
    iso.Box(0.0, 0.3, 0.27, 0.37, 22, 28, kWhite);
    // Night stand with a lamp between the bed and the right wall.
    iso.Box(0.36, 0.44, 0.28, 0.44, 0, 20, kWoodLight);
    iso.Cylinder(0.40, 0.36, 0.012, 20, 30, kGoldDark);
    iso.Cylinder(0.40, 0.36, 0.045, 30, 40, kCream);
}

// Left behind by a guest: a shirt on a hanger and a hat on a hook above the bed.
void RoomUsedA(Iso& iso) {
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    Pt o = iso.P(0.06, 0.44, 62), a = iso.P(0.30, 0.44, 62), b = iso.P(0.06, 0.44, 38);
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
    cairo_restore(cr);
    FillStroke(cr, kRed, kOutline, iso.Line());
    iso.Ball(iso.P(0.38, 0.44, 56), 7, kWoodLight);
}

// A slept-in bed: the blanket thrown back and a book on it.
void RoomUsedB(Iso& iso) {
    iso.Poly({iso.P(kBedU0 + 0.02, kBedV0 + 0.02, 24), iso.P(kBedU1 - 0.02, kBedV0 + 0.02, 24),
              iso.P(kBedU1 - 0.04, 0.12, 30), iso.P(0.18, 0.22, 26), iso.P(kBedU0 + 0.03, 0.08, 30)},
             Darker(kBlanket, 0.05));
    iso.Poly({iso.P(0.12, 0.12, 30), iso.P(0.26, 0.06, 30), iso.P(0.31, 0.10, 24), iso.P(0.18, 0.18, 24)},
             Lighter(kBlanket, 0.3));
    iso.Box(0.05, 0.15, 0.25, 0.33, 28, 31, kRed);
}

// The plaque by the room saying who sleeps there: one guest or a guest with company.
void RoomSign(cairo_t* cr, double w, double h, int people) {
    cairo_move_to(cr, w * 0.3, 2);
    cairo_line_to(cr, w * 0.3, h * 0.25);
    cairo_move_to(cr, w * 0.7, 2);
    cairo_line_to(cr, w * 0.7, h * 0.25);
    Set(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundRect(cr, 3, h * 0.22, w - 6, h * 0.72, 5);
    FillStroke(cr, kCream, kGoldDark, 2);
    const Rgb kColours[] = {kBlue, kPink};
    for (int i = 0; i < people; ++i) {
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

void DeskHalf(Iso& iso, double u0, double u1, bool serving, Rgb sign, bool in) {
    cairo_t* cr = iso.cr_;
    // Front panel with an arrow pointing into (check-in) or out of the hotel.
    cairo_save(cr);
    iso.OnFace(iso.P(u0 + 0.04, -0.12, 30), iso.P(u1 - 0.04, -0.12, 30), iso.P(u0 + 0.04, -0.12, 8));
    RoundRect(cr, 0, 0, 1, 1, 0.15);
    cairo_restore(cr);
    FillStroke(cr, sign, kOutline, iso.Line());
    cairo_save(cr);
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
    cairo_arc(cr, bell.x, bell.y, 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillStroke(cr, kGold, kOutline, 1.5);
    if (serving) {
        iso.Poly(
            {iso.P(mid, -0.06, 40), iso.P(mid + 0.12, -0.06, 40), iso.P(mid + 0.12, 0.06, 40), iso.P(mid, 0.06, 40)},
            kPaper);
        Pt glow = iso.P(mid + 0.05, 0.12, 58);
        cairo_pattern_t* p = cairo_pattern_create_radial(glow.x, glow.y, 2, glow.x, glow.y, 26);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
        cairo_set_source(cr, p);
        Circle(cr, glow.x, glow.y, 26);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    iso.Cylinder(mid + 0.05, 0.12, 0.01, 40, 52, kGoldDark);
    iso.Cylinder(mid + 0.05, 0.12, 0.05, 52, 60, serving ? Rgb{1.0, 0.93, 0.55} : Darker(kCream, 0.15));
}

void Desk(Iso& iso, bool checkOutServing, bool checkInServing) {
    iso.Shadow(0.5);
    // Low back shelf with room keys, then the counter across the cell.
    iso.Box(-0.44, 0.44, 0.30, 0.44, 0, 34, kWood);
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

struct ShopColours {
    Rgb wall, awning, counter;
};

ShopColours ColoursFor(const std::string& emblem) {
    uint32_t h = 0;
    for (char c : emblem) h = h * 31 + uint8_t(c);
    h = Mix(h);
    static const Rgb kWalls[] = {
        kCream, {0.80, 0.90, 1.0}, {1.0, 0.85, 0.85}, {0.85, 0.95, 0.80}, {1.0, 0.92, 0.70}, {0.90, 0.85, 1.0}};
    static const Rgb kAwnings[] = {kRed, kBlue, kGreen, kOrange, kPink, {0.55, 0.30, 0.70}};
    return {kWalls[h % 6], kAwnings[(h / 6) % 6], kWoodLight};
}

// Small goods on shelves and counters: a dab of the emblem's colours.
Rgb GoodsColour(const std::string& emblem, int i) {
    if (emblem == "cake") return i % 2 ? kPink : kCream;
    if (emblem == "cup") return i % 2 ? kWhite : kWood;
    if (emblem == "food") return i % 2 ? kOrange : kRed;
    if (emblem == "flower") return i % 2 ? kPink : kRed;
    if (emblem == "note") return i % 2 ? kWood : kGoldDark;
    if (emblem == "ball") return i % 2 ? kOrange : kBlue;
    if (emblem == "paw") return i % 2 ? kWoodLight : kGrey;
    if (emblem == "coin") return i % 2 ? kGold : kCyan;
    if (emblem == "screen") return i % 2 ? kGrey : kBlue;
    if (emblem == "cross") return i % 2 ? kWhite : kRed;
    if (emblem == "bath") return i % 2 ? kCyan : kWhite;
    return i % 2 ? kRed : kGreen;
}

void ShopBody(Iso& iso, const std::string& emblem) {
    const ShopColours c = ColoursFor(emblem);
    BackWalls(iso, 58, c.wall, Darker(c.awning, 0.2));
    // One shelf along each wall with goods on it.
    iso.Box(-0.42, 0.38, 0.38, 0.44, 24, 27, kWood);
    iso.Box(0.38, 0.44, -0.42, 0.38, 24, 27, kWood);
    for (int i = 0; i < 3; ++i) {
        double t = -0.1 + i * 0.16;
        iso.Box(t, t + 0.09, 0.40, 0.44, 27, 37, GoodsColour(emblem, i));
        iso.Box(0.40, 0.44, t, t + 0.09, 27, 37, GoodsColour(emblem, i + 1));
    }
    // Awning along the top of both walls: one band, its white stripes filled in unlined.
    iso.Poly({iso.P(-0.5, 0.44, 58), iso.P(0.44, 0.44, 58), iso.P(0.36, 0.36, 48), iso.P(-0.5, 0.36, 48)}, c.awning);
    iso.Poly({iso.P(0.44, -0.5, 58), iso.P(0.44, 0.44, 58), iso.P(0.36, 0.36, 48), iso.P(0.36, -0.5, 48)},
             Darker(c.awning, 0.1));
    cairo_t* cr = iso.cr_;
    for (int i = 0; i < 4; ++i) {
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
    Set(cr, kWhite);
    cairo_fill(cr);
    Pt left = iso.P(-0.25, 0.44, 40), right = iso.P(0.44, -0.25, 40);
    DrawEmblem(iso.cr_, left.x, left.y - 2, 13, emblem);
    DrawEmblem(iso.cr_, right.x, right.y - 2, 13, emblem);
}

void ShopCounter(Iso& iso, const std::string& emblem) {
    const ShopColours c = ColoursFor(emblem);
    iso.Shadow(0.34);
    iso.Box(-0.3, 0.3, -0.12, 0.12, 0, 32, c.awning);
    iso.Box(-0.32, 0.32, -0.14, 0.14, 32, 36, c.counter);
    Pt badge = iso.P(0.0, -0.12, 16);
    DrawEmblem(iso.cr_, badge.x, badge.y, 10, emblem);
    // Till at one end, goods along the rest of the top.
    iso.Box(0.14, 0.28, -0.06, 0.08, 36, 46, kGrey);
    iso.Box(0.16, 0.26, -0.02, 0.06, 46, 52, Darker(kGrey, 0.2));
    for (int i = 0; i < 3; ++i) {
        double u = -0.26 + i * 0.12;
        iso.Box(u, u + 0.07, -0.05, 0.05, 36, 44, GoodsColour(emblem, i));
    }
}

void ShopStand(Iso& iso, const std::string& emblem) {
    iso.Shadow(0.14);
    iso.Cylinder(0, 0, 0.11, 0, 22, kWood);
    iso.Cylinder(0, 0, 0.13, 22, 26, kWoodLight);
    Pt top = iso.P(0, 0, 44);
    DrawEmblem(iso.cr_, top.x, top.y, 14, emblem);
}

// Draws a part on its own surface and rounds its colours to 5 bits and its coverage to 16
// steps before placing it: the pictures keep their look and pack into far fewer bytes.
template <typename Fn>
void DrawRounded(cairo_t* cr, const SpriteSpec& s, Fn draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width, s.height);
    cairo_t* own = cairo_create(surface);
    cairo_set_line_join(own, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(own, CAIRO_LINE_CAP_ROUND);
    draw(own);
    cairo_destroy(own);
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < s.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < s.width; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            const uint32_t qa = a == 0 ? 0 : (a * 15 + 127) / 255 * 17;
            if (qa == 0) {
                row[x] = 0;
                continue;
            }
            uint32_t out = qa << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t straight = std::min(255u, ((p >> shift) & 255) * 255 / a);
                const uint32_t rounded = (straight & 0xF8) | 0x04;
                out |= (rounded * qa / 255) << shift;
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(surface);
}

}  // namespace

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
    static const Place kPlaces[] = {{"body", 0, 0}, {"useda", 64, 21}, {"usedb", 60, 45}};
    if (s.colour == "sign1" || s.colour == "sign2") {
        RoomSign(cr, s.width, s.height, s.colour == "sign2" ? 2 : 1);
        return;
    }
    for (const Place& p : kPlaces) {
        if (s.colour != p.part) continue;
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
    const int bits = s.colour.empty() ? 0 : (s.colour[0] - '0') & 3;
    DrawRounded(cr, s, [&](cairo_t* own) {
        Iso iso(own, kDeskGround, 1.0);
        Desk(iso, bits & 2, bits & 1);
    });
}

void DrawShopPart(cairo_t* cr, const SpriteSpec& s) {
    const size_t dot = s.colour.find('.');
    const std::string piece = s.colour.substr(0, dot);
    std::string emblem = dot == std::string::npos ? "" : s.colour.substr(dot + 1);
    if (!IsShopEmblem(emblem)) emblem = "gift";
    DrawRounded(cr, s, [&](cairo_t* own) {
        const double w = s.width, h = s.height;
        if (piece == "body") {
            // The body fills the cell: its bottom is the cell's bottom corner.
            Iso iso(own, {w / 2, h - 55}, std::min(1.0, w / 220));
            ShopBody(iso, emblem);
        } else if (piece == "counter") {
            const double scale = std::min(1.0, w / 120);
            Iso iso(own, {w / 2, h - 30 * scale}, scale);
            ShopCounter(iso, emblem);
        } else if (piece == "stand") {
            const double scale = std::min(1.0, w / 72);
            Iso iso(own, {w / 2, h - 12 * scale}, scale);
            ShopStand(iso, emblem);
        } else {
            const double r = std::min(w, h) * 0.42;
            DrawEmblem(own, w / 2, h / 2, r, emblem);
        }
    });
}

}  // namespace art
