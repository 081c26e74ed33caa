// Fifteen wedding and party gowns for the full-length girl, each with its
// own silhouette, and their thumbnails. The hue slider recolours a gown, so
// each is drawn in one saturated colour with its shading in the same hue;
// white lace, pearls and tulle stay white at every hue.
#include <cmath>
#include <vector>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

namespace {

// Paints a gown from one table row, with y growing upwards and the figure centred on kCx. The
// function gown stacks the layers back to front in a single group: train, petticoat, skirt with
// its trim, hem trim, overskirt, bodice, sleeves, then sash and gem. skirt_path and bodice_path
// just add outlines to the current path, so they are called again for each fill or clip that needs
// the shape. The two overlap at the waist, which is why the bodice must come after the skirt.
// add_gowns registers the rows by number, with callbacks that refer to the static table.
enum class Neck { Straight, Sweetheart, Vee, Scoop, OffShoulder, Halter, OneShoulder };
enum class Sleeve { None, Cap, Puff, OffShoulder, Flutter };
enum class Deco { None, Lace, Ruffles, Tiers, Tulle, Sparkles, Pearls, Bow, Bubble, Layers };

// One width of the skirt: at height y it reaches half units to either side of kCx.
struct Key {
  double y, half;
};

// The first skirt key repeats waist_y and the last one sets the hem, so a changed waist must be
// changed in both places. Keys run from high to low, and no two should share a height, since
// scallop_line divides by the difference.
struct Gown {
  const char* name;
  Rgb colour;
  Neck neck;
  Sleeve sleeve;
  double waist_y;          // where bodice and skirt meet
  std::vector<Key> skirt;  // from the waist down to the hem, half-widths
  double hem_dip;          // the hem's front curve
  Deco deco;
  bool train;
  bool sash;
  bool high_low;  // hem rises at the front
};

// The table is built on the first call and then lives until the program ends, so references to its
// rows stay valid. The drawing callbacks rely on that.
const std::vector<Gown>& gowns() {
  // clang-format off
  static const std::vector<Gown> all = {
      {"ball gown", hex(0xE8508C), Neck::Sweetheart, Sleeve::None, 570,
       {{570, 46}, {520, 110}, {400, 168}, {250, 200}, {118, 212}}, 18, Deco::Ruffles, false, true, false},
      {"mermaid", hex(0xD8283C), Neck::Sweetheart, Sleeve::None, 560,
       {{560, 47}, {500, 64}, {420, 70}, {330, 76}, {230, 110}, {110, 176}}, 12, Deco::Lace, false, false, false},
      {"A-line", hex(0x9A5CE0), Neck::Vee, Sleeve::Cap, 570,
       {{570, 46}, {450, 92}, {300, 138}, {116, 186}}, 16, Deco::Sparkles, false, true, false},
      {"empire", hex(0x3C8DE0), Neck::Scoop, Sleeve::Puff, 640,
       {{640, 54}, {560, 74}, {400, 108}, {250, 136}, {116, 160}}, 12, Deco::Pearls, false, true, false},
      {"tea-length", hex(0x2FB07A), Neck::Straight, Sleeve::None, 570,
       {{570, 46}, {520, 108}, {400, 160}, {300, 176}, {236, 180}}, 16, Deco::Tulle, false, true, false},
      {"off-shoulder", hex(0xF07A2C), Neck::OffShoulder, Sleeve::OffShoulder, 570,
       {{570, 46}, {500, 96}, {350, 150}, {200, 182}, {116, 194}}, 16, Deco::Lace, false, false, false},
      {"halter", hex(0x14A8B8), Neck::Halter, Sleeve::None, 566,
       {{566, 46}, {500, 70}, {350, 90}, {200, 110}, {112, 126}}, 10, Deco::Sparkles, false, false, false},
      {"princess with a train", hex(0xE0A820), Neck::Scoop, Sleeve::Puff, 570,
       {{570, 46}, {500, 100}, {350, 150}, {200, 180}, {118, 190}}, 16, Deco::Pearls, true, true, false},
      {"tiered ruffles", hex(0xD8309A), Neck::Straight, Sleeve::Flutter, 570,
       {{570, 46}, {480, 90}, {340, 136}, {200, 170}, {116, 184}}, 14, Deco::Tiers, false, false, false},
      {"one-shoulder column", hex(0x2D5BC8), Neck::OneShoulder, Sleeve::None, 560,
       {{560, 47}, {500, 64}, {350, 78}, {200, 90}, {110, 100}}, 8, Deco::Sparkles, false, false, false},
      {"party tutu", hex(0xF0449C), Neck::Sweetheart, Sleeve::Cap, 570,
       {{570, 46}, {520, 100}, {420, 140}, {324, 150}}, 10, Deco::Layers, false, true, false},
      {"trumpet", hex(0x7A3EC8), Neck::Vee, Sleeve::None, 560,
       {{560, 47}, {500, 64}, {420, 72}, {360, 84}, {240, 140}, {112, 184}}, 12, Deco::Ruffles, false, false, false},
      {"ballerina tulle", hex(0x28B8D8), Neck::Scoop, Sleeve::Flutter, 570,
       {{570, 46}, {520, 96}, {400, 148}, {280, 176}, {196, 186}}, 14, Deco::Tulle, false, true, false},
      {"bubble", hex(0xF05A4A), Neck::Straight, Sleeve::Puff, 570,
       {{570, 46}, {500, 104}, {400, 150}, {320, 150}, {262, 118}}, 4, Deco::Bubble, false, true, false},
      {"high-low", hex(0x3FAE4E), Neck::Halter, Sleeve::None, 570,
       {{570, 46}, {480, 100}, {330, 150}, {200, 184}, {100, 196}}, 0, Deco::Lace, false, true, true},
  };
  // clang-format on
  return all;
}

// Catmull-Rom through the points, as cubic curves (the path is at pts[0]).
void smooth_through(cairo_t* cr, const std::vector<Pt>& p) {
  // Each handle is a sixth of the distance between a point's two neighbours; at the ends the point
  // stands in for its missing neighbour. On the ball gown's left side, the second point lies at
  // 110 left of centre and 520 high, and its outgoing handle at about 130 and 491. Fewer than two
  // points add nothing.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    Pt a = p[i > 0 ? i - 1 : i], b = p[i], c = p[i + 1], d = p[i + 2 < p.size() ? i + 2 : i + 1];
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                   c.y);
  }
}

