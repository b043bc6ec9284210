/*
 * Draws decorations, fixed scenery and building icons as isometric pictures. DrawDecoration splits
 * the sprite's colour text into a kind and a theme, derives a scale and ground point from the
 * picture's size, and calls the routine for that kind. ThemeOf supplies the colours, and a hash of
 * the sprite id picks small variations, so the same id gives the same picture each time. There is
 * no depth test: what is drawn later covers what is there, so the order of calls inside a routine
 * matters. DrawDecoration and DrawBuildingIcon both use ShopBlock, which ends with DrawEmblem.
 */
#include "scenery_art.h"

#include <cstdlib>
#include <string>

#include "iso.h"
#include "paint.h"

namespace art {
namespace {

// Colours of one decoration set.
struct Theme {
    // Only the fallback theme has kCream as main, so many drawing routines test for that value to
    // swap in another material such as wood or grey stone; giving another theme a kCream main
    // would trigger those swaps too.
    Rgb main, second, accent, leaf;
};

Theme ThemeOf(const std::string& name) {
    if (name == "modern") return {{0.92, 0.93, 0.95}, {0.40, 0.44, 0.50}, kCyan, {0.30, 0.66, 0.40}};
    if (name == "golden") return {kGold, kGoldDark, kWhite, {0.86, 0.70, 0.20}};
    if (name == "rustic") return {kWood, {0.45, 0.30, 0.16}, kGreen, {0.40, 0.62, 0.25}};
    if (name == "royal") return {{0.55, 0.30, 0.70}, kGold, kRed, {0.25, 0.55, 0.30}};
    if (name == "spring") return {{1.0, 0.75, 0.82}, {0.70, 0.88, 0.55}, kPink, {0.50, 0.80, 0.40}};
    if (name == "summer") return {kCyan, {1.0, 0.90, 0.45}, kOrange, {0.25, 0.75, 0.35}};
    if (name == "autumn") return {kOrange, {0.55, 0.32, 0.15}, kRed, {0.92, 0.50, 0.12}};
    if (name == "winter") return {{0.90, 0.95, 1.0}, {0.55, 0.70, 0.88}, kBlue, {0.80, 0.90, 0.95}};
    if (name == "cosy") return {{0.80, 0.30, 0.25}, kCream, kOrange, {0.35, 0.62, 0.30}};
    if (name == "grand") return {{0.55, 0.10, 0.15}, kGold, kCream, {0.20, 0.50, 0.28}};
    if (name == "little") return {{0.70, 0.85, 1.0}, {1.0, 0.85, 0.60}, kPink, {0.55, 0.85, 0.50}};
    if (name == "garden") return {{0.78, 0.45, 0.28}, {0.45, 0.70, 0.30}, {1.0, 0.90, 0.30}, kGreen};
    return {kCream, kWood, kRed, kGreen};  // classic and the plain pieces
}

// Unsigned arithmetic wraps, so the product has no signed overflow. The shift mixes high bits into
// the low ones, which the callers read with remainders such as h % 2 and h % 3.
uint32_t Hash(int id) {
    uint32_t h = uint32_t(id) * 2654435761u;
    return h ^ (h >> 13);
}

// Flat drawing on a face already mapped to the unit square: line widths in face units.
void FaceLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_save(cr);
    // Cairo fixes points in device space as they are added, so dropping the matrix here does not
    // move the line; it makes width count in pixels and keeps a slanted face from skewing the pen.
    cairo_identity_matrix(cr);
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FaceRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    Set(cr, c);
    cairo_fill(cr);
}

// Keeps a fill in face units but the outline in pixels.
void FaceFillStroke(cairo_t* cr, Rgb c, double width) {
    Set(cr, c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Set(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Sets n balls evenly on a flat ellipse, turned by 0 to 0.6 radians from the hash, then a lighter
// ball over the middle where they meet. r is in pixels, so callers apply the scale; with r = 100
// the crown reaches at most 125 to each side and 100 up and down.
void Leaves(Iso& iso, Pt c, double r, Rgb leaf, int n, uint32_t h) {
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * M_PI / n + (h % 7) * 0.1;
        iso.Ball({c.x + cos(a) * r * 0.7, c.y + sin(a) * r * 0.45}, r * 0.55, leaf);
    }
    iso.Ball(c, r * 0.6, Lighter(leaf, 0.1));
}

void Flowers(Iso& iso, Pt c, double spread, int n, const Theme& t, uint32_t h) {
    const Rgb colours[] = {t.accent, kWhite, kGold, kPink, kRed};
    for (int i = 0; i < n; ++i) {
        // The cast to int comes before the subtraction because the unsigned remainder would wrap
        // below zero. With spread 40, dx runs from -40 to 40 in steps of 10 and dy from -10 to 10
        // in steps of 5; taking the shift modulo 16 keeps it within the 32-bit hash.
        double dx = (int((h >> (i % 16)) % 9) - 4) / 4.0 * spread,
               dy = (int((h >> ((i + 5) % 16)) % 5) - 2) / 4.0 * spread * 0.5;
        Pt p{c.x + dx, c.y + dy};
        Circle(iso.cr_, p.x, p.y, 4.5 * iso.S() + 1.5);
        FillStroke(iso.cr_, colours[(i + h) % 5], kOutline, 1.2);
        Circle(iso.cr_, p.x, p.y, 1.6 * iso.S() + 0.5);
        Set(iso.cr_, kGold);
        cairo_fill(iso.cr_);
    }
}

// --- decorations -------------------------------------------------------------------

void PottedPlant(Iso& iso, const Theme& t, double top, uint32_t h) {
    iso.Shadow(0.22);
    iso.Cylinder(0, 0, 0.18, 0, 36, t.second);
    // Uses the same 150 and 75 factors as Iso::Cylinder, so the soil with radius 0.14 lies centred
    // inside the pot's rim of 0.18.
    iso.EllipsePath(iso.P(0, 0, 36), 150 * iso.S() * 0.14, 75 * iso.S() * 0.14);
    Set(iso.cr_, {0.35, 0.22, 0.12});
    cairo_fill(iso.cr_);
    // The crown is 70, 78, 86 or 94 units high by the hash, unless there is less room: with top =
    // 90 it is cut to 60.
    double crown = std::min(top - 30, 70.0 + (h % 4) * 8);
    Pt c = iso.P(0, 0, 36 + crown * 0.55);
    Leaves(iso, c, crown * 0.5 * iso.S(), t.leaf, 5 + h % 3, h);
    if (h % 2) Flowers(iso, c, crown * 0.3 * iso.S(), 3, t, h);
}

void FloorLamp(Iso& iso, const Theme& t, double top) {
    double hgt = std::min(top - 8, 150.0);
    iso.Shadow(0.16);
    Pt glow = iso.P(0, 0, hgt - 20);
    // The glow comes first so that the pole and shade lie over it. Its gradient reaches zero alpha
    // at 60 units, the circle's own radius, so no edge shows.
    cairo_pattern_t* p = cairo_pattern_create_radial(glow.x, glow.y, 2, glow.x, glow.y, 60 * iso.S());
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(iso.cr_, p);
    Circle(iso.cr_, glow.x, glow.y, 60 * iso.S());
    cairo_fill(iso.cr_);
    cairo_pattern_destroy(p);
    iso.Cylinder(0, 0, 0.12, 0, 8, t.second);
    iso.Box(-0.02, 0.02, -0.02, 0.02, 8, hgt - 30, kGrey);
    Pt a = iso.P(0, 0, hgt), b = iso.P(0, 0, hgt - 36);
    double r0 = 14 * iso.S(), r1 = 30 * iso.S();
    cairo_move_to(iso.cr_, a.x - r0, a.y);
    cairo_line_to(iso.cr_, a.x + r0, a.y);
    cairo_line_to(iso.cr_, b.x + r1, b.y);
    cairo_line_to(iso.cr_, b.x - r1, b.y);
    cairo_close_path(iso.cr_);
    FillStroke(iso.cr_, t.main, kOutline, iso.Line());
    iso.EllipsePath(b, r1, r1 * 0.3);
    FillStroke(iso.cr_, {1.0, 0.95, 0.6}, kOutline, iso.Line());
}

void FlowerBed(Iso& iso, const Theme& t, uint32_t h) {
    iso.Shadow(0.42);
    iso.Box(-0.36, 0.36, -0.3, 0.3, 0, 20, t.second);
    iso.Poly({iso.P(-0.32, -0.26, 20), iso.P(0.32, -0.26, 20), iso.P(0.32, 0.26, 20), iso.P(-0.32, 0.26, 20)},
             {0.42, 0.28, 0.16});
    for (int i = 0; i < 12; ++i) {
        double u = -0.25 + 0.16 * (i % 4), v = -0.18 + 0.18 * (i / 4);
        Pt p = iso.P(u, v, 26);
        iso.Ball(p, 7 * iso.S(), t.leaf);
    }
    Flowers(iso, iso.P(0, 0, 32), 70 * iso.S(), 10, t, h);
}

void FishTank(Iso& iso, const Theme& t, double top, uint32_t h) {
    double z1 = std::min(top - 6, 100.0);
    iso.Shadow(0.36);
    iso.Box(-0.34, 0.34, -0.16, 0.16, 0, 32, t.second);
    iso.Box(-0.32, 0.32, -0.14, 0.14, 32, z1, {0.55, 0.85, 0.95}, 0.75);
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    // Maps the unit square onto the tank's front pane with y running down, so y = 0 is the rim at
    // z1 and y = 1 the base at 32. The save and restore around it are needed because OnFace
    // multiplies into the current matrix.
    iso.OnFace(iso.P(-0.32, -0.14, z1), iso.P(0.32, -0.14, z1), iso.P(-0.32, -0.14, 32));
    for (int i = 0; i < 3; ++i) {
        // Places fish at x = 0.2, 0.48 and 0.76 and at a depth of 0.3, 0.48 or 0.66, which keeps
        // them above the sand that starts at 0.82.
        double x = 0.2 + 0.28 * i, y = 0.3 + 0.18 * ((h >> i) % 3);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 0.09, 0.07);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_move_to(cr, x + 0.08, y);
        cairo_line_to(cr, x + 0.15, y - 0.06);
        cairo_line_to(cr, x + 0.15, y + 0.06);
        cairo_close_path(cr);
        FaceFillStroke(cr, i == 1 ? t.accent : kOrange, 1.2);
    }
    FaceRect(cr, 0.05, 0.82, 0.9, 0.14, {0.90, 0.82, 0.55});
    for (int i = 0; i < 3; ++i) FaceLine(cr, 0.15 + 0.3 * i, 0.82, 0.13 + 0.3 * i, 0.55, kGreen, 2.5 * iso.S() + 1);
    cairo_restore(cr);
}

// The viewer looks from low u and low v, so the back and the far arm are drawn first, the seat and
// cushions next, and the near arm at low u after them, where it covers the end of the seat.
void Sofa(Iso& iso, const Theme& t) {
    iso.Shadow(0.4);
    iso.Box(-0.36, 0.36, 0.1, 0.2, 0, 62, t.main);
    iso.Box(0.26, 0.36, -0.2, 0.1, 0, 42, t.main);
    iso.Box(-0.26, 0.26, -0.2, 0.1, 0, 28, t.main);
    iso.Poly({iso.P(-0.24, -0.18, 28), iso.P(-0.01, -0.18, 28), iso.P(-0.01, 0.08, 28), iso.P(-0.24, 0.08, 28)},
             Lighter(t.main, 0.25));
    iso.Poly({iso.P(0.01, -0.18, 28), iso.P(0.24, -0.18, 28), iso.P(0.24, 0.08, 28), iso.P(0.01, 0.08, 28)},
             Lighter(t.main, 0.25));
    iso.Box(-0.36, -0.26, -0.2, 0.1, 0, 42, t.main);
    iso.Ball(iso.P(0.2, 0.05, 40), 8 * iso.S(), t.accent);
}

void Fountain(Iso& iso, const Theme& t, double top) {
    double hgt = std::min(top - 10, 80.0);
    iso.Shadow(0.42);
    // Basin, water, stem and dish are stacked from the ground up so that each stands in front of
    // the one below. The fallback theme's cream gives way to grey.
    iso.Cylinder(0, 0, 0.38, 0, 24, t.main == kCream ? kGrey : t.main);
    Pt w = iso.P(0, 0, 24);
    iso.EllipsePath(w, 150 * iso.S() * 0.32, 75 * iso.S() * 0.32);
    FillStroke(iso.cr_, {0.45, 0.78, 0.95}, {0.25, 0.55, 0.80}, 1.5);
    iso.Cylinder(0, 0, 0.06, 24, hgt - 10, t.second);
    iso.Cylinder(0, 0, 0.16, hgt - 10, hgt - 4, t.main == kCream ? kGrey : t.main);
    cairo_t* cr = iso.cr_;
    Pt jet = iso.P(0, 0, hgt + 4);
    cairo_set_line_width(cr, std::max(2.0, 3 * iso.S()));
    Set(cr, {0.75, 0.92, 1.0});
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, jet.x, jet.y);
        cairo_curve_to(cr, jet.x + side * 20 * iso.S(), jet.y - 16 * iso.S(), jet.x + side * 34 * iso.S(), jet.y,
                       w.x + side * 40 * iso.S(), w.y - 4 * iso.S());
        cairo_stroke(cr);
    }
    Circle(cr, jet.x, jet.y - 4 * iso.S(), 5 * iso.S() + 1);
    Set(cr, kWhite, 0.9);
    cairo_fill(cr);
}

