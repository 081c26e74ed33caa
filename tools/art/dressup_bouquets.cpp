// Fifteen bouquets held in the hands at the waist, each with its thumbnail.
// They answer the hue slider, so their flowers are drawn in saturated
// colours.
#include <cmath>
#include <vector>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

namespace {

enum class Shape { Round, Cascade, Posy, Tall, Heart, Single, Spray };
enum class Wrap { Ribbon, Lace, Satin };
struct Bouquet {
  Shape shape;
  Blossom main, extra;
  Rgb colour, second;
  Wrap wrap;
};

// clang-format off
const Bouquet kBouquets[catalogue::dressup::kItems] = {
    {Shape::Round, Blossom::Rose, Blossom::Puff, hex(0xE8407A), hex(0xF7A8C4), Wrap::Lace},
    {Shape::Cascade, Blossom::Rose, Blossom::Bell, hex(0xD8202E), hex(0xF05A6A), Wrap::Satin},
    {Shape::Posy, Blossom::Daisy, Blossom::Puff, hex(0xF0C020), hex(0xF7E06A), Wrap::Ribbon},
    {Shape::Tall, Blossom::Tulip, Blossom::Tulip, hex(0xE8508C), hex(0xF08A3C), Wrap::Ribbon},
    {Shape::Round, Blossom::Peony, Blossom::Rose, hex(0xC04AD8), hex(0xE09AF0), Wrap::Satin},
    {Shape::Spray, Blossom::Lily, Blossom::Puff, hex(0xF07A2C), hex(0xF7C06A), Wrap::Ribbon},
    {Shape::Round, Blossom::Sun, Blossom::Daisy, hex(0xF2B020), hex(0xF08A3C), Wrap::Lace},
    {Shape::Heart, Blossom::Rose, Blossom::Rose, hex(0xE0306A), hex(0xF05A8A), Wrap::Satin},
    {Shape::Posy, Blossom::Puff, Blossom::Puff, hex(0x4F7FE0), hex(0x8AB0F0), Wrap::Lace},
    {Shape::Cascade, Blossom::Orchid, Blossom::Star, hex(0x9A4FD0), hex(0xD08AF0), Wrap::Satin},
    {Shape::Single, Blossom::Rose, Blossom::Rose, hex(0xD8203C), hex(0xD8203C), Wrap::Ribbon},
    {Shape::Spray, Blossom::Star, Blossom::Daisy, hex(0x28B8D8), hex(0x8ADCF0), Wrap::Ribbon},
    {Shape::Round, Blossom::Daisy, Blossom::Bell, hex(0xF05A9A), hex(0xF7E6F0), Wrap::Lace},
    {Shape::Tall, Blossom::Bell, Blossom::Puff, hex(0x7A5CE0), hex(0xB8A0F0), Wrap::Satin},
    {Shape::Round, Blossom::Peony, Blossom::Daisy, hex(0xF0604A), hex(0xF0B020), Wrap::Ribbon},
};
// clang-format on

// Both hands close round the stems between them; the flower head stands
// above them. Drawn a little larger than life (kLarger round the grip) so
// that it reads on a phone.
constexpr Pt kGrip{(kArmL.hand.x + kArmR.hand.x) / 2, kArmL.hand.y};
constexpr Pt kPosyC{kGrip.x, kGrip.y + 34};  // centre of the flower head
constexpr double kLarger = 1.4;
// The bouquet is recoloured by the hue slider as a whole: its leaves and
// stems are a soft grey-green, green enough to read as leaves in the
// picture's own colours and so little saturated that every hue leaves them
// muted.
constexpr Rgb kFoliage = hex(0x92AE8C), kStems = hex(0x7A9274);

void foliage_leaf(cairo_t* cr, Pt base, double len, double ang) {
  leaf(cr, base, len, ang, kFoliage);
  // a vein down the middle
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_rotate(cr, ang);
  cairo_move_to(cr, len * 0.12, 0);
  cairo_curve_to(cr, len * 0.4, len * 0.03, len * 0.7, len * 0.02, len * 0.9, 0);
  cairo_restore(cr);
  set(cr, shade(kFoliage, 0.7), 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// A rose of layered petals: an open outer ring, a second ring turned half a
// petal, the furled heart.
void layered_rose(cairo_t* cr, Pt c, double r, Rgb col) {
  for (int ring = 0; ring < 2; ++ring) {
    const double rr = r * (ring ? 0.72 : 1), turn = ring ? M_PI / 5 : 0;
    for (int i = 0; i < 5; ++i) {
      const double a = turn + M_PI / 2 + i * 2 * M_PI / 5;
      ellipse(cr, c.x + std::cos(a) * rr * 0.5, c.y + std::sin(a) * rr * 0.5, rr * 0.5, rr * 0.5);
      fill_gradient(cr, lighten(col, ring ? 0.15 : 0.3), ring ? col : lighten(col, 0.05), shade(col, 0.6), 1.1);
    }
  }
  blossom(cr, Blossom::Rose, c, r * 0.48, shade(col, 0.92));
}

void bloom(cairo_t* cr, Blossom b, Pt c, double r, Rgb col) {
  if (b == Blossom::Rose)
    layered_rose(cr, c, r, col);
  else
    blossom(cr, b, c, r, col);
}

void stems_and_wrap(cairo_t* cr, const Bouquet& b) {
  // stems below the hands, then the wrap over them
  set(cr, kStems);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, kGrip.x + k * 3, kGrip.y + 20);
    cairo_line_to(cr, kGrip.x + k * 4.5, kGrip.y - 52);
  }
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, kGrip.x, kGrip.y);
  if (b.wrap == Wrap::Lace) {
    cairo_move_to(cr, -20, 26);
    cairo_line_to(cr, 20, 26);
    cairo_line_to(cr, 8, -30);
    cairo_line_to(cr, -8, -30);
    cairo_close_path(cr);
    fill_gradient(cr, pal::kWhite, hex(0xF4ECF2), hex(0xC8B8C4), 1.6);
    set(cr, hex(0xD9CCD6));
    for (int k = -2; k <= 2; ++k) {
      cairo_arc(cr, k * 7, 24, 3, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else {
    const Rgb w = b.wrap == Wrap::Satin ? pal::kWhite : b.second;
    rounded_rect(cr, -10, -30, 20, 52, 6);
    fill_gradient(cr, lighten(w, 0.3), shade(w, 0.92), shade(w, 0.6), 1.6);
  }
  // a bow with ribbon tails, below the hand
  cairo_translate(cr, 0, -20);
  const Rgb bowc = b.wrap == Wrap::Ribbon ? b.colour : (b.wrap == Wrap::Satin ? b.second : pal::kWhite);
  bow(cr, {0, 4}, 18, bowc, 0, {1.4, true});
  cairo_restore(cr);
}

void bouquet_at_scale(cairo_t* cr, const Bouquet& b, bool held);

// Everything below the flower head (a cascade's trail, the stems and their
// wrap) passes behind the girl's closed hands: the hands, or the gloves over
// them with their outline (kGloveReach past the hand), show in front.
constexpr double kGloveReach = 4.5;
// On its card (held false) the bouquet is shown alone, whole, with no
// hands to pass behind.
void held_in_hand(cairo_t* cr, const Bouquet& b, bool held, const std::function<void(cairo_t*)>& hanging = nullptr) {
  cairo_push_group(cr);
  if (hanging) hanging(cr);
  stems_and_wrap(cr, b);
  if (!held) {
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, kGrip.x, kGrip.y);
  cairo_scale(cr, 1 / kLarger, 1 / kLarger);
  cairo_translate(cr, -kGrip.x, -kGrip.y);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  hand_path(cr, kArmL, kGloveReach);
  hand_path(cr, kArmR, kGloveReach);
  set(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Held in both hands at the waist, or alone on its card.
void bouquet_drawn(cairo_t* cr, const Bouquet& b, bool held) {
  cairo_save(cr);
  cairo_translate(cr, kGrip.x, kGrip.y);
  cairo_scale(cr, kLarger, kLarger);
  cairo_translate(cr, -kGrip.x, -kGrip.y);
  bouquet_at_scale(cr, b, held);
  cairo_restore(cr);
}
void bouquet(cairo_t* cr, const Bouquet& b) { bouquet_drawn(cr, b, true); }

void bouquet_at_scale(cairo_t* cr, const Bouquet& b, bool held) {
  Dice d(uint32_t(b.colour.r * 255) * 31 + uint32_t(b.colour.b * 255));
  const Pt c = kPosyC;
  if (b.shape == Shape::Single) {
    // one big rose on a leafy stem, with a few buds beside it
    for (double a : {-2.5, -0.65, 0.3, 2.85}) foliage_leaf(cr, {c.x, c.y - 10}, 26, a);
    held_in_hand(cr, b, held);
    for (int s : {-1, 1}) {
      Pt bud{c.x + s * 22, c.y + 16};
      foliage_leaf(cr, {bud.x, bud.y - 4}, 12, -M_PI / 2 - s * 0.5);
      ellipse(cr, bud.x, bud.y, 6, 7.5);
      fill_gradient(cr, lighten(b.colour, 0.2), b.colour, shade(b.colour, 0.6), 1.1);
    }
    layered_rose(cr, c, 24, b.colour);
    return;
  }
  // greenery behind
  for (int k = 0; k < 9; ++k) {
    double a = M_PI * 0.1 + k * M_PI * 0.22 + d.range(-0.1, 0.1);
    foliage_leaf(cr, {c.x + std::cos(a) * 12, c.y + std::sin(a) * 10}, 26, a);
  }
  if (b.shape == Shape::Cascade) {
    // a trail of blooms and leaves falling below the hands
    held_in_hand(cr, b, held, [&](cairo_t* ct) {
      for (int k = 0; k < 7; ++k) {
        Pt p{c.x + d.range(-8, 8), c.y - 40 - k * 14};
        foliage_leaf(ct, p, 16, -M_PI / 2 + d.range(-0.8, 0.8));
        bloom(ct, b.extra, p, 9 - k * 0.5, k % 2 ? b.second : b.colour);
      }
    });
  } else {
    held_in_hand(cr, b, held);
  }
  std::vector<std::pair<Pt, double>> spots;
  switch (b.shape) {
    case Shape::Round:
    case Shape::Cascade:
      spots = {{{c.x, c.y + 4}, 14},       {{c.x - 22, c.y - 4}, 12},  {{c.x + 22, c.y - 2}, 12},
               {{c.x - 12, c.y + 22}, 12}, {{c.x + 12, c.y + 22}, 12}, {{c.x - 26, c.y + 16}, 10},
               {{c.x + 26, c.y + 16}, 10}, {{c.x, c.y - 16}, 11},      {{c.x, c.y + 34}, 10}};
      break;
    case Shape::Posy:
      spots = {{{c.x, c.y}, 13},          {{c.x - 18, c.y + 6}, 11},  {{c.x + 18, c.y + 6}, 11},
               {{c.x - 8, c.y + 20}, 11}, {{c.x + 10, c.y + 20}, 11}, {{c.x, c.y - 14}, 10}};
      break;
    case Shape::Tall:
      spots = {{{c.x - 14, c.y + 8}, 12}, {{c.x + 2, c.y + 30}, 12},  {{c.x + 18, c.y + 6}, 12},
               {{c.x - 4, c.y - 6}, 11},  {{c.x - 20, c.y + 36}, 11}, {{c.x + 20, c.y + 40}, 11},
               {{c.x + 2, c.y + 54}, 11}};
      break;
    case Shape::Heart:
      spots = {{{c.x - 14, c.y + 18}, 11}, {{c.x + 14, c.y + 18}, 11}, {{c.x - 24, c.y + 4}, 10},
               {{c.x + 24, c.y + 4}, 10},  {{c.x - 14, c.y - 10}, 10}, {{c.x + 14, c.y - 10}, 10},
               {{c.x, c.y - 22}, 10},      {{c.x, c.y + 6}, 11},       {{c.x - 26, c.y + 22}, 9},
               {{c.x + 26, c.y + 22}, 9}};
      break;
    case Shape::Spray:
      spots = {{{c.x, c.y + 4}, 13},       {{c.x - 26, c.y + 18}, 11}, {{c.x + 26, c.y + 18}, 11},
               {{c.x - 14, c.y + 36}, 10}, {{c.x + 14, c.y + 36}, 10}, {{c.x - 30, c.y - 6}, 10},
               {{c.x + 30, c.y - 6}, 10}};
      break;
    case Shape::Single: break;
  }
  for (size_t i = 0; i < spots.size(); ++i) {
    auto [p, r] = spots[i];
    bool second = (i % 3 == 2);
    bloom(cr, second ? b.extra : b.main, p, r, second ? b.second : b.colour);
  }
  // a few pearls or buds between the blooms
  for (int k = 0; k < 6; ++k) {
    Pt p{c.x + d.range(-26, 26), c.y + d.range(-10, 34)};
    cairo_arc(cr, p.x, p.y, 2.2, 0, 2 * M_PI);
    fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 0.8);
  }
}

// The card shows the bouquet alone.
void alone(cairo_t* cr, const Bouquet& b) { bouquet_drawn(cr, b, false); }

}  // namespace

void add_bouquets(Catalog& cat) {
  cat.section("dressup_bouquets", kSource);
  add_wardrobe<Bouquet>(cat, {.worn = catalogue::dressup::kBag,
                              .thumbs = catalogue::dressup::kBagThumbs,
                              .rows = kBouquets,
                              .draw = bouquet,
                              .region = {kGrip.x - 72, kGrip.y - 104, kGrip.x + 72, kGrip.y + 136},
                              .card = [](const Bouquet& b) { return lighten(b.colour, 0.3); },
                              .thumb = alone});
}

}  // namespace art::du
