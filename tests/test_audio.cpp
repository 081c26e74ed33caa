// The audio player against a scripted device, and once through SDL2_mixer
// with the dummy driver.
#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "platform/desktop/SdlAudio.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using engine::Audio;
using State = engine::Audio::MusicState;

namespace {

using namespace testing_support;

// A device that plays exactly the paths it was told about.
class FakeBackend : public engine::AudioBackend {
 public:
  // Holds full resolved paths. A test makes a file unplayable by leaving it out of this set.
  std::set<std::string> playable;
  std::vector<std::string> started;  // every path asked for, played or not
  std::string music;
  bool musicOn = false, musicPaused = false;
  int effectsPaused = 0, effectsResumed = 0;
  std::vector<int> stopped;
  // Starts outside the 0 to 1 range, so a volume that never reached the device cannot pass for one
  // that did.
  float volume = -1;
  // Starts at 1 because 0 is the answer for an effect that did not play.
  int nextHandle = 1;

  // A failed start also ends what was playing, since musicOn is overwritten: after P and p, an X
  // leaves the device off and not paused. The loop flag is ignored, so music never ends by itself
  // here; a test ends it by clearing musicOn.
  bool playMusic(const std::string& path, bool) override {
    started.push_back(path);
    musicOn = playable.count(path) > 0;
    musicPaused = false;
    music = musicOn ? path : "";
    return musicOn;
  }
  void pauseMusic() override { musicPaused = true; }
  void resumeMusic() override { musicPaused = false; }
  void stopMusic() override { musicOn = musicPaused = false; }
  // Paused music still counts as active.
  bool musicActive() const override { return musicOn; }
  int playEffect(const std::string& path, bool) override {
    started.push_back(path);
    // A failed play uses up no handle, so the handles of played effects run 1, 2, 3 without gaps.
    return playable.count(path) ? nextHandle++ : 0;
  }
  // Records whatever handle arrives, 0 included, so a test can see which calls the player held
  // back.
  void stopEffect(int handle) override { stopped.push_back(handle); }
  void pauseEffects() override { ++effectsPaused; }
  void resumeEffects() override { ++effectsResumed; }
  void setEffectsVolume(float v) override { volume = v; }
  std::string lastError() const override { return "unrecognized audio format"; }
};

// A player wired to a FakeBackend, with the device still reachable for scripting and inspection.
struct Player {
  // Not owned: the unique_ptr inside audio deletes it, so it must not be used once audio has gone.
  FakeBackend* device;
  Audio audio;
  // Delegates so that the new device has a name, which the other constructor needs twice.
  Player() : Player(new FakeBackend) {}
  explicit Player(FakeBackend* d) : device(d), audio(std::unique_ptr<engine::AudioBackend>(d)) {
    audio.setAssetRoot("/assets");
    // gone.mp3 is left out on purpose: it stands for the file that cannot be played.
    device->playable = {"/assets/BG.mp3", "/assets/tap.mp3", "/assets/brush.mp3"};
  }
};

}  // namespace

TEST(Audio, EffectsVolumeIsClampedToZeroToOne) {
  struct Case {
    float asked, expected;
  };
  // NaN compares false with every number, so a clamp made of plain comparisons can let it through.
  // It has to come out as 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{5.0f, 1.0f}, Case{1.0f, 1.0f}, Case{0.25f, 0.25f}, Case{0.0f, 0.0f}, Case{-3.0f, 0.0f},
                        Case{nan, 0.0f}, Case{inf, 1.0f}}) {
    SCOPED_TRACE(c.asked);
    Player p;
    p.audio.setEffectsVolume(c.asked);
    // Both the player's own value and the one handed to the device are checked. Exact comparison
    // is fine, as 0, 0.25 and 1 have exact float values.
    EXPECT_EQ(p.audio.effectsVolume(), c.expected);
    EXPECT_EQ(p.device->volume, c.expected);
  }
}

