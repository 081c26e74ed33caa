// The floor the game is measured against: a window with an OpenGL ES 2
// context that clears and swaps, and nothing else (no pictures, no sound).
//   minimal_window WxH SECONDS  clears and swaps 60 times a second (waiting
//                               for the display when the swap can, else
//                               sleeping to the frame interval) for SECONDS,
//                               then prints "cpu SECONDS_OF_CPU WALL_SECONDS"
//                               for the last SECONDS minus the first one
//   minimal_window WxH once     presents one cleared frame, prints "ready"
//                               and ends
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProcessCpu.h"

namespace {

double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

int main(int argc, char** argv) {
  int width = 576, height = 1024;
  if (argc < 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: minimal_window WxH SECONDS|once\n");
    return 2;
  }
  const bool once = std::strcmp(argv[2], "once") == 0;
  const double seconds = once ? 0 : std::atof(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError()), 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError()), 1;
  SDL_GL_SetSwapInterval(1);
  const double interval = 1.0 / 60, start = now();
  double due = start, cpuFrom = -1, wallFrom = 0;
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    glClearColor(0.8f, 0.75f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (once) {
      glFinish();
      std::printf("ready\n");
      std::fflush(stdout);
      break;
    }
    const double t = now();
    if (cpuFrom < 0 && t - start >= 1) cpuFrom = processCpu(), wallFrom = t;
    if (t - start >= seconds) {
      std::printf("cpu %.4f %.4f\n", processCpu() - cpuFrom, t - wallFrom);
      break;
    }
    due += interval;
    if (due < t - interval) due = t;
    // Paced to the interval whether or not the swap waited, as the game is.
    if (due > t) SDL_Delay(Uint32((due - t) * 1000));
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
