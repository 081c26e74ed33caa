/*
 * Answers the game's named host calls with desktop actions, or in the recording variant just notes
 * them and may quit. The live variant runs on a DesktopHostHooks, which desktopHooks fills with
 * real services and useDrawnHost with counting ones, so both go through the same
 * registerDesktopHost code. A press travels from the registered lambda to a dialog, and from the
 * dialog's callback to a hook such as open or quit. The overlay owns the dialogs while the hooks
 * and lambdas keep a bare pointer to them, so the overlay must outlive the use of those calls.
 */
#include "platform/desktop/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "platform/Harness.h"
#include "platform/HostDialogs.h"
#include "platform/desktop/DesktopLog.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawnp gives the opener the
// game's own environment.
extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// JNI-style signatures: "()V" takes nothing and returns nothing, "(Z)V" takes one boolean.
constexpr const char* kNoArgs = "()V";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kSettingsFile = "settings.ini";
constexpr const char* kPhoto = "Image_Save.png";
constexpr const char* kAdvertisements[] = {"showInterstitial", "showChartboostInterstitial", "bannerEnabled",
                                           "showChartBoostRewardVideo", "showAppLovinInterstitial"};
// These are the calls registered with kNoArgs. The two photo calls take a flag, so they stand
// apart in kPhotoMethods.
constexpr const char* kEveryMethod[] = {
    "showInterstitial",         "showChartboostInterstitial", "bannerEnabled", "showChartBoostRewardVideo",
    "showAppLovinInterstitial", "BackButtonClicked",          "OpenMoreGame",  "openRateGame"};
constexpr const char* kPhotoMethods[] = {"SaveImageAndroidJNI", "shareGame"};

std::string trim(std::string s) {
  const char* blank = " \t\r\n";
  // For a string of blanks the search gives npos and erase(0, npos) empties it; the next line's
  // npos + 1 then wraps to 0, which is a valid position in the empty string.
  s.erase(0, s.find_first_not_of(blank));
  s.erase(s.find_last_not_of(blank) + 1);
  return s;
}

// The value of "key=value" in the settings file; empty when absent.
std::string setting(const std::string& dataDir, const std::string& key) {
  std::ifstream in(fs::path(dataDir) / kSettingsFile);
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    // The first '=' splits the line, so "rate_url = a=b" gives "a=b". The first line with the key
    // wins, and a key with nothing after the '=' reads the same as an absent one.
    const size_t eq = line.find('=');
    if (eq != std::string::npos && trim(line.substr(0, eq)) == key) return trim(line.substr(eq + 1));
  }
  return {};
}

bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Hands the address or file to the desktop's opener, without a shell; the
// child is reaped on a thread of its own so that the game never waits, and
// `failed` runs there when the opener says it could not.
void openWithDesktop(const std::string& target, std::function<void()> failed) {
  std::string program = "xdg-open";
  std::string argument = target;
  // posix_spawnp wants writable char pointers, hence the local strings instead of literals and
  // c_str().
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The result is an error number, not -1 with errno. On this path `failed` runs at once on the
  // caller's thread, not on the reaping thread, so a callback has to cope with both.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine::logLine("host: cannot open %s: xdg-open cannot be started (is xdg-utils installed?)", target.c_str());
    if (failed) failed();
    return;
  }
  note("host: opening %s", target.c_str());
  std::thread([pid, target, failed] {
    int status = 0;
    // A child ended by a signal has no exit status and counts as a failure too.
    if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      engine::logLine("host: xdg-open could not open %s", target.c_str());
      if (failed) failed();
    }
  }).detach();
}

