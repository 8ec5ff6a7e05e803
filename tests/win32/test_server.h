#pragma once
// An automation server of our own inside the test process: an IDispatch object that answers names
// through handlers the test gives it and records how each call arrived. Registered in the
// running-object table under the test ProgID.

#include <windows.h>

#include <oaidl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelvo::win32_test {

// Registered under HKCR by `kelvo_win32_tests --register-test-progids` (scripts/test-win32.sh).
inline constexpr wchar_t kServerProgId[] = L"Kelvo.TestServer";
inline constexpr wchar_t kServerClassId[] = L"{627c757f-a287-4614-ab08-a72f6abc8808}";
// Registered, never running.
inline constexpr wchar_t kIdleProgId[] = L"Kelvo.TestIdle";
inline constexpr wchar_t kIdleClassId[] = L"{ba2a53e3-6190-4aa7-b004-34e4b428eb1b}";

// Writes both ProgIDs under HKCR; false when the registry refuses.
bool RegisterTestProgIds();

// How one call arrived.
struct ArrivedCall {
  std::wstring name;
  WORD flags = 0;
  std::vector<VARTYPE> types;  // in the caller's order (first argument first)
  bool namedPropertyPut = false;
};

class TestServer : public IDispatch {
 public:
  // args are in the caller's order (first argument first); VARIANTs as they arrived.
  using Handler = std::function<HRESULT(std::vector<VARIANT*>& args, VARIANT* result, EXCEPINFO* exception)>;

  TestServer() = default;
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;
  virtual ~TestServer() = default;

  void On(const std::wstring& name, Handler handler);
  const std::vector<ArrivedCall>& calls() const { return calls_; }

  // IUnknown; the test owns the object, the count only tells when every reference is gone.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }
  ULONG references() const { return references_; }

  // IDispatch, without type information.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argumentError) override;

 private:
  std::vector<std::pair<std::wstring, Handler>> handlers_;
  std::vector<ArrivedCall> calls_;
  ULONG references_ = 0;
};

// Puts the server into the running-object table under the class id of kServerProgId for the
// life of the object.
class RunningRegistration {
 public:
  RunningRegistration(IUnknown* object, const wchar_t* classId);
  ~RunningRegistration();
  RunningRegistration(const RunningRegistration&) = delete;
  RunningRegistration& operator=(const RunningRegistration&) = delete;
  HRESULT result() const { return result_; }

 private:
  DWORD cookie_ = 0;
  HRESULT result_ = E_FAIL;
};

}  // namespace kelvo::win32_test
