// Touch and key listeners: front-most first, swallowing, pausing, menus
// before the screen, and the director's fades.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/View.h"

using namespace engine;

namespace {

// Each test builds a small scene, drives it by hand and checks the result, so no real clock,
// window or finger is involved. Input tests feed touches and key codes to a Director, and their
// callbacks append words to one shared string, whose exact order is the assertion. Director tests
// also advance time in fixed 1/60 s ticks to reach chosen moments of a fade. The View and scene
// graph tests skip input and compare computed geometry, order and opacity with worked values.
constexpr double kFrame = 1.0 / 60;

// Frame and design size are equal, so one design unit is one window pixel. Tests give points in
// design space, and at() converts them because the director takes window coordinates.
struct Stage {
  Director d;
  Stage() {
    d.view().setFrameSize(768, 1024);
    d.view().setDesignResolution(768, 1024, ResolutionPolicy::FixedHeight);
  }
  Vec2 at(float x, float y) { return d.view().glToWindow({x, y}); }
  void tap(float x, float y) {
    d.touchBegan(at(x, y));
    d.touchEnded(at(x, y));
  }
  void run(double s) {
    // Rounding keeps the tick count exact when the division lands just under a whole number: 0.35
    // s gives 21 ticks, where truncation could give 20.
    for (long i = 0; i < std::lround(s / kFrame); ++i) d.tick(kFrame);
  }
};

// A listener that records what it saw under a name.
TouchListener recorder(std::string& log, const std::string& name, bool claims, bool swallow) {
  TouchListener l;
  l.swallow = swallow;
  // The name and the claim flag are copied because the parameters are gone once recorder()
  // returns. The log is held by reference and must exist whenever the listener is called.
  l.began = [&log, name, claims](const Touch&) {
    log += name + ".began ";
    return claims;
  };
  l.moved = [&log, name](const Touch&) { log += name + ".moved "; };
  l.ended = [&log, name](const Touch&) { log += name + ".ended "; };
  return l;
}

// Registration order is back, front, middle, so the expected order can only come from z: 5, 3,
// then 1. The middle listener swallows, which is why back hears nothing.
TEST(Input, FrontMostListenerHearsFirstAndSwallowingStopsTheRest) {
  Stage s;
  auto scene = Scene::create();
  Node* back = scene->addChild(Node::create(), 1);
  Node* front = scene->addChild(Node::create(), 5);
  Node* middle = scene->addChild(Node::create(), 3);
  // Taken before the move below hands the scene to the director and leaves the unique_ptr null.
  Scene* raw = scene.get();
  s.d.runWithScene(std::move(scene));
  std::string log;
  s.d.input().addTouchListener(back, recorder(log, "back", true, false));
  s.d.input().addTouchListener(front, recorder(log, "front", true, false));
  s.d.input().addTouchListener(middle, recorder(log, "middle", true, true));
  s.tap(10, 10);
  EXPECT_EQ(log, "front.began middle.began front.ended middle.ended ");

  log.clear();
  // With z 9, back now comes ahead of the swallowing middle node, so the same three listeners all
  // hear the touch without registering again.
  raw->reorderChild(back, 9);
  s.tap(10, 10);
  EXPECT_EQ(log, "back.began front.began middle.began back.ended front.ended middle.ended ");
}

// Here b is in front and has swallow set but declines the touch. Swallowing counts only together
// with a claim, so a still gets began, and b gets no moved or ended.
TEST(Input, OnlyListenersThatClaimedTheTouchHearItsMovesAndEnd) {
  Stage s;
  auto scene = Scene::create();
  Node* a = scene->addChild(Node::create(), 1);
  Node* b = scene->addChild(Node::create(), 2);
  s.d.runWithScene(std::move(scene));
  std::string log;
  s.d.input().addTouchListener(a, recorder(log, "a", true, false));
  s.d.input().addTouchListener(b, recorder(log, "b", false, true));
  s.d.touchBegan(s.at(1, 1));
  s.d.touchMoved(s.at(2, 2));
  s.d.touchEnded(s.at(2, 2));
  EXPECT_EQ(log, "b.began a.began a.moved a.ended ");
}

TEST(Input, PausingANodeSilencesItsListenersOnly) {
  Stage s;
  auto scene = Scene::create();
  Node* screen = scene->addChild(Node::create());
  Node* slider = screen->addChild(Node::create());
  s.d.runWithScene(std::move(scene));
  std::string log;
  s.d.input().addTouchListener(screen, recorder(log, "screen", true, false));
  s.d.input().addTouchListener(slider, recorder(log, "slider", true, false));
  KeyListener keys;
  keys.released = [&](int code) { log += "key" + std::to_string(code) + " "; };
  s.d.input().addKeyListener(screen, keys);

  // The slider is a child of the paused node yet still hears the tap, so pausing does not spread
  // to children. The key listener on the same node falls silent too.
  s.d.input().pause(screen);
  s.tap(5, 5);
  s.d.keyReleased(kBackKey);
  EXPECT_EQ(log, "slider.began slider.ended ");

  log.clear();
  s.d.input().resume(screen);
  s.tap(5, 5);
  s.d.keyReleased(kBackKey);
  EXPECT_EQ(log, "slider.began screen.began slider.ended screen.ended key6 ");
}

TEST(Menu, TakesTheTouchBeforeTheScreenAndIgnoresDisabledButtons) {
  Stage s;
  auto scene = Scene::create();
  Node* screen = scene->addChild(Layer::create());
  Menu* menu = screen->addChild(Menu::create(), 5);
  int pressed = 0;
  MenuButton* play = menu->addButton(MenuButton::create("", "", [&](MenuButton*) { ++pressed; }));
  play->setContentSize({100, 50});
  // The button therefore stands at (384, 512 - 200) = (384, 312), the point tapped below. Being 50
  // high, it cannot reach y 500.
  play->setPosition(0, -200);  // menu origin is the centre: (384, 512)
  s.d.runWithScene(std::move(scene));
  std::string log;
  s.d.input().addTouchListener(screen, recorder(log, "screen", true, true));

  s.tap(384, 312);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(log, "");

  s.tap(384, 500);  // beside the button: the screen hears it
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(log, "screen.began screen.ended ");

  log.clear();
  // A disabled button lets the touch through, so the screen logs the same tap that it missed
  // before.
  play->setEnabled(false);
  s.tap(384, 312);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(log, "screen.began screen.ended ");
}

// The button sits at the menu's origin (384, 512) and is 100 units square, so (700, 900) is well
// outside. Sliding off clears the selection, and lifting there presses nothing.
TEST(Menu, ButtonFiresOnlyWhenTheFingerLiftsOnIt) {
  Stage s;
  auto scene = Scene::create();
  Menu* menu = scene->addChild(Menu::create());
  int pressed = 0;
  MenuButton* b = menu->addButton(MenuButton::create("", "", [&](MenuButton*) { ++pressed; }));
  b->setContentSize({100, 100});
  s.d.runWithScene(std::move(scene));
  s.d.touchBegan(s.at(384, 512));
  EXPECT_TRUE(b->isSelected());
  s.d.touchMoved(s.at(700, 900));
  EXPECT_FALSE(b->isSelected());
  s.d.touchEnded(s.at(700, 900));
  EXPECT_EQ(pressed, 0);
}

// Its destructor is the only evidence that a screen was really freed. A temporary or copy would
// log an extra entry, so ProbeNode initialises it in place.
struct Probe {
  std::string* log;
  std::string name;
  ~Probe() { *log += name + ".destroyed "; }
};

class ProbeNode : public Node {
 public:
  ProbeNode(std::string& log, std::string name) : probe{&log, std::move(name)} {}
  Probe probe;
};

// Builds a screen that logs its timer, touches, keys and destruction under one name. The listeners
// go to Director::current(), so a Stage must exist before the call. The pointer given through
// screenOut is valid only while the scene lives.
std::unique_ptr<Scene> screenWith(std::string& log, const std::string& name, Node** screenOut) {
  auto scene = Scene::create();
  scene->screenName = name;
  Node* screen = scene->addChild(std::make_unique<ProbeNode>(log, name));
  screen->scheduleOnce([&log, name](float) { log += name + ".timer "; }, 0.1f);
  TouchListener l;
  l.began = [&log, name](const Touch&) {
    log += name + ".touch ";
    return true;
  };
  Director::current()->input().addTouchListener(screen, l);
  KeyListener k;
  k.released = [&log, name](int) { log += name + ".key "; };
  Director::current()->input().addKeyListener(screen, k);
  if (screenOut) *screenOut = screen;
  return scene;
}

TEST(Director, FadeKeepsTheOldScreenRunningUntilCoveredThenDestroysIt) {
  std::string log;  // outlives the screens that write to it
  Stage s;
  Node* oldScreen = nullptr;
  s.d.runWithScene(screenWith(log, "Old", &oldScreen));
  s.run(0.2);
  // Drops the "Old.timer" entry, which fired at 0.1 s of the 0.2 s just run.
  log.clear();
  auto bounce = act::seq(act::scaleTo(0.2, 0.8f), act::scaleTo(0.2, 1.0f));
  oldScreen->runAction(std::move(bounce));

  s.d.replaceScene(screenWith(log, "New", nullptr), 1.0);
  EXPECT_EQ(s.d.runningScene()->screenName, "Old");
  EXPECT_EQ(s.d.shownScene()->screenName, "Old");
  // At 0.2 s of the 1 s fade, the new screen's 0.1 s timer has fired and the first half of the
  // bounce has just reached 0.8.
  s.run(0.2);
  EXPECT_EQ(log, "New.timer ") << "the new screen's timers run from the start of the fade";
  EXPECT_NEAR(oldScreen->scaleX(), 0.8f, 1e-3) << "the old screen's actions run on";

  s.tap(10, 10);
  s.d.keyReleased(kBackKey);
  EXPECT_EQ(log, "New.timer ") << "nobody hears input during a fade";

  // This brings the fade to 0.55 s, just past the switch at 0.5 s, so the veil is still near its
  // thickest.
  s.run(0.35);
  EXPECT_EQ(s.d.shownScene()->screenName, "New") << "past half way the new screen shows";
  EXPECT_EQ(s.d.runningScene()->screenName, "Old") << "the old one counts until the fade ends";
  EXPECT_GT(s.d.veil(), 0.8f);

  // At 1.05 s the fade is over and the old screen is freed, so oldScreen must not be used from
  // here on.
  s.run(0.5);
  EXPECT_EQ(log, "New.timer Old.destroyed ");
  EXPECT_EQ(s.d.runningScene()->screenName, "New");
  EXPECT_FALSE(s.d.inTransition());
  EXPECT_FLOAT_EQ(s.d.veil(), 0);

  log.clear();
  s.tap(10, 10);
  s.d.keyReleased(kBackKey);
  EXPECT_EQ(log, "New.touch New.key ");
}

TEST(Director, AReplacementAskedForFromATouchHandlerIsSafe) {
  // Declared before the Stage because screen B is still alive at the end, and its Probe writes
  // here while the Stage is being destroyed.
  std::string log;
  Stage s;
  auto scene = Scene::create();
  scene->screenName = "A";
  Node* screen = scene->addChild(Node::create());
  s.d.runWithScene(std::move(scene));
  TouchListener l;
  l.began = [&](const Touch&) {
    // Asks for the new scene while the touch is still being delivered. The fade starts at once, so
    // the lift in the same tap reaches neither A nor B, and only B's timer is logged.
    s.d.replaceScene(screenWith(log, "B", nullptr), 0.5);
    return true;
  };
  l.ended = [&](const Touch&) { log += "A.ended "; };
  s.d.input().addTouchListener(screen, l);
  s.tap(1, 1);
  s.run(0.6);
  EXPECT_EQ(s.d.runningScene()->screenName, "B");
  EXPECT_EQ(log, "B.timer ");
}

TEST(View, FixedHeightMapsEveryWindowOntoTheDesignHeight) {
  struct Case {
    float w, h, visibleWidth;
  };
  // The visible width is w * 1024 / h: 1080 x 1920 gives 576, and the square window gives 1024,
  // wider than the design itself.
  for (Case c : {Case{768, 1024, 768}, Case{1536, 2048, 768}, Case{576, 1024, 576}, Case{1080, 1920, 576},
                 Case{720, 1280, 576}, Case{1000, 1000, 1024}}) {
    View v;
    v.setFrameSize(c.w, c.h);
    v.setDesignResolution(768, 1024, ResolutionPolicy::FixedHeight);
    EXPECT_FLOAT_EQ(v.visibleSize().height, 1024) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.visibleSize().width, c.visibleWidth) << c.w << "x" << c.h;
    // Design x 384 scaled by sx lands in the window's horizontal centre.
    float sx = v.visibleSize().width / 768;
    // For 1080 x 1920, sx is 0.75, so x is 288. The window scale is 1920 / 1024 = 1.875, and 288 *
    // 1.875 = 540, half of 1080.
    Vec2 centre = v.glToWindow({384 * sx, 512});
    EXPECT_NEAR(centre.x, c.w / 2, 1.0) << c.w << "x" << c.h;
    Vec2 back = v.windowToGL(centre);
    EXPECT_NEAR(back.x, 384 * sx, 1e-3);
    EXPECT_NEAR(back.y, 512, 1e-3);
  }
}

