/*
 * Turns script text into checked commands and plays them on a Harness, or drives the Harness with
 * random input instead. parseScript splits each line into words and tests them against two tables
 * of shapes; runScript then indexes and converts those words without testing them again, so it
 * must be given only commands that passed the parser. Playing stops at the first problem, and the
 * outcome carries exit code 1 with the line's number and text. runMonkey uses no script: its seed
 * decides the events.
 */
#include "platform/Script.h"

#include <stb_image.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/Audio.h"
#include "engine/Renderer.h"
#include "engine/Store.h"
#include "platform/Harness.h"
#include "platform/HostDialogs.h"

namespace platform {

namespace {

// Each command with the number of words it takes after its name (min, max).
struct Shape {
  int min, max;
};

// A new command needs an entry here and a branch in runScript, which passes over a name it has no
// branch for without an error. The table is built on the first call and shared afterwards.
const std::map<std::string, Shape>& commandShapes() {
  // clang-format off
  static const std::map<std::string, Shape> shapes = {
      {"wait", {1, 1}},       {"down", {2, 2}},       {"move", {2, 2}},  {"up", {2, 2}},
      {"tap", {2, 2}},        {"drag", {5, 5}},       {"back", {0, 0}},  {"background", {0, 0}},
      {"foreground", {0, 0}}, {"shot", {1, 1}},       {"dump", {1, 1}},  {"expect", {2, 5}},
      {"dialogs", {0, 0}},    {"gate", {1, 1}},
  };
  // clang-format on
  return shapes;
}

// These counts leave out both "expect" and the kind: "expect picture a.png x 10 2" has four words
// after "picture", the last being the optional tolerance.
const std::map<std::string, Shape>& expectShapes() {
  // clang-format off
  static const std::map<std::string, Shape> shapes = {
      {"scene", {1, 1}}, {"picture", {3, 4}}, {"var", {2, 2}},   {"key", {2, 2}},
      {"host", {2, 2}},  {"sound", {2, 2}},   {"music", {1, 1}}, {"file", {1, 1}},
      {"dialog", {1, 1}}, {"message", {1, 1}},
  };
  // clang-format on
  return shapes;
}

// A number written out in full: the whole word converts, and the value is
// finite and within what the game's coordinates and times can hold.
bool toDouble(const std::string& s, double& out) {
  if (s.empty() || s.size() > 64) return false;
  char* end = nullptr;
  // strtod sets errno only on failure, so an old ERANGE would otherwise make a good number fail.
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // Conversion has to end at the last character, so "12px" fails. On failure out keeps its old
  // value, which num and real rely on for their zero default.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 1e9) return false;
  out = v;
  return true;
}

bool isNumber(const std::string& s) {
  double v;
  return toDouble(s, v);
}

// A whole number that fits an int.
bool toInt(const std::string& s, int& out) {
  // The longest int, -2147483648, takes 11 characters.
  if (s.empty() || s.size() > 12) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // The range is tested while the value is still a long long, so 3000000000 is refused rather than
  // narrowed to some other int.
  if (end != s.c_str() + s.size() || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  out = int(v);
  return true;
}

bool isWhole(const std::string& s) {
  int v;
  return toInt(s, v);
}

// Longest wait a script may ask for, in seconds of game time.
constexpr double kLongestWait = 24 * 3600;
// The refusal text in checkCommand spells out this number, and likewise the 86400 seconds of
// kLongestWait, so limit and text have to change together.
constexpr int kMostMoves = 100000;

// Splits a line into words; "double quotes" keep spaces; # after a blank starts a comment.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Reached only where a word would begin, so the # in a.png#2 stays part of its word.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      // There is no escape for a quote inside quotes: the next one closes the word.
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) {
        error = "unclosed quote";
        return false;
      }
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
      // A picture number may follow the closing quote: "a b.png"#2
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    // An empty pair of quotes still counts as a word, an empty one.
    words.push_back(word);
  }
  return true;
}

