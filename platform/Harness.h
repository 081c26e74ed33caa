#pragma once
// Runs the game on a virtual clock for scripts, the monkey and the C++
// tests: every frame advances exactly 1/60 s and nothing sleeps. Touches are
// given in design units (768 x 1024, y up) and mapped to the window the way
// the screens map design points. The harness owns the director and every
// service the platform lends the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/Store.h"

namespace engine {
class Renderer;
}

namespace platform {

class Window;

struct HarnessOptions {
  int width = 576, height = 1024;
  std::string dataDir;  // empty: a fresh temporary directory, removed afterwards
  uint32_t seed = 1;
  bool graphics = false;  // a GL context, for shots and pixel tests
  bool headless = true;   // false: a real window and the real sound device (desktop play)
  bool sound = true;      // SDL's dummy audio driver, so plays are counted
  std::string assetDir = BLOOM_ASSET_DIR;
  std::string shotsDir = ".";
  engine::ContextAttributes attributes;  // what the game asks of the drawing surface
};

// Where one node stands, in the terms of scripts (design units and scale).
struct Placement {
  float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, opacity = 255;
  bool visible = true;
  int z = 0;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Starts the game the way the platform does (the app's start-up runs).
  bool launch(std::unique_ptr<engine::Application> app);
  // Or shows a bare scene (engine tests).
  void run(std::unique_ptr<engine::Scene> scene);

  void frame();
  void wait(double seconds);
  void down(float x, float y);
  void move(float x, float y);
  void up(float x, float y);
  void tap(float x, float y);
  void drag(float x1, float y1, float x2, float y2, int moves);
  void back();
  void background();
  void foreground();
  // Draws the current frame and writes it as a PNG (window pixels, upright).
  bool shot(const std::string& name);
  // The running scene's node tree as JSON.
  std::string dump();

  engine::Director& director() { return *director_; }
  engine::Scene* scene() const { return director_->runningScene(); }
  std::string sceneName() const;
  // The screen's own layer: the scene's first child.
  engine::Node* screen() const;
  // Nodes of the running screen showing the picture, in creation order.
  std::vector<engine::Node*> nodesShowing(const std::string& picture) const;
  Placement placement(engine::Node* node) const;
  // The visible size and the screens' factors sx = W / 768, sy = H / 1024.
  float sx() const;
  float sy() const;

  engine::Audio& audio() { return *audio_; }
  engine::Store& store() { return *store_; }
  engine::HostBridge& host() { return *host_; }
  engine::Application* app() const { return app_.get(); }
  const std::string& dataDir() const { return dataDir_; }
  bool quitRequested() const { return quitRequested_; }
  engine::Renderer* renderer() { return renderer_.get(); }
  Window* window() { return window_.get(); }
  // Called after every frame's step (benchmarks draw there, as the desktop loop does).
  std::function<void()> afterFrame;

 private:
  engine::Vec2 toWindow(float x, float y) const;

  HarnessOptions options_;
  std::string dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<engine::Director> director_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<engine::HostBridge> host_;
  std::mt19937 random_;
  std::unique_ptr<engine::Application> app_;
  bool quitRequested_ = false;
};

// Opens the persistent store of a writable directory (the name is the game's).
std::string storePath(const std::string& dataDir);

}  // namespace platform
