#pragma once
#include <string>

namespace engine {

// What a sound device does for the audio player: one music stream and any
// number of effects. Paths are full file paths. Effect handles are positive,
// never reused within a run, and stopping a handle whose sound has already
// ended does nothing. The desktop build implements it with SDL2_mixer.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Replaces any music with this file; false if it cannot be loaded or started.
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  // True from a successful playMusic until it is stopped or, not looping, ends.
  virtual bool musicActive() const = 0;

  // Starts an effect once or looping; its handle, or 0 if it did not start.
  virtual int playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect(int handle) = 0;
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
  // 0 (silent) to 1 (full).
  virtual void setEffectsVolume(float volume) = 0;

  // Why the last playMusic or playEffect failed, for the log.
  virtual std::string lastError() const { return {}; }
};

}  // namespace engine
