/*
 * Starts and stops headless offices through a shell script, connects to them over a named pipe,
 * and makes the documents the tests work on. TestOffice keeps one connection for the whole
 * process, to the office of RunDir, while ExtraOffice runs a separate one that can be stopped and
 * started again on the same pipe. Connect reads the pipe name once and only then polls, so the
 * script must have written that file before it returns.
 */
#include "test_office.h"

#include <chrono>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <osl/file.hxx>
#include <thread>

namespace kelvo::uno {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Single quotes keep spaces and $ literal in bash; the text must hold no single quote itself, as
// that would end the quoting.
std::string Shell(const std::string& s) {
  return "'" + s + "'";
}

void RunOfficeScript(const std::string& what, const std::filesystem::path& runDir,
                     const std::string& pipe = {}) {
  std::system(("bash " + Shell(KELVO_CALC_OFFICE_SCRIPT) + " " + what + " " + Shell(runDir.string()) +
               (pipe.empty() ? "" : " " + Shell(pipe)))
                  .c_str());
}

// An office this program started itself, stopped when the program ends.
struct OwnOffice {
  std::filesystem::path runDir;
  ~OwnOffice() {
    if (!runDir.empty()) RunOfficeScript("stop", runDir);
  }
};

std::filesystem::path FreshRunDir() {
  return std::filesystem::temp_directory_path() /
         ("kelvo_calc_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// Connected to the office whose pipe the run folder names, waiting up to a minute for it to start.
std::shared_ptr<CalcOffice> Connect(const std::filesystem::path& runDir) {
  std::ifstream pipeFile(runDir / "pipe");
  std::string pipe;
  if (!std::getline(pipeFile, pipe)) return nullptr;
  auto connected = std::make_shared<CalcOffice>(pipe);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The connection is tried before the clock is checked, so an office that is already up is taken
  // without any sleep.
  while (!connected->Desktop().is()) {
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return connected;
}

std::filesystem::path RunDir() {
  if (const char* dir = std::getenv("KELVO_CALC_RUN_DIR"); dir && *dir) return dir;
  // Constructed while the static in TestOffice is still being initialized, so it is destroyed
  // after it: that connection is let go before the script stops the office.
  static OwnOffice own;
  if (own.runDir.empty()) {
    own.runDir =
        std::filesystem::temp_directory_path() /
        ("kelvo_calc_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::system(("bash " + Shell(KELVO_CALC_OFFICE_SCRIPT) + " start " + Shell(own.runDir.string())).c_str());
  }
  return own.runDir;
}

}  // namespace

std::shared_ptr<CalcOffice> TestOffice() {
  // A null result is kept too: after a failed start, later calls return null at once instead of
  // waiting another minute.
  static std::shared_ptr<CalcOffice> office = Connect(RunDir());
  return office;
}

ExtraOffice::ExtraOffice() : runDir_(FreshRunDir().string()) {
  RunOfficeScript("start", runDir_);
  office_ = Connect(runDir_);
  // pipe_ stays empty when the office never answered, which makes StartAgain return before it
  // touches the null office_.
  if (office_) pipe_ = office_->pipeName();
}

bool ExtraOffice::StartAgain() {
  if (pipe_.empty()) return false;
  // Stop must have run first, because the folder it needs is replaced here.
  runDir_ = FreshRunDir().string();
  RunOfficeScript("start", runDir_, pipe_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The same CalcOffice object is polled rather than a new one made, so whoever holds the pointer
  // from office() reaches the restarted office through it.
  while (!office_->Desktop().is()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return true;
}

void ExtraOffice::Stop() {
  if (runDir_.empty()) return;
  RunOfficeScript("stop", runDir_);
  // An empty folder turns the next Stop, such as the destructor's, into a no-op; pipe_ and office_
  // are kept for StartAgain.
  runDir_.clear();
}

Reference<css::frame::XModel> NewSpreadsheet(CalcOffice& office, const std::string& fileName) {
  Reference<css::frame::XComponentLoader> loader(office.Desktop(), UNO_QUERY_THROW);
  // A headless office without a display has no window to show a document in.
  css::beans::PropertyValue hidden;
  hidden.Name = "Hidden";
  hidden.Value <<= true;
  Reference<css::frame::XModel> model(
      loader->loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                   css::uno::Sequence<css::beans::PropertyValue>(&hidden, 1)),
      UNO_QUERY_THROW);
  rtl::OUString url;
  osl::FileBase::getFileURLFromSystemPath(
      rtl::OStringToOUString((RunDir() / fileName).string().c_str(), RTL_TEXTENCODING_UTF8), url);
  css::beans::PropertyValue overwrite;
  // Lets a file of the same name left by an earlier test or run be replaced.
  overwrite.Name = "Overwrite";
  overwrite.Value <<= true;
  Reference<css::frame::XStorable>(model, UNO_QUERY_THROW)
      ->storeAsURL(url, css::uno::Sequence<css::beans::PropertyValue>(&overwrite, 1));
  return model;
}

Reference<css::sheet::XSpreadsheet> ActiveSheetOf(const Reference<css::frame::XModel>& model) {
  return Reference<css::sheet::XSpreadsheetView>(model->getCurrentController(), UNO_QUERY_THROW)
      ->getActiveSheet();
}

void CloseDocument(const Reference<css::frame::XModel>& model) {
  try {
    // With true, a party that vetoes the close takes over the duty of closing the document later.
    Reference<css::util::XCloseable>(model, UNO_QUERY_THROW)->close(true);
  } catch (const css::uno::Exception&) {
    // Closed already.
  }
}

}  // namespace kelvo::uno
