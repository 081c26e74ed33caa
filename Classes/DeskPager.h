#pragma once
// The desk pager of the hair spa, the face spa and the makeup level: next
// and previous arrow pictures under the bottom desk. A touch on an arrow
// turns the page (clamped to the desk's pages), plays the arrow's pop and
// hands the new page to the screen, which runs its own slide
// (`Remove_Phase_n` / `Return_Phase_n`) with `slide`. Every level gives its
// own values in a DeskPagerStyle.
#include <functional>
#include <vector>

#include "engine/Action.h"
#include "engine/Sprite.h"

struct DeskMove {
  engine::Node* node;
  engine::Vec2 to;  // design units
};

struct DeskPagerStyle {
  int pages = 4;
  double slideSeconds = 0.5;
  bool slideBacksOut = false;                                // back-out easing on slides
  std::function<engine::ActionPtr(float sx, float sy)> pop;  // the touched arrow's pop
};

class DeskPager {
 public:
  enum class Turn { Forward, Back };
  // Called after every touch on an arrow with the page asked for (before
  // clamping: -1 or `pages` when the desk is already at its end).
  using PageHandler = std::function<void(Turn turn, int asked)>;

  DeskPager() = default;
  DeskPager(engine::Sprite* next, engine::Sprite* previous, DeskPagerStyle style, float sx, float sy);

  // Tests the next arrow, then the previous one; true when one was hit.
  bool touchBegan(engine::Vec2 point, const PageHandler& onPage);
  int page() const { return page_; }
  // Moves desk elements to their design-unit targets with the style's slide.
  void slide(const std::vector<DeskMove>& moves) const;

 private:
  engine::Sprite* next_ = nullptr;
  engine::Sprite* previous_ = nullptr;
  DeskPagerStyle style_;
  float sx_ = 1, sy_ = 1;
  int page_ = 0;
};
