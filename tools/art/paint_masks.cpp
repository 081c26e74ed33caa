// The 24 face paints, as a child would ask for them at a party: butterflies
// (1-6), animals (7-12: cat, tiger, bunny, panda, fox, puppy), flowers
// (13-18) and eye masks (19-24). Each is drawn in close-up design units on
// the face and clipped to it; the eyes, the nostrils and the lips are cut
// out afterwards, so that they stay clear whatever the paint. The same
// drawing makes the popup thumbnail (the paint on a small face) and the
// full-body twin of the dress-up (the paint carried onto the small face).
//
// The brush paints only while the finger is over the paint's box, and its
// tip lands 80 units above the finger: the strip below the lips is out of
// its reach, so nothing that matters is drawn there.
//
// A new paint is a row of kPaints (in its theme's place, the popup shows six
// a theme) and, where its shape is new, a drawing function in its theme's
// file.
#include <algorithm>
#include <cmath>

#include "catalogue/Paint.h"
#include "face.h"
#include "families.h"
#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

namespace {

enum class Theme { Butterflies, Animals, Flowers, EyeMasks };

struct PaintRow {
  const char* name;
  Theme theme;
  void (*draw)(cairo_t*);
};

// Paint n is row n - 1; six rows a theme, in the order of the level's desks.
// clang-format off
constexpr PaintRow kPaints[] = {
    {"pink butterfly", Theme::Butterflies, pink_butterfly},
    {"sky butterfly", Theme::Butterflies, sky_butterfly},
    {"monarch", Theme::Butterflies, monarch},
    {"rainbow butterfly", Theme::Butterflies, rainbow_butterfly},
    {"swallowtail", Theme::Butterflies, swallowtail},
    {"flight of butterflies", Theme::Butterflies, flight_of_butterflies},
    {"cat", Theme::Animals, paint_cat},
    {"tiger", Theme::Animals, paint_tiger},
    {"bunny", Theme::Animals, paint_bunny},
    {"panda", Theme::Animals, paint_panda},
    {"fox", Theme::Animals, paint_fox},
    {"puppy", Theme::Animals, paint_puppy},
    {"flower garland", Theme::Flowers, flower_garland},
    {"rose vine", Theme::Flowers, rose_vine},
    {"daisies", Theme::Flowers, daisies},
    {"sunflowers", Theme::Flowers, sunflowers},
    {"cherry branch", Theme::Flowers, cherry_branch},
    {"hibiscus", Theme::Flowers, hibiscus_temple},
    {"masquerade", Theme::EyeMasks, masquerade},
    {"hero mask", Theme::EyeMasks, hero_mask},
    {"cat-eye mask", Theme::EyeMasks, cat_eye_mask},
    {"night sky", Theme::EyeMasks, night_sky_mask},
    {"hearts", Theme::EyeMasks, heart_mask},
    {"rainbow mask", Theme::EyeMasks, rainbow_mask},
};
// clang-format on
static_assert(std::size(kPaints) == std::size_t(catalogue::paint::kMasks));

constexpr bool themes_in_order() {
  for (int n = 1; n <= kMasks; ++n)
    if (int(kPaints[n - 1].theme) != (n - 1) / kPerTheme) return false;
  return true;
}
static_assert(themes_in_order(), "each desk shows six paints of its theme");

const PaintRow& paint_row(int n) { return kPaints[std::clamp(n, 1, kMasks) - 1]; }

}  // namespace

void draw_paint(cairo_t* cr, int n) {
  // Inside the face; every paint keeps its own outline inside its picture
  // and ends in a drawn edge above the strip the brush cannot reach.
  cairo_save(cr);
  face_path(cr);
  cairo_clip(cr);
  paint_row(n).draw(cr);
  cairo_restore(cr);
}

void clear_close_features(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  face::eye_opening(cr, kEyeL, 6);
  face::eye_opening(cr, kEyeR, 6);
  ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + 6, kLipsH / 2 + 5);
  ellipse(cr, kNoseTip.x, kNoseTip.y, 17, 11);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// The full-body face is smaller and a little rounder: the paint is carried
