// The makeup level's pictures: its background, the nine category desks, the
// side desk with its arrows, the upright hue slider, every item family on
// the close-up face and the 135 thumbnails of the strip.
#include <cmath>

#include "catalogue/MakeUp.h"
#include "face.h"
#include "families.h"
#include "makeup_draw.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art {
using namespace geo;
using namespace makeup;

namespace {

// Handed to cat.section by both entry points at the end, so the category sheets and the desk sheet
// name the same screen.
constexpr const char* kScreen = "Classes/MakeUpScene.cpp";

// ---------------------------------------------------------------- background
void vanity_background(cairo_t* cr) {
  // The function gets no size from its caller, so these two must match the 768 x 1024 given to
  // cat.add for makeup_bg.png.
  const int W = 768, H = 1024;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.99, 0.90, 0.94);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.89, 0.99);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // striped wallpaper
  set(cr, pal::kWhite, 0.32);
  // Each pale band is 40 wide and repeats every 96: 24 to 64, then 120 to 160. The pink loop below
  // starts at 64 with the same step, so its 4 px line runs along the right edge of each band;
  // change both steps together.
  for (int x = 24; x < W; x += 96) {
    cairo_rectangle(cr, x, 0, 40, H);
    cairo_fill(cr);
  }
  set(cr, pal::kPink, 0.25);
  for (int x = 64; x < W; x += 96) {
    cairo_rectangle(cr, x, 0, 4, H);
    cairo_fill(cr);
  }
  // the vanity mirror behind the girl: a soft frame with a light pane
  rounded_rect(cr, 70, 70, W - 140, 720, 80);
  set(cr, pal::kPlum, 0.12);
  cairo_set_line_width(cr, 30);
  cairo_stroke(cr);
  // The plum stroke above was laid 8 px lower and is wider, so it shows as a shadow under the
  // frame: the frame's bottom edge reaches 793, the shadow's 805.
  rounded_rect(cr, 66, 62, W - 132, 720, 80);
  cairo_pattern_t* pane = cairo_pattern_create_linear(0, 62, 0, 782);
  cairo_pattern_add_color_stop_rgba(pane, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(pane, 1, 0.93, 0.95, 1, 0.6);
  cairo_set_source(cr, pane);
  // The path is kept through the fill and the first stroke, so pane and frame share one outline.
  // The 12 px gold line lies in the middle of the 22 px one and leaves 5 px of the paler colour on
  // either side.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pane);
  set(cr, hex(0xF0C9A0));
  cairo_set_line_width(cr, 22);
  cairo_stroke_preserve(cr);
  set(cr, pal::kGold, 0.9);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // two shine bands across the pane
  cairo_save(cr);
  // Inset by 12 from the pane's outline, just more than half the 22 px frame, so the shine stays
  // on the glass and off the frame.
  rounded_rect(cr, 78, 74, W - 156, 696, 70);
  cairo_clip(cr);
  // The first band is 70 wide and the second 30. Both edges of a band shift left by the same
  // amount, 330 for the first, which keeps it a parallelogram. The lower ends lie at 780, past the
  // clip's bottom at 770, so the clip trims them along the pane.
  for (double x0 : {150.0, 250.0}) {
    cairo_move_to(cr, x0, 74);
    cairo_line_to(cr, x0 + (x0 < 200 ? 70 : 30), 74);
    cairo_line_to(cr, x0 - 260, 780);
    cairo_line_to(cr, x0 - 260 - (x0 < 200 ? 70 : 30), 780);
    cairo_close_path(cr);
    set(cr, pal::kWhite, 0.45);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // the table top the desks stand on
  cairo_rectangle(cr, 0, 820, W, H - 820);
  cairo_pattern_t* t = cairo_pattern_create_linear(0, 820, 0, H);
  cairo_pattern_add_color_stop_rgb(t, 0, 0.98, 0.84, 0.80);
  cairo_pattern_add_color_stop_rgb(t, 1, 0.93, 0.72, 0.74);
  cairo_set_source(cr, t);
  cairo_fill(cr);
  cairo_pattern_destroy(t);
  // A 6 px line centred on 822 covers 819 to 825 and so hides the seam where the table begins at
  // 820.
  cairo_move_to(cr, 0, 822);
  cairo_line_to(cr, W, 822);
  set(cr, pal::kWhite, 0.8);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- desks
constexpr int kDeskW = 190, kDeskH = 120;

// The common base of the desk pictures: its tints are derived from the one colour c, so a desk's
// row in add_makeup_desks needs no more than that. It has to be painted before the object, which
// it would otherwise cover.
void desk_plate(cairo_t* cr, Rgb c) {
  raised_card(cr, {8, 14, kDeskW - 16, kDeskH - 20, 26}, 0.2, {6, 8, kDeskW - 12, kDeskH - 20, 26}, lighten(c, 0.55),
              lighten(c, 0.15), shade(c, 0.62), 4);
  stitch(cr, {16, 17, kDeskW - 32, kDeskH - 38, 18}, pal::kWhite, 0.55, 3, 10, 7);
}

// Pictures in picture pixels (y down) from here on.
void hair_brush(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 88, 56);
  // A negative angle turns counter-clockwise while y runs down, so the handle, on the positive x
  // side, rises to the right and ends near (165, 19).
  cairo_rotate(cr, -0.45);
  rounded_rect(cr, 4, -10, 82, 20, 10);
  fill_outlined(cr, pal::kRose, 3);
  ellipse(cr, -26, 0, 40, 30);
  fill_outlined(cr, pal::kPink, 3.5);
  ellipse(cr, -26, 0, 30, 21);
  fill_gradient(cr, pal::kCream, hex(0xF5DCE6), shade(pal::kPink, 0.7), 2);
  set(cr, pal::kPlum, 0.75);
  for (int j = -2; j <= 2; ++j)
    for (int i = -3; i <= 3; ++i) {
      // Odd rows move by half a step for a staggered pattern; j % 2 is -1 for j = -1, which still
      // counts as true, so rows above and below the middle both shift.
      double x = -26 + i * 8 + (j % 2 ? 4 : 0), y = j * 8;
      // Drops dots that fall outside an ellipse of about 28 x 19.5 round the pad's centre. In row
      // j = 2 a dot 8 off centre stays, while one 16 off gives 256/780 + 256/380 = 1.002 and is
      // skipped.
      if ((x + 26) * (x + 26) / 780.0 + y * y / 380.0 > 1) continue;
      cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  gloss(cr, 40, -4, 26, 4, 0.6);
  cairo_restore(cr);
}

// Every length is a multiple of k except the pens of the gradient fills and the 1 px drop at the
// lid line's start, so those do not grow with the eye.
void big_eye(cairo_t* cr, double cx, double cy, double k, Rgb iris) {
  cairo_move_to(cr, cx - 48 * k, cy);
  cairo_curve_to(cr, cx - 26 * k, cy - 34 * k, cx + 26 * k, cy - 34 * k, cx + 48 * k, cy);
  cairo_curve_to(cr, cx + 26 * k, cy + 28 * k, cx - 26 * k, cy + 28 * k, cx - 48 * k, cy);
  cairo_close_path(cr);
  fill_gradient(cr, hex(0xE6E6F2), pal::kWhite, shade(pal::kLavender, 0.55), 3);
  cairo_save(cr);
  // The same outline as above, traced again as a clip for iris, pupil and highlights; the two
  // copies must stay in step. The upper lid peaks at 25.5k above cy (three quarters of 34k) and
  // the iris at 24k, so a larger iris would soon be cut off.
  cairo_move_to(cr, cx - 48 * k, cy);
  cairo_curve_to(cr, cx - 26 * k, cy - 34 * k, cx + 26 * k, cy - 34 * k, cx + 48 * k, cy);
  cairo_curve_to(cr, cx + 26 * k, cy + 28 * k, cx - 26 * k, cy + 28 * k, cx - 48 * k, cy);
  cairo_clip(cr);
  cairo_arc(cr, cx, cy - 2 * k, 22 * k, 0, 2 * M_PI);
  fill_gradient(cr, lighten(iris, 0.3), shade(iris, 0.85), shade(iris, 0.5), 2.5);
  cairo_arc(cr, cx, cy - 2 * k, 10 * k, 0, 2 * M_PI);
  set(cr, hex(0x1E1020));
  cairo_fill(cr);
  cairo_arc(cr, cx - 8 * k, cy - 10 * k, 6 * k, 0, 2 * M_PI);
  set(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_arc(cr, cx + 8 * k, cy + 6 * k, 3 * k, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // lid line and three lashes
  cairo_move_to(cr, cx - 50 * k, cy + 1);
  cairo_curve_to(cr, cx - 26 * k, cy - 36 * k, cx + 26 * k, cy - 36 * k, cx + 52 * k, cy - 3 * k);
  set(cr, kLashes);
  cairo_set_line_width(cr, 6 * k);
  cairo_stroke(cr);
  // The lashes step outwards and down along the right half of the lid: the first root is at (18k,
  // -26k) from the centre, the last at (42k, -12k).
  for (int i = 0; i < 3; ++i) {
    double x = cx + (18 + i * 12) * k, y = cy - (26 - i * 7) * k;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 4 * k, y - 8 * k, x + 10 * k, y - 12 * k, x + 16 * k, y - 12 * k);
    cairo_set_line_width(cr, 4 * k);
    cairo_stroke(cr);
  }
}

void palette(cairo_t* cr) {
  rounded_rect(cr, 30, 26, 130, 70, 16);
  fill_outlined(cr, pal::kLavender, 3.5);
  rounded_rect(cr, 38, 33, 114, 56, 11);
  fill_gradient(cr, pal::kCream, hex(0xF0E6F8), shade(pal::kLavender, 0.7), 2);
  static const Rgb pans[6] = {hex(0xE8508C), hex(0x8A3FC8), hex(0x2F7FE0), hex(0x2FB060), hex(0xE0A020), hex(0xF0584A)};
  for (int i = 0; i < 6; ++i) {
    // Three columns by two rows: the remainder picks the column and the integer quotient the row,
    // so pan 4 lands at (95, 75).
    double x = 58 + (i % 3) * 37, y = 47 + (i / 3) * 28;
    ellipse(cr, x, y, 14, 11);
    fill_gradient(cr, lighten(pans[i], 0.3), pans[i], shade(pans[i], 0.6), 2);
    gloss(cr, x - 4, y - 4, 6, 2.5, 0.7);
  }
}

// Flip negates only the horizontal offsets, so the strip mirrors about cx while the lashes still
// point up.
void lash_strip(cairo_t* cr, double cx, double cy, double k, bool flip) {
  const double s = flip ? -1 : 1;
  cairo_move_to(cr, cx - s * 40 * k, cy + 6 * k);
  cairo_curve_to(cr, cx - s * 16 * k, cy - 10 * k, cx + s * 16 * k, cy - 10 * k, cx + s * 42 * k, cy + 2 * k);
  set(cr, kLashes);
  cairo_set_line_width(cr, 6 * k);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double t = i / 7.0;
    // The roots follow the arch of the band through the sine: 4k below cy at both ends and 6k
    // above it at the middle. The lengths grow from 14k to 28k towards the outer end.
    double x = cx + s * (-36 + t * 76) * k, y = cy + (4 - 10 * std::sin(M_PI * t)) * k;
    double len = (14 + 14 * t) * k;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + s * 2 * k, y - len * 0.6, x + s * 8 * k, y - len, x + s * 14 * k, y - len);
    cairo_set_line_width(cr, 3.2 * k);
    cairo_stroke(cr);
  }
}

void mascara(cairo_t* cr) {
  cairo_save(cr);
  // Drawn after the lash strip on the same desk, so where the two meet the tube lies on top. The
  // gold part starts 2 px inside the rose one, leaving no gap between them.
  cairo_translate(cr, 140, 62);
  cairo_rotate(cr, 0.5);
  rounded_rect(cr, -11, -38, 22, 62, 8);
  fill_outlined(cr, pal::kRose, 3);
  rounded_rect(cr, -12, 22, 24, 22, 6);
  fill_outlined(cr, pal::kGold, 3);
  gloss(cr, -4, -24, 3, 12, 0.6);
  cairo_restore(cr);
}

void brow_pencil(cairo_t* cr) {
  // a brow stroke drawn by the pencil
  cairo_move_to(cr, 26, 64);
  cairo_curve_to(cr, 50, 40, 84, 34, 108, 50);
  cairo_curve_to(cr, 84, 44, 52, 52, 30, 72);
  cairo_close_path(cr);
  fill_outlined(cr, face::kBrowColour, 2);
  cairo_save(cr);
  cairo_translate(cr, 112, 68);
  // Tilts the pencil so that its point aims down and left, to about (87, 85), with the blunt end
  // up at the right.
  cairo_rotate(cr, -0.6);
  rounded_rect(cr, -8, -10, 76, 20, 6);
  fill_outlined(cr, pal::kSky, 3);
  cairo_move_to(cr, -8, -10);
  cairo_line_to(cr, -28, 0);
  cairo_line_to(cr, -8, 10);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xE8C49A), 2.5);
  // The lead's base fits the wooden cone exactly: the cone narrows from 10 to 0 between x = -8 and
  // -28, so at -22 it is 3 to each side. The lead then runs 2 px past the cone's end.
  cairo_move_to(cr, -22, -3);
  cairo_line_to(cr, -30, 0);
  cairo_line_to(cr, -22, 3);
  cairo_close_path(cr);
  set(cr, face::kBrowColour);
  cairo_fill(cr);
  rounded_rect(cr, 54, -11, 12, 22, 4);
  fill_outlined(cr, pal::kGold, 2.5);
  cairo_restore(cr);
}

