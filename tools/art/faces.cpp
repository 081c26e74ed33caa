// Face and girls: the close-up girl "spa_char_%d.png" and the layers that sit
// exactly on her face (eye whites, open and closed eyes, lips, eyebrows, the
// tired shading around the eyes).
#include <cmath>

#include "face.h"
#include "shapes.h"

namespace art::face {
using namespace geo;

void face_outline(cairo_t* cr) {
  const double cx = kFaceCentre.x, cy = kFaceCentre.y;
  const double rx = (kFaceRight - kFaceLeft) / 2;
  cairo_new_sub_path(cr);
  // skull: upper half of an ellipse reaching the top of the head
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, kSkullTopY - cy);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  // full round cheeks down to a soft round chin
  cairo_curve_to(cr, kFaceLeft, 452, 282, kChinY + 2, cx, kChinY);
  cairo_curve_to(cr, 480, kChinY + 2, kFaceRight, 452, kFaceRight, cy);
  cairo_close_path(cr);
}

// The outer corner sits a little higher: a friendly, lifted eye.
constexpr EyeShape kFaceEye{kEyeW, kEyeTop, kEyeBottom, 3, -4, 0.3, 6, 10};

void eye_opening(cairo_t* cr, Pt c, double grow) { eye_opening_path(cr, c, c.x > kFaceCentre.x, kFaceEye, grow); }

