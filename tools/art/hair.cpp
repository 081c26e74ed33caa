// Hair: the spa hair in its states (wet, foamed, conditioned, showered, dry),
// the towel turban, and the girls' own hair styles.
#include "hair.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace art::hair {
using namespace geo;

namespace {

// x spread around the face's centre line
double wx(double x, double k) { return kFaceCentre.x + (x - kFaceCentre.x) * k; }

void outer_contour(cairo_t* cr, double v) {
  const double k = 0.94 + 0.06 * v;  // wet hair hugs the head
  const double top = 915 + 45 * v;
  cairo_line_to(cr, wx(205, k), 258);
  cairo_curve_to(cr, wx(160, k), 262, wx(146, k), 290, wx(142, k), 320);
  cairo_curve_to(cr, wx(124, k), 430, wx(118, k), 570, wx(132, k), 680);
  cairo_curve_to(cr, wx(150, k), 850, wx(250, k), top - 4, kFaceCentre.x + 3, top);
  cairo_curve_to(cr, wx(518, k), top - 4, wx(620, k), 850, wx(636, k), 680);
  cairo_curve_to(cr, wx(648, k), 570, wx(642, k), 430, wx(624, k), 320);
  cairo_curve_to(cr, wx(620, k), 290, wx(606, k), 262, wx(562, k), 258);
}

}  // namespace

void spa_path(cairo_t* cr, double v) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 236, 270);
  outer_contour(cr, v);
  // right lock's inner edge, outside the cheek, up over the temple
  cairo_curve_to(cr, 540, 300, 552, 420, 552, 520);
  cairo_curve_to(cr, 540, 630, 524, 716, 500, 770);
  // side-swept fringe: a long sweep from the right, a short lock on the left
  cairo_curve_to(cr, 470, 800, 420, 776, 380, 768);
  cairo_curve_to(cr, 330, 758, 290, 746, 268, 722);
  cairo_curve_to(cr, 256, 742, 240, 736, 230, 712);
  cairo_curve_to(cr, 222, 680, 222, 650, 222, 620);
  cairo_curve_to(cr, 212, 520, 214, 420, 236, 270);
  cairo_close_path(cr);
}

void wet_tips_path(cairo_t* cr, double grow) {
  // the locks' ends join the clumps a little lower down, so that only short
  // notches part the clumps
  for (int side = 0; side < 2; ++side) {
    const Clump &a = kWetClumps[side * 3], &b = kWetClumps[side * 3 + 2];
    const double x0 = std::min(a.x - a.w / 2, b.x - b.w / 2) + 6 - grow;
    const double x1 = std::max(a.x + a.w / 2, b.x + b.w / 2) - 6 + grow;
    rounded_rect(cr, x0, 252 - grow, x1 - x0, 48 + grow, 14);
  }
  for (const Clump& c : kWetClumps) {
    const double hw = c.w / 2 + grow, top = 300, tip = c.tip - grow;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x - hw, top);
    cairo_curve_to(cr, c.x - hw - 1, top - 34, c.x - hw * 0.55, tip + 8, c.x, tip);
    cairo_curve_to(cr, c.x + hw * 0.55, tip + 8, c.x + hw + 1, top - 34, c.x + hw, top);
    cairo_close_path(cr);
  }
}

// The hair's silhouette, with the wet tips when `wet`.
static void hair_outline(cairo_t* cr, double v, bool wet) {
  spa_path(cr, v);
  if (wet) wet_tips_path(cr, 0);
}

