#pragma once
// What the desktop offers in place of the phone app around the game:
// - no advertisements (each request is noted in the log);
// - the title's back key asks "Leave Bloom?" (Yes / No) before the game closes;
// - "more games" and "rate" open the web pages named in <dataDir>/settings.ini
//   (more_games_url=..., rate_url=..., http or https only), behind the
//   parental gate;
// - saving copies the wedding photograph into the pictures folder
//   ($XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else ~/Pictures) under a
//   dated name that never overwrites, and says so; sharing, behind the
//   parental gate, opens the photo with the desktop's picture viewer (no
//   second copy).
// The question, the gate and the photo's flash and message are drawn by the
// game (HostDialogs.h). Headless and scripted runs get the recording host
// instead: calls are counted and noted, nothing is shown, and nothing outside
// the data directory is touched.
#include <functional>
#include <string>

#include "engine/HostBridge.h"

namespace platform {

class Harness;
class HostDialogs;
class Runtime;

// How the desktop host reaches the person and the desktop.
struct DesktopHostHooks {
  // Where the gate, the question and the messages show.
  HostDialogs* dialogs = nullptr;
  // Hands a web address or a file to the desktop's default application;
  // `failed` runs (on any thread) when it cannot be opened.
  std::function<void(const std::string& target, std::function<void()> failed)> open;
  // Where saved photos go (picturesFolder() on a real desktop).
  std::function<std::string()> picturesFolder;
  // Ends the game ("Yes" to leaving).
  std::function<void()> quit;
};

// The game's drawn dialogs over the runtime's screens, xdg-open started
// without a shell, the real pictures folder.
DesktopHostHooks desktopHooks(Runtime& runtime);

void registerDesktopHost(engine::HostBridge& host, const std::string& dataDir, DesktopHostHooks hooks);

// `mayQuit`: the title's back key still ends a headless run that has no script.
void registerRecordingHost(engine::HostBridge& host, bool mayQuit);

// A scripted run that asks for the dialogs: the desktop host with its drawn
// gate, question and messages, but what it would open is only counted
// ("opened"), photos are kept in <dataDir>/Pictures and "Yes" to leaving is
// counted ("quit") and recorded as a request to quit.
HostDialogs& useDrawnHost(Harness& harness);

// Where saved photographs go: $XDG_PICTURES_DIR as the user's dirs file
// gives it, else ~/Pictures; empty when HOME is not set.
std::string picturesFolder();

}  // namespace platform
