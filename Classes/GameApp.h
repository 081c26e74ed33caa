#pragma once
// The game's application object. At launch it sets up the 768 x 1024 design
// space, writes the saved game on the very first launch, loads which levels
// each girl has opened, starts the background music and shows the title
// screen; it quiets the game while the app is in the background.
#include <string>
#include <vector>

#include "engine/Application.h"

class GameApp : public engine::Application {
 public:
  ~GameApp() override = default;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  engine::ContextAttributes contextAttributes() override;
  // The pictures the game's first screen (the title) shows as it opens.
  static std::vector<std::string> firstPictures();
};
