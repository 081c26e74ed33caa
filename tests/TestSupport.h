#pragma once
// Small helpers the tests share: a scratch directory, a catcher of log
// lines, a watch on a pipe a reader may wait on, and harness options with a
// drawing surface.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <stb_image.h>

#include <map>
#include <memory>

#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Services.h"
#include "platform/Harness.h"

namespace testing_support {

// A fresh directory under the system's temp dir, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bloom_test_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

// Every line logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { engine::setLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};

// A sound device that starts everything and remembers what it was told.
class RecordingBackend : public engine::AudioBackend {
 public:
  std::map<int, std::string> started;  // handle -> path
  std::vector<int> stopped;
  bool playMusic(const std::string&, bool) override { return true; }
  void pauseMusic() override {}
  void resumeMusic() override {}
  void stopMusic() override {}
  bool musicActive() const override { return false; }
  int playEffect(const std::string& path, bool) override {
    started[next_] = path;
    return next_++;
  }
  void stopEffect(int handle) override { stopped.push_back(handle); }
  void pauseEffects() override {}
  void resumeEffects() override {}
  void setEffectsVolume(float) override {}

 private:
  int next_ = 1;
};

// The game's audio player on a recording device, for as long as it lives.
class RecordedAudio {
 public:
  RecordedAudio() : device(new RecordingBackend), audio_(std::unique_ptr<engine::AudioBackend>(device)) {
    previous_ = engine::services().audio;
    engine::services().audio = &audio_;
  }
  ~RecordedAudio() { engine::services().audio = previous_; }
  RecordedAudio(const RecordedAudio&) = delete;
  RecordedAudio& operator=(const RecordedAudio&) = delete;
  engine::Audio& audio() { return audio_; }
  RecordingBackend* const device;

 private:
  engine::Audio audio_;
  engine::Audio* previous_ = nullptr;
};

// How many emitters of the description file are children of the node.
inline int countEmitters(engine::Node* parent, const std::string& file) {
  int n = 0;
  for (engine::Node* child : parent->children())
    if (auto* e = dynamic_cast<engine::ParticleEmitter*>(child); e && e->fileName() == file) ++n;
  return n;
}

// Should a reader wait on the pipe at `path`, lets it go after two seconds
// (by opening the pipe's other end for a moment), so that a game that waits
// on it fails its test instead of hanging it.
class PipeWatch {
 public:
  explicit PipeWatch(std::string path) : path_(std::move(path)), watch_([this] { run(); }) {}
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;
  ~PipeWatch() {
    done_ = true;
    watch_.join();
  }

 private:
  void run() {
    for (int i = 0; i < 100 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done_) return;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread watch_;
};

// A harness that draws (offscreen) and has no sound device.
inline platform::HarnessOptions withGraphics() {
  platform::HarnessOptions o;
  o.graphics = true;
  o.sound = false;
  return o;
}

// A picture file's alpha channel, row 0 at the top; empty (0 x 0) when the
// file cannot be read.
struct AlphaPicture {
  int w = 0, h = 0;
  std::vector<unsigned char> a;
  unsigned char at(int x, int y) const { return a[size_t(y) * size_t(w) + size_t(x)]; }
};

inline AlphaPicture readAlpha(const std::string& path) {
  AlphaPicture out;
  int n = 0;
  unsigned char* px = stbi_load(path.c_str(), &out.w, &out.h, &n, 4);
  if (!px) return out;
  out.a.resize(size_t(out.w) * size_t(out.h));
  for (size_t i = 0; i < out.a.size(); ++i) out.a[i] = px[i * 4 + 3];
  stbi_image_free(px);
  return out;
}

}  // namespace testing_support
