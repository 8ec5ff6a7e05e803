#include "platform/uno/calc_objects.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <rtl/uri.hxx>

#include <cmath>

#include "platform/uno/calc_office.h"
#include "platform/uno/uno_errors.h"

namespace kelvo::uno {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// Automation names match without regard to ASCII case.
bool Is(std::u16string_view name, std::u16string_view expected) {
  if (name.size() != expected.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char16_t a = name[i], b = expected[i];
    if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a - u'A' + u'a');
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b - u'A' + u'a');
    if (a != b) return false;
  }
  return true;
}

[[noreturn]] void UnknownName(std::u16string_view name) {
  throw AutomationError(u"不明な名前です: " + std::u16string(name));
}

const Variant& Arg(const std::vector<Variant>& args, size_t i, std::u16string_view call) {
  if (i >= args.size()) throw AutomationError(std::u16string(call) + u": 引数の数が正しくありません");
  return args[i];
}

// A row or column number from 1, within what a sheet can hold.
sal_Int32 Index(const Variant& v, sal_Int32 limit) {
  const int32_t n = v.AsInt();
  if (n < 1 || n > limit) throw AutomationError(kCallFailedMessage);
  return n - 1;
}
constexpr sal_Int32 kMaxRows = 1048576;
constexpr sal_Int32 kMaxColumns = 16384;

// The error values by the codes the automation interface reports them with, from the office's
// own error numbers.
int32_t ErrorValueCode(sal_Int32 officeError) {
  switch (officeError) {
    case 532:
      return 2007;  // #DIV/0!
    case 524:
      return 2023;  // #REF!
    case 525:
      return 2029;  // #NAME?
    case 503:
    case 523:
      return 2036;  // #NUM!
    case 0x7FFF:
      return 2042;  // #N/A
    case 509:
    case 510:
      return 2000;  // #NULL!
    default:
      return 2015;  // #VALUE!
  }
}

// What one document shares among its objects: the model and its view's selection.
struct Document {
  Reference<css::frame::XModel> model;
  Reference<css::view::XSelectionSupplier> selection;

  css::view::XSelectionSupplier& Selection() {
    if (!selection.is()) selection.set(model->getCurrentController(), UNO_QUERY_THROW);
    return *selection;
  }

  // The cells of a closed document still answer, as empty cells that take nothing; the document
  // itself refuses.
  void CheckOpen() const {
    if (!model->getCurrentController().is()) throw AutomationError(kDisconnectedMessage);
  }
};

// A call on the document's cells or sheets: when it fails because the user closed the document
// meanwhile, it fails as a call on a closed document.
template <class F>
auto InDocument(const Document& document, F&& f) -> decltype(f()) {
  return Guarded([&]() -> decltype(f()) {
    try {
      return f();
    } catch (const css::uno::RuntimeException&) {
      document.CheckOpen();
      throw;
    }
  });
}

