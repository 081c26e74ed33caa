/*
 * Delivers touches and keys to listeners registered on scene nodes. touchBegan works out the
 * front-most-first order once and keeps the claimers in claimedOrder_, which moves and the end of
 * the touch reuse. Callbacks may add or forget listeners in the middle of a delivery, so
 * forgetting only marks entries dead while depth_ is above zero. Each delivery raises depth_
 * before calling out, lowers it after, and then sweeps the dead entries away.
 */
#include "engine/Input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Node.h"

namespace engine {

namespace {

// Numbers every node of the tree in drawing order.
void drawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
  const auto& kids = node->children();
  size_t i = 0;
  // Children with a negative zOrder are numbered before their parent, the others after it; this
  // needs children() sorted by zOrder. With children at -1, 0 and 2, the parent gets number 1.
  for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) drawOrder(kids[i], order, next);
  order[node] = next++;
  for (; i < kids.size(); ++i) drawOrder(kids[i], order, next);
}

}  // namespace

void Input::addTouchListener(Node* owner, TouchListener listener) {
  // Each entry has its own allocation, so pointers held by a running delivery survive growth of
  // entries_.
  entries_.push_back(std::make_unique<Entry>(Entry{owner, std::move(listener), {}, true}));
}

void Input::addKeyListener(Node* owner, KeyListener listener) {
  entries_.push_back(std::make_unique<Entry>(Entry{owner, {}, std::move(listener), false}));
}

// Reaches only the listeners registered so far; one added later starts unpaused.
void Input::pause(Node* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->paused = true;
}

void Input::resume(Node* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->paused = false;
}

bool Input::isPaused(Node* owner) const {
  for (auto& e : entries_)
    if (e->owner == owner && !e->dead) return e->paused;
  return false;
}

void Input::forget(Node* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->dead = true;
  sweep();
}

std::vector<Input::Entry*> Input::touchOrder(Node* live) {
  std::vector<Entry*> list;
  if (!live) return list;
  std::unordered_map<const Node*, int> order;
  int next = 0;
  drawOrder(live, order, next);
  for (auto& e : entries_)
    if (e->isTouch && !e->dead && order.count(e->owner)) list.push_back(e.get());
  // Stable, so listeners on the same node keep the order in which they were registered.
  std::stable_sort(list.begin(), list.end(),
                   [&](const Entry* a, const Entry* b) { return order[a->owner] > order[b->owner]; });
  return list;
}

void Input::touchBegan(Vec2 location, Node* live) {
  touch_ = Touch{location, location, location};
  touching_ = true;
  ++depth_;
  for (auto& e : entries_) e->claimed = false;
  claimedOrder_.clear();
  for (Entry* e : touchOrder(live)) {
    // Checked here and not when listing, since a callback earlier in this loop may have paused or
    // forgotten this listener.
    if (e->dead || e->paused || !e->touch.began) continue;
    if (!e->touch.began(touch_)) continue;
    e->claimed = true;
    claimedOrder_.push_back(e);
    if (e->touch.swallow) break;
  }
  --depth_;
  sweep();
}

void Input::touchMoved(Vec2 location, Node* /*live*/) {
  if (!touching_) return;
  touch_.previous = touch_.location;
  touch_.location = location;
  ++depth_;
  // Only the listeners that claimed the touch hear of it, in the order found
  // when it began: no walk over the screen's nodes on every move.
  const std::vector<Entry*> claimed = claimedOrder_;
  for (Entry* e : claimed)
    if (e->claimed && !e->dead && !e->paused && e->touch.moved) e->touch.moved(touch_);
  --depth_;
  sweep();
}

void Input::touchEnded(Vec2 location, Node* /*live*/) {
  if (!touching_) return;
  touch_.previous = touch_.location;
  touch_.location = location;
  // Cleared before the callbacks run, so touching() is already false inside them.
  touching_ = false;
  ++depth_;
  const std::vector<Entry*> claimed = std::move(claimedOrder_);
  claimedOrder_.clear();
  for (Entry* e : claimed) {
    bool wasClaimed = e->claimed;
    e->claimed = false;
    if (wasClaimed && !e->dead && !e->paused && e->touch.ended) e->touch.ended(touch_);
  }
  --depth_;
  sweep();
}

void Input::keyReleased(int code, Node* live) {
  if (!live) return;
  std::unordered_map<const Node*, int> order;
  int next = 0;
  drawOrder(live, order, next);
  std::vector<Entry*> list;
  // Keys are not claimed or swallowed, so one listener does not keep a key from the next. They go
  // in order of registration; the map only tells whether the owner is under live.
  for (auto& e : entries_)
    if (!e->isTouch && !e->dead && !e->paused && order.count(e->owner)) list.push_back(e.get());
  ++depth_;
  for (Entry* e : list)
    if (!e->dead && e->key.released) e->key.released(code);
  --depth_;
  sweep();
}

void Input::dropTouch() {
  touching_ = false;
  for (auto& e : entries_) e->claimed = false;
  claimedOrder_.clear();
}

void Input::sweep() {
  if (depth_ > 0) return;
  // This must come first: its test reads entries that the next line frees.
  std::erase_if(claimedOrder_, [](const Entry* e) { return e->dead; });
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace engine