// Runs down the left side, across the hem and up the right side. grow widens both sides by that
// many units, while lift moves only the two hem corners, upwards when positive.
void skirt_path(cairo_t* cr, const Gown& g, double grow = 0, double lift = 0) {
  std::vector<Pt> left, right;
  for (const auto& k : g.skirt) {
    double half = k.half + grow;
    // The top key is raised by 4 so the skirt reaches under the bodice, which ends 6 below the
    // waist. That gives an overlap of 10 units and no gap at the seam.
    left.push_back({kCx - half, k.y + (k.y == g.skirt.front().y ? 4 : 0)});
    right.push_back({kCx + half, k.y + (k.y == g.skirt.front().y ? 4 : 0)});
  }
  if (lift != 0) {
    left.back().y += lift;
    right.back().y += lift;
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  smooth_through(cr, left);
  Pt l = left.back(), r = right.back();
  // The corners stay at the last key's height while the middle of the front rises to 296. The lace
  // along the hem in gown uses the same 296, so the two must change together.
  if (g.high_low) {
    // short at the front, long at the sides
    cairo_curve_to(cr, l.x + 40, l.y + 40, kCx - 70, 300, kCx, 296);
    cairo_curve_to(cr, kCx + 70, 300, r.x - 40, r.y + 40, r.x, r.y);
  } else {
    // Both handles lie hem_dip below the corners, and a cubic curve covers three quarters of that
    // in the middle: a dip of 18 lowers the hem by 13.5. That is where the factor 0.75 in the
    // trims comes from.
    cairo_curve_to(cr, l.x + (r.x - l.x) * 0.25, l.y - g.hem_dip, l.x + (r.x - l.x) * 0.75, r.y - g.hem_dip, r.x, r.y);
  }
  // smooth_through expects the pen to be at its first point, and the hem has just ended at the
  // right corner, so the right side is reversed to run from there to the waist.
  std::vector<Pt> up(right.rbegin(), right.rend());
  smooth_through(cr, up);
  cairo_close_path(cr);
}

// Bodice from the neckline down to the waist, hugging the body.
void bodice_path(cairo_t* cr, const Gown& g) {
  const double wy = g.waist_y - 6;
  // Half the body's width plus 3, so that the cloth stands a little clear of the skin on both
  // sides.
  auto side = [&](double y) { return body_half_width(y) + 3; };
  cairo_new_sub_path(cr);
  // down the left side, from the top of the neckline
  double top_l = 674;
  switch (g.neck) {
    case Neck::Scoop: top_l = 704; break;
    case Neck::OffShoulder: top_l = 684; break;
    case Neck::Halter: top_l = 668; break;
    case Neck::OneShoulder: top_l = 706; break;
    default: break;
  }
  if (g.neck == Neck::Scoop || g.neck == Neck::OneShoulder)
    cairo_move_to(cr, kCx - 56, top_l + 2);
  else
    cairo_move_to(cr, kCx - side(top_l), top_l);
  // These two necklines start up on the shoulder, so they first curve round the armhole to the
  // side at 672. The others begin at the side already.
  if (g.neck == Neck::Scoop || g.neck == Neck::OneShoulder)
    cairo_curve_to(cr, kCx - 64, 694, kCx - side(680), 684, kCx - side(672), 672);
  // Steps of 20 follow the body's outline and stop short of the waist, whose exact point is added
  // next. With wy at 564 the heights are 660 down to 580, then 564.
  for (double y = 660; y > wy; y -= 20) cairo_line_to(cr, kCx - side(y), y);
  cairo_line_to(cr, kCx - side(wy), wy);
  cairo_line_to(cr, kCx + side(wy), wy);
  for (double y = wy + 20; y < 670; y += 20) cairo_line_to(cr, kCx + side(y), y);
  // The pen is now on the right side below the neckline. Each case crosses to the left and has to
  // end where the path began, or closing it would add a stray straight edge. The heights written
  // here therefore have to agree with top_l.
  switch (g.neck) {
    case Neck::Straight:
      cairo_line_to(cr, kCx + side(674), 674);
      cairo_curve_to(cr, kCx + 30, 680, kCx - 30, 680, kCx - side(674), 674);
      break;
    case Neck::Sweetheart:
      cairo_line_to(cr, kCx + side(674), 674);
      cairo_curve_to(cr, kCx + 50, 690, kCx + 14, 690, kCx, 674);
      cairo_curve_to(cr, kCx - 14, 690, kCx - 50, 690, kCx - side(674), 674);
      break;
    case Neck::Vee:
      // straps over the shoulders and a shallow V
      cairo_line_to(cr, kCx + side(674), 674);
      cairo_curve_to(cr, kCx + 58, 690, kCx + 44, 708, kCx + 40, 716);
      cairo_line_to(cr, kCx + 28, 716);
      cairo_curve_to(cr, kCx + 24, 700, kCx + 10, 686, kCx, 675);
      cairo_curve_to(cr, kCx - 10, 686, kCx - 24, 700, kCx - 28, 716);
      cairo_line_to(cr, kCx - 40, 716);
      cairo_curve_to(cr, kCx - 44, 708, kCx - 58, 690, kCx - side(674), 674);
      break;
    case Neck::Scoop:
      cairo_curve_to(cr, kCx + side(684), 684, kCx + 64, 694, kCx + 56, top_l + 2);
      cairo_curve_to(cr, kCx + 40, 712, kCx + 30, 690, kCx, 688);
      cairo_curve_to(cr, kCx - 30, 690, kCx - 40, 712, kCx - 56, top_l + 2);
      break;
    case Neck::OffShoulder:
      cairo_line_to(cr, kCx + side(684), 684);
      cairo_curve_to(cr, kCx + 30, 692, kCx - 30, 692, kCx - side(684), 684);
      break;
    case Neck::Halter:
      // a band round the neck, the shoulders bare
      cairo_line_to(cr, kCx + side(668), 668);
      cairo_curve_to(cr, kCx + 44, 690, kCx + 26, 716, kCx + 22, 744);
      cairo_line_to(cr, kCx + 12, 744);
      cairo_curve_to(cr, kCx + 12, 716, kCx + 8, 692, kCx, 680);
      cairo_curve_to(cr, kCx - 8, 692, kCx - 12, 716, kCx - 12, 744);
      cairo_line_to(cr, kCx - 22, 744);
      cairo_curve_to(cr, kCx - 26, 716, kCx - 44, 690, kCx - side(668), 668);
      break;
    case Neck::OneShoulder:
      // bare right shoulder, a wide strap over the left one
      cairo_line_to(cr, kCx + side(672), 672);
      cairo_curve_to(cr, kCx + 20, 680, kCx - 10, 696, kCx - 28, 716);
      cairo_line_to(cr, kCx - 46, 714);
      cairo_curve_to(cr, kCx - 50, 712, kCx - 54, 708, kCx - 56, top_l + 2);
      break;
  }
  cairo_close_path(cr);
}

// Moves to a point on the upper arm and turns so that x runs from shoulder to elbow. Sizes along
// the arm are shares of its length and sizes across it shares of kUpperArmW, so the same code fits
// both arms.
void sleeve(cairo_t* cr, const Gown& g, const Arm& a, Rgb c) {
  const double dx = a.elbow.x - a.shoulder.x, dy = a.elbow.y - a.shoulder.y;
  const double len = std::hypot(dx, dy), ang = std::atan2(dy, dx);
  auto along = [&](double t) { return Pt{a.shoulder.x + dx * t, a.shoulder.y + dy * t}; };
  cairo_save(cr);
  switch (g.sleeve) {
    case Sleeve::Cap: {
      Pt p = along(0.14);
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, ang);
      // Centred at 14% of the upper arm with a half-length of 20%, the cap reaches back over the
      // shoulder and ends at 34%.
      ellipse(cr, 0, 0, len * 0.2, kUpperArmW * 0.66);
      fill_outlined(cr, c, 2.5, 0.3);
      break;
    }
    case Sleeve::Puff: {
      Pt p = along(0.22);
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, ang);
      ellipse(cr, 0, 0, len * 0.3, kUpperArmW * 0.85);
      fill_outlined(cr, c, 2.5, 0.35);
      set(cr, shade(c, 0.75), 0.7);
      cairo_set_line_width(cr, 1.8);
      for (double t : {-0.4, 0.0, 0.4}) {
        cairo_move_to(cr, len * 0.3 * t - 4, -kUpperArmW * 0.6);
        cairo_curve_to(cr, len * 0.3 * t, 0, len * 0.3 * t, 0, len * 0.3 * t - 4, kUpperArmW * 0.6);
      }
      cairo_stroke(cr);
      gloss(cr, -len * 0.05, kUpperArmW * 0.35, len * 0.14, 4, 0.5);
      // The white cuff starts at 0.22 + 0.28, half way down the upper arm, and so covers the
      // puff's end at 52%. It must be drawn after the puff.
      rounded_rect(cr, len * 0.28, -kUpperArmW * 0.6, 7, kUpperArmW * 1.2, 3);
      fill_outlined(cr, pal::kWhite, 1.5, 0);
      break;
    }
    case Sleeve::OffShoulder: {
      Pt p = along(0.3);
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, ang);
      // Covers 18% to 48% of the upper arm, which leaves the top of the shoulder bare.
      rounded_rect(cr, -len * 0.12, -kUpperArmW * 0.62, len * 0.3, kUpperArmW * 1.24, 7);
      fill_outlined(cr, c, 2.5, 0.3);
      break;
    }
    case Sleeve::Flutter: {
      Pt p = along(0.12);
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, ang);
      cairo_move_to(cr, -6, -kUpperArmW * 0.6);
      cairo_curve_to(cr, len * 0.2, -kUpperArmW, len * 0.45, -kUpperArmW * 0.9, len * 0.42, 0);
      cairo_curve_to(cr, len * 0.46, kUpperArmW * 0.8, len * 0.2, kUpperArmW * 1.0, -6, kUpperArmW * 0.6);
      cairo_close_path(cr);
      set(cr, lighten(c, 0.25), 0.85);
      // The fill is slightly see-through, so the arm shows under the flutter. Preserving the path
      // lets the outline below reuse it.
      cairo_fill_preserve(cr);
      set(cr, shade(c, 0.6));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    }
    case Sleeve::None: break;
  }
  cairo_restore(cr);
}

