#pragma once
// The start that every asset generator's main shares: the command line
// `GENERATOR ASSET_DIR MANIFEST_DIR [more]`, both folders made if need be,
// and the clock of the run for its closing line.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace toolkit {

struct GeneratorRun {
  std::filesystem::path assets, manifests;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
};

// The run, or nothing (after one line on stderr) when the command line does
// not fit (`fits`: the caller's own check of the arguments after the two
// folders; `more`: their part of the usage line) or a folder cannot be made.
inline std::optional<GeneratorRun> startGenerator(int argc, char** argv, bool fits = true, const char* more = "") {
  const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "generator";
  if (argc < 3 || (argc > 3 && !*more) || !fits) {
    std::fprintf(stderr, "usage: %s ASSET_DIR MANIFEST_DIR%s%s\n", name.c_str(), *more ? " " : "", more);
    return std::nullopt;
  }
  GeneratorRun run;
  run.assets = argv[1];
  run.manifests = argv[2];
  for (const auto& dir : {run.assets, run.manifests}) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      std::fprintf(stderr, "%s: cannot make the folder %s: %s\n", name.c_str(), dir.c_str(), ec.message().c_str());
      return std::nullopt;
    }
  }
  return run;
}

}  // namespace toolkit
