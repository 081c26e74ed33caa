// Makeup on the close-up face: irises, lashes (open and shut), eye shadows,
// brows, blushes and lips, each drawn from its row of the item tables onto
// the face geometry that every girl shares.
#include <cmath>

#include "face.h"
#include "makeup_draw.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::makeup {
using namespace geo;

namespace {

// Cubic curve from `a` to `d`, pulled towards `b` and `c`. The lid curves built below start at the
// inner corner, so t = 0 is the nose side and t = 1 the outer corner.
struct Bezier {
  Pt a, b, c, d;
  Pt at(double t) const {
    double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
  }
  // Direction of travel at t, scaled to length 1 so that callers can turn it into a normal and
  // multiply by plain distances. Where the derivative vanishes, as at t = 0 when a equals b, it
  // gives (1, 0) instead of dividing by zero.
  Pt tangent(double t) const {
    double u = 1 - t;
    Pt v{3 * u * u * (b.x - a.x) + 6 * u * t * (c.x - b.x) + 3 * t * t * (d.x - c.x),
         3 * u * u * (b.y - a.y) + 6 * u * t * (c.y - b.y) + 3 * t * t * (d.y - c.y)};
    double l = std::hypot(v.x, v.y);
    return l > 0 ? Pt{v.x / l, v.y / l} : Pt{1, 0};
  }
};

// Gives 1 to the right of the face's middle and -1 otherwise. Offsets in x multiplied by it point
// away from the nose when positive, so one set of numbers draws both eyes as mirror images.
double side_of(Pt eye) { return eye.x > kFaceCentre.x ? 1 : -1; }

// The upper edge of an eye opening, from the inner corner to the outer one
// (the same curve the face cuts its openings with).
Bezier upper_lid(Pt c) {
  // A cubic gets three quarters of the way to two level control points, hence the division by
  // 0.75. At t = 0.5 the corners at -4 and +3 take off 0.125 and the 0.3 adds 0.225, so the curve
  // passes 0.1 above kEyeTop.
  const double s = side_of(c), hw = kEyeW / 2, top = kEyeTop / 0.75 + 0.3;
  Pt inner{c.x - s * hw, c.y - 4}, outer{c.x + s * hw, c.y + 3};
  return {inner, {inner.x + s * 6, c.y + top}, {outer.x - s * 6, c.y + top}, outer};
}
Bezier lower_lid(Pt c) {
  // Same corners as upper_lid, so the two curves meet exactly. kEyeBottom is a depth and is
  // subtracted, since y grows upwards on the face.
  const double s = side_of(c), hw = kEyeW / 2, bottom = kEyeBottom / 0.75;
  Pt inner{c.x - s * hw, c.y - 4}, outer{c.x + s * hw, c.y + 3};
  return {inner, {inner.x + s * 10, c.y - bottom}, {outer.x - s * 10, c.y - bottom}, outer};
}
// The lash line of the shut eye, as the closed lids draw it.
Bezier closed_line(Pt c) {
  // The control points lie below both ends, so the line sags: halfway along it is 11 units under
  // the eye's centre, from (2 + 6) / 8 - 12.
  const double s = side_of(c);
  return {{c.x - s * 54, c.y + 2}, {c.x - s * 24, c.y - 16}, {c.x + s * 28, c.y - 16}, {c.x + s * 56, c.y + 6}};
}

// With y pointing up, a positive angle turns anticlockwise.
Pt rotate(Pt v, double a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }

// One tapered lash from `base` along `dir`, bending by `bend` radians.
void lash(cairo_t* cr, Pt base, Pt dir, double len, double bend, double w) {
  // `dir` must have length 1. `w` is half the width at the root, so the lash starts 2w wide and
  // narrows to a point. Unbent, it measures 1.05 times len: 0.55 to the middle and 0.5 on to the
  // tip. It is filled with the current source, so the caller sets the colour first.
  Pt side{-dir.y, dir.x};
  Pt mid{base.x + dir.x * len * 0.55, base.y + dir.y * len * 0.55};
  Pt tipdir = rotate(dir, bend);
  Pt tip{mid.x + tipdir.x * len * 0.5, mid.y + tipdir.y * len * 0.5};
  cairo_move_to(cr, base.x + side.x * w, base.y + side.y * w);
  // The second control point coincides with the tip on both sides, which lets the two edges meet
  // in a sharp point.
  cairo_curve_to(cr, mid.x + side.x * w * 0.6, mid.y + side.y * w * 0.6, tip.x, tip.y, tip.x, tip.y);
  cairo_curve_to(cr, tip.x, tip.y, mid.x - side.x * w * 0.6, mid.y - side.y * w * 0.6, base.x - side.x * w,
                 base.y - side.y * w);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- irises
// Six round petals round the pupil, `at` from the centre, each `r` across.
void iris_flower(cairo_t* cr, Pt c, double at, double r, Rgb petal) {
  // Petals of radius r overlap their neighbours, and filling them as one path keeps the overlaps
  // from becoming more opaque than the rest. With at = 11 and r = 9 they reach 20 units out, of
  // which the pupil drawn later hides the inner 12.
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 6 + i * M_PI / 3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x + std::cos(a) * at, c.y + std::sin(a) * at, r, 0, 2 * M_PI);
  }
  set(cr, petal, 0.85);
  cairo_fill(cr);
}

