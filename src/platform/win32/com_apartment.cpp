#include "platform/win32/com_apartment.h"

#include <objbase.h>

namespace kelvo::win32 {

void EnsureComApartment() {
  // Never uninitialised: automation references may live until the thread ends, and releasing one
  // after CoUninitialize would crash. The process's end frees the apartment.
  thread_local const bool ready = [] {
    const HRESULT hr = CoInitialize(nullptr);
    return SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
  }();
  (void)ready;
}

}  // namespace kelvo::win32
