#include "platform/desktop/DesktopLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/Log.h"
#include "platform/Chatter.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr long kLogLimit = 256 * 1024;

struct LogState {
  std::mutex lock;
  std::string path;
  FILE* file = nullptr;
  long written = 0;
  bool verbose = false;
  int terminal = -1;  // the real standard error, also while libraries are quietened
};

LogState& state() {
  static LogState s;
  return s;
}

// The real standard error while libraries are quietened (-1: descriptor 2
// is it), read by a signal handler and so kept apart from the lock.
std::atomic<int> quietedTerminal{-1};

// The log for appending; never through a link planted in its place, which
// could point the game's writes at any file of the player's.
FILE* openLog(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, "a");
  if (!file) ::close(fd);
  return file;
}

// Moves a full log aside so that the file stays small.
void rotateIfFull(LogState& s) {
  if (!s.file || s.written < kLogLimit) return;
  std::fclose(s.file);
  std::error_code ec;
  fs::rename(s.path, s.path + ".1", ec);
  s.file = openLog(s.path);
  s.written = 0;
}

void writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += size_t(n);
  }
}

void route(const std::string& line, bool diagnostic) {
  LogState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    const int n = std::fprintf(s.file, "%s %s\n", stamp, line.c_str());
    std::fflush(s.file);
    s.written += n > 0 ? n : 0;
    rotateIfFull(s);
  }
  if (!diagnostic || s.verbose) writeAll(s.terminal >= 0 ? s.terminal : 2, engine::escapeControls(line) + "\n");
}

}  // namespace

std::string defaultLogFile() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return std::string(xdg) + "/bloom/bloom.log";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/state/bloom/bloom.log";
  return {};
}

bool isDiagnosticLine(const std::string& line) { return isScreenChatter(line) || isNews(line); }

void startLog(const std::string& file, bool verbose) {
  LogState& s = state();
  int openErrno = 0;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    s.verbose = verbose;
    if (s.terminal < 0) s.terminal = ::dup(2);
    if (!file.empty()) {
      std::error_code ec;
      fs::create_directories(fs::path(file).parent_path(), ec);
      if (fs::file_size(file, ec) >= uintmax_t(kLogLimit) && !ec) fs::rename(file, file + ".1", ec);
      s.path = file;
      s.file = openLog(file);
      openErrno = errno;
      s.written = 0;
    }
  }
  engine::setLogToStderr(false);
  // The screens' own lines only when verbose: otherwise they would be most of the log.
  engine::setLogSink([verbose](const std::string& line) {
    if (verbose || !isScreenChatter(line)) route(line, isDiagnosticLine(line));
  });
  if (!file.empty() && !s.file)
    engine::logLine("log: cannot write %s (%s); lines go to standard error only", file.c_str(),
                    openErrno == ELOOP ? "it is a link, which is not followed" : std::strerror(openErrno));
}

void stopLog() {
  engine::setLogSink(nullptr);
  engine::setLogToStderr(true);
  LogState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (s.terminal >= 0) ::close(s.terminal);
  s.terminal = -1;
}

int terminal() {
  const int quieted = quietedTerminal;
  return quieted >= 0 ? quieted : 2;
}

void note(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  route(buffer, true);
}

QuietLibraries::QuietLibraries() {
  FILE* catcher = std::tmpfile();
  if (!catcher) return;
  std::fflush(stderr);
  saved_ = ::dup(2);
  catcher_ = ::dup(fileno(catcher));
  std::fclose(catcher);
  if (saved_ >= 0) quietedTerminal = saved_;
  if (saved_ < 0 || catcher_ < 0 || ::dup2(catcher_, 2) < 0) {
    quietedTerminal = -1;
    if (saved_ >= 0) ::close(saved_);
    if (catcher_ >= 0) ::close(catcher_);
    saved_ = catcher_ = -1;
  }
}

QuietLibraries::~QuietLibraries() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, 2);
  quietedTerminal = -1;
  ::close(saved_);
  std::string caught;
  char chunk[4096];
  ::lseek(catcher_, 0, SEEK_SET);
  for (ssize_t n; (n = ::read(catcher_, chunk, sizeof chunk)) > 0;) caught.append(chunk, size_t(n));
  ::close(catcher_);
  // Only when verbose: the sound system alone says some fifty lines at start-up.
  if (!state().verbose) return;
  size_t start = 0;
  while (start < caught.size()) {
    size_t end = caught.find('\n', start);
    if (end == std::string::npos) end = caught.size();
    if (end > start) route("library: " + caught.substr(start, end - start), true);
    start = end + 1;
  }
}

}  // namespace platform
