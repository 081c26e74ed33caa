/*
 * Changes nodes over time or at once, and composes such actions into larger ones. start() reads
 * the target's present state; advance(dt) then uses up frame time, leaves the unused part in dt
 * and returns true when finished, so that a following step can begin within the same frame. Tweens
 * turn elapsed time into progress for update(), while the containers pass time down to the actions
 * they own. A step may remove its own target, so the containers consult a shared flag before going
 * on with the node.
 */
#include "engine/Action.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

namespace {
// Borrowed pointer, not owned here. While it is null targetGone() answers false; it has to be
// reset before the bool it points to goes away.
const bool* g_runningEntryDead = nullptr;
}  // namespace

bool Action::targetGone() { return g_runningEntryDead && *g_runningEntryDead; }
void setRunningEntryFlag(const bool* dead) { g_runningEntryDead = dead; }

namespace {
// Frame times are sums of 1/60; this absorbs their rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Tween::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

// On the last frame dt becomes the time left over: with a duration of 0.5 and 0.49 elapsed, a dt
// of 0.02 comes back as 0.01. The max keeps it from going negative when the slack ends the tween a
// hair early. A zero duration finishes here at once and so never reaches the division below.
bool Tween::advance(double& dt) {
  elapsed_ += dt;
  if (elapsed_ + kTimeSlack >= duration_) {
    dt = std::max(0.0, elapsed_ - duration_);
    elapsed_ = duration_;
    update(1.0);
    return true;
  }
  dt = 0;
  update(elapsed_ / duration_);
  return false;
}

namespace {

// t is not clamped: the back curves go outside 0..1, and the result then passes beyond a or b.
float lerp(float a, float b, double t) { return float(a + (b - a) * t); }

class MoveTo : public Tween {
 public:
  MoveTo(double d, Vec2 to, bool relative) : Tween(d), to_(to), relative_(relative) {}
  void start(Node* t) override {
    // The end point is fixed at start, not at construction, so a repeated relative move sets out
    // from wherever the last round ended.
    Tween::start(t);
    from_ = t->position();
    end_ = relative_ ? from_ + to_ : to_;
  }
  void update(double t) override { target_->setPosition(lerp(from_.x, end_.x, t), lerp(from_.y, end_.y, t)); }

 private:
  Vec2 to_, from_, end_;
  bool relative_;
};

class ScaleTo : public Tween {
 public:
  ScaleTo(double d, float sx, float sy, bool relative) : Tween(d), sx_(sx), sy_(sy), relative_(relative) {}
  void start(Node* t) override {
    Tween::start(t);
    fx_ = t->scaleX(), fy_ = t->scaleY();
    // Relative scaling multiplies: a node at 2 scaled by 1.5 ends at 3.
    ex_ = relative_ ? fx_ * sx_ : sx_;
    ey_ = relative_ ? fy_ * sy_ : sy_;
  }
  void update(double t) override { target_->setScale(lerp(fx_, ex_, t), lerp(fy_, ey_, t)); }

