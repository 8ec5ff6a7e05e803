#pragma once
// The stand-in CAD and spreadsheet started as programs of their own, as a person starts the real
// ones, and ended as a person ends them: by the close button of their main window.

#include <windows.h>
// AutoObject has a GetObject of its own.
#undef GetObject

#include <string>
#include <vector>

namespace kelvo::desktop_test {

// A file of the source tree as a path of this system ("Z:\...\site.dxf" under wine).
std::wstring SourcePath(const std::string& relative);
// A folder of its own for the test's files, empty.
std::wstring FreshFolder(const std::wstring& name);
std::string ReadBytes(const std::wstring& path);

class StandinProcess {
 public:
  enum class Program { Cad, Spreadsheet };
  // Registers the program's ProgID, starts it and waits until its application object is in the
  // running-object table (at most 30 s; ok() is false otherwise).
  StandinProcess(Program program, const std::vector<std::wstring>& arguments);
  ~StandinProcess();  // closes it, and ends it when it does not close
  StandinProcess(const StandinProcess&) = delete;
  StandinProcess& operator=(const StandinProcess&) = delete;

  bool ok() const { return ok_; }
  DWORD processId() const { return info_.dwProcessId; }
  // The close button of its main window; true when the program has ended within the time.
  bool Close(DWORD milliseconds = 20000);
  bool Ended(DWORD milliseconds) const;

 private:
  HWND MainWindow() const;
  PROCESS_INFORMATION info_{};
  bool ok_ = false;
};

}  // namespace kelvo::desktop_test
