#include "platform/win32/win32_profile_file.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>

#include "base/errors.h"
#include "platform/ini_profile_file.h"
#include "platform/text_codec.h"
#include "platform/win32/wide_text.h"

namespace kelvo {
namespace {

using win32::Wide;

constexpr size_t kMaxValueLength = 2047;
// Room for more than the 2047 characters that are read, so that the cut is made here, the same
// for every value: a quoted value of 2047 characters would lose its last one in a buffer of 2048.
constexpr DWORD kValueBuffer = 4096;

std::u16string Read(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                    const wchar_t* fallback) {
  wchar_t buffer[kValueBuffer];
  const DWORD length =
      GetPrivateProfileStringW(Wide(section), Wide(key), fallback, buffer, kValueBuffer, Wide(path));
  return win32::FromWide(buffer, std::min<size_t>(length, kMaxValueLength));
}

// Whether the profile functions read a file of these bytes as Kelvo's INI file does. They read
// code page 932 and UTF-16 LE with its mark. They misread UTF-8: without a mark as code page 932,
// and with one as a first line of odd characters (on Windows; wine reads it). And they read bytes
// that the code page has no character for as a look-alike ("・"), where Kelvo reads U+FFFD in every
// file. Writing, they would turn a UTF-8 file into one of the code page.
bool ProfileFunctionsReadRight(std::string_view bytes) {
  switch (SettingsFileEncoding(bytes)) {
    case IniProfileFile::Encoding::Utf16Le:
      return true;
    case IniProfileFile::Encoding::Utf8:  // plain ASCII is code page 932 as well
      return std::all_of(bytes.begin(), bytes.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    case IniProfileFile::Encoding::Ansi:
      return DecodeAnsi(bytes).find(u'\uFFFD') == std::u16string::npos;
    default:
      return false;
  }
}

std::unique_ptr<ProfileFile> OpenSettingsFile(std::u16string path, bool deferWrites) {
  const std::filesystem::path file(path);
  std::error_code error;
  // A new file is Kelvo's INI file, in UTF-8 as on every system: the profile functions would
  // make it in the ANSI code page.
  if (!std::filesystem::is_regular_file(file, error))
    return std::make_unique<IniProfileFile>(std::move(path), deferWrites);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!ProfileFunctionsReadRight(bytes))
    return std::make_unique<IniProfileFile>(std::move(path), deferWrites);
  return std::make_unique<Win32ProfileFile>(std::move(path));
}

}  // namespace

std::unique_ptr<ProfileFile> OpenProfileFile(std::u16string path) {
  return OpenSettingsFile(std::move(path), false);
}

std::unique_ptr<ProfileFile> OpenProfileFileCopy(std::u16string path) {
  return OpenSettingsFile(std::move(path), true);
}

std::optional<std::u16string> Win32ProfileFile::ReadString(const std::u16string& section,
                                                           const std::u16string& key) {
  if (ini_) return ini_->ReadString(section, key);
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
  if (!ini_ && DecodeAnsi(EncodeAnsi(value)) != value) ini_ = std::make_unique<IniProfileFile>(path_);
  if (ini_) return ini_->WriteString(section, key, value);
  if (!WritePrivateProfileStringW(Wide(section), Wide(key), Wide(value), Wide(path_)))
    throw FileError(path_ + u" に書き込めません");
}

}  // namespace kelvo
