#pragma once
// What the stand-in CAD and the stand-in spreadsheet do alike as Windows programs: read their
// command line, write their ProgID into the registry when asked (--register), publish their
// application object in the running-object table, and show their viewer inside the real window
// that other programs find.

#include <windows.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/automation.h"
#include "standin/windows/dispatch_bridge.h"
#include "standin/windows/native_desktop.h"
#include "standin/windows/running_object.h"

class QWidget;

namespace kelvo::standin::windows {

inline constexpr char16_t kCadProgId[] = u"Gcad.Application";
inline constexpr char16_t kCadClassId[] = u"{54ca35d6-551d-4df2-84d6-2c50ec8a3956}";
inline constexpr char16_t kSpreadsheetClassId[] = u"{7b115189-808e-4e94-a1de-53cf93edc590}";

// "--name VALUE" or "--name=VALUE"; empty when not given.
QString OptionValue(const QStringList& arguments, const QString& name);
// A failure told on the standard error and in the debugger's output.
void Complain(const QString& text);

// The stand-in's application object as a COM server in the running-object table, until
// Withdraw: from then on GetActiveObject no longer finds it.
class PublishedApplication {
 public:
  PublishedApplication(Automation& standins, const std::u16string& progId,
                       DispatchBridge::CallListener listener = {});
  ~PublishedApplication();
  PublishedApplication(const PublishedApplication&) = delete;
  PublishedApplication& operator=(const PublishedApplication&) = delete;
  bool published() const { return running_ && SUCCEEDED(running_->result()); }
  HRESULT result() const { return running_ ? running_->result() : E_FAIL; }
  void Withdraw() { running_.reset(); }

 private:
  IDispatch* bridge_ = nullptr;
  std::unique_ptr<RunningObject> running_;
};

// "--geometry X,Y,WIDTH,HEIGHT" places the main window there; a value that is not four whole
// numbers is told and the window keeps its place.
void PlaceWindow(HWND window, const QStringList& arguments);

// The viewer (a top-level Qt window) becomes a child of the real window and fills it.
void HostViewer(QWidget& viewer, NativeDesktop& desktop, HWND host);

}  // namespace kelvo::standin::windows
