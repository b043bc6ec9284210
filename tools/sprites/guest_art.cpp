/*
 * Draws guest figures with cairo, as separate sprites for bodies, heads and carried objects.
 * DrawGuestArt picks a branch by the sprite's style, and the sprite id minus the start of its
 * block gives the guest type, frame or object. For a body, that number becomes a Look (colours and
 * clothing) and a Pose (limb angles and flags), which Body paints from back to front. Heads take
 * their Look from the same TypeLook as the type bodies, so skin and cap match the body of the same
 * type number. Nothing is kept between calls except constant tables, so a sprite depends only on
 * its spec and the state of the cairo context.
 */
#include "guest_art.h"

#include "paint.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Where the frames of each group start; the game's animation tables point at these ids.
constexpr int kSharedFirst = 156, kSharedFrames = 23;
constexpr int kHeadFirst = 203;
// The blocks lie end to end, and the head branch of DrawGuestArt tells them apart only by these
// starts. The front heads take ids 238 to 263 and the back heads 264 to 289, 26 each, with type t
// at start + t. Moving one start changes the length of the block before it.
constexpr int kVariant1First = 204, kVariant2First = 230, kHeadFrontFirst = 238, kHeadBackFirst = 264;
constexpr int kSpecialFirst = 290;
constexpr int kAttachFirst = 310;
// Type t owns the seven ids from 332 + 7t, in the frame order that TypePose expects. Type 2, for
// example, has ids 346 to 352.
constexpr int kTypeFirst = 332, kTypeFrames = 7;

// Body kind of each guest type (0 trousers, 1 skirt), as the game's guest tables give it.
constexpr int kBodyKinds[] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0};
// Counted from the table, here 27, so adding a type to the list is enough. Types past the end get
// a kind from their parity in TypeLook.
constexpr int kKnownTypes = sizeof(kBodyKinds) / sizeof(kBodyKinds[0]);

// TypeLook repeats the lengths of the four colour tables (4, 6, 13 and 6) as plain numbers. Adding
// or removing a colour means changing the matching modulus there; a table shorter than its modulus
// would be read past its end.
constexpr Rgb kSkins[] = {{0.99, 0.84, 0.69}, {0.93, 0.74, 0.56}, {0.78, 0.56, 0.38}, {0.58, 0.39, 0.25}};
constexpr Rgb kHairs[] = {{0.22, 0.13, 0.06}, {0.55, 0.32, 0.12}, {0.12, 0.11, 0.12},
                          {0.90, 0.74, 0.34}, {0.72, 0.72, 0.74}, {0.70, 0.25, 0.12}};
constexpr Rgb kShirts[] = {kBlue, kRed,  kGreen, kOrange,         kPink,  {0.55, 0.35, 0.75},
                           kCyan, kGold, kWood,  {0.2, 0.3, 0.5}, kWhite, {0.3, 0.6, 0.5},
                           kGrey};
constexpr Rgb kLowers[] = {{0.22, 0.26, 0.40}, {0.30, 0.22, 0.16}, {0.18, 0.18, 0.20},
                           {0.55, 0.45, 0.32}, {0.45, 0.20, 0.30}, {0.25, 0.40, 0.28}};
constexpr Rgb kShoe{0.2, 0.13, 0.08};
constexpr Rgb kRobe{0.96, 0.96, 0.98};
constexpr double kLine = 2.2;

// The fixed appearance of a guest, apart from how it stands. Body uses skin, shirt, lower and
// kind; Head uses skin, hair and hairStyle, and also shirt, which colours the cap.
struct Look {
    Rgb skin, hair, shirt, lower;
    int kind;       // 0 trousers, 1 skirt
    int hairStyle;  // 0 short, 1 long, 2 bun, 3 cap
};

