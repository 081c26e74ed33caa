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

void shoe_one(cairo_t* cr, const Shoe& sh, Pt f, double s) {
    const Rgb c = sh.colour, line = shade(c, 0.6);
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_rotate(cr, s * 0.12);
    cairo_scale(cr, s * 1.2, 1.2);  // toes point outward: +x is outward
    const bool heel = sh.kind == ShoeKind::Pump || sh.kind == ShoeKind::Sandal || sh.kind == ShoeKind::MaryJane ||
                      sh.kind == ShoeKind::Glass || sh.kind == ShoeKind::Boot;
    const double lift = sh.kind == ShoeKind::Platform || sh.kind == ShoeKind::Wedge ? 9 : 0;
    if (heel) {
        // the heel under the back of the foot
        cairo_move_to(cr, -14, -2);
        cairo_line_to(cr, -6, -2);
        cairo_line_to(cr, -8, -18);
        cairo_line_to(cr, -12, -18);
        cairo_close_path(cr);
        fill_gradient(cr, shade(c, 0.9), shade(c, 0.7), line, 1.6);
    }
    if (lift > 0) {
        cairo_move_to(cr, -20, -4);
        cairo_line_to(cr, 26, -4);
        cairo_curve_to(cr, 28, -10, 26, -14, 22, -14);
        cairo_line_to(cr, sh.kind == ShoeKind::Wedge ? -12 : -18, -14);
        cairo_curve_to(cr, -22, -14, -22, -8, -20, -4);
        cairo_close_path(cr);
        fill_gradient(cr, sh.kind == ShoeKind::Wedge ? hex(0xE9C9A4) : lighten(c, 0.5),
                      sh.kind == ShoeKind::Wedge ? hex(0xD4A77E) : lighten(c, 0.2), line, 1.6);
    }
    // the sole
    cairo_move_to(cr, -19, -3);
    cairo_curve_to(cr, -8, -6, 14, -7, 25, -4);
    cairo_curve_to(cr, 28, -3, 28, 1, 25, 2);
    cairo_line_to(cr, -19, 2);
    cairo_close_path(cr);
    set(cr, shade(c, 0.55));
    cairo_fill(cr);
    // the upper, over the foot
    auto upper = [&](cairo_t* ct) {
        cairo_new_path(ct);
        switch (sh.kind) {
            case ShoeKind::Sandal:
                // a wide band over the toes, a strap round the ankle and one
                // up the back of the heel
                cairo_move_to(ct, 2, 0);
                cairo_curve_to(ct, 4, 13, 24, 13, 27, 0);
                cairo_close_path(ct);
                rounded_rect(ct, -19, 15, 22, 6, 3);
                rounded_rect(ct, -19, -1, 5, 19, 2.5);
                break;
            case ShoeKind::Boot:
                cairo_move_to(ct, -19, 0);
                cairo_line_to(ct, -16, 40);
                cairo_curve_to(ct, -8, 44, 2, 44, 10, 40);
                cairo_curve_to(ct, 10, 22, 12, 14, 18, 10);
                cairo_curve_to(ct, 24, 8, 28, 4, 26, 0);
                cairo_close_path(ct);
                break;
            case ShoeKind::Sneaker:
                cairo_move_to(ct, -19, 0);
                cairo_curve_to(ct, -20, 10, -16, 18, -8, 20);
                cairo_curve_to(ct, 0, 16, 6, 12, 16, 11);
                cairo_curve_to(ct, 26, 10, 28, 4, 26, 0);
                cairo_close_path(ct);
                break;
            default:
                // a closed shoe, lower at the instep for pumps and flats
                cairo_move_to(ct, -19, 0);
                cairo_curve_to(ct, -20, 8, -16, 12, -10, 12);
                cairo_curve_to(ct, -2, 8, 6, 8, 12, 10);
                cairo_curve_to(ct, 22, 10, 28, 4, 26, 0);
                cairo_close_path(ct);
                break;
        }
    };
    upper(cr);
    if (sh.kind == ShoeKind::Glass) {
        set(cr, lighten(c, 0.3), 0.6);
        cairo_fill_preserve(cr);
        set(cr, pal::kWhite, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else {
        fill_gradient(cr, lighten(c, 0.3), shade(c, 0.88), line, 1.6);
    }
    gloss(cr, 12, 5, 6, 1.6, 0.6);
    if (sh.kind == ShoeKind::MaryJane || sh.kind == ShoeKind::Slipper) {
        // a strap over the instep
        cairo_move_to(cr, -8, 10);
        cairo_curve_to(cr, -4, 18, 4, 20, 8, 12);
        set(cr, line);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        set(cr, c);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    if (sh.kind == ShoeKind::Sneaker) {
        set(cr, pal::kWhite);
        cairo_set_line_width(cr, 1.6);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, -2 + k * 4, 12 - k * 1.2);
            cairo_line_to(cr, 2 + k * 4, 16 - k * 1.2);
        }
        cairo_stroke(cr);
        cairo_rectangle(cr, -19, -2, 47, 4);
        set(cr, pal::kWhite);
        cairo_fill(cr);
    }
    switch (sh.deco) {
        case 1:
            for (int k : {-1, 1}) ellipse(cr, 14 + k * 4, 9, 4.2, 3);
            fill_gradient(cr, pal::kWhite, hex(0xF4ECF2), line, 1);
            break;
        case 2:
            cairo_move_to(cr, 14, 13);
            cairo_line_to(cr, 18, 9);
            cairo_line_to(cr, 14, 5);
            cairo_line_to(cr, 10, 9);
            cairo_close_path(cr);
            fill_gradient(cr, pal::kWhite, hex(0xE8F4FF), hex(0xB8C8D8), 1);
            break;
        case 3: blossom(cr, Blossom::Rose, {13, 9}, 5, lighten(c, 0.35)); break;
        case 4:
            for (auto [x, y] : {std::pair{4.0, 6.0}, {14.0, 5.0}, {20.0, 3.0}, {-10.0, 6.0}}) {
                star_path(cr, x, y, 2.6, 1, 4);
                set(cr, pal::kWhite, 0.95);
                cairo_fill(cr);
            }
            break;
        default: break;
    }
    cairo_restore(cr);
}

void shoes(cairo_t* cr, const Shoe& sh) {
    shoe_one(cr, sh, {kFootL.x + 5 * -1 + 2, kFootL.y}, -1);
    shoe_one(cr, sh, {kFootR.x - 2 + 3, kFootR.y}, 1);
}

void one_shoe(cairo_t* cr, const Shoe& sh) { shoe_one(cr, sh, {kFootR.x + 1, kFootR.y}, 1); }

}  // namespace

void add_shoes(Catalog& cat) {
    cat.section("dressup_shoes", kSource);
    add_wardrobe<Shoe>(cat, {.worn = catalogue::dressup::kShoes,
                             .thumbs = catalogue::dressup::kShoesThumbs,
                             .rows = kShoes,
                             .draw = shoes,
                             .region = {400, 34, 470, 118},
                             .card = [](const Shoe& s) { return lighten(s.colour, 0.3); },
                             .thumb = one_shoe});
}

}  // namespace art::du
