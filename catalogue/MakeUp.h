#pragma once
// The makeup level's picture families: the nine item categories in their
// code order (hair, eyes, eye shadow, eyelashes, eyebrows, blush, lips,
// earrings, necklace), each with its close-up item, its thumbnail for the
// strip and its full-length twin for the dress-up; plus the closed lashes
// shown while the girl blinks. The generator draws exactly these, and the
// makeup, painting and dress-up levels ask for them by these names.
#include "catalogue/DressUp.h"
#include "catalogue/Family.h"

namespace catalogue::makeup {

// Every category has items 1..kItems, as many as a wardrobe family.
inline constexpr int kItems = catalogue::dressup::kItems;
inline constexpr int kCategories = 9;

// Where the close-up layers stand: full 768 x 1024 canvases on the girl's
// centre, and the eye-area pictures (about 400 x 200) on the eye line.
inline constexpr DesignPoint kFace{384, 512};
inline constexpr DesignPoint kEyeLine{383, 618};
// The full-length girl's layers: 600 x 1000 canvases, and the eye line's
// pictures (about 200 x 80).
inline constexpr DesignPoint kBody{434, 512};
inline constexpr DesignPoint kBodyEyeLine{367, 849};
// A thumbnail's centre is the strip slot it is shown in, not its own.
inline constexpr DesignPoint kInStrip{0, 0};

struct Category {
  Family item;   // on the close-up girl (makeup and painting levels)
  Family thumb;  // the strip's card
  Family twin;   // on the full-length girl (dress-up level)
};

// The full-length hair styles belong to the dress-up's wardrobe.
inline constexpr Category kHair{{"makeup_hair_%d.png", kItems, false, kFace},
                                {"makeup_hair_thumb_%d.png", kItems, false, kInStrip},
                                catalogue::dressup::kHair};
inline constexpr Category kEyes{{"makeup_eyes_%d.png", kItems, false, kEyeLine},
                                {"makeup_eye_thumb_%d.png", kItems, false, kInStrip},
                                {"dressup_eye_%d.png", kItems, false, kBodyEyeLine}};
inline constexpr Category kEyeShadow{{"makeup_eye_shadow_%d.png", kItems, true, kEyeLine},
                                     {"makeup_eyeshadow_thumb_%d.png", kItems, false, kInStrip},
                                     {"dressup_eye_shadow_%d.png", kItems, true, kBodyEyeLine}};
inline constexpr Category kEyelashes{{"makeup_eyelash_%d.png", kItems, false, kEyeLine},
                                     {"makeup_eyelash_thumb_%d.png", kItems, false, kInStrip},
                                     {"dressup_eyelash_%d.png", kItems, false, kBodyEyeLine}};
inline constexpr Category kEyebrows{{"makeup_eyebrow_%d.png", kItems, false, kFace},
                                    {"makeup_eyebrow_thumb_%d.png", kItems, false, kInStrip},
                                    {"dressup_eyebrow_%d.png", kItems, false, kBody}};
inline constexpr Category kBlush{{"makeup_blush_%d.png", kItems, true, kFace},
                                 {"makeup_blush_thumb_%d.png", kItems, false, kInStrip},
                                 {"dressup_blush_%d.png", kItems, true, kBody}};
inline constexpr Category kLips{{"makeup_lips_%d.png", kItems, false, kFace},
                                {"makeup_lips_thumb_%d.png", kItems, false, kInStrip},
                                {"dressup_lips_%d.png", kItems, false, kBody}};
inline constexpr Category kEarrings{{"makeup_erring_%d.png", kItems, true, kFace},
                                    {"makeup_erring_thumb_%d.png", kItems, false, kInStrip},
                                    {"dressup_erring_%d.png", kItems, true, kBody}};
inline constexpr Category kNecklace{{"makeup_necklace_%d.png", kItems, true, kFace},
                                    {"makeup_necklace_thumb_%d.png", kItems, false, kInStrip},
                                    {"dressup_necklace_%d.png", kItems, true, kBody}};

// The lashes of the shut eyes, hung from the closed lids; one per lash item.
inline constexpr Family kClosedLashes{"makeup_close_eyelash_%d.png", kItems, false, kEyeLine};
inline constexpr Family kBodyClosedLashes{"dressup_close_eyelash_%d.png", kItems, false, kBodyEyeLine};

// Category code c (1..9) is entry c - 1.
inline constexpr const Category* kByCode[kCategories] = {&kHair,  &kEyes, &kEyeShadow, &kEyelashes, &kEyebrows,
                                                         &kBlush, &kLips, &kEarrings,  &kNecklace};

}  // namespace catalogue::makeup
