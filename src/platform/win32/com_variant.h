#pragma once
// Conversion between Kelvo's Variant and the COM VARIANT, both ways.

#include <windows.h>

#include <oaidl.h>

#include "platform/variant.h"

namespace kelvo::win32 {

// A VARIANT that clears itself.
class ComVariant {
 public:
  ComVariant() { VariantInit(&value_); }
  ~ComVariant() { VariantClear(&value_); }
  ComVariant(const ComVariant&) = delete;
  ComVariant& operator=(const ComVariant&) = delete;
  VARIANT* get() { return &value_; }
  const VARIANT& value() const { return value_; }

 private:
  VARIANT value_;
};

// Fills `out` (empty) with the value. Arrays become one-dimensional SAFEARRAYs with lower bound 0:
// of VT_R8 when every item is a real (a point), of VT_I2 when every item is a Short (the
// selection filter's group codes), of VARIANT otherwise. Objects must come from this automation
// layer; anything else throws AutomationError.
void ToComVariant(const Variant& value, VARIANT& out);

// Reads a VARIANT, references followed. Small integers, reals, currency and decimals are read as
// numbers, dates as the text the user sees (the system's short date form); arrays must be
// one-dimensional, of any lower bound. Other types throw AutomationError.
Variant FromComVariant(const VARIANT& value);

}  // namespace kelvo::win32
