// Fifteen pairs of shoes: pumps, sandals, flats, Mary Janes, a boot,
// platforms, glass slippers, sneakers, wedges and slippers. They answer the
// hue slider, so they are drawn in saturated colours. On the girl they are
// seen from the front like her feet; a thumbnail shows one shoe from the
// side, with its arch and heel.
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

bool has_heel(ShoeKind k) {
  return k == ShoeKind::Pump || k == ShoeKind::Sandal || k == ShoeKind::MaryJane || k == ShoeKind::Glass ||
         k == ShoeKind::Boot;
}
bool open_toes(ShoeKind k) { return k == ShoeKind::Sandal || k == ShoeKind::Platform; }

void deco_at(cairo_t* cr, const Shoe& sh, Pt p, double k) {
  const Rgb c = sh.colour;
  switch (sh.deco) {
    case 1: bow(cr, p, 9 * k, hex(0xF4ECF2), 0, {1}); break;
    case 2:
      cairo_move_to(cr, p.x, p.y + 5 * k);
      cairo_line_to(cr, p.x + 4.5 * k, p.y);
      cairo_line_to(cr, p.x, p.y - 5 * k);
      cairo_line_to(cr, p.x - 4.5 * k, p.y);
      cairo_close_path(cr);
      fill_gradient(cr, pal::kWhite, hex(0xE8F4FF), hex(0xB8C8D8), 1);
      break;
    case 3: blossom(cr, Blossom::Rose, p, 5.5 * k, lighten(c, 0.35)); break;
    case 4:
      for (auto [x, y] : {std::pair{-7.0, 1.0}, {6.0, 3.0}, {0.0, -5.0}}) {
        star_path(cr, p.x + x * k, p.y + y * k, 2.8 * k, 1.1 * k, 4);
        set(cr, pal::kWhite, 0.95);
        cairo_fill(cr);
      }
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- worn
// On the girl each shoe is seen from the front, a little turned outwards
// (three quarters): the round toe box over the foot's oval, the sole's edge
// under it and, for heeled shoes, the heel peeping out behind on the outer
// side. s is 1 for the foot on the picture's right, -1 for the left.
void toe_box(cairo_t* cr, Pt f, double top) {
  // the foot's oval grown a little, below a vamp line that dips in the
  // middle
  const double rx = kFootRx + 4, ry = kFootRy + 4;  // over the foot's outline
  cairo_new_sub_path(cr);
  cairo_move_to(cr, f.x - rx, f.y + top * 0.4);
  cairo_curve_to(cr, f.x - rx * 0.5, f.y + top - 6, f.x + rx * 0.5, f.y + top - 6, f.x + rx, f.y + top * 0.4);
  cairo_curve_to(cr, f.x + rx + 0.5, f.y - ry * 0.55, f.x + rx * 0.55, f.y - ry, f.x, f.y - ry);
  cairo_curve_to(cr, f.x - rx * 0.55, f.y - ry, f.x - rx - 0.5, f.y - ry * 0.55, f.x - rx, f.y + top * 0.4);
  cairo_close_path(cr);
}

void shoe_worn(cairo_t* cr, const Shoe& sh, Pt f, double s) {
  const Rgb c = sh.colour, line = shade(c, 0.6);
  const double bottom = f.y - kFootRy;
  if (has_heel(sh.kind)) {
    // the heel behind the foot, on its outer side
    const double hx = f.x + s * 11;
    cairo_move_to(cr, hx - 4, bottom + 8);
    cairo_line_to(cr, hx + 4, bottom + 8);
    cairo_line_to(cr, hx + s * 2 + 2, bottom - 14);
    cairo_line_to(cr, hx + s * 2 - 2, bottom - 14);
    cairo_close_path(cr);
    fill_gradient(cr, shade(c, 0.85), shade(c, 0.65), line, 1.6);
  }
  // the sole's edge under the toes: deep under platforms and wedges
  const double deep = sh.kind == ShoeKind::Platform ? 9 : (sh.kind == ShoeKind::Wedge ? 7 : 3.5);
  ellipse(cr, f.x, bottom + 3 - deep / 2, kFootRx + 4.5, 6.5 + deep / 2);
  set(cr, sh.kind == ShoeKind::Sneaker ? pal::kWhite : (deep > 4 ? shade(c, 0.72) : shade(c, 0.5)));
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  if (open_toes(sh.kind)) {
    // a wide band over the toes and a strap round the ankle
    cairo_save(cr);
    toe_box(cr, f, 8);
    cairo_clip(cr);
    rounded_rect(cr, f.x - kFootRx - 5, f.y - 14, 2 * kFootRx + 10, 19, 5);
    fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.6);
    cairo_restore(cr);
    rounded_rect(cr, f.x - 17, f.y + 26, 34, 7, 3.5);
    fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.4);
    for (double dx : {-10.0, 10.0}) {
      rounded_rect(cr, f.x + dx - 2.5, f.y + 4, 5, 24, 2.5);
      fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.2);
    }
  } else {
    double top = 8;
    if (sh.kind == ShoeKind::Sneaker || sh.kind == ShoeKind::Slipper) top = 14;
    if (sh.kind == ShoeKind::Flat) top = 6;
    if (sh.kind == ShoeKind::Boot) {
      // the shaft round the ankle, up the shin
      rounded_rect(cr, f.x - 19, f.y, 38, 70, 9);
      fill_gradient(cr, lighten(c, 0.25), shade(c, 0.86), line, 1.8);
      rounded_rect(cr, f.x - 20, f.y + 62, 40, 9, 4.5);
      fill_gradient(cr, lighten(c, 0.45), c, line, 1.4);
      top = 24;
    }
    toe_box(cr, f, top);
    if (sh.kind == ShoeKind::Glass) {
      set(cr, lighten(c, 0.35), 0.7);
      cairo_fill_preserve(cr);
      set(cr, pal::kWhite, 0.95);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
    } else {
      fill_gradient(cr, lighten(c, 0.3), shade(c, 0.86), line, 1.8);
    }
  }
  gloss(cr, f.x - s * 7, f.y - 6, 5, 2, 0.65);
  if (sh.kind == ShoeKind::MaryJane) {
    // a strap over the instep
    rounded_rect(cr, f.x - 16, f.y + 10, 32, 6, 3);
    fill_gradient(cr, c, shade(c, 0.85), line, 1.4);
    cairo_arc(cr, f.x + s * 12, f.y + 13, 2, 0, 2 * M_PI);
    set(cr, pal::kWhite, 0.9);
    cairo_fill(cr);
  }
  if (sh.kind == ShoeKind::Sneaker) {
    set(cr, pal::kWhite);
    cairo_set_line_width(cr, 1.8);
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, f.x - 6, f.y + 9 - k * 4);
      cairo_line_to(cr, f.x + 6, f.y + 9 - k * 4);
    }
    cairo_stroke(cr);
  }
  deco_at(cr, sh, {f.x, f.y - 2}, 0.9);
}

