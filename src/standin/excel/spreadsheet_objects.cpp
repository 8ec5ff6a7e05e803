/*
 * Answers automation calls by name over the spreadsheet engine. Each object registers its handlers
 * in its constructor, and calls hand out further objects, from application to workbook, sheet and
 * range. The objects hold weak references, so a client keeping one does not keep a workbook alive;
 * handlers that touch the engine first lock the reference through Alive or App, which throw
 * AutomationError when it has gone. The handlers capture a bare this and depend on the object
 * staying where it was built. Row, column and sheet arguments are checked before they reach the
 * engine.
 */
#include "standin/excel/spreadsheet_objects.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "standin/standin_automation.h"

namespace kelvo::standin {
namespace {

const char16_t kDefinitionError[] = u"アプリケーション定義またはオブジェクト定義のエラーです。";
const char16_t kDisconnected[] = u"起動されたオブジェクトはクライアントから切断されました。";

std::shared_ptr<Workbook> Alive(const std::weak_ptr<Workbook>& weak) {
  auto book = weak.lock();
  // A closed workbook may still be held by someone, so a successful lock is not enough.
  if (!book || !book->IsOpen()) throw AutomationError(kDisconnected);
  return book;
}

std::shared_ptr<Worksheet> Alive(const std::weak_ptr<Worksheet>& weak) {
  auto sheet = weak.lock();
  if (!sheet) throw AutomationError(kDisconnected);
  // A sheet that can still be locked counts as gone once its workbook is closed or destroyed; the
  // other overload throws for both.
  Alive(sheet->workbook());
  return sheet;
}

int RowArg(const Variant& v) {
  const int row = v.AsInt();
  if (row < 1 || row > kSheetRows) throw AutomationError(kDefinitionError);
  return row;
}

// A column by number or by its letters ("A", "XFD").
int ColumnArg(const Variant& v) {
  int col = 0;
  if (v.type() == Variant::Type::Text) {
    for (char16_t c : v.text_value()) {
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
      // Testing col before it is multiplied keeps long texts from overflowing: it is at most 16384
      // here, so the next value is at most 426010. "XFD" runs 24, 630, 16384.
      if (c < u'A' || c > u'Z' || col > kSheetColumns) throw AutomationError(kDefinitionError);
      col = col * 26 + (c - u'A' + 1);
    }
  } else {
    col = v.AsInt();
  }
  // Also catches an empty text, which leaves col at 0.
  if (col < 1 || col > kSheetColumns) throw AutomationError(kDefinitionError);
  return col;
}

std::u16string ColumnLetters(int col) {
  std::u16string letters;
  // These letters have no digit for zero, hence the col - 1: 28 gives B, then (28 - 1) / 26 = 1
  // puts A in front, so AB; 26 gives Z and stops.
  for (; col > 0; col = (col - 1) / 26)
    letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (col - 1) % 26));
  return letters;
}

// The range as the spreadsheet writes it, absolute: whole columns and rows without the other part.
std::u16string Address(const CellRange& r) {
  std::u16string address;
  auto corner = [&address](std::u16string_view col, std::u16string_view row) {
    if (!col.empty()) address.append(u"$").append(col);
    if (!row.empty()) address.append(u"$").append(row);
  };
  // Full width is tested first, so the whole sheet is written as rows, "$1:$1048576"; row 5 is
  // "$5:$5", column B "$B:$B" and a single cell "$C$4".
  if (r.left == 1 && r.right == kSheetColumns) {
    corner({}, FormatInt(r.top));
    address += u':';
    corner({}, FormatInt(r.bottom));
  } else if (r.top == 1 && r.bottom == kSheetRows) {
    corner(ColumnLetters(r.left), {});
    address += u':';
    corner(ColumnLetters(r.right), {});
  } else {
    corner(ColumnLetters(r.left), FormatInt(r.top));
    if (r.IsSingleCell()) return address;
    address += u':';
    corner(ColumnLetters(r.right), FormatInt(r.bottom));
  }
  return address;
}

