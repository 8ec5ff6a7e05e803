/*
 * Implements the window interface with user32 calls, casting its integer handles to HWND on the
 * way in and back on the way out. Most methods answer handle 0 themselves, while FindChildByTitle
 * passes it on because there it means the desktop. Window texts pass through a temporary wide
 * buffer. The only state is the delivery bound that SendChar uses, so the calls need no particular
 * order.
 */
#include "platform/win32/win32_window_system.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace kelvo {
namespace {

using win32::FromWide;
using win32::Wide;

HWND ToHwnd(WindowHandle w) {
  return reinterpret_cast<HWND>(w);
}
WindowHandle ToHandle(HWND h) {
  return reinterpret_cast<WindowHandle>(h);
}

// Runs once per top-level window. The list argument carries the address of the caller's vector,
// and returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectWindow(HWND h, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(ToHandle(h));
  return TRUE;
}

// The count includes the terminator: with maxCount 8, a title of ten characters comes back as its
// first seven. A failed read reports 0 and gives an empty string.
template <typename Read>
std::u16string ReadIntoBuffer(int maxCount, Read read) {
  if (maxCount <= 0) return {};
  std::vector<wchar_t> buffer(static_cast<size_t>(maxCount), L'\0');
  const int length = read(buffer.data(), maxCount);
  return FromWide(buffer.data(), static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace

std::vector<WindowHandle> Win32WindowSystem::TopLevelWindows() {
  std::vector<WindowHandle> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::u16string Win32WindowSystem::WindowText(WindowHandle w, int maxCount) {
  return ReadIntoBuffer(maxCount,
                        [&](wchar_t* buffer, int count) { return GetWindowTextW(ToHwnd(w), buffer, count); });
}

std::u16string Win32WindowSystem::ClassName(WindowHandle w, int maxCount) {
  return ReadIntoBuffer(maxCount,
                        [&](wchar_t* buffer, int count) { return GetClassNameW(ToHwnd(w), buffer, count); });
}

WindowHandle Win32WindowSystem::FirstChild(WindowHandle w) {
  return w == kNoWindow ? kNoWindow : ToHandle(GetWindow(ToHwnd(w), GW_CHILD));
}

WindowHandle Win32WindowSystem::NextSibling(WindowHandle w) {
  return w == kNoWindow ? kNoWindow : ToHandle(GetWindow(ToHwnd(w), GW_HWNDNEXT));
}

WindowHandle Win32WindowSystem::FindChildByTitle(WindowHandle parent, std::u16string_view title) {
  // A string_view need not end in a null character, which the system call requires, hence the
  // copy.
  const std::u16string text(title);
  return ToHandle(FindWindowExW(ToHwnd(parent), nullptr, nullptr, Wide(text)));
}

WindowHandle Win32WindowSystem::FindTopLevelByClass(std::u16string_view className) {
  const std::u16string name(className);
  return ToHandle(FindWindowW(Wide(name), nullptr));
}

bool Win32WindowSystem::IsWindow(WindowHandle w) {
  return w != kNoWindow && ::IsWindow(ToHwnd(w));
}

bool Win32WindowSystem::IsMinimised(WindowHandle w) {
  return w != kNoWindow && IsIconic(ToHwnd(w));
}

void Win32WindowSystem::Restore(WindowHandle w) {
  if (w != kNoWindow) OpenIcon(ToHwnd(w));
}

bool Win32WindowSystem::SetForeground(WindowHandle w) {
  return w != kNoWindow && SetForegroundWindow(ToHwnd(w));
}

uint32_t Win32WindowSystem::ProcessId(WindowHandle w) {
  // Stays 0 when the handle is 0 or the window no longer exists.
  DWORD processId = 0;
  if (w != kNoWindow) GetWindowThreadProcessId(ToHwnd(w), &processId);
  return processId;
}

bool Win32WindowSystem::SendChar(WindowHandle w, char16_t c) {
  if (!IsWindow(w)) return false;
  DWORD_PTR result = 0;
  // SMTO_BLOCK: Kelvo handles no other message while the CAD digests the character, as with a
  // plain SendMessageW; SMTO_ABORTIFHUNG: a window that stopped answering fails at once.
  return SendMessageTimeoutW(ToHwnd(w), WM_CHAR, static_cast<WPARAM>(c), 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                             static_cast<UINT>(charDeliveryBound_.count()), &result) != 0;
}

}  // namespace kelvo