// Each step is one call: P play BG.mp3 looping, O play BG.mp3 once, X play a
// missing file, p pause, r resume, s stop, E the non-looping music ends.
TEST(Audio, MusicStateMachine) {
  struct Case {
    const char* steps;
    State expected;
  };
  // clang-format off
  const Case cases[] = {
      {"", State::Stopped},      {"P", State::Playing},      {"Pp", State::Paused},
      {"Ppr", State::Playing},   {"Ppp", State::Paused},     {"Pr", State::Playing},
      {"p", State::Stopped},     {"r", State::Stopped},      {"Ps", State::Stopped},
      {"Psr", State::Stopped},   {"Psp", State::Stopped},    {"PpP", State::Playing},
      {"PpX", State::Stopped},   {"X", State::Stopped},      {"Xr", State::Stopped},
      {"OE", State::Stopped},    {"OEr", State::Stopped},    {"OpEr", State::Stopped},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Player p;
    // The empty string makes no call at all, which checks the state of a fresh player.
    for (const char* s = c.steps; *s; ++s) {
      switch (*s) {
        case 'P': p.audio.playBackgroundMusic("BG.mp3", true); break;
        case 'O': p.audio.playBackgroundMusic("BG.mp3", false); break;
        case 'X': p.audio.playBackgroundMusic("gone.mp3", true); break;
        case 'p': p.audio.pauseBackgroundMusic(); break;
        case 'r': p.audio.resumeBackgroundMusic(); break;
        case 's': p.audio.stopBackgroundMusic(); break;
        // Ends the music behind the player's back, as when a file runs out. No call tells the
        // player, so musicState has to notice it from the device; in OpEr even a resume after the
        // end must leave it Stopped.
        case 'E': p.device->musicOn = false; break;
      }
    }
    EXPECT_EQ(p.audio.musicState(), c.expected);
    // The device is in the state the player reports.
    const bool playing = p.device->musicOn && !p.device->musicPaused;
    // With musicOn false both flags are false, whatever musicPaused says, so a Stopped case
    // demands a device that is really off.
    const bool paused = p.device->musicOn && p.device->musicPaused;
    EXPECT_EQ(playing, c.expected == State::Playing);
    EXPECT_EQ(paused, c.expected == State::Paused);
  }
  EXPECT_STREQ(engine::toString(State::Playing), "playing");
  EXPECT_STREQ(engine::toString(State::Paused), "paused");
  EXPECT_STREQ(engine::toString(State::Stopped), "stopped");
}

TEST(Audio, EffectHandlesStopTheirOwnEffect) {
  Player p;
  const int loop = p.audio.playEffect("brush.mp3", true);
  const int once = p.audio.playEffect("tap.mp3");
  EXPECT_GT(loop, 0);
  EXPECT_GT(once, 0);
  // The fake hands out 1 and 2 here; equal handles would make it impossible to stop one effect and
  // leave the other.
  EXPECT_NE(loop, once);
  EXPECT_EQ(p.audio.playEffect("gone.mp3"), 0);

  p.audio.stopEffect(loop);
  p.audio.stopEffect(0);  // what a failed play returned
  // The fake would have recorded a 0, so this exact list shows that the player dropped that call
  // itself.
  EXPECT_EQ(p.device->stopped, std::vector<int>{loop});

  p.audio.pauseAllEffects();
  p.audio.resumeAllEffects();
  EXPECT_EQ(p.device->effectsPaused, 1);
  EXPECT_EQ(p.device->effectsResumed, 1);
}

TEST(Audio, FileNamesResolveAgainstTheAssetRoot) {
  struct Case {
    const char *root, *file, *path;
  };
  // A trailing slash on the root must not be doubled, an absolute name ignores the root, and an
  // empty root leaves the name relative instead of putting a slash before it.
  for (const Case& c : {Case{"/assets", "tap.mp3", "/assets/tap.mp3"}, Case{"/assets/", "tap.mp3", "/assets/tap.mp3"},
                        Case{"/assets", "/elsewhere/tap.mp3", "/elsewhere/tap.mp3"}, Case{"", "tap.mp3", "tap.mp3"}}) {
    SCOPED_TRACE(c.file);
    Player p;
    p.audio.setAssetRoot(c.root);
    p.audio.playEffect(c.file);
    // The fake notes a path before looking it up, so the last two cases work although their paths
    // are not playable.
    EXPECT_EQ(p.device->started, std::vector<std::string>{c.path});
  }
}

