#pragma once
// The headless office the Calc tests and benchmarks speak to. Under CTest a fixture starts it
// (office.sh) and names its run folder in KELVO_CALC_RUN_DIR; a test program started by hand
// starts one of its own in a fresh folder and stops it at exit. Either way the office has its
// own profile and pipe.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <memory>
#include <string>

#include "platform/uno/calc_office.h"

namespace kelvo::uno {

// The office of this test run, connected (waiting up to a minute for it to start); null when
// none could be started or reached.
std::shared_ptr<CalcOffice> TestOffice();

// A second office, for a test that ends it midway: started in its own run folder, stopped (its
// whole process group) by Stop or at destruction.
class ExtraOffice {
 public:
  ExtraOffice();
  ~ExtraOffice() { Stop(); }
  ExtraOffice(const ExtraOffice&) = delete;
  ExtraOffice& operator=(const ExtraOffice&) = delete;
  // Connected, or null when it did not answer within a minute.
  std::shared_ptr<CalcOffice> office() const { return office_; }
  void Stop();
  // A new office on the pipe of the one stopped, as a person starts the office again; true when
  // it answers within a minute.
  bool StartAgain();

 private:
  std::string runDir_;
  std::string pipe_;
  std::shared_ptr<CalcOffice> office_;
};

// A new spreadsheet document in the office, saved as `fileName` in the run folder so that it
// has a name; it is the document the user works in.
css::uno::Reference<css::frame::XModel> NewSpreadsheet(CalcOffice& office, const std::string& fileName);
css::uno::Reference<css::sheet::XSpreadsheet> ActiveSheetOf(
    const css::uno::Reference<css::frame::XModel>& model);
void CloseDocument(const css::uno::Reference<css::frame::XModel>& model);

}  // namespace kelvo::uno
