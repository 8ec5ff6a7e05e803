/*
 * Builds tagged values and converts them on request. Each factory starts from an empty value and
 * sets the tag and the one field that belongs to it, so the other fields keep their defaults,
 * which the field-by-field equality relies on. The conversions switch on the tag and end in one
 * shared throw for kinds they do not accept; arrays, objects and error values have no scalar or
 * text form.
 */
#include "platform/variant.h"

#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/automation.h"

namespace kelvo {

Variant Variant::Bool(bool v) {
  Variant r;
  r.type_ = Type::Bool;
  r.bool_ = v;
  return r;
}
Variant Variant::Short(int16_t v) {
  Variant r;
  r.type_ = Type::Short;
  r.int_ = v;
  return r;
}
Variant Variant::Int(int32_t v) {
  Variant r;
  r.type_ = Type::Int;
  r.int_ = v;
  return r;
}
Variant Variant::Real(double v) {
  Variant r;
  r.type_ = Type::Real;
  r.real_ = v;
  return r;
}
Variant Variant::Text(std::u16string v) {
  Variant r;
  r.type_ = Type::Text;
  r.text_ = std::move(v);
  return r;
}
Variant Variant::Array(std::vector<Variant> items) {
  Variant r;
  r.type_ = Type::Array;
  r.items_ = std::move(items);
  return r;
}
Variant Variant::RealArray(const std::vector<double>& items) {
  std::vector<Variant> values;
  values.reserve(items.size());
  for (double d : items) values.push_back(Real(d));
  return Array(std::move(values));
}
Variant Variant::Object(AutoObjectPtr object) {
  Variant r;
  r.type_ = Type::Object;
  r.object_ = std::move(object);
  return r;
}
// The code shares `int_` with the integers; only the tag keeps AsInt from returning it as a
// number.
Variant Variant::Error(int32_t code) {
  Variant r;
  r.type_ = Type::Error;
  r.int_ = code;
  return r;
}

namespace {
// Being noreturn lets the conversions end a branch with this call and no return value.
[[noreturn]] void CannotConvert(const char16_t* to) {
  throw AutomationError(std::u16string(u"バリアント型を ") + to + u" に変換できません");
}
}  // namespace

bool Variant::AsBool() const {
  switch (type_) {
    case Type::Empty:
      return false;
    case Type::Bool:
      return bool_;
    case Type::Short:
    case Type::Int:
      return int_ != 0;
    case Type::Real:
      return real_ != 0;
    case Type::Text: {
      if (text_ == u"True" || text_ == u"true" || text_ == u"TRUE") return true;
      if (text_ == u"False" || text_ == u"false" || text_ == u"FALSE") return false;
      // Text that is none of the listed spellings counts by its number: "0" gives false, "2" gives
      // true.
      if (auto v = ParseReal(text_)) return *v != 0;
      CannotConvert(u"Boolean");
    }
    default:
      CannotConvert(u"Boolean");
  }
}

int32_t Variant::AsInt() const {
  switch (type_) {
    case Type::Empty:
      return 0;
    case Type::Bool:
      // True is -1, all bits set, as in automation's VARIANT_BOOL.
      return bool_ ? -1 : 0;
    case Type::Short:
    case Type::Int:
      return int_;
    case Type::Real: {
      const double r = std::nearbyint(real_);
      // Written as a negated range test so that NaN, which fails both comparisons, is refused
      // before the cast. The test follows the rounding: 2147483647.4 passes, 2147483647.5 does
      // not.
      if (!(r >= INT32_MIN && r <= INT32_MAX)) CannotConvert(u"Integer");
      return static_cast<int32_t>(r);
    }
    case Type::Text: {
      auto v = ParseReal(text_);
      if (!v) CannotConvert(u"Integer");
      // Goes through a real so that text gets the same rounding and range check: "2.5" gives 2.
      return Real(static_cast<double>(*v)).AsInt();
    }
    default:
      CannotConvert(u"Integer");
  }
}

double Variant::AsReal() const {
  switch (type_) {
    case Type::Empty:
      return 0;
    case Type::Bool:
      return bool_ ? -1 : 0;
    case Type::Short:
    case Type::Int:
      return int_;
    case Type::Real:
      return real_;
    case Type::Text: {
      auto v = ParseReal(text_);
      if (!v) CannotConvert(u"Double");
      return static_cast<double>(*v);
    }
    default:
      CannotConvert(u"Double");
  }
}

std::u16string Variant::AsText() const {
  switch (type_) {
    case Type::Empty:
      return u"";
    case Type::Bool:
      return bool_ ? u"True" : u"False";
    case Type::Short:
    case Type::Int:
      return FormatInt(int_);
    case Type::Real:
      return FormatG(real_);
    case Type::Text:
      return text_;
    default:
      CannotConvert(u"String");
  }
}

// The reference points into this value and lasts only as long as it does.
const std::vector<Variant>& Variant::AsArray() const {
  if (type_ != Type::Array) throw AutomationError(u"バリアントは配列ではありません");
  return items_;
}

AutoObjectPtr Variant::AsObject() const {
  // An object value holding a null pointer is refused too, so the result is never null.
  if (type_ != Type::Object || !object_) throw AutomationError(u"バリアントはオブジェクトではありません");
  return object_;
}

// The tag counts, so Short(1) differs from Int(1). Two NaNs are equal here, arrays compare element
// by element, and objects are equal only when they are the same instance.
bool Variant::operator==(const Variant& other) const {
  return type_ == other.type_ && bool_ == other.bool_ && int_ == other.int_ &&
         (real_ == other.real_ || (std::isnan(real_) && std::isnan(other.real_))) && text_ == other.text_ &&
         items_ == other.items_ && object_ == other.object_;
}

}  // namespace kelvo