// Works from back to front inside the eye opening: ball, pattern, pupil, highlights, then the
// lid's shadow over them. Moving the pupil earlier would let flower petals show on top of it.
void iris_one(cairo_t* cr, Pt eye, const IrisItem& it) {
  const double r = kIrisD / 2 + 0.6;
  const Pt c{eye.x, eye.y + kIrisLift};
  const Rgb col = it.colour;
  cairo_save(cr);
  face::eye_opening(cr, eye, 1);
  cairo_clip(cr);
  iris_ball(cr, c, r, col, {6, 2, 0.4, 0.68, 0.62, 0.42, 2.5});
  if (it.look == IrisLook::Rays) {
    set(cr, lighten(col, 0.55), 0.8);
    cairo_set_line_width(cr, 2);
    // Eighteen rays, 20 degrees apart, start at radius 13, just outside the pupil's 12.
    for (int i = 0; i < 18; ++i) {
      double a = i * 2 * M_PI / 18;
      cairo_move_to(cr, c.x + std::cos(a) * 13, c.y + std::sin(a) * 13);
      cairo_line_to(cr, c.x + std::cos(a) * 23, c.y + std::sin(a) * 23);
    }
    cairo_stroke(cr);
  } else if (it.look == IrisLook::Ring) {
    // The dark ring covers radii r - 6.5 to r - 1.5, leaving a rim of the ball outside it; the
    // light one covers 14.75 to 18.25, clear of the pupil.
    cairo_arc(cr, c.x, c.y, r - 4, 0, 2 * M_PI);
    set(cr, shade(col, 0.5), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, c.x, c.y, 16.5, 0, 2 * M_PI);
    set(cr, lighten(col, 0.5), 0.9);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  } else if (it.look == IrisLook::Flower) {
    iris_flower(cr, c, 11, 9, lighten(col, 0.5));
  }
  // pupil and highlights: big top-left, small bottom-right
  cairo_arc(cr, c.x, c.y, 12, 0, 2 * M_PI);
  set(cr, hex(0x1E1020));
  cairo_fill(cr);
  if (it.look == IrisLook::Heart) {
    // Takes the place of the large round highlight. Highlight offsets carry no side factor, unlike
    // the lids and lashes, so both eyes are lit from the same direction.
    const double hx = c.x - 9, hy = c.y + 9, k = 8.5;
    cairo_move_to(cr, hx, hy - k * 0.9);
    cairo_curve_to(cr, hx - k * 1.4, hy, hx - k * 0.7, hy + k * 1.1, hx, hy + k * 0.45);
    cairo_curve_to(cr, hx + k * 0.7, hy + k * 1.1, hx + k * 1.4, hy, hx, hy - k * 0.9);
    cairo_close_path(cr);
  } else {
    cairo_arc(cr, c.x - 9, c.y + 10, 7.5, 0, 2 * M_PI);
  }
  set(cr, pal::kWhite);
  cairo_fill(cr);
  if (it.look == IrisLook::Sparkle)
    star_path(cr, c.x + 10, c.y - 9, 7, 2.2, 4);
  else
    cairo_arc(cr, c.x + 10, c.y - 9, 3.6, 0, 2 * M_PI);
  set(cr, pal::kWhite, 0.95);
  cairo_fill(cr);
  // the upper lid's shadow, on the iris only (the whites keep their own)
  cairo_arc(cr, c.x, c.y, r + 1, 0, 2 * M_PI);
  // A second clip can only narrow the first, so the shadow lands where the iris and the eye
  // opening overlap. The restore below lifts both.
  cairo_clip(cr);
  lid_shadow(cr, eye.y + kEyeTop, 20);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- lashes
void lash_line(cairo_t* cr, Pt eye, const LashItem& it) {
  // Builds a closed band: out along the lid's edge, round the outer corner, and back along a
  // second edge whose distance from the lid grows towards the outer corner.
  const double s = side_of(eye);
  const Bezier b = upper_lid(eye);
  // The band is 45% of it.line at the inner corner and the full value at the outer one: a line of
  // 6 runs from 2.7 to 6.
  auto width = [&](double t) { return it.line * (0.45 + 0.55 * t); };
  // Turns the tangent by a quarter so that it points up on both eyes. The factor s makes up for
  // the left eye's curve running from right to left.
  auto up = [&](double t) {
    Pt d = b.tangent(t);
    return Pt{-s * d.y, s * d.x};
  };
  const int N = 32;
  cairo_new_path(cr);
  for (int i = 0; i <= N; ++i) {
    double t = double(i) / N;
    Pt p = b.at(t), n = up(t);
    // The lower edge lies one unit inside the opening, so the line overlaps the lid's edge and
    // leaves no gap along it.
    cairo_line_to(cr, p.x - n.x * 1.0, p.y - n.y * 1.0);
  }
  // the flick, or a soft round end
  Pt outer = b.at(1);
  // A wing of 20 puts the point 19 units further out and 11 higher. Without a wing the end bulges
  // by 2 units at half the band's thickness.
  if (it.wing > 0) {
    cairo_line_to(cr, outer.x + s * it.wing * 0.95, outer.y + it.wing * 0.55);
  } else {
    cairo_line_to(cr, outer.x + s * 2, outer.y + width(1) * 0.5);
  }
  for (int i = N; i >= 0; --i) {
    double t = double(i) / N;
    Pt p = b.at(t), n = up(t);
    cairo_line_to(cr, p.x + n.x * width(t), p.y + n.y * width(t));
  }
  cairo_close_path(cr);
  set(cr, it.colour);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Spreads `count` lashes over the outer `spread` share of the curve, stopping at 0.96 so the last
// one is not rooted in the corner itself. Five lashes with spread 0.6 stand at t = 0.4, 0.54,
// 0.68, 0.82 and 0.96. dir_sign is 1 for lashes pointing up and -1 for lashes pointing down.
void lashes_on(cairo_t* cr, const Bezier& b, double s, const LashItem& it, double dir_sign, double base_lift, int count,
               double length, double spread) {
  const double t0 = 1 - spread;
  for (int i = 0; i < count; ++i) {
    // A lone lash goes to the outer end, which also avoids dividing by zero; a count of 0 draws
    // nothing.
    double f = count == 1 ? 1 : double(i) / (count - 1);
    double t = t0 + (0.96 - t0) * f;
    Pt p = b.at(t), d = b.tangent(t);
    Pt n{-s * d.y * dir_sign, s * d.x * dir_sign};
    Pt base{p.x + n.x * base_lift, p.y + n.y * base_lift};
    // fan out towards the outer corner; curl bends the tips further out
    double fan = -s * dir_sign * (0.15 + 0.75 * t);
    // The lean is measured from the lid's normal and grows outwards: about 26 degrees at t = 0.4
    // and 50 at t = 0.96. Its sign depends on both the eye and the direction, so upper and lower
    // lashes alike lean away from the nose.
    Pt dir = rotate(n, fan);
    double len = length * (0.62 + 0.38 * t);
    lash(cr, base, dir, len, -s * dir_sign * it.curl * 0.9, 2.6);
  }
}

// ---------------------------------------------------------------- shadow
void shadow_one(cairo_t* cr, Pt eye, const ShadowItem& it) {
  // Layers soft spots inside a clip shaped like the lid: first a wash at half strength, then the
  // spots of the look, later ones over earlier ones. What has to reach beyond the lid is drawn
  // after the clip is lifted.
  const double s = side_of(eye);
  const Pt c = eye;
  // the upper lid up to the brow, and the opening itself, which the shut
  // lids cover; open, the eye whites hide that part
  auto lid = [&](cairo_t* ct) {
    cairo_move_to(ct, c.x - s * 62, c.y - 2);
    cairo_curve_to(ct, c.x - s * 58, c.y + 74, c.x + s * 46, c.y + 102, c.x + s * 76, c.y + 24);
    cairo_curve_to(ct, c.x + s * 62, c.y - 40, c.x - s * 54, c.y - 40, c.x - s * 62, c.y - 2);
    cairo_close_path(ct);
  };
  const Rgb deep = shade(it.colour, 0.72), soft = lighten(it.colour, 0.25);
  cairo_save(cr);
  lid(cr);
  cairo_clip(cr);
  // the shut lid gets an even wash
  soft_spot(cr, c.x, c.y, 66, 44, it.look == ShadowLook::TwoTone ? it.second : it.colour, 0.5);
  switch (it.look) {
    case ShadowLook::Lid:
    case ShadowLook::Glitter: soft_spot(cr, c.x + s * 6, c.y + 42, 86, 44, it.colour, 0.95); break;
    // The pale, tall veil goes down first and the dark spot, about half as high and 8 units lower,
    // goes over it, so the colour is deepest near the lashes.
    case ShadowLook::Smoky:
      soft_spot(cr, c.x + s * 6, c.y + 46, 88, 46, soft, 0.75);
      soft_spot(cr, c.x + s * 8, c.y + 38, 76, 24, deep, 1.0);
      break;
    case ShadowLook::Wing: soft_spot(cr, c.x + s * 12, c.y + 42, 80, 40, it.colour, 0.9); break;
    // The first colour sits on the nose side and the second on the outer side; their spots overlap
    // around the middle, which blends them.
    case ShadowLook::TwoTone:
      soft_spot(cr, c.x - s * 28, c.y + 40, 56, 42, it.colour, 0.95);
      soft_spot(cr, c.x + s * 32, c.y + 42, 58, 42, it.second, 0.95);
      break;
    case ShadowLook::Halo:
      soft_spot(cr, c.x + s * 2, c.y + 44, 84, 42, soft, 0.7);
      soft_spot(cr, c.x - s * 44, c.y + 30, 38, 40, deep, 0.95);
      soft_spot(cr, c.x + s * 48, c.y + 34, 38, 42, deep, 0.95);
      break;
  }
  cairo_restore(cr);
  // Drawn without the clip because it passes the lid outline: centred 58 units out and tilted, the
  // 30 unit spot reaches about 83, while the outline ends at 76. The tilt is mirrored by s and
  // lifts the outer end on both eyes.
  if (it.look == ShadowLook::Wing) {
    cairo_save(cr);
    cairo_translate(cr, c.x + s * 58, c.y + 36);
    cairo_rotate(cr, s * 0.6);
    soft_spot(cr, 0, 0, 30, 14, it.colour, 0.95);
    cairo_restore(cr);
  }
  if (it.look == ShadowLook::Glitter) {
    // The eye's x is the seed, so the two eyes are seeded differently. Of the 16 specks, numbers
    // 0, 4, 8 and 12 become white stars and the rest tinted dots.
    Dice d(int(c.x));
    for (int i = 0; i < 16; ++i) {
      double x = c.x + d.range(-50, 56) * s, y = c.y + d.range(44, 74);
      double r = d.range(1.6, 3.2);
      if (i % 4 == 0) {
        star_path(cr, x, y, r * 2.2, r * 0.7, 4);
        set(cr, pal::kWhite, 0.95);
      } else {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set(cr, lighten(it.colour, 0.6), 0.95);
      }
      cairo_fill(cr);
    }
  }
}

// ---------------------------------------------------------------- brows
void brow_one(cairo_t* cr, Pt c, const BrowItem& it) {
  // Describes the brow by a centre line, a width and a normal, each a function of t from the inner
  // end to the outer one, and builds both the solid and the feathered look from those three.
  const double s = side_of(c);
  const double hl = it.length / 2;
  const Pt inner{c.x - s * hl, c.y - 6}, outer{c.x + s * hl, c.y - 8 + it.tilt};
  auto centre = [&](double t) {
    // A quarter sine rises to 1 at it.peak and a quarter cosine falls back to 0, so the arch is
    // level where they meet. With a peak of 0.6, t = 0.3 has 71% of the arch. it.peak must stay
    // below 1, or the falling part divides by zero at t = 1.
    double bump = t < it.peak ? std::sin(M_PI / 2 * t / it.peak) : std::cos(M_PI / 2 * (t - it.peak) / (1 - it.peak));
    return Pt{inner.x + (outer.x - inner.x) * t, inner.y + (outer.y - inner.y) * t + it.arch * bump};
  };
  auto width = [&](double t) {
    // Thickness grows from 80% at the inner end to 100% at the peak, then falls towards the taper
    // share at the outer end.
    double w = t < it.peak ? it.thick * (0.8 + 0.2 * t / it.peak)
                           : it.thick * (1 - (1 - it.taper) * std::pow((t - it.peak) / (1 - it.peak), 1.3));
    // a round inner end and a soft point at the outer end
    w *= std::sqrt(std::sin(M_PI / 2 * std::min(1.0, t / 0.07)));
    w *= std::pow(std::min(1.0, (1 - t) / 0.14), 0.6);
    // The two end factors reach 0 at t = 0 and t = 1; the floor keeps a sliver of width there.
    return std::max(w, 0.6);
  };
  auto normal = [&](double t) {
    // Takes the slope from two points 0.02 apart in t. At the ends the clamp shortens that to 0.01
    // on one side, so the centre line is not sampled outside its range.
    Pt a = centre(std::max(0.0, t - 0.01)), b = centre(std::min(1.0, t + 0.01));
    double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    return Pt{-s * dy / l, s * dx / l};
  };
  const int N = 60;
  auto outline = [&](double grow) {
    cairo_new_path(cr);
    for (int i = 0; i <= N; ++i) {
      double t = double(i) / N;
      Pt p = centre(t), n = normal(t);
      double w = width(t) / 2 * grow;
      cairo_line_to(cr, p.x + n.x * w, p.y + n.y * w);
    }
    for (int i = N; i >= 0; --i) {
      double t = double(i) / N;
      Pt p = centre(t), n = normal(t);
      double w = width(t) / 2 * grow;
      cairo_line_to(cr, p.x - n.x * w, p.y - n.y * w);
    }
    cairo_close_path(cr);
  };
  if (!it.feathered) {
    outline(1);
    fill_gradient(cr, lighten(it.colour, 0.12), shade(it.colour, 0.92), shade(it.colour, 0.68), 1.5);
    return;
  }
  // a soft base with hair strokes slanting outwards along it
  outline(0.9);
  set(cr, it.colour, 0.45);
  cairo_fill(cr);
  set(cr, it.colour);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each hair is rooted near the lower edge and ends near the upper one, at the middle of its own
  // 26th of the brow.
  for (int i = 0; i < 26; ++i) {
    double t = (i + 0.5) / 26;
    Pt p = centre(t), n = normal(t);
    double w = width(t) / 2;
    // Staggers the roots in a fixed pattern that repeats after five hairs: off is -0.5, 0, 0.5,
    // -0.25, 0.25, which puts them at 1.0, 0.9, 0.8, 0.95 and 0.85 of the half width.
    double off = ((i * 7) % 5 - 2) / 2.0 * 0.5;
    Pt a{p.x - n.x * w * (0.9 - off * 0.2), p.y - n.y * w * (0.9 - off * 0.2)};
    Pt b{p.x + n.x * w * 0.95 + s * (4 + 6 * t), p.y + n.y * w * 0.95};
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + s * 1, (a.y + b.y) / 2, b.x - s * 2, b.y, b.x, b.y);
  }
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- blush
void blush_one(cairo_t* cr, Pt c, const BlushItem& it) {
  const double s = c.x > kFaceCentre.x ? 1 : -1;
  const Rgb col = it.colour;
  switch (it.look) {
    case BlushLook::Round: soft_spot(cr, c.x, c.y, 42, 34, col, 0.62); break;
    case BlushLook::Oval: soft_spot(cr, c.x + s * 4, c.y, 54, 28, col, 0.62); break;
    case BlushLook::Sweep:
      // Moving to the spot before turning makes it rotate about its own centre; the angle changes
      // sign with the cheek, so both sweeps rise towards the outside.
      cairo_save(cr);
      cairo_translate(cr, c.x + s * 12, c.y + 14);
      cairo_rotate(cr, s * 0.5);
      soft_spot(cr, 0, 0, 58, 22, col, 0.66);
      cairo_restore(cr);
      break;
    case BlushLook::Heart:
      soft_spot(cr, c.x, c.y, 44, 32, col, 0.3);
      // Three shrinking hearts at 28% each give a soft edge: one layer at the rim builds up to
      // about 63% in the middle, from 1 - 0.72 cubed.
      for (double g : {1.0, 0.86, 0.72}) {
        heart_path(cr, c.x, c.y - 2, 22 * g);
        set(cr, col, 0.28);
        cairo_fill(cr);
      }
      break;
    case BlushLook::Star:
      soft_spot(cr, c.x, c.y, 42, 32, col, 0.5);
      star_path(cr, c.x + s * 16, c.y + 12, 17, 7.5, 5, M_PI);
      fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.7), 2);
      star_path(cr, c.x + s * 14, c.y + 15, 5, 2, 5, M_PI);
      set(cr, pal::kWhite, 0.8);
      cairo_fill(cr);
      break;
    case BlushLook::Dots:
      // The smaller disc over the larger one deepens the middle of each dot from 55% to 73%. The
      // offsets are symmetric, so they need no side factor.
      for (Pt d : {Pt{-16, 6}, Pt{0, -6}, Pt{16, 6}}) {
        cairo_arc(cr, c.x + d.x, c.y + d.y, 8.5, 0, 2 * M_PI);
        set(cr, col, 0.55);
        cairo_fill(cr);
        cairo_arc(cr, c.x + d.x, c.y + d.y, 6, 0, 2 * M_PI);
        set(cr, col, 0.4);
        cairo_fill(cr);
      }
      break;
    case BlushLook::Glow:
      soft_spot(cr, c.x, c.y + 2, 62, 44, col, 0.38);
      soft_spot(cr, c.x, c.y, 26, 18, col, 0.5);
      break;
  }
}

