// Where the screens' pictures and sounds arrive over the network (the
// browser), the platform holds a screen back until its files are in: the
// play button, the chosen girl, the level map and the next buttons ask for
// the screen they lead to, the screen stays as it is meanwhile, and the new
// one opens when the platform lets it go, unless the player has moved on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/HairSpa.h"
#include "Classes/LevelFrame.h"
#include "Classes/Level_Screen.h"
#include "Classes/MakeUpScene.h"
#include "Classes/Paint_Scene.h"
#include "Classes/SpaScene.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "platform/Harness.h"

namespace {

// A level that is done as soon as it is built, so that its next button shows.
class FinishedLevel : public LevelFrame {
 public:
  explicit FinishedLevel(int level) : LevelFrame(level) {}

 protected:
  void levelTouchBegan(engine::Vec2) override {}
  bool levelDone() const override { return true; }
};

class LevelArrival : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameState();
    h.launch(std::make_unique<GameApp>());
    engine::services().whenScreenReady = [this](const std::string& screen, std::function<void()> open) {
      asked.push_back(screen);
      held.push_back(std::move(open));
    };
  }
  void enter(std::unique_ptr<engine::Scene> scene) {
    h.director().replaceScene(std::move(scene), 0);
    h.frame();
  }
  void enterFinished(int level) {
    auto screen = std::make_unique<FinishedLevel>(level);
    screen->init();
    auto scene = engine::Scene::create();
    scene->screenName = "FinishedLevel";
    FinishedLevel* raw = scene->addChild(std::move(screen));
    enter(std::move(scene));
    raw->COMPLETE_METHOD();
    h.wait(2.2);
  }
  // Lets the platform say that every level asked for so far is in.
  void arrive() {
    auto open = std::move(held);
    held.clear();
    for (auto& f : open) f();
  }

  platform::Harness h;
  std::vector<std::string> asked;
  std::vector<std::function<void()>> held;
};

struct MapCase {
  int level;
  engine::Vec2 at;
  const char* leadsTo;
};

TEST_F(LevelArrival, TheLevelMapWaitsForTheLevelAndOpensItWhenItIsIn) {
  // clang-format off
  const MapCase cases[] = {
      {1, {154, 180}, "HairSpa"},
      {2, {598, 383}, "SpaScene"},
      {3, {211, 567}, "MakeUpScene"},
      {4, {609, 778}, "Paint_Scene"},
      {5, {163, 866}, "DressUpScene"},
  };
  // clang-format on
  for (const MapCase& c : cases) {
    for (int level = 2; level <= 5; ++level) *unlockFlag(1, level) = 1;
    SELECTED_CHAR = 1;
    enter(Level_Screen::createScene());
    asked.clear();
    h.tap(c.at.x, c.at.y);
    h.wait(2.0);
    EXPECT_EQ(asked, std::vector<std::string>{c.leadsTo});
    EXPECT_EQ(h.sceneName(), "Level_Screen") << c.leadsTo << " opened before its files were in";
    arrive();
    h.wait(1.2);
    EXPECT_EQ(h.sceneName(), c.leadsTo);
  }
}

TEST_F(LevelArrival, ThePlayButtonAndTheChosenGirlWaitForTheScreensTheyLeadTo) {
  h.wait(2.5);  // the play button has come in
  h.tap(600, 360);
  h.wait(1.0);
  EXPECT_EQ(asked, std::vector<std::string>{"Select_Charactor"});
  EXPECT_EQ(h.sceneName(), "HelloWorld");
  arrive();
  h.wait(2.5);
  ASSERT_EQ(h.sceneName(), "Select_Charactor");
  asked.clear();
  h.tap(384, 500);  // the girl in front
  h.wait(1.0);
  EXPECT_EQ(asked, std::vector<std::string>{"Level_Screen"});
  EXPECT_EQ(h.sceneName(), "Select_Charactor");
  arrive();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
}

TEST_F(LevelArrival, ALockedLevelAsksForNothing) {
  SELECTED_CHAR = 2;
  enter(Level_Screen::createScene());
  h.tap(598, 383);
  h.wait(0.5);
  EXPECT_TRUE(asked.empty());
}

struct NextCase {
  int level;
  engine::Vec2 next;
  const char* leadsTo;
};

TEST_F(LevelArrival, TheNextButtonAsksForTheLevelAfterThisOne) {
  // clang-format off
  const NextCase cases[] = {
      {1, {384, 410}, "SpaScene"},
      {2, {384, 410}, "MakeUpScene"},
      {3, {600, 850}, "Paint_Scene"},
      {4, {600, 850}, "DressUpScene"},
  };
  // clang-format on
  for (const NextCase& c : cases) {
    enterFinished(c.level);
    asked.clear();
    h.tap(c.next.x, c.next.y);
    h.wait(1.0);
    EXPECT_EQ(asked, std::vector<std::string>{c.leadsTo}) << c.level;
    EXPECT_EQ(h.sceneName(), "FinishedLevel") << c.level;
    arrive();
    h.wait(0.6);
    EXPECT_EQ(h.sceneName(), c.leadsTo) << c.level;
  }
}

TEST_F(LevelArrival, ALevelThatArrivesAfterThePlayerLeftOpensNothing) {
  enter(Level_Screen::createScene());
  h.tap(154, 180);
  h.wait(0.5);
  ASSERT_EQ(held.size(), 1u);
  h.back();  // to the selection, while level 1 is still on its way
  h.wait(0.6);
  ASSERT_EQ(h.sceneName(), "Select_Charactor");
  arrive();
  h.wait(1.2);
  EXPECT_EQ(h.sceneName(), "Select_Charactor");

  // nor on a level map built again since
  enter(Level_Screen::createScene());
  h.tap(154, 180);
  h.wait(0.2);
  auto late = std::move(held.front());
  held.clear();
  enter(Level_Screen::createScene());
  late();
  h.wait(1.2);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
}

}  // namespace
