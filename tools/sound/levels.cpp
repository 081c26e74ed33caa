// Loudness of the generated sounds: decodes every MP3 of the sound manifest
// and prints its length, RMS, active RMS (the level the generator aims at:
// silence between hits does not count) and sample peak.
//
//   bloom_sound_levels ASSET_DIR           prints the table
//   bloom_sound_levels --check ASSET_DIR   also checks the mix and fails on a fault:
//     * no effect or voice peaks above -6 dBFS;
//     * every effect and voice sits within 2.5 dB of the common effect level;
//     * the music sits 6 to 10 dB under the effects, so voices and effects
//       stand out over it;
//     * no effect or voice carries a steady offset or much below 40 Hz (a
//       thump on a small speaker);
//     * every looping effect joins its end to its start without a step.
//   bloom_sound_levels --lines             prints each spoken line as
//     "FILE<TAB>WORDS" (for the check that a recogniser hears them)
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "effects.h"
#include "levels.h"
#include "speech.h"

namespace fs = std::filesystem;
using namespace snd;

namespace {

struct Row {
  std::string name, kind;
  double seconds = 0, fileRmsDb = 0, rmsDb = 0, activeDb = 0, peakDb = 0;
  double offset = 0;    // the mean sample, against the active RMS
  double lowShare = 0;  // share of the energy below 40 Hz
  bool loop = false;
  double seamStep = 0;  // the jump from the last sample to the first, against the sound's own largest steps
  double seamDb = 0;    // level of the first 20 ms against the last 20 ms
};

double dB(double v) { return v > 0 ? 20.0 * std::log10(v) : -200.0; }

// The coder's delay and padding as its "Info" frame records them (LAME's
// tag), in samples; false when the file has no such tag.
bool gaplessInfo(const std::vector<unsigned char>& d, int& delay, int& padding) {
  const size_t end = std::min<size_t>(d.size(), 200);
  for (size_t i = 0; i + 4 <= end; ++i) {
    const std::string tag(d.begin() + i, d.begin() + i + 4);
    if (tag != "Info" && tag != "Xing") continue;
    const size_t lame = i + 120, at = lame + 21;  // frames, bytes, TOC and quality come first
    if (at + 3 > d.size() || std::string(d.begin() + lame, d.begin() + lame + 4) != "LAME") return false;
    delay = d[at] << 4 | d[at + 1] >> 4;
    padding = (d[at + 1] & 0xF) << 8 | d[at + 2];
    return true;
  }
  return false;
}

// Decodes an MP3 file to mono floats, without the coder's silent delay and
// padding; empty when it cannot be read. `fileRms` is over the whole file.
// `exact`, for files with the coder's tag, is the sound sample for sample as
// it was encoded (what a gapless player loops).
Buffer decode(const fs::path& p, double& fileRms, Buffer* exact = nullptr) {
  std::ifstream f(p, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  Buffer out;
  if (data.empty()) return out;
  hip_t hip = hip_decode_init();
  if (!hip) return out;
  std::vector<short> l(1 << 16), r(1 << 16);
  // Fed a little at a time (each call returns the frames it completed);
  // a few zero bytes at the end let the decoder finish the last frame.
  data.insert(data.end(), 2048, 0);
  const size_t chunk = 512;
  for (size_t at = 0; at < data.size(); at += chunk) {
    const size_t len = std::min(chunk, data.size() - at);
    int n = hip_decode(hip, data.data() + at, len, l.data(), r.data());
    if (n < 0) {
      out.clear();
      break;
    }
    for (int i = 0; i < n; ++i) out.push_back(l[i] / 32768.f);
  }
  hip_decode_exit(hip);
  double acc = 0;
  for (float v : out) acc += double(v) * v;
  fileRms = out.empty() ? 0 : std::sqrt(acc / out.size());
  int delay = 0, padding = 0;
  constexpr int kDecoderDelay = 529;  // the decoder's own, on top of the coder's
  if (exact && gaplessInfo(data, delay, padding)) {
    const long from = delay + kDecoderDelay, to = long(out.size()) - (padding - kDecoderDelay);
    if (from < to) *exact = Buffer(out.begin() + from, out.begin() + to);
  }
  // The coder's delay and padding are silence: cut them, so that the level
  // windows fall on the sound as they did in the generator.
  size_t a = 0, z = out.size();
  while (a < z && std::fabs(out[a]) < 1e-4f) ++a;
  while (z > a && std::fabs(out[z - 1]) < 1e-4f) --z;
  return Buffer(out.begin() + a, out.begin() + z);
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--lines") {
    for (const auto& d : speechDefs()) std::printf("%s\t%s\n", d.name.c_str(), d.text.c_str());
    return 0;
  }
  if (!args.empty() && args[0] == "--check") {
    check = true;
    args.erase(args.begin());
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: %s [--check] ASSET_DIR | --lines\n", argv[0]);
    return 2;
  }
  const fs::path assets = args[0];
  std::ifstream mf(assets / ".manifest" / "sound.txt");
  if (!mf) {
    std::fprintf(stderr, "sound levels: no sound manifest under %s\n", assets.string().c_str());
    return 1;
  }
  std::set<std::string> voices, loops;
  for (const auto& d : speechDefs()) voices.insert(d.name);
  for (const auto& d : effectDefs())
    if (d.loop) loops.insert(d.name);

  std::vector<Row> rows;
  int faults = 0;
  for (std::string line; std::getline(mf, line);) {
    const std::string name = line.substr(0, line.find('\t'));
    if (name.empty()) continue;
    double fileRms = 0;
    Buffer exact;
    Buffer b = decode(assets / name, fileRms, &exact);
    if (b.empty()) {
      std::printf("sound levels: \"%s\" could not be decoded\n", name.c_str());
      ++faults;
      continue;
    }
    Row r;
    r.name = name;
    r.kind = name == kMusicFile ? "music" : voices.count(name) ? "voice" : "effect";
    r.seconds = double(b.size()) / kRate;
    double acc = 0, pk = 0;
    for (float v : b) {
      acc += double(v) * v;
      pk = std::max(pk, double(std::fabs(v)));
    }
    r.rmsDb = dB(std::sqrt(acc / b.size()));
    r.fileRmsDb = dB(fileRms);
    r.activeDb = dB(activeRms(b));
    r.peakDb = dB(pk);
    double mean = 0;
    for (float v : b) mean += v;
    mean /= double(b.size());
    r.offset = std::fabs(mean) / std::max(activeRms(b), 1e-9);
    Buffer low = b;
    for (int k = 0; k < 2; ++k) {
      Biquad lp = Biquad::lowpass(40);
      filterLinear(low, lp);
    }
    double lowAcc = 0;
    for (float v : low) lowAcc += double(v) * v;
    r.lowShare = acc > 0 ? lowAcc / acc : 0;
    r.loop = loops.count(name) > 0;
    if (r.loop && exact.size() > size_t(samples(0.1))) {
      std::vector<double> steps;
      for (size_t i = 1; i < exact.size(); ++i) steps.push_back(std::fabs(exact[i] - exact[i - 1]));
      std::sort(steps.begin(), steps.end());
      const double usual = steps[steps.size() * 999 / 1000];
      r.seamStep = std::fabs(exact.front() - exact.back()) / std::max(usual, 1e-9);
      const Buffer head(exact.begin(), exact.begin() + samples(0.02));
      const Buffer tail(exact.end() - samples(0.02), exact.end());
      auto rms = [](const Buffer& x) {
        double a = 0;
        for (float v : x) a += double(v) * v;
        return std::sqrt(a / double(x.size()));
      };
      r.seamDb = dB(rms(head)) - dB(rms(tail));
    } else if (r.loop) {
      r.seamStep = -1;  // cannot be measured
    }
    rows.push_back(r);
  }

  // file RMS: over the whole file; RMS: over the sound without the silent
  // ends; active: the generator's level measure; peak: the largest sample.
  std::printf("%-22s %-7s %7s %12s %8s %10s %8s\n", "file", "kind", "length", "file RMS dB", "RMS dB", "active dB",
              "peak dB");
  for (const Row& r : rows) {
    std::printf("%-22s %-7s %6.2fs %12.1f %8.1f %10.1f %8.1f", r.name.c_str(), r.kind.c_str(), r.seconds, r.fileRmsDb,
                r.rmsDb, r.activeDb, r.peakDb);
    if (r.loop) std::printf("   seam: jump %.2f, level %+.1f dB", r.seamStep, r.seamDb);
    std::printf("\n");
  }
  if (!check) return faults ? 1 : 0;

  std::vector<double> effectLevels;
  for (const Row& r : rows)
    if (r.kind != "music") effectLevels.push_back(r.activeDb);
  std::sort(effectLevels.begin(), effectLevels.end());
  const double median = effectLevels.empty() ? kEffectLevelDb : effectLevels[effectLevels.size() / 2];
  bool musicSeen = false;
  for (const Row& r : rows) {
    const char* n = r.name.c_str();
    if (r.kind == "music") {
      musicSeen = true;
      const double under = median - r.activeDb;
      if (under < 6.0 || under > 10.0) {
        std::printf("sound levels: \"%s\" sits %.1f dB under the effects (meant: 6 to 10 dB)\n", n, under);
        ++faults;
      }
      continue;
    }
    if (r.peakDb > kEffectPeakLimitDb) {
      std::printf("sound levels: \"%s\" peaks at %.1f dBFS, above the %.0f dBFS no effect passes\n", n, r.peakDb,
                  kEffectPeakLimitDb);
      ++faults;
    }
    if (r.offset > 0.05) {
      std::printf("sound levels: \"%s\" carries a steady offset of %.0f %% of its level\n", n, 100 * r.offset);
      ++faults;
    }
    if (r.lowShare > 0.1) {
      std::printf("sound levels: \"%s\" has %.0f %% of its energy below 40 Hz\n", n, 100 * r.lowShare);
      ++faults;
    }
    if (r.loop && (r.seamStep < 0 || r.seamStep > 1 || std::fabs(r.seamDb) > 3)) {
      std::printf(
          "sound levels: \"%s\" loops with a step at its seam (jump %.2f of its largest steps, "
          "level %+.1f dB)\n",
          n, r.seamStep, r.seamDb);
      ++faults;
    }
    if (std::fabs(r.activeDb - kEffectLevelDb) > 2.5) {
      std::printf("sound levels: \"%s\" plays at %.1f dB, %s than the %.0f dB of the other effects\n", n, r.activeDb,
                  r.activeDb < kEffectLevelDb ? "quieter" : "louder", kEffectLevelDb);
      ++faults;
    }
  }
  if (!musicSeen) {
    std::printf("sound levels: the music \"%s\" is not in the manifest\n", kMusicFile);
    ++faults;
  }
  if (faults) return 1;
  std::printf("sound levels: %zu files, the mix is balanced\n", rows.size());
  return 0;
}