// ---------------------------------------------------------------- lips
struct LipForm {
  double hw;      // half width
  double up;      // upper lip height at the bow's peaks
  double dip;     // depth of the cupid's bow
  double low;     // lower lip depth
  double lift;    // corners raised
  double peak_x;  // where the bow's peaks stand from the middle
  double point;   // 0 round lower lip .. 1 pointed (heart)
};

// Ombre and Glossy have no row of their own and get the default outline; they differ in how
// lips_item fills and shines them.
LipForm form_of(LipShape shape) {
  switch (shape) {
    case LipShape::Full: return {52, 23, 5, 26, 4, 13, 0};
    case LipShape::Heart: return {40, 22, 9, 22, 5, 13, 0.9};
    case LipShape::Bow: return {40, 20, 8, 18, 4, 9, 0.2};
    case LipShape::Pout: return {34, 19, 5, 23, 3, 10, 0};
    case LipShape::Wide: return {60, 15, 4, 18, 9, 15, 0};
    case LipShape::Thin: return {48, 11, 3, 12, 5, 12, 0};
    default: return {48, 19, 5, 20, 4, 11, 0};
  }
}

void lips_item(cairo_t* cr, const LipItem& it) {
  // Lip outlines are written for a straight mouth and pass through `bend`, which lifts them as
  // they leave the middle. New outline points must go through it too, or they will not meet the
  // curved edges.
  const LipForm f = form_of(it.shape);
  const double cx = geo::kLips.x, cy = geo::kLips.y, hw = f.hw;
  // Both corners end up above the middle by f.lift plus the bend's rise: for Full that is 4 + 52 *
  // 0.28 = 18.56.
  const Pt l{cx - hw, cy + f.lift}, r{cx + hw, cy + f.lift};
  // the girl's own smile: the corners well above the middle of the mouth
  const SmileBend bend{cr, cx, hw, hw * kSmileRise};
  // Continues the current path, so the path must already stand at the left corner for forward and
  // at the right corner otherwise. Both lips use this curve, which keeps their seam closed.
  auto mouth = [&](const SmileBend& b, bool forward) {  // the meeting line, smiling
    if (forward)
      b.curve_to(cx - hw * 0.5, cy - 1, cx + hw * 0.5, cy - 1, r.x, r.y);
    else
      b.curve_to(cx + hw * 0.5, cy - 1, cx - hw * 0.5, cy - 1, l.x, l.y);
  };
  auto upper = [&](const SmileBend& b) {
    b.move_to(l.x, l.y);
    b.curve_to(l.x + hw * 0.3, cy + f.up * 0.6, cx - f.peak_x - 10, cy + f.up + 1, cx - f.peak_x, cy + f.up);
    b.curve_to(cx - f.peak_x + 5, cy + f.up, cx - 3, cy + f.up - f.dip + 1, cx, cy + f.up - f.dip);
    b.curve_to(cx + 3, cy + f.up - f.dip + 1, cx + f.peak_x - 5, cy + f.up, cx + f.peak_x, cy + f.up);
    b.curve_to(cx + f.peak_x + 10, cy + f.up + 1, r.x - hw * 0.3, cy + f.up * 0.6, r.x, r.y);
    mouth(b, false);
    cairo_close_path(b.cr);
  };
  auto lower = [&](const SmileBend& b) {
    b.move_to(l.x, l.y);
    mouth(b, true);
    // Pulls the lower control points towards the middle as the lip gets more pointed: 25.6 units
    // from it for the default form, 5.8 for Heart.
    const double pc = 1 - f.point;
    b.curve_to(r.x - hw * 0.12, cy - f.low * 0.7, cx + hw * 0.45 * pc + 4, cy - f.low - 1, cx, cy - f.low);
    b.curve_to(cx - hw * 0.45 * pc - 4, cy - f.low - 1, l.x + hw * 0.12, cy - f.low * 0.7, l.x, l.y);
    cairo_close_path(b.cr);
  };
  const Rgb c = it.colour;
  if (it.shape == LipShape::Ombre) {
    for (auto part : {0, 1}) {
      if (part == 0)
        upper(bend);
      else
        lower(bend);
      // The second colour holds from the middle to 45% of the way out and then fades into the main
      // colour at the corner distance hw. Both lips use the same centre, so the fade runs on
      // across the seam.
      cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 4, cx, cy, hw);
      cairo_pattern_add_color_stop_rgb(p, 0, it.second.r, it.second.g, it.second.b);
      cairo_pattern_add_color_stop_rgb(p, 0.45, it.second.r, it.second.g, it.second.b);
      cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      // The context holds its own reference to the pattern, so it can be released here.
      cairo_pattern_destroy(p);
      set(cr, shade(c, 0.6));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  } else {
    upper(bend);
    fill_gradient(cr, shade(c, 0.95), shade(c, 0.82), shade(c, 0.6), 2.5);
    lower(bend);
    fill_gradient(cr, lighten(c, 0.1), shade(c, 0.9), shade(c, 0.6), 2.5);
  }
  // the small smiling mouth line every lip keeps
  bend.move_to(l.x - 2, l.y + 2.5);
  // Drawn after both lips so that it covers their outlines along the seam. It starts 2 units
  // outside the left corner and the short line below carries it 2 past the right one, both ends
  // turned up.
  mouth(bend, true);
  cairo_rel_line_to(cr, 2, 2.5);
  set(cr, shade(c, 0.45));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // one shine on the lower lip; glossy lips shine on both
  if (it.shape == LipShape::Glossy) {
    gloss(cr, cx - 6, cy - f.low * 0.5, hw * 0.45, f.low * 0.2, 0.9);
    // gloss() does not pass through `bend`, so the lift at each peak is worked out by hand. The
    // shine on the lower lip sits close to the middle, where the lift is nearly zero.
    for (double x : {cx - f.peak_x, cx + f.peak_x}) gloss(cr, x, bend.y(x, cy + f.up * 0.6), 8, 3, 0.8);
  } else {
    // Limits keep the shine in proportion: Full is held to 16 wide, and Thin, whose depth would
    // give 2.64, gets 3.
    gloss(cr, cx - 4, cy - f.low * 0.5, std::min(16.0, hw * 0.34), std::max(3.0, f.low * 0.22), 0.65);
  }
}

}  // namespace

