#include "DemoScreen.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Input.h"

using namespace engine;

namespace {

struct Placed {
  const char* picture;
  Vec2 at;
  int z;
};

// Layout of the demo, in design units.
constexpr Placed kBackground{"stub_background.png", {384, 512}, 0};
constexpr Placed kFlower{"stub_flower.png", {384, 300}, 10};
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
  const float sx = visible.width / 768, sy = visible.height / 1024;

  auto background = Sprite::create(kBackground.picture);
  background->setPosition(visible.width / 2, visible.height / 2);
  background->setScale(sx, sy);
  addChild(std::move(background), kBackground.z);

  auto flower = Sprite::create(kFlower.picture);
  flower->setPosition(kFlower.at.x * sx, kFlower.at.y * sy);
  flower->setScale(sy);
  flower_ = addChild(std::move(flower), kFlower.z);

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
  Vec2 to{visible.width - flower_->position().x, visible.height - flower_->position().y};
  flower_->stopAllActions();
  flower_->runAction(act::together(act::backOut(act::moveTo(kHopSeconds, to)), act::rotateBy(kHopSeconds, 360)));
  return true;
}
