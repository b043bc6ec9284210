/*
 * Paints the game's sprites as cairo vector shapes. DrawSprite picks a painter from the spec's
 * style, and the painter reads size, insets, colour and id from the same SpriteSpec, drawing in a
 * box that runs from (0, 0) to (width, height) with y growing downwards. A style that DrawSprite
 * does not match goes to Icon, which holds a second chain of styles; Item and Icon itself call
 * Icon again with a changed copy of the spec. Painters may leave the line width, fill rule or
 * translation changed, because DrawSprite wraps the whole call in a save and restore. Shapes are
 * built up in cairo's current path, which a save and restore does not touch.
 */
#include "art.h"

#include "building_art.h"
#include "facility_art.h"
#include "guest_art.h"
#include "paint.h"
#include "scenery_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace art {
namespace {

void Icon(cairo_t* cr, const SpriteSpec& s);

// Looks the name up among the palette colours. An unknown name gives the caller's fallback instead
// of an error, so a misspelt colour shows up as a blue button or an orange round.
Rgb Named(const std::string& name, Rgb fallback) {
    static const std::map<std::string, Rgb> kNames = {{"blue", kBlue}, {"green", kGreen}, {"orange", kOrange},
                                                      {"red", kRed},   {"cream", kCream}, {"gold", kGold},
                                                      {"grey", kGrey}, {"pink", kPink}};
    auto it = kNames.find(name);
    return it == kNames.end() ? fallback : it->second;
}

// A raised rounded body: outline, face and a lighter band along the top.
void Raised(cairo_t* cr, double x, double y, double w, double h, double r, Rgb face, double line) {
    // A stroke lies half on each side of its path, so the path is moved in by half the line. With
    // w = 100 and line = 3 it runs from 1.5 to 98.5 and the outline ends exactly at 0 and 100.
    RoundRect(cr, x + line / 2, y + line / 2, w - line, h - line, r);
    FillStroke(cr, face, kOutline, line);
    // The outline reaches one line width inwards, so starting the band at one and a half keeps the
    // two apart. The band takes 45 percent of the height left inside.
    RoundRect(cr, x + line * 1.5, y + line * 1.5, w - line * 3, (h - line * 3) * 0.45, r * 0.7);
    Set(cr, Lighter(face, 0.35), 0.8);
    cairo_fill(cr);
}

// Draws from the origin, so a caller that wants the stone elsewhere translates first, as the pack
// icon does. The outline is 1.5 units until w passes 30, where 5 percent of the width takes over.
void Diamond(cairo_t* cr, double w, double h) {
    Polygon(cr, {{0.2, 0.12}, {0.8, 0.12}, {0.96, 0.38}, {0.5, 0.94}, {0.04, 0.38}}, w, h);
    FillStroke(cr, kCyan, Darker(kBlue, 0.3), std::max(1.5, w * 0.05));
    // The upper left facet, sharing three corners with the outline above; both lists must change
    // together.
    Polygon(cr, {{0.2, 0.12}, {0.5, 0.12}, {0.35, 0.38}, {0.04, 0.38}}, w, h);
    Set(cr, kWhite, 0.6);
    cairo_fill(cr);
}

// The body ends at 2 + 0.78h and the tail starts 2 units higher, so the two overlap. Contents
// belong in the body, whose middle is near 0.4h; the callers place their coins, stars and faces
// there.
void Bubble(cairo_t* cr, double w, double h) {
    RoundRect(cr, 2, 2, w - 4, h * 0.78, w * 0.22);
    cairo_move_to(cr, w * 0.4, h * 0.78);
    cairo_line_to(cr, w * 0.5, h - 2);
    cairo_line_to(cr, w * 0.6, h * 0.78);
    FillStroke(cr, kWhite, kOutline, 2.5);
}

// The shape points right at angle 0 and turns about the middle of the box. As y grows downwards, a
// positive angle turns clockwise: M_PI / 2 points down and -M_PI / 2 up. It is laid out in w x h
// before the turn, so a quarter turn fits the box when both sides are alike.
void Arrow(cairo_t* cr, double w, double h, double angle, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h / 2);
    Polygon(cr, {{0.1, 0.36}, {0.55, 0.36}, {0.55, 0.12}, {0.92, 0.5}, {0.55, 0.88}, {0.55, 0.64}, {0.1, 0.64}}, w, h);
    FillStroke(cr, c, kOutline, std::max(1.5, w * 0.05));
    cairo_restore(cr);
}

// Builds an upright plus around the origin, which the transform has moved to the middle of the box
// and turned by 45 degrees.
void Cross(cairo_t* cr, double w, double h, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, M_PI / 4);
    // Half the length and half the thickness of a bar. A 50 x 50 box gives bars 42 long and 11
    // thick.
    double a = std::min(w, h) * 0.42, b = std::min(w, h) * 0.11;
    RoundRect(cr, -a, -b, 2 * a, 2 * b, b * 0.5);
    RoundRect(cr, -b, -a, 2 * b, 2 * a, b * 0.5);
    // The bars overlap in the middle. The winding rule fills them as one shape, where the even-odd
    // rule would leave a hole at the crossing.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillStroke(cr, c, kOutline, std::max(1.5, w * 0.04));
    cairo_restore(cr);
}

// The corners are fractions of the box, so the tick stretches with it; callers shrink it by
// passing a smaller box.
void Check(cairo_t* cr, double w, double h, Rgb c) {
    Polygon(cr, {{0.08, 0.52}, {0.22, 0.38}, {0.4, 0.56}, {0.78, 0.14}, {0.92, 0.28}, {0.4, 0.84}}, w, h);
    FillStroke(cr, c, kOutline, std::max(1.5, w * 0.05));
}

