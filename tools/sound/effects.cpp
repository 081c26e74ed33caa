// Synthesised effects: button clicks, taps, tool sounds and reward chimes.
#include "effects.h"

#include "instruments.h"

namespace snd {
namespace {

// A sine whose pitch glides from f0 to f1 (exponentially) under an envelope.
Buffer glide(double f0, double f1, double len, double attack, double decay, double glideTime) {
  Buffer b(samples(len));
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double k = std::min(1.0, t / glideTime);
    double f = f0 * std::pow(f1 / f0, k);
    ph += kTwoPi * f / kRate;
    b[i] = static_cast<float>(std::sin(ph) * envAD(t, attack, decay));
  }
  edgeFade(b, 0.0, std::min(0.01, len / 4));  // a tone cut while still ringing would click
  return b;
}

// A burst of filtered noise under an attack/decay envelope.
Buffer noiseBurst(Rng& rng, double len, double attack, double decay, Biquad f) {
  Buffer b(samples(len));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    b[i] = f(rng.noise()) * static_cast<float>(envAD(t, attack, decay));
  }
  edgeFade(b, 0.0, std::min(0.01, len / 4));
  return b;
}

Buffer finish(Buffer b) {
  edgeFade(b);
  return b;
}

// --- clicks and taps -------------------------------------------------------

// Title play button: a round "pop" with a little snap on top.
Buffer click1(Rng& rng) {
  Buffer b = glide(1250, 520, 0.12, 0.001, 0.03, 0.05);
  mixIn(b, noiseBurst(rng, 0.012, 0.0005, 0.003, Biquad::highpass(3000)), 0, 0.5f);
  return finish(b);
}

// Turntable arrows, home buttons: a dry wooden tick.
Buffer click2(Rng& rng) {
  Buffer b = noiseBurst(rng, 0.08, 0.0005, 0.008, Biquad::bandpass(2400, 3.0));
  for (auto& v : b) v *= 2.5f;
  Buffer body = glide(950, 820, 0.08, 0.0005, 0.02, 0.05);
  mixIn(b, body, 0, 0.6f);
  return finish(b);
}

// Soft bubbly click used by the face spa and the thumbnail strips.
Buffer click3(Rng& rng) {
  Buffer b = glide(520, 1450, 0.09, 0.002, 0.03, 0.05);
  mixIn(b, noiseBurst(rng, 0.01, 0.0005, 0.002, Biquad::bandpass(4000, 1.0)), 0, 0.25f);
  return finish(b);
}

// Light glassy tap: two partials with a quick decay.
Buffer tapSound(Rng& rng) {
  Buffer b(samples(0.16));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double v = std::sin(kTwoPi * 1480 * t) * envAD(t, 0.001, 0.035) +
               0.5 * std::sin(kTwoPi * 2230 * t) * envAD(t, 0.001, 0.02);
    b[i] = static_cast<float>(v);
  }
  mixIn(b, noiseBurst(rng, 0.006, 0.0003, 0.0015, Biquad::highpass(5000)), 0, 0.3f);
  return finish(b);
}

// Two-tone blip (lower case "button": character selection, paint brush pick-up).
Buffer buttonLower(Rng&) {
  Buffer b(samples(0.17));
  mixIn(b, glide(880, 880, 0.07, 0.002, 0.025, 1), 0);
  mixIn(b, glide(1320, 1320, 0.1, 0.002, 0.035, 1), samples(0.06));
  return finish(b);
}

// Rounder "boop" (upper case "Button": the makeup level's settings button).
Buffer buttonUpper(Rng&) {
  Buffer b(samples(0.14));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double f = 660 + 120 * std::exp(-t / 0.02);
    double v = std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t);
    b[i] = static_cast<float>(v * envAD(t, 0.002, 0.04));
  }
  return finish(b);
}

// --- chimes ----------------------------------------------------------------

// Magic twinkle: a quick rising arpeggio of small bells.
Buffer vellySound(Rng& rng) {
  Buffer b(samples(0.95));
  const double notes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
  for (int k = 0; k < 5; ++k)
    mixIn(b, bell(midiHz(notes[k]), 0.6, 0.18 + 0.04 * k, 3.01, 1.2, 0.05), samples(0.055 * k), 0.55f);
  // A breath of shimmer under the bells.
  Buffer sh = noiseBurst(rng, 0.5, 0.05, 0.12, Biquad::bandpass(7000, 2.0));
  mixIn(b, sh, 0, 0.25f);
  return finish(b);
}

