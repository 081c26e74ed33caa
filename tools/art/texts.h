// The grown-ups' texts in every language of the catalogue (po/*.po, one
// gettext file a language, English being the texts themselves): the
// generator draws the pictures of text once per language from them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

struct Language {
  std::string code;                          // "en", "es", "pt_BR": the name of its .po file
  std::map<std::string, std::string> texts;  // "context\x04text" or "text" -> translation
  // The text in this language; the English one where the file has none.
  std::string operator()(const std::string& text, const std::string& context = {}) const;
};

// English, then every po/*.po of `dir` in the order of their names. A file
// that cannot be read is said once and left out.
std::vector<Language> read_languages(const std::string& dir);

// The translations of one gettext file; false (with `why`) when it cannot be read.
bool read_po(const std::string& file, std::map<std::string, std::string>& texts, std::string& why);

}  // namespace art
