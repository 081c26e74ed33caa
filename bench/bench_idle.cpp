// What the game costs while nobody touches it: the desktop game in a real
// window (an X server in memory, Xvfb, with Mesa's software GL), left on a
// screen, beside a minimal SDL2 + OpenGL ES 2 window that only clears and
// swaps 60 times a second (bench/minimal). Each runs in a process of its own
// at 576 x 1024; its CPU (every thread, from /proc) is taken over the
// seconds after it has settled and given as a share of one core. The game
// reaches each screen by a driver script on the virtual clock, then runs the
// desktop's own frame loop in real time.
//   bench_idle [SECONDS]   (default 10 measured, after 3 s settling)
// Without a DISPLAY it starts Xvfb itself (Debian's xvfb package).
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/Levels.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "platform/Backend.h"
#include "platform/desktop/DesktopLog.h"
#include "platform/Harness.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "BenchSupport.h"
#include "ProcessCpu.h"

namespace {

constexpr double kSettleSeconds = 3;
constexpr const char* kSize = "576x1024";
// Goals, as multiples of the minimal window's CPU.
constexpr double kStillGoal = 1.5, kAmbientGoal = 4;

struct IdleScreen {
  const char* name;
  const char* commands;  // driver script from a fresh start
  int level;             // or a level jumped to first
  double goal;
  const char* what;
};

const IdleScreen kScreens[] = {
    {"dialog", "wait 2.5\nback\nwait 1", 0, kStillGoal, "\"Leave Bloom?\" open over the title"},
    {"gate", "wait 2.5\ntap 70 70\nwait 1", 0, kStillGoal, "the parental gate open over the title"},
    {"title", "wait 2.5", 0, kAmbientGoal, "the title (its bubbles and a blink move)"},
    {"selection", "wait 2.5\ntap 600 360\nwait 3.2", 0, kAmbientGoal, "the girls to choose from (their bubbles move)"},
    {"level_map", "wait 2.5\ntap 600 360\nwait 3.2\ntap 384 480\nwait 1.5", 0, kAmbientGoal, "the level map"},
    {"level_1", "wait 2", 1, kAmbientGoal, "the hair spa untouched (its next tool pulses)"},
    {"painting", "wait 2", 4, kStillGoal, "the painting level, untouched"},
    {"dress_up", "wait 2", 5, kAmbientGoal, "the dress-up untouched (its bubbles and a blink move)"},
};

// Child: the game on one screen in a real window; prints "cpu CPU WALL FRAMES".
// With everyFrame, every frame is drawn, as the game did before it left
// frames that show no change undrawn.
int runScreen(const IdleScreen& screen, double seconds, bool everyFrame) {
  platform::backend::startLog("", false);
  auto game = std::make_unique<GameApp>();
  platform::RuntimeOptions o;
  std::sscanf(kSize, "%dx%d", &o.width, &o.height);
  o.graphics = true;
  o.headless = false;
  o.attributes = game->contextAttributes();
  o.firstPictures = GameApp::firstPictures();
  auto runtime = std::make_unique<platform::Runtime>(o);
  platform::Runtime& rt = *runtime;
  platform::backend::registerHost(rt.host(), rt, platform::backend::HostUse::Person);
  if (!rt.renderer() || !rt.launch(std::move(game))) return 1;
  rt.renderer()->setStillFramesSkipped(!everyFrame);
  rt.renderer()->setDamage(!everyFrame);
  platform::Harness h(std::move(runtime), ".");
  // The gate opens before the page of "more games".
  std::FILE* settings = std::fopen((h.dataDir() + "/settings.ini").c_str(), "w");
  if (settings) std::fputs("more_games_url=https://example.org/more\n", settings), std::fclose(settings);
  if (screen.level > 0) {
    for (int girl = 1; girl <= 3; ++girl)
      for (int n = 1; n <= 5; ++n) *unlockFlag(girl, n) = 1;
    rt.director().replaceScene(levelScene(screen.level)(), 0);
  }
  const platform::ParseResult parsed = platform::parseScript(screen.commands);
  const auto none = [](const std::string&) { return std::optional<double>(); };
  if (!parsed.error.empty() || platform::runScript(h, parsed.commands, none).exitCode != 0) return 1;
  double cpu = 0, wall = 0;
  long frames = 0;
  std::thread clock([&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double cpu0 = processCpu(), wall0 = bench::seconds();
    const long frames0 = rt.framesDrawn();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    cpu = processCpu() - cpu0, wall = bench::seconds() - wall0, frames = rt.framesDrawn() - frames0;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  platform::backend::run(rt, false);
  clock.join();
  std::printf("cpu %.4f %.4f %ld\n", cpu, wall, frames);
  std::fflush(stdout);
  return 0;
}

struct Measured {
  double cpu = 0, wall = 1;
  long frames = -1;
  bool ok = false;
  double share() const { return wall > 0 ? cpu / wall : 0; }
};

Measured measure(const std::string& command) {
  Measured m;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return m;
  char line[512];
  while (std::fgets(line, sizeof line, p))
    if (std::sscanf(line, "cpu %lf %lf %ld", &m.cpu, &m.wall, &m.frames) >= 2) m.ok = true;
  m.ok = pclose(p) == 0 && m.ok;
  return m;
}

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    for (const IdleScreen& s : kScreens)
      if (s.name == std::string(argv[2])) return runScreen(s, std::atof(argv[3]), argc >= 5);
    return 2;
  }
  const double seconds = argc >= 2 ? std::max(2.0, std::atof(argv[1])) : 10;
  std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  pid_t xvfb = -1;
  if (display.empty()) {
    xvfb = bench::startXvfb(display);
    if (xvfb < 0) {
      std::fprintf(stderr, "bench_idle: no DISPLAY and Xvfb could not be started (Debian's xvfb package)\n");
      return 1;
    }
  }
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) std::strcpy(self, argv[0]);
  const std::string env = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ";
  double load[3] = {};
  getloadavg(load, 3);
  std::printf(
      "idle: untouched screens in a real window (%s, Xvfb, software GL) at %s; CPU of every thread from /proc over "
      "%.0f s after %.0f s settling; load average %.1f %.1f %.1f\n",
      display.c_str(), kSize, seconds, kSettleSeconds, load[0], load[1], load[2]);
  const Measured floor = measure(env + "'" + BLOOM_MINIMAL_WINDOW + "' " + kSize + " " + std::to_string(seconds + 1));
  if (!floor.ok || floor.share() <= 0) {
    std::fprintf(stderr, "bench_idle: the minimal window did not run\n");
    if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
    return 1;
  }
  std::printf(
      "idle: %-10s %6.1f%% of a core  (a minimal SDL2 + GLES2 window clearing and swapping 60 times a second)\n",
      "minimal", 100 * floor.share());
  std::printf("idle: %-10s %23s %12s %9s %10s %6s  %s\n", "screen", "every frame drawn: % of", "now: % of", "frames/s",
              "x minimal", "goal", "what");
  std::printf("idle: %-10s %23s %12s\n", "", "a core", "a core");
  bool allMet = true, allRan = true;
  for (const IdleScreen& s : kScreens) {
    const std::string child = env + "'" + self + "' --child " + s.name + " " + std::to_string(seconds);
    const Measured before = measure(child + " every 2>/dev/null"), m = measure(child + " 2>/dev/null");
    if (!m.ok || !before.ok) {
      std::printf("idle: %-10s did not run\n", s.name);
      allRan = false;
      continue;
    }
    const double ratio = m.share() / floor.share();
    const bool met = ratio <= s.goal;
    allMet &= met;
    std::printf("idle: %-10s %22.1f%% %11.1f%% %9.1f %10.2f %6.1f  %s: %s\n", s.name, 100 * before.share(),
                100 * m.share(), double(m.frames) / m.wall, ratio, s.goal, s.what, verdict(met));
  }
  getloadavg(load, 3);
  std::printf("idle: every screen within its goal: %s (load average at the end %.1f %.1f %.1f)\n", verdict(allMet),
              load[0], load[1], load[2]);
  if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
  return allRan ? 0 : 1;
}
