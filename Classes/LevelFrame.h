#pragma once
// The frame around the play of the five levels, on the screen base
// (GameScreen.h): the settings panel with home, sound and restart, the back
// key to the level map, the tap sound, greeting and praise voices, and the
// level-complete step that opens the next level for the chosen girl and
// offers the next button.
#include "GameScreen.h"
#include "engine/Menu.h"

// What differs from one level to the next; one row per level in LevelFrame.cpp.
struct LevelTraits;

class LevelFrame : public GameScreen {
 public:
  explicit LevelFrame(int level);
  bool init() override;

  // The panel's buttons.
  void settings_Action(engine::MenuButton* sender);
  void IsSound(engine::MenuButton* sender);
  void HomeMethod(engine::MenuButton* sender);
  void restartgame(engine::MenuButton* sender);

  void TapSound2();
  // "Button.mp3" (the makeup level's settings sound).
  void TapSound();
  // A praise line now and then (makeup and dress-up levels).
  void Vocal_Sound();
  // The greeting, 1.0 s after the level is built.
  void Screen_Sound(float dt);

  // Levels 1 and 2: drops in the level-complete frame and opens the next level.
  void final_screen(float dt);
  // Call after each step that may finish the level: when levelDone() holds,
  // levels 1 and 2 start final_screen after 1.0 s, levels 3 and 4 show the
  // next button and open the next level, level 5 does nothing.
  void COMPLETE_METHOD();

  int level() const { return level_; }
  bool panelClosed() const { return panelClosed_; }

 protected:
  // The level's own pictures; the frame is built after them unless the level
  // calls buildFrame() itself at the point it wants.
  virtual bool buildLevel() { return true; }
  void buildFrame();
  // Whether every task of the level is done (checked by COMPLETE_METHOD).
  virtual bool levelDone() const { return true; }
  // Whether the next button listens yet (the hair spa: after its last step).
  virtual bool nextButtonArmed() const { return true; }
  // The level's play: touches that reach the level (after the panel closed).
  virtual void levelTouchBegan(engine::Vec2 point) {}
  virtual void levelTouchMoved(engine::Vec2 point) {}
  virtual void levelTouchEnded(engine::Vec2 point) { GameScreen::touchEnded(point); }

  engine::MenuButton* settingsButton_ = nullptr;
  engine::MenuButton* homeButton_ = nullptr;
  engine::MenuButton* soundButton_ = nullptr;
  engine::MenuButton* restartButton_ = nullptr;
  // Levels 1 and 2: the level-complete frame; levels 3 and 4: "next.png".
  engine::ParticleEmitter* completeBackdrop_ = nullptr;
  engine::Sprite* completeFrame_ = nullptr;
  engine::Sprite* nextButton_ = nullptr;

 private:
  void touchBegan(engine::Vec2 point) final;
  void touchMoved(engine::Vec2 point) final { levelTouchMoved(point); }
  void touchEnded(engine::Vec2 point) final { levelTouchEnded(point); }
  void backKey() final;

  void buildPanel();
  void buildCompletion();
  void openPanel();
  void closePanel();
  void applySound(bool on);
  void unlockNextLevel();
  void handleNextButton(engine::Vec2 point);

  const LevelTraits& traits_;
  int level_;
  bool frameBuilt_ = false;
  bool panelClosed_ = true;
  bool finishing_ = false;
};
