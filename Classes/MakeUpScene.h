#pragma once
// Level 3, makeup: nine kinds of item picked from category desks and a paged
// strip of thumbnails, some recoloured by a hue slider; the choices go on to
// the painting and dress-up levels.
// Until its play is built, the level is the shared frame around an empty
// play area.
#include <memory>

#include "LevelFrame.h"

class MakeUpScene : public LevelFrame {
 public:
  MakeUpScene() : LevelFrame(3) {}
  static std::unique_ptr<MakeUpScene> create();
  static std::unique_ptr<engine::Scene> createScene();

  // "Tap_Sound.mp3" when a tool or desk is picked.
  void Tool_Sound();
};
