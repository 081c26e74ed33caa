// Backgrounds: 768 x 1024, soft and low in contrast. They are stretched to
// any aspect ratio, so they hold no circles or text: only gradients, bands,
// drapes and horizon lines that stretch without looking wrong.
#include <cmath>

#include "art.h"

namespace art {

namespace {

constexpr int W = 768, H = 1024;

void vertical(cairo_t* cr, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Curtains gathered at both sides and tied back high up at the screen's
// edge, where no girl or button stands; soft folds above and below the tie.
void drapes(cairo_t* cr, Rgb c, double depth) {
  const double tie = H * 0.27;  // design y 748
  for (int side : {0, 1}) {
    cairo_save(cr);
    if (side) {
      cairo_translate(cr, W, 0);
      cairo_scale(cr, -1, 1);
    }
    const double waist = depth * 0.2;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, depth, 0);
    cairo_curve_to(cr, depth * 0.95, tie * 0.45, waist * 1.6, tie * 0.8, waist, tie);
    cairo_curve_to(cr, waist * 1.5, tie + 140, depth * 0.5, H * 0.7, depth * 0.45, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    fill_gradient(cr, lighten(c, 0.2), shade(c, 0.97), shade(c, 0.85), 0);
    // folds gather into the tie and fan out below it
    set(cr, shade(c, 0.9), 0.5);
    cairo_set_line_width(cr, 5);
    for (int i = 1; i < 4; ++i) {
      double x = depth * i / 4.0, t = i / 4.0;
      cairo_move_to(cr, x, 0);
      cairo_curve_to(cr, x * 0.95, tie * 0.45, waist * (0.4 + t), tie * 0.8, waist * t, tie);
      cairo_move_to(cr, waist * t, tie);
      cairo_curve_to(cr, waist * (0.4 + t), tie + 140, depth * 0.45 * t, H * 0.7, depth * 0.42 * t, H);
    }
    cairo_stroke(cr);
    // the tie-back hugs the gathered curtain at the edge
    rounded_rect(cr, -12, tie - 11, waist + 18, 22, 11);
    fill_outlined(cr, pal::kGold, 2.5, 0.35);
    cairo_restore(cr);
  }
  // valance scallops along the top are wide and flat, so they stretch well
  cairo_move_to(cr, 0, 0);
  for (int i = 0; i <= 8; ++i) cairo_curve_to(cr, i * 96 - 60, 70, i * 96 - 36, 70, i * 96, 36);
  cairo_line_to(cr, W, 0);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.25), c, shade(c, 0.8), 0);
}

void sparkle_bands(cairo_t* cr, Rgb c, double a) {
  // diagonal soft bands of light
  for (int i = 0; i < 5; ++i) {
    double x = -200 + i * 220;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 90, 0);
    cairo_line_to(cr, x + 390, H);
    cairo_line_to(cr, x + 300, H);
    cairo_close_path(cr);
    set(cr, c, a);
    cairo_fill(cr);
  }
}

void hills(cairo_t* cr, double y, double amp, Rgb c, double phase) {
  cairo_move_to(cr, 0, H);
  cairo_line_to(cr, 0, y);
  for (int x = 0; x <= W; x += 16) cairo_line_to(cr, x, y + amp * std::sin(phase + x / 150.0));
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.2), c, c, 0);
}

}  // namespace

void add_background_pictures(Catalog& cat) {
  cat.section("backgrounds", "Classes/HelloWorld.cpp");
  cat.add("mainscreen_bg.png", W, H, [](cairo_t* cr) {
    vertical(cr, hex(0xFDE6EF), hex(0xE9DDFB));
    sparkle_bands(cr, pal::kWhite, 0.18);
    hills(cr, 900, 10, hex(0xF3C6D8), 0.5);
    drapes(cr, pal::kPink, 150);
  });
  cat.screen("Classes/Select_Charactor.cpp");
  cat.add("Select_Character_BG.png", W, H, [](cairo_t* cr) {
    vertical(cr, hex(0xEDE4FC), hex(0xFDE7EE));
    sparkle_bands(cr, pal::kWhite, 0.16);
    // a stage floor where the turntable stands
    cairo_rectangle(cr, 0, 700, W, H - 700);
    fill_gradient(cr, hex(0xF6D3E1), hex(0xE9B4CA), hex(0xE9B4CA), 0);
    cairo_move_to(cr, 0, 700);
    cairo_line_to(cr, W, 700);
    set(cr, pal::kWhite, 0.7);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    drapes(cr, pal::kLavender, 120);
  });
  cat.screen("Classes/Level_Screen.cpp");
  cat.add("levelscreen_bg.png", W, H, [](cairo_t* cr) {
    vertical(cr, hex(0xDDEFFF), hex(0xFDEFF4));
    hills(cr, 420, 22, hex(0xCDEFDC), 0.0);
    hills(cr, 640, 26, hex(0xB8E6CB), 2.0);
    hills(cr, 860, 20, hex(0xA6DDBE), 4.0);
    // a winding path joining the five level places (design y up)
    const double pts[5][2] = {{154, 180}, {598, 383}, {211, 567}, {609, 778}, {163, 866}};
    cairo_move_to(cr, pts[0][0], H - pts[0][1]);
    for (int i = 1; i < 5; ++i) {
      double x0 = pts[i - 1][0], y0 = H - pts[i - 1][1], x1 = pts[i][0], y1 = H - pts[i][1];
      cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    }
    set(cr, pal::kCream, 0.95);
    cairo_set_line_width(cr, 46);
    cairo_stroke_preserve(cr);
    set(cr, pal::kGold, 0.5);
    cairo_set_line_width(cr, 4);
    static const double dash[] = {18, 14};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  });
  cat.screen("Classes/HairSpa.cpp");
  cat.add("spasection_bg.png", W, H, [](cairo_t* cr) {
    vertical(cr, hex(0xE6F7EF), hex(0xFFF3E6));
    // tiled wall in wide soft bands, a shelf line and a mirror frame edge
    set(cr, pal::kWhite, 0.35);
    for (int x = 0; x < W; x += 96) {
      cairo_rectangle(cr, x, 0, 48, H);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 760, W, H - 760);
    fill_gradient(cr, hex(0xFBE1D0), hex(0xF5CDB8), hex(0xF5CDB8), 0);
    cairo_move_to(cr, 0, 760);
    cairo_line_to(cr, W, 760);
    set(cr, pal::kWhite, 0.8);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    rounded_rect(cr, 96, 90, W - 192, 640, 60);
    set(cr, pal::kWhite, 0.35);
    cairo_fill_preserve(cr);
    set(cr, hex(0xBFE3D2));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
  });
  cat.section("demo", "-");
  cat.add("stub_background.png", W, H, [](cairo_t* cr) {
    vertical(cr, hex(0xFDE6EF), hex(0xDCEBFD));
    sparkle_bands(cr, pal::kWhite, 0.15);
  });
}

}  // namespace art
