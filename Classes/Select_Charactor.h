#pragma once
// The choice of girl: the three girls stand on a turntable, one large in
// front and two smaller behind her. The arrow turns the table by one place;
// a tap on the girl in front chooses her and opens her level map. Home and
// the back key return to the title. The girls bob and blink while the player
// makes up her mind.
#include <memory>

#include "GameScreen.h"
#include "GirlBlink.h"

class Select_Charactor : public GameScreen {
 public:
  static std::unique_ptr<Select_Charactor> create();
  static std::unique_ptr<engine::Scene> createScene();
  bool init() override;

  // Timers: entrances, bobbing, one blink chain per girl, the two halves of a turn.
  void load_Char_1(float dt);
  void load_Char_2(float dt);
  void load_Char_3(float dt);
  void Char_Action(float dt);
  void Eye_Close1(float dt);
  void Eye_Open1(float dt);
  void Eye_Close2(float dt);
  void Eye_Open2(float dt);
  void Eye_Close3(float dt);
  void Eye_Open3(float dt);
  void Change_Action(float dt);
  void Change_Method_Out(float dt);
  // Starts a turn; the turn counter has already moved on.
  void Change_Method_In();
  void Home();
  void Levels();

  // 1..3: which girl stands in front.
  int frontGirl() const;
  // Girl n, 1..3, whichever picture she shows.
  engine::Sprite* girl(int n) const { return girls_[n - 1]; }
  int turnCounter() const { return turnCounter_; }

 private:
  void touchBegan(engine::Vec2 point) override;
  void backKey() override;
  void bob();
  void eyeClose(int girl);
  void eyeOpen(int girl);

  engine::Sprite* home_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
  engine::Sprite* girls_[3] = {};
  Blink blinks_[3];
  int inFront_[3] = {1, 0, 0};
  int turnCounter_ = 0;
  bool turning_ = false;
};
