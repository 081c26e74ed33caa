// Bloom particle generator: writes the particle textures (PNG, drawn with
// Cairo) and the Particle Designer property lists that use them.
//
//   bloom_particle_gen ASSET_DIR MANIFEST_DIR
//
// Writes MANIFEST_DIR/particles.txt: one "NAME<TAB>SOURCE" line per file.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "emitters.h"
#include "textures.h"
#include "tools/common/Generator.h"
#include "tools/common/Parallel.h"

namespace fs = std::filesystem;
using namespace parts;

namespace {

// Throws on failure, so that inside a job the message reaches runParallel's error list. A file
// that cannot be opened leaves the stream failed too, so the one check after the write covers
// both.
void writeFile(const fs::path& p, const void* data, size_t n) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
  if (!f) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace

int main(int argc, char** argv) {
  const auto run = toolkit::startGenerator(argc, argv);
  // startGenerator has already printed the reason; 2 marks a bad start, 1 any later failure.
  if (!run) return 2;
  const fs::path assetDir = run->assets, manifestDir = run->manifests;

  const auto textures = textureDefs();
  std::vector<Emitter> emitters = emitterDefs();
  // Checked before any file is written. Endless emitters (duration -1) are skipped.
  // Hair_Plist.plist lasts 0.5 + 0.75 + 0.25 = 1.5 s, exactly its limit, so the 1e-9 keeps
  // rounding from rejecting it.
  for (const auto& e : emitters)
    if (e.duration > 0 && lastParticleSeconds(e) > e.endsWithin + 1e-9) {
      std::fprintf(stderr, "particles: %s still sparkles %.2f s after it starts; its burst must be over in %.2f s\n",
                   e.file.c_str(), lastParticleSeconds(e), e.endsWithin);
      return 1;
    }

  // Textures first: the embedded one needs the PNG bytes.
  std::map<std::string, std::vector<unsigned char>> pngs;
  // Every slot is made here, on one thread: inserting into the map from parallel jobs would be a
  // data race, while at() only looks up.
  for (const auto& t : textures) pngs[t.file];
  std::vector<std::function<void()>> jobs;
  for (const auto& t : textures)
    jobs.emplace_back([&, t] {
      auto& png = pngs.at(t.file);  // each job fills its own slot
      png = renderPng(t);
      writeFile(assetDir / t.file, png.data(), png.size());
    });
  auto errors = toolkit::runParallel(jobs);

  // runParallel has joined its threads, so the PNG bytes are complete and can be read without a
  // lock.
  if (errors.empty()) {
    for (auto& e : emitters)
      if (e.file == "stub_embedded.plist") e.embeddedPng = pngs.at("particle_star.png");
    // Otherwise the second run would draw every texture again.
    jobs.clear();
    // Each job copies its emitter, so the embedded PNG has to be set before this loop.
    for (const auto& e : emitters)
      jobs.emplace_back([&, e] {
        std::string text = plistText(e);
        writeFile(assetDir / e.file, text.data(), text.size());
      });
    errors = toolkit::runParallel(jobs);
  }
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "particles: %s\n", e.c_str());
    return 1;
  }

  std::vector<std::pair<std::string, std::string>> manifest;
  for (const auto& t : textures) manifest.emplace_back(t.file, "-");
  for (const auto& e : emitters) manifest.emplace_back(e.file, e.source);
  // Ordered by file name, whatever order the tables have.
  std::sort(manifest.begin(), manifest.end());
  std::ofstream mf(manifestDir / "particles.txt", std::ios::trunc);
  for (const auto& [name, source] : manifest) mf << name << '\t' << source << '\n';
  if (!mf) {
    std::fprintf(stderr, "particles: cannot write the manifest\n");
    return 1;
  }
  // The count leaves out the manifest itself.
  std::printf("particles: %zu files in %s\n", manifest.size(), assetDir.string().c_str());
  return 0;
}
