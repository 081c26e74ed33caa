// The dress-up level's full-length girl: one body for all three girls, so
// that every gown, shoe, glove and hair style fits each of them. Everything
// is drawn in design units (call design_space with kBody first); the numbers
// below add detail to the full-body table of geometry.h.
#pragma once

#include <functional>

#include "art.h"
#include "catalogue/DressUp.h"
#include "makeup_items.h"

namespace art::du {
using geo::Pt;

inline constexpr double kCx = geo::kBodyCentreX;

// The screen that names these pictures.
inline constexpr const char* kSource = "Classes/DressUpScene.cpp";

// Head: a big round skull above full round cheeks and a broad round chin,
// about a quarter of her height; the face is drawn large (the close-up's big
// eyes, a clear smile) so that makeup reads on the photo. The ears stand out
// at the sides of the cheeks, their lobes above the jaw where earrings hang.
inline constexpr Pt kSkull{368, 866};
inline constexpr double kSkullRx = (geo::kBodyFaceRight - geo::kBodyFaceLeft) / 2;
inline constexpr double kSkullRy = geo::kBodyHeadTopY - 866;
inline constexpr double kHairlineY = 912;
// Eyes, lids, lashes and eye shadows are drawn in eye units round each eye's
// centre (kEyeW wide) and shown kEyeScale times larger (eye_space).
inline constexpr double kEyeW = 32, kEyeTop = 12.5, kEyeBottom = 9;
inline constexpr double kIrisR = 9.5;
inline constexpr double kEyeScale = 1.3;
inline constexpr Pt kBrowL{336, 884}, kBrowR{400, 884};
inline constexpr Pt kEarL = geo::kBodyEarL, kEarR = geo::kBodyEarR;
inline constexpr double kEarRx = 12, kEarRy = 19;
inline constexpr Pt kLobeL{282, 806}, kLobeR{454, 806};
inline constexpr Pt kNoseTip{368, 820};
inline constexpr Pt kCheekL{325, 813}, kCheekR{411, 813};

// Neck and torso: a short neck under the chin.
inline constexpr double kNeckL = 348, kNeckR = 388, kNeckBottomY = 712;
inline constexpr double kChestY = 680, kChestHalf = 62;
inline constexpr double kWaistHalf = 45, kHipHalf = 57;
inline constexpr double kSlipTopY = 668, kSlipHemY = 352;

// Arms: joints, widths. Both arms hang relaxed with the elbows a little out,
// and both mitten hands meet in front at the waist, round the bouquet's
// stems.
struct Arm {
  Pt shoulder, elbow, wrist, hand;
};
inline constexpr Arm kArmL{{306, 700}, {280, 614}, {326, 560}, {346, 548}};
inline constexpr Arm kArmR{{430, 700}, {456, 614}, {410, 560}, {390, 548}};
inline constexpr double kUpperArmW = 42, kForearmW = 38, kHandR = 20;

// Legs: hips to ankles, standing straight with round knees.
struct Leg {
  Pt hip, knee, ankle;
};
inline constexpr Leg kLegL{{344, 480}, {342, 282}, {342, 100}};
inline constexpr Leg kLegR{{392, 480}, {394, 282}, {394, 100}};
inline constexpr double kThighW = 62, kKneeW = 46, kAnkleW = 32;
inline constexpr Pt kFootL{340, 62}, kFootR{396, 62};
// A foot seen from the front: a round oval kFootRx x kFootRy at its point,
// the toes at its lower edge; shoes are drawn in the same frame.
inline constexpr double kFootRx = 21, kFootRy = 16;

// Scales the drawing by k round c; eye_space is the eye units round an eye.
void around(cairo_t* cr, Pt c, double k);
inline void eye_space(cairo_t* cr, Pt c) { around(cr, c, kEyeScale); }
// The lips, brows and blush are drawn at these scales round their centres.
inline constexpr double kLipScale = 1.35, kBrowScale = 1.25, kBlushScale = 1.35;

// Paths (not filled).
void head_outline(cairo_t* cr);
void eye_opening(cairo_t* cr, Pt c, double grow = 0);
void forearm_path(cairo_t* cr, const Arm& a, double grow = 0);  // forearm and hand
// A mitten hand closed round the stems, its thumb on top (path).
void hand_path(cairo_t* cr, const Arm& a, double grow = 0);
// A hand's thumb: an oval rx x ry turned `turn` round its centre.
struct Thumb {
  Pt c;
  double turn, rx, ry;
};
Thumb thumb_of(const Arm& a);
// Closed lids in the girl's skin with the closed lid line.
void closed_lids(cairo_t* cr, Rgb skin);
// The closed lid (path) and its lower edge, along which closed lashes hang
// (adds a curve from the inner corner to the outer one, or back).
void closed_lid_path(cairo_t* cr, Pt c);
void closed_lid_line(cairo_t* cr, Pt c, bool backwards);
inline constexpr double kClosedLidLow = 10.5;  // lowest point of that edge below the eye's centre
// Garments in front of the body leave both forearms uncovered: they lie in
// front of them although the girl's picture is drawn beneath.
void cut_front_arm(cairo_t* cr);

// Half-width of the body's outline at height y (torso and hips), to fit
// garments.
double body_half_width(double y);

// A tapered tube from a to b with widths wa and wb and round ends (path).
void tube(cairo_t* cr, Pt a, Pt b, double wa, double wb);

// Thumbnails: the region (x0..x1, y0..y1 in design units) of a full-body
// drawing shown large on a rounded card of w x h pixels.
struct Region {
  double x0, y0, x1, y1;
};
void thumbnail(cairo_t* cr, int w, int h, Region r, Rgb card, const std::function<void(cairo_t*)>& draw);
// Wardrobe item n of a family: its picture on the full-body canvas, drawn by
// `draw`, and its thumbnail, which frames region r of that drawing (or of
// `thumb`, where the thumbnail shows something else) on a card.
void add_worn_item(Catalog& cat, const char* pattern, const char* thumb_pattern, int n, Region r, Rgb card,
                   const std::function<void(cairo_t*)>& draw, const std::function<void(cairo_t*)>& thumb = nullptr);
// As narrow as the makeup level's cards, so that they end inside the screen
// in the strip's slots.
inline constexpr int kThumbW = 116, kThumbH = 150;

// A wardrobe family drawn from a table of rows: item n is row n - 1, worn on
// the full-body canvas and framed on its thumbnail card. Another item is
// another row (and a drawing function where its shape is new).
template <class Row>
struct Wardrobe {
  const catalogue::Family& worn;
  const catalogue::Family& thumbs;
  const Row (&rows)[catalogue::dressup::kItems];
  void (*draw)(cairo_t*, const Row&);
  Region region;                                       // what the card frames
  Rgb (*card)(const Row&);                             // the card's tint
  void (*thumb)(cairo_t*, const Row&) = nullptr;       // what the card shows, when not the worn item
  Region (*row_region)(const Row&, Region) = nullptr;  // a row's own frame, when it needs one
};

template <class Row>
void add_wardrobe(Catalog& cat, const Wardrobe<Row>& w) {
  for (int n = 1; n <= w.worn.count; ++n) {
    const Row& row = w.rows[n - 1];
    const Region r = w.row_region ? w.row_region(row, w.region) : w.region;
    auto draw = w.draw;
    auto thumb = w.thumb ? w.thumb : w.draw;
    add_worn_item(
        cat, w.worn.pattern, w.thumbs.pattern, n, r, w.card(row), [&row, draw](cairo_t* cr) { draw(cr, row); },
        [&row, thumb](cairo_t* cr) { thumb(cr, row); });
  }
}

// ---------------------------------------------------------------- trims
// Metals and pearls of the jewels, head pieces and bracelets.
inline constexpr Rgb kGoldM = makeup::kGoldMetal, kSilverM = makeup::kSilver, kPearlW = makeup::kPearl;
// The small ornaments set on tiaras, combs and bracelets.
enum class Trim { Gem, Star, Heart, Flower, Butterfly, Pearl };
void trim(cairo_t* cr, Trim m, Pt p, double r, Rgb gem, Rgb metal);

// Families.
void add_body_pictures(Catalog& cat);
void add_makeup_twins(Catalog& cat);
void add_hair_twins(Catalog& cat);
void add_gowns(Catalog& cat);
void add_bouquets(Catalog& cat);
void add_head_pieces(Catalog& cat);
void add_shoes(Catalog& cat);
void add_gloves(Catalog& cat);
void add_scene_pictures(Catalog& cat);

}  // namespace art::du

#include "stacks.h"

namespace art {
// The composed full-body stacks for review.
std::vector<Stack> dressup_stacks();

}  // namespace art
