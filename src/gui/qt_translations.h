#pragma once
// Qt's own texts (the file dialogs, the standard buttons, the edits' context menus) in Japanese,
// like every text of Kelvo's own.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace kelvo {

// Where Qt's Japanese catalogue is looked for, first found first: beside the program (where it is
// shipped on Windows, in the "translations" folder or the program's own), then Qt's translations
// folder of the system.
QStringList QtTranslationFolders();

// Installs Qt's Japanese catalogue in the application and makes Japanese the default locale.
// Returns the file loaded, or empty when no catalogue was found (Qt's texts then stay English).
QString InstallJapaneseQtTranslations(QCoreApplication& app);

}  // namespace kelvo
