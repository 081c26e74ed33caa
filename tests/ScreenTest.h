#pragma once
// The fixture of the tests of one game screen: a harness on the virtual
// clock, the screen shown at once, where its nodes stand in design terms,
// and bounded waits, so that a screen that never reaches a state fails the
// test instead of hanging it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Classes/GameState.h"
#include "TestSupport.h"
#include "engine/Director.h"
#include "engine/Store.h"
#include "platform/Harness.h"

namespace testing_support {

// Runs `step` until `done` holds, at most `tries` times; when it still does
// not hold, a test failure says what was awaited, and the answer is false.
inline bool repeatUntil(const std::function<bool()>& done, int tries, const std::function<void()>& step,
                        const std::string& what) {
  for (int left = tries; !done(); --left) {
    if (left <= 0) {
      ADD_FAILURE() << "gave up waiting for " << what << " after " << tries << " tries";
      return false;
    }
    step();
  }
  return true;
}

// Runs frames until `done` holds, for at most `seconds` of game time.
inline bool waitUntil(platform::Harness& h, const std::function<bool()>& done, double seconds,
                      const std::string& what) {
  return repeatUntil(done, int(std::ceil(seconds * 60)), [&h] { h.frame(); }, what + " (" + std::to_string(seconds) + " s)");
}

// Shows the screen S at once and runs its first frame: in a launched game
// in place of the running screen, else bare on the design resolution.
template <class S>
S* openScreen(platform::Harness& h) {
  if (h.app()) {
    h.director().replaceScene(S::createScene(), 0);
  } else {
    h.director().view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
    h.run(S::createScene());
  }
  h.frame();
  return dynamic_cast<S*>(h.screen());
}

// The tests of screen S. Each test starts from the game's first state.
template <class S>
class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(platform::HarnessOptions options = {}) : h(std::move(options)) {}
  void SetUp() override { resetGameState(); }

  S* open() { return openScreen<S>(h); }
  // The screen as girl 1..3 sees it.
  S* open(int girl) {
    SELECTED_CHAR = girl;
    return open();
  }
  S* screen() const { return dynamic_cast<S*>(h.screen()); }

  // The k-th node (creation order) of the screen showing the picture.
  engine::Node* node(const std::string& picture, size_t k = 0) const { return h.nodesShowing(picture).at(k); }
  platform::Placement place(engine::Node* n) const { return h.placement(n); }
  platform::Placement place(const std::string& picture, size_t k = 0) const { return h.placement(node(picture, k)); }
  bool onScreen(engine::Node* n) const {
    const platform::Placement p = place(n);
    return p.x > 0 && p.x < 768 && p.y > 0 && p.y < 1024;
  }
  void tap(engine::Vec2 p) { h.tap(p.x, p.y); }
  int emitters(const std::string& file) const { return countEmitters(h.screen(), file); }
  std::map<std::string, int> savedKeys() const {
    return engine::Store::readFile(platform::storePath(h.dataDir())).values;
  }

  bool waitUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    return testing_support::waitUntil(h, done, seconds, what);
  }

  platform::Harness h;
};

}  // namespace testing_support
