#include "engine/Store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kHeader = "# Bloom saved game: one KEY = VALUE line per key";
constexpr size_t kMaxFileBytes = 1 << 20;  // a real save is well under 1 KiB
constexpr size_t kMaxLineBytes = 512;

std::string errnoText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Parses a whole decimal int with an optional sign; nothing else allowed.
bool parseInt(const std::string& text, int& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Why a line is not a "KEY = VALUE" line, or empty when it is one.
std::string parseLine(const std::string& raw, std::string& key, int& value) {
  if (raw.size() > kMaxLineBytes) return "line longer than 512 bytes";
  for (unsigned char c : raw)
    if ((c < 0x20 && c != '\t') || c >= 0x7f) return "binary or non-ASCII bytes";
  size_t eq = raw.find('=');
  if (eq == std::string::npos) return "no '=' in line";
  key = trim(raw.substr(0, eq));
  if (!Store::validKey(key)) return "bad key";
  std::string valueText = trim(raw.substr(eq + 1));
  if (valueText.empty()) return "no value for " + key;
  if (!parseInt(valueText, value)) return "value of " + key + " is not a whole number";
  return {};
}

bool readAll(int fd, std::string& out, bool& tooLarge) {
  char buffer[8192];
  tooLarge = false;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    size_t room = kMaxFileBytes - out.size();
    if (static_cast<size_t>(n) > room) {
      out.append(buffer, room);
      tooLarge = true;
      return true;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes text to path through a temporary file; an empty result means success.
std::string replaceFile(const std::string& path, const std::string& text) {
  // A name no other writer uses, even one that ignores the lock.
  static std::atomic<unsigned> serial{0};
  const std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errnoText(("cannot create " + tmp).c_str());
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    std::string why = errnoText(("cannot write " + tmp).c_str());
    ::close(fd);
    ::unlink(tmp.c_str());
    return why;
  }
  if (::close(fd) != 0) {
    std::string why = errnoText(("cannot close " + tmp).c_str());
    ::unlink(tmp.c_str());
    return why;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string why = errnoText("cannot rename the new file into place");
    ::unlink(tmp.c_str());
    return why;
  }
  // The rename itself must reach the disk too, or a power cut could undo it.
  const std::string dir = directoryOf(path);
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return errnoText(("saved, but cannot open directory " + dir + " to sync it").c_str());
  int rc = ::fsync(dfd);
  int syncErrno = errno;
  ::close(dfd);
  if (rc != 0 && syncErrno != EINVAL && syncErrno != ENOTSUP) {
    errno = syncErrno;
    return errnoText(("saved, but cannot sync directory " + dir).c_str());
  }
  return {};
}

// Temporary files of writers that were killed mid-write; only called while
// holding the lock, so none of them is still being written.
void removeLeftovers(const std::string& path) {
  const std::string dir = directoryOf(path);
  const std::string prefix = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1) + ".tmp";
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* entry = ::readdir(d))
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) ::unlinkat(::dirfd(d), entry->d_name, 0);
  ::closedir(d);
}

}  // namespace

Store::~Store() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool Store::validKey(const std::string& key) {
  if (key.empty() || key.size() > 128) return false;
  for (unsigned char c : key)
    if (c <= 0x20 || c >= 0x7f || c == '=' || c == '#') return false;
  return true;
}

std::string Store::format(const std::map<std::string, int>& values) {
  std::string text = kHeader;
  text += '\n';
  for (const auto& [key, value] : values) text += key + " = " + std::to_string(value) + '\n';
  return text;
}

Store::Contents Store::readFile(const std::string& path) {
  Contents result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.problem = errno == ENOENT ? "no saved game yet (file missing), starting empty"
                                     : errnoText("cannot open, starting empty");
    return result;
  }
  std::string text;
  bool tooLarge = false;
  bool ok = readAll(fd, text, tooLarge);
  int readErrno = errno;
  ::close(fd);
  if (!ok) {
    errno = readErrno;
    result.problem = errnoText("cannot read, starting empty");
    return result;
  }
  result = parse(text);
  if (tooLarge) {
    std::string big = "larger than 1 MiB, read only the start";
    result.problem = result.problem.empty() ? big + "; kept " + std::to_string(result.values.size()) + " value(s)"
                                            : big + "; " + result.problem;
  }
  return result;
}

Store::Contents Store::parse(const std::string& text) {
  Contents result;
  if (text.empty()) {
    result.problem = "file is empty, starting empty";
    return result;
  }

  int badLines = 0;
  int firstBadLine = 0;
  std::string firstReason;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string content = trim(line);
    if (content.empty() || content[0] == '#') continue;
    std::string key;
    int value = 0;
    std::string reason = parseLine(line, key, value);
    if (reason.empty() && result.values.count(key)) reason = "second line for " + key;
    if (!reason.empty()) {
      if (badLines++ == 0) {
        firstBadLine = lineNumber;
        firstReason = reason;
      }
      continue;
    }
    result.values[key] = value;
  }

  std::string kept = "kept " + std::to_string(result.values.size()) + " value(s)";
  if (badLines > 0) {
    result.problem = std::to_string(badLines) + " damaged line(s), first at line " +
                     std::to_string(firstBadLine) + ": " + firstReason + "; " + kept;
  }
  return result;
}

bool Store::open(const std::string& path) {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  writable_ = true;
  path_ = path;
  // The lock lives as long as the store. A directory that cannot hold a lock
  // file (read-only, say) is left to flush() to report.
  const std::string lock = path + ".lock";
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    if (held) {
      writable_ = false;
      logLine("store: %s: another Bloom is playing on this data directory, so this one plays without saving",
              path.c_str());
    }
  }
  if (lockFd_ >= 0) removeLeftovers(path);
  Contents contents = readFile(path);
  values_ = std::move(contents.values);
  if (contents.problem.empty()) return true;
  logLine("store: %s: %s", path.c_str(), contents.problem.c_str());
  return false;
}

int Store::getInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void Store::setInt(const std::string& key, int value) {
  if (!validKey(key)) {
    logLine("store: key \"%s\" cannot be saved (empty, too long, or has spaces, '=' or '#'); ignored",
            key.c_str());
    return;
  }
  values_[key] = value;
}

bool Store::flush() {
  if (path_.empty()) {
    if (!failureLogged_) logLine("store: flush before open: no file to write, values kept in memory");
    failureLogged_ = true;
    return false;
  }
  if (!writable_) return false;  // said once, when the store was opened
  std::string why = replaceFile(path_, format(values_));
  if (why.empty()) {
    failureLogged_ = false;
    return true;
  }
  if (!failureLogged_) logLine("store: %s: not saved: %s; values kept in memory", path_.c_str(), why.c_str());
  failureLogged_ = true;
  return false;
}

}  // namespace engine
