// Isometric drawing helpers shared by the map pictures of the sprite tool.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "paint.h"

namespace art {

struct Pt {
    double x, y;
};

// Isometric drawing around a ground point g: u runs along the cell's x axis (up right), v
// along its y axis (up left), both in cells; z is height in units of the scale.
class Iso {
public:
    Iso(cairo_t* cr, Pt g, double scale) : cr_(cr), g_(g), s_(scale) {}

    Pt P(double u, double v, double z = 0) const {
        return {g_.x + 110 * s_ * (u - v), g_.y - 55 * s_ * (u + v) - z * s_};
    }
    double S() const { return s_; }
    double Line() const { return std::max(1.5, 2.2 * s_); }

    void Poly(std::initializer_list<Pt> pts, Rgb fill, double alpha = 1.0) {
        bool first = true;
        for (Pt p : pts) {
            if (first)
                cairo_move_to(cr_, p.x, p.y);
            else
                cairo_line_to(cr_, p.x, p.y);
            first = false;
        }
        cairo_close_path(cr_);
        FillStroke(cr_, fill, kOutline, Line(), alpha);
    }

    // A box; only the three faces a viewer sees are drawn.
    void Box(double u0, double u1, double v0, double v1, double z0, double z1, Rgb c, double alpha = 1.0) {
        Poly({P(u0, v0, z0), P(u0, v1, z0), P(u0, v1, z1), P(u0, v0, z1)}, Darker(c, 0.25), alpha);
        Poly({P(u0, v0, z0), P(u1, v0, z0), P(u1, v0, z1), P(u0, v0, z1)}, Darker(c, 0.12), alpha);
        Poly({P(u0, v0, z1), P(u1, v0, z1), P(u1, v1, z1), P(u0, v1, z1)}, c, alpha);
    }

    void EllipsePath(Pt c, double rx, double ry) {
        cairo_save(cr_);
        cairo_translate(cr_, c.x, c.y);
        cairo_scale(cr_, rx, ry);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
    }

    // An upright cylinder of radius r (cells) standing on (u, v).
    void Cylinder(double u, double v, double r, double z0, double z1, Rgb c) {
        Pt b = P(u, v, z0), t = P(u, v, z1);
        double rx = 150 * s_ * r, ry = rx / 2;
        cairo_move_to(cr_, t.x - rx, t.y);
        cairo_line_to(cr_, b.x - rx, b.y);
        cairo_save(cr_);
        cairo_translate(cr_, b.x, b.y);
        cairo_scale(cr_, rx, ry);
        cairo_arc_negative(cr_, 0, 0, 1, M_PI, 0);
        cairo_restore(cr_);
        cairo_line_to(cr_, t.x + rx, t.y);
        cairo_close_path(cr_);
        FillStroke(cr_, Darker(c, 0.18), kOutline, Line());
        EllipsePath(t, rx, ry);
        FillStroke(cr_, c, kOutline, Line());
    }

    void Ball(Pt c, double r, Rgb fill) {
        Circle(cr_, c.x, c.y, r);
        FillStroke(cr_, fill, kOutline, Line());
        Circle(cr_, c.x - r * 0.35, c.y - r * 0.35, r * 0.3);
        Set(cr_, Lighter(fill, 0.5), 0.7);
        cairo_fill(cr_);
    }

    void Shadow(double r) {
        EllipsePath(g_, 150 * s_ * r, 75 * s_ * r);
        Set(cr_, {0, 0, 0}, 0.18);
        cairo_fill(cr_);
    }

    // Maps the unit square onto the face with corners o (0, 0), a (1, 0) and b (0, 1), so
    // that face details can be drawn flat.
    void OnFace(Pt o, Pt a, Pt b) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, a.x - o.x, a.y - o.y, b.x - o.x, b.y - o.y, o.x, o.y);
        cairo_transform(cr_, &m);
    }

    cairo_t* cr_;
    Pt g_;
    double s_;
};

}  // namespace art
