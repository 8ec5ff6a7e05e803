#include "platform/uno/calc_objects.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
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
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>
#include <rtl/uri.hxx>

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>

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

// Told by the office when the document goes away, so that answers kept from its sheets are never
// given for a closed document. The office tells it before the closing call returns.
class ClosingWatch : public cppu::WeakImplHelper1<css::lang::XEventListener> {
 public:
  void SAL_CALL disposing(const css::lang::EventObject&) override { closed = true; }
  std::atomic<bool> closed{false};
};

// What one document shares among its objects: the model, its view's selection and the view's
// move to a cell.
struct Document {
  Reference<css::frame::XModel> model;
  Reference<css::view::XSelectionSupplier> selection;
  rtl::Reference<ClosingWatch> watch;
  Reference<css::frame::XDispatch> goToCell;
  css::util::URL goToCellUrl;
  bool goToCellAsked = false;

  css::view::XSelectionSupplier& Selection() {
    if (!selection.is()) selection.set(model->getCurrentController(), UNO_QUERY_THROW);
    return *selection;
  }

  // The cells of a closed document still answer, as empty cells that take nothing; the document
  // itself refuses.
  void CheckOpen() const {
    if (!model->getCurrentController().is()) throw AutomationError(kDisconnectedMessage);
  }

  // Watched from the first answer kept for it on.
  void Watch() {
    if (watch.is()) return;
    rtl::Reference<ClosingWatch> added(new ClosingWatch);
    Reference<css::lang::XComponent>(model, UNO_QUERY_THROW)
        ->addEventListener(Reference<css::lang::XEventListener>(added.get()));
    watch = added;
  }
  void CheckNotClosed() const {
    if (watch.is() && watch->closed) throw AutomationError(kDisconnectedMessage);
  }

