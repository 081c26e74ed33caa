// Fifteen gloves and bracelets (the "bottom" items): opera, short and lace
// gloves, bangles, pearls, charms, a corsage, a cuff, beads, bows and a
// butterfly, worn on both arms, each with its thumbnail on a raised hand.
#include <cmath>
#include <vector>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

namespace {

// Each kind is drawn twice by separate code: bottom() puts it on both of the girl's arms, placing
// it by fractions of the way from wrist to elbow, while glove_card() draws it on one raised hand
// in coordinates of its own round kWrist. Both switch on the kind, so a new one needs a case in
// each, and a changed size or colour has to be made in both places. In both, the hand or glove is
// painted before the bands and ornaments, which would otherwise be hidden.
enum class Wear { OperaGlove, ShortGlove, LaceGlove, Bangles, Pearls, Charms, Corsage, Cuff, Beads, Bows, Butterfly };
// The role of accent depends on the kind: the band on opera and short gloves, the middle bangle,
// the corsage's leaves, the cuff's gem, the hearts and the butterfly.
struct Bottom {
  Wear kind;
  Rgb colour, accent;
};
// clang-format off
const Bottom kBottoms[catalogue::dressup::kItems] = {
    {Wear::OperaGlove, hex(0xFFFFFF), hex(0xF2C14E)}, {Wear::ShortGlove, hex(0xF07AA8), hex(0xFFFFFF)},
    {Wear::LaceGlove, hex(0xFFFFFF), hex(0xF7A8C4)},  {Wear::Bangles, kGoldM, hex(0xE8407A)},
    {Wear::Pearls, kPearlW, kSilverM},                {Wear::OperaGlove, hex(0xB89AF0), hex(0xFFFFFF)},
    {Wear::Charms, kGoldM, hex(0xE0306A)},            {Wear::Corsage, hex(0xF05A9A), hex(0x4FB06A)},
    {Wear::Cuff, kSilverM, hex(0x3C8DE0)},            {Wear::Beads, hex(0xF04C9A), hex(0xF2C14E)},
    {Wear::ShortGlove, hex(0x6FD3A8), hex(0xFFFFFF)}, {Wear::Bows, hex(0xE8407A), hex(0xFFFFFF)},
    {Wear::OperaGlove, hex(0xF2C14E), hex(0xFFFFFF)}, {Wear::Butterfly, kSilverM, hex(0x9A5CE0)},
    {Wear::LaceGlove, hex(0x8ABEF0), hex(0xFFFFFF)},
};
// clang-format on

// A glove covers the hand and the forearm up to `reach` (0 the wrist, 1 the
// elbow, more goes past it).
void glove(cairo_t* cr, const Arm& a, double reach, Rgb c, bool lace) {
  const Pt top{a.wrist.x + (a.elbow.x - a.wrist.x) * reach, a.wrist.y + (a.elbow.y - a.wrist.y) * reach};
  Pt from = top;
  // Past the elbow the sleeve has to bend with the arm, so the part of reach above 1 is measured
  // again from elbow to shoulder: 1.35 starts the glove 35% of the way up the upper arm.
  if (reach > 1) {
    const double k = reach - 1;
    from = {a.elbow.x + (a.shoulder.x - a.elbow.x) * k, a.elbow.y + (a.shoulder.y - a.elbow.y) * k};
  }
  // from the top the glove narrows to the wrist, then closes round the hand
  // as a mitten, longer than the hand, with its thumb apart
  const double along = std::atan2(a.hand.y - a.wrist.y, a.hand.x - a.wrist.x);
  const Pt mitten{a.hand.x + std::cos(along) * 3, a.hand.y + std::sin(along) * 3};
  // Only adds the outline to the current path and paints nothing. Stroking, filling and clipping
  // each use up the path, so it is called afresh before each of them.
  auto shape = [&](cairo_t* ct) {
    if (reach > 1) tube(ct, from, a.elbow, kUpperArmW + 3, kUpperArmW * 0.95);
    // A glove that ends on the forearm flares at its top (8 over the arm's width, against 3 at an
    // elbow it passes). Both cases end at the wrist with the width the hand's tube starts from, so
    // no step shows at the joint.
    tube(ct, reach > 1 ? a.elbow : top, a.wrist, reach > 1 ? kForearmW + 3 : kForearmW + 8, kForearmW * 0.85 + 3);
    tube(ct, a.wrist, a.hand, kForearmW * 0.85 + 3, kHandR + 3);
    hand_path(ct, a, 2.5);
    const Thumb t = thumb_of(a);
    const double out = std::atan2(t.c.y - a.hand.y, t.c.x - a.hand.x);
    cairo_save(ct);
    // The thumb is pushed 3 outwards along the line from the hand's centre, as well as being
    // enlarged, so that it stays apart from the mitten.
    cairo_translate(ct, t.c.x + std::cos(out) * 3, t.c.y + std::sin(out) * 3);
    cairo_rotate(ct, t.turn);
    ellipse(ct, 0, 0, t.rx + 2.5, t.ry + 2.5);
    cairo_restore(ct);
    cairo_save(ct);
    cairo_translate(ct, mitten.x, mitten.y);
    cairo_rotate(ct, along);
    ellipse(ct, 0, 0, kHandR * 1.12 + 2.5, kHandR * 0.86 + 2.5);
    cairo_restore(ct);
  };
  const Rgb line = shade(c, 0.62);
  // Outline and fill are put together in a group so that lace can be faded once as a whole;
  // painted directly at 0.82, the overlapping outline would show through the fill.
  cairo_push_group(cr);
  shape(cr);
  set(cr, line);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Filling after the stroke hides the outlines of the separate pieces where they overlap, and the
  // inner half of the 4 wide line. A rim of 2 is left round the joined shape.
  shape(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set(cr, c);
  cairo_fill(cr);
  // the forearm only from the glove's top
  cairo_pop_group_to_source(cr);
  cairo_save(cr);
  cairo_paint_with_alpha(cr, lace ? 0.82 : 1);
  cairo_restore(cr);
  if (lace) {
    // The save and restore confine the clip to the lace; a clip can only shrink, so without them
    // the sheen, the bands and the other arm would be cut to this glove.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    set(cr, shade(c, 0.8), 0.7);
    cairo_set_line_width(cr, 1);
    // The net is laid over a fixed area, x 180 to 500 and y 480 to about 796, and the clip picks
    // out the glove. It does not follow the arm's position: an arm moved outside that area would
    // have no net.
    for (double y = 480; y < 760; y += 6) {
      cairo_move_to(cr, 180, y);
      cairo_line_to(cr, 500, y + 40);
      cairo_move_to(cr, 180, y + 40);
      cairo_line_to(cr, 500, y);
    }
    // One stroke for the whole net keeps the crossings from doubling up at 0.7 opacity.
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // a soft sheen along the arm
  cairo_move_to(cr, a.wrist.x + (top.x - a.wrist.x) * 0.1 - 4, a.wrist.y + (top.y - a.wrist.y) * 0.1);
  cairo_line_to(cr, a.wrist.x + (top.x - a.wrist.x) * 0.85 - 4, a.wrist.y + (top.y - a.wrist.y) * 0.85);
  set(cr, pal::kWhite, 0.45);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The point at fraction t from the wrist (0) to the elbow (1), the same scale as glove()'s reach
// up to 1.
Pt wrist_of(const Arm& a, double t = 0.12) {
  return {a.wrist.x + (a.elbow.x - a.wrist.x) * t, a.wrist.y + (a.elbow.y - a.wrist.y) * t};
}
double arm_angle(const Arm& a) { return std::atan2(a.elbow.y - a.wrist.y, a.elbow.x - a.wrist.x); }

void band_round(cairo_t* cr, const Arm& a, double t, double w, Rgb c) {
  Pt p = wrist_of(a, t);
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, arm_angle(a));
  rounded_rect(cr, -w / 2, -kForearmW * 0.62, w, kForearmW * 1.24, w / 2);
  cairo_restore(cr);
  fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.58), 1.4);
}

// Sets six dots in a row across the arm, with u going from -0.55 to 0.55 in steps of 0.22. The
// colours repeat in order, so four colours give 0, 1, 2, 3, 0, 1; cols must not be empty, as its
// size is the divisor.
void bracelet_dots(cairo_t* cr, const Arm& a, double t, double r, const std::vector<Rgb>& cols) {
  Pt p = wrist_of(a, t);
  const double ang = arm_angle(a) + M_PI / 2;
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    double u = -0.55 + 1.1 * i / (n - 1);
    Pt q{p.x + std::cos(ang) * u * kForearmW * 1.05, p.y + std::sin(ang) * u * kForearmW * 1.05};
    cairo_arc(cr, q.x, q.y, r, 0, 2 * M_PI);
    Rgb c = cols[i % cols.size()];
    fill_gradient(cr, lighten(c, 0.45), c, shade(c, 0.6), 0.9);
  }
}