TEST(SceneGraph, BoundingBoxesAndSpacesFollowPositionAnchorScaleAndRotation) {
  Director d;
  auto parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  Node* child = parent->addChild(Node::create());
  child->setContentSize({40, 20});
  child->setAnchor({0.5f, 0.5f});
  child->setPosition(10, 0);
  // The box is in the parent's space, so the parent's scale of 2 plays no part: x runs from 10 -
  // 20 to 10 + 20 and y from -10 to 10.
  Rect box = child->boundingBox();
  EXPECT_FLOAT_EQ(box.minX(), -10);
  EXPECT_FLOAT_EQ(box.maxY(), 10);
  child->setRotation(90);  // clockwise: the long side now runs up and down
  box = child->boundingBox();
  EXPECT_NEAR(box.size.width, 20, 1e-4);
  EXPECT_NEAR(box.size.height, 40, 1e-4);
  // The point lies 20 right of the anchor. The turn makes that (0, -20), the child's position (10,
  // -20), the parent's scale (20, -40) and its position (120, 60).
  Vec2 world = child->toWorldSpace({40, 10});  // right-middle of the child
  EXPECT_NEAR(world.x, 120, 1e-3);
  EXPECT_NEAR(world.y, 60, 1e-3) << "a clockwise turn takes +x to -y";
  Vec2 local = child->toNodeSpace(world);
  EXPECT_NEAR(local.x, 40, 1e-3);
  EXPECT_NEAR(local.y, 10, 1e-3);
  child->setVisible(false);
  EXPECT_NEAR(child->boundingBox().size.height, 40, 1e-4) << "visibility plays no part";
}

