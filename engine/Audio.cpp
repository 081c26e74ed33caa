#include "engine/Audio.h"

#include <filesystem>

#include "engine/Log.h"

namespace engine {

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::setAssetRoot(const std::string& directory) { assetRoot_ = directory; }

std::string Audio::resolve(const std::string& file) const {
  if (assetRoot_.empty() || (!file.empty() && file[0] == '/')) return file;
  if (assetRoot_.back() == '/') return assetRoot_ + file;
  return assetRoot_ + "/" + file;
}

void Audio::reportFailure(const std::string& file, const std::string& path) {
  if (!reported_.insert(file).second) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    logLine("audio: sound \"%s\" is missing (%s); it stays silent", file.c_str(), path.c_str());
    return;
  }
  std::string why = backend_->lastError();
  logLine("audio: sound \"%s\" cannot be played (%s)%s%s; it stays silent", file.c_str(),
          path.c_str(), why.empty() ? "" : ": ", why.c_str());
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  if (!backend_) return;
  const std::string path = resolve(file);
  if (backend_->playMusic(path, loop)) {
    music_ = MusicState::Playing;
    ++playCounts_[file];
  } else {
    backend_->stopMusic();
    music_ = MusicState::Stopped;
    reportFailure(file, path);
  }
}

void Audio::pauseBackgroundMusic() {
  if (musicState() != MusicState::Playing) return;
  backend_->pauseMusic();
  music_ = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
  if (musicState() != MusicState::Paused) return;
  backend_->resumeMusic();
  music_ = MusicState::Playing;
}

void Audio::stopBackgroundMusic() {
  if (backend_) backend_->stopMusic();
  music_ = MusicState::Stopped;
}

Audio::MusicState Audio::musicState() const {
  // Music that was not looping may have ended by itself.
  if (music_ != MusicState::Stopped && !backend_->musicActive()) return MusicState::Stopped;
  return music_;
}

int Audio::playEffect(const std::string& file, bool loop) {
  if (!backend_) return 0;
  const std::string path = resolve(file);
  int handle = backend_->playEffect(path, loop);
  if (handle > 0) {
    ++playCounts_[file];
    return handle;
  }
  reportFailure(file, path);
  return 0;
}

void Audio::stopEffect(int handle) {
  if (backend_ && handle > 0) backend_->stopEffect(handle);
}

void Audio::pauseAllEffects() {
  if (backend_) backend_->pauseEffects();
}

void Audio::resumeAllEffects() {
  if (backend_) backend_->resumeEffects();
}

void Audio::setEffectsVolume(float volume) {
  // NaN and negatives are silence; anything above 1 is full.
  effectsVolume_ = volume >= 0.0f ? (volume > 1.0f ? 1.0f : volume) : 0.0f;
  if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

int Audio::playCount(const std::string& file) const {
  auto it = playCounts_.find(file);
  return it == playCounts_.end() ? 0 : it->second;
}

const char* toString(Audio::MusicState state) {
  switch (state) {
    case Audio::MusicState::Playing: return "playing";
    case Audio::MusicState::Paused: return "paused";
    case Audio::MusicState::Stopped: break;
  }
  return "stopped";
}

}  // namespace engine
