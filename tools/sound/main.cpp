// Bloom sound generator: renders every sound of the game and encodes it as
// MP3 (44.1 kHz mono, constant bit rate, LAME "Info" frame for gapless
// playback, no ID3 tags) into the asset folder.
//
//   bloom_sound_gen ASSET_DIR MANIFEST_DIR
//
// Writes MANIFEST_DIR/sound.txt: one "NAME<TAB>SOURCE" line per file.
#include <lame/lame.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "effects.h"
#include "levels.h"
#include "speech.h"
#include "tools/common/Generator.h"
#include "tools/common/Parallel.h"

namespace fs = std::filesystem;
using namespace snd;

namespace {

// Turns mono samples into a complete MP3 held in memory, because the first frame is patched once
// the last one is known. The LAME handle is a plain C resource, so every throw after lame_init
// must be preceded by lame_close.
std::vector<unsigned char> encodeMp3(const Buffer& pcm, int kbps) {
  lame_t g = lame_init();
  if (!g) throw std::runtime_error("lame_init failed");
  lame_set_in_samplerate(g, kRate);
  // Equal input and output rates keep LAME from resampling; the loudness check divides sample
  // counts by the same kRate to get lengths.
  lame_set_out_samplerate(g, kRate);
  lame_set_num_channels(g, 1);
  lame_set_mode(g, MONO);
  lame_set_VBR(g, vbr_off);
  lame_set_brate(g, kbps);
  lame_set_quality(g, 2);
  lame_set_write_id3tag_automatic(g, 0);
  lame_set_bWriteVbrTag(g, 1);  // the Info frame carries encoder delay and padding
  if (lame_init_params(g) < 0) {
    lame_close(g);
    throw std::runtime_error("lame_init_params failed");
  }

  std::vector<unsigned char> out;
  const int chunk = 4096;
  // LAME's worst case for one call is 1.25 bytes per sample plus 7200, here 4096 * 5 / 4 + 7200 =
  // 12320 bytes. Raising chunk must raise this with it.
  std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
  for (size_t off = 0; off < pcm.size(); off += chunk) {
    int n = static_cast<int>(std::min<size_t>(chunk, pcm.size() - off));
    int r = lame_encode_buffer_ieee_float(g, pcm.data() + off, pcm.data() + off, n, buf.data(),
                                          static_cast<int>(buf.size()));
    // Zero is a normal result, since LAME holds samples back until a frame is full; only negative
    // values are errors.
    if (r < 0) {
      lame_close(g);
      throw std::runtime_error("lame encode failed");
    }
    out.insert(out.end(), buf.begin(), buf.begin() + r);
  }
  int r = lame_encode_flush(g, buf.data(), static_cast<int>(buf.size()));
  if (r < 0) {
    lame_close(g);
    throw std::runtime_error("lame flush failed");
  }
  out.insert(out.end(), buf.begin(), buf.begin() + r);
  // The first frame was reserved for the Info tag; fill it in now.
  unsigned char tag[4096];
  size_t tn = lame_get_lametag_frame(g, tag, sizeof tag);
  // Overwrites the reserved bytes in place instead of inserting, so the audio frames behind them
  // do not move.
  if (tn > 0 && tn <= out.size()) std::copy(tag, tag + tn, out.begin());
  lame_close(g);
  return out;
}

void writeFile(const fs::path& p, const std::vector<unsigned char>& data) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!f) throw std::runtime_error("cannot write " + p.string());
}

// The float encoder call takes full scale as -1 to 1, so a stray 1.2 becomes 1.0 here.
void clampSamples(Buffer& b) {
  for (float& v : b) v = std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

int main(int argc, char** argv) {
  const auto run = toolkit::startGenerator(argc, argv);
  if (!run) return 2;
  const fs::path assetDir = run->assets, manifestDir = run->manifests;

  std::vector<std::pair<std::string, std::string>> manifest;  // name, source
  // The jobs refer to locals of main such as save and speech, which must therefore outlive
  // runParallel. They leave the manifest alone, so it needs no lock.
  std::vector<std::function<void()>> jobs;

  auto save = [&](const std::string& name, Buffer b, int kbps) {
    clampSamples(b);
    writeFile(assetDir / name, encodeMp3(b, kbps));
  };

  // The longest renders go first so the pool finishes together.
  manifest.emplace_back(kMusicFile, "Classes/GameApp.cpp");
  // No normalise here: backgroundMusic already sets its own level, 8 dB under the effects.
  jobs.emplace_back([&] { save(kMusicFile, backgroundMusic(), 128); });

  const auto speech = speechDefs();
  for (const auto& d : speech) manifest.emplace_back(d.name, d.source);
  // All lines share one job because speakAll voices them in a single Festival run; its results are
  // matched to speech by index.
  jobs.emplace_back([&] {
    std::vector<Buffer> lines = speakAll(speech);
    for (size_t i = 0; i < speech.size(); ++i) {
      normalise(lines[i], kEffectLevelDb, kEffectPeakDb);
      save(speech[i].name, std::move(lines[i]), 96);
    }
  });

  manifest.emplace_back("level_complete.mp3", "Classes/LevelFrame.cpp");
  jobs.emplace_back([&] {
    Buffer b = levelCompleteFanfare();
    normalise(b, kEffectLevelDb, kEffectPeakDb);
    save("level_complete.mp3", std::move(b), 128);
  });

  const auto effects = effectDefs();
  for (const auto& d : effects) {
    manifest.emplace_back(d.name, d.source);
    jobs.emplace_back([&, d] {
      // Seeding from the name keeps the random detail independent of job order, but renaming an
      // effect changes its sound.
      Rng rng = Rng::fromName(d.name);
      Buffer b = d.render(rng);
      // A trimDb of 1 aims at -19 dB instead of -20. The level check allows 2.5 dB either way, so
      // larger trims would fail it.
      normalise(b, kEffectLevelDb + d.trimDb, kEffectPeakDb, d.loop);
      save(d.name, std::move(b), d.loop ? 128 : 96);
    });
  }

  const std::vector<std::string> errors = toolkit::runParallel(jobs);

  // Any failed job ends the run before the manifest is opened, leaving an earlier sound.txt as it
  // was.
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "sound: %s\n", e.c_str());
    return 1;
  }

  std::sort(manifest.begin(), manifest.end());
  std::ofstream mf(manifestDir / "sound.txt", std::ios::trunc);
  for (const auto& [name, source] : manifest) mf << name << '\t' << source << '\n';
  if (!mf) {
    std::fprintf(stderr, "sound: cannot write the manifest\n");
    return 1;
  }
  std::printf("sound: %zu files in %s\n", manifest.size(), assetDir.string().c_str());
  return 0;
}
