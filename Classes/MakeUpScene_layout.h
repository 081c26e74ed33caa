#pragma once
// What the two sources of the makeup level share: the nine categories with
// their desks, pictures, hand-over variables and colours, and the sparkles
// each one starts. Design units throughout.
#include "GameState.h"
#include "MakeUpScene.h"

namespace makeup {

// Up to two sparkles on the face, where a category's item goes.
struct FaceSpots {
  int count;
  engine::Vec2 at[2];
};

struct CategoryInfo {
  int code;
  const char* desk;  // its picture on the bar
  int phase;         // 1..5: the phase of the bar that shows it
  engine::Vec2 deskIn;     // while its phase is shown
  engine::Vec2 deskBuilt;  // where it waits at first, right of the screen (later phases)
  const char* thumbPattern;
  const char* itemPattern;
  MakeUpScene::Layer layer;  // the girl's layer an item goes on
  int hueTarget;             // MakeUpScene::HueTarget
  float* colour;             // its hue, handed on; null for no colour
  int* handOver;             // the item worn, handed on
  FaceSpots marker;          // "cleanParticles_small.plist" when the desk is touched
  FaceSpots stars;           // "Star_Flow.plist" flying to these when an item goes on
};

using M = MakeUpScene;
inline constexpr CategoryInfo kCategoryInfo[MakeUpScene::kCategories] = {
    {M::kHair, "hair_dsk.png", 1, {220, 80}, {220, 80}, "makeup_hair_thumb_%d.png", "makeup_hair_%d.png",
     M::kHairLayer, M::kNoHue, nullptr, &BRIDGE_HAIR, {0, {}}, {0, {}}},
    {M::kEyes, "eye_desk.png", 1, {500, 70}, {500, 70}, "makeup_eye_thumb_%d.png", "makeup_eyes_%d.png",
     M::kEyesLayer, M::kHueEyes, &hatFlagColor, &BRIDGE_EYES, {2, {{293, 612}, {474, 612}}},
     {2, {{293, 612}, {474, 612}}}},
    {M::kEyeShadow, "eye_shadow.png", 2, {350, 70}, {1200, 70}, "makeup_eyeshadow_thumb_%d.png",
     "makeup_eye_shadow_%d.png", M::kEyeShadowLayer, M::kHueEyeShadow, &TiaraFlagColor, &BRIDGE_EYESHADOW,
     {2, {{293, 612}, {474, 612}}}, {2, {{293, 612}, {474, 612}}}},
    {M::kEyelashes, "eyelesh_desk.png", 3, {210, 120}, {1200, 120}, "makeup_eyelash_thumb_%d.png",
     "makeup_eyelash_%d.png", M::kLashesLayer, M::kNoHue, nullptr, &BRIDGE_EYELASH, {2, {{293, 612}, {474, 612}}},
     {2, {{293, 612}, {474, 612}}}},
    {M::kEyebrows, "eyebrow_desk.png", 3, {515, 60}, {1200, 100}, "makeup_eyebrow_thumb_%d.png",
     "makeup_eyebrow_%d.png", M::kEyebrowsLayer, M::kNoHue, nullptr, &BRIDGE_EYEBROW, {2, {{293, 683}, {474, 683}}},
     {2, {{296, 683}, {473, 683}}}},
    {M::kBlush, "makeup_desk.png", 4, {240, 110}, {1200, 110}, "makeup_blush_thumb_%d.png", "makeup_blush_%d.png",
     M::kBlushLayer, M::kHueBlush, &DrawmaskGlagColor, &BRIDGE_BLUZER, {2, {{294, 508}, {472, 508}}},
     {2, {{294, 508}, {472, 508}}}},
    {M::kLips, "lips_desk.png", 4, {545, 80}, {1200, 80}, "makeup_lips_thumb_%d.png", "makeup_lips_%d.png",
     M::kLipsLayer, M::kHueLips, &bracelateColorFlag, &BRIDGE_LIPS, {1, {{383, 450}}}, {1, {{383, 450}}}},
    {M::kEarrings, "ering_desk.png", 5, {250, 110}, {1200, 110}, "makeup_erring_thumb_%d.png", "makeup_erring_%d.png",
     M::kEarringsLayer, M::kNoHue, nullptr, &BRIDGE_EARINGS, {2, {{223, 527}, {539, 527}}},
     {2, {{223, 527}, {539, 527}}}},
    {M::kNecklace, "necklace_desk.png", 5, {545, 80}, {1200, 80}, "makeup_necklace_thumb_%d.png",
     "makeup_necklace_%d.png", M::kNecklaceLayer, M::kNoHue, nullptr, &BRIDGE_NECKLACE, {1, {{384, 274}}},
     {1, {{384, 275}}}},
};
constexpr const CategoryInfo& categoryInfo(int code) { return kCategoryInfo[code - 1]; }

inline constexpr int kDeskZ = 10;
inline constexpr int kSparkleZ = 100;

}  // namespace makeup
