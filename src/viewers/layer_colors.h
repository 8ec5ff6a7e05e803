#pragma once
// The colours the stand-in CAD's window draws in: an entity's own colour number when it has one
// (the first seven of the CAD's colour index), otherwise a colour that belongs to its layer.

#include <QColor>

#include "cadmodel/drawing.h"

namespace kelvo::standin {

// Layer "0" is white; every other layer gets a colour from a small palette, by its place in the
// drawing's layer table, so that one layer keeps its colour while the drawing grows.
QColor LayerColor(std::u16string_view layer, const cadmodel::Drawing& drawing);
QColor EntityColor(const cadmodel::Entity& entity, const cadmodel::Drawing& drawing);

}  // namespace kelvo::standin
