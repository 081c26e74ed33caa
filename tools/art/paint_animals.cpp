// The animal face paints: cat, tiger, bunny, panda, fox and puppy.
#include <array>
#include <cmath>

#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

void paint_cat(cairo_t* cr) {
  const Rgb ginger = hex(0xF4A259);
  // ginger ears with pink insides on the forehead, whole inside the face
  // and under the fringe's edge, and three stripes on each outer cheek
  auto ear = [&](double k) {
    cairo_save(cr);
    cairo_translate(cr, 302, 702);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -302, -702);
    cairo_move_to(cr, 264, 674);
    cairo_curve_to(cr, 266, 700, 276, 722, 290, 736);
    cairo_curve_to(cr, 310, 730, 330, 720, 344, 704);
    cairo_curve_to(cr, 318, 686, 290, 676, 264, 674);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
  mirrored(cr, [&] {
    ear(1);
    paint_fill(cr, ginger, 3);
    ear(0.55);
    flat(cr, kNosePink, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 240, 522 + i * 22);
      cairo_curve_to(cr, 250, 526 + i * 22, 262, 530 + i * 22, 274, 530 + i * 22);
      line(cr, shade(ginger, 0.75), 7);
    }
  });
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, kMid + i * 24, 752);
    cairo_line_to(cr, kMid + i * 20, 716);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, shade(ginger, 0.75), 8);
  }
  // white muzzle round the mouth, whiskers, nose and flicks
  mirrored(cr, [&] {
    ellipse(cr, kMid - 38, 494, 48, 32);
    paint_fill(cr, kSnow, 2);
  });
  for (int i = 0; i < 3; ++i) mirrored(cr, [&] { dot(cr, kMid - 30 - i * 14, 490 - (i % 2) * 10, 3.2, kInk); });
  whiskers(cr, kInk, kMid - 78, 494, 110);
  nose_pad(cr, kNosePink);
  eye_flicks(cr, kInk, 12, 0);
}

void paint_tiger(cairo_t* cr) {
  const Rgb orange = hex(0xF28C28);
  begin_area(cr, orange);
  mirrored(cr, [&] {
    // white over the brows and round the mouth
    ellipse(cr, 300, 680, 70, 36);
    flat(cr, kSnow);
    ellipse(cr, kMid - 40, 490, 52, 40);
    flat(cr, kSnow);
    // stripes from the edge inwards
    for (auto [y, len] : {std::array{520.0, 62.0}, {575, 74}, {630, 58}, {730, 60}}) {
      cairo_move_to(cr, 205, y + 14);
      cairo_curve_to(cr, 230, y + 12, 240 + len * 0.6, y + 6, 205 + len, y);
      cairo_curve_to(cr, 240 + len * 0.4, y - 8, 230, y - 10, 205, y - 10);
      cairo_close_path(cr);
      flat(cr, kInk);
    }
    cairo_move_to(cr, 318, 760);
    cairo_curve_to(cr, 322, 742, 328, 726, 340, 714);
    cairo_curve_to(cr, 337, 734, 334, 748, 332, 760);
    flat(cr, kInk);
  });
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, kMid + i * 12, 760);
    cairo_line_to(cr, kMid + i * 5, 712);
    line(cr, kInk, 8);
  }
  cairo_move_to(cr, kMid, 760);
  cairo_line_to(cr, kMid, 728);
  line(cr, kInk, 9);
  for (int i = 0; i < 3; ++i) mirrored(cr, [&] { dot(cr, kMid - 34 - i * 16, 492 - (i % 2) * 10, 3.5, kInk); });
  end_area(cr, orange);
  nose_pad(cr, kInk);
  eye_flicks(cr, kInk, 12, 0);
}

void paint_bunny(cairo_t* cr) {
  // bunny ears up the forehead
  mirrored(cr, [&] {
    cairo_save(cr);
    cairo_translate(cr, 332, 676);
    cairo_rotate(cr, 0.25);
    ellipse(cr, 0, 30, 26, 50);
    paint_fill(cr, kSnow, 3);
    ellipse(cr, 0, 30, 13, 35);
    flat(cr, pal::kPink);
    cairo_restore(cr);
    // round pink cheeks and the white muzzle
    ellipse(cr, kCheekL.x - 4, kCheekL.y - 4, 36, 26);
    flat(cr, pal::kPink, 0.9);
    ellipse(cr, kMid - 34, 494, 42, 30);
    paint_fill(cr, kSnow, 2);
    for (int i = 0; i < 3; ++i) dot(cr, kMid - 26 - i * 12, 492 - (i % 2) * 9, 3, hex(0x9A7A8A));
  });
  whiskers(cr, hex(0x9A7A8A), kMid - 70, 496, 95);
  nose_pad(cr, kNosePink, 34, 20);
  eye_flicks(cr, hex(0x6A4A6A), 26, 0);
}

