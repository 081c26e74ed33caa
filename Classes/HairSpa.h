#pragma once
// Level 1, the hair spa: the girl's wet hair is shampooed twice, rinsed after
// each shampoo, conditioned and rinsed, blow-dried and wrapped in a towel.
// The eight tools lie on a four-page bottom desk paged by two arrows; only
// the current step's tool reacts, and it pulses. Dragging it over the hair
// moves the step's progress, which is the opacity of the hair picture it
// changes, one step per qualifying move. After the towel the level-complete
// frame drops in and its button opens the face spa.
#include <memory>
#include <span>

#include "DeskPager.h"
#include "LevelFrame.h"
#include "engine/ParticleEmitter.h"

class HairSpa : public LevelFrame {
 public:
  HairSpa() : LevelFrame(1) {}
  // Stops a looping tool sound that is still playing (the screen was left mid-drag).
  ~HairSpa() override;
  static std::unique_ptr<HairSpa> create();
  static std::unique_ptr<engine::Scene> createScene();

  // The desk slides one page forward (page n - 1 to n) ...
  void Remove_Phase_1();
  void Remove_Phase_2();
  void Remove_Phase_3();
  // ... and one page back (page n to n - 1).
  void Return_Phase_1();
  void Return_Phase_2();
  void Return_Phase_3();

  // 1..8: the step the level expects next; 0 once the towel is on.
  int currentStep() const { return step_; }
  // 0..3: the desk page on screen.
  int deskPage() const { return pager_.page(); }
  // The step whose tool the finger holds; 0 when none.
  int draggedTool() const { return dragged_; }

  // The girl's pictures and the desk's elements, in the order they are added.
  // clang-format off
  enum Face {
    kBackground, kEyeWhite, kGirl, kLips, kWetHair, kFoam1, kFoam2, kDryHair, kHeadTowel, kEyeSurround,
    kOpenEyes, kClosedEyes, kDirt1, kDirt2, kSpotLeft, kSpotRight, kWater, kConditioner, kEyebrows,
    kStrayHair, kFaceCount = kStrayHair + 8  // eight stray brow hairs
  };
  enum Desk {
    kStrip, kNextArrow, kPrevArrow,
    kShampoo1, kHand1, kShowerWater1, kShower1, kShowerHead1,
    kShampoo2, kHand2, kShowerWater2, kShower2, kShowerHead2,
    kConditionerBottle, kHand3, kShowerWater3, kShower3, kShowerHead3,
    kDryer, kDryerAir, kTowel, kDeskCount
  };
  // clang-format on
  // Where a desk element slides to when the desk turns a page (design units).
  struct PhaseMove {
    Desk piece;
    engine::Vec2 to;
  };

 protected:
  bool buildLevel() override;
  bool nextButtonArmed() const override { return step_ == 0; }
  void levelTouchBegan(engine::Vec2 point) override;
  void levelTouchMoved(engine::Vec2 point) override;
  void levelTouchEnded(engine::Vec2 point) override;

 private:
  // A looping tool sound and whether it plays.
  struct Loop {
    int handle = 0;
    bool playing = false;
  };

  void buildGirl();
  void buildDesk();
  void buildBlemishes();
  void pulse(engine::Node* tool);
  void turnPage(DeskPager::Turn turn, int asked);
  void slide(std::span<const PhaseMove> moves);

  void rub(engine::Vec2 point);
  void rinse(engine::Vec2 point);
  void dry(engine::Vec2 point);
  void layTowel(engine::Vec2 point);
  void endStep();
  // Puts the held tool back without ending its step.
  void release();
  void startLoop(const char* sound);
  void stopLoop();
  void closeEyes();
  void openEyes();

  engine::Sprite* face_[kFaceCount] = {};
  engine::Node* desk_[kDeskCount] = {};
  engine::ParticleEmitter* burst_ = nullptr;  // the newest "Hair_Plist.plist"
  DeskPager pager_;
  int step_ = 1;
  int dragged_ = 0;
  Loop loops_[9];  // by step; only the rubbing and rinsing steps 1..6 ever play one
};
