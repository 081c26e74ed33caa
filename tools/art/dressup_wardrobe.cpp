// The rest of the wardrobe: fifteen bouquets held at the waist, fifteen head
// pieces (tiaras, veils, flower crowns), fifteen pairs of shoes and fifteen
// gloves or bracelets, each with its thumbnail. Bouquets and shoes answer the
// hue slider, so they are drawn in saturated colours.
#include <cmath>
#include <vector>

#include "dressup.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

namespace {

// Draws the wardrobe's bouquets, head pieces, shoes and arm wear from constant tables, one row for
// each item. add_accessories() hands each table to numbered(), which registers a worn picture and
// a thumbnail per row and keeps callbacks that refer back to that row. When a callback runs, the
// family's draw function (bouquet, head_piece, shoes or bottom) reads the row and builds it from
// shared helpers such as bloom, leaf, motif and on_crown. Painting order is what layers the parts,
// so moving a call changes what covers what. Coordinates are scene units with y pointing up, and
// scattered details come from dice seeded by position or colour, so a picture repeats exactly.
const Rgb kLeaf = hex(0x4FB06A), kGoldM = makeup::kGoldMetal, kSilverM = makeup::kSilver, kPearlW = makeup::kPearl;

// ---------------------------------------------------------------- flowers
enum class Bloom { Rose, Daisy, Tulip, Lily, Sun, Puff, Peony, Star, Bell, Orchid };

// Paints a disc and winds a spiral over it to suggest folded petals. The line width follows the
// radius but stops at 1, so the tiny roses on crowns and shoes keep a visible spiral.
void rose(cairo_t* cr, Pt c, double r, Rgb col) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    fill_gradient(cr, lighten(col, 0.25), shade(col, 0.88), shade(col, 0.6), 1.6);
    set(cr, shade(col, 0.65), 0.9);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    // Starts a fresh subpath without a current point, so the first cairo_line_to below acts as a
    // move and no stray line leads into the spiral.
    cairo_new_sub_path(cr);
    for (double a = 0; a < 5 * M_PI; a += 0.3) {
        // The spiral makes two and a half turns and shrinks as it goes. It starts at 0.75 r and,
        // since 5 / 5.4 is about 0.93, ends near 0.06 r. Dividing by 5.4 rather than 5 keeps it
        // from closing right on the centre.
        double rr = r * 0.75 * (1 - a / (5.4 * M_PI));
        cairo_line_to(cr, c.x + std::cos(a) * rr, c.y + std::sin(a) * rr);
    }
    cairo_stroke(cr);
}

// Sets n ellipses in a ring, the first at angle `turn`. `pr` is a petal's half-width as a share of
// r. Each petal is painted before the next is built, so it overlaps its neighbour, and the last
// one also lies over the first.
void petals(cairo_t* cr, Pt c, double r, int n, double pr, Rgb col, double turn = 0) {
    for (int k = 0; k < n; ++k) {
        double a = turn + k * 2 * M_PI / n;
        cairo_save(cr);
        // Petal centres sit 0.55 r out and reach 0.5 r either way along the spoke, so a petal runs
        // from 0.05 r to 1.05 r. The flower is therefore slightly larger than r.
        cairo_translate(cr, c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, r * 0.5, r * pr);
        // The path is not part of cairo's saved state, so the turned petal survives the restore,
        // and the fill below works in the caller's frame instead of the petal's.
        cairo_restore(cr);
        fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.6), 1.2);
    }
}

// Draws one flower of nominal radius r centred on c. Compound flowers paint their petals first and
// the heart afterwards, because the heart has to hide the petals' inner ends.
void bloom(cairo_t* cr, Bloom b, Pt c, double r, Rgb col) {
    switch (b) {
        case Bloom::Rose: rose(cr, c, r, col); break;
        case Bloom::Peony:
            // The outer petals are paler and a little wider than r, and a full rose of 0.6 r
            // covers the middle, which gives two tones from one colour.
            petals(cr, c, r * 1.05, 7, 0.42, lighten(col, 0.15));
            rose(cr, c, r * 0.6, col);
            break;
        case Bloom::Daisy:
            petals(cr, c, r, 10, 0.2, col);
            cairo_arc(cr, c.x, c.y, r * 0.3, 0, 2 * M_PI);
            fill_outlined(cr, pal::kGold, 1.2, 0.3);
            break;
        case Bloom::Sun:
            petals(cr, c, r, 12, 0.2, col);
            cairo_arc(cr, c.x, c.y, r * 0.42, 0, 2 * M_PI);
            fill_gradient(cr, hex(0x9A5A2A), hex(0x6A3A1A), hex(0x4A2A10), 1.2);
            break;
        case Bloom::Tulip:
            // A cup with its round side down and three tips up: the sides reach 0.6 r above the
            // centre and the middle tip 0.7 r, with notches at 0.2 r between them.
            cairo_move_to(cr, c.x - r * 0.7, c.y + r * 0.6);
            cairo_curve_to(cr, c.x - r * 0.8, c.y - r * 0.4, c.x - r * 0.4, c.y - r * 0.8, c.x, c.y - r * 0.8);
            cairo_curve_to(cr, c.x + r * 0.4, c.y - r * 0.8, c.x + r * 0.8, c.y - r * 0.4, c.x + r * 0.7, c.y + r * 0.6);
            cairo_line_to(cr, c.x + r * 0.35, c.y + r * 0.2);
            cairo_line_to(cr, c.x, c.y + r * 0.7);
            cairo_line_to(cr, c.x - r * 0.35, c.y + r * 0.2);
            cairo_close_path(cr);
            fill_gradient(cr, lighten(col, 0.25), shade(col, 0.85), shade(col, 0.6), 1.4);
            break;
        case Bloom::Lily:
        case Bloom::Star:
            // Both kinds share this code and the three gold dots. A lily gets six points with a
            // deep inner radius of 0.4 r, a star gets five with 0.5 r.
            star_path(cr, c.x, c.y, r, r * (b == Bloom::Lily ? 0.4 : 0.5), b == Bloom::Lily ? 6 : 5);
            fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.6), 1.4);
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, c.x + (k - 1) * r * 0.15, c.y + r * 0.12, r * 0.08, 0, 2 * M_PI);
                set(cr, pal::kGold);
                cairo_fill(cr);
            }
            break;
        case Bloom::Puff: {
            // Seeding from the position makes a puff look the same on each drawing, while puffs at
            // different places usually differ. At (382, 560) the seed is 2674 + 560 = 3234. The
            // sum must not be negative, since converting a negative double to an unsigned integer
            // is undefined.
            Dice d(uint32_t(c.x * 7 + c.y));
            for (int k = 0; k < 9; ++k) {
                // Centres stay within 0.7 r and each ball has radius 0.36 r, so the puff reaches
                // at most 1.06 r from c.
                double a = d.range(0, 2 * M_PI), t = d.range(0, 0.7) * r;
                cairo_arc(cr, c.x + std::cos(a) * t, c.y + std::sin(a) * t, r * 0.36, 0, 2 * M_PI);
                fill_gradient(cr, lighten(col, 0.35), col, shade(col, 0.65), 1);
            }
            break;
        }
        case Bloom::Bell:
            // The dome points up and the open mouth down. The last curve is the rim, bowed upwards
            // in the middle so that the mouth reads as hollow.
            cairo_move_to(cr, c.x - r * 0.7, c.y - r * 0.5);
            cairo_curve_to(cr, c.x - r * 0.7, c.y + r * 0.5, c.x - r * 0.3, c.y + r * 0.8, c.x, c.y + r * 0.8);
            cairo_curve_to(cr, c.x + r * 0.3, c.y + r * 0.8, c.x + r * 0.7, c.y + r * 0.5, c.x + r * 0.7, c.y - r * 0.5);
            cairo_curve_to(cr, c.x + r * 0.3, c.y - r * 0.3, c.x - r * 0.3, c.y - r * 0.3, c.x - r * 0.7, c.y - r * 0.5);
            cairo_close_path(cr);
            fill_gradient(cr, lighten(col, 0.3), col, shade(col, 0.6), 1.3);
            break;
        case Bloom::Orchid:
            // The quarter turn puts the first of the five petals straight up, which leaves the
            // flower symmetrical left to right. The darker lip is then laid just below the centre.
            petals(cr, c, r, 5, 0.36, col, M_PI / 2);
            ellipse(cr, c.x, c.y - r * 0.2, r * 0.3, r * 0.36);
            fill_gradient(cr, lighten(col, 0.1), shade(col, 0.7), shade(col, 0.5), 1);
            break;
    }
}

