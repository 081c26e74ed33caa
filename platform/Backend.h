#pragma once
// The short list of what a backend fills in to run Bloom. Everything else is
// shared: the runtime (Runtime.h) owns and wires the game's services, steps a
// frame and restores a lost graphics context; the headless harness
// (Harness.h) is that runtime on a virtual clock. The desktop fills the list
// with SDL2 in desktop/DesktopBackend.cpp, the browser with emscripten's html5
// API in web/WebMain.cpp; BackendTemplate.cpp.in is the list to copy for a new
// one.
// Each backend also has its own program entry (`main`), which reads what the
// platform is asked (the desktop's command line, the page) and then uses
// these functions and the runtime.
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "platform/Surface.h"

namespace engine {
class HostBridge;
}

namespace platform {

class Runtime;

namespace backend {

// Once, before anything else: the backend's own start-up. False, after a
// message to the person, when the backend cannot run that way here (a window
// asked for where there is no display). `headless` runs (scripts, the
// monkey, screenshots) end at once on SIGINT and SIGTERM.
bool prepare(bool headless);

// Where progress and the photo are kept; empty when the platform cannot say
// (then the game plays without saving).
std::string dataDirectory();

// Sends the engine's log lines to the file (empty: none) and the console;
// `verbose`: the game's own diagnostic lines reach the console too.
void startLog(const std::string& file, bool verbose);
void stopLog();
// While on, what libraries write straight to the console as they start (the
// sound system's chatter) goes to the log instead.
void hushLibraries(bool on);
// Where the log file of a run with a window goes; empty: no log file.
std::string logFile();

// The frame's size in pixels when the player chose none.
void defaultFrameSize(int& width, int& height);

// The drawing surface of that many pixels with its GL ES 2 context current,
// or nothing (after a log line) when none can be made. Headless: drawn for
// real but never shown.
std::unique_ptr<Surface> openSurface(int width, int height, bool headless, const engine::ContextAttributes& attributes);

// The sound device, or nothing (after a log line): then the game is silent.
// Headless: a device that plays to no speaker.
std::unique_ptr<engine::AudioBackend> openAudioDevice(bool headless, const std::string& assetDir);

// Who the host's methods answer to.
// clang-format off
enum class HostUse {
  Person,     // someone plays: what the buttons for pages, the title's back
              // key, and saving and sharing the photo do here
  Unwatched,  // headless without a script: calls are recorded, and the
              // title's back key ends the run
  Scripted,   // a script or the monkey: calls are only recorded
};
// clang-format on
void registerHost(engine::HostBridge& host, Runtime& runtime, HostUse use);

// Plays with a person, calling runtime.step once a frame: the desktop's
// loop returns when the player leaves, with the exit status; the browser
// hands the page's animation frames the step and returns at once.
int run(Runtime& runtime, bool verbose);

}  // namespace backend
}  // namespace platform
