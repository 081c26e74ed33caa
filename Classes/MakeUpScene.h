#pragma once
// Level 3, makeup. The girl's face fills the screen as a stack of layers.
// Along the bottom a bar of nine category desks (hair, eyes, eye shadow,
// eyelashes, eyebrows, blush, lips, earrings, necklace) pages through five
// phases; touching a desk slides in the side desk with that category's
// strip of fifteen thumbnails, three at a time, and touching a thumbnail puts
// the item on the girl with a sparkle and a word of praise. Eyes, eye shadow,
// blush and lips can be recoloured with the upright hue slider at the left.
// Lips, eye shadow, blush, earrings and a necklace finish the level; the
// choices and colours go on to the painting and dress-up levels. The girl
// blinks the whole time.
//
// The screen's sources: MakeUpScene.cpp builds the face, the bar, the side
// desk and the slider and pages the bar; MakeUpScene_items.cpp puts the
// items on and finishes the level.
#include <array>
#include <memory>

#include "DeskPager.h"
#include "GirlBlink.h"
#include "SideDeskLevel.h"
#include "SpriteWithHue.h"
#include "engine/Slider.h"

class MakeUpScene : public SideDeskLevel {
 public:
  MakeUpScene() : SideDeskLevel(3) {}
  static std::unique_ptr<MakeUpScene> create();
  static std::unique_ptr<engine::Scene> createScene();

  // "Tap_Sound.mp3" when a tool or desk is picked.
  void Tool_Sound();

  // The bar slides from phase n to n + 1 ...
  void Remove_Phase_1();
  void Remove_Phase_2();
  void Remove_Phase_3();
  void Remove_Phase_4();
  // ... and from phase n + 1 back to n.
  void Return_Phase_1();
  void Return_Phase_2();
  void Return_Phase_3();
  void Return_Phase_4();

  // The hue slider comes in at the left edge, or goes (and forgets its layer).
  void Slider_IN();
  void Slider_OUT();
  void valueChanged(engine::Slider& sender);

  // The blink: the eyes shut for 0.3 s, then stay open 3.0 s.
  void Close_Char(float dt);
  void Open_Char(float dt);

  // The screen's own input goes quiet for the 1.0 s of a bar slide.
  void touch_pause();
  void touch_resume(float dt);

  // The effect of each category's item: praise, the desk's shake, sparkles.
  void Hair_Particle();
  void Eyes_Particle();
  void EyeShadow_Particle();
  void EyeLesh_Particle();
  void EyeBrow_Particle();
  void Blush_Particle();
  void Lips_Particle();
  void Earring_Particle();
  void Necklace_Particle();

  // Category codes, the same everywhere on this screen.
  enum Category { kNoCategory, kHair, kEyes, kEyeShadow, kEyelashes, kEyebrows, kBlush, kLips, kEarrings, kNecklace };
  static constexpr int kCategories = 9;
  // Layers the hue slider can drive.
  enum HueTarget { kNoHue, kHueEyes, kHueEyeShadow, kHueBlush, kHueLips };

  // The girl's layers, in the order they are created.
  // clang-format off
  enum Layer {
    kBackgroundLayer, kGirlLayer, kEyeShadowLayer, kEyeWhitesLayer, kPlainEyesLayer, kEyebrowsLayer, kEyesLayer,
    kClosedEyesLayer, kClosedLashesLayer, kLashesLayer, kBlushLayer, kLipsLayer, kNecklaceLayer, kHairLayer,
    kEarringsLayer, kLayerCount
  };
  // clang-format on

  // State, for tests and the driver.
  int deskPhase() const { return pager_.page(); }
  int hueTarget() const { return hueTarget_; }
  bool eyesClosed() const { return blink_.eyesShut(); }
  engine::Sprite* layer(Layer l) const { return layers_[l]; }
  engine::Sprite* categoryDesk(int code) const { return desks_[code - 1]; }
  engine::Slider* hueSlider() const { return slider_; }
  const SideDesk& sideDesk() const { return desk_; }
  // Whether each of lips, eye shadow, necklace, blush and earrings is done.
  bool requiredDone(int code) const;

 protected:
  bool buildLevel() override;
  bool levelDone() const override;
  void levelTouchBegan(engine::Vec2 point) override;
  void levelTouchEnded(engine::Vec2 point) override;

 private:
  void buildSlider();
  void buildFace();
  void buildBar();
  void buildSideDesk();
  void turnPhase(DeskPager::Turn turn, int asked);
  void slideBar(int table);
  void squeeze(engine::Node* node);

  // Items (MakeUpScene_items.cpp).
  void touchDesk(int code);
  void touchThumb(int code, int n, engine::Sprite* thumb);
  void itemEffect(int code);
  void faceEffect(int code);
  SpriteWithHue* hueLayer(int target) const;

  std::array<engine::Sprite*, kLayerCount> layers_{};
  std::array<engine::Sprite*, kCategories> desks_{};
  engine::Sprite* nextPhase_ = nullptr;
  engine::Sprite* prevPhase_ = nullptr;
  engine::Slider* slider_ = nullptr;
  DeskPager pager_;

  int hueTarget_ = 0;
  Blink blink_;  // shut: `eyesClosed`
  engine::Vec2 touchStart_;
  int lipsDone_ = 0, eyeShadowDone_ = 0, necklaceDone_ = 0, blushDone_ = 0, earringsDone_ = 0;
};
