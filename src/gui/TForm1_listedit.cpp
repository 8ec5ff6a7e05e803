/*
 * Edits the point list from menu commands and keys: copy, paste, clear, sort and tidy. A handler
 * that changes the list first opens a ListStep, then calls the core on the grid's table, then
 * refreshes the grid; the step closes itself on leaving. Keys from any grid go through one method,
 * which records history for the point list alone. The last methods align the cells of the SIMA
 * grids.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <optional>

#include "gui/TForm1.h"
#include "listedit/clipboard_text.h"
#include "listedit/grid_keys.h"
#include "listedit/list_commands.h"
#include "listedit/sort_commands.h"
#include "listedit/sorting.h"

namespace kelvo {
namespace {

// The system clipboard, plain text only.
class SystemClipboard : public TextClipboard {
 public:
  std::u16string Text() const override { return QGuiApplication::clipboard()->text().toStdU16String(); }
  void SetText(const std::u16string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
  }
};

SystemClipboard& Clipboard() {
  // Built on first use and shared by all handlers; it holds no text itself, each call goes to Qt's
  // clipboard.
  static SystemClipboard clipboard;
  return clipboard;
}

// The grid keys as their virtual-key codes; 0 for keys the grids leave alone.
int GridKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_Insert:
      return kKeyInsert;
    case Qt::Key_C:
      return kKeyC;
    case Qt::Key_X:
      return kKeyX;
    case Qt::Key_V:
      return kKeyV;
    default:
      return 0;
  }
}

// What a key did to the point list, as its history names the step.
std::u16string KeyStepName(int code, const ShiftState& shift) {
  // Delete has two names because Shift turns it from clearing into removing rows. The last return
  // stands for V: the caller leaves out C, and keys without a code never get here.
  if (code == kKeyDelete) return shift.shift ? u"行の削除" : u"削除";
  if (code == kKeyInsert) return u"行の挿入";
  if (code == kKeyX) return u"切り取り";
  return u"貼り付け";
}

}  // namespace

void TForm1::N1Click() {
  Clipboard().SetText(SelectionText(StringGrid1->table(), StringGrid1->selection()));
}

void TForm1::N2Click() {
  Clipboard().SetText(PointListText(StringGrid1->table()));
}

void TForm1::N4Click() {
  const ListStep step(*this, u"貼り付け");
  const bool grown = PasteAtCurrentCell(StringGrid1->table(), StringGrid1->cursor(), StringGrid1->selection(),
                                        Clipboard().Text());
  StringGrid1->Refresh();
  // Only a paste that added rows makes the total in the status bar out of date.
  if (grown) StatusRowIndicator();
}

void TForm1::N5Click() {
  const ListStep step(*this, u"貼り付け");
  PasteAtFirstCell(StringGrid1->table(), Clipboard().Text());
  StringGrid1->Refresh();
}

void TForm1::N7Click() {
  const ListStep step(*this, u"クリア");
  ClearDisplayedData(StringGrid1->table());
  StringGrid1->Refresh();
}

void TForm1::N8Click() {
  const ListStep step(*this, u"クリア");
  ClearSelection(StringGrid1->table(), StringGrid1->selection());
  StringGrid1->Refresh();
}

void TForm1::N17Click() {
  const ListStep step(*this, u"クリア");
  // The harvested entities go along as well, the same ones from which EntToSL rebuilds the list.
  ClearInternalData(StringGrid1->table(), harvested);
  StringGrid1->Refresh();
}

void TForm1::N10Click() {
  const ListStep step(*this, u"並べ替え");
  SortPointListByName(StringGrid1->table());
  StringGrid1->Refresh();
}

void TForm1::N15Click() {
  const ListStep step(*this, u"並べ替え");
  SortPointListByNumber(StringGrid1->table());
  StringGrid1->Refresh();
}

void TForm1::N13Click() {
  const ListStep step(*this, u"整理");
  TidyRows(StringGrid1->table());
  StringGrid1->Refresh();
}

// Returns true when the key has been used up. The code is nonzero on entry to HandleGridKeys,
// which reports a handled key by setting it to 0.
bool TForm1::StringGridKeyDown(StringGrid* grid, int key, Qt::KeyboardModifiers modifiers) {
  int code = GridKeyCode(key);
  if (code == 0) return false;
  const ShiftState shift{.shift = modifiers.testFlag(Qt::ShiftModifier),
                         .alt = modifiers.testFlag(Qt::AltModifier),
                         .ctrl = modifiers.testFlag(Qt::ControlModifier)};
  KeyedGrid keyed{grid->table(), grid->cursor(), grid->selection(), grid->isEditing()};
  // Optional because only the point list has a history, and copying changes nothing. It must be
  // filled before HandleGridKeys runs, and it outlives the call so that the step closes on the
  // changed table.
  std::optional<ListStep> step;
  if (grid == StringGrid1 && code != kKeyC) step.emplace(*this, KeyStepName(code, shift));
  // Taken before the key acts, to tell afterwards whether rows came or went.
  const int rowsBefore = grid->table().RowCount();
  HandleGridKeys(keyed, code, shift, Clipboard());
  grid->Refresh();
  if (grid == StringGrid1 && grid->table().RowCount() != rowsBefore) StatusRowIndicator();
  return code == 0;
}

// X, Y and Z of the SIMA records read right-aligned; the grid draws everything else as usual.
CellStyle TForm1::StringGrid3DrawCell(int col, int row, bool) {
  CellStyle style;
  // Row 0 is the header. Counting from 0, columns 3 to 5 carry the X, Y and Z headings that
  // FormCreate sets.
  style.rightAligned = row > 0 && col >= 3 && col <= 5;
  return style;
}

// The list to be written has the same headings as the one read, so it shares the alignment.
CellStyle TForm1::StringGrid4DrawCell(int col, int row, bool selected) {
  return StringGrid3DrawCell(col, row, selected);
}

}  // namespace kelvo
