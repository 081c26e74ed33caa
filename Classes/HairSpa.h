#pragma once
// Level 1, the hair spa: the girl's wet hair is washed, conditioned, rinsed,
// dried and wrapped in eight steps with the tools of a paged bottom desk.
// Until its play is built, the level is the shared frame around an empty
// play area.
#include <memory>

#include "LevelFrame.h"

class HairSpa : public LevelFrame {
 public:
  HairSpa() : LevelFrame(1) {}
  static std::unique_ptr<HairSpa> create();
  static std::unique_ptr<engine::Scene> createScene();
};