// over by this map, and the features are cut at the small face's own places.
constexpr double kBodyScaleX = 0.285, kBodyScaleY = 0.3025;
constexpr Pt kCloseEyeMid{(kEyeL.x + kEyeR.x) / 2, kEyeL.y};

void clear_body_features(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (Pt e : {kBodyEyeL, kBodyEyeR}) ellipse(cr, e.x, e.y, 17, 10.5);
  ellipse(cr, kBodyLips.x, kBodyLips.y, 16, 8);
  ellipse(cr, kBodyLips.x, kBodyLips.y + 23, 5.5, 3.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The card of a popup thumbnail: the paint on a small smiling face. The
// popup serves every girl, so its face is none of them: a soft lilac-grey
// face like a painter's practice head, with plain grey-plum eyes.
constexpr int kThumb = 170;
const GirlLook kPracticeFace{hex(0xE6DCE8), kSpaHair, HairStyle::LongWaves, pal::kLavender, hex(0x6E5C7A),
                             false, false, false};
void thumbnail(cairo_t* cr, int n) {
  const Rgb cards[] = {hex(0xFCE4EC), hex(0xFFF0DC), hex(0xE6F7EE), hex(0xECE6FB)};
  const Rgb card = cards[int(paint_row(n).theme)];
  raised_card(cr, {6, 8, kThumb - 12, kThumb - 12, 26}, 0.16, {5, 4, kThumb - 10, kThumb - 12, 26}, lighten(card, 0.5),
              card, shade(card, 0.7), 4);
  cairo_save(cr);
  rounded_rect(cr, 9, 8, kThumb - 18, kThumb - 20, 22);
  cairo_clip(cr);
  // the face, seen from the chin to the hairline
  const double k = 0.385;
  cairo_translate(cr, kThumb / 2.0, kThumb / 2.0 + 4);
  cairo_scale(cr, k, -k);
  cairo_translate(cr, -kFaceCentre.x, -598);
  const GirlLook& g = kPracticeFace;
  ellipse(cr, kFaceCentre.x, 640, 205, 230);
  fill_outlined(cr, kSpaHair, 6);
  face::eye_whites(cr);
  face::head(cr, g, face::Body::NeckOnly);
  cairo_push_group(cr);
  draw_paint(cr, n);
  clear_close_features(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  face::open_eyes(cr, g.iris);
  face::lips(cr, face::kLipColour);
  face::brows(cr, face::kBrowColour);
  // a soft fringe over the forehead
  cairo_move_to(cr, 196, 720);
  cairo_curve_to(cr, 220, 880, 540, 880, 566, 720);
  cairo_curve_to(cr, 520, 800, 420, 790, 380, 780);
  cairo_curve_to(cr, 330, 800, 240, 790, 196, 720);
  cairo_close_path(cr);
  fill_outlined(cr, kSpaHair, 6);
  cairo_restore(cr);
}

}  // namespace

void add_paint_masks(Catalog& cat) {
  cat.section("paint_masks", "Classes/Paint_Scene.cpp");
  add_layer_family(cat, catalogue::paint::kMask, kMaskLayer.w, kMaskLayer.h, [](cairo_t* cr, int n) {
    cairo_push_group(cr);
    draw_paint(cr, n);
    clear_close_features(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
  cat.section("paint_thumbs", "Classes/Paint_Scene.cpp");
  for (int n = 1; n <= catalogue::paint::kThumb.count; ++n)
    cat.add(fmt(catalogue::paint::kThumb.pattern, n), kThumb, kThumb, [n](cairo_t* cr) { thumbnail(cr, n); });

  cat.section("paint_dressup", "Classes/DressUpScene.cpp");
  add_layer_family(cat, catalogue::paint::kBodyMask, kBody.w, kBody.h, [](cairo_t* cr, int n) {
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, (kBodyEyeL.x + kBodyEyeR.x) / 2, kBodyEyeL.y);
    cairo_scale(cr, kBodyScaleX, kBodyScaleY);
    cairo_translate(cr, -kCloseEyeMid.x, -kCloseEyeMid.y);
    draw_paint(cr, n);
    cairo_restore(cr);
    clear_body_features(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
}

}  // namespace art::paint
