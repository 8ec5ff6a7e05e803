#pragma once
// The stand-ins' application objects where other programs look for them: the ProgID's class id in
// the registry, as an installation writes it, and the object in the running-object table.

#include <windows.h>

#include <string>

namespace kelvo::standin::windows {

// HKCR\<progId>\CLSID and HKCR\CLSID\<classId>\ProgID; false when the registry refuses.
bool RegisterProgId(const std::u16string& progId, const std::u16string& classId);

// The object in the running-object table under the class id that the registry gives the ProgID,
// until Revoke or destruction. A ProgID that is not registered registers nothing.
class RunningObject {
 public:
  RunningObject(IUnknown* object, const std::u16string& progId);
  ~RunningObject() { Revoke(); }
  RunningObject(const RunningObject&) = delete;
  RunningObject& operator=(const RunningObject&) = delete;

  HRESULT result() const { return result_; }
  void Revoke();

 private:
  DWORD cookie_ = 0;
  HRESULT result_ = E_FAIL;
};

}  // namespace kelvo::standin::windows
