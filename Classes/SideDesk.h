#pragma once
// The side desk: a panel at the right edge with an up and a down arrow, and
// on it a strip of numbered thumbnails, three at a time, fifteen per
// category, paged five pages deep. The makeup level and the dress-up level
// both use it; each passes its own categories, pictures and places in a
// SideDeskStyle and keeps doing what else it does around these operations.
//
// What a level passes:
//   - the panel and the two arrows: picture, where each is built, where it
//     stands while the desk is shown, where it waits while parked, its z-order
//     and the opacity it is built with;
//   - the categories in their hit-test order, each with its code and its
//     thumbnail pattern ("makeup_lips_thumb_%d.png", n = 1..15);
//   - the strip's three slots, where thumbnails are parked, their z-order;
//   - whether removing the strip also forgets the category;
//   - how to play a sound (the level plays only while sound is on).
// Positions are design units; the desk places them at (x * sx, y * sy) and
// scales every picture (sx, sy).
//
// The makeup level:
//   panel     "dressup_side_pnl.png" built (1200, 531.883484), shown (695, 522),
//             parked (1200, 522), z 9
//   up arrow  "dressup_up.png" built (1200, 808) at opacity 100,
//             shown (709.465027, 830), parked (1200, 830), z 10
//   down      "dressup_down.png" built (1200, 255), shown (709.465027, 210),
//             parked (1200, 210), z 10
//   nine categories 1..9 (hair, eyes, eye shadow, eyelashes, eyebrows, blush,
//   lips, earrings, necklace) with "makeup_*_thumb_%d.png"; removing the
//   strip forgets the category.
// The dress-up level:
//   panel     shown (700, 522), parked (1200, 522), built as above
//   up arrow  built (1200, 808) at opacity 100, shown (709.465027, 820),
//             parked (1200, 820)
//   down      built (1200, 255), shown (709.465027, 223), parked (1200, 223)
//   eight categories in the order 1, 2, 3, 4, 5, 6, 8, 9 (hair styles,
//   dresses, necklaces, earrings, flowers, hair bands, shoes, bottoms) with
//   their thumbnail patterns; removing the strip keeps the category.
// Both: slots (710, 700), (710, 520), (710, 340); the cards are at most 116
// wide, so that they end inside the screen's right edge at every screen
// shape; thumbnails parked at
// (500000, 500000), z 10; "Slide.mp3" when the desk comes in or goes,
// "Click_3.mp3" when a page is shown; the arrows have no sound of their own.
//
// Use: build() once while the screen is built (the panel and arrows, then
// every thumbnail: for n = 1..15, within each n the categories in order).
// A category desk or button then calls setCategory(code), SideDeskIn() and
// Show_Thumb(1); the touch handler calls touchArrows() and touchThumbs().
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

// One picture of the desk: the panel or an arrow. Design units.
struct SideDeskPiece {
  const char* picture;
  engine::Vec2 built, shown, parked;
  int z;
  uint8_t builtOpacity = 255;
};

// A category of the strip: its code and its thumbnail pattern ("%d" is 1..15).
struct StripCategory {
  int code;
  const char* thumbPattern;
};

struct SideDeskStyle {
  SideDeskPiece panel, upArrow, downArrow;
  std::vector<StripCategory> categories;  // in the order thumbnails are tested
  engine::Vec2 slots[3] = {{710, 700}, {710, 520}, {710, 340}};
  engine::Vec2 thumbParked{500000, 500000};
  int thumbZ = 10;
  bool removeForgetsCategory = true;
  const char* slideSound = "Slide.mp3";
  const char* pageSound = "Click_3.mp3";
  std::function<void(const char*)> playSound;  // none: silent
};

class SideDesk {
 public:
  static constexpr int kItems = 15;  // thumbnails per category, numbered 1..15
  static constexpr int kPerPage = 3;
  static constexpr int kPages = kItems / kPerPage;
  static constexpr uint8_t kArrowDimmed = 100;
  static constexpr uint8_t kArrowFull = 255;

  SideDesk() = default;
  explicit SideDesk(SideDeskStyle style) : style_(std::move(style)) {}

  // Adds the panel, the arrows and every thumbnail to the screen's layer.
  void build(engine::Node* layer, float sx, float sy);

  // Page 1; the panel and arrows to their shown places, the up arrow dimmed.
  void SideDeskIn();
  // Page 1; the panel and arrows parked.
  void SideDeskOut();
  // Shows page 1..5 of the current category (every thumbnail parked first;
  // nothing placed when the category is not one of the desk's).
  void Show_Thumb(int page);
  // Parks every thumbnail (and forgets the category if the style says so).
  void Remove_Thumb();

  // Tests the down arrow, then the up arrow, and steps the page. True when
  // one was hit (even at an end of the strip, where nothing changes).
  bool touchArrows(engine::Vec2 point);
  // Called with every thumbnail the point lies on: for n = 1..15 the first
  // category (in the style's order) whose thumbnail n is hit. Returns how
  // many were hit.
  int touchThumbs(engine::Vec2 point, const std::function<void(int code, int n, engine::Sprite* thumb)>& picked) const;

  void setCategory(int code) { category_ = code; }
  int category() const { return category_; }
  // 0..4: page p shows thumbnails 3p + 1 .. 3p + 3.
  int page() const { return page_; }

  engine::Sprite* panel() const { return panel_; }
  engine::Sprite* upArrow() const { return up_; }
  engine::Sprite* downArrow() const { return down_; }
  // Thumbnail n (1..15) of the category with this code; null when there is none.
  engine::Sprite* thumb(int code, int n) const;
  // The picture name of thumbnail n of the category with this code.
  std::string thumbPicture(int code, int n) const;

 private:
  int indexOf(int code) const;
  engine::Vec2 at(engine::Vec2 design) const { return {design.x * sx_, design.y * sy_}; }
  void place(engine::Sprite* piece, engine::Vec2 design) const;
  void play(const char* sound) const;
  void parkThumbs();

  SideDeskStyle style_;
  float sx_ = 1, sy_ = 1;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* up_ = nullptr;
  engine::Sprite* down_ = nullptr;
  // thumbs_[category index][n - 1]
  std::vector<std::vector<engine::Sprite*>> thumbs_;
  int category_ = 0;
  int page_ = 0;
};