// Derives a repeatable appearance from the type number alone, so body and head sprites agree
// without sharing data. Type 5 gives skin 16 % 4 = 0, hair 27 % 6 = 3, shirt 5, lower 38 % 6 = 2,
// trousers from the table and hair style (5 + 1) % 4 = 2, a bun.
Look TypeLook(int type) {
    // A negative type would give negative remainders and so negative table indices; it is treated
    // as type 0.
    const int t = std::max(type, 0);
    Look l;
    l.skin = kSkins[(t * 3 + 1) % 4];
    l.hair = kHairs[(t * 5 + 2) % 6];
    l.shirt = kShirts[t % 13];
    l.lower = kLowers[(t * 7 + 3) % 6];
    l.kind = t < kKnownTypes ? kBodyKinds[t] : t % 2;
    // The t / 4 term shifts the style by one after every four types. Without it the style would
    // repeat with period 4, as the skin does, and each hair style would be tied to one skin
    // colour.
    l.hairStyle = (t + t / 4) % 4;
    return l;
}

// A neutral outfit for frames every type of a body kind shares.
Look SharedLook(int kind) {
    // Type 1 wears trousers and type 0 a skirt, so the base look already has the right kind. Of
    // its values only the skin shows in the finished body, because shirt, lower and kind are
    // replaced below and Body draws no hair.
    Look l = TypeLook(kind == 0 ? 1 : 0);
    l.shirt = kind == 0 ? Rgb{0.35, 0.6, 0.85} : Rgb{0.95, 0.55, 0.65};
    l.lower = kind == 0 ? Rgb{0.3, 0.3, 0.36} : Rgb{0.7, 0.3, 0.45};
    l.kind = kind;
    return l;
}

// The defaults describe a guest standing still and facing the viewer, so the pose functions set
// only what differs. When sit or tuck is set the legs ignore stride, and sit wins if both are set.
struct Pose {
    double stride = 0;     // legs: -1..1, the near leg forward for positive
    double nearArm = 0.1;  // arm angles from hanging straight down, radians, forward positive
    double farArm = -0.1;
    double nearBend = 0;  // forearm bend, radians
    double farBend = 0;
    bool away = false;  // seen from behind
    bool sit = false;
    bool robe = false;  // a bathrobe over the clothes
    bool tuck = false;  // legs drawn up (a jump)
};

