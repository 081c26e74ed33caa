// The game's icon, for a phone's home screen, the browser's tab and the
// desktop's launcher: the title girl's smiling face in her strawberry-blonde
// waves, with the title's little flower in her hair, on a soft lavender tile.
// The same drawing at every size, so that it stays readable down to 16 px:
// at the small sizes the face fills more of the tile and the outlines grow.
// The maskable twins fill the whole square with the tile's colour and keep
// the girl inside the central 80 % circle that launchers may cut out.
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
  face::whole_face(cr, g, true, face::Body::NeckOnly, shade(g.hair, 0.8));
  hair::own_front(cr, g);
  // the flower in the same units, so that its outline thins with the icon
  cairo_translate(cr, kHeadCentreX + 190, kHeadCentreY + 200);
  cairo_scale(cr, 1, -1);
  flower(cr, 0, 0, 88, pal::kPink);
  cairo_restore(cr);
}

// One icon of `size` pixels. Below 48 px the face is drawn larger, so that
// its eyes and smile are still a few pixels each.
void app_icon(cairo_t* cr, int size, bool maskable) {
  const double n = size;
  if (maskable) {
    tile(cr, n, 0);
    head(cr, n * 0.5, n * 0.5, n * 0.68);  // inside the safe circle of radius 0.4 n
    return;
  }
  tile(cr, n, n * 0.22);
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
