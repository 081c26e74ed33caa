// The game's icon for launchers, software centres and the browser: the title
// girl's head, drawn as the title draws her, on a lavender tile with rounded
// corners. "app_icon_<N>.png" at the launchers' sizes; "app_icon_maskable_<N>.png"
// fills the whole square and keeps her inside the circle a launcher may cut
// out of it.
#include "face.h"
#include "hair.h"

namespace art {
using namespace geo;

namespace {

constexpr Pt kHeadCentre{381, 640};   // design units: the middle of her head with its hair
constexpr double kHeadHeight = 640;   // from below the chin to above the hair
constexpr double kShouldersY = 250, kShouldersRx = 330, kShouldersRy = 150;

// The tile: a lavender square, lighter towards the top, with a soft sheen.
void tile(cairo_t* cr, double size, bool rounded) {
  const double r = rounded ? size * 0.22 : 0;
  if (rounded)
    rounded_rect(cr, 0, 0, size, size, r);
  else
    cairo_rectangle(cr, 0, 0, size, size);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, size);
  const Rgb top = lighten(pal::kLavender, 0.45), bottom = pal::kLavender;
  cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_clip(cr);
  soft_spot(cr, size * 0.5, size * 0.28, size * 0.45, size * 0.3, pal::kWhite, 0.45);
}

// Her head, `height` pixels tall, centred on (cx, cy).
void head(cairo_t* cr, double cx, double cy, double height) {
  const GirlLook& g = girl(1);
  const double s = height / kHeadHeight;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, -s);
  cairo_translate(cr, -kHeadCentre.x, -kHeadCentre.y);
  hair::own_back(cr, g);
  // Her shoulders in the title's day dress, under the neck.
  ellipse(cr, kHeadCentre.x, kShouldersY, kShouldersRx, kShouldersRy);
  fill_outlined(cr, g.dress, 6);
  face::whole_face(cr, g, true, face::Body::NeckOnly, shade(g.hair, 0.8));
  hair::own_front(cr, g);
  cairo_restore(cr);
}

void draw_icon(cairo_t* cr, double size, bool maskable) {
  cairo_save(cr);
  tile(cr, size, !maskable);
  // A maskable icon's safe zone is the circle of 80% of its width.
  const double height = maskable ? size * 0.72 : size * 0.9;
  head(cr, size * 0.5, size * (maskable ? 0.54 : 0.58), height);
  cairo_restore(cr);
}

}  // namespace

void add_app_icon_pictures(Catalog& cat) {
  cat.section("app_icon", "-");
  for (int size : {16, 24, 32, 48, 64, 128, 192, 256, 512})
    cat.add(fmt("app_icon_%d.png", size), size, size, [size](cairo_t* cr) { draw_icon(cr, size, false); });
  for (int size : {192, 512})
    cat.add(fmt("app_icon_maskable_%d.png", size), size, size, [size](cairo_t* cr) { draw_icon(cr, size, true); });
}

}  // namespace art