void compact(cairo_t* cr) {
  // open lid standing behind, pan in front, a brush lying beside
  ellipse(cr, 78, 38, 44, 24);
  fill_outlined(cr, pal::kGold, 3.5);
  ellipse(cr, 78, 38, 34, 17);
  fill_gradient(cr, hex(0xDDEBFA), pal::kWhite, shade(pal::kSky, 0.6), 2);
  ellipse(cr, 78, 74, 46, 24);
  fill_outlined(cr, pal::kGold, 3.5);
  ellipse(cr, 78, 72, 35, 16);
  fill_gradient(cr, hex(0xF89ABE), hex(0xE8508C), shade(hex(0xE8508C), 0.6), 2);
  cairo_move_to(cr, 78, 80);
  cairo_curve_to(cr, 64, 72, 70, 60, 78, 66);
  cairo_curve_to(cr, 86, 60, 92, 72, 78, 80);
  cairo_close_path(cr);
  set(cr, pal::kWhite, 0.55);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 148, 66);
  // Swings the handle out to the right, where its end comes to about (184, 84), still inside the
  // 190 px picture. A longer handle would be cut off.
  cairo_rotate(cr, -1.1);
  rounded_rect(cr, -5, 0, 10, 40, 5);
  fill_outlined(cr, pal::kRose, 2.5);
  cairo_move_to(cr, -6, 2);
  cairo_curve_to(cr, -16, -12, -8, -26, 0, -28);
  cairo_curve_to(cr, 8, -26, 16, -12, 6, 2);
  cairo_close_path(cr);
  fill_gradient(cr, hex(0xFBE3D2), hex(0xF2A0B8), shade(hex(0xF2A0B8), 0.6), 2);
  cairo_restore(cr);
}