// Composes a portrait from the id alone, so the same id gives the same face. The parts are painted
// from back to front: backing, shirt, head, hair, eyes and mouth.
void Avatar(cairo_t* cr, const SpriteSpec& s) {
    static const Rgb kShirts[] = {kBlue, kRed, kGreen, kOrange, kPink, kGrey, kCyan, kGold, kWood, kWoodLight, kWhite};
    static const Rgb kHair[] = {{0.2, 0.12, 0.05}, {0.55, 0.3, 0.1}, {0.1, 0.1, 0.1}, {0.85, 0.7, 0.3}};
    double w = s.width, h = s.height;
    // The 11 matches the number of shirts, and must change with that table. Id 14 gives k = 3: an
    // orange shirt, the fourth hair colour and a backing from entry 8. The backing is five entries
    // on from the shirt, so the two never use the same entry.
    int k = s.id % 11;
    RoundRect(cr, 1, 1, w - 2, h - 2, 8);
    FillStroke(cr, Lighter(kShirts[(k + 5) % 11], 0.7), kOutline, 2);
    cairo_save(cr);
    RoundRect(cr, 2, 2, w - 4, h - 4, 7);
    // The shoulders are a half circle centred 6 units below the sprite; the clip cuts them to the
    // rounded backing. It lasts until the cairo_restore at the end.
    cairo_clip(cr);
    // With y growing downwards, the angles from M_PI to 2 * M_PI run over the top, which gives the
    // upper half of the circle.
    cairo_arc(cr, w / 2, h + 6, w * 0.42, M_PI, 2 * M_PI);
    FillStroke(cr, kShirts[k], kOutline, 2);
    Circle(cr, w / 2, h * 0.42, w * 0.26);
    FillStroke(cr, {0.98, 0.82, 0.66}, kOutline, 2);
    // Odd k gets a full half circle of hair, even k a shorter arc from 1.1 to 1.9 M_PI. Closing
    // the path joins the ends with a straight fringe.
    cairo_arc(cr, w / 2, h * 0.40, w * 0.27, M_PI * (k % 2 ? 1.0 : 1.1), M_PI * (k % 2 ? 2.0 : 1.9));
    cairo_close_path(cr);
    FillStroke(cr, kHair[k % 4], kOutline, 1.5);
    Set(cr, kOutline);
    Circle(cr, w * 0.41, h * 0.45, 2);
    Circle(cr, w * 0.59, h * 0.45, 2);
    cairo_fill(cr);
    // Angles between 0 and M_PI lie below the centre, so this arc is a smile.
    cairo_arc(cr, w / 2, h * 0.5, w * 0.1, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Paints a wooden border with a paper area inside, taking the border thickness from the insets.
// The paper goes on last and covers the lower edge of the title band.
void Frame(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height, b = std::min(s.insetLeft, s.insetBottom);
    RoundRect(cr, 1, 1, w - 2, h - 2, b * 0.8);
    FillStroke(cr, kWood, kOutline, 2);
    RoundRect(cr, 4, 4, w - 8, h - 8, b * 0.6);
    Set(cr, kWoodLight);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A top inset above 50 means the frame has a title band; otherwise the top border is as thick
    // as the others.
    double top = s.insetTop > 50 ? s.insetTop : b;
    // With b = 24 and insetTop = 70 the band runs from y = 12 to y = 64, which is 6 units short of
    // the inset.
    if (s.insetTop > 50) {
        // Title band: a darker strip inside the top border where the title sits.
        RoundRect(cr, b * 0.5, b * 0.5, w - b, top - b * 0.5 - 6, 8);
        Set(cr, Darker(kWood, 0.25));
        cairo_fill(cr);
    }
    // The sizes work out to a margin of 0.55b at the left, right and bottom, and at the top too
    // when there is no title band. For b = 20 that is 11 units.
    RoundRect(cr, b * 0.55, top - b * 0.45, w - b * 1.1, h - top - b * 0.1, b * 0.4);
    FillStroke(cr, kPaper, Darker(kWood, 0.3), 2);
}

// The colour field names a look here, not a palette entry. A name that matches none of the tests
// gets the plain paper panel of the last branch.
void Panel(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    // The radius stays 2 units below the smaller of the left and top insets, so the curve of a
    // corner ends within them. Insets under 6 still give a radius of 4.
    double r = std::max(4, std::min(s.insetLeft, s.insetTop) - 2);
    const std::string& c = s.colour;
    if (c == "shade") {
        RoundRect(cr, 1, 1, w - 2, h - 2, r);
        Set(cr, {0, 0, 0}, 0.55);
        // The fill keeps the path, so the pale border below is stroked along the same rectangle.
        cairo_fill_preserve(cr);
        Set(cr, kWhite, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (c == "wood") {
        Raised(cr, 0, 0, w, h, r, kWoodLight, 3);
    } else if (c == "face") {
        RoundRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        FillStroke(cr, kCream, kWood, 3);
    } else if (c == "dark") {
        RoundRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        FillStroke(cr, Darker(kWood, 0.35), kOutline, 2);
    } else if (c == "line") {
        RoundRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        FillStroke(cr, kPaper, kWoodLight, 2);
        // A second line above the bottom edge. It starts and ends one corner radius in, where the
        // edge is straight.
        cairo_move_to(cr, r, h - 4);
        cairo_line_to(cr, w - r, h - 4);
        Set(cr, kWoodLight);
        cairo_stroke(cr);
    } else if (c == "bubble") {
        // White so that users can tint it; the border stays dark.
        RoundRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
        FillStroke(cr, kWhite, kOutline, 2);
    } else {
        RoundRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        FillStroke(cr, kPaper, kWoodLight, 3);
    }
}

// Paints a dark body first and the face over it. The face stops at h - 4 and the body at h - 1.5,
// so a dark lip of 2.5 units shows below and makes the button look raised.
void Button(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    // An empty or unknown colour gives a blue button.
    Rgb c = Named(s.colour, kBlue);
    RoundRect(cr, 1.5, 4, w - 3, h - 5.5, h * 0.3);
    Set(cr, Darker(c, 0.45));
    cairo_fill(cr);
    Raised(cr, 0, 0, w, h - 4, h * 0.3, c, 3);
}

// The same raised look as a button, made of circles. The radii come from the width alone, so the
// sprite should be square: the dark disc then ends exactly at the bottom edge.
void Round(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    Rgb c = Named(s.colour, kOrange);
    Circle(cr, w / 2, h / 2 + 2, w / 2 - 2);
    Set(cr, Darker(c, 0.45));
    cairo_fill(cr);
    Circle(cr, w / 2, h / 2 - 1, w / 2 - 3);
    FillStroke(cr, c, kOutline, 3);
    // A highlight along the upper rim, 6 units inside the edge of the face. The angles 1.1 to 1.9
    // M_PI pass over the top.
    cairo_arc(cr, w / 2, h / 2 - 1, w / 2 - 9, 1.1 * M_PI, 1.9 * M_PI);
    Set(cr, Lighter(c, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Draws one floor cell as a diamond whose corners touch the middles of the box's sides. The fine
// lines inside are clipped to it, so they cannot run into a neighbouring cell.
void Tile(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    bool grass = s.colour == "grass";
    // Floor tiles alternate between two browns by odd and even id; grass ignores the id.
    Rgb base = grass ? Rgb{0.47, 0.72, 0.34} : (s.id % 2 ? Rgb{0.86, 0.74, 0.56} : Rgb{0.80, 0.66, 0.50});
    Polygon(cr, {{0.5, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}}, w, h);
    Set(cr, base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The diamond stays in the path after both the fill and the clip. The blades or joints are
    // added to it and stroked together with it, and the clip lets just the inner half of the
    // diamond's own line show.
    cairo_clip_preserve(cr);
    Set(cr, Darker(base, 0.12));
    cairo_set_line_width(cr, 1);
    if (grass) {
        // Scatters the blades without random numbers, so the tile comes out the same on each run.
        // 37 and 11 share no factor with 24, so the 24 blades get 24 different columns and rows.
        // Blade 1 has column 13 and row 11, which puts it at 0.525w, 0.483h.
        for (int i = 0; i < 24; ++i) {
            double x = w * (0.2 + 0.6 * ((i * 37) % 24) / 24.0), y = h * (0.3 + 0.4 * ((i * 11) % 24) / 24.0);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 2, y - 5);
        }
    } else {
        // Three joints parallel to the upper left side cut the diamond into four equal boards. For
        // i = 2 the line runs from (0.25w, 0.75h) to (0.75w, 0.25h), through the centre.
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, w * 0.5 * i / 4, h * (0.5 + 0.5 * i / 4));
            cairo_line_to(cr, w * (0.5 + 0.5 * i / 4), h * 0.5 * i / 4);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Set(cr, Darker(base, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Fills the ground, adds the checks in one path and then two faint dots. The order matters, as the
// later layers lie over the earlier ones.
void Background(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    Set(cr, {0.55, 0.78, 0.92});
    cairo_paint(cr);
    // A soft check that tiles seamlessly every 256 units.
    Set(cr, {0.60, 0.82, 0.95});
    // Four cells a side is an even number, so the check carries on across the seam: cell 3 of row
    // 0 is filled and cell 0 of the next copy is not. An odd number would put two like cells side
    // by side.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2) cairo_rectangle(cr, x * w / 4, y * h / 4, w / 4, h / 4);
    cairo_fill(cr);
    Set(cr, kWhite, 0.25);
    Circle(cr, w * 0.25, h * 0.25, 6);
    Circle(cr, w * 0.75, h * 0.75, 6);
    cairo_fill(cr);
}

// Picks a drawing by style and draws nothing for a style it does not know. Round parts are sized
// by m, the shorter side, so they stay circles in an oblong box. Some branches leave the origin
// moved or the fill rule set, so a caller that draws on afterwards has to save and restore around
// the call, or use a style that restores itself.
void Icon(cairo_t* cr, const SpriteSpec& s) {
    const std::string& st = s.style;
    double w = s.width, h = s.height, m = std::min(w, h);
    if (st == "coin") {
        Coin(cr, w / 2, h / 2, m / 2 - 1.5);
    } else if (st == "coinstack") {
        // Counts down so that the upper right coin is painted first and the lower left one, at
        // (0.38w, 0.62h), ends up in front.
        for (int i = 2; i >= 0; --i) Coin(cr, w * (0.38 + 0.12 * i), h * (0.62 - 0.12 * i), m * 0.3);
    } else if (st == "coinbubble") {
        Bubble(cr, w, h);
        Coin(cr, w / 2, h * 0.4, m * 0.26);
    } else if (st == "diamond") {
        Diamond(cr, w, h);
    } else if (st == "appeal" || st == "heart") {
        Heart(cr, w, h, st == "appeal" ? kPink : kRed);
    } else if (st == "star" || st == "level") {
        Star(cr, w / 2, h / 2 + 1, m / 2 - 2, st == "star" ? kGold : kOrange);
    } else if (st == "close") {
        Circle(cr, w / 2, h / 2, m / 2 - 2);
        FillStroke(cr, kRed, kOutline, 3);
        Cross(cr, w * 0.8, h * 0.8, kWhite);
        cairo_save(cr);
        cairo_restore(cr);
    } else if (st == "cross") {
        Cross(cr, w, h, kRed);
    } else if (st == "check") {
        Check(cr, w, h, kGreen);
    } else if (st == "arrow") {
        Arrow(cr, w, h, 0, kGold);
    } else if (st == "down" || st == "up") {
        Arrow(cr, w, h, st == "down" ? M_PI / 2 : -M_PI / 2, kGreen);
    } else if (st == "flip") {
        // Two arrows in opposite directions, each in a box 0.6h tall. The second box starts at
        // 0.4h, so the boxes overlap by a fifth of the height. The translation is left in place
        // for the outer restore to undo.
        Arrow(cr, w, h * 0.6, 0, kBlue);
        cairo_translate(cr, 0, h * 0.4);
        Arrow(cr, w, h * 0.6, M_PI, kBlue);
    } else if (st == "plus") {
        Circle(cr, w / 2, h / 2, m / 2 - 1.5);
        FillStroke(cr, kGreen, kOutline, 2);
        Set(cr, kWhite);
        // Both bars are centred: 0.22 + 0.56 / 2 and 0.42 + 0.16 / 2 both make 0.5. They go into
        // one path and are filled together.
        cairo_rectangle(cr, w * 0.22, h * 0.42, w * 0.56, h * 0.16);
        cairo_rectangle(cr, w * 0.42, h * 0.22, w * 0.16, h * 0.56);
        cairo_fill(cr);
    } else if (st == "clock") {
        // Left of the middle, so that the time written 30 units right of the icon clears it.
        Circle(cr, w * 0.44, h / 2, m / 2 - 3.5);
        FillStroke(cr, kWhite, kOutline, 2.5);
        // One line from the top to the centre and on to the lower right draws both hands, so they
        // meet in a proper join.
        cairo_move_to(cr, w * 0.44, h * 0.26);
        cairo_line_to(cr, w * 0.44, h / 2);
        cairo_line_to(cr, w * 0.64, h * 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else if (st == "hammer") {
        cairo_save(cr);
        // The hammer is drawn upright about the middle of the box and tilted to the left by 45
        // degrees. The head comes second, so it covers the end of the handle.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, -M_PI / 4);
        RoundRect(cr, -w * 0.08, -h * 0.2, w * 0.16, h * 0.62, 2);
        FillStroke(cr, kWoodLight, kOutline, 1.5);
        RoundRect(cr, -w * 0.32, -h * 0.4, w * 0.64, h * 0.22, 2);
        FillStroke(cr, kGrey, kOutline, 1.5);
        cairo_restore(cr);
    } else if (st == "camera") {
        RoundRect(cr, w * 0.08, h * 0.28, w * 0.84, h * 0.56, 6);
        FillStroke(cr, {0.3, 0.3, 0.34}, kOutline, 2.5);
        RoundRect(cr, w * 0.3, h * 0.16, w * 0.26, h * 0.16, 3);
        FillStroke(cr, {0.3, 0.3, 0.34}, kOutline, 2.5);
        Circle(cr, w / 2, h * 0.56, m * 0.18);
        FillStroke(cr, kCyan, kOutline, 2.5);
    } else if (st == "home" || st == "shop") {
        Polygon(cr, {{0.1, 0.48}, {0.5, 0.1}, {0.9, 0.48}}, w, h);
        FillStroke(cr, st == "home" ? kRed : kOrange, kOutline, 3);
        cairo_rectangle(cr, w * 0.2, h * 0.48, w * 0.6, h * 0.4);
        FillStroke(cr, kCream, kOutline, 3);
        cairo_rectangle(cr, w * 0.42, h * 0.62, w * 0.16, h * 0.26);
        FillStroke(cr, kWood, kOutline, 2);
        if (st == "shop") {
            // Four white stripes, 0.1w wide with gaps of the same width, laid over the line where
            // the roof meets the wall.
            for (int i = 0; i < 4; ++i) cairo_rectangle(cr, w * (0.1 + 0.2 * i), h * 0.44, w * 0.1, h * 0.08);
            Set(cr, kWhite);
            cairo_fill(cr);
        }
    } else if (st == "friends") {
        // The figures stand 0.28w apart. In a square box their shoulders are 0.48 of a side wide,
        // so the second, green one overlaps the blue one.
        for (int i = 0; i < 2; ++i) {
            double cx = w * (0.36 + 0.28 * i);
            Circle(cr, cx, h * 0.32, m * 0.15);
            FillStroke(cr, {0.98, 0.82, 0.66}, kOutline, 2);
            cairo_arc(cr, cx, h * 0.86, m * 0.24, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            FillStroke(cr, i ? kGreen : kBlue, kOutline, 2);
        }
    } else if (st == "bag") {
        RoundRect(cr, w * 0.14, h * 0.3, w * 0.72, h * 0.6, 8);
        FillStroke(cr, kWood, kOutline, 3);
        cairo_arc(cr, w / 2, h * 0.3, w * 0.16, M_PI, 2 * M_PI);
        // Sets just the width: the handle is stroked in whichever source colour is current after
        // the FillStroke above.
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_rectangle(cr, w * 0.42, h * 0.46, w * 0.16, h * 0.12);
        FillStroke(cr, kGold, kOutline, 2);
    } else if (st == "trophy") {
        Polygon(cr,
                {{0.22, 0.12},
                 {0.78, 0.12},
                 {0.7, 0.5},
                 {0.56, 0.6},
                 {0.56, 0.72},
                 {0.7, 0.86},
                 {0.3, 0.86},
                 {0.44, 0.72},
                 {0.44, 0.6},
                 {0.3, 0.5}},
                w, h);
        FillStroke(cr, kGold, kOutline, 2.5);
    } else if (st == "gear") {
        // The turn applies while a tooth is added to the path, and the restore leaves the path
        // alone, so eight teeth 45 degrees apart gather into one shape.
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, i * M_PI / 4);
            cairo_rectangle(cr, -m * 0.09, -m * 0.46, m * 0.18, m * 0.2);
            cairo_restore(cr);
        }
        // The teeth reach inwards to 0.26m and the disc outwards to 0.32m. That overlap joins
        // them, and the winding rule keeps it filled.
        Circle(cr, w / 2, h / 2, m * 0.32);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillStroke(cr, kGrey, kOutline, 2.5);
        Circle(cr, w / 2, h / 2, m * 0.12);
        FillStroke(cr, kWhite, kOutline, 2.5);
    } else if (st == "quest") {
        RoundRect(cr, w * 0.18, h * 0.1, w * 0.64, h * 0.8, 5);
        FillStroke(cr, kPaper, kOutline, 3);
        Set(cr, kRed);
        // A long bar over a short one makes an exclamation mark; both share the left edge and the
        // width.
        cairo_rectangle(cr, w * 0.44, h * 0.22, w * 0.12, h * 0.36);
        cairo_rectangle(cr, w * 0.44, h * 0.64, w * 0.12, h * 0.12);
        cairo_fill(cr);
    } else if (st == "tabicon") {
        // The colour field holds a digit here, and an empty one counts as 1. The digit picks both
        // the ground and the symbol.
        int k = s.colour.empty() ? 1 : s.colour[0] - '0';
        static const Rgb kTabs[] = {kBlue, kOrange, kGreen, kPink};
        RoundRect(cr, 3, 3, w - 6, h - 6, 8);
        // Shifts digits 1 to 4 onto entries 0 to 3: 1 is blue, 2 orange, 3 green and 4 pink. A 0
        // lands on pink as well, with the diamond.
        FillStroke(cr, kTabs[(k + 3) % 4], kOutline, 2.5);
        if (k == 1)
            Heart(cr, w, h, kWhite);
        else if (k == 2)
            Star(cr, w / 2, h / 2, m * 0.34, kWhite);
        else if (k == 3)
            Coin(cr, w / 2, h / 2, m * 0.3);
        else
            Diamond(cr, w, h);
    } else if (st == "spinner") {
        // Eight dots run clockwise from the right, their opacity rising from 0.3 for the first to
        // 1.0 for the last. Each needs its own fill because the opacity differs.
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            Circle(cr, w / 2 + cos(a) * m * 0.36, h / 2 + sin(a) * m * 0.36, m * 0.08);
            Set(cr, kWhite, 0.3 + 0.7 * i / 7);
            cairo_fill(cr);
        }
    } else if (st == "closedbubble") {
        Bubble(cr, w, h);
        // DrawNumber fills with the current colour, so it has to be set first.
        Set(cr, kBlue);
        // The glyph is 9 x 15 units at scale 3, whatever the size of the icon; the small strokes
        // beside it scale with w and h.
        DrawNumber(cr, w * 0.3, h * 0.2, 2, 3);  // a "Z"-like mark of sleep
        cairo_move_to(cr, w * 0.6, h * 0.2);
        cairo_line_to(cr, w * 0.72, h * 0.2);
        cairo_line_to(cr, w * 0.6, h * 0.36);
        cairo_line_to(cr, w * 0.72, h * 0.36);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (st == "tipbubble") {
        Bubble(cr, w, h);
        Heart(cr, w * 0.5, h * 0.5, kPink);
        cairo_translate(cr, w * 0.25, h * 0.12);
        Heart(cr, w * 0.5, h * 0.5, kPink);
    } else if (st == "invitebubble") {
        Bubble(cr, w, h);
        RoundRect(cr, w * 0.25, h * 0.2, w * 0.5, h * 0.36, 3);
        FillStroke(cr, kPaper, kOutline, 2);
        cairo_move_to(cr, w * 0.25, h * 0.22);
        cairo_line_to(cr, w * 0.5, h * 0.4);
        cairo_line_to(cr, w * 0.75, h * 0.22);
        cairo_stroke(cr);
    } else if (st == "tourbubble") {
        // Over the tour agency: no tour (79), running, succeeded, finished, visitors here.
        Bubble(cr, w, h);
        const std::string& c = s.colour;
        if (c == "running") {
            // Reuses the clock drawing at half size. The spec is const, so a copy takes the new
            // style and size, and the translation puts it in the body of the bubble. In a bubble
            // 40 wide the clock is 20 wide and starts at x = 10.
            SpriteSpec clock = s;
            clock.style = "clock";
            cairo_save(cr);
            cairo_translate(cr, w * 0.25, h * 0.12);
            clock.width = w * 0.5;
            clock.height = h * 0.5;
            Icon(cr, clock);
            cairo_restore(cr);
        } else if (c == "success") {
            cairo_save(cr);
            cairo_translate(cr, w * 0.2, h * 0.08);
            Check(cr, w * 0.6, h * 0.6, kGreen);
            cairo_restore(cr);
        } else if (c == "done") {
            Star(cr, w / 2, h * 0.4, m * 0.26, kGold);
        } else {
            // The states that are not named above share this branch and show two figures.
            SpriteSpec friends = s;
            friends.style = "friends";
            cairo_save(cr);
            cairo_translate(cr, w * 0.2, h * 0.1);
            friends.width = w * 0.6;
            friends.height = h * 0.55;
            Icon(cr, friends);
            cairo_restore(cr);
        }
    } else if (st == "action") {
        // The info bar's action icons, drawn over the round orange face.
        const std::string& c = s.colour;
        if (c == "sell") {
            Coin(cr, w * 0.42, h * 0.52, m * 0.3);
            // A five-cornered price tag beside the coin; the small dark dot drawn after it is its
            // hole.
            Polygon(cr, {{0.58, 0.3}, {0.9, 0.3}, {0.9, 0.62}, {0.74, 0.78}, {0.58, 0.62}}, w, h);
            FillStroke(cr, kWhite, kOutline, 2);
            Circle(cr, w * 0.74, h * 0.4, m * 0.04);
            Set(cr, kOutline);
            cairo_fill(cr);
        } else if (c == "info") {
            Circle(cr, w / 2, h / 2, m / 2 - 3);
            FillStroke(cr, kBlue, kOutline, 2.5);
            // The dot and the stem of the letter i. They are filled one after the other in the
            // same white.
            Set(cr, kWhite);
            Circle(cr, w / 2, h * 0.28, m * 0.07);
            cairo_fill(cr);
            RoundRect(cr, w * 0.44, h * 0.4, w * 0.12, h * 0.36, 2);
            cairo_fill(cr);
        } else if (c == "item") {
            RoundRect(cr, w * 0.2, h * 0.32, w * 0.6, h * 0.56, 8);
            FillStroke(cr, kPink, kOutline, 2.5);
            RoundRect(cr, w * 0.38, h * 0.14, w * 0.24, h * 0.2, 3);
            FillStroke(cr, kWoodLight, kOutline, 2);
            Star(cr, w / 2, h * 0.6, m * 0.16, kWhite);
        } else if (c == "upgrade") {
            // The arrow restores its own rotation, so the star after it is placed in plain box
            // coordinates.
            Arrow(cr, w, h, -M_PI / 2, kGreen);
            Star(cr, w * 0.78, h * 0.24, m * 0.14, kGold);
        } else {  // finish now: a lightning bolt
            Polygon(cr, {{0.56, 0.06}, {0.22, 0.56}, {0.46, 0.56}, {0.36, 0.94}, {0.78, 0.4}, {0.54, 0.4}}, w, h);
            FillStroke(cr, kGold, kOutline, 2.5);
        }
    } else if (st == "pack") {
        // Coin and diamond packs of the shop: more of them the bigger the pack.
        const bool coins = s.colour.rfind("coin", 0) == 0;
        // The number after the dot is the size: "coin.4" is a chest with five coins on top. The
        // kind comes from the start of the name, and one that does not begin with "coin" gives
        // diamonds.
        const int size = std::atoi(s.colour.c_str() + s.colour.find('.') + 1);
        // Diamond draws from the origin, so the box is moved to centre it on (cx, cy). That gives
        // it the same arguments as Coin, and piece can swap one for the other.
        auto gem = [&](double cx, double cy, double r) {
            cairo_save(cr);
            cairo_translate(cr, cx - r, cy - r);
            Diamond(cr, 2 * r, 2 * r);
            cairo_restore(cr);
        };
        auto piece = [&](double cx, double cy, double r) {
            if (coins)
                Coin(cr, cx, cy, r);
            else
                gem(cx, cy, r);
        };
        if (size >= 3) {  // a pouch (3), a chest (4), a heaped crate (5)
            if (size == 3) {
                cairo_move_to(cr, w * 0.3, h * 0.38);
                cairo_curve_to(cr, w * 0.05, h * 0.95, w * 0.95, h * 0.95, w * 0.7, h * 0.38);
                cairo_close_path(cr);
                FillStroke(cr, kWoodLight, kOutline, 2.5);
                cairo_rectangle(cr, w * 0.36, h * 0.3, w * 0.28, h * 0.1);
                FillStroke(cr, kRed, kOutline, 2);
            } else {
                RoundRect(cr, w * 0.1, h * 0.45, w * 0.8, h * 0.48, 6);
                FillStroke(cr, size == 5 ? Rgb{0.55, 0.30, 0.70} : kWood, kOutline, 2.5);
                cairo_rectangle(cr, w * 0.1, h * 0.58, w * 0.8, h * 0.08);
                FillStroke(cr, kGold, kOutline, 1.5);
            }
            // The number of pieces heaped on top: 3, 5 or 8 for sizes 3, 4 and 5.
            const int heap = size == 3 ? 3 : size == 4 ? 5 : 8;
            for (int i = 0; i < heap; ++i) {
                // Spreads the heap from 0.3w to 0.7w in a mixed but fixed order. 37 shares no
                // factor with 3, 5 or 8, so no column is used twice. With five pieces the columns
                // come as 0, 2, 4, 1, 3, and piece 1 lands at 0.5w. A new heap size has to keep
                // that property.
                const double x = w * (0.3 + 0.4 * ((i * 37) % heap) / std::max(1, heap - 1));
                // Rows repeat every three pieces, each 0.08h higher than the one before.
                const double y = h * (size == 3 ? 0.32 : 0.42) - (i % 3) * h * 0.08;
                piece(x, y, m * 0.14);
            }
            if (size == 5) Star(cr, w * 0.86, h * 0.18, m * 0.1, kWhite);
        } else {
            // Size 1 is a single large piece in the middle. Size 2 is three smaller ones with the
            // middle one raised, at heights 0.62h, 0.44h and 0.62h.
            const int n = size == 1 ? 1 : 3;
            for (int i = 0; i < n; ++i) {
                const double x = n == 1 ? w / 2 : w * (0.3 + 0.2 * i), y = n == 1 ? h / 2 : h * (0.62 - 0.18 * (i % 2));
                piece(x, y, m * (n == 1 ? 0.34 : 0.24));
            }
        }
    } else if (st == "follow") {
        // Not yet following: a heart outline with a plus.
        cairo_move_to(cr, 0.5 * w, 0.9 * h);
        // The first curve goes from the bottom tip up the left side to the notch at (0.5w, 0.3h),
        // the second mirrors it down the right side.
        cairo_curve_to(cr, 0.0 * w, 0.55 * h, 0.05 * w, 0.1 * h, 0.5 * w, 0.3 * h);
        cairo_curve_to(cr, 0.95 * w, 0.1 * h, 1.0 * w, 0.55 * h, 0.5 * w, 0.9 * h);
        cairo_close_path(cr);
        // The outline is at least 2 units thick; 8 percent of the width takes over above 25 units.
        FillStroke(cr, kWhite, kRed, std::max(2.0, w * 0.08));
        Set(cr, kRed);
        // The bars of the plus are both centred on (0.5w, 0.56h), a little below the middle of the
        // box, where the heart is still wide.
        cairo_rectangle(cr, w * 0.42, h * 0.38, w * 0.16, h * 0.36);
        cairo_rectangle(cr, w * 0.32, h * 0.48, w * 0.36, h * 0.16);
        cairo_fill(cr);
    } else if (st == "emote") {
        Bubble(cr, w, h);
        Circle(cr, w / 2, h * 0.4, m * 0.24);
        FillStroke(cr, kGold, kOutline, 1.5);
        // Both eyes share one fill, and the mouth below is stroked in the same colour.
        Set(cr, kOutline);
        Circle(cr, w * 0.42, h * 0.36, m * 0.035);
        Circle(cr, w * 0.58, h * 0.36, m * 0.035);
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h * 0.42, m * 0.12, 0.15 * M_PI, 0.85 * M_PI);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (st == "spare") {
        // Ids no screen shows: a plain rosette, so that nothing reads as unfinished.
        Circle(cr, w / 2, h / 2, m * 0.36);
        FillStroke(cr, kCream, kGoldDark, 2);
        Star(cr, w / 2, h / 2, m * 0.2, kGold);
    } else if (st == "expandbubble") {
        Bubble(cr, w, h);
        Arrow(cr, w * 0.7, h * 0.55, -M_PI / 4, kGreen);
    } else if (st == "marker") {
        // White disc with a soft rim: a tap mark, and a round-cornered panel when
        // stretched with its 15-unit insets and tinted.
        Circle(cr, w / 2, h / 2, m / 2 - 0.5);
        Set(cr, kWhite);
        cairo_fill(cr);
        Circle(cr, w / 2, h / 2, m / 2 - 2);
        Set(cr, {0.85, 0.85, 0.85});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (st == "hand") {
        RoundRect(cr, w * 0.38, h * 0.04, w * 0.2, h * 0.5, w * 0.1);
        RoundRect(cr, w * 0.2, h * 0.4, w * 0.62, h * 0.54, w * 0.18);
        // The finger ends at 0.54h and the palm starts at 0.4h. The winding rule fills the two as
        // one hand instead of cutting out the overlap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillStroke(cr, kWhite, kOutline, 3);
    } else if (st == "iconsheet") {
        // Small symbols at (1, 6) 14 x 14 and beside it, cropped by the bubbles.
        cairo_save(cr);
        // Positions and sizes are fixed units here and do not follow w and h, since the symbols
        // are cropped from fixed places.
        cairo_translate(cr, 1, 6);
        Heart(cr, 14, 14, kRed);
        cairo_restore(cr);
        cairo_save(cr);
        // The heart ends at x = 15 and this cell starts at 17. The star's radius of 6.5 about (7,
        // 7) keeps it within 14 x 14.
        cairo_translate(cr, 17, 6);
        Star(cr, 7, 7, 6.5, kGold);
        cairo_restore(cr);
    }
}

// Item icons: a soft round backing in the item's colour and its object on top.
void Item(cairo_t* cr, const SpriteSpec& s) {
    // The colour field holds the item number. It picks the backing and then the object, which is
    // painted over it. Text without a leading number reads as 0 and gives the towels.
    double w = s.width, h = s.height, m = std::min(w, h);
    int k = std::atoi(s.colour.c_str());
    static const Rgb kBacks[] = {kBlue,   kPink, kWood,   kGreen, kOrange, kGrey,  kRed,   kWoodLight, kGold,
                                 kGold,   kGold, kOrange, kCream, kCyan,   kRed,   kGreen, kWoodLight, kCream,
                                 kOrange, kBlue, kPink,   kRed,   kBlue,   kGreen, kGold};
    // The table has 25 entries, and the remainder wraps larger numbers round: item 26 gets the
    // backing of item 1, though its object comes from the default case.
    Rgb back = kBacks[k % 25];
    Circle(cr, w / 2, h / 2, m / 2 - 1.5);
    FillStroke(cr, Lighter(back, 0.75), Darker(back, 0.2), 2);
    // neck is the width of the neck as a fraction of w, centred on the body. The neck reaches down
    // to 0.38h and the body starts at 0.36h, so they join without a gap.
    auto bottle = [&](Rgb c, double neck) {
        RoundRect(cr, w * 0.32, h * 0.36, w * 0.36, h * 0.48, 6);
        FillStroke(cr, c, kOutline, 2);
        cairo_rectangle(cr, w * (0.5 - neck / 2), h * 0.18, w * neck, h * 0.2);
        FillStroke(cr, kWoodLight, kOutline, 2);
    };
    // The shared body of the towels, seed packet, paint pot, toolbox and spice jar. Those cases
    // lay their details over it by the same fractions, so moving the box means moving them too.
    auto box = [&](Rgb c) {
        cairo_rectangle(cr, w * 0.2, h * 0.36, w * 0.6, h * 0.44);
        FillStroke(cr, c, kOutline, 2);
    };
    switch (k) {
        case 0:  // towels: two folded stripes
            box(kWhite);
            cairo_rectangle(cr, w * 0.2, h * 0.5, w * 0.6, h * 0.08);
            Set(cr, kBlue);
            cairo_fill(cr);
            break;
        case 1:  // soap bar with a bubble
            RoundRect(cr, w * 0.2, h * 0.42, w * 0.6, h * 0.32, 8);
            FillStroke(cr, kPink, kOutline, 2);
            Circle(cr, w * 0.68, h * 0.3, m * 0.08);
            FillStroke(cr, kWhite, kBlue, 1.5);
            break;
        case 2:  // coffee beans
            for (int i = 0; i < 2; ++i) {
                cairo_save(cr);
                cairo_translate(cr, w * (0.4 + 0.2 * i), h * (0.5 - 0.06 * i));
                // Scaling a unit circle gives an ellipse. The scale must be undone before
                // FillStroke: the path keeps its shape, while a stroke made under the scale would
                // come out many times too thick and uneven.
                cairo_scale(cr, m * 0.14, m * 0.2);
                Circle(cr, 0, 0, 1);
                cairo_restore(cr);
                FillStroke(cr, {0.4, 0.22, 0.1}, kOutline, 2);
            }
            break;
        case 3:  // seed packet with a sprout
            box(kPaper);
            // The stem runs up from near the bottom of the packet, and the two leaves are set
            // beside its top end.
            cairo_move_to(cr, w / 2, h * 0.72);
            cairo_line_to(cr, w / 2, h * 0.48);
            Set(cr, kGreen);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            Circle(cr, w * 0.42, h * 0.46, m * 0.07);
            Circle(cr, w * 0.58, h * 0.46, m * 0.07);
            Set(cr, kGreen);
            cairo_fill(cr);
            break;
        case 4:  // paint pot
            box(kGrey);
            // Starts at the same corner as the box and has the same width, so it reads as paint
            // filling the top of the pot.
            cairo_rectangle(cr, w * 0.2, h * 0.36, w * 0.6, h * 0.14);
            Set(cr, kRed);
            cairo_fill(cr);
            break;
        case 5:  // toolbox
            box(kRed);
            cairo_rectangle(cr, w * 0.38, h * 0.26, w * 0.24, h * 0.1);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 6:  // ribbon bow
            // Two triangles that meet at the centre, filled and outlined together.
            Polygon(cr, {{0.5, 0.5}, {0.18, 0.32}, {0.18, 0.68}}, w, h);
            Polygon(cr, {{0.5, 0.5}, {0.82, 0.32}, {0.82, 0.68}}, w, h);
            FillStroke(cr, kRed, kOutline, 2);
            break;
        case 7:  // teddy bear face
            // The ears come first, so the head painted next covers their lower parts; the snout
            // goes on top of the head.
            Circle(cr, w * 0.32, h * 0.3, m * 0.1);
            Circle(cr, w * 0.68, h * 0.3, m * 0.1);
            FillStroke(cr, kWood, kOutline, 2);
            Circle(cr, w / 2, h * 0.52, m * 0.26);
            FillStroke(cr, kWood, kOutline, 2);
            Circle(cr, w / 2, h * 0.6, m * 0.09);
            Set(cr, kCream);
            cairo_fill(cr);
            break;
        case 8:  // golden hammer
        {
            // The hammer is drawn at full size from a copy of the spec. Its branch of Icon
            // restores the transform, so the star lands where w and h say.
            SpriteSpec hammer = s;
            hammer.style = "hammer";
            Icon(cr, hammer);
            Star(cr, w * 0.75, h * 0.25, m * 0.1, kGold);
            break;
        }
        case 9:  // coin bag
            Circle(cr, w / 2, h * 0.58, m * 0.26);
            FillStroke(cr, kWoodLight, kOutline, 2);
            Coin(cr, w / 2, h * 0.6, m * 0.13);
            break;
        case 10:  // bell
            cairo_move_to(cr, w * 0.25, h * 0.7);
            // One curve forms both sides and the dome, and closing the path draws the straight
            // lower rim. The clapper follows and lies over that rim.
            cairo_curve_to(cr, w * 0.3, h * 0.2, w * 0.7, h * 0.2, w * 0.75, h * 0.7);
            cairo_close_path(cr);
            FillStroke(cr, kGold, kOutline, 2);
            Circle(cr, w / 2, h * 0.74, m * 0.06);
            FillStroke(cr, kGoldDark, kOutline, 1.5);
            break;
        case 11:  // syrup bottle
            bottle(kOrange, 0.14);
            break;
        case 12:  // music sheet
            cairo_rectangle(cr, w * 0.26, h * 0.2, w * 0.48, h * 0.6);
            FillStroke(cr, kWhite, kOutline, 2);
            Circle(cr, w * 0.44, h * 0.6, m * 0.06);
            Set(cr, kOutline);
            cairo_fill(cr);
            cairo_move_to(cr, w * 0.49, h * 0.6);
            cairo_line_to(cr, w * 0.49, h * 0.34);
            cairo_stroke(cr);
            break;
        case 13:  // sun lotion
            bottle(kCyan, 0.2);
            Circle(cr, w / 2, h * 0.6, m * 0.08);
            Set(cr, kGold);
            cairo_fill(cr);
            break;
        case 14:  // toy ball
            Circle(cr, w / 2, h / 2, m * 0.28);
            FillStroke(cr, kRed, kOutline, 2);
            cairo_rectangle(cr, w * 0.22, h * 0.46, w * 0.56, h * 0.08);
            Set(cr, kWhite);
            cairo_fill(cr);
            break;
        case 15:  // tea leaves
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            // A point goes through these steps in reverse: it is scaled first, then turned, then
            // moved. The leaf therefore keeps its shape when tilted; scaling after the turn would
            // skew it.
            cairo_rotate(cr, -0.6);
            cairo_scale(cr, m * 0.16, m * 0.3);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            FillStroke(cr, kGreen, kOutline, 2);
            break;
        case 16:  // picture frame
            cairo_rectangle(cr, w * 0.22, h * 0.24, w * 0.56, h * 0.52);
            FillStroke(cr, kCyan, kWood, 4);
            break;
        case 17:  // candles
            // The middle candle is set 0.06h lower than its neighbours. The flame uses the same
            // term, so it keeps its distance of 0.06h above its own candle, and 0.32 is the middle
            // of a candle that starts at 0.26 and is 0.12 wide.
            for (int i = 0; i < 3; ++i) {
                cairo_rectangle(cr, w * (0.26 + 0.18 * i), h * (0.4 + 0.06 * (i % 2)), w * 0.12, h * 0.4);
                FillStroke(cr, kPaper, kOutline, 1.5);
                Circle(cr, w * (0.32 + 0.18 * i), h * (0.34 + 0.06 * (i % 2)), m * 0.04);
                Set(cr, kOrange);
                cairo_fill(cr);
            }
            break;
        case 18:  // spice jar
            box(kOrange);
            cairo_rectangle(cr, w * 0.24, h * 0.28, w * 0.52, h * 0.1);
            FillStroke(cr, kRed, kOutline, 2);
            break;
        case 19:  // whistle
            Circle(cr, w * 0.42, h * 0.56, m * 0.2);
            cairo_rectangle(cr, w * 0.42, h * 0.36, w * 0.36, h * 0.14);
            FillStroke(cr, kGrey, kOutline, 2);
            break;
        case 20:  // perfume bottle
            bottle(kPink, 0.12);
            break;
        case 21:  // balloon
            cairo_save(cr);
            cairo_translate(cr, w / 2, h * 0.42);
            cairo_scale(cr, m * 0.22, m * 0.27);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            FillStroke(cr, kRed, kOutline, 2);
            // 0.69h is the lower end of the balloon, 0.42 + 0.27, when h is the shorter side. The
            // string has to move with those two numbers.
            cairo_move_to(cr, w / 2, h * 0.69);
            cairo_line_to(cr, w * 0.46, h * 0.88);
            cairo_stroke(cr);
            break;
        case 22:  // magic wand
            cairo_move_to(cr, w * 0.25, h * 0.78);
            cairo_line_to(cr, w * 0.6, h * 0.42);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            // Painted after the stick, so that the star hides its upper end.
            Star(cr, w * 0.64, h * 0.36, m * 0.18, kGold);
            break;
        case 23:  // game token
            Circle(cr, w / 2, h / 2, m * 0.28);
            FillStroke(cr, kGreen, kOutline, 2);
            Star(cr, w / 2, h / 2, m * 0.14, kWhite);
            break;
        default:  // star trophy
        {
            // Item 24 and higher numbers show the trophy. As with the hammer, Icon gets a copy
            // with another style, and the star is added on top.
            SpriteSpec trophy = s;
            trophy.style = "trophy";
            Icon(cr, trophy);
            Star(cr, w / 2, h * 0.3, m * 0.1, kWhite);
            break;
        }
    }
}

// "fill" gives the green moving part, and other colours the dark trough it lies in.
void Bar(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    if (s.colour == "fill") {
        // The corners follow the left inset, with a radius of at least 1.
        RoundRect(cr, 0.5, 0.5, w - 1, h - 1, std::max(1, s.insetLeft));
        Set(cr, kGreen);
        cairo_fill(cr);
        RoundRect(cr, 1.5, 1.5, w - 3, h * 0.35, 1);
        Set(cr, kWhite, 0.45);
        cairo_fill(cr);
    } else {
        // A radius of 8 that shrinks to half the height on bars lower than 16 units, where larger
        // corners would meet.
        RoundRect(cr, 1, 1, w - 2, h - 2, std::min(h / 2, 8.0));
        FillStroke(cr, {0.25, 0.16, 0.1}, kOutline, 2);
    }
}

void Tab(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    bool on = s.colour == "on";
    cairo_save(cr);
    // The clip cuts the tab off at its lower edge. The body is drawn to h + 13.5 with corners of
    // 12, so they start below the cut, and the tab ends with straight, open sides that can run on
    // into a panel.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    RoundRect(cr, 1.5, 1.5, w - 3, h + 12, 12);
    // The selected tab has the paper colour of the plain panel, the others the wood colour.
    FillStroke(cr, on ? kPaper : kWoodLight, kOutline, 3);
    cairo_restore(cr);
}

// The ground stretches with w and h, but the pocket on top has a fixed place and size of 70 x 70
// units.
void Row(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    RoundRect(cr, 1.5, 1.5, w - 3, h - 3, 14);
    // "on" marks the highlighted row with a yellow ground; other values give paper.
    FillStroke(cr, s.colour == "on" ? Rgb{1.0, 0.93, 0.6} : kPaper, kWoodLight, 3);
    // The avatar pocket on the left cap.
    RoundRect(cr, 14, 14, 70, 70, 10);
    Set(cr, kCream);
    cairo_fill(cr);
}

// Mixes fixed side margins of 12 units with fractions of the height. At h = 200 the light picture
// area ends at y = 100 and the dark band runs from 102 to 136, so a much lower card would make the
// two overlap.
void Card(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    Raised(cr, 0, 0, w, h, 16, kCream, 3);
    RoundRect(cr, 12, 12, w - 24, h * 0.44, 10);
    Set(cr, kWhite, 0.8);
    cairo_fill(cr);
    // The band of the build time or appeal, whose pale labels need a dark ground.
    RoundRect(cr, 12, h * 0.51, w - 24, h * 0.17, 8);
    Set(cr, Darker(kWood, 0.1));
    cairo_fill(cr);
}

// Painted from back to front: the head covers the top of the body and the cap covers the top of
// the head.
void Mascot(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    // A round bellhop: body, head, cap.
    cairo_arc(cr, w / 2, h + 10, w * 0.45, M_PI, 2 * M_PI);
    // The body is the upper half of a circle centred 10 units below the sprite, so the lower edge
    // of the image cuts it.
    FillStroke(cr, kRed, kOutline, 3);
    Circle(cr, w / 2, h * 0.42, w * 0.3);
    FillStroke(cr, {0.98, 0.82, 0.66}, kOutline, 3);
    RoundRect(cr, w * 0.3, h * 0.1, w * 0.4, h * 0.14, 6);
    FillStroke(cr, kRed, kOutline, 3);
    Set(cr, kOutline);
    Circle(cr, w * 0.4, h * 0.42, 4);
    Circle(cr, w * 0.6, h * 0.42, 4);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h * 0.48, w * 0.1, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Edge(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    // A dashed diagonal from bottom left to top right along one footprint side.
    cairo_move_to(cr, 2, h - 2);
    cairo_line_to(cr, w - 2, 2);
    Set(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 4);
    // Dashes of 10 and gaps of 6, measured before the caps. DrawSprite sets round caps, which add
    // 2 units at both ends of a dash at this width, so what shows is nearer 14 and 2.
    double dash[] = {10, 6};
    // For "b" the pattern starts 4 units in, so its first dash is 6 long instead of 10.
    cairo_set_dash(cr, dash, 2, s.colour == "b" ? 4 : 0);
    cairo_stroke(cr);
    // A count of 0 turns dashing off again, so that later strokes come out solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Lamp(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    cairo_rectangle(cr, w * 0.44, h * 0.4, w * 0.12, h * 0.58);
    FillStroke(cr, {0.3, 0.3, 0.32}, kOutline, 1.5);
    // The globe comes after the pole and hides its upper end, which starts at 0.4h.
    Circle(cr, w / 2, h * 0.25, w * 0.36);
    FillStroke(cr, {1.0, 0.95, 0.6}, kOutline, 2);
}

void Sign(cairo_t* cr, const SpriteSpec& s) {
    double w = s.width, h = s.height;
    cairo_rectangle(cr, w * 0.15, h * 0.45, w * 0.06, h * 0.53);
    cairo_rectangle(cr, w * 0.79, h * 0.45, w * 0.06, h * 0.53);
    FillStroke(cr, kWood, kOutline, 2);
    // The board is painted after the two posts and covers their tops.
    RoundRect(cr, w * 0.05, h * 0.08, w * 0.9, h * 0.45, 8);
    FillStroke(cr, kGold, kOutline, 3);
    cairo_save(cr);
    // The same outline again, this time as a clip, so that the stripes stay on the board. Both
    // calls need the same numbers.
    RoundRect(cr, w * 0.05, h * 0.08, w * 0.9, h * 0.45, 8);
    cairo_clip(cr);
    Set(cr, {0.15, 0.15, 0.15});
    cairo_set_line_width(cr, 12);
    // The stripes lean 45 degrees to the right, 0.6h across and 0.6h up. They start at -h, well
    // left of the board, so that its lower left corner is striped too. The step of 40 is
    // independent of the width, so a wider sign gets more stripes.
    for (double x = -h; x < w; x += 40) {
        cairo_move_to(cr, x, h * 0.6);
        cairo_line_to(cr, x + h * 0.6, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// Fills the digits in the current source colour, with (x, y) as the upper left corner and scale as
// the size of one cell. Returns the width drawn.
double DrawNumber(cairo_t* cr, double x, double y, int value, double scale) {
    // 3 x 5 glyphs, one row of bits a line, top row first.
    static const uint16_t kGlyphs[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                         0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    std::string digits = std::to_string(value);
    double start = x;
    for (char ch : digits) {
        // The minus sign has its own bits, for the middle row. It has to be tested first, because
        // '-' - '0' would index before the table.
        uint16_t g = ch == '-' ? 0x01C0 : kGlyphs[ch - '0'];
        // Bit 14 is the upper left cell and bit 0 the lower right one: row 4, column 2 gives 14 -
        // 12 - 2 = 0.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g & (1 << (14 - row * 3 - col)))
                    cairo_rectangle(cr, x + col * scale, y + row * scale, scale, scale);
        // Three cells for the digit and one for the gap.
        x += 4 * scale;
    }
    // The cells of the whole number are filled as one path, which also empties it for the next
    // shape.
    cairo_fill(cr);
    // Takes off the gap after the last digit. The value 12 at scale 2 moves x by 16 and returns
    // 14, the figure a caller needs to centre it.
    return x - start - scale;
}

// The entry point for one sprite. The save and restore pair lets painters change the transform,
// clip, line width and fill rule freely without affecting the next sprite. It does not cover the
// path, so a painter should end with a call that empties it.
void DrawSprite(cairo_t* cr, const SpriteSpec& s) {
    cairo_save(cr);
    // Round joins and caps are the default for the painters; none in the functions above sets its
    // own.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const std::string& st = s.style;
    // The first match wins, so the order counts where styles overlap: "bicon" with a deluxe or
    // bathpair colour has to be tested before the plain "bicon". New styles belong above the last
    // else, or in Icon, which takes what is left and draws nothing for an unknown name.
    if (st == "avatar")
        Avatar(cr, s);
    else if (st == "frame")
        Frame(cr, s);
    else if (st == "panel")
        Panel(cr, s);
    else if (st == "button")
        Button(cr, s);
    else if (st == "round")
        Round(cr, s);
    else if (st == "tile")
        Tile(cr, s);
    else if (st == "background")
        Background(cr, s);
    else if (st == "gpose" || st == "gbody" || st == "gspecial" || st == "ghead" || st == "gattach")
        DrawGuestArt(cr, s);
    else if (st == "bar")
        Bar(cr, s);
    else if (st == "tab")
        Tab(cr, s);
    else if (st == "row")
        Row(cr, s);
    else if (st == "card")
        Card(cr, s);
    else if (st == "mascot")
        Mascot(cr, s);
    else if (st == "edge")
        Edge(cr, s);
    else if (st == "lamp")
        Lamp(cr, s);
    else if (st == "sign")
        Sign(cr, s);
    else if (st == "adimage") {
        cairo_rectangle(cr, 1, 1, s.width - 2, s.height - 2);
        FillStroke(cr, kCream, kOutline, 2);
        // The coin is sized by the width alone, 0.6 of it across, and centred in the box.
        Coin(cr, s.width / 2.0, s.height / 2.0, s.width * 0.3);
    } else if (st == "adframe") {
        cairo_rectangle(cr, 2, 2, s.width - 4, s.height - 4);
        Set(cr, kWood);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    } else if (st == "item")
        Item(cr, s);
    else if (st == "deco")
        DrawDecoration(cr, s);
    else if (st == "bicon" && (s.colour.rfind("deluxe", 0) == 0 || s.colour == "bathpair"))
        DrawWholeBuildingIcon(cr, s);
    else if (st == "bicon")
        DrawBuildingIcon(cr, s);
    else if (st == "bstreet")
        DrawStreetBuilding(cr, s);
    else if (st == "bhall")
        DrawHall(cr, s);
    else if (st == "bprop")
        DrawProp(cr, s);
    else if (st == "bdeluxe")
        DrawDeluxePart(cr, s);
    else if (st == "bbath")
        DrawBathroomPart(cr, s);
    else if (st == "batm" || st == "bballoon" || st == "bgate" || st == "bstudio")
        DrawServicePart(cr, s);
    else if (st == "broom")
        DrawRoomPart(cr, s);
    else if (st == "bdesk")
        DrawReceptionDesk(cr, s);
    else if (st == "bshop")
        DrawShopPart(cr, s);
    else
        Icon(cr, s);
    cairo_restore(cr);
}

}  // namespace art
