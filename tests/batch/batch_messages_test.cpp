// kelvo-batch's words: one catalogue in two languages, chosen by the locale.

#include "batch/batch_messages.h"

#include <gtest/gtest.h>

#include <set>

#include "batch/batch.h"
#include "batch/batch_error.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

// Takes three characters from each opening brace, so "{0}" is found whole but a longer placeholder
// would be cut. The result is a set: order and repetition are lost, which lets a translation move
// its arguments or use one twice.
std::set<std::u16string> Placeholders(std::u16string_view text) {
  std::set<std::u16string> found;
  for (size_t at = text.find(u'{'); at != std::u16string_view::npos; at = text.find(u'{', at + 1))
    found.insert(std::u16string(text.substr(at, 3)));
  return found;
}

TEST(BatchMessages, EveryEntryHasBothLanguagesWithTheSameArguments) {
  std::set<std::u16string_view> keys;
  for (const std::u16string_view key : CatalogueKeys()) {
    SCOPED_TRACE(ToUtf8(key));
    // insert() reports false for a key already seen, which is how a duplicate entry shows up.
    EXPECT_TRUE(keys.insert(key).second) << "twice";
    const std::u16string_view english = CatalogueText(BatchLanguage::English, key);
    const std::u16string_view japanese = CatalogueText(BatchLanguage::Japanese, key);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(japanese.empty());
    EXPECT_EQ(Placeholders(english), Placeholders(japanese));
  }
  // The braces hold the key, then its arguments, then optionally the file the message is about,
  // which Say puts in front with a colon.
  EXPECT_EQ(Say(BatchLanguage::English, {u"missing-output", {u"OUT.dxf"}}), u"missing -o OUT.dxf");
  EXPECT_EQ(Say(BatchLanguage::Japanese, {u"missing-output", {u"OUT.dxf"}, u"a.txt"}),
            u"a.txt: -o OUT.dxf が指定されていません");
  // A message written before it joined the catalogue reaches the user as it stands.
  const BatchError plain(u"a message of its own: " + std::u16string(u"x.txt"));
  EXPECT_EQ(Say(BatchLanguage::Japanese, plain.text()), u"a message of its own: x.txt");
}

TEST(BatchMessages, TheLocaleChoosesTheLanguage) {
  // The variables count in the order LC_ALL, LC_MESSAGES, LANG, and the first one that is not
  // empty decides, so "C" in LC_ALL beats a Japanese LANG. "jam" checks that the language is
  // compared as a whole and not by its first two letters. The system flag is tried with all three
  // empty.
  const struct {
    std::u16string_view lcAll, lcMessages, lang;
    bool system;
    BatchLanguage language;
  } cases[] = {
      {u"", u"", u"ja_JP.UTF-8", false, BatchLanguage::Japanese},
      {u"", u"", u"ja", false, BatchLanguage::Japanese},
      {u"C", u"", u"ja_JP.UTF-8", false, BatchLanguage::English},  // LC_ALL first
      {u"", u"en_US.UTF-8", u"ja_JP.UTF-8", false, BatchLanguage::English},
      {u"", u"ja_JP.eucJP", u"C", false, BatchLanguage::Japanese},
      {u"", u"", u"jam", false, BatchLanguage::English},
      {u"", u"", u"", false, BatchLanguage::English},
      {u"", u"", u"", true, BatchLanguage::Japanese},  // Windows in Japanese, no variable set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(std::u16string(c.lcAll) + u"|" + std::u16string(c.lcMessages) + u"|" +
                        std::u16string(c.lang)));
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang, c.system), c.language);
  }
}

// Each kind of message, from the command line, the commands and the core, in the user's language,
// and the file named as it was typed.
TEST(BatchMessages, AreWrittenInTheLanguageOfTheLocale) {
  batch_test::TemporaryFolder folder;
  const std::u16string list = folder.File(u"測点 一覧.txt");
  // The X of "abc" is there to raise the warning in the last case; the other cases fail before
  // they would use it.
  batch_test::WriteBytes(list, "P1\tabc\t2\t3\r\n");
  const std::u16string missing = folder.File(u"無い.txt");
  struct Case {
    std::vector<std::u16string> args;
    // These are only the beginnings of the expected output, since more text may follow, such as
    // the reason a file could not be opened.
    std::string english, japanese;
  };
  const Case cases[] = {
      {{u"draw"},
       "kelvo-batch: unknown command \"draw\" (see: kelvo-batch --help)\n",
       "kelvo-batch: \"draw\" というコマンドはありません (kelvo-batch --help を参照)\n"},
      {{u"plot", list, u"--yx"},
       "kelvo-batch plot: unknown option --yx (see: kelvo-batch plot --help)\n",
       "kelvo-batch plot: --yx というオプションはありません (kelvo-batch plot --help を参照)\n"},
      {{u"sort-name", missing},
       "kelvo-batch sort-name: cannot open " + ToUtf8(missing),
       "kelvo-batch sort-name: ファイル " + ToUtf8(missing) + " を開けません."},
      {{u"plot", list, u"-o", folder.File(u"o.dxf")},
       "kelvo-batch: warning: " + ToUtf8(list) +
           ": 1 row(s) with a coordinate that is no number, taken as 0: rows 1\n",
       "kelvo-batch: 警告: " + ToUtf8(list) + ": 数値でない座標を 0 とした行が 1 行あります: 1 行目\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.args[0]));
    const BatchResult english = Batch(c.args);
    const BatchResult japanese = Batch(c.args, BatchLanguage::Japanese);
    // The output is cut to the length of the expected text before comparing. A shorter output
    // still fails, as substr() then returns all of it.
    EXPECT_EQ(english.err.substr(0, c.english.size()), c.english);
    EXPECT_EQ(japanese.err.substr(0, c.japanese.size()), c.japanese);
    // Scripts rely on the status, so it must not change with the language.
    EXPECT_EQ(english.status, japanese.status);
  }
}

}  // namespace
}  // namespace kelvo