static void shape_and_shade(cairo_t* cr, Rgb c, double v, double shine_a, bool wet = false) {
  // outline first and twice as wide, then the fill over its inner half: the
  // locks and their tips share one outline
  hair_outline(cr, v, wet);
  set(cr, shade(c, 0.6));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  hair_outline(cr, v, wet);
  fill_gradient(cr, lighten(c, 0.12), shade(c, 0.82), shade(c, 0.6), 0);
  cairo_save(cr);
  hair_outline(cr, v, wet);
  cairo_clip(cr);
  // darker underneath: along the face window and the lock ends
  set(cr, shade(c, 0.62), 0.45);
  cairo_set_line_width(cr, 34);
  cairo_move_to(cr, 236, 270);
  cairo_curve_to(cr, 214, 420, 212, 520, 222, 620);
  cairo_curve_to(cr, 222, 650, 222, 680, 230, 712);
  cairo_curve_to(cr, 240, 736, 256, 742, 268, 722);
  cairo_curve_to(cr, 290, 746, 330, 758, 380, 768);
  cairo_curve_to(cr, 420, 776, 470, 800, 508, 770);
  cairo_curve_to(cr, 536, 720, 550, 640, 552, 520);
  cairo_curve_to(cr, 552, 420, 540, 300, 562, 258);
  cairo_stroke(cr);
  soft_spot(cr, 180, 270, 90, 70, shade(c, 0.55), 0.5);
  soft_spot(cr, 590, 270, 90, 70, shade(c, 0.55), 0.5);
  // a few big locks, never single strands
  set(cr, shade(c, 0.7), 0.8);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 470, 950);
  cairo_curve_to(cr, 430, 880, 360, 800, 268, 730);
  cairo_move_to(cr, 520, 925);
  cairo_curve_to(cr, 500, 860, 460, 810, 400, 776);
  cairo_move_to(cr, 300, 930);
  cairo_curve_to(cr, 250, 880, 230, 800, 232, 716);
  cairo_move_to(cr, 180, 690);
  cairo_curve_to(cr, 170, 560, 180, 420, 200, 300);
  cairo_move_to(cr, 592, 690);
  cairo_curve_to(cr, 604, 560, 596, 420, 580, 300);
  cairo_stroke(cr);
  // one light shine band across the crown
  cairo_move_to(cr, 205, 800);
  cairo_curve_to(cr, 260, 905, 500, 915, 566, 800);
  set(cr, lighten(c, 0.55), shine_a);
  cairo_set_line_width(cr, 24);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void spa_dry(cairo_t* cr, Rgb c) { shape_and_shade(cr, c, 1, 0.5); }