class RangeObject : public NamedObject {
 public:
  RangeObject(std::weak_ptr<Worksheet> sheet, CellRange range) : sheet_(std::move(sheet)), range_(range) {
    OnCall(u"Select", [this](std::vector<Variant>&) {
      auto sheet = Alive(sheet_);
      if (!sheet->IsActive()) throw AutomationError(u"Range クラスの Select メソッドが失敗しました。");
      sheet->Select(range_);
      return Variant::Bool(true);
    });
    // The value is copied into the result before the temporary lock on the sheet ends, so no
    // reference into the sheet's cells gets out.
    OnGet(u"Value",
          [this](std::vector<Variant>&) { return Alive(sheet_)->Cell(OneCell().top, range_.left).value; });
    OnPut(u"Value", [this](std::vector<Variant>& args) {
      auto sheet = Alive(sheet_);
      const CellRange at = OneCell();
      if (sheet->IsProtected())
        throw AutomationError(u"変更しようとしているセルやグラフは保護されているシート上にあります。");
      // The value being put is the last argument. Nothing is written until it has passed: a NaN or
      // an infinite number gives no cell and is refused as a type mismatch.
      auto cell = CellForValue(args.back());
      if (!cell) throw AutomationError(u"型が一致しません。");
      sheet->SetCell(at.top, at.left, std::move(*cell));
      return Variant();
    });
    Property(u"Address", [this] {
      Alive(sheet_);
      return Variant::Text(Address(range_));
    });
    // Row and Column come from the stored rectangle alone and answer even after the workbook has
    // closed; for a larger range they give the top left corner.
    Property(u"Row", [this] { return Variant::Int(range_.top); });
    Property(u"Column", [this] { return Variant::Int(range_.left); });
    Property(u"PrefixCharacter", [this] {
      return Variant::Text(Alive(sheet_)->Cell(OneCell().top, range_.left).textMarker ? u"'" : u"");
    });
  }

 private:
  const CellRange& OneCell() const {
    if (!range_.IsSingleCell())
      throw AutomationError(u"スタンドインの表計算は 1 つのセルの Value だけを扱います。");
    return range_;
  }

  std::weak_ptr<Worksheet> sheet_;
  CellRange range_;
};

AutoObjectPtr MakeRange(const std::weak_ptr<Worksheet>& sheet, CellRange range) {
  return std::make_shared<RangeObject>(sheet, range);
}

class WorksheetObject : public NamedObject {
 public:
  explicit WorksheetObject(std::weak_ptr<Worksheet> sheet) : sheet_(std::move(sheet)) {
    Property(u"Name", [this] { return Variant::Text(Alive(sheet_)->Name()); });
    Property(u"Index", [this] {
      auto sheet = Alive(sheet_);
      const auto& sheets = sheet->workbook()->Sheets();
      for (size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i] == sheet) return Variant::Int(static_cast<int32_t>(i + 1));
      return Variant::Int(0);
    });
    OnGet(u"Rows", [this](std::vector<Variant>& args) {
      Alive(sheet_);
      return Variant::Object(
          MakeRange(sheet_, args.empty() ? CellRange::WholeSheet() : CellRange::WholeRow(RowArg(args[0]))));
    });
    OnGet(u"Columns", [this](std::vector<Variant>& args) {
      Alive(sheet_);
      return Variant::Object(MakeRange(
          sheet_, args.empty() ? CellRange::WholeSheet() : CellRange::WholeColumn(ColumnArg(args[0]))));
    });
    OnGet(u"Cells", [this](std::vector<Variant>& args) {
      Alive(sheet_);
      if (args.empty()) return Variant::Object(MakeRange(sheet_, CellRange::WholeSheet()));
      const int row = RowArg(args[0]);
      // The column may be a number or letters, so Cells(4, "C") and Cells(4, 3) are the same cell.
      const int col = ColumnArg(Arg(args, 1, u"Cells"));
      return Variant::Object(MakeRange(sheet_, CellRange::Single(row, col)));
    });
    OnCall(u"Activate", [this](std::vector<Variant>&) {
      auto sheet = Alive(sheet_);
      auto book = sheet->workbook();
      // Both steps are needed: a sheet counts as active only as the active sheet of the active
      // workbook, which Select on a range checks.
      book->Activate();
      book->ActivateSheet(*sheet);
      return Variant();
    });
  }

 private:
  std::weak_ptr<Worksheet> sheet_;
};

