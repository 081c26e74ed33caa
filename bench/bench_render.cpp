// A level's worth of pictures (300 sprites of six textures, mixed sizes,
// some turned) drawn frame after frame through the game's renderer and,
// in the same run, through SDL_Renderer's OpenGL ES 2 driver on an
// offscreen window of the same kind. Each frame ends with glFinish so both
// are timed to the last pixel; the medians are compared.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/View.h"
#include "platform/desktop/Window.h"
#include "BenchSupport.h"

namespace {

using bench::median;
using bench::seconds;

constexpr int kWidth = 576, kHeight = 1024;
constexpr int kSprites = 300;

struct Picture {
  int w, h;
  std::vector<uint8_t> rgba;  // premultiplied
};

// A soft-edged round shape with a gradient and some fine pattern, like a
// hair piece or a jewel: opaque inside, antialiased rim, clear outside.
Picture makePicture(int w, int h, int seed) {
  Picture p{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  const float cx = w / 2.0f, cy = h / 2.0f, rx = w / 2.0f - 1, ry = h / 2.0f - 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp((1 - d) * std::min(rx, ry) / 2, 0.0f, 1.0f);
      const float stripe = 0.5f + 0.5f * std::sin((x + y * (seed + 1)) * 0.15f);
      uint8_t* px = &p.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      const float r = 0.3f + 0.7f * float(y) / float(h), g = 0.2f + 0.5f * stripe, b = 0.4f + 0.1f * float(seed);
      px[0] = uint8_t(std::clamp(r, 0.0f, 1.0f) * a * 255);
      px[1] = uint8_t(std::clamp(g, 0.0f, 1.0f) * a * 255);
      px[2] = uint8_t(std::clamp(b, 0.0f, 1.0f) * a * 255);
      px[3] = uint8_t(a * 255);
    }
  return p;
}

struct Placed {
  int picture;
  float x, y, scale, rotation;
};

}  // namespace

int main() {
  const engine::ContextAttributes attributes;
  auto window = platform::Window::open("bench_render", kWidth, kHeight, true, attributes);
  if (!window) return 1;
  SDL_GLContext ours = SDL_GL_GetCurrentContext();

  const int sizes[][2] = {{256, 256}, {128, 128}, {512, 384}, {64, 64}, {200, 300}, {96, 160}};
  std::vector<Picture> pictures;
  for (int i = 0; i < 6; ++i) pictures.push_back(makePicture(sizes[i][0], sizes[i][1], i));

  // Runs of one texture of random length, as the layers of a screen come.
  std::mt19937 random(7);
  std::vector<Placed> placed;
  int picture = 0, run = 0;
  for (int i = 0; i < kSprites; ++i) {
    if (run-- <= 0) picture = int(random() % 6), run = int(random() % 8);
    Placed p;
    p.picture = picture;
    p.x = float(random() % kWidth);
    p.y = float(random() % kHeight);
    p.scale = 0.4f + float(random() % 100) / 100.0f;
    p.rotation = (random() % 3 == 0) ? float(random() % 360) : 0.0f;
    placed.push_back(p);
  }

  // --- ours
  std::vector<std::shared_ptr<engine::Texture>> textures;
  for (const Picture& p : pictures) {
    auto t = std::make_shared<engine::Texture>();
    t->name = "bench";
    t->width = p.w, t->height = p.h;
    t->pixels = p.rgba;
    t->decoded = true;
    textures.push_back(t);
  }
  engine::Renderer renderer;
  engine::View view;
  view.setFrameSize(kWidth, kHeight);
  auto scene = engine::Scene::create();
  for (const Placed& p : placed) {
    auto s = std::make_unique<engine::Sprite>();
    s->initWithTexture(textures[size_t(p.picture)]);
    s->setPosition(p.x, p.y);
    s->setScale(p.scale);
    s->setRotation(p.rotation);
    scene->addChild(std::move(s));
  }
  auto ourFrame = [&] {
    SDL_GL_MakeCurrent(window->sdl(), ours);
    const double t0 = seconds();
    renderer.beginFrame(view);
    scene->visit(renderer, engine::Transform{});
    renderer.endFrame();
    glFinish();
    return seconds() - t0;
  };

  // --- SDL_Renderer on its own offscreen window and context
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Smooth scaling, as the game draws its pictures.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* sdlWindow =
      SDL_CreateWindow("bench_render SDL", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0 || std::string(info.name) != "opengles2") {
    std::fprintf(stderr, "bench_render: no opengles2 SDL_Renderer: %s\n", SDL_GetError());
    return 1;
  }
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  std::vector<SDL_Texture*> sdlTextures;
  for (const Picture& p : pictures) {
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
    SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.w * 4);
    SDL_SetTextureBlendMode(t, premultiplied);
    sdlTextures.push_back(t);
  }
  auto sdlFrame = [&] {
    const double t0 = seconds();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const Placed& p : placed) {
      const Picture& pic = pictures[size_t(p.picture)];
      const float w = pic.w * p.scale, h = pic.h * p.scale;
      const SDL_FRect dst{p.x - w / 2, float(kHeight) - p.y - h / 2, w, h};
      SDL_RenderCopyExF(sdl, sdlTextures[size_t(p.picture)], nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(sdl);
    glFinish();
    return seconds() - t0;
  };

  // Warm both up, then alternate rounds so both see the same machine.
  for (int i = 0; i < 10; ++i) ourFrame(), sdlFrame();
  std::vector<double> oursTimes, sdlTimes;
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 30; ++i) oursTimes.push_back(ourFrame());
    for (int i = 0; i < 30; ++i) sdlTimes.push_back(sdlFrame());
  }
  const double a = median(oursTimes), b = median(sdlTimes);
  std::printf("render: %d sprites, ours %.3f ms (%d draw calls), SDL_Renderer %.3f ms (median of %zu frames)\n",
              kSprites, a * 1e3, renderer.lastFrameDrawCalls(), b * 1e3, oursTimes.size());
  // Both make the same draws of the same fill-bound sprites: ours may cost no more.
  constexpr double kGoal = 1.0;
  std::printf("render: ours/SDL_Renderer = %.2f (goal <= %.1f): %s\n", a / b, kGoal,
              a / b <= kGoal ? "met" : "NOT MET");

  for (SDL_Texture* t : sdlTextures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(sdlWindow);
  SDL_GL_MakeCurrent(window->sdl(), ours);
  scene.reset();
  textures.clear();
  return 0;
}
