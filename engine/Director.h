#pragma once
// The director runs the game: it keeps game time, steps every action and
// timer once a frame, holds the live screen and swaps screens through a
// fade to black, and hands the platform's input to the live screen.
//
// A replacement builds the incoming screen at once; both screens run during
// the fade, the outgoing one is shown until black covers it, then it is
// destroyed with everything it built. No screen gets input during a fade.
// An overlay of the platform's may lie over it all and hold the game still.
#include <memory>

#include "engine/ActionRunner.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Overlay.h"
#include "engine/Timers.h"
#include "engine/View.h"

namespace engine {

class Renderer;

class Director {
 public:
  Director();
  ~Director();
  // The director of this process (null before one is made).
  static Director* current();

  View& view() { return view_; }
  Input& input() { return input_; }
  Timers& timers() { return timers_; }
  ActionRunner& actions() { return actions_; }
  double time() const { return time_; }

  void runWithScene(std::unique_ptr<Scene> scene);
  void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds);
  // The live screen; during a fade, the outgoing one.
  Scene* runningScene() const { return outgoing_ ? outgoing_.get() : live_.get(); }
  // The screen that is or will be live once a fade ends.
  Scene* liveScene() const { return live_.get(); }
  bool inTransition() const { return outgoing_ != nullptr; }

  // Runs one frame of dt seconds of game time (if the frame loop runs).
  void tick(double dt);
  void stopAnimation() { looping_ = false; }
  void startAnimation() { looping_ = true; }
  bool isAnimating() const { return looping_; }

  // Draws the frame: the shown screen and the fade's black veil.
  void drawFrame(Renderer& renderer);
  // Draws the frame unless it would show just what the window shows now
  // (nothing moved, faded, came or went since the last frame drawn); false
  // when it was not drawn. A screen whose pictures still go to the card is
  // always drawn.
  bool drawFrameIfChanged(Renderer& renderer);
  Scene* shownScene() const;
  // 0..1: how much of the screen the fade's black covers.
  float veil() const;

  // Input from the platform, in window pixels (y down).
  void touchBegan(Vec2 window);
  void touchMoved(Vec2 window);
  void touchEnded(Vec2 window);
  void keyReleased(int code);

  // What the platform draws over the game (its dialogs and messages); the
  // director owns it. Null: nothing.
  void setOverlay(std::unique_ptr<Overlay> overlay);
  Overlay* overlay() const { return overlay_.get(); }

  // Called by every node as it goes away.
  void nodeDestroyed(Node* node);

 private:
  // Destroys the screens that are done with, and the pictures only they used.
  void bury();
  // Whether input goes to the overlay; the game's touch in progress is then dropped.
  bool overlayTakesInput();

  View view_;
  Input input_;
  Timers timers_;
  ActionRunner actions_;
  std::unique_ptr<Scene> live_, outgoing_;
  std::vector<std::unique_ptr<Scene>> doomed_;
  std::unique_ptr<Overlay> overlay_;
  bool livePrepared_ = false;  // the live screen's pictures are on the card
  double time_ = 0;
  double fadeStart_ = 0, fadeLength_ = 0;
  bool looping_ = true;
};

}  // namespace engine
