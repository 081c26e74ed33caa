// Loudness of the generated sounds: decodes every MP3 of the sound manifest
// and prints its length, RMS, active RMS (the level the generator aims at:
// silence between hits does not count) and sample peak.
//
//   bloom_sound_levels ASSET_DIR           prints the table
//   bloom_sound_levels --check ASSET_DIR   also checks the mix and fails on a fault:
//     * no effect or voice peaks above -6 dBFS;
//     * every effect and voice sits within 2.5 dB of the common effect level;
//     * the music sits 6 to 10 dB under the effects, so voices and effects
//       stand out over it.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "levels.h"
#include "speech.h"

namespace fs = std::filesystem;
using namespace snd;

namespace {

struct Row {
    std::string name, kind;
    double seconds = 0, fileRmsDb = 0, rmsDb = 0, activeDb = 0, peakDb = 0;
};

double dB(double v) { return v > 0 ? 20.0 * std::log10(v) : -200.0; }

// Decodes an MP3 file to mono floats, without the coder's silent delay and
// padding; empty when it cannot be read. `fileRms` is over the whole file.
Buffer decode(const fs::path& p, double& fileRms) {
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
        if (n < 0) { out.clear(); break; }
        for (int i = 0; i < n; ++i) out.push_back(l[i] / 32768.f);
    }
    hip_decode_exit(hip);
    double acc = 0;
    for (float v : out) acc += double(v) * v;
    fileRms = out.empty() ? 0 : std::sqrt(acc / out.size());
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
    if (!args.empty() && args[0] == "--check") { check = true; args.erase(args.begin()); }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: %s [--check] ASSET_DIR\n", argv[0]);
        return 2;
    }
    const fs::path assets = args[0];
    std::ifstream mf(assets / ".manifest" / "sound.txt");
    if (!mf) {
        std::fprintf(stderr, "sound levels: no sound manifest under %s\n", assets.string().c_str());
        return 1;
    }
    std::set<std::string> voices;
    for (const auto& d : speechDefs()) voices.insert(d.name);

    std::vector<Row> rows;
    int faults = 0;
    for (std::string line; std::getline(mf, line);) {
        const std::string name = line.substr(0, line.find('\t'));
        if (name.empty()) continue;
        double fileRms = 0;
        Buffer b = decode(assets / name, fileRms);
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
        for (float v : b) { acc += double(v) * v; pk = std::max(pk, double(std::fabs(v))); }
        r.rmsDb = dB(std::sqrt(acc / b.size()));
        r.fileRmsDb = dB(fileRms);
        r.activeDb = dB(activeRms(b));
        r.peakDb = dB(pk);
        rows.push_back(r);
    }

    // file RMS: over the whole file; RMS: over the sound without the silent
    // ends; active: the generator's level measure; peak: the largest sample.
    std::printf("%-22s %-7s %7s %12s %8s %10s %8s\n", "file", "kind", "length", "file RMS dB", "RMS dB",
                "active dB", "peak dB");
    for (const Row& r : rows)
        std::printf("%-22s %-7s %6.2fs %12.1f %8.1f %10.1f %8.1f\n", r.name.c_str(), r.kind.c_str(), r.seconds,
                    r.fileRmsDb, r.rmsDb, r.activeDb, r.peakDb);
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
            std::printf("sound levels: \"%s\" peaks at %.1f dBFS, above the %.0f dBFS no effect passes\n", n,
                        r.peakDb, kEffectPeakLimitDb);
            ++faults;
        }
        if (std::fabs(r.activeDb - kEffectLevelDb) > 2.5) {
            std::printf("sound levels: \"%s\" plays at %.1f dB, %s than the %.0f dB of the other effects\n", n,
                        r.activeDb, r.activeDb < kEffectLevelDb ? "quieter" : "louder", kEffectLevelDb);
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
