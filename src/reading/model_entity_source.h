#pragma once
// The entities of Kelvo's CAD model read straight into the harvest's lists: each entity the
// selection takes gives the records that a harvest through automation reads of the same entity in
// the stand-in CAD, which answers from the same model.

#include <cstddef>
#include <functional>

#include "cadmodel/drawing.h"
#include "cadmodel/entity_selection.h"
#include "reading/entity_source.h"

namespace kelvo {

// Reads one entity into its list; an entity of any other kind adds nothing. Returns whether it was
// a multi-line text, which the harvest passes over.
bool HarvestModelEntity(const cadmodel::Entity& entity, HarvestedEntities& lists);

class ModelEntitySource final : public EntitySource {
 public:
  // Hands every entity of the model to `each`, in order: a drawing's (EntitiesOf), or a file's as
  // it is read.
  using Entities = std::function<void(const std::function<void(const cadmodel::Entity&)>& each)>;

  ModelEntitySource(Entities entities, cadmodel::EntitySelection selection)
      : entities_(std::move(entities)), selection_(std::move(selection)) {}

  int Harvest(HarvestedEntities& lists) override;
  // How many entities the selection took in the last harvest.
  size_t selected() const { return selected_; }

 private:
  Entities entities_;
  cadmodel::EntitySelection selection_;
  size_t selected_ = 0;
};

// The drawing's entities, for a model source.
ModelEntitySource::Entities EntitiesOf(const cadmodel::Drawing& drawing);

}  // namespace kelvo
