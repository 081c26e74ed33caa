#pragma once
// Scripts of the scripted driver: one command a line (wait, touches, the
// back key, background and foreground, shots, dumps and expectations). A
// script is parsed whole before it runs, so a bad line is reported with its
// number before anything happens.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Harness;

struct Command {
  int line = 0;
  std::string text;                // the line as written, for messages
  std::vector<std::string> words;  // quoted words unquoted
};

struct ParseResult {
  std::vector<Command> commands;
  std::string error;  // "line N: reason" when the script cannot be parsed
};

ParseResult parseScript(const std::string& text);

// Reads a game variable by name (the game's own table); nothing when unknown.
using VariableReader = std::function<std::optional<double>(const std::string&)>;

struct ScriptOutcome {
  int exitCode = 0;  // 0 all held, 1 an expectation failed, 2 cannot parse or read
  std::string message;
};

// What the `dialogs` command does: the host's drawn gate, question and
// messages in place of the recording host (the desktop's useDrawnHost).
using DrawnHost = std::function<void(Harness&)>;

// Runs the commands on the harness; stops at the first expectation that fails.
ScriptOutcome runScript(Harness& harness, const std::vector<Command>& commands, const VariableReader& readVar,
                        const DrawnHost& useDrawnHost = {});

// Sends `events` random taps, drags and back keys with short waits between,
// drawing the frame after each one when the harness has a drawing surface.
void runMonkey(Harness& harness, long events, unsigned seed);

}  // namespace platform
