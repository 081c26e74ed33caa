// Every input that ever made a fuzz target fail is kept under
// tests/fuzz/regressions/<target>/ and fed to the same target here, one test
// a target of tests/fuzz/Targets.def. A target with no kept input fails: its
// folder was renamed or lost, and nothing of it would be replayed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

class FuzzRegressions : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegressions, EveryKeptInputRunsCleanly) {
  const fuzz::Target& target = GetParam();
  const fs::path dir = fs::path(BLOOM_SOURCE_DIR) / "tests/fuzz/regressions" / target.name;
  int replayed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    target.run(bytes.data(), bytes.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no kept input of the " << target.name << " target in " << dir.string();
  RecordProperty("replayed", replayed);
}

INSTANTIATE_TEST_SUITE_P(EachTarget, FuzzRegressions, ::testing::ValuesIn(fuzz::targets()),
                         [](const ::testing::TestParamInfo<fuzz::Target>& target) { return std::string(target.param.name); });

}  // namespace
