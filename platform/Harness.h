#pragma once
// The runtime on a virtual clock, for scripts, the monkey, the C++ tests and
// the benchmarks: every frame advances exactly 1/60 s and nothing sleeps.
// Touches are given in design units (768 x 1024, y up) and mapped to the
// window the way the screens map design points. It also shows what runs:
// shots, the node tree as JSON, where a node stands in design terms.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace platform {

struct HarnessOptions : RuntimeOptions {
  std::string shotsDir = ".";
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
  // A runtime that is already open, with the virtual clock from now on.
  Harness(std::unique_ptr<Runtime> runtime, std::string shotsDir);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Starts the game the way the platform does (the app's start-up runs).
  bool launch(std::unique_ptr<engine::Application> app);
  // Or shows a bare scene (engine tests, the demo screen).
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

  Runtime& runtime() { return *runtime_; }
  engine::Director& director() { return runtime_->director(); }
  engine::Scene* scene() const { return runtime_->director().runningScene(); }
  std::string sceneName() const { return runtime_->sceneName(); }
  // The screen's own layer: the scene's first child.
  engine::Node* screen() const;
  // Nodes of the running screen showing the picture, in creation order.
  std::vector<engine::Node*> nodesShowing(const std::string& picture) const { return runtime_->nodesShowing(picture); }
  Placement placement(engine::Node* node) const;
  // The visible size and the screens' factors sx = W / 768, sy = H / 1024.
  float sx() const;
  float sy() const;

  engine::Audio& audio() { return runtime_->audio(); }
  engine::Store& store() { return runtime_->store(); }
  engine::HostBridge& host() { return runtime_->host(); }
  engine::Application* app() const { return runtime_->app(); }
  const std::string& dataDir() const { return runtime_->dataDir(); }
  bool quitRequested() const { return runtime_->quitRequested(); }
  engine::Renderer* renderer() { return runtime_->renderer(); }
  Surface* surface() { return runtime_->surface(); }
  // Called after every frame's step (benchmarks draw there, as the desktop loop does).
  std::function<void()> afterFrame;

 private:
  engine::Vec2 toWindow(float x, float y) const;

  std::string shotsDir_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace platform