// hgt is in pixels here, already scaled. The body takes 0.75 of it and the head is centred at
// 0.86: for hgt = 100 the body ends at 75 and the head spans 73 to 99, overlapping so that no gap
// shows.
void Figure(Iso& iso, Pt base, double hgt, Rgb c) {
    cairo_t* cr = iso.cr_;
    double s = iso.S();
    cairo_move_to(cr, base.x - 14 * s, base.y);
    cairo_curve_to(cr, base.x - 16 * s, base.y - hgt * 0.5, base.x - 8 * s, base.y - hgt * 0.75, base.x,
                   base.y - hgt * 0.75);
    cairo_curve_to(cr, base.x + 8 * s, base.y - hgt * 0.75, base.x + 16 * s, base.y - hgt * 0.5, base.x + 14 * s,
                   base.y);
    cairo_close_path(cr);
    FillStroke(cr, c, kOutline, iso.Line());
    iso.Ball({base.x, base.y - hgt * 0.86}, hgt * 0.13, c);
}

void Statue(Iso& iso, const Theme& t, double top) {
    double hgt = std::min(top - 6, 150.0);
    iso.Shadow(0.22);
    iso.Box(-0.17, 0.17, -0.17, 0.17, 0, 34, t.main == kGold ? kCream : kGrey);
    Rgb c = t.main == kCream ? Rgb{0.88, 0.88, 0.86} : t.main;
    // Figure wants pixels, so the height left above the 34-unit plinth is scaled here.
    Figure(iso, iso.P(0, 0, 34), (hgt - 34) * iso.S(), c);
}

