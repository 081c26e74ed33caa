// bloom: the game on the Linux desktop, headless, or driven by a script.
// `bloom --help` lists the options (platform/Options.cpp).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "DemoScreen.h"
#include "DressUpScene.h"
#include "GameApp.h"
#include "GameState.h"
#include "HairSpa.h"
#include "MakeUpScene.h"
#include "Paint_Scene.h"
#include "SpaScene.h"
#include "engine/Log.h"
#include "platform/Backend.h"
#include "platform/Desktop.h"
#include "platform/DesktopHost.h"
#include "platform/DesktopLog.h"
#include "platform/Harness.h"
#include "platform/Options.h"
#include "platform/Script.h"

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
void startOnLevel(platform::Harness& h, int level) {
  using Factory = std::unique_ptr<engine::Scene> (*)();
  static const Factory kLevelScreens[] = {&HairSpa::createScene, &SpaScene::createScene, &MakeUpScene::createScene,
                                          &Paint_Scene::createScene, &DressUpScene::createScene};
  for (int girl = 1; girl <= kGirls; ++girl)
    for (int n = 1; n <= kLevels; ++n) *unlockFlag(girl, n) = 1;
  h.director().replaceScene(kLevelScreens[level - 1](), 0);
  h.frame();
}

}  // namespace

int main(int argc, char** argv) {
  const platform::ParsedOptions parsed = platform::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "bloom: %s\nTry 'bloom --help' for the options.\n", parsed.error.c_str());
    return 2;
  }
  platform::Options o = parsed.options;
  if (o.help || o.version) {
    std::fputs(o.help ? platform::helpText().c_str() : platform::versionText().c_str(), stdout);
    return 0;
  }
  const bool driven = o.driven();
  if (driven) o.headless = true;
  platform::backend::prepare(o.headless);
  if (!o.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "bloom: no display to open a window on.\n"
                 "Run it headless instead, on a fresh data directory of its own, e.g.:\n"
                 "  bloom --headless --data \"$(mktemp -d)\" --script tests/scripts/navigation.script "
                 "--shots shots\n");
    return 1;
  }

  std::vector<platform::Command> commands;
  if (!o.script.empty()) {
    bool ok = false;
    const std::string text = readAll(o.script, ok);
    if (!ok) {
      std::fprintf(stderr, "bloom: cannot read script %s\n", o.script.c_str());
      return 2;
    }
    platform::ParseResult script = platform::parseScript(text);
    if (!script.error.empty()) {
      std::fprintf(stderr, "bloom: %s: %s\n", o.script.c_str(), script.error.c_str());
      return 2;
    }
    commands = std::move(script.commands);
  }

  std::string dataDir = o.data.empty() ? platform::backend::dataDirectory() : o.data;
  // Headless runs keep their log beside their data; a run with a window where the platform says.
  platform::startLog(o.headless ? (dataDir.empty() ? "" : dataDir + "/bloom.log") : platform::backend::logFile(),
                     o.verbose);
  if (dataDir.empty())
    engine::logLine(
        "bloom: neither HOME nor XDG_DATA_HOME is set, so there is no place to keep progress: playing "
        "without saving (give --data DIR to keep it)");

  auto game = std::make_unique<GameApp>();
  platform::HarnessOptions ho;
  ho.attributes = game->contextAttributes();
  ho.headless = o.headless;
  ho.graphics = !o.headless || !o.script.empty() || o.monkey >= 0;  // the monkey draws every event
  ho.seed = o.seed;
  ho.shotsDir = o.shots;
  ho.dataDir = dataDir;  // empty: a temporary directory, removed at the end
  if (!o.assets.empty()) ho.assetDir = o.assets;
  std::error_code ec;
  if (!dataDir.empty()) std::filesystem::create_directories(dataDir, ec);
  if (!o.shots.empty()) std::filesystem::create_directories(o.shots, ec);

  // Libraries speak while the window, the sound device and the music start.
  auto quiet = o.verbose ? nullptr : std::make_unique<platform::QuietLibraries>();
  if (o.width > 0) {
    ho.width = o.width, ho.height = o.height;
  } else if (!o.headless) {
    platform::backend::defaultWindowSize(ho.width, ho.height);
  }
  auto harness = std::make_unique<platform::Harness>(ho);
  platform::Harness& h = *harness;
  if (o.headless)
    platform::registerRecordingHost(h.host(), !driven);
  else
    platform::backend::registerHost(h.host(), h.dataDir(), h);

  if (o.demo) {
    engine::Director::current()->view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
    h.run(DemoScreen::createScene());
  } else if (!h.launch(std::move(game))) {
    return 1;
  } else if (o.start > 0) {
    startOnLevel(h, o.start);
  }
  quiet.reset();

  int status = 0;
  if (!o.script.empty()) {
    platform::ScriptOutcome outcome = platform::runScript(h, commands, readGameVariable);
    if (outcome.exitCode != 0) engine::logLine("bloom: %s: %s", o.script.c_str(), outcome.message.c_str());
    status = outcome.exitCode;
  } else if (o.monkey >= 0) {
    platform::runMonkey(h, o.monkey, o.seed);
    std::fprintf(stderr, "bloom: monkey sent %ld events; the game is still standing\n", o.monkey);
  } else if (o.headless) {
    status = platform::runHeadless(h);
  } else {
    status = platform::backend::run(h, o.verbose);
  }
  harness.reset();
  platform::stopLog();
  return status;
}
