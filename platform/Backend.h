#pragma once
// The short list of what a backend supplies to run Bloom: the platform
// functions that the game's entry (platform/main.cpp) calls. The desktop
// backend (SDL2 on Linux) fills it in DesktopBackend.cpp; a browser backend
// fills the same list in a file of its own, and nothing else changes.
// Underneath, the desktop harness opens the window and its GL ES 2 context
// (Window.h) and the sound device (SdlAudio.h) through SDL. The browser
// backend (platform/web/WebMain.cpp) has no SDL: it plays the same roles —
// start-up, where progress is kept, the window's size, the host, the frame
// loop — on emscripten's html5 API, with its own loop in place of the
// harness.
#include <string>

namespace engine {
class HostBridge;
}

namespace platform {

class Harness;

namespace backend {

// Once, before anything else: the backend's own start-up. `headless` runs
// (scripts, the monkey, screenshots) end at once on SIGINT and SIGTERM.
void prepare(bool headless);

// Where progress and the photo are kept; empty when the platform cannot say
// (then the game plays without saving).
std::string dataDirectory();

// Where the log file of a run with a window goes; empty: no log file.
std::string logFile();

// The window's size in pixels when the player chose none.
void defaultWindowSize(int& width, int& height);

// The host of a run with a window: what the buttons for pages, the back key
// of the title, and saving and sharing the photo do here.
void registerHost(engine::HostBridge& host, const std::string& dataDir, Harness& harness);

// Plays with a window until the player leaves; the exit status.
int run(Harness& harness, bool verbose);

}  // namespace backend
}  // namespace platform
