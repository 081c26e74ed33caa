/*
 * Owns running actions as heap entries that are marked dead first and erased later. step()
 * advances them and ends those that finish, while stop, stopAll and forget may be called from
 * inside an action. The depth counter makes sweep() wait until stepping is over, so an action is
 * not freed while its own code runs.
 */
#include "engine/ActionRunner.h"

#include <algorithm>

namespace engine {

void setRunningEntryFlag(const bool* dead);

Action* ActionRunner::run(Node* target, ActionPtr action) {
  Action* raw = action.get();
  action->start(target);
  entries_.push_back(std::make_unique<Entry>(Entry{target, std::move(action)}));
  return raw;
}

void ActionRunner::step(double dt) {
  ++depth_;
  // The count is fixed here, so an action added during the step first advances on the next one.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (e->dead) continue;
    double left = dt;
    setRunningEntryFlag(&e->dead);
    bool finished = e->action->advance(left);
    setRunningEntryFlag(nullptr);
    if (finished && !e->dead) {
      // Marked before stop(), so a nested stop call skips this entry.
      e->dead = true;
      e->action->stop();
    }
  }
  --depth_;
  sweep();
}

void ActionRunner::stopAll(Node* target) {
  for (auto& e : entries_)
    if (e->target == target && !e->dead) {
      e->dead = true;
      e->action->stop();
    }
  sweep();
}

void ActionRunner::stop(Action* action) {
  for (auto& e : entries_)
    if (e->action.get() == action && !e->dead) {
      e->dead = true;
      e->action->stop();
    }
  sweep();
}

void ActionRunner::forget(Node* target) {
  for (auto& e : entries_)
    if (e->target == target) e->dead = true;
  sweep();
}

int ActionRunner::count(const Node* target) const {
  return int(
      std::count_if(entries_.begin(), entries_.end(), [target](auto& e) { return e->target == target && !e->dead; }));
}

void ActionRunner::sweep() {
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace engine
