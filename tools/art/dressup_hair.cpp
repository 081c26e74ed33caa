// The fifteen hair styles of the makeup level on the full-length girl: the
// same cut, colour and ribbon as the close-up item of the same number. The
// hue slider recolours them, so each keeps a coloured shine band even when
// the hair itself is dark.
#include <cmath>
#include <vector>

#include "dressup.h"
#include "families.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::du {
using namespace geo;
using makeup::HairCut;

namespace {

// The cap of hair over the skull (centre, radii), whose lower edge is the
// hairline drawn by each cut.
constexpr Pt kCapC{368, 858};
constexpr double kCapRx = 74, kCapRy = 104;
constexpr Pt kTempleL{295, 850}, kTempleR{441, 850};

// The cuts are drawn for a head of kCapRx and set on the girl's head by one
// stretch round (kCx, kFitY): wider to her round cheeks and ears, a little
// taller to the top of her skull, the fringe kept above her brows.
constexpr double kFitX = 1.16, kFitYScale = 1.03, kFitY = 486;
void fit_to_head(cairo_t* cr, bool undo = false) {
  cairo_translate(cr, kCx, kFitY);
  if (undo)
    cairo_scale(cr, 1 / kFitX, 1 / kFitYScale);
  else
    cairo_scale(cr, kFitX, kFitYScale);
  cairo_translate(cr, -kCx, -kFitY);
}

enum class Fringe { Straight, Curtain, SweepRight, SweepLeft, Back, Pixie };

// The hairline from the left temple to the right one (the path is at the
// left temple).
void hairline(cairo_t* cr, Fringe f) {
  switch (f) {
    case Fringe::Straight:
      cairo_curve_to(cr, 296, 872, 302, 884, 318, 886);
      cairo_curve_to(cr, 350, 889, 386, 889, 418, 886);
      cairo_curve_to(cr, 434, 884, 440, 872, kTempleR.x, kTempleR.y);
      break;
    case Fringe::Curtain:
      cairo_curve_to(cr, 306, 896, 346, 910, 368, 922);
      cairo_curve_to(cr, 390, 910, 430, 896, kTempleR.x, kTempleR.y);
      break;
    case Fringe::SweepRight:
      cairo_curve_to(cr, 300, 892, 322, 918, 340, 924);
      cairo_curve_to(cr, 370, 904, 404, 884, 426, 872);
      cairo_curve_to(cr, 436, 866, 440, 858, kTempleR.x, kTempleR.y);
      break;
    case Fringe::SweepLeft:
      cairo_curve_to(cr, 296, 858, 300, 866, 310, 872);
      cairo_curve_to(cr, 332, 884, 366, 904, 396, 924);
      cairo_curve_to(cr, 414, 918, 436, 892, kTempleR.x, kTempleR.y);
      break;
    case Fringe::Back:
      cairo_curve_to(cr, 304, 902, 340, 916, 368, 917);
      cairo_curve_to(cr, 396, 916, 432, 902, kTempleR.x, kTempleR.y);
      break;
    case Fringe::Pixie:
      cairo_curve_to(cr, 298, 880, 312, 900, 330, 906);
      cairo_curve_to(cr, 352, 890, 388, 880, 412, 872);
      cairo_curve_to(cr, 426, 868, 438, 862, kTempleR.x, kTempleR.y);
      break;
  }
}

void cap_path(cairo_t* cr, Fringe f, double grow = 0) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kTempleL.x, kTempleL.y);
  hairline(cr, f);
  cairo_save(cr);
  cairo_translate(cr, kCapC.x, kCapC.y);
  cairo_scale(cr, kCapRx + grow, kCapRy + grow);
  cairo_arc(cr, 0, 0, 1, -0.06, M_PI + 0.06);
  cairo_restore(cr);
  cairo_close_path(cr);
}

