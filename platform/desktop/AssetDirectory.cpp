/*
 * Picks the asset directory: a given path is returned unchecked, else the installed one if it
 * exists, else the build's, also when the program's own path cannot be read.
 */
#include "platform/desktop/AssetDirectory.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string assetDirectory(const std::string& given) {
  if (!given.empty()) return given;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = (program.parent_path() / BLOOM_INSTALLED_ASSETS).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return BLOOM_ASSET_DIR;
}

}  // namespace platform
