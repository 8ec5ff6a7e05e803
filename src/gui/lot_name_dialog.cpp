/*
 * Builds a small form of two text fields with OK and Cancel. Neither field is checked here, so an
 * accepted dialog may hold empty texts.
 */
#include "gui/lot_name_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace kelvo {

LotNameDialog::LotNameDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LotNameDialog"));
  setWindowTitle(QStringLiteral("画地の追加"));
  auto* form = new QFormLayout(this);
  NumberEdit = new QLineEdit(this);
  NumberEdit->setObjectName(QStringLiteral("NumberEdit"));
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  form->addRow(QStringLiteral("画地番号"), NumberEdit);
  form->addRow(QStringLiteral("画地名（地番）"), NameEdit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  // The button box only emits signals; these two connections are what close the dialog with a
  // result.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace kelvo
