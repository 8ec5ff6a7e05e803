#include "gui/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kelvo {

QStringList QtTranslationFolders() {
  const QString beside = QCoreApplication::applicationDirPath();
  return {QDir(beside).filePath(QStringLiteral("translations")), beside,
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString InstallJapaneseQtTranslations(QCoreApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // "qt_ja" gathers every Qt module's catalogue (what the deployment tool ships on Windows);
  // "qtbase_ja" is the one the widgets need, which a system may hold on its own.
  for (const QString& folder : QtTranslationFolders()) {
    for (const QString& name : {QStringLiteral("qt_ja"), QStringLiteral("qtbase_ja")}) {
      auto* translator = new QTranslator(&app);
      if (translator->load(name, folder)) {
        QCoreApplication::installTranslator(translator);
        return translator->filePath();
      }
      delete translator;
    }
  }
  return {};
}

}  // namespace kelvo
