#pragma once
// Level 5, the dress-up: a wardrobe of eight kinds of item with recolouring,
// ending with the wedding photograph that can be saved or shared.
// Until its play is built, the level is the shared frame around an empty
// play area.
#include <memory>

#include "LevelFrame.h"

class DressUpScene : public LevelFrame {
 public:
  DressUpScene() : LevelFrame(5) {}
  static std::unique_ptr<DressUpScene> create();
  static std::unique_ptr<engine::Scene> createScene();
};
