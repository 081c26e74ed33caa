// The flower face paints: garlands, roses, daisies, sunflowers, a cherry
// branch and a tropical hibiscus.
#include <array>
#include <cmath>

#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

namespace {
const Rgb kLeafGreen = hex(0x6CC27A);
}  // namespace

// A garland across the forehead and one flower on the cheek.
void flower_garland(cairo_t* cr) {
  const Rgb colours[] = {pal::kRose, hex(0xFFB3C9), pal::kLavender, hex(0xFFE08A),
                         pal::kRose, hex(0xFFB3C9), pal::kLavender};
  cairo_move_to(cr, 236, 706);
  cairo_curve_to(cr, 300, 760, 466, 760, 530, 706);
  line(cr, kLeafGreen, 5);
  for (int i = 0; i < 7; ++i) {
    double t = i / 6.0, x = 240 + t * 286, y = 712 + 38 * std::sin(t * M_PI);
    if (i % 2 == 0) leaf(cr, x + 8, y - 6, 26, -0.6, kLeafGreen);
    blossom(cr, x, y, 22, colours[i], pal::kGold, i * 0.4);
  }
  blossom(cr, 478, 500, 34, pal::kRose, pal::kGold);
  leaf(cr, 494, 482, 30, -0.8, kLeafGreen);
  blossom(cr, 450, 478, 14, hex(0xFFB3C9), pal::kGold);
}

// A rose on the cheek with a vine up to the temple.
void rose_vine(cairo_t* cr) {
  cairo_move_to(cr, 300, 486);
  cairo_curve_to(cr, 230, 540, 250, 640, 236, 720);
  line(cr, kLeafGreen, 7);
  for (auto [x, y, a] : {std::array{248.0, 560.0, 2.6}, {244, 640, 0.4}, {238, 700, 2.8}, {334, 480, -0.4}})
    leaf(cr, x, y, 40, a, kLeafGreen);
  rose(cr, 292, 512, 46, hex(0xE5487A));
  rose(cr, 252, 734, 24, hex(0xF07AA0));
  rose(cr, 474, 498, 30, hex(0xF07AA0));
  for (auto [x, y] : {std::array{510.0, 540.0}, {500, 470}, {440, 476}}) dot(cr, x, y, 7, hex(0xF07AA0));
}

// Daisies here and there.
void daisies(cairo_t* cr) {
  for (auto [x, y, r] : {std::array{288.0, 496.0, 46.0},
                         {478, 502, 40},
                         {250, 704, 28},
                         {514, 690, 24},
                         {444, 744, 18},
                         {326, 746, 16},
                         {512, 480, 16}})
    daisy(cr, x, y, r, kSnow, pal::kGold);
  for (auto [x, y, a] : {std::array{318.0, 484.0, -0.3}, {452, 490, 3.4}}) leaf(cr, x, y, 38, a, kLeafGreen);
}

// Sunflowers on the right cheek and temple.
void sunflowers(cairo_t* cr) {
  leaf(cr, 440, 486, 38, -2.7, kLeafGreen);
  leaf(cr, 500, 486, 36, -0.3, kLeafGreen);
  sunflower(cr, 474, 514, 54);
  sunflower(cr, 514, 646, 28);
  sunflower(cr, 270, 722, 24);
  sunflower(cr, 292, 496, 20);
  for (auto [x, y] : {std::array{300.0, 500.0}, {270, 520}, {320, 530}}) dot(cr, x, y, 4, pal::kGold);
}

// A cherry branch from the jaw to the temple.
void cherry_branch(cairo_t* cr) {
  const Rgb bark = hex(0x7A4A34);
  cairo_move_to(cr, 248, 476);
  cairo_curve_to(cr, 270, 540, 250, 620, 300, 730);
  line(cr, bark, 10);
  cairo_move_to(cr, 258, 560);
  cairo_curve_to(cr, 290, 570, 310, 590, 320, 610);
  line(cr, bark, 6);
  for (auto [x, y, r] :
       {std::array{300.0, 730.0, 28.0}, {264, 522, 30}, {324, 612, 24}, {252, 486, 20}, {266, 644, 20}, {286, 690, 20}})
    blossom(cr, x, y, r, hex(0xFFC1D6), hex(0xE86A9A), x * 0.01);
  for (auto [x, y, a] : {std::array{460.0, 520.0, 0.3}, {490, 470, 1.2}, {440, 470, 2.0}, {510, 560, 0.8}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    heart_path(cr, 0, 0, 13);
    cairo_restore(cr);
    flat(cr, hex(0xFFC1D6));
  }
}

// A tropical hibiscus at the temple with leaves down the cheek.
void hibiscus_temple(cairo_t* cr) {
  leaf(cr, 500, 650, 66, -1.4, hex(0x3FAE6A));
  leaf(cr, 466, 676, 62, 0.6, hex(0x3FAE6A));
  hibiscus(cr, 490, 694, 58, hex(0xF2546E));
  hibiscus(cr, 472, 498, 38, hex(0xF7A440));
  blossom(cr, 288, 496, 28, hex(0xFFE08A), hex(0xF7A440));
  blossom(cr, 258, 700, 20, hex(0xFFB3C9), hex(0xF7A440));
  for (int i = 0; i < 5; ++i) dot(cr, 500 - i * 6, 600 - i * 20, 4, pal::kGold);
}

}  // namespace art::paint
