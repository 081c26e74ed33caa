#pragma once
// The title screen: the game's title drops in, girl 1 slides in, bobs and
// blinks among floating bubbles, and the play, more-games, rate and sound
// buttons glide in from the edges. Play leads to the choice of girl; the back
// key is the host's to answer.
#include <memory>
#include <string>
#include <vector>

#include "GameScreen.h"
#include "GirlBlink.h"

class HelloWorld : public GameScreen {
 public:
  static std::unique_ptr<HelloWorld> create();
  static std::unique_ptr<engine::Scene> createScene();
  // The pictures the screen shows as it opens (the bubbles' included).
  static std::vector<std::string> pictures();
  bool init() override;

  // Timers: the girl's entrance, the buttons' entrance, the idle bob, the blink.
  void load_char(float dt);
  void load_btn(float dt);
  void Char_Action(float dt);
  void Eye_Close(float dt);
  void Eye_Open(float dt);
  // The sound switch.
  void sound_method();

 private:
  void touchBegan(engine::Vec2 point) override;
  void backKey() override;

  engine::Sprite* girl_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* play_ = nullptr;
  engine::Sprite* more_ = nullptr;
  engine::Sprite* rate_ = nullptr;
  engine::Sprite* sound_ = nullptr;
  Blink blink_;
};
