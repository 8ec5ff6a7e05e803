#pragma once
// LibreOffice Calc in the place of the spreadsheet, when Kelvo is started with "--calc-pipe NAME"
// (./run.sh --calc starts Calc listening on that pipe): the spreadsheet's calls go to the office,
// the CAD's to the window system and automation it was given (the stand-in CAD's).

#include <QStringList>
#include <memory>

#include "platform/automation.h"
#include "platform/window_system.h"

class QWidget;

namespace kelvo {

class CalcConnection {
 public:
  virtual ~CalcConnection() = default;
  virtual WindowSystem& windows() = 0;
  virtual Automation& automation() = 0;
  // The office may still be starting; the person hears about it only when it never answers.
  virtual void TellWhenCalcNeverAnswers(QWidget* window) = 0;
};

// Null without "--calc-pipe" among the arguments. Hides the stand-in spreadsheet's window, which
// would only stand in the way of the real one.
std::unique_ptr<CalcConnection> ConnectCalcWhenAsked(const QStringList& arguments, WindowSystem& windows,
                                                     Automation& automation);

}  // namespace kelvo
