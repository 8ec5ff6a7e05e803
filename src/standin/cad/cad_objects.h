#pragma once
// The stand-in CAD's automation object model: the application, its document and the document's
// collections, answering calls by name as the real CAD's objects do.

#include <memory>
#include <string>

#include "standin/cad/cad_engine.h"
#include "standin/standin_automation.h"

namespace kelvo::standin {

// Every object of the model: each call first passes CadEngine::BeforeCall under the object's kind.
class CadObject : public NamedObject {
 public:
  CadObject(std::shared_ptr<CadEngine> engine, std::u16string kind)
      : engine_(std::move(engine)), kind_(std::move(kind)), generation_(engine_->generation) {}
  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override;

 protected:
  CadEngine& engine() { return *engine_; }
  const std::shared_ptr<CadEngine>& sharedEngine() { return engine_; }

 private:
  std::shared_ptr<CadEngine> engine_;
  std::u16string kind_;
  int generation_;
};

AutoObjectPtr MakeApplicationObject(std::shared_ptr<CadEngine> engine);
// The entity of the handle as an automation object (its calls fail once the entity is erased).
AutoObjectPtr MakeEntityObject(std::shared_ptr<CadEngine> engine, const std::u16string& handle);

}  // namespace kelvo::standin
