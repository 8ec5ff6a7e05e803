// Qt's own dialogs and buttons speak Japanese once Kelvo's start has installed the catalogue.

#include "gui/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>

namespace kelvo {
namespace {

TEST(QtTranslations, FileDialogsAndStandardButtonsAreJapanese) {
  const QString loaded = InstallJapaneseQtTranslations(*QCoreApplication::instance());
  ASSERT_FALSE(loaded.isEmpty()) << "no Qt catalogue in " << QtTranslationFolders().join(u';').toStdString();
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);

  QFileDialog save(nullptr);
  save.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(save.windowTitle(), QStringLiteral("名前を付けて保存"));
  QFileDialog open(nullptr);
  open.setAcceptMode(QFileDialog::AcceptOpen);
  EXPECT_EQ(open.windowTitle(), QStringLiteral("開く"));

  QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
  EXPECT_NE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Yes"));
}

// On Windows the catalogue ships beside the program; the system's folder comes last.
TEST(QtTranslations, BesideTheProgramComesFirst) {
  const QStringList folders = QtTranslationFolders();
  ASSERT_EQ(folders.size(), 3);
  EXPECT_TRUE(folders[0].startsWith(QCoreApplication::applicationDirPath()));
  EXPECT_EQ(folders[1], QCoreApplication::applicationDirPath());
}

}  // namespace
}  // namespace kelvo