// Draws a pointed leaf from `base`, `len` long in direction `ang` (radians, 0 to the right,
// positive towards up). It does not clear the path first, so anything a caller left unpainted
// would be filled along with the leaf.
void leaf(cairo_t* cr, Pt base, double len, double ang, Rgb col = kLeaf) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, len * 0.28, len * 0.7, len * 0.24, len, 0);
    cairo_curve_to(cr, len * 0.7, -len * 0.24, len * 0.3, -len * 0.28, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_gradient(cr, lighten(col, 0.2), col, shade(col, 0.6), 1.2);
}

// ---------------------------------------------------------------- bouquets
enum class Shape { Round, Cascade, Posy, Tall, Heart, Single, Spray };
// Picks the shape of the holder and both its colours. Ribbon wraps in the second colour with a bow
// in the main one, Satin wraps in white with a bow in the second colour, and Lace is a white cone
// with a white bow.
enum class Wrap { Ribbon, Lace, Satin };
// `main` is painted in `colour` and `extra` in `second`, apart from the cascade's trail, where
// `extra` alternates between the two. `colour` also seeds the scatter, so changing it moves leaves
// and pearls as well as recolouring them.
struct Bouquet {
    Shape shape;
    Bloom main, extra;
    Rgb colour, second;
    Wrap wrap;
};

// Row 0 becomes picture number 1, and so on. Reordering rows therefore gives existing picture
// numbers a different bouquet. The same holds for the other three tables.
const Bouquet kBouquets[15] = {
    {Shape::Round, Bloom::Rose, Bloom::Puff, hex(0xE8407A), hex(0xF7A8C4), Wrap::Lace},
    {Shape::Cascade, Bloom::Rose, Bloom::Bell, hex(0xD8202E), hex(0xF05A6A), Wrap::Satin},
    {Shape::Posy, Bloom::Daisy, Bloom::Puff, hex(0xF0C020), hex(0xF7E06A), Wrap::Ribbon},
    {Shape::Tall, Bloom::Tulip, Bloom::Tulip, hex(0xE8508C), hex(0xF08A3C), Wrap::Ribbon},
    {Shape::Round, Bloom::Peony, Bloom::Rose, hex(0xC04AD8), hex(0xE09AF0), Wrap::Satin},
    {Shape::Spray, Bloom::Lily, Bloom::Puff, hex(0xF07A2C), hex(0xF7C06A), Wrap::Ribbon},
    {Shape::Round, Bloom::Sun, Bloom::Daisy, hex(0xF2B020), hex(0xF08A3C), Wrap::Lace},
    {Shape::Heart, Bloom::Rose, Bloom::Rose, hex(0xE0306A), hex(0xF05A8A), Wrap::Satin},
    {Shape::Posy, Bloom::Puff, Bloom::Puff, hex(0x4F7FE0), hex(0x8AB0F0), Wrap::Lace},
    {Shape::Cascade, Bloom::Orchid, Bloom::Star, hex(0x9A4FD0), hex(0xD08AF0), Wrap::Satin},
    {Shape::Single, Bloom::Rose, Bloom::Rose, hex(0xD8203C), hex(0xD8203C), Wrap::Ribbon},
    {Shape::Spray, Bloom::Star, Bloom::Daisy, hex(0x28B8D8), hex(0x8ADCF0), Wrap::Ribbon},
    {Shape::Round, Bloom::Daisy, Bloom::Bell, hex(0xF05A9A), hex(0xF7E6F0), Wrap::Lace},
    {Shape::Tall, Bloom::Bell, Bloom::Puff, hex(0x7A5CE0), hex(0xB8A0F0), Wrap::Satin},
    {Shape::Round, Bloom::Peony, Bloom::Daisy, hex(0xF0604A), hex(0xF0B020), Wrap::Ribbon},
};

// Lies 16 to the left of the grip and 40 above it. The spots in bouquet_at_scale() are offsets
// from this point, before the enlargement in bouquet().
constexpr Pt kPosyC{382, 556};  // centre of the flower head
// Fixed point of the enlargement and origin of the wrap's own frame, so it has to move together
// with the hand in the arm drawing.
constexpr Pt kGrip{398, 516};   // where the hand closes round the stems

