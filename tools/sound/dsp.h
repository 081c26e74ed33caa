// Small synthesis toolkit for Bloom's sound effects and music.
// Everything is plain float mono at 44.1 kHz; randomness comes from a seeded
// generator so that every build makes the same bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

inline int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// xorshift64* generator, seeded from a name so that results do not depend on
// which thread renders a sound or in which order.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  static Rng fromName(const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) {
      h ^= c;
      h *= 1099511628211ull;
    }
    return Rng(h);
  }
  uint64_t next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
  double range(double a, double b) { return a + (b - a) * uniform(); }
  float noise() { return static_cast<float>(2.0 * uniform() - 1.0); }  // [-1,1)
 private:
  uint64_t s_;
};

inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Biquad filter (RBJ cookbook shapes).
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  static Biquad lowpass(double f, double q = 0.7071) { return make(0, f, q); }
  static Biquad highpass(double f, double q = 0.7071) { return make(1, f, q); }
  static Biquad bandpass(double f, double q) { return make(2, f, q); }

  void retune(int kind, double f, double q) {
    Biquad n = make(kind, f, q);
    // clang-format off
    b0 = n.b0; b1 = n.b1; b2 = n.b2; a1 = n.a1; a2 = n.a2;
    // clang-format on
  }
  float operator()(float x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // clang-format off
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    // clang-format on
    return static_cast<float>(y);
  }

  static Biquad make(int kind, double f, double q) {
    if (f > 0.45 * kRate) f = 0.45 * kRate;
    if (f < 10) f = 10;
    double w = kTwoPi * f / kRate, c = std::cos(w), s = std::sin(w), al = s / (2 * q);
    double a0 = 1 + al;
    Biquad b;
    switch (kind) {
      // clang-format off
      case 0: b.b0 = (1 - c) / 2; b.b1 = 1 - c; b.b2 = (1 - c) / 2; break;
      case 1: b.b0 = (1 + c) / 2; b.b1 = -(1 + c); b.b2 = (1 + c) / 2; break;
      default: b.b0 = al; b.b1 = 0; b.b2 = -al; break;
        // clang-format on
    }
    // clang-format off
    b.a1 = -2 * c; b.a2 = 1 - al;
    // clang-format on
    b.b0 /= a0;
    b.b1 /= a0;
    b.b2 /= a0;
    b.a1 /= a0;
    b.a2 /= a0;
    return b;
  }
};

// Runs a filter over a buffer that is meant to loop: a first pass warms the
// filter up on the whole buffer, the second pass keeps the output, so the
// state at the end flows into the start and the loop point has no seam.
template <class F>
void filterCircular(Buffer& buf, F& f) {
  for (float v : buf) (void)f(v);
  for (float& v : buf) v = f(v);
}

template <class F>
void filterLinear(Buffer& buf, F& f) {
  for (float& v : buf) v = f(v);
}

// Adds src into dst at an offset; with wrap the part past the end continues at
// the start, which is how notes and drops are placed into loops.
inline void mixIn(Buffer& dst, const Buffer& src, long offset, float gain = 1.f, bool wrap = false) {
  long n = static_cast<long>(dst.size());
  for (size_t i = 0; i < src.size(); ++i) {
    long j = offset + static_cast<long>(i);
    if (wrap) {
      j %= n;
      if (j < 0) j += n;
    } else if (j < 0 || j >= n)
      continue;
    dst[j] += gain * src[i];
  }
}

