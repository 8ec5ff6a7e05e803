#include "viewers/save_question.h"

#include <QMessageBox>

#include "viewers/headless.h"

namespace kelvo::standin {

SaveChoice AskWhetherToSave(QWidget* parent, const QString& caption, const QString& question) {
  if (IsHeadlessPlatform()) return SaveChoice::Cancel;
  const auto answer = QMessageBox::question(parent, caption, question,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return answer == QMessageBox::Yes  ? SaveChoice::Save
         : answer == QMessageBox::No ? SaveChoice::Discard
                                     : SaveChoice::Cancel;
}

}  // namespace kelvo::standin
