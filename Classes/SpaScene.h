#pragma once
// Level 2, the face spa. The girl comes from the hair spa with her hair in a
// towel and a neglected face: two dirt layers, dark spots under the eyes, six
// pimples with their shadows and eight stray eyebrow hairs. Seven desks of
// tools page along the bottom; every tool of the desk on screen reacts. Four
// treatments finish the level, in any order: the eye-pouch rest, the
// cucumber rest, the steaming and the powdering of all six pimple shadows.
// Washing with soap and lotions and plucking the brows clean the face too,
// but do not count.
//
// The screen's sources: SpaScene.cpp builds the face and the desks and pages
// them, SpaScene_tools.cpp holds the touch handlers of the tools,
// SpaScene_treatments.cpp the timed sequences (squeezes, rests, steaming),
// and SpaScene_layout.h the tool codes and desk places they share.
#include <array>
#include <memory>
#include <span>

#include "DeskPager.h"
#include "GirlBlink.h"
#include "LevelFrame.h"
#include "engine/ParticleEmitter.h"

class SpaScene : public LevelFrame {
 public:
  SpaScene() : LevelFrame(2) {}
  // A shower still running when the screen goes is silenced.
  ~SpaScene() override;
  static std::unique_ptr<SpaScene> create();
  static std::unique_ptr<engine::Scene> createScene();

  // Desk slides, one page forward: 0→1, 1→2, 2→3, 3→4, 4→5, 5→6.
  void Remove_Phase_1();
  void Remove_Phase_2();
  void Remove_Phase_3();
  void Remove_Phase_3_1();
  void Remove_Phase_4();
  void Remove_Phase_5();
  // And back: 1→0, 2→1, 3→2, 4→3, 5→4, 6→5.
  void Return_Phase_1();
  void Return_Phase_2();
  void Return_Phase_3();
  void Return_Phase_3_1();
  void Return_Phase_4();
  void Return_Phase_5();

  // The blink: eyes shut (brows and stray hairs dip a unit), then open again.
  void Close_Char(float dt);
  void Open_Char(float dt);

  // The sparkle of a clean face: "Tiara_Sound.mp3" and a burst of stars.
  void ParticalCleanStars();
  // The tweezers snap shut and open again, with "Twizzer.mp3".
  void loadparticals();

  // A pimple squeeze: the magnifier grows, the hand squeezes, the pimple bursts.
  void pimple_remove_method(float dt);
  void pimple_show_method(float dt);
  void pimple_resume_method(float dt);
  // Cucumber slices on the eyes and their rest under the clock.
  void flowerMethod1();
  void flowerMethod2();
  void clockMethod();
  void flowerRemove();
  // Pads under the eyes and their rest under the clock.
  void PouchMethod1();
  void PouchMethod2();
  void PouchclockMethod();
  void PouchRemove();
  // The steamer lifts the second dirt layer.
  void Steamer_Method(float dt);
  void ParticalWhiteStars(float dt);
  // The sixth shadow is powdered.
  void Show_StarWar();

  // 0..6: the desk page on screen.
  int deskPage() const { return pager_.page(); }
  // The code of the tool the finger holds (0: none).
  int draggedTool() const { return dragged_; }
  // Whether mask 0..3 (soap, lotions 1 to 3) has counted as complete.
  bool maskCounted(int mask) const { return maskComplete_[mask] == 1; }

  // The pieces of the seven desks that slide with the pages. Each washing
  // desk holds, in this order, a holder (soap tray or lotion bottle), the
  // tool that puts its mask on (soap or applier), its shower and its towel.
  // clang-format off
  enum DeskPiece {
    kSoapTray, kSoap, kShower1, kTowel1,
    kLotion1, kApplier1, kShower2, kTowel2,
    kLotion2, kApplier2, kShower3, kTowel3,
    kLotion3, kApplier3, kShower4, kTowel4,
    kTweezers, kRemover,
    kCukeTray, kCuke1, kCuke2, kPowderBox, kBrush,
    kPadTray, kPad1, kPad2, kSteamer,
    kPieceCount,
    kNoPiece = kPieceCount
  };
  // One page turn of the desk (the slide tables of SpaScene.cpp).
  struct Slide;

  // The girl and her face, in the order they are added.
  enum Face {
    kBackdrop, kEyeWhite, kGirl, kEyeSurround, kClosedEyes, kLips, kHeadTowel, kOpenEyes, kDirt1, kDirt2, kEyebrows,
    kStrayHair,                      // eight stray brow hairs
    kSoapMask = kStrayHair + 8,      // the soap mask, then lotion masks 1 to 3
    kFaceCount = kSoapMask + 4
  };
  // clang-format on

