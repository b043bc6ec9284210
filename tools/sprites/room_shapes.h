// Walls, floors and the colour rounding that the building parts of the sprite tool share.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "catalogue.h"
#include "iso.h"
#include "paint.h"

namespace art {

// A quad on the back-left wall (v side) or the back-right wall (u side) of a cell, from a
// to b along the wall and z0 to z1 up it.
inline void LeftWallQuad(Iso& iso, double v, double a, double b, double z0, double z1, Rgb c) {
    iso.Poly({iso.P(a, v, z0), iso.P(b, v, z0), iso.P(b, v, z1), iso.P(a, v, z1)}, c);
}
inline void RightWallQuad(Iso& iso, double u, double a, double b, double z0, double z1, Rgb c) {
    iso.Poly({iso.P(u, a, z0), iso.P(u, b, z0), iso.P(u, b, z1), iso.P(u, a, z1)}, c);
}

// The two back walls of a one-cell building, hgt units high, with a darker skirting.
inline void BackWalls(Iso& iso, double hgt, Rgb wall, Rgb skirting) {
    iso.Box(-0.5, 0.5, 0.44, 0.5, 0, hgt, wall);
    iso.Box(0.44, 0.5, -0.5, 0.44, 0, hgt, Lighter(wall, 0.08));
    LeftWallQuad(iso, 0.44, -0.5, 0.44, 0, 7, skirting);
    RightWallQuad(iso, 0.44, -0.5, 0.44, 0, 7, Darker(skirting, 0.1));
}

inline void FloorDiamond(Iso& iso, double inset, Rgb c) {
    const double a = 0.5 - inset;
    iso.Poly({iso.P(-a, -a), iso.P(a, -a), iso.P(a, a), iso.P(-a, a)}, c);
}

// Maps the unit square onto the left wall (v fixed) from u0 to u1 and z0 to z1, top left
// first, so that wall pictures can be drawn flat; undo with cairo_restore.
inline void OnLeftWall(Iso& iso, double v, double u0, double u1, double z0, double z1) {
    cairo_save(iso.cr_);
    iso.OnFace(iso.P(u0, v, z1), iso.P(u1, v, z1), iso.P(u0, v, z0));
}
inline void OnRightWall(Iso& iso, double u, double v0, double v1, double z0, double z1) {
    cairo_save(iso.cr_);
    iso.OnFace(iso.P(u, v0, z1), iso.P(u, v1, z1), iso.P(u, v0, z0));
}

// Draws a picture on its own surface and rounds its colours to 5 bits and its coverage to
// 16 steps before placing it: the pictures keep their look and pack into far fewer bytes.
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

}  // namespace art
