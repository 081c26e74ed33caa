/*
 * Turns design-space places and timings into sprites, actions and input callbacks for the screens
 * built on it. readVisibleSize has to come before any placement: it stores the factors that at(),
 * the pictures and the press bounce multiply by, and until then they are 1. Touches are converted
 * to layer space, kept in touchPoint_ and passed on to the virtual handlers. One-shot effects go
 * by the shared MUSIC switch, and a change of screen goes through the Director.
 */
#include "GameScreen.h"

#include <utility>

#include "GameState.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Services.h"

using namespace engine;

namespace {

constexpr double kBounceSeconds = 0.2;
// The audio player clamps volumes to 0..1, so this is full volume.
constexpr float kEffectsFull = 5.0f;

TweenPtr eased(TweenPtr move, Ease ease) {
  if (ease == Ease::BackInOut) return act::backInOut(std::move(move));
  return move;
}

}  // namespace

void GameScreen::show(std::unique_ptr<Scene> scene, double fadeSeconds) {
  Director::current()->replaceScene(std::move(scene), fadeSeconds);
}

// The callback captures values and no pointer to this screen, so it may run after the screen is
// gone. The scene is known by its creation number, because a new scene can be allocated at a freed
// one's address. If scene 7 asked and scene 8 is live, the factory does not run.
void GameScreen::showWhenReady(const char* screen, SceneFactory factory, double fadeSeconds) {
  const auto& whenReady = engine::services().whenScreenReady;
  if (!whenReady) return show(factory(), fadeSeconds);
  Scene* asking = Director::current()->liveScene();
  const uint64_t serial = asking ? asking->creation() : 0;
  whenReady(screen, [factory, fadeSeconds, serial] {
    Scene* live = Director::current()->liveScene();
    if (live && live->creation() == serial) show(factory(), fadeSeconds);
  });
}

void GameScreen::readVisibleSize() {
  visible_ = Director::current()->view().visibleSize();
  // A visible area of 576 x 1024 gives 0.75 and 1, so design x 384 lands at 288 and pictures
  // narrow by a quarter.
  sx_ = visible_.width / kDesignWidth;
  sy_ = visible_.height / kDesignHeight;
}

Sprite* GameScreen::addPicture(const Placed& p, float factor) {
  auto sprite = Sprite::create(p.picture);
  sprite->setPosition(at(p.at));
  sprite->setScale(factor * sx_, factor * sy_);
  return addChild(std::move(sprite), p.z);
}

Sprite* GameScreen::addBackground(const char* picture) {
  auto sprite = Sprite::create(picture);
  sprite->setPosition(visible_.width / 2, visible_.height / 2);
  sprite->setScale(sx_, sy_);
  return addChild(std::move(sprite), 0);
}

ParticleEmitter* GameScreen::addEmitter(const char* plist, Vec2 design, int z, float scaleX, float scaleY) {
  auto emitter = ParticleEmitter::create(plist);
  emitter->setPosition(at(design));
  // The scales are used as given, without sx_ and sy_; only the position follows the visible size.
  emitter->setScale(scaleX, scaleY);
  return addChild(std::move(emitter), z);
}

void GameScreen::glide(Node* node, const Glide& g) { node->runAction(eased(act::moveTo(g.seconds, at(g.to)), g.ease)); }

void GameScreen::pressBounce(Node* node, float factor) {
  // The way back ends at (sx_, sy_), so the node should rest at factor 1; a picture added with
  // another factor would not regain its size.
  node->runAction(
      act::seq(act::scaleTo(kBounceSeconds, factor * sx_, factor * sy_), act::scaleTo(kBounceSeconds, sx_, sy_)));
}

bool GameScreen::hit(const Node* node, Vec2 point) { return node && node->boundingBox().contains(point); }

void GameScreen::playSound(const char* file) {
  if (MUSIC == 1) audio().playEffect(file, false);
}

// MUSIC is not changed here, yet playSound goes by it, so the caller has to keep the two in step.
void GameScreen::switchSound(bool on) {
  if (on)
    audio().resumeBackgroundMusic();
  else
    audio().pauseBackgroundMusic();
  audio().setEffectsVolume(on ? kEffectsFull : 0.0f);
}

void GameScreen::after(double seconds, std::function<void(float)> callback) {
  scheduleOnce(std::move(callback), float(seconds));
}

void GameScreen::listenToTouches() {
  TouchListener listener;
  listener.began = [this](const Touch& t) {
    touchPoint_ = toNodeSpace(t.location);
    touchBegan(touchPoint_);
    return true;
  };
  listener.moved = [this](const Touch& t) {
    touchPoint_ = toNodeSpace(t.location);
    touchMoved(touchPoint_);
  };
  listener.ended = [this](const Touch& t) {
    touchPoint_ = toNodeSpace(t.location);
    touchEnded(touchPoint_);
  };
  Director::current()->input().addTouchListener(this, std::move(listener));
}

void GameScreen::listenToBackKey() {
  KeyListener listener;
  listener.released = [this](int code) {
    if (code == kBackKey) backKey();
  };
  Director::current()->input().addKeyListener(this, std::move(listener));
}

void GameScreen::pauseInput() { Director::current()->input().pause(this); }
void GameScreen::resumeInput() { Director::current()->input().resume(this); }

void GameScreen::touchEnded(Vec2 point) { logLine("x==>%f,y==>%f", point.x, point.y); }
