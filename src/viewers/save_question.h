#pragma once
// The question a stand-in window asks when it closes over unsaved work, as the real programs ask it.

#include <QString>

class QWidget;

namespace kelvo::standin {

enum class SaveChoice { Save, Discard, Cancel };

// Yes, No or Cancel in a message box with the program's caption; Cancel where no person can
// answer (the offscreen platform), so that nothing is lost unasked.
SaveChoice AskWhetherToSave(QWidget* parent, const QString& caption, const QString& question);

}  // namespace kelvo::standin
