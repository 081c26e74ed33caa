// The shapes the hair styles are made of (makeup_hair.cpp): the crown with
// its fringe, side locks, plaits, the one-mass fill with its lines and shine,
// and the ties on top. Close-up design units.
#include "makeup_hair_parts.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace art::makeup::hair_parts {
using namespace geo;

// The crown: an oval cap over the skull whose lower edge is the fringe.
// `end` is how far below the oval's centre line its sides reach (radians).
void crown(cairo_t* cr, Fringe f, double vol, double end, double bumps) {
  const double cy = 600, rx = 178 * vol, ry = 322 * vol;
  auto at = [&](double a) { return Pt{kMid + rx * std::cos(a), cy + ry * std::sin(a)}; };
  cairo_new_sub_path(cr);
  Pt start = at(-end);
  cairo_move_to(cr, start.x, start.y);
  const int n = 12;
  for (int i = 1; i <= n * 2; ++i) {
    double a = -end + (M_PI + 2 * end) * i / (n * 2);
    Pt p = at(a);
    if (bumps > 0 && i % 2 == 0) {
      double am = -end + (M_PI + 2 * end) * (i - 1) / (n * 2);
      Pt m{kMid + (rx + bumps) * std::cos(am), cy + (ry + bumps) * std::sin(am)};
      cairo_curve_to(cr, m.x, m.y, m.x, m.y, p.x, p.y);
    } else if (bumps <= 0) {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  const double y0 = std::min(start.y + 8, 600.0);
  cairo_line_to(cr, 217, y0);
  switch (f) {
    case Fringe::Centre:
      cairo_curve_to(cr, 222, 690, 262, 770, 330, 795);
      cairo_curve_to(cr, 360, 804, 376, 802, kMid, 790);
      cairo_curve_to(cr, 386, 802, 402, 804, 432, 795);
      cairo_curve_to(cr, 500, 770, 540, 690, 545, y0);
      break;
    case Fringe::Side:
      cairo_curve_to(cr, 220, 660, 234, 716, 262, 734);
      cairo_curve_to(cr, 282, 756, 300, 784, 322, 800);
      cairo_curve_to(cr, 380, 772, 440, 742, 498, 752);
      cairo_curve_to(cr, 532, 738, 546, 680, 545, y0);
      break;
    case Fringe::DeepSide:
      cairo_curve_to(cr, 220, 680, 258, 772, 296, 800);
      cairo_curve_to(cr, 356, 772, 430, 730, 494, 738);
      cairo_curve_to(cr, 534, 726, 548, 670, 545, y0);
      break;
    case Fringe::Straight:
      cairo_curve_to(cr, 216, 650, 220, 706, 230, 728);
      cairo_curve_to(cr, 300, 722, 462, 722, 532, 728);
      cairo_curve_to(cr, 542, 706, 546, 650, 545, y0);
      break;
    case Fringe::SweptBack:
      cairo_curve_to(cr, 220, 690, 272, 794, kMid, 812);
      cairo_curve_to(cr, 490, 794, 542, 690, 545, y0);
      break;
    case Fringe::Pixie:
      cairo_curve_to(cr, 222, 700, 248, 744, 290, 746);
      cairo_curve_to(cr, 340, 746, 398, 760, 440, 782);
      // down the right temple, along the head's own edge
      cairo_curve_to(cr, 472, 792, 500, 774, 510, 750);
      cairo_curve_to(cr, 520, 724, 526, 690, 530, 650);
      cairo_curve_to(cr, 534, 630, 544, 610, 545, y0);
      break;
  }
  cairo_close_path(cr);
}

// Where the crown's outline passes at height y, on the left.
double crown_x(double vol, double y) {
  const double ry = 322 * vol, rx = 178 * vol, d = std::clamp((y - 600) / ry, -1.0, 1.0);
  return kMid - rx * std::sqrt(1 - d * d);
}

void lock(cairo_t* cr, Lock L, int side, double vol) {
  // a lock starts inside the crown and leaves it along the crown's outline
  if (vol > 0) L.o_top = crown_x(vol, L.top) + 3;
  const int N = 40;
  auto y_at = [&](double t) { return L.top + (L.bottom - L.top) * t; };
  auto swing = [&](double t) { return L.wave * std::sin(L.waves * M_PI * t); };
  auto outer = [&](double t) {
    double x = (1 - t) * (1 - t) * L.o_top + 2 * t * (1 - t) * L.o_mid + t * t * L.o_bot;
    return x - swing(t) - L.scallop * std::abs(std::sin(7 * M_PI * t));
  };
  auto inner = [&](double t) { return L.i_top + (L.i_bot - L.i_top) * t - swing(t); };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, mirror(inner(0), side), y_at(0));
  cairo_line_to(cr, mirror(outer(0), side), y_at(0));
  for (int i = 1; i <= N; ++i) {
    double t = double(i) / N;
    cairo_line_to(cr, mirror(outer(t), side), y_at(t));
  }
  const double xo = outer(1), xi = inner(1), yb = L.bottom;
  if (L.scallop > 0) {
    const int k = 3;
    for (int i = 0; i < k; ++i) {
      double a = xo + (xi - xo) * i / k, b = xo + (xi - xo) * (i + 1) / k;
      cairo_curve_to(cr, mirror(a, side), yb - L.end, mirror(b, side), yb - L.end, mirror(b, side), yb);
    }
  } else {
    cairo_curve_to(cr, mirror(xo, side), yb - L.end, mirror(xi, side), yb - L.end, mirror(xi, side), yb);
  }
  for (int i = N; i >= 0; --i) {
    double t = double(i) / N;
    cairo_line_to(cr, mirror(inner(t), side), y_at(t));
  }
  cairo_close_path(cr);
}

void both(cairo_t* cr, const Lock& L, double vol) {
  lock(cr, L, -1, vol);
  lock(cr, L, 1, vol);
}

// A plait: overlapping rounded segments along a line.
void plait(cairo_t* cr, Pt from, Pt to, double w0, double w1, int segments) {
  for (int i = 0; i < segments; ++i) {
    double t = (i + 0.5) / segments;
    double x = from.x + (to.x - from.x) * t + ((i % 2) ? 5 : -5);
    double y = from.y + (to.y - from.y) * t;
    double w = w0 + (w1 - w0) * t;
    double h = std::abs(to.y - from.y) / segments * 0.78;
    ellipse(cr, x, y, w / 2, h);
  }
}

// Fills the parts as one mass with one outline; `details` draws lock lines
// and shine, kept inside the hair.
void mass(cairo_t* cr, Rgb c, const std::vector<Part>& parts, const std::function<void(cairo_t*)>& details) {
  cairo_push_group(cr);
  set(cr, shade(c, 0.55));
  cairo_set_line_width(cr, 8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& p : parts) {
    p(cr);
    cairo_stroke(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 990, 0, 250);
  Rgb top = lighten(c, 0.16), bottom = shade(c, 0.8);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  for (const auto& p : parts) {
    p(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
  }
  cairo_pattern_destroy(g);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  details(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void lines(cairo_t* cr, Rgb c, std::initializer_list<std::array<double, 8>> curves, double w) {
  set(cr, shade(c, 0.66), 0.85);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& q : curves) {
    cairo_move_to(cr, q[0], q[1]);
    cairo_curve_to(cr, q[2], q[3], q[4], q[5], q[6], q[7]);
  }
  cairo_stroke(cr);
}

void shine(cairo_t* cr, Rgb c, double y, double a) {
  cairo_move_to(cr, 226, 800 + y);
  cairo_curve_to(cr, 280, 900 + y, 482, 900 + y, 536, 800 + y);
  set(cr, lighten(c, 0.6), a);
  cairo_set_line_width(cr, 22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Darker hair next to the face and at the nape.
void underside(cairo_t* cr, Rgb c) {
  soft_spot(cr, 214, 620, 40, 140, shade(c, 0.6), 0.5);
  soft_spot(cr, 548, 620, 40, 140, shade(c, 0.6), 0.5);
  soft_spot(cr, kMid, 780, 150, 26, shade(c, 0.62), 0.45);
}

// ---------------------------------------------------------------- accents
void band(cairo_t* cr, Pt a, Pt b, double w, Rgb c) {
  double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, a.x, a.y);
  cairo_rotate(cr, std::atan2(dy, dx));
  rounded_rect(cr, 0, -w / 2, l, w, w / 2);
  fill_outlined(cr, c, 3, 0.35);
  cairo_restore(cr);
}

}  // namespace art::makeup::hair_parts
