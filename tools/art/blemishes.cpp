// Masks and blemishes: the face masks and dirt layers, pimples and their
// burst frames, shadows, water drops, stray eyebrow hairs, dark spots, eye
// pouches, cucumber slices on the eyes and the invisible hit markers.
#include <cmath>
#include <span>

#include "face.h"

namespace art {
using namespace geo;

namespace {

// Cut the eyes, the lips and the nostrils out of whatever was drawn in the
// current group, so that masks and dirt leave them clear.
void clear_features(cairo_t* cr, double grow) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  face::eye_opening(cr, kEyeL, grow);
  face::eye_opening(cr, kEyeR, grow);
  ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + grow * 0.8, kLipsH / 2 + grow * 0.6);
  ellipse(cr, kNoseTip.x, kNoseTip.y, 16, 10);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A mask covers the face from the forehead (under the towel's band) to just
// above the chin, its edge following the cheeks and the jaw, all inside its
// picture.
void mask_shape(cairo_t* cr, const Layer& l) {
  const double cx = l.at.x, top = l.at.y + l.h / 2 - 10, bottom = l.at.y - l.h / 2 + 10;
  const double hw = l.w / 2 - 6;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + hw * 0.7, top, cx + hw, top - 40, cx + hw, top - 110);
  cairo_curve_to(cr, cx + hw, top - 200, cx + hw * 0.92, bottom + 110, cx + hw * 0.62, bottom + 45);
  cairo_curve_to(cr, cx + hw * 0.42, bottom + 8, cx + hw * 0.2, bottom, cx, bottom);
  cairo_curve_to(cr, cx - hw * 0.2, bottom, cx - hw * 0.42, bottom + 8, cx - hw * 0.62, bottom + 45);
  cairo_curve_to(cr, cx - hw * 0.92, bottom + 110, cx - hw, top - 200, cx - hw, top - 110);
  cairo_curve_to(cr, cx - hw, top - 40, cx - hw * 0.7, top, cx, top);
  cairo_close_path(cr);
}

// An almond hole over an eye opening: a little taller than the opening and a
// little shorter, so that the mask keeps a rim beside the outer corners.
void almond(cairo_t* cr, Pt c) {
  const double hw = kEyeW / 2 - 9, up = kEyeTop + 6, down = kEyeBottom + 5;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, c.x - hw, c.y);
  cairo_curve_to(cr, c.x - hw * 0.5, c.y + up * 1.3, c.x + hw * 0.5, c.y + up * 1.3, c.x + hw, c.y);
  cairo_curve_to(cr, c.x + hw * 0.5, c.y - down * 1.3, c.x - hw * 0.5, c.y - down * 1.3, c.x - hw, c.y);
  cairo_close_path(cr);
}

enum class Dots { Bubbles, Seeds, Hearts, Honey };