void lipstick(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 62, 62);
  cairo_rotate(cr, -0.25);
  rounded_rect(cr, -16, 0, 32, 40, 6);
  fill_outlined(cr, pal::kGold, 3);
  rounded_rect(cr, -12, -14, 24, 16, 4);
  fill_outlined(cr, lighten(pal::kGold, 0.2), 2.5);
  cairo_move_to(cr, -10, -14);
  cairo_line_to(cr, -10, -34);
  cairo_curve_to(cr, -6, -44, 4, -48, 10, -50);
  cairo_line_to(cr, 10, -14);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xE0304E), 2.5);
  gloss(cr, -4, -28, 2.5, 8, 0.7);
  cairo_restore(cr);
  // a kiss print beside it
  cairo_save(cr);
  cairo_translate(cr, 128, 60);
  // lips() draws in design space, where y runs up, hence the negative scale. Cairo applies the
  // latest transform first, so the translate below brings the mouth to the origin before it is
  // shrunk, flipped and moved to (128, 60).
  cairo_scale(cr, 0.62, -0.62);
  cairo_translate(cr, -geo::kLips.x, -geo::kLips.y);
  lips(cr, 1);
  cairo_restore(cr);
}

void jewel_stand(cairo_t* cr) {
  rounded_rect(cr, 40, 24, 110, 10, 5);
  fill_outlined(cr, kRoseGold, 2.5);
  rounded_rect(cr, 90, 24, 10, 72, 4);
  fill_outlined(cr, kRoseGold, 2.5);
  ellipse(cr, 95, 98, 30, 8);
  fill_outlined(cr, kRoseGold, 2.5);
  // The hooks sit 37 px to either side of the pole's centre at 95. As with the kiss print, the
  // negative y scale turns the design-space picture the right way up.
  for (double x : {58.0, 132.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, 30);
    cairo_scale(cr, 0.9, -0.9);
    earring(cr, 3, {0, 0}, 1);
    cairo_restore(cr);
  }
}