// Paints the stems, the holder and the bow, in that order. It is called after the greenery and the
// cascade's trail but before the main blooms, so it covers the former and is covered by the
// latter.
void stems_and_wrap(cairo_t* cr, const Bouquet& b) {
    // stems below the hand, then the wrap over it
    set(cr, shade(kLeaf, 0.8));
    cairo_set_line_width(cr, 3);
    // Five stems fan out slightly as they fall: they are 3 apart at the top and 4 apart at the
    // bottom, and shift 8 to the right over a drop of 66.
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, kGrip.x + k * 3, kGrip.y + 20);
        cairo_line_to(cr, kGrip.x + 8 + k * 4, kGrip.y - 46);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, kGrip.x, kGrip.y);
    // Tilts the holder and bow about 10 degrees anticlockwise, so its top leans left like the
    // stems, towards the flower head.
    cairo_rotate(cr, 0.18);
    if (b.wrap == Wrap::Lace) {
        // A cone open towards the flowers: 40 wide at the top and 16 at the bottom. The five dots
        // along its upper edge suggest a scalloped border.
        cairo_move_to(cr, -20, 26);
        cairo_line_to(cr, 20, 26);
        cairo_line_to(cr, 8, -22);
        cairo_line_to(cr, -8, -22);
        cairo_close_path(cr);
        fill_gradient(cr, pal::kWhite, hex(0xF4ECF2), hex(0xC8B8C4), 1.6);
        set(cr, hex(0xD9CCD6));
        for (int k = -2; k <= 2; ++k) {
            cairo_arc(cr, k * 7, 24, 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {
        const Rgb w = b.wrap == Wrap::Satin ? pal::kWhite : b.second;
        rounded_rect(cr, -10, -18, 20, 40, 6);
        fill_gradient(cr, lighten(w, 0.3), shade(w, 0.92), shade(w, 0.6), 1.6);
    }
    // a bow with ribbon tails
    const Rgb bowc = b.wrap == Wrap::Ribbon ? b.colour : (b.wrap == Wrap::Satin ? b.second : pal::kWhite);
    // Builds one loop and one hanging tail for each side by mirroring x with s. The loops and
    // tails all start near (0, 4), and the knot painted after this loop hides where they meet.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0, 4);
        cairo_curve_to(cr, s * 10, 16, s * 20, 10, s * 17, 2);
        cairo_curve_to(cr, s * 14, -6, s * 6, -2, 0, 4);
        cairo_close_path(cr);
        fill_gradient(cr, lighten(bowc, 0.3), bowc, shade(bowc, 0.6), 1.4);
        cairo_move_to(cr, 0, 2);
        cairo_curve_to(cr, s * 6, -10, s * 4, -22, s * 10, -34);
        rimmed_stroke(cr, bowc, 2.8, 4.5);
    }
    cairo_arc(cr, 0, 4, 3.5, 0, 2 * M_PI);
    fill_gradient(cr, lighten(bowc, 0.3), bowc, shade(bowc, 0.6), 1.2);
    cairo_restore(cr);
}

// Declared ahead because bouquet() calls it before its definition. Drawing through bouquet() is
// what applies the enlargement.
void bouquet_at_scale(cairo_t* cr, const Bouquet& b);

// Held at the waist; drawn a little larger than life so it reads on a phone.
void bouquet(cairo_t* cr, const Bouquet& b) {
    cairo_save(cr);
    // Moving the grip to the origin, scaling and moving back keeps the grip in place, so the stems
    // stay in the hand while the rest grows. The flower centre (382, 556) lands at about (375.6,
    // 572). Outline widths grow by the same factor.
    cairo_translate(cr, kGrip.x, kGrip.y);
    cairo_scale(cr, 1.4, 1.4);
    cairo_translate(cr, -kGrip.x, -kGrip.y);
    bouquet_at_scale(cr, b);
    cairo_restore(cr);
}

void bouquet_at_scale(cairo_t* cr, const Bouquet& b) {
    // The seed comes from the red and blue of the main colour, about 232 * 31 + 122 = 7314 for
    // 0xE8407A. The worn picture and the thumbnail thus scatter alike. Draws are taken in
    // sequence, so adding or removing one shifts the later ones.
    Dice d(uint32_t(b.colour.r * 255) * 31 + uint32_t(b.colour.b * 255));
    const Pt c = kPosyC;
    // One large flower needs no ring of leaves, no spots and no pearls, so this case paints its
    // two leaves, the holder and the bloom and returns before any of those steps.
    if (b.shape == Shape::Single) {
        for (double a : {-2.4, -0.7}) leaf(cr, {c.x + 2, c.y - 14}, 24, a);
        stems_and_wrap(cr, b);
        bloom(cr, b.main, c, 22, b.colour);
        return;
    }
    // greenery behind
    for (int k = 0; k < 9; ++k) {
        // Steps of 39.6 degrees carry nine leaves from 18 to about 335 degrees, almost evenly
        // round the head, and a jitter of up to 0.1 radian breaks the regularity. The same angle
        // places the leaf's base and points it outwards.
        double a = M_PI * 0.1 + k * M_PI * 0.22 + d.range(-0.1, 0.1);
        leaf(cr, {c.x + std::cos(a) * 12, c.y + std::sin(a) * 10}, 26, a);
    }
    if (b.shape == Shape::Cascade) {
        // a trail of blooms and leaves falling below the hand
        for (int k = 0; k < 7; ++k) {
            // The trail starts at grip height, 556 - 40 = 516, and drops 14 a step to 432 while
            // the blooms shrink from 9 to 6. Being painted before the wrap, its upper end
            // disappears behind the holder.
            Pt p{c.x - 6 + d.range(-8, 8), c.y - 40 - k * 14};
            leaf(cr, p, 16, -M_PI / 2 + d.range(-0.8, 0.8));
            bloom(cr, b.extra, p, 9 - k * 0.5, k % 2 ? b.second : b.colour);
        }
    }
    stems_and_wrap(cr, b);
    // Each spot is a centre and a radius. The order inside a list matters twice: later blooms
    // overlap earlier ones, and the position in the list decides which flower is used.
    std::vector<std::pair<Pt, double>> spots;
    switch (b.shape) {
        case Shape::Round:
        case Shape::Cascade:
            spots = {{{c.x, c.y + 4}, 14}, {{c.x - 22, c.y - 4}, 12}, {{c.x + 22, c.y - 2}, 12},
                     {{c.x - 12, c.y + 22}, 12}, {{c.x + 12, c.y + 22}, 12}, {{c.x - 26, c.y + 16}, 10},
                     {{c.x + 26, c.y + 16}, 10}, {{c.x, c.y - 16}, 11}, {{c.x, c.y + 34}, 10}};
            break;
        case Shape::Posy:
            spots = {{{c.x, c.y}, 13}, {{c.x - 18, c.y + 6}, 11}, {{c.x + 18, c.y + 6}, 11},
                     {{c.x - 8, c.y + 20}, 11}, {{c.x + 10, c.y + 20}, 11}, {{c.x, c.y - 14}, 10}};
            break;
        case Shape::Tall:
            spots = {{{c.x - 14, c.y + 8}, 12}, {{c.x + 2, c.y + 30}, 12}, {{c.x + 18, c.y + 6}, 12},
                     {{c.x - 4, c.y - 6}, 11}, {{c.x - 20, c.y + 36}, 11}, {{c.x + 20, c.y + 40}, 11},
                     {{c.x + 2, c.y + 54}, 11}};
            break;
        case Shape::Heart:
            spots = {{{c.x - 14, c.y + 18}, 11}, {{c.x + 14, c.y + 18}, 11}, {{c.x - 24, c.y + 4}, 10},
                     {{c.x + 24, c.y + 4}, 10}, {{c.x - 14, c.y - 10}, 10}, {{c.x + 14, c.y - 10}, 10},
                     {{c.x, c.y - 22}, 10}, {{c.x, c.y + 6}, 11}, {{c.x - 26, c.y + 22}, 9}, {{c.x + 26, c.y + 22}, 9}};
            break;
        case Shape::Spray:
            spots = {{{c.x, c.y + 4}, 13}, {{c.x - 26, c.y + 18}, 11}, {{c.x + 26, c.y + 18}, 11},
                     {{c.x - 14, c.y + 36}, 10}, {{c.x + 14, c.y + 36}, 10}, {{c.x - 30, c.y - 6}, 10},
                     {{c.x + 30, c.y - 6}, 10}};
            break;
        // Cannot be reached, since the single flower returned earlier. Listing it keeps the switch
        // complete for the enum.
        case Shape::Single: break;
    }
    for (size_t i = 0; i < spots.size(); ++i) {
        auto [p, r] = spots[i];
        // Every third spot takes the extra flower in the second colour. With the nine spots of a
        // round bouquet these are 2, 5 and 8, so six main flowers stand against three extras.
        bool second = (i % 3 == 2);
        bloom(cr, second ? b.extra : b.main, p, r, second ? b.second : b.colour);
    }
    // a few pearls or buds between the blooms
    for (int k = 0; k < 6; ++k) {
        // The braces guarantee that x is drawn from the dice before y. With a plain function call
        // the order would be up to the compiler, and the scatter could differ between builds.
        Pt p{c.x + d.range(-26, 26), c.y + d.range(-10, 34)};
        cairo_arc(cr, p.x, p.y, 2.2, 0, 2 * M_PI);
        fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 0.8);
    }
}

// ---------------------------------------------------------------- head pieces
enum class Piece { Tiara, Crown, FlowerCrown, Headband, Comb, Vine, Clips };
// What `metal` and `gem` colour depends on the kind: a headband's band takes `metal` and its bow
// `gem`, a vine's leaves take `metal`, and a flower crown's blooms take `gem`. `veil` also
// switches the thumbnail to a taller frame.
struct HeadPiece {
    Piece kind;
    Rgb metal, gem;
    bool veil;     // a sheer veil falls from it
    int motif;     // 0 plain points, 1 stars, 2 hearts, 3 flowers, 4 butterflies, 5 pearls
};