void mask_dots(cairo_t* cr, Rgb c, Dots kind) {
  // a few themed dots on the forehead and cheeks, clear of the holes
  static const Pt kSpots[] = {{318, 728}, {380, 740}, {444, 726}, {262, 540}, {290, 500},
                              {250, 470}, {500, 546}, {474, 500}, {512, 470}, {384, 690}};
  for (size_t i = 0; i < std::size(kSpots); ++i) {
    Pt p = kSpots[i];
    switch (kind) {
      case Dots::Bubbles:
        cairo_arc(cr, p.x, p.y, 7 + (i % 3) * 3, 0, 2 * M_PI);
        set(cr, pal::kWhite, 0.85);
        cairo_fill_preserve(cr);
        set(cr, hex(0x8FB8E0), 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_arc(cr, p.x - 2.5, p.y + 2.5, 2, 0, 2 * M_PI);
        set(cr, pal::kWhite);
        cairo_fill(cr);
        break;
      case Dots::Seeds:
        ellipse(cr, p.x, p.y, 5, 3.2);
        set(cr, lighten(c, 0.6), 0.9);
        cairo_fill_preserve(cr);
        set(cr, shade(c, 0.7), 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
      case Dots::Hearts: {
        const double r = 5;
        cairo_move_to(cr, p.x, p.y - r * 1.1);
        cairo_curve_to(cr, p.x - r * 2, p.y + r * 0.2, p.x - r * 0.9, p.y + r * 1.6, p.x, p.y + r * 0.6);
        cairo_curve_to(cr, p.x + r * 0.9, p.y + r * 1.6, p.x + r * 2, p.y + r * 0.2, p.x, p.y - r * 1.1);
        cairo_close_path(cr);
        set(cr, lighten(c, 0.55), 0.95);
        cairo_fill(cr);
        break;
      }
      case Dots::Honey:
        cairo_arc(cr, p.x, p.y, 4.5, 0, 2 * M_PI);
        set(cr, shade(c, 0.85), 0.7);
        cairo_fill(cr);
        cairo_arc(cr, p.x - 1.4, p.y + 1.4, 1.4, 0, 2 * M_PI);
        set(cr, pal::kWhite, 0.8);
        cairo_fill(cr);
        break;
    }
  }
}

void face_mask(cairo_t* cr, const Layer& l, Rgb c, Dots dots) {
  cairo_push_group(cr);
  mask_shape(cr, l);
  // a smooth gradient, lighter at the forehead
  fill_gradient(cr, lighten(c, 0.35), shade(c, 0.96), shade(c, 0.68), 3.5);
  cairo_save(cr);
  mask_shape(cr, l);
  cairo_clip(cr);
  mask_dots(cr, c, dots);
  // one gloss highlight on the forehead
  gloss(cr, l.at.x - 50, l.at.y + 140, 58, 12, 0.55);
  cairo_restore(cr);
  // holes for the eyes, the lips and the nostrils
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  almond(cr, kEyeL);
  almond(cr, kEyeR);
  ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + 2, kLipsH / 2 + 3);
  ellipse(cr, kNoseTip.x, kNoseTip.y, 16, 10);
  cairo_fill(cr);
  cairo_restore(cr);
  // a light rim round each hole reads as the mask's own thick edge
  almond(cr, kEyeL);
  almond(cr, kEyeR);
  ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + 2, kLipsH / 2 + 3);
  set(cr, lighten(c, 0.6), 0.95);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// A soft rounded blob: a circle whose edge swells and dips a little.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, Dice& d) {
  const int n = 7;
  double r[n];
  for (double& v : r) v = d.range(0.82, 1.1);
  cairo_new_sub_path(cr);
  for (int i = 0; i <= n; ++i) {
    double a0 = 2 * M_PI * (i - 1) / n, a1 = 2 * M_PI * i / n;
    double r0 = r[(i + n - 1) % n], r1 = r[i % n];
    Pt p0{cx + rx * r0 * std::cos(a0), cy + ry * r0 * std::sin(a0)};
    Pt p1{cx + rx * r1 * std::cos(a1), cy + ry * r1 * std::sin(a1)};
    if (i == 0) {
      cairo_move_to(cr, p1.x, p1.y);
      continue;
    }
    // tangents along the circle make the blob smooth
    const double t = 4.0 / 3.0 * std::tan(M_PI / (2 * n));
    cairo_curve_to(cr, p0.x - t * rx * r0 * std::sin(a0), p0.y + t * ry * r0 * std::cos(a0),
                   p1.x + t * rx * r1 * std::sin(a1), p1.y - t * ry * r1 * std::cos(a1), p1.x, p1.y);
  }
  cairo_close_path(cr);
}

// One smudge of dirt: a grey-brown smear darker and greyer than any of the
// three skins, soft at its edge (a dusty halo, then the smear, then a denser
// middle) and wiped once across, so that it reads as dirt on light and
// deep skin alike and never as an outlined ring.
void mud(cairo_t* cr, double x, double y, double rx, double ry, Dice& d) {
  const Rgb kDust = hex(0x64574E), kMud = hex(0x4E3E34), kSmear = hex(0x3A2E28);
  soft_spot(cr, x, y, rx * 1.25, ry * 1.25, kDust, 0.32);
  blob(cr, x, y, rx, ry, d);
  set(cr, kMud, 0.36);
  cairo_fill(cr);
  blob(cr, x + rx * 0.08, y - ry * 0.05, rx * 0.62, ry * 0.6, d);
  set(cr, kMud, 0.28);
  cairo_fill(cr);
  // a wipe mark across it
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  {
    const double oy = -0.1 * ry, tilt = d.range(-0.25, 0.25) * ry;
    cairo_move_to(cr, x - rx * 0.6, y + oy - tilt);
    cairo_curve_to(cr, x - rx * 0.2, y + oy + ry * 0.12, x + rx * 0.2, y + oy - ry * 0.1, x + rx * 0.55, y + oy + tilt);
    set(cr, kSmear, 0.2);
    cairo_set_line_width(cr, std::max(4.0, ry * 0.35));
    cairo_stroke(cr);
  }
}