void paint_panda(cairo_t* cr) {
  const Rgb fur = hex(0xF4F0F6);
  // little round ears on the brow line
  mirrored(cr, [&] {
    dot(cr, 262, 728, 32, kInk);
    dot(cr, 262, 728, 15, hex(0x6A5A70));
  });
  begin_area(cr, fur);
  mirrored(cr, [&] {
    // the panda's big tilted eye patches
    cairo_save(cr);
    cairo_translate(cr, kEyeL.x - 2, kEyeL.y - 10);
    cairo_rotate(cr, -0.45);
    ellipse(cr, 0, 0, 78, 56);
    cairo_restore(cr);
    flat(cr, kInk);
    dot(cr, kCheekL.x - 10, kCheekL.y - 14, 18, pal::kPink, 0.7);
  });
  end_area(cr, shade(fur, 0.8));
  nose_pad(cr, kInk, 44, 26);
  cairo_move_to(cr, kMid, kNoseTip.y - 12);
  cairo_line_to(cr, kMid, kLips.y + 24);
  line(cr, kInk, 4);
}

void paint_fox(cairo_t* cr) {
  const Rgb orange = hex(0xEE7B30);
  begin_area(cr, orange);
  // a white muzzle and cheeks in a soft V up to the nose
  cairo_move_to(cr, 220, 560);
  cairo_curve_to(cr, 270, 560, 330, 540, kMid, 600);
  cairo_curve_to(cr, 436, 540, 496, 560, 546, 560);
  cairo_curve_to(cr, 540, 450, 470, 385, kMid, 385);
  cairo_curve_to(cr, 296, 385, 226, 450, 220, 560);
  cairo_close_path(cr);
  flat(cr, kSnow);
  mirrored(cr, [&] {
    // pointed fur tufts on the cheeks and dark brows
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 215, 520 - i * 22);
      cairo_line_to(cr, 250, 512 - i * 22);
      cairo_line_to(cr, 218, 500 - i * 22);
      cairo_close_path(cr);
      flat(cr, orange);
    }
    cairo_move_to(cr, 236, 668);
    cairo_curve_to(cr, 270, 700, 320, 700, 350, 676);
    cairo_curve_to(cr, 320, 684, 270, 684, 236, 668);
    cairo_close_path(cr);
    flat(cr, hex(0x8A3A12));
  });
  // a darker stripe down the forehead
  cairo_move_to(cr, kMid - 26, 760);
  cairo_curve_to(cr, kMid - 18, 710, kMid - 6, 680, kMid, 650);
  cairo_curve_to(cr, kMid + 6, 680, kMid + 18, 710, kMid + 26, 760);
  cairo_close_path(cr);
  flat(cr, shade(orange, 0.8));
  for (int i = 0; i < 3; ++i) mirrored(cr, [&] { dot(cr, kMid - 28 - i * 13, 494 - (i % 2) * 9, 3, kInk); });
  end_area(cr, orange);
  nose_pad(cr, kInk, 38, 24);
  eye_flicks(cr, kInk, 12, 0);
}

void paint_puppy(cairo_t* cr) {
  const Rgb brown = hex(0xA0673A), dark = hex(0x6B3F22);
  // floppy ears down the sides of the face
  mirrored(cr, [&] {
    cairo_move_to(cr, 266, 740);
    cairo_curve_to(cr, 236, 716, 232, 620, 244, 550);
    cairo_curve_to(cr, 252, 512, 282, 524, 282, 562);
    cairo_curve_to(cr, 282, 636, 292, 694, 308, 732);
    cairo_curve_to(cr, 300, 752, 280, 754, 266, 740);
    cairo_close_path(cr);
    paint_fill(cr, dark, 3);
  });
  // a brown patch round the right eye
  cairo_save(cr);
  cairo_translate(cr, kEyeR.x, kEyeR.y + 4);
  cairo_rotate(cr, 0.3);
  ellipse(cr, 0, 0, 62, 56);
  cairo_restore(cr);
  paint_fill(cr, brown, 3);
  // muzzle, spots and nose
  mirrored(cr, [&] {
    ellipse(cr, kMid - 36, 494, 44, 30);
    paint_fill(cr, kSnow, 2);
    for (int i = 0; i < 3; ++i) dot(cr, kMid - 28 - i * 13, 492 - (i % 2) * 9, 3.2, dark);
  });
  dot(cr, 292, 720, 14, brown);
  dot(cr, 318, 742, 8, brown);
  nose_pad(cr, kInk, 46, 28);
}

}  // namespace art::paint
