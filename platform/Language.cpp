/*
 * Chooses the language of the grown-ups' text pictures and turns a picture's stem into a file name
 * in that language. catalogueCode brings locale names to one spelling; systemLanguage tries them
 * in order of preference against the caller's `have`, and languagesIn reads from the file names
 * what a folder offers. The choice lives in one global without a lock, which textPicture reads at
 * each call, so a name built before setLanguage keeps the old language.
 */
#include "platform/Language.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

std::string g_language = "en";

// The stem of the picture whose presence says a language is there.
constexpr const char* kWitness = "host_gate_title.";

// "pt_BR" and then "pt" for a locale name, as gettext tries them.
std::vector<std::string> candidates(const std::string& written) {
  const std::string code = catalogueCode(written);
  if (code.empty()) return {};
  std::vector<std::string> out{code};
  const size_t cut = code.find('_');
  if (cut != std::string::npos) out.push_back(code.substr(0, cut));
  return out;
}

}  // namespace

// The reference is to the global itself, so a caller that keeps it sees later changes.
const std::string& language() { return g_language; }

void setLanguage(std::string code) { g_language = code.empty() ? "en" : std::move(code); }

std::string textPicture(const std::string& stem) { return stem + "." + g_language + ".png"; }

std::vector<std::string> languagesIn(const std::string& assetDir) {
  std::vector<std::string> out;
  std::error_code ec;
  const std::string prefix = kWitness;
  // A folder that cannot be opened sets ec and gives an empty range, so the answer is an empty
  // list, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(assetDir, ec)) {
    const std::string name = entry.path().filename().string();
    // "host_gate_title.png" has the prefix too, but its 19 characters are not more than 16 + 4, so
    // a name without a language is passed over.
    if (name.rfind(prefix, 0) != 0 || name.size() <= prefix.size() + 4 || name.substr(name.size() - 4) != ".png")
      continue;
    out.push_back(name.substr(prefix.size(), name.size() - prefix.size() - 4));
  }
  // "en" against itself must give false, as std::sort needs a strict order.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    return a == "en" ? b != "en" : b == "en" ? false : a < b;
  });
  return out;
}

std::string catalogueCode(const std::string& written) {
  std::string code = written.substr(0, written.find_first_of(".@"));
  std::replace(code.begin(), code.end(), '-', '_');
  // Without a "_" cut is npos: every letter then counts as language and no digit passes. "PT-br"
  // gives "pt_BR" and "es-419" gives "es_419"; a leading or second "_" gives "".
  const size_t cut = code.find('_');
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!(letter || (c >= '0' && c <= '9' && i > cut) || (c == '_' && i == cut && i > 0))) return {};
    // the language in small letters, the country in capitals: "pt_BR"
    if (letter) code[i] = char(i < cut ? (c | 0x20) : (c & ~0x20));
  }
  return code;
}

std::string systemLanguage(const std::function<const char*(const char*)>& env,
                           const std::function<bool(const std::string&)>& have) {
  auto value = [&env](const char* name) {
    const char* v = env(name);
    return std::string(v ? v : "");
  };
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale.empty()) locale = value(name);
  // "C.UTF-8" counts as "C" here, so LANGUAGE is not even read for it.
  const std::string plain = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || plain == "C" || plain == "POSIX") return "en";
  std::vector<std::string> wanted;
  const std::string list = value("LANGUAGE");
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(':', at), list.size());
    if (end > at) wanted.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  wanted.push_back(locale);
  for (const std::string& name : wanted)
    for (const std::string& code : candidates(name)) {
      // English ends the search without asking `have`: "en_GB:de" gives "en" even where German is
      // there.
      if (code == "en" || code.rfind("en_", 0) == 0) return "en";
      if (have(code)) return code;
    }
  return "en";
}

}  // namespace platform
