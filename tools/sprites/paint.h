// The palette and the small cairo shapes that every drawing routine of the sprite tool shares.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace art {

// Channels run from 0 to 1, as cairo takes them; Set takes alpha separately. Equality is exact, so
// it matches a palette constant and its copies, not a merely similar colour.
struct Rgb {
    double r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The palette every sprite is drawn from.
inline constexpr Rgb kOutline{0.29, 0.16, 0.06};
inline constexpr Rgb kWood{0.60, 0.38, 0.18};
inline constexpr Rgb kWoodLight{0.78, 0.55, 0.30};
inline constexpr Rgb kCream{0.99, 0.89, 0.71};
inline constexpr Rgb kPaper{1.00, 0.96, 0.88};
inline constexpr Rgb kGold{0.98, 0.78, 0.18};
inline constexpr Rgb kGoldDark{0.80, 0.55, 0.08};
inline constexpr Rgb kRed{0.86, 0.24, 0.20};
inline constexpr Rgb kGreen{0.35, 0.72, 0.28};
inline constexpr Rgb kBlue{0.27, 0.55, 0.86};
inline constexpr Rgb kOrange{0.96, 0.58, 0.18};
inline constexpr Rgb kCyan{0.35, 0.85, 0.95};
inline constexpr Rgb kPink{0.95, 0.42, 0.55};
inline constexpr Rgb kGrey{0.62, 0.62, 0.64};
inline constexpr Rgb kWhite{1, 1, 1};

// Moves each channel the fraction t of its way to 1: t = 0 changes nothing, t = 1 gives white, and
// 0.60 with t = 0.5 becomes 0.80.
inline Rgb Lighter(Rgb c, double t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t}; }
inline Rgb Darker(Rgb c, double t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t)}; }

inline void Set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

inline void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half a side would make the corner arcs overlap, so a 40 x 10 box asked for r
    // = 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    // Starts afresh so that cairo_arc draws no line from an earlier point; the arcs then join each
    // other by the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills and then strokes the current path, which the stroke consumes. The line is centred on the
// path's edge, so its inner half covers the fill, and at an alpha below 1 the fill shows through
// there.
inline void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double width, double alpha = 1.0) {
    Set(cr, fill, alpha);
    cairo_fill_preserve(cr);
    Set(cr, line, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

inline void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

inline void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double sx, double sy) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x * sx, y * sy);
        else
            cairo_line_to(cr, x * sx, y * sy);
        first = false;
    }
    cairo_close_path(cr);
}

inline void Coin(cairo_t* cr, double cx, double cy, double r) {
    Circle(cr, cx, cy, r);
    // Below a radius of 12.5 the rim stays 1.5 pixels wide, so small coins keep a visible edge.
    FillStroke(cr, kGold, kGoldDark, std::max(1.5, r * 0.12));
    Circle(cr, cx, cy, r * 0.62);
    Set(cr, kGoldDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    Circle(cr, cx - r * 0.3, cy - r * 0.35, r * 0.18);
    Set(cr, kWhite, 0.7);
    cairo_fill(cr);
}

inline void Heart(cairo_t* cr, double w, double h, Rgb c) {
    cairo_move_to(cr, 0.5 * w, 0.9 * h);
    cairo_curve_to(cr, 0.0 * w, 0.55 * h, 0.05 * w, 0.1 * h, 0.5 * w, 0.3 * h);
    cairo_curve_to(cr, 0.95 * w, 0.1 * h, 1.0 * w, 0.55 * h, 0.5 * w, 0.9 * h);
    cairo_close_path(cr);
    FillStroke(cr, c, Darker(c, 0.45), std::max(1.5, w * 0.06));
}

inline void Star(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    for (int i = 0; i < 10; ++i) {
        // Starts at the top (-90 degrees) and steps 36 degrees; odd points lie at 0.45 r, which
        // makes five tips and five notches.
        double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * cos(a), cy + rr * sin(a));
        else
            cairo_line_to(cr, cx + rr * cos(a), cy + rr * sin(a));
    }
    cairo_close_path(cr);
    FillStroke(cr, c, Darker(c, 0.45), std::max(1.5, r * 0.1));
}

}  // namespace art
