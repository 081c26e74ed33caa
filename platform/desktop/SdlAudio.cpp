#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "platform/desktop/DesktopLog.h"

namespace platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 32;

// SDL2_mixer is loaded when the sound device opens rather than with the
// program: it brings some twenty libraries of decoders and synthesisers
// with it, which would otherwise all be loaded before the first frame.
// clang-format off
#define BLOOM_MIXER_CALLS(X)                                                                        \
  X(OpenAudio) X(Init) X(QuerySpec) X(AllocateChannels) X(HaltChannel) X(HaltMusic) X(FreeMusic) \
  X(FreeChunk) X(CloseAudio) X(Quit) X(LoadMUS) X(PlayMusic) X(PauseMusic) X(ResumeMusic)        \
  X(PlayingMusic) X(LoadWAV_RW) X(PlayChannel) X(Pause) X(Resume) X(Volume)
// clang-format on
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct Mixer {
#define BLOOM_MIXER_FIELD(name) decltype(&::Mix_##name) name = nullptr;
  BLOOM_MIXER_CALLS(BLOOM_MIXER_FIELD)
#undef BLOOM_MIXER_FIELD
};

Mixer g_mix;

// The library's calls, once; false (with why) when it cannot be loaded.
bool loadMixer(std::string& why) {
  static bool loaded = false;
  static std::string problem;
  if (loaded || !problem.empty()) return why = problem, loaded;
  void* library = dlopen(kMixerLibrary, RTLD_LAZY | RTLD_LOCAL);  // bound as called, as when linked
  if (!library) {
    const char* error = dlerror();
    problem = error ? error : kMixerLibrary;
    return why = problem, false;
  }
  Mixer m;
#define BLOOM_MIXER_LOAD(name)                                               \
  m.name = reinterpret_cast<decltype(m.name)>(dlsym(library, "Mix_" #name)); \
  if (!m.name && problem.empty()) problem = std::string(kMixerLibrary) + " has no Mix_" #name;
  BLOOM_MIXER_CALLS(BLOOM_MIXER_LOAD)
#undef BLOOM_MIXER_LOAD
  if (!problem.empty()) return why = problem, false;
  g_mix = m;
  return loaded = true;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
  std::string why;
  if (!loadMixer(why)) {
    engine::logLine("audio: no sound device (SDL_mixer cannot be loaded: %s); running silent", why.c_str());
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::logLine("audio: no sound device (SDL audio: %s); running silent", SDL_GetError());
    return nullptr;
  }
  if (g_mix.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::logLine("audio: no sound device (%s); running silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if ((g_mix.Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    engine::logLine("audio: MP3 decoding unavailable (%s)", Mix_GetError());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  g_mix.QuerySpec(&frequency, &format, &channels);
  // The one line about the sound device (what the sound system itself says
  // is kept only with --verbose).
  const char* driver = SDL_GetCurrentAudioDriver();
  char* device = nullptr;
  SDL_AudioSpec spec{};
  if (SDL_GetDefaultAudioInfo(&device, &spec, 0) != 0) device = nullptr;
  note("audio: sound device found: %s (%s), %d Hz, %d channels", device ? device : "the default output",
       driver ? driver : "SDL", frequency, channels);
  SDL_free(device);
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::SdlAudio() {
  int allocated = g_mix.AllocateChannels(kChannels);
  channelOwner_.assign(static_cast<size_t>(allocated), 0);
  channelLoops_.assign(static_cast<size_t>(allocated), false);
}

SdlAudio::~SdlAudio() {
  g_mix.HaltChannel(-1);
  g_mix.HaltMusic();
  if (music_) g_mix.FreeMusic(music_);
  for (auto& [path, chunk] : chunks_)
    if (chunk) g_mix.FreeChunk(chunk);
  g_mix.CloseAudio();
  g_mix.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::playMusic(const std::string& path, bool loop) {
  stopMusic();
  // The decoder plays damaged MP3 data as noise without a word, so it is
  // looked at first.
  if (std::string why = engine::checkMp3File(path); !why.empty()) {
    lastError_ = "cannot be decoded: " + why;
    return false;
  }
  music_ = g_mix.LoadMUS(path.c_str());
  if (!music_) {
    lastError_ = Mix_GetError();
    return false;
  }
  if (g_mix.PlayMusic(music_, loop ? -1 : 1) != 0) {
    lastError_ = Mix_GetError();
    stopMusic();
    return false;
  }
  g_mix.ResumeMusic();  // a pause of the previous music must not carry over
  return true;
}

void SdlAudio::pauseMusic() { g_mix.PauseMusic(); }

void SdlAudio::resumeMusic() { g_mix.ResumeMusic(); }

void SdlAudio::stopMusic() {
  g_mix.HaltMusic();
  if (music_) g_mix.FreeMusic(music_);
  music_ = nullptr;
}

bool SdlAudio::musicActive() const { return music_ && g_mix.PlayingMusic() != 0; }

Mix_Chunk* SdlAudio::chunkFor(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) {
    if (!it->second) lastError_ = chunkErrors_[path];
    return it->second;
  }
  std::string damaged = engine::checkMp3File(path);
  Mix_Chunk* chunk = damaged.empty() ? g_mix.LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1) : nullptr;
  if (!damaged.empty()) Mix_SetError("cannot be decoded: %s", damaged.c_str());
  if (!chunk) {
    lastError_ = Mix_GetError();
    chunkErrors_[path] = lastError_;
  }
  chunks_[path] = chunk;
  return chunk;
}

int SdlAudio::playEffect(const std::string& path, bool loop) {
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return 0;
  int channel = g_mix.PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: the oldest one-shot effect gives way.
    int oldest = -1;
    for (size_t c = 0; c < channelOwner_.size(); ++c)
      if (!channelLoops_[c] && (oldest < 0 || channelOwner_[c] < channelOwner_[size_t(oldest)])) oldest = int(c);
    if (oldest >= 0) {
      g_mix.HaltChannel(oldest);
      channel = g_mix.PlayChannel(oldest, chunk, loop ? -1 : 0);
    }
  }
  if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
    lastError_ = Mix_GetError();
    return 0;
  }
  int handle = nextHandle_++;
  channelOwner_[static_cast<size_t>(channel)] = handle;
  channelLoops_[static_cast<size_t>(channel)] = loop;
  return handle;
}

void SdlAudio::stopEffect(int handle) {
  // A channel whose owner changed belongs to a newer effect: leave it alone.
  for (size_t channel = 0; channel < channelOwner_.size(); ++channel) {
    if (channelOwner_[channel] != handle) continue;
    g_mix.HaltChannel(static_cast<int>(channel));
    channelOwner_[channel] = 0;
  }
}

void SdlAudio::pauseEffects() {
  // SDL2_mixer marks a paused channel with the current SDL tick count, so a
  // pause in the very first millisecond after SDL started would not stick.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
  g_mix.Pause(-1);
}

void SdlAudio::resumeEffects() { g_mix.Resume(-1); }

void SdlAudio::setEffectsVolume(float volume) { g_mix.Volume(-1, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f)); }

}  // namespace platform
