#pragma once
// The system's own text for an error code, as the error box shows it.

#include <windows.h>

#include <string>

namespace kelvo::win32 {

// The system's message for the code, without the trailing blanks and full stop; "OLE エラー"
// and the code in hexadecimal when the system has no text for it.
std::u16string SystemMessage(HRESULT code);

}  // namespace kelvo::win32