const HeadPiece kHeadPieces[15] = {
    {Piece::Tiara, kGoldM, hex(0xE8407A), false, 0},
    {Piece::Tiara, kSilverM, hex(0x3C8DE0), false, 0},
    {Piece::FlowerCrown, kLeaf, hex(0xF05A9A), false, 3},
    {Piece::Comb, kSilverM, kPearlW, true, 5},
    {Piece::Crown, kGoldM, hex(0xD8203C), false, 0},
    {Piece::FlowerCrown, kLeaf, pal::kWhite, false, 3},
    {Piece::Headband, hex(0xE8508C), hex(0xE8508C), false, 0},
    {Piece::FlowerCrown, kLeaf, hex(0xF7A8C4), true, 3},
    {Piece::Vine, kGoldM, hex(0x4FB06A), false, 0},
    {Piece::Tiara, kGoldM, hex(0xF2C14E), false, 1},
    {Piece::Comb, kGoldM, hex(0xE0306A), false, 3},
    {Piece::Tiara, makeup::kRoseGold, hex(0xE0306A), false, 2},
    {Piece::Tiara, kSilverM, hex(0x9A5CE0), true, 0},
    {Piece::Clips, kSilverM, hex(0x28B8D8), false, 4},
    {Piece::Headband, kPearlW, kPearlW, false, 5},
};

// The crown of the head where pieces sit: a point on the arc over the hair.
Pt on_crown(double t, double lift = 0) {  // t -1 (left) .. 1 (right)
    // Angle on an ellipse centred at height 866. At t = 0 it points straight up, giving (kCx,
    // 962). At t = 1 it has turned about 60 degrees, giving roughly (kCx + 62, 914). `lift` is
    // added to both radii and moves the point outwards. t is not clamped.
    const double a = M_PI / 2 - t * 1.05;
    return {kCx + std::cos(a) * (72 + lift), 866 + std::sin(a) * (96 + lift)};
}

void veil(cairo_t* cr, bool long_veil) {
    // sheer tulle falling from the crown behind the head: it shows above the
    // hair and at both sides, never over the face
    const double end = long_veil ? 560 : 690;
    // Draws the veil on a layer of its own. The erasing step further down would otherwise cut the
    // head's shape out of everything already painted in the scene.
    cairo_push_group(cr);
    auto shape = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, kCx, 984);
        cairo_curve_to(c, kCx - 70, 984, kCx - 104, 930, kCx - 108, 860);
        cairo_curve_to(c, kCx - 112, 780, kCx - 100, 720, kCx - 116, end);
        cairo_curve_to(c, kCx - 100, end - 8, kCx - 80, end - 6, kCx - 62, end + 6);
        cairo_curve_to(c, kCx - 70, 700, kCx - 60, 760, kCx - 62, 800);
        // This cross edge at height 800 would show as a line over the face, but it lies inside the
        // ellipse erased below, which is about 63.6 wide to each side there against 62 here.
        // Change the two together.
        cairo_line_to(c, kCx + 62, 800);
        cairo_curve_to(c, kCx + 60, 760, kCx + 70, 700, kCx + 62, end + 6);
        cairo_curve_to(c, kCx + 80, end - 6, kCx + 100, end - 8, kCx + 116, end);
        cairo_curve_to(c, kCx + 100, 720, kCx + 112, 780, kCx + 108, 860);
        cairo_curve_to(c, kCx + 104, 930, kCx + 70, 984, kCx, 984);
        cairo_close_path(c);
    };
    shape(cr);
    set(cr, pal::kWhite, 0.4);
    cairo_fill(cr);
    shape(cr);
    set(cr, pal::kWhite, 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // soft folds
    set(cr, pal::kWhite, 0.55);
    cairo_set_line_width(cr, 3);
    for (int s : {-1, 1})
        for (double dx : {88.0, 100.0}) {
            cairo_move_to(cr, kCx + s * (dx - 10), 950);
            cairo_curve_to(cr, kCx + s * (dx + 6), 860, kCx + s * dx, 780, kCx + s * (dx + 8), end + 16);
        }
    cairo_stroke(cr);
    // the head, the face and the neck stay clear
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    set(cr, pal::kWhite);
    // The opaque white source under the DEST_OUT operator removes the veil completely wherever it
    // is painted; the colour itself leaves no mark. The head outline is removed the same way, as
    // the ellipse alone does not follow it.
    ellipse(cr, kCx, 858, 76, 106);
    cairo_fill(cr);
    head_outline(cr);
    cairo_fill(cr);
    // Ends the layer and brings back the state from before it, including the normal operator, so
    // the paint below adds the veil to the scene rather than erasing with it.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Draws one ornament centred on p and scaled by r. Numbers outside 1 to 5, and 0 in particular,
// give the cut gem. `metal` matters for the star's outline, and pearls keep their own colours
// whatever `gemc` is.
void motif(cairo_t* cr, int m, Pt p, double r, Rgb gemc, Rgb metal) {
    switch (m) {
        case 1:
            star_path(cr, p.x, p.y, r, r * 0.45, 5);
            fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(metal, 0.6), 1);
            break;
        case 2: {
            // The heart begins at its lower tip, r below p, and both halves meet in the notch 0.45
            // r above it.
            cairo_move_to(cr, p.x, p.y - r);
            cairo_curve_to(cr, p.x - r * 1.6, p.y + r * 0.1, p.x - r * 0.6, p.y + r * 1.3, p.x, p.y + r * 0.45);
            cairo_curve_to(cr, p.x + r * 0.6, p.y + r * 1.3, p.x + r * 1.6, p.y + r * 0.1, p.x, p.y - r);
            cairo_close_path(cr);
            fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(gemc, 0.55), 1);
            break;
        }
        case 3: bloom(cr, Bloom::Rose, p, r, gemc); break;
        case 4:
            // Large upper wings and small lower ones for both sides are gathered in one path, so a
            // single gradient runs across the whole butterfly.
            for (int s : {-1, 1}) {
                ellipse(cr, p.x + s * r * 0.55, p.y + r * 0.3, r * 0.6, r * 0.5);
                ellipse(cr, p.x + s * r * 0.45, p.y - r * 0.45, r * 0.4, r * 0.35);
            }
            fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(gemc, 0.55), 1);
            break;
        case 5:
            cairo_arc(cr, p.x, p.y, r * 0.6, 0, 2 * M_PI);
            fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 0.9);
            break;
        default: {
            cairo_move_to(cr, p.x, p.y + r);
            cairo_line_to(cr, p.x + r * 0.7, p.y);
            cairo_line_to(cr, p.x, p.y - r);
            cairo_line_to(cr, p.x - r * 0.7, p.y);
            cairo_close_path(cr);
            fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(gemc, 0.55), 1);
            cairo_arc(cr, p.x - r * 0.2, p.y + r * 0.3, r * 0.18, 0, 2 * M_PI);
            set(cr, pal::kWhite, 0.9);
            cairo_fill(cr);
        }
    }
}

