// bloom: the game on the Linux desktop, headless, or driven by a script.
// `bloom --help` lists the options (platform/desktop/Options.cpp).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "Classes/DemoScreen.h"
#include "Classes/DesignSpace.h"
#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/Levels.h"
#include "engine/Log.h"
#include "platform/Backend.h"
#include "platform/Harness.h"
#include "platform/Language.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/desktop/AssetDirectory.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Options.h"

namespace {

std::string readAll(const std::string& file, bool& ok) {
  std::ostringstream s;
  if (file == "-") {
    s << std::cin.rdbuf();
    ok = true;
    return s.str();
  }
  std::ifstream in(file);
  ok = bool(in);
  s << in.rdbuf();
  return s.str();
}

// --start LEVEL: the run begins on that level screen of the chosen girl,
// with every level open for this run only (the store is not told), so that
// a script or the monkey can play there and move on to the next levels.
void startOnLevel(platform::Runtime& rt, int level) {
  for (int girl = 1; girl <= kGirls; ++girl)
    for (int n = 1; n <= kLevels; ++n) *unlockFlag(girl, n) = 1;
  rt.director().replaceScene(levelScene(level)(), 0);
  rt.advance(rt.director().view().frameInterval());  // its first frame
}

// The grown-ups' language: --lang, else the system's; false (said) for a
// language the game has no pictures for.
bool chooseLanguage(const std::string& asked, const std::string& assetDir) {
  const std::vector<std::string> have = platform::languagesIn(assetDir);
  auto has = [&have](const std::string& code) { return std::find(have.begin(), have.end(), code) != have.end(); };
  std::string code = platform::systemLanguage([](const char* name) { return std::getenv(name); }, has);
  if (!asked.empty()) {
    code = platform::catalogueCode(asked);
    if (!has(code)) {
      std::string list;
      for (const std::string& c : have) list += " " + c;
      std::fprintf(stderr, "bloom: --lang: no texts in \"%s\" (there are:%s)\n", engine::escapeControls(asked).c_str(),
                   list.c_str());
      return false;
    }
  }
  platform::setLanguage(code);
  return true;
}

// Headless without a script: real time, nothing drawn, until killed (or the
// title's back key ends it).
int runUnwatched(platform::Runtime& rt) {
  const double interval = rt.director().view().frameInterval();
  while (!rt.quitRequested()) {
    rt.advance(interval);
    std::this_thread::sleep_for(std::chrono::duration<double>(interval));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const platform::ParsedOptions parsed = platform::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "bloom: %s\nTry 'bloom --help' for the options.\n",
                 engine::escapeControls(parsed.error).c_str());
    return 2;
  }
  platform::Options o = parsed.options;
  if (o.help || o.version) {
    std::fputs(o.help ? platform::helpText().c_str() : platform::versionText().c_str(), stdout);
    return 0;
  }
  const bool driven = o.driven();
  if (driven) o.headless = true;
  if (!platform::backend::prepare(o.headless)) return 1;

  std::vector<platform::Command> commands;
  if (!o.script.empty()) {
    bool ok = false;
    const std::string text = readAll(o.script, ok);
    if (!ok) {
      std::fprintf(stderr, "bloom: cannot read script %s\n", engine::escapeControls(o.script).c_str());
      return 2;
    }
    platform::ParseResult script = platform::parseScript(text);
    if (!script.error.empty()) {
      std::fprintf(stderr, "bloom: %s\n", engine::escapeControls(o.script + ": " + script.error).c_str());
      return 2;
    }
    commands = std::move(script.commands);
  }

  std::string dataDir = o.data.empty() ? platform::backend::dataDirectory() : o.data;
  // Headless runs keep their log beside their data; a run with a window where the platform says.
  platform::backend::startLog(
      o.headless ? (dataDir.empty() ? "" : dataDir + "/bloom.log") : platform::backend::logFile(), o.verbose);
  if (dataDir.empty())
    engine::logLine(
        "bloom: neither HOME nor XDG_DATA_HOME is set, so there is no place to keep progress: playing "
        "without saving (give --data DIR to keep it)");

  auto game = std::make_unique<GameApp>();
  platform::RuntimeOptions ro;
  ro.designSize = {kDesignWidth, kDesignHeight};
  ro.attributes = game->contextAttributes();
  if (!o.demo && o.start <= 0) ro.firstPictures = GameApp::firstPictures();
  ro.headless = o.headless;
  // With a window the sound device opens once the first frame is shown.
  ro.soundAfterFirstFrame = !o.headless;
  ro.quietSound = !o.verbose;
  ro.graphics = !o.headless || !o.script.empty() || o.monkey >= 0;  // the monkey draws every event
  ro.seed = o.seed;
  ro.dataDir = dataDir;  // empty: a temporary directory, removed at the end
  ro.assetDir = platform::assetDirectory(o.assets);
  if (!chooseLanguage(o.lang, ro.assetDir)) return 2;
  std::error_code ec;
  if (!dataDir.empty()) std::filesystem::create_directories(dataDir, ec);
  if (!o.shots.empty()) std::filesystem::create_directories(o.shots, ec);

  // Libraries speak while the window (and, headless, the sound device) start.
  platform::backend::hushLibraries(!o.verbose);
  if (o.width > 0) {
    ro.width = o.width, ro.height = o.height;
  } else if (!o.headless) {
    platform::backend::defaultFrameSize(ro.width, ro.height);
  }
  auto runtime = std::make_unique<platform::Runtime>(ro);
  platform::Runtime& rt = *runtime;
  using platform::backend::HostUse;
  platform::backend::registerHost(rt.host(), rt,
                                  !o.headless ? HostUse::Person
                                  : driven    ? HostUse::Scripted
                                              : HostUse::Unwatched);

  if (o.demo) {
    rt.run(DemoScreen::createScene());
  } else if (!rt.launch(std::move(game))) {
    return 1;
  } else if (o.start > 0) {
    startOnLevel(rt, o.start);
  }
  platform::backend::hushLibraries(false);
  engine::logLine("bloom: pictures and sounds from %s", ro.assetDir.c_str());
  engine::logLine("bloom: the grown-ups' texts in %s", platform::language().c_str());

  int status = 0;
  if (driven) {
    platform::Harness h(std::move(runtime), o.shots);
    if (!o.script.empty()) {
      platform::ScriptOutcome outcome = platform::runScript(
          h, commands, readGameVariable, [](platform::Harness& harness) { platform::useDrawnHost(harness); });
      if (outcome.exitCode != 0) engine::logLine("bloom: %s: %s", o.script.c_str(), outcome.message.c_str());
      status = outcome.exitCode;
    } else {
      platform::runMonkey(h, o.monkey, o.seed);
      std::fprintf(stderr, "bloom: monkey sent %ld events; the game is still standing\n", o.monkey);
    }
  } else if (o.headless) {
    status = runUnwatched(rt);
  } else {
    status = platform::backend::run(rt, o.verbose);
  }
  runtime.reset();
  platform::backend::stopLog();
  return status;
}