// Sparkle chime glissando: many tiny bells sweeping upwards, then ringing.
Buffer tiaraSound(Rng& rng) {
  Buffer b(samples(1.5));
  const int scale[] = {0, 2, 4, 7, 9};  // pentatonic, so any overlap is sweet
  for (int k = 0; k < 14; ++k) {
    int note = 79 + 12 * (k / 5) + scale[k % 5];
    double at = 0.035 * k + rng.range(0, 0.008);
    mixIn(b, bell(midiHz(note), 1.0, 0.35, 3.5, 1.5, 0.04), samples(at), 0.3f);
  }
  mixIn(b, bell(midiHz(103), 1.1, 0.4, 2.0, 0.8, 0.05), samples(0.52), 0.35f);
  return finish(b);
}

// Single clear ding for the earrings.
Buffer earringSound(Rng&) {
  Buffer b(samples(0.8));
  mixIn(b, bell(midiHz(93), 0.8, 0.28, 3.5, 1.4, 0.05), 0, 0.7f);  // A6
  mixIn(b, bell(midiHz(100), 0.7, 0.2, 3.5, 1.0, 0.04), samples(0.07), 0.35f);
  return finish(b);
}

// Bead jingle for the necklace: a handful of small metallic pings.
Buffer necklaceSound(Rng& rng) {
  Buffer b(samples(0.7));
  for (int k = 0; k < 9; ++k) {
    double f = rng.range(2600, 4800);
    double at = rng.range(0, 0.3);
    mixIn(b, bell(f, 0.3, rng.range(0.04, 0.09), 1.41, 1.0, 0.02), samples(at), 0.35f);
  }
  return finish(b);
}

// Harp arpeggio for flowers and bracelets.
Buffer flowerSound(Rng& rng) {
  Buffer b(samples(1.1));
  const double notes[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) mixIn(b, pluck(midiHz(notes[k]), 0.9, rng, 0.995), samples(0.07 * k), 0.4f);
  // Nothing under the harp's lowest note: a small speaker would only thump.
  for (int k = 0; k < 2; ++k) {
    Biquad hp = Biquad::highpass(180);
    filterLinear(b, hp);
  }
  return finish(b);
}

// --- tools -----------------------------------------------------------------

// Tweezers: a tiny metallic snip, the two tips meeting with a small ring.
Buffer twizzer(Rng& rng) {
  Buffer b(samples(0.22));
  mixIn(b, noiseBurst(rng, 0.03, 0.0012, 0.006, Biquad::bandpass(5200, 1.4)), 0, 0.9f);
  mixIn(b, bell(3150, 0.2, 0.06, 1.47, 0.6, 0.01), 0, 0.45f);
  mixIn(b, bell(4730, 0.15, 0.04, 1.41, 0.4, 0.01), samples(0.002), 0.2f);
  mixIn(b, noiseBurst(rng, 0.02, 0.001, 0.004, Biquad::bandpass(6500, 1.4)), samples(0.04), 0.5f);
  return finish(b);
}

// Pimple squeeze: a soft wet pop.
Buffer pimpleBurst(Rng& rng) {
  Buffer b = glide(520, 130, 0.26, 0.002, 0.05, 0.07);
  Buffer wet = noiseBurst(rng, 0.12, 0.002, 0.025, Biquad::bandpass(900, 1.5));
  mixIn(b, wet, 0, 0.8f);
  mixIn(b, glide(300, 700, 0.06, 0.004, 0.015, 0.05), samples(0.09), 0.25f);
  return finish(b);
}

// Towel pat: two soft strokes of fabric on skin.
Buffer towelTouch(Rng& rng) {
  Buffer b(samples(0.62));
  Biquad lp = Biquad::lowpass(2200), hp = Biquad::highpass(250);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double env = hann(t, 0.28) + 0.8 * hann(t - 0.3, 0.3);
    b[i] = hp(lp(rng.noise())) * static_cast<float>(env);
  }
  return finish(b);
}

// Whoosh: noise through a band filter that sweeps up and back.
Buffer whoosh(Rng& rng, double len, double fLow, double fHigh, double q) {
  Buffer b(samples(len));
  Biquad bp = Biquad::bandpass(fLow, q);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double x = t / len;
    double f = fLow * std::pow(fHigh / fLow, std::sin(kPi * x));
    if (i % 32 == 0) bp.retune(2, f, q);
    b[i] = bp(rng.noise()) * static_cast<float>(std::pow(std::sin(kPi * x), 1.5));
  }
  return b;
}

Buffer slide(Rng& rng) { return finish(whoosh(rng, 0.42, 500, 2600, 1.2)); }

