// The 24 face paints, as a child would ask for them at a party: butterflies
// (1-6), animals (7-12: cat, tiger, bunny, panda, fox, puppy), flowers
// (13-18) and eye masks (19-24). Each is drawn in close-up design units on
// the face and clipped to it; the eyes, the nostrils and the lips are cut
// out afterwards, so that they stay clear whatever the paint. The same
// drawing makes the popup thumbnail (the paint on a small face) and the
// full-body twin of the dress-up (the paint carried onto the small face).
//
// The brush paints only while the finger is over the paint's box, and its
// tip lands 80 units above the finger: the strip below the lips is out of
// its reach, so nothing that matters is drawn there.
#include <array>
#include <cmath>
#include <functional>

#include "face.h"
#include "families.h"
#include "paint.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

namespace {

constexpr double kMid = 383;  // the face's middle line
// The lowest line the brush's tip paints in full: the finger's lowest place
// over the paint's box (y 397), 80 up, less the opaque core of the tip.
constexpr double kReachBottom = 397 + 80 - 22;

const Rgb kInk = hex(0x3A2240);   // dark face-paint lines
const Rgb kSnow = hex(0xFFFDF8);  // face-paint white
const Rgb kNosePink = hex(0xF28DB2);

// ---------------------------------------------------------------- helpers

void paint_fill(cairo_t* cr, Rgb c, double line = 2.5) { fill_gradient(cr, lighten(c, 0.2), c, shade(c, 0.68), line); }

void flat(cairo_t* cr, Rgb c, double a = 1) {
    set(cr, c, a);
    cairo_fill(cr);
}

void dot(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    flat(cr, c, a);
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgb c) {
    star_path(cr, x, y, r, r * 0.28, 4);
    flat(cr, c);
    dot(cr, x, y, r * 0.18, pal::kWhite);
}

void line(cairo_t* cr, Rgb c, double w) {
    set(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Draws once as given and once mirrored about the face's middle line.
void mirrored(cairo_t* cr, const std::function<void()>& f) {
    f();
    cairo_save(cr);
    cairo_translate(cr, 2 * kMid, 0);
    cairo_scale(cr, -1, 1);
    f();
    cairo_restore(cr);
}

// The face oval, a little inside the skin's edge.
void face_path(cairo_t* cr, double inset = 0.97) {
    cairo_save(cr);
    cairo_translate(cr, kFaceCentre.x, kFaceCentre.y);
    cairo_scale(cr, inset, inset);
    cairo_translate(cr, -kFaceCentre.x, -kFaceCentre.y);
    face::face_outline(cr);
    cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
    leaf_path(cr, {x, y}, len, angle);
    paint_fill(cr, c, 2);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, len * 0.08, 0);
    cairo_line_to(cr, len * 0.85, 0);
    set(cr, shade(c, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A painted nose pad sitting just above the nostrils (which stay clear).
void nose_pad(cairo_t* cr, Rgb c, double w = 40, double h = 24) {
    const double y = kNoseTip.y + 12;
    cairo_move_to(cr, kMid - w / 2, y + h);
    cairo_curve_to(cr, kMid - w / 2, y + h + 6, kMid + w / 2, y + h + 6, kMid + w / 2, y + h);
    cairo_curve_to(cr, kMid + w / 2, y + h * 0.3, kMid + 6, y, kMid, y);
    cairo_curve_to(cr, kMid - 6, y, kMid - w / 2, y + h * 0.3, kMid - w / 2, y + h);
    cairo_close_path(cr);
    paint_fill(cr, c, 2);
    gloss(cr, kMid - w * 0.15, y + h * 0.8, w * 0.18, h * 0.14, 0.6);
}

void whiskers(cairo_t* cr, Rgb c, double from_x, double y, double len) {
    mirrored(cr, [&] {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, from_x, y + i * 12);
            cairo_curve_to(cr, from_x - len * 0.4, y + i * 16 + 2, from_x - len * 0.8, y + i * 22, from_x - len,
                           y + i * 26);
            line(cr, c, 3);
        }
    });
}

// A flick from the outer corner of each eye, up and out.
void eye_flicks(cairo_t* cr, Rgb c, double len, double w) {
    mirrored(cr, [&] {
        const double x = kEyeL.x - kEyeW / 2 - 2, y = kEyeL.y + 6;
        cairo_move_to(cr, x + 10, y + 10);
        cairo_curve_to(cr, x - len * 0.3, y + 8, x - len * 0.7, y + len * 0.2, x - len, y + len * 0.45);
        cairo_curve_to(cr, x - len * 0.6, y + len * 0.05, x - len * 0.2, y - 4, x + 10, y - 2);
        cairo_close_path(cr);
        flat(cr, c);
        (void)w;
    });
}

// ---------------------------------------------------------------- motifs

void wing_upper(cairo_t* cr) {
    cairo_move_to(cr, 6, 6);
    cairo_curve_to(cr, 30, 120, 150, 170, 168, 96);
    cairo_curve_to(cr, 180, 50, 120, 10, 8, 0);
    cairo_close_path(cr);
}

void wing_lower(cairo_t* cr, bool tail) {
    cairo_move_to(cr, 8, -2);
    cairo_curve_to(cr, 110, -10, 150, -60, 120, -100);
    if (tail) {
        cairo_curve_to(cr, 128, -130, 120, -150, 108, -160);
        cairo_curve_to(cr, 100, -140, 96, -128, 84, -124);
    }
    cairo_curve_to(cr, 60, -140, 26, -110, 6, -14);
    cairo_close_path(cr);
}

}  // namespace

void butterfly(cairo_t* cr, double cx, double cy, double s, Rgb upper, Rgb lower, int pattern) {
    const bool tail = pattern == 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side) cairo_scale(cr, -1, 1);
        wing_lower(cr, tail);
        paint_fill(cr, lower, 4);
        wing_upper(cr);
        paint_fill(cr, upper, 4);
        switch (pattern) {
            case 0:  // white dots along the edges
                for (auto [x, y, r] : {std::array{150.0, 100.0, 9.0}, {130, 134, 7}, {96, 140, 6}, {156, 66, 6},
                                       {110, -72, 8}, {86, -102, 6}, {60, -98, 5}})
                    dot(cr, x, y, r, kSnow, 0.95);
                break;
            case 1:  // a lighter heart of each wing, with veins
                cairo_save(cr);
                cairo_translate(cr, 20, 10);
                cairo_scale(cr, 0.62, 0.62);
                wing_upper(cr);
                flat(cr, lighten(upper, 0.55));
                cairo_restore(cr);
                cairo_save(cr);
                cairo_translate(cr, 16, -6);
                cairo_scale(cr, 0.6, 0.6);
                wing_lower(cr, false);
                flat(cr, lighten(lower, 0.5));
                cairo_restore(cr);
                for (double a : {0.35, 0.75, 1.1}) {
                    cairo_move_to(cr, 10, 4);
                    cairo_line_to(cr, 10 + 140 * std::cos(a), 4 + 130 * std::sin(a));
                }
                for (double a : {-0.4, -0.9}) {
                    cairo_move_to(cr, 10, -4);
                    cairo_line_to(cr, 10 + 110 * std::cos(a), -4 + 110 * std::sin(a));
                }
                set(cr, pal::kWhite, 0.8);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                break;
            case 2:  // monarch veins and white edge dots
                for (double a : {0.2, 0.55, 0.9, 1.25}) {
                    cairo_move_to(cr, 10, 4);
                    cairo_curve_to(cr, 60 * std::cos(a), 50 * std::sin(a) + 10, 120 * std::cos(a),
                                   120 * std::sin(a), 150 * std::cos(a) + 12, 140 * std::sin(a) + 10);
                }
                for (double a : {-0.3, -0.75, -1.15}) {
                    cairo_move_to(cr, 10, -4);
                    cairo_line_to(cr, 12 + 115 * std::cos(a), -4 + 115 * std::sin(a));
                }
                line(cr, kInk, 4);
                for (int i = 0; i < 7; ++i) {
                    double t = i / 6.0;
                    dot(cr, 40 + 125 * t, 150 - 55 * t * t, 4.5, kSnow);
                }
                for (int i = 0; i < 4; ++i) dot(cr, 115 - i * 18, -90 - i * 6, 4, kSnow);
                break;
            case 3: {  // rainbow bands across the upper wing
                cairo_save(cr);
                wing_upper(cr);
                cairo_clip(cr);
                const Rgb bands[] = {hex(0xF25C6E), hex(0xF7A440), hex(0xF5D547), hex(0x7ED07E), hex(0x5AB3E8),
                                     hex(0x9B7CE0)};
                for (int i = 0; i < 6; ++i) {
                    cairo_arc(cr, 10, 0, 175 - i * 24, -0.2, 1.7);
                    line(cr, bands[i], 24);
                }
                cairo_restore(cr);
                wing_upper(cr);
                line(cr, shade(upper, 0.6), 4);
                break;
            }
            case 4:  // gold edge and spots on swallowtail wings
                cairo_save(cr);
                cairo_translate(cr, 14, 8);
                cairo_scale(cr, 0.72, 0.72);
                wing_upper(cr);
                flat(cr, lighten(upper, 0.45));
                cairo_restore(cr);
                wing_upper(cr);
                line(cr, pal::kGold, 5);
                wing_lower(cr, true);
                line(cr, pal::kGold, 5);
                for (auto [x, y] : {std::array{120.0, 110.0}, {80, 120}, {140, 70}, {90, -70}})
                    dot(cr, x, y, 7, pal::kGold);
                break;
            default:  // little hearts
                for (auto [x, y, r] : {std::array{120.0, 100.0, 14.0}, {80, -60, 12}})
                    heart_path(cr, x, y, r), flat(cr, lighten(upper, 0.6));
                break;
        }
        cairo_restore(cr);
    }
    // body, head and antennae
    ellipse(cr, 0, -24, 10, 66);
    paint_fill(cr, kInk, 2);
    dot(cr, 0, 50, 13, kInk);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 4, 60);
        cairo_curve_to(cr, side * 10, 96, side * 30, 116, side * 48, 120);
        line(cr, kInk, 4);
        dot(cr, side * 50, 120, 7, kInk);
    }
    cairo_restore(cr);
}

