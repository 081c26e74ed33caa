// The full-length girl of the dress-up level: three girls in a plain slip
// without hair, their eyes-shut twins, the eye whites and the lid liner that
// every girl shares, and the shape helpers the garments fit themselves to.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

// ---------------------------------------------------------------- paths
void head_outline(cairo_t* cr) {
  // Starting a new sub path keeps cairo from drawing a line from an earlier point to the arc. The
  // half circle runs from the right side over the top to the left, since y points up in design
  // units, and kSkullRy makes it end exactly at kBodyHeadTopY. The restore comes before any
  // painting, so the squashed scale shapes the path but not the pen.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kSkull.x, kSkull.y);
  cairo_scale(cr, kSkullRx, kSkullRy);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  // full round cheeks down to a broad round chin
  const double l = kSkull.x - kSkullRx, r = kSkull.x + kSkullRx;
  // Picks up where the arc stopped, at the left side. The first control point lies straight below
  // that end and the second lies level with the chin, so the outline has no corner at the temple
  // or at the chin; the next curve mirrors it back up.
  cairo_curve_to(cr, l, 812, kCx - 50, kBodyChinY, kCx, kBodyChinY);
  cairo_curve_to(cr, kCx + 50, kBodyChinY, r, 812, r, kSkull.y);
  cairo_close_path(cr);
}

// The full-length girl's small eye: corners nearly level.
constexpr EyeShape kBodyEye{kEyeW, kEyeTop, kEyeBottom, 1, -1, 0, 2, 3};

void eye_opening(cairo_t* cr, Pt c, double grow) { eye_opening_path(cr, c, c.x > kCx, kBodyEye, grow); }

// n is the unit normal to the left of the direction a to b. For a (0,0), b (10,0), wa 4 and wb 2
// the path goes from (0,-2) to (10,-1), round through (11,0) to (10,1), back to (0,2) and round
// through (-2,0). The round ends therefore reach half a width past a and b, which lets tubes
// sharing a joint overlap there.
void tube(cairo_t* cr, Pt a, Pt b, double wa, double wb) {
  const double th = std::atan2(b.y - a.y, b.x - a.x), ra = wa / 2, rb = wb / 2;
  const double nx = std::cos(th + M_PI / 2), ny = std::sin(th + M_PI / 2);
  // wound the way ellipses are, so that a tube and the ovals it joins fill
  // as one shape
  cairo_new_sub_path(cr);
  cairo_move_to(cr, a.x - nx * ra, a.y - ny * ra);
  cairo_line_to(cr, b.x - nx * rb, b.y - ny * rb);
  cairo_arc(cr, b.x, b.y, rb, th - M_PI / 2, th + M_PI / 2);
  cairo_line_to(cr, a.x + nx * ra, a.y + ny * ra);
  cairo_arc(cr, a.x, a.y, ra, th + M_PI / 2, th + 1.5 * M_PI);
  cairo_close_path(cr);
}

// The pose is read from the points alone: a hand above its wrist is the waving one. kArmL (hand
// 695, wrist 670) gets a tilted upright thumb at (247.5, 694); kArmR (hand 532, wrist 544) gets a
// flat one at about (399, 543). Level points count as the hand at the waist.
Thumb thumb_of(const Arm& a) {
  if (a.hand.y > a.wrist.y) return {{a.hand.x + kHandR * 0.75, a.hand.y - 1}, 0.75, 5.5, 9.5};
  return {{a.hand.x - 5, a.hand.y + kHandR * 0.6}, 0, 9.5, 5.5};
}

