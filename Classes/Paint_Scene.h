#pragma once
// Level 4, face painting: a ready-made mask chosen from four desks is revealed
// on the girl's face by rubbing a brush over it.
// Until its play is built, the level is the shared frame around an empty
// play area.
#include <memory>

#include "LevelFrame.h"

class Paint_Scene : public LevelFrame {
 public:
  Paint_Scene() : LevelFrame(4) {}
  static std::unique_ptr<Paint_Scene> create();
  static std::unique_ptr<engine::Scene> createScene();
};
