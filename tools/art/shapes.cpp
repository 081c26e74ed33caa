/*
 * Builds and paints shapes on a cairo context, from eye parts and cards to flowers, leaves, gems
 * and bows. The functions named as paths, and puff_cloud, only leave a path for the caller to
 * fill, stroke or clip. eye_white_fill works the other way round and fills a path the caller has
 * built, while lid_shadow relies on the caller's clip. The flower chooser combines the petal ring
 * and the spiral rose with shapes of its own. Nothing is shared between calls but the context, so
 * its matrix, dash, colour and pending path are what callers must watch.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
using namespace geo;

// For the right eye the inner corner is the one at the smaller x, for the left eye the other way
// round. grow widens the opening on every side.
void eye_opening_path(cairo_t* cr, Pt c, bool right, const EyeShape& eye, double grow) {
  const double hw = eye.width / 2 + grow;
  Pt l{c.x - hw, c.y + (right ? eye.inner_dy : eye.outer_dy)};
  Pt r{c.x + hw, c.y + (right ? eye.outer_dy : eye.inner_dy)};
  // A curve whose two controls share a height reaches only three quarters of it. With the corners
  // level at c.y, a top of 30 needs controls at 40. top_lift is added after the division, so three
  // quarters of it shows.
  const double top = (eye.top + grow) / 0.75 + eye.top_lift, bottom = (eye.bottom + grow) / 0.75;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, l.x, l.y);
  cairo_curve_to(cr, l.x + eye.top_pull, c.y + top, r.x - eye.top_pull, c.y + top, r.x, r.y);
  cairo_curve_to(cr, r.x - eye.bottom_pull, c.y - bottom, l.x + eye.bottom_pull, c.y - bottom, l.x, l.y);
  cairo_close_path(cr);
}

// Shades from a bluish grey at y_top to near white at mid, which is a fraction of the way down
// from 0 to 1.
void eye_white_fill(cairo_t* cr, double y_top, double y_bottom, double mid) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y_top, 0, y_bottom);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.84, 0.84, 0.92);
  cairo_pattern_add_color_stop_rgb(p, mid, 0.99, 0.99, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 1, 1, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this one can be given up.
  cairo_pattern_destroy(p);
}

void iris_ball(cairo_t* cr, Pt c, double r, Rgb colour, const IrisShading& s) {
  // The glow circle sits glow_dy off the centre. Keep glow_dy + glow_r below r, so that it lies
  // inside the iris and the gradient covers the whole disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y - s.glow_dy, s.glow_r, c.x, c.y, r);
  Rgb in = lighten(colour, s.light), out = shade(colour, s.dark);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, s.mid, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  // Keeps the circle for the rim stroke below.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, shade(colour, s.rim_shade));
  cairo_set_line_width(cr, s.rim_width);
  cairo_stroke(cr);
}

void lid_shadow(cairo_t* cr, double y_top, double depth) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y_top, 0, y_top - depth);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.1, 0.2, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.1, 0.2, 0);
  cairo_set_source(cr, p);
  // Paints everything inside the current clip, so clip to the eye opening first. Beyond the ends
  // the gradient holds its end values: full shadow above y_top, nothing below y_top - depth.
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void rimmed_stroke(cairo_t* cr, Rgb c, double width, double rim_width) {
  edged_stroke(cr, shade(c, 0.6), rim_width, c, width);
}

// Sets n + 1 points round an ellipse, the last falling on the first, and joins neighbours with a
// curve. Both controls sit at one spot halfway between them and bump further out, so the curve
// swells into a puff but stops short of that spot.
void puff_cloud(cairo_t* cr, Pt c, double rx, double ry, int n, double bump) {
  cairo_new_sub_path(cr);
  for (int i = 0; i <= n; ++i) {
    double a = 2 * M_PI * i / n;
    Pt q{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
    if (i == 0) {
      cairo_move_to(cr, q.x, q.y);
      continue;
    }
    double am = 2 * M_PI * (i - 0.5) / n;
    Pt m{c.x + (rx + bump) * std::cos(am), c.y + (ry + bump) * std::sin(am)};
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, q.x, q.y);
  }
  cairo_close_path(cr);
}

void raised_card(cairo_t* cr, Box shadow, double shadow_alpha, Box card, Rgb top, Rgb bottom, Rgb rim,
                 double rim_width) {
  // The shadow goes first so that the card hides all but its offset. The desk cards put it at (8,
  // 12) against (6, 6), so it shows 2 units to the right and 6 below.
  rounded_rect(cr, shadow.x, shadow.y, shadow.w, shadow.h, shadow.r);
  set(cr, pal::kPlum, shadow_alpha);
  cairo_fill(cr);
  rounded_rect(cr, card.x, card.y, card.w, card.h, card.r);
  fill_gradient(cr, top, bottom, rim, rim_width);
}

void stitch(cairo_t* cr, Box seam, Rgb c, double alpha, double width, double dash, double gap) {
  rounded_rect(cr, seam.x, seam.y, seam.w, seam.h, seam.r);
  set(cr, c, alpha);
  cairo_set_line_width(cr, width);
  const double pattern[] = {dash, gap};
  cairo_set_dash(cr, pattern, 2, 0);
  cairo_stroke(cr);
  // The dash pattern belongs to the context, so without this reset later strokes would be dashed
  // too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// ---------------------------------------------------------------- motifs
void rose(cairo_t* cr, Pt c, double r, Rgb col) {
  cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  fill_gradient(cr, lighten(col, 0.25), shade(col, 0.88), shade(col, 0.6), 1.6);
  set(cr, shade(col, 0.65), 0.9);
  // The line stops thinning at 1 unit, which is reached when r is about 8.3.
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  cairo_new_sub_path(cr);
  // Two and a half turns in steps of 0.3 radians, winding in from 0.75 r to about 0.06 r. The
  // first line_to acts as a move, since the new sub-path has no current point.
  for (double a = 0; a < 5 * M_PI; a += 0.3) {
    double rr = r * 0.75 * (1 - a / (5.4 * M_PI));
    cairo_line_to(cr, c.x + std::cos(a) * rr, c.y + std::sin(a) * rr);
  }
  cairo_stroke(cr);
}

void petals(cairo_t* cr, Pt c, double r, int n, double pr, Rgb col, double turn) {
  for (int k = 0; k < n; ++k) {
    double a = turn + k * 2 * M_PI / n;
    cairo_save(cr);
    cairo_translate(cr, c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, r * 0.5, r * pr);
    // Undone before the fill, so the shading does not turn with the petal.
    cairo_restore(cr);
    fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.6), 1.2);
  }
}

void blossom(cairo_t* cr, Blossom b, Pt c, double r, Rgb col) {
  switch (b) {
    case Blossom::Rose: rose(cr, c, r, col); break;
    case Blossom::Peony:
      petals(cr, c, r * 1.05, 7, 0.42, lighten(col, 0.15));
      rose(cr, c, r * 0.6, col);
      break;
    case Blossom::Daisy:
      petals(cr, c, r, 10, 0.2, col);
      cairo_arc(cr, c.x, c.y, r * 0.3, 0, 2 * M_PI);
      fill_outlined(cr, pal::kGold, 1.2, 0.3);
      break;
    case Blossom::Sun:
      petals(cr, c, r, 12, 0.2, col);
      cairo_arc(cr, c.x, c.y, r * 0.42, 0, 2 * M_PI);
      fill_gradient(cr, hex(0x9A5A2A), hex(0x6A3A1A), hex(0x4A2A10), 1.2);
      break;
    case Blossom::Tulip:
      cairo_move_to(cr, c.x - r * 0.7, c.y + r * 0.6);
      cairo_curve_to(cr, c.x - r * 0.8, c.y - r * 0.4, c.x - r * 0.4, c.y - r * 0.8, c.x, c.y - r * 0.8);
      cairo_curve_to(cr, c.x + r * 0.4, c.y - r * 0.8, c.x + r * 0.8, c.y - r * 0.4, c.x + r * 0.7, c.y + r * 0.6);
      cairo_line_to(cr, c.x + r * 0.35, c.y + r * 0.2);
      // The middle point of the rim is at 0.7 r and the outer two at 0.6 r, with dips to 0.2 r
      // between them.
      cairo_line_to(cr, c.x, c.y + r * 0.7);
      cairo_line_to(cr, c.x - r * 0.35, c.y + r * 0.2);
      cairo_close_path(cr);
      fill_gradient(cr, lighten(col, 0.25), shade(col, 0.85), shade(col, 0.6), 1.4);
      break;
    case Blossom::Lily:
    case Blossom::Star:
      star_path(cr, c.x, c.y, r, r * (b == Blossom::Lily ? 0.4 : 0.5), b == Blossom::Lily ? 6 : 5);
      fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.6), 1.4);
      for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, c.x + (k - 1) * r * 0.15, c.y + r * 0.12, r * 0.08, 0, 2 * M_PI);
        set(cr, pal::kGold);
        cairo_fill(cr);
      }
      break;
    case Blossom::Puff: {
      // The seed comes from the place, 75 for a centre at (10, 5), so a puff redrawn at the same
      // spot looks the same.
      Dice d(uint32_t(c.x * 7 + c.y));
      for (int k = 0; k < 9; ++k) {
        double a = d.range(0, 2 * M_PI), t = d.range(0, 0.7) * r;
        cairo_arc(cr, c.x + std::cos(a) * t, c.y + std::sin(a) * t, r * 0.36, 0, 2 * M_PI);
        fill_gradient(cr, lighten(col, 0.35), col, shade(col, 0.65), 1);
      }
      break;
    }
    case Blossom::Bell:
      cairo_move_to(cr, c.x - r * 0.7, c.y - r * 0.5);
      cairo_curve_to(cr, c.x - r * 0.7, c.y + r * 0.5, c.x - r * 0.3, c.y + r * 0.8, c.x, c.y + r * 0.8);
      cairo_curve_to(cr, c.x + r * 0.3, c.y + r * 0.8, c.x + r * 0.7, c.y + r * 0.5, c.x + r * 0.7, c.y - r * 0.5);
      // The mouth bows upwards: its middle is at -0.35 r, against -0.5 r at the corners.
      cairo_curve_to(cr, c.x + r * 0.3, c.y - r * 0.3, c.x - r * 0.3, c.y - r * 0.3, c.x - r * 0.7, c.y - r * 0.5);
      cairo_close_path(cr);
      fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.6), 1.3);
      break;
    case Blossom::Orchid:
      petals(cr, c, r, 5, 0.36, col, M_PI / 2);
      ellipse(cr, c.x, c.y - r * 0.2, r * 0.3, r * 0.36);
      fill_gradient(cr, lighten(col, 0.1), shade(col, 0.7), shade(col, 0.5), 1);
      break;
  }
}

void leaf_path(cairo_t* cr, Pt base, double len, double ang) {
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_rotate(cr, ang);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, len * 0.28, len * 0.7, len * 0.24, len, 0);
  cairo_curve_to(cr, len * 0.7, -len * 0.24, len * 0.3, -len * 0.28, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void leaf(cairo_t* cr, Pt base, double len, double ang, Rgb col) {
  leaf_path(cr, base, len, ang);
  fill_gradient(cr, lighten(col, 0.2), col, shade(col, 0.6), 1.2);
}

void blossom(cairo_t* cr, Pt c, double r, Rgb petal, Rgb centre, double line) {
  for (int i = 0; i < 5; ++i) {
    // The first petal points straight up. Petals reach 0.56 + 0.46 = 1.02 r from the centre.
    const double a = M_PI / 2 + i * 2 * M_PI / 5;
    cairo_arc(cr, c.x + std::cos(a) * r * 0.56, c.y + std::sin(a) * r * 0.56, r * 0.46, 0, 2 * M_PI);
    fill_outlined(cr, petal, line, 0.4);
  }
  cairo_arc(cr, c.x, c.y, r * 0.32, 0, 2 * M_PI);
  fill_outlined(cr, centre, line, 0.3);
}

void gem(cairo_t* cr, Pt p, double r, Rgb c, double width, double line) {
  // width squeezes only the sideways points: r 10 and width 0.7 give a gem 20 tall and 14 wide.
  cairo_move_to(cr, p.x, p.y + r);
  cairo_line_to(cr, p.x + r * width, p.y);
  cairo_line_to(cr, p.x, p.y - r);
  cairo_line_to(cr, p.x - r * width, p.y);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.55), line);
  cairo_arc(cr, p.x - r * 0.25, p.y + r * 0.3, r * 0.2, 0, 2 * M_PI);
  set(cr, pal::kWhite, 0.9);
  cairo_fill(cr);
}

void bow(cairo_t* cr, Pt c, double h, Rgb colour, double turn, BowLook look) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, turn);
  auto shaded = [&](Rgb k) { fill_gradient(cr, lighten(k, 0.3), k, shade(k, 0.6), look.line); };
  // The factor s mirrors the numbers for the left and right halves. On each side the loop is
  // painted after the tail and covers its root, and the knot comes last to hide where the loops
  // meet.
  for (int s : {-1, 1}) {
    if (look.tails) {
      cairo_move_to(cr, s * h * 0.11, -h * 0.11);
      cairo_curve_to(cr, s * h * 0.26, -h * 0.56, s * h * 0.37, -h * 0.74, s * h * 0.56, -h * 0.96);
      cairo_line_to(cr, s * h * 0.3, -h * 0.93);
      cairo_curve_to(cr, s * h * 0.19, -h * 0.67, s * h * 0.07, -h * 0.44, 0, -h * 0.15);
      cairo_close_path(cr);
      shaded(shade(colour, 0.92));
    }
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, s * h * 0.42, h * 0.66, s * h * 1.04, h * 0.56, s * h, 0);
    cairo_curve_to(cr, s * h * 1.04, -h * 0.56, s * h * 0.42, -h * 0.66, 0, 0);
    cairo_close_path(cr);
    shaded(colour);
  }
  ellipse(cr, 0, 0, h * 0.22, h * 0.26);
  shaded(colour);
  cairo_restore(cr);
}

// The point is at c.y - r and the notch between the lobes at c.y + 0.45 r, so c is not the middle
// of the height.
void heart_path(cairo_t* cr, Pt c, double r) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, c.x, c.y - r);
  cairo_curve_to(cr, c.x - r * 1.6, c.y + r * 0.1, c.x - r * 0.6, c.y + r * 1.3, c.x, c.y + r * 0.45);
  cairo_curve_to(cr, c.x + r * 0.6, c.y + r * 1.3, c.x + r * 1.6, c.y + r * 0.1, c.x, c.y - r);
  cairo_close_path(cr);
}

}  // namespace art
