/*
 * Answers the game's calls to its host on a desktop. Both register functions fill a HostBridge
 * with handlers under the same method names and signatures: one set asks, opens pages and copies
 * photographs, the other only logs, apart from an optional quit. The desktop handlers reach the
 * person and the desktop through the two DesktopHostHooks, so another pair of hooks can replace
 * the SDL message boxes and xdg-open. A page request runs from the settings file through the
 * address check and the sum to the open hook. Handlers outlive the function that registers them,
 * so they hold what they share by shared_ptr.
 */
#include "platform/DesktopHost.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/Log.h"
#include "engine/Services.h"
#include "platform/DesktopLog.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// JNI signatures: "()V" takes nothing and returns nothing, "(Z)V" takes one boolean. The handlers
// here have a bool parameter either way and ignore it.
constexpr const char* kNoArgs = "()V";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kSettingsFile = "settings.ini";
constexpr const char* kPhoto = "Image_Save.png";
constexpr const char* kAdvertisements[] = {"showInterstitial", "showChartboostInterstitial", "bannerEnabled",
                                           "showChartBoostRewardVideo", "showAppLovinInterstitial"};
// Begins with the five names of kAdvertisements; a method added for one host has to be added to
// the other's list too if both are to answer it.
constexpr const char* kEveryMethod[] = {"showInterstitial", "showChartboostInterstitial", "bannerEnabled",
                                        "showChartBoostRewardVideo", "showAppLovinInterstitial",
                                        "BackButtonClicked", "OpenMoreGame", "openRateGame"};
constexpr const char* kPhotoMethods[] = {"SaveImageAndroidJNI", "shareGame"};
// desktopHooks recognises the leave question by comparing with this text, so the handler that asks
// it must pass this same constant.
constexpr const char* kLeaveQuestion = "Leave Bloom?";

std::string trim(std::string s) {
  const char* blank = " \t\r\n";
  s.erase(0, s.find_first_not_of(blank));
  // For an all-blank string the first erase has already removed everything; here npos + 1 wraps to
  // 0, and erasing from 0 in an empty string does nothing.
  s.erase(s.find_last_not_of(blank) + 1);
  return s;
}

// The value of "key=value" in the settings file; empty when absent.
std::string setting(const std::string& dataDir, const std::string& key) {
  // A missing file makes the first getline fail, so it gives the same empty result as a missing
  // key.
  std::ifstream in(fs::path(dataDir) / kSettingsFile);
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    // Only the first '=' splits the line, so "key = a=b" yields "a=b". The first line with the key
    // wins, even when its value is empty.
    if (eq != std::string::npos && trim(line.substr(0, eq)) == key) return trim(line.substr(eq + 1));
  }
  return {};
}

bool isWebAddress(const std::string& url) {
  // rfind with position 0 can match only at the very start, which makes it a prefix test; it is
  // case-sensitive.
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Hands the address or file to the desktop's opener, without a shell; the
// child is reaped on a thread of its own so that the game never waits.
void openWithDesktop(const std::string& target) {
  // posix_spawnp wants pointers to writable characters, so both arguments are local strings that
  // live until the call returns.
  std::string program = "xdg-open";
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value itself, not -1 with errno set.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine::logLine("host: cannot open %s: xdg-open cannot be started (is xdg-utils installed?)", target.c_str());
    return;
  }
  note("host: opening %s", target.c_str());
  // pid and target are captured by value because the detached thread may still be waiting after
  // this function has returned.
  std::thread([pid, target] {
    int status = 0;
    // A child ended by a signal fails WIFEXITED and so counts as a failure, as a non-zero exit
    // status does.
    if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      engine::logLine("host: xdg-open could not open %s", target.c_str());
  }).detach();
}

// Blocks until the box is answered. Each button's id is its index, so the result indexes
// `buttons`; -1 stands for a failed box and matches no button, so callers take it as a refusal.
int messageBox(SDL_Window* window, const std::string& message, const std::vector<std::string>& buttons,
               int escapeButton) {
  std::vector<SDL_MessageBoxButtonData> data;
  // SDL lays buttons out in reverse order on some desktops; keep the given order.
  for (size_t i = 0; i < buttons.size(); ++i) {
    Uint32 flags = int(i) == escapeButton ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0;
    data.push_back({flags, int(i), buttons[i].c_str()});
  }
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               window,
                               "Bloom",
                               message.c_str(),
                               int(data.size()),
                               data.data(),
                               nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::logLine("host: cannot ask \"%s\": %s", message.c_str(), SDL_GetError());
    return -1;
  }
  return chosen;
}