void daisy(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre, int petals) {
    for (int i = 0; i < petals; ++i) {
        double a = i * 2 * M_PI / petals;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        ellipse(cr, r * 0.55, 0, r * 0.5, r * 0.24);
        cairo_restore(cr);
        paint_fill(cr, petal, 1.8);
    }
    cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * M_PI);
    paint_fill(cr, centre, 1.8);
    dot(cr, cx - r * 0.1, cy + r * 0.1, r * 0.09, pal::kWhite, 0.8);
}

namespace {

// A five-petal blossom (cherry, roses seen from above).
void blossom(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre, double turn = 0) {
    for (int i = 0; i < 5; ++i) {
        double a = turn + i * 2 * M_PI / 5;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
        cairo_rotate(cr, a - M_PI / 2);
        heart_path(cr, 0, 0, r * 0.5);
        cairo_restore(cr);
        paint_fill(cr, petal, 1.8);
    }
    dot(cr, cx, cy, r * 0.22, centre);
}

void rose(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    paint_fill(cr, c, 3);
    // the swirl of petals
    for (int i = 0; i < 3; ++i) {
        double k = 0.75 - i * 0.22;
        cairo_arc(cr, cx + i * 2, cy - i * 2, r * k, 0.6 + i, 0.6 + i + 4.2);
        line(cr, shade(c, 0.72), 3);
    }
    gloss(cr, cx - r * 0.3, cy + r * 0.45, r * 0.35, r * 0.15, 0.5);
}

void sunflower(cairo_t* cr, double cx, double cy, double r) {
    const Rgb petal = hex(0xF6C33B);
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * M_PI / 14;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_move_to(cr, r * 0.35, -r * 0.16);
        cairo_curve_to(cr, r * 0.7, -r * 0.2, r * 0.95, -r * 0.05, r * 1.05, 0);
        cairo_curve_to(cr, r * 0.95, r * 0.05, r * 0.7, r * 0.2, r * 0.35, r * 0.16);
        cairo_close_path(cr);
        cairo_restore(cr);
        paint_fill(cr, petal, 1.8);
    }
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
    paint_fill(cr, hex(0x7A4A22), 2);
    Dice d(7);
    for (int i = 0; i < 9; ++i) dot(cr, cx + d.range(-0.25, 0.25) * r, cy + d.range(-0.25, 0.25) * r, r * 0.05, hex(0x4A2A14));
}

