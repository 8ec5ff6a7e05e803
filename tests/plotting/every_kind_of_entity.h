#pragma once
// The plot options with every kind of entity on, shared by the plotting tests and benchmarks.

#include "plotting/plot_options.h"

namespace kelvo::plotting_test {

inline PlotOptions EveryKind() {
  PlotOptions o;
  o.polylines = o.closed = o.threeD = true;
  o.points = o.circles = o.names = o.coordinates = true;
  return o;
}

}  // namespace kelvo::plotting_test
