#include "standin_processes.h"

#include <objbase.h>
#include <oleauto.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kelvo::desktop_test {
namespace {

std::wstring ToSystemPath(const std::string& unixPath) {
  std::wstring path = L"Z:";
  // Wine maps Z: to the Unix root, so /src/a.dxf becomes Z:\src\a.dxf. Each byte becomes one wide
  // character, so paths must be ASCII.
  for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
  return path;
}

std::wstring ProgramPath(StandinProcess::Program program) {
  return ToSystemPath(program == StandinProcess::Program::Cad ? KELVO_STANDIN_CAD : KELVO_STANDIN_SHEET);
}

const wchar_t* ProgIdOf(StandinProcess::Program program) {
  return program == StandinProcess::Program::Cad ? L"Gcad.Application" : L"Excel.Application";
}

bool RunAndWait(const std::wstring& commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // CreateProcessW may write into its command line, so it gets a copy that can be changed.
  std::wstring line = commandLine;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  WaitForSingleObject(info.hProcess, 60000);
  // Starting from 1 makes an unreadable exit code count as failure; a program still running after
  // the minute reports STILL_ACTIVE, which is not 0 either.
  DWORD code = 1;
  GetExitCodeProcess(info.hProcess, &code);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return code == 0;
}

bool IsRunning(const wchar_t* progId) {
  CLSID id{};
  if (FAILED(CLSIDFromProgID(progId, &id))) return false;
  IUnknown* object = nullptr;
  if (FAILED(GetActiveObject(id, nullptr, &object))) return false;
  // GetActiveObject hands over a counted reference; keeping it would hold on to the program's
  // object.
  object->Release();
  return true;
}

struct Search {
  DWORD processId;
  HWND found;
};

// The program's visible top-level window: its main window (the CAD's text window stays hidden).
// Its title and class are left to the tests, which look for them as Kelvo does.
BOOL CALLBACK FindMain(HWND w, LPARAM l) {
  auto* search = reinterpret_cast<Search*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != search->processId || !IsWindowVisible(w)) return TRUE;
  search->found = w;
  // Stops the enumeration at the first match.
  return FALSE;
}

}  // namespace

std::wstring SourcePath(const std::string& relative) {
  return ToSystemPath(std::string(KELVO_SOURCE_DIR) + "/" + relative);
}

std::wstring FreshFolder(const std::wstring& name) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::filesystem::path folder = std::filesystem::path(temp) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.wstring();
}

std::string ReadBytes(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  // A file that cannot be opened gives an empty string, the same as an empty file.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

StandinProcess::StandinProcess(Program program, const std::vector<std::wstring>& arguments) {
  CoInitialize(nullptr);
  const std::wstring exe = L"\"" + ProgramPath(program) + L"\"";
  // Registration has to finish first, since IsRunning finds the object through its ProgID.
  if (!RunAndWait(exe + L" --register")) return;
  std::wstring line = exe;
  for (const auto& a : arguments) line += L" \"" + a + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_))
    return;
  // Up to 300 tries 100 ms apart, about 30 seconds; a program that exits early ends the wait at
  // once.
  for (int i = 0; i < 300 && !ok_; ++i) {
    if (Ended(0)) return;
    ok_ = IsRunning(ProgIdOf(program)) && MainWindow() != nullptr;
    if (!ok_) Sleep(100);
  }
}

StandinProcess::~StandinProcess() {
  if (!info_.hProcess) return;
  if (!Close(10000)) TerminateProcess(info_.hProcess, 1);
  WaitForSingleObject(info_.hProcess, 5000);
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

HWND StandinProcess::MainWindow() const {
  Search search{info_.dwProcessId, nullptr};
  EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool StandinProcess::Close(DWORD milliseconds) {
  if (Ended(0)) return true;
  // Posted, not sent, so a busy program cannot block the caller here; the wait below is what
  // limits the time.
  if (HWND main = MainWindow()) PostMessageW(main, WM_CLOSE, 0, 0);
  return Ended(milliseconds);
}

bool StandinProcess::Ended(DWORD milliseconds) const {
  // Zero milliseconds only asks for the state; a process that was never started counts as not
  // ended.
  return info_.hProcess && WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

}  // namespace kelvo::desktop_test
