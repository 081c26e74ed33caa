// The desktop backend: the list of Backend.h on SDL2 and the XDG directories
// of a Linux desktop.
#include <SDL.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/Backend.h"
#include "platform/Desktop.h"
#include "platform/DesktopHost.h"
#include "platform/DesktopLog.h"
#include "platform/Harness.h"
#include "platform/Window.h"

namespace platform::backend {

namespace {

// A headless run ends at once on SIGINT or SIGTERM, with the status a shell
// gives a run stopped by that signal.
extern "C" void stopRun(int signal) {
  const char message[] = "bloom: stopped by a signal\n";
  [[maybe_unused]] ssize_t n = ::write(2, message, sizeof message - 1);
  ::_exit(128 + signal);
}

}  // namespace

void prepare(bool headless) {
  // With a window, SDL turns both signals into a request to quit, which the loop obeys.
  if (!headless) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = stopRun;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// $XDG_DATA_HOME/bloom, else ~/.local/share/bloom.
std::string dataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bloom";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/bloom";
  return {};
}

std::string logFile() { return defaultLogFile(); }

void defaultWindowSize(int& width, int& height) {
  initVideo(false);
  Window::defaultSize(width, height);
}

void registerHost(engine::HostBridge& host, const std::string& dataDir, Harness& harness) {
  registerDesktopHost(host, dataDir, desktopHooks(harness));
}

int run(Harness& harness, bool verbose) {
  DesktopLoop loop;
  loop.reportFrameRate = verbose;
  return runDesktop(harness, loop);
}

}  // namespace platform::backend
