#include <windows.h>

#include <cwctype>
#include <string>

#include "platform/new_file.h"

namespace kelvo {
namespace {

std::error_code LastError() {
  const DWORD code = GetLastError();
  // A code of 0 would read as success, so it is replaced by a write fault.
  return {static_cast<int>(code != 0 ? code : ERROR_WRITE_FAULT), std::system_category()};
}

HANDLE AsHandle(intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

NewFile::~NewFile() {
  Close();
}

std::error_code NewFile::Create(const std::filesystem::path& path, const std::filesystem::path&,
                                bool sharedByPath) {
  Close();
  // The open handle is the mark of a file being written: RemoveUnheldFile's open, which shares
  // nothing, fails while any handle is open.
  const DWORD share = sharedByPath ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_EXISTS) return std::make_error_code(std::errc::file_exists);
    return LastError();
  }
  handle_ = reinterpret_cast<intptr_t>(file);
  return {};
}

bool IsDeviceOrPipe(const std::filesystem::path& path) {
  const std::wstring text = path.wstring();
  if (text.starts_with(L"\\\\.\\") || text.starts_with(L"//./")) return true;
  // The reserved names are devices in every folder and with any extension: "NUL", "nul.sim".
  std::wstring stem = path.filename().wstring();
  stem = stem.substr(0, stem.find(L'.'));
  for (wchar_t& c : stem) c = static_cast<wchar_t>(towupper(c));
  for (const wchar_t* name : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
    if (stem == name) return true;
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'1' &&
         stem[3] <= L'9';
}

std::optional<std::error_code> NewFile::OpenDeviceOrPipe(const std::filesystem::path& path) {
  Close();
  // A file on a disk opens here too, without a change to it, and is closed again at once.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // A pipe whose every instance is busy is still a pipe; anything else is left to the replace.
    if (GetLastError() == ERROR_PIPE_BUSY) return LastError();
    return std::nullopt;
  }
  if (GetFileType(file) == FILE_TYPE_DISK) {
    CloseHandle(file);
    return std::nullopt;
  }
  handle_ = reinterpret_cast<intptr_t>(file);
  return std::error_code{};
}

std::error_code NewFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile counts in 32 bits, so 3 GiB go out as pieces of at most 1 GiB.
    const DWORD piece = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(AsHandle(handle_), bytes.data(), piece, &written, nullptr)) return LastError();
    bytes.remove_prefix(written);
  }
  return {};
}

std::error_code NewFile::FlushAndClose() {
  std::error_code error;
  // A device such as NUL has nothing to flush and says so.
  if (!FlushFileBuffers(AsHandle(handle_)) && GetFileType(AsHandle(handle_)) == FILE_TYPE_DISK)
    error = LastError();
  const HANDLE file = AsHandle(handle_);
  handle_ = -1;
  if (!CloseHandle(file) && !error) error = LastError();
  return error;
}

void NewFile::Close() {
  if (handle_ == -1) return;
  CloseHandle(AsHandle(handle_));
  handle_ = -1;
}

int64_t CurrentProcessId() {
  return GetCurrentProcessId();
}

bool RemoveUnheldFile(const std::filesystem::path& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace kelvo