// Opens the page of the settings key once a grown-up has answered the gate.
void openPage(const std::string& dataDir, const char* key, const DesktopHostHooks& hooks) {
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
  // Copies, because the gate's callback runs after this function has returned and `hooks` is only
  // a reference here. `later` is fetched now since the opener may report failure from another
  // thread.
  auto open = hooks.open;
  auto later = hooks.dialogs->tellLater();
  hooks.dialogs->askGrownUp([open, url, later] { open(url, [later] { later(HostDialogs::Message::PageNotOpened); }); });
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
  // The folder is passed as a function and asked for when a copy is about to be made, not at
  // registration.
  PhotoShelf(std::string dataDir, std::function<std::string()> folder)
      : dataDir_(std::move(dataDir)), folder_(std::move(folder)) {}

  fs::path photo() const { return fs::path(dataDir_) / kPhoto; }

  // Returns an empty path on any failure, after logging the reason; callers test for that.
  fs::path store() {
    const fs::path photo = fs::path(dataDir_) / kPhoto;
    std::error_code ec;
    // Serves two ends: an error means there is no photo to read, and the time tells whether it is
    // the one copied last.
    const auto written = fs::last_write_time(photo, ec);
    if (ec) {
      engine::logLine("host: no photograph at %s to save", photo.c_str());
      return {};
    }
    // If the player has deleted or moved the earlier copy, the same photo is copied again.
    if (!lastCopy_.empty() && written == lastWritten_ && fs::exists(lastCopy_, ec)) return lastCopy_;
    const fs::path folder = folder_();
    if (folder.empty()) {
      engine::logLine("host: HOME is not set, so there is no pictures folder; the photograph stays at %s",
                      photo.c_str());
      return {};
    }
    fs::create_directories(folder, ec);
    // An error in making the folder is dropped here because the copy below fails as well if the
    // folder is unusable, and that error is the one logged.
    ec.clear();
    fs::path copy;
    for (int n = 1; n < 100; ++n) {
      copy = datedName(folder, n);
      ec.clear();
      // copy_options::none reports file_exists instead of overwriting, and only that error leads
      // to the next number. After 99 taken names `ec` still holds it, so the save ends as a
      // failure.
      if (fs::copy_file(photo, copy, fs::copy_options::none, ec)) break;
      if (ec != std::errc::file_exists) break;
    }
    if (ec) {
      engine::logLine("host: cannot save the photograph to %s: %s", copy.c_str(), ec.message().c_str());
      return {};
    }
    engine::logLine("host: photograph saved as %s", copy.c_str());
    // Remembered only after a successful copy, so a failed save is tried afresh at the next press.
    lastCopy_ = copy;
    lastWritten_ = written;
    return copy;
  }

 private:
  std::string dataDir_;
  std::function<std::string()> folder_;
  fs::path lastCopy_;
  fs::file_time_type lastWritten_{};
};

}  // namespace

std::string picturesFolder() {
  const char* homeVar = std::getenv("HOME");
  if (!homeVar || !*homeVar) return {};
  const fs::path home = homeVar;
  const char* configVar = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = configVar && *configVar ? fs::path(configVar) : home / ".config";
  // A missing file needs no check: the first getline fails and the default at the end is used.
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // "$HOME/" is six characters: with HOME=/home/a, "$HOME/Bilder" gives /home/a/Bilder. A bare
    // "$HOME/" is not accepted, so that the photos do not land in the home directory itself; the
    // search goes on to later lines and then to the default.
    if (value.rfind("$HOME/", 0) == 0 && value.size() > 6) return (home / value.substr(6)).string();
    if (!value.empty() && value[0] == '/') return value;
  }
  return (home / "Pictures").string();
}

DesktopHostHooks desktopHooks(Runtime& runtime) {
  auto dialogs = std::make_unique<HostDialogs>(std::random_device{}());
  DesktopHostHooks hooks;
  // The pointer must be taken before the move below, which leaves `dialogs` null.
  hooks.dialogs = dialogs.get();
  runtime.director().setOverlay(std::move(dialogs));
  hooks.open = openWithDesktop;
  hooks.picturesFolder = picturesFolder;
  hooks.quit = [] {
    // Looked up when the player leaves, not captured here, so a quit service set or replaced later
    // is the one called.
    if (engine::services().quit) engine::services().quit();
  };
  return hooks;
}

