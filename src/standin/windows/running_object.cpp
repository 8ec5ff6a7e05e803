#include "standin/windows/running_object.h"

#include <objbase.h>
#include <oleauto.h>

#include "platform/win32/wide_text.h"

namespace kelvo::standin::windows {
namespace {

bool WriteDefaultValue(const std::u16string& keyName, const std::u16string& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, win32::Wide(keyName), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const LONG written =
      RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(win32::Wide(value)), bytes);
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

}  // namespace

bool RegisterProgId(const std::u16string& progId, const std::u16string& classId) {
  return WriteDefaultValue(progId + u"\\CLSID", classId) &&
         WriteDefaultValue(u"CLSID\\" + classId + u"\\ProgID", progId);
}

RunningObject::RunningObject(IUnknown* object, const std::u16string& progId) {
  CLSID id{};
  result_ = CLSIDFromProgID(win32::Wide(progId), &id);
  if (SUCCEEDED(result_)) result_ = RegisterActiveObject(object, id, ACTIVEOBJECT_STRONG, &cookie_);
}

void RunningObject::Revoke() {
  if (SUCCEEDED(result_) && cookie_ != 0) RevokeActiveObject(cookie_, nullptr);
  cookie_ = 0;
  result_ = E_FAIL;
}

}  // namespace kelvo::standin::windows
