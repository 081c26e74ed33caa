/*
 * Turns the command line into an Options value or one error message, and prints the help from the
 * same data. A single table holds each option's name, value word, meaning and check; parseOptions
 * looks words up in it and helpText lays it out, so a new entry serves both. A check returns an
 * empty string when it accepts the value and a reason otherwise, and it stores the value only
 * after accepting it. Parsing stops at the first error.
 */
#include "platform/desktop/Options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

namespace platform {

namespace {

constexpr const char* kVersion = BLOOM_VERSION;

// A whole number written in decimal digits only (no sign, no spaces).
bool wholeNumber(const std::string& text, unsigned long long limit, unsigned long long& out) {
  // Twenty digits is the length of the largest 64-bit value, 18446744073709551615. A larger number
  // of the same length passes here and is caught through errno below.
  if (text.empty() || text.size() > 20) return false;
  // Checked before strtoull, which would itself accept leading spaces and a sign and would turn
  // "-1" into a huge number.
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // strtoull sets errno on overflow but does not clear it on success, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  out = std::strtoull(text.c_str(), nullptr, 10);
  // The limit itself is allowed. `out` is already written when the number is over it, so callers
  // may use it only after true.
  return errno == 0 && out <= limit;
}

using Check = std::function<std::string(const std::string& value, Options& o)>;

// For a switch `apply` gets an empty value and ignores it. parseOptions puts the option's name
// before the returned reason, so the reason need not repeat it.
struct Option {
  const char* name;
  const char* value;  // nullptr: a switch without a value
  const char* meaning;
  Check apply;
};

// Numbers are read up to ten times the largest side, 81920, so that 9000x9000 is told it is too
// large instead of badly written. Beyond that, as in 100000x500, the message is the one about the
// form.
std::string setSize(const std::string& v, Options& o) {
  // The split is at the first 'x'; in "768x1024x2" the height becomes "1024x2", which fails the
  // digits check, and "x1024" fails on its empty width.
  const size_t x = v.find('x');
  unsigned long long w = 0, h = 0;
  if (x == std::string::npos || !wholeNumber(v.substr(0, x), kMaxSide * 10ull, w) ||
      !wholeNumber(v.substr(x + 1), kMaxSide * 10ull, h))
    return "\"" + v + "\" is not WIDTHxHEIGHT in pixels (for example 768x1024)";
  if (w < kMinWidth || h < kMinHeight)
    return "\"" + v + "\" is too small (at least " + std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight) + ")";
  if (w > kMaxSide || h > kMaxSide)
    return "\"" + v + "\" is too large (at most " + std::to_string(kMaxSide) + " on a side)";
  o.width = int(w), o.height = int(h);
  return {};
}

std::string setSeed(const std::string& v, Options& o) {
  unsigned long long n = 0;
  if (!wholeNumber(v, std::numeric_limits<uint32_t>::max(), n))
    return "\"" + v + "\" is not a whole number from 0 to 4294967295";
  o.seed = uint32_t(n);
  return {};
}

// 0 is refused because Options::driven() counts any value from 0 up as a monkey run.
std::string setMonkey(const std::string& v, Options& o) {
  unsigned long long n = 0;
  if (!wholeNumber(v, std::numeric_limits<long>::max(), n) || n < 1)
    return "\"" + v + "\" is not a number of events (1 or more)";
  o.monkey = long(n);
  return {};
}

// 0 passes wholeNumber but is refused here, since in Options it stands for the title screen.
std::string setStart(const std::string& v, Options& o) {
  unsigned long long n = 0;
  if (!wholeNumber(v, 5, n) || n < 1) return "\"" + v + "\" is not a level from 1 to 5";
  o.start = int(n);
  return {};
}

// "-" is accepted without a look at the disk, even if a directory has that name. A file that does
// not exist passes too; the error_code overload keeps a failed lookup from throwing.
std::string setScript(const std::string& v, Options& o) {
  std::error_code ec;
  if (v != "-" && std::filesystem::is_directory(v, ec)) return "\"" + v + "\" is a directory, not a script file";
  o.script = v;
  return {};
}

// Only the form is checked, not whether there are texts for the language: "pt_BR" passes,
// "es.UTF-8" fails on its dot and digit.
std::string setLang(const std::string& v, Options& o) {
  if (v.empty() || v.size() > 16 ||
      v.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-") != std::string::npos)
    return "\"" + v + "\" is not a language code (for example es or pt_BR)";
  o.lang = v;
  return {};
}

// `out` is the Options field to fill. Whether the directory exists is not looked at here.
std::string notEmpty(const std::string& v, std::string& out) {
  if (v.empty()) return "needs a directory, not an empty word";
  out = v;
  return {};
}

// Built on the first call and kept for the whole run, so pointers to its entries stay valid. The
// order here is the order of the help text. The switches' lambdas use the comma operator to set
// their flag and return the empty string that means accepted.
const std::vector<Option>& table() {
  // clang-format off
  static const std::vector<Option> options = {
      {"--help", nullptr, "print this help and exit",
       [](const std::string&, Options& o) { return o.help = true, std::string(); }},
      {"--version", nullptr, "print the version and exit",
       [](const std::string&, Options& o) { return o.version = true, std::string(); }},
      {"--size", "WxH",
       "window size in pixels, any shape from 240x320 to 8192x8192 (default: the largest 3:4 window "
       "that fits the desktop; 576x1024 headless)",
       setSize},
      {"--headless", nullptr, "no window and no sound device; drawing still happens offscreen",
       [](const std::string&, Options& o) { return o.headless = true, std::string(); }},
      {"--data", "DIR", "the writable directory for saved progress and the photo (default ~/.local/share/bloom)",
       [](const std::string& v, Options& o) { return notEmpty(v, o.data); }},
      {"--assets", "DIR",
       "where the pictures, particles and sounds are (default: those installed with the game, else those of the "
       "build)",
       [](const std::string& v, Options& o) { return notEmpty(v, o.assets); }},
      {"--lang", "CODE",
       "the language of the grown-ups' texts (en, es, fr, de, pt_BR, it; default: the system's, else English)",
       setLang},
      {"--seed", "N", "seeds the random generator, so that runs repeat (0 to 4294967295)", setSeed},
      {"--script", "FILE", "plays the commands of FILE headless on a virtual clock, then exits (- reads standard input)",
       setScript},
      {"--shots", "DIR", "where a script's shot pictures go (default: the current directory)",
       [](const std::string& v, Options& o) { return notEmpty(v, o.shots); }},
      {"--monkey", "N", "sends N random taps, drags and back keys headless; exits 0 if nothing broke", setMonkey},
      {"--start", "LEVEL", "begins on level 1 to 5 of the first girl, every level open (nothing of it saved)",
       setStart},
      {"--demo", nullptr, "a small engine demo screen instead of the game",
       [](const std::string&, Options& o) { return o.demo = true, std::string(); }},
      {"--verbose", nullptr, "also print the game's diagnostic lines on standard error (they always go to the log file)",
       [](const std::string&, Options& o) { return o.verbose = true, std::string(); }},
  };
  // clang-format on
  return options;
}

}  // namespace

// Words are applied in order, so a repeated option keeps its last value. On an error, `options`
// still holds what came before it, so callers should look at `error` first. --help and --version
// only set flags, and a bad word after them is still refused.
ParsedOptions parseOptions(const std::vector<std::string>& words) {
  ParsedOptions result;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i], value;
    bool inlineValue = false;
    // The first '=' separates, so "--data=a=b" gives the value "a=b". A word without the leading
    // "--" is left whole and then refused as unknown.
    if (const size_t eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = word.substr(eq + 1);
      word = word.substr(0, eq);
      inlineValue = true;
    }
    const Option* option = nullptr;
    for (const Option& o : table())
      if (word == o.name) option = &o;
    if (!option) {
      result.error = "unknown option \"" + words[i] + "\"";
      return result;
    }
    if (!option->value && inlineValue) {
      result.error = word + " takes no value (\"" + words[i] + "\")";
      return result;
    }
    if (option->value && !inlineValue) {
      if (i + 1 >= words.size()) {
        result.error = word + " needs a value (" + option->value + ")";
        return result;
      }
      // The next word is taken as it is, even with a leading dash, which is what lets "--script -"
      // work. Moving `i` on keeps it from being read as an option.
      value = words[++i];
    }
    if (std::string why = option->apply(value, result.options); !why.empty()) {
      result.error = word + ": " + why;
      return result;
    }
  }
  return result;
}

