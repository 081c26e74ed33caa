#pragma once
// Timed actions: things that happen to a node over game time (moving,
// scaling, turning, fading, frame animation) and ways to chain them.
// Timing is exact and independent of the frame rate: an action started at
// time t with duration d ends at t + d, and time left over at the end of
// one step of a sequence is handed to the next.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
class Sprite;
struct SpriteFrame;

class Action {
 public:
  virtual ~Action() = default;
  // Binds the action to its node and captures the start values.
  virtual void start(Node* target) { target_ = target; }
  // Runs dt seconds; when the action ends, dt is left holding the unused
  // time and the call returns true.
  virtual bool advance(double& dt) = 0;
  // Called when the action is stopped early or ends.
  virtual void stop() {}
  virtual double duration() const = 0;
  Node* target() const { return target_; }
  // True once the node of the action being stepped has been destroyed by a
  // step of its own (a callback that removed it); composites stop then.
  static bool targetGone();

 protected:
  Node* target_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

// An action of fixed duration driven by progress t in [0, 1].
class Tween : public Action {
 public:
  explicit Tween(double duration) : duration_(duration) {}
  void start(Node* target) override;
  bool advance(double& dt) override;
  double duration() const override { return duration_; }
  // Puts the node where the action has it at progress t.
  virtual void update(double t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
};

using TweenPtr = std::unique_ptr<Tween>;

// A numbered-picture animation: frames shown one after another.
struct Animation {
  std::vector<std::string> frames;  // picture file names
  double delayPerFrame = 0.1;
  int loops = 1;
  bool restoreFirstFrame = false;  // put back the picture shown before it started

  // Frames from a numbered pattern: numbered("pimple_0%d.png", 1, 5, 0.1).
  static Animation numbered(const char* pattern, int first, int last, double delayPerFrame);
};

namespace act {

TweenPtr moveTo(double duration, Vec2 to);
TweenPtr moveBy(double duration, Vec2 by);
TweenPtr scaleTo(double duration, float scale);
TweenPtr scaleTo(double duration, float sx, float sy);
TweenPtr scaleBy(double duration, float factor);
TweenPtr rotateTo(double duration, float degrees);
TweenPtr rotateBy(double duration, float degrees);
TweenPtr fadeOut(double duration);
TweenPtr fadeIn(double duration);
TweenPtr fadeTo(double duration, uint8_t opacity);
TweenPtr delay(double duration);
TweenPtr animate(const Animation& animation);

// Easing curves wrapped around a tween.
TweenPtr backOut(TweenPtr inner);
TweenPtr backInOut(TweenPtr inner);
TweenPtr sineIn(TweenPtr inner);
TweenPtr sineOut(TweenPtr inner);

ActionPtr call(std::function<void()> fn);
ActionPtr removeSelf();
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 p);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr inner, int times);
ActionPtr forever(ActionPtr inner);

// Variadic helpers: act::seq(a, b, c) and act::together(a, b).
template <class... A>
ActionPtr seq(A&&... steps) {
  std::vector<ActionPtr> v;
  (v.push_back(ActionPtr(std::forward<A>(steps))), ...);
  return sequence(std::move(v));
}
template <class... A>
ActionPtr together(A&&... parts) {
  std::vector<ActionPtr> v;
  (v.push_back(ActionPtr(std::forward<A>(parts))), ...);
  return spawn(std::move(v));
}

}  // namespace act
}  // namespace engine
