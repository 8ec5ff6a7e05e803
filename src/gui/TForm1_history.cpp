// The point list's history in the window: each handler that changes the list makes one step of
// it, and Ctrl+Z and Ctrl+Y walk the steps back and forth, the status bar naming each.

#include <QLabel>

#include "gui/TForm1.h"

namespace kelvo {

TForm1::ListStep::ListStep(TForm1& form, std::u16string name) : form_(form), name_(std::move(name)) {
  form_.listHistory_.Begin(form_.StringGrid1->table());
}

// A change that ends in an error is a step all the same: what it had done can be undone.
TForm1::ListStep::~ListStep() {
  try {
    form_.listHistory_.Commit(form_.StringGrid1->table(), std::move(name_));
  } catch (const std::bad_alloc&) {
    // No room to keep the step: the list itself is as the change left it.
  }
}

// A handler that waits for the CAD lets the window handle its keys meanwhile; the list it is
// changing is not walked back under it.
void TForm1::UndoListChange() {
  if (listHistory_.changing()) return;
  const auto name = listHistory_.Undo(StringGrid1->table());
  StringGrid1->Refresh();
  StatusBar1->setText(QString::fromStdU16String(name ? kUndoneStatus + *name : kNothingToUndoStatus));
}

void TForm1::RedoListChange() {
  if (listHistory_.changing()) return;
  const auto name = listHistory_.Redo(StringGrid1->table());
  StringGrid1->Refresh();
  StatusBar1->setText(QString::fromStdU16String(name ? kRedoneStatus + *name : kNothingToRedoStatus));
}

}  // namespace kelvo
