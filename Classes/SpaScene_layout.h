#pragma once
// What the three sources of the face spa share: the codes of the tools the
// finger can hold and the desk pieces' places. Design units throughout.
#include "SpaScene.h"

namespace spa {

// The tool the finger holds, by the game's own codes.
// clang-format off
enum Hold : int {
  kHoldNothing = 0,
  kHoldSoap = 1, kHoldShower1 = 2, kHoldTowel1 = 3,
  kHoldApplier1 = 4, kHoldShower2 = 5, kHoldTowel2 = 6,
  kHoldApplier2 = 7, kHoldShower3 = 8, kHoldTowel3 = 9,
  kHoldApplier3 = 101, kHoldShower4 = 102, kHoldTowel4 = 103,
  kHoldTweezers = 999, kHoldRemover = 100,
  kHoldCuke1 = 11, kHoldCuke2 = 12, kHoldBrush = 16,
  kHoldPad1 = 14, kHoldPad2 = 15, kHoldSteamer = 13,
};
// clang-format on

// The three tools of each washing desk (desks 1 to 4), and the pieces that
// carry them: the holder (soap tray or lotion bottle), the tool that puts
// the mask on (soap or applier), the shower, the towel.
struct WashingDesk {
  Hold applicator, shower, towel;
  SpaScene::DeskPiece holderPiece, applicatorPiece, showerPiece, towelPiece;
};
// clang-format off
inline constexpr WashingDesk kWashingDesks[4] = {
    {kHoldSoap, kHoldShower1, kHoldTowel1, SpaScene::kSoapTray, SpaScene::kSoap, SpaScene::kShower1, SpaScene::kTowel1},
    {kHoldApplier1, kHoldShower2, kHoldTowel2, SpaScene::kLotion1, SpaScene::kApplier1, SpaScene::kShower2,
     SpaScene::kTowel2},
    {kHoldApplier2, kHoldShower3, kHoldTowel3, SpaScene::kLotion2, SpaScene::kApplier2, SpaScene::kShower3,
     SpaScene::kTowel3},
    {kHoldApplier3, kHoldShower4, kHoldTowel4, SpaScene::kLotion3, SpaScene::kApplier3, SpaScene::kShower4,
     SpaScene::kTowel4},
};
// clang-format on

// A desk piece: its picture, the desk it lies on (1..7), where it is built,
// its place while its desk is on screen, and how far it is turned (degrees).
struct PiecePlace {
  const char* picture;
  int desk;
  engine::Vec2 start, onDesk;
  float turn;
};
// clang-format off
inline constexpr PiecePlace kPiecePlaces[SpaScene::kPieceCount] = {
    /* kSoapTray  */ {"soap_trey.png", 1, {100, 150}, {100, 150}, 0},
    /* kSoap      */ {"soap_down.png", 1, {160, 90}, {160, 90}, 0},
    /* kShower1   */ {"spasection_shower.png", 1, {384, 80}, {384, 80}, 0},
    /* kTowel1    */ {"spasection_towel.png", 1, {638, 80}, {638, 80}, 0},
    /* kLotion1   */ {"spasection_lotion.png", 2, {1524, 100}, {130, 100}, 0},
    /* kApplier1  */ {"spasection_lotion_aaply.png", 2, {1524, 120}, {200, 110}, 10},
    /* kShower2   */ {"spasection_shower.png", 2, {1524, 90}, {384, 80}, 0},
    /* kTowel2    */ {"spasection_towel.png", 2, {1524, 80}, {638, 80}, 0},
    /* kLotion2   */ {"spasection_lotion-2.png", 3, {1524, 100}, {130, 100}, 0},
    /* kApplier2  */ {"spasection_lotion-2_applier.png", 3, {1524, 120}, {200, 110}, 10},
    /* kShower3   */ {"spasection_shower.png", 3, {1524, 90}, {384, 80}, 0},
    /* kTowel3    */ {"spasection_towel.png", 3, {1524, 80}, {638, 80}, 0},
    /* kLotion3   */ {"spasection_lotion_3.png", 4, {1524, 100}, {130, 100}, 0},
    /* kApplier3  */ {"spasection_lotion-3_applier.png", 4, {1524, 120}, {200, 110}, 13},
    /* kShower4   */ {"spasection_shower.png", 4, {1524, 90}, {384, 80}, 0},
    /* kTowel4    */ {"spasection_towel.png", 4, {1524, 80}, {638, 80}, 0},
    /* kTweezers  */ {"spasection_twizzer_open.png", 5, {1524, 100}, {220, 80}, 0},
    /* kRemover   */ {"pimple_remover_on_desk.png", 5, {1524, 80}, {570, 100}, 0},
    /* kCukeTray  */ {"cuke_tray.png", 6, {1524, 80}, {230, 80}, 0},
    /* kCuke1     */ {"spa_cuke.png", 6, {1524, 90}, {180, 90}, 0},
    /* kCuke2     */ {"spa_cuke2.png", 6, {1524, 90}, {280, 90}, 0},
    /* kPowderBox */ {"Spa_powder_desk.png", 6, {1524, 130}, {560, 130}, 0},
    /* kBrush     */ {"Spa_powder_brush.png", 6, {1524, 100}, {600, 100}, 350},
    /* kPadTray   */ {"Spa_darkspot_tray.png", 7, {1524, 85}, {200, 85}, 0},
    /* kPad1      */ {"Spa_darkspot_desk_1.png", 7, {1524, 95}, {150, 95}, 0},
    /* kPad2      */ {"Spa_darkspot_desk_2.png", 7, {1524, 95}, {250, 95}, 0},
    /* kSteamer   */ {"steamer.png", 7, {1524, 115}, {565, 130}, 0},
};
// clang-format on

inline constexpr int kDeskZ = 10;
inline constexpr int kHeldZ = 500;       // a tool in the hand
inline constexpr int kHeldWaterZ = 550;  // the shower's water, above its head
inline constexpr int kMaskWornZ = 3;     // a mask being put on
inline constexpr int kSparkleZ = 100;    // the sparkle bursts

// Parking places: far off screen, where no finger reaches.
inline constexpr engine::Vec2 kShowerWaterParked{2000, 2000};  // screen units
inline constexpr engine::Vec2 kSqueezingHandParked{5000, 5000};
inline constexpr engine::Vec2 kOnEyeParked{10000, 10000};  // screen units: a slice or pad gone onto the face

}  // namespace spa
