#pragma once
// The model's entities of a DXF file's: each entity record the entity of its kind, and the
// entities of a block placed where each reference of it puts them.

#include <functional>
#include <vector>

#include "cadmodel/block_placement.h"
#include "cadmodel/entity.h"
#include "dxf/dxf_reader.h"

namespace kelvo::cadmodel {

Point3 ModelPoint(const DxfPoint& p);
// The entity of the record, without a handle.
Entity ModelEntity(DxfEntity&& entity);

// Hands every entity the reader reads on to `take`, in the file's order.
class EntitiesFromDxf final : public DxfEntityReceiver {
 public:
  explicit EntitiesFromDxf(std::function<void(Entity&&)> take) : take_(std::move(take)) {}

  void Add(DxfEntity&& entity) override { take_(ModelEntity(std::move(entity))); }
  void Enter(const DxfBlockPlacement& placement) override;
  void Leave() override { placements_.pop_back(); }
  bool AddPlaced(const DxfEntity& entity, const std::u16string& layer, int color) override;

 private:
  std::function<void(Entity&&)> take_;
  std::vector<BlockPlacement> placements_;  // each inside the one before it
};

}  // namespace kelvo::cadmodel
