// Every file the asset generators list exists, every picture, particle
// description and sound the game's code names is generated, and every
// generated file meant for a screen is named by the code once that screen
// exists.
//
// Manifests live in ${BLOOM_ASSET_DIR}/.manifest/*.txt, one file a line:
// "NAME" or "NAME<TAB>Classes/Screen.cpp" (the screen source that will use it;
// "platform/HostDialogs.cpp" for the host's dialogs; "-" for files of the
// engine or the demo; "later:Classes/Screen.cpp" for
// files made ahead for a level whose play is still to come).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Language.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;
const fs::path kSource = BLOOM_SOURCE_DIR;

struct Entry {
  std::string name, source, manifest;
};

std::vector<Entry> read_manifests() {
  std::vector<Entry> all;
  const fs::path dir = kAssets / ".manifest";
  if (!fs::is_directory(dir)) return all;
  std::vector<fs::path> files;
  for (const auto& f : fs::directory_iterator(dir))
    if (f.path().extension() == ".txt") files.push_back(f.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      auto tab = line.find('\t');
      Entry e{line.substr(0, tab), tab == std::string::npos ? "-" : line.substr(tab + 1), f.filename().string()};
      all.push_back(e);
    }
  }
  return all;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// String literals of the game's sources that name an asset file: the
// screens' own, the picture families they share with the generator, and the
// host's dialogs (drawn by the game's renderer in pictures of their own).
std::map<std::string, std::string> asset_literals() {  // literal -> where
  std::map<std::string, std::string> found;
  std::vector<std::pair<std::string, fs::path>> sources;  // folder, file
  for (const char* folder : {"Classes", "catalogue"}) {
    const fs::path classes = kSource / folder;
    if (!fs::is_directory(classes)) continue;
    for (const auto& f : fs::directory_iterator(classes)) sources.emplace_back(folder, f.path());
  }
  sources.emplace_back("platform", kSource / "platform" / "HostDialogs.cpp");
  for (const auto& [folder, path] : sources) {
    auto ext = path.extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string text = slurp(path);
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {  // line comment
        i = text.find('\n', i);
        if (i == std::string::npos) break;
        continue;
      }
      if (text[i] == '\'') {  // character literal, e.g. '"'
        size_t j = i + 1;
        while (j < text.size() && text[j] != '\'') j += text[j] == '\\' ? 2 : 1;
        i = j;
        continue;
      }
      if (text[i] != '"') continue;
      std::string lit;
      size_t j = i + 1;
      for (; j < text.size() && text[j] != '"' && text[j] != '\n'; ++j) {
        if (text[j] == '\\' && j + 1 < text.size()) ++j;
        lit += text[j];
      }
      i = j;
      if (lit.starts_with("/")) continue;  // a file the game writes (the photo), not an asset
      for (const char* ext2 : {".png", ".plist", ".mp3"})
        if (ends_with(lit, ext2)) found.emplace(lit, folder + "/" + path.filename().string());
      // the stem of a picture of text, made once per language ("host_yes" -> "host_yes.es.png")
      if (folder == "platform" && lit.starts_with("host_") && lit.find('.') == std::string::npos)
        found.emplace(lit + ".%L.png", folder + "/" + path.filename().string());
    }
  }
  return found;
}

// The file names a literal stands for: itself, or every expansion of its
// %d-style numbers over 0..40 (item numbers reach 30; the eyes-shut twins of
// the selection girls are numbered 11, 22 and 33).
std::vector<std::string> expansions(const std::string& lit) {
  if (const size_t at = lit.find("%L"); at != std::string::npos) {  // every language of the pictures of text
    std::vector<std::string> out;
    for (const std::string& code : platform::languagesIn(kAssets.string()))
      for (auto& name : expansions(lit.substr(0, at) + code + lit.substr(at + 2))) out.push_back(name);
    return out;
  }
  auto pos = lit.find('%');
  if (pos == std::string::npos) return {lit};
  size_t end = pos + 1;
  while (end < lit.size() && (isdigit(static_cast<unsigned char>(lit[end])) || lit[end] == '.')) ++end;
  if (end >= lit.size() || (lit[end] != 'd' && lit[end] != 'i')) return {lit};
  const std::string pattern = lit.substr(pos, end - pos + 1);
  std::vector<std::string> out;
  for (int n = 0; n <= 40; ++n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern.c_str(), n);
    for (auto& rest : expansions(lit.substr(end + 1))) out.push_back(lit.substr(0, pos) + buf + rest);
  }
  return out;
}

}  // namespace

TEST(AssetManifest, ListedFilesExistAndAreNotEmpty) {
  const auto entries = read_manifests();
  ASSERT_FALSE(entries.empty()) << "no manifests under " << (kAssets / ".manifest")
                                << ": build the 'assets' target first";
  std::set<std::string> seen;
  for (const auto& e : entries) {
    EXPECT_TRUE(seen.insert(e.name).second) << e.name << " is listed twice (" << e.manifest << ")";
    const fs::path p = kAssets / e.name;
    std::error_code ec;
    ASSERT_TRUE(fs::is_regular_file(p, ec)) << e.name << " of " << e.manifest << " was not generated";
    EXPECT_GT(fs::file_size(p, ec), 0u) << e.name << " is empty";
    if (ends_with(e.name, ".png")) {
      const std::string head = slurp(p).substr(0, 8);
      EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8)) << e.name << " is not a PNG";
    }
  }
}

TEST(AssetManifest, EveryNameInTheCodeIsGenerated) {
  std::set<std::string> made;
  for (const auto& e : read_manifests()) made.insert(e.name);
  for (const auto& [lit, where] : asset_literals()) {
    bool any = false;
    for (const auto& name : expansions(lit)) any = any || made.count(name) > 0;
    EXPECT_TRUE(any) << where << " names \"" << lit << "\", which no generator makes";
  }
}

TEST(AssetManifest, GeneratedFilesAreNamedByTheirScreens) {
  const auto literals = asset_literals();
  std::set<std::string> named;
  for (const auto& [lit, where] : literals)
    for (const auto& name : expansions(lit)) named.insert(name);
  for (const auto& e : read_manifests()) {
    if (e.source == "-" || e.source.empty() || e.source.starts_with("later:")) continue;
    if (!fs::exists(kSource / e.source)) continue;  // that screen is not written yet
    EXPECT_TRUE(named.count(e.name)) << e.name << " (" << e.manifest << ") is meant for " << e.source
                                     << " but no code names it";
  }
}