// Traces the hairline arc from t = -0.75 to 0.75 in 20 short segments and sets the line width, but
// paints nothing. The caller picks the colour and strokes, which lets the headband stroke the same
// path twice.
void band_path(cairo_t* cr, double lift, double width) {
    cairo_new_path(cr);
    for (int i = 0; i <= 20; ++i) {
        Pt p = on_crown(-0.75 + 1.5 * i / 20.0, lift);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_set_line_width(cr, width);
}

void head_piece(cairo_t* cr, const HeadPiece& h) {
    // The veil goes first so that the piece holding it lies on top.
    if (h.veil) veil(cr, h.kind == Piece::Tiara);
    switch (h.kind) {
        case Piece::Tiara:
        case Piece::Crown: {
            const bool crown = h.kind == Piece::Crown;
            // points rising from a band over the crown
            cairo_new_path(cr);
            // Number of points. It must be odd: index n of the 2n steps is at t = 0, and only odd
            // indices are peaks, so an even count would put a valley in the middle.
            const int n = crown ? 5 : 7;
            for (int i = 0; i <= n * 2; ++i) {
                double t = -0.62 + 1.24 * i / (n * 2.0);
                double mid = 1 - std::abs(t) / 0.62;
                // Odd steps are peaks and even ones valleys. A crown's peaks all rise 34, while a
                // tiara's grow towards the middle: about 12.6 for the outermost and 28 at the
                // centre.
                double hgt = (i % 2) ? (crown ? 34 : 10 + 18 * mid) : 2;
                Pt p = on_crown(t, 4 + hgt);
                cairo_line_to(cr, p.x, p.y);
            }
            // Walks back from right to left along the lower edge, so that closing the path gives a
            // solid band with points instead of a bare zigzag.
            for (int i = 20; i >= 0; --i) {
                Pt p = on_crown(-0.62 + 1.24 * i / 20.0, -2);
                cairo_line_to(cr, p.x, p.y);
            }
            cairo_close_path(cr);
            fill_gradient(cr, lighten(h.metal, 0.45), h.metal, shade(h.metal, 0.55), 1.6);
            for (int i = 1; i < n * 2; i += 2) {
                double t = -0.62 + 1.24 * i / (n * 2.0);
                double mid = 1 - std::abs(t) / 0.62;
                // Repeats the peak formula from the outline above, so that the ornaments sit
                // exactly on the tips. Change the heights in both places.
                Pt p = on_crown(t, 4 + (crown ? 34 : 10 + 18 * mid));
                bool centre = i == n;
                if (h.motif == 0)
                    cairo_arc(cr, p.x, p.y, centre ? 3.6 : 2.4, 0, 2 * M_PI), fill_gradient(cr, pal::kWhite, kPearlW, shade(h.metal, 0.6), 0.8);
                // Plain pieces carry a pearl on the tip and the gem lower down in the metal, at
                // this point. With any other motif the ornament itself sits on the tip and this
                // position is not used.
                Pt g = on_crown(t, crown ? 16 : 6 + 6 * mid);
                motif(cr, h.motif, h.motif ? p : g, centre ? 6.5 : 4.2, h.gem, h.metal);
            }
            if (crown) {
                // The crown's rim is stroked after the points and their gems, which hides the
                // lower edge of the points, and then gets five gems of its own between t = -0.5
                // and 0.5.
                band_path(cr, 2, 7);
                set(cr, shade(h.metal, 0.6));
                cairo_stroke(cr);
                for (int i = 0; i < 5; ++i) motif(cr, 0, on_crown(-0.5 + i * 0.25, 2), 3.4, h.gem, h.metal);
            }
            break;
        }
        case Piece::FlowerCrown: {
            band_path(cr, -2, 4);
            set(cr, shade(kLeaf, 0.7));
            cairo_stroke(cr);
            Dice d(uint32_t(h.gem.r * 100 + h.gem.g * 10));
            for (int i = 0; i < 9; ++i) {
                double t = -0.78 + 1.56 * i / 8.0;
                Pt p = on_crown(t, -2);
                // M_PI / 2 - t * 1.05 is the outward direction on_crown() uses at this t. Leaves
                // lean 0.9 radian to either side of it in turn, so they follow the curve of the
                // head.
                leaf(cr, p, 13, M_PI / 2 - t * 1.05 + (i % 2 ? 0.9 : -0.9));
            }
            for (int i = 0; i < 7; ++i) {
                double t = -0.7 + 1.4 * i / 6.0;
                Pt p = on_crown(t, 0);
                const Rgb col = (i % 2) ? lighten(h.gem, 0.2) : h.gem;
                // A white gem colour selects plain daisies instead of the mix of roses and
                // peonies. The test looks at red and green alone, so a full yellow would count as
                // white too.
                if (h.gem.r > 0.99 && h.gem.g > 0.99)
                    bloom(cr, Bloom::Daisy, p, 9, pal::kWhite);
                else
                    bloom(cr, i % 2 ? Bloom::Rose : Bloom::Peony, p, i == 3 ? 10 : 8, col);
                (void)d;
            }
            break;
        }
        case Piece::Headband: {
            band_path(cr, -4, 9);
            set(cr, shade(h.metal, 0.6));
            // Keeps the path for a second, narrower stroke. The dark 9 under the coloured 6 leaves
            // a rim of 1.5 along both edges.
            cairo_stroke_preserve(cr);
            set(cr, h.metal);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            if (h.motif == 5) {
                for (int i = 0; i <= 14; ++i) motif(cr, 5, on_crown(-0.75 + 1.5 * i / 14.0, -4), 5, h.gem, h.metal);
            } else {
                // a big bow at the side
                Pt b = on_crown(0.45, 2);
                for (int s : {-1, 1}) {
                    cairo_move_to(cr, b.x, b.y);
                    cairo_curve_to(cr, b.x + s * 8, b.y + 16, b.x + s * 22, b.y + 12, b.x + s * 20, b.y);
                    cairo_curve_to(cr, b.x + s * 22, b.y - 12, b.x + s * 8, b.y - 14, b.x, b.y);
                    cairo_close_path(cr);
                    fill_gradient(cr, lighten(h.gem, 0.3), h.gem, shade(h.gem, 0.6), 1.5);
                }
                cairo_arc(cr, b.x, b.y, 5, 0, 2 * M_PI);
                fill_gradient(cr, lighten(h.gem, 0.3), h.gem, shade(h.gem, 0.6), 1.2);
            }
            break;
        }
        case Piece::Comb:
            // flowers or pearls clustered at one side of the head
            for (int i = 0; i < 5; ++i) {
                // Spreads five ornaments from t = 0.4 to 0.8 with lifts of -2 and 6 in turn,
                // giving a staggered cluster instead of a single row.
                Pt p = on_crown(0.4 + i * 0.1, -2 + (i % 2) * 8);
                if (h.motif == 5) {
                    cairo_arc(cr, p.x, p.y, 4.5, 0, 2 * M_PI);
                    fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 1);
                } else {
                    leaf(cr, p, 12, -0.3 + i * 0.4);
                    bloom(cr, Bloom::Rose, p, 7, i % 2 ? lighten(h.gem, 0.25) : h.gem);
                }
            }
            // The pearl comb also gets a row of smaller pearls on the other side, from t = -0.5
            // almost to the top of the head.
            if (h.motif == 5)
                for (int i = 0; i < 5; ++i) {
                    Pt p = on_crown(-0.5 + i * 0.12, 2);
                    cairo_arc(cr, p.x, p.y, 3.4, 0, 2 * M_PI);
                    fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 0.9);
                }
            break;
        case Piece::Vine:
            band_path(cr, -1, 2.4);
            set(cr, h.metal);
            cairo_stroke(cr);
            for (int i = 0; i < 13; ++i) {
                double t = -0.75 + 1.5 * i / 12.0;
                Pt p = on_crown(t, -1);
                leaf(cr, p, 10, M_PI / 2 - t * 1.05 + (i % 2 ? 1.1 : -1.1), h.metal);
                // Adds a pearl at steps 1, 4, 7 and 10, four in all. Each is painted right after
                // its leaf, so the next leaf may overlap it.
                if (i % 3 == 1) motif(cr, 5, p, 5, h.gem, h.metal);
            }
            break;
        case Piece::Clips:
            for (double t : {-0.55, -0.2, 0.25, 0.6}) motif(cr, 4, on_crown(t, -2), 11, h.gem, h.metal);
            break;
    }
}