void hibiscus(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    for (int i = 0; i < 5; ++i) {
        double a = 0.3 + i * 2 * M_PI / 5;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.3, r * 0.55, r * 1.1, r * 0.5, r, 0);
        cairo_curve_to(cr, r * 1.1, -r * 0.5, r * 0.3, -r * 0.55, 0, 0);
        cairo_restore(cr);
        paint_fill(cr, c, 2);
    }
    dot(cr, cx, cy, r * 0.2, lighten(c, 0.5));
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.5, cy + r * 0.55);
    line(cr, pal::kGold, 3);
    dot(cr, cx + r * 0.52, cy + r * 0.58, r * 0.08, pal::kGold);
}

}  // namespace

void cat_face(cairo_t* cr, double cx, double cy, double r) {
    const Rgb fur = hex(0xF4A259);
    cairo_move_to(cr, cx - r * 0.9, cy + r * 0.2);
    cairo_line_to(cr, cx - r * 0.75, cy + r * 1.05);
    cairo_line_to(cr, cx - r * 0.25, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 0.25, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 0.75, cy + r * 1.05);
    cairo_line_to(cr, cx + r * 0.9, cy + r * 0.2);
    cairo_curve_to(cr, cx + r * 1.0, cy - r * 0.8, cx - r * 1.0, cy - r * 0.8, cx - r * 0.9, cy + r * 0.2);
    cairo_close_path(cr);
    paint_fill(cr, fur, 3);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * r * 0.38, cy + r * 0.05, r * 0.12, r * 0.16);
        flat(cr, kInk);
        dot(cr, cx + s * r * 0.34, cy + r * 0.12, r * 0.05, pal::kWhite);
        ellipse(cr, cx + s * r * 0.22, cy - r * 0.4, r * 0.26, r * 0.18);
        flat(cr, kSnow);
    }
    heart_path(cr, cx, cy - r * 0.2, r * 0.12);
    flat(cr, kNosePink);
}

// A masquerade band over both eyes; in picture units of the caller, s = 1
// spans the close-up face.
void eye_mask_band(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, -30, -50, -110, -62, -150, -30);
    cairo_curve_to(cr, -175, -10, -170, 40, -150, 62);
    cairo_curve_to(cr, -120, 80, -50, 70, 0, 40);
    cairo_curve_to(cr, 50, 70, 120, 80, 150, 62);
    cairo_curve_to(cr, 170, 40, 175, -10, 150, -30);
    cairo_curve_to(cr, 110, -62, 30, -50, 0, -14);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint_fill(cr, fill, 4);
}