// Opens the page of the settings key once a grown-up has answered the gate.
void openPage(const std::string& dataDir, const char* key, const DesktopHostHooks& hooks, std::mt19937& random) {
  // Read again at every press, so an edited address takes effect without a restart.
  const std::string url = setting(dataDir, key);
  if (url.empty()) {
    note("host: no %s in %s; the button does nothing", key, (fs::path(dataDir) / kSettingsFile).c_str());
    return;
  }
  if (!isWebAddress(url)) {
    engine::logLine("host: %s in %s is not an http or https address; not opened", key,
                    (fs::path(dataDir) / kSettingsFile).c_str());
    return;
  }
  // Asked only after the address has passed both checks, so nobody solves a sum for a page that
  // would not open.
  const GateQuestion q = gateQuestion(random);
  const int chosen = hooks.ask(q.text, q.answers);
  // q.right lies in 0..2, so a box that was closed or failed (-1) can never pass.
  if (chosen != q.right) {
    note("host: the parental gate was not passed; %s stays closed", url.c_str());
    return;
  }
  hooks.open(url);
}

// "Bloom 2026-12-23 10-15-00.png", with " (2)" and so on when that name is taken.
fs::path datedName(const fs::path& folder, int n) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "Bloom %Y-%m-%d %H-%M-%S", &local);
  return folder / (std::string(stamp) + (n > 1 ? " (" + std::to_string(n) + ")" : "") + ".png");
}

// The photograph the dress-up level wrote, copied into the pictures folder.
// A photo already copied is not copied again; the copy is returned.
class PhotoShelf {
 public:
  explicit PhotoShelf(std::string dataDir) : dataDir_(std::move(dataDir)) {}

  // Returns an empty path when there is no photograph, no pictures folder or no successful copy;
  // shareGame relies on that to open nothing.
  fs::path store() {
    const fs::path photo = fs::path(dataDir_) / kPhoto;
    std::error_code ec;
    // Doubles as the existence test: a missing photograph sets ec.
    const auto written = fs::last_write_time(photo, ec);
    if (ec) {
      engine::logLine("host: no photograph at %s to save", photo.c_str());
      return {};
    }
    // The earlier copy serves only while the photograph's write time is unchanged and the copy
    // still exists; one deleted by the user is made again.
    if (!lastCopy_.empty() && written == lastWritten_ && fs::exists(lastCopy_, ec)) return lastCopy_;
    const fs::path folder = picturesFolder();
    if (folder.empty()) {
      engine::logLine("host: HOME is not set, so there is no pictures folder; the photograph stays at %s",
                      photo.c_str());
      return {};
    }
    // The error is not examined here, since ec is cleared before each copy; a folder that could
    // not be made shows up as a failed copy below.
    fs::create_directories(folder, ec);
    fs::path copy;
    for (int n = 1; n < 100; ++n) {
      copy = datedName(folder, n);
      ec.clear();
      // With copy_options::none an existing target is an error, not overwritten. That error alone
      // moves on to the next number; others end the loop at once. If all 99 names are taken, ec
      // still holds file_exists and the failure is logged.
      if (fs::copy_file(photo, copy, fs::copy_options::none, ec)) break;
      if (ec != std::errc::file_exists) break;
    }
    if (ec) {
      engine::logLine("host: cannot save the photograph to %s: %s", copy.c_str(), ec.message().c_str());
      return {};
    }
    engine::logLine("host: photograph saved as %s", copy.c_str());
    // Remembered only after success, so a failed save is tried afresh next time.
    lastCopy_ = copy;
    lastWritten_ = written;
    return copy;
  }

 private:
  std::string dataDir_;
  fs::path lastCopy_;
  fs::file_time_type lastWritten_{};
};

}  // namespace

