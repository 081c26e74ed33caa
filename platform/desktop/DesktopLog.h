#pragma once
// Where the game's log lines go on the desktop. Lines are written to a log
// file (on the desktop ~/.local/state/bloom/bloom.log, kept small: past
// 256 KiB the old one moves to bloom.log.1). Warnings and errors also reach
// standard error always, control characters escaped; the platform's own
// diagnostic lines (what the host was asked, what libraries said) reach it
// only when verbose. The screens' diagnostic lines (touch points, panel tags,
// pages, slider values) are kept only when verbose, in the file and on
// standard error.
#include <string>

namespace platform {

// $XDG_STATE_HOME/bloom/bloom.log, else ~/.local/state/bloom/bloom.log;
// empty when neither variable says where.
std::string defaultLogFile();

// Starts sorting the engine's lines (an empty file: standard error only).
void startLog(const std::string& file, bool verbose);
// Back to the engine's plain standard error (tests, the end of a run).
void stopLog();

// Whether a line is one of the game's diagnostic lines rather than a warning.
bool isDiagnosticLine(const std::string& line);

// A diagnostic line of the platform's own: the log file, and standard error
// only when verbose.
void note(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The terminal's descriptor: standard error, also while QuietLibraries
// catches what is written to descriptor 2. Safe in a signal handler.
int terminal();

// While it lives, what libraries write straight to standard error (the sound
// system's start-up chatter and the like) is caught: when verbose it goes to
// the log as diagnostic lines, otherwise nowhere (the sound device found is
// one line of the game's own). The game's own warnings still reach the
// terminal meanwhile.
class QuietLibraries {
 public:
  QuietLibraries();
  ~QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;

 private:
  int saved_ = -1;
  int catcher_ = -1;
};

}  // namespace platform