void bottom(cairo_t* cr, const Bottom& b) {
  for (const Arm* a : {&kArmL, &kArmR}) {
    switch (b.kind) {
      case Wear::OperaGlove:
        glove(cr, *a, 1.35, b.colour, false);
        band_round(cr, *a, 0.1, 5, b.accent);
        break;
      case Wear::ShortGlove:
        glove(cr, *a, 0.28, b.colour, false);
        // The band has the same fraction as the glove's reach, so it sits on the glove's top edge;
        // change the two together.
        band_round(cr, *a, 0.28, 5, b.accent);
        break;
      case Wear::LaceGlove: glove(cr, *a, 0.7, b.colour, true); break;
      case Wear::Bangles:
        // The exact comparison holds because t is copied from the same literal in the list; edit
        // both or the middle bangle loses its accent.
        for (double t : {0.1, 0.22, 0.34}) band_round(cr, *a, t, 4, t == 0.22 ? b.accent : b.colour);
        break;
      case Wear::Pearls:
        bracelet_dots(cr, *a, 0.12, 3, {b.colour});
        bracelet_dots(cr, *a, 0.24, 2.6, {b.colour});
        break;
      case Wear::Charms: {
        band_round(cr, *a, 0.12, 3, b.colour);
        Pt p = wrist_of(*a, 0.12);
        for (int s : {-1, 1}) {
          double ang = arm_angle(*a) + M_PI / 2;
          Pt q{p.x + std::cos(ang) * s * 8, p.y + std::sin(ang) * s * 8 - 5};
          trim(cr, Trim::Heart, q, 4, b.accent, b.colour);
        }
        break;
      }
      case Wear::Corsage:
        band_round(cr, *a, 0.12, 5, pal::kWhite);
        // The flowers go on one arm only, the band on both. Comparing addresses works because the
        // loop points at kArmL itself, not at a copy.
        if (a == &kArmL) {
          Pt p = wrist_of(*a, 0.16);
          for (double ang : {0.3, 1.6, 3.2, 4.6}) leaf(cr, p, 14, ang, b.accent);
          blossom(cr, Blossom::Rose, p, 9, b.colour);
          blossom(cr, Blossom::Puff, {p.x + 8, p.y - 6}, 5, lighten(b.colour, 0.3));
        }
        break;
      case Wear::Cuff: {
        band_round(cr, *a, 0.18, 12, b.colour);
        Pt p = wrist_of(*a, 0.18);
        trim(cr, Trim::Gem, p, 4.5, b.accent, b.colour);
        break;
      }
      case Wear::Beads:
        bracelet_dots(cr, *a, 0.1, 2.8, {b.colour, b.accent, hex(0x5CCB9A), hex(0x3C8DE0)});
        bracelet_dots(cr, *a, 0.22, 2.8, {b.accent, hex(0x9A5CE0), b.colour});
        break;
      case Wear::Bows: {
        band_round(cr, *a, 0.12, 5, b.colour);
        bow(cr, wrist_of(*a, 0.12), 12, b.colour, arm_angle(*a) + M_PI / 2, {1.2});
        break;
      }
      case Wear::Butterfly:
        band_round(cr, *a, 0.12, 3, b.colour);
        trim(cr, Trim::Butterfly, wrist_of(*a, 0.12), 7, b.accent, b.colour);
        break;
    }
  }
}

