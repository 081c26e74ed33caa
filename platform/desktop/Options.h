#pragma once
// The command line of the bloom program: what each option means, how its
// value is checked, and the texts of --help and --version. A bad option or
// value is refused with a message that names the word that is wrong.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Options {
  bool headless = false, demo = false, verbose = false;
  bool help = false, version = false;
  int width = 0, height = 0;  // 0: the default shape
  std::string data, script, shots = ".", assets;
  std::string lang;  // the grown-ups' language as given (empty: the system's)
  uint32_t seed = 1;
  long monkey = -1;  // -1: no monkey
  int start = 0;     // 1..5: begin on that level screen; 0: the title
  // A script or the monkey plays: virtual clock, headless, nothing shown.
  bool driven() const { return !script.empty() || monkey >= 0; }
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
};

// Window sizes the game accepts, in pixels.
constexpr int kMinWidth = 240, kMinHeight = 320, kMaxSide = 8192;

// Reads the words after the program's name ("--size 768x1024" or "--size=768x1024").
ParsedOptions parseOptions(const std::vector<std::string>& words);
// Every option with a line of meaning (for --help, on standard output).
std::string helpText();
std::string versionText();

}  // namespace platform