namespace {

// The band's outline alone (for a second line of gold or pearls).
void band_path(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_translate(cr, kMid, kEyeL.y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, -30, -50, -110, -62, -150, -30);
    cairo_curve_to(cr, -175, -10, -170, 40, -150, 62);
    cairo_curve_to(cr, -120, 80, -50, 70, 0, 40);
    cairo_curve_to(cr, 50, 70, 120, 80, 150, 62);
    cairo_curve_to(cr, 170, 40, 175, -10, 150, -30);
    cairo_curve_to(cr, 110, -62, 30, -50, 0, -14);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void feather(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.2, len * 0.22, len * 0.7, len * 0.2, len, 0);
    cairo_curve_to(cr, len * 0.7, -len * 0.16, len * 0.2, -len * 0.16, 0, 0);
    cairo_close_path(cr);
    paint_fill(cr, c, 2);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.95, 0);
    line(cr, shade(c, 0.65), 2);
    for (int i = 1; i < 6; ++i) {
        double t = i / 6.0 * len;
        cairo_move_to(cr, t, 0);
        cairo_line_to(cr, t + len * 0.08, len * 0.1);
        cairo_move_to(cr, t, 0);
        cairo_line_to(cr, t + len * 0.08, -len * 0.08);
    }
    line(cr, shade(c, 0.75), 1.2);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- the paints

void paint_butterflies(cairo_t* cr, int k) {
    const double y = kEyeL.y + 4;
    switch (k) {
        case 1:
            butterfly(cr, kMid, y, 0.96, pal::kPink, pal::kRose, 0);
            for (auto [x, yy, r] : {std::array{250.0, 720.0, 12.0}, {520, 700, 9}, {300, 470, 8}, {480, 460, 10}})
                sparkle(cr, x, yy, r, pal::kGold);
            break;
        case 2:
            butterfly(cr, kMid, y, 0.96, hex(0x7CC4F2), pal::kLavender, 1);
            for (auto [x, yy, r] : {std::array{255.0, 500.0, 10.0}, {515, 490, 12}, {500, 735, 8}})
                sparkle(cr, x, yy, r, pal::kWhite);
            break;
        case 3:
            butterfly(cr, kMid, y, 0.96, hex(0xF59A3A), hex(0xF2B84E), 2);
            break;
        case 4:
            butterfly(cr, kMid, y, 0.96, hex(0xFFF1F6), pal::kLavender, 3);
            for (auto [x, yy, r] : {std::array{262.0, 486.0, 9.0}, {508, 486, 9}}) sparkle(cr, x, yy, r, pal::kGold);
            break;
        case 5:
            butterfly(cr, kMid, y, 0.92, hex(0x5CCFB0), hex(0x2FA58A), 4);
            break;
        default:
            // a big one round the left eye, two little ones flying off to the right
            butterfly(cr, kEyeL.x + 6, y + 6, 0.58, hex(0xB78CF0), pal::kPink, 5);
            butterfly(cr, 476, 500, 0.3, pal::kPink, hex(0xB78CF0), 5);
            butterfly(cr, 470, 722, 0.24, hex(0xB78CF0), pal::kPink, 5);
            for (int i = 0; i < 5; ++i) dot(cr, 410 + i * 12, 560 + (i % 2) * 14 + i * 20, 3, pal::kGold);
            break;
    }
}

void paint_cat(cairo_t* cr) {
    const Rgb ginger = hex(0xF4A259);
    // ginger patches on the forehead and the outer cheeks
    mirrored(cr, [&] {
        cairo_move_to(cr, 200, 700);
        cairo_curve_to(cr, 230, 790, 320, 800, 350, 760);
        cairo_curve_to(cr, 330, 720, 280, 700, 240, 660);
        cairo_close_path(cr);
        paint_fill(cr, ginger, 0);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 205, 560 + i * 34);
            cairo_curve_to(cr, 225, 566 + i * 34, 240, 572 + i * 34, 252, 572 + i * 34);
            line(cr, shade(ginger, 0.75), 7);
        }
    });
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, kMid + i * 24, 775);
        cairo_line_to(cr, kMid + i * 20, 735);
        line(cr, shade(ginger, 0.75), 8);
    }
    // white muzzle round the mouth, whiskers, nose and flicks
    mirrored(cr, [&] {
        ellipse(cr, kMid - 38, 486, 48, 36);
        flat(cr, kSnow, 0.95);
    });
    for (int i = 0; i < 3; ++i)
        mirrored(cr, [&] { dot(cr, kMid - 30 - i * 14, 482 - (i % 2) * 10, 3.2, kInk); });
    whiskers(cr, kInk, kMid - 78, 488, 110);
    nose_pad(cr, kNosePink);
    eye_flicks(cr, kInk, 40, 0);
}

