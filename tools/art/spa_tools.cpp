// Spa tools: the desk strip and everything lying on it or held in the hand.
// Pictures are drawn in picture pixels, y down. Tools that follow the finger
// have their working end where the screens' offsets put it.
#include <cmath>

#include "art.h"

namespace art {
using namespace geo;

namespace {

// Shared by the open hand and the squeezing hand so that their skin matches.
const Rgb kSkinHand = hex(0xFFD9C2);
const Rgb kChrome = hex(0xC9D3E0);
const Rgb kWood = hex(0xE8C49A);

// The top decides more than the cap: it also sets the body's width and height, and Tube swaps the
// whole body for another outline.
enum class Top { Pump, FlipCap, Jar, Tube };

// A rounded bottle with a label showing a small symbol.
void bottle(cairo_t* cr, double w, double h, Rgb body, Rgb cap, Top top, int symbol) {
  const double cx = w / 2;
  // These are the pump and flip-cap measures; a jar starts its body higher and makes it wider, and
  // a tube is narrower and replaces body_top further down.
  double body_top = h * 0.34, bw = w * 0.8;
  if (top == Top::Jar) body_top = h * 0.3, bw = w * 0.84;
  if (top == Top::Tube) bw = w * 0.7;
  // cap or pump
  if (top == Top::Pump) {
    // The stem runs 4 units past body_top and is drawn before the body, which covers its lower
    // end. At h = 140 it spans 16.8 to 51.6 while the body starts at 47.6.
    rounded_rect(cr, cx - 7, h * 0.12, 14, body_top - h * 0.12 + 4, 3);
    fill_outlined(cr, cap, 2.5);
    rounded_rect(cr, cx - 22, h * 0.05, 34, 12, 5);  // nozzle, pointing left
    fill_outlined(cr, cap, 2.5);
    rounded_rect(cr, cx - 16, body_top - 12, 32, 16, 5);
    fill_outlined(cr, cap, 2.5);
  } else if (top == Top::FlipCap) {
    rounded_rect(cr, cx - bw * 0.32, body_top - 24, bw * 0.64, 28, 8);
    fill_outlined(cr, cap, 2.5);
  } else if (top == Top::Jar) {
    rounded_rect(cr, cx - bw / 2 - 2, body_top - 26, bw + 4, 30, 8);
    fill_outlined(cr, cap, 2.5);
  }
  if (top == Top::Tube) {
    // a squeeze tube standing on its cap
    cairo_move_to(cr, cx - bw / 2, 8);
    cairo_line_to(cr, cx + bw / 2, 8);
    // The sides narrow from the flat end at the top to 0.28 bw on each side at the cap, which then
    // overlaps the body by 2 units.
    cairo_curve_to(cr, cx + bw / 2, h * 0.5, cx + bw * 0.32, h * 0.7, cx + bw * 0.28, h - 34);
    cairo_line_to(cr, cx - bw * 0.28, h - 34);
    cairo_curve_to(cr, cx - bw * 0.32, h * 0.7, cx - bw / 2, h * 0.5, cx - bw / 2, 8);
    cairo_close_path(cr);
    fill_outlined(cr, body, 3);
    rounded_rect(cr, cx - bw * 0.34, h - 36, bw * 0.68, 32, 7);
    fill_outlined(cr, cap, 2.5);
    // The label's height and the gloss below are measured from body_top, so it must move to where
    // the tube really starts.
    body_top = 8;
  } else {
    // Four units are left free at the bottom so that the outline is not cut off by the picture's
    // edge.
    rounded_rect(cr, cx - bw / 2, body_top, bw, h - body_top - 4, top == Top::Jar ? 14 : bw * 0.32);
    fill_outlined(cr, body, 3);
  }
  // label
  double ly = top == Top::Tube ? h * 0.2 : body_top + (h - body_top) * 0.28;
  double lh = top == Top::Jar ? (h - body_top) * 0.45 : (h - body_top) * 0.42;
  rounded_rect(cr, cx - bw * 0.36, ly, bw * 0.72, lh, 6);
  fill_gradient(cr, pal::kCream, pal::kCream, shade(body, 0.7), 2);
  // The symbol takes whichever limit is tighter. At 80 x 140 the tube's label allows 12.3 by width
  // and 18.8 by height, so 12.3 wins; the pump bottle's allows 14.1 and 13.2, so there the height
  // decides.
  double sx = cx, sy = ly + lh / 2, r = std::min(bw * 0.22, lh * 0.34);
  if (symbol == 0) {  // drop
    cairo_move_to(cr, sx, sy - r * 1.3);
    cairo_curve_to(cr, sx + r, sy - r * 0.2, sx + r, sy + r, sx, sy + r);
    cairo_curve_to(cr, sx - r, sy + r, sx - r, sy - r * 0.2, sx, sy - r * 1.3);
    fill_outlined(cr, shade(body, 0.95), 2);
  } else if (symbol == 1) {  // flower
    for (int i = 0; i < 5; ++i) {
      double a = i * 2 * M_PI / 5;
      cairo_arc(cr, sx + std::cos(a) * r * 0.6, sy + std::sin(a) * r * 0.6, r * 0.45, 0, 2 * M_PI);
      fill_outlined(cr, pal::kPink, 1.5);
    }
    cairo_arc(cr, sx, sy, r * 0.35, 0, 2 * M_PI);
    // Every symbol number other than 0 and 1 falls through to the leaf.
    fill_outlined(cr, pal::kGold, 1.5);
  } else {  // leaf
    cairo_move_to(cr, sx - r, sy + r * 0.8);
    cairo_curve_to(cr, sx - r, sy - r, sx + r * 0.4, sy - r, sx + r, sy - r);
    cairo_curve_to(cr, sx + r, sy + r * 0.2, sx, sy + r * 0.9, sx - r, sy + r * 0.8);
    fill_outlined(cr, hex(0x7CC58E), 2);
  }
  gloss(cr, cx - bw * 0.22, body_top + (h - body_top) * 0.18, bw * 0.12, (h - body_top) * 0.12, 0.6);
}

// A friendly open hand, palm towards the viewer, fingers up.
void hand(cairo_t* cr, double cx, double cy, double k, double tilt) {
  cairo_save(cr);
  // The order matters: the hand is scaled and tilted about its own origin, which is then set at
  // (cx, cy). A negative tilt leans it to the left, since y runs down.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, k, k);
  Rgb s = kSkinHand;
  const double fx[4] = {-24, -8, 8, 24}, fl[4] = {40, 50, 48, 38};
  for (int i = 0; i < 4; ++i) {
    // Whatever its length, each finger ends at y = 14, because the top is -fl - 6 and the height
    // fl + 20. The palm starts at -12 and so covers every base.
    rounded_rect(cr, fx[i] - 8, -fl[i] - 6, 16, fl[i] + 20, 8);
    fill_outlined(cr, s, 2.5, 0.15);
  }
  // thumb
  cairo_move_to(cr, -30, 10);
  // The thumb's outline is left open; both of its ends lie inside the palm, which is painted over
  // them next.
  cairo_curve_to(cr, -52, 0, -60, -18, -50, -26);
  cairo_curve_to(cr, -40, -32, -30, -14, -20, -4);
  fill_outlined(cr, s, 2.5, 0.15);
  rounded_rect(cr, -34, -12, 68, 56, 24);
  fill_outlined(cr, s, 2.5, 0.15);
  // cuff
  rounded_rect(cr, -28, 40, 56, 18, 7);
  fill_outlined(cr, pal::kPink, 2.5);
  cairo_restore(cr);
}

void shower_head(cairo_t* cr, double hx, double hy, double r, double handle_angle, double handle_len, bool face_down) {
  // handle
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, handle_angle);
  // The handle starts inside the head, 0.4 r from its centre, so its far end is at 0.4 r +
  // handle_len: 67.2 for a radius of 28 and a length of 56. Callers that aim at a point must allow
  // for this.
  rounded_rect(cr, r * 0.4, -9, handle_len, 18, 9);
  fill_outlined(cr, pal::kSky, 3);
  cairo_restore(cr);
  // head
  if (face_down) {
    // Seen face down, the head is slightly flattened; the spray face stays a circle of 0.72 r and
    // still fits inside 0.9 r.
    ellipse(cr, hx, hy, r, r * 0.9);
  } else {
    cairo_arc(cr, hx, hy, r, 0, 2 * M_PI);
  }
  fill_outlined(cr, kChrome, 3, 0.4);
  cairo_arc(cr, hx, hy, r * 0.72, 0, 2 * M_PI);
  fill_outlined(cr, lighten(pal::kSky, 0.3), 2);
  set(cr, hex(0x5A86B0));
  // Seven holes stand in a ring at 0.42 r, and one more in the middle uses the same source colour.
  for (int i = 0; i < 7; ++i) {
    double a = i * 2 * M_PI / 7;
    cairo_arc(cr, hx + std::cos(a) * r * 0.42, hy + std::sin(a) * r * 0.42, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_arc(cr, hx, hy, 2.6, 0, 2 * M_PI);
  cairo_fill(cr);
  gloss(cr, hx - r * 0.3, hy - r * 0.45, r * 0.35, r * 0.16, 0.7);
}

void folded_towel(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  rounded_rect(cr, x, y, w, h, h * 0.35);
  fill_outlined(cr, c, 3);
  // The stripe stops 8 units short of each side so that it stays clear of the towel's outline.
  cairo_move_to(cr, x + 8, y + h * 0.72);
  cairo_line_to(cr, x + w - 8, y + h * 0.72);
  set(cr, pal::kWhite, 0.7);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w * 0.7, y + 3);
  cairo_curve_to(cr, x + w * 0.66, y + h * 0.4, x + w * 0.74, y + h * 0.7, x + w * 0.7, y + h - 3);
  set(cr, shade(c, 0.7), 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

enum class TrayHolds { Soap, Cucumbers, Ice };

// A shallow tray seen a little from above: its rim, and the water in it with
// what it holds peeking out.
void tray(cairo_t* cr, double w, double h, Rgb c, TrayHolds holds) {
  // The rim's ellipse has to stay inside the picture: at h = 60 its centre is at 21.6 and it
  // reaches 15.6 each way, from 6 to 37.2.
  const double top = h * 0.36, rx = w / 2 - 8, ry = h * 0.26;
  cairo_move_to(cr, 8, top);
  cairo_line_to(cr, w - 8, top);
  cairo_curve_to(cr, w - 12, h - 5, w - 22, h - 5, w - 28, h - 5);
  cairo_line_to(cr, 28, h - 5);
  cairo_curve_to(cr, 22, h - 5, 12, h - 5, 8, top);
  cairo_close_path(cr);
  fill_outlined(cr, c, 3);
  // The rim is laid over the straight top edge of the tray's front, turning it into an opening
  // seen from above.
  ellipse(cr, w / 2, top, rx, ry);
  fill_gradient(cr, lighten(c, 0.45), c, shade(c, 0.6), 3);
  // the water inside the rim
  cairo_save(cr);
  ellipse(cr, w / 2, top + 1, rx - 7, ry - 4);
  // The water's outline serves twice: as the clip that keeps everything floating inside the rim,
  // and, because it is preserved, as the shape filled with water. The clip lasts until the restore
  // at the end, so the ripples are held in too.
  cairo_clip_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top - ry, 0, top + ry);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.83, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.84, 0.94, 1.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (holds == TrayHolds::Cucumbers) {
    // slices floating, seen at a slant
    for (double x : {w * 0.3, w * 0.5, w * 0.7}) {
      cairo_save(cr);
      // The exact comparison works because x was made from the same expression; the middle slice
      // is lifted 2 units and the outer ones lowered by 2.
      cairo_translate(cr, x, top + (x == w * 0.5 ? -2 : 2));
      // Flattening after the move squashes the slice about its own centre, so its radius of 17
      // becomes 7.65 in height while its place stays put.
      cairo_scale(cr, 1, 0.45);
      cucumber_slice(cr, 0, 0, 17, x);
      cairo_restore(cr);
    }
  } else if (holds == TrayHolds::Soap) {
    for (int i = 0; i < 7; ++i) {
      // The remainder of i / 3 staggers the bubbles over three heights and sizes. In a tray 160
      // wide, bubble 4 has remainder 1, so it sits at x = 96, level with `top`, with radius 4.5.
      double x = w * (0.2 + i * 0.1), y = top + ((i % 3) - 1) * 4, r = 3 + (i % 3) * 1.5;
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      set(cr, pal::kWhite, 0.9);
      cairo_fill_preserve(cr);
      set(cr, hex(0x7FB2E0), 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  } else {
    // ice cubes keep the pads cool
    for (double x : {w * 0.32, w * 0.5, w * 0.68}) {
      // The cubes are 18 wide and stand 0.18 w apart, which leaves gaps between them at a width of
      // 160.
      rounded_rect(cr, x - 9, top - 6, 18, 13, 4);
      fill_gradient(cr, pal::kWhite, hex(0xD8EEFF), hex(0x8FB8E0), 1.5);
    }
  }
  // ripples
  set(cr, pal::kWhite, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, w * 0.18, top + 4);
  cairo_curve_to(cr, w * 0.24, top + 7, w * 0.3, top + 7, w * 0.36, top + 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The working end is at the top of the picture for every kind: 0 is the spatula, 1 the brush and
// anything else the sponge. The tip takes the colour of what it spreads, so the catalogue passes
// the same colour here as to the matching bottle.
void applier(cairo_t* cr, double w, double h, Rgb tip, int kind) {
  const double cx = w / 2;
  // The handle is drawn first and reaches up under the head, whichever kind follows, so no gap
  // shows at the join.
  rounded_rect(cr, cx - 6, h * 0.42, 12, h * 0.54, 6);  // handle
  fill_outlined(cr, kWood, 2.5);
  if (kind == 0) {  // spatula
    rounded_rect(cr, cx - 15, 4, 30, h * 0.44, 14);
    fill_outlined(cr, lighten(kWood, 0.2), 2.5);
    rounded_rect(cr, cx - 13, 6, 26, h * 0.2, 12);
    fill_outlined(cr, tip, 2);
  } else if (kind == 1) {  // mask brush
    rounded_rect(cr, cx - 8, h * 0.34, 16, 16, 3);
    fill_outlined(cr, kChrome, 2);
    // The bristles begin slightly inside the ferrule, at 0.36 h against its top at 0.34 h, and
    // cover its upper edge.
    cairo_move_to(cr, cx - 8, h * 0.36);
    cairo_curve_to(cr, cx - 18, h * 0.2, cx - 12, 6, cx, 4);
    cairo_curve_to(cr, cx + 12, 6, cx + 18, h * 0.2, cx + 8, h * 0.36);
    cairo_close_path(cr);
    fill_outlined(cr, tip, 2);
  } else {  // sponge on a stick
    rounded_rect(cr, cx - 16, 5, 32, h * 0.4, 12);
    fill_outlined(cr, tip, 2.5);
    set(cr, pal::kWhite, 0.6);
    for (int i = 0; i < 6; ++i) {
      // The holes alternate between cx - 8 and cx + 6, going down from y = 14 to 54, which keeps
      // them inside a sponge that ends at 61 when h is 140.
      cairo_arc(cr, cx - 8 + (i % 2) * 14, 14 + i * 8, 2.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

// Tweezers pointing left; the tips sit at the picture's upper-left end.
// Broad arms in a deep steel blue with sky grips, so that they read on the
// pink desk.
void tweezers(cairo_t* cr, double w, double h, bool open) {
  // Only the spread differs between the two pictures. The tips stay centred near the same point,
  // so switching between open and closed does not shift the working end.
  const double spread = open ? 12 : 1;
  const double tipx = 6, tipy = 20;
  const Rgb steel = hex(0x6F8FB8);
  for (int side : {-1, 1}) {
    // Each arm has its own root, 9 units above or below 0.55 h: at h = 60 they lie at 24 and 42.
    const double base = h * 0.55 + side * 9;
    cairo_move_to(cr, w - 10, base - 6);
    cairo_curve_to(cr, w * 0.6, base - 6 + side * spread, w * 0.3, tipy + side * spread - 3, tipx,
                   tipy + side * spread * 0.4 - 1);
    // At the tips the spread counts for 0.4 of its value. Open, the facing edges lie at about 19.2
    // and 23.8, a gap of 4.6; closed, they overlap.
    cairo_line_to(cr, tipx + 3, tipy + side * spread * 0.4 + 4);
    cairo_curve_to(cr, w * 0.3, tipy + side * spread + 7, w * 0.6, base + 6 + side * spread, w - 10, base + 6);
    cairo_close_path(cr);
    fill_gradient(cr, lighten(steel, 0.4), steel, shade(steel, 0.5), 2.5);
    // a grip on each arm
    cairo_save(cr);
    cairo_translate(cr, w * 0.56, (base + tipy + side * spread) / 2 + side * spread * 0.3 + 2);
    // The grip roughly follows the line from tip to root. For the lower arm at 170 x 60 that is a
    // rise of 22 over 154, giving about 0.13 radians.
    cairo_rotate(cr, std::atan2(base - tipy, w - 10 - tipx) * 0.9);
    rounded_rect(cr, -22, -4, 44, 8, 4);
    fill_outlined(cr, pal::kSky, 1.8, 0.3);
    cairo_restore(cr);
  }
  // The end cap comes last, since it ties the two arms together and hides their roots.
  rounded_rect(cr, w - 24, h * 0.55 - 12, 18, 24, 6);
  fill_outlined(cr, pal::kRose, 2.2);
  gloss(cr, w * 0.45, h * 0.4, 22, 2.5, 0.6);
}

void remover(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  // a stick with a small loop at its working end (x1, y1)
  double a = std::atan2(y1 - y0, x1 - x0), len = std::hypot(x1 - x0, y1 - y0);
  // From here the stick lies along the x axis from 0 to len, so every part can be placed by its
  // distance from the start, whatever way the tool points.
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, a);
  // The stick stops 10 short of the end to leave room for the loop, so the two points should be
  // more than 10 apart.
  rounded_rect(cr, 0, -width / 2, len - 10, width, width / 2);
  fill_outlined(cr, kChrome, 2.5, 0.45);
  rounded_rect(cr, len * 0.15, -width / 2 - 2, len * 0.35, width + 4, width / 2 + 2);
  fill_outlined(cr, pal::kLavender, 2.5);
  // The loop is centred 5 before the end, and its 4-wide line leaves a hole of radius 5, so (x1,
  // y1) lies on the hole's far edge.
  cairo_arc(cr, len - 5, 0, 7, 0, 2 * M_PI);
  set(cr, shade(kChrome, 0.6));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void squeeze_hand(cairo_t* cr, bool squeezing) {
  // These must equal the picture size given in the catalogue, since the tip is measured from the
  // centre they define.
  const double w = 170, h = 120;
  // The shared offset is counted from the picture's centre with y up, so its y is subtracted here.
  Pt tip{w / 2 + kRemoverTipInHand.x, h / 2 - kRemoverTipInHand.y};
  // The tool is placed the same way in both poses; only the hand changes, so the tip does not jump
  // when the pictures are swapped.
  remover(cr, 40, 40, tip.x, tip.y, 9);
  // the hand grips the stick from above
  Rgb s = kSkinHand;
  cairo_save(cr);
  cairo_translate(cr, 62, 51);
  cairo_rotate(cr, squeezing ? 0.28 : 0.18);
  for (int i = 0; i < 4; ++i) {
    // Squeezing shortens the fingers from 40 to 34 and, with the larger turn above, makes the grip
    // look tighter.
    rounded_rect(cr, -28 + i * 15, -4, 16, squeezing ? 34 : 40, 8);
    fill_outlined(cr, s, 2.5, 0.15);
  }
  // The back of the hand covers the upper ends of the fingers, so it has to follow them.
  rounded_rect(cr, -36, -36, 72, 44, 20);
  fill_outlined(cr, s, 2.5, 0.15);
  cairo_move_to(cr, 20, -10);
  cairo_curve_to(cr, 40, -6, 52, 6, 50, 16);
  cairo_curve_to(cr, 44, 20, 30, 10, 16, 4);
  fill_outlined(cr, s, 2.5, 0.15);
  rounded_rect(cr, -52, -34, 20, 40, 8);
  fill_outlined(cr, pal::kPink, 2.5);
  cairo_restore(cr);
  if (squeezing) {  // little press marks round the tip
    set(cr, pal::kPlum, 0.6);
    cairo_set_line_width(cr, 2.5);
    for (double a : {-0.6, 0.2, 1.0}) {
      // Angles are counted upwards here, hence the minus on y. Each mark is 2.5 long, and all
      // three are gathered into one path for a single stroke.
      cairo_move_to(cr, tip.x + std::cos(a) * 11, tip.y - std::sin(a) * 11);
      cairo_line_to(cr, tip.x + std::cos(a) * 13.5, tip.y - std::sin(a) * 13.5);
    }
    cairo_stroke(cr);
  }
}

// The dryer's own drawing: nozzle to the left with its mouth's centre at
// kDryerNozzle, round back with the grille, handle below.
constexpr Pt kDryerNozzle{4, 47};
// This is the pivot and one end of the measuring line in dryer(); if the round back is moved, this
// point has to move with it.
constexpr Pt kDryerBack{112, 48};

// Handle and barrel are drawn before the round back, which hides where they meet.
void dryer_shape(cairo_t* cr) {
  Rgb c = pal::kLavender;
  rounded_rect(cr, 92, 56, 30, 60, 12);  // handle
  fill_outlined(cr, shade(c, 0.9), 3);
  cairo_move_to(cr, 10, 30);
  cairo_line_to(cr, 90, 22);
  cairo_line_to(cr, 90, 72);
  cairo_line_to(cr, 10, 64);
  cairo_close_path(cr);
  fill_outlined(cr, c, 3);
  // The mouth's left edge is at x = 4 and its middle at 26 + 21 = 47, which is kDryerNozzle;
  // changing this box without that constant would put the air beside the mouth.
  rounded_rect(cr, 4, 26, 14, 42, 5);
  fill_outlined(cr, shade(c, 0.8), 2.5);
  cairo_arc(cr, kDryerBack.x, kDryerBack.y, 42, 0, 2 * M_PI);
  fill_outlined(cr, c, 3);
  cairo_arc(cr, kDryerBack.x, kDryerBack.y, 24, 0, 2 * M_PI);
  fill_outlined(cr, pal::kPink, 2.5);
  set(cr, shade(pal::kPink, 0.6));
  cairo_set_line_width(cr, 2.5);
  // The bars lie at y = 40, 48 and 56 and run from x = 100 to 124, so the grille is centred on
  // kDryerBack.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 100, 40 + i * 8);
    cairo_line_to(cr, 124, 40 + i * 8);
  }
  cairo_stroke(cr);
  gloss(cr, 100, 20, 26, 8, 0.6);
  rounded_rect(cr, 98, 80, 18, 12, 4);  // switch
  fill_outlined(cr, pal::kGold, 2);
}

// The same picture lies on the desk and is held turned kDryerHeldTurn
// clockwise; it is drawn tilted so that, held, its nozzle's mouth lies where
// the hair spa puts the air emitter. The round back sits near the picture's
// centre (`back`, picture pixels from the centre, y down).
void dryer(cairo_t* cr, double w, double h) {
  const double turn = kDryerHeldTurn * M_PI / 180;
  // Both offsets start at the finger, so their difference is where the air leaves as seen from the
  // picture's centre, with y up. For example, were the turn 90 degrees, air 10 above the centre
  // would need a mouth drawn 10 to its left.
  const Pt air{kDryerAirFromFinger.x - kDryerFromFinger.x, kDryerAirFromFinger.y - kDryerFromFinger.y};
  // undo the clockwise turn (y up), then go to picture pixels (y down)
  const Pt mouth{w / 2 + air.x * std::cos(turn) - air.y * std::sin(turn),
                 h / 2 - (air.x * std::sin(turn) + air.y * std::cos(turn))};
  // The back is a free choice, but it must not coincide with the mouth: the scale below would be
  // zero, which cairo rejects.
  const Pt back{w / 2 + 6, h / 2 - 4};
  const double dx = mouth.x - back.x, dy = mouth.y - back.y;
  // This is the length from back to mouth in the dryer's own units, about 108, against which the
  // wanted length is compared.
  const double drawn = std::hypot(kDryerNozzle.x - kDryerBack.x, kDryerNozzle.y - kDryerBack.y);
  cairo_save(cr);
  cairo_translate(cr, back.x, back.y);
  // The turn is the difference between the wanted direction and the drawn one, so the nozzle's
  // slight slope in the drawing is also allowed for.
  cairo_rotate(cr, std::atan2(dy, dx) - std::atan2(kDryerNozzle.y - kDryerBack.y, kDryerNozzle.x - kDryerBack.x));
  const double k = std::hypot(dx, dy) / drawn;
  // One factor for both axes keeps the round parts round. If the mouth has to be 81 from the back,
  // k is about 0.75.
  cairo_scale(cr, k, k);
  // The last move applies to the drawing first: it brings kDryerBack to the origin, so the scale
  // and turn leave it fixed and it lands on `back`, while kDryerNozzle lands on `mouth`.
  cairo_translate(cr, -kDryerBack.x, -kDryerBack.y);
  dryer_shape(cr);
  cairo_restore(cr);
}

// A facial steamer: a round water tank on a foot, a swan-neck arm arching
// over to a bell nozzle at the top (under the steam the face spa lets out)
// and steam wisps curling from it.
void steamer(cairo_t* cr, double w, double h) {
  Rgb c = pal::kMint;
  const double cx = w / 2;
  // the foot
  ellipse(cr, cx, h - 16, w / 2 - 14, 11);
  fill_outlined(cr, shade(c, 0.85), 3);
  rounded_rect(cr, cx - 10, h - 36, 20, 22, 6);
  fill_outlined(cr, shade(c, 0.9), 2.5);
  // the swan neck, behind the tank's top
  cairo_move_to(cr, cx + 14, h - 80);
  // The neck ends inside the tank's outline, so the tank, drawn afterwards, hides its cut end.
  cairo_curve_to(cr, cx + 50, h - 110, cx + 44, 40, cx + 6, 34);
  set(cr, shade(c, 0.6));
  cairo_set_line_width(cr, 17);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 14, h - 80);
  // The curve is built again because the first stroke used it up. Widths 17 and 11 leave a dark
  // edge of 3 on each side; both copies must be changed together.
  cairo_curve_to(cr, cx + 50, h - 110, cx + 44, 40, cx + 6, 34);
  set(cr, lighten(c, 0.15));
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  // the round tank with its water window and dial
  ellipse(cr, cx - 6, h - 66, 40, 34);
  fill_outlined(cr, c, 3, 0.3);
  rounded_rect(cr, cx - 30, h - 82, 16, 32, 7);
  fill_gradient(cr, pal::kWhite, pal::kWhite, shade(c, 0.6), 2);
  // The water starts at the window's middle, h - 66, and is inset by 2 so that the window's rim
  // stays visible.
  rounded_rect(cr, cx - 28, h - 66, 12, 14, 5);
  set(cr, hex(0x8CC8F2));
  cairo_fill(cr);
  cairo_arc(cr, cx + 12, h - 62, 8, 0, 2 * M_PI);
  fill_outlined(cr, pal::kGold, 2);
  gloss(cr, cx - 10, h - 88, 18, 6, 0.6);
  // the bell nozzle, opening up and to the left
  cairo_save(cr);
  cairo_translate(cr, cx - 2, 34);
  // The bell is drawn upright about its own origin; the negative turn tips its mouth to the left
  // because y runs down.
  cairo_rotate(cr, -0.5);
  cairo_move_to(cr, -7, 8);
  cairo_line_to(cr, -15, -10);
  cairo_curve_to(cr, -8, -14, 8, -14, 15, -10);
  cairo_line_to(cr, 7, 8);
  cairo_close_path(cr);
  fill_outlined(cr, pal::kPink, 2.5);
  ellipse(cr, 0, -11, 15, 4);
  fill_gradient(cr, shade(pal::kPink, 0.7), pal::kPink, shade(pal::kPink, 0.6), 2);
  cairo_restore(cr);
  // steam curling up
  for (int i = 0; i < 3; ++i) {
    // Each wisp starts 9 further right and 1.5 higher than the last, following the tilted mouth.
    double x0 = cx - 16 + i * 9, y0 = 21 - i * 1.5;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 - 9, y0 - 5, x0 + 7, y0 - 8, x0 - 2, y0 - 12);
    set(cr, hex(0xB8C8E0), 0.8);
    cairo_set_line_width(cr, 6);
    // The wide grey-blue line is kept as a path so that the narrower white one can lie on it,
    // leaving an edge of 1.25 that shows up against a pale background.
    cairo_stroke_preserve(cr);
    set(cr, pal::kWhite, 0.95);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
}

void toolpanel(cairo_t* cr, double w, double h) {
  // a soft pink counter with a rounded front edge
  rounded_rect(cr, -20, 14, w + 40, h, 22);
  // Both slabs begin 20 units left of the picture and end 20 beyond its right, so their rounded
  // corners are cut off and the counter seems to run on. The lower slab also passes the bottom
  // edge.
  fill_gradient(cr, hex(0xFBD3E0), hex(0xE9A1BA), shade(pal::kPink, 0.6), 4);
  rounded_rect(cr, -20, 2, w + 40, 34, 16);
  fill_gradient(cr, pal::kCream, hex(0xF6DCC8), shade(hex(0xF6DCC8), 0.6), 4);
  cairo_move_to(cr, 0, 30);
  cairo_line_to(cr, w, 30);
  set(cr, pal::kWhite, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // scallops along the front
  set(cr, pal::kWhite, 0.35);
  // At a width of 768 this gives 16 scallops, from x = 24 to 744, with the same margin at both
  // ends; a width that is not a multiple of 48 would lose that symmetry.
  for (double x = 24; x < w; x += 48) {
    cairo_arc(cr, x, h - 24, 14, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace

// Each entry gives a size and a function that draws at that size. Many helpers take the size again
// as arguments, so both must be changed together.
void add_spa_tool_pictures(Catalog& cat) {
  cat.section("spa_tools", "Classes/HairSpa.cpp");
  cat.add("spasection_toolpanel.png", 768, 190, [](cairo_t* cr) { toolpanel(cr, 768, 190); });
  cat.add("shampoo1.png", 80, 140, [](cairo_t* cr) { bottle(cr, 80, 140, pal::kSky, pal::kWhite, Top::Pump, 0); });
  cat.add("shampoo2.png", 80, 140, [](cairo_t* cr) { bottle(cr, 80, 140, pal::kPink, pal::kWhite, Top::Pump, 1); });
  cat.add("conditioner.png", 80, 140,
          [](cairo_t* cr) { bottle(cr, 80, 140, pal::kLavender, pal::kGold, Top::FlipCap, 2); });
  cat.add("hand.png", 130, 140, [](cairo_t* cr) { hand(cr, 67, 76, 0.92, -0.15); });
  cat.add("spasection_shower.png", 120, 100, [](cairo_t* cr) {
    // hose curling on the desk
    cairo_move_to(cr, 78, 72);
    // The hose begins within the handle near its end, and the shower head is drawn afterwards to
    // cover that start.
    cairo_curve_to(cr, 110, 96, 120, 60, 96, 54);
    cairo_curve_to(cr, 80, 50, 70, 80, 40, 92);
    set(cr, shade(kChrome, 0.7));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    shower_head(cr, 34, 34, 28, 0.75, 56, false);
  });
  cat.add("spasection_shower_back.png", 170, 170, [](cairo_t* cr) {
    // held: the handle runs down-right to the finger; the spray face is
    // where the hair spa puts the water emitter
    const Pt face{85 + kShowerWaterFromFinger.x - kShowerHeadFromFinger.x,
                  85 - (kShowerWaterFromFinger.y - kShowerHeadFromFinger.y)};
    // 85 is half the picture's side. The offset places the picture's centre from the finger with y
    // up, so going back reverses x and, after the flip, adds y: an offset of (-30, 40) puts the
    // finger at (115, 125).
    const Pt finger{85 - kShowerHeadFromFinger.x, 85 + kShowerHeadFromFinger.y};
    const double angle = std::atan2(finger.y - face.y, finger.x - face.x);
    const double r = 40;
    // The handle starts 0.4 r from the face, so that part is taken off, and 8 is added to run past
    // the finger. With the finger 100 away, it is 92 long and spans 16 to 108.
    shower_head(cr, face.x, face.y, r, angle, std::hypot(finger.x - face.x, finger.y - face.y) - r * 0.4 + 8, true);
  });
  cat.add("dryer_desk.png", 204, 140, [](cairo_t* cr) { dryer(cr, 204, 140); });
  cat.add("spasection_towel.png", 140, 90, [](cairo_t* cr) {
    folded_towel(cr, 8, 44, 124, 40, pal::kMint);
    // The upper towel overlaps the lower one by 4 units and is drawn second, so no gap shows
    // between them.
    folded_towel(cr, 14, 8, 112, 40, pal::kPink);
  });

  cat.screen("Classes/SpaScene.cpp");
  cat.add("soap_trey.png", 160, 60, [](cairo_t* cr) { tray(cr, 160, 60, pal::kSky, TrayHolds::Soap); });
  // One drawing serves both the soap on the desk and the soap in use, so they keep the same size
  // and lettering.
  auto soap = [](cairo_t* cr, double x, double y, double w, double h) {
    rounded_rect(cr, x, y, w, h, h * 0.45);
    fill_outlined(cr, pal::kLavender, 3, 0.4);
    plain_text(cr, "spa", x + w / 2, y + h / 2, h * 0.4, shade(pal::kLavender, 0.6));
    gloss(cr, x + w * 0.35, y + h * 0.25, w * 0.22, h * 0.1, 0.7);
  };
  // The helper is captured by copy, so the stored function does not depend on this local still
  // existing when it is called.
  cat.add("soap_down.png", 90, 54, [soap](cairo_t* cr) { soap(cr, 4, 6, 82, 44); });
  cat.add("soap_up.png", 110, 80, [soap](cairo_t* cr) {
    soap(cr, 14, 22, 82, 44);
    Dice d(5);
    for (int i = 0; i < 9; ++i) {
      // The radius is drawn first because the limits for x and y depend on it, which keeps each
      // bubble whole inside the picture. For r = 9, x lies between 17 and 93 and y between 15 and
      // 65.
      double r = d.range(5, 9), x = d.range(8 + r, 102 - r), y = d.range(6 + r, 74 - r);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      set(cr, pal::kWhite, 0.85);
      cairo_fill_preserve(cr);
      set(cr, pal::kSky);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  });
  cat.add("spasection_towel-1.png", 140, 110, [](cairo_t* cr) {
    // a towel bunched in the hand
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 30, 6, 110, 0, 124, 30);
    cairo_curve_to(cr, 140, 60, 120, 100, 80, 104);
    cairo_curve_to(cr, 40, 108, 4, 80, 20, 40);
    fill_outlined(cr, pal::kPink, 3);
    set(cr, shade(pal::kPink, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 40, 30);
    cairo_curve_to(cr, 60, 50, 60, 80, 44, 96);
    // A new start point keeps this second crease from being joined to the first, though one stroke
    // draws both.
    cairo_move_to(cr, 84, 16);
    cairo_curve_to(cr, 96, 40, 100, 70, 96, 100);
    cairo_stroke(cr);
    set(cr, pal::kWhite, 0.6);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 24, 66);
    cairo_curve_to(cr, 60, 74, 100, 74, 130, 60);
    cairo_stroke(cr);
  });
  cat.add("spasection_lotion.png", 80, 140,
          [](cairo_t* cr) { bottle(cr, 80, 140, hex(0x9ED9B4), pal::kWhite, Top::Jar, 2); });
  cat.add("spasection_lotion-2.png", 80, 140,
          [](cairo_t* cr) { bottle(cr, 80, 140, hex(0xF5A3BE), pal::kWhite, Top::Tube, 1); });
  cat.add("spasection_lotion_3.png", 80, 140,
          [](cairo_t* cr) { bottle(cr, 80, 140, hex(0xF6C878), pal::kCream, Top::Pump, 0); });
  cat.add("spasection_lotion_aaply.png", 40, 140, [](cairo_t* cr) { applier(cr, 40, 140, hex(0x9ED9B4), 0); });
  cat.add("spasection_lotion-2_applier.png", 40, 140, [](cairo_t* cr) { applier(cr, 40, 140, hex(0xF5A3BE), 1); });
  cat.add("spasection_lotion-3_applier.png", 40, 140, [](cairo_t* cr) { applier(cr, 40, 140, hex(0xF6C878), 2); });
  cat.add("spasection_twizzer_open.png", 170, 60, [](cairo_t* cr) { tweezers(cr, 170, 60, true); });
  cat.add("spasection_twizzer_close.png", 170, 60, [](cairo_t* cr) { tweezers(cr, 170, 60, false); });
  cat.add("pimple_remover_on_desk.png", 40, 140, [](cairo_t* cr) { remover(cr, 20, 130, 20, 10, 9); });
  cat.add("pimple_hand_02.png", 170, 120, [](cairo_t* cr) { squeeze_hand(cr, false); });
  cat.add("pimple_hand_01.png", 170, 120, [](cairo_t* cr) { squeeze_hand(cr, true); });
  cat.add("magnifyer.png", 200, 200, [](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    cairo_rotate(cr, M_PI / 4);
    // Along the diagonal the frame's outer edge is about 60.7 from the picture's centre, so a
    // handle starting at 60 tucks just under it; that is why it is drawn before the lens.
    rounded_rect(cr, 60, -12, 44, 24, 10);
    fill_outlined(cr, pal::kRose, 3);
    cairo_restore(cr);
    cairo_arc(cr, 92, 92, 66, 0, 2 * M_PI);
    set(cr, pal::kSky, 0.22);
    cairo_fill(cr);
    cairo_arc(cr, 92, 92, 66, 0, 2 * M_PI);
    set(cr, shade(pal::kGold, 0.8));
    cairo_set_line_width(cr, 12);
    // The darker ring is 12 wide and the gold one 7, so an edge of 2.5 shows both inside and
    // outside.
    cairo_stroke_preserve(cr);
    set(cr, pal::kGold);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // With y down, angles between pi and 1.5 pi lie at the upper left, where the highlight
    // belongs.
    cairo_arc(cr, 92, 92, 50, M_PI * 1.1, M_PI * 1.45);
    set(cr, pal::kWhite, 0.8);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  });
  cat.add("cuke_tray.png", 160, 60, [](cairo_t* cr) { tray(cr, 160, 60, pal::kMint, TrayHolds::Cucumbers); });
  cat.add("spa_cuke.png", 70, 70, [](cairo_t* cr) { cucumber_slice(cr, 35, 35, 31, 0.2); });
  cat.add("spa_cuke2.png", 70, 70, [](cairo_t* cr) { cucumber_slice(cr, 35, 35, 31, 0.7); });
  cat.add("steamer.png", 140, 170, [](cairo_t* cr) { steamer(cr, 140, 170); });
  // A peach tray, so that the lavender pads on it stand out.
  cat.add("Spa_darkspot_tray.png", 160, 60, [](cairo_t* cr) { tray(cr, 160, 60, pal::kPeach, TrayHolds::Ice); });
  for (int i = 1; i <= 2; ++i)
    cat.add(fmt("Spa_darkspot_desk_%d.png", i), 70, 46, [i](cairo_t* cr) {
      // a gel under-eye pad, curved like the lower lid
      double s = i == 1 ? 1 : -1;
      cairo_save(cr);
      cairo_translate(cr, 35, 23);
      // The negative sign mirrors the pad and its gloss for the second picture. The factor 0.93
      // narrows it from 64 to about 59.5, leaving room for the outline in a picture 70 wide.
      cairo_scale(cr, s * 0.93, 1);
      cairo_move_to(cr, -32, -10);
      cairo_curve_to(cr, -16, 4, 16, 4, 32, -10);
      cairo_curve_to(cr, 24, 20, -24, 20, -32, -10);
      cairo_close_path(cr);
      fill_outlined(cr, pal::kLavender, 2.5, 0.45);
      gloss(cr, -6, 6, 12, 3, 0.8);
      cairo_restore(cr);
    });
  cat.add("Spa_powder_desk.png", 110, 70, [](cairo_t* cr) {
    ellipse(cr, 55, 46, 50, 20);
    fill_outlined(cr, pal::kGold, 3);
    ellipse(cr, 55, 40, 44, 16);
    fill_gradient(cr, hex(0xF8D5C4), hex(0xF1BBA8), shade(hex(0xF1BBA8), 0.6), 2);
    // The puff lies over the powder and the knob over the puff, so these shapes must stay in
    // back-to-front order.
    ellipse(cr, 62, 34, 22, 11);  // puff
    fill_outlined(cr, pal::kPink, 2.5, 0.4);
    rounded_rect(cr, 58, 20, 8, 8, 3);
    fill_outlined(cr, pal::kRose, 1.5);
  });
  cat.add("Spa_powder_brush.png", 60, 150, [](cairo_t* cr) {
    // handle lower right, bristles upper left where the tip marker follows
    cairo_save(cr);
    cairo_translate(cr, 33, 75);
    // Turning about (33, 75) carries the bristles' end from 70 straight above to roughly (13.7,
    // 7.7). Changing the pivot, the angle or the length moves that working tip.
    cairo_rotate(cr, -0.28);
    rounded_rect(cr, -6, -6, 12, 72, 6);
    fill_outlined(cr, pal::kRose, 2.5);
    rounded_rect(cr, -9, -22, 18, 20, 4);
    fill_outlined(cr, pal::kGold, 2.5);
    cairo_move_to(cr, -9, -20);
    cairo_curve_to(cr, -20, -38, -15, -68, 0, -70);
    cairo_curve_to(cr, 15, -68, 20, -38, 9, -20);
    cairo_close_path(cr);
    fill_gradient(cr, hex(0xFBE3D2), hex(0xE8B89E), shade(hex(0xE8B89E), 0.6), 2.5);
    cairo_restore(cr);
  });
  cat.add("Spa_watch_main.png", 120, 120, [](cairo_t* cr) {
    cairo_arc(cr, 60, 62, 54, 0, 2 * M_PI);
    fill_outlined(cr, pal::kRose, 4);
    cairo_arc(cr, 60, 62, 44, 0, 2 * M_PI);
    fill_gradient(cr, pal::kWhite, pal::kCream, shade(pal::kCream, 0.6), 2);
    set(cr, pal::kPlum);
    for (int i = 0; i < 12; ++i) {
      // Every third mark starts at 32 instead of 36, so the quarter marks are 9 long and the rest
      // 5; all of them end at 41, inside the dial's radius of 44.
      double a = i * M_PI / 6, r0 = i % 3 ? 36 : 32;
      cairo_move_to(cr, 60 + std::cos(a) * r0, 62 + std::sin(a) * r0);
      cairo_line_to(cr, 60 + std::cos(a) * 41, 62 + std::sin(a) * 41);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, 46, 36, 24, 8, 0.5);
  });
  cat.add("Spa_watch_second.png", 8, 50, [](cairo_t* cr) {
    // anchored at its bottom middle: it turns about the clock's centre
    cairo_move_to(cr, 4, 3);
    cairo_line_to(cr, 6.2, 46);
    // The hand is 4.4 wide at its base and tapers to a point at the top, symmetrical about x = 4,
    // the middle of the picture, so that it does not wobble as it turns.
    cairo_line_to(cr, 1.8, 46);
    cairo_close_path(cr);
    set(cr, pal::kRose);
    cairo_fill(cr);
  });
  cat.add("Spa_watch_center.png", 16, 16, [](cairo_t* cr) {
    cairo_arc(cr, 8, 8, 5, 0, 2 * M_PI);
    fill_outlined(cr, pal::kGold, 2);
  });
}

}  // namespace art