void spa_wet(cairo_t* cr, Rgb c) {
  Rgb wet = shade(c, 0.68);
  shape_and_shade(cr, wet, 0, 0.7, true);
  cairo_save(cr);
  hair_outline(cr, 0, true);
  cairo_clip(cr);
  // the clumps: a soft parting between them and a gloss down each
  set(cr, shade(wet, 0.7), 0.6);
  cairo_set_line_width(cr, 2.5);
  for (size_t i = 0; i + 1 < std::size(kWetClumps); ++i) {
    const Clump &a = kWetClumps[i], &b = kWetClumps[i + 1];
    if (b.x - a.x > 60) continue;
    double x = (a.x + b.x) / 2;
    cairo_move_to(cr, x, 296);
    cairo_curve_to(cr, x, 284, x, 272, x, std::min(a.tip, b.tip) + 24);
  }
  cairo_stroke(cr);
  for (const Clump& k : kWetClumps) gloss(cr, k.x - k.w * 0.18, 268, k.w * 0.14, 16, 0.55);
  // glossy streaks down the locks
  set(cr, pal::kWhite, 0.35);
  cairo_set_line_width(cr, 7);
  for (double x : {166.0, 600.0}) {
    cairo_move_to(cr, x, 660);
    cairo_curve_to(cr, x - 6, 560, x - 4, 440, x + 2, 320);
  }
  cairo_stroke(cr);
  set(cr, pal::kWhite, 0.22);
  cairo_set_line_width(cr, 5);
  for (double x : {196.0, 574.0}) {
    cairo_move_to(cr, x, 600);
    cairo_curve_to(cr, x - 3, 520, x - 2, 430, x + 1, 340);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- own hair
static void waves_back(cairo_t* cr, Rgb c) {
  cairo_move_to(cr, 384, 950);
  cairo_curve_to(cr, 200, 950, 110, 780, 118, 560);
  cairo_curve_to(cr, 120, 400, 96, 260, 110, 150);
  cairo_curve_to(cr, 140, 110, 180, 150, 200, 120);
  cairo_curve_to(cr, 240, 90, 280, 140, 320, 150);
  cairo_line_to(cr, 448, 150);
  cairo_curve_to(cr, 488, 140, 528, 90, 568, 120);
  cairo_curve_to(cr, 588, 150, 628, 110, 658, 150);
  cairo_curve_to(cr, 672, 260, 648, 400, 650, 560);
  cairo_curve_to(cr, 658, 780, 568, 950, 384, 950);
  cairo_close_path(cr);
  fill_gradient(cr, shade(c, 0.85), shade(c, 0.7), shade(c, 0.55), 4);
}

static void bun(cairo_t* cr, Rgb c) {
  ellipse(cr, 384, 985, 100, 86);
  fill_gradient(cr, lighten(c, 0.12), shade(c, 0.8), shade(c, 0.55), 4);
  cairo_move_to(cr, 312, 1010);
  cairo_curve_to(cr, 350, 1050, 430, 1050, 456, 1000);
  set(cr, lighten(c, 0.5), 0.5);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // a ribbon round its base
  cairo_move_to(cr, 300, 925);
  cairo_curve_to(cr, 350, 905, 420, 905, 468, 925);
  set(cr, pal::kRose);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
}

// Behind the head under the bun: the cap's outline filled whole, so that no
// gap opens between the side locks and the face.
static void top_bun_back(cairo_t* cr, Rgb c) {
  cairo_move_to(cr, 198, 470);
  cairo_curve_to(cr, 150, 600, 150, 800, 240, 890);
  cairo_curve_to(cr, 320, 955, 450, 955, 528, 890);
  cairo_curve_to(cr, 618, 800, 618, 600, 570, 470);
  cairo_curve_to(cr, 500, 440, 268, 440, 198, 470);
  cairo_close_path(cr);
  fill_gradient(cr, shade(c, 0.8), shade(c, 0.65), shade(c, 0.55), 4);
}

static void top_bun_front(cairo_t* cr, Rgb c) {
  // a smooth cap with a side parting and chin-length locks
  auto cap = [](cairo_t* ct) {
    cairo_new_sub_path(ct);
    cairo_move_to(ct, 198, 470);
    cairo_curve_to(ct, 150, 600, 150, 800, 240, 890);
    cairo_curve_to(ct, 320, 955, 450, 955, 528, 890);
    cairo_curve_to(ct, 618, 800, 618, 600, 570, 470);
    cairo_curve_to(ct, 556, 460, 545, 470, 548, 520);
    cairo_curve_to(ct, 556, 640, 548, 730, 500, 778);
    cairo_curve_to(ct, 440, 760, 330, 790, 270, 730);
    cairo_curve_to(ct, 226, 690, 214, 600, 220, 520);
    cairo_curve_to(ct, 222, 470, 210, 460, 198, 470);
    cairo_close_path(ct);
  };
  cap(cr);
  fill_gradient(cr, lighten(c, 0.12), shade(c, 0.85), shade(c, 0.55), 4);
  cairo_save(cr);
  cap(cr);
  cairo_clip(cr);
  cairo_move_to(cr, 430, 950);
  cairo_curve_to(cr, 420, 880, 380, 800, 290, 750);
  set(cr, shade(c, 0.6), 0.8);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, 215, 780);
  cairo_curve_to(cr, 260, 890, 500, 900, 555, 790);
  set(cr, lighten(c, 0.55), 0.45);
  cairo_set_line_width(cr, 24);
  cairo_stroke(cr);
  cairo_restore(cr);
}

static void curl_cloud(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double bump, double start,
                       double end) {
  cairo_new_sub_path(cr);
  for (int i = 0; i <= n; ++i) {
    double a = start + (end - start) * i / n;
    double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else {
      double am = start + (end - start) * (i - 0.5) / n;
      double mx = cx + (rx + bump) * std::cos(am), my = cy + (ry + bump) * std::sin(am);
      cairo_curve_to(cr, mx, my, mx, my, x, y);
    }
  }
}

static void curls_back(cairo_t* cr, Rgb c) {
  curl_cloud(cr, 384, 640, 285, 330, 18, 46, 0, 2 * M_PI);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.08), shade(c, 0.9), shade(c, 0.5), 4);
  // the cloud's bumps as round puffs with a soft shine
  for (int i = 0; i < 18; ++i) {
    double a = 2 * M_PI * (i + 0.5) / 18;
    double x = 384 + 300 * std::cos(a), y = 640 + 345 * std::sin(a);
    soft_spot(cr, x - 6, y + 10, 22, 16, lighten(c, 0.22), 0.5);
  }
}