void shoes(cairo_t* cr, const Shoe& sh) {
  shoe_worn(cr, sh, kFootL, -1);
  shoe_worn(cr, sh, kFootR, 1);
}

// ---------------------------------------------------------------- thumbnail
// The card shows one shoe from the side, its toe to the right: a sole with a
// real arch from the raised heel seat down to the ball of the foot, a heel
// standing under the seat, the upper over the sole.
constexpr Pt kSide{400, 40};  // the heel's back at the ground
constexpr double kLen = 84;   // heel to toe
constexpr double kBall = 56;  // where the sole meets the ground
double seat_of(ShoeKind k) {  // how high the heel seat stands
  switch (k) {
    case ShoeKind::Pump:
    case ShoeKind::Glass:
    case ShoeKind::Sandal: return 26;
    case ShoeKind::MaryJane: return 16;
    case ShoeKind::Boot: return 14;
    case ShoeKind::Wedge:
    case ShoeKind::Platform: return 20;
    default: return 5;
  }
}

void shoe_side(cairo_t* cr, const Shoe& sh) {
  const Rgb c = sh.colour, line = shade(c, 0.6);
  const double x = kSide.x, y = kSide.y, seat = seat_of(sh.kind);
  const double thick = sh.kind == ShoeKind::Platform ? 9 : 3.5;
  if (sh.kind == ShoeKind::Wedge || sh.kind == ShoeKind::Platform) {
    // a filled wedge under the arch, down to the ground
    cairo_move_to(cr, x + 1, y);
    cairo_line_to(cr, x + 1, y + seat + thick);
    cairo_curve_to(cr, x + 22, y + seat + thick, x + kBall - 18, y + thick + 2, x + kBall, y + thick);
    cairo_line_to(cr, x + kLen - 6, y + thick);
    cairo_curve_to(cr, x + kLen, y + thick, x + kLen, y, x + kLen - 6, y);
    cairo_close_path(cr);
    fill_gradient(cr, shade(c, 0.8), shade(c, 0.62), line, 1.8);
  } else if (has_heel(sh.kind)) {
    // a heel that tapers from the seat to a small tip on the ground
    cairo_move_to(cr, x + 1, y + seat + 1);
    cairo_line_to(cr, x + 15, y + seat + 1);
    cairo_curve_to(cr, x + 11, y + seat * 0.6, x + 9, y + seat * 0.3, x + 9, y + 1);
    cairo_line_to(cr, x + 3, y + 1);
    cairo_curve_to(cr, x + 3, y + seat * 0.4, x + 2, y + seat * 0.7, x + 1, y + seat + 1);
    cairo_close_path(cr);
    fill_gradient(cr, shade(c, 0.88), shade(c, 0.66), line, 1.8);
    rounded_rect(cr, x + 2, y, 8, 3, 1.5);
    set(cr, shade(c, 0.4));
    cairo_fill(cr);
  }
  // the sole: the arch and the flat under the toes, as a band
  if (sh.kind != ShoeKind::Wedge && sh.kind != ShoeKind::Platform) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + seat + 5);
    cairo_line_to(cr, x, y + seat);
    cairo_curve_to(cr, x + 22, y + seat, x + kBall - 18, y + 2, x + kBall, y);
    cairo_line_to(cr, x + kLen - 6, y);
    cairo_curve_to(cr, x + kLen + 1, y, x + kLen + 1, y + thick + 1, x + kLen - 4, y + thick + 1);
    cairo_line_to(cr, x + kBall, y + thick);
    cairo_curve_to(cr, x + kBall - 18, y + thick + 2, x + 22, y + seat + 5, x, y + seat + 5);
    cairo_close_path(cr);
    set(cr, sh.kind == ShoeKind::Sneaker ? pal::kWhite : shade(c, 0.5));
    cairo_fill_preserve(cr);
    set(cr, line);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // the upper, from the back of the heel over the instep to the toe
  const double base = thick + (sh.kind == ShoeKind::Wedge || sh.kind == ShoeKind::Platform ? 0 : 1.5);
  auto upper = [&](double collar, double vamp) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 1, y + seat + base);
    cairo_curve_to(cr, x - 2, y + seat + base + collar * 0.5, x, y + seat + base + collar, x + 5,
                   y + seat + base + collar);
    cairo_curve_to(cr, x + 18, y + seat + base + collar - 2, x + 30, y + vamp + 6, x + 44, y + vamp);
    cairo_curve_to(cr, x + 60, y + vamp + 4, x + kLen - 6, y + base + 16, x + kLen, y + base + 6);
    cairo_curve_to(cr, x + kLen + 2, y + base + 1, x + kLen - 2, y + base, x + kLen - 6, y + base);
    cairo_line_to(cr, x + kBall, y + base);
    cairo_curve_to(cr, x + kBall - 18, y + base + 2, x + 22, y + seat + base, x + 1, y + seat + base);
    cairo_close_path(cr);
  };
  if (open_toes(sh.kind)) {
    // a wide band over the toes, an ankle strap and a strap up the heel
    cairo_save(cr);
    upper(14, 12);
    cairo_clip(cr);
    cairo_rectangle(cr, x + 50, y, 30, 40);
    cairo_rectangle(cr, x - 4, y, 13, 80);
    fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.8);
    cairo_restore(cr);
    // the bare foot's line between the straps
    upper(14, 12);
    set(cr, line, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x + 8, y + seat + base + 14);
    cairo_rotate(cr, -0.25);
    rounded_rect(cr, -4, -3.5, 30, 7, 3.5);
    cairo_restore(cr);
    fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.6);
  } else {
    double collar = 14, vamp = 18;
    if (sh.kind == ShoeKind::Sneaker) collar = 24, vamp = 24;
    if (sh.kind == ShoeKind::Boot) collar = 62, vamp = 40;
    if (sh.kind == ShoeKind::Flat || sh.kind == ShoeKind::Slipper) collar = 12, vamp = 12;
    upper(collar, vamp);
    if (sh.kind == ShoeKind::Glass) {
      set(cr, lighten(c, 0.35), 0.7);
      cairo_fill_preserve(cr);
      set(cr, pal::kWhite, 0.95);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    } else {
      fill_gradient(cr, lighten(c, 0.3), shade(c, 0.86), line, 2);
    }
  }
  gloss(cr, x + kLen - 16, y + base + 9, 7, 2.2, 0.6);
  if (sh.kind == ShoeKind::MaryJane) {
    cairo_move_to(cr, x + 30, y + 30);
    cairo_curve_to(cr, x + 34, y + 40, x + 44, y + 42, x + 50, y + 26);
    set(cr, line);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  if (sh.kind == ShoeKind::Sneaker) {
    set(cr, pal::kWhite);
    cairo_set_line_width(cr, 2);
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, x + 30 + k * 6, y + 26 - k * 2);
      cairo_line_to(cr, x + 36 + k * 6, y + 32 - k * 2);
    }
    cairo_stroke(cr);
  }
  deco_at(cr, sh, {x + kLen - 22, y + base + 12}, 1.1);
}

}  // namespace

void add_shoes(Catalog& cat) {
  cat.section("dressup_shoes", kSource);
  add_wardrobe<Shoe>(cat, {.worn = catalogue::dressup::kShoes,
                           .thumbs = catalogue::dressup::kShoesThumbs,
                           .rows = kShoes,
                           .draw = shoes,
                           .region = {kSide.x - 6, kSide.y - 8, kSide.x + kLen + 6, kSide.y + 86},
                           .card = [](const Shoe& s) { return lighten(s.colour, 0.3); },
                           .thumb = shoe_side});
}

}  // namespace art::du
