// The makeup level's items at the full-length girl's scale: irises, lashes
// and their closed twins, brows, lips, blush and eye shadow here, necklaces
// and earrings in dressup_jewels.cpp; each with the colour and style of the
// close-up item of the same number. Number 0 is a transparent picture where
// "none" is allowed.
#include <cmath>

#include "dressup.h"
#include "dressup_twins.h"
#include "families.h"
#include "makeup_draw.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::du {
using namespace geo;
using namespace makeup;

namespace {

// Drawing code loops over this pair and draws both eyes with one set of formulas, so a change to a
// shape reaches the left and right eye together.
constexpr Pt kEyes[2] = {kBodyEyeL, kBodyEyeR};
// Turns the mirroring into a sign: an x offset multiplied by it points away from the face's centre
// line on both sides, and a negative one points towards the nose. A point exactly on kCx counts as
// -1.
double side_of(Pt c) { return c.x > kCx ? 1 : -1; }

// A point of the upper lid's curve, t 0 at the inner corner .. 1 outer.
Pt upper_lid(Pt c, double t) {
  // A cubic curve whose two inner control points share a height reaches three quarters of that
  // height at its middle. Dividing kEyeTop by 0.75 therefore puts the top of the lid at c.y +
  // kEyeTop, because the 1 below and 1 above at the two ends cancel out at t 0.5.
  const double s = side_of(c), hw = kEyeW / 2, top = kEyeTop / 0.75;
  Pt p0{c.x - s * hw, c.y - 1}, p1{c.x - s * (hw - 2), c.y + top}, p2{c.x + s * (hw - 2), c.y + top},
      p3{c.x + s * hw, c.y + 1};
  const double u = 1 - t;
  // The usual cubic Bezier weights, written out so that lashes and liner can ask for a single
  // point on the lid. At t 0 it gives the inner corner and at t 1 the outer one, which sits 2
  // higher.
  return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
          u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// ---------------------------------------------------------------- eyes
void irises(cairo_t* cr, const IrisItem& it) {
  for (Pt c : kEyes) {
    // The clip set below can be widened again only by restoring. Without this save and its
    // restore, the second eye would be clipped to the first eye's opening as well and would
    // vanish.
    cairo_save(cr);
    eye_space(cr, c);
    eye_opening(cr, c, 0.6);
    cairo_clip(cr);
    const Pt ic{c.x, c.y + 1};
    const double r = kIrisR;
    iris_ball(cr, ic, r, it.colour, {2, 0.5, 0.35, 0.7, 0.65, 0.45, 1.1});
    if (it.look == IrisLook::Rays) {
      set(cr, lighten(it.colour, 0.5), 0.8);
      cairo_set_line_width(cr, 0.8);
      // Ten spokes 36 degrees apart, collected in one path and stroked once. They start at radius
      // 3.8, just outside the pupil of 3.4 drawn later, so their inner ends stay visible.
      for (int k = 0; k < 10; ++k) {
        double a = k * M_PI / 5;
        cairo_move_to(cr, ic.x + std::cos(a) * 3.8, ic.y + std::sin(a) * 3.8);
        cairo_line_to(cr, ic.x + std::cos(a) * 6.8, ic.y + std::sin(a) * 6.8);
      }
      cairo_stroke(cr);
    } else if (it.look == IrisLook::Ring) {
      cairo_arc(cr, ic.x, ic.y, 5.6, 0, 2 * M_PI);
      set(cr, lighten(it.colour, 0.55), 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // The dark rim's centre line is pulled in by 0.9. With a width of 1.4 it covers r - 1.6 to r
      // - 0.2 and so stays inside the iris.
      cairo_arc(cr, ic.x, ic.y, r - 0.9, 0, 2 * M_PI);
      set(cr, shade(it.colour, 0.4), 0.9);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    } else if (it.look == IrisLook::Flower) {
      for (int k = 0; k < 6; ++k) {
        const double a = M_PI / 6 + k * M_PI / 3;
        // Without a new sub-path cairo would join the end of one petal's circle to the start of
        // the next with a straight line. The six circles are filled in one go, so their overlaps
        // don't become more opaque than the rest.
        cairo_new_sub_path(cr);
        cairo_arc(cr, ic.x + std::cos(a) * 3.3, ic.y + std::sin(a) * 3.3, 2.6, 0, 2 * M_PI);
      }
      set(cr, lighten(it.colour, 0.5), 0.85);
      cairo_fill(cr);
    }
    // The pupil comes after the pattern and hides its middle. The flower's petals reach 3.3 + 2.6
    // = 5.9 from the centre, so the part between 3.4 and 5.9 remains as the visible blossom.
    cairo_arc(cr, ic.x, ic.y, 3.4, 0, 2 * M_PI);
    set(cr, hex(0x1E1020));
    cairo_fill(cr);
    // highlights: big top-left, small bottom-right
    set(cr, pal::kWhite);
    // Heart and Sparkle differ from a plain iris only in this highlight; the other looks have
    // already drawn their pattern and take the round dot. The y axis points up here, so adding 3
    // moves the highlight towards the upper lid.
    if (it.look == IrisLook::Heart)
      heart_path(cr, ic.x - 3, ic.y + 3, 2.6);
    else if (it.look == IrisLook::Sparkle)
      star_path(cr, ic.x - 3, ic.y + 3, 3.6, 1.1, 4);
    else
      cairo_arc(cr, ic.x - 2.8, ic.y + 3, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, ic.x + 3, ic.y - 2.8, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    // the upper lid's shadow on the eye
    lid_shadow(cr, c.y + kEyeTop, 6);
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------- lashes
void lash_stroke(cairo_t* cr, Pt root, double dir, double len, double curl, double w) {
  // a tapered lash leaving the lid in direction `dir` (radians), curling
  // further outward along its length
  const double a1 = dir, a2 = dir + curl;
  // The lash bends at 55% of its length, and the tip lies another 50% further on in the curled
  // direction. With no curl it is therefore 1.05 times `len` long.
  Pt m{root.x + std::cos(a1) * len * 0.55, root.y + std::sin(a1) * len * 0.55};
  Pt tip{m.x + std::cos(a2) * len * 0.5, m.y + std::sin(a2) * len * 0.5};
  // Half the root width, measured at right angles to the starting direction. The outline runs up
  // one side with this offset shrinking to 0.6 and 0.3 of itself, meets at the tip with no width,
  // and returns on the other side.
  const double nx = -std::sin(a1) * w / 2, ny = std::cos(a1) * w / 2;
  cairo_move_to(cr, root.x + nx, root.y + ny);
  cairo_curve_to(cr, m.x + nx * 0.6, m.y + ny * 0.6, m.x + nx * 0.3, m.y + ny * 0.3, tip.x, tip.y);
  cairo_curve_to(cr, m.x - nx * 0.3, m.y - ny * 0.3, m.x - nx * 0.6, m.y - ny * 0.6, root.x - nx, root.y - ny);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// At this size a lash is a few pixels: drawn wide at the root and a little
// longer than the close-up's quarter, it reads on the deepest skin too.
constexpr double kBodyLashWidth = 2.1;

void upper_lashes(cairo_t* cr, const LashItem& l) {
  // Item lengths are in close-up units. A length of 20 becomes about 6.1 here, while 10 would give
  // 3.0 and is raised to 3.6 so that short styles still show.
  const double len = std::max(3.6, l.length / 3.3);
  for (Pt c : kEyes) {
    cairo_save(cr);
    eye_space(cr, c);
    const double s = side_of(c);
    set(cr, l.colour);
    // a thicker line on top of the liner for the bold styles
    if (l.line > 5.5) {
      // The extra grows from 0.125 just above the threshold; a line of 7 gives 0.5 and a stroke
      // 1.5 wide. The path also rises by up to this amount towards the outer corner, so the line
      // lifts away from the lid as it goes out.
      const double extra = (l.line - 5) / 4;
      cairo_move_to(cr, upper_lid(c, 0.05).x, upper_lid(c, 0.05).y + 0.6);
      for (int i = 1; i <= 10; ++i) {
        Pt q = upper_lid(c, 0.05 + 0.95 * i / 10);
        cairo_line_to(cr, q.x, q.y + 0.6 + extra * i / 10);
      }
      cairo_set_line_width(cr, 1 + extra);
      cairo_stroke(cr);
    }
    if (l.wing > 0) {
      Pt o = upper_lid(c, 1);
      const double wl = l.wing / 4;
      // The wing is a small triangle that starts 3 inside the outer corner, so it grows out of the
      // liner with no gap. A wing of 8 gives wl 2 and puts the tip 2 outward and 2.6 above the
      // corner.
      cairo_move_to(cr, o.x - s * 3, o.y + 2.5);
      cairo_line_to(cr, o.x + s * wl, o.y + wl * 0.55 + 1.5);
      cairo_line_to(cr, o.x - s * 1, o.y - 0.5);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    for (int i = 0; i < l.count; ++i) {
      // Spreads the roots evenly over the outer `spread` part of the lid, ending at the outer
      // corner. Five lashes with a spread of 0.8 land at 0.2, 0.4, 0.6, 0.8 and 1. A single lash
      // takes the corner itself, which also avoids dividing by zero.
      double t = 1 - l.spread + l.spread * (l.count == 1 ? 1 : double(i) / (l.count - 1));
      // Keeps roots off the exact corners, where the lid has no height left; the last lash of a
      // row thus sits at 0.98 instead of 1.
      t = std::clamp(t, 0.08, 0.98);
      Pt root = upper_lid(c, t);
      // lashes lean outward more towards the outer corner
      double dir = M_PI / 2 - s * (0.25 + t * 0.9);
      double ll = len * (0.65 + 0.35 * t);
      // The curl has the same sign as the lean in `dir`, so the tip turns further outward on both
      // eyes. The root is raised by 0.5 so that it starts on the lid line rather than under it.
      lash_stroke(cr, {root.x, root.y + 0.5}, dir, ll, -s * l.curl * 0.6, kBodyLashWidth);
    }
    for (int i = 0; i < l.lower; ++i) {
      double t = 0.45 + 0.5 * (l.lower == 1 ? 1 : double(i) / (l.lower - 1));
      // The lower lid is approximated by a parabola: deepest where t is 0.5 and shallow towards
      // the corner. At t 0.95 the bracket is 1 - 0.81 = 0.19 of the full depth. The factor 0.9 on
      // x keeps the roots inside the eye's width.
      Pt root{c.x + s * (t * 2 - 1) * kEyeW / 2 * 0.9, c.y - kEyeBottom * (1 - std::pow(t * 2 - 1, 2)) * 0.95 - 0.5};
      lash_stroke(cr, root, -M_PI / 2 - s * (0.2 + t * 0.5), len * 0.4, 0, kBodyLashWidth * 0.7);
    }
    cairo_restore(cr);
  }
}

void closed_lashes(cairo_t* cr, const LashItem& l) {
  // the same lashes hanging down from the closed lid's lower edge
  const double len = std::max(3.6, l.length / 3.3) + 2.5;
  for (Pt c : kEyes) {
    cairo_save(cr);
    eye_space(cr, c);
    const double s = side_of(c);
    set(cr, l.colour);
    // At most eight lashes hang from the closed lid, however dense the open style is. The lower
    // bound of 3 also keeps n - 1 from becoming zero in the division below.
    const int n = std::max(3, std::min(l.count, 8));
    for (int i = 0; i < n; ++i) {
      double t = 1 - l.spread + l.spread * (double(i) / (n - 1));
      t = std::clamp(t, 0.15, 0.95);
      double x = c.x + s * (t * 2 - 1) * 16;
      // u runs from 0 to 1 across a lid 34 wide, and 4u(1 - u) peaks at 1 in the middle, where the
      // edge hangs kClosedLidLow below the eye's centre. u isn't mirrored for the left eye and
      // needn't be, as the parabola is symmetrical.
      double u = (x - (c.x - 17)) / 34;
      double y = c.y - kClosedLidLow * 4 * u * (1 - u) + 0.5;
      lash_stroke(cr, {x, y}, -M_PI / 2 + s * (0.3 + t * 0.5), len * (0.7 + 0.3 * t), s * l.curl * 0.4, kBodyLashWidth);
    }
    if (l.wing > 0) {
      Pt o{c.x + s * 16, c.y + 1.5};
      cairo_move_to(cr, o.x - s * 3, o.y + 0.5);
      cairo_line_to(cr, o.x + s * l.wing / 5, o.y - 1);
      cairo_line_to(cr, o.x - s * 2, o.y - 2);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------- brows
void brow_one(cairo_t* cr, const BrowItem& b, Pt c) {
  // Brow items are measured at close-up size; this factor brings their length, thickness, arch and
  // tilt to a quarter. Peak and taper are proportions and are used as they are.
  const double k = 0.25;
  {
    const double s = side_of(c);
    // A thickness below 8 would shrink to less than 2 and is held at 2, so thin brows stay
    // visible. A length of 80 gives a half-length of 10.
    const double hl = b.length * k / 2, th = std::max(2.0, b.thick * k), arch = b.arch * k, tilt = b.tilt * k;
    Pt inner{c.x - s * hl, c.y - tilt / 2}, outer{c.x + s * hl, c.y + tilt / 2};
    const double px = inner.x + (outer.x - inner.x) * b.peak;
    // The peak is measured from the average height of the two ends, so tilting the brow doesn't
    // change how high its arch rises above that average.
    const double py = (inner.y + outer.y) / 2 + arch + 1;
    if (b.feathered) {
      set(cr, b.colour, 0.9);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0; i < 12; ++i) {
        double t = i / 11.0;
        double x = inner.x + (outer.x - inner.x) * t;
        // The hairs follow a quarter sine from the inner end up to py at `peak`, then a straight
        // line down to the outer end: at t 1 the second term subtracts exactly py - outer.y. Peak
        // must lie strictly between 0 and 1, because both halves divide by a distance to one of
        // those limits.
        double y = inner.y + (py - inner.y) * std::sin(std::min(1.0, t / b.peak) * M_PI / 2) -
                   std::max(0.0, t - b.peak) / (1 - b.peak) * (py - outer.y);
        // Hair height falls evenly from `th` at the inner end to th * taper at the outer end.
        double h = th * (1 - (1 - b.taper) * t);
        cairo_move_to(cr, x - s * 1, y - h / 2);
        cairo_line_to(cr, x + s * 1.2, y + h / 2);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
      }
      return;
    }
    // The solid brow is outlined along its lower edge to the outer end and back along the upper
    // edge. The last curve bulges slightly past the inner end to round it off.
    cairo_move_to(cr, inner.x, inner.y - th / 2);
    cairo_curve_to(cr, px - s * 3, py - th * 0.5, px + s * 1, py - th * 0.5, outer.x, outer.y - th * b.taper * 0.3);
    cairo_curve_to(cr, px + s * 1, py + th * b.taper, px - s * 3, py + th * 0.55, inner.x, inner.y + th / 2);
    cairo_curve_to(cr, inner.x - s * 1.2, inner.y + 1, inner.x - s * 1.2, inner.y - 1, inner.x, inner.y - th / 2);
    cairo_close_path(cr);
    fill_gradient(cr, lighten(b.colour, 0.1), shade(b.colour, 0.95), shade(b.colour, 0.7), 0.8);
  }
}

void brows(cairo_t* cr, const BrowItem& b) {
  for (Pt c : {du::kBrowL, du::kBrowR}) {
    // Scaling happens about the brow's own centre, so brow_one can keep using that centre's
    // coordinates. Restoring stops the first brow's transform from being applied to the second.
    cairo_save(cr);
    around(cr, c, kBrowScale);
    brow_one(cr, b, c);
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------- lips
void lips_at_scale(cairo_t* cr, const LipItem& l) {
  const Pt m = kBodyLips;
  // Half width, heights of the upper and lower lip, and depth of the dip in the middle. Glossy and
  // Ombre keep these defaults and get their look from the highlights and the second colour further
  // down.
  double hw = 12, up = 5.5, low = 6.5, bow = 1.2;
  switch (l.shape) {
    case LipShape::Full: hw = 13, up = 6.5, low = 8; break;
    case LipShape::Heart: hw = 9, up = 6, low = 7, bow = 2.4; break;
    case LipShape::Bow: hw = 9.5, up = 5.5, low = 5.5, bow = 2.6; break;
    case LipShape::Pout: hw = 8.5, up = 6, low = 7.5; break;
    case LipShape::Wide: hw = 15, up = 4.5, low = 6; break;
    case LipShape::Thin: hw = 12, up = 3, low = 3.6; break;
    default: break;
  }
  const double smile = l.shape == LipShape::Wide ? 3.5 : 2.2;  // corners lifted
  // the girl's own smile, as on the close-up
  const SmileBend bend{cr, m.x, hw, hw * kSmileRise};
  auto upper = [&](const SmileBend& b) {
    b.move_to(m.x - hw, m.y + smile);
    b.curve_to(m.x - hw * 0.7, m.y + up * 0.7, m.x - hw * 0.45, m.y + up + bow * 0.3, m.x - hw * 0.25, m.y + up);
    // The two peaks stand at `up`, and the centre dips by `bow`: 5.5 - 1.2 = 4.3 for the default
    // shape, 6 - 2.4 = 3.6 for the heart.
    b.curve_to(m.x - hw * 0.1, m.y + up, m.x - 1, m.y + up - bow, m.x, m.y + up - bow);
    b.curve_to(m.x + 1, m.y + up - bow, m.x + hw * 0.1, m.y + up, m.x + hw * 0.25, m.y + up);
    b.curve_to(m.x + hw * 0.45, m.y + up + bow * 0.3, m.x + hw * 0.7, m.y + up * 0.7, m.x + hw, m.y + smile);
    // Returns along the mouth line. It has the same ends and control points as the lower lip's
    // first curve, in the opposite direction, so the two lips share an edge; change both together
    // or a gap or overlap appears.
    b.curve_to(m.x + hw * 0.5, m.y - 0.6, m.x - hw * 0.5, m.y - 0.6, m.x - hw, m.y + smile);
    cairo_close_path(b.cr);
  };
  auto lower = [&](const SmileBend& b) {
    b.move_to(m.x - hw, m.y + smile);
    b.curve_to(m.x - hw * 0.5, m.y - 0.6, m.x + hw * 0.5, m.y - 0.6, m.x + hw, m.y + smile);
    if (l.shape == LipShape::Heart) {
      // Control points drawn in towards the centre and above the lowest point make the heart's
      // lower lip narrow to a tip. In the other branch they lie level with that point, which gives
      // a smooth rounded bottom.
      b.curve_to(m.x + hw * 0.8, m.y - low * 0.6, m.x + hw * 0.2, m.y - low * 0.9, m.x, m.y - low);
      b.curve_to(m.x - hw * 0.2, m.y - low * 0.9, m.x - hw * 0.8, m.y - low * 0.6, m.x - hw, m.y + smile);
    } else {
      b.curve_to(m.x + hw * 0.8, m.y - low * 0.9, m.x + hw * 0.4, m.y - low, m.x, m.y - low);
      b.curve_to(m.x - hw * 0.4, m.y - low, m.x - hw * 0.8, m.y - low * 0.9, m.x - hw, m.y + smile);
    }
    cairo_close_path(b.cr);
  };
  const Rgb c = l.colour;
  upper(bend);
  fill_gradient(cr, shade(c, 0.95), shade(c, 0.85), shade(c, 0.62), 1);
  lower(bend);
  fill_gradient(cr, lighten(c, 0.08), shade(c, 0.92), shade(c, 0.62), 1);
  if (l.shape == LipShape::Ombre) {
    soft_spot(cr, m.x, m.y + 0.5, hw * 0.55, (up + low) * 0.4, l.second, 0.9);
  }
  // the smiling mouth line
  bend.move_to(m.x - hw - 0.6, m.y + smile + 0.6);
  // The line reaches 0.6 past both corners and is drawn after the fills, so it covers the seam
  // between the lips.
  bend.curve_to(m.x - hw * 0.5, m.y - 0.6, m.x + hw * 0.5, m.y - 0.6, m.x + hw + 0.6, m.y + smile + 0.6);
  set(cr, shade(c, 0.48));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  const double ga = l.shape == LipShape::Glossy ? 0.9 : 0.65;
  gloss(cr, m.x - 1.5, m.y - low * 0.55, hw * 0.32, 1.3, ga);
  if (l.shape == LipShape::Glossy) gloss(cr, m.x - hw * 0.4, m.y + up * 0.55, hw * 0.18, 0.9, 0.8);
}

void lips(cairo_t* cr, const LipItem& l) {
  cairo_save(cr);
  around(cr, kBodyLips, kLipScale);
  lips_at_scale(cr, l);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- blush
void blush(cairo_t* cr, const BlushItem& b) {
  const Rgb c = b.colour;
  for (Pt p : {du::kCheekL, du::kCheekR}) {
    const double s = side_of(p);
    cairo_save(cr);
    around(cr, p, kBlushScale);
    // The soft spots are drawn first and crisp shapes such as the heart, star and dots go on top,
    // so the shape stays readable while the cheek still looks flushed around it.
    switch (b.look) {
      case BlushLook::Round: soft_spot(cr, p.x, p.y, 11, 9, c, 0.6); break;
      case BlushLook::Oval: soft_spot(cr, p.x, p.y, 14, 8, c, 0.6); break;
      case BlushLook::Sweep:
        cairo_save(cr);
        // Moving the origin to the spot first makes the rotation turn it in place. The angle,
        // about 26 degrees, changes sign with the side, so the sweep rises outward on both cheeks.
        cairo_translate(cr, p.x + s * 2, p.y + 2);
        cairo_rotate(cr, s * 0.45);
        soft_spot(cr, 0, 0, 16, 6, c, 0.62);
        cairo_restore(cr);
        break;
      case BlushLook::Heart:
        soft_spot(cr, p.x, p.y, 12, 9, c, 0.28);
        heart_path(cr, p.x, p.y - 1, 4.4);
        set(cr, c, 0.75);
        cairo_fill(cr);
        break;
      case BlushLook::Star:
        soft_spot(cr, p.x, p.y, 12, 9, c, 0.4);
        star_path(cr, p.x + s * 3, p.y + 2, 4.2, 1.8, 5);
        set(cr, c, 0.85);
        cairo_fill(cr);
        break;
      case BlushLook::Dots:
        soft_spot(cr, p.x, p.y, 11, 8, c, 0.25);
        for (auto [dx, dy] : {std::pair{-3.5, 1.5}, {3.5, 1.5}, {0.0, -2.5}}) {
          cairo_arc(cr, p.x + dx, p.y + dy, 1.6, 0, 2 * M_PI);
          set(cr, c, 0.85);
          cairo_fill(cr);
        }
        break;
      case BlushLook::Glow:
        soft_spot(cr, p.x, p.y, 16, 12, c, 0.35);
        soft_spot(cr, p.x, p.y, 7, 5, c, 0.6);
        break;
    }
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------- eye shadow
void eye_shadow(cairo_t* cr, const ShadowItem& e) {
  for (Pt c : kEyes) {
    cairo_save(cr);
    eye_space(cr, c);
    const double s = side_of(c);
    switch (e.look) {
      case ShadowLook::Lid: soft_spot(cr, c.x, c.y + 6, 19, 13, e.colour, 0.75); break;
      case ShadowLook::Smoky:
        soft_spot(cr, c.x, c.y + 8, 21, 15, e.colour, 0.45);
        // The darker, flatter spot goes over the wide haze and sits closer to the eye, so the
        // colour fades upward from the lid.
        soft_spot(cr, c.x, c.y + 4, 18, 9, shade(e.colour, 0.7), 0.8);
        break;
      case ShadowLook::Wing:
        soft_spot(cr, c.x, c.y + 5, 17, 11, e.colour, 0.6);
        cairo_save(cr);
        cairo_translate(cr, c.x + s * 13, c.y + 8);
        cairo_rotate(cr, s * 0.5);
        soft_spot(cr, 0, 0, 12, 6, e.colour, 0.8);
        cairo_restore(cr);
        break;
      case ShadowLook::TwoTone:
        // The first colour lies on the nose side and the second on the outer side of both eyes.
        // Their centres are 15 apart with a reach of 12 each, so they blend in the middle.
        soft_spot(cr, c.x - s * 7, c.y + 6, 12, 12, e.colour, 0.75);
        soft_spot(cr, c.x + s * 8, c.y + 6, 12, 12, e.second, 0.75);
        break;
      case ShadowLook::Glitter: {
        soft_spot(cr, c.x, c.y + 6, 19, 13, e.colour, 0.6);
        // The glitter is seeded from the eye's x position, so each eye has its own scatter and no
        // clock or shared random state is involved. That position must not be negative for the
        // conversion to be valid.
        Dice d(uint32_t(c.x));
        for (int i = 0; i < 8; ++i) {
          cairo_arc(cr, c.x + d.range(-15, 15), c.y + d.range(9, 17), d.range(0.6, 1.2), 0, 2 * M_PI);
          set(cr, pal::kWhite, 0.95);
          cairo_fill(cr);
        }
        break;
      }
      case ShadowLook::Halo:
        soft_spot(cr, c.x, c.y + 6, 19, 12, lighten(e.colour, 0.3), 0.45);
        soft_spot(cr, c.x - s * 12, c.y + 5, 8, 9, shade(e.colour, 0.8), 0.75);
        soft_spot(cr, c.x + s * 13, c.y + 6, 8, 9, shade(e.colour, 0.8), 0.75);
        break;
    }
    cairo_restore(cr);
  }
}

// A numbered family of the catalogue, drawn from its table of items: on the
// eye line's canvas or on the full-length canvas.
template <class T, std::size_t N>
void family(Catalog& cat, const catalogue::Family& f, const T (&table)[N], void (*draw)(cairo_t*, const T&)) {
  // Stops the build if a table and the catalogue disagree on the number of items, so an item added
  // in one place cannot be forgotten in the other.
  static_assert(int(N) == catalogue::makeup::kItems);
  const Layer& l = f.centre == catalogue::makeup::kBodyEyeLine ? kBodyEyeLine : kBody;
  // The drawing callback holds the table by reference and looks the item up when a picture is
  // drawn. The table must therefore outlive the catalogue's use of the callback; a local array
  // would not do.
  add_layer_family(cat, f, l.w, l.h, [&table, draw](cairo_t* cr, int n) { draw(cr, item(table, n)); });
}

}  // namespace

void add_makeup_twins(Catalog& cat) {
  namespace mk = catalogue::makeup;
  cat.section("dressup_makeup", kSource);
  family(cat, mk::kEyes.twin, kIris, irises);
  family(cat, mk::kEyelashes.twin, kLash, upper_lashes);
  // Uses the same table as the open lashes above, so a given number means the same style whether
  // the eyes are open or shut.
  family(cat, mk::kBodyClosedLashes, kLash, closed_lashes);
  family(cat, mk::kEyeShadow.twin, kShadow, eye_shadow);
  family(cat, mk::kEyebrows.twin, kBrow, brows);
  family(cat, mk::kLips.twin, makeup::kLips, lips);
  family(cat, mk::kBlush.twin, kBlush, blush);
  cat.section("dressup_jewellery", kSource);
  family(cat, mk::kNecklace.twin, makeup::kNecklace, necklace_twin);
  family(cat, mk::kEarrings.twin, kEarring, earrings_twin);
}

}  // namespace art::du
