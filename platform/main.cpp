// bloom: the game on the Linux desktop, headless, or driven by a script.
//
//   bloom [--headless] [--size WxH] [--data DIR] [--seed N] [--script FILE]
//         [--shots DIR] [--monkey N] [--demo]
#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "GameApp.h"
#include "GameState.h"
#include "DemoScreen.h"
#include "engine/Log.h"
#include "platform/Desktop.h"
#include "platform/DesktopHost.h"
#include "platform/Harness.h"
#include "platform/Script.h"
#include "platform/Window.h"

namespace {

struct Options {
  bool headless = false, demo = false;
  int width = 0, height = 0;
  std::string data, script, shots = ".";
  unsigned seed = 1;
  long monkey = -1;
};

void usage() {
  std::fprintf(stderr,
               "usage: bloom [--headless] [--size WxH] [--data DIR] [--seed N] [--script FILE] "
               "[--shots DIR] [--monkey N] [--demo]\n");
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--demo") o.demo = true;
    else if (a == "--size" && value(v)) {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) return false;
    } else if (a == "--data" && value(v)) o.data = v;
    else if (a == "--seed" && value(v)) o.seed = unsigned(std::strtoul(v.c_str(), nullptr, 10));
    else if (a == "--script" && value(v)) o.script = v;
    else if (a == "--shots" && value(v)) o.shots = v;
    else if (a == "--monkey" && value(v)) o.monkey = std::strtol(v.c_str(), nullptr, 10);
    else return false;
  }
  return true;
}

// $XDG_DATA_HOME/bloom, else ~/.local/share/bloom.
std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bloom";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/bloom";
}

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

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    usage();
    return 2;
  }
  const bool driven = !o.script.empty() || o.monkey >= 0;
  if (driven) o.headless = true;
  if (!o.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "bloom: no display to open a window on.\n"
                 "Run it headless instead, e.g.: bloom --headless --script tests/scripts/navigation.script "
                 "--shots shots\n");
    return 1;
  }

  std::string scriptText;
  std::vector<platform::Command> commands;
  if (!o.script.empty()) {
    bool ok = false;
    scriptText = readAll(o.script, ok);
    if (!ok) {
      std::fprintf(stderr, "bloom: cannot read script %s\n", o.script.c_str());
      return 2;
    }
    platform::ParseResult parsed = platform::parseScript(scriptText);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "bloom: %s: %s\n", o.script.c_str(), parsed.error.c_str());
      return 2;
    }
    commands = std::move(parsed.commands);
  }

  auto game = std::make_unique<GameApp>();
  platform::HarnessOptions ho;
  ho.attributes = game->contextAttributes();
  ho.headless = o.headless;
  ho.graphics = !o.headless || !o.script.empty();
  ho.seed = o.seed;
  ho.shotsDir = o.shots;
  ho.dataDir = o.data.empty() ? defaultDataDir() : o.data;
  if (o.width > 0) {
    ho.width = o.width, ho.height = o.height;
  } else if (!o.headless) {
    platform::initVideo(false);
    platform::Window::defaultSize(ho.width, ho.height);
  }
  std::error_code ec;
  std::filesystem::create_directories(ho.dataDir, ec);
  if (!o.shots.empty()) std::filesystem::create_directories(o.shots, ec);

  platform::Harness harness(ho);
  platform::registerDesktopHost(harness.host(), harness.dataDir());
  if (o.demo) {
    engine::Director::current()->view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
    harness.run(DemoScreen::createScene());
  } else if (!harness.launch(std::move(game))) {
    return 1;
  }

  if (!o.script.empty()) {
    platform::ScriptOutcome outcome = platform::runScript(harness, commands, readGameVariable);
    if (outcome.exitCode != 0) std::fprintf(stderr, "bloom: %s: %s\n", o.script.c_str(), outcome.message.c_str());
    return outcome.exitCode;
  }
  if (o.monkey >= 0) {
    platform::runMonkey(harness, o.monkey, o.seed);
    std::fprintf(stderr, "bloom: monkey sent %ld events; the game is still standing\n", o.monkey);
    return 0;
  }
  return o.headless ? platform::runHeadless(harness) : platform::runDesktop(harness);
}