void skin_source(cairo_t* cr, Rgb skin) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, kSkullTopY, 0, kChinY - 100);
  Rgb top = lighten(skin, 0.10), bottom = shade(skin, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

static Rgb outline_of(Rgb skin) { return shade(skin, 0.66); }

static void ear(cairo_t* cr, Pt c, Rgb skin, bool right) {
  ellipse(cr, c.x, c.y, kEarW / 2, kEarH / 2);
  fill_gradient(cr, lighten(skin, 0.05), shade(skin, 0.92), outline_of(skin), 3);
  // inner fold
  double s = right ? 1 : -1;
  cairo_move_to(cr, c.x - s * 2, c.y + 24);
  cairo_curve_to(cr, c.x + s * 10, c.y + 20, c.x + s * 10, c.y - 16, c.x - s * 2, c.y - 22);
  set(cr, shade(skin, 0.8), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

static void neck_and_shoulders(cairo_t* cr, const GirlLook& g, Body body) {
  Rgb skin = g.skin;
  if (body == Body::NeckOnly) return;  // the small girls draw their own neck
  // a short neck that widens early into round, sloping shoulders
  cairo_move_to(cr, kNeckLeft, 470);
  cairo_line_to(cr, kNeckLeft, 352);
  cairo_curve_to(cr, kNeckLeft - 4, 300, 250, 262, 170, 236);
  cairo_curve_to(cr, 116, 218, kShoulderLeft - 2, 180, kShoulderLeft - 6, 120);
  cairo_line_to(cr, kShoulderLeft - 14, -10);
  cairo_line_to(cr, kShoulderRight + 14, -10);
  cairo_line_to(cr, kShoulderRight + 6, 120);
  cairo_curve_to(cr, kShoulderRight + 2, 180, 652, 218, 598, 236);
  cairo_curve_to(cr, 518, 262, kNeckRight + 4, 300, kNeckRight, 352);
  cairo_line_to(cr, kNeckRight, 470);
  cairo_close_path(cr);
  fill_gradient(cr, shade(skin, 0.92), skin, outline_of(skin), 3);
  // collarbones, very light
  set(cr, shade(skin, 0.82), 0.5);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 300, 250);
  cairo_curve_to(cr, 320, 244, 345, 246, 360, 252);
  cairo_move_to(cr, 468, 250);
  cairo_curve_to(cr, 448, 244, 423, 246, 408, 252);
  cairo_stroke(cr);
  // the spa towel wrapped around the chest
  Rgb towel = pal::kMint;
  cairo_move_to(cr, 60, 200);
  cairo_curve_to(cr, 180, 226, 300, 236, 384, 234);
  cairo_curve_to(cr, 470, 236, 590, 226, 708, 200);
  cairo_line_to(cr, 720, -10);
  cairo_line_to(cr, 48, -10);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(towel, 0.35), shade(towel, 0.92), shade(towel, 0.6), 4);
  // terry ribs and the tucked fold
  cairo_save(cr);
  cairo_move_to(cr, 60, 200);
  cairo_curve_to(cr, 180, 226, 300, 236, 384, 234);
  cairo_curve_to(cr, 470, 236, 590, 226, 708, 200);
  cairo_line_to(cr, 720, -10);
  cairo_line_to(cr, 48, -10);
  cairo_close_path(cr);
  cairo_clip(cr);
  set(cr, pal::kWhite, 0.45);
  cairo_set_line_width(cr, 6);
  for (double y = 214; y > 0; y -= 26) {
    cairo_move_to(cr, 40, y - 24);
    cairo_curve_to(cr, 200, y + 6, 560, y + 6, 730, y - 24);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 470, 236);
  cairo_curve_to(cr, 455, 200, 470, 170, 500, 140);
  set(cr, shade(towel, 0.7), 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

static void freckles(cairo_t* cr, Rgb skin) {
  static const Pt dots[] = {{328, 552}, {342, 562}, {318, 566}, {352, 548}, {336, 540}, {308, 552},
                            {438, 552}, {424, 562}, {448, 566}, {414, 548}, {430, 540}, {458, 552}};
  set(cr, shade(skin, 0.72), 0.75);
  for (auto d : dots) {
    cairo_arc(cr, d.x, d.y, 2.8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

static void wing(cairo_t* cr, Pt c) {
  const bool right = c.x > kFaceCentre.x;
  const double s = right ? 1 : -1;
  const double x0 = c.x + s * (kEyeW / 2 - 6);
  cairo_move_to(cr, x0, c.y + 12);
  cairo_curve_to(cr, x0 + s * 14, c.y + 12, x0 + s * 22, c.y + 18, x0 + s * 30, c.y + 26);
  cairo_curve_to(cr, x0 + s * 18, c.y + 12, x0 + s * 10, c.y + 4, x0 - s * 2, c.y + 2);
  cairo_close_path(cr);
  set(cr, kLashes);
  cairo_fill(cr);
}

void head(cairo_t* cr, const GirlLook& g, Body body) {
  cairo_push_group(cr);
  Rgb skin = g.skin;
  neck_and_shoulders(cr, g, body);
  // shadow under the chin on the neck
  cairo_save(cr);
  cairo_rectangle(cr, kNeckLeft + 1.5, kChinY - 80, kNeckRight - kNeckLeft - 3, 100);
  cairo_clip(cr);
  soft_spot(cr, kFaceCentre.x, kChinY - 6, 80, 30, shade(skin, 0.72), 0.4);
  cairo_restore(cr);
  ear(cr, kEarL, skin, false);
  ear(cr, kEarR, skin, true);
  face_outline(cr);
  skin_source(cr, skin);
  cairo_fill_preserve(cr);
  set(cr, outline_of(skin));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  face_outline(cr);
  cairo_clip(cr);
  // soft shade under the hairline and along the jaw
  soft_spot(cr, kFaceCentre.x, kHairlineY + 10, 190, 48, shade(skin, 0.78), 0.35);
  soft_spot(cr, kFaceLeft + 6, 520, 26, 110, shade(skin, 0.85), 0.35);
  soft_spot(cr, kFaceRight - 6, 520, 26, 110, shade(skin, 0.85), 0.35);
  // cheeks and nose tip
  Rgb blush = mix(skin, pal::kRose, 0.55);
  soft_spot(cr, kCheekL.x, kCheekL.y, kCheekW / 2, kCheekH / 2, blush, 0.42);
  soft_spot(cr, kCheekR.x, kCheekR.y, kCheekW / 2, kCheekH / 2, blush, 0.42);
  soft_spot(cr, kNoseTip.x, kNoseTip.y + 4, 15, 11, blush, 0.28);
  // small nose: a shadow curve under the tip and one light dot
  set(cr, shade(skin, 0.7), 0.85);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kNoseTip.x - 11, kNoseTip.y + 3);
  cairo_curve_to(cr, kNoseTip.x - 6, kNoseTip.y - 4, kNoseTip.x + 6, kNoseTip.y - 4, kNoseTip.x + 11, kNoseTip.y + 3);
  cairo_stroke(cr);
  set(cr, shade(skin, 0.8), 0.45);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, kNoseTip.x + 6, kNoseTip.y + 40);
  cairo_curve_to(cr, kNoseTip.x + 9, kNoseTip.y + 24, kNoseTip.x + 10, kNoseTip.y + 14, kNoseTip.x + 8, kNoseTip.y + 8);
  cairo_stroke(cr);
  soft_spot(cr, kNoseTip.x - 3, kNoseTip.y + 9, 5, 4, pal::kWhite, 0.5);
  // soft shading around the eye sockets
  soft_spot(cr, kEyeL.x, kEyeL.y + 10, 72, 46, shade(skin, 0.9), 0.35);
  soft_spot(cr, kEyeR.x, kEyeR.y + 10, 72, 46, shade(skin, 0.9), 0.35);
  if (g.freckles) freckles(cr, skin);
  if (g.beauty_spot) {
    set(cr, shade(skin, 0.45));
    cairo_arc(cr, 446, 486, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (g.winged_eyes) {
    wing(cr, kEyeL);
    wing(cr, kEyeR);
  }
  // the eye openings are holes: the eye whites show through from beneath
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  eye_opening(cr, kEyeL);
  eye_opening(cr, kEyeR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // a thin crease of the opening's own outline keeps it crisp
  eye_opening(cr, kEyeL);
  eye_opening(cr, kEyeR);
  set(cr, shade(skin, 0.7), 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void eye_whites(cairo_t* cr) {
  for (Pt c : {kEyeL, kEyeR}) {
    eye_opening(cr, c, 1);  // a hair wider than the hole: it may lie above the girl too
    eye_white_fill(cr, c.y + kEyeTop, c.y - kEyeBottom, 0.35);
  }
}

static void iris(cairo_t* cr, Pt c, Rgb colour) {
  const double r = kIrisD / 2;
  Pt ic{c.x, c.y + kIrisLift};
  iris_ball(cr, ic, r, colour, {6, 2, 0.35, 0.7, 0.7, 0.45, 2.5});
  cairo_arc(cr, ic.x, ic.y, 12, 0, 2 * M_PI);
  set(cr, hex(0x1E1020));
  cairo_fill(cr);
  // two highlights: big top-left, small bottom-right
  cairo_arc(cr, ic.x - 9, ic.y + 10, 7.5, 0, 2 * M_PI);
  set(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_arc(cr, ic.x + 10, ic.y - 9, 3.6, 0, 2 * M_PI);
  set(cr, pal::kWhite, 0.95);
  cairo_fill(cr);
}

// Upper lid line: thick, thickening to the outer corner, with three lashes.
static void lash_line(cairo_t* cr, Pt c) {
  const bool right = c.x > kFaceCentre.x;
  const double s = right ? 1 : -1;
  const double hw = kEyeW / 2;
  Pt inner{c.x - s * hw, c.y - 4}, outer{c.x + s * hw, c.y + 3};
  const double top = kEyeTop / 0.75 + 0.3;
  cairo_move_to(cr, inner.x, inner.y);
  cairo_curve_to(cr, inner.x + s * 6, c.y + top, outer.x - s * 6, c.y + top, outer.x, outer.y);
  cairo_curve_to(cr, outer.x + s * 6, outer.y + 6, outer.x + s * 4, outer.y + 12, outer.x - s * 2, outer.y + 12);
  cairo_curve_to(cr, outer.x - s * 10, c.y + top + 9, inner.x + s * 10, c.y + top + 5, inner.x, inner.y);
  cairo_close_path(cr);
  set(cr, kLashes);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // three lashes fanning from the outer half
  for (int i = 0; i < 3; ++i) {
    double t = 0.62 + i * 0.15;
    double bx = c.x + s * (hw * (t * 2 - 1)) * 0.98;
    double by = c.y + 24 + (1 - std::abs(t * 2 - 1)) * 10 - i * 3;
    double len = 13 + i * 3;
    cairo_move_to(cr, bx - s * 3, by);
    cairo_curve_to(cr, bx + s * 2, by + len * 0.7, bx + s * 8, by + len * 0.9, bx + s * 12, by + len);
    cairo_curve_to(cr, bx + s * 4, by + len * 0.6, bx + s * 4, by + 2, bx + s * 5, by - 2);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // thin lower line on the outer two thirds
  const double bottom = kEyeBottom / 0.75;
  cairo_move_to(cr, c.x - s * 18, c.y - kEyeBottom + 1);
  cairo_curve_to(cr, c.x + s * 20, c.y - bottom + 6, outer.x - s * 10, c.y - bottom + 16, outer.x - s * 1, outer.y - 1);
  set(cr, kLashes, 0.55);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void open_eyes(cairo_t* cr, Rgb iris_colour) {
  for (Pt c : {kEyeL, kEyeR}) {
    cairo_save(cr);
    eye_opening(cr, c, 1);
    cairo_clip(cr);
    iris(cr, c, iris_colour);
    lid_shadow(cr, c.y + kEyeTop, 20);  // the upper lid's shadow on the eyeball
    cairo_restore(cr);
    lash_line(cr, c);
  }
}

void closed_lids(cairo_t* cr, Rgb skin) {
  for (Pt c : {kEyeL, kEyeR}) {
    const bool right = c.x > kFaceCentre.x;
    const double s = right ? 1 : -1;
    eye_opening(cr, c, 10);
    skin_source(cr, skin);
    cairo_fill(cr);
    soft_spot(cr, c.x, c.y + 8, 58, 30, shade(skin, 0.9), 0.35);
    // lid crease
    cairo_move_to(cr, c.x - s * 40, c.y + 20);
    cairo_curve_to(cr, c.x - s * 10, c.y + 34, c.x + s * 20, c.y + 34, c.x + s * 44, c.y + 22);
    set(cr, shade(skin, 0.75), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // closed lash line: a gentle downward arc with lashes hanging from it
    Pt inner{c.x - s * 54, c.y + 2}, outer{c.x + s * 56, c.y + 6};
    cairo_move_to(cr, inner.x, inner.y);
    cairo_curve_to(cr, c.x - s * 24, c.y - 16, c.x + s * 28, c.y - 16, outer.x, outer.y);
    set(cr, kLashes);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      double x = c.x + s * (8 + i * 13);
      double y = c.y - 10 + i * 2.2;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + s * 2, y - 7, x + s * 5, y - 11, x + s * 9, y - 13);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
}

void lips(cairo_t* cr, Rgb colour) {
  // a small closed smile: the mouth line curves up at both corners, the
  // upper lip is a slim bow above it and the lower lip a fuller crescent
  const double cx = kLips.x, cy = kLips.y + 2, hw = 36;
  const double corner = cy + 12, middle = cy - 4;
  auto mouth_line = [&](cairo_t* ct) {
    cairo_curve_to(ct, cx - hw * 0.55, middle - 1, cx - hw * 0.2, middle, cx, middle);
    cairo_curve_to(ct, cx + hw * 0.2, middle, cx + hw * 0.55, middle - 1, cx + hw, corner);
  };
  // upper lip
  cairo_move_to(cr, cx - hw, corner);
  cairo_curve_to(cr, cx - hw * 0.7, corner + 3, cx - hw * 0.45, cy + 12, cx - hw * 0.25, cy + 12);
  cairo_curve_to(cr, cx - hw * 0.12, cy + 12, cx - 4, cy + 9, cx, cy + 8);
  cairo_curve_to(cr, cx + 4, cy + 9, cx + hw * 0.12, cy + 12, cx + hw * 0.25, cy + 12);
  cairo_curve_to(cr, cx + hw * 0.45, cy + 12, cx + hw * 0.7, corner + 3, cx + hw, corner);
  cairo_curve_to(cr, cx + hw * 0.55, middle - 1, cx + hw * 0.2, middle, cx, middle);
  cairo_curve_to(cr, cx - hw * 0.2, middle, cx - hw * 0.55, middle - 1, cx - hw, corner);
  cairo_close_path(cr);
  fill_gradient(cr, shade(colour, 0.95), shade(colour, 0.86), shade(colour, 0.62), 2.2);
  // lower lip, a smiling crescent
  cairo_move_to(cr, cx - hw, corner);
  mouth_line(cr);
  cairo_curve_to(cr, cx + hw * 0.8, corner - 14, cx + hw * 0.45, cy - 19, cx, cy - 19);
  cairo_curve_to(cr, cx - hw * 0.45, cy - 19, cx - hw * 0.8, corner - 14, cx - hw, corner);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(colour, 0.1), shade(colour, 0.92), shade(colour, 0.62), 2.2);
  // the mouth line, with little lifts at the corners
  cairo_move_to(cr, cx - hw - 1, corner + 1);
  mouth_line(cr);
  set(cr, shade(colour, 0.42));
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + s * (hw - 2), corner + 5);
    cairo_curve_to(cr, cx + s * (hw + 1), corner + 3, cx + s * (hw + 3), corner, cx + s * (hw + 3), corner - 3);
  }
  set(cr, shade(colour, 0.55), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // lighter highlight on the lower lip
  gloss(cr, cx - 3, cy - 10, 12, 3.5, 0.7);
}

void brows(cairo_t* cr, Rgb colour) {
  for (Pt c : {kBrowL, kBrowR}) {
    const bool right = c.x > kFaceCentre.x;
    const double s = right ? 1 : -1;
    const double hl = kBrowLen / 2;
    // inner end (towards the nose) thick, outer end tapering
    Pt inner{c.x - s * hl, c.y - 4}, outer{c.x + s * hl, c.y - 8};
    cairo_move_to(cr, inner.x, inner.y - kBrowThick / 2);
    cairo_curve_to(cr, c.x - s * 20, c.y + 2, c.x + s * 22, c.y + 4, outer.x, outer.y);
    cairo_curve_to(cr, c.x + s * 22, c.y + 14, c.x - s * 20, c.y + 16, inner.x, inner.y + kBrowThick / 2);
    cairo_curve_to(cr, inner.x - s * 5, inner.y + 4, inner.x - s * 5, inner.y - 4, inner.x, inner.y - kBrowThick / 2);
    cairo_close_path(cr);
    fill_gradient(cr, lighten(colour, 0.1), shade(colour, 0.95), shade(colour, 0.7), 1.5);
  }
}

void whole_face(cairo_t* cr, const GirlLook& g, bool eyes_open, Body body, Rgb brow) {
  eye_whites(cr);
  head(cr, g, body);
  if (eyes_open)
    open_eyes(cr, g.iris);
  else
    closed_lids(cr, g.skin);
  lips(cr, kLipColour);
  brows(cr, brow);
}

}  // namespace art::face

namespace art {
using namespace geo;

void add_face_pictures(Catalog& cat) {
  cat.section("face", "Classes/HairSpa.cpp");
  const int W = kCanvasW, H = kCanvasH;
  for (int n = 1; n <= 3; ++n) {
    cat.add(fmt("spa_char_%d.png", n), W, H, [n](cairo_t* cr) {
      design_space(cr, kCanvasW, kCanvasH, kGirlAt);
      face::head(cr, girl(n), face::Body::SpaWrap);
    });
    cat.add(fmt("spa_close_%d.png", n), W, H, [n](cairo_t* cr) {
      design_space(cr, kCanvasW, kCanvasH, kGirlAt);
      face::closed_lids(cr, girl(n).skin);
    });
  }
  cat.add("eye_white.png", W, H, [](cairo_t* cr) {
    design_space(cr, kCanvasW, kCanvasH, kGirlAt);
    face::eye_whites(cr);
  });
  cat.add("spa_eyes.png", W, H, [](cairo_t* cr) {
    design_space(cr, kCanvasW, kCanvasH, kGirlAt);
    face::open_eyes(cr, kDefaultIris);
  });
  cat.add("spa_lips.png", W, H, [](cairo_t* cr) {
    design_space(cr, kCanvasW, kCanvasH, kGirlAt);
    face::lips(cr, face::kLipColour);
  });
  cat.add("spa_eyebrow.png", W, H, [](cairo_t* cr) {
    design_space(cr, kCanvasW, kCanvasH, kGirlAt);
    face::brows(cr, face::kBrowColour);
  });
  cat.add("spa_eyes_back.png", kEyesBack.w, kEyesBack.h, [](cairo_t* cr) {
    design_space(cr, kEyesBack);
    cairo_push_group(cr);
    // a faint lavender crescent under each eye, nothing above or beside
    Rgb tired = hex(0xA18BD0);
    for (Pt c : {kEyeL, kEyeR}) soft_spot(cr, c.x, c.y - kEyeBottom - 8, 52, 13, tired, 0.22);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    face::eye_opening(cr, kEyeL);
    face::eye_opening(cr, kEyeR);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
}

}  // namespace art
