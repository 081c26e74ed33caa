/*
 * Saves a file by way of a temporary in the same directory: create, write, fsync, close, rename,
 * then fsync of the directory. The order matters, since a rename that reached the disk before the
 * data could leave a cut-off file under the real name. Failures travel as text built from errno,
 * and an empty string means success. Cleaning up is a separate pass that lists the directory and
 * finds temporaries by the same mark their names are built with.
 */
#include "engine/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

constexpr const char* kTemporaryMark = ".tmp-";
// Names taken by another writer (a game in another container, say) are skipped this often.
constexpr int kNameTries = 16;

// Call this before any close or unlink, since those may overwrite errno.
std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Loops because write may take only a part: if the first call takes 4 of 10 bytes, the next starts
// at offset 4 with 6 left.
bool writeAll(int fd, const void* bytes, size_t size) {
  const auto* p = static_cast<const char*>(bytes);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, p + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// A new temporary of its own beside `path`, open for writing; -1 with errno set when none can be made.
int createTemporary(const std::string& path, std::string& name) {
  // Atomic, so that threads saving at the same time get different names within one process.
  static std::atomic<unsigned> serial{0};
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name = path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name that is already taken leads to another try; other errors return at once with
    // errno kept for the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The writing process named in a temporary's name ("FILE.tmp-PID-N"), or 0.
pid_t writerOf(const char* suffix) {
  char* end = nullptr;
  const long pid = std::strtol(suffix, &end, 10);
  // For "123-4" strtol stops at the dash and gives 123; "123" or "x-4" gives 0, which writerIsGone
  // counts as gone.
  return end != suffix && *end == '-' && pid > 0 ? pid_t(pid) : 0;
}

bool writerIsGone(pid_t pid) {
  if (pid == 0 || pid == ::getpid()) return true;
  // Signal 0 is not delivered and only tests for the process. Failing with EPERM means it exists
  // under another user, so its temporary stays.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string replaceFile(const std::string& path, const void* bytes, size_t size) {
  std::string tmp;
  const int fd = createTemporary(path, tmp);
  if (fd < 0) return errnoText("cannot create " + tmp);
  if (!writeAll(fd, bytes, size) || ::fsync(fd) != 0) {
    const std::string why = errnoText("cannot write " + tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return why;
  }
  if (::close(fd) != 0) {
    const std::string why = errnoText("cannot close " + tmp);
    ::unlink(tmp.c_str());
    return why;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string why = errnoText("cannot rename the new file into place");
    ::unlink(tmp.c_str());
    return why;
  }
  // The rename itself must reach the disk too, or a power cut could undo it.
  const std::string dir = directoryOf(path);
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place from here on, so the messages say "saved, but" and there is
  // no temporary left to remove.
  if (dfd < 0) return errnoText("saved, but cannot open directory " + dir + " to sync it");
  const int rc = ::fsync(dfd);
  const int syncErrno = errno;
  ::close(dfd);
  // Some file systems cannot sync a directory and answer with one of these two codes; that counts
  // as success.
  if (rc != 0 && syncErrno != EINVAL && syncErrno != ENOTSUP) {
    errno = syncErrno;
    return errnoText("saved, but cannot sync directory " + dir);
  }
  return {};
}

void removeLeftovers(const std::string& path, Leftovers which) {
  const std::string prefix = fileNameOf(path) + kTemporaryMark;
  DIR* d = ::opendir(directoryOf(path).c_str());
  if (!d) return;
  while (dirent* entry = ::readdir(d)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
    if (which == Leftovers::All || writerIsGone(writerOf(entry->d_name + prefix.size())))
      ::unlinkat(::dirfd(d), entry->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace engine
