#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

// Why the bytes of an MP3 file cannot be decoded as they are (empty, no sound
// frames, damaged bytes between frames, cut short), or empty when every frame
// stands where the one before says it ends.
std::string checkMp3(const unsigned char* data, size_t size);
// The same for a file whose name ends in ".mp3"; empty for other names and
// for a file that cannot be opened (the player reports those itself).
std::string checkMp3File(const std::string& path);

// The audio player the game calls: background music with pause and resume,
// one-shot and looping effects with handles, and the effects volume. Sound
// file names are looked up under the asset root. It keeps, for the scripted
// driver, how many times each file has really started playing (music and
// effects alike). Without a backend (no sound device) nothing plays: every
// request is a silent no-op, handles are 0, nothing is counted and the music
// stays stopped. Headless runs use SDL's dummy driver instead, which decodes
// and "plays" for real, so their counts are true. A sound file that is
// missing or cannot be played is logged once per file name and stays silent.
//
// The device may also come later (the game opens it once its first frame is
// on the screen, so that the sound libraries do not hold that frame up):
// until it comes, the music asked for is kept in the state it was asked
// into (playing, paused, stopped) and starts in that state when the device
// comes, one-shot effects asked for are kept and start then too, and the
// effects volume and pause carry over. A looping effect asked for meanwhile
// does not start (its handle is 0): loops are held by a finger, which no
// screen has before its first frame. When no device comes, everything kept
// is dropped and the game is silent, as without a device from the start.
class Audio {
 public:
  enum class MusicState { Stopped, Playing, Paused };

  explicit Audio(std::unique_ptr<AudioBackend> backend = nullptr);

  // From now on the device is expected later (see above).
  void awaitDevice();
  bool awaitingDevice() const { return awaiting_; }
  // The device has come (or none, when it cannot open): what was asked for
  // meanwhile starts.
  void deviceReady(std::unique_ptr<AudioBackend> backend);

  // Directory that sound file names are relative to (absolute names are kept).
  void setAssetRoot(const std::string& directory);
  const std::string& assetRoot() const { return assetRoot_; }

  // Replaces the music; on failure the music is stopped.
  void playBackgroundMusic(const std::string& file, bool loop);
  // Only playing music pauses, only paused music resumes.
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void stopBackgroundMusic();
  MusicState musicState() const;

  // A handle for stopEffect, or 0 when nothing plays.
  int playEffect(const std::string& file, bool loop = false);
  // Handle 0, unknown handles and effects that have ended are ignored.
  void stopEffect(int handle);
  void pauseAllEffects();
  void resumeAllEffects();
  // Clamped to 0..1 (the game asks for 5.0 meaning full).
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

  // How many times the file (as the game named it) has started playing.
  int playCount(const std::string& file) const;
  const std::map<std::string, int>& playCounts() const { return playCounts_; }

 private:
  std::string resolve(const std::string& file) const;
  void reportFailure(const std::string& file, const std::string& path);

  std::unique_ptr<AudioBackend> backend_;
  std::string assetRoot_;
  MusicState music_ = MusicState::Stopped;
  // While the device is awaited: the music asked for, the one-shot effects
  // in the order asked, and whether effects are paused.
  bool awaiting_ = false;
  std::string awaitedMusic_;
  bool awaitedMusicLoops_ = false;
  std::vector<std::string> awaitedEffects_;
  bool effectsPaused_ = false;
  float effectsVolume_ = 1.0f;
  std::map<std::string, int> playCounts_;
  std::set<std::string> reported_;
};

const char* toString(Audio::MusicState state);  // "playing", "paused", "stopped"

}  // namespace engine