std::string helpText() {
  std::string text =
      "Usage: bloom [OPTION]...\n"
      "Bloom, a wedding-makeover game for children.\n"
      "Without options it opens the game's window.\n\n";
  // Meanings wrapped at 80 columns beside a column of options.
  constexpr size_t kColumn = 20, kWidth = 80;
  for (const Option& o : table()) {
    std::string line = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    // Pads to column 20 but keeps at least two spaces after a long name. "  --size WxH" has 12
    // characters and gets 8 spaces.
    line.resize(std::max(line.size() + 2, kColumn), ' ');
    std::string word;
    // The added space ends the last word, since the loop below places a word only when it meets a
    // space.
    std::string meaning = std::string(o.meaning) + " ";
    for (char c : meaning) {
      if (c != ' ') {
        word += c;
        continue;
      }
      // The second test holds back the break while the line is still only indent, so a word too
      // long for the width goes on that line instead of leaving a blank one before it.
      if (line.size() + word.size() > kWidth && line.find_first_not_of(' ') != std::string::npos) {
        // Each word is added with a space after it, so the line is cut back to its last visible
        // character.
        text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
        line.assign(kColumn, ' ');
      }
      line += word + " ";
      word.clear();
    }
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  text +=
      "\nIn the window the mouse is the finger, Escape or Backspace the back key, and\n"
      "F11 or Alt+Enter switches fullscreen. The log: ~/.local/state/bloom/bloom.log.\n"
      "Exit status: 0 all good; 1 a script's expectation failed; 2 a bad command line\n"
      "or script.\n";
  return text;
}

std::string versionText() { return std::string("bloom ") + kVersion + "\n"; }

}  // namespace platform
