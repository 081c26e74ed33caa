// Kills writers of the saved game with SIGKILL at random moments and checks
// what is left on disk each time:
//   flushes     a writer saving in a tight loop: the file always reads cleanly
//               and holds at least the last save whose flush had returned
//   first-run   a first launch of the game: the marker never stands on disk
//               without every unlock key
//   two-games   two games saving on one data directory while a third reads:
//               every read is clean and only one of them ever writes
// Usage: store_crash [ROUNDS] [SEED]   (ROUNDS per check, default 100)
// ./test runs a small count; for a long soak run e.g. `store_crash 5000`.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "platform/Harness.h"

namespace fs = std::filesystem;
using engine::Store;

namespace {

constexpr int kKeys = 16;

std::string freshDir() {
  std::string pattern = (fs::temp_directory_path() / "bloom-crash-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

std::string key(int i) { return "KEY_" + std::to_string(i); }

bool readWhole(int fd, void* into, size_t n) {
  auto* p = static_cast<char*>(into);
  while (n > 0) {
    const ssize_t got = ::read(fd, p, n);
    if (got <= 0) return false;
    p += got, n -= size_t(got);
  }
  return true;
}

int failures = 0;
void fail(const std::string& what) {
  std::fprintf(stderr, "store_crash: %s\n", what.c_str());
  ++failures;
}

void killAndReap(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// A writer that saves generation after generation and tells the parent
// about every flush that returned.
int flushes(int rounds, std::mt19937& random) {
  const std::string dir = freshDir(), path = dir + "/bloom-store.txt";
  std::uniform_int_distribution<int> micros(0, 3000);
  int lastSeen = 0, survived = 0;
  for (int round = 0; round < rounds; ++round) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return fail("no pipe"), 0;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      engine::setLogToStderr(false);
      Store store;
      store.open(path);
      for (int generation = store.getInt(key(0)) + 1;; ++generation) {
        for (int i = 0; i < kKeys; ++i) store.setInt(key(i), generation);
        if (store.flush() && ::write(pipeFds[1], &generation, sizeof generation) != sizeof generation) ::_exit(1);
      }
    }
    ::close(pipeFds[1]);
    int reported = 0, first = 0;
    readWhole(pipeFds[0], &first, sizeof first);  // it has saved once
    ::usleep(useconds_t(micros(random)));
    killAndReap(child);
    reported = first;
    for (int g; readWhole(pipeFds[0], &g, sizeof g);) reported = g;
    ::close(pipeFds[0]);

    const Store::Contents c = Store::readFile(path);
    if (!c.problem.empty()) fail("round " + std::to_string(round) + ": " + c.problem);
    const int found = c.values.count(key(0)) ? c.values.at(key(0)) : 0;
    for (int i = 0; i < kKeys; ++i)
      if (!c.values.count(key(i)) || c.values.at(key(i)) != found)
        fail("round " + std::to_string(round) + ": a save mixed from two generations");
    if (found < reported) {
      fail("round " + std::to_string(round) + ": generation " + std::to_string(reported) +
           " was saved but the file holds " + std::to_string(found));
    } else if (found > reported + 1) {
      fail("round " + std::to_string(round) + ": the file is ahead of every save");
    } else if (found >= lastSeen) {
      ++survived;
    }
    lastSeen = found;
  }
  std::printf("flushes:   %d kills, %d with every returned save on disk, %d generations saved\n", rounds, survived,
              lastSeen);
  fs::remove_all(dir);
  return survived;
}

// One first launch of the game in a child, on a fresh data directory.
[[noreturn]] void launchGame(const std::string& dir, int tellFd) {
  engine::setLogToStderr(false);
  platform::HarnessOptions o;
  o.dataDir = dir;
  o.sound = false;
  platform::Harness h(o);
  char byte = 1;
  if (tellFd >= 0 && ::write(tellFd, &byte, 1) != 1) ::_exit(1);
  h.launch(std::make_unique<GameApp>());
  ::_exit(0);
}

int firstRun(int rounds, std::mt19937& random) {
  // How long a whole first launch takes here, to aim the kills inside it.
  const std::string probe = freshDir();
  const auto start = std::chrono::steady_clock::now();
  if (const pid_t child = ::fork(); child == 0)
    launchGame(probe, -1);
  else
    ::waitpid(child, nullptr, 0);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  fs::remove_all(probe);
  std::uniform_int_distribution<long> micros(0, std::max<long>(1000, long(span.count())));

  int survived = 0, withMarker = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string dir = freshDir();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return fail("no pipe"), 0;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      launchGame(dir, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char byte;
    readWhole(pipeFds[0], &byte, 1);
    ::close(pipeFds[0]);
    ::usleep(useconds_t(micros(random)));
    killAndReap(child);
    const Store::Contents c = Store::readFile(platform::storePath(dir));
    bool whole = true;
    if (c.values.count("ONE_TIME_LOAD_KEY")) {
      ++withMarker;
      for (int girl = 1; girl <= kGirls; ++girl)
        for (int level = 1; level <= kLevels; ++level)
          if (!c.values.count(unlockKey(girl, level))) whole = false;
    }
    if (!whole) fail("round " + std::to_string(round) + ": the first-run marker is saved without every unlock key");
    if (whole) ++survived;
    fs::remove_all(dir);
  }
  std::printf("first-run: %d kills during a first launch (%d after its save), %d with nothing missing\n", rounds,
              withMarker, survived);
  return survived;
}

// Two games on one directory, each saving its own mark, while reads go on.
int twoGames(int rounds) {
  const std::string dir = freshDir(), path = dir + "/bloom-store.txt";
  auto writer = [&](int mark) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    engine::setLogToStderr(false);
    Store store;
    store.open(path);
    for (int n = 0;; ++n) {
      store.setInt("WRITER", mark);
      store.setInt("COUNT", n);
      store.flush();
    }
  };
  const pid_t a = writer(1);
  // The first game holds the directory once its first save is on disk (on a
  // busy machine that can take a while); only then does the second one start.
  for (int waited = 0; !fs::exists(path) && waited < 10000; ++waited) ::usleep(1000);
  const pid_t b = writer(2);
  int clean = 0;
  std::map<int, int> marks;
  for (int i = 0; i < rounds * 10; ++i) {
    const Store::Contents c = Store::readFile(path);
    if (!c.problem.empty())
      fail("read " + std::to_string(i) + " of a file two games save to: " + c.problem);
    else
      ++clean;
    if (c.values.count("WRITER")) ++marks[c.values.at("WRITER")];
  }
  killAndReap(a);
  killAndReap(b);
  if (marks.size() > 1) fail("both games wrote the same saved game");
  std::printf("two-games: %d reads while two games saved, %d clean, %zu writer(s) seen\n", rounds * 10, clean,
              marks.size());
  fs::remove_all(dir);
  return clean;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  std::mt19937 random(argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}());
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  flushes(rounds, random);
  firstRun(rounds, random);
  twoGames(rounds);
  if (failures) std::fprintf(stderr, "store_crash: %d failure(s)\n", failures);
  return failures ? 1 : 0;
}