// One filled curl: a round puff, a little lighter than the hair, with a
// darker outline, a shadow curl line and a small shine.
static void puff(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_gradient(cr, mix(c, hex(0x9A6A50), 0.2), c, shade(c, 0.4), 3.5);
  soft_spot(cr, x - r * 0.3, y + r * 0.38, r * 0.42, r * 0.24, mix(c, hex(0xC89A80), 0.5), 0.55);
}

static void curls_front(cairo_t* cr, Rgb c) {
  // a fringe of round curls over the hairline, in front of a slightly
  // lighter crown, framed by a darker outline
  auto shape = [](cairo_t* ct) {
    curl_cloud(ct, 384, 760, 200, 60, 9, 26, M_PI * 1.02, M_PI * -0.02);
    cairo_curve_to(ct, 600, 880, 470, 990, 384, 990);
    cairo_curve_to(ct, 298, 990, 168, 880, 180, 745);
    cairo_close_path(ct);
  };
  Rgb front = mix(c, hex(0x7A4A34), 0.16);  // a warm lift, not a grey one
  shape(cr);
  fill_gradient(cr, lighten(front, 0.08), front, shade(c, 0.45), 4);
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_move_to(cr, 210, 850);
  cairo_curve_to(cr, 270, 940, 500, 950, 560, 850);
  set(cr, lighten(c, 0.45), 0.35);
  cairo_set_line_width(cr, 22);
  cairo_stroke(cr);
  cairo_restore(cr);
  // the crown's curls behind, then the fringe: overlapping puffs along the
  // hairline, bigger at the temples
  static const double kCrown[][3] = {{262, 900, 40}, {330, 935, 42}, {400, 945, 42}, {470, 925, 40}, {528, 880, 38}};
  for (const auto& f : kCrown) puff(cr, f[0], f[1], f[2], front);
  static const double kFringe[][3] = {{200, 760, 42}, {250, 808, 40}, {310, 832, 38}, {372, 840, 38},
                                      {434, 836, 38}, {494, 816, 40}, {548, 770, 42}};
  for (const auto& f : kFringe) puff(cr, f[0], f[1], f[2], front);
}

}  // namespace art::hair

namespace art::hair {

void own_back(cairo_t* cr, const GirlLook& g) {
  switch (g.style) {
    case HairStyle::LongWaves: waves_back(cr, g.hair); break;
    case HairStyle::TopBun:
      bun(cr, g.hair);
      top_bun_back(cr, g.hair);
      break;
    case HairStyle::Curls: curls_back(cr, g.hair); break;
  }
}

void own_front(cairo_t* cr, const GirlLook& g) {
  switch (g.style) {
    case HairStyle::LongWaves: spa_dry(cr, g.hair); break;
    case HairStyle::TopBun: top_bun_front(cr, g.hair); break;
    case HairStyle::Curls: curls_front(cr, g.hair); break;
  }
}

}  // namespace art::hair