// Attack / exponential decay envelope value at time t (seconds).
inline double envAD(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Smooth raised-cosine window over [0, len].
inline double hann(double t, double len) {
  if (t <= 0 || t >= len) return 0;
  return 0.5 - 0.5 * std::cos(kTwoPi * t / len);
}

// Short fades at both ends so one-shot effects never start or stop on a click.
inline void edgeFade(Buffer& b, double inSec = 0.002, double outSec = 0.01) {
  int ni = std::min<int>(samples(inSec), static_cast<int>(b.size()));
  int no = std::min<int>(samples(outSec), static_cast<int>(b.size()));
  for (int i = 0; i < ni; ++i) b[i] *= static_cast<float>(i) / ni;
  for (int i = 0; i < no; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / no;
}

// Loudness measure used to level all effects: the mean power of the 50 ms
// windows (taken every 5 ms, so that short sounds do not depend on where
// the windows fall) that are within 20 dB of the loudest window; silence
// between hits does not drag the value down. Returned as an RMS amplitude.
inline double activeRms(const Buffer& b) {
  const long n = static_cast<long>(b.size());
  if (n == 0) return 0;
  const long win = std::min<long>(samples(0.05), n), hop = samples(0.005);
  std::vector<double> sum(n + 1, 0.0);
  for (long i = 0; i < n; ++i) sum[i + 1] = sum[i] + double(b[i]) * b[i];
  std::vector<double> e;
  for (long s = 0; s + win <= n; s += hop) e.push_back((sum[s + win] - sum[s]) / win);
  double mx = 0;
  for (double v : e) mx = std::max(mx, v);
  if (mx <= 0) return 0;
  double acc = 0;
  int k = 0;
  for (double v : e)
    if (v >= mx * 0.01) {
      acc += v;
      ++k;
    }
  return std::sqrt(acc / k);
}

inline double peakOf(const Buffer& b) {
  double pk = 0;
  for (float v : b) pk = std::max(pk, double(std::fabs(v)));
  return pk;
}

inline void scale(Buffer& b, double g) {
  for (float& v : b) v = static_cast<float>(v * g);
}

// Peak limiter: lowers the gain just around the samples that pass the
// ceiling (1 ms hold on each side, 2 ms fade in, 40 ms recovery), so a sharp
// click keeps its body while its very tip is tamed. The gain never rises
// above what keeps every sample under the ceiling. With `loop` the gain curve
// runs round the buffer, so a loop keeps its seamless join.
inline void limitPeaks(Buffer& b, double ceil, bool loop) {
  const long n = static_cast<long>(b.size());
  if (n == 0) return;
  std::vector<float> need(n), g(n);
  for (long i = 0; i < n; ++i) {
    double a = std::fabs(b[i]);
    need[i] = a > ceil ? static_cast<float>(ceil / a) : 1.f;
  }
  const long hold = samples(0.001);
  for (long i = 0; i < n; ++i) {
    float m = 1.f;
    for (long j = i - hold; j <= i + hold; ++j) {
      long k = j;
      if (loop)
        k = ((k % n) + n) % n;
      else if (k < 0 || k >= n)
        continue;
      m = std::min(m, need[k]);
    }
    g[i] = m;
  }
  const float attack = static_cast<float>(1.0 - std::exp(-1.0 / (0.002 * kRate)));
  const float release = static_cast<float>(1.0 - std::exp(-1.0 / (0.04 * kRate)));
  for (int round = 0; round < (loop ? 2 : 1); ++round) {  // a loop's second round carries the end into the start
    float s = loop && round ? g[0] : 1.f;
    for (long i = n - 1; i >= 0; --i) s = g[i] = std::min(g[i], s + (1.f - s) * attack);
    s = loop && round ? g[n - 1] : 1.f;
    for (long i = 0; i < n; ++i) s = g[i] = std::min(g[i], s + (1.f - s) * release);
  }
  for (long i = 0; i < n; ++i) b[i] *= g[i];
}

// Brings a sound to the target active RMS (dBFS) with its peaks at most at
// peakDb: sharp tips are limited by up to maxLimitDb; a sound whose peaks
// stand out further plays quieter rather than be squashed.
inline void normalise(Buffer& b, double targetDb, double peakDb = -1.0, bool loop = false, double maxLimitDb = 8.0) {
  const double ceil = std::pow(10.0, peakDb / 20.0);
  const double headroom = std::pow(10.0, maxLimitDb / 20.0);
  for (int pass = 0; pass < 4; ++pass) {
    double r = activeRms(b);
    if (r <= 0) return;
    double g = std::pow(10.0, targetDb / 20.0) / r;
    double pk = peakOf(b) * g;
    if (pk > ceil * headroom) g *= ceil * headroom / pk;
    scale(b, g);
    if (peakOf(b) > ceil) limitPeaks(b, ceil, loop);
  }
  double pk = peakOf(b);
  if (pk > ceil) scale(b, ceil / pk);
}

// Gentle saturation for the music bus.
inline void softClip(Buffer& b, double drive = 1.0) {
  for (float& v : b) v = static_cast<float>(std::tanh(v * drive) / std::tanh(drive));
}

}  // namespace snd
