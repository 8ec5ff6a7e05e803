#pragma once
// How the model's values travel through the stand-in CAD's automation calls: points as arrays of
// three reals, system variables as values of their types, entity kinds as the class names of the
// object model.

#include <string>

#include "cadmodel/drawing.h"
#include "platform/variant.h"

namespace kelvo::standin {

// The automation class name: "AcDbLine", "AcDbPolyline", ...
std::u16string ObjectNameOf(cadmodel::EntityKind kind);

Variant PointVariant(cadmodel::Point3 p);     // an array of three reals
cadmodel::Point3 ToPoint3(const Variant& v);  // elements 0..2; throws AutomationError when v is no such array

// A system variable's value as GetVariable answers it: a real, an Integer, a text or a point.
Variant VariableVariant(const cadmodel::VariableValue& value);
// What SetVariable stores of a value of the variable's own type (VariableVariant's).
cadmodel::VariableValue VariableOf(const Variant& value);

}  // namespace kelvo::standin