namespace art {
using namespace geo;

namespace {

void bubble(cairo_t* cr, Rgb c, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y + r * 0.3, r * 0.1, x, y, r);
  Rgb in = lighten(c, 0.9), out = c;
  cairo_pattern_add_color_stop_rgba(p, 0, in.r, in.g, in.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, out.r, out.g, out.b, 0.95);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, shade(c, 0.7), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (r > 14) {
    cairo_arc(cr, x - r * 0.35, y + r * 0.35, r * 0.2, 0, 2 * M_PI);
    set(cr, pal::kWhite, 0.9);
    cairo_fill(cr);
  }
}

void foam(cairo_t* cr, Rgb c, uint32_t seed) {
  // a pale lather over the whole hair, thick with bubbles that stay
  // readable while the foam is only half rubbed in
  hair::spa_path(cr, 1);
  set(cr, lighten(c, 0.5), 0.9);
  cairo_fill(cr);
  cairo_save(cr);
  hair::spa_path(cr, 1.1);
  cairo_clip(cr);
  Dice d(seed);
  for (int i = 0; i < 320; ++i) {
    double x = d.range(120, 650), y = d.range(240, 975);
    bubble(cr, c, x, y, d.range(9, 30));
  }
  cairo_restore(cr);
  // keep the face window clean: the foam follows the hair, not the face
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  hair::spa_path(cr, 1.08);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  // lather hanging from the wet locks' pointed ends, below the hair's outline
  for (const auto& k : hair::kWetClumps)
    for (int i = 0; i < 2; ++i) bubble(cr, c, k.x + d.range(-5, 5), k.tip + 30 - i * 16, d.range(9, 13));
}

// Lines that follow the fall of the hair from the crown to the tips, on its
// left side (x at the heights kFallYs); the right side mirrors them.
constexpr double kFallYs[] = {975, 900, 800, 700, 600, 500, 400, 300, 250};
// clang-format off
constexpr double kFalls[4][9] = {
    {378, 342, 300, 236, 232, 226, 228, 240, 240},
    {372, 300, 252, 204, 196, 192, 196, 208, 208},
    {366, 268, 214, 188, 182, 178, 182, 194, 200},
    {362, 232, 174, 158, 152, 150, 154, 166, 176},
};
// clang-format on

// Traces fall line `r` on `side` (-1 left, 1 right) as a smooth curve, each
// point pushed sideways by `wave(i, y)`.
void trace_fall(cairo_t* cr, int side, int r, const std::function<double(int, double)>& wave) {
  const double mirror = 2 * kFaceCentre.x + 4;
  std::vector<Pt> pts;
  for (int i = 0; i < 9; ++i) {
    double x = kFalls[r][i] + wave(i, kFallYs[i]), y = kFallYs[i];
    pts.push_back({side < 0 ? x : mirror - x, y});
  }
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Pt p0 = pts[i ? i - 1 : 0], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, pts.size() - 1)];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
}

// The silhouette of the wet hair with its tips, a little grown, that the
// conditioner covers whole.
void cream_outline(cairo_t* cr) {
  hair::spa_path(cr, 0.15);
  hair::wet_tips_path(cr, 5);
}

