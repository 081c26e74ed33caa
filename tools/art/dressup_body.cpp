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
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kSkull.x, kSkull.y);
  cairo_scale(cr, kSkullRx, kSkullRy);
  // With y upwards, the angles 0 to pi run from the right temple over the crown to the left one,
  // where the cheek curve takes over.
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  // full round cheeks down to a broad round chin
  const double l = kSkull.x - kSkullRx, r = kSkull.x + kSkullRx;
  // The first control point lies almost straight below the temple, which continues the skull
  // without a corner. The second is level with the chin, so both halves meet there in a flat,
  // round curve.
  cairo_curve_to(cr, l - 2, 806, kCx - 66, kBodyChinY, kCx, kBodyChinY);
  cairo_curve_to(cr, kCx + 66, kBodyChinY, r + 2, 806, r, kSkull.y);
  cairo_close_path(cr);
}

// Keeps c in place while the rest moves away from it: with k = 1.3 a point 10 units from c lands
// 13 away. Line widths grow as well, and the change stays until the caller restores the context.
void around(cairo_t* cr, Pt c, double k) {
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -c.x, -c.y);
}

// The full-length girl's small eye: corners nearly level.
constexpr EyeShape kBodyEye{kEyeW, kEyeTop, kEyeBottom, 1, -1, 0, 2, 3};

// The side of the face is read from c alone, so c must be the eye's real centre in design units.
void eye_opening(cairo_t* cr, Pt c, double grow) { eye_opening_path(cr, c, c.x > kCx, kBodyEye, grow); }

