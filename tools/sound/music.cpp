// Bloom's background tune and the level-complete fanfare.
#include "effects.h"
#include "instruments.h"
#include "levels.h"

namespace snd {
namespace {

constexpr double kBeat = 0.6;       // 100 beats per minute
constexpr double kBar = 4 * kBeat;  // 2.4 s
constexpr int kBars = 16;           // 38.4 s period

struct Chord {
  int root;
  int tones[3];
};

// C - Am - F - G - C - Em - F - G, twice. The last G leads back into the
// opening C, so the loop point is a natural cadence.
// clang-format off
const Chord kProgression[8] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
    {48, {60, 64, 67}}, {40, {55, 59, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
};

struct Note { double beat; int pitch; double beats; };

// The tune, bar by bar (beats from the bar's start).
const std::vector<std::vector<Note>> kMelody = {
    {{0, 76, 1}, {1, 79, 1}, {2, 84, 1.5}, {3.5, 83, 0.5}},
    {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 76, 2}},
    {{0, 77, 1}, {1, 81, 1}, {2, 84, 1}, {3, 81, 1}},
    {{0, 79, 2}, {2, 74, 1}, {3, 71, 1}},
    {{0, 72, 1}, {1, 76, 1}, {2, 79, 1}, {3, 76, 1}},
    {{0, 83, 1.5}, {1.5, 81, 0.5}, {2, 79, 2}},
    {{0, 81, 1}, {1, 84, 1}, {2, 77, 1}, {3, 81, 1}},
    {{0, 79, 3}, {3, 74, 1}},
};
// clang-format on
// Second time round the last bar climbs instead of settling.
const std::vector<Note> kLastBar = {{0, 79, 1.5}, {1.5, 81, 0.5}, {2, 83, 1}, {3, 86, 1}};

// Circular feedback echo: the tail of the end rings on into the start.
void circularEcho(Buffer& b, double delaySec, double feedback) {
  const long n = static_cast<long>(b.size());
  const long d = samples(delaySec);
  Buffer dry = b;
  for (int pass = 0; pass < 5; ++pass)
    for (long i = 0; i < n; ++i) b[i] = dry[i] + static_cast<float>(feedback) * b[((i - d) % n + n) % n];
}

}  // namespace

Buffer backgroundMusic() {
  const long n = samples(kBars * kBar);
  Buffer mix(n);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kProgression[bar % 8];
    const long t0 = samples(bar * kBar);
    // Pad: the chord held over the bar, swelling in and fading under the next.
    for (int tone : c.tones) mixIn(mix, padNote(midiHz(tone), kBar + 0.2, 0.7, 1.4), t0, 0.075f, true);
    // Bass on beats 1 and 3.
    for (int k = 0; k < 2; ++k) {
      Buffer bass(samples(1.3));
      double f = midiHz(c.root);
      for (size_t i = 0; i < bass.size(); ++i) {
        double t = double(i) / kRate;
        bass[i] =
            static_cast<float>((std::sin(kTwoPi * f * t) + 0.35 * std::sin(kTwoPi * 2 * f * t)) * envAD(t, 0.02, 0.45));
      }
      edgeFade(bass, 0, 0.05);
      mixIn(mix, bass, t0 + samples(2 * k * kBeat), 0.22f, true);
    }
    // Music-box arpeggio in eighths, an octave above the pad.
    const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int e = 0; e < 8; ++e) {
      int p = c.tones[pattern[e]] + 12;
      float g = (e % 2 == 0) ? 0.075f : 0.055f;
      mixIn(mix, musicBox(midiHz(p), 1.2, 0.35), t0 + samples(e * kBeat / 2), g, true);
    }
    // Melody on a soft bell.
    const auto& notes = (bar == kBars - 1) ? kLastBar : kMelody[bar % 8];
    for (const Note& nt : notes) {
      double len = nt.beats * kBeat;
      mixIn(mix, bell(midiHz(nt.pitch), len + 1.2, 0.3 + 0.25 * len, 2.0, 1.1, 0.08), t0 + samples(nt.beat * kBeat),
            0.2f, true);
    }
  }
  circularEcho(mix, kBeat * 0.75, 0.28);
  normalise(mix, -22.0, -2.0, true);
  softClip(mix, 1.2);
  // The saturation lifts quiet passages; the level is set after it.
  normalise(mix, kMusicLevelDb, -6.0, true);
  return mix;
}

Buffer levelCompleteFanfare() {
  Buffer b(samples(2.6));
  struct {
    double at;
    int pitch;
    double len;
  } lead[] = {
      {0.00, 67, 0.10}, {0.13, 72, 0.10}, {0.26, 76, 0.10}, {0.39, 79, 0.26}, {0.70, 76, 0.10}, {0.83, 79, 0.95},
  };
  for (auto& l : lead) mixIn(b, brass(midiHz(l.pitch), l.len, 0.25), samples(l.at), 0.5f);
  // The final chord under the long note.
  for (int p : {60, 64, 67, 72}) mixIn(b, brass(midiHz(p), 0.95, 0.4), samples(0.83), 0.16f);
  // A soft drum on the chord and a sprinkle of bells above it.
  Buffer drum(samples(0.6));
  for (size_t i = 0; i < drum.size(); ++i) {
    double t = double(i) / kRate;
    double f = 95 + 40 * std::exp(-t / 0.03);
    drum[i] = static_cast<float>(std::sin(kTwoPi * f * t) * envAD(t, 0.003, 0.15));
  }
  mixIn(b, drum, samples(0.83), 0.5f);
  Rng rng(77);
  const int scale[] = {0, 4, 7, 12, 16, 19, 24};
  for (int k = 0; k < 7; ++k)
    mixIn(b, bell(midiHz(84 + scale[k]), 1.0, 0.35, 3.5, 1.2, 0.05), samples(0.9 + 0.06 * k + rng.range(0, 0.01)),
          0.12f);
  edgeFade(b, 0.002, 0.08);
  return b;
}

}  // namespace snd
