// The makeup level's items as plain data: what each numbered hair style,
// iris, lash style, brow, eye shadow, blush, lip colour, pair of earrings and
// necklace looks like. The close-up pictures, their thumbnails and the
// dress-up level's full-body twins all read these tables, so that a choice
// made in the makeup level is recognisable on the bride later.
//
// Item n (1..15) of a family is entry n - 1 of its table (use item()).
// Number 0 means "none" for eye shadow, blush, earrings and necklaces.
// Colours of the families the hue slider recolours (irises, eye shadows,
// blushes, lips) are saturated on purpose: a hue turn of a grey or pale
// colour shows no change.
#pragma once

#include <algorithm>
#include <cstddef>

#include "art.h"
#include "catalogue/MakeUp.h"

namespace art::makeup {

inline constexpr int kItemCount = catalogue::makeup::kItems;

template <class T, std::size_t N>
constexpr const T& item(const T (&table)[N], int n) {
  return table[std::clamp(n, 1, int(N)) - 1];
}

// Metals and a few shared tones.
inline constexpr Rgb kGoldMetal = hex(0xF2C14E), kSilver = hex(0xC9D3E0), kRoseGold = hex(0xE8A08A),
                     kPearl = hex(0xFFF3EA);

// ---------------------------------------------------------------- hair
// Each style differs in silhouette; `accent` is its ribbon, ties, clips or
// flowers.
// clang-format off
enum class HairCut {
    Bob,           // chin-length, rounded, straight fringe line at the temples
    LongStraight,  // sleek, falls to the shoulders, centre parting
    Waves,         // long, loose S-waves to the shoulders
    HighBun,       // everything up in a round bun on the crown, with a ribbon
    Ponytail,      // high tail swinging out to the right, tie at its root
    Braids,        // two plaits over the shoulders, ties at the ends
    Curls,         // a round cloud of curls, shoulder length
    Pixie,         // short cap, side-swept fringe, ears free
    SidePart,      // deep side parting, a big sweep over one side, long
    SpaceBuns,     // two small buns on top, short locks at the nape
    HalfUp,        // long hair, the top part tied back with a bow
    Fishtail,      // one plait over the left shoulder
    Bangs,         // straight blunt fringe, long straight sides
    AfroPuff,      // one big round puff on top with a headband
    FlowerUpdo,    // soft updo at the back of the head with flowers
};
// clang-format on
struct HairItem {
  const char* name;
  HairCut cut;
  Rgb colour;
  Rgb accent;
};
// clang-format off
inline constexpr HairItem kHair[kItemCount] = {
    {"chestnut bob", HairCut::Bob, hex(0x8B4A2B), hex(0xE86A9A)},
    {"honey long straight", HairCut::LongStraight, hex(0xE0A24E), hex(0xC9B6F2)},
    {"auburn waves", HairCut::Waves, hex(0xB5532E), hex(0xF2C14E)},
    {"dark brown high bun", HairCut::HighBun, hex(0x4A2A1C), hex(0xE86A9A)},
    {"strawberry ponytail", HairCut::Ponytail, hex(0xD9774A), hex(0x6FD3A8)},
    {"black braids", HairCut::Braids, hex(0x2E1B16), hex(0xF7A8C4)},
    {"copper curls", HairCut::Curls, hex(0xC46A2C), hex(0xF2C14E)},
    {"pink pixie", HairCut::Pixie, hex(0xE8729E), hex(0xF2C14E)},
    {"platinum side part", HairCut::SidePart, hex(0xEBCB86), hex(0x7FB8F0)},
    {"lavender space buns", HairCut::SpaceBuns, hex(0x9C7FD9), hex(0xF7A8C4)},
    {"light brown half-up", HairCut::HalfUp, hex(0xA86B3C), hex(0xE86A9A)},
    {"golden fishtail", HairCut::Fishtail, hex(0xD8A03A), hex(0x6FD3A8)},
    {"black bangs", HairCut::Bangs, hex(0x231614), hex(0xE8465A)},
    {"dark afro puff", HairCut::AfroPuff, hex(0x3A2218), hex(0xF2C14E)},
    {"brown flower updo", HairCut::FlowerUpdo, hex(0x6B3A22), hex(0xF7A8C4)},
};
// clang-format on

// ---------------------------------------------------------------- irises
// A pattern inside the iris, so that two items differ in more than colour.
enum class IrisLook {
  Plain,    // soft radial shading
  Rays,     // fine lighter rays from the pupil
  Ring,     // a dark outer ring and a light inner ring
  Sparkle,  // an extra star-shaped highlight
  Heart,    // the big highlight is a heart
  Flower,   // a lighter flower of petals round the pupil
};
struct IrisItem {
  const char* name;
  Rgb colour;
  IrisLook look;
};
// clang-format off
inline constexpr IrisItem kIris[kItemCount] = {
    {"warm brown", hex(0x9A5524), IrisLook::Plain},
    {"sky blue", hex(0x3C8DE0), IrisLook::Rays},
    {"emerald", hex(0x2FA35A), IrisLook::Ring},
    {"violet", hex(0x8A4FD0), IrisLook::Sparkle},
    {"olive hazel", hex(0x86762A), IrisLook::Rays},
    {"teal", hex(0x1FA3A3), IrisLook::Heart},
    {"amber", hex(0xE08A1E), IrisLook::Ring},
    {"rose", hex(0xD8457A), IrisLook::Heart},
    {"ocean", hex(0x2D5BC8), IrisLook::Plain},
    {"lime", hex(0x6DB52A), IrisLook::Sparkle},
    {"coral", hex(0xE8603C), IrisLook::Flower},
    {"aqua", hex(0x22B4DA), IrisLook::Rays},
    {"orchid", hex(0xC040C0), IrisLook::Flower},
    {"gold", hex(0xE8B81E), IrisLook::Heart},
    {"periwinkle", hex(0x6F7CE6), IrisLook::Flower},
};
// clang-format on

// ---------------------------------------------------------------- lashes
// Lengths in design units of the close-up face (divide by about 4 for the
// full-body eye line). The closed-eye twin hangs the same lashes down from
// the closed lid.
struct LashItem {
  const char* name;
  int count;      // lashes on the upper lid
  double length;  // of the longest lash
  double curl;    // 0 straight .. 1 strongly curled
  double spread;  // part of the lid carrying lashes, from the outer corner: 0.4 .. 1
  double line;    // thickness of the lash line
  double wing;    // length of a cat-eye flick at the outer corner, 0 for none
  int lower;      // lashes under the eye
  Rgb colour;
};
// clang-format off
inline constexpr LashItem kLash[kItemCount] = {
    {"soft natural", 3, 11, 0.3, 0.45, 4, 0, 0, hex(0x3A1E2E)},
    {"doll", 9, 22, 0.8, 1.0, 6, 0, 4, hex(0x2A1622)},
    {"cat wing", 5, 16, 0.5, 0.6, 7, 26, 0, hex(0x1E1020)},
    {"flutter", 6, 34, 1.0, 0.9, 5, 0, 3, hex(0x3A1E2E)},
    {"sweet", 9, 15, 0.7, 1.0, 6, 0, 0, hex(0x3A1E2E)},
    {"bold", 6, 20, 0.5, 0.9, 10, 10, 0, hex(0x1E1020)},
    {"spiky", 11, 18, 0.1, 1.0, 5, 0, 5, hex(0x2A1622)},
    {"wispy", 14, 22, 0.2, 1.0, 3, 0, 6, hex(0x4A2A38)},
    {"plum", 6, 20, 0.7, 0.7, 6, 12, 0, hex(0x7A2E6A)},
    {"long corner", 4, 36, 0.8, 0.35, 7, 14, 0, hex(0x2A1622)},
    {"navy", 7, 20, 0.6, 0.8, 6, 0, 3, hex(0x24346E)},
    {"dramatic", 10, 28, 0.8, 1.0, 8, 18, 4, hex(0x140A14)},
    {"brown", 6, 16, 0.5, 0.7, 5, 0, 2, hex(0x6A3E28)},
    {"feather", 9, 28, 0.9, 0.75, 5, 30, 0, hex(0x3A1E2E)},
    {"pink tips", 7, 22, 0.7, 0.8, 6, 0, 3, hex(0xC23C7E)},
};
// clang-format on

// ---------------------------------------------------------------- brows
// Shape in design units of the close-up face, measured along a brow from its
// inner end (towards the nose) to its outer end.
struct BrowItem {
  const char* name;
  double length;   // about 110
  double thick;    // at the thickest point
  double arch;     // how high the peak rises above the line joining the ends
  double peak;     // where the peak lies, 0 inner .. 1 outer
  double tilt;     // the outer end above (+) or below (-) the inner end
  double taper;    // thickness at the outer end, as a part of `thick`
  bool feathered;  // drawn as soft hair strokes instead of one shape
  Rgb colour;
};
// clang-format off
inline constexpr BrowItem kBrow[kItemCount] = {
    {"soft arch", 110, 15, 10, 0.62, 0, 0.35, false, hex(0x6A3E28)},
    {"straight", 104, 14, 2, 0.5, 2, 0.6, false, hex(0x5A3222)},
    {"high arch", 112, 13, 20, 0.66, -2, 0.3, false, hex(0x4A2A1C)},
    {"round", 100, 12, 22, 0.5, -10, 0.6, false, hex(0x9A5A30)},
    {"bold", 114, 22, 10, 0.6, 0, 0.45, false, hex(0x2E1B16)},
    {"thin", 108, 7, 12, 0.6, 0, 0.4, false, hex(0x5A3222)},
    {"feathered", 112, 18, 10, 0.6, 2, 0.4, true, hex(0x6A3E28)},
    {"lifted", 110, 14, 8, 0.7, 10, 0.35, false, hex(0x4A2A1C)},
    {"blonde", 108, 15, 10, 0.6, 0, 0.4, false, hex(0xC08A4A)},
    {"auburn", 110, 16, 12, 0.62, 0, 0.4, false, hex(0x9A4A26)},
    {"short", 86, 16, 8, 0.55, 0, 0.55, false, hex(0x4A2A1C)},
    {"angled", 112, 15, 16, 0.72, 0, 0.25, false, hex(0x3A2218)},
    {"black feathered", 110, 17, 12, 0.62, 0, 0.4, true, hex(0x231614)},
    {"gentle", 104, 11, 6, 0.55, -3, 0.5, false, hex(0x8A5A38)},
    {"tapered wing", 118, 19, 10, 0.8, 8, 0.2, false, hex(0x3A2218)},
};

// ---------------------------------------------------------------- eye shadow
enum class ShadowLook {
    Lid,      // an even wash over the upper lid
    Smoky,    // deep at the lash line, soft up to the crease
    Wing,     // swept up and out at the outer corner
    TwoTone,  // `colour` at the inner half, `second` at the outer half
    Glitter,  // a wash with sparkling dots
    Halo,     // deep at both corners, light in the middle
};
// clang-format on
struct ShadowItem {
  const char* name;
  Rgb colour;
  Rgb second;
  ShadowLook look;
};
// clang-format off
inline constexpr ShadowItem kShadow[kItemCount] = {
    {"pink", hex(0xE8508C), hex(0xE8508C), ShadowLook::Lid},
    {"violet smoke", hex(0x8A3FC8), hex(0x8A3FC8), ShadowLook::Smoky},
    {"blue wing", hex(0x2F7FE0), hex(0x2F7FE0), ShadowLook::Wing},
    {"peach and rose", hex(0xF08A3C), hex(0xD8407A), ShadowLook::TwoTone},
    {"gold glitter", hex(0xE0A020), hex(0xE0A020), ShadowLook::Glitter},
    {"green halo", hex(0x2FB060), hex(0x2FB060), ShadowLook::Halo},
    {"teal", hex(0x14A8A8), hex(0x14A8A8), ShadowLook::Lid},
    {"plum smoke", hex(0xA02A78), hex(0xA02A78), ShadowLook::Smoky},
    {"coral wing", hex(0xF0584A), hex(0xF0584A), ShadowLook::Wing},
    {"aqua and violet", hex(0x28B8D8), hex(0x9048D8), ShadowLook::TwoTone},
    {"rose glitter", hex(0xE04890), hex(0xE04890), ShadowLook::Glitter},
    {"bronze halo", hex(0xB8682A), hex(0xB8682A), ShadowLook::Halo},
    {"lilac", hex(0xB068E0), hex(0xB068E0), ShadowLook::Lid},
    {"emerald wing", hex(0x1E9A50), hex(0x1E9A50), ShadowLook::Wing},
    {"sunset", hex(0xF0B020), hex(0xF04A6A), ShadowLook::TwoTone},
};
// clang-format on

// ---------------------------------------------------------------- blush
enum class BlushLook {
  Round,  // a soft round spot on the apple of the cheek
  Oval,   // a wider oval
  Sweep,  // a long stroke up towards the temple
  Heart,  // a soft heart
  Star,   // a soft spot with a little star
  Dots,   // three small dots, like a doll's
  Glow,   // a big faint glow with a brighter core
};
struct BlushItem {
  const char* name;
  Rgb colour;
  BlushLook look;
};
// clang-format off
inline constexpr BlushItem kBlush[kItemCount] = {
    {"rosy", hex(0xF0508A), BlushLook::Round},
    {"peach", hex(0xF5803C), BlushLook::Oval},
    {"berry sweep", hex(0xD0306A), BlushLook::Sweep},
    {"pink hearts", hex(0xF0488A), BlushLook::Heart},
    {"coral star", hex(0xF0604A), BlushLook::Star},
    {"doll dots", hex(0xE84070), BlushLook::Dots},
    {"plum glow", hex(0xB8388A), BlushLook::Glow},
    {"apricot", hex(0xF09838), BlushLook::Round},
    {"raspberry oval", hex(0xD82858), BlushLook::Oval},
    {"lilac hearts", hex(0xB060E0), BlushLook::Heart},
    {"sunny sweep", hex(0xF0A828), BlushLook::Sweep},
    {"rose star", hex(0xE8508C), BlushLook::Star},
    {"violet dots", hex(0x9848D0), BlushLook::Dots},
    {"warm glow", hex(0xE8683A), BlushLook::Glow},
    {"candy round", hex(0xF040B0), BlushLook::Round},
};

// ---------------------------------------------------------------- lips
// Every shape keeps the small smiling mouth line at the lips' centre.
enum class LipShape {
    Classic,  // soft cupid's bow, fuller lower lip
    Full,     // big and round
    Heart,    // a little heart
    Bow,      // a sharp cupid's bow, small
    Pout,     // short and plump
    Wide,     // a wide smile
    Thin,     // slim lines
    Ombre,    // `second` in the middle, `colour` at the edges
    Glossy,   // a big shine on both lips
};
// clang-format on
struct LipItem {
  const char* name;
  Rgb colour;
  Rgb second;
  LipShape shape;
};
// clang-format off
inline constexpr LipItem kLips[kItemCount] = {
    {"rose classic", hex(0xE03C72), hex(0xE03C72), LipShape::Classic},
    {"red full", hex(0xD8202E), hex(0xD8202E), LipShape::Full},
    {"pink heart", hex(0xF04C9A), hex(0xF04C9A), LipShape::Heart},
    {"coral bow", hex(0xF05A3C), hex(0xF05A3C), LipShape::Bow},
    {"berry pout", hex(0xB01E5A), hex(0xB01E5A), LipShape::Pout},
    {"peach smile", hex(0xF08040), hex(0xF08040), LipShape::Wide},
    {"plum thin", hex(0x8A2470), hex(0x8A2470), LipShape::Thin},
    {"cherry ombre", hex(0xC01838), hex(0xF84A7A), LipShape::Ombre},
    {"candy gloss", hex(0xF0449C), hex(0xF0449C), LipShape::Glossy},
    {"violet classic", hex(0x9A3CC8), hex(0x9A3CC8), LipShape::Classic},
    {"orange full", hex(0xF06A1C), hex(0xF06A1C), LipShape::Full},
    {"ruby heart", hex(0xC8142C), hex(0xC8142C), LipShape::Heart},
    {"fuchsia pout", hex(0xE0209A), hex(0xE0209A), LipShape::Pout},
    {"sunset ombre", hex(0xE83C28), hex(0xF8A020), LipShape::Ombre},
    {"cherry gloss", hex(0xD01C40), hex(0xD01C40), LipShape::Glossy},
};
// clang-format on

// ---------------------------------------------------------------- earrings
enum class EarringKind {
  Stud,        // a round gem on the lobe
  Hoop,        // a big ring
  PearlDrop,   // a pearl hanging from a short chain
  Heart,       // a heart hanging from the lobe
  Star,        // a star on a short chain
  Flower,      // a flower stud
  Chandelier,  // a fan of gems
  Tassel,      // a soft tassel
  Crescent,    // a moon hanging
  Bow,         // a bow stud with a pearl below
  Butterfly,   // a butterfly on a chain
  Cherry,      // two cherries
  Triangle,    // a triangle gem
  LongDrop,    // a long chain with a teardrop gem
  DoubleHoop,  // two small rings, one inside the other
};
struct EarringItem {
  const char* name;
  EarringKind kind;
  Rgb metal;
  Rgb gem;
};
// clang-format off
inline constexpr EarringItem kEarring[kItemCount] = {
    {"pink studs", EarringKind::Stud, kGoldMetal, hex(0xF04C9A)},
    {"gold hoops", EarringKind::Hoop, kGoldMetal, kGoldMetal},
    {"pearl drops", EarringKind::PearlDrop, kGoldMetal, kPearl},
    {"ruby hearts", EarringKind::Heart, kSilver, hex(0xE03050)},
    {"gold stars", EarringKind::Star, kGoldMetal, hex(0xF8D04A)},
    {"daisy studs", EarringKind::Flower, kGoldMetal, pal::kWhite},
    {"blue chandeliers", EarringKind::Chandelier, kSilver, hex(0x3C8DE0)},
    {"mint tassels", EarringKind::Tassel, kGoldMetal, hex(0x5CCB9A)},
    {"silver moons", EarringKind::Crescent, kSilver, hex(0xDDE6F2)},
    {"pink bows", EarringKind::Bow, kRoseGold, hex(0xF07AA8)},
    {"violet butterflies", EarringKind::Butterfly, kSilver, hex(0x9A5CE0)},
    {"cherries", EarringKind::Cherry, hex(0x4EA04A), hex(0xE0263A)},
    {"emerald triangles", EarringKind::Triangle, kGoldMetal, hex(0x28A860)},
    {"sapphire drops", EarringKind::LongDrop, kSilver, hex(0x2D5BC8)},
    {"rose gold double hoops", EarringKind::DoubleHoop, kRoseGold, kRoseGold},
};
// clang-format on

// ---------------------------------------------------------------- necklaces
enum class NecklaceKind {
  Pearls,        // one strand of pearls
  HeartPendant,  // a fine chain with a heart
  Choker,        // a velvet band with a gem
  Beads,         // a strand of rainbow beads
  StarPendant,   // a chain with a star
  Flowers,       // a chain of little flowers
  Locket,        // a round locket
  DoublePearls,  // two strands of pearls
  GemCollar,     // a row of gems round the neck
  BowChoker,     // a ribbon with a bow
  Crescent,      // a chain with a moon
  Teardrop,      // a chain with a big teardrop gem
  Butterfly,     // a chain with a butterfly
  Shells,        // little shells on a cord
  Layered,       // three fine chains, each with a small gem
};
struct NecklaceItem {
  const char* name;
  NecklaceKind kind;
  Rgb metal;
  Rgb gem;
};
// clang-format off
inline constexpr NecklaceItem kNecklace[kItemCount] = {
    {"pearl strand", NecklaceKind::Pearls, kGoldMetal, kPearl},
    {"ruby heart", NecklaceKind::HeartPendant, kGoldMetal, hex(0xE03050)},
    {"lavender choker", NecklaceKind::Choker, hex(0x9C7FD9), hex(0xF2C14E)},
    {"rainbow beads", NecklaceKind::Beads, kGoldMetal, hex(0xF04C9A)},
    {"gold star", NecklaceKind::StarPendant, kGoldMetal, hex(0xF8D04A)},
    {"daisy chain", NecklaceKind::Flowers, hex(0x5CB85C), pal::kWhite},
    {"gold locket", NecklaceKind::Locket, kGoldMetal, hex(0xF07AA8)},
    {"double pearls", NecklaceKind::DoublePearls, kSilver, kPearl},
    {"sapphire collar", NecklaceKind::GemCollar, kSilver, hex(0x3C6FE0)},
    {"pink bow choker", NecklaceKind::BowChoker, hex(0xF07AA8), hex(0xF07AA8)},
    {"silver moon", NecklaceKind::Crescent, kSilver, hex(0xDDE6F2)},
    {"emerald drop", NecklaceKind::Teardrop, kGoldMetal, hex(0x28A860)},
    {"blue butterfly", NecklaceKind::Butterfly, kSilver, hex(0x3CA8E0)},
    {"seashells", NecklaceKind::Shells, hex(0xC89A6A), hex(0xFBD8C8)},
    {"layered gold", NecklaceKind::Layered, kGoldMetal, hex(0xE03C72)},
};
// clang-format on

}  // namespace art::makeup
