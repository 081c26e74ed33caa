#pragma once
// Something the platform lays over the game, above every screen and its
// fade: a dialog of the host's or a short message. The screens know nothing
// of it. While it holds the game, game time stands still (actions and timers
// wait) and touches and keys go to it instead of the screen.
#include "engine/Geometry.h"

namespace engine {

class Renderer;

class Overlay {
 public:
  virtual ~Overlay() = default;
  // Every frame the director runs, also while the game is held.
  virtual void step(double dt) = 0;
  // Draws over the finished frame, in the units of the visible area.
  virtual void draw(Renderer& renderer) = 0;
  // Whether the game beneath is held: no game time, no touches, no keys.
  virtual bool holdsGame() const = 0;
  // Input while the game is held, in the units of the visible area (y up).
  virtual void touchBegan(Vec2 point) = 0;
  virtual void touchEnded(Vec2 point) = 0;
  virtual void keyReleased(int code) = 0;
};

}  // namespace engine