class CalcRange : public AutoObject {
 public:
  // A whole row or column (`range`), or one cell (`cell`).
  CalcRange(std::shared_ptr<Document> document, Reference<css::table::XCellRange> range,
            Reference<css::table::XCell> cell)
      : document_(std::move(document)), range_(std::move(range)), cell_(std::move(cell)) {}

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
    return InDocument(*document_, [&]() -> Variant {
      if (kind != InvokeKind::Put && Is(name, u"Select")) {
        // A cell is selected as itself: the office takes any of its ranges, and asking the cell
        // for its range interface would cost a round trip of its own.
        if (!document_->Selection().select(cell_.is() ? css::uno::Any(cell_) : css::uno::Any(range_))) {
          document_->CheckOpen();
          throw AutomationError(u"Range クラスの Select メソッドが失敗しました。");
        }
        return Variant::Bool(true);
      }
      if (Is(name, u"Value")) {
        if (!cell_.is()) throw AutomationError(u"1 つのセルの Value だけを扱います。");
        if (kind == InvokeKind::Put) {
          Write(Arg(args, 0, name));
          return Variant();
        }
        return Read();
      }
      UnknownName(name);
    });
  }

 private:
  Variant Read() {
    // Most cells read are coordinates: a value other than 0 is that of a number or of a formula's
    // number, in one call. Texts, empty cells and errors give 0 or no number, and are asked for
    // their kind.
    if (const double value = cell_->getValue(); value != 0 && std::isfinite(value))
      return Variant::Real(value);
    switch (cell_->getType()) {
      case css::table::CellContentType_EMPTY:
        document_->CheckOpen();
        return Variant();
      case css::table::CellContentType_VALUE:
        return Variant::Real(cell_->getValue());
      case css::table::CellContentType_TEXT: {
        // A text cell's formula is its text, in one call on the cell itself, unless the office
        // marks it with an apostrophe (a text that would read as a number or a formula): then
        // the text is asked for as such.
        const rtl::OUString formula = cell_->getFormula();
        if (!formula.startsWith("'")) return Variant::Text(FromOUString(formula));
        return Variant::Text(Text());
      }
      default:
        break;
    }
    // A formula answers with its result.
    if (const sal_Int32 error = cell_->getError(); error != 0) return Variant::Error(ErrorValueCode(error));
    Reference<css::beans::XPropertySet> properties(cell_, UNO_QUERY_THROW);
    sal_Int32 resultType = 0;
    properties->getPropertyValue("FormulaResultType2") >>= resultType;
    if (resultType == css::sheet::FormulaResult::STRING) return Variant::Text(Text());
    return Variant::Real(cell_->getValue());
  }

  std::u16string Text() {
    return FromOUString(Reference<css::text::XTextRange>(cell_, UNO_QUERY_THROW)->getString());
  }

  // A text goes in as if the user typed it (numbers, dates, the apostrophe marker), read with the
  // sheet's English conventions so that "1.5" is a number whatever the user's locale.
  void Write(const Variant& value) {
    switch (value.type()) {
      case Variant::Type::Empty:
        cell_->setFormula(rtl::OUString());
        return;
      case Variant::Type::Text:
        cell_->setFormula(ToOUString(value.text_value()));
        return;
      case Variant::Type::Bool:
      case Variant::Type::Short:
      case Variant::Type::Int:
      case Variant::Type::Real:
        cell_->setValue(value.AsReal());
        return;
      default:
        throw AutomationError(u"型が一致しません。");
    }
  }

  std::shared_ptr<Document> document_;
  Reference<css::table::XCellRange> range_;
  Reference<css::table::XCell> cell_;
};

class CalcWorksheet : public AutoObject {
 public:
  CalcWorksheet(std::shared_ptr<Document> document, Reference<css::sheet::XSpreadsheet> sheet)
      : document_(std::move(document)), sheet_(std::move(sheet)) {}

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
    if (kind == InvokeKind::Put) UnknownName(name);
    return InDocument(*document_, [&]() -> Variant {
      if (Is(name, u"Name")) return Variant::Text(FromOUString(Named()->getName()));
      if (Is(name, u"Cells")) {
        const sal_Int32 row = Index(Arg(args, 0, name), kMaxRows);
        const sal_Int32 col = Index(Arg(args, 1, name), kMaxColumns);
        auto cell = Cell(row, col);
        return Variant::Object(std::make_shared<CalcRange>(document_, nullptr, cell));
      }
      if (Is(name, u"Rows")) {
        auto rows = Reference<css::table::XColumnRowRange>(sheet_, UNO_QUERY_THROW)->getRows();
        return Line(rows->getByIndex(Index(Arg(args, 0, name), kMaxRows)));
      }
      if (Is(name, u"Columns")) {
        auto columns = Reference<css::table::XColumnRowRange>(sheet_, UNO_QUERY_THROW)->getColumns();
        return Line(columns->getByIndex(Index(Arg(args, 0, name), kMaxColumns)));
      }
      UnknownName(name);
    });
  }

 private:
  Reference<css::container::XNamed> Named() const { return {sheet_, UNO_QUERY_THROW}; }

  Variant Line(const css::uno::Any& line) {
    Reference<css::table::XCellRange> range(line, UNO_QUERY_THROW);
    return Variant::Object(std::make_shared<CalcRange>(document_, range, nullptr));
  }

  // Each cell access asks for the same cell twice in a row (once to select it, once to read or
  // write it); the second time it is already here, which saves a round trip to the office. It is
  // kept for that one next call only: the office moves a cell object along when the user inserts
  // rows, so an older one may stand for another cell by now.
  Reference<css::table::XCell> Cell(sal_Int32 row, sal_Int32 col) {
    Reference<css::table::XCell> cell;
    if (lastCell_.is() && lastRow_ == row && lastCol_ == col) {
      cell = std::move(lastCell_);
      lastCell_.clear();
    } else {
      cell = sheet_->getCellByPosition(col, row);
      lastCell_ = cell;
      lastRow_ = row;
      lastCol_ = col;
    }
    return cell;
  }

  std::shared_ptr<Document> document_;
  Reference<css::sheet::XSpreadsheet> sheet_;
  Reference<css::table::XCell> lastCell_;
  sal_Int32 lastRow_ = -1, lastCol_ = -1;
};

