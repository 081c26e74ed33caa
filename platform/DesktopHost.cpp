#include "platform/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/Services.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoArgs = "()V";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kSettingsFile = "settings.ini";
constexpr const char* kPhoto = "Image_Save.png";

std::string trim(std::string s) {
  const char* blank = " \t\r\n";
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
    const size_t eq = line.find('=');
    if (eq != std::string::npos && trim(line.substr(0, eq)) == key) return trim(line.substr(eq + 1));
  }
  return {};
}

bool isWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Hands the address or folder to the desktop's opener, without a shell; the
// child is reaped on a thread of its own so that the game never waits.
void openWithDesktop(const std::string& target) {
  std::string program = "xdg-open";
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine::logLine("host: cannot start xdg-open for %s", target.c_str());
    return;
  }
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

void openPage(const std::string& dataDir, const char* key) {
  const std::string url = setting(dataDir, key);
  if (url.empty()) {
    engine::logLine("host: no %s in %s", key, (fs::path(dataDir) / kSettingsFile).c_str());
    return;
  }
  if (!isWebAddress(url)) {
    engine::logLine("host: %s is not an http or https address", key);
    return;
  }
  openWithDesktop(url);
}

// $XDG_PICTURES_DIR as ~/.config/user-dirs.dirs gives it, else ~/Pictures.
fs::path picturesFolder() {
  const char* homeVar = std::getenv("HOME");
  const fs::path home = homeVar && *homeVar ? homeVar : ".";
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
    if (value.rfind("$HOME", 0) == 0) return home / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return home / "Pictures";
}

// "Bloom 2026-12-23 10-15-00.png", with " (2)" and so on when taken twice in a second.
fs::path datedName(const fs::path& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "Bloom %Y-%m-%d %H-%M-%S", &local);
  fs::path name = folder / (std::string(stamp) + ".png");
  for (int n = 2; fs::exists(name); ++n) name = folder / (std::string(stamp) + " (" + std::to_string(n) + ").png");
  return name;
}

// The photograph the dress-up level wrote, copied into the pictures folder.
// A photo already copied is not copied again; the copy is returned.
class PhotoShelf {
 public:
  explicit PhotoShelf(std::string dataDir) : dataDir_(std::move(dataDir)) {}

  fs::path store() {
    const fs::path photo = fs::path(dataDir_) / kPhoto;
    std::error_code ec;
    const auto written = fs::last_write_time(photo, ec);
    if (ec) {
      engine::logLine("host: no photograph at %s", photo.c_str());
      return {};
    }
    if (!lastCopy_.empty() && written == lastWritten_ && fs::exists(lastCopy_)) return lastCopy_;
    const fs::path folder = picturesFolder();
    fs::create_directories(folder, ec);
    const fs::path copy = datedName(folder);
    if (!fs::copy_file(photo, copy, ec)) {
      engine::logLine("host: cannot save the photograph to %s: %s", copy.c_str(), ec.message().c_str());
      return {};
    }
    engine::logLine("host: photograph saved as %s", copy.c_str());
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

void registerDesktopHost(engine::HostBridge& host, const std::string& dataDir) {
  for (const char* ad : {"showInterstitial", "showChartboostInterstitial", "bannerEnabled",
                         "showChartBoostRewardVideo", "showAppLovinInterstitial"}) {
    const std::string name = ad;
    host.registerMethod(name, kNoArgs, [name](bool) { engine::logLine("host: %s (no advertisements here)", name.c_str()); });
  }
  host.registerMethod("BackButtonClicked", kNoArgs, [](bool) {
    if (engine::services().quit) engine::services().quit();
  });
  host.registerMethod("OpenMoreGame", kNoArgs, [dataDir](bool) { openPage(dataDir, "more_games_url"); });
  host.registerMethod("openRateGame", kNoArgs, [dataDir](bool) { openPage(dataDir, "rate_url"); });

  auto shelf = std::make_shared<PhotoShelf>(dataDir);
  host.registerMethod("SaveImageAndroidJNI", kFlag, [shelf](bool) { shelf->store(); });
  host.registerMethod("shareGame", kFlag, [shelf](bool) {
    const fs::path copy = shelf->store();
    if (!copy.empty()) openWithDesktop(copy.parent_path().string());
  });
}

}  // namespace platform