// A cartoon limb: an outline stroke under a colour stroke, round ends.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    // cairo_stroke clears the path, so the line has to be built again for the second stroke. The
    // lower stroke is wider by kLine on each side, which leaves an outline 2.2 wide. The line cap
    // is not set here and comes from the context.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Set(cr, kOutline);
    cairo_set_line_width(cr, width + kLine * 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// An arm from the shoulder: upper arm, forearm and a hand.
void Arm(cairo_t* cr, double sx, double sy, double angle, double bend, Rgb sleeve, Rgb skin) {
    // The figure faces left: forward is -x.
    const double ex = sx - std::sin(angle) * 11, ey = sy + std::cos(angle) * 11;
    // The bend adds to the upper arm's angle, so a positive bend turns the forearm further forward
    // and up. With angle 1.2 and bend 1.6 the elbow lies about 10.3 left of and 4 below the
    // shoulder. The forearm then points at 2.8, nearly straight up, and the hand ends about 13.6
    // left of and 5.4 above the shoulder.
    const double a2 = angle + bend;
    const double hx = ex - std::sin(a2) * 10, hy = ey + std::cos(a2) * 10;
    Limb(cr, sx, sy, ex, ey, 6.5, sleeve);
    Limb(cr, ex, ey, hx, hy, 5.5, sleeve);
    Circle(cr, hx, hy, 3.4);
    FillStroke(cr, skin, kOutline, 1.6);
}

// Draws both legs from hip to shoe. Hip height scales with the sprite, while the knee and foot
// offsets are fixed distances, so a much smaller sprite would get relatively longer steps.
void Legs(cairo_t* cr, double w, double h, const Look& look, const Pose& p) {
    const double cx = w / 2, hip = h * 0.6, foot = h - 3;
    // Legs are bare and thinner under a skirt or a bathrobe; only trousers without a robe use the
    // lower colour.
    const Rgb leg = look.kind == 0 && !p.robe ? look.lower : look.skin;
    const double legW = look.kind == 0 && !p.robe ? 7.0 : 5.0;
    for (int side = 0; side < 2; ++side) {
        // Far leg first; the near one overlaps it.
        const double s = side == 0 ? -p.stride : p.stride;
        const double x = cx + (side == 0 ? 4 : -4);
        double kx, ky, fx, fy;
        // Seated, the thigh runs 13 forward almost level and the shin drops straight to the foot
        // line.
        if (p.sit) {
            kx = x - 13;
            ky = hip + 3;
            fx = kx - 1;
            fy = foot;
        } else if (p.tuck) {
            kx = x - 6;
            ky = hip + 7;
            fx = x + 1;
            fy = hip + 14;
        } else {
            // Forward is -x, so a positive s moves the foot left. At stride 1 the near foot goes 7
            // left and the far foot 7 right, with each knee moving 3, and both feet lift by 1.5.
            kx = x - s * 3;
            ky = (hip + foot) / 2;
            fx = x - s * 7;
            fy = foot - std::fabs(s) * 1.5;
        }
        Limb(cr, x, hip, kx, ky, legW, leg);
        Limb(cr, kx, ky, fx, fy, legW - 0.5, leg);
        // The circle is flattened while the path is built, and the scale is undone before the
        // stroke. Otherwise the outline would be flattened too and come out uneven. The balloon
        // and the open mouth use the same order.
        cairo_save(cr);
        cairo_translate(cr, fx - 2, fy);
        cairo_scale(cr, 1.0, 0.6);
        Circle(cr, 0, 0, 4.2);
        cairo_restore(cr);
        FillStroke(cr, kShoe, kOutline, 1.4);
    }
}

// Paints the clothes over the tops of the legs, so it has to run after Legs. The back view and the
// bathrobe each return early, since neither shows the collar and buttons at the end.
void Torso(cairo_t* cr, double w, double h, const Look& look, const Pose& p) {
    const double cx = w / 2, top = h * 0.12, hip = h * 0.62;
    const Rgb cloth = p.robe ? kRobe : look.shirt;
    // The skirt goes first, so that the shirt, which reaches down to hip + 1, covers its waist
    // edge at hip - 8.
    if (look.kind == 1 && !p.robe) {
        // Skirt: a bell from the waist to the knees.
        cairo_move_to(cr, cx - 10, hip - 8);
        cairo_line_to(cr, cx + 10, hip - 8);
        cairo_line_to(cr, cx + 15, hip + 11);
        cairo_curve_to(cr, cx + 6, hip + 14, cx - 6, hip + 14, cx - 15, hip + 11);
        cairo_close_path(cr);
        FillStroke(cr, look.lower, kOutline, kLine);
    }
    // The robe reaches 11 lower than the shirt and hides the upper part of the legs, which stay
    // bare below it.
    const double bottom = p.robe ? hip + 12 : hip + 1;
    RoundRect(cr, cx - 13, top, 26, bottom - top, 9);
    FillStroke(cr, cloth, kOutline, kLine);
    // A light band on the shoulders, the same raised look as the interface.
    RoundRect(cr, cx - 10, top + 2.5, 20, 6, 3);
    Set(cr, Lighter(cloth, 0.35), 0.8);
    cairo_fill(cr);
    if (p.away) {
        cairo_move_to(cr, cx, top + 9);
        cairo_line_to(cr, cx, bottom - 4);
        Set(cr, Darker(cloth, 0.25));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        return;
    }
    if (p.robe) {
        // Lapels and a belt.
        cairo_move_to(cr, cx - 7, top + 1);
        cairo_line_to(cr, cx - 1, top + 16);
        cairo_line_to(cr, cx + 6, top + 1);
        Set(cr, kOutline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 13, hip - 6, 26, 4);
        FillStroke(cr, {0.55, 0.75, 0.95}, kOutline, 1.2);
        return;
    }
    // Collar and buttons, a little to the left: the figure faces down-left.
    cairo_move_to(cr, cx - 8, top + 0.5);
    cairo_line_to(cr, cx - 2, top + 8);
    cairo_line_to(cr, cx + 4, top + 0.5);
    cairo_close_path(cr);
    FillStroke(cr, kWhite, kOutline, 1.4);
    Set(cr, Darker(cloth, 0.4));
    for (int i = 0; i < 2; ++i) Circle(cr, cx - 2, top + 13 + i * 7, 1.3);
    cairo_fill(cr);
}

// Paints a whole figure without its head, from back to front: far arm, legs, torso, neck, near
// arm. The order does the overlapping, so moving a call changes which part lies in front. The far
// sleeve is slightly darker to set it apart from the shirt.
void Body(cairo_t* cr, double w, double h, const Look& look, const Pose& p) {
    const double cx = w / 2, shoulder = h * 0.12 + 5;
    const Rgb sleeve = p.robe ? kRobe : look.shirt;
    // Seen from the front the far arm is the figure's right (behind, on the right); from
    // behind the near and far arms swap sides.
    const double farX = p.away ? cx - 11 : cx + 11, nearX = p.away ? cx + 11 : cx - 11;
    Arm(cr, farX, shoulder, p.farArm, p.farBend, Darker(sleeve, 0.12), look.skin);
    Legs(cr, w, h, look, p);
    Torso(cr, w, h, look, p);
    // The neck the head stands on.
    RoundRect(cr, cx - 4, h * 0.12 - 5, 8, 7, 3);
    FillStroke(cr, look.skin, kOutline, 1.4);
    Arm(cr, nearX, shoulder, p.nearArm, p.nearBend, sleeve, look.skin);
}

// ---- heads ----

void Hair(cairo_t* cr, double cx, double cy, double r, const Look& l, bool away) {
    // From behind, one full circle covers the whole skull. Long hair adds a slab below it that
    // hides the nape.
    if (away) {
        Circle(cr, cx, cy - 1, r + 0.5);
        FillStroke(cr, l.hair, kOutline, kLine);
        if (l.hairStyle == 1) {
            RoundRect(cr, cx - r + 1, cy, 2 * r - 2, r + 3, 6);
            FillStroke(cr, l.hair, kOutline, kLine);
        }
    } else {
        // Angles grow clockwise on screen, so this arc runs from the left side over the crown to
        // the right. The curve then returns across the forehead as a slanting fringe and leaves
        // the face free. The new sub-path keeps the arc from being joined to an earlier point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r + 0.5, M_PI * 1.02, M_PI * 1.98);
        cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.45, cx - r * 0.3, cy - r * 0.2, cx - r - 0.5, cy);
        cairo_close_path(cr);
        FillStroke(cr, l.hair, kOutline, kLine);
        if (l.hairStyle == 1) {
            for (double side : {-1.0, 1.0}) {
                RoundRect(cr, cx + side * (r - 2) - 3, cy - 3, 6, r + 2, 3);
                FillStroke(cr, l.hair, kOutline, 1.6);
            }
        }
    }
    // Bun and cap are added on top of the hair in both views. The cap takes its colour from the
    // shirt, and its peak is drawn only when the face shows.
    if (l.hairStyle == 2) {
        Circle(cr, cx + (away ? 0 : 3), cy - r - 2, 5.5);
        FillStroke(cr, l.hair, kOutline, kLine);
    } else if (l.hairStyle == 3) {
        // A cap with its peak toward the facing.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 2, r + 1, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        FillStroke(cr, Darker(l.shirt, 0.15), kOutline, kLine);
        if (!away) {
            RoundRect(cr, cx - r - 7, cy - 4, 16, 4, 2);
            FillStroke(cr, Darker(l.shirt, 0.3), kOutline, 1.5);
        }
    }
}

