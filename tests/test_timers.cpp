// One-shot timers: their order, delay 0, and their end with their node.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Node.h"

using namespace engine;

namespace {

// Length of one frame in seconds, so sixty ticks make one second.
constexpr double kFrame = 1.0 / 60;

TEST(Timers, FireOnceInDueOrderWithStartOrderBreakingTies) {
  // No node is handed the director, yet their timers run on its ticks. It is declared before the
  // nodes in each test and so is destroyed after them.
  Director d;
  auto a = Node::create(), b = Node::create();
  std::string order;
  a->scheduleOnce([&](float) { order += "a2 "; }, 0.5f);
  b->scheduleOnce([&](float) { order += "b1 "; }, 0.25f);
  b->scheduleOnce([&](float) { order += "b2 "; }, 0.5f);
  a->scheduleOnce([&](float) { order += "a1 "; }, 0.25f);
  // A full second runs well past the last due time, so a timer that repeated would add its name
  // again. At 0.25 s, b1 was started before a1; at 0.5 s, a2 before b2.
  for (int i = 0; i < 60; ++i) d.tick(kFrame);
  EXPECT_EQ(order, "b1 a1 a2 b2 ");
}

TEST(Timers, DelayZeroFiresOnTheNextFrameAndGetsTheElapsedTime) {
  Director d;
  auto n = Node::create();
  float elapsed = -1;
  n->scheduleOnce([&](float e) { elapsed = e; }, 0);
  // Still the -1 set above: starting a timer does not call it on the spot.
  EXPECT_LT(elapsed, 0);
  d.tick(kFrame);
  EXPECT_NEAR(elapsed, kFrame, 1e-6);
}

TEST(Timers, ReportTheTimeThatElapsed) {
  Director d;
  auto n = Node::create();
  float elapsed = -1;
  n->scheduleOnce([&](float e) { elapsed = e; }, 1.0f);
  // 59 frames are about 0.983 s, just short of the delay; the sixtieth reaches it.
  for (int i = 0; i < 59; ++i) d.tick(kFrame);
  EXPECT_LT(elapsed, 0) << "not yet due at 59 frames";
  d.tick(kFrame);
  EXPECT_NEAR(elapsed, 1.0, 1e-4);
}

TEST(Timers, ATimerStartedWhileFiringWaitsForTheNextFrame) {
  Director d;
  auto n = Node::create();
  int inner = 0;
  Node* raw = n.get();
  n->scheduleOnce([&, raw](float) { raw->scheduleOnce([&](float) { ++inner; }, 0); }, 0);
  d.tick(kFrame);
  // Were the inner timer run in the same frame, one that kept restarting itself with delay 0 would
  // never let the frame end.
  EXPECT_EQ(inner, 0);
  d.tick(kFrame);
  EXPECT_EQ(inner, 1);
}

TEST(Timers, DieWithTheirNodeAndItsTree) {
  Director d;
  int fired = 0;
  {
    auto screen = Node::create();
    Node* child = screen->addChild(Node::create());
    screen->scheduleOnce([&](float) { ++fired; }, 0.5f);
    child->scheduleOnce([&](float) { ++fired; }, 0.5f);
    EXPECT_EQ(d.timers().pending(), 2u);
  }
  // Leaving the block destroys the screen and with it the child it owns, which takes both timers
  // off the list.
  EXPECT_EQ(d.timers().pending(), 0u);
  for (int i = 0; i < 60; ++i) d.tick(kFrame);
  EXPECT_EQ(fired, 0);
}

TEST(Timers, ATimerMayDestroyANodeWhoseTimerIsAlsoDue) {
  Director d;
  auto parent = Node::create();
  Node* victim = parent->addChild(Node::create());
  int victimFired = 0;
  // Both are due in the same frame, and this one was started first, so it runs first and destroys
  // the victim before the victim's turn.
  parent->scheduleOnce([&](float) { parent->removeChild(victim); }, 0.1f);
  victim->scheduleOnce([&](float) { ++victimFired; }, 0.1f);
  for (int i = 0; i < 10; ++i) d.tick(kFrame);
  EXPECT_EQ(victimFired, 0);
}

TEST(Timers, StopWhileTheFrameLoopIsStopped) {
  Director d;
  auto n = Node::create();
  int fired = 0;
  n->scheduleOnce([&](float) { ++fired; }, 0.1f);
  d.stopAnimation();
  for (int i = 0; i < 30; ++i) d.tick(kFrame);
  EXPECT_EQ(fired, 0);
  d.startAnimation();
  // Six frames make the 0.1 s delay; the half second of ticks while stopped counted for nothing.
  for (int i = 0; i < 6; ++i) d.tick(kFrame);
  EXPECT_EQ(fired, 1);
}

}  // namespace