void tube(cairo_t* cr, Pt a, Pt b, double wa, double wb) {
  const double th = std::atan2(b.y - a.y, b.x - a.x), ra = wa / 2, rb = wb / 2;
  // The unit normal, a quarter turn left of the direction from a to b. The outline goes out along
  // the right side, round b, back along the left and round a, so the ends reach half a width past
  // both points.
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

Thumb thumb_of(const Arm& a) {
  // the thumb lies on top of the closed hand, pointing to the middle
  const double s = a.hand.x < kCx ? 1 : -1;
  // The offset and the turn mirror with s, which points to the body's middle. The left hand at
  // (346, 548) gets its thumb at (351, 560.4), with the inner end tipped slightly down.
  return {{a.hand.x + s * 5, a.hand.y + kHandR * 0.62}, -s * 0.22, 10.5, 6.5};
}

void hand_path(cairo_t* cr, const Arm& a, double grow) {
  // a mitten closed round the stems, a little wider than high
  ellipse(cr, a.hand.x, a.hand.y, kHandR + grow, kHandR * 0.88 + grow);
  const Thumb t = thumb_of(a);
  cairo_save(cr);
  cairo_translate(cr, t.c.x, t.c.y);
  cairo_rotate(cr, t.turn);
  // Overlaps the palm as a second oval wound the same way, so the winding rule fills both as one;
  // an even-odd fill would leave a hole.
  ellipse(cr, 0, 0, t.rx + grow, t.ry + grow);
  cairo_restore(cr);
}

void forearm_path(cairo_t* cr, const Arm& a, double grow) {
  // tube takes full widths, so grow counts twice here, while hand_path adds it to radii. Both
  // tubes have the same width at the wrist, which avoids a step, and the narrow far end disappears
  // inside the hand.
  tube(cr, a.elbow, a.wrist, kForearmW + grow * 2, kForearmW * 0.85 + grow * 2);
  tube(cr, a.wrist, a.hand, kForearmW * 0.85 + grow * 2, kHandR + grow * 2);
  hand_path(cr, a, grow);
}

void cut_front_arm(cairo_t* cr) {
  cairo_save(cr);
  // Erases what is already painted, by the source's alpha; its colour does not matter. Call this
  // after the garment is drawn, since later drawing would cover the arms again.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set(cr, pal::kWhite);
  // each forearm, from just past the elbow, and its hand
  for (const Arm* a : {&kArmL, &kArmR}) {
    const double s = a->hand.x < kCx ? 1 : -1;
    Pt from{a->elbow.x + s * 3, a->elbow.y - 4};
    // The cut is one unit wider than the skin all round, so a little of the arm's own outline
    // shows too. Overlapping cuts do no harm: cleared pixels stay clear.
    tube(cr, from, a->wrist, kForearmW + 2, kForearmW * 0.85 + 2);
    cairo_fill(cr);
    tube(cr, a->wrist, a->hand, kForearmW * 0.85 + 2, kHandR + 2);
    cairo_fill(cr);
    hand_path(cr, *a, 1);
    cairo_fill(cr);
  }
  // Also brings back the former operator; without it the next drawing would erase instead of
  // paint.
  cairo_restore(cr);
}

double body_half_width(double y) {
  struct K {
    double y, hw;
  };
  // Heights must rise strictly, because the search takes the first key at or above y and divides
  // by the gap between neighbours.
  static const K keys[] = {{460, 50}, {500, kHipHalf}, {570, kWaistHalf}, {640, 56}, {680, kChestHalf}, {700, 64}};
  if (y <= keys[0].y) return keys[0].hw;
  for (size_t i = 1; i < std::size(keys); ++i)
    if (y <= keys[i].y) {
      double t = (y - keys[i - 1].y) / (keys[i].y - keys[i - 1].y);
      // Eases in and out so the outline has no kink at a key. At y = 587.5, t = 0.25 becomes
      // 0.156, and the half-width is 45 + 11 * 0.156, about 46.7.
      t = t * t * (3 - 2 * t);
      return keys[i - 1].hw + (keys[i].hw - keys[i - 1].hw) * t;
    }
  // Heights above the last key keep its width, as those below the first keep 50.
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
  for (const auto& p : parts) {
    p(cr);
    set(cr, line);
    // The stroke is centred on the path and its inner half gets covered by the fill, so twice w
    // leaves a rim of w.
    cairo_set_line_width(cr, w * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  set(cr, fill);
  // Starts only when all the rims are down, so the fill wipes out the lines where parts overlap.
  // Each part runs twice and must therefore do nothing but add its path.
  for (const auto& p : parts) {
    p(cr);
    cairo_fill(cr);
  }
}

void legs(cairo_t* cr, Rgb skin) {
  std::vector<std::function<void(cairo_t*)>> parts;
  for (const Leg* l : {&kLegL, &kLegR}) {
    parts.push_back([l](cairo_t* c) { tube(c, l->hip, l->knee, kThighW, kKneeW); });
    // a soft round calf below the knee
    parts.push_back([l](cairo_t* c) {
      // Three tenths of the way down the shin: from 282 to 100 that is 227.4. The leg widens there
      // from 46 to 50 before it narrows to the ankle.
      const Pt calf{l->knee.x + (l->ankle.x - l->knee.x) * 0.3, l->knee.y + (l->ankle.y - l->knee.y) * 0.3};
      tube(c, l->knee, calf, kKneeW, kKneeW + 4);
      tube(c, calf, l->ankle, kKneeW + 4, kAnkleW);
    });
    // a round knee
    parts.push_back([l](cairo_t* c) { ellipse(c, l->knee.x, l->knee.y, kKneeW / 2 + 4, kKneeW / 2 + 3); });
  }
  // feet seen from the front: the ankle widens into a round foot
  for (Pt f : {kFootL, kFootR}) {
    const Leg& l = f.x < kCx ? kLegL : kLegR;
    // f is copied because the loop variable is gone when silhouette runs these functions. l refers
    // to one of the two leg constants, which outlive them.
    parts.push_back([f, &l](cairo_t* c) { tube(c, l.ankle, {f.x, f.y + 6}, kAnkleW, kFootRx * 1.5); });
    parts.push_back([f](cairo_t* c) { ellipse(c, f.x, f.y, kFootRx, kFootRy); });
  }
  // Both legs go in one call because the thighs overlap at the hips (344 + 31 is past 392 - 31);
  // separate calls would draw one leg's outline across the other.
  silhouette(cr, parts, skin, outline_of(skin));
  // round knees and a soft shade on the inner leg
  set(cr, shade(skin, 0.8), 0.7);
  cairo_set_line_width(cr, 2.2);
  for (const Leg* l : {&kLegL, &kLegR}) {
    cairo_new_sub_path(cr);
    // With y upwards these angles cover the lower part of the circle, a shallow curve below the
    // kneecap. The new sub-path keeps a line from running to it.
    cairo_arc(cr, l->knee.x, l->knee.y + 3, 10, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
    soft_spot(cr, l->knee.x + (l == &kLegL ? 12 : -12), (l->knee.y + l->ankle.y) / 2, 9, 60, shade(skin, 0.88), 0.2);
  }
  // toes along the front of each foot
  set(cr, shade(skin, 0.72), 0.8);
  cairo_set_line_width(cr, 1.8);
  for (Pt f : {kFootL, kFootR})
    for (int i = -1; i <= 1; ++i) {
      double x = f.x + i * 8;
      cairo_move_to(cr, x, f.y - kFootRy + 2);
      cairo_line_to(cr, x + i * 0.8, f.y - kFootRy + 7);
    }
  // One stroke for all six toe lines, starting just inside the foot's lower edge and leaning
  // outwards.
  cairo_stroke(cr);
}

void arm_parts(std::vector<std::function<void(cairo_t*)>>& parts, const Arm& a, bool upper, bool lower) {
  // Holds a reference to the arm, so a must outlive the list; the callers pass the constants kArmL
  // and kArmR.
  if (upper) parts.push_back([&a](cairo_t* c) { tube(c, a.shoulder, a.elbow, kUpperArmW, kUpperArmW * 0.9); });
  if (lower) parts.push_back([&a](cairo_t* c) { forearm_path(c, a, 0); });
}

void torso_path(cairo_t* cr) {
  const double L = kCx - kChestHalf, R = kCx + kChestHalf;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kNeckL, 790);
  cairo_line_to(cr, kNeckL, 750);
  cairo_curve_to(cr, kNeckL - 4, 730, 318, 724, 302, 715);
  cairo_curve_to(cr, 286, 706, 286, 690, L - 1, 672);
  // Chest, waist and hip use the same constants as the keys of body_half_width. Reshape this
  // outline and those keys together, or garments fitted by that function will no longer match the
  // body.
  cairo_curve_to(cr, L + 2, 640, kCx - kWaistHalf - 2, 600, kCx - kWaistHalf, 570);
  cairo_curve_to(cr, kCx - kWaistHalf, 540, kCx - kHipHalf, 524, kCx - kHipHalf, 496);
  cairo_curve_to(cr, kCx - kHipHalf, 470, kCx - 40, 456, kCx, 456);
  cairo_curve_to(cr, kCx + 40, 456, kCx + kHipHalf, 470, kCx + kHipHalf, 496);
  cairo_curve_to(cr, kCx + kHipHalf, 524, kCx + kWaistHalf, 540, kCx + kWaistHalf, 570);
  cairo_curve_to(cr, kCx + kWaistHalf + 2, 600, R - 2, 640, R + 1, 672);
  cairo_curve_to(cr, 450, 690, 450, 706, 434, 712);
  cairo_curve_to(cr, 418, 724, kNeckR + 4, 730, kNeckR, 750);
  cairo_line_to(cr, kNeckR, 790);
  cairo_close_path(cr);
}

void slip_path(cairo_t* cr) {
  const double top = kSlipTopY, hem = kSlipHemY;
  // Each half-width is the body's plus a few units, so the slip covers the skin: at the top about
  // 60.7 + 3, at the waist 45 + 4, at the hips 57 + 5.
  const double ht = body_half_width(top) + 3, hw = body_half_width(570) + 4, hh = kHipHalf + 5, hb = 72;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - ht, top);
  cairo_curve_to(cr, kCx - 24, top + 9, kCx - 8, top + 5, kCx, top + 1);
  cairo_curve_to(cr, kCx + 8, top + 5, kCx + 24, top + 9, kCx + ht, top);
  cairo_curve_to(cr, kCx + ht - 2, 620, kCx + hw, 600, kCx + hw, 570);
  cairo_curve_to(cr, kCx + hw, 540, kCx + hh, 530, kCx + hh, 500);
  cairo_curve_to(cr, kCx + hh + 6, 440, kCx + hb - 4, 400, kCx + hb, hem);
  // Control points 8 below the hem make its middle sag by three quarters of that, to 346.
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
  // fill_gradient has used up the first path, so it is built again as a clip for the folds and
  // lace.
  slip_path(cr);
  cairo_clip(cr);
  // soft folds
  set(cr, shade(c, 0.86), 0.7);
  cairo_set_line_width(cr, 2.5);
  for (double dx : {-34.0, -12.0, 14.0, 36.0}) {
    // Folds fan out with the skirt: dx = 36 starts 18 from the middle and ends 46.8 from it at the
    // hem.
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
  // Ends the clip before the bow, which stands partly above the neckline.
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
  // The ears come before the head, whose fill then covers their inner edges.
  ear(cr, kEarL, skin);
  ear(cr, kEarR, skin);
  head_outline(cr);
  fill_gradient(cr, lighten(skin, 0.1), shade(skin, 0.97), outline_of(skin), 3);
  cairo_save(cr);
  head_outline(cr);
  cairo_clip(cr);
  soft_spot(cr, kCx, kHairlineY, 84, 22, shade(skin, 0.8), 0.3);
  // a warm glow on the cheeks, a soft shade round the chin
  Rgb blush = mix(skin, pal::kRose, 0.55);
  soft_spot(cr, kCheekL.x, kCheekL.y, 16, 10, blush, 0.45);
  soft_spot(cr, kCheekR.x, kCheekR.y, 16, 10, blush, 0.45);
  soft_spot(cr, kCx, kBodyChinY + 4, 44, 10, shade(skin, 0.9), 0.3);
  for (Pt e : {kBodyEyeL, kBodyEyeR}) soft_spot(cr, e.x, e.y + 4, 26, 17, shade(skin, 0.9), 0.35);
  // small nose: a soft curve with a light tip
  set(cr, shade(skin, 0.7), 0.85);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kNoseTip.x - 5, kNoseTip.y + 1.5);
  cairo_curve_to(cr, kNoseTip.x - 2.5, kNoseTip.y - 2.5, kNoseTip.x + 2.5, kNoseTip.y - 2.5, kNoseTip.x + 5,
                 kNoseTip.y + 1.5);
  cairo_stroke(cr);
  soft_spot(cr, kNoseTip.x - 1, kNoseTip.y + 4, 3, 2.4, pal::kWhite, 0.5);
  // the close-up's smile where the lips sit: the lips cover it
  const double hw = 15, lift = 4;
  cairo_move_to(cr, kBodyLips.x - hw, kBodyLips.y + lift);
  // The corners lie 4 above the lips' centre and the curve's middle 0.9 below it: (4 + 4 - 7.5 -
  // 7.5) / 8.
  cairo_curve_to(cr, kBodyLips.x - hw * 0.5, kBodyLips.y - 2.5, kBodyLips.x + hw * 0.5, kBodyLips.y - 2.5,
                 kBodyLips.x + hw, kBodyLips.y + lift);
  set(cr, shade(skin, 0.55));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  if (g.freckles) {
    set(cr, shade(skin, 0.72), 0.75);
    for (double dx : {-9.0, -4.0, 1.0, -6.0})
      for (int s : {-1, 1}) {
        // Comes to 36 + 0.5 * dx from the middle on either side, so the freckles mirror. fmod
        // keeps the sign: dx = -9 gives 31.5 out at height 818, dx = 1 gives 36.5 out at 823.
        cairo_arc(cr, kCx + s * (36 - dx * 0.4) + dx * 0.9 * s, 821 + std::fmod(dx * 7, 5), 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
      }
  }
  if (g.beauty_spot) {
    set(cr, shade(skin, 0.45));
    cairo_arc(cr, 394, 800, 2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (g.winged_eyes)
    for (Pt c : {kBodyEyeL, kBodyEyeR}) {
      cairo_save(cr);
      eye_space(cr, c);
      // Begins 2 units inside the outer corner, so the wing joins the eye without a gap. Its tip
      // is 23 out and 9 up in eye units, shown 1.3 times larger.
      const double s = c.x > kCx ? 1 : -1, x0 = c.x + s * (kEyeW / 2 - 2);
      cairo_move_to(cr, x0, c.y + 4);
      cairo_curve_to(cr, x0 + s * 4, c.y + 4, x0 + s * 6, c.y + 6, x0 + s * 9, c.y + 9);
      cairo_curve_to(cr, x0 + s * 5, c.y + 4, x0 + s * 3, c.y + 1, x0 - s * 1, c.y + 1);
      cairo_close_path(cr);
      set(cr, kLashes);
      cairo_fill(cr);
      cairo_restore(cr);
    }
}

// The closed fingers' creases and the thumb's edge on a mitten hand.
void hand_lines(cairo_t* cr, const Arm& a, Rgb c) {
  const double s = a.hand.x < kCx ? 1 : -1;
  set(cr, c, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 2; ++i) {
    const double y = a.hand.y - 4 - i * 6;
    cairo_move_to(cr, a.hand.x + s * 8, y + 1);
    cairo_curve_to(cr, a.hand.x + s * 12, y - 1, a.hand.x + s * 15, y - 1, a.hand.x + s * 17, y + 1);
  }
  cairo_stroke(cr);
  // Takes the same thumb as hand_path, so this edge falls exactly on the filled shape.
  const Thumb t = thumb_of(a);
  cairo_save(cr);
  cairo_translate(cr, t.c.x, t.c.y);
  cairo_rotate(cr, t.turn);
  ellipse(cr, 0, 0, t.rx, t.ry);
  cairo_restore(cr);
  set(cr, c, 0.55);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Paints from back to front: legs, upper arms, torso, slip, face, forearms. The torso hides the
// round shoulder ends of the arms and the slip hides the hips. The forearms are left out of the
// first arm pass because they have to lie over the slip.
void girl_figure(cairo_t* cr, int n) {
  const GirlLook& g = girl(n);
  const Rgb skin = g.skin, line = outline_of(skin);
  legs(cr, skin);
  {
    std::vector<std::function<void(cairo_t*)>> parts;
    arm_parts(parts, kArmL, true, false);
    arm_parts(parts, kArmR, true, false);
    silhouette(cr, parts, skin, line);
  }
  silhouette(cr, {torso_path}, skin, line);
  // shade under the chin and a hint of collarbones
  cairo_save(cr);
  // The clip keeps the chin's shade and the collarbones on the skin; the face is painted over this
  // later.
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
  // both forearms lie on the slip, the hands meeting in front
  for (const Arm* a : {&kArmL, &kArmR}) {
    // Each forearm is a silhouette of its own. The palms end at 366 and 370, so their 3 unit
    // outlines just overlap, the right one on top.
    silhouette(cr, {[a](cairo_t* c) { forearm_path(c, *a, 0); }}, skin, line);
    hand_lines(cr, *a, shade(skin, 0.72));
  }
}

void whites(cairo_t* cr) {
  for (Pt c : {kBodyEyeL, kBodyEyeR}) {
    cairo_save(cr);
    eye_space(cr, c);
    // Half a unit larger than the opening, so the white's edge runs under the liner picture
    // stacked above it.
    eye_opening(cr, c, 0.5);
    eye_white_fill(cr, c.y + kEyeTop, c.y - kEyeBottom, 0.4);
    cairo_restore(cr);
  }
}

void liner_lines(cairo_t* cr) {
  for (Pt c : {kBodyEyeL, kBodyEyeR}) {
    cairo_save(cr);
    eye_space(cr, c);
    const double s = c.x > kCx ? 1 : -1, hw = kEyeW / 2;
    Pt inner{c.x - s * hw, c.y - 1}, outer{c.x + s * hw, c.y + 1};
    // A cubic curve with both control points at height h rises to 0.75 h when its ends average
    // zero, as -1 and 1 do here. 12.5 / 0.75 therefore peaks exactly at the eye's top.
    const double top = kEyeTop / 0.75;
    cairo_move_to(cr, inner.x, inner.y);
    cairo_curve_to(cr, inner.x + s * 2, c.y + top, outer.x - s * 2, c.y + top, outer.x, outer.y);
    cairo_curve_to(cr, outer.x + s * 2, outer.y + 2, outer.x + s * 1, outer.y + 4, outer.x - s * 1, outer.y + 4);
    // Returns above the first curve, about 2.4 units higher in the middle, and closes to a point
    // at the inner corner.
    cairo_curve_to(cr, outer.x - s * 3, c.y + top + 3, inner.x + s * 3, c.y + top + 2, inner.x, inner.y);
    cairo_close_path(cr);
    set(cr, kLashes);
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
    cairo_restore(cr);
  }
}

}  // namespace

// The closed lid reaches a little past the opening all round.
constexpr double kLidHalf = kEyeW / 2 + 3, kLidTop = kEyeTop / 0.75 + 5.5, kLidLowPull = kClosedLidLow / 0.75;

void closed_lid_path(cairo_t* cr, Pt c) {
  const double s = c.x > kCx ? 1 : -1;
  // These corners must equal those in closed_lid_line, which brings the outline back from outer to
  // inner; otherwise closing the path would add a step.
  Pt inner{c.x - s * kLidHalf, c.y}, outer{c.x + s * kLidHalf, c.y + 2};
  cairo_new_sub_path(cr);
  cairo_move_to(cr, inner.x, inner.y);
  cairo_curve_to(cr, inner.x + s * 2, c.y + kLidTop, outer.x - s * 2, c.y + kLidTop, outer.x, outer.y);
  closed_lid_line(cr, c, true);
  cairo_close_path(cr);
}

// Adds to the current path, so the caller must already stand at or near the starting corner: the
// outer one when backwards, else the inner one. Both directions trace the same curve with the
// control points swapped.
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
    cairo_save(cr);
    eye_space(cr, c);
    const double s = c.x > kCx ? 1 : -1;
    closed_lid_path(cr, c);
    // A line of 0 leaves the lid without an outline, so it blends into the face.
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
    cairo_restore(cr);
  }
}

void thumbnail(cairo_t* cr, int w, int h, Region r, Rgb card, const std::function<void(cairo_t*)>& draw) {
  // a light card with a soft shadow and a tinted rim, inside the picture
  raised_card(cr, {6, 8, w - 12.0, h - 12.0, 20}, 0.16, {5, 4, w - 12.0, h - 12.0, 20}, pal::kWhite,
              lighten(card, 0.55), shade(lighten(card, 0.25), 0.85), 3);
  stitch(cr, {11, 10, w - 24.0, h - 24.0, 14}, pal::kWhite, 0.8, 2, 6, 5);
  const double bw = w - 24, bh = h - 30;
  // The smaller ratio fits the whole region without distortion. On a 116 x 150 card a region of
  // 200 x 150 gets min(92 / 200, 120 / 150) = 0.46. Neither side of the region may be zero.
  const double k = std::min(bw / (r.x1 - r.x0), bh / (r.y1 - r.y0));
  cairo_save(cr);
  rounded_rect(cr, 8, 7, w - 18, h - 18, 18);
  cairo_clip(cr);
  // Drawing coordinates pass through these steps from last to first: the region's centre moves to
  // the origin, is scaled and flipped, then lands at (57, 71) on a 116 x 150 card. draw must
  // therefore use design units and not call design_space itself.
  cairo_translate(cr, w / 2.0 - 1, (h - 8) / 2.0);
  cairo_scale(cr, k, -k);
  cairo_translate(cr, -(r.x0 + r.x1) / 2, -(r.y0 + r.y1) / 2);
  draw(cr);
  cairo_restore(cr);
}

void add_worn_item(Catalog& cat, const char* pattern, const char* thumb_pattern, int n, Region r, Rgb card,
                   const std::function<void(cairo_t*)>& draw, const std::function<void(cairo_t*)>& thumb) {
  // The function is copied into the entry, because the catalogue keeps it after the caller's
  // reference has ended.
  cat.add(fmt(pattern, n), kBody.w, kBody.h, [draw](cairo_t* cr) {
    design_space(cr, kBody);
    draw(cr);
  });
  // An empty thumb falls back to draw, and that choice is made now, not when the picture is drawn.
  cat.add(fmt(thumb_pattern, n), kThumbW, kThumbH,
          [r, card, shown = thumb ? thumb : draw](cairo_t* cr) { thumbnail(cr, kThumbW, kThumbH, r, card, shown); });
}

void add_body_pictures(Catalog& cat) {
  // Comes before the additions, so that the pictures below are entered under this family and
  // source.
  cat.section("dressup_girls", kSource);
  const int W = kBody.w, H = kBody.h;
  for (int n = 1; n <= 3; ++n) {
    cat.add(fmt("dressup_character_%d.png", n), W, H, [n](cairo_t* cr) {
      design_space(cr, kBody);
      girl_figure(cr, n);
    });
    cat.add(fmt("dressup_close_%d.png", n), W, H, [n](cairo_t* cr) {
      design_space(cr, kBody);
      closed_lids(cr, girl(n).skin);
    });
  }
  // One picture serves all three girls because their eyes share the same centres. It has the same
  // canvas as the bodies, so the layers line up when stacked at one position.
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
