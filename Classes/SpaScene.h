#pragma once
// Level 2, the face spa: seven desks of tools to clean the girl's face, with
// pimples, eye pouches, cucumber slices and a steamer that complete the level.
// Until its play is built, the level is the shared frame around an empty
// play area.
#include <memory>

#include "LevelFrame.h"

class SpaScene : public LevelFrame {
 public:
  SpaScene() : LevelFrame(2) {}
  static std::unique_ptr<SpaScene> create();
  static std::unique_ptr<engine::Scene> createScene();

  // The sparkle of a clean face: "Tiara_Sound.mp3" and a burst of stars.
  void ParticalCleanStars();
  // The tweezers snap shut and open again, with "Twizzer.mp3".
  void loadparticals();

 protected:
  // The tweezers picture the snap runs on.
  engine::Sprite* tweezers_ = nullptr;
};
