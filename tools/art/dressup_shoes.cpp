// Fifteen pairs of shoes: pumps, sandals, flats, Mary Janes, a boot,
// platforms, glass slippers, sneakers, wedges and slippers. They answer the
// hue slider, so they are drawn in saturated colours; a thumbnail shows one
// shoe large.
#include <cmath>
#include <utility>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

namespace {

enum class ShoeKind { Pump, Sandal, Flat, MaryJane, Boot, Platform, Glass, Sneaker, Wedge, Slipper };
struct Shoe {
  ShoeKind kind;
  Rgb colour;
  int deco;  // 0 none, 1 bow, 2 gem, 3 flower, 4 sparkles
};
// clang-format off
const Shoe kShoes[catalogue::dressup::kItems] = {
    {ShoeKind::Pump, hex(0xE8407A), 1},      {ShoeKind::Sandal, hex(0xF2B020), 2},
    {ShoeKind::Flat, hex(0x9A5CE0), 1},      {ShoeKind::MaryJane, hex(0xD8203C), 0},
    {ShoeKind::Boot, hex(0x3C8DE0), 4},      {ShoeKind::Platform, hex(0xF07A2C), 3},
    {ShoeKind::Glass, hex(0x6CC8F0), 4},     {ShoeKind::Sneaker, hex(0xF0449C), 0},
    {ShoeKind::Wedge, hex(0x2FB07A), 3},     {ShoeKind::Pump, hex(0x2D5BC8), 2},
    {ShoeKind::Slipper, hex(0xF05A9A), 3},   {ShoeKind::Sandal, hex(0xC04AD8), 3},
    {ShoeKind::MaryJane, hex(0x14A8B8), 1},  {ShoeKind::Pump, hex(0xE0A820), 4},
    {ShoeKind::Flat, hex(0xF0604A), 2},
};
// clang-format on

// Where a shoe's parts lie, in the foot's own frame (+x towards the toes,
// y up, the foot's oval centred kFootToe ahead of the origin): the sole runs
// under the whole oval, the heel stands under its back, the upper closes
// over it from the sole up.
constexpr double kBack = kFootToe - kFootRx - 5, kToe = kFootToe + kFootRx + 5;
constexpr double kSoleTop = -kFootRy + 4, kSoleBottom = -kFootRy - 3;

bool has_heel(ShoeKind k) {
  return k == ShoeKind::Pump || k == ShoeKind::Sandal || k == ShoeKind::MaryJane || k == ShoeKind::Glass ||
         k == ShoeKind::Boot;
}

// The sole under the whole foot, rounded at the toe and the heel.
void sole_path(cairo_t* cr, double top, double bottom, double bottom_at_toe) {
  cairo_new_path(cr);
  cairo_move_to(cr, kBack, top);
  cairo_line_to(cr, kToe - 4, top);
  cairo_curve_to(cr, kToe + 1, top, kToe + 2, bottom_at_toe, kToe - 3, bottom_at_toe);
  cairo_line_to(cr, kBack + 3, bottom);
  cairo_curve_to(cr, kBack - 1, bottom, kBack - 1, top, kBack, top);
  cairo_close_path(cr);
}

// The upper of a closed shoe: up the back of the heel to the top line, a low
// opening at the instep (high for sneakers and boots), the round toe box, down
// to the sole.
void closed_upper(cairo_t* cr, ShoeKind k) {
  const double collar = k == ShoeKind::Sneaker ? 22 : 14;
  cairo_new_path(cr);
  cairo_move_to(cr, kBack, kSoleTop);
  if (k == ShoeKind::Boot) {
    cairo_line_to(cr, kBack + 2, 46);
    cairo_curve_to(cr, kBack + 10, 50, kBack + 22, 50, kBack + 30, 46);
    cairo_curve_to(cr, kBack + 30, 26, kBack + 32, 16, kToe - 20, 13);
  } else {
    cairo_curve_to(cr, kBack - 2, 0, kBack, collar - 2, kBack + 6, collar);
    if (k == ShoeKind::Sneaker)
      cairo_curve_to(cr, kBack + 16, collar, kBack + 24, 16, kToe - 20, 14);
    else
      cairo_curve_to(cr, kBack + 14, collar - 1, kBack + 20, 9, kToe - 24, 10);
  }
  cairo_curve_to(cr, kToe - 12, 14, kToe - 2, 11, kToe, 1);
  cairo_curve_to(cr, kToe + 1, -5, kToe - 1, kSoleTop, kToe - 4, kSoleTop);
  cairo_close_path(cr);
}

// A sandal's straps: a wide band over the toes, one round the ankle and one
// up the back of the heel.
void sandal_straps(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, kToe - 22, kSoleTop);
  cairo_curve_to(cr, kToe - 22, 14, kToe - 4, 12, kToe, 1);
  cairo_curve_to(cr, kToe + 1, -5, kToe - 1, kSoleTop, kToe - 4, kSoleTop);
  cairo_close_path(cr);
  rounded_rect(cr, kBack - 1, 14, 26, 7, 3.5);
  rounded_rect(cr, kBack - 1, kSoleTop, 7, 21, 3);
}

