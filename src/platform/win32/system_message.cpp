/*
 * Turns an error code into text fit for a message, falling back to the bare code.
 */
#include "platform/win32/system_message.h"

#include <cstdio>

#include "platform/win32/wide_text.h"

namespace kelvo::win32 {

std::u16string SystemMessage(HRESULT code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::u16string message = buffer ? FromWide(buffer, length) : std::u16string();
  if (buffer) LocalFree(buffer);
  // System texts usually end in a full stop and a line break; "Failed.\r\n" becomes "Failed".
  while (!message.empty() && (message.back() <= u' ' || message.back() == u'.' || message.back() == u'。'))
    message.pop_back();
  if (message.empty()) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08lX", static_cast<unsigned long>(code));
    message = u"OLE エラー ";
    for (const char* p = hex; *p; ++p) message += static_cast<char16_t>(*p);
  }
  return message;
}

}  // namespace kelvo::win32
