#pragma once
// Level 4, face painting. The girl comes from the makeup level wearing the
// hair, makeup and jewellery chosen there. Four desks at the right edge each
// open a popup of six face-paint masks; once a mask is chosen, the brush on
// the tray can be picked up and rubbed over her face, and the mask shows
// under the brush as if painted on.
//
// The painting is a reveal: a canvas over the mask's box covers the mask at
// first (alpha 1 everywhere), so the screen looks unchanged. Each brush stamp
// lowers the canvas's alpha under the tip, and the mask, drawn over the
// background, the girl and her blush, shows in proportion to how far the
// cover is worn. That is the same picture as a cover holding a snapshot of
// the layers beneath, but nothing is drawn twice: the canvas is never drawn
// itself, the mask reads it. The features that stay in front of any face
// paint (eyes, brows, lashes, lips, eye shadow, hair, jewellery) lie above
// the canvas. The first stroke that reaches the mask completes the level and
// brings the next button to the dress-up.
#include <memory>
#include <vector>

#include "GirlBlink.h"
#include "LevelFrame.h"
#include "catalogue/Paint.h"
#include "engine/RenderTarget.h"

class Paint_Scene : public LevelFrame {
 public:
  Paint_Scene() : LevelFrame(4) {}
  // A brush sound still looping when the screen goes is silenced.
  ~Paint_Scene() override;
  static std::unique_ptr<Paint_Scene> create();
  static std::unique_ptr<engine::Scene> createScene();

  // Refills the canvas with a whole cover, which hides the mask completely
  // and wipes out every stroke.
  void clearTexture();
  // Stamps the brush tip, where it stands, into the canvas.
  void drawTexture();

  // The blink: eyes shut (brows a point lower), then open again.
  void Close_Char(float dt);
  void Open_Char(float dt);

  // The mask popup of the desk in deskNumber(), and its closing.
  void Show_Popup();
  void Out_Popup();

  enum ScreenState { kPainting = 1, kPopupOpen = 2 };
  int screenState() const { return screenState_; }
  bool popupClosed() const { return popupClosed_; }
  int deskNumber() const { return deskNumber_; }
  bool maskChosen() const { return maskChosen_ == 1; }
  int maskNumber() const { return maskNumber_; }
  bool brushHeld() const { return brushHeld_ == 1; }
  bool brushSoundPlaying() const { return brushSoundPlaying_ == 1; }
  engine::RenderTarget* canvas() const { return canvas_; }
  // Stamps drawn into the canvas since it was last refilled.
  size_t stampCount() const { return stamps_.size(); }

  // The girl's layers in the order they are added.
  // clang-format off
  enum Layer {
    kBackground, kEyeWhites, kGirl, kBlush, kEyes, kClosedLids, kLips, kEyeOutline, kClosedLashes, kLashes,
    kEyebrows, kEyeShadow, kNecklace, kHair, kEarrings, kLayerCount
  };
  // clang-format on
  engine::Sprite* layer(Layer l) const { return layers_[l]; }

 protected:
  bool buildLevel() override;
  // The next button listens only while no popup is open.
  bool nextButtonArmed() const override { return popupClosed_; }
  void levelTouchBegan(engine::Vec2 point) override;
  void levelTouchMoved(engine::Vec2 point) override;
  void levelTouchEnded(engine::Vec2 point) override;

 private:
  void buildGirl();
  void buildPaintTools();
  void buildPopup();
  void chooseMask(int n);
  void stroke(engine::Vec2 point);
  void fitCanvas();
  // Makes the canvas if needed and lays a cover still owed; false without a
  // graphics context.
  bool coverCanvas();
  // The whole cover and every stamp since, drawn again into the canvas.
  void refill(engine::RenderTarget& canvas);
  void stampAt(engine::Vec2 tip);
  void stampAll(const std::vector<engine::Vec2>& tips);
  void parkPopup();
  void startBrushSound();
  void stopBrushSound();

  engine::Sprite* layers_[kLayerCount] = {};
  Blink blink_;
  engine::Sprite* mask_ = nullptr;
  engine::Sprite* stamp_ = nullptr;
  engine::Sprite* panelBrush_ = nullptr;
  engine::Sprite* movingBrush_ = nullptr;
  engine::Sprite* desks_[4] = {};
  engine::Sprite* popup_ = nullptr;
  engine::Sprite* closeButton_ = nullptr;
  engine::Sprite* thumbs_[catalogue::paint::kMasks] = {};
  engine::RenderTarget* canvas_ = nullptr;

  int screenState_ = kPainting;
  bool popupClosed_ = true;
  int deskNumber_ = 0;
  int maskChosen_ = 0;
  int maskNumber_ = 0;
  int brushHeld_ = 0;
  int brushSoundPlaying_ = 0;
  int brushSoundId_ = 0;
  // Where the tip landed in this stroke's last stamp; a fast stroke fills
  // the way from there to the next move with stamps.
  bool strokeStamped_ = false;
  engine::Vec2 lastTip_;
  std::vector<engine::Vec2> stamps_;
  bool coverPending_ = true;
};
