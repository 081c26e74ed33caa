// Every screen of the game at its busiest, reached by the driver script
// frames.script and held for a number of frames (300 unless the script says)
// that are all drawn as the desktop loop draws them (step, draw, glFinish,
// swap); while a finger is down the hold can rub it to and fro along a line,
// one move a frame (the shower, the steamer, the brush). Each hold says what
// it shows. At 576 x 1024 and 768 x 1024, per screen it prints the CPU time
// a frame costs with one GL thread (the median of five runs of frames, and
// its share of the 16.7 ms a frame may take), the wall time with all of the
// machine's threads (576 x 1024), the game's own step, the draw calls, how
// many screens' worth of pixels a frame fills, the longest frame on the way
// in (the stall of a new screen's first frames) and the texture memory held.
// Then start-up to the first drawn title frame, in a real window (Xvfb) and
// headless, against a minimal SDL2 + GLES2 program's first cleared frame and
// a run that only decodes the title's pictures; how soon after that frame
// the title's music starts; and the peak memory.
// With --startup-only, only those start-up figures (no frame holds).
//
// The parent runs each measurement in a child process of its own (Mesa's
// llvmpipe takes its thread count from LP_NUM_THREADS when it starts).
#include <GLES2/gl2.h>
#include <valgrind/callgrind.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/Levels.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "platform/Script.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/Window.h"
#include "BenchSupport.h"

