#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// The sound device through SDL2_mixer (loaded as the device opens, not with
// the program): 44100 Hz stereo, music streamed with Mix_LoadMUS, effects
// decoded once per file (WAV, MP3, ...) and mixed on 32 channels. It also runs under SDL's dummy audio driver, which decodes and
// mixes without a device, for headless runs and tests. Only one may be open
// at a time, since SDL2_mixer's device is process-wide.
class SdlAudio : public engine::AudioBackend {
 public:
  // The opened device, or nothing (after one log line) when it cannot open.
  static std::unique_ptr<SdlAudio> open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool playMusic(const std::string& path, bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  bool musicActive() const override;

  int playEffect(const std::string& path, bool loop) override;
  void stopEffect(int handle) override;
  void pauseEffects() override;
  void resumeEffects() override;
  void setEffectsVolume(float volume) override;

  std::string lastError() const override { return lastError_; }

 private:
  SdlAudio();
  Mix_Chunk* chunkFor(const std::string& path);

  _Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: the file failed to load
  std::map<std::string, std::string> chunkErrors_;
  std::vector<int> channelOwner_;   // the handle last started on each channel
  std::vector<bool> channelLoops_;  // whether that effect loops
  int nextHandle_ = 1;
  std::string lastError_;
};

}  // namespace platform
