#pragma once
// A LibreOffice office that the user started with Kelvo's connection on a named pipe: the link to
// it over UNO, made when first needed and made again after the office went away, and the
// spreadsheet document the user works in.

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <string>

namespace kelvo::uno {

namespace css = ::com::sun::star;

class CalcOffice {
 public:
  // The pipe's name as given to the office's "--accept=pipe,name=...;urp;" option.
  explicit CalcOffice(std::string pipeName);
  ~CalcOffice();
  CalcOffice(const CalcOffice&) = delete;
  CalcOffice& operator=(const CalcOffice&) = delete;

  const std::string& pipeName() const { return pipeName_; }

  // The office's desktop, connecting when there is no live link; null when no office answers on
  // the pipe. Never throws.
  css::uno::Reference<css::frame::XDesktop2> Desktop();

  // The spreadsheet document the user works in: the current document when it is a spreadsheet,
  // else the first open spreadsheet; null when none is open or the office does not answer.
  // Throws AutomationError when the office stops answering during the search.
  css::uno::Reference<css::frame::XModel> ActiveSpreadsheet();

  // Brings the window of the spreadsheet document to the front through its frame. False when
  // there is no such window.
  bool ShowSpreadsheetWindow();

  // Drops the link (the office keeps running).
  void Disconnect();

 private:
  css::uno::Reference<css::uno::XComponentContext> LocalContext();

  std::string pipeName_;
  css::uno::Reference<css::uno::XComponentContext> local_;
  css::uno::Reference<css::frame::XDesktop2> desktop_;
};

}  // namespace kelvo::uno
