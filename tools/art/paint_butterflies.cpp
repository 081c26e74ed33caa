// The butterfly face paints: one big butterfly spread over both eyes, or a
// flight of small ones.
#include <array>
#include <cmath>

#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

// A pink butterfly with white dots and gold sparkles.
void pink_butterfly(cairo_t* cr) {
  const double y = kEyeL.y + 4;
  butterfly(cr, kMid, y, 0.96, pal::kPink, pal::kRose, 0);
  for (auto [x, yy, r] : {std::array{250.0, 720.0, 12.0}, {520, 700, 9}, {300, 470, 8}, {482, 474, 10}})
    sparkle(cr, x, yy, r, pal::kGold);
}

// A sky-blue and lavender butterfly with lighter hearts and veins.
void sky_butterfly(cairo_t* cr) {
  const double y = kEyeL.y + 4;
  butterfly(cr, kMid, y, 0.96, hex(0x7CC4F2), pal::kLavender, 1);
  for (auto [x, yy, r] : {std::array{255.0, 500.0, 10.0}, {515, 490, 12}, {500, 735, 8}})
    sparkle(cr, x, yy, r, pal::kWhite);
}

// An orange monarch with dark veins.
void monarch(cairo_t* cr) {
  const double y = kEyeL.y + 4;
  butterfly(cr, kMid, y, 0.96, hex(0xF59A3A), hex(0xF2B84E), 2);
}

// A pale butterfly with rainbow bands.
void rainbow_butterfly(cairo_t* cr) {
  const double y = kEyeL.y + 4;
  butterfly(cr, kMid, y, 0.96, hex(0xFFF1F6), pal::kLavender, 3);
  for (auto [x, yy, r] : {std::array{262.0, 486.0, 9.0}, {508, 486, 9}}) sparkle(cr, x, yy, r, pal::kGold);
}

// A green swallowtail edged in gold.
void swallowtail(cairo_t* cr) {
  const double y = kEyeL.y + 4;
  butterfly(cr, kMid, y, 0.92, hex(0x5CCFB0), hex(0x2FA58A), 4);
}

// A big butterfly round the left eye, two little ones flying off to the right.
void flight_of_butterflies(cairo_t* cr) {
  const double y = kEyeL.y + 4;
  butterfly(cr, kEyeL.x + 16, y + 6, 0.56, hex(0xB78CF0), pal::kPink, 5);
  butterfly(cr, 476, 514, 0.3, pal::kPink, hex(0xB78CF0), 5);
  butterfly(cr, 470, 722, 0.24, hex(0xB78CF0), pal::kPink, 5);
  for (int i = 0; i < 5; ++i) dot(cr, 410 + i * 12, 560 + (i % 2) * 14 + i * 20, 3, pal::kGold);
}

}  // namespace art::paint
