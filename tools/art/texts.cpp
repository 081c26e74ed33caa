/*
 * Reads gettext files into maps and looks translations up in them. read_languages finds the files
 * and hands each to read_po, which stores a text under itself or under context, '\x04' and text.
 * Language's call operator builds its key the same way, so the two must change together.
 */
#include "texts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// A quoted string of a .po line: "…" with C escapes.
bool unquote(const std::string& s, std::string& out) {
  // First and last quote of the line, so escaped quotes may stand between them. The text is
  // appended to `out`.
  const size_t a = s.find('"'), b = s.rfind('"');
  if (a == std::string::npos || b == a) return false;
  for (size_t i = a + 1; i < b; ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i >= b) return false;
    switch (s[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

std::string Language::operator()(const std::string& text, const std::string& context) const {
  const auto it = texts.find(context.empty() ? text : context + '\x04' + text);
  return it == texts.end() || it->second.empty() ? text : it->second;
}

// Keywords choose the field, and quoted lines add to it until flush stores the entry. On failure
// the entries stored so far stay in `texts`.
bool read_po(const std::string& file, std::map<std::string, std::string>& texts, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return false;
  }
  std::string ctx, id, str, *field = nullptr;
  bool fuzzy = false, any = false;
  auto flush = [&] {
    // Untranslated and fuzzy entries are dropped, as is the file's header, whose msgid is empty. A
    // repeated key keeps its last translation.
    if (any && !id.empty() && !fuzzy && !str.empty()) texts[ctx.empty() ? id : ctx + '\x04' + id] = str;
    ctx.clear(), id.clear(), str.clear();
    field = nullptr, fuzzy = false, any = false;
  };
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) {
      flush();
      continue;
    }
    line = line.substr(start);
    if (line[0] == '#') {
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) fuzzy = true;
      continue;
    }
    std::string value;
    const bool quoted = line[0] == '"';
    if (!quoted) {
      const std::string key = line.substr(0, line.find_first_of(" \t"));
      if (key == "msgctxt") {
        if (field == &str) flush();
        field = &ctx;
      } else if (key == "msgid") {
        // After a msgstr a new entry begins even without a blank line; after msgctxt the msgid
        // belongs to the same entry.
        if (field == &str) flush();
        field = &id;
      } else if (key == "msgstr") {
        field = &str;
      } else {
        // Plural forms end up here too: "msgid_plural" and "msgstr[0]" are not among the three
        // keywords.
        why = "line " + std::to_string(number) + " is not gettext (\"" + key + "\")";
        return false;
      }
      any = true;
    }
    if (!field || !unquote(line, value)) {
      why = "line " + std::to_string(number) + " has no quoted text where one belongs";
      return false;
    }
    *field += value;
  }
  flush();
  return true;
}

std::vector<Language> read_languages(const std::string& dir) {
  std::vector<Language> out{{"en", {}}};
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With `ec` a missing directory yields no files instead of throwing, which leaves English alone.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".po") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    Language lang{f.stem().string(), {}};
    std::string why;
    if (!read_po(f.string(), lang.texts, why)) {
      std::fprintf(stderr, "bloom_artgen: %s %s: left out\n", f.c_str(), why.c_str());
      continue;
    }
    out.push_back(std::move(lang));
  }
  return out;
}

}  // namespace art
