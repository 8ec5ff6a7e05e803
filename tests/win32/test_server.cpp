/*
 * Answers late-bound automation calls from a table of named handlers, so that a test can play the
 * server and see what a client sent. A client turns a name into a number through GetIDsOfNames and
 * hands that number to Invoke, which records the call and then runs the handler. To be reached by
 * ProgID, the object needs both the registry entry that leads to a class id and a live
 * RunningRegistration under that id.
 */
#include "test_server.h"

#include <oleauto.h>

namespace kelvo::win32_test {

bool RegisterTestProgIds() {
  for (auto [progId, classId] :
       {std::pair{kServerProgId, kServerClassId}, std::pair{kIdleProgId, kIdleClassId}}) {
    const std::wstring keyName = std::wstring(progId) + L"\\CLSID";
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return false;
    // The size is in bytes and counts the terminator: a class id of 38 characters gives (38 + 1) *
    // 2 = 78.
    const auto bytes = static_cast<DWORD>((wcslen(classId) + 1) * sizeof(wchar_t));
    const LONG written =
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(classId), bytes);
    RegCloseKey(key);
    if (written != ERROR_SUCCESS) return false;
  }
  return true;
}

void TestServer::On(const std::wstring& name, Handler handler) {
  handlers_.emplace_back(name, std::move(handler));
}

HRESULT TestServer::QueryInterface(REFIID riid, void** object) {
  if (riid == IID_IUnknown || riid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT TestServer::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

HRESULT TestServer::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = nullptr;
  return E_NOTIMPL;
}

HRESULT TestServer::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  HRESULT hr = S_OK;
  for (UINT n = 0; n < count; ++n) {
    ids[n] = DISPID_UNKNOWN;
    // The number is the handler's index plus one, so handlers added later leave earlier numbers
    // valid. The search runs on after a match: of two handlers with one name, the last added
    // answers.
    for (size_t i = 0; i < handlers_.size(); ++i)
      if (_wcsicmp(handlers_[i].first.c_str(), names[n]) == 0) ids[n] = static_cast<DISPID>(i + 1);
    if (ids[n] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT TestServer::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, UINT*) {
  if (id < 1 || static_cast<size_t>(id) > handlers_.size()) return DISP_E_MEMBERNOTFOUND;
  ArrivedCall call;
  call.name = handlers_[id - 1].first;
  call.flags = flags;
  call.namedPropertyPut = params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
  std::vector<VARIANT*> args;
  // COM stores arguments last first. For f(a, b), rgvarg holds b, a; counting down from 1 to 0
  // gives a, b.
  for (UINT i = params->cArgs; i-- > 0;) {
    args.push_back(&params->rgvarg[i]);
    call.types.push_back(params->rgvarg[i].vt);
  }
  // Recorded before the handler runs, so a call that the handler fails is listed too.
  calls_.push_back(call);
  return handlers_[id - 1].second(args, result, exception);
}

RunningRegistration::RunningRegistration(IUnknown* object, const wchar_t* classId) {
  CLSID id{};
  result_ = CLSIDFromString(classId, &id);
  if (SUCCEEDED(result_)) result_ = RegisterActiveObject(object, id, ACTIVEOBJECT_STRONG, &cookie_);
}

RunningRegistration::~RunningRegistration() {
  if (SUCCEEDED(result_)) RevokeActiveObject(cookie_, nullptr);
}

}  // namespace kelvo::win32_test
