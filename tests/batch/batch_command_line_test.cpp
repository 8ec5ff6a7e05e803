// How kelvo-batch takes its command line: help texts, options in any place, and a clear one-line
// message with a non-zero status for everything it cannot do.

#include <gtest/gtest.h>

#include <algorithm>

#include "batch/arguments.h"
#include "batch/batch.h"
#include "batch/batch_error.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

// Needs exactly one newline, and that at the end: an empty text, a line left open and a message of
// two lines all fail.
bool OneLine(const std::string& text) {
  return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

TEST(BatchHelp, ExplainsEveryCommandInEnglishAndJapanese) {
  // The texts looked for are only the start of the usage line, so the same check fits the general
  // help and "help plot", whose line may go on with the command's name.
  for (const std::vector<std::u16string>& args :
       std::vector<std::vector<std::u16string>>{{u"--help"}, {u"-h"}, {u"help"}, {u"help", u"plot"}}) {
    const BatchResult result = Batch(args);
    EXPECT_EQ(result.status, kBatchOk);
    EXPECT_NE(result.out.find("Usage: kelvo-batch"), std::string::npos);
    EXPECT_NE(result.out.find("使い方: kelvo-batch"), std::string::npos);
    EXPECT_EQ(result.err, "");
  }
  for (const char16_t* command :
       {u"plot", u"table", u"sima-read", u"sima-write", u"sort-name", u"sort-number", u"tidy", u"range"}) {
    SCOPED_TRACE(ToUtf8(command));
    // The list does not exist and the last option is unknown, yet the status must be kBatchOk: a
    // request for help has to be noticed before files are opened or options refused.
    for (const char16_t* help : {u"--help", u"-h"}) {
      // Help wins over whatever else stands on the line.
      const BatchResult result = Batch({command, u"missing.txt", help, u"--no-such-option=1"});
      EXPECT_EQ(result.status, kBatchOk);
      EXPECT_NE(result.out.find("Usage: kelvo-batch " + ToUtf8(command)), std::string::npos);
      EXPECT_NE(result.out.find("使い方: kelvo-batch " + ToUtf8(command)), std::string::npos);
    }
  }
}

TEST(BatchErrors, AreOneLineOnStandardErrorWithANonZeroStatus) {
  batch_test::TemporaryFolder folder;
  const std::u16string list = folder.File(u"list.txt");
  batch_test::WriteBytes(list, "P1\t1\t2\t3\r\nP2\t4\t5\t6\r\n");
  // A real settings file, so that when "range" refuses --settings the reason can only be the
  // option, not a missing file.
  const std::u16string settings = folder.File(u"kelvo.ini");
  batch_test::WriteBytes(settings, "[Draw]\r\nCheckBox22=1\r\n");
  const std::u16string out = folder.File(u"out.dxf");
  const std::u16string huge = folder.File(u"huge.txt");
  batch_test::WriteBytes(huge, "P1\t1\t2\t3\r\nP2\t1e400\t5\t6\r\n");
  struct Case {
    std::vector<std::u16string> args;
    // Only a part of the line; the loop checks separately that standard error is one line.
    std::string message;
  };
  // Except where a case is about a missing or bad argument, the rest of its line is valid, so that
  // one fault alone decides the message. Messages name an option by its long form: -o given twice
  // is reported as --output.
  const Case cases[] = {
      {{}, "kelvo-batch: no command"},
      {{u"draw", list}, "unknown command \"draw\""},
      {{u"plot", list}, "kelvo-batch plot: missing -o OUT.dxf (see: kelvo-batch plot --help)"},
      {{u"plot", u"-o", out}, "missing LIST"},
      {{u"plot", list, list, u"-o", out}, "unexpected argument"},
      {{u"plot", list, u"-o"}, "option -o needs a value"},
      {{u"plot", list, u"-o", out, u"--z0=1"}, "option --z0 takes no value"},
      {{u"plot", list, u"-o", out, u"-o", out}, "option --output is given twice"},
      {{u"plot", list, u"-o", out, u"--yx"}, "unknown option --yx"},
      {{u"plot", list, u"-o", out, u"--dimscale", u"abc"},
       "--dimscale must be a number above 0, not \"abc\""},
      {{u"plot", list, u"-o", out, u"--dimscale", u"0"}, "--dimscale must be a number above 0"},
      // Beyond the range of double: it would reach the file as INF, NAN or a size factor of 0.
      {{u"plot", list, u"-o", out, u"--dimscale", u"1e-4000"},
       "--dimscale must be a number above 0, not \"1e-4000\""},
      {{u"table", list, u"-o", out, u"--dimscale", u"1e4000"},
       "--dimscale must be a number above 0, not \"1e4000\""},
      {{u"plot", list, u"-o", out, u"--set", u"TextSize.TEXTPT=1e400"},
       "'1e400' is beyond the range of numbers"},
      {{u"plot", huge, u"-o", out}, "'1e400' is beyond the range of numbers"},
      {{u"table", huge, u"-o", out}, "'1e400' is beyond the range of numbers"},
      {{u"table", list, u"-o", out, u"--set", u"TableSize.Height=-1e-400"},
       "'-1e-400' is beyond the range of numbers"},
      {{u"plot", list, u"-o", out, u"--set", u"Draw.CheckBox22"}, "--set needs Section.Key=value"},
      {{u"plot", list, u"-o", out, u"--set", u"CheckBox22=1"}, "--set needs Section.Key=value"},
      {{u"plot", list, u"-o", out, u"--set", u"Draw.CheckBox99=1"},
       "the settings file has no key Draw.CheckBox99"},
      {{u"plot", list, u"-o", out, u"--set", u"Draw.CheckBox22=yes"},
       "--set Draw.CheckBox22 must be 0 (off) or 1 (on), not \"yes\""},
      {{u"plot", list, u"-o", out, u"--set", u"AutoCAD.RoundOff=2.5"}, "must be a whole number"},
      {{u"plot", list, u"-o", out, u"--settings", folder.File(u"none.ini")}, "none.ini"},
      {{u"plot", folder.File(u"none.txt"), u"-o", out}, "none.txt"},
      {{u"plot", folder.path().u16string(), u"-o", out}, "cannot open"},
      {{u"plot", list, u"-o", folder.File(u"no/such/folder/out.dxf")}, "out.dxf"},
      {{u"table", list, u"-o", out, u"--set", u"TextSize.Ketasuu=3.5"}, "TextSize.Ketasuu (作表 少数桁数)"},
      // Sizes no CAD takes, by the window's own rule.
      {{u"table", list, u"-o", out, u"--set", u"TextSize.Ketasuu=100000000"}, "'100000000' are at most 20"},
      {{u"plot", list, u"-o", out, u"--set", u"Draw.CheckBox23=1", u"--set", u"TextSize.TEXTPT=1e308",
        u"--dimscale", u"1e10"},
       "測点名の文字高さ (TextSize.TEXTPT) 1E308 × DIMSCALE 10000000000"},
      {{u"plot", list, u"-o", out, u"--set", u"Draw.CheckBox26=1", u"--set", u"TextSize.CIRCLE=-5"},
       "円の半径 (TextSize.CIRCLE) -5"},
      {{u"sima-read", list, u"--set", u"AutoCAD.StrPSC=on"}, "must be 0 (off) or 1 (on)"},
      {{u"sima-write", list, u"-o", folder.File(u"w.sim"), u"--head", u"P99999999999"}, "99999999999"},
      {{u"sima-write", list, u"-o", folder.path().u16string()}, "-o names a folder, not a file"},
      {{u"sort-name"}, "missing LIST"},
      {{u"range", u"1-3"}, "needs the range TEXT and at least one number N"},
      {{u"range", u"1-3", u"2", u"x"}, "N must be a whole number, not \"x\""},
      {{u"range", u"1-3", u"99999999999"}, "N must be a whole number"},
      {{u"range", u"1-3", u"2", u"--settings", settings}, "unknown option --settings"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += ToUtf8(a) + " ";
    SCOPED_TRACE(line);
    const BatchResult result = Batch(c.args);
    // Must be kBatchError itself, as kBatchNothing is kept for valid input that gives no result.
    EXPECT_EQ(result.status, kBatchError);
    EXPECT_TRUE(OneLine(result.err)) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  // The cases share this output path, so one look after the loop shows that none of them created
  // the file.
  EXPECT_FALSE(batch_test::Exists(out));
}

TEST(BatchErrors, ATableWithBadDecimalsLeavesTheOldFileAlone) {
  batch_test::TemporaryFolder folder;
  const std::u16string list = folder.File(u"list.txt"), out = folder.File(u"out.dxf");
  batch_test::WriteBytes(list, "P1\t1\t2\t3\r\n");
  batch_test::WriteBytes(out, "old");
  // The bad value has to be found before the output is replaced, or the user would lose the
  // earlier drawing to a typing mistake.
  EXPECT_EQ(Batch({u"table", list, u"-o", out, u"--set", u"TextSize.Ketasuu=x"}).status, kBatchError);
  EXPECT_EQ(batch_test::ReadBytes(out), "old");
}

TEST(BatchErrors, NothingToDrawWritesNoFile) {
  batch_test::TemporaryFolder folder;
  const std::u16string out = folder.File(u"out.dxf");
  // In the second list P2 is complete, but the empty X in the first row still leaves nothing to
  // draw.
  for (const char* text : {"", "P1\t\t2\t3\r\nP2\t1\t2\t3\r\n", "\r\n"}) {
    SCOPED_TRACE(text);
    const std::u16string list = folder.File(u"list.txt");
    batch_test::WriteBytes(list, text);
    for (const char16_t* command : {u"plot", u"table"}) {
      const BatchResult result = Batch({command, list, u"-o", out});
      EXPECT_EQ(result.status, kBatchNothing);
      EXPECT_TRUE(OneLine(result.err)) << result.err;
      EXPECT_NE(result.err.find("nothing to draw"), std::string::npos);
      EXPECT_FALSE(batch_test::Exists(out));
    }
  }
}

// Whatever a file holds, every command ends with a status and never takes the process down.
TEST(BatchErrors, BadFilesNeverCrashIt) {
  batch_test::TemporaryFolder folder;
  std::string noise;
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The uint32_t
  // arithmetic wraps by definition, and the top eight bits are taken because the low bits of such
  // a generator repeat after short periods. The first byte is 5: the state becomes 87628868, and
  // shifted right by 24 that is 5.
  uint32_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1664525u + 1013904223u;
    noise += static_cast<char>(state >> 24);
  }
  // The literals after the byte order mark are split on purpose: in one piece, the escape \xBF
  // would read on into the A01 that follows, since A, 0 and 1 are hexadecimal digits too.
  const std::string files[] = {
      noise,
      "\xFF\xFE" + noise.substr(0, 1001),  // UTF-16 with an odd byte
      "\xEF\xBB\xBF"
      "A01,1,\x82\xA0,1,2,3,\r\nA01,2,\xFF,4\r\n",  // a broken SIMA file
      std::string(300000, 'A') + "\t1e999999\t-1e999999\tnan\t99999999999999999999\n",
      "G00,01,,\r\n" + std::string(50000, ',') + "\r\nA99,\r\n",
      std::string("P1\t1\t2\t3\t\t\t\t\r") + std::string(1000, '\t'),
  };
  for (size_t i = 0; i < std::size(files); ++i) {
    // The same bytes go in under both extensions, so the commands meet each content as .txt and as
    // .sim.
    for (const char16_t* name : {u"bad.txt", u"bad.sim"}) {
      const std::u16string path = folder.File(name);
      batch_test::WriteBytes(path, files[i]);
      // The last command line passes the bad file as the settings too. The outputs keep their
      // names through all rounds, so a run may find the file of an earlier one in its place.
      for (const std::vector<std::u16string>& args : std::vector<std::vector<std::u16string>>{
               {u"plot", path, u"-o", folder.File(u"o.dxf"), u"--set", u"Draw.CheckBox21=1", u"--set",
                u"Draw.CheckBox23=1", u"--set", u"AutoCAD.SORT=1"},
               {u"table", path, u"-o", folder.File(u"o.dxf")},
               {u"sima-read", path},
               {u"sima-write", path, u"-o", folder.File(u"o.sim")},
               {u"sort-name", path},
               {u"sort-number", path},
               {u"tidy", path},
               {u"plot", path, u"-o", folder.File(u"o.dxf"), u"--settings", path}}) {
        SCOPED_TRACE(std::to_string(i) + " " + ToUtf8(name) + " " + ToUtf8(args[0]));
        const int status = Batch(args).status;
        // Bad content may be accepted or refused; the test asks only for a status from 0 to 3.
        EXPECT_GE(status, 0);
        EXPECT_LE(status, 3);
      }
    }
  }
}

TEST(BatchArguments, TakeOptionsInAnyPlaceAndNumbersAsValues) {
  // The two flags say whether the option takes a value and whether it may be repeated: --output
  // takes one value, --z0 none, and --set may come several times.
  const OptionDef defs[] = {
      {u"--output", u"-o", true, false}, {u"--z0", {}, false, false}, {u"--set", {}, true, true}};
  // "-5" is a number and "-" a lone dash, so both are positionals. "--set=A.B=1" splits at its
  // first "=" and leaves A.B=1. "-o" takes the next argument even though "-out.dxf" begins with a
  // dash. "--" ends the options, so the last "--z0" is a positional.
  const std::vector<std::u16string> args = {u"-5",   u"--set=A.B=1", u"-o",    u"-out.dxf", u"-",
                                            u"--z0", u"--set",       u"C.D=2", u"--",       u"--z0"};
  const ParsedArguments parsed = ParseArguments(args, defs);
  EXPECT_EQ(parsed.positionals, (std::vector<std::u16string>{u"-5", u"-", u"--z0"}));
  EXPECT_EQ(parsed.Value(u"--output"), u"-out.dxf");
  EXPECT_TRUE(parsed.Has(u"--z0"));
  EXPECT_EQ(parsed.Values(u"--set"), (std::vector<std::u16string>{u"A.B=1", u"C.D=2"}));
  EXPECT_FALSE(parsed.help);
  // Unlike "-5", a dash with a letter is taken for an option, and one without a definition is
  // refused.
  EXPECT_THROW(ParseArguments(std::vector<std::u16string>{u"-x"}, defs), UsageError);
}

}  // namespace
}  // namespace kelvo