// Returns an empty string when the command is well formed, else the reason. It needs at least one
// word; parseScript drops empty lines before calling it.
std::string checkCommand(const std::vector<std::string>& w) {
  auto it = commandShapes().find(w[0]);
  if (it == commandShapes().end()) return "unknown command \"" + w[0] + "\"";
  int args = int(w.size()) - 1;
  if (w[0] == "expect") {
    if (args < 1) return "expect needs a kind";
    auto e = expectShapes().find(w[1]);
    if (e == expectShapes().end()) return "unknown expectation \"" + w[1] + "\"";
    // For "expect var score 3", args is 3 and n is 2, matching the shape of var. Passing this test
    // is what makes the fixed indexes below valid.
    int n = args - 1;
    if (n < e->second.min || n > e->second.max) return "wrong number of words for expect " + w[1];
    if (w[1] == "picture") {
      static const char* props[] = {"x", "y", "scaleX", "scaleY", "rotation", "opacity", "visible", "z", "count"};
      bool known = false;
      for (const char* p : props) known = known || w[3] == p;
      if (!known) return "unknown picture property \"" + w[3] + "\"";
      if (!isNumber(w[4]) || (w.size() > 5 && !isNumber(w[5]))) return "expect picture needs a number";
      // Only a suffix made wholly of digits is taken as a picture number: a.png#0 is refused,
      // while a#b.png is left as a plain file name.
      if (size_t hash = w[2].rfind('#'); hash != std::string::npos && hash + 1 < w[2].size()) {
        int k = 0;
        const std::string digits = w[2].substr(hash + 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && (!toInt(digits, k) || k < 1))
          return "picture number \"" + digits + "\" is not 1 or more";
      }
    }
    if (w[1] == "var" && !isNumber(w[3])) return "expect var needs a number";
    if ((w[1] == "key" || w[1] == "host" || w[1] == "sound") && !isWhole(w[3]))
      return "expect " + w[1] + " needs a whole number";
    if (w[1] == "music" && w[2] != "playing" && w[2] != "paused" && w[2] != "stopped")
      return "music is playing, paused or stopped";
    if (w[1] == "dialog" && w[2] != "gate" && w[2] != "leave" && w[2] != "none")
      return "the dialog is gate, leave or none";
    return {};
  }
  if (args < it->second.min || args > it->second.max) return "wrong number of words for " + w[0];
  if (w[0] == "gate")
    return w[1] == "right" || w[1] == "wrong" || w[1] == "close" ? "" : "gate is answered right, wrong or close";
  // shot and dump take a file name; the other commands that get this far with words take numbers.
  if (w[0] != "shot" && w[0] != "dump")
    for (size_t k = 1; k < w.size(); ++k)
      if (!isNumber(w[k])) return w[0] + " needs numbers";
  double v = 0;
  if (w[0] == "wait" && (!toDouble(w[1], v) || v < 0 || v > kLongestWait)) return "wait needs seconds from 0 to 86400";
  int moves = 0;
  // The loop above accepts 2.5 as a number, but a count of moves has to be whole.
  if (w[0] == "drag" && !toInt(w[5], moves)) return "drag needs a whole number of moves";
  if (w[0] == "drag" && moves < 1) return "drag needs at least one move";
  if (w[0] == "drag" && moves > kMostMoves) return "drag needs at most 100000 moves";
  return {};
}

// %g keeps six significant digits, so 1234567 reads 1.23457e+06. These strings are for messages
// only; comparisons use the full value.
std::string fmt(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

}  // namespace

