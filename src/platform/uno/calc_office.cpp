#include "platform/uno/calc_office.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include "platform/uno/uno_errors.h"

namespace kelvo::uno {

using css::uno::Reference;
using css::uno::UNO_QUERY;

CalcOffice::CalcOffice(std::string pipeName) : pipeName_(std::move(pipeName)) {}

CalcOffice::~CalcOffice() {
  Disconnect();
}

void CalcOffice::Disconnect() {
  desktop_.clear();
}

// The local side of the link is the office's runtime (its bridge, connector and type registries),
// loaded from the office's program folder, with the office's own interfaces added to its types.
Reference<css::uno::XComponentContext> CalcOffice::LocalContext() {
  if (!local_.is()) {
    rtl::Bootstrap::set("URE_MORE_TYPES", "file://" KELVO_OFFICE_PROGRAM_DIR "/types/offapi.rdb");
    local_ = cppu::defaultBootstrap_InitialComponentContext("file://" KELVO_OFFICE_PROGRAM_DIR "/unorc");
  }
  return local_;
}

Reference<css::frame::XDesktop2> CalcOffice::Desktop() {
  if (desktop_.is()) {
    try {
      desktop_->getCurrentComponent();  // the link still answers
      return desktop_;
    } catch (const css::uno::RuntimeException&) {
      desktop_.clear();  // the office went away; one that runs now may answer on the same pipe
    }
  }
  try {
    auto context = LocalContext();
    auto resolver = css::bridge::UnoUrlResolver::create(context);
    const rtl::OUString url = "uno:pipe,name=" + rtl::OUString::createFromAscii(pipeName_.c_str()) +
                              ";urp;StarOffice.ComponentContext";
    Reference<css::uno::XComponentContext> remote(resolver->resolve(url), UNO_QUERY);
    if (remote.is()) desktop_ = css::frame::Desktop::create(remote);
  } catch (const css::uno::Exception&) {
    // Nobody listens on the pipe, or the office is still starting: not running.
    desktop_.clear();
  }
  return desktop_;
}

Reference<css::frame::XModel> CalcOffice::ActiveSpreadsheet() {
  auto desktop = Desktop();
  if (!desktop.is()) return {};
  return Guarded([&]() -> Reference<css::frame::XModel> {
    Reference<css::sheet::XSpreadsheetDocument> current(desktop->getCurrentComponent(), UNO_QUERY);
    if (current.is()) return Reference<css::frame::XModel>(current, UNO_QUERY);
    auto documents = desktop->getComponents()->createEnumeration();
    while (documents->hasMoreElements()) {
      Reference<css::sheet::XSpreadsheetDocument> document(documents->nextElement(), UNO_QUERY);
      if (document.is()) return Reference<css::frame::XModel>(document, UNO_QUERY);
    }
    return {};
  });
}

bool CalcOffice::ShowSpreadsheetWindow() {
  try {
    auto model = ActiveSpreadsheet();
    if (!model.is()) return false;
    auto controller = model->getCurrentController();
    if (!controller.is()) return false;
    auto frame = controller->getFrame();
    auto window = frame->getContainerWindow();
    // A document the office keeps hidden (one loaded for work without a display) has no window
    // to show; making it visible would ask for a display the office may not have.
    Reference<css::awt::XWindow2> shown(window, UNO_QUERY);
    if (!shown.is() || !shown->isVisible()) return false;
    if (Reference<css::awt::XTopWindow2> top2{window, UNO_QUERY}; top2.is() && top2->getIsMinimized())
      top2->setIsMinimized(false);
    frame->activate();
    if (Reference<css::awt::XTopWindow> top{window, UNO_QUERY}; top.is()) top->toFront();
    window->setFocus();
    return true;
  } catch (const css::uno::Exception&) {
    return false;
  } catch (const AutomationError&) {
    return false;
  }
}

}  // namespace kelvo::uno
