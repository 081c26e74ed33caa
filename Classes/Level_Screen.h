#pragma once
// The level map of the chosen girl: five level buttons that rock gently;
// the levels she has opened are bright and pulse, the others are dimmed and
// do not react. A tap on an open level starts it. Every level's back key
// comes back here, and each visit asks the host for a full-screen
// advertisement.
#include <memory>

#include "GameScreen.h"
#include "GameState.h"

class Level_Screen : public GameScreen {
 public:
  static std::unique_ptr<Level_Screen> create();
  static std::unique_ptr<engine::Scene> createScene();
  bool init() override;

  void Home_Method();
  void Level_Method_1();
  void Level_Method_2();
  void Level_Method_3();
  void Level_Method_4();
  void Level_Method_5();

 private:
  void touchBegan(engine::Vec2 point) override;
  void backKey() override;
  // Bounce, click, a burst of stars, and off to level n.
  void startLevel(int level);
  // Runs Level_Method_n for the tapped level.
  void openLevel(int level);

  engine::Sprite* home_ = nullptr;
  engine::Sprite* levels_[kLevels] = {};
};
