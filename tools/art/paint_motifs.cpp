// What the face paints are drawn with: the helpers and the motifs that
// several paints, the popup's cards and the level's desks share. Close-up
// design units unless a motif says otherwise.
#include <array>
#include <cmath>
#include <functional>

#include "face.h"
#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

// ---------------------------------------------------------------- helpers

// ---------------------------------------------------------------- helpers

void paint_fill(cairo_t* cr, Rgb c, double line) { fill_gradient(cr, lighten(c, 0.2), c, shade(c, 0.68), line); }

// Uses up the pending path, so a shape that also needs an outline must be built again.
void flat(cairo_t* cr, Rgb c, double a) {
  set(cr, c, a);
  cairo_fill(cr);
}

void dot(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  // Keeps the arc from being joined by a line to the current point. A pending path is not dropped
  // but filled along with the dot, so paint that first.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  flat(cr, c, a);
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgb c) {
  star_path(cr, x, y, r, r * 0.28, 4);
  flat(cr, c);
  dot(cr, x, y, r * 0.18, pal::kWhite);
}

// Strokes the pending path and clears it. The width follows the current matrix: a 4-unit line of
// the butterfly on its desk card, scaled by 0.27, comes out 1.08 wide.
void line(cairo_t* cr, Rgb c, double w) {
  set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Runs f twice, the second time with x turned into 2 * kMid - x, so what f draws at kMid - 30
// shows again at kMid + 30. f must balance its own saves and restores, or the restore here undoes
// the wrong state.
void mirrored(cairo_t* cr, const std::function<void()>& f) {
  f();
  cairo_save(cr);
  cairo_translate(cr, 2 * kMid, 0);
  cairo_scale(cr, -1, 1);
  f();
  cairo_restore(cr);
}

// inset is a factor about kFaceCentre, not a distance: at 0.9 a point 100 units from the centre
// lands at 90. Cairo stores path points already transformed, so the path stays shrunk after the
// restore while a later stroke keeps its full width.
void face_path(cairo_t* cr, double inset) {
  cairo_save(cr);
  cairo_translate(cr, kFaceCentre.x, kFaceCentre.y);
  cairo_scale(cr, inset, inset);
  cairo_translate(cr, -kFaceCentre.x, -kFaceCentre.y);
  face::face_outline(cr);
  cairo_restore(cr);
}

// Leaves a closed path only. The second half mirrors the first: each numbered x is 766 minus its
// partner, as 292 and 474 at the brow, so move both together to keep the face even.
void animal_area(cairo_t* cr) {
  // a brow line with a little peak in the middle, like a hairline
  cairo_move_to(cr, kMid, 742);
  cairo_curve_to(cr, 358, 758, 320, 764, 292, 748);
  // a round brow corner, then down the cheek well inside the face's own
  // edge (and the paint's box), bulging a little like a cheek
  cairo_curve_to(cr, 260, 730, 246, 696, 244, 654);
  cairo_curve_to(cr, 238, 600, 242, 536, 264, 498);
  // the jaw line round the mouth, above the brush's reach
  cairo_curve_to(cr, 282, 470, 310, 462, 334, 470);
  cairo_curve_to(cr, 352, 476, 366, 484, kMid, 484);
  cairo_curve_to(cr, 400, 484, 414, 476, 432, 470);
  cairo_curve_to(cr, 456, 462, 484, 470, 502, 498);
  cairo_curve_to(cr, 524, 536, 528, 600, 522, 654);
  cairo_curve_to(cr, 520, 696, 506, 730, 474, 748);
  cairo_curve_to(cr, 446, 764, 408, 758, kMid, 742);
  cairo_close_path(cr);
}

// Opens a pair with end_area: what is drawn between the two is clipped to the animal shape. The
// save made here is undone there, so leaving out end_area keeps the clip on for later drawing.
void begin_area(cairo_t* cr, Rgb c) {
  cairo_save(cr);
  animal_area(cr);
  cairo_clip_preserve(cr);
  paint_fill(cr, c, 0);
}

void end_area(cairo_t* cr, Rgb c) {
  // The clip has to go first, or it would cut off the outer 2 units of the 4-unit edge.
  cairo_restore(cr);
  animal_area(cr);
  set(cr, shade(c, 0.62));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
  leaf_path(cr, {x, y}, len, angle);
  paint_fill(cr, c, 2);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The midrib runs from 8% to 85% of the length, so it stops short of both pointed ends.
  cairo_move_to(cr, len * 0.08, 0);
  cairo_line_to(cr, len * 0.85, 0);
  set(cr, shade(c, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void nose_pad(cairo_t* cr, Rgb c, double w, double h) {
  const double y = kNoseTip.y + 12;
  cairo_move_to(cr, kMid - w / 2, y + h);
  // Controls 6 units higher lift the middle of the upper edge by three quarters of that, 4.5
  // units.
  cairo_curve_to(cr, kMid - w / 2, y + h + 6, kMid + w / 2, y + h + 6, kMid + w / 2, y + h);
  cairo_curve_to(cr, kMid + w / 2, y + h * 0.3, kMid + 6, y, kMid, y);
  cairo_curve_to(cr, kMid - 6, y, kMid - w / 2, y + h * 0.3, kMid - w / 2, y + h);
  cairo_close_path(cr);
  paint_fill(cr, c, 2);
  gloss(cr, kMid - w * 0.15, y + h * 0.8, w * 0.18, h * 0.14, 0.6);
}

void whiskers(cairo_t* cr, Rgb c, double from_x, double y, double len) {
  mirrored(cr, [&] {
    // Three hairs a side, 12 units apart at the root and 26 at the ends, so they fan out; from_x
    // is the left root.
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, from_x, y + i * 12);
      cairo_curve_to(cr, from_x - len * 0.4, y + i * 16 + 2, from_x - len * 0.8, y + i * 22, from_x - len, y + i * 26);
      line(cr, c, 3);
    }
  });
}

// The flick is a filled wedge, not a stroke. Its point lies len out from the left eye's outer side
// and 0.45 len up, so a len of 40 puts the tip 40 to the left and 18 higher.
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

// ---------------------------------------------------------------- motifs

namespace {

// The right-hand wing, with its root near the origin. Only a path is left, so the one outline
// serves for filling, clipping, edging and the smaller inner patch.
void wing_upper(cairo_t* cr) {
  cairo_move_to(cr, 6, 6);
  cairo_curve_to(cr, 30, 120, 150, 170, 168, 96);
  cairo_curve_to(cr, 180, 50, 120, 10, 8, 0);
  cairo_close_path(cr);
}

void wing_lower(cairo_t* cr, bool tail) {
  cairo_move_to(cr, 8, -2);
  cairo_curve_to(cr, 110, -10, 150, -60, 120, -100);
  // The two extra curves drop to (108, -160) and come back to (84, -124); the last curve then
  // starts there instead of at (120, -100).
  if (tail) {
    cairo_curve_to(cr, 128, -130, 120, -150, 108, -160);
    cairo_curve_to(cr, 100, -140, 96, -128, 84, -124);
  }
  cairo_curve_to(cr, 60, -140, 26, -110, 6, -14);
  cairo_close_path(cr);
}

}  // namespace

// Draws the lower wing, upper wing and markings for each side, then the body over the wing roots.
// Patterns 0 to 4 pick the markings and any other number gives hearts. s scales line widths along
// with the shape.
void butterfly(cairo_t* cr, double cx, double cy, double s, Rgb upper, Rgb lower, int pattern) {
  const bool tail = pattern == 4;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    // Markings are given for the right side only; this flip makes the left, and its own save keeps
    // it off the body.
    if (side) cairo_scale(cr, -1, 1);
    wing_lower(cr, tail);
    paint_fill(cr, lower, 4);
    wing_upper(cr);
    paint_fill(cr, upper, 4);
    switch (pattern) {
      case 0:  // white dots along the edges
        for (auto [x, y, r] : {std::array{150.0, 100.0, 9.0},
                               {130, 134, 7},
                               {96, 140, 6},
                               {156, 66, 6},
                               {110, -72, 8},
                               {86, -102, 6},
                               {60, -98, 5}})
          dot(cr, x, y, r, kSnow, 0.95);
        break;
      case 1:  // a lighter heart of each wing, with veins
        cairo_save(cr);
        cairo_translate(cr, 20, 10);
        // The wing's own outline shrunk: its corner at (168, 96) lands at about (124, 70), leaving
        // a border of the darker colour.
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
        // One stroke for all five veins keeps the see-through white even where they meet; separate
        // strokes would add up there.
        cairo_stroke(cr);
        break;
      case 2:  // monarch veins and white edge dots
        for (double a : {0.2, 0.55, 0.9, 1.25}) {
          cairo_move_to(cr, 10, 4);
          cairo_curve_to(cr, 60 * std::cos(a), 50 * std::sin(a) + 10, 120 * std::cos(a), 120 * std::sin(a),
                         150 * std::cos(a) + 12, 140 * std::sin(a) + 10);
        }
        for (double a : {-0.3, -0.75, -1.15}) {
          cairo_move_to(cr, 10, -4);
          cairo_line_to(cr, 12 + 115 * std::cos(a), -4 + 115 * std::sin(a));
        }
        line(cr, kInk, 4);
        for (int i = 0; i < 7; ++i) {
          // t runs from 0 to 1, so the dots follow a bent line from (40, 150) to (165, 95).
          double t = i / 6.0;
          dot(cr, 40 + 125 * t, 150 - 55 * t * t, 4.5, kSnow);
        }
        for (int i = 0; i < 4; ++i) dot(cr, 115 - i * 18, -90 - i * 6, 4, kSnow);
        break;
      case 3: {  // rainbow bands across the upper wing
        cairo_save(cr);
        wing_upper(cr);
        cairo_clip(cr);
        const Rgb bands[] = {hex(0xF25C6E), hex(0xF7A440), hex(0xF5D547), hex(0x7ED07E), hex(0x5AB3E8), hex(0x9B7CE0)};
        for (int i = 0; i < 6; ++i) {
          // Radii fall by 24, the same as the line width, so the bands meet without gaps: the
          // first covers 163 to 187, the next 139 to 163.
          cairo_arc(cr, 10, 0, 175 - i * 24, -0.2, 1.7);
          line(cr, bands[i], 24);
        }
        cairo_restore(cr);
        // The bands covered the inner half of the wing's edge, so it is drawn again once the clip
        // is gone.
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
        for (auto [x, y] : {std::array{120.0, 110.0}, {80, 120}, {140, 70}, {90, -70}}) dot(cr, x, y, 7, pal::kGold);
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
    // The path survives the restore, so the fill and its 1.8 rim are worked out in the caller's
    // axes and not in the turned ones of the petal.
    cairo_restore(cr);
    paint_fill(cr, petal, 1.8);
  }
  cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * M_PI);
  paint_fill(cr, centre, 1.8);
  dot(cr, cx - r * 0.1, cy + r * 0.1, r * 0.09, pal::kWhite, 0.8);
}

void blossom(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre, double turn) {
  for (int i = 0; i < 5; ++i) {
    double a = turn + i * 2 * M_PI / 5;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
    // A heart's point is at its bottom, so turning by a less a quarter circle aims the point at
    // the flower's middle. For a petal straight above the centre the turn is 0.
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
    // The arcs shrink to 0.75, 0.53 and 0.31 of r. Each starts one radian after the last and spans
    // 4.2 of the full 6.28, so the openings are staggered like folded petals.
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
  // The disc reaches 0.42 r and so hides the petals' blunt inner ends at 0.35 r.
  cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
  paint_fill(cr, hex(0x7A4A22), 2);
  // A fixed seed, set anew in each call, gives every sunflower the same scatter. The farthest seed
  // centre is 0.25 r off both ways, about 0.35 r from the middle, so with its own 0.05 r it stays
  // on the disc.
  Dice d(7);
  for (int i = 0; i < 9; ++i)
    dot(cr, cx + d.range(-0.25, 0.25) * r, cy + d.range(-0.25, 0.25) * r, r * 0.05, hex(0x4A2A14));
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
  // Drawn after the petals and the pale heart so that it stands out over both.
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.5, cy + r * 0.55);
  line(cr, pal::kGold, 3);
  dot(cr, cx + r * 0.52, cy + r * 0.58, r * 0.08, pal::kGold);
}

void cat_face(cairo_t* cr, double cx, double cy, double r) {
  const Rgb fur = hex(0xF4A259);
  cairo_move_to(cr, cx - r * 0.9, cy + r * 0.2);
  cairo_line_to(cr, cx - r * 0.75, cy + r * 1.05);
  cairo_line_to(cr, cx - r * 0.25, cy + r * 0.7);
  cairo_line_to(cr, cx + r * 0.25, cy + r * 0.7);
  cairo_line_to(cr, cx + r * 0.75, cy + r * 1.05);
  cairo_line_to(cr, cx + r * 0.9, cy + r * 0.2);
  // Controls at -0.8 r pull the chin down only to -0.55 r, which is 20.9 units below the centre
  // for the desk card's r of 38.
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

namespace {

// The outline of a masquerade band centred at (cx, cy), s = 1 spanning the
// close-up face.
void band_outline(cairo_t* cr, double cx, double cy, double s) {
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
  // Restoring before anyone paints keeps the rim's width free of s: eye_mask_band's edge is 4
  // units at half size too.
  cairo_restore(cr);
}

}  // namespace

// A masquerade band over both eyes; in picture units of the caller, s = 1
// spans the close-up face.
void eye_mask_band(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
  band_outline(cr, cx, cy, s);
  paint_fill(cr, fill, 4);
}

// The same band placed on the close-up's eyes, left as a path for the caller to paint or clip
// with.
void band_path(cairo_t* cr, double s) { band_outline(cr, kMid, kEyeL.y, s); }

void feather(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  // This edge bulges more than the one coming back, 0.22 against 0.16 of len, so the feather is
  // lopsided about its quill.
  cairo_curve_to(cr, len * 0.2, len * 0.22, len * 0.7, len * 0.2, len, 0);
  cairo_curve_to(cr, len * 0.7, -len * 0.16, len * 0.2, -len * 0.16, 0, 0);
  cairo_close_path(cr);
  paint_fill(cr, c, 2);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.95, 0);
  line(cr, shade(c, 0.65), 2);
  // Five pairs of barbs at sixths of the length, 10 to 50 on a feather of 60, slanting towards the
  // tip; neither end gets one.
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

}  // namespace art::paint