void paint_tiger(cairo_t* cr) {
    const Rgb orange = hex(0xF28C28);
    face_path(cr, 0.99);
    paint_fill(cr, orange, 0);
    mirrored(cr, [&] {
        // white over the brows and round the mouth
        ellipse(cr, 300, 680, 70, 36);
        flat(cr, kSnow);
        ellipse(cr, kMid - 40, 478, 52, 42);
        flat(cr, kSnow);
        // stripes from the edge inwards
        for (auto [y, len] : {std::array{520.0, 62.0}, {575, 74}, {630, 58}, {730, 60}}) {
            cairo_move_to(cr, 205, y + 14);
            cairo_curve_to(cr, 230, y + 12, 240 + len * 0.6, y + 6, 205 + len, y);
            cairo_curve_to(cr, 240 + len * 0.4, y - 8, 230, y - 10, 205, y - 10);
            cairo_close_path(cr);
            flat(cr, kInk);
        }
        cairo_move_to(cr, 312, 800);
        cairo_curve_to(cr, 318, 780, 326, 760, 340, 745);
        cairo_curve_to(cr, 336, 770, 330, 790, 326, 800);
        flat(cr, kInk);
    });
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, kMid + i * 12, 800);
        cairo_line_to(cr, kMid + i * 5, 745);
        line(cr, kInk, 8);
    }
    cairo_move_to(cr, kMid, 790);
    cairo_line_to(cr, kMid, 760);
    line(cr, kInk, 9);
    for (int i = 0; i < 3; ++i)
        mirrored(cr, [&] { dot(cr, kMid - 34 - i * 16, 486 - (i % 2) * 10, 3.5, kInk); });
    nose_pad(cr, kInk);
    eye_flicks(cr, kInk, 34, 0);
}

void paint_bunny(cairo_t* cr) {
    // bunny ears up the forehead
    mirrored(cr, [&] {
        cairo_save(cr);
        cairo_translate(cr, 330, 712);
        cairo_rotate(cr, 0.25);
        ellipse(cr, 0, 40, 30, 62);
        paint_fill(cr, kSnow, 3);
        ellipse(cr, 0, 40, 15, 44);
        flat(cr, pal::kPink);
        cairo_restore(cr);
        // round pink cheeks and the white muzzle
        ellipse(cr, kCheekL.x - 4, kCheekL.y - 4, 36, 26);
        flat(cr, pal::kPink, 0.9);
        ellipse(cr, kMid - 34, 486, 42, 32);
        flat(cr, kSnow);
        for (int i = 0; i < 3; ++i) dot(cr, kMid - 26 - i * 12, 484 - (i % 2) * 9, 3, hex(0x9A7A8A));
    });
    whiskers(cr, hex(0x9A7A8A), kMid - 70, 490, 95);
    nose_pad(cr, kNosePink, 34, 20);
    eye_flicks(cr, hex(0x6A4A6A), 26, 0);
}

void paint_panda(cairo_t* cr) {
    face_path(cr, 0.99);
    flat(cr, kSnow, 0.96);
    mirrored(cr, [&] {
        // little round ears up on the forehead
        dot(cr, 262, 768, 34, kInk);
        dot(cr, 262, 768, 16, hex(0x6A5A70));
        // the panda's big tilted eye patches
        cairo_save(cr);
        cairo_translate(cr, kEyeL.x - 2, kEyeL.y - 10);
        cairo_rotate(cr, -0.45);
        ellipse(cr, 0, 0, 78, 56);
        cairo_restore(cr);
        flat(cr, kInk);
        dot(cr, kCheekL.x - 10, kCheekL.y - 14, 18, pal::kPink, 0.7);
    });
    nose_pad(cr, kInk, 44, 26);
    cairo_move_to(cr, kMid, kNoseTip.y - 12);
    cairo_line_to(cr, kMid, kLips.y + 24);
    line(cr, kInk, 4);
}

void paint_fox(cairo_t* cr) {
    const Rgb orange = hex(0xEE7B30);
    face_path(cr, 0.99);
    paint_fill(cr, orange, 0);
    // a white muzzle and cheeks in a soft V up to the nose
    cairo_move_to(cr, 220, 560);
    cairo_curve_to(cr, 270, 560, 330, 540, kMid, 600);
    cairo_curve_to(cr, 436, 540, 496, 560, 546, 560);
    cairo_curve_to(cr, 540, 450, 470, 385, kMid, 385);
    cairo_curve_to(cr, 296, 385, 226, 450, 220, 560);
    cairo_close_path(cr);
    flat(cr, kSnow);
    mirrored(cr, [&] {
        // pointed fur tufts on the cheeks and dark brows
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 215, 520 - i * 22);
            cairo_line_to(cr, 250, 512 - i * 22);
            cairo_line_to(cr, 218, 500 - i * 22);
            cairo_close_path(cr);
            flat(cr, orange);
        }
        cairo_move_to(cr, 236, 668);
        cairo_curve_to(cr, 270, 700, 320, 700, 350, 676);
        cairo_curve_to(cr, 320, 684, 270, 684, 236, 668);
        cairo_close_path(cr);
        flat(cr, hex(0x8A3A12));
    });
    // a darker stripe down the forehead
    cairo_move_to(cr, kMid - 26, 800);
    cairo_curve_to(cr, kMid - 18, 720, kMid - 6, 680, kMid, 650);
    cairo_curve_to(cr, kMid + 6, 680, kMid + 18, 720, kMid + 26, 800);
    cairo_close_path(cr);
    flat(cr, shade(orange, 0.8));
    nose_pad(cr, kInk, 38, 24);
    for (int i = 0; i < 3; ++i)
        mirrored(cr, [&] { dot(cr, kMid - 28 - i * 13, 486 - (i % 2) * 9, 3, kInk); });
    eye_flicks(cr, kInk, 40, 0);
}