 protected:
  bool buildLevel() override;
  bool levelDone() const override;
  void levelTouchBegan(engine::Vec2 point) override;
  void levelTouchMoved(engine::Vec2 point) override;
  void levelTouchEnded(engine::Vec2 point) override;

 private:
  static constexpr int kMaskCount = 4, kHairCount = 8, kPimpleCount = 6, kDropCount = 10;

  // Building (SpaScene.cpp).
  void buildFace();
  void buildDesks();
  void buildEyeTreatments();
  void buildMarkersAndBlemishes();
  engine::Sprite* addPiece(DeskPiece piece);
  engine::Sprite* addSprite(const char* picture, engine::Vec2 layerAt, int z);
  engine::ParticleEmitter* addParticles(const char* plist, engine::Vec2 layerAt, int z, float scale);
  void turnPage(DeskPager::Turn turn, int asked);
  void runSlide(const Slide& slide);
  void shrinkUsedRestTools(int desk);

  // Tools (SpaScene_tools.cpp).
  void pickUp(int tool, engine::Vec2 point);
  void applyMask(int desk, engine::Sprite* tool, engine::Vec2 point);
  void shower(int desk, engine::Vec2 point);
  void wipe(int desk, engine::Vec2 point);
  void pluck(engine::Vec2 point);
  void squeeze(engine::Vec2 point);
  void placeOnEye(int slice, engine::Vec2 point);
  void placePad(int pad, engine::Vec2 point);
  void steam(engine::Vec2 point);
  void powder(engine::Vec2 point);
  void release();
  void stopShowerSound(int desk);

  // Treatments (SpaScene_treatments.cpp).
  void startRest(void (SpaScene::*end)());
  void endRest();
  void parkUsedRestTools(engine::Sprite* first, engine::Sprite* second);
  void fall(engine::Sprite* picture, float designX);
  void addCleanStars(int z);

  // Design offset added to a touch point.
  engine::Vec2 offset(engine::Vec2 point, engine::Vec2 design) const { return point + at(design); }

  // Mask k: 0 soap, 1..3 lotions.
  engine::Sprite* mask(int k) const { return face_[kSoapMask + k]; }
  std::span<engine::Sprite* const> strayHairs() const { return std::span(face_).subspan(kStrayHair, kHairCount); }

  // The face.
  std::array<engine::Sprite*, kFaceCount> face_{};
  Blink blink_;
  std::array<engine::Sprite*, kPimpleCount> pimples_{};
  std::array<engine::Sprite*, kPimpleCount> shadows_{};
  std::array<engine::Sprite*, kDropCount> drops_{};
  std::array<engine::Sprite*, 2> cukesOnEyes_{};
  std::array<engine::Sprite*, 2> darkSpots_{};
  std::array<engine::Sprite*, 2> pouches_{};

  // The desks.
  std::array<engine::Sprite*, kPieceCount> pieces_{};
  engine::Sprite* nextArrow_ = nullptr;
  engine::Sprite* prevArrow_ = nullptr;
  engine::Sprite* liftedSoap_ = nullptr;
  engine::Sprite* showerHead_ = nullptr;
  std::array<engine::ParticleEmitter*, kMaskCount> showerWater_{};
  std::array<engine::Sprite*, kMaskCount> towelsInHand_{};
  engine::Sprite* squeezingHand_ = nullptr;
  engine::ParticleEmitter* steam_ = nullptr;
  DeskPager pager_;

  // Hit markers: only their boxes count, they are never drawn.
  engine::Sprite* brushTip_ = nullptr;
  engine::Sprite* removerTip_ = nullptr;
  engine::Sprite* tweezersTip_ = nullptr;
  std::array<engine::Sprite*, 2> eyeTargets_{};
  std::array<engine::Sprite*, 2> spotTargets_{};

  // The clock of the rests and the magnifier of the latest squeeze.
  engine::Sprite* clockFace_ = nullptr;
  engine::Sprite* clockHand_ = nullptr;
  engine::Sprite* clockCentre_ = nullptr;
  engine::Sprite* magnifier_ = nullptr;

  // Play state.
  int dragged_ = 0;
  std::array<int, kMaskCount> maskComplete_{};
  std::array<int, kMaskCount> starsShown_{};
  int pimpleChosen_ = 0;  // 1..6 during a squeeze
  std::array<int, kPimpleCount> pimpleSqueezed_{};
  std::array<int, kPimpleCount> shadowPowdered_{};
  int cucumbersUsed_ = 0, padsUsed_ = 0;
  int steamArmed_ = 1;
  int pouchesDone_ = 0, cucumbersDone_ = 0, steamingDone_ = 0, shadowsDone_ = 0;
  std::array<int, kMaskCount> showerSound_{};
  std::array<int, kMaskCount> showerPlaying_{};
};
