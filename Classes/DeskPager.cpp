/*
 * Finds which arrow a touch hit, moves the kept page by one within its limits and tells the
 * handler, which can then send desk elements to new places with slide.
 */
#include "DeskPager.h"

#include <algorithm>

using namespace engine;

DeskPager::DeskPager(Sprite* next, Sprite* previous, DeskPagerStyle style, float sx, float sy)
    : next_(next), previous_(previous), style_(std::move(style)), sx_(sx), sy_(sy) {}

bool DeskPager::touchBegan(Vec2 point, const PageHandler& onPage) {
  Sprite* arrow = nullptr;
  Turn turn = Turn::Forward;
  if (next_ && next_->boundingBox().contains(point)) {
    arrow = next_;
  } else if (previous_ && previous_->boundingBox().contains(point)) {
    arrow = previous_;
    turn = Turn::Back;
  }
  if (!arrow) return false;
  const int asked = page_ + (turn == Turn::Forward ? 1 : -1);
  // With 4 pages, a forward touch on page 3 asks for 4: page_ stays 3, while the handler still
  // gets 4.
  page_ = std::clamp(asked, 0, style_.pages - 1);
  if (style_.pop) arrow->runAction(style_.pop(sx_, sy_));
  if (onPage) onPage(turn, asked);
  return true;
}

void DeskPager::slide(const std::vector<DeskMove>& moves) const {
  for (const DeskMove& m : moves) {
    Vec2 to{m.to.x * sx_, m.to.y * sy_};
    TweenPtr move = act::moveTo(style_.slideSeconds, to);
    m.node->runAction(style_.slideBacksOut ? act::backOut(std::move(move)) : std::move(move));
  }
}
