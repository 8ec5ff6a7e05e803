/*
 * Translates between the drawing model's values and automation Variants in both directions.
 * VariableVariant and VariableOf are counterparts: the first picks the Variant type from the
 * alternative held, the second picks the alternative from the Variant type, so a value of the
 * variable's own type survives the round trip. Points go through PointVariant and ToPoint3 on
 * either way.
 */
#include "standin/cad/automation_values.h"

#include "base/errors.h"

namespace kelvo::standin {

std::u16string ObjectNameOf(cadmodel::EntityKind kind) {
  switch (kind) {
    case cadmodel::EntityKind::Line:
      return u"AcDbLine";
    case cadmodel::EntityKind::Circle:
      return u"AcDbCircle";
    case cadmodel::EntityKind::Arc:
      return u"AcDbArc";
    case cadmodel::EntityKind::Ellipse:
      return u"AcDbEllipse";
    case cadmodel::EntityKind::LwPolyline:
      return u"AcDbPolyline";
    case cadmodel::EntityKind::Polyline2d:
      return u"AcDb2dPolyline";
    case cadmodel::EntityKind::Polyline3d:
      return u"AcDb3dPolyline";
    case cadmodel::EntityKind::Text:
      return u"AcDbText";
    case cadmodel::EntityKind::Point:
      return u"AcDbPoint";
    case cadmodel::EntityKind::MText:
      return u"AcDbMText";
    case cadmodel::EntityKind::BlockReference:
      return u"AcDbBlockReference";
  }
  // Reached only by a value outside the listed kinds.
  return u"AcDbEntity";
}

Variant PointVariant(cadmodel::Point3 p) {
  return Variant::RealArray({p.x, p.y, p.z});
}

cadmodel::Point3 ToPoint3(const Variant& v) {
  if (!v.IsArray()) throw AutomationError(u"点は 3 つの実数の配列で指定してください");
  const auto& items = v.AsArray();
  // Elements past the third are ignored: {1, 2, 3, 4} gives (1, 2, 3), while {1, 2} throws.
  if (items.size() < 3) throw AutomationError(u"点は 3 つの実数の配列で指定してください");
  return {items[0].AsReal(), items[1].AsReal(), items[2].AsReal()};
}

Variant VariableVariant(const cadmodel::VariableValue& value) {
  if (const double* real = std::get_if<double>(&value)) return Variant::Real(*real);
  if (const int16_t* number = std::get_if<int16_t>(&value)) return Variant::Short(*number);
  if (const std::u16string* text = std::get_if<std::u16string>(&value)) return Variant::Text(*text);
  return PointVariant(std::get<cadmodel::Point3>(value));
}

cadmodel::VariableValue VariableOf(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Short:
      return static_cast<int16_t>(value.AsInt());
    case Variant::Type::Text:
      return value.AsText();
    case Variant::Type::Array:
      return ToPoint3(value);
    default:
      // Any type not listed above is read as a real, with AsReal deciding whether it can be.
      return value.AsReal();
  }
}

}  // namespace kelvo::standin
