/*
 * Copies the selected CAD entities into plain record lists. Harvest empties the lists, then goes
 * through the selection by index, asks each entity for its class name and lets ReadEntity pick the
 * reader for that class. A reader fetches the properties one at a time and appends a record to its
 * list; polylines fill two lists, one for headers and one for vertices. Errors pass through to the
 * caller, so whatever was appended before them stays.
 */
#include "reading/automation_entity_source.h"

#include <string_view>

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Stands in as the normal of 3D polylines and texts, for which the readers do not ask the entity.
const TAcadPoint kUnitZ{0, 0, 1};

// Keeps the low 16 bits and reads them as a signed number: 256 stays 256, 65535 becomes -1 and
// 65536 becomes 0.
int16_t Low16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// Upper bound of the "Coordinates" array (-1 when empty): the vertex count is derived from it.
int CoordinatesUpperBound(CadEntity& entity) {
  return static_cast<int>(entity.Get(u"Coordinates").AsArray().size()) - 1;
}

Variant VertexCoordinate(CadEntity& entity, int k) {
  return entity.object()->Get(u"Coordinate", {Variant::Int(k)});
}

// The record is appended only after its last property has been read, so an error on the way leaves
// no half-filled line in the list. The circle, arc, ellipse, text and point readers keep the same
// order.
void ReadLine(CadEntity& e, HarvestedEntities& lists) {
  TAcadLineBlk line;
  line.st = e.GetPoint(u"StartPoint");
  line.ed = e.GetPoint(u"EndPoint");
  line.atsumi = e.GetReal(u"Thickness");
  line.code210 = e.GetPoint(u"Normal");
  lists.HarvestedLines.push_back(line);
}

void ReadCircle(CadEntity& e, HarvestedEntities& lists) {
  TCircleBlk circle;
  circle.center = e.GetPoint(u"Center");
  circle.hankei = e.GetReal(u"Radius");
  circle.atsumi = e.GetReal(u"Thickness");
  circle.code210 = e.GetPoint(u"Normal");
  lists.HarvestedCircles.push_back(circle);
}

void ReadArc(CadEntity& e, HarvestedEntities& lists) {
  TArcBlk arc;
  arc.center = e.GetPoint(u"Center");
  arc.hankei = e.GetReal(u"Radius");
  arc.atsumi = e.GetReal(u"Thickness");
  arc.code210 = e.GetPoint(u"Normal");
  // The automation server gives angles in radians, while the records hold degrees: 1.5708 becomes
  // about 90.
  arc.stdeg = e.GetReal(u"StartAngle") * kDegreesPerRadian;
  arc.eddeg = e.GetReal(u"EndAngle") * kDegreesPerRadian;
  lists.HarvestedArcs.push_back(arc);
}

void ReadEllipse(CadEntity& e, HarvestedEntities& lists) {
  TEllipseBlk ellipse;
  ellipse.center = e.GetPoint(u"Center");
  ellipse.henpei = e.GetReal(u"RadiusRatio");
  ellipse.endpoint = e.GetPoint(u"MajorAxis");
  ellipse.code210 = e.GetPoint(u"Normal");
  ellipse.kaisi = e.GetReal(u"StartAngle") * kDegreesPerRadian;
  ellipse.owari = e.GetReal(u"EndAngle") * kDegreesPerRadian;
  lists.HarvestedEllipses.push_back(ellipse);
}

enum class PolylineKind { Lightweight, TwoD, ThreeD };

