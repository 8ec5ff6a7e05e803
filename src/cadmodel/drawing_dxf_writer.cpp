#include "cadmodel/drawing_dxf_writer.h"

#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "dxf/dxf_tag_writer.h"
#include "platform/text_file.h"

namespace kelvo::cadmodel {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr int kEllipseSegments = 72;

// Every group goes through the same tag writer as Kelvo's scratch file, whose byte stream keeps a
// value on its one line: a text or layer name with a line break can neither add a group nor break
// one.
class TagWriter {
 public:
  explicit TagWriter(DxfTagSink& sink) : sink_(sink) {}
  void Tag(int code, std::u16string_view value) { sink_.Group(code, value); }
  void Real(int code, double value) { Tag(code, FormatG(value)); }
  void Int(int code, int value) { Tag(code, FormatInt(value)); }
  void Point(int code, Point3 p) {
    Real(code, p.x);
    Real(code + 10, p.y);
    Real(code + 20, p.z);
  }

 private:
  DxfTagSink& sink_;
};

void Common(TagWriter& w, const std::u16string& type, const Entity& e) {
  w.Tag(0, type);
  w.Tag(8, e.layer);
  if (e.color != 256) w.Int(62, e.color);
  if (e.thickness != 0) w.Real(39, e.thickness);
}

void Normal(TagWriter& w, const Entity& e) {
  if (e.normal != Point3{0, 0, 1}) w.Point(210, e.normal);
}

void Polyline(TagWriter& w, const Entity& e, const std::vector<Vertex>& vertices, bool closed, bool threeD) {
  Common(w, u"POLYLINE", e);
  w.Int(66, 1);
  w.Point(10, {0, 0, threeD ? 0 : e.elevation});
  w.Int(70, (closed ? 1 : 0) | (threeD ? 8 : 0));
  if (!threeD) Normal(w, e);
  for (const auto& v : vertices) {
    w.Tag(0, u"VERTEX");
    w.Tag(8, e.layer);
    w.Point(10, threeD ? v.at : Point3{v.at.x, v.at.y, e.elevation});
    if (!threeD && v.bulge != 0) w.Real(42, v.bulge);
    if (threeD) w.Int(70, 32);
  }
  w.Tag(0, u"SEQEND");
  w.Tag(8, e.layer);
}

std::vector<Vertex> EllipseVertices(const Entity& e) {
  double sweep = std::fmod(e.endAngle - e.startAngle, 2 * std::numbers::pi);
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  const bool full = std::fabs(sweep - 2 * std::numbers::pi) < 1e-12;
  const Point3 minor{-e.majorAxis.y * e.radiusRatio, e.majorAxis.x * e.radiusRatio, 0};
  std::vector<Vertex> vertices;
  const int count = full ? kEllipseSegments : kEllipseSegments + 1;
  for (int i = 0; i < count; ++i) {
    const double t = e.startAngle + sweep * i / kEllipseSegments;
    const double c = std::cos(t), s = std::sin(t);
    vertices.push_back({{e.center.x + e.majorAxis.x * c + minor.x * s,
                         e.center.y + e.majorAxis.y * c + minor.y * s, e.center.z},
                        0});
  }
  return vertices;
}

// A multi-line text's paragraph breaks (backslash P) become blanks: a single-line text holds it.
std::u16string OneLine(std::u16string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'P') {
      out += u' ';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void WriteEntity(TagWriter& w, const Entity& e) {
  switch (e.kind) {
    case EntityKind::Line:
      Common(w, u"LINE", e);
      w.Point(10, e.start);
      w.Point(11, e.end);
      Normal(w, e);
      break;
    case EntityKind::Circle:
    case EntityKind::Arc:
      Common(w, e.kind == EntityKind::Arc ? u"ARC" : u"CIRCLE", e);
      w.Point(10, e.center);
      w.Real(40, e.radius);
      if (e.kind == EntityKind::Arc) {
        w.Real(50, e.startAngle * kDegreesPerRadian);
        w.Real(51, e.endAngle * kDegreesPerRadian);
      }
      Normal(w, e);
      break;
    case EntityKind::Ellipse: {
      Entity plan = e;
      plan.elevation = e.center.z;
      const auto vertices = EllipseVertices(e);
      const bool full = vertices.size() == kEllipseSegments;
      Polyline(w, plan, vertices, full, false);
      break;
    }
    case EntityKind::LwPolyline:
    case EntityKind::Polyline2d:
      Polyline(w, e, e.vertices, e.closed, false);
      break;
    case EntityKind::Polyline3d:
      Polyline(w, e, e.vertices, e.closed, true);
      break;
    case EntityKind::Text:
    case EntityKind::MText: {
      Common(w, u"TEXT", e);
      w.Point(10, e.start);
      w.Real(40, e.height);
      w.Tag(1, OneLine(e.text));
      if (e.rotation != 0) w.Real(50, e.rotation * kDegreesPerRadian);
      if (e.widthFactor != 1) w.Real(41, e.widthFactor);
      if (e.kind == EntityKind::Text && (e.horizontal != 0 || e.vertical != 0)) {
        if (e.horizontal != 0) w.Int(72, e.horizontal);
        w.Point(11, e.end);
        Normal(w, e);
        if (e.vertical != 0) w.Int(73, e.vertical);
      } else {
        Normal(w, e);
      }
      break;
    }
    case EntityKind::Point:
      Common(w, u"POINT", e);
      w.Point(10, e.start);
      Normal(w, e);
      break;
    case EntityKind::BlockReference:
      break;
  }
}

}  // namespace

std::string WriteDxfR12(const Drawing& drawing) {
  DxfByteStream stream;
  WriteDxfR12(drawing, stream);
  return stream.TakeBytes();
}

void WriteDxfR12(const Drawing& drawing, DxfTagSink& sink) {
  TagWriter w(sink);
  w.Tag(0, u"SECTION");
  w.Tag(2, u"HEADER");
  w.Tag(9, u"$ACADVER");
  w.Tag(1, u"AC1009");
  w.Tag(9, u"$DWGCODEPAGE");
  w.Tag(3, u"ANSI_932");
  w.Tag(0, u"ENDSEC");

  w.Tag(0, u"SECTION");
  w.Tag(2, u"TABLES");
  w.Tag(0, u"TABLE");
  w.Tag(2, u"LTYPE");
  w.Int(70, 1);
  w.Tag(0, u"LTYPE");
  w.Tag(2, u"CONTINUOUS");
  w.Int(70, 0);
  w.Tag(3, u"Solid line");
  w.Int(72, 65);
  w.Int(73, 0);
  w.Tag(40, u"0.0");
  w.Tag(0, u"ENDTAB");
  w.Tag(0, u"TABLE");
  w.Tag(2, u"LAYER");
  w.Int(70, static_cast<int>(drawing.layers().size()));
  for (const auto& layer : drawing.layers()) {
    w.Tag(0, u"LAYER");
    w.Tag(2, layer);
    w.Int(70, 0);
    w.Int(62, 7);
    w.Tag(6, u"CONTINUOUS");
  }
  w.Tag(0, u"ENDTAB");
  w.Tag(0, u"ENDSEC");

  w.Tag(0, u"SECTION");
  w.Tag(2, u"ENTITIES");
  for (const auto& e : drawing.entities()) WriteEntity(w, e);
  w.Tag(0, u"ENDSEC");
  w.Tag(0, u"EOF");
}

}  // namespace kelvo::cadmodel
