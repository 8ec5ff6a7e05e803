// Long transfers: what the status bar shows while they run, Esc between rows, and a spreadsheet
// that goes away in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "base/errors.h"
#include "excel/excel_transfer.h"
#include "excel/transfer_progress.h"
#include "excel_fixture.h"

namespace kelvo {
namespace {

using Rows = std::vector<std::vector<std::u16string>>;

// The spreadsheet stops answering after `answers` cell values, as a spreadsheet that crashed or
// was killed: every call fails and it no longer runs.
class DyingAutomation : public Automation {
 public:
  // Only a reference to the inner automation is kept, so it has to outlive this object.
  DyingAutomation(Automation& inner, int answers) : inner_(inner), answersLeft_(answers) {}
  // Once the count is used up the program counts as gone, unlike a closed workbook, whose program
  // keeps running.
  bool IsRunning(std::u16string_view progId) override { return answersLeft_ > 0 && inner_.IsRunning(progId); }
  AutoObjectPtr GetActiveObject(std::u16string_view progId) override {
    return std::make_shared<Dying>(inner_.GetActiveObject(progId), answersLeft_);
  }

 private:
  // Wraps one object of the inner automation. The count is held by reference, so all wrappers draw
  // on the one in DyingAutomation, which must outlive their calls.
  class Dying : public AutoObject {
   public:
    Dying(AutoObjectPtr inner, int& answersLeft) : inner_(std::move(inner)), answersLeft_(answersLeft) {}
    Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
      // Only calls named Value use up the count, and the call that brings it to 0 fails itself:
      // with 32, the first 31 are answered and the 32nd throws. Testing for 0 first makes every
      // later call fail, whatever its name, and keeps the count from going below 0.
      if (answersLeft_ <= 0 || (name == u"Value" && --answersLeft_ == 0))
        throw AutomationError(u"リモート プロシージャ コールに失敗しました。");
      Variant result = inner_->Invoke(kind, name, args);
      // Objects handed out are wrapped too; otherwise the calls made on them would bypass the
      // count.
      if (result.IsObject()) return Variant::Object(std::make_shared<Dying>(result.object(), answersLeft_));
      return result;
    }

   private:
    AutoObjectPtr inner_;
    int& answersLeft_;
  };
  Automation& inner_;
  int answersLeft_;
};

class LongTransfer : public ExcelFixture {
 public:
  std::shared_ptr<Worksheet> sheet = StartExcel();

  // Row i holds Pi, 100 + i and 200 + i, so row 224 is P224, 324, 424. No X or Y is empty, so an
  // import runs on to the first row below the points.
  static Rows Points(int count) {
    Rows rows;
    for (int i = 1; i <= count; ++i)
      rows.push_back({u"P" + FormatInt(i), FormatInt(100 + i), FormatInt(200 + i)});
    return rows;
  }
  // The status bar's progress bar as the transfer set it: (position, maximum) each time.
  std::vector<std::pair<int, int>> StatusBar() const {
    std::vector<std::pair<int, int>> shown;
    for (const auto& e : ui.events())
      if (e.what == u"progress" && e.text == u"3")
        shown.emplace_back(static_cast<int>(e.number >> 32),
                           static_cast<int>(static_cast<uint32_t>(e.number)));
    return shown;
  }
  size_t Asks() const {
    return std::count_if(ui.events().begin(), ui.events().end(),
                         [](const auto& e) { return e.what == u"stop?"; });
  }
};

TEST_F(LongTransfer, AShortImportShowsNothingAndCannotBeStopped) {
  // One row short of the count at which progress appears.
  Type(*sheet, 1, Points(TransferProgress::kShownFromRow - 1));
  GridTable list = List({});
  // Any question would be answered with a stop, so a complete import shows that none was asked.
  ui.stopRequested = [] { return true; };
  const auto result = ImportFromExcel(list, ExcelColumns{}, session);
  EXPECT_EQ(result.rows, TransferProgress::kShownFromRow - 1);
  EXPECT_TRUE(result.finished);
  EXPECT_TRUE(ui.Texts(u"status").empty());
  EXPECT_EQ(Asks(), 0u);
  EXPECT_TRUE(StatusBar().empty());
}

TEST_F(LongTransfer, ALongImportCountsItsRowsAndStopsAtEscWithTheRowsReadNumbered) {
  Type(*sheet, 1, Points(500));
  GridTable list = List({{u"old", u"1", u"2"}});
  int asks = 0;
  // Says no after row 224 and yes 32 rows later, well before the 500 rows run out.
  ui.stopRequested = [&] { return ++asks == 2; };
  const auto result = ImportFromExcel(list, ExcelColumns{}, session);
  EXPECT_TRUE(result.stopped);
  // A stop by Esc still counts as finished, and the rows read get their numbers, unlike after an
  // error.
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.rows, 256);  // asked after rows 224 and 256
  EXPECT_EQ(list.Cell(256, 0), u"P256");
  EXPECT_EQ(list.Cell(256, 4), u"256");
  EXPECT_EQ(ui.Texts(u"status"),
            (std::vector<std::u16string>{u"Excel から 224 行 (Esc で中止)", u"Excel から 256 行 (Esc で中止)",
                                         u"Excel からの読み込みを 256 行で中止しました"}));
  EXPECT_EQ(result.report, ui.status());
  // No end is known: the bar runs without one, and goes when the import ends.
  EXPECT_EQ(StatusBar(), (std::vector<std::pair<int, int>>{{224, 0}, {256, 0}, {0, -1}}));
}