void pearls_on_tray(cairo_t* cr) {
  // a pearl strand with a heart pendant, as on the neck
  cairo_save(cr);
  cairo_translate(cr, 95, 16);
  cairo_scale(cr, 0.95, -0.95);
  // Puts the point 50 units above the necklace's anchor at (95, 16), so the anchor itself comes
  // 47.5 px lower at the 0.95 scale. Strand 1 is drawn after strand 2 and lies over it.
  cairo_translate(cr, -geo::kNecklace.x, -(geo::kNecklace.y + 50));
  necklace(cr, 2);
  necklace(cr, 1);
  cairo_restore(cr);
}

void arrow_glyph(cairo_t* cr, double cx, double cy, double s, bool up) {
  // One outline serves both directions: k mirrors the vertical offsets about cy. Pointing down
  // with s = 21 and cy = 36, the tail is at 19.2 and the tip at 53.85.
  double k = up ? -1 : 1;
  cairo_move_to(cr, cx - s * 0.3, cy - k * s * 0.8);
  cairo_line_to(cr, cx - s * 0.3, cy + k * s * 0.05);
  cairo_line_to(cr, cx - s * 0.75, cy + k * s * 0.05);
  cairo_line_to(cr, cx, cy + k * s * 0.85);
  cairo_line_to(cr, cx + s * 0.75, cy + k * s * 0.05);
  cairo_line_to(cr, cx + s * 0.3, cy + k * s * 0.05);
  cairo_line_to(cr, cx + s * 0.3, cy - k * s * 0.8);
  cairo_close_path(cr);
  pictogram_fill(cr);
}