TEST(Audio, CountsOnlyWhatPlayedAndLogsEachBadFileOnce) {
  TempDir dir;
  Player p;
  p.audio.setAssetRoot(dir.path());
  for (const char* name : {"BG.mp3", "tap.mp3", "broken.mp3"}) {
    // The content does not matter to the fake. The files exist so that the player can tell a
    // present but unplayable file from a missing one.
    std::ofstream(dir.path() + "/" + name) << "x";
  }
  // broken.mp3 is on the disk but not in this set, so the device refuses it.
  p.device->playable = {dir.path() + "/BG.mp3", dir.path() + "/tap.mp3"};

  LogCapture log;
  p.audio.playBackgroundMusic("BG.mp3", true);
  p.audio.pauseBackgroundMusic();
  p.audio.resumeBackgroundMusic();  // resuming is not a new start
  // Each bad file is asked for three times, so a log line per failure would give six lines where
  // two are expected.
  for (int i = 0; i < 3; ++i) {
    p.audio.playEffect("tap.mp3");
    p.audio.playEffect("gone.mp3");
    p.audio.playEffect("broken.mp3", true);
  }
  // The same missing file, now as music: having been logged as an effect, it must not be logged
  // again.
  p.audio.playBackgroundMusic("gone.mp3", true);

  EXPECT_EQ(p.audio.playCount("BG.mp3"), 1);
  EXPECT_EQ(p.audio.playCount("tap.mp3"), 3);
  EXPECT_EQ(p.audio.playCount("gone.mp3"), 0);
  EXPECT_EQ(p.audio.playCount("broken.mp3"), 0);
  // Only BG.mp3 and tap.mp3 have entries. A failed play leaves none, not even with a zero, and
  // neither do the playCount queries above.
  EXPECT_EQ(p.audio.playCounts().size(), 2u);

  // Fatal, because the lines are indexed next. They come in the order of the first failures:
  // gone.mp3, then broken.mp3.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("gone.mp3"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("is missing"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("broken.mp3"), std::string::npos) << log.lines[1];
  EXPECT_NE(log.lines[1].find("unrecognized audio format"), std::string::npos) << log.lines[1];
}

