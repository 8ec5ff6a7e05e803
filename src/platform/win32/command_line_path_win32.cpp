#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/command_line_path.h"
#include "platform/win32/wide_text.h"

namespace kelvo {
namespace {

// The short form of an existing file or folder; none when the system gives none.
std::u16string ShortForm(const std::u16string& path) {
  const DWORD needed = GetShortPathNameW(win32::Wide(path), nullptr, 0);
  if (needed == 0) return {};
  std::wstring buffer(needed, L'\0');
  const DWORD length = GetShortPathNameW(win32::Wide(path), buffer.data(), needed);
  if (length == 0 || length >= needed) return {};
  return win32::FromWide(buffer.data(), length);
}

}  // namespace

std::u16string CommandLinePath(const std::u16string& path) {
  // The window toolkit hands paths over with forward slashes; the CAD's command line expects the
  // system's own.
  std::u16string native = path;
  std::replace(native.begin(), native.end(), u'/', u'\\');
  if (std::u16string whole = ShortForm(native); !whole.empty()) return whole;
  const size_t separator = native.find_last_of(u'\\');
  if (separator == std::u16string::npos || separator == 0) return native;
  const std::u16string folder = ShortForm(native.substr(0, separator));
  if (folder.empty()) return native;
  return folder + native.substr(separator);
}

}  // namespace kelvo
