#pragma once
// Points and the records of the entities read from the CAD, with the plane geometry shared by
// plotting, harvesting and picking. Coordinates are extended precision, as the CAD link computes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/variant.h"

namespace kelvo {

struct TAcadPoint {
  long double x = 0;
  long double y = 0;
  long double z = 0;
  bool operator==(const TAcadPoint&) const = default;
};

struct TAcadLineBlk {
  TAcadPoint st;
  TAcadPoint ed;
  double atsumi = 0;   // thickness
  TAcadPoint code210;  // normal
};

struct TCircleBlk {
  TAcadPoint center;
  double hankei = 0;  // radius
  double atsumi = 0;
  TAcadPoint code210;
};

struct TArcBlk {
  TAcadPoint center;
  double hankei = 0;
  double stdeg = 0;  // start angle, degrees
  double eddeg = 0;  // end angle, degrees
  double atsumi = 0;
  TAcadPoint code210;
};

struct TEllipseBlk {
  TAcadPoint center;
  TAcadPoint endpoint;  // major axis vector, relative to the centre
  double henpei = 0;    // minor to major ratio
  double kaisi = 0;     // start angle, degrees
  double owari = 0;     // end angle, degrees
  TAcadPoint code210;
};

struct TLwpBlk {  // one polyline header, of any of the three kinds
  std::u16string hand;
  int16_t code70 = 0;  // 1 closed, 0 open
  double code38 = 0;   // elevation
  double code39 = 0;   // thickness
  TAcadPoint code210;
};

struct TLwpEle {        // one polyline vertex
  std::u16string hand;  // handle of its polyline
  TAcadPoint code10;
  double code42 = 0;  // bulge of the segment that starts here
};

struct TTextBlk {
  std::u16string layer;
  int16_t color = 0;
  TAcadPoint pt10;     // insertion point
  TAcadPoint pt11;     // alignment point
  double code40 = 0;   // height
  double code41 = 0;   // width factor
  double code50 = 0;   // rotation, radians
  int16_t code72 = 0;  // horizontal alignment
  int16_t code73 = 0;  // vertical alignment
  std::u16string str;
  TAcadPoint code210;
};

struct TPointEnt {
  std::u16string layer;
  TAcadPoint pt;
};

// The entities of the last harvest and the UCS frame captured with them; they live for the run.
struct HarvestedEntities {
  std::vector<TAcadLineBlk> HarvestedLines;
  std::vector<TCircleBlk> HarvestedCircles;
  std::vector<TArcBlk> HarvestedArcs;
  std::vector<TEllipseBlk> HarvestedEllipses;
  std::vector<TLwpBlk> HarvestedPolylines;
  std::vector<TLwpEle> HarvestedVertices;
  std::vector<TTextBlk> HarvestedTexts;
  std::vector<TPointEnt> HarvestedPoints;
  TAcadPoint UcsXAxis{1, 0, 0};
  TAcadPoint UcsYAxis{0, 1, 0};
  TAcadPoint UcsOrigin{0, 0, 0};

  void ClearAll();
};

long double PointDistance2D(const TAcadPoint& a, const TAcadPoint& b);
bool PointsNear(const TAcadPoint& a, const TAcadPoint& b, double t);
TAcadPoint WorldToUcs(const TAcadPoint& p, const TAcadPoint& xAxis, const TAcadPoint& yAxis,
                      const TAcadPoint& origin);
// Elements 0, 1, 2 of the array in v; throws AutomationError when v is no such array.
TAcadPoint VariantToPoint(const Variant& v);

}  // namespace kelvo