void paint_puppy(cairo_t* cr) {
    const Rgb brown = hex(0xA0673A), dark = hex(0x6B3F22);
    // floppy ears down the sides of the face
    mirrored(cr, [&] {
        cairo_move_to(cr, 250, 790);
        cairo_curve_to(cr, 200, 760, 196, 620, 214, 540);
        cairo_curve_to(cr, 226, 500, 262, 520, 262, 560);
        cairo_curve_to(cr, 262, 640, 280, 720, 300, 790);
        cairo_close_path(cr);
        paint_fill(cr, dark, 3);
    });
    // a brown patch round the right eye
    cairo_save(cr);
    cairo_translate(cr, kEyeR.x + 4, kEyeR.y + 4);
    cairo_rotate(cr, 0.3);
    ellipse(cr, 0, 0, 72, 60);
    cairo_restore(cr);
    paint_fill(cr, brown, 0);
    // muzzle, spots and nose
    mirrored(cr, [&] {
        ellipse(cr, kMid - 36, 486, 44, 32);
        flat(cr, kSnow, 0.95);
        for (int i = 0; i < 3; ++i) dot(cr, kMid - 28 - i * 13, 484 - (i % 2) * 9, 3.2, dark);
    });
    dot(cr, 292, 720, 14, brown);
    dot(cr, 318, 742, 8, brown);
    nose_pad(cr, kInk, 46, 28);
}

void paint_flowers(cairo_t* cr, int k) {
    const Rgb green = hex(0x6CC27A);
    switch (k) {
        case 1: {  // a garland across the forehead and one flower on the cheek
            const Rgb colours[] = {pal::kRose, hex(0xFFB3C9), pal::kLavender, hex(0xFFE08A), pal::kRose,
                                   hex(0xFFB3C9), pal::kLavender};
            cairo_move_to(cr, 236, 706);
            cairo_curve_to(cr, 300, 760, 466, 760, 530, 706);
            line(cr, green, 5);
            for (int i = 0; i < 7; ++i) {
                double t = i / 6.0, x = 240 + t * 286, y = 712 + 38 * std::sin(t * M_PI);
                if (i % 2 == 0) leaf(cr, x + 8, y - 6, 26, -0.6, green);
                blossom(cr, x, y, 22, colours[i], pal::kGold, i * 0.4);
            }
            blossom(cr, 478, 500, 34, pal::kRose, pal::kGold);
            leaf(cr, 494, 482, 30, -0.8, green);
            blossom(cr, 448, 470, 14, hex(0xFFB3C9), pal::kGold);
            break;
        }
        case 2:  // a rose on the cheek with a vine up to the temple
            cairo_move_to(cr, 300, 470);
            cairo_curve_to(cr, 230, 530, 250, 640, 236, 720);
            line(cr, green, 7);
            for (auto [x, y, a] : {std::array{248.0, 560.0, 2.6}, {244, 640, 0.4}, {238, 700, 2.8}, {330, 456, -0.4}})
                leaf(cr, x, y, 40, a, green);
            rose(cr, 290, 494, 52, hex(0xE5487A));
            rose(cr, 252, 734, 24, hex(0xF07AA0));
            rose(cr, 474, 498, 30, hex(0xF07AA0));
            for (auto [x, y] : {std::array{510.0, 540.0}, {500, 456}, {440, 470}}) dot(cr, x, y, 7, hex(0xF07AA0));
            break;
        case 3:  // daisies here and there
            for (auto [x, y, r] : {std::array{288.0, 496.0, 46.0}, {478, 502, 40}, {250, 704, 28}, {514, 690, 24},
                                   {444, 744, 18}, {326, 746, 16}, {506, 436, 18}})
                daisy(cr, x, y, r, kSnow, pal::kGold);
            for (auto [x, y, a] : {std::array{316.0, 470.0, -0.5}, {454, 482, 3.6}}) leaf(cr, x, y, 38, a, green);
            break;
        case 4:  // sunflowers on the right cheek and temple
            leaf(cr, 470, 470, 40, -1.1, green);
            leaf(cr, 490, 480, 36, -0.3, green);
            sunflower(cr, 474, 504, 58);
            sunflower(cr, 514, 646, 28);
            sunflower(cr, 270, 722, 24);
            sunflower(cr, 292, 496, 20);
            for (auto [x, y] : {std::array{300.0, 500.0}, {270, 520}, {320, 530}}) dot(cr, x, y, 4, pal::kGold);
            break;
        case 5: {  // a cherry branch from the jaw to the temple
            const Rgb bark = hex(0x7A4A34);
            cairo_move_to(cr, 240, 440);
            cairo_curve_to(cr, 270, 520, 250, 620, 300, 730);
            line(cr, bark, 10);
            cairo_move_to(cr, 258, 560);
            cairo_curve_to(cr, 290, 570, 310, 590, 320, 610);
            line(cr, bark, 6);
            for (auto [x, y, r] : {std::array{300.0, 730.0, 28.0}, {264, 522, 30}, {324, 612, 24}, {250, 450, 22},
                                   {266, 644, 20}, {286, 690, 20}})
                blossom(cr, x, y, r, hex(0xFFC1D6), hex(0xE86A9A), x * 0.01);
            for (auto [x, y, a] : {std::array{460.0, 520.0, 0.3}, {490, 470, 1.2}, {440, 470, 2.0}, {510, 560, 0.8}}) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a);
                heart_path(cr, 0, 0, 13);
                cairo_restore(cr);
                flat(cr, hex(0xFFC1D6));
            }
            break;
        }
        default:  // a tropical hibiscus at the temple with leaves down the cheek
            leaf(cr, 500, 650, 66, -1.4, hex(0x3FAE6A));
            leaf(cr, 466, 676, 62, 0.6, hex(0x3FAE6A));
            hibiscus(cr, 490, 694, 58, hex(0xF2546E));
            hibiscus(cr, 472, 498, 38, hex(0xF7A440));
            blossom(cr, 288, 496, 28, hex(0xFFE08A), hex(0xF7A440));
            blossom(cr, 258, 700, 20, hex(0xFFB3C9), hex(0xF7A440));
            for (int i = 0; i < 5; ++i) dot(cr, 500 - i * 6, 600 - i * 20, 4, pal::kGold);
            break;
    }
}

