#pragma once
// A small screen for trying the engine out (`bloom --demo`): a flower that
// hops to wherever it is tapped, a sparkle emitter and a colour-turned twin
// of the flower. It is not part of the game's chain of screens.
#include <memory>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class DemoScreen : public engine::Layer {
 public:
  static std::unique_ptr<DemoScreen> create();
  static std::unique_ptr<engine::Scene> createScene();

  engine::Sprite* flower() const { return flower_; }

 private:
  bool init();
  bool touchBegan(const engine::Touch& touch);

  engine::Sprite* flower_ = nullptr;
};
