/*
 * Owns the live scene, the one fading out and the overlay, and drives them by ticks, input and
 * frames. Replaced scenes are parked in doomed_ and destroyed in bury(), after the actions, timers
 * or input handlers that may have asked for the change have returned. Game time advances only in
 * tick(), and the fade, the choice of scene to show and the veil are all worked out from it.
 */
#include "engine/Director.h"

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

namespace {
Director* g_current = nullptr;
}

Director::Director() { g_current = this; }

Director::~Director() {
  // Scenes go first, while their nodes can still unregister themselves.
  overlay_.reset();
  doomed_.clear();
  outgoing_.reset();
  live_.reset();
  // A director created later may have taken the place, and must stay current.
  if (g_current == this) g_current = nullptr;
}

Director* Director::current() { return g_current; }

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (live_) doomed_.push_back(std::move(live_));
  live_ = std::move(scene);
  livePrepared_ = false;
}

void Director::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
  input_.dropTouch();
  if (outgoing_) {
    // A second request during a fade: the newest screen wins; the fade goes on.
    doomed_.push_back(std::move(live_));
    // fadeStart_ is left alone, so a replacement in the second half of the fade is shown at once.
    live_ = std::move(scene);
    livePrepared_ = false;
    return;
  }
  if (fadeSeconds <= 0 || !live_) {
    runWithScene(std::move(scene));
    return;
  }
  outgoing_ = std::move(live_);
  live_ = std::move(scene);
  livePrepared_ = false;
  fadeStart_ = time_;
  fadeLength_ = fadeSeconds;
}

void Director::setOverlay(std::unique_ptr<Overlay> overlay) { overlay_ = std::move(overlay); }

bool Director::overlayTakesInput() {
  if (!overlay_ || !overlay_->holdsGame()) return false;
  // Asking has an effect: a touch the game had in progress is dropped once the overlay takes over.
  input_.dropTouch();
  return true;
}

void Director::tick(double dt) {
  if (!looping_) return;
  if (overlay_) {
    overlay_->step(dt);
    // Returns before time_ moves, so actions, timers and a running fade stand still and later
    // resume where they were.
    if (overlay_->holdsGame()) return;
  }
  time_ += dt;
  actions_.step(dt);
  timers_.fire(time_);
  // The tiny margin absorbs rounding in the summed steps, which could otherwise hold the fade for
  // another tick.
  if (outgoing_ && time_ - fadeStart_ + 1e-9 >= fadeLength_) doomed_.push_back(std::move(outgoing_));
  bury();
}

void Director::bury() {
  if (doomed_.empty()) return;
  doomed_.clear();
  // Pictures only the old screen showed go with it.
  TextureCache::shared().removeUnused();
}

Scene* Director::shownScene() const {
  if (outgoing_ && time_ - fadeStart_ < fadeLength_ / 2) return outgoing_.get();
  return live_.get();
}

float Director::veil() const {
  if (!outgoing_ || fadeLength_ <= 0) return 0;
  double half = fadeLength_ / 2;
  double t = time_ - fadeStart_;
  // For a one-second fade the veil is 0.5 at 0.25 s, 1 at 0.5 s and 0.5 again at 0.75 s.
  // shownScene() switches scenes at the same midpoint, so the change is hidden.
  double v = t < half ? t / half : 1 - (t - half) / half;
  return float(std::clamp(v, 0.0, 1.0));
}

void Director::drawFrame(Renderer& renderer) {
  // A new screen's pictures go to the card during the fade's first half, as
  // they finish decoding, and all of them before its first frame is shown.
  if (live_ && !livePrepared_) livePrepared_ = renderer.prepare(*live_, shownScene() == live_.get());
  renderer.warmUp();  // a program more a frame, until all are ready
  renderer.beginFrame(view_);
  if (Scene* s = shownScene()) {
    renderer.gatherOccluders(*s);
    s->visit(renderer, Transform{});
  }
  renderer.drawVeil(veil());
  if (overlay_) overlay_->draw(renderer);
  renderer.endFrame();
}

bool Director::drawFrameIfChanged(Renderer& renderer) {
  // While the live scene is still being prepared the comparison is skipped, because drawFrame is
  // what carries the preparation on.
  if (!live_ || livePrepared_) {
    renderer.beginLook(view_);
    if (Scene* s = shownScene()) s->visit(renderer, Transform{});
    renderer.drawVeil(veil());
    if (overlay_) overlay_->draw(renderer);
    if (!renderer.endLook()) return false;
  }
  drawFrame(renderer);
  return true;
}

void Director::touchBegan(Vec2 w) {
  if (overlayTakesInput())
    overlay_->touchBegan(view_.windowToGL(w));
  else if (!inTransition())
    input_.touchBegan(view_.windowToGL(w), live_.get());
  // A handler may have replaced the scene it belongs to, so burial waits until it has returned.
  bury();
}

void Director::touchMoved(Vec2 w) {
  if (!overlayTakesInput() && !inTransition()) input_.touchMoved(view_.windowToGL(w), live_.get());
  bury();
}

void Director::touchEnded(Vec2 w) {
  if (overlayTakesInput())
    overlay_->touchEnded(view_.windowToGL(w));
  else if (!inTransition())
    input_.touchEnded(view_.windowToGL(w), live_.get());
  bury();
}

void Director::keyReleased(int code) {
  if (overlayTakesInput())
    overlay_->keyReleased(code);
  else if (!inTransition())
    input_.keyReleased(code, live_.get());
  bury();
}

void Director::nodeDestroyed(Node* node) {
  // These three refer to nodes by plain pointer, so each must let go before the node's memory
  // does. The destructor resets the scenes in its body for this reason, while these members still
  // exist.
  actions_.forget(node);
  timers_.cancel(node);
  input_.forget(node);
}

}  // namespace engine
