// Building a screen of 150 pictures from PNG files: cold (empty texture
// cache, so every picture is found, decoded, premultiplied and uploaded
// before the first frame is on screen) against decoding the same files
// alone with stb_image, and a warm rebuild (textures cached) against the
// cold build. The PNGs are made here: backdrops of 768x1024, girls and
// desks of a few hundred units, thumbnails and tools, with gradients,
// soft edges and fine detail so they cost what real pictures cost.
// The build ends with the screen drawn once into a one-pixel target: every
// picture goes through the renderer's real path (queue, decode, upload) but
// filling pixels, which bench_render measures, stays out of these numbers.
#include <GLES2/gl2.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Node.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/View.h"
#include "platform/Window.h"
#include "BenchSupport.h"

namespace fs = std::filesystem;

namespace {

using bench::median;
using bench::seconds;

constexpr int kPictures = 150;


void size(int i, int& w, int& h) {
  if (i < 8) w = 768, h = 1024;        // backdrops and full-screen layers
  else if (i < 40) w = 384, h = 512;   // girl layers, desks
  else if (i < 90) w = 200, h = 240;   // items
  else w = 96, h = 96;                 // thumbnails, buttons
}

void writePicture(const std::string& path, int w, int h, int seed) {
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
  const bool backdrop = w == 768 && seed % 2 == 0;
  uint32_t noise = uint32_t(seed) * 2654435761u + 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      const float fx = float(x) / float(w), fy = float(y) / float(h);
      noise = noise * 1664525u + 1013904223u;
      const int grain = int(noise >> 29);  // a little paper grain, as painted art has
      const float wave = 0.5f + 0.5f * std::sin(fx * 18 + fy * 7 + float(seed));
      p[0] = uint8_t(std::clamp(int(90 + 140 * fy + 20 * wave) + grain, 0, 255));
      p[1] = uint8_t(std::clamp(int(60 + 120 * wave) + grain, 0, 255));
      p[2] = uint8_t(std::clamp(int(150 + 90 * fx) - grain, 0, 255));
      if (backdrop) {
        p[3] = 255;
      } else {
        const float dx = fx * 2 - 1, dy = fy * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        p[3] = uint8_t(std::clamp((1.0f - d) * float(std::min(w, h)) / 4, 0.0f, 1.0f) * 255);
      }
    }
  stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
}

std::string name(int i) { return "picture_" + std::to_string(i) + ".png"; }

}  // namespace

int main() {
  std::string dir = (fs::temp_directory_path() / "bloom_bench_XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 1;
  {
    std::vector<std::thread> writers;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t)
      writers.emplace_back([&, t] {
        for (int i = int(t); i < kPictures; i += int(n)) {
          int w = 0, h = 0;
          size(i, w, h);
          writePicture(dir + "/" + name(i), w, h, i);
        }
      });
    for (auto& w : writers) w.join();
  }

  auto window = platform::Window::open("bench_build", 576, 1024, true, engine::ContextAttributes{});
  if (!window) return 1;
  engine::Renderer renderer;
  engine::View view;
  view.setFrameSize(576, 1024);
  engine::TextureCache& cache = engine::TextureCache::shared();
  cache.setRoot(dir);

  // Decoding alone, the way any loader would: stb_image, one file after another.
  auto decodeOnly = [&] {
    const double t0 = seconds();
    for (int i = 0; i < kPictures; ++i) {
      int w = 0, h = 0, c = 0;
      unsigned char* data = stbi_load((dir + "/" + name(i)).c_str(), &w, &h, &c, 4);
      stbi_image_free(data);
    }
    return seconds() - t0;
  };

  // The screen: every picture made a sprite, laid out, and drawn once.
  std::unique_ptr<engine::Scene> scene;
  engine::RenderTarget pixel(576, 1024, 1.0f / 1024);
  auto build = [&] {
    const double t0 = seconds();
    scene = engine::Scene::create();
    for (int i = 0; i < kPictures; ++i) {
      auto s = engine::Sprite::create(name(i));
      s->setPosition(float(40 + (i * 37) % 500), float(60 + (i * 53) % 900));
      s->setScale(i < 8 ? 0.75f : 0.5f);
      scene->addChild(std::move(s));
    }
    pixel.drawNode(*scene);
    glFinish();
    return seconds() - t0;
  };
  // The same screen's frame on the window, for scale.
  auto frame = [&] {
    const double t0 = seconds();
    renderer.beginFrame(view);
    scene->visit(renderer, engine::Transform{});
    renderer.endFrame();
    glFinish();
    return seconds() - t0;
  };

  decodeOnly();  // the files are in the page cache for everyone from here on
  std::vector<double> decodeTimes, coldTimes, warmTimes, frameTimes;
  for (int round = 0; round < 5; ++round) {
    decodeTimes.push_back(decodeOnly());
    scene.reset();
    cache.clear();
    coldTimes.push_back(build());
    warmTimes.push_back(build());
    frameTimes.push_back(frame());
  }
  const double decode = median(decodeTimes), cold = median(coldTimes), warm = median(warmTimes);
  std::printf(
      "build: %d pictures, decode alone %.1f ms, cold build %.1f ms, warm rebuild %.2f ms, its frame %.1f ms "
      "(median of %zu, %u threads)\n",
      kPictures, decode * 1e3, cold * 1e3, warm * 1e3, median(frameTimes) * 1e3, coldTimes.size(),
      std::thread::hardware_concurrency());
  std::printf("build: cold/decode = %.2f (target <= 1.2)\n", cold / decode);
  std::printf("build: warm/cold = %.3f (target <= 0.1)\n", warm / cold);

  scene.reset();
  cache.clear();
  fs::remove_all(dir);
  return 0;
}
