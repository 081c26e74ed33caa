#pragma once
// The platform runtime: what every backend runs the game with. It owns the
// director, the renderer, the audio player, the persistent store, the host's
// methods and the application object, lends them to the game (engine
// services), and then steps the game a frame at a time when the backend's
// loop says so. It also shows the frame whole and centred in a window of any
// size, takes one finger through that letterbox, and draws again after the
// graphics context was lost and given back. Nothing in it knows SDL or the
// browser: a backend (Backend.h) opens the surface and the sound device and
// hands them over.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/Store.h"
#include "platform/Presentation.h"
#include "platform/Surface.h"

namespace engine {
class Renderer;
}

namespace platform {

struct RuntimeOptions {
  // The frame's size in pixels (a surface on a dense screen may give more).
  int width = 576, height = 1024;
  // The game's design space in units (Classes/DesignSpace.h): the view's
  // until the game sets its own, and the units of the driver's touches.
  engine::Size designSize{768, 1024};
  std::string dataDir;    // empty: a fresh temporary directory, removed afterwards
  uint32_t seed = 1;      // the game's random draws
  bool graphics = false;  // a drawing surface; without one nothing is drawn
  bool headless = true;   // false: a surface the person sees and the real sound device
  bool sound = true;      // a sound device (headless: one that plays to no speaker)
  // The sound device opens once the first frame is shown rather than with
  // the runtime, so that opening it (and loading the sound libraries) does
  // not hold the first frame up; what the game asks of the sound meanwhile
  // waits for it (engine/Audio.h). Only with a drawing surface.
  bool soundAfterFirstFrame = false;
  // What the sound system says as it opens then is kept off the terminal
  // (the backend's hushLibraries), as during the rest of the start-up.
  bool quietSound = false;
  std::string assetDir = BLOOM_ASSET_DIR;
  engine::ContextAttributes attributes;  // what the game asks of the drawing surface
  // Whether the frame is drawn at the size it is shown (the browser: the
  // canvas covers the page) rather than at its size at launch, scaled.
  bool frameFollowsWindow = false;
  // The pictures of the game's first screen: they are named (and start
  // decoding on the worker threads) before the surface opens, so that their
  // decoding runs while the graphics context is made.
  std::vector<std::string> firstPictures;
};

class Runtime {
 public:
  // Opens the surface and the sound device through the backend (Backend.h).
  explicit Runtime(const RuntimeOptions& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Starts the game: the application's start-up runs; false when it cannot.
  bool launch(std::unique_ptr<engine::Application> app);
  // Or shows a bare scene (engine tests, the demo screen).
  void run(std::unique_ptr<engine::Scene> scene);

  // One frame of the backend's loop: time moves on by `seconds`, then the
  // frame is drawn and shown, unless it would show just what the window
  // shows already (then nothing is drawn or shown, and the answer is false).
  // While the graphics context is lost nothing happens at all (the game
  // waits where it was).
  bool step(double seconds);
  // Frames step has drawn and shown so far.
  long framesDrawn() const { return framesDrawn_; }
  // Opens the sound device if it still waits for the first frame (step
  // does this after showing that frame).
  void openSound();
  // Time moves on without drawing (the virtual clock of scripts and tests).
  void advance(double seconds);
  // Draws the current frame (not shown yet); false without a renderer.
  bool draw();
  // The window no longer shows the last frame drawn (it was uncovered): the
  // next step draws.
  void forgetShownFrame();

  // Where the frame sits in a window of this many pixels: as large as its
  // shape allows, centred, with the game's lavender bars on the sides left.
  void place(int windowWidth, int windowHeight);
  const Letterbox& box() const { return box_; }

  // The one finger, at a window pixel (y down). A press on a bar is no
  // touch; a finger slid onto a bar stays on the frame's edge; other presses
  // while one finger is down are ignored.
  void press(engine::Vec2 windowPixel);
  void slide(engine::Vec2 windowPixel);
  void lift(engine::Vec2 windowPixel);
  // The finger that is down ends where it last was (the app leaves, the context goes).
  void liftFinger();
  bool fingerDown() const { return fingerDown_; }
  void backKey();
  // Another key of engine/Input.h (a digit, Return, Tab, the arrows).
  void key(int code);

  // The app goes to the background and comes back (a finger down is lifted).
  void background();
  void foreground();

  // The graphics context was taken away: no frames until it is given back.
  void loseContext();
  // The context is back, empty: the pictures go to the card again from
  // their files, a new renderer links its programs again, and the render
  // targets are made again and refilled by their owners when next drawn.
  void restoreContext();
  bool contextLost() const { return contextLost_; }

  // Nodes of the running scene showing the picture, in creation order.
  std::vector<engine::Node*> nodesShowing(const std::string& picture) const;
  // The running screen's name ("HairSpa"), empty when none runs.
  std::string sceneName() const;

  engine::Director& director() { return *director_; }
  engine::Renderer* renderer() { return renderer_.get(); }
  Surface* surface() { return surface_.get(); }
  engine::Audio& audio() { return *audio_; }
  engine::Store& store() { return *store_; }
  engine::HostBridge& host() { return *host_; }
  engine::Application* app() const { return app_.get(); }
  const std::string& dataDir() const { return dataDir_; }
  engine::Size designSize() const { return designSize_; }
  // Whether the game asked to end (the desktop host's answer to the title's back key).
  bool quitRequested() const { return quitRequested_; }

 private:
  FramePoint toFrame(engine::Vec2 windowPixel) const;

  std::string dataDir_;
  engine::Size designSize_;
  bool ownsDataDir_ = false;
  bool frameFollowsWindow_ = false;
  int shapeWidth_ = 0, shapeHeight_ = 0;  // the frame's size at launch
  Letterbox box_;
  bool placed_ = false;
  std::unique_ptr<Surface> surface_;
  std::unique_ptr<engine::Director> director_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::Audio> audio_;
  bool headless_ = true, quietSound_ = false;  // how the sound device opens late
  std::string assetDir_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<engine::HostBridge> host_;
  std::mt19937 random_;
  std::unique_ptr<engine::Application> app_;
  bool quitRequested_ = false;
  bool fingerDown_ = false;
  engine::Vec2 fingerAt_;  // the frame pixel the finger last reached
  bool contextLost_ = false;
  long framesDrawn_ = 0;
};

// The persistent store's file in a writable directory (the name is the game's).
std::string storePath(const std::string& dataDir);

}  // namespace platform
