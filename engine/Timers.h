#pragma once
// One-shot timers of game time. A timer belongs to a node and dies with it;
// timers due at the same moment fire in the order they were started, and a
// timer of delay 0 fires on the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

class Timers {
 public:
  void start(Node* owner, std::function<void(float)> callback, double delay, double now);
  // Fires every timer that is due at `now` (not those started while firing).
  void fire(double now);
  void cancel(Node* owner);
  size_t pending() const;

 private:
  struct Timer {
    Node* owner;
    double due, started;
    uint64_t order;
    std::function<void(float)> callback;
    bool dead = false;
  };
  std::vector<std::unique_ptr<Timer>> timers_;
  uint64_t nextOrder_ = 0;
  bool firing_ = false;
};

}  // namespace engine
