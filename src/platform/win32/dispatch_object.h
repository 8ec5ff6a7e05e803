#pragma once
// One running automation object reached through IDispatch: calls by name, for the CAD and the
// spreadsheet alike.

#include <windows.h>

#include <oaidl.h>
#include <wrl/client.h>

#include "platform/automation.h"

namespace kelvo {

class DispatchObject : public AutoObject {
 public:
  explicit DispatchObject(Microsoft::WRL::ComPtr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}

  // Get asks for a property or a method's result, Call for a method or a property (servers take
  // either for a name without arguments), Put sets a property through DISPID_PROPERTYPUT.
  // Integer arguments travel as references to 32-bit integers and empty arguments as references
  // to empty VARIANTs, so a server can write results into them; both are copied back into args.
  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override;

  IDispatch* dispatch() const { return dispatch_.Get(); }

 private:
  Microsoft::WRL::ComPtr<IDispatch> dispatch_;
};

}  // namespace kelvo
