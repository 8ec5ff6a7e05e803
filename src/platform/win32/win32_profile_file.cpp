#include "platform/win32/win32_profile_file.h"

#include <windows.h>

#include <memory>

#include "platform/errors.h"
#include "platform/win32/wide_text.h"

namespace kelvo {
namespace {

using win32::Wide;

// Room for 2047 characters and the terminator: longer values are cut, as the system reads them.
constexpr DWORD kValueBuffer = 2048;

std::u16string Read(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                    const wchar_t* fallback) {
  wchar_t buffer[kValueBuffer];
  const DWORD length =
      GetPrivateProfileStringW(Wide(section), Wide(key), fallback, buffer, kValueBuffer, Wide(path));
  return win32::FromWide(buffer, length);
}

}  // namespace

std::unique_ptr<ProfileFile> OpenProfileFile(std::u16string path) {
  return std::make_unique<Win32ProfileFile>(std::move(path));
}

std::optional<std::u16string> Win32ProfileFile::ReadString(const std::u16string& section,
                                                           const std::u16string& key) {
  // The profile functions answer a missing key with the default: a key is missing only when two
  // different defaults both come back.
  static constexpr wchar_t kFirst[] = L"\x01kelvo-missing-1\x01";
  static constexpr wchar_t kSecond[] = L"\x01kelvo-missing-2\x01";
  std::u16string value = Read(path_, section, key, kFirst);
  if (value != win32::FromWide(kFirst) || Read(path_, section, key, kSecond) != win32::FromWide(kSecond))
    return value;
  return std::nullopt;
}

void Win32ProfileFile::WriteString(const std::u16string& section, const std::u16string& key,
                                   const std::u16string& value) {
  if (!WritePrivateProfileStringW(Wide(section), Wide(key), Wide(value), Wide(path_)))
    throw FileError(path_ + u" に書き込めません");
}

}  // namespace kelvo
