/*
 * Lays out the hair spa and face spa as lists of named pictures and paints such a list into a
 * single PNG. hair_spa and face_spa push layers in painting order, helped by the small functions
 * that add dirt, brows and pimples, and review_stacks calls both with a fixed set of choices.
 * Positions stay picture centres with y counted upward until compose_stack turns them into cairo's
 * y-down corners.
 */
#include "stacks.h"

#include <cairo.h>

#include "art.h"
#include "review.h"

namespace art {
using namespace geo;

namespace {

// Only the two dirt pictures take `dirt` as their opacity; the dark spots keep StackLayer's
// default of 1. face_spa pushes the same four pictures itself, because there the eyes, lips, brows
// and towel come between the spots and the dirt.
void face_details(std::vector<StackLayer>& v, double dirt) {
  v.push_back({"spasection_dirty-face.png", kDirt1.at.x, kDirt1.at.y, dirt});
  v.push_back({"Spa_dirty_face_2.png", kDirt2.at.x, kDirt2.at.y, dirt});
  v.push_back({"Spa_darkspot_1.png", kDarkSpotL.at.x, kDarkSpotL.at.y});
  v.push_back({"Spa_darkspot_2.png", kDarkSpotR.at.x, kDarkSpotR.at.y});
}

void brows_and_hairs(std::vector<StackLayer>& v) {
  v.push_back({"spa_eyebrow.png", 384, 512});
  for (const auto& h : kStrayHairs) v.push_back({fmt("cut_%d.png", h.picture), h.at.x, h.at.y});
}

void pimples(std::vector<StackLayer>& v) {
  // kPimpleShadows is read with kPimples' index, so it needs at least as many entries in the same
  // order. Each shadow goes in just before its own pimple and so lies under it.
  for (size_t i = 0; i < kPimples.size(); ++i) {
    v.push_back({"acne_shadow.png", kPimpleShadows[i].x, kPimpleShadows[i].y});
    v.push_back({"pimple_01.png", kPimples[i].x, kPimples[i].y});
  }
}

// The hair spa as built, with one hair picture shown (and the towel or not).
Stack hair_spa(int g, const char* hair, bool towel, bool closed) {
  // The name carries `hair` even when the towel hides it: (2, "towel", true, false) gives
  // "hairspa_2_towel", and there the word picks no hair picture.
  Stack s{fmt("hairspa_%d_", g) + hair, {}};
  auto& v = s.layers;
  v.push_back({"spasection_bg.png", 384, 512});
  v.push_back({"eye_white.png", 384, 512});
  v.push_back({fmt("spa_char_%d.png", g), 384, 512});
  v.push_back({"spa_lips.png", 384, 512});
  v.push_back({"spa_eyes_back.png", kEyesBack.at.x, kEyesBack.at.y});
  v.push_back({"spa_eyes.png", 384, 512});
  // The closed lids must come after both eye pictures to cover them, and before the dirt, brows
  // and pimples, which stay visible on top.
  if (closed) v.push_back({fmt("spa_close_%d.png", g), 384, 512});
  face_details(v, 200 / 255.0);
  brows_and_hairs(v);
  pimples(v);
  v.push_back({"spasection_toolpanel.png", 384, 80.708405});
  v.push_back({"next_btn.png", 714, 235});
  v.push_back({"prev_btn.png", 55, 235});
  v.push_back({"shampoo1.png", 200, 138});
  v.push_back({"spasection_shower.png", 565, 90});
  // z 9 pictures come above the z 0 face
  if (!towel) {
    std::string h = hair;
    // These two names are picture names themselves. Each other name gets the wet hair with at most
    // one overlay pushed after it, so "foam" gives hair001_wet.png under Hair_blue.png, and an
    // unknown name gives plain wet hair.
    if (h == "hair001" || h == "hair001_wet") {
      v.push_back({h + ".png", kHair.at.x, kHair.at.y});
    } else {
      v.push_back({"hair001_wet.png", kHair.at.x, kHair.at.y});
      if (h == "foam") v.push_back({"Hair_blue.png", kFoam.at.x, kFoam.at.y});
      if (h == "water") v.push_back({"water_anim_2.png", kHair.at.x, kHair.at.y});
      if (h == "conditioner") v.push_back({"hair_conditioner.png", kFoam.at.x, kFoam.at.y});
    }
  } else {
    v.push_back({"spasection_head towel.png", kHeadTowel.at.x, kHeadTowel.at.y});
  }
  return s;
}

// The face spa as built: towel on, dirt, pimples, stray hairs; with one mask.
Stack face_spa(int g, const char* mask) {
  // `mask` may be null, so it is tested before a std::string is made from it: (1, nullptr) gives
  // "facespa_1" and (3, "rest") gives "facespa_3_rest".
  Stack s{fmt("facespa_%d", g) + (mask ? std::string("_") + mask : std::string()), {}};
  auto& v = s.layers;
  v.push_back({"spasection_bg.png", 384, 512});
  v.push_back({"eye_white.png", 384, 512});
  // "complete" matches none of the mask names further down. It adds no mask, but leaves out spots,
  // pimples, dirt and stray hairs and puts the level-complete frame on top.
  const bool clean = mask && std::string(mask) == "complete";  // every treatment done
  v.push_back({fmt("spa_char_%d.png", g), 384, 512});
  if (!clean) {
    v.push_back({"Spa_darkspot_1.png", kDarkSpotL.at.x, kDarkSpotL.at.y});
    v.push_back({"Spa_darkspot_2.png", kDarkSpotR.at.x, kDarkSpotR.at.y});
  }
  v.push_back({"spa_eyes.png", 384, 512});
  v.push_back({"spa_eyes_back.png", kEyesBack.at.x, kEyesBack.at.y});
  v.push_back({"spa_lips.png", 384, 512});
  v.push_back({"spa_eyebrow.png", 384, 512});
  if (!clean) pimples(v);
  v.push_back({"spasection_head towel.png", kHeadTowel.at.x, kHeadTowel.at.y});
  if (!clean) {
    v.push_back({"spasection_dirty-face.png", kDirt1.at.x, kDirt1.at.y, 200 / 255.0});
    v.push_back({"Spa_dirty_face_2.png", kDirt2.at.x, kDirt2.at.y, 200 / 255.0});
    for (const auto& h : kStrayHairs) v.push_back({fmt("cut_%d.png", h.picture), h.at.x, h.at.y});
  }
  if (mask) {
    std::string m = mask;
    if (m == "soap") v.push_back({"spasection_soap_mask.png", kSoapMask.at.x, kSoapMask.at.y});
    if (m == "lotion2") v.push_back({"spasection_lostion-2_mask.png", kLotionMask.at.x, kLotionMask.at.y});
    // Gathers the pieces that have no stack of their own, so one picture shows where they all sit.
    if (m == "rest") {
      v.push_back({"cukeTake.png", kCukeEyeL.at.x, kCukeEyeL.at.y});
      v.push_back({"cukeTake2.png", kCukeEyeR.at.x, kCukeEyeR.at.y});
      v.push_back({"Spa_eye_pouch_1.png", kPouchL.at.x, kPouchL.at.y});
      v.push_back({"Spa_eye_pouch_2.png", kPouchR.at.x, kPouchR.at.y});
      v.push_back({"Spa_watch_main.png", 645.569946, 753.603149});
      // y counts upward here, so + 25 puts this picture's centre 25 above the centre piece, at
      // 773.611389. The centre piece is pushed next and covers it where they meet.
      v.push_back({"Spa_watch_second.png", 646.568359, 748.611389 + 25});
      v.push_back({"Spa_watch_center.png", 646.568359, 748.611389});
      for (auto d : kDrops) v.push_back({"water.png", d.x, d.y});
      // The magnifier and the hand share index 2, the third pimple, so both tables need at least
      // three entries.
      v.push_back({"magnifyer.png", kPimples[2].x, kPimples[2].y});
      v.push_back({"pimple_hand_01.png", kSqueezeHand[2].x, kSqueezeHand[2].y});
    }
  }
  v.push_back({"spasection_toolpanel.png", 384, 95});
  v.push_back({"soap_trey.png", 100, 150});
  v.push_back({"soap_down.png", 160, 90});
  v.push_back({"spasection_shower.png", 384, 80});
  v.push_back({"spasection_towel.png", 638, 80});
  v.push_back({"next_btn.png", 714, 235});
  v.push_back({"prev_btn.png", 55, 235});
  if (clean) {  // the finished face under the level-complete frame
    v.push_back({"LC_Frame.png", 384, 512});
    v.push_back({"LC_lvl_btn.png", 384, 410});
  }
  return s;
}

}  // namespace

const std::vector<Stack>& review_stacks() {
  // Built once, on the first call; later calls return the same list, and the reference stays valid
  // until the program ends.
  static const std::vector<Stack> all = [] {
    std::vector<Stack> v;
    for (int g = 1; g <= 3; ++g) {
      v.push_back(hair_spa(g, "hair001", false, false));
      v.push_back(face_spa(g, nullptr));
    }
    v.push_back(hair_spa(1, "hair001_wet", false, true));
    v.push_back(hair_spa(2, "foam", false, true));
    v.push_back(hair_spa(3, "conditioner", false, true));
    v.push_back(hair_spa(1, "water", false, true));
    v.push_back(hair_spa(2, "towel", true, false));
    v.push_back(face_spa(1, "soap"));
    v.push_back(face_spa(2, "lotion2"));
    v.push_back(face_spa(3, "rest"));
    v.push_back(face_spa(3, "complete"));
    return v;
  }();
  return all;
}

// False when a layer cannot be loaded or the PNG cannot be written. A layer that fails is skipped
// and the others are still painted and written out, so the result can be looked at anyway.
bool compose_stack(const Stack& st, const std::filesystem::path& assets, const std::filesystem::path& out) {
  std::vector<std::string> inputs;
  std::string key;
  for (const auto& l : st.layers) {
    inputs.push_back(l.name);
    // The key holds place and opacity as well as the name, in layer order, so moving or reordering
    // a layer changes it though no picture file did. One line reads "spa_lips.png 384.000000
    // 512.000000 1.000000".
    key += l.name + " " + std::to_string(l.x) + " " + std::to_string(l.y) + " " + std::to_string(l.opacity) + "\n";
  }
  if (review::fresh(out, assets, inputs, key)) return true;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kCanvasW), int(kCanvasH));
  cairo_t* cr = cairo_create(s);
  bool ok = true;
  for (const auto& l : st.layers) {
    cairo_surface_t* img = cairo_image_surface_create_from_png((assets / l.name).c_str());
    // cairo reports a failed load through the surface's status and not by a null pointer, so the
    // destroy below fits both cases.
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      ok = false;
    } else {
      double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      // From centre and y-up to top left corner and y-down: on a canvas 1024 high, a 70 by 70
      // picture at (714, 235) starts at (679, 754).
      cairo_set_source_surface(cr, img, l.x - w / 2, kCanvasH - l.y - h / 2);
      cairo_paint_with_alpha(cr, l.opacity);
    }
    cairo_surface_destroy(img);
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(s, out.c_str()) != CAIRO_STATUS_SUCCESS) ok = false;
  cairo_surface_destroy(s);
  // Recorded only after every layer loaded and the file was written, so an incomplete picture is
  // not noted as made.
  if (ok) review::made(out, key);
  return ok;
}

}  // namespace art
