#pragma once
// The grown-ups' language: the game plays without words, but what a parent
// reads (the parental gate and its number words, "Leave Bloom?", the photo's
// messages) comes in pictures of text, one set per language of the
// catalogue (po/*.po), named "<picture>.<language>.png". English is there
// always and is the language where the system asks for none we have.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The language the dialogs speak ("en", "es", "pt_BR"); "en" until set.
const std::string& language();
void setLanguage(std::string code);
// A picture of text in the language on show: "host_yes" -> "host_yes.es.png".
std::string textPicture(const std::string& stem);

// The languages whose pictures the asset folder has ("en" first).
std::vector<std::string> languagesIn(const std::string& assetDir);
// A language as a person or a locale writes it ("pt-BR", "de_DE.UTF-8",
// "fr_FR@euro") as the catalogue names it ("pt_BR", "de_DE", "fr_FR").
std::string catalogueCode(const std::string& written);

// The language the system asks for, as gettext chooses a catalogue: the
// list in LANGUAGE (unless the locale is C or POSIX), else the locale of
// LC_ALL, LC_MESSAGES or LANG, whichever is set first; each name tried
// whole ("pt_BR"), then its language alone ("pt"). `env` reads a variable
// (nullptr when unset); `have` says whether the game has a language.
// "en" when nothing matches.
std::string systemLanguage(const std::function<const char*(const char*)>& env,
                           const std::function<bool(const std::string&)>& have);

}  // namespace platform