struct Splotch {
  double x, y, rx, ry;
};

void dirt(cairo_t* cr, uint32_t seed, bool greasy) {
  // hand-placed on forehead, cheeks, nose side and chin, clear of the
  // features; the two layers dirty different places
  static const Splotch kFirst[] = {{318, 735, 30, 20}, {452, 722, 34, 22}, {250, 530, 24, 30},
                                   {498, 548, 24, 32}, {298, 446, 20, 16}, {452, 482, 22, 18}};
  static const Splotch kSecond[] = {
      {390, 744, 28, 16}, {262, 676, 22, 16}, {300, 500, 26, 20}, {478, 520, 22, 18}, {462, 440, 18, 14}};
  cairo_push_group(cr);
  cairo_save(cr);
  face::face_outline(cr);
  cairo_clip(cr);
  Dice d(seed);
  for (const Splotch& s : greasy ? std::span<const Splotch>(kSecond) : std::span<const Splotch>(kFirst))
    mud(cr, s.x, s.y, s.rx, s.ry, d);
  if (greasy) {
    // a few bigger specks round the nose and on the chin
    static const Pt kSpecks[] = {{350, 540}, {362, 556}, {340, 560}, {416, 544}, {404, 558}, {428, 562},
                                 {330, 700}, {346, 712}, {438, 702}, {454, 690}, {500, 622}};
    for (Pt p : kSpecks) {
      soft_spot(cr, p.x, p.y, 7, 7, hex(0x64574E), 0.35);
      cairo_arc(cr, p.x, p.y, 3.8, 0, 2 * M_PI);
      set(cr, hex(0x45362E), 0.6);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  clear_features(cr, 6);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// A small red bump: see-through, so the skin shows in it, with a darker rim,
// a tiny highlight and only a faint halo round it.
void bump(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
  const Rgb kRed = hex(0xE0505E);
  ellipse(cr, cx, cy, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.3, 0.5, cx, cy, std::max(rx, ry));
  cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 0.5, 0.55, a * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, kRed.r, kRed.g, kRed.b, a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, shade(kRed, 0.62), 0.85);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void pimple(cairo_t* cr, double s, int frame) {
  const double c = s / 2;
  const Rgb kHalo = hex(0xD9506A);
  switch (frame) {
    case 1:  // a small red bump
      soft_spot(cr, c, c, c * 0.62, c * 0.62, kHalo, 0.22);
      bump(cr, c, c, c * 0.42, c * 0.4, 0.62);
      ellipse(cr, c - c * 0.14, c - c * 0.16, 1.8, 1.4);
      set(cr, pal::kWhite, 0.85);
      cairo_fill(cr);
      break;
    case 2:  // pressed: flatter and wider
      soft_spot(cr, c, c, c * 0.7, c * 0.6, kHalo, 0.24);
      bump(cr, c, c + 1, c * 0.52, c * 0.32, 0.6);
      ellipse(cr, c, c, c * 0.2, c * 0.1);
      set(cr, pal::kWhite, 0.7);
      cairo_fill(cr);
      break;
    case 3:  // pop! a tiny white burst
      soft_spot(cr, c, c, c * 0.62, c * 0.55, kHalo, 0.22);
      star_path(cr, c, c, c * 0.62, c * 0.24, 6);
      fill_gradient(cr, pal::kWhite, pal::kCream, shade(kHalo, 0.8), 1.2);
      break;
    case 4:  // a small sparkle over a fading spot
      soft_spot(cr, c, c, c * 0.5, c * 0.45, kHalo, 0.2);
      star_path(cr, c, c, c * 0.5, c * 0.14, 4);
      fill_gradient(cr, pal::kWhite, lighten(pal::kGold, 0.4), shade(pal::kGold, 0.7), 1);
      break;
    default:  // almost gone
      soft_spot(cr, c, c, c * 0.4, c * 0.36, kHalo, 0.2);
      break;
  }
}

void drop(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_move_to(cr, cx, 4);
  cairo_curve_to(cr, cx + 4, h * 0.3, w - 5, h * 0.5, w - 5, h * 0.64);
  cairo_arc(cr, cx, h * 0.64, cx - 5, 0, M_PI);
  cairo_curve_to(cr, 5, h * 0.5, cx - 4, h * 0.3, cx, 4);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.97, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.8, 0.98, 0.85);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, hex(0x5A9BD4), 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipse(cr, cx - 4, h * 0.62, 3, 5);
  set(cr, pal::kWhite, 0.95);
  cairo_fill(cr);
}

void stray_hair(cairo_t* cr, double w, double h, int variant) {
  // one hair hanging from the lower edge of the brow, curving out towards
  // the temple (pictures 1 and 2 sit on the left brow, 3 and 4 on the
  // right), with round ends, all inside the picture
  const double out = variant <= 2 ? -1 : 1;
  const double sway = variant % 2 ? 1.0 : 0.7;
  const double m = 3.5;  // margin for the line's round ends
  const double root_x = w / 2 - out * (w / 2 - m - 1) * 0.6, tip_x = w / 2 + out * (w / 2 - m - 0.5) * sway;
  cairo_move_to(cr, root_x, m + 0.5);
  cairo_curve_to(cr, root_x - out * 1.5, h * 0.45, tip_x - out * 0.5, h * 0.7, tip_x, h - m - 0.5);
  set(cr, shade(face::kBrowColour, 0.75));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A crescent lying under a lower lid, centred on `c`: `hw` half wide, its
// upper edge following the lid, `depth` deep in the middle.
void crescent(cairo_t* cr, Pt c, double hw, double depth) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, c.x - hw, c.y + depth * 0.55);
  cairo_curve_to(cr, c.x - hw * 0.5, c.y - depth * 0.05, c.x + hw * 0.5, c.y - depth * 0.05, c.x + hw,
                 c.y + depth * 0.55);
  cairo_curve_to(cr, c.x + hw * 0.78, c.y - depth * 1.05, c.x - hw * 0.78, c.y - depth * 1.05, c.x - hw,
                 c.y + depth * 0.55);
  cairo_close_path(cr);
}

// Tired shading: a soft lavender crescent below the eye only.
void tired_crescent(cairo_t* cr, Pt eye, double hw, double depth, double a) {
  const Rgb kTired = hex(0x9B84C9);
  Pt c{eye.x, eye.y - kEyeBottom - 3};
  for (int i = 0; i < 5; ++i) {
    crescent(cr, {c.x, c.y + i * 0.8}, hw - i * 5, depth - i * 2.2);
    set(cr, kTired, a);
    cairo_fill(cr);
  }
}

void dark_spot(cairo_t* cr, const Layer& l, Pt eye) {
  tired_crescent(cr, {eye.x, eye.y}, std::min(50.0, l.w / 2 - 4 - std::abs(eye.x - l.at.x)), 14, 0.11);
}

// The gel pad laid under the eye: a glossy lavender crescent.
void pouch(cairo_t* cr, const Layer& l) {
  Rgb gel = pal::kLavender;
  Pt c{l.at.x, l.at.y + 6};
  crescent(cr, c, l.w / 2 - 8, 20);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, c.y + 12, 0, c.y - 22);
  Rgb lo = lighten(gel, 0.4);
  cairo_pattern_add_color_stop_rgba(p, 0, lo.r, lo.g, lo.b, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, gel.r, gel.g, gel.b, 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, shade(gel, 0.65));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  gloss(cr, c.x - 12, c.y - 4, 22, 4, 0.8);
}

}  // namespace

