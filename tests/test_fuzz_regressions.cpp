// Every input that ever made a fuzz target fail is kept under
// tests/fuzz/regressions/<target>/ and fed to the same target here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputRunsCleanly) {
  const fs::path root = fs::path(BLOOM_SOURCE_DIR) / "tests/fuzz/regressions";
  int replayed = 0;
  for (const fuzz::Target& target : fuzz::targets()) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / target.name, ec)) {
      if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      target.run(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  RecordProperty("replayed", replayed);
}

}  // namespace
