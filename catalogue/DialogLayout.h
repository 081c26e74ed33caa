#pragma once
// The parental gate's line of number words: the game lays it out
// (platform/HostDialogs.cpp) from the words' pictures, which the generator
// draws as wide as each word (tools/art/host_dialogs.cpp) and checks: the
// widest three words of every language, with their gaps, fit the line.
namespace dialog_layout {

inline constexpr float kGateWordGap = 12;     // between one word's comma and the next word
inline constexpr float kGateLineWidth = 576;  // the most the line may take on the 640-wide card

}  // namespace dialog_layout
