/*
 * Copies CAD model entities into the matching lists of a harvest. ModelEntitySource::Harvest
 * empties the lists, then runs the stored entity walker with a callback that drops what the
 * selection refuses and hands the rest to HarvestModelEntity. That function switches on the kind
 * and leaves polylines to ReadPolyline, which fills two lists at once. Its result is true just for
 * multi-line text, so that Harvest can count those.
 */
#include "reading/model_entity_source.h"

#include <cstdint>

#include "cadmodel/drawing_geometry.h"

namespace kelvo {
namespace {

using cadmodel::Entity;
using cadmodel::EntityKind;

// The same numbers as the object model hands over, read through its conversions: degrees of the
// harvest's records from the model's radians, 16-bit alignment codes and colours.
constexpr double kDegreesPerRadian = 57.29577951308232;
const TAcadPoint kUnitZ{0, 0, 1};

TAcadPoint Point(const cadmodel::Point3& p) {
  return {p.x, p.y, p.z};
}

// Keeps the low 16 bits and reads them as signed, so 7 stays 7 while 65535 becomes -1 and 40000
// becomes -25536.
int16_t Low16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// Header and vertices go to separate lists, tied together by the handle that each vertex copies
// from its header. A polyline without vertices still leaves a header.
void ReadPolyline(const Entity& e, HarvestedEntities& lists) {
  TLwpBlk header;
  header.hand = e.handle;
  header.code70 = e.closed ? 1 : 0;
  if (e.kind == EntityKind::Polyline3d) {
    header.code210 = kUnitZ;
  } else {
    header.code210 = Point(e.normal);
    header.code38 = e.elevation;
    header.code39 = e.thickness;
  }
  lists.HarvestedPolylines.push_back(header);
  for (const cadmodel::Vertex& v : e.vertices) {
    TLwpEle vertex;
    vertex.hand = header.hand;
    vertex.code10.x = v.at.x;
    vertex.code10.y = v.at.y;
    if (e.kind == EntityKind::Polyline3d) {
      vertex.code10.z = v.at.z;
    } else {
      // Flat polylines have one height for all vertices, so it comes from the elevation put in the
      // header above; a 3D polyline has its own z at each vertex and no bulge is copied.
      vertex.code10.z = header.code38;
      vertex.code42 = v.bulge;
    }
    lists.HarvestedVertices.push_back(std::move(vertex));
  }
}

}  // namespace

bool HarvestModelEntity(const Entity& e, HarvestedEntities& lists) {
  switch (e.kind) {
    case EntityKind::Line: {
      TAcadLineBlk line;
      line.st = Point(e.start);
      line.ed = Point(e.end);
      line.atsumi = e.thickness;
      line.code210 = Point(e.normal);
      lists.HarvestedLines.push_back(line);
      break;
    }
    case EntityKind::Circle: {
      TCircleBlk circle;
      circle.center = Point(e.center);
      circle.hankei = e.radius;
      circle.atsumi = e.thickness;
      circle.code210 = Point(e.normal);
      lists.HarvestedCircles.push_back(circle);
      break;
    }
    case EntityKind::Arc: {
      TArcBlk arc;
      arc.center = Point(e.center);
      arc.hankei = e.radius;
      arc.atsumi = e.thickness;
      arc.code210 = Point(e.normal);
      // Pi / 2 in the model becomes 90 here.
      arc.stdeg = e.startAngle * kDegreesPerRadian;
      arc.eddeg = e.endAngle * kDegreesPerRadian;
      lists.HarvestedArcs.push_back(arc);
      break;
    }
    case EntityKind::Ellipse: {
      TEllipseBlk ellipse;
      ellipse.center = Point(e.center);
      ellipse.henpei = e.radiusRatio;
      ellipse.endpoint = Point(e.majorAxis);
      ellipse.code210 = Point(e.normal);
      ellipse.kaisi = cadmodel::EllipseAngle(e, e.startAngle) * kDegreesPerRadian;
      ellipse.owari = cadmodel::EllipseAngle(e, e.endAngle) * kDegreesPerRadian;
      lists.HarvestedEllipses.push_back(ellipse);
      break;
    }
    case EntityKind::LwPolyline:
    case EntityKind::Polyline2d:
    case EntityKind::Polyline3d:
      ReadPolyline(e, lists);
      break;
    case EntityKind::Text: {
      TTextBlk& text = lists.HarvestedTexts.emplace_back();
      text.pt10 = Point(e.start);
      text.pt11 = Point(e.end);
      text.layer = e.layer;
      text.str = e.text;
      text.color = Low16(e.color);
      text.code40 = e.height;
      text.code41 = e.widthFactor;
      text.code50 = e.rotation;
      text.code72 = Low16(e.horizontal);
      text.code73 = Low16(e.vertical);
      text.code210 = kUnitZ;
      break;
    }
    case EntityKind::Point: {
      TPointEnt& point = lists.HarvestedPoints.emplace_back();
      point.pt = Point(e.start);
      point.layer = e.layer;
      break;
    }
    case EntityKind::MText:
      return true;
    // Adds no record and returns false, so a selected block reference counts in selected_ but not
    // among the passed-over texts.
    case EntityKind::BlockReference:
      break;
  }
  return false;
}

// Both the lists and the count start afresh, so a second harvest replaces the first. With a line,
// a multi-line text and a block reference selected, selected_ ends at 3 and the result is 1.
int ModelEntitySource::Harvest(HarvestedEntities& lists) {
  lists.ClearAll();
  selected_ = 0;
  int passedOverMText = 0;
  entities_([&](const Entity& e) {
    if (!selection_.Selects(e)) return;
    ++selected_;
    if (HarvestModelEntity(e, lists)) ++passedOverMText;
  });
  return passedOverMText;
}

// The returned function holds the drawing by reference, so the drawing must outlive it and any
// source built on it.
ModelEntitySource::Entities EntitiesOf(const cadmodel::Drawing& drawing) {
  return [&drawing](const std::function<void(const Entity&)>& each) {
    for (const Entity& e : drawing.entities()) each(e);
  };
}

}  // namespace kelvo