void shoe_one(cairo_t* cr, const Shoe& sh, Pt f, double s) {
  const Rgb c = sh.colour, line = shade(c, 0.6);
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  cairo_rotate(cr, s * kFootTurn);
  cairo_scale(cr, s, 1);  // toes point outward: +x is outward
  if (has_heel(sh.kind)) {
    // a tapering heel under the back of the foot
    cairo_move_to(cr, kBack + 1, kSoleBottom + 1);
    cairo_line_to(cr, kBack + 11, kSoleBottom + 1);
    cairo_curve_to(cr, kBack + 9, kSoleBottom - 6, kBack + 8, kSoleBottom - 12, kBack + 8, kSoleBottom - 16);
    cairo_line_to(cr, kBack + 3, kSoleBottom - 16);
    cairo_curve_to(cr, kBack + 3, kSoleBottom - 10, kBack + 2, kSoleBottom - 5, kBack + 1, kSoleBottom + 1);
    cairo_close_path(cr);
    fill_gradient(cr, shade(c, 0.9), shade(c, 0.7), line, 1.6);
    rounded_rect(cr, kBack + 2, kSoleBottom - 18, 7, 3, 1.5);
    set(cr, shade(c, 0.45));
    cairo_fill(cr);
  }
  if (sh.kind == ShoeKind::Platform || sh.kind == ShoeKind::Wedge) {
    // a deep sole in the shoe's own colour: level under a platform, high
    // at the heel and thin at the toes under a wedge
    const bool wedge = sh.kind == ShoeKind::Wedge;
    sole_path(cr, kSoleTop, kSoleBottom - 12, wedge ? kSoleBottom : kSoleBottom - 10);
    fill_gradient(cr, shade(c, 0.8), shade(c, 0.62), line, 1.6);
    set(cr, lighten(c, 0.35), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, kBack + 2, kSoleTop - 3);
    cairo_line_to(cr, kToe - 5, kSoleTop - 3);
    cairo_stroke(cr);
  } else {
    sole_path(cr, kSoleTop, kSoleBottom, kSoleBottom + 1);
    set(cr, sh.kind == ShoeKind::Sneaker ? pal::kWhite : shade(c, 0.55));
    cairo_fill_preserve(cr);
    set(cr, line);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // the upper, over the foot
  if (sh.kind == ShoeKind::Sandal || sh.kind == ShoeKind::Platform)
    sandal_straps(cr);
  else
    closed_upper(cr, sh.kind);
  if (sh.kind == ShoeKind::Glass) {
    set(cr, lighten(c, 0.3), 0.7);
    cairo_fill_preserve(cr);
    set(cr, pal::kWhite, 0.95);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  } else {
    fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.8);
  }
  gloss(cr, kToe - 12, 6, 6, 2, 0.6);
  if (sh.kind == ShoeKind::MaryJane || sh.kind == ShoeKind::Slipper) {
    // a strap over the instep
    cairo_move_to(cr, kBack + 10, 11);
    cairo_curve_to(cr, kBack + 14, 19, kBack + 24, 20, kBack + 28, 10);
    set(cr, line);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  if (sh.kind == ShoeKind::Sneaker) {
    set(cr, pal::kWhite);
    cairo_set_line_width(cr, 1.8);
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, kBack + 16 + k * 5, 13 - k * 1.2);
      cairo_line_to(cr, kBack + 21 + k * 5, 18 - k * 1.2);
    }
    cairo_stroke(cr);
  }
  const Pt deco{kToe - 14, 10};
  switch (sh.deco) {
    case 1: bow(cr, deco, 9, hex(0xF4ECF2), 0, {1}); break;
    case 2:
      cairo_move_to(cr, deco.x, deco.y + 5);
      cairo_line_to(cr, deco.x + 4.5, deco.y);
      cairo_line_to(cr, deco.x, deco.y - 5);
      cairo_line_to(cr, deco.x - 4.5, deco.y);
      cairo_close_path(cr);
      fill_gradient(cr, pal::kWhite, hex(0xE8F4FF), hex(0xB8C8D8), 1);
      break;
    case 3: blossom(cr, Blossom::Rose, deco, 5.5, lighten(c, 0.35)); break;
    case 4:
      for (auto [x, y] : {std::pair{-6.0, 4.0}, {6.0, 2.0}, {16.0, 5.0}, {kBack + 6, 6.0}}) {
        star_path(cr, x, y, 2.8, 1.1, 4);
        set(cr, pal::kWhite, 0.95);
        cairo_fill(cr);
      }
      break;
    default: break;
  }
  cairo_restore(cr);
}

void shoes(cairo_t* cr, const Shoe& sh) {
  shoe_one(cr, sh, kFootL, -1);
  shoe_one(cr, sh, kFootR, 1);
}

void one_shoe(cairo_t* cr, const Shoe& sh) { shoe_one(cr, sh, kFootR, 1); }

}  // namespace

void add_shoes(Catalog& cat) {
  cat.section("dressup_shoes", kSource);
  add_wardrobe<Shoe>(cat, {.worn = catalogue::dressup::kShoes,
                           .thumbs = catalogue::dressup::kShoesThumbs,
                           .rows = kShoes,
                           .draw = shoes,
                           .region = {394, 22, 484, 114},
                           .card = [](const Shoe& s) { return lighten(s.colour, 0.3); },
                           .thumb = one_shoe});
}

}  // namespace art::du
