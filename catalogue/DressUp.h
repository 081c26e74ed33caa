#pragma once
// The dress-up level's own picture families: the wardrobe the girl puts on
// (hair styles, gowns, bouquets, head pieces, shoes, gloves and bracelets)
// and the thumbnails of the strip that offers them. Every worn picture is a
// full-length layer centred on the girl; the generator draws these families
// and the level asks for them by these patterns.
#include "catalogue/Family.h"

namespace catalogue::dressup {

// Items per wardrobe family, numbered 1..kItems.
inline constexpr int kItems = 15;

// Where every full-length layer stands: the girl's centre.
inline constexpr DesignPoint kGirlCentre{434, 512};
// Thumbnails have no place of their own: the strip puts them in its slots.
inline constexpr DesignPoint kInStrip{0, 0};

// ---------------------------------------------------------------- worn
inline constexpr Family kHair{"dressup_hair_%d.png", kItems, false, kGirlCentre};
inline constexpr Family kDress{"dressup_dress_%d.png", kItems, false, kGirlCentre};
inline constexpr Family kBag{"dressup_bag_%d.png", kItems, false, kGirlCentre};
inline constexpr Family kCap{"dressup_cap_%d.png", kItems, false, kGirlCentre};
inline constexpr Family kShoes{"dressup_shoes_%d.png", kItems, false, kGirlCentre};
inline constexpr Family kBottom{"dressup_bottom_%d.png", kItems, false, kGirlCentre};

// ---------------------------------------------------------------- in the strip
inline constexpr Family kDressThumbs{"dressup_dress_thumb_%d.png", kItems, false, kInStrip};
inline constexpr Family kBagThumbs{"dressup_bag_thumb_%d.png", kItems, false, kInStrip};
inline constexpr Family kCapThumbs{"dressup_cap_thumb_%d.png", kItems, false, kInStrip};
inline constexpr Family kShoesThumbs{"dressup_shoes_thumb_%d.png", kItems, false, kInStrip};
inline constexpr Family kBottomThumbs{"dressup_bottom_thumb_%d.png", kItems, false, kInStrip};

}  // namespace catalogue::dressup