// A cucumber slice seen from the top; shared with the desk slices.
void cucumber_slice(cairo_t* cr, double cx, double cy, double r, double turn) {
  Rgb rind = hex(0x3F8F4A), flesh = hex(0xD8F2B8);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fill_gradient(cr, lighten(rind, 0.2), rind, shade(rind, 0.6), 3);
  cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 1, cx, cy, r * 0.84);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 1, 0.88);
  cairo_pattern_add_color_stop_rgb(p, 1, flesh.r, flesh.g, flesh.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
  set(cr, hex(0xB8E08C), 0.9);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    double a = turn + i * M_PI / 3;
    ellipse(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, r * 0.07, r * 0.07);
    set(cr, hex(0xF6FBE6));
    cairo_fill(cr);
  }
  gloss(cr, cx - r * 0.25, cy - r * 0.45, r * 0.4, r * 0.14, 0.5);
}

void add_blemish_pictures(Catalog& cat) {
  cat.section("masks_and_blemishes", "Classes/HairSpa.cpp");
  cat.add("spasection_dirty-face.png", kDirt1.w, kDirt1.h, [](cairo_t* cr) {
    design_space(cr, kDirt1);
    dirt(cr, 11, false);
  });
  cat.add("Spa_dirty_face_2.png", kDirt2.w, kDirt2.h, [](cairo_t* cr) {
    design_space(cr, kDirt2);
    dirt(cr, 12, true);
  });
  cat.add("Spa_darkspot_1.png", kDarkSpotL.w, kDarkSpotL.h, [](cairo_t* cr) {
    design_space(cr, kDarkSpotL);
    dark_spot(cr, kDarkSpotL, kEyeL);
  });
  cat.add("Spa_darkspot_2.png", kDarkSpotR.w, kDarkSpotR.h, [](cairo_t* cr) {
    design_space(cr, kDarkSpotR);
    dark_spot(cr, kDarkSpotR, kEyeR);
  });
  for (int v = 1; v <= 4; ++v) cat.add(fmt("cut_%d.png", v), 10, 28, [v](cairo_t* cr) { stray_hair(cr, 10, 28, v); });
  cat.add("acne_shadow.png", 32, 32, [](cairo_t* cr) {
    soft_spot(cr, 16, 16, 15, 14, hex(0xD46A7E), 0.55);
    soft_spot(cr, 16, 17, 8, 7, hex(0xC4566E), 0.35);
  });
  cat.add("pimple_01.png", 32, 32, [](cairo_t* cr) { pimple(cr, 32, 1); });

  cat.screen("Classes/SpaScene.cpp");
  for (int f = 2; f <= 5; ++f) cat.add(fmt("pimple_0%d.png", f), 32, 32, [f](cairo_t* cr) { pimple(cr, 32, f); });
  cat.add("spasection_soap_mask.png", kSoapMask.w, kSoapMask.h, [](cairo_t* cr) {
    design_space(cr, kSoapMask);
    face_mask(cr, kSoapMask, hex(0xDCEBFA), Dots::Bubbles);
  });
  cat.add("spasection_lotion_mask.png", kLotionMask.w, kLotionMask.h, [](cairo_t* cr) {
    design_space(cr, kLotionMask);
    face_mask(cr, kLotionMask, hex(0x9ED9B4), Dots::Seeds);
  });
  cat.add("spasection_lostion-2_mask.png", kLotionMask.w, kLotionMask.h, [](cairo_t* cr) {
    design_space(cr, kLotionMask);
    face_mask(cr, kLotionMask, hex(0xF5A3BE), Dots::Hearts);
  });
  cat.add("spasection_lotion-3_mask.png", kLotionMask.w, kLotionMask.h, [](cairo_t* cr) {
    design_space(cr, kLotionMask);
    face_mask(cr, kLotionMask, hex(0xF6C878), Dots::Honey);
  });
  cat.add("water.png", 28, 36, [](cairo_t* cr) { drop(cr, 28, 36); });
  cat.add("Spa_eye_pouch_1.png", kPouchL.w, kPouchL.h, [](cairo_t* cr) {
    design_space(cr, kPouchL);
    pouch(cr, kPouchL);
  });
  cat.add("Spa_eye_pouch_2.png", kPouchR.w, kPouchR.h, [](cairo_t* cr) {
    design_space(cr, kPouchR);
    pouch(cr, kPouchR);
  });
  cat.add("cukeTake.png", kCukeEyeL.w, kCukeEyeL.h, [](cairo_t* cr) { cucumber_slice(cr, 55, 55, 50, 0.2); });
  cat.add("cukeTake2.png", kCukeEyeR.w, kCukeEyeR.h, [](cairo_t* cr) { cucumber_slice(cr, 55, 55, 50, 0.7); });
  // Hit markers: only their boxes matter, they are never seen.
  for (const char* m : {"pimple_dott.png", "pimple_dott_2.png"}) cat.add(m, 30, 30, [](cairo_t*) {});
  // The face-paint brush tip (the face spa hides it, as its brush's hit
  // marker): opaque in the middle, fading softly to its rim.
  cat.add("dott_sprite.png", 72, 72, [](cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(36, 36, 0, 36, 36, 35);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.62, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 36, 36, 35, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  });
}

}  // namespace art
