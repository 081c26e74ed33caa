#pragma once
// Level 5, the dress-up. The girl stands full length before a wedding
// backdrop, wearing the hair, makeup and jewellery chosen in the makeup level
// and the face paint of the painting level. A column of category buttons at
// the left, two pages of four, opens a wardrobe category in the side desk at
// the right; a thumbnail dresses her in that item with a sparkle, a sound
// and now and then a praise line. Hair, dress, bouquet and shoes can be
// recoloured with the hue slider. The done button puts the wardrobe away and
// brings the backdrop, camera and share buttons: the photo of the screen is
// written to "/Image_Save.png" in the writable directory and handed to the
// host to keep or to share.
//
// The screen's sources: DressUpScene.cpp holds the layout tables, builds the
// girl and the wardrobe, pages the column and blinks; DressUpScene_play.cpp
// answers touches, dresses the girl, drives the slider and plays the
// effects; DressUpScene_photo.cpp ends dressing and takes the photograph.
#include <array>
#include <memory>
#include <string>

#include "GirlBlink.h"
#include "SideDeskLevel.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"

class SpriteWithHue;

class DressUpScene : public SideDeskLevel {
 public:
  DressUpScene() : SideDeskLevel(5) {}
  static std::unique_ptr<DressUpScene> create();
  static std::unique_ptr<engine::Scene> createScene();

  // The girl's layers, in the order they are made (later draws on top at equal z).
  // clang-format off
  enum Layer {
    kGirl, kBlush, kMask, kEyeShadow, kEyeWhites, kEyes, kLiner, kLashes, kClosedLashes, kBrows,
    kClosedEyes, kLips, kShoes, kBottom, kDress, kNecklace, kBag, kHair, kEarrings, kHairBand,
    kLayerCount
  };
  // clang-format on
  // The buttons of the eight wardrobe categories, in the order they are
  // tested: hair styles, dresses, necklaces, earrings, flowers, hair bands,
  // shoes, bottoms (codes 1-6, 8, 9).
  enum CategoryButton {
    kHairStyleButton,
    kDressButton,
    kNecklaceButton,
    kEarringButton,
    kFlowerButton,
    kHairBandButton,
    kShoeButton,
    kBottomButton,
    kButtonCount
  };

  // The category column: page 1 in place and page 2 parked, or the other way.
  void Show_Tool_1();
  void Show_Tool_2();
  // The blink: shut for 0.2 s, open for 3.0 s.
  void Eye_Close(float dt);
  void Eye_Open(float dt);
  // The hue slider moved (by a finger or by the screen): recolours the layer
  // that `hueTarget` names and remembers the hue.
  void valueChanged(engine::Slider* sender);

  // The effects of a pick: a sound, a praise line, a sparkle.
  void Particaldress();
  void Particalhair();
  void ParticalNeckless();
  void Particalearring();
  void ParticalFace();
  void Particalbreclet();
  void ParticalShoe();
  void ParticalHand();

  // Puts the wardrobe away and brings the photo buttons.
  void Done_Method();
  // Photographs the screen, then asks the host to keep it / to share it.
  void Camera_Method();
  void Share_Method();

  // What tests look at.
  int hueTarget() const { return hueTarget_; }
  int backgroundNumber() const { return backgroundNumber_; }
  engine::Sprite* layer(Layer l) const { return layers_[l]; }
  SpriteWithHue* hueLayer(Layer l) const;
  engine::Slider* slider() const { return slider_; }
  engine::Sprite* categoryButton(CategoryButton b) const { return buttons_[b]; }
  const SideDesk& desk() const { return desk_; }
  // Where the photograph goes: the writable directory + "/Image_Save.png".
  static std::string photoPath();

 protected:
  bool buildLevel() override;
  void levelTouchBegan(engine::Vec2 point) override;
  void levelTouchEnded(engine::Vec2 point) override;

 private:
  void buildGirl();
  void buildColumn();
  void buildFinishButtons();
  void buildSlider();
  void placeSlider(engine::Vec2 design);
  void parkSlider();
  void pageColumn(bool toSecond);
  void openCategory(CategoryButton b);
  void pick(int code, int n);
  void sparkle(int effect);  // an index of the sparkle table
  void cycleBackground();
  // Hides the buttons and the slider, writes the photo, shows them again;
  // false when the photo could not be written.
  bool takePhoto();

  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, kLayerCount> layers_{};
  Blink blink_;
  std::array<engine::Sprite*, kButtonCount> buttons_{};
  engine::Sprite* columnUp_ = nullptr;
  engine::Sprite* columnDown_ = nullptr;
  engine::Sprite* doneButton_ = nullptr;
  engine::Sprite* cameraButton_ = nullptr;
  engine::Sprite* shareButton_ = nullptr;
  engine::Sprite* backgroundButton_ = nullptr;
  engine::Slider* slider_ = nullptr;

  int hueTarget_ = 0;  // 0 none, 1 hair, 2 dress, 3 bag, 4 shoes
  int backgroundNumber_ = 1;
};