// Gown change: a fabric swish with a small sparkle on top.
Buffer dressSound(Rng& rng) {
  Buffer b = whoosh(rng, 0.55, 900, 4200, 0.8);
  // Fabric grain: random dips in level.
  Biquad lp = Biquad::lowpass(40);
  for (auto& v : b) v *= 0.7f + 0.6f * std::fabs(lp(rng.noise()) * 8.0f);
  mixIn(b, bell(midiHz(96), 0.5, 0.18, 3.5, 1.2, 0.04), samples(0.25), 0.22f);
  mixIn(b, bell(midiHz(103), 0.45, 0.15, 3.5, 1.0, 0.04), samples(0.3), 0.16f);
  Buffer out(samples(0.8));
  mixIn(out, b, 0);
  return finish(out);
}

// New hair style: an upward swish ending in a chime.
Buffer hairSound(Rng& rng) {
  Buffer b(samples(0.85));
  mixIn(b, whoosh(rng, 0.35, 700, 5000, 1.5), 0, 1.0f);
  mixIn(b, bell(midiHz(91), 0.55, 0.2, 3.5, 1.3, 0.05), samples(0.25), 0.3f);
  mixIn(b, bell(midiHz(96), 0.5, 0.2, 3.5, 1.3, 0.05), samples(0.31), 0.25f);
  return finish(b);
}

// Shoes: two little heel taps ("click-clack"), each a hard tip on a wooden
// floor that rings for a moment, the second a touch lower.
Buffer heelTap(Rng& rng, double pitch) {
  Buffer b(samples(0.16));
  mixIn(b, noiseBurst(rng, 0.05, 0.0008, 0.012, Biquad::bandpass(2200 * pitch, 1.6)), 0, 1.3f);
  const double modes[][3] = {{640, 0.045, 0.7}, {1480, 0.03, 0.45}, {2650, 0.02, 0.25}};  // Hz, decay, gain
  for (const auto& m : modes) {
    Buffer r(samples(0.16));
    for (size_t i = 0; i < r.size(); ++i) {
      double t = double(i) / kRate;
      r[i] = static_cast<float>(std::sin(kTwoPi * m[0] * pitch * t) * envAD(t, 0.0008, m[1]));
    }
    edgeFade(r, 0.0, 0.03);
    mixIn(b, r, 0, static_cast<float>(m[2]));
  }
  mixIn(b, glide(260 * pitch, 170 * pitch, 0.08, 0.001, 0.025, 0.05), 0, 0.5f);
  return b;
}

Buffer shoesSound(Rng& rng) {
  Buffer b(samples(0.42));
  mixIn(b, heelTap(rng, 1.0), 0);
  mixIn(b, heelTap(rng, 0.9), samples(0.16), 0.9f);
  return finish(b);
}

// Camera: a shutter's "ka-chick": the mirror and first curtain (a click on a
// small mechanical thump), a brief whirr, then the second curtain.
Buffer shutterClick(Rng& rng, double centre, double body) {
  Buffer b(samples(0.09));
  mixIn(b, noiseBurst(rng, 0.05, 0.0015, 0.008, Biquad::bandpass(centre, 0.9)), 0, 1.0f);
  Buffer thump(samples(0.09));
  for (size_t i = 0; i < thump.size(); ++i) {
    double t = double(i) / kRate;
    thump[i] = static_cast<float>((std::sin(kTwoPi * body * t) + 0.5 * std::sin(kTwoPi * 2.7 * body * t)) *
                                  envAD(t, 0.002, 0.018));
  }
  edgeFade(thump, 0.0, 0.02);
  mixIn(b, thump, 0, 0.55f);
  return b;
}

Buffer camera(Rng& rng) {
  Buffer b(samples(0.36));
  mixIn(b, shutterClick(rng, 3000, 240), 0, 1.0f);
  Buffer whirr = noiseBurst(rng, 0.1, 0.012, 0.04, Biquad::bandpass(1300, 2.0));
  for (size_t i = 0; i < whirr.size(); ++i)
    whirr[i] *= static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 160 * i / kRate));
  mixIn(b, whirr, samples(0.015), 0.8f);
  mixIn(b, shutterClick(rng, 2400, 300), samples(0.12), 0.85f);
  return finish(b);
}

// --- loops -----------------------------------------------------------------
// Loops are built circularly: filters run around the buffer twice, events
// that would run past the end continue at the start, and every modulation
// completes a whole number of cycles, so the last sample leads into the first.

