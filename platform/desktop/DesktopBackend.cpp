// The desktop backend: the list of Backend.h on SDL2 and the XDG directories
// of a Linux desktop.
#include <SDL.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Backend.h"
#include "platform/Runtime.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/Window.h"

namespace platform::backend {

namespace {

// A headless run ends at once on SIGINT or SIGTERM, with the status a shell
// gives a run stopped by that signal; it says so on the terminal, also while
// the libraries' start-up chatter is being caught (the first launch's save).
extern "C" void stopRun(int signal) {
  const char message[] = "bloom: stopped by a signal\n";
  [[maybe_unused]] ssize_t n = ::write(platform::terminal(), message, sizeof message - 1);
  ::_exit(128 + signal);
}

// Every surface of this backend is a Window (openSurface below).
Window* windowOf(Runtime& runtime) { return static_cast<Window*>(runtime.surface()); }

}  // namespace

bool prepare(bool headless) {
  // With a window, SDL turns both signals into a request to quit, which the loop obeys.
  if (!headless) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    std::fprintf(stderr,
                 "bloom: no display to open a window on.\n"
                 "Run it headless instead, on a fresh data directory of its own, e.g.:\n"
                 "  bloom --headless --data \"$(mktemp -d)\" --script tests/scripts/navigation.script "
                 "--shots shots\n");
    return false;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = stopRun;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  return true;
}

// $XDG_DATA_HOME/bloom, else ~/.local/share/bloom.
std::string dataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bloom";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/bloom";
  return {};
}

void startLog(const std::string& file, bool verbose) { platform::startLog(file, verbose); }
void stopLog() { platform::stopLog(); }

void hushLibraries(bool on) {
  static std::unique_ptr<QuietLibraries> quiet;
  if (on && !quiet) quiet = std::make_unique<QuietLibraries>();
  if (!on) quiet.reset();
}
std::string logFile() { return defaultLogFile(); }

void defaultFrameSize(int& width, int& height) {
  initVideo(false);
  Window::defaultSize(width, height);
}

std::unique_ptr<Surface> openSurface(int width, int height, bool headless,
                                     const engine::ContextAttributes& attributes) {
  return Window::open("Bloom", width, height, headless, attributes);
}

std::unique_ptr<engine::AudioBackend> openAudioDevice(bool headless, const std::string& assetDir) {
  if (headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  return SdlAudio::open();
}

void registerHost(engine::HostBridge& host, Runtime& runtime, HostUse use) {
  if (use != HostUse::Person) return registerRecordingHost(host, use == HostUse::Unwatched);
  registerDesktopHost(host, runtime.dataDir(), desktopHooks(runtime));
}

int run(Runtime& runtime, bool verbose) {
  Window* window = windowOf(runtime);
  if (!window) return 1;
  DesktopLoop loop;
  loop.reportFrameRate = verbose;
  return runDesktop(runtime, *window, loop);
}

}  // namespace platform::backend