TEST_F(LongTransfer, ALongImportToItsEndSaysHowManyRowsCame) {
  // Past the first report at 224 but short of the next at 256, so the closing text has to come
  // from the end of the import.
  Type(*sheet, 1, Points(230));
  GridTable list = List({});
  const auto result = ImportFromExcel(list, ExcelColumns{}, session);
  EXPECT_EQ(result.rows, 230);
  EXPECT_FALSE(result.stopped);
  EXPECT_EQ(ui.status(), u"Excel から 230 行を読み込みました");
  EXPECT_EQ(StatusBar().back(), (std::pair<int, int>{0, -1}));
}

TEST_F(LongTransfer, ALongExportCountsTowardsItsEndAndStopsAtEsc) {
  const GridTable list = List(Points(300));
  ui.stopRequested = [] { return true; };
  ExportToExcel(list, ExcelColumns{}, session);
  EXPECT_EQ(sheet->Cell(224, 1).value.AsText(), u"P224");
  EXPECT_TRUE(sheet->Cell(225, 1).value.IsEmpty()) << "nothing is written after the row Esc came at";
  EXPECT_EQ(ui.Texts(u"status"), (std::vector<std::u16string>{u"Excel へ 224 / 300 行 (Esc で中止)",
                                                              u"Excel への書き込みを 224 行で中止しました"}));
  // An export knows its row count, so the maximum is 300 here, where an import passes 0.
  EXPECT_EQ(StatusBar(), (std::vector<std::pair<int, int>>{{224, 300}, {0, -1}}));
}

TEST_F(LongTransfer, ASpreadsheetThatStopsAnsweringIsNamedWithTheRowsThatCameBefore) {
  Type(*sheet, 1, Points(50));
  // Ten rows take 30 values; the 31st is the name P11, and the call for its X is the one that
  // fails.
  DyingAutomation dying(automation, 3 * 10 + 2);  // ten rows and two cells of the eleventh
  // Shares the fixture's connection and ui, so the checks below see what this session did to them.
  const ExcelSession toDying{connection, windows, dying, ui};
  GridTable list = List({});
  const auto result = ImportFromExcel(list, ExcelColumns{}, toDying);
  EXPECT_TRUE(result.stoppedAnswering);
  EXPECT_FALSE(result.finished);
  // The eleventh row, of which only the name was read, does not count.
  EXPECT_EQ(result.rows, 10);
  EXPECT_EQ(list.Cell(10, 4), u"") << "the rows are not numbered, as after any failed import";
  EXPECT_EQ(ui.status(), u"表計算ソフトが応答しなくなりました (それまでに 10 行を読み込みました)");
  EXPECT_EQ(result.report, ui.status());
  // Not attached any more: the next operation looks for a spreadsheet anew.
  EXPECT_EQ(connection.EXcelHandle, kNoWindow);
  EXPECT_TRUE(ui.Texts(u"message").empty());
}

TEST_F(LongTransfer, AnExportToASpreadsheetThatStopsAnsweringSaysSoAndFailsAsBefore) {
  const GridTable list = List(Points(20));
  DyingAutomation dying(automation, 3 * 10 + 2);
  const ExcelSession toDying{connection, windows, dying, ui};
  // The error still reaches the caller although the status bar has already named the cause; an
  // import reports the same failure through its result instead.
  EXPECT_THROW(ExportToExcel(list, ExcelColumns{}, toDying), AutomationError);
  // P11 was written before the failure, but only complete rows are counted.
  EXPECT_EQ(ui.status(), u"表計算ソフトが応答しなくなりました (それまでに 10 行を書き込みました)");
  EXPECT_EQ(connection.EXcelHandle, kNoWindow);
}

}  // namespace
}  // namespace kelvo