void paint_eye_masks(cairo_t* cr, int k) {
    const double y = kEyeL.y;
    switch (k) {
        case 1:  // a pink masquerade with gold and gems, a feather at the side
            feather(cr, 510, 660, 120, 1.0, hex(0xE86A9A));
            feather(cr, 520, 650, 100, 0.65, pal::kLavender);
            eye_mask_band(cr, kMid, y, 1.0, pal::kPink);
            band_path(cr, 0.9);
            line(cr, pal::kGold, 4);
            for (int i = 0; i < 7; ++i) dot(cr, kMid - 120 + i * 40, y + 48 + (i % 2) * 4 - std::abs(i - 3) * 6, 5, pal::kGold);
            dot(cr, kMid, y + 20, 9, hex(0x7CC4F2));
            break;
        case 2:  // a hero's mask
            eye_mask_band(cr, kMid, y, 0.96, hex(0xE5484D));
            band_path(cr, 0.8);
            line(cr, hex(0xFFD0C8), 3);
            star_path(cr, kMid, y + 28, 14, 6, 5);
            flat(cr, pal::kGold);
            break;
        case 3: {  // a cat-eye mask with swirls
            eye_mask_band(cr, kMid, y, 1.0, hex(0xA88BE6));
            mirrored(cr, [&] {
                cairo_move_to(cr, 240, 650);
                cairo_curve_to(cr, 220, 690, 216, 716, 226, 740);
                cairo_curve_to(cr, 250, 712, 258, 686, 262, 668);
                cairo_close_path(cr);
                paint_fill(cr, hex(0xA88BE6), 3);
                cairo_arc(cr, 250, 600, 14, 0.5, 5.5);
                line(cr, pal::kGold, 3);
                cairo_arc(cr, 340, 660, 10, 3.5, 8.5);
                line(cr, pal::kGold, 3);
            });
            break;
        }
        case 4:  // a night-sky mask full of stars
            eye_mask_band(cr, kMid, y, 1.0, hex(0x3C4A9A));
            for (auto [x, yy, r] : {std::array{250.0, 640.0, 12.0}, {516, 646, 12}, {383, 640, 10}, {300, 570, 7},
                                    {470, 570, 7}, {340, 660, 6}, {430, 664, 6}, {230, 600, 6}, {540, 600, 6}}) {
                star_path(cr, x, yy, r, r * 0.45, 5);
                flat(cr, pal::kGold);
            }
            star_path(cr, 520, 700, 20, 9, 5);
            paint_fill(cr, pal::kGold, 2);
            break;
        case 5:  // hearts round each eye
            mirrored(cr, [&] {
                for (int i = 0; i < 10; ++i) {
                    double a = i * 2 * M_PI / 10;
                    heart_path(cr, kEyeL.x + 76 * std::cos(a), kEyeL.y + 52 * std::sin(a), 11);
                    flat(cr, i % 2 ? hex(0xF2546E) : pal::kPink);
                }
            });
            heart_path(cr, 474, 496, 22);
            paint_fill(cr, hex(0xF2546E), 2);
            heart_path(cr, 300, 500, 14);
            paint_fill(cr, pal::kPink, 2);
            break;
        default: {  // a rainbow mask with clouds at the corners
            cairo_save(cr);
            band_path(cr, 1.0);
            cairo_clip(cr);
            const Rgb bands[] = {hex(0xF25C6E), hex(0xF7A440), hex(0xF5D547), hex(0x7ED07E), hex(0x5AB3E8),
                                 hex(0x9B7CE0)};
            for (int i = 0; i < 6; ++i) {
                cairo_rectangle(cr, 200, y + 80 - i * 24, 370, 24);
                flat(cr, bands[i]);
            }
            cairo_restore(cr);
            band_path(cr, 1.0);
            line(cr, shade(hex(0x9B7CE0), 0.7), 3);
            mirrored(cr, [&] {
                for (auto [x, yy, r] : {std::array{236.0, 580.0, 20.0}, {256, 566, 18}, {222, 564, 14}})
                    dot(cr, x, yy, r, kSnow);
            });
            break;
        }
    }
}

}  // namespace