TEST(SceneGraph, ZOrderWithArrivalBreakingTiesAndCascadingOpacity) {
  Director d;
  auto root = Node::create();
  Node* a = root->addChild(Node::create(), 2);
  Node* b = root->addChild(Node::create(), 1);
  Node* c = root->addChild(Node::create(), 2);
  EXPECT_EQ(root->children(), (std::vector<Node*>{b, a, c}));
  // The z stays 2, yet a moves behind c in the list, so even a reorder to the same z changes the
  // order among equals.
  root->reorderChild(a, 2);
  EXPECT_EQ(root->children(), (std::vector<Node*>{b, c, a})) << "re-ordering arrives anew";

  root->setCascadeOpacity(true);
  a->setOpacity(128);
  root->setOpacity(128);
  // 128 * 128 / 255 is about 64.25, stored as 64. Only the displayed value is multiplied; the
  // node's own opacity stays 128, so switching the cascade off restores it.
  EXPECT_EQ(a->displayedOpacity(), 64);
  EXPECT_EQ(a->opacity(), 128);
  root->setCascadeOpacity(false);
  EXPECT_EQ(a->displayedOpacity(), 128);
}

TEST(SceneGraph, AMissingPictureLeavesAnEmptySpriteOfSizeZero) {
  Director d;
  auto s = Sprite::create("no_such_picture.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->contentSize(), (Size{0, 0}));
  EXPECT_EQ(s->pictureName(), "no_such_picture.png");
  // A missing button cannot be tapped, not even on the very point it stands at.
  s->setPosition({200, 300});
  // The point is both the lower and the upper edge of the empty box, so a contains() that counted
  // both edges as inside would accept it.
  EXPECT_FALSE(s->boundingBox().contains({200, 300}));
}

}  // namespace
