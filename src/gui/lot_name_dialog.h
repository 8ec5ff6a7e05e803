#pragma once
// The one question of "範囲を画地に": the new lot's number and name (its 地番).

#include <QDialog>

class QLineEdit;

namespace kelvo {

class LotNameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LotNameDialog(QWidget* parent = nullptr);

  QLineEdit* NumberEdit = nullptr;
  QLineEdit* NameEdit = nullptr;
};

}  // namespace kelvo
