#pragma once
// What the two sources of the makeup level share: the nine categories with
// their desks, pictures (named by the catalogue the generator draws from),
// hand-over variables and colours, and the sparkles each one starts. Design
// units throughout.
#include "GameState.h"
#include "MakeUpScene.h"
#include "SideDesk.h"
#include "catalogue/MakeUp.h"

namespace makeup {

// Up to two sparkles on the face, where a category's item goes.
struct FaceSpots {
  int count;
  engine::Vec2 at[2];
};

struct CategoryInfo {
  int code;
  const char* desk;        // its picture on the bar
  int phase;               // 1..5: the phase of the bar that shows it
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
namespace mk = catalogue::makeup;
static_assert(mk::kCategories == MakeUpScene::kCategories && mk::kItems == SideDesk::kItems,
              "the strip shows every item the generator draws");
// clang-format off
inline constexpr CategoryInfo kCategoryInfo[MakeUpScene::kCategories] = {
    {M::kHair, "hair_dsk.png", 1, {220, 80}, {220, 80}, mk::kHair.thumb.pattern, mk::kHair.item.pattern,
     M::kHairLayer, M::kNoHue, nullptr, &BRIDGE_HAIR, {0, {}}, {0, {}}},
    {M::kEyes, "eye_desk.png", 1, {500, 70}, {500, 70}, mk::kEyes.thumb.pattern, mk::kEyes.item.pattern,
     M::kEyesLayer, M::kHueEyes, &hatFlagColor, &BRIDGE_EYES, {2, {{293, 612}, {474, 612}}},
     {2, {{293, 612}, {474, 612}}}},
    {M::kEyeShadow, "eye_shadow.png", 2, {350, 70}, {1200, 70}, mk::kEyeShadow.thumb.pattern,
     mk::kEyeShadow.item.pattern, M::kEyeShadowLayer, M::kHueEyeShadow, &TiaraFlagColor, &BRIDGE_EYESHADOW,
     {2, {{293, 612}, {474, 612}}}, {2, {{293, 612}, {474, 612}}}},
    {M::kEyelashes, "eyelesh_desk.png", 3, {210, 120}, {1200, 120}, mk::kEyelashes.thumb.pattern,
     mk::kEyelashes.item.pattern, M::kLashesLayer, M::kNoHue, nullptr, &BRIDGE_EYELASH, {2, {{293, 612}, {474, 612}}},
     {2, {{293, 612}, {474, 612}}}},
    {M::kEyebrows, "eyebrow_desk.png", 3, {515, 60}, {1200, 100}, mk::kEyebrows.thumb.pattern,
     mk::kEyebrows.item.pattern, M::kEyebrowsLayer, M::kNoHue, nullptr, &BRIDGE_EYEBROW, {2, {{293, 683}, {474, 683}}},
     {2, {{296, 683}, {473, 683}}}},
    {M::kBlush, "makeup_desk.png", 4, {240, 110}, {1200, 110}, mk::kBlush.thumb.pattern, mk::kBlush.item.pattern,
     M::kBlushLayer, M::kHueBlush, &DrawmaskGlagColor, &BRIDGE_BLUZER, {2, {{294, 508}, {472, 508}}},
     {2, {{294, 508}, {472, 508}}}},
    {M::kLips, "lips_desk.png", 4, {545, 80}, {1200, 80}, mk::kLips.thumb.pattern, mk::kLips.item.pattern,
     M::kLipsLayer, M::kHueLips, &bracelateColorFlag, &BRIDGE_LIPS, {1, {{383, 450}}}, {1, {{383, 450}}}},
    {M::kEarrings, "ering_desk.png", 5, {250, 110}, {1200, 110}, mk::kEarrings.thumb.pattern,
     mk::kEarrings.item.pattern, M::kEarringsLayer, M::kNoHue, nullptr, &BRIDGE_EARINGS, {2, {{223, 527}, {539, 527}}},
     {2, {{223, 527}, {539, 527}}}},
    {M::kNecklace, "necklace_desk.png", 5, {545, 80}, {1200, 80}, mk::kNecklace.thumb.pattern,
     mk::kNecklace.item.pattern, M::kNecklaceLayer, M::kNoHue, nullptr, &BRIDGE_NECKLACE, {1, {{384, 274}}},
     {1, {{384, 275}}}},
};
// clang-format on
constexpr const CategoryInfo& categoryInfo(int code) { return kCategoryInfo[code - 1]; }

inline constexpr int kDeskZ = 10;
inline constexpr int kSparkleZ = 100;

}  // namespace makeup