namespace {

using bench::median;
using bench::seconds;

constexpr int kHeld = 300;
constexpr int kRuns = 5;  // a hold's frames in runs, each timed on its own
constexpr double kBudgetMs = 1000.0 / 60;
// Goals.
constexpr double kMaxScreensFilled = 2.0;
constexpr double kMaxSingleThreadMs = kBudgetMs;
constexpr double kMaxUpdateShare = 0.01;
constexpr double kMaxTitleMemoryRatio = 1.10;
// The game's own part of its first title frame (beyond what a program that
// only opens a window and shows one cleared frame takes) against decoding
// the title's pictures.
constexpr double kMaxOwnFirstFrameOverDecode = 1.5;
constexpr int kStartupRounds = 15;
// The sound device opens once the first frame is shown: the title's music
// must not come noticeably later for it.
constexpr double kMaxMusicAfterFirstFrameMs = 1000;
constexpr const char* kSizes[] = {"576x1024", "768x1024"};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Memory the process holds right now.
double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The script cut at its "hold NAME [for FRAMES] [rub X1 Y1 X2 Y2]  # WHAT"
// lines: the commands that lead to each held screen, how long it is held,
// the line a finger already down rubs along (design units), and what the
// screen shows then.
struct Segment {
  std::string name;
  std::string text;
  int frames = kHeld;
  bool rubs = false;
  float rub[4] = {};
  std::string what;
};

std::vector<Segment> segments(const std::string& script) {
  std::vector<Segment> out;
  std::istringstream in(script);
  std::string line, text;
  while (std::getline(in, line)) {
    if (line.rfind("hold ", 0) == 0) {
      Segment s;
      s.text = text;
      const size_t hash = line.find('#');
      if (hash != std::string::npos) {
        s.what = line.substr(line.find_first_not_of("# ", hash));
        line.resize(hash);
      }
      std::istringstream words(line.substr(5));
      words >> s.name;
      for (std::string w; words >> w;) {
        if (w == "for") words >> s.frames;
        if (w == "rub") s.rubs = bool(words >> s.rub[0] >> s.rub[1] >> s.rub[2] >> s.rub[3]);
      }
      s.frames = std::max(s.frames, kRuns);
      out.push_back(s);
      text.clear();
    } else {
      text += line + "\n";
    }
  }
  return out;
}

// `windowed`: in a window on the display, as the desktop game starts (the
// sound device opening once the first frame is shown); otherwise headless.
std::unique_ptr<platform::Harness> startGame(bool& ok, int width = 576, int height = 1024, bool windowed = false,
                                             const std::string& dataDir = "") {
  // As quiet as the game itself: warnings still reach standard error, the
  // screens' own diagnostic lines (touch points, slider values) do not.
  platform::startLog("", false);
  auto game = std::make_unique<GameApp>();
  platform::HarnessOptions o;
  o.width = width, o.height = height;
  o.graphics = true;
  o.attributes = game->contextAttributes();
  o.firstPictures = GameApp::firstPictures();
  o.headless = !windowed;
  o.dataDir = dataDir;
  o.soundAfterFirstFrame = windowed;
  auto h = std::make_unique<platform::Harness>(o);
  platform::registerRecordingHost(h->host(), false);
  ok = h->renderer() && h->launch(std::move(game));
  return h;
}

void drawFrame(platform::Harness& h) {
  h.director().drawFrame(*h.renderer());
  glFinish();
  h.surface()->present();
}

// Child: holds every screen; one line per screen.
int runFrames(const std::string& scriptPath, const std::string& size) {
  int width = 576, height = 1024;
  std::sscanf(size.c_str(), "%dx%d", &width, &height);
  bool ok = false;
  auto harness = startGame(ok, width, height);
  if (!ok) return 1;
  platform::Harness& h = *harness;
  engine::Director& d = h.director();
  // On the way to a screen the frames after a change of screen are drawn,
  // so that the stall of a new screen's first frames shows.
  engine::Scene* lastLive = nullptr;
  int drawLeft = 0;
  double worst = 0;
  h.afterFrame = [&] {
    if (d.liveScene() != lastLive) lastLive = d.liveScene(), drawLeft = 90;
    if (drawLeft <= 0) return;
    --drawLeft;
    const double t0 = seconds();
    drawFrame(h);
    worst = std::max(worst, seconds() - t0);
  };
  const auto none = [](const std::string&) { return std::optional<double>(); };
  for (const Segment& s : segments(readFile(scriptPath))) {
    worst = 0;
    const platform::ParseResult parsed = platform::parseScript(s.text);
    if (!parsed.error.empty()) return std::fprintf(stderr, "frames.script: %s\n", parsed.error.c_str()), 2;
    const platform::ScriptOutcome outcome = platform::runScript(h, parsed.commands, none);
    if (outcome.exitCode != 0) return std::fprintf(stderr, "frames.script: %s\n", outcome.message.c_str()), 1;
    // The fade is over and the screen settled (a rubbing finger stays where it is).
    for (int i = 0; i < (s.rubs ? 1 : 10); ++i) h.frame(), drawFrame(h);
    std::vector<double> walls, updates, runs;
    double calls = 0, filled = 0, mostFilled = 0;
    double cpu0 = cpuSeconds();
    for (int i = 0; i < s.frames; ++i) {
      const double t0 = seconds();
      if (s.rubs) {
        // To and fro along the line, a second each way.
        const float phase = float(i % 120) / 60.0f, t = phase <= 1 ? phase : 2 - phase;
        h.move(s.rub[0] + (s.rub[2] - s.rub[0]) * t, s.rub[1] + (s.rub[3] - s.rub[1]) * t);
      } else {
        d.tick(1.0 / 60);
      }
      const double t1 = seconds();
      drawFrame(h);
      walls.push_back(seconds() - t0);
      updates.push_back(t1 - t0);
      calls += h.renderer()->lastFrameDrawCalls();
      filled += h.renderer()->lastFrameScreensFilled();
      mostFilled = std::max(mostFilled, h.renderer()->lastFrameScreensFilled());
      if ((i + 1) % (s.frames / kRuns) == 0 && int(runs.size()) < kRuns) {
        const double now = cpuSeconds();
        runs.push_back((now - cpu0) / (s.frames / kRuns));
        cpu0 = now;
      }
    }
    const double cpu = median(runs);
    const engine::TextureCache& cache = engine::TextureCache::shared();
    std::printf("screen %s %s %.4f %.4f %.5f %.1f %.3f %.3f %.2f %zu %.2f %.1f\n", s.name.c_str(),
                h.sceneName().c_str(), cpu * 1e3, median(walls) * 1e3, median(updates) * 1e3, calls / s.frames,
                filled / s.frames, mostFilled, worst * 1e3, cache.count(), double(cache.memoryBytes()) / (1 << 20),
                residentMegabytes());
    std::fflush(stdout);
  }
  h.afterFrame = nullptr;
  return 0;
}

// Screens whose frames are counted in instructions under callgrind, in two
// runs from a fresh start: the dress-up (every level open) and the photo
// taken of it; then the untouched title, the girls to choose from and the
// level map (their bubbles and a blink move). Only the first two have a goal
// here; the others' goal is their CPU in a real window (bench_idle).
constexpr int kCountedFrames = 20;
struct Counted {
  int route;
  const char* name;
  int level;  // jumped to first (0: none)
  const char* commands;
  bool goal;  // drawn as the game draws, at most half the instructions of drawn whole
};
constexpr int kRoutes = 2;
const Counted kCounted[] = {
    {0, "dressed", 5,
     "wait 1.0\ntap 65 600\ntap 709.465 223\ntap 710 520\ntap 65 450\ntap 710 340\ntap 60 190\ntap 65 750\n"
     "tap 710 700\ntap 65 450\ntap 710 520\ntap 65 300\ntap 710 700\nwait 2\n",
     true},
    {0, "photo", 0, "tap 700 60\nwait 0.5\ntap 700 180\nwait 0.5\ntap 700 60\nwait 0.5\ntap 590 60\nwait 3\n", true},
    {1, "title", 0, "wait 2.5\n", false},
    {1, "selection", 0, "tap 600 360\nwait 3.2\n", false},
    {1, "levelmap", 0, "tap 384 480\nwait 1.5\n", false},
};

// Child, under callgrind: the counted screens of one route, each one's
// frames drawn whole, or as the game draws them (a dump of the counts after
// each). The two are counted in runs of their own over the same frames.
int runInstructions(int route, bool whole) {
  bool ok = false;
  auto harness = startGame(ok);
  if (!ok) return 1;
  platform::Harness& h = *harness;
  const auto none = [](const std::string&) { return std::optional<double>(); };
  for (const Counted& c : kCounted) {
    if (c.route != route) continue;
    if (c.level > 0) {
      for (int girl = 1; girl <= 3; ++girl)
        for (int n = 1; n <= 5; ++n) *unlockFlag(girl, n) = 1;
      h.director().replaceScene(levelScene(c.level)(), 0);
    }
    const platform::ParseResult parsed = platform::parseScript(c.commands);
    if (!parsed.error.empty() || platform::runScript(h, parsed.commands, none).exitCode != 0) return 1;
    for (int i = 0; i < 10; ++i) h.frame(), drawFrame(h);
    for (int i = 0; i < 3; ++i) h.director().tick(1.0 / 60), h.director().drawFrameIfChanged(*h.renderer());
    CALLGRIND_ZERO_STATS;
    double most = 0;  // screens of pixels the busiest frame fills, copies counted
    for (int i = 0; i < kCountedFrames; ++i) {
      h.director().tick(1.0 / 60);
      if (whole) {
        drawFrame(h);
      } else if (h.director().drawFrameIfChanged(*h.renderer())) {
        glFinish(), h.surface()->present();
        most = std::max(most, h.renderer()->lastFrameScreensFilled());
      }
    }
    CALLGRIND_DUMP_STATS_AT(c.name);
    if (!whole) std::printf("busiest %s %.3f\n", c.name, most);
  }
  return 0;
}

// Child: starts the game (in a window as the desktop does, or headless) and
// draws its first title frame; in a window it then opens the sound device
// as the desktop does, and says how long after that frame the title's music
// started. Names the title's pictures. The game is saved in `dataDir`.
int runStartup(const std::string& namesPath, const std::string& dataDir, bool windowed) {
  bool ok = false;
  auto harness = startGame(ok, 576, 1024, windowed, dataDir);
  if (!ok) return 1;
  drawFrame(*harness);
  std::printf("ready %.2f\n", peakMegabytes());
  std::fflush(stdout);
  const double shown = seconds();
  harness->runtime().openSound();
  const bool playing = harness->audio().playCount("BG.mp3") > 0;
  std::printf("music %.2f\n", playing ? (seconds() - shown) * 1e3 : -1.0);
  // (a window's icon comes with the frames after the first)
  std::fflush(stdout);
  std::ofstream names(namesPath);
  for (engine::Node* n : {static_cast<engine::Node*>(harness->scene())}) {
    std::vector<engine::Node*> todo{n};
    while (!todo.empty()) {
      engine::Node* at = todo.back();
      todo.pop_back();
      if (auto* s = dynamic_cast<engine::Sprite*>(at); s && s->texture() && !s->texture()->path.empty())
        names << s->texture()->path << "\n";
      for (engine::Node* c : at->children()) todo.push_back(c);
    }
  }
  return 0;
}

// Child: decodes the named pictures (with as many threads as the game) and nothing else.
int runDecode(const std::string& namesPath) {
  std::vector<std::string> paths;
  std::istringstream in(readFile(namesPath));
  for (std::string p; std::getline(in, p);)
    if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
  std::vector<engine::Image> images(paths.size());
  std::vector<std::thread> pool;
  const double start = seconds();
  const size_t n = std::max(1u, std::thread::hardware_concurrency());
  for (size_t t = 0; t < n; ++t)
    pool.emplace_back([&, t] {
      std::string problem;
      for (size_t i = t; i < paths.size(); i += n) engine::decodePngFile(paths[i], images[i], problem);
    });
  for (auto& t : pool) t.join();
  // (and how long the decoding itself took, without the program's start)
  std::printf("ready %.2f %.5f\n", peakMegabytes(), seconds() - start);
  std::fflush(stdout);
  return 0;
}

// Runs this program as a child with the given words and environment; its
// output, and the wall time until its first line (or its end).
struct ChildRun {
  std::string output;
  double firstLine = 0;
  int status = 0;
};

ChildRun runCommand(const std::string& command) {
  ChildRun run;
  const double t0 = seconds();
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run.status = -1, run;
  char line[4096];
  while (std::fgets(line, sizeof line, p)) {
    if (run.output.empty()) run.firstLine = seconds() - t0;
    run.output += line;
  }
  run.status = pclose(p);
  return run;
}

ChildRun child(const char* self, const std::string& words, const std::string& env) {
  return runCommand(env + " '" + std::string(self) + "' --child " + words);
}

struct Screen {
  std::string name, scene;
  double cpu = 0, wall = 0, update = 0, calls = 0, filled = 0, mostFilled = 0, worst = 0, megabytes = 0, resident = 0;
  size_t textures = 0;
};

std::vector<Screen> parseScreens(const std::string& output) {
  std::vector<Screen> out;
  std::istringstream in(output);
  for (std::string word; in >> word;) {
    if (word != "screen") continue;
    Screen s;
    in >> s.name >> s.scene >> s.cpu >> s.wall >> s.update >> s.calls >> s.filled >> s.mostFilled >> s.worst >>
        s.textures >> s.megabytes >> s.resident;
    out.push_back(s);
  }
  return out;
}

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

// Every screen held at both sizes, one line each, and the goals; false when
// the screens could not be reached.
bool holdFrames(const char* self, const std::string& script) {
  std::vector<Segment> held = segments(readFile(script));
  std::printf(
      "frames: each screen at its busiest, %u threads; CPU with one GL thread (median of %d runs of frames),"
      " wall with all\n",
      std::thread::hardware_concurrency(), kRuns);
  for (const Segment& s : held)
    std::printf("frames: %-18s %4d frames%s: %s\n", s.name.c_str(), s.frames, s.rubs ? ", a finger rubbing" : "",
                s.what.c_str());
  bool fillMet = true, cpuMet = true, updateMet = true;
  double most = 0, slowest = 0, update = 0;
  std::vector<Screen> first;
  for (const char* size : kSizes) {
    const bool wallToo = size == kSizes[0];
    const ChildRun single = child(self, "frames '" + script + "' " + size, "LP_NUM_THREADS=1");
    const ChildRun all = wallToo ? child(self, "frames '" + script + "' " + size, "") : ChildRun{};
    const std::vector<Screen> one = parseScreens(single.output), many = parseScreens(all.output);
    if (one.empty() || one.size() != held.size() || (wallToo && one.size() != many.size())) {
      std::fprintf(stderr, "bench_frames: the screens could not be reached at %s (status %d, %d)\n", size,
                   single.status, all.status);
      return false;
    }
    std::printf("frames: at %s\n", size);
    std::printf("frames: %-18s %9s %7s %8s %8s %6s %8s %8s %9s %13s %9s\n", "screen", "cpu ms", "budget", "wall ms",
                "update", "draws", "screens", "most", "worst in", "textures", "resident");
    for (size_t i = 0; i < one.size(); ++i) {
      const Screen& s = one[i];
      char wall[16] = "-";
      if (wallToo) std::snprintf(wall, sizeof wall, "%.2f", many[i].wall);
      std::printf("frames: %-18s %9.2f %6.0f%% %8s %7.2f%% %6.0f %8.2f %8.2f %7.1fms %4zu %6.1f MB %6.0f MB\n",
                  s.name.c_str(), s.cpu, 100 * s.cpu / kBudgetMs, wall, 100 * s.update / kBudgetMs, s.calls, s.filled,
                  s.mostFilled, s.worst, s.textures, s.megabytes, s.resident);
      fillMet &= s.mostFilled <= kMaxScreensFilled;
      cpuMet &= s.cpu <= kMaxSingleThreadMs;
      updateMet &= s.update / kBudgetMs < kMaxUpdateShare;
      most = std::max(most, s.mostFilled), slowest = std::max(slowest, s.cpu), update = std::max(update, s.update);
    }
    if (wallToo) first = one;
  }
  const std::vector<Screen>& one = first;
  std::printf("frames: most screens of pixels in any frame %.2f (goal <= %.1f): %s\n", most, kMaxScreensFilled,
              verdict(fillMet));
  std::printf("frames: slowest single-thread CPU a frame %.2f ms = %.2f of the budget (goal <= %.1f ms): %s\n", slowest,
              slowest / kBudgetMs, kMaxSingleThreadMs, verdict(cpuMet));
  std::printf("frames: largest game-side step %.4f ms = %.3f%% of the budget (goal < %.0f%%): %s\n", update,
              100 * update / kBudgetMs, 100 * kMaxUpdateShare, verdict(updateMet));
  const Screen& fresh = one.front();
  const Screen& back = one.back();
  const double titleRatio = fresh.megabytes > 0 ? back.megabytes / fresh.megabytes : 0;
  std::printf(
      "frames: texture memory back on the title %.2f MB (%zu textures) / at a fresh start %.2f MB (%zu) = %.2f "
      "(goal <= %.2f): %s\n",
      back.megabytes, back.textures, fresh.megabytes, fresh.textures, titleRatio, kMaxTitleMemoryRatio,
      verdict(titleRatio <= kMaxTitleMemoryRatio));
  double largest = 0;
  for (const Screen& s : one) largest = std::max(largest, s.resident);
  std::printf(
      "frames: process memory back on the title %.0f MB, at a fresh start %.0f MB, at most %.0f MB on the way\n",
      back.resident, fresh.resident, largest);

  return true;
}

// Instructions a frame of the counted screens (callgrind, the GL driver's
// rasteriser on the game's thread): each screen's frames drawn whole, then
// as the game draws them, over the same stretch of time. The goal on the
// dress-up and the photo: the game's frames at most half of the whole ones.
void countInstructions(const char* self) {
  char dir[] = "/tmp/bloom_bench_callgrindXXXXXX";
  if (!mkdtemp(dir)) return;
  for (int route = 0; route < kRoutes; ++route) {
    const std::string out = std::string(dir) + "/cg" + std::to_string(route);
    int status[2] = {};
    std::string drawnOutput;
    for (int whole = 0; whole < 2; ++whole) {
      const ChildRun run = runCommand("LP_NUM_THREADS=0 valgrind --tool=callgrind --callgrind-out-file=" + out +
                                 (whole ? "w" : "d") + " '" + self + "' --child instructions " +
                                 std::to_string(route) + (whole ? " whole" : "") + " 2>/dev/null");
      status[whole] = run.status;
      if (!whole) drawnOutput = run.output;
    }
    // The busiest frame of each, as the game draws it.
    auto busiest = [&](const char* name) {
      const std::string key = std::string("busiest ") + name + " ";
      const size_t at = drawnOutput.find(key);
      return at == std::string::npos ? -1.0 : std::atof(drawnOutput.c_str() + at + key.size());
    };
    auto countOf = [&](bool whole, int dump) {
      std::ifstream in(out + (whole ? "w." : "d.") + std::to_string(dump));
      double total = -1;
      for (std::string line; std::getline(in, line);)
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
          total = std::atof(line.c_str() + line.find(':') + 1);
      return total;
    };
    int dump = 0;
    for (const Counted& c : kCounted) {
      if (c.route != route) continue;
      ++dump;
      const double whole = countOf(true, dump), drawn = countOf(false, dump);
      if (whole < 0 || drawn < 0) {
        std::printf("instructions: %s could not be counted (is valgrind installed? status %d, %d)\n", c.name,
                    status[0], status[1]);
        continue;
      }
      const double wholeFrame = whole / kCountedFrames, drawnFrame = drawn / kCountedFrames;
      char goal[64] = "tracked (its goal: idle CPU)";
      if (c.goal)
        std::snprintf(goal, sizeof goal, "goal <= 0.5: %s", drawnFrame <= 0.5 * wholeFrame ? "met" : "NOT MET");
      const double most = busiest(c.name);
      std::printf(
          "instructions: %-9s %6.2fM a frame as drawn, %6.2fM drawn whole (576x1024, callgrind): %.2f of it; %s; "
          "busiest frame as drawn %.2f screens of pixels, copies counted (goal <= %.1f): %s\n",
          c.name, drawnFrame / 1e6, wholeFrame / 1e6, drawnFrame / wholeFrame, goal, most, kMaxScreensFilled,
          most >= 0 && most <= kMaxScreensFilled ? "met" : "NOT MET");
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(dir);
}

// Start-up: the game to its first drawn title frame, against a minimal
// SDL2 + GLES2 program's first cleared frame (both in a real window on an X
// server, Xvfb, with software GL, and both headless) and against decoding
// the title's pictures alone, all alternated round after round. The goal is
// on the game in a window, its own part beyond the minimal program's.
struct StartupFigures {
  std::vector<double> game, floor, ownShare, music;
  void add(const ChildRun& g, const ChildRun& f, double decode) {
    double megabytes = 0, after = -1;
    std::sscanf(g.output.c_str(), "ready %lf\nmusic %lf", &megabytes, &after);
    game.push_back(g.firstLine), floor.push_back(f.firstLine), music.push_back(after);
    ownShare.push_back((g.firstLine - f.firstLine) / decode);
  }
};

int measureStartup(const char* self) {
  char names[] = "/tmp/bloom_bench_titleXXXXXX";
  const int fd = mkstemp(names);
  if (fd >= 0) close(fd);
  // The game starts with a saved game, as every launch but the very first
  // does (that one also saves the levels' first state, and waits for the
  // disk to have it).
  char data[] = "/tmp/bloom_bench_dataXXXXXX";
  if (!mkdtemp(data)) return 1;
  const std::string game = std::string("startup ") + names + " " + data;
  child(self, game, "");  // saves the game, warms the page cache and lists the pictures
  std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  const pid_t xvfb = display.empty() ? bench::startXvfb(display) : -1;
  const bool windows = !display.empty();
  const std::string inWindow =
      "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ";
  const std::string minimal = std::string("'") + BLOOM_MINIMAL_WINDOW + "' 576x1024 once";
  StartupFigures windowed, headless;
  std::vector<double> decodeTimes, decodingTimes, gameMemory, decodeMemory;
  runCommand("SDL_VIDEODRIVER=offscreen " + minimal);
  for (int round = 0; round < kStartupRounds; ++round) {
    const ChildRun p = child(self, std::string("decode ") + names, "");
    const ChildRun g = child(self, game, "");
    const ChildRun f = runCommand("SDL_VIDEODRIVER=offscreen " + minimal);
    if (windows) {
      const ChildRun gw = child(self, game + " window", inWindow);
      const ChildRun fw = runCommand(inWindow + minimal);
      windowed.add(gw, fw, p.firstLine);
    }
    headless.add(g, f, p.firstLine);
    double mg = 0, mp = 0, decoding = 0;
    std::sscanf(g.output.c_str(), "ready %lf", &mg);
    std::sscanf(p.output.c_str(), "ready %lf %lf", &mp, &decoding);
    decodeTimes.push_back(p.firstLine), decodingTimes.push_back(decoding);
    gameMemory.push_back(mg), decodeMemory.push_back(mp);
  }
  if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
  std::remove(names);
  std::filesystem::remove_all(data);
  const double dt = median(decodeTimes), gm = median(gameMemory), dm = median(decodeMemory);
  const double decoding = median(decodingTimes);
  double load[3] = {};
  getloadavg(load, 3);
  std::printf(
      "startup: the first drawn title frame beside a minimal SDL2 + GLES2 program's first cleared frame; decoding "
      "the title's pictures alone %.1f ms, a program's start included (%.1f ms of decoding) (medians of %d rounds, "
      "everything alternated; load average %.1f)\n",
      dt * 1e3, decoding * 1e3, kStartupRounds, load[0]);
  const auto show = [&](const char* where, const StartupFigures& f, bool goal) {
    const double gt = median(f.game), ft = median(f.floor), own = median(f.ownShare);
    const auto [least, most] = std::minmax_element(f.ownShare.begin(), f.ownShare.end());
    std::printf("startup: %-11s first title frame %.1f ms, minimal program %.1f ms, first frame/decode alone = %.2f\n",
                where, gt * 1e3, ft * 1e3, gt / dt);
    std::printf(
        "startup: %-11s the game's own part (first frame - minimal program, %.1f ms) / decode alone = %.2f (median of "
        "the rounds' own ratios, %.2f to %.2f; goal <= %.1f)%s\n",
        where, (gt - ft) * 1e3, own, *least, *most, kMaxOwnFirstFrameOverDecode,
        goal ? (own <= kMaxOwnFirstFrameOverDecode ? ": met" : ": NOT MET") : " (tracked)");
    std::printf("startup: %-11s the game's own part / the decoding alone, without a program's start = %.2f (tracked)\n",
                where, (gt - ft) / decoding);
  };
  if (windows) {
    show("in a window", windowed, true);
    const double music = median(windowed.music);
    std::printf(
        "startup: in a window the title's music starts %.1f ms after its first frame (the sound device opens then; "
        "goal <= %.0f ms): %s\n",
        music, kMaxMusicAfterFirstFrameMs, verdict(music >= 0 && music <= kMaxMusicAfterFirstFrameMs));
  } else {
    std::printf("startup: no DISPLAY and Xvfb could not be started (Debian's xvfb package): headless only\n");
  }
  show("headless", headless, !windows);
  // No goal is set for memory: the game also loads SDL, the GL driver (LLVM's
  // code alone is some 55 MB) and the sound device.
  std::printf("startup: peak memory %.1f MB / decode alone %.1f MB = %.2f (no goal set: tracked)\n", gm, dm, gm / dm);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string script = std::string(BLOOM_BENCH_DIR) + "/frames.script";
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    const std::string mode = argv[2];
    if (argc < 4) return 2;
    if (mode == "instructions") return runInstructions(std::atoi(argv[3]), argc >= 5);
    if (mode == "frames") return runFrames(argv[3], argc >= 5 ? argv[4] : "576x1024");
    if (mode == "startup")
      return runStartup(argv[3], argc >= 5 ? argv[4] : "", argc >= 6 && std::strcmp(argv[5], "window") == 0);
    if (mode == "decode") return runDecode(argv[3]);
    return 2;
  }
  const char* self = "/proc/self/exe";
  char path[4096] = {};
  const ssize_t got = readlink(self, path, sizeof path - 1);
  if (got > 0) self = path;

  // --startup-only: the start-up figures alone, without the frame holds;
  // --instructions-only: the counted screens' instructions alone.
  if (argc >= 2 && std::strcmp(argv[1], "--instructions-only") == 0) return countInstructions(self), 0;
  const bool startupOnly = argc >= 2 && std::strcmp(argv[1], "--startup-only") == 0;
  if (!startupOnly && !holdFrames(self, script)) return 1;
  if (!startupOnly) countInstructions(self);
  return measureStartup(self);
}
