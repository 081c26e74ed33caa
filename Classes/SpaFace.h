#pragma once
// The neglected face of the two spa levels: the hair spa only shows it, the
// face spa builds it again and cleans it. Here: its eight stray brow hairs,
// the left brow's four, then the right brow's.
#include "GirlLayers.h"

namespace spaface {

struct StrayHair {
  const char* picture;
  engine::Vec2 at;  // design point
};
inline constexpr int kStrayHairCount = 8;
// clang-format off
inline constexpr StrayHair kStrayHairs[kStrayHairCount] = {
    {"cut_1.png", {245.227509f, 685.714722f}}, {"cut_2.png", {271.184906f, 681.222046f}},
    {"cut_1.png", {299.638153f, 687.711426f}}, {"cut_2.png", {320.104523f, 670.739319f}},
    {"cut_3.png", {516.282288f, 685.215515f}}, {"cut_4.png", {490.824158f, 681.222046f}},
    {"cut_3.png", {463.369232f, 687.711426f}}, {"cut_4.png", {446.896301f, 670.240112f}},
};
// clang-format on

// Stray hair i as a row of a level's layer table, at z.
constexpr GirlLayer strayHair(int i, int z) {
  return {kStrayHairs[i].picture, kStrayHairs[i].at, z, Feature::StrayHair};
}

}  // namespace spaface
