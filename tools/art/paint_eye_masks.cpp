// The eye-mask face paints: a band over both eyes, or hearts round them.
#include <array>
#include <cmath>

#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

namespace {
// The masks' size: the band's ends stay on the face, inside its edge.
constexpr double kBand = 0.92;
}  // namespace

// A pink masquerade with gold and gems, a feather at the side.
void masquerade(cairo_t* cr) {
  const double y = kEyeL.y;
  feather(cr, 510, 660, 120, 1.0, hex(0xE86A9A));
  feather(cr, 520, 650, 100, 0.65, pal::kLavender);
  eye_mask_band(cr, kMid, y, kBand, pal::kPink);
  band_path(cr, kBand * 0.9);
  line(cr, pal::kGold, 4);
  for (int i = 0; i < 7; ++i) dot(cr, kMid - 120 + i * 40, y + 48 + (i % 2) * 4 - std::abs(i - 3) * 6, 5, pal::kGold);
  dot(cr, kMid, y + 20, 9, hex(0x7CC4F2));
}

// A hero's mask.
void hero_mask(cairo_t* cr) {
  const double y = kEyeL.y;
  eye_mask_band(cr, kMid, y, kBand * 0.96, hex(0xE5484D));
  band_path(cr, kBand * 0.8);
  line(cr, hex(0xFFD0C8), 3);
  star_path(cr, kMid, y + 28, 14, 6, 5);
  flat(cr, pal::kGold);
}

// A cat-eye mask with swirls.
void cat_eye_mask(cairo_t* cr) {
  const double y = kEyeL.y;
  eye_mask_band(cr, kMid, y, kBand, hex(0xA88BE6));
  mirrored(cr, [&] {
    cairo_move_to(cr, 240, 650);
    cairo_curve_to(cr, 220, 690, 216, 716, 226, 740);
    cairo_curve_to(cr, 250, 712, 258, 686, 262, 668);
    cairo_close_path(cr);
    paint_fill(cr, hex(0xA88BE6), 3);
    cairo_arc(cr, 250, 600, 14, 0.5, 5.5);
    line(cr, pal::kGold, 3);
    cairo_arc(cr, 340, 660, 10, 3.5, 8.5);
    line(cr, pal::kGold, 3);
  });
}

// A night-sky mask full of stars.
void night_sky_mask(cairo_t* cr) {
  const double y = kEyeL.y;
  eye_mask_band(cr, kMid, y, kBand, hex(0x3C4A9A));
  for (auto [x, yy, r] : {std::array{250.0, 640.0, 12.0},
                          {516, 646, 12},
                          {383, 640, 10},
                          {300, 570, 7},
                          {470, 570, 7},
                          {340, 660, 6},
                          {430, 664, 6},
                          {230, 600, 6},
                          {540, 600, 6}}) {
    star_path(cr, x, yy, r, r * 0.45, 5);
    flat(cr, pal::kGold);
  }
  star_path(cr, 520, 700, 20, 9, 5);
  paint_fill(cr, pal::kGold, 2);
}

// Hearts round each eye.
void heart_mask(cairo_t* cr) {
  mirrored(cr, [&] {
    for (int i = 0; i < 10; ++i) {
      double a = i * 2 * M_PI / 10;
      heart_path(cr, kEyeL.x + 76 * std::cos(a), kEyeL.y + 52 * std::sin(a), 11);
      flat(cr, i % 2 ? hex(0xF2546E) : pal::kPink);
    }
  });
  heart_path(cr, 474, 496, 22);
  paint_fill(cr, hex(0xF2546E), 2);
  heart_path(cr, 300, 500, 14);
  paint_fill(cr, pal::kPink, 2);
}

// A rainbow mask with clouds at the corners.
void rainbow_mask(cairo_t* cr) {
  const double y = kEyeL.y;
  cairo_save(cr);
  band_path(cr, kBand);
  cairo_clip(cr);
  const Rgb bands[] = {hex(0xF25C6E), hex(0xF7A440), hex(0xF5D547), hex(0x7ED07E), hex(0x5AB3E8), hex(0x9B7CE0)};
  // six stripes from the band's top (red) to its bottom (violet)
  const double top = y + 80 * kBand, stripe = 130 * kBand / 6;
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 200, top - (i + 1) * stripe, 370, stripe + 0.5);
    flat(cr, bands[i]);
  }
  cairo_restore(cr);
  band_path(cr, kBand);
  line(cr, shade(hex(0x9B7CE0), 0.7), 3);
  // a little cloud at each end of the rainbow, inside the face: puffs with
  // one soft outline
  mirrored(cr, [&] {
    constexpr std::array<double, 3> kPuffs[] = {{258, 580, 18}, {278, 566, 16}, {246, 564, 12}};
    for (auto [x, yy, r] : kPuffs) dot(cr, x, yy, r + 2.5, hex(0x9BB8E8));
    for (auto [x, yy, r] : kPuffs) dot(cr, x, yy, r, kSnow);
  });
}

}  // namespace art::paint