// The card shows one glove upright, a hand raised with its fingers and thumb
// apart so that its outline reads as a hand: an opera glove up to the elbow,
// a short glove with its cuff, a lace glove to mid-arm; a bracelet is shown
// on a bare raised hand.
constexpr Pt kWrist{400, 290};  // the card's wrist, fingers up
constexpr double kPalmRx = 21, kPalmRy = 25;

// Adds the hand to the path without painting it. Grow widens every edge equally: ellipses take it
// on the radius, tubes twice over on the width.
void raised_hand(cairo_t* cr, double grow) {
  const Pt palm{kWrist.x, kWrist.y + 30};
  ellipse(cr, palm.x, palm.y, kPalmRx + grow, kPalmRy + grow);
  // four fingers fanning a little, the middle ones longest
  const double xs[4] = {-14, -4.5, 5, 14}, lens[4] = {30, 38, 36, 27}, turn[4] = {0.16, 0.05, -0.05, -0.16};
  for (int i = 0; i < 4; ++i) {
    // The fingers start inside the palm's ellipse, so no gap opens at their roots. A positive turn
    // leans the tip to the left: the first finger, 30 long at 0.16, ends about 4.8 left of its
    // root.
    const Pt root{palm.x + xs[i], palm.y + 14};
    const Pt tip{root.x - std::sin(turn[i]) * lens[i], root.y + std::cos(turn[i]) * lens[i]};
    tube(cr, root, tip, 10.5 + grow * 2, 9 + grow * 2);
  }
  // the thumb, standing out to the side
  tube(cr, {palm.x - 14, palm.y - 6}, {palm.x - 36, palm.y + 14}, 12 + grow * 2, 10 + grow * 2);
}