// Back posts and rest come before the front legs and the seat, because parts at higher v are
// farther from the viewer. The seat starts at 20 units, exactly on top of the front legs.
void Bench(Iso& iso, const Theme& t) {
    Rgb wood = t.main == kCream ? kWood : t.main;
    iso.Shadow(0.36);
    iso.Box(-0.34, -0.3, 0.04, 0.1, 0, 54, t.second);
    iso.Box(0.3, 0.34, 0.04, 0.1, 0, 54, t.second);
    iso.Box(-0.36, 0.36, 0.07, 0.11, 32, 54, wood);
    iso.Box(-0.34, -0.3, -0.12, -0.08, 0, 20, t.second);
    iso.Box(0.3, 0.34, -0.12, -0.08, 0, 20, t.second);
    iso.Box(-0.36, 0.36, -0.13, 0.06, 20, 27, wood);
}

// A rug lies flat, so it casts no shadow and everything sits at height 1. Odd hashes get a rhombus
// in the middle, even ones an ellipse twice as wide as high, which is how a circle on the ground
// looks here.
void Rug(Iso& iso, const Theme& t, uint32_t h) {
    iso.Poly({iso.P(-0.42, -0.34, 1), iso.P(0.42, -0.34, 1), iso.P(0.42, 0.34, 1), iso.P(-0.42, 0.34, 1)}, t.main);
    iso.Poly({iso.P(-0.32, -0.25, 1), iso.P(0.32, -0.25, 1), iso.P(0.32, 0.25, 1), iso.P(-0.32, 0.25, 1)},
             t.main == t.second ? t.accent : t.second);
    if (h % 2)
        iso.Poly({iso.P(-0.2, 0, 1), iso.P(0, -0.16, 1), iso.P(0.2, 0, 1), iso.P(0, 0.16, 1)}, t.accent);
    else {
        iso.EllipsePath(iso.P(0, 0, 1), 40 * iso.S(), 20 * iso.S());
        FillStroke(iso.cr_, t.accent, kOutline, 1.5);
    }
}

void Painting(Iso& iso, const Theme& t, double top, uint32_t h) {
    double z1 = std::min(top - 6, 120.0);
    Rgb frame = t.main == kCream ? kGold : t.second;
    iso.Shadow(0.3);
    iso.Box(-0.24, -0.2, 0.02, 0.06, 0, z1 - 30, kWood);
    iso.Box(0.2, 0.24, 0.02, 0.06, 0, z1 - 30, kWood);
    iso.Box(-0.3, 0.3, -0.02, 0.02, 30, z1, frame);
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    iso.OnFace(iso.P(-0.27, -0.02, z1 - 6), iso.P(0.27, -0.02, z1 - 6), iso.P(-0.27, -0.02, 36));
    cairo_rectangle(cr, 0, 0, 1, 1);
    // Keeps the landscape inside the frame; the restore at the end drops the clip together with
    // the face mapping.
    cairo_clip(cr);
    FaceRect(cr, 0, 0, 1, 1, h % 2 ? Rgb{0.60, 0.82, 0.98} : Rgb{0.98, 0.86, 0.62});
    Circle(cr, 0.75, 0.28, 0.12);
    Set(cr, h % 2 ? kGold : kRed);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 1);
    cairo_curve_to(cr, 0.3, 0.45, 0.55, 0.5, 1, 0.7);
    cairo_line_to(cr, 1, 1);
    cairo_close_path(cr);
    Set(cr, t.leaf);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Bookshelf(Iso& iso, const Theme& t, double top, uint32_t h) {
    double z1 = std::min(top - 6, 130.0);
    Rgb wood = t.main == kCream ? kWood : t.second;
    iso.Shadow(0.35);
    iso.Box(-0.34, 0.34, -0.12, 0.12, 0, z1, wood);
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    iso.OnFace(iso.P(-0.31, -0.12, z1 - 6), iso.P(0.31, -0.12, z1 - 6), iso.P(-0.31, -0.12, 6));
    const Rgb books[] = {kRed, kBlue, kGreen, kGold, t.accent, kCream, kOrange};
    for (int shelf = 0; shelf < 3; ++shelf) {
        double y0 = shelf / 3.0 + 0.04, y1 = (shelf + 1) / 3.0 - 0.03;
        FaceRect(cr, 0, y0 - 0.03, 1, y1 - y0 + 0.06, Darker(wood, 0.45));
        double x = 0.03;
        // Books are added until x reaches 0.95, and the last is cut to end at 0.97 at most. As x
        // is below 0.95 inside the loop, a width of at least 0.02 remains. A step is 0.08 to 0.14,
        // so a shelf takes at most 12 books and the hash shifts stay below 32.
        for (int b = 0; x < 0.95; ++b) {
            double bw = 0.07 + 0.03 * ((h >> (b + shelf * 3)) % 3);
            double bh = (y1 - y0) * (0.7 + 0.1 * ((h >> b) % 3));
            cairo_rectangle(cr, x, y1 - bh, std::min(bw, 0.97 - x), bh);
            FaceFillStroke(cr, books[(b + shelf * 2 + h) % 7], 1.0);
            x += bw + 0.01;
        }
    }
    cairo_restore(cr);
}

void Piano(Iso& iso, const Theme& t) {
    Rgb body = t.main == kCream ? Rgb{0.16, 0.12, 0.12} : Darker(t.main, 0.1);
    iso.Shadow(0.38);
    iso.Box(-0.34, -0.3, -0.2, -0.16, 0, 36, body);
    iso.Box(0.3, 0.34, -0.2, -0.16, 0, 36, body);
    iso.Box(-0.36, 0.36, -0.02, 0.16, 0, 96, body);
    iso.Box(-0.36, 0.36, -0.22, -0.02, 36, 48, body);
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    iso.OnFace(iso.P(-0.34, -0.2, 48), iso.P(0.34, -0.2, 48), iso.P(-0.34, -0.04, 48));
    FaceRect(cr, 0, 0, 1, 1, kWhite);
    for (int k = 1; k < 14; ++k) FaceLine(cr, k / 14.0, 0, k / 14.0, 1, kGrey, 1);
    // Black keys straddle the borders between the 14 white ones. Within each group of seven,
    // borders 2 and 6 have none, as between E and F and between B and C when the row starts at C.
    // For k = 0 the key runs from 0.7 to 1.3 white-key widths.
    for (int k = 0; k < 13; ++k)
        if (k % 7 != 2 && k % 7 != 6) FaceRect(cr, (k + 0.7) / 14.0, 0.45, 0.6 / 14.0, 0.55, {0.1, 0.1, 0.1});
    cairo_restore(cr);
    iso.Box(-0.1, 0.1, -0.03, -0.02, 60, 80, kCream);
}

void GrandClock(Iso& iso, const Theme& t, double top) {
    double z1 = std::min(top - 6, 160.0);
    Rgb wood = t.main == kCream ? kWood : t.main;
    iso.Shadow(0.2);
    iso.Box(-0.13, 0.13, -0.1, 0.1, 0, z1, wood);
    cairo_t* cr = iso.cr_;
    cairo_save(cr);
    iso.OnFace(iso.P(-0.11, -0.1, z1 - 4), iso.P(0.11, -0.1, z1 - 4), iso.P(-0.11, -0.1, 8));
    // This inner save covers only the squeeze that turns a circle into the dial's ellipse, so the
    // hands below are again in face coordinates.
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.16);
    cairo_scale(cr, 0.38, 0.1);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    FaceFillStroke(cr, kPaper, 1.5);
    FaceLine(cr, 0.5, 0.16, 0.5, 0.1, kOutline, 2);
    FaceLine(cr, 0.5, 0.16, 0.7, 0.17, kOutline, 2);
    cairo_rectangle(cr, 0.25, 0.35, 0.5, 0.55);
    FaceFillStroke(cr, Darker(wood, 0.4), 1.2);
    FaceLine(cr, 0.5, 0.36, 0.55, 0.75, kGold, 2);
    cairo_save(cr);
    cairo_translate(cr, 0.56, 0.78);
    cairo_scale(cr, 0.12, 0.035);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    FaceFillStroke(cr, kGold, 1);
    cairo_restore(cr);
}

