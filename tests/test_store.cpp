// The saved game: reopening, crashes in the middle of a save, damaged files
// and saves that cannot be written.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Store.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using engine::Store;

namespace {

using namespace testing_support;

// Reads the file's raw bytes, newlines and NULs included. A file that cannot be opened gives an
// empty string, the same as an empty file, so compare against known content rather than testing
// for failure.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Puts bytes in place without going through Store, replacing what was there. The stream closes on
// return, so the bytes are in the file before the caller opens it.
void writeRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

TEST(Store, ValuesSurviveReopenAndTheFileIsReadable) {
  TempDir dir;
  const std::string path = dir.file("save.txt");
  {
    // The scope ends this store before the second one opens the file. NOT_FLUSHED is set after the
    // flush and reads back as 0 below, which shows that closing a store does not save by itself.
    Store store;
    store.open(path);
    store.setInt("ONE_TIME_LOAD_KEY", 1);
    store.setInt("CHAR_2_UNLOCK_LVL_3_KEY", 1);
    store.setInt("A_NEGATIVE", -42);
    EXPECT_TRUE(store.flush());
    store.setInt("NOT_FLUSHED", 7);
  }
  Store again;
  LogCapture log;
  EXPECT_TRUE(again.open(path));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(again.getInt("ONE_TIME_LOAD_KEY"), 1);
  EXPECT_EQ(again.getInt("CHAR_2_UNLOCK_LVL_3_KEY"), 1);
  EXPECT_EQ(again.getInt("A_NEGATIVE"), -42);
  EXPECT_EQ(again.getInt("NOT_FLUSHED"), 0);
  EXPECT_EQ(again.getInt("NEVER_WRITTEN"), 0);

  const std::string text = slurp(path);
  EXPECT_EQ(text.substr(0, 1), "#");
  // The lines come out sorted by key, not in the order they were set: ONE_TIME_LOAD_KEY was set
  // first but is written last.
  EXPECT_NE(text.find("\nA_NEGATIVE = -42\nCHAR_2_UNLOCK_LVL_3_KEY = 1\nONE_TIME_LOAD_KEY = 1\n"), std::string::npos)
      << text;
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(Store, UnsavableKeysAreRefused) {
  TempDir dir;
  Store store;
  store.open(dir.file("save.txt"));
  LogCapture log;
  // Each key would not survive a round trip through lines of "KEY = value". For example, "#X = 5"
  // would be read back as a comment.
  for (const std::string& key : std::vector<std::string>{"", "HAS SPACE", "A=B", "#X", std::string(200, 'K')}) {
    store.setInt(key, 5);
    EXPECT_EQ(store.getInt(key), 0) << key;
  }
  // One log line for each of the five refused keys; the lookups of the missing keys add none.
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_TRUE(store.values().empty());
}

// A child saves in a tight loop and is killed at a random moment, many times;
// the file must always be one complete save, never a mix or a fragment.
TEST(Store, SigkillDuringFlushLeavesOldOrNewContent) {
  TempDir dir;
  const std::string path = dir.file("save.txt");
  const std::vector<std::string> keys = {"GENERATION", "ONE_TIME_LOAD_KEY", "CHAR_1_UNLOCK_LVL_1_KEY",
                                         "CHAR_2_UNLOCK_LVL_4_KEY", "CHAR_3_UNLOCK_LVL_5_KEY"};
  // Every key carries the same number, so a mixture of two saves is visible: GENERATION at 7
  // beside another key at 6 cannot equal the expected text for 7.
  auto contentFor = [&](int generation) {
    std::map<std::string, int> values;
    for (const auto& k : keys) values[k] = generation;
    return values;
  };
  {
    Store seed;
    seed.open(path);
    for (const auto& [k, v] : contentFor(0)) seed.setInt(k, v);
    // The seeding store must be gone after this block. While it lived, the child's store could
    // read the file but not save.
    ASSERT_TRUE(seed.flush());
  }

  // A fixed seed repeats the same list of delays on every run, though scheduling still moves the
  // exact point of the kill.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int lastGeneration = 0;
  for (int round = 0; round < 200; ++round) {
    // The child sends one byte through this pipe after its first save. The parent closes its own
    // write end before reading, so a child that dies early gives end of file instead of a wait
    // without end.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      engine::setLogSink(nullptr);
      Store store;
      store.open(path);
      int generation = store.getInt("GENERATION");
      // The loop has no exit, so the child can only end by a signal and never runs on into the
      // parent's checks. `told` is false on the first pass alone, so one byte is sent.
      for (bool told = false;; told = true) {
        ++generation;
        for (const auto& k : keys) store.setInt(k, generation);
        store.flush();
        if (!told) {
          char byte = 1;
          (void)!::write(ready[1], &byte, 1);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // The child has saved once and is saving again when the kill comes.
    const ssize_t told = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end makes sure that nobody is writing when the file is read below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked only after the kill and the wait, since a failed ASSERT returns at once and would
    // leave the child saving forever.
    ASSERT_EQ(told, 1) << "the child never saved";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Store::Contents read = Store::readFile(path);
    ASSERT_TRUE(read.problem.empty()) << "round " << round << ": " << read.problem;
    const int generation = read.values["GENERATION"];
    // Each child counts on from the number on disk and saves at least once before it is killed. If
    // the last round left 12, the first save writes 13, so 12 again would mean a lost save.
    ASSERT_GT(generation, lastGeneration) << "round " << round;
    ASSERT_EQ(slurp(path), Store::format(contentFor(generation))) << "round " << round;
    lastGeneration = generation;
  }
}

struct DamagedCase {
  const char* name;
  std::string bytes;  // file contents; "<missing>", "<directory>", "<pipe>" and "<link to a pipe>" are special
  // The whole expected map, compared for equality: a bad line that slips in fails the case just as
  // a lost good one does.
  std::map<std::string, int> kept;
  const char* said = "";  // also in the log line
};

// The edges of the cases: -2147483648 still fits an int while 2147483648 is one too many and is
// dropped, and of two lines for one key the first wins. Missing and empty files count as damage
// too, so open returns false.
TEST(Store, DamagedFilesKeepTheGoodLinesAndLogOneLine) {
  // The length is given because the text holds NUL bytes; without it the string would end at the
  // first one.
  const std::string binary("\x00\x01\xff\xfe garbage \x00\x7f\x80", 16);
  // clang-format off
  const std::vector<DamagedCase> cases = {
      {"truncated mid-line", "# header\nA = 1\nB = 2\nC = ", {{"A", 1}, {"B", 2}}},
      {"truncated mid-key", "# header\nA = 1\nCHAR_1_UNL", {{"A", 1}}},
      {"junk lines", "A = 1\nhello world\nB = x7\nC = 3\n= 4\nD = 1.5\n", {{"A", 1}, {"C", 3}}},
      {"out of range", "A = 99999999999\nB = -2147483648\nC = 2147483648\n", {{"B", -2147483648}}},
      {"binary junk", binary + "\nGOOD = 9\n" + binary, {{"GOOD", 9}}},
      {"overlong line", "A = 1\n" + std::string(100000, 'Z') + " = 1\nB = 2\n", {{"A", 1}, {"B", 2}}},
      {"huge file", "A = 1\n" + std::string(3 << 20, '#'), {{"A", 1}}},
      {"duplicate key", "A = 1\nA = 2\n", {{"A", 1}}},
      {"empty", "", {}},
      {"missing", "<missing>", {}},
      {"unreadable (a directory)", "<directory>", {}, "is a directory"},
      {"a pipe", "<pipe>", {}, "is a pipe"},
      {"a link to a pipe", "<link to a pipe>", {}, "is a pipe"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("save.txt");
    const std::string pipe = dir.file("pipe");
    if (c.bytes == "<directory>") {
      fs::create_directory(path);
    } else if (c.bytes == "<pipe>") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (c.bytes == "<link to a pipe>") {
      ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
      fs::create_symlink(pipe, path);
    } else if (c.bytes != "<missing>") {
      writeRaw(path, c.bytes);
    }
    LogCapture log;
    Store store;
    {
      // In the link case the real pipe lies at `pipe`, so that is the one watched; otherwise only
      // `path` itself can be a pipe.
      PipeWatch watch(fs::exists(pipe) ? pipe : path);
      EXPECT_FALSE(store.open(path));
    }
    EXPECT_EQ(store.values(), c.kept);
    // One line per file, not per fault: "junk lines" has four bad lines and still logs once.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.said), std::string::npos) << log.lines[0];
  }
}

TEST(Store, HandEditedFileIsReadCleanly) {
  TempDir dir;
  const std::string path = dir.file("save.txt");
  // Windows line ends, blank lines, tabs, missing spaces around the equals sign, a plus sign and a
  // last line without a newline are all accepted without a complaint.
  writeRaw(path, "# edited by hand\r\n\n   A=1  \r\n\tB   =   -3\n# C = 4\nD = +5");
  LogCapture log;
  Store store;
  EXPECT_TRUE(store.open(path));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(store.values(), (std::map<std::string, int>{{"A", 1}, {"B", -3}, {"D", 5}}));
}

TEST(Store, FailedFlushKeepsTheOldFileAndTheValues) {
  struct FailCase {
    const char* name;
    bool noRoom;           // no byte may be written (a full disk)
    bool removeDirectory;  // the store's directory vanished
  };
  for (const FailCase& c :
       {FailCase{"temporary file cannot be written", true, false}, FailCase{"directory is gone", false, true}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string sub = dir.file("data");
    fs::create_directory(sub);
    const std::string path = sub + "/save.txt";
    Store store;
    store.open(path);
    store.setInt("A", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = slurp(path);

    rlimit roomy{};
    ::getrlimit(RLIMIT_FSIZE, &roomy);
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error that flush can report.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    if (c.noRoom) {
      rlimit none = roomy;
      // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft
      // one again afterwards.
      none.rlim_cur = 0;
      ::setrlimit(RLIMIT_FSIZE, &none);
    }
    if (c.removeDirectory) fs::remove_all(sub);
    store.setInt("A", 2);
    LogCapture log;
    EXPECT_FALSE(store.flush());
    ::setrlimit(RLIMIT_FSIZE, &roomy);
    // Limit and signal belong to the whole process, so both are put back before the first ASSERT,
    // which could leave the test early.
    std::signal(SIGXFSZ, oldSignal);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    EXPECT_EQ(store.getInt("A"), 2);
    if (!c.removeDirectory) {
      EXPECT_EQ(slurp(path), before);
      // With room again, the same store saves the 2 it kept in memory, without another setInt. The
      // other case is left out because its directory is gone.
      EXPECT_TRUE(store.flush());
      EXPECT_EQ(Store::readFile(path).values.at("A"), 2);
    }
  }
}

// Two games on one data directory: the second reads the saved values but
// never writes, so the first one's file stays whole; it is said once.
TEST(Store, ASecondStoreOnTheSameFileReadsButNeverWrites) {
  TempDir dir;
  const std::string path = dir.file("save.txt");
  // Held by pointer so that it can be closed halfway through the test, while the test goes on.
  auto first = std::make_unique<Store>();
  first->open(path);
  first->setInt("A", 1);
  ASSERT_TRUE(first->flush());
  {
    LogCapture log;
    Store second;
    EXPECT_TRUE(second.open(path));
    EXPECT_FALSE(second.writable());
    EXPECT_EQ(second.getInt("A"), 1);
    second.setInt("A", 5);
    EXPECT_FALSE(second.flush());
    EXPECT_FALSE(second.flush());
    // The capture began before open, so this one line covers the opening and both refused flushes.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("another Bloom is playing on this data directory"), std::string::npos) << log.lines[0];
    first->setInt("A", 2);
    EXPECT_TRUE(first->flush());
  }
  EXPECT_EQ(Store::readFile(path).values.at("A"), 2);
  // Once the first has gone, the next one may save, and finds no stray files.
  std::ofstream(path + ".tmp-99999-0") << "half a save";
  first.reset();
  Store next;
  next.open(path);
  EXPECT_TRUE(next.writable());
  next.setInt("A", 3);
  EXPECT_TRUE(next.flush());
  EXPECT_EQ(Store::readFile(path).values.at("A"), 3);
  // Checked after open and flush together, so the test does not fix which of them clears the stray
  // file.
  EXPECT_FALSE(fs::exists(path + ".tmp-99999-0"));
}

// A lock that cannot be taken, other than one held by another game: two
// games on the directory would both save over each other, so neither does,
// and each says why in one line.
TEST(Store, WithoutItsLockAStoreReadsButNeverWrites) {
  TempDir dir;
  const std::string path = dir.file("save.txt");
  writeRaw(path, "A = 1\n");
  // A directory in the lock file's place makes taking the lock fail for every store, with no other
  // game involved.
  fs::create_directory(path + ".lock");
  LogCapture log;
  Store first, second;
  EXPECT_TRUE(first.open(path));
  EXPECT_TRUE(second.open(path));
  for (Store* store : {&first, &second}) {
    EXPECT_FALSE(store->writable());
    EXPECT_EQ(store->getInt("A"), 1);
    // Different values, 5 and 6, neither of them the 1 on disk, so a save by either store would
    // show.
    store->setInt("A", store == &first ? 5 : 6);
    EXPECT_FALSE(store->flush());
  }
  ASSERT_EQ(log.lines.size(), 2u);
  for (const std::string& line : log.lines) {
    EXPECT_NE(line.find(path + ".lock (Is a directory)"), std::string::npos) << line;
    EXPECT_NE(line.find("plays without saving"), std::string::npos) << line;
  }
  // Even a rewrite with the same value would be noticed, since a saved file starts with a "#" line
  // and this one does not.
  EXPECT_EQ(slurp(path), "A = 1\n");
}
