#pragma once
// The value that travels through late-bound automation calls: what a COM VARIANT holds for the
// CAD and the spreadsheet, without any OS type.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvo {

class AutoObject;
using AutoObjectPtr = std::shared_ptr<AutoObject>;

class Variant {
 public:
  enum class Type { Empty, Bool, Short, Int, Real, Text, Array, Object, Error };

  Variant() = default;
  static Variant Bool(bool v);
  static Variant Short(int16_t v);  // VT_I2, as the selection filter's group codes
  static Variant Int(int32_t v);
  static Variant Real(double v);
  static Variant Text(std::u16string v);
  static Variant Array(std::vector<Variant> items);
  static Variant RealArray(const std::vector<double>& items);  // a point: an array of reals
  static Variant Object(AutoObjectPtr object);
  static Variant Error(int32_t code);  // a spreadsheet error value such as #N/A

  Type type() const { return type_; }
  bool IsEmpty() const { return type_ == Type::Empty; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object && object_ != nullptr; }

  // Conversions as the automation layer makes them; each throws AutomationError when the value
  // cannot be converted (an object to a number, an error value to text, ...).
  bool AsBool() const;            // non-zero is true
  int32_t AsInt() const;          // reals round half to even, as the automation conversion does
  double AsReal() const;          // texts are read as numbers ("." decimal separator)
  std::u16string AsText() const;  // empty gives "", numbers their shortest general form
  const std::vector<Variant>& AsArray() const;
  AutoObjectPtr AsObject() const;
  int32_t ErrorCode() const { return int_; }

  // The raw fields, for backends that convert to their own representation.
  bool bool_value() const { return bool_; }
  int32_t int_value() const { return int_; }
  double real_value() const { return real_; }
  const std::u16string& text_value() const { return text_; }
  const std::vector<Variant>& items() const { return items_; }
  const AutoObjectPtr& object() const { return object_; }

  bool operator==(const Variant& other) const;

 private:
  Type type_ = Type::Empty;
  bool bool_ = false;
  int32_t int_ = 0;
  double real_ = 0;
  std::u16string text_;
  std::vector<Variant> items_;
  AutoObjectPtr object_;
};

}  // namespace kelvo
