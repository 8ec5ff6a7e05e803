#pragma once
// The version-information box of the "バージョン情報" menu item.

#include <QDialog>

class QPushButton;

namespace kelvo {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QPushButton* OKButton = nullptr;
};

}  // namespace kelvo
