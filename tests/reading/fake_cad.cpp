/*
 * Builds a CAD out of objects that answer properties and calls by name. Free functions make
 * entities with fixed answers; the FakeCad constructor wires the application, its document and the
 * document's collections to the test's public fields, and Start makes them reachable. Characters
 * sent to the command line arrive in OnTyped, which starts an ID command; later GetAcadState polls
 * count it down and put the picked point into LASTPOINT. Window, typing and CAD events go to one
 * `log`, so a test can check their order.
 */
#include "fake_cad.h"

#include "platform/errors.h"

namespace kelvo::testing {
namespace {

Variant P(const TAcadPoint& p) {
  return Pt(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
}

// Gives the properties common to the entities here. Builders that take a handle or layer set it
// again afterwards; the others share handle 1F, so handles are not unique unless the test passes
// them.
FakeObjectPtr Entity(const std::u16string& objectName) {
  auto e = std::make_shared<FakeObject>();
  e->Fixed(u"ObjectName", Variant::Text(objectName));
  e->Fixed(u"Layer", Variant::Text(u"0"));
  e->Fixed(u"Handle", Variant::Text(u"1F"));
  return e;
}

Variant Reals(const std::vector<double>& values) {
  return Variant::RealArray(values);
}

// Answers both the whole coordinate array and one vertex by its zero-based index. With perVertex
// 2, vertex 1 is reals 2 and 3. The vectors are captured by copy, so the caller's may go. A bulge
// past the end of the list is 0, so an empty list means straight segments.
void Vertices(FakeObject& e, const std::vector<double>& reals, size_t perVertex,
              const std::vector<double>& bulges) {
  e.Fixed(u"Coordinates", Reals(reals));
  e.OnGet(u"Coordinate", [reals, perVertex](std::vector<Variant>& args) {
    const size_t k = static_cast<size_t>(args.at(0).AsInt());
    // The CAD answers a vertex of every polyline kind with its plane coordinates (x, y) for the
    // lightweight one and x, y, z for the others.
    return Variant::RealArray(
        std::vector<double>(reals.begin() + k * perVertex, reals.begin() + (k + 1) * perVertex));
  });
  e.OnCall(u"GetBulge", [bulges](std::vector<Variant>& args) {
    const size_t k = static_cast<size_t>(args.at(0).AsInt());
    return Variant::Real(k < bulges.size() ? bulges[k] : 0.0);
  });
}

}  // namespace

void FakeObject::Failing(const std::u16string& name) {
  // The handler needs its written return type, because a body that just throws would deduce void.
  OnGet(name, [name](std::vector<Variant>&) -> Variant { throw AutomationError(name + u" を読めません"); });
}

Variant Pt(double x, double y, double z) {
  return Variant::RealArray({x, y, z});
}

FakeObjectPtr Line(TAcadPoint st, TAcadPoint ed, double thickness) {
  auto e = Entity(u"AcDbLine");
  e->Fixed(u"StartPoint", P(st));
  e->Fixed(u"EndPoint", P(ed));
  e->Fixed(u"Thickness", Variant::Real(thickness));
  e->Fixed(u"Normal", Pt(0, 0, 1));
  return e;
}

FakeObjectPtr Circle(TAcadPoint center, double radius) {
  auto e = Entity(u"AcDbCircle");
  e->Fixed(u"Center", P(center));
  e->Fixed(u"Radius", Variant::Real(radius));
  e->Fixed(u"Thickness", Variant::Real(0));
  e->Fixed(u"Normal", Pt(0, 0, 1));
  return e;
}

FakeObjectPtr Arc(TAcadPoint center, double radius, double startRad, double endRad) {
  auto e = Entity(u"AcDbArc");
  e->Fixed(u"Center", P(center));
  e->Fixed(u"Radius", Variant::Real(radius));
  e->Fixed(u"Thickness", Variant::Real(0));
  e->Fixed(u"Normal", Pt(0, 0, 1));
  e->Fixed(u"StartAngle", Variant::Real(startRad));
  e->Fixed(u"EndAngle", Variant::Real(endRad));
  return e;
}

FakeObjectPtr Ellipse(TAcadPoint center, TAcadPoint majorAxis, double ratio, double startRad, double endRad) {
  auto e = Entity(u"AcDbEllipse");
  e->Fixed(u"Center", P(center));
  e->Fixed(u"MajorAxis", P(majorAxis));
  e->Fixed(u"RadiusRatio", Variant::Real(ratio));
  e->Fixed(u"Normal", Pt(0, 0, 1));
  e->Fixed(u"StartAngle", Variant::Real(startRad));
  e->Fixed(u"EndAngle", Variant::Real(endRad));
  return e;
}

FakeObjectPtr LwPolyline(const std::u16string& handle, const std::vector<double>& xy, double elevation,
                         bool closed, const std::vector<double>& bulges) {
  auto e = Entity(u"AcDbPolyline");
  e->Fixed(u"Handle", Variant::Text(handle));
  e->Fixed(u"Normal", Pt(0, 0, 1));
  e->Fixed(u"Elevation", Variant::Real(elevation));
  e->Fixed(u"Thickness", Variant::Real(0));
  e->Fixed(u"Closed", Variant::Bool(closed));
  Vertices(*e, xy, 2, bulges);
  return e;
}

// The z values in xyz and the elevation are set independently, so a test can tell which one a
// reader uses.
FakeObjectPtr Polyline2d(const std::u16string& handle, const std::vector<double>& xyz, double elevation,
                         const std::vector<double>& bulges) {
  auto e = Entity(u"AcDb2dPolyline");
  e->Fixed(u"Handle", Variant::Text(handle));
  e->Fixed(u"Normal", Pt(0, 0, 1));
  e->Fixed(u"Elevation", Variant::Real(elevation));
  e->Fixed(u"Thickness", Variant::Real(0));
  e->Fixed(u"Closed", Variant::Bool(false));
  Vertices(*e, xyz, 3, bulges);
  return e;
}

// Has no Normal, Elevation or Thickness. The failing GetBulge has to be set after Vertices, which
// gives GetBulge an answer of 0.
FakeObjectPtr Polyline3d(const std::u16string& handle, const std::vector<double>& xyz, bool closed) {
  auto e = Entity(u"AcDb3dPolyline");
  e->Fixed(u"Handle", Variant::Text(handle));
  e->Fixed(u"Closed", Variant::Bool(closed));
  Vertices(*e, xyz, 3, {});
  // A 3D polyline has no bulges: asking for one is an error.
  e->OnCall(u"GetBulge",
            [](std::vector<Variant>&) -> Variant { throw AutomationError(u"GetBulge はありません"); });
  return e;
}

FakeObjectPtr Text(const TextSpec& s) {
  auto e = Entity(u"AcDbText");
  e->Fixed(u"InsertionPoint", P(s.pt10));
  e->Fixed(u"TextAlignmentPoint", P(s.pt11));
  e->Fixed(u"Layer", Variant::Text(s.layer));
  e->Fixed(u"TextString", Variant::Text(s.str));
  e->Fixed(u"Color", Variant::Int(s.color));
  e->Fixed(u"Height", Variant::Real(2.5));
  e->Fixed(u"ScaleFactor", Variant::Real(1));
  e->Fixed(u"Rotation", Variant::Real(s.rotation));
  e->Fixed(u"HorizontalAlignment", Variant::Int(s.horizontal));
  e->Fixed(u"VerticalAlignment", Variant::Int(s.vertical));
  return e;
}

FakeObjectPtr PointEntity(TAcadPoint pt, const std::u16string& layer) {
  auto e = Entity(u"AcDbPoint");
  e->Fixed(u"Coordinates", P(pt));
  e->Fixed(u"Layer", Variant::Text(layer));
  return e;
}

FakeObjectPtr Other(const std::u16string& objectName) {
  return Entity(objectName);
}

// The handlers capture `this` and read the fields when called, so a test may change a field at any
// time before the call, but the FakeCad must stay at its address. The application is not
// registered for automation until Start.
FakeCad::FakeCad() {
  windows.onEvent = [this](const standin::StandinWindowSystem::Event& e) {
    if (e.what == u"foreground") log.push_back(e.window == mainWindow ? u"cad-foreground" : u"foreground?");
  };
  ui.onEvent = [this](const standin::RecordingUiHost::Event& e) {
    if (e.what == u"minimise" || e.what == u"restore" || e.what == u"foreground" || e.what == u"message")
      log.push_back(e.what);
  };

  app_ = std::make_shared<FakeObject>();
  doc_ = std::make_shared<FakeObject>();
  app_->OnGet(u"ActiveDocument", [this](std::vector<Variant>&) { return Variant::Object(doc_); });
  app_->OnGet(u"HWND",
              [this](std::vector<Variant>&) { return Variant::Int(static_cast<int32_t>(mainWindow)); });
  // Each successful poll moves a running ID on by one step. With busyPolls 2, two polls answer
  // busy and the third writes LASTPOINT and answers quiet.
  app_->OnCall(u"GetAcadState", [this](std::vector<Variant>&) {
    if (failStateQuery) throw AutomationError(u"状態を読めません");
    auto state = std::make_shared<FakeObject>();
    ++quiescentPolls;
    bool quiet = true;
    if (idRunning_) {
      if (busyLeft_ > 0) {
        --busyLeft_;
        quiet = false;
      } else {
        // Stored before the quiet answer goes out, so a caller that waits for quiet reads the new
        // point.
        if (pendingPoint_) variables[u"LASTPOINT"] = P(*pendingPoint_);
        idRunning_ = false;
      }
    }
    state->Fixed(u"IsQuiescent", Variant::Bool(quiet));
    return Variant::Object(state);
  });
  app_->OnCall(u"ZoomCenter", [this](std::vector<Variant>& args) {
    zooms.emplace_back(args.at(0), args.at(1).AsReal());
    return Variant();
  });

  doc_->OnCall(u"GetVariable", [this](std::vector<Variant>& args) {
    // Names must match exactly, case included.
    auto it = variables.find(args.at(0).AsText());
    if (it == variables.end()) throw AutomationError(u"システム変数がありません");
    return it->second;
  });
  doc_->OnCall(u"SetVariable", [this](std::vector<Variant>& args) {
    setVariableCalls.emplace_back(args.at(0).AsText(), args.at(1));
    variables[args.at(0).AsText()] = args.at(1);
    return Variant();
  });

  auto setsObject = std::make_shared<FakeObject>();
  setsObject->OnGet(u"Count", [this](std::vector<Variant>&) {
    if (failSelectionSets) throw AutomationError(u"選択セットを読めません");
    return Variant::Int(static_cast<int>(sets_.size()));
  });
  setsObject->OnCall(u"Item", [this](std::vector<Variant>& args) {
    return Variant::Object(sets_.at(static_cast<size_t>(args.at(0).AsInt()))->object);
  });
  // A duplicate name is an error, so a set left by an interrupted run has to be reused or deleted
  // before this name is added again.
  setsObject->OnCall(u"Add", [this](std::vector<Variant>& args) {
    for (const auto& s : sets_)
      if (s->name == args.at(0).AsText()) throw AutomationError(u"同じ名前の選択セットがあります");
    return Variant::Object(MakeSelectionSet(args.at(0).AsText()));
  });
  doc_->OnGet(u"SelectionSets", [setsObject](std::vector<Variant>&) { return Variant::Object(setsObject); });

  auto utility = std::make_shared<FakeObject>();
  // Arguments 0 and 1 are results, the picked object and point; argument 2 is the prompt. Prompt
  // and log entry are recorded before the cancel is raised, so a cancelled pick leaves them too.
  // An empty queue cancels.
  utility->OnCall(u"GetEntity", [this](std::vector<Variant>& args) {
    entityPrompts.push_back(args.at(2).AsText());
    log.push_back(u"pick-entity");
    AutoObjectPtr picked = entityPicks.empty() ? nullptr : entityPicks.front();
    if (!entityPicks.empty()) entityPicks.pop_front();
    if (!picked) throw AutomationError(u"ユーザー入力がキャンセルされました");
    args[0] = Variant::Object(picked);
    args[1] = Pt(0, 0, 0);
    return Variant();
  });
  doc_->OnGet(u"Utility", [utility](std::vector<Variant>&) { return Variant::Object(utility); });

  auto layersObject = std::make_shared<FakeObject>();
  layersObject->OnGet(
      u"Count", [this](std::vector<Variant>&) { return Variant::Int(static_cast<int>(layers.size())); });
  layersObject->OnCall(u"Item", [this](std::vector<Variant>& args) {
    auto layer = std::make_shared<FakeObject>();
    layer->Fixed(u"Name", Variant::Text(layers.at(static_cast<size_t>(args.at(0).AsInt()))));
    return Variant::Object(layer);
  });
  layersObject->OnCall(u"Add", [this](std::vector<Variant>& args) {
    layers.push_back(args.at(0).AsText());
    log.push_back(u"add-layer:" + args.at(0).AsText());
    return Variant::Object(std::make_shared<FakeObject>());
  });
  doc_->OnGet(u"Layers", [layersObject](std::vector<Variant>&) { return Variant::Object(layersObject); });

  auto modelSpace = std::make_shared<FakeObject>();
  modelSpace->OnCall(u"AddText", [this](std::vector<Variant>& args) {
    if (failAddText) throw AutomationError(u"文字を追加できません");
    addedTexts.push_back({args.at(0).AsText(), args.at(1), args.at(2).AsReal(), u"0"});
    // The handlers keep an index, not a reference, because addedTexts may move its elements when
    // another text is added.
    const size_t index = addedTexts.size() - 1;
    auto text = std::make_shared<FakeObject>();
    text->OnPut(u"Layer", [this, index](std::vector<Variant>& a) {
      addedTexts[index].layer = a.back().AsText();
      return Variant();
    });
    text->OnCall(u"Update", [this, index](std::vector<Variant>&) {
      addedTexts[index].updated = true;
      return Variant();
    });
    return Variant::Object(text);
  });
  doc_->OnGet(u"ModelSpace", [modelSpace](std::vector<Variant>&) { return Variant::Object(modelSpace); });

  // GetVariable throws for an unknown name, so these need starting values. The UCS ones describe
  // the world frame.
  variables[u"DIMSCALE"] = Variant::Real(1);
  variables[u"VIEWSIZE"] = Variant::Real(100);
  variables[u"SNAPMODE"] = Variant::Short(0);
  variables[u"LASTPOINT"] = Pt(0, 0, 0);
  variables[u"UCSXDIR"] = Pt(1, 0, 0);
  variables[u"UCSYDIR"] = Pt(0, 1, 0);
  variables[u"UCSORG"] = Pt(0, 0, 0);
}

// Title, class and nesting are what CommandLineChannel searches for: a title starting with "IJCAD
// ", a class starting with "Afx:" and containing ":8:", and the input as first child of the
// command line's second child.
void FakeCad::Start() {
  automation.Register(u"Gcad.Application", app_);
  mainWindow = windows.CreateWindow(u"IJCAD 2023 - [Drawing1.dwg]",
                                    u"Afx:00400000:8:00010003:00000000:00000000", 7300);
  const WindowHandle line = windows.CreateWindow(u"コマンド ライン", u"Afx:00400000:0", 7300, mainWindow);
  // Exists to be the first child, so that the channel's step to the next sibling lands on the
  // panel.
  const WindowHandle first = windows.CreateWindow(u"", u"Static", 7300, line);
  const WindowHandle sibling = windows.CreateWindow(u"", u"Panel", 7300, line);
  windows.CreateWindow(u"", u"Edit", 7300, sibling, [this](char16_t c) { OnTyped(c); });
  (void)first;
}

// Successive characters join the last "type:" entry, so ID and Enter typed after a selection give
// one entry; another logged event in between starts a new one.
void FakeCad::OnTyped(char16_t c) {
  typed += c;
  if (log.empty() || log.back().rfind(u"type:", 0) != 0) log.push_back(u"type:");
  log.back() += c;
  // An escape ends a running ID without touching LASTPOINT.
  if (c == u'\x1b') idRunning_ = false;
  // Looks at the last three characters, so text typed earlier does not matter. With no answer
  // queued, the default has no point and no busy polls: the next poll is quiet and LASTPOINT
  // stays.
  if (c == u'\r' && typed.size() >= 3 && typed.compare(typed.size() - 3, 3, u"ID\r") == 0) {
    idRunning_ = true;
    IdAnswer answer = idAnswers.empty() ? IdAnswer{} : idAnswers.front();
    if (!idAnswers.empty()) idAnswers.pop_front();
    busyLeft_ = answer.busyPolls;
    pendingPoint_ = answer.point;
  }
}

// The set owns its object and the object owns the handlers, so they hold the set weakly; a shared
// pointer would form a cycle and keep the set alive. They expect the set to be in sets_, so the
// object is not to be used after Delete.
FakeObjectPtr FakeCad::MakeSelectionSet(const std::u16string& name) {
  auto set = std::make_shared<Set>();
  set->name = name;
  set->object = std::make_shared<FakeObject>();
  std::weak_ptr<Set> weak = set;
  set->object->OnGet(u"Name", [weak](std::vector<Variant>&) { return Variant::Text(weak.lock()->name); });
  set->object->OnGet(u"Count", [weak](std::vector<Variant>&) {
    return Variant::Int(static_cast<int>(weak.lock()->entities.size()));
  });
  set->object->OnCall(u"Item", [weak](std::vector<Variant>& args) {
    return Variant::Object(weak.lock()->entities.at(static_cast<size_t>(args.at(0).AsInt())));
  });
  set->object->OnCall(u"Clear", [this, weak](std::vector<Variant>&) {
    weak.lock()->entities.clear();
    log.push_back(u"clear:" + weak.lock()->name);
    return Variant();
  });
  set->object->OnCall(u"Delete", [this, weak](std::vector<Variant>&) {
    // Holds the set while the erase drops the owner in sets_.
    auto s = weak.lock();
    log.push_back(u"delete:" + s->name);
    std::erase(sets_, s);
    return Variant();
  });
  // Adds the chosen entities to those already in the set, so a reused set keeps old ones unless
  // Clear ran. Without onSelect nothing is selected.
  set->object->OnCall(u"SelectOnScreen", [this, weak](std::vector<Variant>& args) {
    ++selectOnScreenCalls;
    lastFilter = args;
    log.push_back(u"select");
    if (onSelect) {
      auto chosen = onSelect(args);
      auto& entities = weak.lock()->entities;
      entities.insert(entities.end(), chosen.begin(), chosen.end());
    }
    return Variant();
  });
  sets_.push_back(set);
  return set->object;
}

std::vector<std::u16string> FakeCad::SelectionSetNames() const {
  std::vector<std::u16string> names;
  for (const auto& s : sets_) names.push_back(s->name);
  return names;
}

// MakeSelectionSet appends, so back() is the new set. Unlike Add, this does not check for a name
// already in use.
void FakeCad::AddSelectionSet(const std::u16string& name, std::vector<AutoObjectPtr> entities) {
  MakeSelectionSet(name);
  sets_.back()->entities = std::move(entities);
}

}  // namespace kelvo::testing
