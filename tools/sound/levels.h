// The levels of Bloom's mix, shared by the generator and its loudness check.
#pragma once

namespace snd {

// Effects and voices: active RMS (dsp.h) in dBFS, so none startles.
constexpr double kEffectLevelDb = -20.0;
// The generator keeps effect peaks here; MP3 coding may add a little, and the
// check allows up to kEffectPeakLimitDb.
constexpr double kEffectPeakDb = -7.5;
constexpr double kEffectPeakLimitDb = -6.0;
// The background music sits well under the effects and voices.
constexpr double kMusicLevelDb = kEffectLevelDb - 8.0;
constexpr const char* kMusicFile = "BG.mp3";

}  // namespace snd
