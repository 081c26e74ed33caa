/*
 * Decides whether an output sheet can be left alone by comparing its stored key text and the file
 * times, and stores that text after a sheet is made; both steps depend on the stamp path set
 * beforehand.
 */
#include "review.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace art::review {

namespace {

fs::path g_stamp;  // empty: every sheet is made

fs::path keyFile(const fs::path& out) { return out.string() + ".key"; }

}  // namespace

void keep_fresh_sheets(const fs::path& code_stamp) { g_stamp = code_stamp; }

bool fresh(const fs::path& out, const fs::path& dir, const std::vector<std::string>& inputs, const std::string& key) {
  if (g_stamp.empty()) return false;
  std::error_code ec;
  const auto made_at = fs::last_write_time(out, ec);
  // A sheet that does not exist yet ends up here, as the error code replaces an exception.
  if (ec) return false;
  std::ifstream in(keyFile(out), std::ios::binary);
  if (!in.is_open()) return false;
  const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (kept != key) return false;
  const auto code_at = fs::last_write_time(g_stamp, ec);
  // Equal times still count as fresh.
  if (ec || code_at > made_at) return false;
  for (const auto& name : inputs) {
    const auto at = fs::last_write_time(dir / name, ec);
    if (ec || at > made_at) return false;
  }
  return true;
}

void made(const fs::path& out, const std::string& key) {
  if (g_stamp.empty()) return;
  std::ofstream(keyFile(out), std::ios::binary | std::ios::trunc) << key;
}

}  // namespace art::review
