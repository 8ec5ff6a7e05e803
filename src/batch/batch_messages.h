#pragma once
// kelvo-batch speaks the user's language: every message it writes is one entry of a small
// catalogue, in English and in Japanese, chosen by the locale. A command's message is a key with
// its arguments ("{1}", "{2}", ... in the texts), worded only when it is written.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

enum class BatchLanguage { English, Japanese };

// What the locale variables say, in POSIX order: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty; Japanese when it begins with "ja". `systemJapanese` decides where none is
// set (the user interface language on Windows).
BatchLanguage LanguageOfLocale(std::u16string_view lcAll, std::u16string_view lcMessages,
                               std::u16string_view lang, bool systemJapanese = false);

// A text that is no key of the catalogue is written as it stands: a message written before it
// joined the catalogue still reaches the user.
struct BatchText {
  BatchText(std::u16string key, std::vector<std::u16string> args = {}, std::u16string file = {})
      : key(std::move(key)), args(std::move(args)), file(std::move(file)) {}
  std::u16string key;
  std::vector<std::u16string> args;
  std::u16string file;  // a file the message is about, named before it as typed
};

// The entry's text in the language with its arguments put in, after "FILE: " when it names a
// file. A key the catalogue lacks is written as itself, so that no message is ever lost.
std::u16string Say(BatchLanguage language, const BatchText& text);

// Every key of the catalogue, for the test that holds both languages to the same arguments.
std::vector<std::u16string_view> CatalogueKeys();
std::u16string_view CatalogueText(BatchLanguage language, std::u16string_view key);

}  // namespace kelvo
