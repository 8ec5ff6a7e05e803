// kelvo-batch geo: the point list in latitude and longitude and back, the refusals, the command
// line, and the map files as GDAL reads them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

std::u16string Sample() {
  return FromUtf8(std::string(KELVO_TEST_DATA) + "/geodesy/sample.txt");
}

std::string FirstLine(const std::string& text) {
  // The CR before the newline stays, which is why the expected lines end in \r. Without a newline,
  // find gives npos and the whole text comes back.
  return text.substr(0, text.find('\n'));
}

// No.1 of the sample, X -34560.125 and Y 12350.250, read both ways in zone IX (the degrees agree
// with PROJ's cs2cs from EPSG:6677 to EPSG:6668 to the last decimal).
TEST(BatchGeo, ReadsTheNorthFromTheColumnItIsTold) {
  // The five cases have two results: latitude 36.11 when the Y column is north, 35.69 when X is.
  // The fourth sets the option and Geo.North against each other, and the option must win; it also
  // covers the form with "=".
  const struct {
    std::vector<std::u16string> extra;
    std::string no1;
  } cases[] = {
      // First start: north follows "X-Y 反転", which is on: the Y column is north.
      {{},
       "No.1\t36.1106997360\t139.4494544145\t20.812\t4\t36°06′38.51905″\t139°26′58.03589″\t0°13′34.46″\t0."
       "99991471\r"},
      {{u"--north", u"Y"},
       "No.1\t36.1106997360\t139.4494544145\t20.812\t4\t36°06′38.51905″\t139°26′58.03589″\t0°13′34.46″\t0."
       "99991471\r"},
      {{u"--set", u"SIMAW.XYREV=0"},
       "No.1\t35.6884158990\t139.9697881172\t20.812\t4\t35°41′18.29724″\t139°58′11.23722″\t-0°04′46.58″\t0."
       "99990188\r"},
      {{u"--north=X", u"--set", u"Geo.North=Y"},
       "No.1\t35.6884158990\t139.9697881172\t20.812\t4\t35°41′18.29724″\t139°58′11.23722″\t-0°04′46.58″\t0."
       "99990188\r"},
      {{u"--set", u"Geo.North=X"},
       "No.1\t35.6884158990\t139.9697881172\t20.812\t4\t35°41′18.29724″\t139°58′11.23722″\t-0°04′46.58″\t0."
       "99990188\r"},
  };
  for (const auto& c : cases) {
    std::vector<std::u16string> args = {u"geo", Sample(), u"--zone", u"IX"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const BatchResult result = Batch(args);
    EXPECT_EQ(result.status, kBatchOk) << result.err;
    // The TAB ends the name, so a point called No.10 would not match.
    const size_t no1 = result.out.find("No.1\t");
    // This has to stop the test: substr with npos as its start throws.
    ASSERT_NE(no1, std::string::npos);
    EXPECT_EQ(FirstLine(result.out.substr(no1)), c.no1);
  }
}

// Neither run names the north, so both use the same default; were it changed in one run only, X
// and Y would come back exchanged. The zone is written 9 in the first run and IX in the second, so
// both spellings must mean the same zone.
TEST(BatchGeo, TurnsItsOwnLatitudesBackIntoTheList) {
  batch_test::TemporaryFolder folder;
  const std::u16string latlon = folder.File(u"latlon.txt");
  // The second run reads this file, so nothing after a failure here would mean anything.
  ASSERT_EQ(Batch({u"geo", Sample(), u"--zone", u"9", u"-o", latlon}).status, kBatchOk);
  const BatchResult back = Batch({u"geo", latlon, u"--from", u"latlon", u"--zone", u"IX"});
  EXPECT_EQ(back.status, kBatchOk) << back.err;
  // Nine columns read as a point list: the four after PLOT No. are dropped with a warning.
  EXPECT_NE(back.err.find("warning"), std::string::npos);
  // The file gives degrees to ten decimals. One unit of the last is about 0.01 mm on the ground,
  // so the fourth decimal of a metre survives the way there and back. Height and PLOT No. are
  // carried over as text.
  EXPECT_EQ(FirstLine(back.out), "KBM-1\t-34580.0000\t12330.0000\t20.500\t1\r");
}

// A first row in 度分秒 holds digits: it is a point, not the names of the columns.
TEST(BatchGeo, AFirstRowOfDegreesMinutesAndSecondsIsAPoint) {
  const BatchResult result =
      Batch({u"geo", FromUtf8(std::string(KELVO_SOURCE_DIR) + "/data/samples/gnss.txt"), u"--from", u"latlon",
             u"--zone", u"IX", u"--north", u"X"});
  EXPECT_EQ(result.status, kBatchOk) << result.err;
  // Taking a first row as column names is announced by a warning, so an empty err shows that K1
  // was not taken so.
  EXPECT_EQ(result.err, "");
  // With X as north the northing 11543.6883 comes first. The next test feeds the same pair in the
  // opposite order, because there Y is north by default.
  EXPECT_EQ(FirstLine(result.out), "K1\t11543.6883\t22916.2436\t25.1\t1\r");
}

// The second row is the first times 1000, so its 22916 km lie far beyond the limit of 500 km; the
// third lacks its Y.
TEST(BatchGeo, RefusesRowsTheZoneCannotHoldAndKeepsTheirNames) {
  batch_test::TemporaryFolder folder;
  const std::u16string list = folder.File(u"list.txt");
  batch_test::WriteBytes(list, batch_test::ListFileBytes({{u"A", u"22916.2436", u"11543.6883", u"1", u"1"},
                                                          {u"mm", u"22916243.6", u"11543688.3", u"2", u"2"},
                                                          {u"half", u"5", u"", u"3", u"3"}}));
  const BatchResult result = Batch({u"geo", list, u"--zone", u"IX"});
  // A refusal still prints the list, unlike kBatchError, where out stays empty. A refused row
  // keeps its name, height and PLOT No., and its six computed cells are empty but present, so each
  // row has nine columns.
  EXPECT_EQ(result.status, kBatchRefused);
  EXPECT_EQ(result.out,
            "A\t36.1037747915\t140.0878550422\t1\t1\t36°06′13.58925″\t140°05′16.27815″\t-0°08′59.92″\t0."
            "99990647\r\n"
            "mm\t\t\t2\t2\t\t\t\t\r\n"
            "half\t\t\t3\t3\t\t\t\t\r\n");
  // The whole text is compared, so the good row A must cause no warning. Rows are counted from 1.
  EXPECT_EQ(result.err,
            "kelvo-batch: warning: row 2 (mm): more than 500 km from the zone's origin: are these "
            "millimetres? (give metres)\n"
            "kelvo-batch: warning: row 3 (half): one of the two coordinates is empty\n");
}

TEST(BatchGeo, SaysWhatACommandLineLacks) {
  const struct {
    std::vector<std::u16string> args;
    std::string message;
  } cases[] = {
      {{}, "no zone"},
      {{u"--zone", u"XX"}, "--zone must be a zone I to XIX"},
      {{u"--zone", u"IX", u"--north", u"N"}, "--north must be X or Y"},
      {{u"--zone", u"IX", u"--to", u"latlon", u"--from", u"latlon"}, "exclude each other"},
      {{u"--zone", u"IX", u"--to", u"plane"}, "take latlon"},
      {{u"--zone", u"IX", u"--category", u"田"}, "--category must be"},
  };
  for (const auto& c : cases) {
    // Each case after the first passes some --zone, so its message has to come from the check it
    // is meant for and not from the missing zone.
    std::vector<std::u16string> args = {u"geo", Sample()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const BatchResult result = Batch(args);
    EXPECT_EQ(result.status, kBatchError);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // Nothing may reach out, or a script could take part of a list for a result.
    EXPECT_EQ(result.out, "");
  }
}

// GDAL's reader finds the sample's 8 points and, for the plot range 4-8, one polygon in each file.
TEST(BatchGeo, WritesMapFilesThatGdalReads) {
#ifdef _WIN32
  GTEST_SKIP() << "ogrinfo runs on the build system";
#else
  constexpr char kOgrinfo[] = "/usr/bin/ogrinfo";
  if (!std::filesystem::exists(kOgrinfo)) GTEST_SKIP() << kOgrinfo << " is not installed (scripts/setup.sh)";
  batch_test::TemporaryFolder folder;
  const std::u16string kml = folder.File(u"site.kml"), geojson = folder.File(u"site.geojson");
  const BatchResult result =
      Batch({u"geo", Sample(), u"--zone", u"IX", u"--range", u"4-8", u"--kml", kml, u"--geojson", geojson});
  ASSERT_EQ(result.status, kBatchOk) << result.err;
  for (const std::u16string& file : {kml, geojson}) {
    SCOPED_TRACE(ToUtf8(file));
    // Both rounds use this name; the shell's ">" empties the file first, so the second listing
    // does not contain the first.
    const std::u16string listing = folder.File(u"ogrinfo.txt");
    // The quotes keep a path with blanks in one piece. "2>&1" comes after the redirection to the
    // file, so ogrinfo's error messages land in the listing too, where the search for ERROR and
    // the failure message need them.
    const std::string command =
        std::string(kOgrinfo) + " -ro -al -q \"" + ToUtf8(file) + "\" > \"" + ToUtf8(listing) + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << batch_test::ReadBytes(listing);
    const std::string text = batch_test::ReadBytes(listing);
    const auto count = [&text](const std::string& what) {
      size_t n = 0;
      // The search resumes one character after each hit, so the loop always moves on and ends at
      // npos.
      for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
      return n;
    };
    // The blank and bracket belong to the match: a point with a height, printed as "POINT Z (",
    // would not be counted.
    EXPECT_EQ(count("  POINT ("), 8u) << text;
    EXPECT_EQ(count("  POLYGON (("), 1u) << text;
    EXPECT_NE(text.find("No.5"), std::string::npos);
    // Checked besides the exit status, since GDAL can report an error and still carry on to the
    // end.
    EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
  }
#endif
}

}  // namespace
}  // namespace kelvo
