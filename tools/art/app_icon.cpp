// The game's icon, for a phone's home screen, the browser's tab and the
// desktop's launcher: the title girl's smiling face in her strawberry-blonde
// waves, with the title's little flower in her hair, on a soft lavender tile.
// From 32 px up the same drawing at every size (at 32 the face fills more of
// the tile); at 16 and 24 px a simpler one of a few plain shapes: her face
// in its frame of hair, two dark eyes, a smile and the pink flower.
// The maskable twins fill the whole square with the tile's colour and keep
// the girl inside the central 80 % circle that launchers may cut out.
#include <algorithm>
#include <cmath>

#include "face.h"
#include "hair.h"

namespace art {

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal);  // ui.cpp

namespace {

constexpr Rgb kTileTop = hex(0xE4D8F5), kTileBottom = pal::kLavender;
// The part of the close-up head the icon shows, in its design units: the
// face and the hair around it, down to the chin's shadow.
constexpr double kHeadCentreX = 381, kHeadCentreY = 640, kHeadSpan = 600;

// The tile: a vertical lavender gradient with a soft light spot behind the
// head. `radius` 0 fills the square (the maskable icon).
void tile(cairo_t* cr, double size, double radius) {
  if (radius > 0)
    rounded_rect(cr, 0, 0, size, size, radius);
  else
    cairo_rectangle(cr, 0, 0, size, size);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, size);
  cairo_pattern_add_color_stop_rgb(g, 0, kTileTop.r, kTileTop.g, kTileTop.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kTileBottom.r, kTileBottom.g, kTileBottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_clip(cr);
  soft_spot(cr, size * 0.5, size * 0.42, size * 0.42, size * 0.38, pal::kWhite, 0.55);
}

// Girl 1's head (her own hair, open eyes, smile), `span` pixels across,
// centred on (cx, cy), with a flower over her left ear.
void head(cairo_t* cr, double cx, double cy, double span) {
  const GirlLook& g = girl(1);
  const double s = span / kHeadSpan;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, -s);
  cairo_translate(cr, -kHeadCentreX, -kHeadCentreY);
  hair::own_back(cr, g);
  // a short neck under the chin, which takes the chin's shadow
  cairo_move_to(cr, geo::kNeckLeft, 470);
  cairo_curve_to(cr, geo::kNeckLeft + 4, 400, geo::kNeckLeft - 2, 330, geo::kNeckLeft - 10, 250);
  cairo_line_to(cr, geo::kNeckRight + 10, 250);
  cairo_curve_to(cr, geo::kNeckRight + 2, 330, geo::kNeckRight - 4, 400, geo::kNeckRight, 470);
  cairo_close_path(cr);
  fill_outlined(cr, shade(g.skin, 0.94), 3, 0);
  face::whole_face(cr, g, true, face::Body::NeckOnly, shade(g.hair, 0.8));
  hair::own_front(cr, g);
  // the flower in the same units, so that its outline thins with the icon
  cairo_translate(cr, kHeadCentreX + 190, kHeadCentreY + 200);
  cairo_scale(cr, 1, -1);
  flower(cr, 0, 0, 88, pal::kPink);
  cairo_restore(cr);
}

// The 16 and 24 px icon: girl 1 in a few flat shapes that stay apart at a
// handful of pixels, in units of the icon's own size.
void tiny_head(cairo_t* cr, double n) {
  const GirlLook& g = girl(1);
  const double line = n / 24;
  // her hair: a round crown falling to both sides of the face
  rounded_rect(cr, n * 0.14, n * 0.12, n * 0.72, n * 0.88, n * 0.34);
  fill_outlined(cr, g.hair, line, 0);
  // the face, a round skin oval, and its features as dots
  ellipse(cr, n * 0.5, n * 0.6, n * 0.27, n * 0.29);
  set(cr, g.skin);
  cairo_fill(cr);
  // a fringe across the forehead
  cairo_move_to(cr, n * 0.22, n * 0.5);
  cairo_curve_to(cr, n * 0.26, n * 0.24, n * 0.74, n * 0.24, n * 0.78, n * 0.5);
  cairo_curve_to(cr, n * 0.66, n * 0.38, n * 0.4, n * 0.36, n * 0.22, n * 0.5);
  cairo_close_path(cr);
  set(cr, g.hair);
  cairo_fill(cr);
  const double eye = n * 0.06;
  for (double x : {0.38, 0.62}) {
    ellipse(cr, n * x, n * 0.6, eye * 0.8, eye);
    set(cr, hex(0x3A2A4A));
    cairo_fill(cr);
  }
  cairo_move_to(cr, n * 0.41, n * 0.74);
  cairo_curve_to(cr, n * 0.45, n * 0.8, n * 0.55, n * 0.8, n * 0.59, n * 0.74);
  set(cr, hex(0xC0445E));
  cairo_set_line_width(cr, std::max(1.0, n / 18));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // the flower in her hair
  cairo_arc(cr, n * 0.76, n * 0.28, n * 0.13, 0, 2 * M_PI);
  set(cr, pal::kRose);
  cairo_fill(cr);
  cairo_arc(cr, n * 0.76, n * 0.28, n * 0.05, 0, 2 * M_PI);
  set(cr, pal::kGold);
  cairo_fill(cr);
}

// One icon of `size` pixels. At 32 px the face is drawn larger, so that its
// eyes and smile are still a few pixels each; below it the tiny drawing.
void app_icon(cairo_t* cr, int size, bool maskable) {
  const double n = size;
  if (maskable) {
    tile(cr, n, 0);
    head(cr, n * 0.5, n * 0.5, n * 0.68);  // inside the safe circle of radius 0.4 n
    return;
  }
  tile(cr, n, n * 0.22);
  if (size < 32) {
    tiny_head(cr, n);
    return;
  }
  const bool small = size < 48;
  head(cr, n * 0.5, n * (small ? 0.55 : 0.54), n * (small ? 0.96 : 0.84));
}

}  // namespace

void add_app_icon_pictures(Catalog& cat) {
  // The icon belongs to the hosts (the page's manifest, the desktop's
  // launcher), not to a screen.
  cat.section("app_icon", "-");
  for (int size : {16, 24, 32, 48, 64, 128, 192, 256, 512})
    cat.add(fmt("app_icon_%d.png", size), size, size, [size](cairo_t* cr) { app_icon(cr, size, false); });
  for (int size : {192, 512})
    cat.add(fmt("app_icon_maskable_%d.png", size), size, size, [size](cairo_t* cr) { app_icon(cr, size, true); });
}

}  // namespace art
