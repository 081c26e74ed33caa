// The files the game writes beside the saved game: the wedding photo, the
// log and the store's lock. Two games photographing into one data directory
// at once, links planted where the game writes, and the temporaries a
// killed game leaves behind.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "engine/Image.h"
#include "engine/Snapshot.h"
#include "engine/Store.h"
#include "platform/Harness.h"
#include "platform/desktop/DesktopLog.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A photo of noise, so that its PNG is large and takes many writes.
engine::Image noise(int width, int height, unsigned seed) {
  engine::Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  std::mt19937 random(seed);
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = i % 4 == 3 ? 255 : uint8_t(random());
  return image;
}

// The red, green and blue bytes of a picture.
std::vector<uint8_t> rgbOf(const engine::Image& image) {
  std::vector<uint8_t> rgb;
  for (size_t i = 0; i < image.rgba.size(); i += 4) rgb.insert(rgb.end(), &image.rgba[i], &image.rgba[i] + 3);
  return rgb;
}

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What is written to standard error while `run` runs.
std::string terminalOf(const std::function<void()>& run) {
  TempDir dir;
  const std::string file = dir.file("terminal");
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(fd, 2);
  ::close(fd);
  run();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  return dir.read("terminal");
}

// A process that has ended, so that no writer of that number is running.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Two games on one data directory (the second plays without saving
// progress, but its camera still works): while one keeps taking photos, the
// other takes its own. Every photo either game is told was saved is whole
// when it is read back, never a mixture of the two or a truncated file.
TEST(PhotoFile, TwoGamesPhotographingAtOnceEachLeaveAWholePhoto) {
  TempDir dir;
  const std::string path = dir.file("Image_Save.png");
  const engine::Image big = noise(400, 300, 1), small = noise(48, 40, 2);
  const std::vector<uint8_t> bigPixels = rgbOf(big), smallPixels = rgbOf(small);
  std::atomic<bool> done{false};
  std::atomic<int> otherSaved{0}, otherFailed{0};
  std::thread otherGame([&] {
    while (!done) (engine::writePhoto(small, path) ? otherSaved : otherFailed)++;
  });
  int failed = 0, damaged = 0;
  for (int photo = 0; photo < 20; ++photo) {
    if (!engine::writePhoto(big, path)) ++failed;
    engine::Image read;
    std::string problem;
    if (!engine::decodePngFile(path, read, problem) || (rgbOf(read) != bigPixels && rgbOf(read) != smallPixels))
      ++damaged;
  }
  done = true;
  otherGame.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(damaged, 0);
  EXPECT_GT(otherSaved, 0);
  EXPECT_EQ(otherFailed, 0);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Image_Save.png"});
}

// A link planted where the game writes, pointing at a file of the player's
// (or at a place where none is yet): the game never writes through it.
struct PlantedLink {
  const char* what;
  const char* link;                                     // in the data directory
  std::function<void(const TempDir& data)> gameWrites;  // what the game does there
  const char* said;                                     // in a log line, or empty
};

TEST(PlantedLinks, TheGameNeverWritesThroughALink) {
  const PlantedLink cases[] = {
      {"the photo's temporary file", "Image_Save.png.part",
       [](const TempDir& data) { EXPECT_TRUE(engine::writePhoto(noise(40, 30, 3), data.file("Image_Save.png"))); }, ""},
      {"the log file", "bloom.log",
       [](const TempDir& data) {
         // The log's own lines then go to the terminal only.
         const std::string said = terminalOf([&] {
           platform::startLog(data.file("bloom.log"), false);
           engine::logLine("missing picture \"%s\"", "a.png");
           platform::stopLog();
         });
         EXPECT_NE(said.find(data.file("bloom.log") + " (it is a link, which is not followed)"), std::string::npos)
             << said;
         EXPECT_NE(said.find("missing picture \"a.png\""), std::string::npos) << said;
       },
       ""},
      {"the store's lock file", "bloom-store.txt.lock",
       [](const TempDir& data) {
         engine::Store store;
         store.open(data.file("bloom-store.txt"));
         EXPECT_FALSE(store.writable());
         store.setInt("ONE_TIME_LOAD_KEY", 1);
         EXPECT_FALSE(store.flush());
       },
       "is a link"},
  };
  for (const PlantedLink& c : cases) {
    for (const bool targetExists : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (targetExists ? ", at a file of the player's" : ", at no file yet"));
      TempDir data, player;
      const std::string target = player.file("letter.txt");
      if (targetExists) player.write("letter.txt", "Dear grandma");
      fs::create_symlink(target, data.file(c.link));
      LogCapture log;
      c.gameWrites(data);
      EXPECT_EQ(fs::exists(target), targetExists);
      if (targetExists) {
        EXPECT_EQ(player.read("letter.txt"), "Dear grandma");
      }
      EXPECT_TRUE(fs::is_symlink(data.file(c.link)));
      if (*c.said) {
        const auto says = std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
          return l.find(c.link) != std::string::npos && l.find(c.said) != std::string::npos;
        });
        EXPECT_EQ(says, 1) << (log.lines.empty() ? "nothing logged" : log.lines.front());
      }
    }
  }
}

// A game killed while it wrote a photo leaves its temporary behind; the
// next game to start clears it, but not the temporary of a game that is
// still writing, nor anything else in the folder.
TEST(PhotoFile, AtStartTheTemporariesOfKilledGamesAreRemoved) {
  resetGameState();
  TempDir data;
  const std::string killed = "Image_Save.png.tmp-" + std::to_string(endedProcess()) + "-0";
  const std::string running = "Image_Save.png.tmp-" + std::to_string(::getppid()) + "-4";
  for (const std::string& name : {killed, running, std::string("Image_Save.png"), std::string("notes.txt")})
    data.write(name, "\x89PNG half a photo");
  platform::HarnessOptions o;
  o.dataDir = data.path();
  platform::Harness h(o);
  ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
  const std::vector<std::string> names = namesIn(data.path());
  EXPECT_EQ(std::count(names.begin(), names.end(), killed), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), running), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Image_Save.png"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "notes.txt"), 1);
}

}  // namespace