 private:
  float sx_, sy_, fx_ = 1, fy_ = 1, ex_ = 1, ey_ = 1;
  bool relative_;
};

// Turns the short way round to an absolute angle.
class RotateTo : public Tween {
 public:
  RotateTo(double d, float degrees) : Tween(d), to_(degrees) {}
  void start(Node* t) override {
    Tween::start(t);
    from_ = std::fmod(t->rotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20, so the node ends at 370 and not at
    // 10. The stored angle can therefore differ from the requested one by a full turn. A
    // difference of exactly 180 keeps its sign.
    float diff = std::fmod(to_ - from_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    by_ = diff;
  }
  void update(double t) override { target_->setRotation(float(from_ + by_ * t)); }

 private:
  float to_, from_ = 0, by_ = 0;
};

class RotateBy : public Tween {
 public:
  RotateBy(double d, float degrees) : Tween(d), by_(degrees) {}
  void start(Node* t) override {
    Tween::start(t);
    from_ = t->rotation();
  }
  void update(double t) override { target_->setRotation(float(from_ + by_ * t)); }

 private:
  float by_, from_ = 0;
};

class FadeTo : public Tween {
 public:
  FadeTo(double d, int to) : Tween(d), to_(to) {}
  void start(Node* t) override {
    Tween::start(t);
    from_ = t->opacity();
  }
  void update(double t) override { target_->setOpacity(uint8_t(std::lround(from_ + (to_ - from_) * t))); }

 private:
  int to_, from_ = 255;
};

// Starts from the current opacity, not from 0, so a node that is already opaque shows no change.
class FadeIn : public FadeTo {
 public:
  explicit FadeIn(double d) : FadeTo(d, 255) {}
};

class Delay : public Tween {
 public:
  using Tween::Tween;
  void update(double) override {}
};

class Animate : public Tween {
 public:
  explicit Animate(const Animation& a)
      : Tween(a.delayPerFrame * double(a.frames.size()) * std::max(1, a.loops)), anim_(a) {}
  void start(Node* t) override {
    Tween::start(t);
    sprite_ = dynamic_cast<Sprite*>(t);
    if (sprite_) original_ = sprite_->pictureName();
    shown_ = -1;
  }
  void update(double t) override {
    if (!sprite_ || anim_.frames.empty()) return;
    const int n = int(anim_.frames.size());
    const int total = n * std::max(1, anim_.loops);
    // Progress picks a step over all loops: 4 frames in 2 loops make 8 steps, so t = 0.625 gives
    // step 5, frame 1. The small addend keeps rounding from falling one step short, and the min
    // holds t = 1 on the last frame instead of wrapping to the first.
    int step = std::min(total - 1, int(std::floor(t * total + 1e-9)));
    int index = step % n;
    // What comes back is the picture the sprite had at start, which need not be frame 0.
    if (t >= 1.0 && anim_.restoreFirstFrame) {
      sprite_->setPicture(original_);
      shown_ = -1;
      return;
    }
    if (index != shown_) {
      sprite_->setPicture(anim_.frames[size_t(index)]);
      shown_ = index;
    }
  }
  void stop() override {
    if (sprite_ && anim_.restoreFirstFrame) sprite_->setPicture(original_);
  }

 private:
  Animation anim_;
  Sprite* sprite_ = nullptr;
  std::string original_;
  int shown_ = -1;
};

// Easing: the inner tween sees a bent progress.
class Eased : public Tween {
 public:
  Eased(TweenPtr inner, double (*curve)(double)) : Tween(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
  void start(Node* t) override {
    Tween::start(t);
    inner_->start(t);
  }
  void update(double t) override { inner_->update(curve_(t)); }
  void stop() override { inner_->stop(); }

 private:
  TweenPtr inner_;
  double (*curve_)(double);
};

constexpr double kOvershoot = 1.70158;

// Runs from 0 to 1, peaking at about 1.1 near t = 0.58 before settling back.
double backOutCurve(double t) {
  t -= 1;
  return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

// Two mirrored halves meeting at 0.5: the first dips to about -0.1, the second rises to about 1.1.
double backInOutCurve(double t) {
  const double s = kOvershoot * 1.525;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

// The end is pinned because the cosine of a rounded pi / 2 is not quite zero.
double sineInCurve(double t) { return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2); }
double sineOutCurve(double t) { return std::sin(t * std::numbers::pi / 2); }

// Instant actions take no time and hand all of it on.
class Instant : public Action {
 public:
  explicit Instant(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  bool advance(double&) override {
    if (!done_) {
      // Marked before the call, and no member is touched after it, since the callback may remove
      // the target.
      done_ = true;
      fn_(target_);
    }
    return true;
  }
  void start(Node* t) override {
    Action::start(t);
    done_ = false;
  }
  double duration() const override { return 0; }

 private:
  std::function<void(Node*)> fn_;
  bool done_ = false;
};

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
  void start(Node* t) override {
    Action::start(t);
    index_ = 0;
    if (!steps_.empty()) steps_[0]->start(t);
  }
  // Time left by one step goes straight to the next, and even with dt at 0 the next step gets its
  // first advance in this frame. The check for a lost target comes before start(), which would
  // read the node. An empty sequence finishes at once and leaves dt whole.
  bool advance(double& dt) override {
    while (index_ < steps_.size()) {
      if (!steps_[index_]->advance(dt)) return false;
      if (targetGone()) return true;
      if (++index_ < steps_.size()) steps_[index_]->start(target_);
    }
    return true;
  }
  void stop() override {
    // Only the step in progress is stopped; finished steps keep their result.
    if (index_ < steps_.size()) steps_[index_]->stop();
  }
  double duration() const override {
    double d = 0;
    for (auto& s : steps_) d += s->duration();
    return d;
  }

 private:
  std::vector<ActionPtr> steps_;
  size_t index_ = 0;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
  void start(Node* t) override {
    Action::start(t);
    done_.assign(parts_.size(), false);
    for (auto& p : parts_) p->start(t);
  }
  // Each part gets its own copy of the full dt. The group ends with its longest part, so the
  // smallest remainder counts: parts finishing with 0.05 and 0.02 left hand on 0.02. Parts
  // finished in earlier frames are skipped.
  bool advance(double& dt) override {
    double left = dt;
    bool all = true;
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (done_[i]) continue;
      double mine = dt;
      done_[i] = parts_[i]->advance(mine);
      if (targetGone()) return true;
      if (done_[i]) left = std::min(left, mine);
      all = all && done_[i];
    }
    dt = all ? left : 0;
    return all;
  }
  void stop() override {
    for (size_t i = 0; i < parts_.size(); ++i)
      if (!done_[i]) parts_[i]->stop();
  }
  double duration() const override {
    double d = 0;
    for (auto& p : parts_) d = std::max(d, p->duration());
    return d;
  }

 private:
  std::vector<ActionPtr> parts_;
  std::vector<bool> done_;
};

class Repeat : public Action {
 public:
  Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
  void start(Node* t) override {
    Action::start(t);
    count_ = 0;
    inner_->start(t);
  }
  // A body of 0.1 given a dt of 0.25 runs twice and is 0.05 into its third round. The body is
  // restarted before the break, so it is ready for the next frame. After the final round dt is
  // left alone and its remainder passes on.
  bool advance(double& dt) override {
    while (inner_->advance(dt)) {
      if (targetGone()) return true;
      if (times_ > 0 && ++count_ >= times_) return true;
      inner_->start(target_);
      // A zero-length body runs once per frame; otherwise no time is left.
      if (dt <= 0 || inner_->duration() <= 0) break;
    }
    dt = 0;
    return false;
  }
  void stop() override { inner_->stop(); }
  // An endless repeat makes any sequence or spawn around it infinite too.
  double duration() const override { return times_ > 0 ? inner_->duration() * times_ : INFINITY; }

 private:
  ActionPtr inner_;
  int times_;  // 0: forever
  int count_ = 0;
};

}  // namespace

// Both ends are included, and first > last gives no frames. The pattern is used as a printf
// format, so it must hold exactly one int conversion.
Animation Animation::numbered(const char* pattern, int first, int last, double delayPerFrame) {
  Animation a;
  a.delayPerFrame = delayPerFrame;
  for (int i = first; i <= last; ++i) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, i);
    a.frames.push_back(name);
  }
  return a;
}

namespace act {

TweenPtr moveTo(double d, Vec2 to) { return std::make_unique<MoveTo>(d, to, false); }
TweenPtr moveBy(double d, Vec2 by) { return std::make_unique<MoveTo>(d, by, true); }
TweenPtr scaleTo(double d, float s) { return std::make_unique<ScaleTo>(d, s, s, false); }
TweenPtr scaleTo(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy, false); }
TweenPtr scaleBy(double d, float f) { return std::make_unique<ScaleTo>(d, f, f, true); }
TweenPtr rotateTo(double d, float deg) { return std::make_unique<RotateTo>(d, deg); }
TweenPtr rotateBy(double d, float deg) { return std::make_unique<RotateBy>(d, deg); }
TweenPtr fadeOut(double d) { return std::make_unique<FadeTo>(d, 0); }
TweenPtr fadeIn(double d) { return std::make_unique<FadeIn>(d); }
TweenPtr fadeTo(double d, uint8_t o) { return std::make_unique<FadeTo>(d, o); }
TweenPtr delay(double d) { return std::make_unique<Delay>(d); }
TweenPtr animate(const Animation& a) { return std::make_unique<Animate>(a); }

TweenPtr backOut(TweenPtr inner) { return std::make_unique<Eased>(std::move(inner), backOutCurve); }
TweenPtr backInOut(TweenPtr inner) { return std::make_unique<Eased>(std::move(inner), backInOutCurve); }
TweenPtr sineIn(TweenPtr inner) { return std::make_unique<Eased>(std::move(inner), sineInCurve); }
TweenPtr sineOut(TweenPtr inner) { return std::make_unique<Eased>(std::move(inner), sineOutCurve); }

ActionPtr call(std::function<void()> fn) {
  return std::make_unique<Instant>([fn = std::move(fn)](Node*) { fn(); });
}
// After this step the containers rely on targetGone() to avoid using the node.
ActionPtr removeSelf() {
  return std::make_unique<Instant>([](Node* n) { n->removeFromParent(); });
}
ActionPtr show() {
  return std::make_unique<Instant>([](Node* n) { n->setVisible(true); });
}
ActionPtr hide() {
  return std::make_unique<Instant>([](Node* n) { n->setVisible(false); });
}
ActionPtr place(Vec2 p) {
  return std::make_unique<Instant>([p](Node* n) { n->setPosition(p); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
// Clamped to at least 1 because Repeat takes 0 as endless.
ActionPtr repeat(ActionPtr inner, int times) { return std::make_unique<Repeat>(std::move(inner), std::max(1, times)); }
ActionPtr forever(ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), 0); }

}  // namespace act
}  // namespace engine