// ---------------------------------------------------------------- shoes
enum class ShoeKind { Pump, Sandal, Flat, MaryJane, Boot, Platform, Glass, Sneaker, Wedge, Slipper };
struct Shoe {
    ShoeKind kind;
    Rgb colour;
    int deco;  // 0 none, 1 bow, 2 gem, 3 flower, 4 sparkles
};
const Shoe kShoes[15] = {
    {ShoeKind::Pump, hex(0xE8407A), 1},      {ShoeKind::Sandal, hex(0xF2B020), 2},
    {ShoeKind::Flat, hex(0x9A5CE0), 1},      {ShoeKind::MaryJane, hex(0xD8203C), 0},
    {ShoeKind::Boot, hex(0x3C8DE0), 4},      {ShoeKind::Platform, hex(0xF07A2C), 3},
    {ShoeKind::Glass, hex(0x6CC8F0), 4},     {ShoeKind::Sneaker, hex(0xF0449C), 0},
    {ShoeKind::Wedge, hex(0x2FB07A), 3},     {ShoeKind::Pump, hex(0x2D5BC8), 2},
    {ShoeKind::Slipper, hex(0xF05A9A), 3},   {ShoeKind::Sandal, hex(0xC04AD8), 3},
    {ShoeKind::MaryJane, hex(0x14A8B8), 1},  {ShoeKind::Pump, hex(0xE0A820), 4},
    {ShoeKind::Flat, hex(0xF0604A), 2},
};

