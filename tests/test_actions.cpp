// Where timed actions put a node at given times, and how chains of them run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Rounds to the nearest whole frame instead of cutting off, since a quotient a hair under a whole
// number would otherwise lose a frame: 0.25 s gives 15 ticks, and the 0.1 s between samples at
// 0.75 and 0.85 gives 6.
void runFor(Director& d, double seconds) {
  long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames; ++i) d.tick(kFrame);
}

struct Sample {
  double at;
  float value;
};

// The samples must stand in rising order of time, because the test runs only the gap since the one
// before; a negative gap would run no frames and read the node too late. The name also becomes the
// test's name, so it must stay unique after its punctuation is replaced.
struct ActionCase {
  const char* name;
  std::function<ActionPtr()> make;
  std::function<float(const Node&)> read;
  std::vector<Sample> samples;
};

class ActionTimeline : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionTimeline, PutsTheNodeWhereExpectedAtEachTime) {
  const ActionCase& c = GetParam();
  // Declared before the node, so that the node is destroyed first.
  Director d;
  auto node = Node::create();
  node->setPosition(100, 200);
  node->runAction(c.make());
  double now = 0;
  for (const Sample& s : c.samples) {
    runFor(d, s.at - now);
    now = s.at;
    // The tolerance is tight enough to notice rounding: fadeOut expects 128 at half time, and a
    // plain half of 255, 127.5, would miss it.
    EXPECT_NEAR(c.read(*node), s.value, 0.05) << c.name << " at " << s.at << " s";
  }
}

float posX(const Node& n) { return n.position().x; }
float scaleX(const Node& n) { return n.scaleX(); }
float scaleY(const Node& n) { return n.scaleY(); }
float rot(const Node& n) { return n.rotation(); }
float opacity(const Node& n) { return n.opacity(); }

// Back-out overshoots about 10% past the end near two thirds of the way.
float backInOutAt(double t) {
  // Each half of the time has its own cubic, with a wider swing than backOutAt. At t = 0.1 the
  // doubled time is 0.2, so the result is 0.04 * (3.595 * 0.2 - 2.595) / 2, about -0.0375, which
  // puts x near 96.25, left of its start at 100.
  const double s = 1.70158 * 1.525;
  t *= 2;
  if (t < 1) return float(t * t * ((s + 1) * t - s) / 2);
  // Moves the second half to -1..0, so that the end comes out at exactly 1. The midpoint lands
  // here too: t = 0.5 becomes -1, which gives -0.5 + 1 = 0.5 and so the 150 in the table.
  t -= 2;
  return float(t * t * ((s + 1) * t + s) / 2 + 1);
}