// Appends one header, then its vertices, each carrying the header's handle so that it can be
// matched to its polyline. Since the header goes in first, an error at a later vertex leaves the
// header with only the vertices read so far.
void ReadPolyline(CadEntity& e, PolylineKind kind, HarvestedEntities& lists) {
  TLwpBlk header;
  const int upperBound = CoordinatesUpperBound(e);
  switch (kind) {
    case PolylineKind::Lightweight:
      header.code210 = e.GetPoint(u"Normal");
      header.hand = e.Handle();
      header.code38 = e.GetReal(u"Elevation");
      header.code39 = e.GetReal(u"Thickness");
      header.code70 = e.Get(u"Closed").AsBool() ? 1 : 0;
      break;
    case PolylineKind::TwoD:
      header.hand = e.Handle();
      header.code210 = e.GetPoint(u"Normal");
      header.code70 = e.Get(u"Closed").AsBool() ? 1 : 0;
      header.code38 = e.GetReal(u"Elevation");
      header.code39 = e.GetReal(u"Thickness");
      break;
    case PolylineKind::ThreeD:
      header.hand = e.Handle();
      header.code210 = kUnitZ;
      header.code70 = e.Get(u"Closed").AsBool() ? 1 : 0;
      break;
  }
  lists.HarvestedPolylines.push_back(header);

  // Lightweight polylines list x and y per vertex, the other two kinds x, y and z. Eight reals of
  // a lightweight one have upper bound 7 and give 8 / 2 = 4 vertices; an empty array gives -1 and
  // so no vertices.
  const int realsPerVertex = kind == PolylineKind::Lightweight ? 2 : 3;
  const int vertexCount = (upperBound + 1) / realsPerVertex;
  for (int k = 0; k < vertexCount; ++k) {
    TLwpEle vertex;
    vertex.hand = header.hand;
    const Variant coordinate = VertexCoordinate(e, k);
    const auto& items = coordinate.AsArray();
    // A 2D polyline counts three reals per vertex above but needs only two here, because its z is
    // taken from the elevation.
    const size_t needed = kind == PolylineKind::ThreeD ? 3 : 2;
    if (items.size() < needed) throw AutomationError(u"頂点の座標がありません");
    vertex.code10.x = items[0].AsReal();
    vertex.code10.y = items[1].AsReal();
    if (kind == PolylineKind::ThreeD) {
      vertex.code10.z = items[2].AsReal();
    } else {
      vertex.code10.z = header.code38;
      // Bulges describe arc segments, which 3D polylines do not have, so only the other two kinds
      // are asked for them.
      vertex.code42 = e.Call(u"GetBulge", {Variant::Int(k)}).AsReal();
    }
    lists.HarvestedVertices.push_back(std::move(vertex));
  }
}

void ReadText(CadEntity& e, HarvestedEntities& lists) {
  TTextBlk text;
  text.pt10 = e.GetPoint(u"InsertionPoint");
  text.pt11 = e.GetPoint(u"TextAlignmentPoint");
  text.layer = e.Layer();
  text.str = e.Get(u"TextString").AsText();
  text.color = Low16(e.Get(u"Color").AsInt());
  text.code40 = e.GetReal(u"Height");
  text.code41 = e.GetReal(u"ScaleFactor");
  text.code50 = e.GetReal(u"Rotation");
  text.code72 = Low16(e.Get(u"HorizontalAlignment").AsInt());
  text.code73 = Low16(e.Get(u"VerticalAlignment").AsInt());
  text.code210 = kUnitZ;
  lists.HarvestedTexts.push_back(std::move(text));
}

void ReadPoint(CadEntity& e, HarvestedEntities& lists) {
  TPointEnt point;
  point.pt = e.GetPoint(u"Coordinates");
  point.layer = e.Layer();
  lists.HarvestedPoints.push_back(std::move(point));
}

constexpr char16_t kMText[] = u"AcDbMText";

// Reads one entity into its list; an entity of any other class is skipped.
void ReadEntity(CadEntity& entity, const std::u16string& name, HarvestedEntities& lists) {
  // The names must match exactly. "AcDbPolyline" is the lightweight kind; the older polylines have
  // separate 2D and 3D classes.
  if (name == u"AcDbLine") {
    ReadLine(entity, lists);
  } else if (name == u"AcDbCircle") {
    ReadCircle(entity, lists);
  } else if (name == u"AcDbArc") {
    ReadArc(entity, lists);
  } else if (name == u"AcDbEllipse") {
    ReadEllipse(entity, lists);
  } else if (name == u"AcDbPolyline") {
    ReadPolyline(entity, PolylineKind::Lightweight, lists);
  } else if (name == u"AcDb2dPolyline") {
    ReadPolyline(entity, PolylineKind::TwoD, lists);
  } else if (name == u"AcDb3dPolyline") {
    ReadPolyline(entity, PolylineKind::ThreeD, lists);
  } else if (name == u"AcDbText") {
    ReadText(entity, lists);
  } else if (name == u"AcDbPoint") {
    ReadPoint(entity, lists);
  }
}

}  // namespace

// An empty selection still clears the lists and returns 0.
int AutomationEntitySource::Harvest(HarvestedEntities& lists) {
  int passedOverMText = 0;
  lists.ClearAll();
  const int count = set_.Count();
  ui_.SetProgress(bar_, 0, count);
  for (int i = 0; i < count; ++i) {
    if (mode_ == 1) ui_.SetStatusText(FormatInt(i + 1) + u" / " + FormatInt(set_.Count()));
    ui_.SetProgress(bar_, i + 1, count);
    // Keeps the window responsive during a long harvest; handlers that run here can see partly
    // filled lists.
    ui_.ProcessMessages();
    CadEntity entity = set_.Item(i);
    const std::u16string name = entity.ObjectName();
    // Counted here because ReadEntity has no branch for this class and passes over it silently.
    if (name == kMText) ++passedOverMText;
    ReadEntity(entity, name, lists);
  }
  ui_.SetProgress(bar_, 0, count);
  return passedOverMText;
}

}  // namespace kelvo
