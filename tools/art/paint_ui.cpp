// The face-paint level's furniture: the four theme desks at the right edge,
// the popup board with its grid of cells and its close button, the paint
// tray and the brush.
#include <array>
#include <cmath>

#include "paint.h"
#include "shapes.h"

namespace art {
using namespace geo;

namespace {

// A desk tile: a rounded card in the theme's colour with its motif.
constexpr int kDeskW = 124, kDeskH = 132;
void desk_card(cairo_t* cr, Rgb base) {
  raised_card(cr, {8, 12, kDeskW - 14, kDeskH - 16, 24}, 0.18, {6, 6, kDeskW - 14, kDeskH - 16, 24},
              lighten(base, 0.45), base, shade(base, 0.6), 4);
  stitch(cr, {14, 14, kDeskW - 30, kDeskH - 32, 18}, pal::kWhite, 0.55, 2.5, 8, 6);
  gloss(cr, kDeskW / 2.0 - 4, 22, 38, 8, 0.5);
}

// Motifs are drawn in their own units, y up, centred on the card.
void motif_space(cairo_t* cr, double s) {
  cairo_translate(cr, kDeskW / 2.0 - 4, kDeskH / 2.0 - 2);
  cairo_scale(cr, s, -s);
}

// The close button: a round rose button with a white cross.
constexpr int kClose = 110;
void close_button(cairo_t* cr) {
  const double c = kClose / 2.0;
  glossy_round(cr, c, c, kClose, pal::kRose);
  for (double a : {M_PI / 4, -M_PI / 4}) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, a);
    rounded_rect(cr, -28, -8, 56, 16, 8);
    cairo_restore(cr);
    pictogram_fill(cr);
  }
}

// The popup board: a cream board with a pink rim and nine cells on a
// 192-unit grid centred on the board.
constexpr int kBoardW = 620, kBoardH = 620;
void popup_board(cairo_t* cr) {
  raised_card(cr, {14, 20, kBoardW - 24, kBoardH - 26, 46}, 0.2, {10, 10, kBoardW - 24, kBoardH - 26, 46}, pal::kCream,
              hex(0xFCE4EC), shade(pal::kPink, 0.6), 7);
  stitch(cr, {24, 24, kBoardW - 52, kBoardH - 54, 36}, pal::kPink, 1, 3, 12, 9);
  const double cx = kBoardW / 2.0 - 2, cy = kBoardH / 2.0 - 3;
  for (int row = -1; row <= 1; ++row)
    for (int col = -1; col <= 1; ++col) {
      const double x = cx + col * 192, y = cy + row * 192;
      rounded_rect(cr, x - 86, y - 86, 172, 172, 28);
      set(cr, hex(0xF3E6FA));
      cairo_fill_preserve(cr);
      set(cr, shade(pal::kLavender, 0.85));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  // little flowers at the corners of the rim
  for (auto [x, y] :
       {std::array{34.0, 34.0}, {kBoardW - 40.0, 34.0}, {34.0, kBoardH - 40.0}, {kBoardW - 40.0, kBoardH - 40.0}})
    paint::daisy(cr, x, y, 16, pal::kWhite, pal::kGold, 6);
}

// The paint tray: a palette tray with six wells of paint.
constexpr int kTrayW = 190, kTrayH = 74;
void paint_tray(cairo_t* cr) {
  raised_card(cr, {6, 14, kTrayW - 12, kTrayH - 18, 24}, 0.18, {6, 8, kTrayW - 12, kTrayH - 18, 24}, hex(0xFFFFFF),
              hex(0xE9E1F5), shade(pal::kLavender, 0.6), 3.5);
  const Rgb paints[] = {pal::kRose, hex(0xF7A440), hex(0xF5D547), hex(0x6CC27A), hex(0x5AB3E8), hex(0x9B7CE0)};
  for (int i = 0; i < 6; ++i) {
    const double x = 26 + i * 28, y = 34;
    ellipse(cr, x, y, 11, 9);
    set(cr, hex(0xD9CFE8));
    cairo_fill(cr);
    ellipse(cr, x, y + 1, 9, 7);
    fill_outlined(cr, paints[i], 1.5, 0.35);
    gloss(cr, x - 2, y - 3, 4, 2, 0.7);
  }
}

// The brush: its tip lies 40 units left of and 80 above the picture's
// centre, which is where the screen holds the finger.
constexpr int kBrushW = 110, kBrushH = 200;
void paint_brush(cairo_t* cr) {
  const double cx = kBrushW / 2.0, cy = kBrushH / 2.0;
  const double tipX = cx - 40, tipY = cy - 80;  // picture pixels, y down
  const double endX = cx + 38, endY = cy + 88;
  const double angle = std::atan2(endY - tipY, endX - tipX);
  const double len = std::hypot(endX - tipX, endY - tipY);
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  // handle
  cairo_move_to(cr, 58, -7);
  cairo_curve_to(cr, 100, -12, len - 16, -12, len - 5, -8);
  cairo_curve_to(cr, len + 3, -4, len + 3, 4, len - 5, 8);
  cairo_curve_to(cr, len - 16, 12, 100, 12, 58, 7);
  cairo_close_path(cr);
  fill_outlined(cr, pal::kRose, 3);
  gloss(cr, 110, -4, 44, 3, 0.6);
  // ferrule
  rounded_rect(cr, 34, -10, 28, 20, 4);
  fill_gradient(cr, hex(0xF4F4F8), hex(0xB8B8C8), hex(0x7A7A8A), 2.5);
  // bristles, wet with paint at the tip
  cairo_move_to(cr, 36, -10);
  cairo_curve_to(cr, 20, -12, 6, -6, 0, 0);
  cairo_curve_to(cr, 6, 6, 20, 12, 36, 10);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xE8C48A), 2.5);
  cairo_move_to(cr, 18, -8);
  cairo_curve_to(cr, 10, -7, 4, -4, 0, 0);
  cairo_curve_to(cr, 4, 4, 10, 7, 18, 8);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xB78CF0), 1.5);
  cairo_restore(cr);
}

}  // namespace

