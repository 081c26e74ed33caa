/*
 * Keeps one-shot timers in a list; firing first collects and sorts the due ones, then calls them.
 * Cancelling marks timers dead, and erasing waits until the firing loop no longer holds pointers
 * to them.
 */
#include "engine/Timers.h"

#include <algorithm>

namespace engine {

namespace {
// Delays arrive as floats; frame times are sums of 1/60.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Timers::start(Node* owner, std::function<void(float)> callback, double delay, double now) {
  timers_.push_back(
      std::make_unique<Timer>(Timer{owner, now + std::max(0.0, delay), now, nextOrder_++, std::move(callback)}));
}

void Timers::fire(double now) {
  std::vector<Timer*> due;
  for (auto& t : timers_)
    if (!t->dead && t->due <= now + kTimeSlack) due.push_back(t.get());
  std::sort(due.begin(), due.end(),
            [](const Timer* a, const Timer* b) { return a->due != b->due ? a->due < b->due : a->order < b->order; });
  firing_ = true;
  // A callback may start timers and make the list grow; these pointers stay good because each
  // Timer is its own heap object.
  for (Timer* t : due) {
    if (t->dead) continue;
    // Marked before the call, so pending() inside the callback no longer counts it.
    t->dead = true;
    auto callback = std::move(t->callback);
    callback(float(now - t->started));
  }
  firing_ = false;
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

void Timers::cancel(Node* owner) {
  for (auto& t : timers_)
    if (t->owner == owner) t->dead = true;
  if (!firing_) std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

size_t Timers::pending() const {
  return size_t(std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->dead; }));
}

}  // namespace engine