void Vase(Iso& iso, const Theme& t, double top, uint32_t h) {
    // Unlike in the routines that build from boxes, hgt is multiplied by the scale at once,
    // because the outline is drawn directly in pixels around the foot point b.
    double hgt = std::min(top - 6, 110.0) * iso.S();
    iso.Shadow(0.2);
    cairo_t* cr = iso.cr_;
    Pt b = iso.P(0, 0, 0);
    double r = 30 * iso.S();
    cairo_move_to(cr, b.x - r * 0.5, b.y);
    cairo_curve_to(cr, b.x - r * 1.4, b.y - hgt * 0.4, b.x - r * 0.2, b.y - hgt * 0.75, b.x - r * 0.4, b.y - hgt);
    cairo_line_to(cr, b.x + r * 0.4, b.y - hgt);
    cairo_curve_to(cr, b.x + r * 0.2, b.y - hgt * 0.75, b.x + r * 1.4, b.y - hgt * 0.4, b.x + r * 0.5, b.y);
    cairo_close_path(cr);
    FillStroke(cr, t.main, kOutline, iso.Line());
    cairo_rectangle(cr, b.x - r * 0.9, b.y - hgt * 0.42, r * 1.8, hgt * 0.08);
    Set(cr, h % 2 ? t.accent : t.second, 0.85);
    cairo_fill(cr);
    iso.EllipsePath({b.x, b.y - hgt}, r * 0.42, r * 0.14);
    FillStroke(cr, Darker(t.main, 0.3), kOutline, iso.Line());
}

void Tree(Iso& iso, const Theme& t, double top, uint32_t h) {
    double hgt = std::min(top - 4, 220.0);
    iso.Shadow(0.34);
    iso.Box(-0.04, 0.04, -0.04, 0.04, 0, hgt * 0.45, {0.50, 0.32, 0.16});
    double r = std::min(hgt * 0.32, 60.0) * iso.S();
    Pt c = iso.P(0, 0, hgt * 0.45);
    // Screen y grows downwards, so this lifts the crown by 0.8 of its radius; its lowest part
    // still hides the top of the trunk.
    c.y -= r * 0.8;
    Leaves(iso, c, r, t.leaf, 6, h);
    // Among the themes only winter's leaf colour passes both tests, so its trees always get
    // flowers; the others get them when the hash is a multiple of three.
    if (t.leaf.r > 0.7 && t.leaf.b > 0.7)
        Flowers(iso, c, r * 0.8, 5, t, h);  // snow-light crowns get berries
    else if (h % 3 == 0)
        Flowers(iso, c, r * 0.8, 4, t, h);
}

void Lantern(Iso& iso, const Theme& t, double top) {
    double hgt = std::min(top - 8, 130.0);
    Rgb stone = t.main == kCream ? kGrey : t.second;
    iso.Shadow(0.22);
    iso.Box(-0.14, 0.14, -0.14, 0.14, 0, 12, stone);
    iso.Box(-0.05, 0.05, -0.05, 0.05, 12, hgt - 50, stone);
    iso.Box(-0.12, 0.12, -0.12, 0.12, hgt - 50, hgt - 44, stone);
    iso.Box(-0.09, 0.09, -0.09, 0.09, hgt - 44, hgt - 16, {1.0, 0.88, 0.45});
    // The roof is two triangles that share the edge to the apex above the centre; only these two
    // sides face the viewer, and the left one is the darker, as in Iso::Box.
    iso.Poly({iso.P(-0.17, -0.17, hgt - 16), iso.P(0.17, -0.17, hgt - 16), iso.P(0, 0, hgt)}, Darker(t.main, 0.2));
    iso.Poly({iso.P(-0.17, -0.17, hgt - 16), iso.P(-0.17, 0.17, hgt - 16), iso.P(0, 0, hgt)}, Darker(t.main, 0.35));
}

void Arch(Iso& iso, const Theme& t, double top, uint32_t h) {
    double hgt = std::min(top - 8, 170.0);
    Rgb c = t.main == kCream ? kPaper : t.main;
    iso.Shadow(0.4);
    iso.Box(-0.4, -0.3, -0.05, 0.05, 0, hgt - 18, c);
    iso.Box(0.3, 0.4, -0.05, 0.05, 0, hgt - 18, c);
    iso.Box(-0.44, 0.44, -0.07, 0.07, hgt - 18, hgt, t.second);
    cairo_t* cr = iso.cr_;
    // a and b are the inner front corners of the posts at the beam's lower edge. A cubic curve
    // with both control points 26 units up peaks at three quarters of that, 19.5 units, which is
    // about the beam's thickness of 18.
    Pt a = iso.P(-0.3, -0.05, hgt - 18), b = iso.P(0.3, -0.05, hgt - 18);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x, a.y - 26 * iso.S(), b.x, b.y - 26 * iso.S(), b.x, b.y);
    Set(cr, t.second);
    cairo_set_line_width(cr, 5 * iso.S() + 1);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) iso.Ball(iso.P(-0.36 + 0.18 * i, 0, hgt + 2), 7 * iso.S(), t.leaf);
    Flowers(iso, iso.P(0, 0, hgt + 6), 60 * iso.S(), 5, t, h);
}