// ---------------------------------------------------------------- side desk
// The panel stands at the right edge; its right side lies beyond the screen.
void side_panel(cairo_t* cr, double w, double h) {
  raised_card(cr, {10, 8, w - 16, h - 16, 36}, 0.18, {6, 4, w - 14, h - 14, 36}, hex(0xF6E9FF), hex(0xE6D6FA),
              shade(pal::kLavender, 0.6), 5);
  stitch(cr, {18, 16, w - 38, h - 38, 26}, pal::kWhite, 0.8, 3, 12, 8);
  // three soft wells for the thumbnails, round the strip's slots (x 710)
  for (double dy : {-178.0, 2.0, 182.0}) {
    // For a height of 760 the centres fall at 202, 382 and 562. The wells are 150 tall, as tall as
    // a thumbnail picture, which leaves 30 px between them.
    double cy = h / 2 + dy, cx = w / 2 + 13;
    rounded_rect(cr, cx - 59, cy - 75, 118, 150, 22);
    set(cr, pal::kWhite, 0.45);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- hue slider
// Drawn lying down: the slider stands it upright by turning it 90 degrees
// clockwise, so its left end ends up at the top.
void hue_track(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
  set(cr, pal::kWhite);
  cairo_fill(cr);
  rounded_rect(cr, 9, 9, w - 18, h - 18, (h - 18) / 2);
  // The gradient spans exactly the inner pill, so the first and last hues sit at its ends. At a
  // width of 440 the seven stops are about 70 px apart.
  cairo_pattern_t* p = cairo_pattern_create_linear(9, 0, w - 9, 0);
  static const Rgb hues[7] = {hex(0xF04C7A), hex(0xF2A03A), hex(0xF2E04A), hex(0x5CCB7A),
                              hex(0x4AA8F0), hex(0x9A6CE0), hex(0xF04CB0)};
  for (int i = 0; i < 7; ++i) cairo_pattern_add_color_stop_rgb(p, i / 6.0, hues[i].r, hues[i].g, hues[i].b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, shade(pal::kLavender, 0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The outer pill's path was used up by the white fill at the top, so it is laid again for the
  // rim, which goes on last over the colours.
  rounded_rect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
  set(cr, shade(pal::kLavender, 0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  gloss(cr, w / 2, h * 0.32, w * 0.42, h * 0.12, 0.5);
}

void hue_knob(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 4, 6, w - 8, h - 8, (w - 8) / 2);
  set(cr, pal::kPlum, 0.25);
  cairo_fill(cr);
  rounded_rect(cr, 4, 3, w - 8, h - 8, (w - 8) / 2);
  fill_gradient(cr, pal::kWhite, hex(0xF4E8F8), shade(pal::kLavender, 0.55), 4);
  // a heart standing upright once the slider is turned
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2 - 1);
  // The quarter turn counter-clockwise cancels the slider's clockwise one. In this picture the
  // heart's tip points right; on the screen it points down.
  cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, 0, 12);
  cairo_curve_to(cr, -20, 0, -12, -16, 0, -7);
  cairo_curve_to(cr, 12, -16, 20, 0, 0, 12);
  cairo_close_path(cr);
  fill_outlined(cr, pal::kRose, 2.5, 0.35);
  cairo_restore(cr);
  // grip ridges across the track
  set(cr, shade(pal::kLavender, 0.7), 0.8);
  cairo_set_line_width(cr, 2.5);
  for (double x : {12.0, w - 12}) {
    cairo_move_to(cr, x, h * 0.3);
    cairo_line_to(cr, x, h * 0.68);
  }
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- thumbnails
// 116 wide: standing in the strip's slots at x 710, a card ends inside the
// screen's right edge at every screen shape.
constexpr int kThumbW = 116, kThumbH = 150;
// The card covers 5 to 109 by 5 to 143. Its shadow, shifted by 2 and 4, ends at 111 and 147 and so
// still fits the 116 x 150 picture.
constexpr double kCardX = 5, kCardY = 5, kCardW = 104, kCardH = 138;

// Card tints the window from the category's border colour; Skin uses the first girl's skin tone,
// for items shown lying on the face or neck.
enum class Backdrop { Card, Skin };

void card(cairo_t* cr, Rgb border, Backdrop back) {
  raised_card(cr, {kCardX + 2, kCardY + 4, kCardW, kCardH, 22}, 0.22, {kCardX, kCardY, kCardW, kCardH, 22}, pal::kWhite,
              pal::kCream, shade(border, 0.8), 3);
  // The window is 90 x 124, inset 7 from the card. The same box is repeated in fit, window_clip
  // and the closing rim of thumb, so the four have to change together.
  rounded_rect(cr, kCardX + 7, kCardY + 7, kCardW - 14, kCardH - 14, 16);
  if (back == Backdrop::Skin) {
    Rgb skin = girl(1).skin;
    fill_gradient(cr, lighten(skin, 0.15), shade(skin, 0.97), shade(skin, 0.8), 2);
  } else {
    fill_gradient(cr, lighten(border, 0.82), lighten(border, 0.6), lighten(border, 0.3), 2);
  }
}

// Maps the design-space box (centre c, w x h) onto the card's window.
void fit(cairo_t* cr, Pt c, double w, double h) {
  // The smaller ratio keeps the whole box visible without distortion, and 18 rather than 14 leaves
  // 2 px of air inside the window. A 172 x 112 box gives min(86/172, 120/112) = 0.5 and is drawn
  // 86 x 56. Neither w nor h may be zero.
  const double k = std::min((kCardW - 18) / w, (kCardH - 18) / h);
  // The clip is set in picture pixels, so it must come before the transforms. Neither is undone
  // here: the caller has to save first and restore afterwards.
  cairo_rectangle(cr, kCardX + 7, kCardY + 7, kCardW - 14, kCardH - 14);
  cairo_clip(cr);
  cairo_translate(cr, kCardX + kCardW / 2, kCardY + kCardH / 2);
  cairo_scale(cr, k, -k);
  cairo_translate(cr, -c.x, -c.y);
}

void window_clip(cairo_t* cr) {
  // Adds the rounded corners that the plain rectangle in fit lacks. Clips intersect, so the
  // drawing is held to both until the caller restores.
  rounded_rect(cr, kCardX + 7, kCardY + 7, kCardW - 14, kCardH - 14, 16);
  cairo_clip(cr);
}

// One open eye as the makeup level stacks it.
void eye_stack(cairo_t* cr, int iris, int lash, int shadow) {
  // Shadow goes down first, so the whites and lashes cover its inner edge; 0 means none.
  if (shadow > 0) eye_shadow(cr, shadow);
  for (Pt c : {kEyeL, kEyeR}) {
    face::eye_opening(cr, c, 0.5);
    // Each opening gets its own save and restore. Without them the second eye's clip would be
    // intersected with the first one's and its white would be lost.
    cairo_save(cr);
    cairo_clip(cr);
    face::eye_whites(cr);
    cairo_restore(cr);
  }
  // The standard eye is painted first and the chosen iris over it, with the lashes last so that
  // nothing hides them.
  face::open_eyes(cr, kDefaultIris);
  irises(cr, iris);
  lashes_open(cr, lash);
}

// Draws item n of category c, where c runs from 1 to 9 and matches both the switch below and row c
// - 1 of kSheets. Entry 0 of the border colours only makes the index line up.
void thumb(cairo_t* cr, int c, int n) {
  static const Rgb borders[10] = {pal::kPink,  pal::kRose, pal::kSky,  pal::kLavender, hex(0xB084C8),
                                  pal::kPeach, pal::kPink, pal::kRose, pal::kGold,     pal::kMint};
  const bool skin = (c >= 2 && c <= 7) || c == 9;
  card(cr, borders[c], skin ? Backdrop::Skin : Backdrop::Card);
  // Pairs with the restore after the switch, which drops the clips and the scale set by fit, so
  // the rim and gloss are again drawn in picture pixels.
  cairo_save(cr);
  window_clip(cr);
  switch (c) {
    case 1:
      fit(cr, {384, 625}, 560, 780);
      // a neck and shoulders for the head to sit on
      cairo_move_to(cr, 340, 430);
      cairo_line_to(cr, 340, 330);
      cairo_curve_to(cr, 300, 300, 200, 290, 170, 200);
      cairo_line_to(cr, 598, 200);
      cairo_curve_to(cr, 568, 290, 468, 300, 428, 330);
      cairo_line_to(cr, 428, 430);
      cairo_close_path(cr);
      fill_gradient(cr, shade(girl(1).skin, 0.92), girl(1).skin, shade(girl(1).skin, 0.66), 5);
      // The face covers the top of the neck and the hair goes over both; another order would put
      // skin over the hairstyle.
      face::whole_face(cr, girl(1), true, face::Body::NeckOnly, face::kBrowColour);
      makeup::hair(cr, n);
      break;
    case 2:
      // eye_stack draws both eyes, and the clip keeps what falls in the window: at a scale of 0.5
      // that is design x 198 to 378. This case and the next two vary one argument each and hold
      // the others at iris 1, lashes 5 and no shadow, so thumbnails in a row differ just in the
      // item on offer.
      fit(cr, {288, 620}, 172, 112);
      eye_stack(cr, n, 5, 0);
      break;
    case 3:
      fit(cr, {290, 640}, 184, 146);
      eye_stack(cr, 1, 5, n);
      break;
    case 4:
      fit(cr, {284, 632}, 184, 132);
      eye_stack(cr, 1, n, 0);
      break;
    case 5:
      fit(cr, {286, 660}, 150, 140);
      eye_stack(cr, 1, 5, 0);
      brows(cr, n);
      break;
    case 6:
      fit(cr, {300, 548}, 170, 170);
      eye_stack(cr, 1, 5, 0);
      blush(cr, n);
      break;
    case 7:
      fit(cr, {383, 452}, 124, 80);
      lips(cr, n);
      break;
    case 8:
      fit(cr, {222, 470}, 150, 128);
      // The pair hangs 32 units to each side of the box centre at 222, from points 38 above its
      // middle, which leaves room for the drop below.
      earring(cr, n, {190, 508}, 1);
      earring(cr, n, {254, 508}, 1);
      break;
    case 9:
      fit(cr, {384, 292}, 176, 120);
      // the neck and collarbones it lies on
      cairo_move_to(cr, kNeckLeft, 420);
      cairo_line_to(cr, kNeckLeft, kNeckBottomY + 20);
      cairo_curve_to(cr, kNeckLeft - 20, 240, 220, 215, 175, 195);
      // Starts a second subpath, so the one stroke below draws both sides of the neck without a
      // line joining them.
      cairo_move_to(cr, kNeckRight, 420);
      cairo_line_to(cr, kNeckRight, kNeckBottomY + 20);
      cairo_curve_to(cr, kNeckRight + 20, 240, 546, 215, 591, 195);
      set(cr, shade(girl(1).skin, 0.72));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      soft_spot(cr, 384, 380, 60, 30, shade(girl(1).skin, 0.8), 0.35);
      necklace(cr, n);
      break;
  }
  cairo_restore(cr);
  // Drawn after the item, so the white rim covers the edge where the clip cut it.
  rounded_rect(cr, kCardX + 7, kCardY + 7, kCardW - 14, kCardH - 14, 16);
  set(cr, pal::kWhite, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  gloss(cr, kCardX + kCardW * 0.4, kCardY + 16, kCardW * 0.3, 6, 0.45);
}

// The contact sheet of each category and how its items are drawn, in the
// catalogue's code order.
struct Sheet {
  const char* name;
  // A reference, not a copy: add_makeup_categories recognises the eyelashes by comparing
  // addresses, which a copied Category would never match.
  const catalogue::makeup::Category& family;
  void (*draw)(cairo_t*, int);
};

// clang-format off
const Sheet kSheets[catalogue::makeup::kCategories] = {
    {"makeup_hair", catalogue::makeup::kHair, makeup::hair},
    {"makeup_eyes", catalogue::makeup::kEyes, irises},
    {"makeup_eye_shadow", catalogue::makeup::kEyeShadow, eye_shadow},
    {"makeup_lashes", catalogue::makeup::kEyelashes, lashes_open},
    {"makeup_brows", catalogue::makeup::kEyebrows, brows},
    {"makeup_blush", catalogue::makeup::kBlush, blush},
    {"makeup_lips", catalogue::makeup::kLips, lips},
    {"makeup_earrings", catalogue::makeup::kEarrings, earrings},
    {"makeup_necklaces", catalogue::makeup::kNecklace, necklace},
};
// clang-format on

// The canvas of a close-up family: the eye-area pictures are 400 x 200, the
// others cover the whole screen.
void add_close_up(Catalog& cat, const catalogue::Family& f, void (*draw)(cairo_t*, int)) {
  // The family's centre alone decides the canvas, so a family whose centre is moved off the eye
  // line gets the full-screen size.
  const bool eye_area = f.centre == catalogue::makeup::kEyeLine;
  add_layer_family(cat, f, eye_area ? 400 : kCanvasW, eye_area ? 200 : kCanvasH, draw);
}

}  // namespace

// Adds categories first to last, both included, each as a section with its close-up pictures
// followed by its thumbnails. The numbers count from 1 and must stay within the nine rows of
// kSheets; if first is greater than last, nothing is added.
void add_makeup_categories(Catalog& cat, int first, int last) {
  for (int c = first; c <= last; ++c) {
    const Sheet& s = kSheets[c - 1];
    cat.section(s.name, kScreen);
    add_close_up(cat, s.family.item, s.draw);
    // Eyelashes have a second close-up family for the closed eye, filed in the same section.
    if (&s.family == &catalogue::makeup::kEyelashes) add_close_up(cat, catalogue::makeup::kClosedLashes, lashes_closed);
    const catalogue::Family& t = s.family.thumb;
    // Items are numbered from 1 up to and including count, in the file name and in thumb alike.
    // The lambda copies c and n, so each picture keeps its own numbers after the loop has moved
    // on.
    for (int n = 1; n <= t.count; ++n)
      cat.add(fmt(t.pattern, n), kThumbW, kThumbH, [c, n](cairo_t* cr) { thumb(cr, c, n); });
  }
}

void add_makeup_desks(Catalog& cat) {
  cat.section("makeup_desks", kScreen);
  cat.add("makeup_bg.png", 768, 1024, vanity_background);
  struct Desk {
    const char* name;
    Rgb colour;
    // A plain function pointer, so a lambda in the table below can capture nothing; sizes and
    // colours are written into its body instead.
    void (*object)(cairo_t*);
  };
  static const Desk desks[9] = {
      {"hair_dsk.png", pal::kPink, hair_brush},
      {"eye_desk.png", pal::kSky, [](cairo_t* cr) { big_eye(cr, 95, 58, 1.2, hex(0x3C8DE0)); }},
      {"eye_shadow.png", pal::kLavender, palette},
      {"eyelesh_desk.png", hex(0xD8B4E8),
       [](cairo_t* cr) {
         lash_strip(cr, 70, 64, 1.0, false);
         mascara(cr);
       }},
      {"eyebrow_desk.png", pal::kPeach, brow_pencil},
      {"makeup_desk.png", pal::kPink, compact},
      {"lips_desk.png", pal::kRose, lipstick},
      {"ering_desk.png", pal::kGold, jewel_stand},
      {"necklace_desk.png", pal::kMint, pearls_on_tray},
  };
  for (const Desk& d : desks) {
    auto object = d.object;
    Rgb colour = d.colour;
    // Object and colour are copied into the lambda, which therefore does not depend on the loop
    // variable d.
    cat.add(d.name, kDeskW, kDeskH, [object, colour](cairo_t* cr) {
      desk_plate(cr, colour);
      object(cr);
    });
  }
  // The panel's size is given twice, to the catalogue and to the drawing; the two must agree or
  // the panel would not fill its picture. The slider and its knob below follow the same rule.
  cat.add("dressup_side_pnl.png", 170, 760, [](cairo_t* cr) { side_panel(cr, 170, 760); });
  for (bool up : {true, false})
    cat.add(up ? "dressup_up.png" : "dressup_down.png", 70, 70, [up](cairo_t* cr) {
      glossy_round(cr, 35, 35, 68, pal::kLavender);
      // The centre moves 1 px towards the tip, up to 34 or down to 36, which makes the two arrows
      // exact mirror images about the button's middle at 35.
      arrow_glyph(cr, 35, up ? 34 : 36, 21, up);
    });
  cat.add("hue_slider.png", 440, 40, [](cairo_t* cr) { hue_track(cr, 440, 40); });
  // no wider across the track than it must be: beside the dress-up strip at
  // 576 x 1024 it keeps clear of the cards
  cat.add("hue_slider_scroll_btn_sel.png", 60, 64, [](cairo_t* cr) { hue_knob(cr, 60, 64); });
}

}  // namespace art
