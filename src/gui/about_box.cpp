/*
 * Builds the fixed-size version dialog in code, with no logic beyond closing. The labels belong to
 * the sunken panel, and the panel and button to the dialog, so Qt deletes them all with it, even
 * when the dialog lives on the stack.
 */
#include "gui/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "gui/program_icon.h"

namespace kelvo {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("バージョン情報"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(227, 164);
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Leaves 8 pixels on either side: 8 + 211 + 8 = 227. The labels' positions count from the
  // panel's corner, not the dialog's.
  panel->setGeometry(8, 8, 211, 113);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setPixmap(ProgramIcon().pixmap(48, 48));
  // Shrinks the 48 by 48 pixmap to the label's 40 by 38; otherwise it would be cut off.
  icon->setScaledContents(true);
  icon->setGeometry(8, 8, 40, 38);

  auto* product = new QLabel(QStringLiteral("ZIvud23_Kelvo"), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  // A copy of the dialog's font, so the bold face stays with this label.
  QFont bold = font();
  bold.setPixelSize(15);
  bold.setBold(true);
  product->setFont(bold);
  product->setGeometry(60, 16, 145, 20);

  auto* target = new QLabel(QStringLiteral("for IJCAD 2023 STD"), panel);
  target->setObjectName(QStringLiteral("Comments"));
  target->setGeometry(60, 52, 145, 16);
  auto* version = new QLabel(QStringLiteral("Ver, 2023.2.10"), panel);
  version->setObjectName(QStringLiteral("Version"));
  version->setGeometry(60, 76, 145, 16);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // Centred, as 76 + 75 + 76 = 227.
  OKButton->setGeometry(76, 130, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen at the origin the centre is (959, 539), and taking off (113, 82)
    // puts the corner at (846, 457).
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

}  // namespace kelvo