void draw_paint(cairo_t* cr, int n) {
    cairo_save(cr);
    // Inside the face, and inside the paint's own picture with a margin.
    const Layer& l = kMaskLayer;
    rounded_rect(cr, l.at.x - l.w / 2 + 4, l.at.y - l.h / 2 + 4, l.w - 8, l.h - 8, 40);
    cairo_clip(cr);
    face_path(cr);
    cairo_clip(cr);
    cairo_push_group(cr);
    const int theme = (n - 1) / kPerTheme, k = (n - 1) % kPerTheme + 1;
    switch (theme) {
        case 0: paint_butterflies(cr, k); break;
        case 1: {
            void (*animals[])(cairo_t*) = {paint_cat, paint_tiger, paint_bunny, paint_panda, paint_fox, paint_puppy};
            animals[k - 1](cr);
            break;
        }
        case 2: paint_flowers(cr, k); break;
        default: paint_eye_masks(cr, k); break;
    }
    // The paint fades out softly just where the brush's tip stops reaching.
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kReachBottom, 0, kReachBottom + 16);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

void clear_close_features(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    face::eye_opening(cr, kEyeL, 6);
    face::eye_opening(cr, kEyeR, 6);
    ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + 6, kLipsH / 2 + 5);
    ellipse(cr, kNoseTip.x, kNoseTip.y, 17, 11);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// The full-body face is smaller and a little rounder: the paint is carried
// over by this map, and the features are cut at the small face's own places.
constexpr double kBodyScaleX = 0.285, kBodyScaleY = 0.3025;
constexpr Pt kCloseEyeMid{(kEyeL.x + kEyeR.x) / 2, kEyeL.y};

void clear_body_features(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (Pt e : {kBodyEyeL, kBodyEyeR}) ellipse(cr, e.x, e.y, 17, 10.5);
    ellipse(cr, kBodyLips.x, kBodyLips.y, 16, 8);
    ellipse(cr, kBodyLips.x, kBodyLips.y + 23, 5.5, 3.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The card of a popup thumbnail: the paint on a small smiling face.
constexpr int kThumb = 170;
void thumbnail(cairo_t* cr, int n) {
    const Rgb cards[] = {hex(0xFCE4EC), hex(0xFFF0DC), hex(0xE6F7EE), hex(0xECE6FB)};
    const Rgb card = cards[(n - 1) / kPerTheme];
    raised_card(cr, {6, 8, kThumb - 12, kThumb - 12, 26}, 0.16, {5, 4, kThumb - 10, kThumb - 12, 26},
                lighten(card, 0.5), card, shade(card, 0.7), 4);
    cairo_save(cr);
    rounded_rect(cr, 9, 8, kThumb - 18, kThumb - 20, 22);
    cairo_clip(cr);
    // the face, seen from the chin to the hairline
    const double k = 0.385;
    cairo_translate(cr, kThumb / 2.0, kThumb / 2.0 + 4);
    cairo_scale(cr, k, -k);
    cairo_translate(cr, -kFaceCentre.x, -598);
    const GirlLook& g = girl(1);
    ellipse(cr, kFaceCentre.x, 640, 205, 230);
    fill_outlined(cr, kSpaHair, 6);
    face::eye_whites(cr);
    face::head(cr, g, face::Body::NeckOnly);
    cairo_push_group(cr);
    draw_paint(cr, n);
    clear_close_features(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    face::open_eyes(cr, g.iris);
    face::lips(cr, face::kLipColour);
    face::brows(cr, face::kBrowColour);
    // a soft fringe over the forehead
    cairo_move_to(cr, 196, 720);
    cairo_curve_to(cr, 220, 880, 540, 880, 566, 720);
    cairo_curve_to(cr, 520, 800, 420, 790, 380, 780);
    cairo_curve_to(cr, 330, 800, 240, 790, 196, 720);
    cairo_close_path(cr);
    fill_outlined(cr, kSpaHair, 6);
    cairo_restore(cr);
}

}  // namespace

void add_paint_masks(Catalog& cat) {
    cat.section("paint_masks", "Classes/Paint_Scene.cpp");
    add_layer_family(cat, "Paint_mask_%d.png", kMaskLayer, kMasks, false, [](cairo_t* cr, int n) {
        cairo_push_group(cr);
        draw_paint(cr, n);
        clear_close_features(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    });
    cat.section("paint_thumbs", "Classes/Paint_Scene.cpp");
    for (int n = 1; n <= kMasks; ++n)
        cat.add(fmt("Paint_thumb_%d.png", n), kThumb, kThumb, [n](cairo_t* cr) { thumbnail(cr, n); });

    cat.section("paint_dressup", "Classes/DressUpScene.cpp");
    // 0: no face paint.
    add_layer_family(cat, "dressup_mask_%d.png", kBody, kMasks, true, [](cairo_t* cr, int n) {
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, (kBodyEyeL.x + kBodyEyeR.x) / 2, kBodyEyeL.y);
        cairo_scale(cr, kBodyScaleX, kBodyScaleY);
        cairo_translate(cr, -kCloseEyeMid.x, -kCloseEyeMid.y);
        draw_paint(cr, n);
        cairo_restore(cr);
        clear_body_features(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    });
}

}  // namespace art::paint
