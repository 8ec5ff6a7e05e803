/*
 * Checks reading SIMA text from the single line up to the open command. A line is split at its
 * commas, tested for being a point record, copied as it stands into the record grid, and converted
 * by the switches for the point list. Other tests read the same content as text, bytes or files in
 * several encodings, convert the record grid again, and make reads fail to see that the grids keep
 * their rows.
 */
#include "sima/sima_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/text_codec.h"
#include "sima/sima_fixture.h"
#include "sima/sima_records.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using ::kelvo::testing::DataFile;
using ::kelvo::testing::Filled;
using ::kelvo::testing::PointListGrid;
using ::kelvo::testing::ScratchFolder;
using ::kelvo::testing::SimaGrid;
using Row = GridTable::Row;

// There is one field more than there are commas, so an empty line has one empty field and a
// closing comma adds another. Quotes do not protect a comma, and blanks stay.
TEST(SplitCommaFields, CutsAtEveryComma) {
  struct Case {
    std::u16string line;
    std::vector<std::u16string> fields;
  } cases[] = {
      {u"", {u""}},
      {u",", {u"", u""}},
      {u"A01,1,P1,", {u"A01", u"1", u"P1", u""}},
      {u" a , b", {u" a ", u" b"}},
      {u"\"x,y\"", {u"\"x", u"y\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommaFields(c.line), c.fields) << ToUtf8(c.line);
}

// The number after the A is read as far as its digits go, so A1 and A01x pass; 0 and 99 fall
// outside the range. Six fields are the least: "A01,1,P1,10,20" has five, and a closing comma
// would have supplied an empty sixth.
TEST(IsPointRecord, TakesA01ToA98WithSixFields) {
  struct Case {
    std::u16string line;
    bool record;
  } cases[] = {
      {u"A01,1,P1,1,2,3,", true},  {u"A98,1,P1,1,2,3", true},   {u"A1,1,P1,1,2,3", true},
      {u"A01x,1,P1,1,2,3", true},  {u"A01,1,P1,10,20", false},  {u"a01,1,P1,1,2,3,", false},
      {u"A00,1,P1,1,2,3,", false}, {u"A99,1,P1,1,2,3,", false}, {u"A,1,P1,1,2,3,", false},
      {u"AB1,1,P1,1,2,3,", false}, {u"B01,1,P1,1,2,3,", false}, {u" A01,1,P1,1,2,3,", false},
      {u"A-1,1,P1,1,2,3,", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointRecord(SplitCommaFields(c.line)), c.record) << ToUtf8(c.line);
}

// The switches stand in the order swapXY, times1000.
TEST(ConvertCoordinates, SwapsAndMultipliesByTheSwitches) {
  struct Case {
    SimaReadOptions options;
    PointCoordinates point;
  } cases[] = {
      {{true, true}, {u"5678901", u"-1234567", u"12300"}},
      {{false, false}, {u"-1234.567", u"5678.901", u"12.3"}},
      {{true, false}, {u"5678.901", u"-1234.567", u"12.3"}},
      {{false, true}, {u"-1234567", u"5678901", u"12300"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertCoordinates(u"-1234.567", u"5678.901", u"12.3", c.options), c.point)
        << c.options.swapXY << c.options.times1000;
  // Multiplying makes "0" of a text that is no number and of an empty one, and drops blanks.
  // Without it the three texts pass through untouched, as the next check shows.
  EXPECT_EQ(ConvertCoordinates(u" 12.345", u"abc", u"", {false, true}),
            (PointCoordinates{u"12345", u"0", u"0"}));
  EXPECT_EQ(ConvertCoordinates(u" 12.345", u"abc", u"", {false, false}),
            (PointCoordinates{u" 12.345", u"abc", u""}));
}

TEST(LoadSimaText, ReadsPointRecordsAsTheyStandAndConvertsThemForThePointList) {
  GridTable records = SimaGrid(), points = PointListGrid();
  // The second line has five fields and is skipped, so P3 lands in row 2. The seventh field of the
  // first line is ignored.
  const std::u16string text =
      u"A01,1,P1,-1234.567,5678.901,12.3,extra,\r\nA01,1,P2,10,20\r\nA01,2,P3,10,20,\n";
  EXPECT_EQ(LoadSimaText(text, records, points, {}), 2);
  EXPECT_EQ(records.RowTexts(1), (Row{u"A01", u"1", u"P1", u"-1234.567", u"5678.901", u"12.3"}));
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"2", u"P3", u"10", u"20", u""}));
  // The list's columns are name, X, Y, Z and the row's number. P1's X is the record's Y, 5678.901,
  // times 1000.
  EXPECT_EQ(points.RowTexts(1), (Row{u"P1", u"5678901", u"-1234567", u"12300", u"1"}));
  EXPECT_EQ(points.RowTexts(2), (Row{u"P3", u"20000", u"10000", u"0", u"2"}));

  LoadSimaText(text, records, points, {false, false});
  EXPECT_EQ(points.RowTexts(2), (Row{u"P3", u"10", u"20", u"", u"2"}));
}

// Both grids start with more rows than the file has points, so leftovers of the earlier content
// would show.
TEST(LoadSimaText, ReplacesEarlierRowsEntirely) {
  GridTable records = Filled(SimaGrid(), 11, u"r"), points = Filled(PointListGrid(), 11, u"p");
  const std::u16string file =
      u"G00,01,,\r\nZ00,comment,\r\nA00,\r\nA01,1,P1,1,2,3,\r\nA01,2,P2,4,5,6,\r\nA01,3,P3,7,8,9,\r\nA99,"
      u"\r\n";
  EXPECT_EQ(LoadSimaText(file, records, points, {false, false}), 3);
  EXPECT_EQ(records.DataRowCount(), 3);
  EXPECT_EQ(points.DataRowCount(), 3);
  EXPECT_EQ(points.RowTexts(3), (Row{u"P3", u"7", u"8", u"9", u"3"}));
  EXPECT_EQ(records.Cell(0, 2), u" 測点名");

  points = Filled(PointListGrid(), 11, u"p");
  // Without a point the grids keep one data row, blank except for the list's row number, and the
  // count returned is 0.
  EXPECT_EQ(LoadSimaText(u"G00,01,,\r\nA00,\r\nA99,\r\n", records, points, {}), 0);
  EXPECT_EQ(records.RowCount(), 2);
  EXPECT_EQ(records.RowTexts(1), Row(6));
  EXPECT_EQ(points.RowTexts(1), (Row{u"", u"", u"", u"", u"1"}));
}

TEST(ReadSimaFile, ReadsEveryEncodingTheSame) {
  GridTable expectedRecords = SimaGrid(), expectedPoints = PointListGrid();
  for (const char* name :
       {"points_cp932.sim", "points_utf8_bom.sim", "points_utf16le.sim", "points_utf16be.sim"}) {
    GridTable records = SimaGrid(), points = PointListGrid();
    EXPECT_EQ(LoadSimaText(DecodeTextFile(DataFile(name)), records, points, {}), 3) << name;
    EXPECT_EQ(records.RowTexts(1), (Row{u"A01", u"1", u"境界杭１", u"-1234.567", u"5678.901", u"12.3"}))
        << name;
    EXPECT_EQ(points.RowTexts(2), (Row{u"ＢＭ－２", u"200000", u"100000", u"0", u"2"})) << name;
    // 髙 and ① belong to the extensions of code page 932 and are not in plain Shift_JIS, so a
    // stricter decoder would lose them.
    EXPECT_EQ(points.RowTexts(3), (Row{u"髙橋①", u"2000", u"1000", u"3000", u"3"})) << name;
  }
}

// 0x81 opens a two-byte character, but a comma cannot be its second byte. The lone byte becomes
// U+FFFD and the comma still separates, or the fields behind it would shift.
TEST(ReadSimaFile, DecodesInvalidBytesAsReplacementCharacters) {
  GridTable records = SimaGrid(), points = PointListGrid();
  LoadSimaText(DecodeTextFile("A01,1,P\x81,1,2,3,\r\n"), records, points, {});
  EXPECT_EQ(records.Cell(1, 2), u"P\uFFFD");
}

// The records are counted on the file's bytes before they are read from its text: lines made of
// record codes, commas, two-byte characters (whose second byte may be a letter or a digit),
// invalid bytes and every kind of line end must count as the text counts them.
TEST(LoadSimaPointListBytes, CountsTheRecordsOfItsTextWhateverTheBytes) {
  // Some codes end in a first byte or go on with a two-byte character, so what follows the A must
  // not be mistaken for a digit or a comma.
  const std::string codes[] = {"A01", "A98",    "A99",       "A00", "A1", "A",
                               "A 5", "A0\x81", "A\x82\x60", "B01", ""};
  // The second byte of \x81\x41 is the letter A, which must not look like the start of a record. A
  // lone \x81 can also join with whatever comes after it.
  const std::string texts[] = {"\x82\x60", "\x81\x41", "\x81", "\xFF", "x", "12.5", " ", "A"};
  const std::string ends[] = {"\r\n", "\n", "\r", ""};
  std::mt19937 random(5);
  for (int file = 0; file < 300; ++file) {
    std::string bytes;
    for (int line = static_cast<int>(random() % 40); line > 0; --line) {
      bytes += codes[random() % std::size(codes)];
      // A code followed by 0 to 7 fields falls on both sides of the six a record needs.
      for (int field = static_cast<int>(random() % 8); field > 0; --field) {
        bytes += ',';
        for (int k = static_cast<int>(random() % 3); k > 0; --k) bytes += texts[random() % std::size(texts)];
      }
      // The empty end runs two lines together, or leaves the last one without a line end.
      bytes += ends[random() % std::size(ends)];
    }
    if (file % 10 == 0) bytes = "\xEF\xBB\xBF" + bytes;  // with a byte-order mark the text counts
    GridTable fromBytes = PointListGrid(), fromText = PointListGrid();
    const int count = LoadSimaPointListBytes(bytes, fromBytes, {});
    // A wrong count would leave rows blank or missing, so the number of rows and their texts are
    // compared after the count.
    ASSERT_EQ(count, LoadSimaPointList(DecodeTextFile(bytes), fromText, {})) << file;
    ASSERT_EQ(fromBytes.RowCount(), fromText.RowCount()) << file;
    for (int r = 1; r < fromBytes.RowCount(); ++r) ASSERT_EQ(fromBytes.RowTexts(r), fromText.RowTexts(r));
  }
}

class SimaFiles : public ScratchFolder {};

// A file larger than one piece of text: every record lands in its row, in order, whichever
// piece holds it, and lines that are not records are skipped across the cuts.
TEST_F(SimaFiles, ALargeFileReadsLikeItsWholeText) {
  std::u16string text = u"G00,01,,\r\nZ00,大きな現場,\r\n";
  for (int i = 1; i <= 30000; ++i) {
    text += u"A01," + FormatInt(i) + u",境界" + FormatInt(i) + u"," + FormatInt(i) + u".125,-" +
            FormatInt(i) + u".5,0.25,\r\n";
    // The B01 line has enough fields for a point record and differs by its letter alone. It also
    // ends in a bare line feed, unlike the others.
    if (i % 7 == 0) text += u"A00,\r\nB01,x,y,1,2,3,\n";
  }
  text += u"A99,\r\n";
  Write("large.sim", EncodeAnsi(text));
  const std::u16string path = Path("large.sim");
  GridTable records = SimaGrid(), points = PointListGrid();
  GridTable wholeRecords = SimaGrid(), wholePoints = PointListGrid();
  ASSERT_EQ(ReadSimaFile(path, records, points, {}), 30000);
  // The whole text read in one go is the measure for the file read in pieces.
  LoadSimaText(text, wholeRecords, wholePoints, {});
  ASSERT_EQ(points.RowCount(), wholePoints.RowCount());
  for (int r = 0; r < points.RowCount(); ++r) {
    ASSERT_EQ(records.RowTexts(r), wholeRecords.RowTexts(r)) << "row " << r;
    ASSERT_EQ(points.RowTexts(r), wholePoints.RowTexts(r)) << "row " << r;
  }
  // The last record is 30000.125, -30000.5, 0.25, here swapped and multiplied by 1000.
  EXPECT_EQ(points.RowTexts(30000), (Row{u"境界30000", u"-30000500", u"30000125", u"250", u"30000"}));
}

TEST_F(SimaFiles, AFileThatCannotBeReadLeavesBothGridsAsTheyWere) {
  GridTable records = Filled(SimaGrid(), 4, u"r"), points = Filled(PointListGrid(), 4, u"p");
  // Copies taken before the reads, because a failing read must not have emptied or cut the grids.
  const GridTable recordsBefore = records, pointsBefore = points;
  for (const std::u16string& path : {Path("missing.sim"), Path("")}) {
    try {
      ReadSimaFile(path, records, points, {});
      FAIL() << "no error";
    } catch (const FileError& error) {
      EXPECT_NE(error.message().find(path), std::u16string::npos) << error.what();
    }
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(records.RowTexts(r), recordsBefore.RowTexts(r));
      EXPECT_EQ(points.RowTexts(r), pointsBefore.RowTexts(r));
    }
  }
}

TEST_F(SimaFiles, TheReadCommandEmptiesSevenEntityListsOnceAFileIsChosen) {
  test_support::RecordingUiHost ui;
  HarvestedEntities harvested;
  auto fill = [&] {
    harvested.HarvestedLines.resize(1);
    harvested.HarvestedCircles.resize(1);
    // Two ellipses instead of one, so the check below can tell them from the other lists; they are
    // the ones the command leaves alone.
    harvested.HarvestedEllipses.resize(2);
    harvested.HarvestedArcs.resize(1);
    harvested.HarvestedPolylines.resize(1);
    harvested.HarvestedVertices.resize(1);
    harvested.HarvestedPoints.resize(1);
    harvested.HarvestedTexts.resize(1);
  };
  GridTable records = SimaGrid(), points = Filled(PointListGrid(), 3, u"p");
  int chosen = 0;
  auto onChosen = [&] { ++chosen; };

  fill();
  // No file chosen: the command returns false, does not call onChosen, and leaves lists and grids
  // as they are.
  ui.openFiles.push_back(std::nullopt);
  EXPECT_FALSE(OpenSimaFile(ui, harvested, records, points, {}, onChosen));
  EXPECT_EQ(ui.Texts(u"open"), (std::vector<std::u16string>{u"*.sim|*.sim|*.*|*.*"}));
  EXPECT_EQ(harvested.HarvestedLines.size(), 1u);
  EXPECT_EQ(points.Cell(1, 0), u"p1.0");
  EXPECT_EQ(chosen, 0);

  Write("points.sim", DataFile("points_cp932.sim"));
  ui.openFiles.push_back(Path("points.sim"));
  EXPECT_TRUE(OpenSimaFile(ui, harvested, records, points, {}, onChosen));
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(points.DataRowCount(), 3);
  // The ellipses survive a read while the seven other lists are emptied.
  EXPECT_EQ(harvested.HarvestedEllipses.size(), 2u);
  EXPECT_TRUE(harvested.HarvestedLines.empty() && harvested.HarvestedCircles.empty() &&
              harvested.HarvestedArcs.empty() && harvested.HarvestedPolylines.empty() &&
              harvested.HarvestedVertices.empty() && harvested.HarvestedPoints.empty() &&
              harvested.HarvestedTexts.empty());

  // A file that vanished: the lists are already emptied, the grids stay.
  fill();
  ui.openFiles.push_back(Path("gone.sim"));
  // The callback and the emptying come before the file is opened, so both have happened when the
  // error is thrown. The three points are those of the read before.
  EXPECT_THROW(OpenSimaFile(ui, harvested, records, points, {}, onChosen), FileError);
  EXPECT_EQ(chosen, 2);
  EXPECT_TRUE(harvested.HarvestedLines.empty());
  EXPECT_EQ(points.DataRowCount(), 3);
}

TEST(ReprocessSimaRecords, ConvertsTheRecordsAgain) {
  GridTable records = SimaGrid(), points = PointListGrid();
  LoadSimaText(u"A01,1,P1,1.5,2.5,3.5,\r\nA01,2,P2,4,5,6,\r\n", records, points, {});
  EXPECT_EQ(points.RowTexts(1), (Row{u"P1", u"2500", u"1500", u"3500", u"1"}));
  // The conversion starts from the texts in the record grid, not from the list, so 2500 turns back
  // into 2.5 exactly as the file wrote it.
  ReprocessSimaRecords(records, points, {true, false});
  EXPECT_EQ(points.RowTexts(1), (Row{u"P1", u"2.5", u"1.5", u"3.5", u"1"}));
  EXPECT_EQ(points.RowTexts(2), (Row{u"P2", u"5", u"4", u"6", u"2"}));

  // The list filled from elsewhere in the meantime is replaced again, cut to the records.
  points = Filled(PointListGrid(), 6, u"p");
  ReprocessSimaRecords(records, points, {false, false});
  EXPECT_EQ(points.DataRowCount(), 2);
  EXPECT_EQ(points.RowTexts(2), (Row{u"P2", u"4", u"5", u"6", u"2"}));
}

TEST(ReprocessSimaRecords, StopsAtARecordWithoutXOrY) {
  GridTable records = SimaGrid(4), points = Filled(PointListGrid(), 4, u"p");
  records.SetCell(1, 2, u"A");
  records.SetCell(1, 3, u"1");
  records.SetCell(1, 4, u"2");
  records.SetCell(2, 2, u"B");
  records.SetCell(2, 3, u"3");  // Y empty
  records.SetCell(3, 2, u"C");
  records.SetCell(3, 3, u"5");
  records.SetCell(3, 4, u"6");
  // The conversion stops at row 2 for good: row 3 has both coordinates and still keeps its old
  // texts. The last column is numbered for the rows behind the stop too.
  ReprocessSimaRecords(records, points, {false, false});
  EXPECT_EQ(points.RowTexts(1), (Row{u"A", u"1", u"2", u"", u"1"}));
  EXPECT_EQ(points.RowTexts(2), (Row{u"p2.0", u"p2.1", u"p2.2", u"p2.3", u"2"}));
  EXPECT_EQ(points.RowTexts(3), (Row{u"p3.0", u"p3.1", u"p3.2", u"p3.3", u"3"}));

  // Row 1 without X: only the numbering.
  records.SetCell(1, 3, u"");
  points = Filled(PointListGrid(), 3, u"p");
  ReprocessSimaRecords(records, points, {});
  EXPECT_EQ(points.RowTexts(1), (Row{u"p1.0", u"p1.1", u"p1.2", u"p1.3", u"1"}));
  EXPECT_EQ(points.DataRowCount(), 2);
}

// Multiplied by 1000, a field that is no number becomes "0" and its row is named; a product beyond
// a double is refused with its row, and the grids keep what they held.
TEST_F(SimaFiles, TimesAThousandNamesZerosAndRefusesWhatADoubleCannotHold) {
  GridTable records = SimaGrid(), points = PointListGrid();
  RowsTakenAsZero zeros;
  // Row 1 has an empty Z, which becomes 0 without being named. Row 3 has two fields that are no
  // number and is named once.
  LoadSimaText(u"A01,1,P1,1,2,,\r\nA01,2,P2,x,2,3,\r\nA01,3,P3,1,2m,y,\r\n", records, points, {}, &zeros);
  EXPECT_EQ(zeros.first, (std::vector<int>{2, 3}));
  EXPECT_EQ(points.RowTexts(2), (Row{u"P2", u"2000", u"0", u"3000", u"2"}));
  RowsTakenAsZero again;
  // Converting the record grid again must name the same rows as the read did.
  ReprocessSimaRecords(records, points, {}, &again);
  EXPECT_EQ(again, zeros);

  const GridTable recordsBefore = records, pointsBefore = points;
  // 1e308 is itself a double, but times 1000 it passes the largest one, about 1.8e308. The message
  // names the first such field of the row.
  Write("big.sim", "A01,1,A1,1,2,3,\r\nA01,2,A2,1e308,-1e308,1e309,\r\n");
  try {
    ReadSimaFile(Path("big.sim"), records, points, {});
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.message(), u"2 行目の '1e308' は 1000 倍すると扱える数値の範囲を超えます.");
  }
  // Here the field that is too large sits in the grid already, so the conversion alone has to
  // refuse it, before it touches the list.
  records.SetCell(2, 3, u"1e99999");
  EXPECT_THROW(ReprocessSimaRecords(records, points, {}), ConversionError);
  for (int r = 0; r < pointsBefore.RowCount(); ++r) {
    // Row 2 of the records was changed by the test itself and is therefore compared with itself.
    EXPECT_EQ(records.RowTexts(r), r == 2 ? records.RowTexts(r) : recordsBefore.RowTexts(r));
    EXPECT_EQ(points.RowTexts(r), pointsBefore.RowTexts(r));
  }
}

// A file saved in UTF-8 without a byte-order mark reads as UTF-8 when its bytes are valid UTF-8;
// bytes that no text holds are refused and the grids keep what they held.
TEST_F(SimaFiles, ReadsUTF8WithoutAMarkAndRefusesBinaryFiles) {
  GridTable records = SimaGrid(), points = PointListGrid();
  Write("utf8.sim", "G00,01,,\r\nA01,1,境界1,10,20,30,\r\n");
  EXPECT_EQ(ReadSimaFile(Path("utf8.sim"), records, points, {}), 1);
  EXPECT_EQ(points.Cell(1, 0), u"境界1");
  // The same name in the ANSI code page is not valid UTF-8, since a first byte from 0x81 to 0x9F
  // cannot begin a UTF-8 character, so the file is read by the code page.
  Write("cp932.sim", EncodeAnsi(u"A01,1,境界1,10,20,30,\r\n"));
  EXPECT_EQ(ReadSimaFile(Path("cp932.sim"), records, points, {}), 1);
  EXPECT_EQ(points.Cell(1, 0), u"境界1");

  const GridTable recordsBefore = records, pointsBefore = points;
  // The record takes 16 bytes and the next eight follow it, so the first zero byte is number 25,
  // the one the message names. The zeros are appended apart because a string built from a literal
  // ends at the first of them.
  Write("image.sim", std::string("A01,1,P,1,2,3,\r\n\x89PNG\r\n\x1A\n") + std::string(4, '\0'));
  try {
    ReadSimaFile(Path("image.sim"), records, points, {});
    FAIL() << "read";
  } catch (const FileError& error) {
    EXPECT_EQ(error.message(),
              Path("image.sim") + u" はテキストファイルではありません (25 バイト目に文字でないデータ).");
  }
  // The valid record at the head of the refused file must not have reached the grids.
  EXPECT_EQ(records.RowTexts(1), recordsBefore.RowTexts(1));
  EXPECT_EQ(points.RowTexts(1), pointsBefore.RowTexts(1));
}

}  // namespace
}  // namespace kelvo