// Hair never covers the face below the hairline: cut it away, leaving a thin
// rim over the face's edge so that the hair frames it.
void cut_face(cairo_t* cr, Fringe f) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, kTempleL.x, kTempleL.y);
  hairline(cr, f);
  cairo_line_to(cr, 460, 850);
  cairo_line_to(cr, 460, 760);
  cairo_line_to(cr, 276, 760);
  cairo_line_to(cr, 276, 850);
  cairo_close_path(cr);
  cairo_clip(cr);
  fit_to_head(cr, true);  // the girl's own head, not the stretched cut's
  cairo_translate(cr, kCx, 850);
  cairo_scale(cr, 0.955, 0.97);
  cairo_translate(cr, -kCx, -850);
  head_outline(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  set(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

struct Paint {
  Rgb c;
  Rgb shine;
  Rgb line;
};

Paint paint_of(Rgb c) {
  // The hue slider turns the hair's colour: near-black hair is lifted a
  // little towards its own hue, so that it still reads dark but answers
  // the slider, and its shine keeps some colour.
  const double mx = std::max({c.r, c.g, c.b});
  auto towards = [&](double top) { return Rgb{c.r / mx * top, c.g / mx * top, c.b / mx * top}; };
  if (mx < 0.35) c = mix(c, towards(0.42), 0.45);
  const Rgb sat = mx < 0.45 ? mix(c, towards(0.75), 0.6) : c;
  return {c, lighten(sat, 0.45), shade(c, 0.6)};
}

void fill_hair(cairo_t* cr, const Paint& p, double line = 3) {
  fill_gradient(cr, lighten(p.c, 0.14), shade(p.c, 0.84), p.line, line);
}

// A lock: a tapered shape from `top` to `tip` of width w, bending by `bend`.
void lock_path(cairo_t* cr, Pt top, Pt tip, double w, double bend) {
  const double mx = (top.x + tip.x) / 2 + bend, my = (top.y + tip.y) / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, top.x - w / 2, top.y);
  cairo_curve_to(cr, mx - w / 2, my + 10, tip.x - w * 0.3, tip.y + 16, tip.x, tip.y);
  cairo_curve_to(cr, tip.x + w * 0.3, tip.y + 16, mx + w / 2, my + 10, top.x + w / 2, top.y);
  cairo_close_path(cr);
}

// Two side curtains framing the face and resting on the shoulders, ending at
// `end` (their tips), `wave` their ripple, `out` how far they stand out.
void curtains_path(cairo_t* cr, double end, double wave, double out) {
  for (int s : {-1, 1}) {
    auto X = [s](double dx) { return kCx + s * dx; };
    const int n = 6;
    std::vector<Pt> outer, inner;
    for (int i = 0; i <= n; ++i) {
      double t = double(i) / n, y = 900 + (end - 900) * t;
      double w = wave * std::sin(t * 3 * M_PI);
      outer.push_back({X(76 + out * std::sin(t * M_PI * 0.8) + w), y});
      inner.push_back({X(54 - 20 * t + w * 0.6), y});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, X(40), 930);
    cairo_curve_to(cr, X(60), 930, X(76), 918, outer[0].x, outer[0].y);
    for (int i = 1; i <= n; ++i) {
      Pt a = outer[i - 1], b = outer[i];
      cairo_curve_to(cr, a.x, a.y - (a.y - b.y) * 0.4, b.x, b.y + (a.y - b.y) * 0.4, b.x, b.y);
    }
    // rounded tips
    Pt o = outer[n], in = inner[n];
    cairo_curve_to(cr, o.x, o.y - 14, in.x, in.y - 18, in.x, in.y);
    for (int i = n - 1; i >= 0; --i) {
      Pt a = inner[i + 1], b = inner[i];
      cairo_curve_to(cr, a.x, a.y + (b.y - a.y) * 0.4, b.x, b.y - (b.y - a.y) * 0.4, b.x, b.y);
    }
    cairo_close_path(cr);
  }
}

void lock_lines(cairo_t* cr, const Paint& p, double end) {
  set(cr, shade(p.c, 0.7), 0.8);
  cairo_set_line_width(cr, 2.2);
  for (int s : {-1, 1})
    for (double dx : {62.0, 72.0}) {
      cairo_move_to(cr, kCx + s * (dx - 4), 880);
      cairo_curve_to(cr, kCx + s * (dx + 6), 820, kCx + s * (dx + 2), 760, kCx + s * (dx - 6), end + 24);
    }
  cairo_stroke(cr);
}

void shine_band(cairo_t* cr, const Paint& p, Fringe f) {
  cairo_save(cr);
  cap_path(cr, f);
  cairo_clip(cr);
  cairo_move_to(cr, 314, 914);
  cairo_curve_to(cr, 324, 938, 346, 950, 370, 953);
  set(cr, p.shine, 0.55);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void cap(cairo_t* cr, const Paint& p, Fringe f) {
  cap_path(cr, f);
  fill_hair(cr, p);
  cairo_save(cr);
  cap_path(cr, f);
  cairo_clip(cr);
  // darker along the hairline, a few big locks
  cairo_move_to(cr, kTempleL.x, kTempleL.y);
  hairline(cr, f);
  set(cr, shade(p.c, 0.7), 0.5);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  set(cr, shade(p.c, 0.68), 0.8);
  cairo_set_line_width(cr, 2);
  if (f == Fringe::Curtain || f == Fringe::Back) {
    cairo_move_to(cr, 368, 960);
    cairo_line_to(cr, 368, 918);
    cairo_move_to(cr, 350, 955);
    cairo_curve_to(cr, 330, 930, 312, 900, 304, 870);
    cairo_move_to(cr, 386, 955);
    cairo_curve_to(cr, 406, 930, 424, 900, 432, 870);
  } else {
    cairo_move_to(cr, 340, 958);
    cairo_curve_to(cr, 350, 930, 380, 900, 420, 878);
    cairo_move_to(cr, 380, 960);
    cairo_curve_to(cr, 396, 936, 416, 910, 434, 884);
    cairo_move_to(cr, 320, 944);
    cairo_curve_to(cr, 310, 920, 302, 890, 300, 866);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  shine_band(cr, p, f);
}

void braid(cairo_t* cr, const Paint& p, Pt top, Pt tip, double w, Rgb tie) {
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    Pt c{top.x + (tip.x - top.x) * t, top.y + (tip.y - top.y) * t};
    double ww = w * (1 - 0.25 * t);
    ellipse(cr, c.x + (i % 2 ? -ww * 0.12 : ww * 0.12), c.y, ww * 0.55, (top.y - tip.y) / n * 0.72);
    fill_hair(cr, p, 2.2);
  }
  // tie and a soft tassel
  Pt e{tip.x, tip.y};
  lock_path(cr, {e.x, e.y + 2}, {e.x, e.y - 26}, w * 0.6, 0);
  fill_hair(cr, p, 2);
  rounded_rect(cr, e.x - w * 0.35, e.y - 3, w * 0.7, 7, 3);
  fill_outlined(cr, tie, 1.5, 0.3);
}

void bun(cairo_t* cr, const Paint& p, Pt c, double r, Rgb band) {
  ellipse(cr, c.x, c.y, r, r * 0.92);
  fill_hair(cr, p);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, r * 0.6, M_PI * 0.1, M_PI * 0.9);
  set(cr, shade(p.c, 0.68), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x - r * 0.1, c.y + r * 0.1, r * 0.7, M_PI * 0.55, M_PI * 0.95);
  set(cr, p.shine, 0.7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  (void)band;
}

void curl_puffs(cairo_t* cr, const Paint& p, Pt c, double rx, double ry, uint32_t seed, int count, double r0,
                double r1) {
  // curls as filled puffs, lighter on top
  Dice d(seed);
  for (int i = 0; i < count; ++i) {
    double a = d.range(0, 2 * M_PI), t = std::sqrt(d.next());
    Pt q{c.x + rx * t * std::cos(a), c.y + ry * t * std::sin(a)};
    double r = d.range(r0, r1);
    cairo_arc(cr, q.x, q.y, r, 0, 2 * M_PI);
    Rgb col = mix(shade(p.c, 0.9), lighten(p.c, 0.18), (q.y - (c.y - ry)) / (2 * ry));
    fill_gradient(cr, lighten(col, 0.1), col, p.line, 1.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, q.x - r * 0.2, q.y + r * 0.2, r * 0.5, M_PI * 0.4, M_PI * 1.1);
    set(cr, p.shine, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

void hair_style(cairo_t* cr, const makeup::HairItem& h) {
  const Paint p = paint_of(h.colour);
  const Rgb acc = h.accent;
  cairo_push_group(cr);
  fit_to_head(cr);
  Fringe f = Fringe::SweepRight;
  switch (h.cut) {
    case HairCut::Bob: {
      f = Fringe::Straight;
      // chin-length, rounded, tucked in at the ends
      cairo_move_to(cr, 368, 960);
      cairo_curve_to(cr, 300, 960, 280, 900, 284, 840);
      cairo_curve_to(cr, 286, 800, 292, 786, 316, 782);
      cairo_curve_to(cr, 326, 790, 322, 820, 320, 850);
      cairo_line_to(cr, 416, 850);
      cairo_curve_to(cr, 414, 820, 410, 790, 420, 782);
      cairo_curve_to(cr, 444, 786, 450, 800, 452, 840);
      cairo_curve_to(cr, 456, 900, 436, 960, 368, 960);
      cairo_close_path(cr);
      fill_hair(cr, p);
      lock_lines(cr, p, 800);
      cut_face(cr, f);
      cap(cr, p, f);
      rounded_rect(cr, 300, 876, 22, 8, 4);  // a clip at the side
      fill_outlined(cr, acc, 1.5, 0.3);
      break;
    }
    case HairCut::LongStraight:
    case HairCut::Bangs: {
      f = h.cut == HairCut::Bangs ? Fringe::Straight : Fringe::Curtain;
      curtains_path(cr, 626, 0, 6);
      fill_hair(cr, p);
      lock_lines(cr, p, 626);
      cut_face(cr, f);
      cap(cr, p, f);
      if (h.cut == HairCut::Bangs) {
        // blunt fringe ends in a clean line with a few notches
        set(cr, shade(p.c, 0.62));
        cairo_set_line_width(cr, 1.6);
        for (double x : {334.0, 356.0, 380.0, 402.0}) {
          cairo_move_to(cr, x, 888);
          cairo_line_to(cr, x + 2, 900);
        }
        cairo_stroke(cr);
        rounded_rect(cr, 428, 868, 8, 20, 3);
        fill_outlined(cr, acc, 1.4, 0.3);
      } else {
        cairo_save(cr);  // a slim clip above the left temple
        cairo_translate(cr, 312, 900);
        cairo_rotate(cr, 0.9);
        rounded_rect(cr, -11, -3.5, 22, 7, 3.5);
        cairo_restore(cr);
        fill_outlined(cr, acc, 1.4, 0.3);
      }
      break;
    }
    case HairCut::Waves: {
      f = Fringe::SweepRight;
      curtains_path(cr, 612, 8, 16);
      fill_hair(cr, p);
      lock_lines(cr, p, 612);
      cut_face(cr, f);
      cap(cr, p, f);
      blossom(cr, {306, 898}, 10, acc, pal::kGold, 1.4);
      break;
    }
    case HairCut::SidePart: {
      f = Fringe::SweepLeft;
      // long, with a big sweep falling over one side
      curtains_path(cr, 640, 4, 10);
      fill_hair(cr, p);
      lock_lines(cr, p, 640);
      cut_face(cr, f);
      cap(cr, p, f);
      lock_path(cr, {300, 880}, {296, 760}, 30, -6);
      fill_hair(cr, p);
      rounded_rect(cr, 408, 900, 22, 7, 3.5);
      fill_outlined(cr, acc, 1.4, 0.3);
      break;
    }
    case HairCut::HalfUp: {
      f = Fringe::Curtain;
      curtains_path(cr, 620, 5, 10);
      fill_hair(cr, p);
      lock_lines(cr, p, 620);
      cut_face(cr, f);
      cap(cr, p, f);
      bow(cr, {368, 962}, 21, acc, 0, {1.8});
      break;
    }
    case HairCut::Curls: {
      f = Fringe::Back;
      puff_cloud(cr, {368, 850}, 96, 110, 16, 16);
      fill_hair(cr, p);
      curl_puffs(cr, p, {368, 840}, 92, 100, 7, 46, 10, 15);
      cut_face(cr, f);
      // the neck and the necklace stay clear below the chin
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
      ellipse(cr, kCx, 728, 46, 50);
      set(cr, pal::kWhite);
      cairo_fill(cr);
      cairo_restore(cr);
      // a crown of curls over the hairline
      cap_path(cr, f);
      fill_hair(cr, p);
      curl_puffs(cr, p, {368, 930}, 64, 30, 9, 18, 9, 13);
      for (int i = 0; i < 7; ++i) {
        double x = 312 + i * 19, y = 912 - std::abs(i - 3) * 5;
        cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
        fill_gradient(cr, lighten(p.c, 0.2), p.c, p.line, 1.6);
      }
      blossom(cr, {300, 900}, 9, acc, pal::kGold, 1.4);
      break;
    }
    case HairCut::Pixie: {
      f = Fringe::Pixie;
      // short cap, ears free; little round sideburns at the temples, ending
      // above the eyes
      cap_path(cr, f, 4);
      fill_hair(cr, p);
      cut_face(cr, f);
      cap(cr, p, f);
      for (int s : {-1, 1}) {
        lock_path(cr, {kCx + s * 64, 890}, {kCx + s * 65, 868}, 12, -s * 1);
        fill_hair(cr, p, 2);
      }
      star_path(cr, 420, 898, 8, 3.5, 5);
      fill_outlined(cr, acc, 1.4, 0.3);
      break;
    }
    case HairCut::HighBun: {
      f = Fringe::Back;
      cap_path(cr, f, 2);
      fill_hair(cr, p);
      cut_face(cr, f);
      bun(cr, p, {368, 966}, 27, acc);  // inside the canvas on her taller head
      cap(cr, p, f);
      // ribbon round the bun's base
      cairo_move_to(cr, 344, 944);
      cairo_curve_to(cr, 356, 938, 380, 938, 392, 944);
      set(cr, acc);
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      bow(cr, {398, 956}, 12, acc, -0.3, {1.8});
      break;
    }
    case HairCut::SpaceBuns: {
      f = Fringe::Straight;
      // short locks at the nape
      for (int s : {-1, 1}) {
        lock_path(cr, {kCx + s * 68, 880}, {kCx + s * 64, 796}, 26, s * 6);
        fill_hair(cr, p);
      }
      cut_face(cr, f);
      for (int s : {-1, 1}) bun(cr, p, {kCx + s * 48, 952}, 24, acc);
      cap(cr, p, f);
      for (int s : {-1, 1}) {
        cairo_move_to(cr, kCx + s * 32, 938);
        cairo_curve_to(cr, kCx + s * 42, 934, kCx + s * 56, 934, kCx + s * 66, 940);
        set(cr, acc);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
      }
      break;
    }
    case HairCut::Ponytail: {
      f = Fringe::SweepRight;
      // the tail swings out to the right from a high tie
      cairo_move_to(cr, 420, 946);
      cairo_curve_to(cr, 470, 950, 500, 900, 494, 840);
      cairo_curve_to(cr, 490, 790, 474, 760, 466, 720);
      // the inner edge runs inside the skull's edge (the face is cut out
      // below), so the tail hugs the head with no gap above the ear
      cairo_curve_to(cr, 456, 760, 448, 800, 444, 840);
      cairo_curve_to(cr, 440, 880, 432, 908, 418, 920);
      cairo_close_path(cr);
      fill_hair(cr, p);
      cairo_move_to(cr, 440, 930);
      cairo_curve_to(cr, 476, 900, 478, 820, 468, 750);
      set(cr, p.shine, 0.6);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      cut_face(cr, f);
      cap(cr, p, f);
      ellipse(cr, 426, 934, 8, 11);
      fill_outlined(cr, acc, 1.6, 0.3);
      break;
    }
    case HairCut::Braids: {
      f = Fringe::Curtain;
      cut_face(cr, f);
      for (int s : {-1, 1}) braid(cr, p, {kCx + s * 64, 846}, {kCx + s * 54, 620}, 30, acc);
      cap(cr, p, f);
      break;
    }
    case HairCut::Fishtail: {
      f = Fringe::SweepRight;
      cut_face(cr, f);
      braid(cr, p, {312, 852}, {326, 610}, 36, acc);
      cap(cr, p, f);
      lock_path(cr, {438, 866}, {440, 820}, 14, 3);
      fill_hair(cr, p, 2);
      break;
    }
    case HairCut::AfroPuff: {
      f = Fringe::Back;
      puff_cloud(cr, {368, 938}, 70, 38, 14, 10);  // inside the canvas on her taller head
      fill_hair(cr, p);
      curl_puffs(cr, p, {368, 940}, 62, 32, 14, 30, 8, 12);
      cap_path(cr, f, 2);
      fill_hair(cr, p);
      cut_face(cr, f);
      // a headband at the puff's base
      cairo_move_to(cr, 300, 890);
      cairo_curve_to(cr, 320, 930, 416, 930, 436, 890);
      rimmed_stroke(cr, acc, 8, 11);
      break;
    }
    case HairCut::FlowerUpdo: {
      f = Fringe::Back;
      // soft volume at the back and sides of the head, a loose lock
      puff_cloud(cr, {368, 890}, 84, 66, 10, 10);
      fill_hair(cr, p);
      cut_face(cr, f);
      cap(cr, p, f);
      for (auto [x, y] : {std::pair{438.0, 880.0}, {446.0, 900.0}, {434.0, 918.0}})
        blossom(cr, {x, y}, 9, acc, pal::kGold, 1.4);
      break;
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace

void add_hair_twins(Catalog& cat) {
  cat.section("dressup_hair", kSource);
  add_layer_family(cat, catalogue::dressup::kHair.pattern, kBody, catalogue::dressup::kHair.count, false,
                   [](cairo_t* cr, int n) { hair_style(cr, makeup::item(makeup::kHair, n)); });
}

}  // namespace art::du
