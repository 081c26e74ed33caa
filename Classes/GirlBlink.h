#pragma once
// How the girl blinks, on every screen where she does: one row per blinking
// girl in GirlBlink.cpp says when the first blink comes, how long the eyes
// stay shut and then open, and what shutting them does. A girl drawn in
// layers hides her open eyes and shows her lids, her brows dip a screen
// unit, and her eye shadow may move over the lids; a girl drawn as one
// picture (the title, the turntable) swaps it for her eyes-shut picture.
// The screen's own timer callbacks call shut() and open() and arm each other
// with the row's times.
#include <span>
#include <vector>

#include "GirlLayers.h"
#include "engine/Sprite.h"

// The girls that blink.
enum class BlinkingGirl { Title, Turntable1, Turntable2, Turntable3, FaceSpa, Makeup, Paint, DressUp };

struct BlinkStyle {
  double firstClose;  // seconds after the screen is built
  double shut;        // the eyes stay shut this long ...
  double open;        // ... then open this long, until the next blink
  // A girl in layers.
  Features hidden = 0;     // hidden while the eyes are shut
  Features shown = 0;      // shown while they are shut
  Features dipping = 0;    // lowered while shut ...
  float dip = 0;           // ... by this many screen units (not scaled)
  Features restacked = 0;  // moved to shutZ while shut (drawn after every layer there), back to its own z
  int shutZ = 0;
  // A girl drawn as one picture.
  const char* shutPicture = nullptr;
  const char* openPicture = nullptr;
};

const BlinkStyle& blinkStyle(BlinkingGirl girl);

class Blink {
 public:
  Blink() = default;
  // A girl in layers: layers[i] was built from rows[i].
  Blink(BlinkingGirl girl, std::span<engine::Sprite* const> layers, std::span<const GirlLayer> rows);
  // A girl drawn as one picture.
  Blink(BlinkingGirl girl, engine::Sprite* picture);

  void shut();
  void open();
  bool eyesShut() const { return shut_; }
  const BlinkStyle& style() const { return *style_; }

 private:
  struct Restack {
    engine::Sprite* layer;
    int openZ;
  };
  const BlinkStyle* style_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  std::vector<engine::Sprite*> hidden_, shown_, dipping_;
  std::vector<Restack> restacked_;
  bool shut_ = false;
};