void add_paint_pictures(Catalog& cat) {
  cat.section("paint", "Classes/Paint_Scene.cpp");
  cat.add("butter_fly_mask_desk.png", kDeskW, kDeskH, [](cairo_t* cr) {
    desk_card(cr, pal::kPink);
    motif_space(cr, 0.27);
    paint::butterfly(cr, 0, -10, 1.0, hex(0x7CC4F2), pal::kLavender, 0);
  });
  cat.add("animal_mask_desk.png", kDeskW, kDeskH, [](cairo_t* cr) {
    desk_card(cr, pal::kPeach);
    motif_space(cr, 1.0);
    paint::cat_face(cr, 0, -8, 38);
  });
  cat.add("flower_mask_desk.png", kDeskW, kDeskH, [](cairo_t* cr) {
    desk_card(cr, pal::kMint);
    motif_space(cr, 1.0);
    paint::daisy(cr, -14, 10, 26, pal::kRose, pal::kGold);
    paint::daisy(cr, 20, -16, 20, pal::kWhite, pal::kGold);
    paint::daisy(cr, -18, -26, 12, pal::kLavender, pal::kGold, 6);
  });
  cat.add("eye_mask_desk.png", kDeskW, kDeskH, [](cairo_t* cr) {
    desk_card(cr, pal::kLavender);
    motif_space(cr, 0.28);
    paint::eye_mask_band(cr, 0, 0, 1.0, hex(0xE86A9A));
    for (double x : {-88.0, 88.0}) {
      ellipse(cr, x, 4, 50, 30);
      set(cr, pal::kWhite);
      cairo_fill(cr);
    }
    for (int i = -2; i <= 2; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, i * 40, 50 - std::abs(i) * 6, 9, 0, 2 * M_PI);
      set(cr, pal::kGold);
      cairo_fill(cr);
    }
  });
  cat.add("Paint_Popup.png", kBoardW, kBoardH, popup_board);
  cat.add("Disable_BTN.png", kClose, kClose, close_button);
  cat.add("paint_tool.png", kTrayW, kTrayH, paint_tray);
  cat.add("paint_brush.png", kBrushW, kBrushH, paint_brush);
  paint::add_paint_masks(cat);
}

}  // namespace art