// Draws one shoe in a frame where +x runs to the toes. `f` is where the foot stands and `s` is 1
// or -1 for the right or left foot. The parts go from the ground up: heel or thick sole, thin
// sole, upper, strap or laces, ornament.
void shoe_one(cairo_t* cr, const Shoe& sh, Pt f, double s) {
    const Rgb c = sh.colour, line = shade(c, 0.6);
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    // Points are scaled first and turned afterwards. Since the mirroring s also flips the sign of
    // the turn, the two shoes are exact mirror images.
    cairo_rotate(cr, s * 0.12);
    cairo_scale(cr, s * 1.2, 1.2);  // toes point outward: +x is outward
    const bool heel = sh.kind == ShoeKind::Pump || sh.kind == ShoeKind::Sandal || sh.kind == ShoeKind::MaryJane ||
                      sh.kind == ShoeKind::Glass || sh.kind == ShoeKind::Boot;
    // Serves as a switch for the thick sole: the code below tests whether it is above zero and
    // takes no distance from it.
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
        // The underside of a wedge stops further forward than a platform's, at -12 instead of -18,
        // so its back slopes more.
        cairo_line_to(cr, sh.kind == ShoeKind::Wedge ? -12 : -18, -14);
        cairo_curve_to(cr, -22, -14, -22, -8, -20, -4);
        cairo_close_path(cr);
        fill_gradient(cr, sh.kind == ShoeKind::Wedge ? hex(0xE9C9A4) : lighten(c, 0.5),
                      sh.kind == ShoeKind::Wedge ? hex(0xD4A77E) : lighten(c, 0.2), line, 1.6);
    }
    // the sole
    cairo_move_to(cr, -19, -3);
    // Painted after the heel and the thick sole, so it covers their top edges and joins them to
    // the upper.
    cairo_curve_to(cr, -8, -6, 14, -7, 25, -4);
    cairo_curve_to(cr, 28, -3, 28, 1, 25, 2);
    cairo_line_to(cr, -19, 2);
    cairo_close_path(cr);
    set(cr, shade(c, 0.55));
    cairo_fill(cr);
    // the upper, over the foot
    auto upper = [&](cairo_t* ct) {
        // Clears whatever is pending and leaves just the upper as the path, because the glass shoe
        // and the other kinds paint it differently afterwards.
        cairo_new_path(ct);
        switch (sh.kind) {
            case ShoeKind::Sandal:
                // a wide band over the toes, a strap round the ankle and one
                // up the back of the heel
                cairo_move_to(ct, 2, 0);
                // The toe band and the two straps are collected in one path, so they are filled
                // together with one gradient.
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
        // The glass fill is translucent, letting the foot show through, and the path is kept so
        // that the same edge can be stroked in near-opaque white.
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
        // The strap is stroked twice along one path: 4 wide in the dark tone, then 2.4 in the
        // shoe's colour, which leaves an outline of 0.8 on each side.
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
        // Lays a white band over the coloured sole painted earlier, so it has to come after it.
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
        case 3: bloom(cr, Bloom::Rose, {13, 9}, 5, lighten(c, 0.35)); break;
        case 4:
            // Three sparkles lie towards the toes and the fourth near the heel. The first element
            // spells out std::pair so that the list's type can be deduced from it.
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
    // The offsets come to 3 to the left for the left foot and 1 to the right for the right one.
    // thumb_draw() repeats the right foot's offset, so keep the two alike.
    shoe_one(cr, sh, {kFootL.x + 5 * -1 + 2, kFootL.y}, -1);
    shoe_one(cr, sh, {kFootR.x - 2 + 3, kFootR.y}, 1);
}

// ---------------------------------------------------------------- gloves, bracelets
enum class Wear { OperaGlove, ShortGlove, LaceGlove, Bangles, Pearls, Charms, Corsage, Cuff, Beads, Bows, Butterfly };
// `colour` is the glove or band itself. `accent` is the trim: the band on a plain glove, the
// hearts on charms, the leaves of a corsage, the gem on a cuff.
struct Bottom {
    Wear kind;
    Rgb colour, accent;
};
const Bottom kBottoms[15] = {
    {Wear::OperaGlove, hex(0xFFFFFF), hex(0xF2C14E)}, {Wear::ShortGlove, hex(0xF07AA8), hex(0xFFFFFF)},
    {Wear::LaceGlove, hex(0xFFFFFF), hex(0xF7A8C4)},  {Wear::Bangles, kGoldM, hex(0xE8407A)},
    {Wear::Pearls, kPearlW, kSilverM},                {Wear::OperaGlove, hex(0xB89AF0), hex(0xFFFFFF)},
    {Wear::Charms, kGoldM, hex(0xE0306A)},            {Wear::Corsage, hex(0xF05A9A), hex(0x4FB06A)},
    {Wear::Cuff, kSilverM, hex(0x3C8DE0)},            {Wear::Beads, hex(0xF04C9A), hex(0xF2C14E)},
    {Wear::ShortGlove, hex(0x6FD3A8), hex(0xFFFFFF)}, {Wear::Bows, hex(0xE8407A), hex(0xFFFFFF)},
    {Wear::OperaGlove, hex(0xF2C14E), hex(0xFFFFFF)}, {Wear::Butterfly, kSilverM, hex(0x9A5CE0)},
    {Wear::LaceGlove, hex(0x8ABEF0), hex(0xFFFFFF)},
};

// A glove covers the hand and the forearm up to `reach` (0 the wrist, 1 the
// elbow, more goes past it).
void glove(cairo_t* cr, const Arm& a, double reach, Rgb c, bool lace) {
    const Pt top{a.wrist.x + (a.elbow.x - a.wrist.x) * reach, a.wrist.y + (a.elbow.y - a.wrist.y) * reach};
    Pt from = top;
    // Past 1 the remainder is measured along the upper arm from the elbow. A reach of 1.35 ends 35
    // percent of the way from elbow to shoulder.
    if (reach > 1) {
        const double k = reach - 1;
        from = {a.elbow.x + (a.shoulder.x - a.elbow.x) * k, a.elbow.y + (a.shoulder.y - a.elbow.y) * k};
    }
    auto shape = [&](cairo_t* ct) {
        if (reach > 1) tube(ct, from, a.elbow, kUpperArmW + 2, kUpperArmW * 0.95);
        tube(ct, reach > 1 ? a.elbow : top, a.wrist, kForearmW + 2, kForearmW * 0.85 + 2);
        forearm_path(ct, a, 1.2);
    };
    const Rgb line = shade(c, 0.62);
    // Outline and fill are assembled on a separate layer, so a lace glove can be made translucent
    // as a whole in one step.
    cairo_push_group(cr);
    shape(cr);
    set(cr, line);
    // The outline is stroked before the fill. The fill then covers the inner half and any lines
    // where the arm pieces overlap, leaving a clean edge 2 wide around the joined shape.
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    shape(cr);
    // Overlapping pieces must add up to one solid shape; the even-odd rule would leave holes where
    // they cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set(cr, c);
    cairo_fill(cr);
    // the forearm only from the glove's top
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    // The alpha applies to the finished layer, so the overlaps of outline and fill do not show
    // through the lace.
    cairo_paint_with_alpha(cr, lace ? 0.82 : 1);
    cairo_restore(cr);
    if (lace) {
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        set(cr, shade(c, 0.8), 0.7);
        cairo_set_line_width(cr, 1);
        // Two sets of slanting lines cross into a net, trimmed by the clip to the glove. The
        // ranges are fixed scene coordinates, so an arm moved outside x 180 to 500 would lose its
        // net there.
        for (double y = 480; y < 760; y += 6) {
            cairo_move_to(cr, 180, y);
            cairo_line_to(cr, 500, y + 40);
            cairo_move_to(cr, 180, y + 40);
            cairo_line_to(cr, 500, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // a soft sheen along the arm
    cairo_move_to(cr, a.wrist.x + (top.x - a.wrist.x) * 0.1 - 4, a.wrist.y + (top.y - a.wrist.y) * 0.1);
    cairo_line_to(cr, a.wrist.x + (top.x - a.wrist.x) * 0.85 - 4, a.wrist.y + (top.y - a.wrist.y) * 0.85);
    set(cr, pal::kWhite, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Point on the forearm, t = 0 at the wrist and 1 at the elbow. The default sits just above the
// wrist, where most bracelets go.
Pt wrist_of(const Arm& a, double t = 0.12) {
    return {a.wrist.x + (a.elbow.x - a.wrist.x) * t, a.wrist.y + (a.elbow.y - a.wrist.y) * t};
}
// Direction from wrist to elbow. Adding a quarter turn gives the direction across the arm, which
// callers use to spread beads and charms.
double arm_angle(const Arm& a) { return std::atan2(a.elbow.y - a.wrist.y, a.elbow.x - a.wrist.x); }

// Draws a flat band across the forearm at t. In the turned frame x runs along the arm, so w is the
// band's width and the longer side, 1.24 times kForearmW, spans the arm.
void band_round(cairo_t* cr, const Arm& a, double t, double w, Rgb c) {
    Pt p = wrist_of(a, t);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, arm_angle(a));
    rounded_rect(cr, -w / 2, -kForearmW * 0.62, w, kForearmW * 1.24, w / 2);
    cairo_restore(cr);
    fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.58), 1.4);
}

void bracelet_dots(cairo_t* cr, const Arm& a, double t, double r, const std::vector<Rgb>& cols) {
    Pt p = wrist_of(a, t);
    const double ang = arm_angle(a) + M_PI / 2;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // Spaces six beads evenly across the arm from -0.55 to 0.55, which is 0.22 apart, in units
        // of 1.05 times kForearmW.
        double u = -0.55 + 1.1 * i / (n - 1);
        Pt q{p.x + std::cos(ang) * u * kForearmW * 1.05, p.y + std::sin(ang) * u * kForearmW * 1.05};
        cairo_arc(cr, q.x, q.y, r, 0, 2 * M_PI);
        // Colours repeat in order: with four, the beads take 0, 1, 2, 3, 0, 1. The list must hold
        // at least one colour, as the remainder by zero is undefined.
        Rgb c = cols[i % cols.size()];
        fill_gradient(cr, lighten(c, 0.45), c, shade(c, 0.6), 0.9);
    }
}

void bottom(cairo_t* cr, const Bottom& b) {
    // Loops over the addresses of the two arms rather than copies, because the corsage below
    // compares the address to tell which arm it is on.
    for (const Arm* a : {&kArmL, &kArmR}) {
        switch (b.kind) {
            case Wear::OperaGlove:
                glove(cr, *a, 1.35, b.colour, false);
                band_round(cr, *a, 0.1, 5, b.accent);
                break;
            case Wear::ShortGlove:
                glove(cr, *a, 0.28, b.colour, false);
                // The band uses the same 0.28 as the glove's reach, which places it at the glove's
                // top. Change both together.
                band_round(cr, *a, 0.28, 5, b.accent);
                break;
            case Wear::LaceGlove: glove(cr, *a, 0.7, b.colour, true); break;
            case Wear::Bangles:
                // The middle bangle is picked out by comparing t with 0.22. This works because the
                // list holds the identical literal, so a new position must be entered in both
                // places.
                for (double t : {0.1, 0.22, 0.34}) band_round(cr, *a, t, 4, t == 0.22 ? b.accent : b.colour);
                break;
            case Wear::Pearls:
                bracelet_dots(cr, *a, 0.12, 3, {b.colour});
                bracelet_dots(cr, *a, 0.24, 2.6, {b.colour});
                break;
            case Wear::Charms: {
                band_round(cr, *a, 0.12, 3, b.colour);
                Pt p = wrist_of(*a, 0.12);
                for (int s : {-1, 1}) {
                    double ang = arm_angle(*a) + M_PI / 2;
                    // The hearts sit 8 to either side across the arm and 5 lower in the scene, so
                    // they seem to hang from the band whatever the arm's slant.
                    Pt q{p.x + std::cos(ang) * s * 8, p.y + std::sin(ang) * s * 8 - 5};
                    motif(cr, 2, q, 4, b.accent, b.colour);
                }
                break;
            }
            case Wear::Corsage:
                band_round(cr, *a, 0.12, 5, pal::kWhite);
                // Both wrists get the white band, but the flowers go on the left arm alone, which
                // is also the arm the thumbnail shows.
                if (a == &kArmL) {
                    Pt p = wrist_of(*a, 0.16);
                    for (double ang : {0.3, 1.6, 3.2, 4.6}) leaf(cr, p, 14, ang, b.accent);
                    bloom(cr, Bloom::Rose, p, 9, b.colour);
                    bloom(cr, Bloom::Puff, {p.x + 8, p.y - 6}, 5, lighten(b.colour, 0.3));
                }
                break;
            case Wear::Cuff: {
                band_round(cr, *a, 0.18, 12, b.colour);
                Pt p = wrist_of(*a, 0.18);
                motif(cr, 0, p, 4.5, b.accent, b.colour);
                break;
            }
            case Wear::Beads:
                bracelet_dots(cr, *a, 0.1, 2.8, {b.colour, b.accent, hex(0x5CCB9A), hex(0x3C8DE0)});
                bracelet_dots(cr, *a, 0.22, 2.8, {b.accent, hex(0x9A5CE0), b.colour});
                break;
            case Wear::Bows: {
                band_round(cr, *a, 0.12, 5, b.colour);
                Pt p = wrist_of(*a, 0.12);
                for (int s : {-1, 1}) ellipse(cr, p.x + s * 6, p.y, 6, 4);
                fill_gradient(cr, lighten(b.colour, 0.3), b.colour, shade(b.colour, 0.6), 1.2);
                cairo_arc(cr, p.x, p.y, 2.6, 0, 2 * M_PI);
                fill_gradient(cr, pal::kWhite, b.accent, shade(b.colour, 0.6), 1);
                break;
            }
            case Wear::Butterfly:
                band_round(cr, *a, 0.12, 3, b.colour);
                motif(cr, 4, wrist_of(*a, 0.12), 7, b.accent, b.colour);
                break;
        }
    }
}

// Most thumbnails frame one region; a veil needs a taller one.
template <class T>
Region thumb_region(const T&, Region r) {
    return r;
}
// Being an ordinary function, this wins over the template for head pieces. The taller frame
// reaches down to 660, which takes in a short veil's hem at 690 but cuts a long one, whose hem is
// at 560.
Region thumb_region(const HeadPiece& h, Region r) { return h.veil ? Region{246, 660, 490, 1004} : r; }

// A thumbnail shows the item as worn, except a pair of shoes, of which one
// shoe shows large.
template <class T>
void thumb_draw(cairo_t* cr, const T& it, void (*draw)(cairo_t*, const T&)) {
    draw(cr, it);
}
// Chosen over the template for shoes. It ignores the draw function passed in, which would paint
// the pair, and draws the right shoe alone.
void thumb_draw(cairo_t* cr, const Shoe& it, void (*)(cairo_t*, const Shoe&)) {
    shoe_one(cr, it, {kFootR.x + 1, kFootR.y}, 1);
}

// Registers the items of one table, numbered from 1 while the rows count from 0. The table is
// taken as a reference to an array of exactly 15, so one of another size does not compile.
// `under`, if given, paints a backdrop in the thumbnail only.
template <class T>
void numbered(Catalog& cat, const char* pattern, const char* thumb, const T (&table)[15], Region r,
              void (*draw)(cairo_t*, const T&), Rgb (*card)(const T&), void (*under)(cairo_t*) = nullptr) {
    for (int n = 1; n <= 15; ++n) {
        const T& it = table[n - 1];
        // The callbacks hold a reference to the table row, not a copy. That relies on the tables
        // living at namespace scope for the whole run; a local table could be gone by the time a
        // picture is drawn.
        add_worn_item(
            cat, pattern, thumb, n, thumb_region(it, r), card(it), [&it, draw](cairo_t* cr) { draw(cr, it); },
            [&it, draw, under](cairo_t* cr) {
                if (under) under(cr);
                thumb_draw(cr, it, draw);
            });
    }
}

}  // namespace

void add_accessories(Catalog& cat) {
    cat.section("dressup_bouquets", kSource);
    // The item type is written out so that the lambda can convert to a plain function pointer.
    // Left to deduction, the template would not accept it, and a lambda with captures would not
    // convert at all.
    numbered<Bouquet>(cat, "dressup_bag_%d.png", "dressup_bag_thumb_%d.png", kBouquets, {300, 340, 470, 650}, bouquet,
                      [](const Bouquet& b) { return lighten(b.colour, 0.3); });
    cat.section("dressup_head_pieces", kSource);
    numbered<HeadPiece>(cat, "dressup_cap_%d.png", "dressup_cap_thumb_%d.png", kHeadPieces, {280, 790, 456, 1004},
                        head_piece, [](const HeadPiece&) { return pal::kLavender; }, [](cairo_t* cr) {
                            // a head with brown hair to show the piece on
                            const Rgb skin = girl(2).skin, hair = hex(0x8B4A2B);
                            head_outline(cr);
                            fill_gradient(cr, skin, shade(skin, 0.95), shade(skin, 0.62), 2.5);
                            cairo_save(cr);
                            cairo_translate(cr, kCx, 858);
                            cairo_scale(cr, 74, 104);
                            // Draws the hair's upper edge as an arc of a unit circle stretched to
                            // 74 by 104, running a little below the middle on both sides. The
                            // stretch is undone before painting, so the outline keeps an even
                            // width.
                            cairo_arc(cr, 0, 0, 1, -0.1, M_PI + 0.1);
                            cairo_restore(cr);
                            // The fringe returns in two curves through (kCx, 908). Their control
                            // points are fixed numbers mirrored about x = 368, so they would not
                            // follow a change of kCx.
                            cairo_curve_to(cr, 310, 890, 340, 908, kCx, 908);
                            // Ends on the arc's first point, worked out in scene units: 0.1 radian
                            // below the middle on the right. The path then closes without an extra
                            // edge.
                            cairo_curve_to(cr, 396, 908, 426, 890, kCx + 74 * std::cos(0.1), 858 - 104 * std::sin(0.1));
                            cairo_close_path(cr);
                            fill_gradient(cr, lighten(hair, 0.15), shade(hair, 0.85), shade(hair, 0.6), 2.5);
                            // a happy face under it
                            for (Pt e : {kBodyEyeL, kBodyEyeR}) {
                                ellipse(cr, e.x, e.y, 4.5, 6);
                                set(cr, kLashes);
                                cairo_fill(cr);
                                cairo_arc(cr, e.x - 1.4, e.y + 2, 1.6, 0, 2 * M_PI);
                                set(cr, pal::kWhite);
                                cairo_fill(cr);
                            }
                            cairo_move_to(cr, kCx - 9, 804);
                            cairo_curve_to(cr, kCx - 4, 797, kCx + 4, 797, kCx + 9, 804);
                            set(cr, shade(skin, 0.5));
                            cairo_set_line_width(cr, 2.4);
                            cairo_stroke(cr);
                            soft_spot(cr, du::kCheekL.x, du::kCheekL.y, 10, 7, pal::kRose, 0.4);
                            soft_spot(cr, du::kCheekR.x, du::kCheekR.y, 10, 7, pal::kRose, 0.4);
                        });
    cat.section("dressup_shoes", kSource);
    numbered<Shoe>(cat, "dressup_shoes_%d.png", "dressup_shoes_thumb_%d.png", kShoes, {400, 34, 470, 118}, shoes,
                   [](const Shoe& s) { return lighten(s.colour, 0.3); });
    cat.section("dressup_gloves", kSource);
    // The frame covers part of the left forearm only, so the backdrop paints just that arm
    // although bottom() dresses both.
    numbered<Bottom>(cat, "dressup_bottom_%d.png", "dressup_bottom_thumb_%d.png", kBottoms, {200, 590, 300, 730},
                     bottom, [](const Bottom&) { return pal::kSky; }, [](cairo_t* cr) {
                         // a soft arm to show the glove or bracelet on
                         const Rgb skin = girl(1).skin;
                         forearm_path(cr, kArmL, 0);
                         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                         fill_gradient(cr, skin, shade(skin, 0.95), shade(skin, 0.62), 2.5);
                     });
}

}  // namespace art::du
