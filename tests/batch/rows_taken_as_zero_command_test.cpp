// A coordinate that is no number is taken as 0, and kelvo-batch says which rows, or refuses them
// with --strict-numbers; one beyond a double's range is refused with its row and no output.

#include <gtest/gtest.h>

#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

// Each case runs twice: first plainly, where the bad row is a warning and the status stays
// kBatchOk, then with --strict-numbers, where the same row is an error with nothing on standard
// output.
TEST(BatchRowsTakenAsZero, AreNamedOnStandardErrorOrRefused) {
  batch_test::TemporaryFolder folder;
  const std::u16string list = folder.File(u"list.txt"), sima = folder.File(u"x.sim");
  // "4m" makes row 2 the bad one. Row 3 has full-width digits, and the expected count of 1 holds
  // only if those are read as numbers.
  batch_test::WriteBytes(list, "P1\t1\t2\t3\r\nP2\t4m\t5\t6\r\nP3\t７\t８\t９\r\n");
  // Here the bad value is the third coordinate of the second record, so this file too expects one
  // row, number 2.
  batch_test::WriteBytes(sima, "A01,1,P1,1,2,3,\r\nA01,2,P2,1,2,x,\r\n");
  const std::u16string dxf = folder.File(u"o.dxf"), written = folder.File(u"o.sim");
  struct Case {
    std::vector<std::u16string> args;
    std::u16string output;  // the file it writes, if any
    std::string rows;
  };
  // The expected text carries the file's name and the count, so a warning about the wrong file or
  // with a wrong count fails. sima-read is given no output file; its empty path skips the file
  // checks.
  const Case cases[] = {
      {{u"plot", list, u"-o", dxf, u"--set", u"Draw.CheckBox22=1"}, dxf, "list.txt: 1 row(s)"},
      {{u"table", list, u"-o", dxf}, dxf, "list.txt: 1 row(s)"},
      {{u"sima-write", list, u"-o", written}, written, "list.txt: 1 row(s)"},
      {{u"sima-read", sima}, {}, "x.sim: 1 row(s)"},
      {{u"plot", sima, u"-o", dxf, u"--set", u"Draw.CheckBox22=1"}, dxf, "x.sim: 1 row(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.args[0] + u" " + c.args[1]));
    const BatchResult warned = Batch(c.args);
    EXPECT_EQ(warned.status, kBatchOk) << warned.err;
    EXPECT_NE(warned.err.find(c.rows), std::string::npos) << warned.err;
    EXPECT_NE(warned.err.find("rows 2"), std::string::npos) << warned.err;
    if (!c.output.empty()) {
      EXPECT_TRUE(batch_test::Exists(c.output));
      // The file of the plain run must go, or the check after the strict run would find it and
      // could not tell whether that run wrote anything.
      std::filesystem::remove(std::filesystem::path(c.output));
    }
    std::vector<std::u16string> strict = c.args;
    strict.push_back(u"--strict-numbers");
    const BatchResult refused = Batch(strict);
    EXPECT_EQ(refused.status, kBatchError);
    EXPECT_NE(refused.err.find("--strict-numbers"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
    if (!c.output.empty()) {
      EXPECT_FALSE(batch_test::Exists(c.output));
    }
  }
}

TEST(BatchRowsTakenAsZero, ANumberBeyondADoubleIsRefusedWithItsRowAndNoOutput) {
  batch_test::TemporaryFolder folder;
  const std::u16string sima = folder.File(u"big.sim"), list = folder.File(u"list.txt");
  // 1e308 still fits a double, whose limit is about 1.8e308, but times 1000 it is 1e311 and does
  // not. The refusal therefore names the first coordinate of row 1, before the 1e309 that is too
  // large by itself.
  batch_test::WriteBytes(sima, "A01,1,A1,1e308,-1e308,1e309,\r\n");
  // In the list the text itself is out of range, so the message for row 2 quotes it with no
  // multiplication.
  batch_test::WriteBytes(list, "P1\t1\t2\t3\r\nP2\t1\t2\t1e99999\r\n");
  const std::u16string out = folder.File(u"o.txt"), written = folder.File(u"o.sim");
  for (const std::vector<std::u16string>& args :
       std::vector<std::vector<std::u16string>>{{u"sima-read", sima},
                                                {u"sima-read", sima, u"--records"},
                                                {u"sima-read", sima, u"-o", out},
                                                {u"sima-write", list, u"-o", written},
                                                {u"plot", list, u"-o", out}}) {
    SCOPED_TRACE(ToUtf8(args[0] + u" " + args.back()));
    const BatchResult result = Batch(args);
    EXPECT_EQ(result.status, kBatchError);
    EXPECT_EQ(result.out, "");
    // The input path decides which message is due: the SIMA file fails on the product, the list on
    // the value as written.
    EXPECT_NE(result.err.find(args[1] == sima ? "row 1: '1e308' times 1000" : "row 2: '1e99999'"),
              std::string::npos)
        << result.err;
    // Both paths are checked after each command, though a command names one of them at most, so a
    // file left by any of the runs is noticed.
    EXPECT_FALSE(batch_test::Exists(out));
    EXPECT_FALSE(batch_test::Exists(written));
  }
  // Copied as it stands, without multiplying, the text is no infinity either.
  const BatchResult copied = Batch({u"sima-read", sima, u"--set", u"AutoCAD.StrPSC=0"});
  EXPECT_EQ(copied.out.find("INF"), std::string::npos) << copied.out;
}

}  // namespace
}  // namespace kelvo
