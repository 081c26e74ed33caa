#include "platform/web/Packages.h"

#include <emscripten.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

// The screens held back until their packages are in, by the page's number.
std::map<int, std::function<void()>> g_waiting;
int g_nextId = 1;

// clang-format off
EM_JS(int, jsScreenReady, (const char* screen), {
  return window.bloomPackages && window.bloomPackages.ready(UTF8ToString(screen)) ? 1 : 0;
});
EM_JS(void, jsAwaitScreen, (const char* screen, int id), { window.bloomApp.awaitScreen(UTF8ToString(screen), id); });
// clang-format on

}  // namespace

namespace platform::web {

void streamScreens(engine::Services& services) {
  services.whenScreenReady = [](const std::string& screen, std::function<void()> open) {
    if (jsScreenReady(screen.c_str())) return open();
    const int id = g_nextId++;
    g_waiting[id] = std::move(open);
    jsAwaitScreen(screen.c_str(), id);
  };
}

}  // namespace platform::web

extern "C" {

// The page: every package of the screen is in; it opens now.
EMSCRIPTEN_KEEPALIVE void bloom_screen_ready(int id) {
  auto it = g_waiting.find(id);
  if (it == g_waiting.end()) return;
  std::function<void()> open = std::move(it->second);
  g_waiting.erase(it);
  open();
}

// The page: the player turned back while the screen was on its way.
EMSCRIPTEN_KEEPALIVE void bloom_screen_dropped(int id) { g_waiting.erase(id); }
}