// Adds two overlapping ovals to the current path and leaves the painting to the caller. Because
// they overlap, they need the winding fill rule; with even-odd the overlap would become a hole.
// grow enlarges the radii and moves no centre.
void hand_path(cairo_t* cr, const Arm& a, double grow) {
  // the waving hand is an open mitten, the thumb standing out towards the
  // head; the hand at the waist is a mitten closed round what it holds,
  // the thumb on top
  if (a.hand.y > a.wrist.y)
    ellipse(cr, a.hand.x, a.hand.y + 3, kHandR * 0.82 + grow, kHandR * 1.05 + grow);
  else
    ellipse(cr, a.hand.x, a.hand.y, kHandR + grow, kHandR * 0.85 + grow);
  const Thumb t = thumb_of(a);
  cairo_save(cr);
  cairo_translate(cr, t.c.x, t.c.y);
  cairo_rotate(cr, t.turn);
  ellipse(cr, 0, 0, t.rx + grow, t.ry + grow);
  cairo_restore(cr);
}

// grow is a distance on each side, so the tube widths take it twice while hand_path takes it once.
// Both tubes have the same width at the wrist, 27.2 when grow is 0, so the arm narrows from 32 to
// 18 without a step.
void forearm_path(cairo_t* cr, const Arm& a, double grow) {
  tube(cr, a.elbow, a.wrist, kForearmW + grow * 2, kForearmW * 0.85 + grow * 2);
  tube(cr, a.wrist, a.hand, kForearmW * 0.85 + grow * 2, kHandR + grow * 2);
  hand_path(cr, a, grow);
}