void irises(cairo_t* cr, int n) {
  for (Pt e : {kEyeL, kEyeR}) iris_one(cr, e, item(kIris, n));
}

void lashes_open(cairo_t* cr, int n) {
  const LashItem& it = item(kLash, n);
  for (Pt e : {kEyeL, kEyeR}) {
    const double s = side_of(e);
    set(cr, it.colour);
    // The colour has to be set before this call because lash() fills with the current source.
    // lash_line comes last, over the roots of the lashes.
    lashes_on(cr, upper_lid(e), s, it, 1, it.line * 0.6, it.count, it.length, it.spread);
    // Negative signs send these lashes down and start them one unit inside the opening. They are
    // 60% as long as the upper ones, and an item whose `lower` is 0 has none.
    if (it.lower > 0) lashes_on(cr, lower_lid(e), s, it, -1, -1, it.lower, it.length * 0.6, 0.55);
    lash_line(cr, e, it);
  }
}

// Uses the same item as lashes_open on the closed curve: the upper lashes point down at three
// quarters of their length, and the separate lower row is left out.
void lashes_closed(cairo_t* cr, int n) {
  const LashItem& it = item(kLash, n);
  for (Pt e : {kEyeL, kEyeR}) {
    const double s = side_of(e);
    const Bezier b = closed_line(e);
    set(cr, it.colour);
    // lashes hang down from the shut lid
    lashes_on(cr, b, s, it, -1, 1, it.count, it.length * 0.75, it.spread);
    cairo_move_to(cr, b.a.x, b.a.y);
    cairo_curve_to(cr, b.b.x, b.b.y, b.c.x, b.c.y, b.d.x, b.d.y);
    // Extends the same path before the stroke, so lid line and wing form one stroke with a round
    // join between them.
    if (it.wing > 0) cairo_line_to(cr, b.d.x + s * it.wing * 0.8, b.d.y + it.wing * 0.45);
    cairo_set_line_width(cr, std::max(5.0, it.line * 0.9));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void eye_shadow(cairo_t* cr, int n) {
  for (Pt e : {kEyeL, kEyeR}) shadow_one(cr, e, item(kShadow, n));
}

void brows(cairo_t* cr, int n) {
  for (Pt c : {kBrowL, kBrowR}) brow_one(cr, c, item(kBrow, n));
}

void blush(cairo_t* cr, int n) {
  for (Pt c : {kCheekL, kCheekR}) blush_one(cr, c, item(kBlush, n));
}

void lips(cairo_t* cr, int n) { lips_item(cr, item(kLips, n)); }

}  // namespace art::makeup