// Call it with y no higher than the waist: above it half would stay 0, and the positions below are
// divided by half.
void scallop_line(cairo_t* cr, const Gown& g, double y, double r, Rgb c, double a) {
  // a scalloped band across the skirt at height y, following its width
  double half = 0;
  for (size_t i = 0; i + 1 < g.skirt.size(); ++i)
    if (y <= g.skirt[i].y && y >= g.skirt[i + 1].y) {
      // Finds the width between two keys. For the tiered gown at 350, between 480 with 90 and 340
      // with 136, t is about 0.93 and half about 133. A height that falls right on a key gives the
      // same width from both segments.
      double t = (g.skirt[i].y - y) / (g.skirt[i].y - g.skirt[i + 1].y);
      half = g.skirt[i].half + (g.skirt[i + 1].half - g.skirt[i].half) * t;
    }
  if (y < g.skirt.back().y) half = g.skirt.back().half;
  // Whole scallops only, and at least three, with the step stretched to fill the width. A half of
  // 133 and r of 14 give 9 scallops, each about 29.5 wide instead of 28.
  const int n = std::max(3, int(half * 2 / (r * 2)));
  const double step = half * 2 / n;
  // The sag is full at the hem and fades to nothing at the waist, so low bands run parallel to the
  // hem and higher ones grow flatter.
  const double dip = g.hem_dip * 0.75 * (1 - (y - g.skirt.back().y) / (g.skirt.front().y - g.skirt.back().y));
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    double x0 = kCx - half + i * step, x1 = x0 + step;
    double u0 = (x0 - kCx) / half, u1 = (x1 - kCx) / half;
    double y0 = y - dip * (1 - u0 * u0), y1 = y - dip * (1 - u1 * u1);
    if (i == 0) cairo_move_to(cr, x0, y0);
    // Both handles hang r below the ends, so each scallop bulges downwards. It starts where the
    // last one ended, which keeps the band unbroken.
    cairo_curve_to(cr, x0 + step * 0.1, y0 - r, x1 - step * 0.1, y1 - r, x1, y1);
  }
  set(cr, c, a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void gown(cairo_t* cr, const Gown& g) {
  const Rgb c = g.colour, line = shade(c, 0.6);
  // The gown is collected in a group so that cut_front_arm, called at the end, works on the gown
  // alone and not on what is already on the page.
  cairo_push_group(cr);
  if (g.train) {
    // the train fans out on the floor at both sides of the skirt; in the
    // middle it stays behind the hem, clear of the shoes
    auto train = [](cairo_t* t) {
      cairo_new_path(t);
      cairo_move_to(t, kCx - 120, 380);
      cairo_curve_to(t, kCx - 190, 260, kCx - 222, 120, kCx - 220, 34);
      cairo_curve_to(t, kCx - 180, 40, kCx - 130, 76, kCx - 60, 104);
      cairo_curve_to(t, kCx - 20, 114, kCx + 20, 114, kCx + 60, 104);
      cairo_curve_to(t, kCx + 130, 76, kCx + 180, 40, kCx + 220, 34);
      cairo_curve_to(t, kCx + 222, 120, kCx + 190, 260, kCx + 120, 380);
      cairo_close_path(t);
    };
    train(cr);
    fill_gradient(cr, lighten(c, 0.3), shade(c, 0.85), line, 3);
    cairo_save(cr);
    train(cr);
    cairo_clip(cr);
    set(cr, shade(c, 0.7), 0.6);
    cairo_set_line_width(cr, 2.5);
    for (int s : {-1, 1})
      for (double k : {0.6, 0.85}) {
        cairo_move_to(cr, kCx + s * 120 * k, 360);
        cairo_curve_to(cr, kCx + s * 180 * k, 240, kCx + s * 220 * k, 120, kCx + s * 224 * k, 40);
      }
    cairo_stroke(cr);
    cairo_restore(cr);
    // pearls along its edge
    for (int s : {-1, 1})
      for (int k = 0; k < 6; ++k) {
        double t = k / 5.0;
        // From the outer tip inwards, the height climbs quickly and then levels off like the
        // train's edge. At t 0.4 a pearl sits about 162 from the centre and 75 high.
        double x = kCx + s * (220 - 144 * t), y = 34 + 64 * t * (2 - t);
        cairo_arc(cr, x, y, 4.2, 0, 2 * M_PI);
        fill_gradient(cr, pal::kWhite, hex(0xF3E6EC), hex(0xC8B8C4), 1.2);
      }
  }
  // The petticoat is 8 wider on each side and its hem 10 lower than the skirt's. It has to come
  // before the skirt, which then hides all but the rim.
  if (g.deco == Deco::Tulle || g.deco == Deco::Layers) {
    // a petticoat peeking under the hem
    skirt_path(cr, g, 8, -10);
    set(cr, pal::kWhite, 0.95);
    cairo_fill_preserve(cr);
    set(cr, shade(c, 0.7), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  skirt_path(cr, g);
  fill_gradient(cr, lighten(c, 0.22), shade(c, 0.82), line, 3.5);
  // Folds, light and the trims in the switch are clipped to the skirt, so they may be drawn past
  // its edge. The clip ends before the hem lace and pearls, which hang over the edge.
  cairo_save(cr);
  skirt_path(cr, g);
  cairo_clip(cr);
  // soft folds falling from the waist
  const double hem = g.skirt.back().y, hem_half = g.skirt.back().half;
  set(cr, shade(c, 0.72), 0.55);
  cairo_set_line_width(cr, 3);
  // The folds start close together at the waist and fan out with the hem's width. On the ball gown
  // the outermost goes from 22.5 to about 146 off centre. They run 20 below the hem corners, and
  // the clip trims them.
  for (double t : {-0.75, -0.45, -0.15, 0.15, 0.45, 0.75}) {
    cairo_move_to(cr, kCx + t * 30, g.waist_y);
    cairo_curve_to(cr, kCx + t * 50, g.waist_y - 90, kCx + t * hem_half * 0.8, hem + 120, kCx + t * hem_half * 0.92,
                   hem - 20);
  }
  cairo_stroke(cr);
  // light on the left of the skirt
  soft_spot(cr, kCx - hem_half * 0.45, (g.waist_y + hem) / 2, hem_half * 0.3, (g.waist_y - hem) * 0.4, lighten(c, 0.5),
            0.35);
  switch (g.deco) {
    case Deco::Ruffles:
      for (int i = 0; i < 3; ++i) scallop_line(cr, g, hem + 30 + i * 22, 10, lighten(c, 0.55), 0.9);
      break;
    case Deco::Tiers:
      // These heights are fixed, not taken from the keys, and suit a skirt that reaches from 570
      // down to 116. The light line lies 6 below the dark one, which gives each tier a raised
      // edge.
      for (double y : {470.0, 350.0, 230.0}) {
        scallop_line(cr, g, y, 14, shade(c, 0.6), 0.9);
        scallop_line(cr, g, y - 6, 14, lighten(c, 0.5), 0.7);
      }
      break;
    case Deco::Sparkles: {
      // The seed is made from red and blue only, so two colours that differ just in green would
      // share it.
      Dice d(uint32_t(c.r * 1000 + c.b * 10));
      for (int i = 0; i < 34; ++i) {
        // Stars are spread over the hem's full width at every height. Higher up, where the skirt
        // is narrower, the clip removes those that fall outside.
        double y = d.range(hem + 10, g.waist_y - 30), x = kCx + d.range(-1, 1) * hem_half;
        star_path(cr, x, y, d.range(3, 6), 1.6, 4);
        set(cr, pal::kWhite, 0.9);
        cairo_fill(cr);
      }
      break;
    }
    case Deco::Bubble: scallop_line(cr, g, hem + 40, 16, shade(c, 0.65), 0.8); break;
    default: break;
  }
  cairo_restore(cr);
  if (g.deco == Deco::Lace || g.deco == Deco::Pearls) {
    // white lace or a row of pearls along the hem
    std::vector<Pt> hem_pts;
    const Key& k = g.skirt.back();
    for (int i = 0; i <= 24; ++i) {
      double u = -1 + i / 12.0, x = kCx + u * k.half;
      // Puts the 25 trim points on the hem that skirt_path drew. For the high-low gown u 0 gives
      // 296, u 0.5 about 231 and the ends 100; the other hems drop by three quarters of hem_dip in
      // the middle.
      double y =
          g.high_low ? k.y + (296 - k.y) * (1 - std::pow(std::abs(u), 1.6)) : k.y - g.hem_dip * 0.75 * (1 - u * u);
      hem_pts.push_back({x, y});
    }
    for (const Pt& p : hem_pts) {
      if (g.deco == Deco::Lace) {
        // On the lace gowns the points are roughly 15 to 16 apart across, so discs 16 wide touch
        // or nearly touch and read as one border. The pearls are 10 wide and stay separate.
        cairo_arc(cr, p.x, p.y + 3, 8, 0, 2 * M_PI);
        set(cr, pal::kWhite, 0.95);
        cairo_fill_preserve(cr);
        set(cr, hex(0xD9CCD6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, p.x, p.y + 4, 2.4, 0, 2 * M_PI);
        set(cr, hex(0xD9CCD6));
        cairo_fill(cr);
      } else {
        cairo_arc(cr, p.x, p.y + 4, 5, 0, 2 * M_PI);
        fill_gradient(cr, pal::kWhite, hex(0xF3E6EC), hex(0xC8B8C4), 1.2);
      }
    }
  }
  // This lies over the coloured skirt, 4 wider on each side. For Layers its hem corners are 24
  // higher, at 348 instead of 324 on the tutu, so a strip of the skirt shows below it.
  if (g.deco == Deco::Tulle || g.deco == Deco::Layers) {
    // a sheer white overskirt, lighter at the hem
    skirt_path(cr, g, 4, g.deco == Deco::Layers ? 24 : 0);
    set(cr, pal::kWhite, 0.28);
    cairo_fill_preserve(cr);
    set(cr, pal::kWhite, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Dice d(7);
    for (int i = 0; i < 24; ++i) {
      double y = d.range(hem + 20, g.waist_y - 40), x = kCx + d.range(-0.9, 0.9) * hem_half * 0.9;
      cairo_arc(cr, x, y, d.range(1.5, 3), 0, 2 * M_PI);
      set(cr, pal::kWhite, 0.9);
      cairo_fill(cr);
    }
  }
  // bodice
  bodice_path(cr, g);
  fill_gradient(cr, lighten(c, 0.25), shade(c, 0.9), line, 3);
  cairo_save(cr);
  bodice_path(cr, g);
  cairo_clip(cr);
  gloss(cr, kCx - 24, 660, 16, 6, 0.45);
  set(cr, shade(c, 0.72), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, kCx, 672);
  cairo_line_to(cr, kCx, g.waist_y);
  cairo_stroke(cr);
  if (g.deco == Deco::Pearls || g.deco == Deco::Sparkles) {
    Dice d(3);
    for (int i = 0; i < 10; ++i) {
      // Pearls may land beside the narrow waist, since the range is 40 to each side at every
      // height; the bodice clip cuts those off.
      cairo_arc(cr, kCx + d.range(-40, 40), d.range(g.waist_y, 676), 1.8, 0, 2 * M_PI);
      set(cr, pal::kWhite, 0.95);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // Sleeves follow the bodice so that they cover its edge at the shoulders.
  sleeve(cr, g, kArmL, c);
  sleeve(cr, g, kArmR, c);
  if (g.neck == Neck::OffShoulder) {
    // the band runs across the chest between the two sleeves
    cairo_move_to(cr, kCx - 78, 688);
    // Drawn after the sleeves so that its ends lie on top of them. The middle rises to 694, a
    // little above the bodice's own edge.
    cairo_curve_to(cr, kCx - 30, 696, kCx + 30, 696, kCx + 78, 688);
    set(cr, pal::kWhite);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  if (g.sash) {
    // The sash spans 8 above and below the waist and so hides the bodice's lower edge, 6 below it.
    // It is also 2 wider on each side than the bodice.
    const double y = g.waist_y;
    const double hw = body_half_width(y) + 5;
    rounded_rect(cr, kCx - hw, y - 8, hw * 2, 16, 7);
    fill_outlined(cr, pal::kWhite, 2, 0);
    // a bow on the left hip
    bow(cr, {kCx - hw + 16, y + 1}, 24, hex(0xF4ECF2), 0, {2, true});
  }
  if (g.neck == Neck::Sweetheart || g.neck == Neck::Straight) {
    // a little gem at the neckline
    cairo_move_to(cr, kCx, 684);
    cairo_line_to(cr, kCx + 5, 678);
    cairo_line_to(cr, kCx, 672);
    cairo_line_to(cr, kCx - 5, 678);
    cairo_close_path(cr);
    fill_gradient(cr, pal::kWhite, hex(0xE8F4FF), hex(0xB8C8D8), 1.2);
  }
  // Has to come after the last layer and before the group is popped, so that it acts on sleeves,
  // sash and bow as well.
  cut_front_arm(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace

// Item numbers start at 1 and row n - 1 supplies item n, so moving a row changes which number its
// gown gets. kDress.count must not exceed the number of rows, because the index isn't checked.
void add_gowns(Catalog& cat) {
  cat.section("dressup_gowns", kSource);
  const auto& all = gowns();
  for (int n = 1; n <= catalogue::dressup::kDress.count; ++n) {
    const Gown& g = all[n - 1];
    // The callback keeps a reference to the row, not a copy. It stays valid after this function
    // returns because the table is static.
    add_worn_item(cat, catalogue::dressup::kDress.pattern, catalogue::dressup::kDressThumbs.pattern, n,
                  {kCx - 240, 30, kCx + 240, 750}, lighten(g.colour, 0.2), [&g](cairo_t* cr) { gown(cr, g); });
  }
}

}  // namespace art::du
