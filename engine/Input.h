#pragma once
// Touch and key listeners. Each listener is registered on a node; touches
// go to the listeners of the live screen front-most first (the order in
// which the scene graph draws, reversed), and a listener that claims a touch
// and swallows it keeps it from those behind. All listeners of one node can
// be paused and resumed together.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

// A touch point in GL coordinates (design units, y up).
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

struct TouchListener {
  std::function<bool(const Touch&)> began;  // returns whether it claims the touch
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  bool swallow = false;
};

struct KeyListener {
  std::function<void(int)> released;
};

// The platform's back key.
constexpr int kBackKey = 6;
// Keys a keyboard adds, for the host's dialogs (the screens answer only
// the back key): a digit (kDigitKey + 0..9, the top row or the keypad),
// Return (or space) for the highlighted answer, and Tab or the arrows to
// move the highlight to the next or the previous answer.
constexpr int kEnterKey = 66;
constexpr int kNextKey = 61;
constexpr int kPreviousKey = 62;
constexpr int kDigitKey = 100;

class Input {
 public:
  void addTouchListener(Node* owner, TouchListener listener);
  void addKeyListener(Node* owner, KeyListener listener);
  void pause(Node* owner);
  void resume(Node* owner);
  bool isPaused(Node* owner) const;
  // The node is going away: its listeners go too.
  void forget(Node* owner);

  // The platform's events, delivered to listeners under `live`.
  void touchBegan(Vec2 location, Node* live);
  void touchMoved(Vec2 location, Node* live);
  void touchEnded(Vec2 location, Node* live);
  void keyReleased(int code, Node* live);
  // Ends the current touch without telling anyone (a scene change).
  void dropTouch();
  bool touching() const { return touching_; }

 private:
  struct Entry {
    Node* owner;
    TouchListener touch;
    KeyListener key;
    bool isTouch;
    bool paused = false;
    bool dead = false;
    bool claimed = false;
  };
  std::vector<Entry*> touchOrder(Node* live);
  void sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  // The listeners that claimed the current touch, front-most first.
  std::vector<Entry*> claimedOrder_;
  Touch touch_;
  bool touching_ = false;
  int depth_ = 0;
};

}  // namespace engine