// The features centre on cx - 2.5 rather than cx, which turns the face to the left like the body.
// A mouthOpen of 0 gives a smile; above 0 it sets the height of an open mouth, with 0.4 added so
// that a slight opening still shows.
void Face(cairo_t* cr, double cx, double cy, double mouthOpen) {
    Set(cr, kOutline);
    Circle(cr, cx - 7, cy + 1, 1.9);
    Circle(cr, cx + 2, cy + 1, 1.9);
    cairo_fill(cr);
    Set(cr, kPink, 0.45);
    Circle(cr, cx - 10, cy + 6, 2.6);
    Circle(cr, cx + 5, cy + 6, 2.6);
    cairo_fill(cr);
    Set(cr, kOutline);
    if (mouthOpen > 0) {
        cairo_save(cr);
        cairo_translate(cr, cx - 2.5, cy + 8);
        cairo_scale(cr, 1.0, 0.4 + mouthOpen);
        Circle(cr, 0, 0, 2.6);
        cairo_restore(cr);
        FillStroke(cr, {0.7, 0.2, 0.2}, kOutline, 1.2);
    } else {
        cairo_arc(cr, cx - 2.5, cy + 6, 3.2, 0.2 * M_PI, 0.8 * M_PI);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// A head: face (or the back of it) with the type's hair. extra: 0 none, 1 towel wrap,
// 2 singing (mouth by frame, a note beside).
void Head(cairo_t* cr, double w, double h, const Look& l, bool away, int extra, int frame) {
    // The centre sits below the middle of the sprite to leave room above for the bun, cap, towel
    // knot or note. The radius follows the shorter side, so the head stays round in any sprite
    // shape.
    const double cx = w / 2, cy = h * 0.62, r = std::min(w, h) * 0.36;
    // Ears, then the head.
    Set(cr, l.skin);
    // The skull is painted over the inner part of the ears, so only their outer edges remain
    // visible.
    Circle(cr, cx - r + 1, cy + 2, 3.5);
    Circle(cr, cx + r - 1, cy + 2, 3.5);
    FillStroke(cr, l.skin, kOutline, 1.4);
    Circle(cr, cx, cy, r);
    FillStroke(cr, l.skin, kOutline, kLine);
    // The towel replaces the hair instead of covering it, so a bun or cap does not stick out of
    // it.
    if (extra == 1) {
        // A towel wound round the head.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 1, r + 1.5, M_PI * 0.95, M_PI * 2.05);
        cairo_close_path(cr);
        FillStroke(cr, kRobe, kOutline, kLine);
        Circle(cr, cx + 2, cy - r - 2, 5);
        FillStroke(cr, kRobe, kOutline, 1.6);
    } else {
        Hair(cr, cx, cy, r, l, away);
    }
    // For a singing head, frames 0 to 3 give openings of 0, 0.3, 0.9 and 0.3: a smile, half open,
    // wide, half open. Played in a loop, the mouth opens and closes evenly.
    if (!away) Face(cr, cx, cy, extra == 2 ? 0.3 * (frame % 4 == 2 ? 3 : frame % 2) : 0);
    if (extra == 2) {
        // A music note that bobs with the frame.
        const double nx = away ? cx + r - 2 : cx + r - 4, ny = 9 - (frame % 2) * 2;
        Set(cr, kOutline);
        Circle(cr, nx, ny + 6, 2.4);
        cairo_fill(cr);
        cairo_move_to(cr, nx + 2.2, ny + 6);
        cairo_line_to(cr, nx + 2.2, ny - 1);
        cairo_line_to(cr, nx + 5.5, ny + 1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// ---- carried objects ----

void Carried(cairo_t* cr, double w, double h, int outfit) {
    // Objects are numbered from 1. Eleven shapes and eight colours share no factor, so a pairing
    // of shape and colour returns only after 88 numbers. Object 1 is a bag in colour 3, orange;
    // object 12 is a bag again, but in colour 36 % 8 = 4, pink.
    static const Rgb kColours[] = {kRed, kBlue, kGreen, kOrange, kPink, kGold, kCyan, kWood};
    const Rgb c = kColours[(outfit * 3) % 8];
    const int shape = (outfit - 1) % 11;
    const double cx = w / 2, cy = h / 2, m = std::min(w, h);
    switch (shape) {
        case 0:  // shopping bag
            RoundRect(cr, cx - m * 0.32, cy - m * 0.12, m * 0.64, m * 0.5, 3);
            FillStroke(cr, c, kOutline, kLine);
            cairo_arc(cr, cx, cy - m * 0.12, m * 0.16, M_PI, 2 * M_PI);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            break;
        case 1:  // a cup with a straw
            Polygon(cr, {{0.3, 0.3}, {0.7, 0.3}, {0.63, 0.9}, {0.37, 0.9}}, w, h);
            FillStroke(cr, c, kOutline, kLine);
            Limb(cr, cx + 2, h * 0.3, cx + 6, h * 0.08, 1.6, kWhite);
            break;
        case 2:  // ice cream
            Polygon(cr, {{0.32, 0.45}, {0.68, 0.45}, {0.5, 0.95}}, w, h);
            FillStroke(cr, kWoodLight, kOutline, kLine);
            Circle(cr, cx, h * 0.36, m * 0.2);
            FillStroke(cr, Lighter(c, 0.5), kOutline, kLine);
            break;
        case 3:  // book
            RoundRect(cr, cx - m * 0.3, cy - m * 0.36, m * 0.6, m * 0.72, 2);
            FillStroke(cr, c, kOutline, kLine);
            cairo_rectangle(cr, cx - m * 0.18, cy - m * 0.2, m * 0.36, m * 0.08);
            Set(cr, kPaper);
            cairo_fill(cr);
            break;
        case 4:  // balloon on a string
            // The string starts inside the balloon's lower end and is drawn first, so the balloon
            // covers the join.
            cairo_move_to(cr, cx, h * 0.55);
            cairo_line_to(cr, cx + 1, h - 2);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, cx, h * 0.3);
            cairo_scale(cr, 0.85, 1.0);
            Circle(cr, 0, 0, m * 0.27);
            cairo_restore(cr);
            FillStroke(cr, c, kOutline, kLine);
            break;
        case 5:  // towel over the arm
            RoundRect(cr, cx - m * 0.34, cy - m * 0.2, m * 0.68, m * 0.42, 4);
            FillStroke(cr, Lighter(c, 0.55), kOutline, kLine);
            cairo_move_to(cr, cx - m * 0.34, cy + m * 0.05);
            cairo_line_to(cr, cx + m * 0.34, cy + m * 0.05);
            Set(cr, c);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 6:  // camera
            RoundRect(cr, cx - m * 0.36, cy - m * 0.22, m * 0.72, m * 0.48, 3);
            // The camera body has a fixed colour and ignores c, so cameras with different numbers
            // look alike.
            FillStroke(cr, {0.25, 0.25, 0.28}, kOutline, kLine);
            Circle(cr, cx, cy + 1, m * 0.15);
            FillStroke(cr, kCyan, kOutline, 1.5);
            break;
        case 7:  // flower
            Limb(cr, cx, cy, cx, h - 2, 1.8, kGreen);
            // Five petals 72 degrees apart go into one path. Their centres are about 5.3 apart and
            // each is 6.8 wide, so they overlap into a closed ring around the middle.
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                Circle(cr, cx + std::cos(a) * 4.5, h * 0.32 + std::sin(a) * 4.5, 3.4);
            }
            FillStroke(cr, Lighter(c, 0.3), kOutline, 1.4);
            Circle(cr, cx, h * 0.32, 2.6);
            FillStroke(cr, kGold, kOutline, 1.2);
            break;
        case 8:  // small suitcase
            RoundRect(cr, cx - m * 0.36, cy - m * 0.15, m * 0.72, m * 0.5, 3);
            FillStroke(cr, c, kOutline, kLine);
            RoundRect(cr, cx - m * 0.12, cy - m * 0.27, m * 0.24, m * 0.14, 2);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            break;
        case 9:  // folded umbrella
            Limb(cr, cx - 3, h * 0.12, cx + 3, h * 0.85, 4.5, c);
            // The hook is the lower half of a circle from cx + 9 to cx + 3, and so it ends where
            // the shaft does.
            cairo_arc(cr, cx + 6, h * 0.85, 3, 0, M_PI);
            Set(cr, kOutline);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            break;
        default:  // gift box
            cairo_rectangle(cr, cx - m * 0.3, cy - m * 0.2, m * 0.6, m * 0.5);
            FillStroke(cr, c, kOutline, kLine);
            cairo_rectangle(cr, cx - 1.5, cy - m * 0.2, 3, m * 0.5);
            Set(cr, kGold);
            cairo_fill(cr);
            Circle(cr, cx - 3, cy - m * 0.26, 2.5);
            Circle(cr, cx + 3, cy - m * 0.26, 2.5);
            FillStroke(cr, kGold, kOutline, 1.2);
            break;
    }
}

// ---- frame sets ----

// The seven frames of a guest type: idle, two walk steps, the same seen from behind, and
// the turn.
Pose TypePose(int frame) {
    Pose p;
    // Frames 3 to 5 repeat frames 0 to 2 with the back turned. The turn, frame 6, also has
    // remainder 0, so it is tested before the step.
    p.away = frame >= 3 && frame <= 5;
    const int step = frame % 3;
    if (frame == 6) {
        p.nearArm = 0.9;
        p.farArm = -0.6;
        p.stride = 0.3;
    } else if (step == 1 || step == 2) {
        const double s = step == 1 ? 1 : -1;
        p.stride = s;
        // Each arm swings against the leg on its side, as in a natural walk; SharedPose does the
        // same.
        p.nearArm = -0.45 * s;
        p.farArm = 0.45 * s;
    }
    return p;
}

// The shared activity poses of a body kind, by frame within the kind's block.
Pose SharedPose(int f) {
    // Frame 0 and any number without a case keep the default standing pose.
    Pose p;
    switch (f) {
        case 1:
        case 2:
        case 3:
        case 4: {  // walking, four steps
            static const double kStride[] = {1, 0.3, -1, -0.3};
            // The small strides between the full ones bring the legs close together, so the four
            // frames loop as full step, passing, opposite step, passing.
            p.stride = kStride[f - 1];
            p.nearArm = -0.45 * p.stride;
            p.farArm = 0.45 * p.stride;
            break;
        }
        case 5:
        case 6:  // eating or drinking: the hand to the mouth and down
            p.nearArm = f == 5 ? 1.2 : 0.5;
            p.nearBend = f == 5 ? 1.6 : 0.6;
            break;
        case 7:
        case 8:
        case 9:  // waving
            p.nearArm = 2.5;
            // Frames 7 and 9 are the same, so the forearm swings up once and comes back.
            p.nearBend = f == 8 ? 0.6 : -0.3;
            break;
        case 10:
        case 11:  // in a bathrobe
            p.robe = true;
            p.nearArm = f == 10 ? 0.15 : 0.35;
            break;
        case 12:  // sitting
            p.sit = true;
            p.nearArm = 0.7;
            p.nearBend = 0.5;
            p.farArm = 0.6;
            break;
        case 13:
        case 14:  // sitting and clapping
            p.sit = true;
            p.nearArm = 1.1;
            p.farArm = 1.1;
            p.nearBend = f == 13 ? 0.9 : 0.4;
            p.farBend = f == 13 ? 0.9 : 0.4;
            break;
        case 15:
        case 16:  // stretching, arms up
            p.robe = true;
            p.nearArm = f == 15 ? 2.9 : 2.6;
            p.farArm = f == 15 ? 2.9 : 2.6;
            break;
        case 17:
        case 18:  // leaning on a massage bench, arms forward
            p.robe = true;
            p.nearArm = 1.5;
            p.farArm = 1.4;
            p.nearBend = f == 17 ? 0 : 0.3;
            break;
        case 19:
        case 20:  // exercising, arms out
            p.robe = true;
            p.nearArm = f == 19 ? 1.6 : 2.2;
            // The far arm gets the negative angle, so the two arms spread to opposite sides
            // instead of both pointing forward.
            p.farArm = f == 19 ? -1.6 : -2.2;
            p.stride = f == 19 ? 0.5 : -0.5;
            break;
        case 21:
        case 22:  // relaxing, hands behind the head
            p.robe = true;
            p.nearArm = 2.7;
            // The angles add up to 4.6, which points the forearm backward. The elbow is up and
            // forward, and the hand comes back to about 5 behind and 11 above the shoulder. Both
            // frames use this pose.
            p.nearBend = 1.9;
            p.farArm = 2.7;
            p.farBend = 1.9;
            break;
        default:
            break;
    }
    return p;
}

// Special poses: six sets of one front frame and two frames seen from behind.
Pose SpecialPose(int index) {
    // Index 5, for example, is set 1, sub 2: cheering, seen from behind, with the near arm
    // mirrored.
    const int set = index / 3, sub = index % 3;
    Pose p;
    p.away = sub != 0;
    // Only the second back view mirrors an angle, which makes it differ from the first. The sets
    // that do not use flip, arms wide and sitting, have two equal back views.
    const double flip = sub == 2 ? -1 : 1;
    switch (set) {
        case 0:  // arms wide
            p.nearArm = 1.7;
            p.farArm = -1.7;
            break;
        case 1:  // cheering
            p.nearArm = 2.8 * flip;
            p.farArm = 2.8;
            break;
        case 2:  // a bow
            p.nearArm = 0.6;
            p.farArm = 0.4;
            p.nearBend = 0.8 * flip;
            break;
        case 3:  // sitting on the ground
            p.sit = true;
            p.nearArm = 0.3;
            p.farArm = -0.3;
            break;
        case 4:  // jumping
            p.tuck = true;
            p.nearArm = 2.6;
            p.farArm = 2.4 * flip;
            break;
        default:  // pointing ahead
            p.nearArm = 1.55;
            p.farArm = 0.1 * flip;
            break;
    }
    return p;
}

}  // namespace

// Sends a sprite to its drawing routine. The id must belong to the block of its style, because the
// subtractions are not checked in general. A style not listed here draws nothing.
void DrawGuestArt(cairo_t* cr, const SpriteSpec& s) {
    const double w = s.width, h = s.height;
    const std::string& st = s.style;
    if (st == "gbody") {
        // Id 345 gives index 13, which is type 1, frame 6: the turn.
        const int index = s.id - kTypeFirst;
        const int type = index / kTypeFrames, frame = index % kTypeFrames;
        Body(cr, w, h, TypeLook(type), TypePose(frame));
    } else if (st == "gpose") {
        const int index = s.id - kSharedFirst;
        // The kind is capped at 1, so an id after the second block stays with the skirt figure,
        // and its frame number, now too large, falls back to standing. Id 202 gives index 46, kind
        // 1, frame 23, drawn as frame 0.
        const int kind = std::min(index / kSharedFrames, 1);
        const int frame = index - kind * kSharedFrames;
        Body(cr, w, h, SharedLook(kind), SharedPose(frame < kSharedFrames ? frame : 0));
    } else if (st == "gspecial") {
        Look l = SharedLook(0);
        l.shirt = kGold;
        l.lower = Darker(kRed, 0.2);
        Body(cr, w, h, l, SpecialPose(s.id - kSpecialFirst));
    } else if (st == "ghead") {
        // The single head at 203 is matched first, and the blocks are then tested from the highest
        // start down. Each test has only a lower bound, so another order would let an earlier
        // block take the ids of a later one.
        if (s.id == kHeadFirst) {
            Look l = TypeLook(0);
            // This head is type 0 with its hair recoloured grey.
            l.hair = kHairs[4];
            l.hairStyle = 0;
            Head(cr, w, h, l, false, 0, 0);
        } else if (s.id >= kHeadFrontFirst) {
            const bool away = s.id >= kHeadBackFirst;
            Head(cr, w, h, TypeLook(s.id - (away ? kHeadBackFirst : kHeadFrontFirst)), away, 0, 0);
        } else if (s.id >= kVariant2First) {
            const int index = s.id - kVariant2First;
            // The first four ids show the face and the next four the back, each set running
            // through singing frames 0 to 3. The index is also the type, so the look changes with
            // the frame: id 235 is type 5 from behind, frame 1.
            Head(cr, w, h, TypeLook(index), index >= 4, 2, index % 4);
        } else {
            Head(cr, w, h, TypeLook(s.id - kVariant1First), false, 1, 0);
        }
    } else if (st == "gattach") {
        // Carried counts from 1, so the first id of the block, 310, becomes object 1.
        Carried(cr, w, h, s.id - kAttachFirst + 1);
    }
}

}  // namespace art