void conditioner(cairo_t* cr) {
  Rgb cream = hex(0xF6EAF8), swirl = hex(0xE2CCEE);  // the lavender of its bottle
  // the outline first, then the cream over its inner half
  cream_outline(cr);
  set(cr, shade(swirl, 0.72));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cream_outline(cr);
  fill_gradient(cr, pal::kWhite, cream, cream, 0);
  cairo_save(cr);
  cream_outline(cr);
  cairo_clip(cr);
  // the cream lies in soft ridges along the fall of the hair ...
  for (int side : {-1, 1})
    for (int r = 0; r < 4; ++r)
      for (int pass = 0; pass < 2; ++pass) {
        trace_fall(cr, side, r, [&](int i, double y) {
          return (pass ? 3.0 : 0.0) + (i == 0 ? 0 : 5 * std::sin(y / 38.0 + r * 1.7)) + 12;
        });
        set(cr, pass ? pal::kWhite : swirl, pass ? 0.9 : 0.8);
        cairo_set_line_width(cr, pass ? 4 : 9);
        cairo_stroke(cr);
      }
  // ... with a few piped swirls of it on top
  static const double kDollops[][3] = {{300, 880, 26}, {470, 870, 24}, {384, 930, 22}, {176, 640, 22}, {596, 620, 22},
                                       {170, 420, 20}, {600, 400, 20}, {200, 300, 18}, {574, 300, 18}};
  for (const auto& k : kDollops) {
    const double x = k[0], y = k[1], r = k[2];
    ellipse(cr, x, y, r, r * 0.8);
    fill_gradient(cr, pal::kWhite, cream, shade(swirl, 0.8), 2.5);
    cairo_new_sub_path(cr);
    for (int j = 0; j <= 20; ++j) {
      double a = j * 0.55, rr = r * 0.8 * (1 - j / 22.0);
      double px = x + rr * std::cos(a), py = y + rr * std::sin(a) * 0.75;
      if (j == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    set(cr, swirl);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // soft shade along the face window and the crown's gloss
  set(cr, swirl, 0.5);
  cairo_set_line_width(cr, 18);
  cairo_move_to(cr, 232, 280);
  cairo_curve_to(cr, 214, 420, 212, 520, 222, 620);
  cairo_curve_to(cr, 222, 680, 240, 736, 268, 722);
  cairo_curve_to(cr, 330, 758, 420, 776, 508, 770);
  cairo_curve_to(cr, 536, 720, 550, 640, 552, 520);
  cairo_curve_to(cr, 552, 420, 548, 320, 552, 280);
  cairo_stroke(cr);
  gloss(cr, 320, 900, 80, 20, 0.7);
  cairo_restore(cr);
}

// Water running over the hair: see-through wavy ribbons that start at the
// crown under the shower, part there and flow down both sides of the head to
// the tips, where drops gather. `frame` 1..3 moves the waves and the drops.
void water_frame(cairo_t* cr, int frame) {
  Rgb water = hex(0xA8DAFA);
  cairo_save(cr);
  hair::spa_path(cr, 0.12);
  hair::wet_tips_path(cr, 2);
  cairo_clip(cr);
  for (int side : {-1, 1})
    for (int r = 0; r < 4; ++r) {
      // the waves travel down a little each frame
      trace_fall(cr, side, r,
                 [&](int i, double y) { return i == 0 ? 0 : 6 * std::sin(y / 45.0 + frame * 2.1 + r * 1.3); });
      cairo_path_t* path = cairo_copy_path(cr);
      set(cr, water, 0.4);
      cairo_set_line_width(cr, 20);
      cairo_stroke(cr);
      cairo_append_path(cr, path);
      set(cr, lighten(water, 0.6), 0.4);
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
      // a few short glints riding the waves
      cairo_append_path(cr, path);
      set(cr, pal::kWhite, 0.75);
      cairo_set_line_width(cr, 3.5);
      static const double glint[] = {14, 90};
      cairo_set_dash(cr, glint, 2, frame * 31.0 + r * 23);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_path_destroy(path);
    }
  cairo_restore(cr);
  // drops at the tips of the clumps, lower on each frame
  for (size_t i = 0; i < std::size(hair::kWetClumps); ++i) {
    const auto& k = hair::kWetClumps[i];
    double y = k.tip - 10 - ((frame + int(i)) % 3) * 14;
    cairo_move_to(cr, k.x, y + 16);
    cairo_curve_to(cr, k.x + 7, y + 4, k.x + 9, y - 5, k.x, y - 7);
    cairo_curve_to(cr, k.x - 9, y - 5, k.x - 7, y + 4, k.x, y + 16);
    fill_gradient(cr, lighten(water, 0.6), water, shade(water, 0.6), 2);
    cairo_arc(cr, k.x - 3, y + 1, 2, 0, 2 * M_PI);
    set(cr, pal::kWhite, 0.9);
    cairo_fill(cr);
  }
}

// Lower edge of the towel's front band, over the forehead.
void band_edge(cairo_t* cr) {
  const double y = kTowelFrontBandY;
  cairo_curve_to(cr, 470, y + 12, 300, y + 12, 236, y + 2);
}

void towel_shape(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 236, kTowelSideBottomY + 4);
  cairo_curve_to(cr, 200, kTowelSideBottomY - 4, 180, kTowelSideBottomY, 172, kTowelSideBottomY + 16);
  cairo_curve_to(cr, 150, 640, 160, 860, 260, 918);
  cairo_curve_to(cr, 330, 962, 450, 962, 520, 918);
  cairo_curve_to(cr, 620, 860, 630, 640, 610, kTowelSideBottomY + 16);
  cairo_curve_to(cr, 600, kTowelSideBottomY, 580, kTowelSideBottomY - 4, 546, kTowelSideBottomY + 4);
  cairo_curve_to(cr, 556, 600, 562, 700, 548, kTowelFrontBandY + 4);
  band_edge(cr);
  cairo_curve_to(cr, 220, 700, 224, 600, 236, kTowelSideBottomY + 4);
  cairo_close_path(cr);
}

void terry(cairo_t* cr, Rgb c) {
  // soft terry loops: little arcs in offset rows
  set(cr, lighten(c, 0.5), 0.5);
  cairo_set_line_width(cr, 2);
  for (int j = 0; j < 34; ++j)
    for (int i = 0; i < 36; ++i) {
      double x = 150 + i * 14 + (j % 2) * 7, y = 470 + j * 14;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 3.2, M_PI * 0.1, M_PI * 0.9);
    }
  cairo_stroke(cr);
  set(cr, shade(c, 0.8), 0.25);
  for (int j = 0; j < 34; ++j)
    for (int i = 0; i < 36; ++i) {
      double x = 157 + i * 14 + (j % 2) * 7, y = 477 + j * 14;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 2.6, M_PI * 1.1, M_PI * 1.9);
    }
  cairo_stroke(cr);
}