std::shared_ptr<Worksheet> SheetArg(const Workbook& book, const Variant& which) {
  std::shared_ptr<Worksheet> sheet;
  if (which.type() == Variant::Type::Text) {
    sheet = book.FindSheet(which.text_value());
  } else {
    const int index = which.AsInt();
    // Indexes count from 1. One out of range leaves sheet null and fails below like an unknown
    // name.
    if (index >= 1 && index <= static_cast<int>(book.Sheets().size())) sheet = book.Sheets()[index - 1];
  }
  if (!sheet) throw AutomationError(u"インデックスが有効範囲にありません。");
  return sheet;
}

class SheetsObject : public NamedObject {
 public:
  explicit SheetsObject(std::weak_ptr<Workbook> book) : book_(std::move(book)) {
    Property(u"Count", [this] { return Variant::Int(static_cast<int32_t>(Alive(book_)->Sheets().size())); });
    OnCall(u"Item", [this](std::vector<Variant>& args) {
      return Variant::Object(MakeWorksheetObject(SheetArg(*Alive(book_), Arg(args, 0, u"Item"))));
    });
  }

 private:
  std::weak_ptr<Workbook> book_;
};

class WorkbookObject : public NamedObject {
 public:
  explicit WorkbookObject(std::weak_ptr<Workbook> book) : book_(std::move(book)) {
    Property(u"Name", [this] { return Variant::Text(Alive(book_)->Name()); });
    Property(u"ActiveSheet", [this] {
      auto sheet = Alive(book_)->ActiveSheet();
      return sheet ? Variant::Object(MakeWorksheetObject(sheet)) : Variant();
    });
    auto sheets = [this](std::vector<Variant>& args) {
      auto book = Alive(book_);
      // Without an argument the collection itself is returned, otherwise the one sheet, so
      // Sheets(1) and Sheets.Item(1) reach the same sheet.
      if (args.empty()) return Variant::Object(std::make_shared<SheetsObject>(book_));
      return Variant::Object(MakeWorksheetObject(SheetArg(*book, args[0])));
    };
    OnGet(u"Sheets", sheets);
    OnGet(u"Worksheets", sheets);
    OnCall(u"Activate", [this](std::vector<Variant>&) {
      Alive(book_)->Activate();
      return Variant();
    });
    OnCall(u"Close", [this](std::vector<Variant>&) {
      auto book = Alive(book_);
      // Alive has shown the workbook to be open, which is when application() is set. The local
      // book keeps the workbook in existence while the spreadsheet closes it.
      book->application()->CloseWorkbook(*book);
      return Variant();
    });
  }

 private:
  std::weak_ptr<Workbook> book_;
};

class ApplicationObject : public NamedObject {
 public:
  ApplicationObject(std::weak_ptr<Spreadsheet> spreadsheet, WindowHandle window)
      : spreadsheet_(std::move(spreadsheet)) {
    Property(u"Name", [] { return Variant::Text(u"Microsoft Excel"); });
    Property(u"Hwnd", [window] { return Variant::Int(static_cast<int32_t>(window)); });
    Property(u"ActiveWorkBook", [this] {
      auto book = App()->ActiveWorkbook();
      return book ? Variant::Object(MakeWorkbookObject(book)) : Variant();
    });
    Property(u"ActiveSheet", [this] {
      auto sheet = App()->ActiveSheet();
      return sheet ? Variant::Object(MakeWorksheetObject(sheet)) : Variant();
    });
    Property(u"Selection", [this] {
      auto sheet = App()->ActiveSheet();
      // The range is a copy of the selection at this moment; selecting something else later does
      // not move it.
      return sheet ? Variant::Object(MakeRange(sheet, sheet->Selection())) : Variant();
    });
  }

 private:
  std::shared_ptr<Spreadsheet> App() const {
    auto app = spreadsheet_.lock();
    if (!app) throw AutomationError(kDisconnected);
    return app;
  }
  std::weak_ptr<Spreadsheet> spreadsheet_;
};

}  // namespace

AutoObjectPtr MakeApplicationObject(std::weak_ptr<Spreadsheet> spreadsheet, WindowHandle window) {
  return std::make_shared<ApplicationObject>(std::move(spreadsheet), window);
}

AutoObjectPtr MakeWorkbookObject(std::weak_ptr<Workbook> workbook) {
  return std::make_shared<WorkbookObject>(std::move(workbook));
}

AutoObjectPtr MakeWorksheetObject(std::weak_ptr<Worksheet> worksheet) {
  return std::make_shared<WorksheetObject>(std::move(worksheet));
}

}  // namespace kelvo::standin
