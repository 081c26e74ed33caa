// The few voices the game's music and chimes are played on.
#pragma once

#include "dsp.h"

namespace snd {

// FM bell: a sine carrier with an inharmonic modulator whose depth dies away
// faster than the tone, giving a bright strike and a pure tail.
inline Buffer bell(double hz, double len, double decay, double ratio = 3.5, double index = 2.0,
                   double brightDecay = 0.15) {
  Buffer b(samples(len));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double idx = index * std::exp(-t / brightDecay);
    double m = std::sin(kTwoPi * hz * ratio * t);
    double v = std::sin(kTwoPi * hz * t + idx * m);
    b[i] = static_cast<float>(v * envAD(t, 0.003, decay));
  }
  edgeFade(b, 0.0, 0.02);
  return b;
}

// Music-box tine: harmonic FM with a quick bright attack.
inline Buffer musicBox(double hz, double len, double decay) { return bell(hz, len, decay, 2.0, 1.3, 0.06); }

// Soft pad note: a few detuned partials under a slow swell and release.
inline Buffer padNote(double hz, double holdSec, double attack = 0.5, double release = 1.2) {
  double len = holdSec + release;
  Buffer b(samples(len));
  const double det[3] = {0.9985, 1.0, 1.0016};
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    double env;
    if (t < attack)
      env = 0.5 - 0.5 * std::cos(kPi * t / attack);
    else if (t < holdSec)
      env = 1.0;
    else
      env = std::exp(-(t - holdSec) / (release / 4.0));
    double v = 0;
    for (double d : det) {
      double f = hz * d;
      v += std::sin(kTwoPi * f * t) + 0.28 * std::sin(kTwoPi * 2 * f * t + 0.3) +
           0.09 * std::sin(kTwoPi * 3 * f * t + 1.1);
    }
    b[i] = static_cast<float>(v / 3.0 * env);
  }
  edgeFade(b, 0.0, 0.02);
  return b;
}

// Plucked string (Karplus-Strong) for harp-like flower sounds.
inline Buffer pluck(double hz, double len, Rng& rng, double damp = 0.996) {
  Buffer b(samples(len));
  int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
  std::vector<float> line(period);
  for (float& v : line) v = rng.noise();
  // Soften the excitation a little so the attack is gentle.
  for (int k = 0; k < 2; ++k)
    for (int i = 1; i < period; ++i) line[i] = 0.5f * (line[i] + line[i - 1]);
  // The string's loop keeps whatever average its excitation had as a
  // steady offset for the whole note: start it from none.
  double mean = 0;
  for (float v : line) mean += v;
  mean /= period;
  for (float& v : line) v = static_cast<float>(v - mean);
  int p = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    int q = (p + 1) % period;
    float out = line[p];
    line[p] = static_cast<float>(damp * 0.5 * (line[p] + line[q]));
    p = q;
    b[i] = out;
  }
  edgeFade(b, 0.001, 0.03);
  return b;
}

// Bright brass-like tone for the fanfare: harmonics whose upper part opens
// with the attack and closes as the note settles, with a slight vibrato.
inline Buffer brass(double hz, double len, double release = 0.15) {
  Buffer b(samples(len + release));
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    // Attack, a settling sustain, and a release from wherever the sustain
    // has got to (a release from a fixed level would step and click).
    auto sustain = [](double u) { return 0.85 + 0.15 * std::exp(-(u - 0.03) / 0.1); };
    double env = t < 0.03  ? t / 0.03
                 : t < len ? sustain(t)
                           : sustain(std::max(len, 0.03)) * std::exp(-(t - len) / (release / 3));
    double bright = 0.35 + 0.65 * std::exp(-t / 0.25);
    double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3);
    ph += kTwoPi * hz * vib / kRate;
    double v = 0;
    for (int h = 1; h <= 9; ++h) v += std::sin(h * ph) * std::pow(bright, h - 1) / h;
    b[i] = static_cast<float>(v * env * 0.6);
  }
  edgeFade(b, 0.0, 0.02);
  return b;
}

}  // namespace snd