// One twisted fold of the turban: a band of cloth that is broad where it
// wraps round the side and narrows into the knot at the front, following a
// curve from `a` through `bend` to `knot`; lighter on its crest.
void fold(cairo_t* cr, Pt a, Pt bend, Pt knot, double wide, double narrow, Rgb c) {
  const int n = 24;
  std::vector<Pt> left, right;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n, u = 1 - t;
    Pt p{u * u * a.x + 2 * u * t * bend.x + t * t * knot.x, u * u * a.y + 2 * u * t * bend.y + t * t * knot.y};
    Pt d{2 * u * (bend.x - a.x) + 2 * t * (knot.x - bend.x), 2 * u * (bend.y - a.y) + 2 * t * (knot.y - bend.y)};
    double len = std::hypot(d.x, d.y), hw = (wide + (narrow - wide) * t) / 2;
    // a soft swell in the middle of the band reads as twisted cloth
    hw *= 1 + 0.18 * std::sin(t * M_PI);
    Pt nrm{-d.y / len, d.x / len};
    left.push_back({p.x + nrm.x * hw, p.y + nrm.y * hw});
    right.push_back({p.x - nrm.x * hw, p.y - nrm.y * hw});
  }
  cairo_new_path(cr);
  for (Pt p : left) cairo_line_to(cr, p.x, p.y);
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.42), shade(c, 0.97), shade(c, 0.6), 3);
  // the crest and a crease along the band
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + (bend.x - a.x) * 2 / 3, a.y + (bend.y - a.y) * 2 / 3, knot.x + (bend.x - knot.x) * 2 / 3,
                 knot.y + (bend.y - knot.y) * 2 / 3, knot.x, knot.y);
  set(cr, pal::kWhite, 0.45);
  cairo_set_line_width(cr, wide * 0.18);
  cairo_stroke(cr);
}