// The name a workbook goes by: its file's name, or the title of a document never saved.
std::u16string DocumentName(const Reference<css::frame::XModel>& model) {
  const rtl::OUString url = model->getURL();
  if (!url.isEmpty()) {
    const rtl::OUString last = url.copy(url.lastIndexOf('/') + 1);
    return FromOUString(rtl::Uri::decode(last, rtl_UriDecodeWithCharset, RTL_TEXTENCODING_UTF8));
  }
  Reference<css::frame::XTitle> title(model, UNO_QUERY);
  return title.is() ? FromOUString(title->getTitle()) : std::u16string();
}

class CalcWorkbook : public AutoObject {
 public:
  explicit CalcWorkbook(Reference<css::frame::XModel> model)
      : document_(std::make_shared<Document>(Document{std::move(model), {}})) {}

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>&) override {
    if (kind == InvokeKind::Put) UnknownName(name);
    return Guarded([&]() -> Variant {
      if (Is(name, u"Name")) return Variant::Text(DocumentName(document_->model));
      if (Is(name, u"ActiveSheet")) {
        auto sheet = ActiveSheet();
        return sheet.is() ? Variant::Object(std::make_shared<CalcWorksheet>(document_, sheet)) : Variant();
      }
      UnknownName(name);
    });
  }

 private:
  // The sheet shown in the document's view; a document without a view gives its first sheet.
  Reference<css::sheet::XSpreadsheet> ActiveSheet() const {
    Reference<css::sheet::XSpreadsheetView> view(document_->model->getCurrentController(), UNO_QUERY);
    if (view.is()) return view->getActiveSheet();
    Reference<css::sheet::XSpreadsheetDocument> spreadsheet(document_->model, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> sheets(spreadsheet->getSheets(), UNO_QUERY_THROW);
    if (sheets->getCount() == 0) return {};
    return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(0), UNO_QUERY);
  }

  std::shared_ptr<Document> document_;
};

class CalcApplication : public AutoObject {
 public:
  explicit CalcApplication(std::shared_ptr<CalcOffice> office) : office_(std::move(office)) {}

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>&) override {
    if (kind == InvokeKind::Put) UnknownName(name);
    if (Is(name, u"Name")) return Variant::Text(u"LibreOffice Calc");
    if (Is(name, u"ActiveWorkBook")) {
      if (!office_->Desktop().is()) throw AutomationError(kDisconnectedMessage);
      auto model = office_->ActiveSpreadsheet();
      return model.is() ? Variant::Object(std::make_shared<CalcWorkbook>(model)) : Variant();
    }
    UnknownName(name);
  }

 private:
  std::shared_ptr<CalcOffice> office_;
};

}  // namespace

AutoObjectPtr MakeCalcApplication(std::shared_ptr<CalcOffice> office) {
  return std::make_shared<CalcApplication>(std::move(office));
}

}  // namespace kelvo::uno
