#pragma once
// Where a harvest reads its entities from: the selection set of the CAD that runs, read through its
// automation server (automation_entity_source.h), or the entities of Kelvo's CAD model, read
// directly (model_entity_source.h). Both fill the same lists from the same entities.

#include "cadlink/AcadCtrl2016.h"

namespace kelvo {

class EntitySource {
 public:
  virtual ~EntitySource() = default;
  // Empties the eight lists and reads every selected entity into them, in the selection's order.
  // Returns how many multi-line texts it passed over: the harvest reads single-line texts only,
  // so a point named by an MTEXT gets no name from it.
  virtual int Harvest(HarvestedEntities& lists) = 0;
};

}  // namespace kelvo
