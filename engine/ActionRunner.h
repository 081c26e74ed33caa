#pragma once
// Runs the timed actions of every node, one step per frame.
#include <memory>
#include <vector>

#include "engine/Action.h"

namespace engine {

class ActionRunner {
 public:
  Action* run(Node* target, ActionPtr action);
  void step(double dt);
  // Stops early: the node stays where the actions left it.
  void stopAll(Node* target);
  void stop(Action* action);
  // The node is going away: its actions end without touching it.
  void forget(Node* target);
  int count(const Node* target) const;

 private:
  struct Entry {
    Node* target;
    ActionPtr action;
    bool dead = false;
  };
  void sweep();
  std::vector<std::unique_ptr<Entry>> entries_;
  int depth_ = 0;
};

}  // namespace engine
