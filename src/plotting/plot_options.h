#pragma once
// What a plot draws, as the "CAD 描画" group and the layer, size and range controls say.

#include <string>

namespace kelvo {

struct PlotOptions {
  bool polylines = false;                            // CheckBox21
  bool closed = false;                               // CheckBox5
  bool threeD = false;                               // CheckBox8: 3D polylines
  bool nearestOrder = false;                         // CheckBox7: reorder from the fourth entry on
  std::u16string delimiter = u"-";                   // Edit7: its first character ends the group prefix
  bool points = false;                               // CheckBox22
  bool circles = false;                              // CheckBox26
  bool names = false;                                // CheckBox23: point-name labels
  bool coordinates = true;                           // CheckBox4: coordinate labels
  bool zOnly = false;                                // CheckBox11: coordinate labels show Z only
  std::u16string polylineLayer = u"KELVO_PLINE";     // Edit2
  std::u16string pointLayer = u"KELVO_POINT";        // Edit8
  std::u16string circleLayer = u"KELVO_CIRCLE";      // Edit18
  std::u16string nameLayer = u"KELVO_TEXTPT";        // Edit9
  std::u16string coordinateLayer = u"KELVO_TEXTXY";  // Edit10
  double circleRadius = 5.0;                         // Edit19, before the size factor
  double nameHeight = 2.5;                           // Edit1, before the size factor
  double coordinateHeight = 1.8;                     // Edit13, before the size factor
  int labelDecimals = 3;                             // UpDown6
  bool useDimscale = true;                           // CheckBox24: sizes times the drawing's DIMSCALE
  std::u16string range;                              // Edit31
  bool operator==(const PlotOptions&) const = default;
};

}  // namespace kelvo
