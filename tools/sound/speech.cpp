// Spoken praise and greetings, voiced by Festival with the CMU "slt" HTS
// voice (a clear American female voice). Festival runs once, as a separate
// program, on a small script that speaks every line into a WAV file of a
// scratch folder; the lines are then read back, cut to their words and
// brought to 44.1 kHz. The voice keeps its own pitch, only the cheers
// climb a little towards their end: voices shifted as a whole, or climbing
// far, were harder to understand. The HTS voice is a statistical model
// without any randomness, so the same text always gives the same samples.
#include "speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace snd {
namespace fs = std::filesystem;
namespace {

#ifdef BLOOM_FESTIVAL
constexpr const char* kFestival = BLOOM_FESTIVAL;
#else
constexpr const char* kFestival = "festival";
#endif
constexpr const char* kVoice = "voice_cmu_us_slt_arctic_hts";

std::string schemeString(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o + "\"";
}

// A scratch folder that removes itself.
struct ScratchDir {
  fs::path path;
  ScratchDir() {
    std::string tmpl = (fs::temp_directory_path() / "bloom-speech-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder for the voices");
    path = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void runFestival(const fs::path& script) {
  const std::string prog = kFestival, batch = "--batch", file = script.string();
  char* argv[] = {const_cast<char*>(prog.c_str()), const_cast<char*>(batch.c_str()), const_cast<char*>(file.c_str()),
                  nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int err = posix_spawnp(&pid, prog.c_str(), &fa, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&fa);
  if (err != 0)
    throw std::runtime_error("cannot start " + prog + " (" + std::strerror(err) +
                             "): install festival and festvox-us-slt-hts (scripts/setup.sh)");
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("lost the festival process");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("festival could not speak the lines with " + std::string(kVoice) +
                             ": is festvox-us-slt-hts installed? (scripts/setup.sh)");
}

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads a 16-bit mono PCM WAV file; returns samples and their rate.
Buffer readWav(const fs::path& p, int& rate) {
  std::ifstream f(p, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::string what = "festival's " + p.filename().string();
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4))
    throw std::runtime_error(what + " is not a WAV file");
  rate = 0;
  int channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    const uint32_t len = le32(d.data() + at + 4);
    const unsigned char* body = d.data() + at + 8;
    if (len > d.size() - at - 8) throw std::runtime_error(what + " is cut short");
    if (!std::memcmp(d.data() + at, "fmt ", 4) && len >= 16) {
      if (le16(body) != 1) throw std::runtime_error(what + " is not plain PCM");
      channels = le16(body + 2);
      rate = static_cast<int>(le32(body + 4));
      bits = le16(body + 14);
    } else if (!std::memcmp(d.data() + at, "data", 4)) {
      if (channels != 1 || bits != 16 || rate <= 0) throw std::runtime_error(what + " is not 16-bit mono");
      Buffer b(len / 2);
      for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<int16_t>(le16(body + 2 * i)) / 32768.f;
      return b;
    }
    at += 8 + len + (len & 1);
  }
  throw std::runtime_error(what + " holds no samples");
}

// Band-limited resampling with a Blackman-windowed sinc: `in` is taken to be
// sampled at inRate and is returned at kRate. With a rise, the line is read
// ever faster towards its end, so that its pitch climbs, mostly on the last
// word, by that many semitones, as a cheer does.
Buffer resample(const Buffer& in, double inRate, double riseSemitones = 0) {
  const double base = inRate / kRate;  // input samples per output sample at the start
  const int half = 32;                 // taps each side
  const long n = static_cast<long>(in.size());
  Buffer out;
  out.reserve(static_cast<size_t>(n / base) + 1);
  for (double t = 0; t <= n - 1;) {
    const double along = t / n;  // most of the climb on the last word
    const double step = base * std::pow(2.0, riseSemitones * along * along / 12.0);
    const double fc = 0.95 * std::min(1.0, 1.0 / step);  // cut-off, in input Nyquists
    const long c = static_cast<long>(std::floor(t));
    double acc = 0;
    for (long j = c - half + 1; j <= c + half; ++j) {
      if (j < 0 || j >= n) continue;
      const double x = t - j;
      const double w = 0.42 + 0.5 * std::cos(kPi * x / half) + 0.08 * std::cos(kTwoPi * x / half);
      const double a = kPi * fc * x;
      const double s = std::fabs(a) < 1e-9 ? 1.0 : std::sin(a) / a;
      acc += in[j] * fc * s * w;
    }
    out.push_back(static_cast<float>(acc));
    t += step;
  }
  return out;
}

// Cuts the pauses the synthesiser leaves around a line: the words start
// 10 ms in and the last one rings out for 60 ms, then the fades.
Buffer trim(const Buffer& b) {
  const int win = samples(0.005);
  std::vector<double> e;
  for (size_t s = 0; s < b.size(); s += win) {
    double acc = 0;
    size_t k = s;
    for (; k < b.size() && k < s + win; ++k) acc += double(b[k]) * b[k];
    e.push_back(std::sqrt(acc / double(k - s)));
  }
  double mx = 0;
  for (double v : e) mx = std::max(mx, v);
  const double thr = mx * 0.01;  // 40 dB under the loudest moment
  long first = 0, last = static_cast<long>(e.size()) - 1;
  while (first < last && e[first] < thr) ++first;
  while (last > first && e[last] < thr) --last;
  long from = std::max(0L, first * win - samples(0.01));
  long to = std::min(static_cast<long>(b.size()), (last + 1) * win + samples(0.06));
  return Buffer(b.begin() + from, b.begin() + to);
}

}  // namespace

std::vector<SpeechDef> speechDefs() {
  // A little quicker than the voice's own pace, which sounds livelier; the
  // cheers climb two semitones towards their end, the greetings stay level.
  // A steeper climb (seven semitones) was no longer understood: the climb
  // comes from reading the line faster, which moves the voice's formants
  // too. Each cheer keeps the pace at which a speech recogniser still hears
  // its words (the asset tests check it). osum is a second take on the
  // praise so that the two praise columns do not share every line; a lone
  // "Wow!" was heard as "well".
  constexpr double kCheer = 2.0;  // semitones by the end of the last word
                                  // clang-format off
    return {
        {"awesome.mp3", "Classes/LevelFrame.cpp", "Awesome!", 1.1, kCheer},
        {"osum.mp3", "Classes/LevelFrame.cpp", "Super awesome!", 1.05, kCheer},
        {"fantastic.mp3", "Classes/LevelFrame.cpp", "Fantastic!", 1.05, kCheer},
        {"excellent.mp3", "Classes/LevelFrame.cpp", "Excellent!", 1.05, kCheer},
        {"gorges.mp3", "Classes/LevelFrame.cpp", "Gorgeous!", 1.05, kCheer},
        {"marvelous.mp3", "Classes/LevelFrame.cpp", "Marvelous!", 1.05, kCheer},
        {"wow.mp3", "Classes/LevelFrame.cpp", "Wow! Amazing!", 1.05, kCheer},
        {"wonderful.mp3", "Classes/LevelFrame.cpp", "Wonderful!", 1.05, kCheer},
        {"spa_sound.mp3", "Classes/LevelFrame.cpp", "Welcome to the spa!", 1.05, 0},
        {"makeup_sound.mp3", "Classes/LevelFrame.cpp", "Let's do your makeup!", 1.05, 0},
    };
                                  // clang-format on
}

std::vector<Buffer> speakAll(const std::vector<SpeechDef>& defs) {
  ScratchDir dir;
  std::ostringstream scm;
  scm << "(" << kVoice << ")\n"
      << "(set! bloom_base_params hts_engine_params)\n";
  for (size_t i = 0; i < defs.size(); ++i) {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.4f", defs[i].speed);
    const std::string wav = (dir.path / ("line" + std::to_string(i) + ".wav")).string();
    scm << "(set! hts_engine_params (append bloom_base_params (list (list \"-r\" " << speed << "))))\n"
        << "(let ((u (Utterance Text " << schemeString(defs[i].text) << ")))\n"
        << "  (utt.synth u)\n"
        << "  (utt.save.wave u " << schemeString(wav) << " 'riff))\n";
  }
  const fs::path script = dir.path / "lines.scm";
  {
    std::ofstream f(script);
    f << scm.str();
    if (!f) throw std::runtime_error("cannot write the voice script");
  }
  runFestival(script);

  std::vector<Buffer> out;
  for (size_t i = 0; i < defs.size(); ++i) {
    int rate = 0;
    Buffer raw = readWav(dir.path / ("line" + std::to_string(i) + ".wav"), rate);
    if (raw.empty()) throw std::runtime_error("festival said nothing for " + defs[i].name);
    Buffer b = trim(resample(raw, rate));
    if (defs[i].rise != 0) b = resample(b, kRate, defs[i].rise);
    Biquad hp = Biquad::highpass(90);
    filterLinear(b, hp);
    edgeFade(b, 0.005, 0.03);
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace snd