void Column(Iso& iso, const Theme& t, double top) {
    double hgt = std::min(top - 6, 170.0);
    Rgb c = t.main == kCream ? kPaper : t.main;
    iso.Shadow(0.2);
    iso.Box(-0.16, 0.16, -0.16, 0.16, 0, 12, t.second);
    iso.Cylinder(0, 0, 0.1, 12, hgt - 12, c);
    cairo_t* cr = iso.cr_;
    // Three grooves 6 units apart stay well inside the shaft, whose half width is 150 * 0.1 = 15
    // units. The top slab comes after them and covers their upper ends.
    Pt b = iso.P(0, 0, 12), tp = iso.P(0, 0, hgt - 12);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, b.x + i * 6 * iso.S(), b.y + 2);
        cairo_line_to(cr, tp.x + i * 6 * iso.S(), tp.y + 4);
    }
    Set(cr, Darker(c, 0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    iso.Box(-0.15, 0.15, -0.15, 0.15, hgt - 12, hgt, t.second);
}

void Sculpture(Iso& iso, const Theme& t, double top, uint32_t h) {
    double hgt = std::min(top - 6, 140.0);
    iso.Shadow(0.24);
    iso.Cylinder(0, 0, 0.17, 0, 30, t.main == kCream ? kGrey : t.second);
    cairo_t* cr = iso.cr_;
    Pt c = iso.P(0, 0, 30 + (hgt - 30) * 0.5);
    double r = (hgt - 30) * 0.42 * iso.S();
    switch (h % 3) {
        case 0:  // a ring on its edge
            Circle(cr, c.x, c.y, r);
            Set(cr, kOutline);
            cairo_set_line_width(cr, r * 0.42 + 2);
            // The ring is one circle stroked twice: first wide in the outline colour, then 3
            // pixels narrower in the theme colour, which leaves a rim of 1.5 pixels on both sides.
            // The first stroke preserves the path for the second.
            cairo_stroke_preserve(cr);
            Set(cr, t.main == kCream ? kCyan : t.main);
            cairo_set_line_width(cr, r * 0.42 - 1);
            cairo_stroke(cr);
            break;
        case 1:  // stacked balls
            iso.Ball({c.x, c.y + r * 0.6}, r * 0.5, t.main);
            iso.Ball({c.x + r * 0.1, c.y - r * 0.2}, r * 0.38, t.accent);
            iso.Ball({c.x - r * 0.05, c.y - r * 0.8}, r * 0.26, t.main);
            break;
        default:  // a twisted flame
            cairo_move_to(cr, c.x - r * 0.5, c.y + r);
            cairo_curve_to(cr, c.x - r, c.y, c.x + r * 0.6, c.y - r * 0.2, c.x, c.y - r * 1.1);
            cairo_curve_to(cr, c.x + r, c.y - r * 0.2, c.x + r * 0.3, c.y + r * 0.4, c.x + r * 0.5, c.y + r);
            cairo_close_path(cr);
            FillStroke(cr, t.main == kCream ? kOrange : t.main, kOutline, iso.Line());
            break;
    }
}

void FoldingScreen(Iso& iso, const Theme& t, double top, uint32_t h) {
    double z1 = std::min(top - 6, 120.0);
    iso.Shadow(0.36);
    cairo_t* cr = iso.cr_;
    for (int i = 0; i < 3; ++i) {
        double u0 = -0.36 + 0.24 * i, u1 = u0 + 0.24;
        // The depth alternates so that the panels fold in a zigzag: panel 0 goes from v = 0 to
        // 0.08 and panel 1 back to 0, and each later panel starts where the one before it ended.
        double v0 = (i % 2) ? 0.08 : 0.0, v1 = (i % 2) ? 0.0 : 0.08;
        Pt a = iso.P(u0, v0, 0), b = iso.P(u1, v1, 0), c = iso.P(u1, v1, z1), d = iso.P(u0, v0, z1);
        iso.Poly({a, b, c, d}, t.second == kWood ? kWoodLight : t.second);
        cairo_save(cr);
        // The painted field is inset by 0.02 cells of a 0.24-cell panel at both sides, about 0.08
        // of its width, so v moves by the same share to stay on the slanted panel.
        iso.OnFace(iso.P(u0 + 0.02, v0 + (v1 - v0) * 0.08, z1 - 8), iso.P(u1 - 0.02, v1 - (v1 - v0) * 0.08, z1 - 8),
                   iso.P(u0 + 0.02, v0 + (v1 - v0) * 0.08, 10));
        FaceRect(cr, 0, 0, 1, 1, Lighter(t.main, 0.2));
        Circle(cr, 0.5, 0.3 + 0.2 * ((h >> i) % 2), 0.18);
        Set(cr, t.accent);
        cairo_fill(cr);
        FaceLine(cr, 0.2, 1, 0.45, 0.5, t.leaf, 2);
        cairo_restore(cr);
    }
}

// --- fixed scenery -----------------------------------------------------------------

void Pickets(Iso& iso, double u0, double u1, double v, double hgt, Rgb c) {
    // Rails go first because the pickets are thicker and stand in front of them. From -0.5 to 0.5
    // the loop gives nine pickets, starting at -0.5, -0.38 and so on to 0.46.
    iso.Box(u0, u1, v - 0.01, v + 0.01, hgt * 0.35, hgt * 0.45, c);
    iso.Box(u0, u1, v - 0.01, v + 0.01, hgt * 0.7, hgt * 0.8, c);
    for (double u = u0; u < u1 - 0.02; u += 0.12) iso.Box(u, u + 0.05, v - 0.02, v + 0.02, 0, hgt, Lighter(c, 0.2));
}

void Street(cairo_t* cr, double w, double h) {
    // The four corners of a flat tile, 110 pixels high and as wide as the picture, with 2 pixels
    // left below for the border.
    Pt top{w / 2, h - 112}, right{w, h - 57}, bottom{w / 2, h - 2}, left{0, h - 57};
    auto diamond = [&] {
        cairo_move_to(cr, top.x, top.y);
        cairo_line_to(cr, right.x, right.y);
        cairo_line_to(cr, bottom.x, bottom.y);
        cairo_line_to(cr, left.x, left.y);
        cairo_close_path(cr);
    };
    diamond();
    Set(cr, {0.42, 0.43, 0.46});
    cairo_fill_preserve(cr);
    Set(cr, {0.30, 0.30, 0.33});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dashed middle line runs along the row; flipped tiles turn it along the column.
    cairo_move_to(cr, (left.x + bottom.x) / 2, (left.y + bottom.y) / 2);
    // Joins the middles of the lower left and upper right edges, which makes the line parallel to
    // the tile's other two sides.
    cairo_line_to(cr, (top.x + right.x) / 2, (top.y + right.y) / 2);
    double dash[] = {18, 14};
    cairo_set_dash(cr, dash, 2, 0);
    Set(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The dash pattern stays in the context, so it is cleared for whatever is stroked next.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A wall slab along one edge of the box: rising to the right (the cell's x edge) or to the left.
void WallSlab(cairo_t* cr, double x0, double y0, double x1, double y1, double hgt, Rgb c, bool window, bool pillar) {
    const double t = 8;  // thickness, pixels along the other axis
    // y grows downwards, so a slab rises when its second end has the smaller y. The top face then
    // leans back to the left, otherwise to the right: from (4, 142) to (100, 196) the slab falls,
    // so its top is offset by (8, -4).
    bool rising = y1 < y0;
    double tx = rising ? -t : t, ty = -t / 2;
    auto face = [&](Pt a, Pt b, Pt cc, Pt d, Rgb fill) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, cc.x, cc.y);
        cairo_line_to(cr, d.x, d.y);
        cairo_close_path(cr);
        FillStroke(cr, fill, kOutline, 2);
    };
    face({x0, y0}, {x1, y1}, {x1, y1 - hgt}, {x0, y0 - hgt}, rising ? Darker(c, 0.1) : Darker(c, 0.22));
    face({x0, y0 - hgt}, {x1, y1 - hgt}, {x1 + tx, y1 - hgt + ty}, {x0 + tx, y0 - hgt + ty}, Lighter(c, 0.3));
    // Brick courses.
    Set(cr, Darker(c, 0.3), 0.5);
    cairo_set_line_width(cr, 1);
    for (double f = 0.25; f < 1; f += 0.25) {
        cairo_move_to(cr, x0, y0 - hgt * f);
        cairo_line_to(cr, x1, y1 - hgt * f);
    }
    cairo_stroke(cr);
    if (window) {
        // The pane covers 30 to 70 percent of the length and 30 to 80 percent of the height, and
        // follows the slab's slope because its ends are interpolated along the base line.
        double a = 0.3, b = 0.7;
        Pt p0{x0 + (x1 - x0) * a, y0 + (y1 - y0) * a}, p1{x0 + (x1 - x0) * b, y0 + (y1 - y0) * b};
        face({p0.x, p0.y - hgt * 0.3}, {p1.x, p1.y - hgt * 0.3}, {p1.x, p1.y - hgt * 0.8}, {p0.x, p0.y - hgt * 0.8},
             {0.65, 0.88, 1.0});
    }
    if (pillar) {
        for (double f : {0.0, 1.0}) {
            double px = x0 + (x1 - x0) * f, py = y0 + (y1 - y0) * f;
            cairo_rectangle(cr, px - 6, py - hgt - 8, 12, hgt + 8);
            FillStroke(cr, kCream, kOutline, 2);
        }
    }
}

void Stairs(Iso& iso, bool up) {
    if (up) {
        iso.Shadow(0.4);
        for (int i = 0; i < 5; ++i) {
            double v0 = -0.45 + 0.18 * i;
            iso.Box(-0.32, 0.32, v0, 0.45, 0, 18.0 * (i + 1), i % 2 ? kCream : kWoodLight);
        }
    } else {
        iso.Poly({iso.P(-0.4, -0.4), iso.P(0.4, -0.4), iso.P(0.4, 0.4), iso.P(-0.4, 0.4)}, {0.20, 0.15, 0.12});
        // Going down, each tread lies 6 units lower than the one before and is darkened by 12
        // percent more; the last starts at v = -0.24 and height -18.
        for (int i = 0; i < 4; ++i) {
            double v = 0.3 - 0.18 * i;
            iso.Poly({iso.P(-0.32, v, -6.0 * i), iso.P(0.32, v, -6.0 * i), iso.P(0.32, v - 0.1, -6.0 * i),
                      iso.P(-0.32, v - 0.1, -6.0 * i)},
                     Darker(kWoodLight, 0.12 * i));
        }
    }
}

void LampPost(Iso& iso, double hgt) {
    iso.Box(-0.05, 0.05, -0.05, 0.05, 0, 12, {0.25, 0.25, 0.28});
    iso.Box(-0.02, 0.02, -0.02, 0.02, 12, hgt - 24, {0.25, 0.25, 0.28});
    Pt c = iso.P(0, 0, hgt - 12);
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 2, c.x, c.y, 34);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(iso.cr_, p);
    Circle(iso.cr_, c.x, c.y, 34);
    cairo_fill(iso.cr_);
    cairo_pattern_destroy(p);
    iso.Ball(c, 11, {1.0, 0.95, 0.6});
}

void Balloon(Iso& iso, int type) {
    const Rgb colours[] = {kRed, kBlue, kGreen, kOrange};
    // Type 124 is red; from 130 on the four colours repeat, so 131 is blue and 134 red again.
    Rgb c = colours[(type == 124 ? 0 : type - 130) % 4];
    iso.Shadow(0.2);
    iso.Box(-0.08, 0.08, -0.08, 0.08, 0, 18, kWood);
    Pt b = iso.P(0, 0, 18);
    // The centre sits r + 30 pixels above b, so the balloon's upper edge is at b.y - 30 - 2r.
    // Limiting r to (b.y - 34) / 2 keeps that edge at least 4 pixels down: b.y = 100 gives r = 33,
    // centre y = 37 and an upper edge at 4.
    double r = std::min((b.y - 34) / 2.0, 44.0);
    Pt centre{b.x, b.y - 30 - r};
    cairo_t* cr = iso.cr_;
    cairo_move_to(cr, b.x - 8, b.y - 18);
    cairo_line_to(cr, centre.x - r * 0.6, centre.y + r * 0.7);
    cairo_move_to(cr, b.x + 8, b.y - 18);
    cairo_line_to(cr, centre.x + r * 0.6, centre.y + r * 0.7);
    Set(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    iso.Ball(centre, r, c);
    cairo_save(cr);
    // One pixel less than the radius, so that the white band leaves the balloon's outline showing.
    Circle(cr, centre.x, centre.y, r - 1);
    cairo_clip(cr);
    cairo_rectangle(cr, centre.x - r, centre.y - r * 0.15, 2 * r, r * 0.3);
    Set(cr, kWhite, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Gate(Iso& iso, double top) {
    double hgt = std::min(top - 8, 120.0);
    iso.Shadow(0.4);
    iso.Box(-0.36, -0.28, -0.04, 0.04, 0, hgt - 10, kRed);
    iso.Box(0.28, 0.36, -0.04, 0.04, 0, hgt - 10, kRed);
    iso.Box(-0.42, 0.42, -0.05, 0.05, hgt - 40, hgt - 32, kRed);
    iso.Box(-0.48, 0.48, -0.06, 0.06, hgt - 10, hgt, {0.2, 0.15, 0.15});
}

// A shop block with a badge over it; shared by the building icons and the street's own shops.
void ShopBlock(cairo_t* cr, double w, double h, Rgb wall, Rgb awning, const std::string& emblem);

void Board(Iso& iso, double w, double h) {
    cairo_t* cr = iso.cr_;
    // Works in fractions of the picture instead of isometric units. The posts begin at 0.55 h and
    // the board ends at 0.6 h, so the board drawn later covers their upper ends.
    cairo_rectangle(cr, w * 0.2, h * 0.55, w * 0.08, h * 0.43);
    cairo_rectangle(cr, w * 0.72, h * 0.55, w * 0.08, h * 0.43);
    FillStroke(cr, kWood, kOutline, 2);
    RoundRect(cr, w * 0.06, h * 0.1, w * 0.88, h * 0.5, 6);
    FillStroke(cr, kWoodLight, kOutline, 2.5);
    RoundRect(cr, w * 0.12, h * 0.15, w * 0.76, h * 0.4, 4);
    Set(cr, kPaper);
    cairo_fill(cr);
    Coin(cr, w / 2, h * 0.35, w * 0.14);
}

}  // namespace

// A colour text such as sofa.royal yields the kind sofa and the theme royal. Without a dot, find
// returns npos, the whole text becomes the kind and the theme is empty, which gives the fallback
// colours. A kind that no branch matches draws nothing.
void DrawDecoration(cairo_t* cr, const SpriteSpec& s) {
    const double w = s.width, h = s.height;
    const size_t dot = s.colour.find('.');
    const std::string kind = s.colour.substr(0, dot);
    const std::string theme = dot == std::string::npos ? "" : s.colour.substr(dot + 1);
    const Theme t = ThemeOf(theme);
    const uint32_t hash = Hash(s.id);

    // Small pictures stand on a smaller footprint so that they keep inside their box.
    const double scale = std::clamp(std::min(w / 190.0, h / 110.0), 0.42, 1.0);
    // The ground point lies half a cell, 55 pixels, above the bottom, or less in low pictures. A
    // 95 x 66 picture has scale 0.5 and its ground point at y = 33, so top is 33 / 0.5 = 66 units.
    const double groundY = h - 55 * std::min(1.0, h / 110.0);
    Iso iso(cr, {w / 2, groundY}, scale);
    const double top = groundY / scale;  // height above the ground point that stays inside

    if (kind == "pottedplant")
        PottedPlant(iso, t, top, hash);
    else if (kind == "floorlamp")
        FloorLamp(iso, t, top);
    else if (kind == "flowerbed")
        FlowerBed(iso, t, hash);
    else if (kind == "fishtank")
        FishTank(iso, t, top, hash);
    else if (kind == "sofa")
        Sofa(iso, t);
    else if (kind == "fountain")
        Fountain(iso, t, top);
    else if (kind == "statue")
        Statue(iso, t, top);
    else if (kind == "bench")
        Bench(iso, t);
    else if (kind == "rug")
        Rug(iso, t, hash);
    else if (kind == "painting")
        Painting(iso, t, top, hash);
    else if (kind == "bookshelf")
        Bookshelf(iso, t, top, hash);
    else if (kind == "piano")
        Piano(iso, t);
    else if (kind == "clock")
        GrandClock(iso, t, top);
    else if (kind == "vase")
        Vase(iso, t, top, hash);
    else if (kind == "tree")
        Tree(iso, t, top, hash);
    else if (kind == "lantern")
        Lantern(iso, t, top);
    else if (kind == "arch")
        Arch(iso, t, top, hash);
    else if (kind == "column")
        Column(iso, t, top);
    else if (kind == "sculpture")
        Sculpture(iso, t, top, hash);
    else if (kind == "screen")
        FoldingScreen(iso, t, top, hash);
    else if (kind == "balloon")
        Balloon(iso, std::atoi(theme.c_str()));
    else if (kind == "gate")
        Gate(iso, top);
    else if (kind == "street")
        Street(cr, w, h);
    else if (kind == "fence" || kind == "fencelamp") {
        // The fence stands on the cell's middle line along its row, 55 units above the cell point.
        Iso line(cr, {w / 2, h - 55}, 1.0);
        Pickets(line, -0.5, 0.5, 0, 44, kWoodLight);
        if (kind == "fencelamp") LampPost(line, std::min(170.0, h - 65));
    } else if (kind == "stairsup" || kind == "stairsdown") {
        Iso st(cr, {w / 2, h - 55}, 1.0);
        Stairs(st, kind == "stairsup");
    } else if (kind == "backwall") {
        // A floor board of the hotel's edge with a low skirting along its lower right side.
        Iso fl(cr, {w / 2, h - 55}, 0.98);
        fl.Poly({fl.P(-0.5, -0.5), fl.P(0.5, -0.5), fl.P(0.5, 0.5), fl.P(-0.5, 0.5)}, {0.86, 0.74, 0.56});
        fl.Box(-0.5, 0.5, -0.5, -0.44, 0, 16, kCream);
    } else if (kind.rfind("wall", 0) == 0) {
        // Skips the four letters of the prefix: wall27 gives 27. The kind backwall is caught by
        // the branch before and does not start with wall either.
        const int type = std::atoi(kind.c_str() + 4);
        const Rgb brick{0.84, 0.58, 0.42};
        const double wallH = h - 60;
        switch (type) {
            case 27:  // the front corner: both lower edges
                // Both slabs end at the bottom middle, (w / 2, h - 4), where the second slab's
                // pillar covers the joint.
                WallSlab(cr, 4, h - 58, w / 2, h - 4, wallH - 20, brick, false, false);
                WallSlab(cr, w / 2, h - 4, w - 4, h - 58, wallH - 20, brick, false, true);
                break;
            case 28:  // the far corner: both upper edges
                WallSlab(cr, 4, h - 4, w / 2, h - 58, wallH - 40, brick, false, false);
                WallSlab(cr, w / 2, h - 58, w - 4, h - 4, wallH - 40, brick, false, true);
                break;
            case 30:
            case 32:
            case 33:
                // The base climbs one pixel for two across. The height is limited so that the far
                // upper corner stays 8 pixels down, which is what a pillar stands above the wall:
                // in a 112 x 200 picture that end lies at y = 146 and the limit is 138, less than
                // wallH = 140.
                WallSlab(cr, 6, h - 4, w - 6, h - 4 - (w - 12) / 2, std::min(wallH, h - 12 - (w - 12) / 2), brick,
                         type == 30, type == 33);
                break;
            default:  // 29, 31, 34: rising to the left
                WallSlab(cr, w - 6, h - 4, 6, h - 4 - (w - 12) / 2, std::min(wallH, h - 12 - (w - 12) / 2), brick,
                         false, type == 34);
                break;
        }
    } else if (kind == "itemshop")
        ShopBlock(cr, w, h, kCream, kGreen, "gift");
    else if (kind == "agency")
        ShopBlock(cr, w, h, {0.75, 0.88, 1.0}, kBlue, "screen");
    else if (kind == "studio")
        ShopBlock(cr, w, h, {0.90, 0.80, 1.0}, kPink, "note");
    else if (kind == "adboard")
        Board(iso, w, h);
}

namespace {}  // namespace

// Draws a white disc and then a symbol in multiples of m around its centre. As m is 0.62 r, even a
// point at (m, m) is only about 0.88 r from the centre and stays on the disc. A name that matches
// no branch gets the gift.
void DrawEmblem(cairo_t* cr, double cx, double cy, double r, const std::string& e) {
    Circle(cr, cx, cy, r);
    FillStroke(cr, kWhite, kOutline, 2.5);
    double m = r * 0.62;
    if (e == "bed") {
        RoundRect(cr, cx - m, cy - m * 0.1, 2 * m, m * 0.6, 3);
        FillStroke(cr, kBlue, kOutline, 1.5);
        RoundRect(cr, cx - m, cy - m * 0.5, m * 0.7, m * 0.45, 3);
        FillStroke(cr, kWhite, kOutline, 1.5);
    } else if (e == "bath") {
        cairo_move_to(cr, cx, cy - m);
        cairo_curve_to(cr, cx + m, cy, cx + m * 0.6, cy + m, cx, cy + m);
        cairo_curve_to(cr, cx - m * 0.6, cy + m, cx - m, cy, cx, cy - m);
        FillStroke(cr, kCyan, kOutline, 1.5);
    } else if (e == "desk") {
        cairo_move_to(cr, cx - m, cy + m * 0.4);
        cairo_curve_to(cr, cx - m, cy - m * 0.8, cx + m, cy - m * 0.8, cx + m, cy + m * 0.4);
        cairo_close_path(cr);
        FillStroke(cr, kGold, kOutline, 1.5);
        cairo_rectangle(cr, cx - m * 1.1, cy + m * 0.4, m * 2.2, m * 0.25);
        FillStroke(cr, kGoldDark, kOutline, 1.5);
    } else if (e == "cup") {
        RoundRect(cr, cx - m * 0.7, cy - m * 0.5, m * 1.2, m * 1.2, 4);
        FillStroke(cr, kRed, kOutline, 1.5);
        Circle(cr, cx + m * 0.6, cy + m * 0.05, m * 0.3);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The steam reuses the colour and line width set for the handle, which stay in the context
        // between strokes.
        cairo_move_to(cr, cx - m * 0.3, cy - m * 0.7);
        cairo_curve_to(cr, cx - m * 0.1, cy - m, cx - m * 0.4, cy - m * 1.1, cx - m * 0.1, cy - m * 1.3);
        cairo_stroke(cr);
    } else if (e == "cake") {
        cairo_rectangle(cr, cx - m * 0.8, cy - m * 0.1, m * 1.6, m * 0.8);
        FillStroke(cr, kPink, kOutline, 1.5);
        cairo_rectangle(cr, cx - m * 0.8, cy - m * 0.3, m * 1.6, m * 0.3);
        FillStroke(cr, kPaper, kOutline, 1.5);
        Circle(cr, cx, cy - m * 0.55, m * 0.22);
        FillStroke(cr, kRed, kOutline, 1.5);
    } else if (e == "food") {
        cairo_move_to(cr, cx - m, cy - m * 0.1);
        cairo_curve_to(cr, cx - m, cy + m, cx + m, cy + m, cx + m, cy - m * 0.1);
        cairo_close_path(cr);
        FillStroke(cr, kOrange, kOutline, 1.5);
        cairo_move_to(cr, cx + m * 0.1, cy - m * 0.2);
        cairo_line_to(cr, cx + m * 0.9, cy - m * 1.0);
        cairo_move_to(cr, cx + m * 0.35, cy - m * 0.2);
        cairo_line_to(cr, cx + m * 1.0, cy - m * 0.8);
        Set(cr, kWood);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else if (e == "note") {
        Circle(cr, cx - m * 0.4, cy + m * 0.55, m * 0.3);
        Circle(cr, cx + m * 0.5, cy + m * 0.35, m * 0.3);
        Set(cr, kOutline);
        cairo_fill(cr);
        cairo_move_to(cr, cx - m * 0.12, cy + m * 0.55);
        cairo_line_to(cr, cx - m * 0.12, cy - m * 0.7);
        cairo_line_to(cr, cx + m * 0.78, cy - m * 0.9);
        cairo_line_to(cr, cx + m * 0.78, cy + m * 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else if (e == "ball") {
        Circle(cr, cx, cy, m * 0.85);
        FillStroke(cr, kOrange, kOutline, 1.5);
        cairo_move_to(cr, cx - m * 0.85, cy);
        cairo_line_to(cr, cx + m * 0.85, cy);
        cairo_move_to(cr, cx, cy - m * 0.85);
        cairo_line_to(cr, cx, cy + m * 0.85);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (e == "paw") {
        Circle(cr, cx, cy + m * 0.3, m * 0.5);
        // The toes sit at -0.675, -0.225, 0.225 and 0.675 m; i % 3 is non-zero for the inner two,
        // which lifts them by 0.2 m.
        for (int i = 0; i < 4; ++i)
            Circle(cr, cx + (i - 1.5) * m * 0.45, cy - m * 0.4 - (i % 3 ? m * 0.2 : 0), m * 0.2);
        Set(cr, kWood);
        cairo_fill(cr);
    } else if (e == "flower") {
        // 1.2566 is a fifth of a full turn in radians, so the five petals are spread evenly; the
        // gold disc then covers where they meet.
        for (int i = 0; i < 5; ++i)
            Circle(cr, cx + cos(i * 1.2566) * m * 0.5, cy + sin(i * 1.2566) * m * 0.5, m * 0.35);
        FillStroke(cr, kPink, kOutline, 1.2);
        Circle(cr, cx, cy, m * 0.3);
        FillStroke(cr, kGold, kOutline, 1.2);
    } else if (e == "coin") {
        Coin(cr, cx, cy, m * 0.9);
    } else if (e == "screen") {
        RoundRect(cr, cx - m, cy - m * 0.7, m * 2, m * 1.3, 3);
        FillStroke(cr, kCyan, kOutline, 1.5);
        Star(cr, cx, cy - m * 0.05, m * 0.45, kGold);
    } else if (e == "cross") {
        cairo_rectangle(cr, cx - m * 0.25, cy - m * 0.8, m * 0.5, m * 1.6);
        cairo_rectangle(cr, cx - m * 0.8, cy - m * 0.25, m * 1.6, m * 0.5);
        // The two bars overlap in the middle; with the winding rule that square is filled, while
        // the even-odd rule would leave a hole there.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillStroke(cr, kRed, kOutline, 1.5);
    } else if (e == "dress") {
        cairo_move_to(cr, cx - m * 0.3, cy - m * 0.9);
        cairo_line_to(cr, cx + m * 0.3, cy - m * 0.9);
        cairo_line_to(cr, cx + m * 0.2, cy - m * 0.2);
        cairo_line_to(cr, cx + m * 0.8, cy + m * 0.9);
        cairo_line_to(cr, cx - m * 0.8, cy + m * 0.9);
        cairo_line_to(cr, cx - m * 0.2, cy - m * 0.2);
        cairo_close_path(cr);
        FillStroke(cr, {0.70, 0.35, 0.75}, kOutline, 1.5);
        cairo_rectangle(cr, cx - m * 0.25, cy - m * 0.3, m * 0.5, m * 0.15);
        Set(cr, kPink);
        cairo_fill(cr);
    } else if (e == "season") {  // a tree ornament with a star on its cap
        Circle(cr, cx, cy + m * 0.2, m * 0.7);
        FillStroke(cr, kRed, kOutline, 1.5);
        cairo_rectangle(cr, cx - m * 0.2, cy - m * 0.7, m * 0.4, m * 0.25);
        FillStroke(cr, kGold, kOutline, 1.2);
        Star(cr, cx, cy + m * 0.2, m * 0.35, kGold);
    } else {  // gift
        cairo_rectangle(cr, cx - m * 0.8, cy - m * 0.4, m * 1.6, m * 1.2);
        FillStroke(cr, kRed, kOutline, 1.5);
        cairo_rectangle(cr, cx - m * 0.15, cy - m * 0.4, m * 0.3, m * 1.2);
        Set(cr, kGold);
        cairo_fill(cr);
        Circle(cr, cx - m * 0.25, cy - m * 0.6, m * 0.22);
        Circle(cr, cx + m * 0.25, cy - m * 0.6, m * 0.22);
        FillStroke(cr, kGold, kOutline, 1.2);
    }
}

namespace {

void ShopBlock(cairo_t* cr, double w, double h, Rgb wall, Rgb awning, const std::string& emblem) {
    const double scale = std::clamp(std::min(w / 200.0, h / 160.0), 0.4, 1.6);
    Iso iso(cr, {w / 2, h - 55 * scale}, scale);
    iso.Shadow(0.44);
    iso.Box(-0.4, 0.4, -0.36, 0.36, 0, 62, wall);
    iso.Box(-0.42, 0.42, -0.38, 0.38, 62, 70, Darker(awning, 0.1));
    // Door and window on the right face, a striped awning above them.
    iso.Poly({iso.P(-0.3, -0.36, 0), iso.P(-0.1, -0.36, 0), iso.P(-0.1, -0.36, 40), iso.P(-0.3, -0.36, 40)}, kWood);
    iso.Poly({iso.P(0.02, -0.36, 16), iso.P(0.32, -0.36, 16), iso.P(0.32, -0.36, 44), iso.P(0.02, -0.36, 44)},
             {0.65, 0.88, 1.0});
    // Six strips, each 0.8 / 6 of a cell wide, slope from the wall at height 58 down to 46 while
    // coming forward by 0.1 cells; even ones take the awning's colour. They come after the door
    // and window so as to hang in front of them.
    for (int i = 0; i < 6; ++i) {
        double u0 = -0.4 + 0.8 * i / 6, u1 = u0 + 0.8 / 6;
        iso.Poly({iso.P(u0, -0.36, 58), iso.P(u1, -0.36, 58), iso.P(u1, -0.46, 46), iso.P(u0, -0.46, 46)},
                 i % 2 ? kWhite : awning);
    }
    Pt badge = iso.P(0, 0, 70);
    double r = std::min(30.0 * scale, badge.y - 4);
    // The centre is only 0.6 r above the roof, so the lower 0.4 r of the badge overlaps it.
    DrawEmblem(cr, badge.x, badge.y - r * 0.6, r, emblem);
}

}  // namespace

void DrawBuildingIcon(cairo_t* cr, const SpriteSpec& s) {
    static const Rgb kWalls[] = {
        kCream, {0.80, 0.90, 1.0}, {1.0, 0.85, 0.85}, {0.85, 0.95, 0.80}, {1.0, 0.92, 0.70}, {0.90, 0.85, 1.0}};
    static const Rgb kAwnings[] = {kRed, kBlue, kGreen, kOrange, kPink, {0.55, 0.30, 0.70}};
    uint32_t h = Hash(s.id);
    // h % 6 picks the wall and (h / 6) % 6 the awning, so the two choices vary separately and 36
    // pairs are possible: a hash of 20 gives wall 2 and awning 3.
    ShopBlock(cr, s.width, s.height, kWalls[h % 6], kAwnings[(h / 6) % 6], s.colour);
}

}  // namespace art