// Shower: running water with drops pattering on the hair. 4 s period.
Buffer showerLoop(Rng& rng) {
  const int n = samples(4.0);
  Buffer hiss(n), low(n);
  for (auto& v : hiss) v = rng.noise();
  low = hiss;
  Biquad hp = Biquad::highpass(900), lp = Biquad::lowpass(7500);
  filterCircular(hiss, hp);
  filterCircular(hiss, lp);
  Biquad lb = Biquad::bandpass(450, 0.7);
  filterCircular(low, lb);
  Buffer b(n);
  for (int i = 0; i < n; ++i) {
    double x = double(i) / n;
    double swell = 1.0 + 0.12 * std::sin(kTwoPi * 3 * x) + 0.06 * std::sin(kTwoPi * 7 * x + 1.0);
    b[i] = static_cast<float>((0.8 * hiss[i] + 0.5 * low[i]) * swell);
  }
  // Drops: little bright pings scattered over the whole period.
  for (int k = 0; k < 260; ++k) {
    double f = rng.range(1800, 5200);
    Buffer d = glide(f, f * 1.35, 0.02, 0.0005, 0.004, 0.01);
    mixIn(b, d, static_cast<long>(rng.uniform() * n), static_cast<float>(rng.range(0.08, 0.3)), true);
  }
  return b;
}

// Mask / brush: creamy strokes of a brush on skin, two strokes a second,
// over a soft bed so it never drops to silence. 3 s period.
Buffer maskLoop(Rng& rng) {
  const int n = samples(3.0);
  Buffer bed(n), squish(n);
  for (auto& v : bed) v = rng.noise();
  for (auto& v : squish) v = rng.noise();
  Biquad lp = Biquad::lowpass(1600), hp = Biquad::highpass(180);
  filterCircular(bed, lp);
  filterCircular(bed, hp);
  // The squelch: a band whose centre follows the stroke (6 strokes per period).
  Biquad bp = Biquad::bandpass(600, 2.0);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      double ph = std::fmod(6.0 * i / n, 1.0);
      if (i % 32 == 0) bp.retune(2, 420 + 520 * std::sin(kPi * ph), 2.0);
      float y = bp(squish[i]);
      if (pass) squish[i] = y;
    }
  Buffer b(n);
  for (int i = 0; i < n; ++i) {
    double ph = std::fmod(6.0 * i / n, 1.0);
    double stroke = std::pow(std::sin(kPi * ph), 2.0);
    b[i] = static_cast<float>(bed[i] * (0.35 + 0.65 * stroke) + 1.4 * squish[i] * stroke);
  }
  return b;
}

}  // namespace

std::vector<EffectDef> effectDefs() {
  // clang-format off
  return {
      {"Click_1.mp3", "Classes/HelloWorld.cpp", click1, false},
      {"Click_2.mp3", "Classes/Select_Charactor.cpp", click2, false},
      {"Click_3.mp3", "Classes/LevelFrame.cpp", click3, false},
      {"Tap_Sound.mp3", "Classes/LevelFrame.cpp", tapSound, false},
      {"button.mp3", "Classes/Select_Charactor.cpp", buttonLower, false},
      {"Button.mp3", "Classes/LevelFrame.cpp", buttonUpper, false},
      {"Velly_Sound.mp3", "Classes/Select_Charactor.cpp", vellySound, false},
      {"Tiara_Sound.mp3", "Classes/LevelFrame.cpp", tiaraSound, false},
      {"Twizzer.mp3", "Classes/LevelFrame.cpp", twizzer, false},
      {"Pimple Burst.mp3", "Classes/SpaScene.cpp", pimpleBurst, false},
      {"towel touch.mp3", "Classes/SpaScene.cpp", towelTouch, false},
      {"Shower.mp3", "Classes/HairSpa.cpp", showerLoop, true},
      {"Mask.mp3", "Classes/HairSpa.cpp", maskLoop, true},
      {"Slide.mp3", "Classes/MakeUpScene.cpp", slide, false},
      {"Dress_Sound.mp3", "Classes/DressUpScene.cpp", dressSound, false},
      {"Hair_Sound.mp3", "Classes/DressUpScene.cpp", hairSound, false},
      {"Necklace_Sound.mp3", "Classes/DressUpScene.cpp", necklaceSound, false},
      {"Earring_Sound.mp3", "Classes/DressUpScene.cpp", earringSound, false},
      {"Flower_Sound.mp3", "Classes/DressUpScene.cpp", flowerSound, false},
      {"Shoes_Sound.mp3", "Classes/DressUpScene.cpp", shoesSound, false, 1.0},
      {"Camera.mp3", "Classes/DressUpScene.cpp", camera, false},
  };
  // clang-format on
}

}  // namespace snd