// DEST_OUT erases what is already on the target wherever the new shape is opaque, so only the
// opacity of the white matters, not its hue. Call it after the garment is painted: anything drawn
// later over the arm stays. It erases from whatever target is current, so that should hold the
// garment and not the girl.
void cut_front_arm(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set(cr, pal::kWhite);
  // the forearm, from just past the elbow, and the hand
  Pt from{kArmR.elbow.x - 2, kArmR.elbow.y - 4};
  // The extra 2 in the widths is 1 unit on each side, the same margin as the grow of 1 given to
  // the hand below.
  tube(cr, from, kArmR.wrist, kForearmW + 2, kForearmW * 0.85 + 2);
  cairo_fill(cr);
  hand_path(cr, kArmR, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Finds the two keys around y and blends between them; below 460 it stays at 50 and above 700 at
// 64. Halfway between hip and waist, y 535 gives 50, while y 517.5 has t 0.25, eased to about
// 0.156, and gives about 54.1.
double body_half_width(double y) {
  struct K {
    double y, hw;
  };
  // Keys must rise strictly in y: the search takes the first key at or above y, and two equal
  // heights would divide by zero.
  static const K keys[] = {{460, 50}, {500, kHipHalf}, {570, kWaistHalf}, {640, 56}, {680, kChestHalf}, {700, 64}};
  if (y <= keys[0].y) return keys[0].hw;
  for (size_t i = 1; i < std::size(keys); ++i)
    if (y <= keys[i].y) {
      double t = (y - keys[i - 1].y) / (keys[i].y - keys[i - 1].y);
      // The easing has zero slope at both ends, so the width passes through each key without a
      // kink.
      t = t * t * (3 - 2 * t);
      return keys[i - 1].hw + (keys[i].hw - keys[i - 1].hw) * t;
    }
  return keys[std::size(keys) - 1].hw;
}

// ---------------------------------------------------------------- drawing
namespace {

Rgb outline_of(Rgb skin) { return shade(skin, 0.62); }

// Shapes of one body part, outlined as one silhouette: first every shape
// grown by the outline, then every shape in the fill.
void silhouette(cairo_t* cr, const std::vector<std::function<void(cairo_t*)>>& parts, Rgb fill, Rgb line,
                double w = 3) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The pen is twice w wide and centred on the edge, so w of it lies outside the shape. The second
  // pass covers the inner half as well as every line that crosses a neighbouring part, which is
  // why all parts must be outlined before the first is filled. Each part is called twice and must
  // build the same path both times, without painting or leaving cairo state changed.
  for (const auto& p : parts) {
    p(cr);
    set(cr, line);
    cairo_set_line_width(cr, w * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  set(cr, fill);
  for (const auto& p : parts) {
    p(cr);
    cairo_fill(cr);
  }
}

// Both legs and both feet go into one silhouette call, so no outline shows across the knees or
// ankles. The lambdas keep pointers to the namespace constants, not to locals.
void legs(cairo_t* cr, Rgb skin) {
  std::vector<std::function<void(cairo_t*)>> parts;
  for (const Leg* l : {&kLegL, &kLegR}) {
    parts.push_back([l](cairo_t* c) { tube(c, l->hip, l->knee, kThighW, kKneeW); });
    // a soft calf below the knee
    parts.push_back([l](cairo_t* c) {
      // The calf point lies 35% of the way from knee to ankle, for the left leg at about (354,
      // 208). The leg widens from 44 to 49 there, then narrows to 30 at the ankle.
      const Pt calf{l->knee.x + (l->ankle.x - l->knee.x) * 0.35, l->knee.y + (l->ankle.y - l->knee.y) * 0.35};
      tube(c, l->knee, calf, kKneeW, kKneeW + 5);
      tube(c, calf, l->ankle, kKneeW + 5, kAnkleW);
    });
    // a round knee
    parts.push_back([l](cairo_t* c) { ellipse(c, l->knee.x, l->knee.y, kKneeW / 2 + 4, kKneeW / 2 + 3); });
  }
  for (Pt f : {kFootL, kFootR}) {
    // The feet do not stand evenly about kCx, so left and right are told apart at kCx + 30. The
    // sign s mirrors both the toe offset and the turn, pointing the toes outward on either side.
    const double s = f.x > kCx + 30 ? 1 : -1;
    parts.push_back([f, s](cairo_t* c) {
      cairo_save(c);
      cairo_translate(c, f.x, f.y);
      cairo_rotate(c, s * kFootTurn);
      ellipse(c, s * kFootToe, 0, kFootRx, kFootRy);
      cairo_restore(c);
    });
    // Joins foot to leg: the 6 unit shift puts the upper end at (362, 86) on the left and (426,
    // 86) on the right, just under the ankle points at y 88.
    parts.push_back([f](cairo_t* c) { tube(c, {f.x + (f.x > kCx + 30 ? -6 : 6), f.y + 22}, f, 24, 22); });
  }
  silhouette(cr, parts, skin, outline_of(skin));
  // round knees and a soft shade on the inner leg
  set(cr, shade(skin, 0.8), 0.7);
  cairo_set_line_width(cr, 2.2);
  for (const Leg* l : {&kLegL, &kLegR}) {
    cairo_new_sub_path(cr);
    // With y up, these angles cover the lower part of the circle, so the line curves below the
    // knee.
    cairo_arc(cr, l->knee.x, l->knee.y + 2, 8, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
    soft_spot(cr, l->knee.x + (l == &kLegL ? 12 : -12), (l->knee.y + l->ankle.y) / 2, 9, 60, shade(skin, 0.88), 0.2);
  }
  // toes
  set(cr, shade(skin, 0.72), 0.8);
  cairo_set_line_width(cr, 1.8);
  for (Pt f : {kFootL, kFootR}) {
    const double s = f.x > kCx + 30 ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
      // The toe lines stand 19, 23 and 27 units out from the foot's point, inside the oval, whose
      // tip is at 30 (kFootToe plus kFootRx).
      double x = f.x + s * (19 + i * 4);
      cairo_move_to(cr, x, f.y + 3 - i);
      cairo_line_to(cr, x + s * 1, f.y - 3 - i);
    }
  }
  cairo_stroke(cr);
}

// Upper arm and forearm can be asked for separately because the right forearm has to be painted
// later, over the slip. The lambdas hold a by reference, so the Arm must outlive the parts list;
// the callers pass namespace constants.
void arm_parts(std::vector<std::function<void(cairo_t*)>>& parts, const Arm& a, bool upper, bool lower) {
  if (upper) parts.push_back([&a](cairo_t* c) { tube(c, a.shoulder, a.elbow, kUpperArmW, kUpperArmW * 0.9); });
  if (lower) parts.push_back([&a](cairo_t* c) { forearm_path(c, a, 0); });
}

// Drawn by hand, not computed from body_half_width, yet both put kWaistHalf at y 570 and kHipHalf
// near 500. Change them together or garments stop following the body. The shoulder literals mirror
// about x 368 (286 with 450, 302 with 434) and would not move with kCx.
void torso_path(cairo_t* cr) {
  const double L = kCx - kChestHalf, R = kCx + kChestHalf;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kNeckL, 790);
  cairo_line_to(cr, kNeckL, 736);
  cairo_curve_to(cr, kNeckL - 8, 722, 316, 718, 302, 712);
  cairo_curve_to(cr, 286, 706, 286, 690, L - 1, 672);
  cairo_curve_to(cr, L + 2, 640, kCx - kWaistHalf - 2, 600, kCx - kWaistHalf, 570);
  cairo_curve_to(cr, kCx - kWaistHalf, 540, kCx - kHipHalf, 524, kCx - kHipHalf, 496);
  cairo_curve_to(cr, kCx - kHipHalf, 470, kCx - 40, 456, kCx, 456);
  cairo_curve_to(cr, kCx + 40, 456, kCx + kHipHalf, 470, kCx + kHipHalf, 496);
  cairo_curve_to(cr, kCx + kHipHalf, 524, kCx + kWaistHalf, 540, kCx + kWaistHalf, 570);
  cairo_curve_to(cr, kCx + kWaistHalf + 2, 600, R - 2, 640, R + 1, 672);
  cairo_curve_to(cr, 450, 690, 450, 706, 434, 712);
  cairo_curve_to(cr, 420, 718, kNeckR + 8, 722, kNeckR, 736);
  cairo_line_to(cr, kNeckR, 790);
  cairo_close_path(cr);
}

void slip_path(cairo_t* cr) {
  const double top = kSlipTopY, hem = kSlipHemY;
  // The slip follows the body with a few units to spare: about 62 at the top (59.1 + 3), 48 at the
  // waist (44 + 4) and 61 at the hips, then flares to 72 at the hem.
  const double ht = body_half_width(top) + 3, hw = body_half_width(570) + 4, hh = kHipHalf + 5, hb = 72;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - ht, top);
  cairo_curve_to(cr, kCx - 24, top + 9, kCx - 8, top + 5, kCx, top + 1);
  cairo_curve_to(cr, kCx + 8, top + 5, kCx + 24, top + 9, kCx + ht, top);
  cairo_curve_to(cr, kCx + ht - 2, 620, kCx + hw, 600, kCx + hw, 570);
  cairo_curve_to(cr, kCx + hw, 540, kCx + hh, 530, kCx + hh, 500);
  cairo_curve_to(cr, kCx + hh + 6, 440, kCx + hb - 4, 400, kCx + hb, hem);
  cairo_curve_to(cr, kCx + 30, hem - 8, kCx - 30, hem - 8, kCx - hb, hem);
  cairo_curve_to(cr, kCx - hb + 4, 400, kCx - hh - 6, 440, kCx - hh, 500);
  cairo_curve_to(cr, kCx - hh, 530, kCx - hw, 540, kCx - hw, 570);
  cairo_curve_to(cr, kCx - hw, 600, kCx - ht + 2, 620, kCx - ht, top);
  cairo_close_path(cr);
}

void slip(cairo_t* cr) {
  const Rgb c = mix(pal::kCream, pal::kPink, 0.35);
  slip_path(cr);
  fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.7), 3);
  cairo_save(cr);
  // The outline is built again to serve as a clip for the folds and lace. The outermost lace dots
  // sit 70 from kCx with radius 4.5, so they would otherwise stick out past the hem's corners at
  // 72.
  slip_path(cr);
  cairo_clip(cr);
  // soft folds
  set(cr, shade(c, 0.86), 0.7);
  cairo_set_line_width(cr, 2.5);
  for (double dx : {-34.0, -12.0, 14.0, 36.0}) {
    // Each fold fans out with the skirt: dx -34 starts 17 left of the centre at y 500 and ends
    // about 44 left of it at the hem.
    cairo_move_to(cr, kCx + dx * 0.5, 500);
    cairo_curve_to(cr, kCx + dx * 0.7, 450, kCx + dx * 0.9, 400, kCx + dx * 1.3, kSlipHemY);
  }
  cairo_stroke(cr);
  // a band of lace at the hem
  set(cr, pal::kWhite, 0.85);
  for (int i = -7; i <= 7; ++i) {
    cairo_arc(cr, kCx + i * 10, kSlipHemY + 2 - std::abs(i) * 0.1, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The clip has to go before the bow is drawn, because the bow sits on the neckline and rises
  // above the slip's edge.
  cairo_restore(cr);
  // a little bow at the neckline
  bow(cr, {kCx, kSlipTopY + 2}, 11, pal::kRose, 0, {1.2});
}

void ear(cairo_t* cr, Pt c, Rgb skin) {
  ellipse(cr, c.x, c.y, kEarRx, kEarRy);
  fill_gradient(cr, lighten(skin, 0.05), shade(skin, 0.93), outline_of(skin), 2.5);
  const double s = c.x > kCx ? 1 : -1;
  cairo_move_to(cr, c.x - s * 1, c.y + 6);
  cairo_curve_to(cr, c.x + s * 4, c.y + 4, c.x + s * 4, c.y - 4, c.x - s * 1, c.y - 6);
  set(cr, shade(skin, 0.8), 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void face(cairo_t* cr, const GirlLook& g) {
  const Rgb skin = g.skin;
  // The ears go first so that the head, painted over them, hides their inner edges.
  ear(cr, kEarL, skin);
  ear(cr, kEarR, skin);
  head_outline(cr);
  fill_gradient(cr, lighten(skin, 0.1), shade(skin, 0.97), outline_of(skin), 3);
  cairo_save(cr);
  head_outline(cr);
  cairo_clip(cr);
  soft_spot(cr, kCx, kHairlineY, 70, 20, shade(skin, 0.8), 0.3);
  Rgb blush = mix(skin, pal::kRose, 0.55);
  soft_spot(cr, kCheekL.x, kCheekL.y, 12, 8, blush, 0.4);
  soft_spot(cr, kCheekR.x, kCheekR.y, 12, 8, blush, 0.4);
  soft_spot(cr, kBodyEyeL.x, kBodyEyeL.y + 3, 20, 13, shade(skin, 0.9), 0.35);
  soft_spot(cr, kBodyEyeR.x, kBodyEyeR.y + 3, 20, 13, shade(skin, 0.9), 0.35);
  // small nose
  set(cr, shade(skin, 0.7), 0.85);
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, kNoseTip.x - 4, kNoseTip.y + 1);
  cairo_curve_to(cr, kNoseTip.x - 2, kNoseTip.y - 2, kNoseTip.x + 2, kNoseTip.y - 2, kNoseTip.x + 4, kNoseTip.y + 1);
  cairo_stroke(cr);
  soft_spot(cr, kNoseTip.x - 1, kNoseTip.y + 3, 2.2, 1.8, pal::kWhite, 0.5);
  // a smile line where the lips sit; the lips cover it
  cairo_move_to(cr, kBodyLips.x - 9, kBodyLips.y + 2);
  cairo_curve_to(cr, kBodyLips.x - 4, kBodyLips.y - 3, kBodyLips.x + 4, kBodyLips.y - 3, kBodyLips.x + 9,
                 kBodyLips.y + 2);
  set(cr, shade(skin, 0.55));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  if (g.freckles) {
    set(cr, shade(skin, 0.72), 0.75);
    // Each dx gives one freckle per cheek, mirrored by s, at 26 + 0.4 dx from kCx. std::fmod keeps
    // the sign of its first argument, so heights fall on both sides of 823: dx -9 gives 22.4 out
    // at y 820, dx 1 gives 26.4 out at y 825.
    for (double dx : {-9.0, -4.0, 1.0, -6.0})
      for (int s : {-1, 1}) {
        cairo_arc(cr, kCx + s * (26 - dx * 0.3) + dx * 0.7 * s, 823 + std::fmod(dx * 7, 5), 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
      }
  }
  if (g.beauty_spot) {
    set(cr, shade(skin, 0.45));
    cairo_arc(cr, 391, 804, 1.7, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (g.winged_eyes)
    for (Pt c : {kBodyEyeL, kBodyEyeR}) {
      // The wing starts 2 units inside the outer corner, so it joins the eye without a gap, and
      // its tip ends 7 units beyond the corner and 9 above the eye's centre.
      const double s = c.x > kCx ? 1 : -1, x0 = c.x + s * (kEyeW / 2 - 2);
      cairo_move_to(cr, x0, c.y + 4);
      cairo_curve_to(cr, x0 + s * 4, c.y + 4, x0 + s * 6, c.y + 6, x0 + s * 9, c.y + 9);
      cairo_curve_to(cr, x0 + s * 5, c.y + 4, x0 + s * 3, c.y + 1, x0 - s * 1, c.y + 1);
      cairo_close_path(cr);
      set(cr, kLashes);
      cairo_fill(cr);
    }
}

// Paints from back to front: legs, arms, torso, slip, face, then the right forearm. Moving a step
// changes what covers what; the torso, for instance, hides the tops of the upper arms.
void girl_figure(cairo_t* cr, int n) {
  const GirlLook& g = girl(n);
  const Rgb skin = g.skin, line = outline_of(skin);
  legs(cr, skin);
  {
    std::vector<std::function<void(cairo_t*)>> parts;
    arm_parts(parts, kArmL, true, true);
    // Only the upper half here; the forearm and hand follow after the slip, which would otherwise
    // cover them.
    arm_parts(parts, kArmR, true, false);
    silhouette(cr, parts, skin, line);
  }
  silhouette(cr, {torso_path}, skin, line);
  // shade under the chin and a hint of collarbones
  cairo_save(cr);
  torso_path(cr);
  cairo_clip(cr);
  soft_spot(cr, kCx, kBodyChinY - 4, 26, 12, shade(skin, 0.72), 0.5);
  set(cr, shade(skin, 0.82), 0.6);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, 334, 704);
  cairo_curve_to(cr, 342, 700, 352, 701, 358, 704);
  cairo_move_to(cr, 402, 704);
  cairo_curve_to(cr, 394, 700, 384, 701, 378, 704);
  cairo_stroke(cr);
  cairo_restore(cr);
  slip(cr);
  face(cr, g);
  // the front forearm lies on the slip
  silhouette(cr, {[](cairo_t* c) { forearm_path(c, kArmR, 0); }}, skin, line);
  // finger lines
  set(cr, shade(skin, 0.72), 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, kArmR.hand.x - 10, kArmR.hand.y + 1);
  cairo_curve_to(cr, kArmR.hand.x - 4, kArmR.hand.y - 3, kArmR.hand.x + 4, kArmR.hand.y - 3, kArmR.hand.x + 9,
                 kArmR.hand.y + 2);
  cairo_move_to(cr, kArmL.hand.x - 6, kArmL.hand.y + 9);
  cairo_line_to(cr, kArmL.hand.x - 5, kArmL.hand.y + 13);
  cairo_move_to(cr, kArmL.hand.x, kArmL.hand.y + 10);
  cairo_line_to(cr, kArmL.hand.x, kArmL.hand.y + 14);
  cairo_stroke(cr);
}

void whites(cairo_t* cr) {
  for (Pt c : {kBodyEyeL, kBodyEyeR}) {
    // The half unit of growth carries the white slightly under the liner, which is stacked above
    // it, so no skin shows between them.
    eye_opening(cr, c, 0.5);
    eye_white_fill(cr, c.y + kEyeTop, c.y - kEyeBottom, 0.4);
  }
}

void liner_lines(cairo_t* cr) {
  for (Pt c : {kBodyEyeL, kBodyEyeR}) {
    const double s = c.x > kCx ? 1 : -1, hw = kEyeW / 2;
    Pt inner{c.x - s * hw, c.y - 1}, outer{c.x + s * hw, c.y + 1};
    // A cubic curve whose two control points share a height reaches three quarters of it at its
    // middle. Dividing by 0.75 makes the lower edge of the liner peak at kEyeTop, 12.5 above the
    // centre; the return curve peaks near 14.9, leaving a line about 2.4 thick there.
    const double top = kEyeTop / 0.75;
    cairo_move_to(cr, inner.x, inner.y);
    cairo_curve_to(cr, inner.x + s * 2, c.y + top, outer.x - s * 2, c.y + top, outer.x, outer.y);
    cairo_curve_to(cr, outer.x + s * 2, outer.y + 2, outer.x + s * 1, outer.y + 4, outer.x - s * 1, outer.y + 4);
    cairo_curve_to(cr, outer.x - s * 3, c.y + top + 3, inner.x + s * 3, c.y + top + 2, inner.x, inner.y);
    cairo_close_path(cr);
    set(cr, kLashes);
    // The path is kept so that the stroke can follow it, adding half a unit all round and keeping
    // the thin inner corner visible.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // thin lower line on the outer side
    cairo_move_to(cr, c.x - s * 4, c.y - kEyeBottom + 0.5);
    cairo_curve_to(cr, c.x + s * 5, c.y - kEyeBottom / 0.75 + 2, outer.x - s * 3, c.y - 6, outer.x - s * 0.5,
                   outer.y - 0.5);
    set(cr, kLashes, 0.5);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
}

}  // namespace

// The closed lid reaches a little past the opening all round.
constexpr double kLidHalf = kEyeW / 2 + 3, kLidTop = kEyeTop / 0.75 + 5.5, kLidLowPull = kClosedLidLow / 0.75;

// The lid is 19 wide on each side against 16 for the eye, and peaks about 16.9 above the centre,
// so it covers the open eye and the upper liner line.
void closed_lid_path(cairo_t* cr, Pt c) {
  const double s = c.x > kCx ? 1 : -1;
  Pt inner{c.x - s * kLidHalf, c.y}, outer{c.x + s * kLidHalf, c.y + 2};
  cairo_new_sub_path(cr);
  cairo_move_to(cr, inner.x, inner.y);
  cairo_curve_to(cr, inner.x + s * 2, c.y + kLidTop, outer.x - s * 2, c.y + kLidTop, outer.x, outer.y);
  // The upper curve ended at the outer corner, so the lower edge must run backwards from there to
  // close the shape.
  closed_lid_line(cr, c, true);
  cairo_close_path(cr);
}

// Adds only the curve, with no move: the current point must already be at the inner corner, or at
// the outer one when backwards is true. Both directions trace the same edge, which keeps the lash
// line on the lid's rim.
void closed_lid_line(cairo_t* cr, Pt c, bool backwards) {
  // the lower edge of the closed lid, smiling downwards
  const double s = c.x > kCx ? 1 : -1, k = kEyeW / 28 * 8;
  Pt inner{c.x - s * kLidHalf, c.y}, outer{c.x + s * kLidHalf, c.y + 2};
  if (backwards)
    cairo_curve_to(cr, c.x + s * k, c.y - kLidLowPull, c.x - s * k, c.y - kLidLowPull, inner.x, inner.y);
  else
    cairo_curve_to(cr, c.x - s * k, c.y - kLidLowPull, c.x + s * k, c.y - kLidLowPull, outer.x, outer.y);
}

void closed_lids(cairo_t* cr, Rgb skin) {
  for (Pt c : {kBodyEyeL, kBodyEyeR}) {
    const double s = c.x > kCx ? 1 : -1;
    closed_lid_path(cr, c);
    fill_gradient(cr, lighten(skin, 0.06), shade(skin, 0.95), shade(skin, 0.95), 0);
    soft_spot(cr, c.x, c.y, 17, 9, shade(skin, 0.88), 0.35);
    // the crease above
    cairo_move_to(cr, c.x - s * 11, c.y + 8);
    cairo_curve_to(cr, c.x - s * 3, c.y + 12.5, c.x + s * 6, c.y + 12.5, c.x + s * 14, c.y + 9);
    set(cr, shade(skin, 0.72), 0.6);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // the closed lash line along the lid's lower edge
    cairo_move_to(cr, c.x - s * (kLidHalf - 1), c.y + 0.5);
    closed_lid_line(cr, c, false);
    set(cr, kLashes);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
}

void thumbnail(cairo_t* cr, int w, int h, Region r, Rgb card, const std::function<void(cairo_t*)>& draw) {
  // a light card with a soft shadow and a tinted rim, inside the picture
  raised_card(cr, {6, 8, w - 12.0, h - 12.0, 20}, 0.16, {5, 4, w - 12.0, h - 12.0, 20}, pal::kWhite,
              lighten(card, 0.55), shade(lighten(card, 0.25), 0.85), 3);
  stitch(cr, {11, 10, w - 24.0, h - 24.0, 14}, pal::kWhite, 0.8, 2, 6, 5);
  const double bw = w - 24, bh = h - 30;
  // The smaller ratio fits the whole region, keeping its proportions. On a 130 x 150 card the
  // space is 106 x 120, so a region of 160 x 275 gets min(0.66, 0.44) and is limited by its
  // height. x1 must exceed x0 and y1 exceed y0.
  const double k = std::min(bw / (r.x1 - r.x0), bh / (r.y1 - r.y0));
  cairo_save(cr);
  // The clip follows the card, not the region, so parts of the drawing outside the region still
  // show up to the rim.
  rounded_rect(cr, 8, 7, w - 18, h - 18, 18);
  cairo_clip(cr);
  // Points pass through these calls in reverse order: the region's middle moves to the origin, is
  // scaled with y flipped from up to down, then lands at the card's middle.
  cairo_translate(cr, w / 2.0 - 1, (h - 8) / 2.0);
  cairo_scale(cr, k, -k);
  cairo_translate(cr, -(r.x0 + r.x1) / 2, -(r.y0 + r.y1) / 2);
  draw(cr);
  cairo_restore(cr);
}

void add_worn_item(Catalog& cat, const char* pattern, const char* thumb_pattern, int n, Region r, Rgb card,
                   const std::function<void(cairo_t*)>& draw, const std::function<void(cairo_t*)>& thumb) {
  // draw is captured by value, so the picture does not depend on the caller's function object
  // staying alive.
  cat.add(fmt(pattern, n), kBody.w, kBody.h, [draw](cairo_t* cr) {
    design_space(cr, kBody);
    draw(cr);
  });
  // Without a thumb function the worn drawing is shown. No design_space call here, since thumbnail
  // sets up its own scale and flip.
  cat.add(fmt(thumb_pattern, n), kThumbW, kThumbH,
          [r, card, shown = thumb ? thumb : draw](cairo_t* cr) { thumbnail(cr, kThumbW, kThumbH, r, card, shown); });
}

void add_body_pictures(Catalog& cat) {
  cat.section("dressup_girls", kSource);
  const int W = kBody.w, H = kBody.h;
  for (int n = 1; n <= 3; ++n) {
    // n is captured by value because the loop changes it. All pictures here share the kBody
    // canvas, so lids, whites and liner line up with the girl when stacked at the same position.
    cat.add(fmt("dressup_character_%d.png", n), W, H, [n](cairo_t* cr) {
      design_space(cr, kBody);
      girl_figure(cr, n);
    });
    cat.add(fmt("dressup_close_%d.png", n), W, H, [n](cairo_t* cr) {
      design_space(cr, kBody);
      closed_lids(cr, girl(n).skin);
    });
  }
  cat.add("DU_white_eyes.png", W, H, [](cairo_t* cr) {
    design_space(cr, kBody);
    whites(cr);
  });
  cat.add("DU_liner.png", W, H, [](cairo_t* cr) {
    design_space(cr, kBody);
    liner_lines(cr);
  });
}

}  // namespace art::du