  // The view's own move to a cell by its address, one call where selecting a cell object takes
  // two (the cell, then the selection); none when the view has no such move.
  css::frame::XDispatch* GoToCell() {
    if (!goToCellAsked) {
      goToCellAsked = true;
      goToCellUrl.Complete = ".uno:GoToCell";
      goToCellUrl.Main = ".uno:GoToCell";
      goToCellUrl.Protocol = ".uno:";
      goToCellUrl.Path = "GoToCell";
      Reference<css::frame::XController> controller = model->getCurrentController();
      Reference<css::frame::XDispatchProvider> provider(controller.is() ? controller->getFrame() : nullptr,
                                                        UNO_QUERY);
      if (provider.is()) goToCell = provider->queryDispatch(goToCellUrl, rtl::OUString(), 0);
    }
    return goToCell.get();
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

// A cell read as the automation interface reads it: a number, a text, empty, or an error value.
Variant ReadCell(Document& document, const Reference<css::table::XCell>& cell) {
  // Most cells read are coordinates: a value other than 0 is that of a number or of a formula's
  // number, in one call. Texts, empty cells and errors give 0 or no number, and are asked for
  // their kind.
  if (const double value = cell->getValue(); value != 0 && std::isfinite(value)) return Variant::Real(value);
  const auto text = [&] {
    return FromOUString(Reference<css::text::XTextRange>(cell, UNO_QUERY_THROW)->getString());
  };
  switch (cell->getType()) {
    case css::table::CellContentType_EMPTY:
      document.CheckOpen();
      return Variant();
    case css::table::CellContentType_VALUE:
      return Variant::Real(cell->getValue());
    case css::table::CellContentType_TEXT: {
      // A text cell's formula is its text, in one call on the cell itself, unless the office
      // marks it with an apostrophe (a text that would read as a number or a formula): then
      // the text is asked for as such.
      const rtl::OUString formula = cell->getFormula();
      if (!formula.startsWith("'")) return Variant::Text(FromOUString(formula));
      return Variant::Text(text());
    }
    default:
      break;
  }
  // A formula answers with its result.
  if (const sal_Int32 error = cell->getError(); error != 0) return Variant::Error(ErrorValueCode(error));
  Reference<css::beans::XPropertySet> properties(cell, UNO_QUERY_THROW);
  sal_Int32 resultType = 0;
  properties->getPropertyValue("FormulaResultType2") >>= resultType;
  if (resultType == css::sheet::FormulaResult::STRING) return Variant::Text(text());
  return Variant::Real(cell->getValue());
}

// A text goes in as if the user typed it (numbers, dates, the apostrophe marker), read with the
// sheet's English conventions so that "1.5" is a number whatever the user's locale.
void WriteCell(css::table::XCell& cell, const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty:
      cell.setFormula(rtl::OUString());
      return;
    case Variant::Type::Text:
      cell.setFormula(ToOUString(value.text_value()));
      return;
    case Variant::Type::Bool:
    case Variant::Type::Short:
    case Variant::Type::Int:
    case Variant::Type::Real:
      cell.setValue(value.AsReal());
      return;
    default:
      throw AutomationError(u"型が一致しません。");
  }
}

// "$A$1" .. "$XFD$1048576" of the cell, on the sheet named.
rtl::OUString CellAddress(const rtl::OUString& sheetName, sal_Int32 row, sal_Int32 col) {
  std::u16string letters;
  for (sal_Int32 c = col + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  return "$'" + sheetName.replaceAll("'", "''") + "'.$" + ToOUString(letters) + "$" +
         rtl::OUString::number(row + 1);
}

// The cells of one sheet as an import or export goes through them, in as few calls to the office
// as each answer allows. A transfer reads a column downwards: its cells are fetched a block at a
// time, values and formulas in two calls, and answered from there while the block is fresh; a
// cell whose answer the block does not settle (a formula, a text the office marks) is asked for
// as before. A cell is selected by the view's move to its address, without a cell object.
class SheetCells {
 public:
  SheetCells(std::shared_ptr<Document> document, Reference<css::sheet::XSpreadsheet> sheet)
      : document_(std::move(document)), sheet_(std::move(sheet)) {}

  Document& document() { return *document_; }
  css::sheet::XSpreadsheet& sheet() { return *sheet_; }

  Variant Read(sal_Int32 row, sal_Int32 col) {
    document_->CheckNotClosed();
    const Answer& answer = AnswerOf(row, col);
    switch (answer.kind) {
      case Answer::Kind::Number:
        return Variant::Real(answer.number);
      case Answer::Kind::Text:
        return Variant::Text(FromOUString(answer.text));
      case Answer::Kind::Empty:
        document_->CheckOpen();
        return Variant();
      case Answer::Kind::AskTheCell:
        break;
    }
    return ReadCell(*document_, sheet_->getCellByPosition(col, row));
  }

  void Write(sal_Int32 row, sal_Int32 col, const Variant& value) {
    document_->CheckNotClosed();
    blocks_.clear();
    WriteCell(*sheet_->getCellByPosition(col, row), value);
  }

  void Select(sal_Int32 row, sal_Int32 col) {
    document_->CheckNotClosed();
    if (css::frame::XDispatch* goToCell = document_->GoToCell()) {
      document_->Watch();
      if (sheetName_.isEmpty())
        sheetName_ = Reference<css::container::XNamed>(sheet_, UNO_QUERY_THROW)->getName();
      css::uno::Sequence<css::beans::PropertyValue> arguments(1);
      arguments.getArray()[0].Name = "ToPoint";
      arguments.getArray()[0].Value <<= CellAddress(sheetName_, row, col);
      goToCell->dispatch(document_->goToCellUrl, arguments);
      return;
    }
    // A cell is selected as itself: the office takes any of its ranges.
    if (!document_->Selection().select(css::uno::Any(sheet_->getCellByPosition(col, row)))) {
      document_->CheckOpen();
      throw AutomationError(u"Range クラスの Select メソッドが失敗しました。");
    }
  }

 private:
  struct Answer {
    enum class Kind { Number, Text, Empty, AskTheCell } kind = Kind::AskTheCell;
    double number = 0;
    rtl::OUString text;
  };
  struct Block {
    std::chrono::steady_clock::time_point fetched;
    std::vector<Answer> answers;
  };
  static constexpr sal_Int32 kChunkRows = 256;
  // Long enough for a transfer to use a block, short enough that a later operation reads the
  // sheet as the user has changed it since.
  static constexpr std::chrono::milliseconds kFreshFor{1000};

  const Answer& AnswerOf(sal_Int32 row, sal_Int32 col) {
    const sal_Int32 first = row - row % kChunkRows;
    Block& block = blocks_[{col, first}];
    const auto now = std::chrono::steady_clock::now();
    if (block.answers.empty() || now - block.fetched > kFreshFor) {
      document_->Watch();
      block.answers = Fetch(first, col);
      block.fetched = now;
    }
    return block.answers[static_cast<size_t>(row - first)];
  }

  // What the cells answer by their value and formula: a value cell its number, a text cell its
  // text (its formula, where the office puts no apostrophe before it), an empty cell nothing.
  std::vector<Answer> Fetch(sal_Int32 first, sal_Int32 col) {
    const sal_Int32 last = std::min(first + kChunkRows, kMaxRows) - 1;
    Reference<css::table::XCellRange> range = sheet_->getCellRangeByPosition(col, first, col, last);
    const auto values = Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->getDataArray();
    const auto formulas = Reference<css::sheet::XCellRangeFormula>(range, UNO_QUERY_THROW)->getFormulaArray();
    std::vector<Answer> answers(static_cast<size_t>(last - first + 1));
    for (sal_Int32 k = 0; k < values.getLength() && k < formulas.getLength(); ++k) {
      if (values[k].getLength() < 1 || formulas[k].getLength() < 1) continue;
      Answer& answer = answers[static_cast<size_t>(k)];
      const css::uno::Any& value = values[k][0];
      const rtl::OUString& formula = formulas[k][0];
      double number = 0;
      if (formula.isEmpty()) {
        answer.kind = Answer::Kind::Empty;
      } else if (formula.startsWith("=") || formula.startsWith("'")) {
        answer.kind = Answer::Kind::AskTheCell;
      } else if (value.getValueTypeClass() == css::uno::TypeClass_DOUBLE && (value >>= number)) {
        answer.kind = Answer::Kind::Number;
        answer.number = number;
      } else if (value.getValueTypeClass() == css::uno::TypeClass_STRING) {
        answer.kind = Answer::Kind::Text;
        answer.text = formula;
      }
    }
    return answers;
  }

  std::shared_ptr<Document> document_;
  Reference<css::sheet::XSpreadsheet> sheet_;
  rtl::OUString sheetName_;
  std::map<std::pair<sal_Int32, sal_Int32>, Block> blocks_;  // by column and first row
};

class CalcRange : public AutoObject {
 public:
  // A whole row or column.
  CalcRange(std::shared_ptr<Document> document, Reference<css::table::XCellRange> range)
      : document_(std::move(document)), range_(std::move(range)) {}
  // One cell of the sheet.
  CalcRange(std::shared_ptr<SheetCells> cells, sal_Int32 row, sal_Int32 col)
      : document_(), cells_(std::move(cells)), row_(row), col_(col) {}

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
    Document& document = cells_ ? cells_->document() : *document_;
    return InDocument(document, [&]() -> Variant {
      if (kind != InvokeKind::Put && Is(name, u"Select")) {
        if (cells_) {
          cells_->Select(row_, col_);
        } else if (!document.Selection().select(css::uno::Any(range_))) {
          document.CheckOpen();
          throw AutomationError(u"Range クラスの Select メソッドが失敗しました。");
        }
        return Variant::Bool(true);
      }
      if (Is(name, u"Value")) {
        if (!cells_) throw AutomationError(u"1 つのセルの Value だけを扱います。");
        if (kind == InvokeKind::Put) {
          cells_->Write(row_, col_, Arg(args, 0, name));
          return Variant();
        }
        return cells_->Read(row_, col_);
      }
      UnknownName(name);
    });
  }

 private:
  std::shared_ptr<Document> document_;
  Reference<css::table::XCellRange> range_;
  std::shared_ptr<SheetCells> cells_;
  sal_Int32 row_ = 0, col_ = 0;
};

class CalcWorksheet : public AutoObject {
 public:
  CalcWorksheet(std::shared_ptr<Document> document, Reference<css::sheet::XSpreadsheet> sheet)
      : document_(document), sheet_(sheet), cells_(std::make_shared<SheetCells>(document, sheet)) {}

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
    if (kind == InvokeKind::Put) UnknownName(name);
    return InDocument(*document_, [&]() -> Variant {
      if (Is(name, u"Name")) return Variant::Text(FromOUString(Named()->getName()));
      if (Is(name, u"Cells")) {
        // The cell is reached by its place when it is read, written or selected.
        const sal_Int32 row = Index(Arg(args, 0, name), kMaxRows);
        const sal_Int32 col = Index(Arg(args, 1, name), kMaxColumns);
        return Variant::Object(std::make_shared<CalcRange>(cells_, row, col));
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
    return Variant::Object(std::make_shared<CalcRange>(document_, range));
  }

  std::shared_ptr<Document> document_;
  Reference<css::sheet::XSpreadsheet> sheet_;
  std::shared_ptr<SheetCells> cells_;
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