// Stops at the first bad line. Commands from earlier lines are still in the result then, so a
// caller has to look at error before using them.
ParseResult parseScript(const std::string& text) {
  ParseResult result;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The number conversions and file calls take C strings, which would end at the NUL and ignore
    // the rest of the word.
    if (line.find('\0') != std::string::npos) {
      result.error = "line " + std::to_string(number) + ": a NUL byte in the line";
      return result;
    }
    Command c{number, line, {}};
    std::string error;
    if (!splitWords(line, c.words, error)) {
      result.error = "line " + std::to_string(number) + ": " + error;
      return result;
    }
    // Blank and comment lines make no command but have been counted, so reported numbers match the
    // script as written.
    if (c.words.empty()) continue;
    error = checkCommand(c.words);
    if (!error.empty()) {
      result.error = "line " + std::to_string(number) + ": " + error;
      return result;
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

namespace {

// Words were checked when the script was parsed, so these conversions hold.
float num(const std::string& s) {
  // Touch positions and waits go to the harness as float; expectations use real below to compare
  // in double.
  double v = 0;
  toDouble(s, v);
  return float(v);
}

double real(const std::string& s) {
  double v = 0;
  toDouble(s, v);
  return v;
}

int whole(const std::string& s) {
  int v = 0;
  toInt(s, v);
  return v;
}

// Returns what was found instead when the expectation does not hold.
std::optional<std::string> checkExpect(Harness& h, const Command& c, const VariableReader& readVar) {
  const auto& w = c.words;
  const std::string& kind = w[1];
  if (kind == "scene") {
    if (h.sceneName() == w[2]) return std::nullopt;
    return "scene " + (h.sceneName().empty() ? std::string("(none)") : h.sceneName());
  }
  if (kind == "picture") {
    std::string file = w[2];
    int k = 1;
    // a.png#2 becomes file a.png and k 2, the second node showing it. Without a number the first
    // node is meant.
    if (size_t hash = file.rfind('#'); hash != std::string::npos && isWhole(file.substr(hash + 1))) {
      k = whole(file.substr(hash + 1));
      file = file.substr(0, hash);
    }
    const std::string& prop = w[3];
    double want = real(w[4]);
    // The tolerance is inclusive and defaults to half a unit, which suits positions. For fractions
    // it is wide: an opacity of 0.6 passes for 1 unless the script gives a smaller one.
    double tol = w.size() > 5 ? real(w[5]) : 0.5;
    auto nodes = h.nodesShowing(file);
    // Handled before the range test below, so that a script can expect a count of 0.
    if (prop == "count") {
      if (std::fabs(double(nodes.size()) - want) <= tol) return std::nullopt;
      return "count " + std::to_string(nodes.size());
    }
    if (k < 1 || size_t(k) > nodes.size())
      return "only " + std::to_string(nodes.size()) + " node(s) show \"" + file + "\"";
    Placement p = h.placement(nodes[size_t(k - 1)]);
    // The names must match the props list in checkCommand: the lookup below would add a missing
    // one with value 0 and compare against that.
    std::map<std::string, double> values = {{"x", p.x},
                                            {"y", p.y},
                                            {"scaleX", p.scaleX},
                                            {"scaleY", p.scaleY},
                                            {"rotation", p.rotation},
                                            {"opacity", p.opacity},
                                            {"visible", p.visible ? 1.0 : 0.0},
                                            {"z", double(p.z)}};
    double got = values[prop];
    if (std::fabs(got - want) <= tol) return std::nullopt;
    return prop + " " + fmt(got);
  }
  if (kind == "var") {
    // An empty readVar is allowed and makes each name unknown, which fails the expectation.
    std::optional<double> got = readVar ? readVar(w[2]) : std::nullopt;
    if (!got) return "no game variable \"" + w[2] + "\"";
    if (std::fabs(*got - real(w[3])) <= 1e-4) return std::nullopt;
    return w[2] + " " + fmt(*got);
  }
  if (kind == "key") {
    // The store's file is read anew for each expectation, so this tests what is on disk, not
    // values held in memory.
    auto contents = engine::Store::readFile(storePath(h.dataDir()));
    auto it = contents.values.find(w[2]);
    // An absent key compares as 0, so expecting 0 holds whether the key is missing or stored as 0;
    // the message tells the two apart.
    int got = it == contents.values.end() ? 0 : it->second;
    if (got == whole(w[3])) return std::nullopt;
    return w[2] + " " + std::to_string(got) + (it == contents.values.end() ? " (absent)" : "");
  }
  if (kind == "host") {
    int got = h.host().callCount(w[2]);
    if (got == whole(w[3])) return std::nullopt;
    return w[2] + " called " + std::to_string(got) + " time(s)";
  }
  if (kind == "sound") {
    int got = h.audio().playCount(w[2]);
    if (got == whole(w[3])) return std::nullopt;
    return w[2] + " started " + std::to_string(got) + " time(s)";
  }
  if (kind == "music") {
    std::string got = engine::toString(h.audio().musicState());
    if (got == w[2]) return std::nullopt;
    return "music " + got;
  }
  if (kind == "file") {
    std::string path = h.dataDir() + "/" + w[2];
    int x = 0, y = 0, n = 0;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "no file " + path;
    // Only the image's header is read; no pixels are decoded.
    bool png = stbi_info_from_file(f, &x, &y, &n) != 0;
    std::fclose(f);
    if (png) return std::nullopt;
    return path + " is not a readable PNG";
  }
  if (kind == "dialog" || kind == "message") {
    // The cast gives null when there is no overlay or it is of another type. Both then count as no
    // dialog and an empty message, so "none" can be expected at any time.
    auto* dialogs = dynamic_cast<HostDialogs*>(h.director().overlay());
    const HostDialogs::Dialog dialog = dialogs ? dialogs->dialog() : HostDialogs::Dialog::None;
    const std::string message = dialogs ? HostDialogs::text(dialogs->message()) : "";
    if (kind == "message") {
      if (message == (w[2] == "none" ? "" : w[2])) return std::nullopt;
      return message.empty() ? "no message" : "message \"" + message + "\"";
    }
    // Indexed by the value of HostDialogs::Dialog, so the order here must follow that enum.
    static const char* const kNames[] = {"none", "gate", "leave"};
    const std::string got = kNames[int(dialog)];
    if (got == w[2]) return std::nullopt;
    return "dialog " + got;
  }
  // Reached only by a kind that is in expectShapes but has no branch above.
  return "unknown expectation";
}

// Types the number the parental gate asks for (or a wrong one) on its keys,
// or taps its close button, as a finger would.
std::optional<std::string> answerGate(Harness& h, const std::string& how) {
  auto* dialogs = dynamic_cast<HostDialogs*>(h.director().overlay());
  if (!dialogs || dialogs->dialog() != HostDialogs::Dialog::Gate) return "no parental gate on the screen";
  const engine::Size v = h.director().view().visibleSize();
  // Centres come in the view's visible units and are scaled to the 768 by 1024 space used for
  // taps: a point at half the visible width is tapped at x 384.
  auto tap = [&](engine::Vec2 at) { h.tap(at.x * 768 / v.width, at.y * 1024 / v.height); };
  if (how == "close") {
    tap(dialogs->closeCentre());
    return std::nullopt;
  }
  // A copy, so that the wrong answer can be made without touching the gate's own digits.
  std::vector<int> digits(dialogs->gate().digits().begin(), dialogs->gate().digits().end());
  // Changing one digit by one, with 9 becoming 0, gives a number of the same length that cannot be
  // the right one.
  if (how == "wrong") digits[0] = (digits[0] + 1) % 10;
  for (int digit : digits) tap(dialogs->keyCentre(digit));
  return std::nullopt;
}

}  // namespace

ScriptOutcome runScript(Harness& h, const std::vector<Command>& commands, const VariableReader& readVar,
                        const DrawnHost& useDrawnHost) {
  for (const Command& c : commands) {
    const auto& w = c.words;
    const std::string& op = w[0];
    if (op == "wait")
      h.wait(num(w[1]));
    else if (op == "down")
      h.down(num(w[1]), num(w[2]));
    else if (op == "move")
      h.move(num(w[1]), num(w[2]));
    else if (op == "up")
      h.up(num(w[1]), num(w[2]));
    else if (op == "tap")
      h.tap(num(w[1]), num(w[2]));
    else if (op == "drag")
      h.drag(num(w[1]), num(w[2]), num(w[3]), num(w[4]), whole(w[5]));
    else if (op == "back")
      h.back();
    else if (op == "background")
      h.background();
    else if (op == "foreground")
      h.foreground();
    else if (op == "dialogs") {
      // The default argument is an empty function, so a caller that passes none gets this error
      // when the script asks for dialogs.
      if (!useDrawnHost)
        return {1, "line " + std::to_string(c.line) + ": " + c.text + ": no drawn dialogs in this run"};
      useDrawnHost(h);
    } else if (op == "gate") {
      if (auto problem = answerGate(h, w[1]))
        return {1, "line " + std::to_string(c.line) + ": " + c.text + ": " + *problem};
    } else if (op == "shot") {
      if (!h.shot(w[1]))
        return {1, "line " + std::to_string(c.line) + ": " + c.text + ": the shot could not be written"};
    } else if (op == "dump") {
      std::ofstream out(w[1]);
      out << h.dump();
      // A file that did not open also leaves the stream failed, so this one test covers opening as
      // well as writing.
      if (!out) return {1, "line " + std::to_string(c.line) + ": " + c.text + ": the dump could not be written"};
    } else if (op == "expect") {
      if (auto found = checkExpect(h, c, readVar))
        return {1, "line " + std::to_string(c.line) + ": " + c.text + ": found " + *found};
    }
  }
  return {};
}

void runMonkey(Harness& h, long events, unsigned seed) {
  // After every event the frame is drawn, as a player would see it, so that
  // pictures are decoded and every node is drawn on every screen it reaches.
  auto draw = [&h] {
    // Without a renderer the drawing is skipped and the events still run.
    if (engine::Renderer* renderer = h.renderer()) h.director().drawFrame(*renderer);
  };
  draw();
  std::mt19937 rng(seed);
  const engine::Size design = h.runtime().designSize();
  // Points span the design size, so touches land across the whole design area; pauses are in
  // seconds of game time.
  std::uniform_real_distribution<float> x(0, design.width), y(0, design.height), pause(0.02f, 0.6f);
  std::uniform_int_distribution<int> pick(0, 99), steps(1, 12);
  for (long i = 0; i < events; ++i) {
    // Of the values 0 to 99, 60 give a tap, 30 a drag, 4 the back key and the remaining 6 a press
    // held for a pause and lifted at another point.
    int p = pick(rng);
    if (p < 60) {
      h.tap(x(rng), y(rng));
    } else if (p < 90) {
      float x1 = x(rng), y1 = y(rng);
      h.drag(x1, y1, x(rng), y(rng), steps(rng));
    } else if (p < 94) {
      h.back();
    } else {
      h.down(x(rng), y(rng));
      h.wait(pause(rng));
      h.up(x(rng), y(rng));
    }
    draw();
    h.wait(pause(rng));
  }
  // Shows the state after the last wait, which the loop has not drawn.
  draw();
}

}  // namespace platform
