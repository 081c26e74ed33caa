#pragma once
// What the desktop offers in place of the phone app around the game:
// - no advertisements (each request is noted in the log);
// - the title's back key asks "Leave Bloom?" (Yes / No) before the game closes;
// - "more games" and "rate" open the web pages named in <dataDir>/settings.ini
//   (more_games_url=..., rate_url=..., http or https only), behind a parental
//   gate: a sum a small child cannot do, three answers, a new one each time;
// - saving copies the wedding photograph into the pictures folder
//   ($XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else ~/Pictures) under a
//   dated name that never overwrites; sharing opens that copy with the
//   desktop's default application.
// Headless and scripted runs get the recording host instead: calls are
// counted and noted, and nothing outside the data directory is touched.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/HostBridge.h"

struct SDL_Window;

namespace platform {

// How the desktop host reaches the person and the desktop.
struct DesktopHostHooks {
  // Shows a question with buttons; the chosen button's index, or -1 when closed.
  std::function<int(const std::string& message, const std::vector<std::string>& buttons)> ask;
  // Hands a web address or a file to the desktop's default application.
  std::function<void(const std::string& target)> open;
};

// Message boxes over the game's window, and xdg-open started without a shell.
DesktopHostHooks desktopHooks(SDL_Window* window);

void registerDesktopHost(engine::HostBridge& host, const std::string& dataDir, DesktopHostHooks hooks);

// `mayQuit`: the title's back key still ends a headless run that has no script.
void registerRecordingHost(engine::HostBridge& host, bool mayQuit);

// The parental gate's question: "Ask a grown-up: what is 7 + 5?" and three
// different answers in a random order, one of them right.
struct GateQuestion {
  std::string text;
  std::vector<std::string> answers;
  int right = 0;
};
GateQuestion gateQuestion(std::mt19937& random);

// Where saved photographs go: $XDG_PICTURES_DIR as the user's dirs file
// gives it, else ~/Pictures; empty when HOME is not set.
std::string picturesFolder();

}  // namespace platform