// The arm runs 6 past the wrist because the palm's lower edge is 5 above it; a shorter overlap
// would risk a gap between them.
void raised_arm(cairo_t* cr, double length, double grow) {
  tube(cr, {kWrist.x, kWrist.y - length}, {kWrist.x, kWrist.y + 6}, 36 + grow * 2, 29 + grow * 2);
}

void glove_card(cairo_t* cr, const Bottom& b) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const Rgb skin = girl(1).skin;
  const bool glove = b.kind == Wear::OperaGlove || b.kind == Wear::ShortGlove || b.kind == Wear::LaceGlove;
  // Here reach is a length down from the wrist in the card's units, not a fraction as in glove().
  // Bracelets take 30 too, which only sets the length of their sheen.
  const double reach = b.kind == Wear::OperaGlove ? 160 : (b.kind == Wear::LaceGlove ? 100 : 30);
  // the bare arm below a glove, or the whole arm under a bracelet
  raised_arm(cr, 160, 0);
  fill_gradient(cr, skin, shade(skin, 0.95), shade(skin, 0.62), 2.5);
  const Rgb c = glove ? b.colour : skin, line = shade(c, 0.62);
  cairo_push_group(cr);
  // The rim is made by filling the shape 2 larger in the line colour and then covering it at its
  // true size. A bracelet's group holds the hand alone, since the bare arm is already painted.
  raised_hand(cr, 2);
  if (glove) raised_arm(cr, reach, 2);
  set(cr, line);
  cairo_fill(cr);
  raised_hand(cr, 0);
  if (glove) raised_arm(cr, reach, 0);
  set(cr, c);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, b.kind == Wear::LaceGlove ? 0.85 : 1);
  // a soft shade on the palm and a sheen along the arm
  soft_spot(cr, kWrist.x + 4, kWrist.y + 26, 12, 14, shade(c, 0.85), 0.45);
  cairo_move_to(cr, kWrist.x - 9, kWrist.y - 8);
  // The sheen stops 14 short of the glove's end, giving lengths of 146, 86 and 16; the floor of 10
  // matters only for a reach below 24.
  cairo_line_to(cr, kWrist.x - 9, kWrist.y - std::max(10.0, reach - 14));
  set(cr, pal::kWhite, glove ? 0.45 : 0.25);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (b.kind == Wear::LaceGlove) {
    cairo_save(cr);
    // The clip uses the shape without its growth, which keeps the net off the dark rim.
    raised_hand(cr, 0);
    raised_arm(cr, reach, 0);
    cairo_clip(cr);
    set(cr, shade(c, 0.8), 0.7);
    cairo_set_line_width(cr, 1.2);
    // The rows follow the wrist's height and the reach, but x 340 to 460 is fixed at 60 either
    // side of kWrist.x and has to be moved with it.
    for (double y = kWrist.y - reach; y < kWrist.y + 100; y += 7) {
      cairo_move_to(cr, 340, y);
      cairo_line_to(cr, 460, y + 50);
      cairo_move_to(cr, 340, y + 50);
      cairo_line_to(cr, 460, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // the cuff or the bracelet round the wrist, as on the girl
  const double cuff_y = glove ? kWrist.y - reach + 5 : kWrist.y - 4;
  auto band = [&](double y, double w, Rgb col) {
    rounded_rect(cr, kWrist.x - 21, y - w / 2, 42, w, w / 2);
    fill_gradient(cr, lighten(col, 0.4), col, shade(col, 0.58), 1.4);
  };
  switch (b.kind) {
    case Wear::OperaGlove:
    case Wear::ShortGlove: band(cuff_y, 8, b.accent); break;
    case Wear::LaceGlove: band(cuff_y, 6, b.accent); break;
    case Wear::Bangles:
      // Each bangle is 9 further down the arm, at 286, 277 and 268; being 6 wide, they leave gaps
      // of 3.
      for (int k = 0; k < 3; ++k) band(cuff_y - k * 9, 6, k == 1 ? b.accent : b.colour);
      break;
    case Wear::Pearls:
    case Wear::Beads:
      for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 6; ++i) {
          // Six beads 6.8 apart span 34, centred on the wrist; with a radius of 4 each overlaps
          // the next by 1.2.
          cairo_arc(cr, kWrist.x - 17 + i * 6.8, cuff_y - k * 9, 4, 0, 2 * M_PI);
          const Rgb col = b.kind == Wear::Pearls ? b.colour : (i % 2 ? b.accent : b.colour);
          fill_gradient(cr, lighten(col, 0.45), col, shade(col, 0.6), 1);
        }
      break;
    case Wear::Charms:
      band(cuff_y, 5, b.colour);
      for (int sx : {-1, 1}) trim(cr, Trim::Heart, {kWrist.x + sx * 11, cuff_y - 9}, 6, b.accent, b.colour);
      break;
    case Wear::Corsage:
      band(cuff_y, 7, pal::kWhite);
      for (double ang : {0.3, 1.6, 3.2, 4.6}) leaf(cr, {kWrist.x, cuff_y}, 20, ang, b.accent);
      blossom(cr, Blossom::Rose, {kWrist.x, cuff_y}, 13, b.colour);
      break;
    case Wear::Cuff:
      band(cuff_y - 4, 18, b.colour);
      trim(cr, Trim::Gem, {kWrist.x, cuff_y - 4}, 6.5, b.accent, b.colour);
      break;
    case Wear::Bows:
      band(cuff_y, 7, b.colour);
      bow(cr, {kWrist.x, cuff_y}, 17, b.colour, 0, {1.2});
      break;
    case Wear::Butterfly:
      band(cuff_y, 5, b.colour);
      trim(cr, Trim::Butterfly, {kWrist.x, cuff_y - 2}, 11, b.accent, b.colour);
      break;
  }
}

}  // namespace

void add_gloves(Catalog& cat) {
  cat.section("dressup_gloves", kSource);
  // The drawing on the girl and the one on the card are passed separately, as they share no
  // coordinates. The region is set round the card's wrist, x 344 to 456 and y 178 to 386, so it
  // must move with kWrist and not with the girl's arms.
  add_wardrobe<Bottom>(cat, {.worn = catalogue::dressup::kBottom,
                             .thumbs = catalogue::dressup::kBottomThumbs,
                             .rows = kBottoms,
                             .draw = bottom,
                             .region = {kWrist.x - 56, kWrist.y - 112, kWrist.x + 56, kWrist.y + 96},
                             .card = [](const Bottom&) { return pal::kSky; },
                             .thumb = glove_card});
}

}  // namespace art::du