GateQuestion gateQuestion(std::mt19937& random) {
  // Terms of 5 to 9 give sums from 10 to 18. An offset of at least 1 keeps a wrong answer off the
  // sum: for 7 + 5 they come from 9..11 and 13..15.
  std::uniform_int_distribution<int> term(5, 9), wrong(1, 3), side(0, 1);
  const int a = term(random), b = term(random), sum = a + b;
  std::vector<int> answers{sum};
  // Two wrong answers are drawn from six possible values, so redrawing a duplicate always finds a
  // free one in the end.
  while (answers.size() < 3) {
    const int w = sum + (side(random) ? wrong(random) : -wrong(random));
    if (std::find(answers.begin(), answers.end(), w) == answers.end()) answers.push_back(w);
  }
  std::shuffle(answers.begin(), answers.end(), random);
  GateQuestion q;
  q.text = "Ask a grown-up: what is " + std::to_string(a) + " + " + std::to_string(b) + "?";
  for (size_t i = 0; i < answers.size(); ++i) {
    q.answers.push_back(std::to_string(answers[i]));
    // The shuffle has moved the sum, so its index is looked up here; the answers differ, so
    // exactly one matches.
    if (answers[i] == sum) q.right = int(i);
  }
  return q;
}

std::string picturesFolder() {
  const char* homeVar = std::getenv("HOME");
  if (!homeVar || !*homeVar) return {};
  const fs::path home = homeVar;
  const char* configVar = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = configVar && *configVar ? fs::path(configVar) : home / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // "$HOME/Photos" becomes Photos under the home folder. A bare "$HOME/" names no folder of its
    // own and is passed over, as is a relative path; the search then goes on and may end at
    // Pictures.
    if (value.rfind("$HOME/", 0) == 0 && value.size() > 6) return (home / value.substr(6)).string();
    if (!value.empty() && value[0] == '/') return value;
  }
  return (home / "Pictures").string();
}

DesktopHostHooks desktopHooks(SDL_Window* window) {
  DesktopHostHooks hooks;
  // Captures the bare window pointer, so the window must outlive the hooks.
  hooks.ask = [window](const std::string& message, const std::vector<std::string>& buttons) {
    // Escape closes the gate unanswered and answers "No" to leaving.
    const int escape = message == kLeaveQuestion ? 1 : -1;
    return messageBox(window, message, buttons, escape);
  };
  hooks.open = openWithDesktop;
  return hooks;
}

// Both hooks must be set, since the handlers call them without a check.
void registerDesktopHost(engine::HostBridge& host, const std::string& dataDir, DesktopHostHooks hooks) {
  for (const char* ad : kAdvertisements) {
    const std::string name = ad;
    host.registerMethod(name, kNoArgs, [name](bool) { note("host: %s (no advertisements here)", name.c_str()); });
  }
  auto shared = std::make_shared<DesktopHostHooks>(std::move(hooks));
  host.registerMethod("BackButtonClicked", kNoArgs, [shared](bool) {
    // 0 is the index of "Yes"; "No" (1) and a closed box (-1) both leave the game running.
    if (shared->ask(kLeaveQuestion, {"Yes", "No"}) == 0 && engine::services().quit) engine::services().quit();
  });
  // One generator serves both page buttons and is seeded once, so successive questions continue a
  // single sequence.
  auto random = std::make_shared<std::mt19937>(std::random_device{}());
  host.registerMethod("OpenMoreGame", kNoArgs,
                      [dataDir, shared, random](bool) { openPage(dataDir, "more_games_url", *shared, *random); });
  host.registerMethod("openRateGame", kNoArgs,
                      [dataDir, shared, random](bool) { openPage(dataDir, "rate_url", *shared, *random); });

  // Saving and sharing use the same shelf, so sharing a photograph just saved opens that copy and
  // makes no second one.
  auto shelf = std::make_shared<PhotoShelf>(dataDir);
  host.registerMethod("SaveImageAndroidJNI", kFlag, [shelf](bool) { shelf->store(); });
  host.registerMethod("shareGame", kFlag, [shelf, shared](bool) {
    const fs::path copy = shelf->store();
    if (!copy.empty()) shared->open(copy.string());
  });
}

void registerRecordingHost(engine::HostBridge& host, bool mayQuit) {
  for (const char* method : kEveryMethod) {
    const std::string name = method;
    // Fixed at registration: only the back key's handler can ever quit, and only when mayQuit is
    // set.
    const bool quits = mayQuit && name == "BackButtonClicked";
    host.registerMethod(name, kNoArgs, [name, quits](bool) {
      note("host: %s (recorded)", name.c_str());
      if (quits && engine::services().quit) engine::services().quit();
    });
  }
  for (const char* method : kPhotoMethods) {
    const std::string name = method;
    host.registerMethod(name, kFlag, [name](bool) { note("host: %s (recorded)", name.c_str()); });
  }
}

}  // namespace platform
