// Where everything sits on the girl. Every family of pictures reads these
// numbers, so that layers drawn separately line up when the screens stack
// them. Units are design units of the 768 x 1024 space, origin bottom-left,
// y up; a picture's position is its centre.
#pragma once

#include <array>

namespace art::geo {

struct Pt {
  double x, y;
};

// ---------------------------------------------------------------- close-up
// The close-up girl and every layer drawn for (384, 512) are full canvases.
inline constexpr double kCanvasW = 768, kCanvasH = 1024;
inline constexpr Pt kGirlAt{384, 512};

// Face oval: wider above (skull), rounder below (chin).
inline constexpr Pt kFaceCentre{381, 575};
inline constexpr double kFaceLeft = 216, kFaceRight = 546;
inline constexpr double kChinY = 385, kHairlineY = 790, kSkullTopY = 880;

inline constexpr Pt kEarL{220, 527}, kEarR{542, 527};
inline constexpr double kEarW = 40, kEarH = 80;

inline constexpr Pt kEyeL{293, 612}, kEyeR{474, 612};
inline constexpr double kEyeW = 112, kEyeH = 64;
inline constexpr double kEyeTop = 34, kEyeBottom = 30;  // opening above / below the centre
inline constexpr double kIrisD = 54;
inline constexpr double kIrisLift = 4;  // irises sit a little high, tucked under the lid

inline constexpr Pt kBrowL{283, 690}, kBrowR{481, 690};
inline constexpr double kBrowLen = 110, kBrowThick = 15;

inline constexpr Pt kNoseTip{383, 525};
inline constexpr Pt kLips{383, 450};
inline constexpr double kLipsW = 96, kLipsH = 40;
inline constexpr Pt kCheekL{294, 508}, kCheekR{472, 508};
inline constexpr double kCheekW = 90, kCheekH = 55;

inline constexpr double kNeckLeft = 330, kNeckRight = 436, kNeckBottomY = 300;
inline constexpr double kShoulderLeft = 90, kShoulderRight = 676, kShoulderY = 150;
inline constexpr Pt kNecklace{384, 274};
inline constexpr double kDeskTopY = 190;  // the tool desk hides everything below

// Layers placed at their own centres, with their sizes.
struct Layer {
  Pt at;
  double w, h;
};
inline constexpr Layer kHair{{374, 512}, kCanvasW, kCanvasH};
inline constexpr Layer kFoam{{376, 512}, kCanvasW, kCanvasH};
inline constexpr Layer kHeadTowel{{390, 715}, 480, 490};
inline constexpr double kTowelFrontBandY = 756;  // lower edge of the band over the forehead
inline constexpr double kTowelSideBottomY = 482;
inline constexpr Layer kEyesBack{{383, 618}, 400, 200};
inline constexpr Layer kSoapMask{{377, 588}, 320, 360};
inline constexpr Layer kLotionMask{{377, 586}, 320, 360};
inline constexpr Layer kDirt1{{375, 587}, 320, 360};
inline constexpr Layer kDirt2{{373, 588}, 320, 360};
inline constexpr Layer kDarkSpotL{{284, 582}, 120, 50};
inline constexpr Layer kDarkSpotR{{479, 581}, 120, 50};
inline constexpr Layer kPouchL{{283.165192, 576.394226}, 124, 60};
inline constexpr Layer kPouchR{{484.833984, 578.890137}, 124, 60};
inline constexpr Layer kCukeEyeL{{290.1521, 607.84259}, 110, 110};
inline constexpr Layer kCukeEyeR{{477.845398, 605.845886}, 110, 110};

// Blemishes the spa levels place on the face.
inline constexpr std::array<Pt, 6> kPimples{{{364, 729}, {384, 630}, {442, 533}, {470, 470}, {324, 452}, {265, 535}}};
inline constexpr std::array<Pt, 6> kPimpleShadows{
    {{354, 729}, {374, 630}, {432, 533}, {460, 470}, {314, 452}, {255, 535}}};
inline constexpr std::array<Pt, 10> kDrops{{{272, 705},
                                            {328, 739},
                                            {462, 728},
                                            {390, 683},
                                            {378, 579},
                                            {416, 555},
                                            {511, 543},
                                            {477, 483},
                                            {404, 420},
                                            {284, 474}}};
struct StrayHair {
  int picture;  // cut_N.png
  Pt at;
};
inline constexpr std::array<StrayHair, 8> kStrayHairs{{{1, {245.227509, 685.714722}},
                                                       {2, {271.184906, 681.222046}},
                                                       {1, {299.638153, 687.711426}},
                                                       {2, {320.104523, 670.739319}},
                                                       {3, {516.282288, 685.215515}},
                                                       {4, {490.824158, 681.222046}},
                                                       {3, {463.369232, 687.711426}},
                                                       {4, {446.896301, 670.240112}}}};

// Where the squeezing hand stands for each pimple; the tip of the remover in
// the hand picture must land on the pimple.
inline constexpr std::array<Pt, 6> kSqueezeHand{
    {{296, 745}, {316, 646}, {372, 551}, {399, 489}, {252, 471}, {192, 554}}};
inline constexpr Pt kRemoverTipInHand{66, -17};  // from the hand picture's centre

// Tools the hair spa holds under the finger: where it puts them relative to
// the finger (design units, y up), so that the held pictures can be drawn with
// their working ends where the water and the air come out.
inline constexpr Pt kShowerHeadFromFinger{-40, 45};
inline constexpr Pt kShowerWaterFromFinger{-81, 78};
inline constexpr Pt kDryerFromFinger{-20, 50};
inline constexpr double kDryerHeldTurn = 40;  // degrees, clockwise
inline constexpr Pt kDryerAirFromFinger{-120, 70};

// ---------------------------------------------------------------- full body
// Dress-up layers: 600 x 1000 canvases centred at (434, 512).
inline constexpr Layer kBody{{434, 512}, 600, 1000};
inline constexpr double kBodyCentreX = 368;
inline constexpr double kBodyHeadTopY = 965, kBodyChinY = 770, kBodyFaceLeft = 286, kBodyFaceRight = 450;
inline constexpr Pt kBodyEyeL{338, 849}, kBodyEyeR{398, 849};
inline constexpr Layer kBodyEyeLine{{367, 849}, 200, 80};
inline constexpr Pt kBodyEarL{278, 824}, kBodyEarR{458, 824};
inline constexpr Pt kBodyLips{368, 795};
inline constexpr Pt kBodyNecklace{368, 735};
inline constexpr double kBodyShoulderY = 715, kBodyShoulderLeft = 282, kBodyShoulderRight = 454;
inline constexpr double kBodyWaistY = 570, kBodyHipY = 500, kBodyHemY = 120;
inline constexpr Pt kBodyHands[2] = {{346, 548}, {390, 548}};
inline constexpr Pt kBodyBouquet{370, 560}, kBodyHairBand{368, 975}, kBodyFeet{368, 60};

}  // namespace art::geo
