// Building each screen of the game: cold (empty texture cache, so every
// picture is found, decoded, premultiplied, trimmed and on the card before
// the screen's first frame) against decoding the same picture files alone
// with as many threads as the game decodes with; and a warm rebuild
// (pictures cached) against the cold build.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/GameState.h"
#include "Classes/HelloWorld.h"
#include "Classes/Level_Screen.h"
#include "Classes/Levels.h"
#include "Classes/Select_Charactor.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "BenchSupport.h"

namespace {

using bench::median;
using bench::seconds;

constexpr double kMaxColdOverDecode = 1.2;
constexpr double kMaxWarmOverCold = 0.05;
constexpr int kRounds = 5;

struct Screen {
  std::string name;
  std::function<std::unique_ptr<engine::Scene>()> create;
};

void pictureFiles(engine::Node& node, std::vector<std::string>& out) {
  if (auto* s = dynamic_cast<engine::Sprite*>(&node))
    if (engine::Texture* t = s->texture();
        t && !t->path.empty() && std::find(out.begin(), out.end(), t->path) == out.end())
      out.push_back(t->path);
  for (engine::Node* c : node.children()) pictureFiles(*c, out);
}

// The files decoded side by side, the way any loader with this many threads would.
double decodeAlone(const std::vector<std::string>& files, unsigned threads) {
  const double t0 = seconds();
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      std::string problem;
      for (size_t i = t; i < files.size(); i += threads) {
        engine::Image image;
        engine::decodePngFile(files[i], image, problem);
      }
    });
  for (auto& t : pool) t.join();
  return seconds() - t0;
}

}  // namespace

int main() {
  platform::HarnessOptions options;
  options.graphics = true;
  platform::Harness h(options);
  if (!h.renderer()) return 1;
  h.director().view().setDesignResolution(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FixedHeight);
  engine::Renderer& renderer = *h.renderer();
  engine::TextureCache& cache = engine::TextureCache::shared();
  // The game's decoding threads: one core is left to the game.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency() - 1);

  std::vector<Screen> screens = {
      {"title", [] { return HelloWorld::createScene(); }},
      {"selection", [] { return Select_Charactor::createScene(); }},
      {"level_map", [] { return Level_Screen::createScene(); }},
  };
  for (int level = 1; level <= kLevels; ++level)
    screens.push_back({"level_" + std::to_string(level), levelScene(level)});
  std::printf("build: each screen built and its pictures on the card, %u decoding threads (median of %d)\n", threads,
              kRounds);
  std::printf("build: %-10s %8s %9s %9s %10s %10s %10s\n", "screen", "pictures", "decode ms", "cold ms", "warm ms",
              "cold/dec", "warm/cold");
  bool coldMet = true, warmMet = true;
  double worstCold = 0, worstWarm = 0;
  for (const Screen& screen : screens) {
    resetGameState();
    std::vector<double> decodeTimes, coldTimes, warmTimes;
    std::vector<std::string> files;
    for (int round = 0; round <= kRounds; ++round) {
      cache.clear();
      // Cold: from nothing to every picture on the card.
      double t0 = seconds();
      auto scene = screen.create();
      renderer.prepare(*scene, true);
      glFinish();
      const double cold = seconds() - t0;
      if (files.empty()) pictureFiles(*scene, files);
      // Warm: the same screen again, its pictures cached, built as the game
      // builds a screen again (a level restarted): while the one it replaces
      // still shows.
      t0 = seconds();
      auto again = screen.create();
      renderer.prepare(*again, true);
      glFinish();
      const double warm = seconds() - t0;
      scene.reset();
      again.reset();
      h.frame();  // whatever the screens left with the director goes
      const double decode = decodeAlone(files, threads);
      if (round == 0) continue;  // the files are in the page cache for everyone from here on
      coldTimes.push_back(cold), warmTimes.push_back(warm), decodeTimes.push_back(decode);
    }
    const double decode = median(decodeTimes), cold = median(coldTimes), warm = median(warmTimes);
    std::printf("build: %-10s %8zu %9.1f %9.1f %10.2f %10.2f %10.3f\n", screen.name.c_str(), files.size(), decode * 1e3,
                cold * 1e3, warm * 1e3, cold / decode, warm / cold);
    worstCold = std::max(worstCold, cold / decode), worstWarm = std::max(worstWarm, warm / cold);
    coldMet &= cold / decode <= kMaxColdOverDecode;
    warmMet &= warm / cold <= kMaxWarmOverCold;
  }
  std::printf("build: cold/decode at most %.2f (goal <= %.1f): %s\n", worstCold, kMaxColdOverDecode,
              coldMet ? "met" : "NOT MET");
  std::printf("build: warm/cold at most %.3f (goal <= %.2f): %s\n", worstWarm, kMaxWarmOverCold,
              warmMet ? "met" : "NOT MET");
  cache.clear();
  return 0;
}