// The device opens once the game's first frame is shown: what was asked of
// the player before it came starts with it, in the state it was asked into.
// Steps as above, plus e a one-shot effect, l a looping one, z the effects
// paused and v the volume set to a half; the device plays every file but
// gone.mp3.
TEST(Audio, WhatIsAskedBeforeTheDeviceComesStartsWithIt) {
  struct Case {
    const char* steps;
    // The two differ for X alone: before the device comes nobody knows that the file cannot play,
    // so the music counts as Playing until the start fails.
    State before, after;
    std::vector<std::string> started;  // what the device is asked to play when it comes
    bool effectsPaused;
  };
  const std::string bg = "/assets/BG.mp3", tap = "/assets/tap.mp3", gone = "/assets/gone.mp3";
  // clang-format off
  const Case cases[] = {
      {"",     State::Stopped, State::Stopped, {},         false},
      {"P",    State::Playing, State::Playing, {bg},       false},
      {"Pp",   State::Paused,  State::Paused,  {bg},       false},
      {"Ppr",  State::Playing, State::Playing, {bg},       false},
      {"Ps",   State::Stopped, State::Stopped, {},         false},
      {"PsP",  State::Playing, State::Playing, {bg},       false},
      {"X",    State::Playing, State::Stopped, {gone},     false},
      {"ee",   State::Stopped, State::Stopped, {tap, tap}, false},
      {"l",    State::Stopped, State::Stopped, {},         false},
      {"Pezv", State::Playing, State::Playing, {bg, tap},  true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Audio audio;
    audio.setAssetRoot("/assets");
    // Sets a player that is still waiting apart from one without a device. Without this call the
    // requests below would be dropped and the music would stay Stopped.
    audio.awaitDevice();
    EXPECT_TRUE(audio.awaitingDevice());
    LogCapture log;
    for (const char* s = c.steps; *s; ++s) {
      switch (*s) {
        case 'P': audio.playBackgroundMusic("BG.mp3", true); break;
        case 'X': audio.playBackgroundMusic("gone.mp3", true); break;
        case 'p': audio.pauseBackgroundMusic(); break;
        case 'r': audio.resumeBackgroundMusic(); break;
        case 's': audio.stopBackgroundMusic(); break;
        // The effect is remembered, yet the answer is 0: there is no device to give a handle, so
        // the caller cannot stop it later.
        case 'e': EXPECT_EQ(audio.playEffect("tap.mp3"), 0); break;
        case 'l': EXPECT_EQ(audio.playEffect("brush.mp3", true), 0) << "a loop waits for no device"; break;
        case 'z': audio.pauseAllEffects(); break;
        case 'v': audio.setEffectsVolume(0.5f); break;
      }
    }
    EXPECT_EQ(audio.musicState(), c.before);
    EXPECT_TRUE(audio.playCounts().empty()) << "nothing has played yet";

    auto* device = new FakeBackend;
    // Scripted before deviceReady, because the remembered starts are made inside that call.
    device->playable = {bg, tap, "/assets/brush.mp3"};
    audio.deviceReady(std::unique_ptr<engine::AudioBackend>(device));
    EXPECT_FALSE(audio.awaitingDevice());
    // The order counts too: for Pezv the music comes first, then the effect.
    EXPECT_EQ(device->started, c.started);
    EXPECT_EQ(audio.musicState(), c.after);
    EXPECT_EQ(device->musicOn && device->musicPaused, c.after == State::Paused);
    EXPECT_EQ(device->effectsPaused, c.effectsPaused ? 1 : 0);
    // Holds for the cases without v as well, so the player must pass its volume on even when
    // nobody has set one; the fake would otherwise still show -1.
    EXPECT_EQ(device->volume, audio.effectsVolume());
    int played = 0;
    // The comparison adds 1 for a playable path and 0 for gone.mp3: ee gives 2, X gives 0.
    for (const std::string& path : c.started) played += path != gone;
    int counted = 0;
    for (const auto& [file, n] : audio.playCounts()) counted += n;
    EXPECT_EQ(counted, played);
    // Only X changes state when the device comes, so only X may log. The dropped loop of case l
    // stays silent.
    EXPECT_EQ(log.lines.size(), c.after == c.before ? 0u : 1u) << "a music that cannot play is said once";
    // Afterwards the player is as one that had its device from the start.
    EXPECT_GT(audio.playEffect("brush.mp3", true), 0);
  }
}

TEST(Audio, WhenNoDeviceComesWhatWasAskedIsDroppedSilently) {
  Audio audio;
  audio.awaitDevice();
  LogCapture log;
  audio.playBackgroundMusic("BG.mp3", true);
  audio.playEffect("tap.mp3");
  // A null device ends the waiting: no device will come, and what was remembered goes.
  audio.deviceReady(nullptr);
  EXPECT_FALSE(audio.awaitingDevice());
  EXPECT_EQ(audio.musicState(), State::Stopped);
  // A resume must not bring the dropped music back.
  audio.resumeBackgroundMusic();
  EXPECT_EQ(audio.musicState(), State::Stopped);
  // From here on an effect is refused for good, not remembered for later.
  EXPECT_EQ(audio.playEffect("tap.mp3"), 0);
  EXPECT_TRUE(audio.playCounts().empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST(Audio, WithoutADeviceNothingPlays) {
  Audio audio;
  LogCapture log;
  audio.playBackgroundMusic("BG.mp3", true);
  audio.pauseBackgroundMusic();
  audio.resumeBackgroundMusic();
  EXPECT_EQ(audio.musicState(), State::Stopped);
  EXPECT_EQ(audio.playEffect("tap.mp3", true), 0);
  // No effect was ever started, so this handle belongs to nothing. This call and the next two have
  // no result to check; they only have to return without a device behind them.
  audio.stopEffect(1);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.setEffectsVolume(5.0f);
  // The clamp is the player's own work and needs no device.
  EXPECT_EQ(audio.effectsVolume(), 1.0f);
  EXPECT_TRUE(audio.playCounts().empty());
  EXPECT_TRUE(log.lines.empty());
}

namespace {

// A 16-bit mono 44100 Hz sine tone as a WAV file.
void writeToneWav(const std::string& path, double seconds) {
  // For 0.2 seconds this gives 8820 samples, and so 17640 bytes of sound.
  const uint32_t rate = 44100, samples = static_cast<uint32_t>(rate * seconds);
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  // Writes the value as it lies in memory. WAV fields are little-endian, so the helper relies on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the format chunk and 8 of the
  // data chunk's header make 36, then the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);  // bytes per second
  u16(2);         // bytes per frame
  u16(16);        // bits per sample
  out.write("data", 4);
  u32(dataBytes);
  // The amplitude of 8000 stays well inside 16 bits. The value goes through int16_t first, since
  // converting a negative double straight to an unsigned type is undefined.
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

}  // namespace

TEST(SdlAudio, PlaysWavAndMp3ThroughTheDummyDriver) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir dir;
  writeToneWav(dir.path() + "/tone.wav", 0.2);
  std::ofstream(dir.path() + "/junk.wav") << "this is not a sound at all";
  // True only if the encoder ran successfully and its file is there; otherwise the MP3 part is
  // left out.
  const bool haveMp3 =
      std::system(("lame --quiet '" + dir.path() + "/tone.wav' '" + dir.path() + "/tone.mp3' 2>/dev/null").c_str()) ==
          0 &&
      fs::exists(dir.path() + "/tone.mp3");

  std::unique_ptr<platform::SdlAudio> device = platform::SdlAudio::open();
  ASSERT_TRUE(device) << "the dummy driver always opens";
  Audio audio(std::move(device));
  audio.setAssetRoot(dir.path());
  LogCapture log;

  // A stale handle must not stop the effect that later took its channel.
  const int first = audio.playEffect("tone.wav", true);
  ASSERT_GT(first, 0);
  // Channel -1 asks about all channels, so this is the number of effects sounding. The tone lasts
  // only 0.2 seconds, so it has to loop to be still playing here.
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 0);
  const int second = audio.playEffect("tone.wav", true);
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  audio.stopEffect(first);
  // The second effect goes on, since the first handle belongs to an effect already stopped.
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.pauseAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio.resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 0);
  audio.stopEffect(second);
  EXPECT_EQ(Mix_Playing(-1), 0);

  audio.setEffectsVolume(5.0f);
  // A volume of -1 only asks and changes nothing.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  audio.setEffectsVolume(0.0f);
  EXPECT_EQ(Mix_Volume(0, -1), 0);

  audio.playBackgroundMusic("tone.wav", true);
  EXPECT_EQ(audio.musicState(), State::Playing);
  audio.pauseBackgroundMusic();
  EXPECT_EQ(audio.musicState(), State::Paused);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio.resumeBackgroundMusic();
  EXPECT_EQ(audio.musicState(), State::Playing);
  EXPECT_EQ(Mix_PausedMusic(), 0);

  EXPECT_EQ(audio.playEffect("junk.wav"), 0);
  EXPECT_EQ(audio.playEffect("junk.wav"), 0);
  EXPECT_EQ(audio.playEffect("absent.wav"), 0);
  // Three failures but two bad files, hence two lines.
  EXPECT_EQ(log.lines.size(), 2u);

  if (haveMp3) {
    // Paused first, so that the new start has to clear the pause as well as change the file.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("tone.mp3", true);  // replaces paused music
    EXPECT_EQ(audio.musicState(), State::Playing);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_GT(audio.playEffect("tone.mp3"), 0);
    // Once as music and once as an effect: both kinds go into the same count.
    EXPECT_EQ(audio.playCount("tone.mp3"), 2);
  }
  audio.stopBackgroundMusic();
  EXPECT_EQ(audio.musicState(), State::Stopped);
  EXPECT_EQ(Mix_PlayingMusic(), 0);

  // Two looping effects and one start as music; resuming does not count.
  EXPECT_EQ(audio.playCount("tone.wav"), 3);
  EXPECT_EQ(audio.playCount("junk.wav"), 0);
  EXPECT_EQ(log.lines.size(), 2u) << (log.lines.empty() ? "" : log.lines.back());
  // Comes last because the skip returns from the test, and everything that needs no MP3 has been
  // checked by then.
  if (!haveMp3) GTEST_SKIP() << "lame is not installed: MP3 decoding not checked";
}