float backOutAt(double t) {
  const double s = 1.70158;
  // Counts time back from the end, so the cubic vanishes at t = 1. At t = 0.5 it gives 0.25 *
  // 0.351 + 1, about 1.088, so a move from 100 to 200 is already at about 208.8.
  t -= 1;
  return float(t * t * ((s + 1) * t + s) + 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Engine, ActionTimeline,
    ::testing::Values(
        ActionCase{"moveTo", [] { return act::moveTo(1.0, {200, 200}); }, posX, {{0.25, 125}, {0.5, 150}, {1.0, 200}, {2.0, 200}}},
        ActionCase{"moveBy", [] { return act::moveBy(0.5, {-100, 0}); }, posX, {{0.25, 50}, {0.5, 0}}},
        ActionCase{"scaleTo uniform", [] { return act::scaleTo(0.2, 0.8f); }, scaleX, {{0.1, 0.9f}, {0.2, 0.8f}}},
        ActionCase{"scaleTo per axis", [] { return act::scaleTo(1.0, 1.0f, 3.0f); }, scaleY, {{0.5, 2.0f}, {1.0, 3.0f}}},
        ActionCase{"rotateBy", [] { return act::rotateBy(2.0, 720); }, rot, {{0.5, 180}, {2.0, 720}}},
        ActionCase{"rotateTo goes the short way", [] { return act::seq(act::rotateTo(0, 350), act::rotateTo(1.0, 10)); },
                   rot, {{0.5, 0}, {1.0, 10}}},
        ActionCase{"fadeOut", [] { return act::fadeOut(1.0); }, opacity, {{0.5, 128}, {1.0, 0}}},
        ActionCase{"sequence hands on the time left over",
                   [] { return act::seq(act::moveTo(0.5, {200, 200}), act::delay(0.25), act::moveTo(0.25, {0, 0})); },
                   posX, {{0.5, 200}, {0.75, 200}, {0.85, 120}, {1.0, 0}}},
        ActionCase{"spawn runs parts side by side", [] { return act::together(act::moveTo(1.0, {200, 0}), act::rotateBy(0.5, 90)); },
                   posX, {{0.5, 150}, {1.0, 200}}},
        ActionCase{"repeat forever", [] { return act::forever(act::seq(act::moveBy(0.5, {10, 0}), act::moveBy(0.5, {-10, 0}))); },
                   posX, {{0.25, 105}, {0.5, 110}, {1.0, 100}, {10.25, 105}}},
        ActionCase{"back-out overshoots then settles", [] { return act::backOut(act::moveTo(1.0, {200, 0})); }, posX,
                   {{0.5, 100 + 100 * backOutAt(0.5)}, {1.0, 200}}},
        ActionCase{"back-in-out dips below the start", [] { return act::backInOut(act::moveTo(1.0, {200, 0})); }, posX,
                   {{0.1, 100 + 100 * backInOutAt(0.1)}, {0.5, 150}, {1.0, 200}}},
        ActionCase{"sine-in starts slowly", [] { return act::sineIn(act::moveTo(1.0, {200, 0})); }, posX,
                   {{0.5, 100 + 100 * float(1 - std::cos(M_PI / 4))}, {1.0, 200}}}),
    [](const auto& testCase) {
      std::string n = testCase.param.name;
      // GoogleTest takes only letters, digits and underscores here, so "moveTo" stays as it is and
      // "scaleTo uniform" becomes "scaleTo_uniform".
      for (char& ch : n)
        if (!isalnum(uint8_t(ch))) ch = '_';
      return n;
    });
// clang-format on

TEST(Actions, TimingDoesNotDependOnTheFrameRate) {
  for (double frame : {1.0 / 60, 1.0 / 30, 1.0 / 7}) {
    Director d;
    auto node = Node::create();
    int calls = 0;
    node->runAction(act::seq(act::moveTo(1.0, {100, 0}), act::call([&] { ++calls; })));
    double t = 0;
    // Stops one tick short of a full second: at 1/7 s a frame, six ticks run here and the seventh
    // below. The small margin keeps rounding in the sum from adding an extra tick, which would run
    // the callback too early for the check.
    while (t + frame < 1.0 - 1e-9) {
      d.tick(frame);
      t += frame;
    }
    EXPECT_EQ(calls, 0) << "frame " << frame;
    // This one tick must both finish the move and run the callback after it.
    d.tick(frame);
    EXPECT_EQ(calls, 1) << "frame " << frame;
    EXPECT_FLOAT_EQ(node->position().x, 100);
  }
}

TEST(Actions, FrameAnimationShowsEachPictureInTurnAndRestoresTheFirst) {
  Director d;
  auto s = std::make_unique<Sprite>();
  s->setPicture("eyes_open.png");
  Animation blink = Animation::numbered("frame_%d.png", 1, 3, 0.1);
  blink.loops = 2;
  // What comes back is the picture the sprite had before the action, eyes_open.png, not the
  // animation's own first one.
  blink.restoreFirstFrame = true;
  s->runAction(act::animate(blink));
  std::vector<std::string> seen;
  // Two loops of three pictures at 0.1 s last 0.6 s, or 36 frames; 40 leave room to see the old
  // picture return.
  for (int i = 0; i < 40; ++i) {
    d.tick(kFrame);
    // Notes changes only, and looks after the tick, so the list starts with frame_1.png and not
    // with the picture set beforehand.
    if (seen.empty() || seen.back() != s->pictureName()) seen.push_back(s->pictureName());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"frame_1.png", "frame_2.png", "frame_3.png", "frame_1.png", "frame_2.png",
                                            "frame_3.png", "eyes_open.png"}));
}

TEST(Actions, FrameAnimationWithoutRestoreEndsOnTheLastPicture) {
  Director d;
  auto s = std::make_unique<Sprite>();
  // The pictures change at 0.25 s and the run ends at 0.5 s, so the reads at 0.2, 0.3 and 1.3 s
  // fall in the first picture, in the second and well after the end.
  s->runAction(act::animate({{"p1.png", "p2.png"}, 0.25, 1, false}));
  runFor(d, 0.2);
  EXPECT_EQ(s->pictureName(), "p1.png");
  runFor(d, 0.1);
  EXPECT_EQ(s->pictureName(), "p2.png");
  runFor(d, 1);
  EXPECT_EQ(s->pictureName(), "p2.png");
}

TEST(Actions, StoppingLeavesTheNodeWhereItStands) {
  Director d;
  auto node = Node::create();
  node->runAction(act::moveTo(1.0, {100, 0}));
  node->runAction(act::forever(act::rotateBy(1.0, 360)));
  runFor(d, 0.5);
  // Both actions are halfway, at x = 50 and 180 degrees. The further second would carry them on if
  // either were still running.
  node->stopAllActions();
  EXPECT_EQ(node->runningActionCount(), 0);
  runFor(d, 1.0);
  EXPECT_NEAR(node->position().x, 50, 0.01);
  EXPECT_NEAR(node->rotation(), 180, 0.01);
}

TEST(Actions, RemoveSelfEndsTheNodeAndTheRestOfItsSequence) {
  Director d;
  auto parent = Node::create();
  // A plain pointer to a node the parent holds, so once the removal is due the test looks only at
  // the parent.
  Node* child = parent->addChild(Node::create());
  int after = 0;
  child->runAction(act::seq(act::delay(0.5), act::removeSelf(), act::call([&] { ++after; })));
  runFor(d, 0.4);
  EXPECT_EQ(parent->children().size(), 1u);
  runFor(d, 0.2);
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(after, 0);
}

TEST(Actions, CallbackMayStartNewActionsOnItsOwnNode) {
  Director d;
  auto node = Node::create();
  Node* n = node.get();
  // The callback adds an action to the node while that node's own sequence is being stepped, so
  // the stepping must cope with the list growing. The second move fills the other half second and
  // reaches 20 at 1.0 s.
  node->runAction(act::seq(act::moveTo(0.5, {10, 0}), act::call([n] { n->runAction(act::moveTo(0.5, {20, 0})); })));
  runFor(d, 1.0);
  EXPECT_NEAR(node->position().x, 20, 0.01);
}

}  // namespace