void head_towel(cairo_t* cr) {
  Rgb c = pal::kPink;
  towel_shape(cr);
  fill_gradient(cr, lighten(c, 0.3), shade(c, 0.9), shade(c, 0.6), 4);
  cairo_save(cr);
  towel_shape(cr);
  cairo_clip(cr);
  terry(cr, c);
  // the dome rounds away at the sides
  soft_spot(cr, 196, 640, 44, 190, shade(c, 0.72), 0.45);
  soft_spot(cr, 584, 640, 44, 190, shade(c, 0.72), 0.45);
  gloss(cr, 300, 915, 70, 14, 0.4);
  // folded hems along the bottom of the side flaps
  for (int side : {-1, 1}) {
    const double x0 = side < 0 ? 174 : 608, x1 = side < 0 ? 234 : 548;
    cairo_move_to(cr, x0, kTowelSideBottomY + 30);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, kTowelSideBottomY + 18, x1 - (x1 - x0) * 0.3, kTowelSideBottomY + 18, x1,
                   kTowelSideBottomY + 28);
    set(cr, shade(c, 0.68), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + side * -4, kTowelSideBottomY + 20);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, kTowelSideBottomY + 10, x1 - (x1 - x0) * 0.3, kTowelSideBottomY + 10, x1,
                   kTowelSideBottomY + 18);
    set(cr, pal::kWhite, 0.7);
    cairo_set_line_width(cr, 2);
    static const double stitch[] = {6, 6};
    cairo_set_dash(cr, stitch, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  // the front band over the forehead, with its own folded hem
  auto band = [](cairo_t* ct) {
    cairo_new_sub_path(ct);
    cairo_move_to(ct, 548, kTowelFrontBandY + 4);
    band_edge(ct);
    cairo_curve_to(ct, 250, 820, 310, 846, 384, 848);
    cairo_curve_to(ct, 460, 846, 530, 826, 548, kTowelFrontBandY + 4);
    cairo_close_path(ct);
  };
  band(cr);
  fill_gradient(cr, lighten(c, 0.45), lighten(c, 0.1), shade(c, 0.62), 4);
  cairo_move_to(cr, 540, kTowelFrontBandY + 20);
  cairo_curve_to(cr, 470, kTowelFrontBandY + 30, 300, kTowelFrontBandY + 30, 244, kTowelFrontBandY + 18);
  set(cr, pal::kWhite, 0.7);
  cairo_set_line_width(cr, 2);
  static const double stitch[] = {6, 6};
  cairo_set_dash(cr, stitch, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // twisted folds wrapping round from both sides and over the crown, all
  // meeting at the knot
  const Pt knot{392, 872};
  fold(cr, {236, 930}, {300, 922}, knot, 40, 16, c);
  fold(cr, {540, 926}, {480, 922}, knot, 40, 16, c);
  fold(cr, {186, 740}, {250, 850}, knot, 62, 20, c);
  fold(cr, {594, 740}, {530, 852}, knot, 62, 20, c);
  cairo_restore(cr);
  // the knot: a round twist where the folds meet
  ellipse(cr, knot.x, knot.y + 4, 40, 32);
  fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.6), 4);
  cairo_new_sub_path(cr);
  for (int j = 0; j <= 30; ++j) {
    double a = j * 0.36, rr = 26 * (1 - j / 36.0);
    double px = knot.x + rr * std::cos(a), py = knot.y + 4 + rr * 0.8 * std::sin(a);
    if (j == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  set(cr, shade(c, 0.68), 0.85);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  gloss(cr, knot.x - 10, knot.y + 22, 16, 5, 0.6);
}

}  // namespace

void add_hair_pictures(Catalog& cat) {
  cat.section("hair", "Classes/HairSpa.cpp");
  const int W = kCanvasW, H = kCanvasH;
  cat.add("hair001_wet.png", W, H, [](cairo_t* cr) {
    design_space(cr, kHair);
    hair::spa_wet(cr, kSpaHair);
  });
  cat.add("hair001.png", W, H, [](cairo_t* cr) {
    design_space(cr, kHair);
    hair::spa_dry(cr, kSpaHair);
  });
  cat.add("Hair_blue.png", W, H, [](cairo_t* cr) {
    design_space(cr, kFoam);
    foam(cr, pal::kSky, 1);
  });
  cat.add("Hair_red.png", W, H, [](cairo_t* cr) {
    design_space(cr, kFoam);
    foam(cr, pal::kPink, 2);
  });
  cat.add("hair_conditioner.png", W, H, [](cairo_t* cr) {
    design_space(cr, kFoam);
    conditioner(cr);
  });
  for (int f = 1; f <= 3; ++f)
    cat.add(fmt("water_anim_%d.png", f), W, H, [f](cairo_t* cr) {
      design_space(cr, kHair);
      water_frame(cr, f);
    });
  cat.add("spasection_head towel.png", kHeadTowel.w, kHeadTowel.h, [](cairo_t* cr) {
    design_space(cr, kHeadTowel);
    head_towel(cr);
  });
}

}  // namespace art