void registerDesktopHost(engine::HostBridge& host, const std::string& dataDir, DesktopHostHooks hooks) {
  for (const char* ad : kAdvertisements) {
    const std::string name = ad;
    host.registerMethod(name, kNoArgs, [name](bool) { note("host: %s (no advertisements here)", name.c_str()); });
  }
  // The registered lambdas share one set of hooks, which lives as long as one of them does.
  auto shared = std::make_shared<DesktopHostHooks>(std::move(hooks));
  HostDialogs* dialogs = shared->dialogs;
  host.registerMethod("BackButtonClicked", kNoArgs, [shared](bool) { shared->dialogs->askToLeave(shared->quit); });
  host.registerMethod("OpenMoreGame", kNoArgs,
                      [dataDir, shared](bool) { openPage(dataDir, "more_games_url", *shared); });
  host.registerMethod("openRateGame", kNoArgs, [dataDir, shared](bool) { openPage(dataDir, "rate_url", *shared); });

  // A photo the game could not write says so; one it wrote is kept or shared below.
  engine::services().photoWritten = [dialogs](const std::string&, bool saved) {
    if (!saved) dialogs->tell(HostDialogs::Message::NotSaved);
  };
  // Saving and sharing use one shelf. It is created once because its memory of the last copy is
  // what stops repeated presses from piling up duplicates.
  auto shelf = std::make_shared<PhotoShelf>(dataDir, shared->picturesFolder);
  host.registerMethod("SaveImageAndroidJNI", kFlag, [shelf, dialogs](bool) {
    if (shelf->store().empty()) {
      dialogs->tell(HostDialogs::Message::NotSaved);
      return;
    }
    dialogs->flash();
    dialogs->tell(HostDialogs::Message::SavedToPictures);
  });
  // The photo the game just wrote is opened as it is, once a grown-up says so.
  host.registerMethod("shareGame", kFlag, [shelf, shared](bool) {
    shared->dialogs->flash();
    std::error_code ec;
    const fs::path photo = shelf->photo();
    if (!fs::is_regular_file(photo, ec)) {
      engine::logLine("host: no photograph at %s to share", photo.c_str());
      shared->dialogs->tell(HostDialogs::Message::NotSaved);
      return;
    }
    shared->dialogs->askGrownUp([shared, photo] {
      // Told before opening: when the opener cannot be started, the failure callback runs inside
      // open(), and its message has to come after this one.
      shared->dialogs->tell(HostDialogs::Message::PhotoOpened);
      auto later = shared->dialogs->tellLater();
      shared->open(photo.string(), [later] { later(HostDialogs::Message::NotSaved); });
    });
  });
}

void registerRecordingHost(engine::HostBridge& host, bool mayQuit) {
  for (const char* method : kEveryMethod) {
    const std::string name = method;
    // Only the back key can end the run, and only with `mayQuit`; the call is noted first in
    // either case.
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

namespace platform {

HostDialogs& useDrawnHost(Harness& harness) {
  // A second call returns the dialogs already in place and registers nothing again. A null overlay
  // also fails the cast and leads to the set-up below.
  if (auto* shown = dynamic_cast<HostDialogs*>(harness.director().overlay())) return *shown;
  // Seeded from the engine's generator, where desktopHooks asks the system's random_device, so the
  // dialogs follow the run's own random sequence.
  auto dialogs = std::make_unique<HostDialogs>(uint32_t(engine::randomInt(0, 1 << 30)));
  HostDialogs& made = *dialogs;
  harness.director().setOverlay(std::move(dialogs));
  engine::HostBridge& host = harness.host();
  const std::string pictures = (fs::path(harness.dataDir()) / "Pictures").string();
  DesktopHostHooks hooks;
  hooks.dialogs = &made;
  // The failure callback is left unnamed and never run, so a scripted run does not see the "not
  // opened" messages. `host` is captured by reference and must outlive the hooks.
  hooks.open = [&host](const std::string& target, std::function<void()>) {
    note("host: would open %s (recorded)", target.c_str());
    host.count("opened");
  };
  hooks.picturesFolder = [pictures] { return pictures; };
  hooks.quit = [&host] {
    host.count("quit");
    if (engine::services().quit) engine::services().quit();
  };
  registerDesktopHost(host, harness.dataDir(), std::move(hooks));
  return made;
}

}  // namespace platform
