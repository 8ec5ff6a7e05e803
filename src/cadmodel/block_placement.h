#pragma once
// Where the entities of a block land when a block reference places them: the reference's point,
// scales along its own axes, rotation and the block's base point, possibly nested. Scales may
// differ per axis or mirror, so a circle of a block can land as an ellipse.

#include "cadmodel/entity.h"

namespace kelvo::cadmodel {

// p goes to offset + (xx*p.x + xy*p.y, yx*p.x + yy*p.y, zz*p.z): a linear map in plan with its own
// scale along z, as a block reference makes it.
struct BlockPlacement {
  double xx = 1, xy = 0, yx = 0, yy = 1, zz = 1;
  Point3 offset;

  // The reference's own placement: base point of the block, insertion point, scales, rotation (radians).
  static BlockPlacement Of(Point3 blockBase, Point3 insertion, double sx, double sy, double sz,
                           double rotation);
  // This placement after `inner`: inner first, then this.
  BlockPlacement After(const BlockPlacement& inner) const;
  Point3 Apply(Point3 p) const;
  Point3 ApplyToVector(Point3 v) const;  // without the offset
  bool Mirrors() const { return xx * yy - xy * yx < 0; }
};

Entity PlacedByBlock(const Entity& e, const BlockPlacement& placement);

}  // namespace kelvo::cadmodel
