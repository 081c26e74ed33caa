/*
 * Places a backdrop, a flower, its recoloured twin and a sparkle emitter on one layer, then
 * listens for touches. The layer owns its pictures; flower_ only points at one of them, and init
 * sets it before registering the listener that uses it. A touch inside the flower's box replaces
 * its running actions with a new hop.
 */
#include "DemoScreen.h"

#include "GameScreen.h"
#include "SpriteWithHue.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/ParticleEmitter.h"

using namespace engine;

namespace {

// Layout of the demo, in design units.
constexpr Placed kBackground{"stub_background.png", {384, 512}, 0};
constexpr Placed kFlower{"stub_flower.png", {384, 300}, 10};
constexpr Placed kTurnedFlower{"stub_flower.png", {384, 600}, 10};  // drawn with its colours turned
constexpr Placed kSparkles{"stub_sparkle.plist", {384, 820}, 20};
constexpr float kTurnedHue = 2.0944f;  // a third of the colour wheel
constexpr double kHopSeconds = 0.5;

}  // namespace

std::unique_ptr<DemoScreen> DemoScreen::create() {
  auto screen = std::make_unique<DemoScreen>();
  if (!screen->init()) return nullptr;
  return screen;
}

std::unique_ptr<Scene> DemoScreen::createScene() {
  auto scene = Scene::create();
  scene->screenName = "DemoScreen";
  scene->addChild(create());
  return scene;
}

bool DemoScreen::init() {
  Size visible = Director::current()->view().visibleSize();
  // A visible size of 576 x 1024 gives sx = 0.75 and sy = 1, so the flower's design x of 384 lands
  // at 288, still the middle.
  const float sx = visible.width / kDesignWidth, sy = visible.height / kDesignHeight;

  auto background = Sprite::create(kBackground.picture);
  background->setPosition(visible.width / 2, visible.height / 2);
  background->setScale(sx, sy);
  addChild(std::move(background), kBackground.z);

  auto flower = Sprite::create(kFlower.picture);
  flower->setPosition(kFlower.at.x * sx, kFlower.at.y * sy);
  // One factor on both axes keeps the flower's shape, while the backdrop is stretched by sx and sy
  // separately.
  flower->setScale(sy);
  flower_ = addChild(std::move(flower), kFlower.z);

  if (auto turned = SpriteWithHue::create(kTurnedFlower.picture)) {
    turned->setPosition(kTurnedFlower.at.x * sx, kTurnedFlower.at.y * sy);
    turned->setScale(sy);
    turned->setHue(kTurnedHue);
    addChild(std::move(turned), kTurnedFlower.z);
  }

  auto sparkles = ParticleEmitter::create(kSparkles.picture);
  sparkles->setPosition(kSparkles.at.x * sx, kSparkles.at.y * sy);
  addChild(std::move(sparkles), kSparkles.z);

  TouchListener listener;
  listener.began = [this](const Touch& t) { return touchBegan(t); };
  Director::current()->input().addTouchListener(this, std::move(listener));
  return true;
}

// A tap on the flower sends it on a hop to the other side of the screen.
bool DemoScreen::touchBegan(const Touch& touch) {
  Vec2 p = toNodeSpace(touch.location);
  if (!flower_->boundingBox().contains(p)) return true;
  Size visible = Director::current()->view().visibleSize();
  // Both coordinates are mirrored about the centre: at 768 x 1024 a flower at (384, 300) goes to
  // (384, 724), and the next tap brings it back.
  Vec2 to{visible.width - flower_->position().x, visible.height - flower_->position().y};
  // A tap during a hop ends that hop first, or two moves would pull the flower to different places
  // at once.
  flower_->stopAllActions();
  flower_->runAction(act::together(act::backOut(act::moveTo(kHopSeconds, to)), act::rotateBy(kHopSeconds, 360)));
  return true;
}
