#pragma once
// How close a shrunk picture stays to the picture as it was drawn: the
// promise bloom_shrink keeps for every picture and the tests check.
//
// - Every pixel, compared premultiplied (what the screen shows of it over
//   any background), differs by at most kMostStep in each channel and in
//   its coverage.
// - The alpha edges are exact: a pixel that was fully transparent stays so,
//   and one that was fully opaque stays so; the trimmed bounds of a picture
//   and every reveal and outline therefore stay where they were drawn.
#include <cstdint>
#include <cstdlib>

namespace shrink {

inline constexpr int kMostStep = 24;

// The largest difference between two straight-alpha RGBA pixels, as seen
// premultiplied.
inline int pixelStep(const uint8_t* a, const uint8_t* b) {
  int most = std::abs(int(a[3]) - int(b[3]));
  for (int c = 0; c < 3; ++c) {
    const int pa = (a[c] * a[3] + 127) / 255, pb = (b[c] * b[3] + 127) / 255;
    const int d = std::abs(pa - pb);
    if (d > most) most = d;
  }
  return most;
}

// True when the two pixels agree on being fully transparent and on being
// fully opaque.
inline bool sameEdge(const uint8_t* a, const uint8_t* b) {
  return (a[3] == 0) == (b[3] == 0) && (a[3] == 255) == (b[3] == 255);
}

}  // namespace shrink
