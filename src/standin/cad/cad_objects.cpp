/*
 * Builds the tree of automation objects that a script walks from the application through the
 * document to layers, entities, selection sets and user input. Each constructor registers handlers
 * by name, and a call reaches them through CadObject::Invoke after the engine's BeforeCall has let
 * it pass. Objects are made anew for each request and share one CadEngine, so what must outlast
 * them lives there. Calls that need the user log a prompt and wait for the engine's CadUser to
 * answer. Failures are thrown as AutomationError.
 */
#include "standin/cad/cad_objects.h"

#include <algorithm>
#include <unordered_set>

#include "base/errors.h"
#include "base/numbers.h"
#include "cadmodel/drawing_geometry.h"
#include "standin/cad/automation_values.h"

namespace kelvo::standin {

using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::Point3;
using cadmodel::UpperAscii;

Variant CadObject::Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) {
  // When this throws or the observer answers, the registered handler doesn't run. kind_ is passed
  // as the object's name, such as "Layer", while `kind` says how the member is invoked.
  if (std::optional<Variant> answer = engine_->BeforeCall(generation_, kind_, kind, name, args))
    return *answer;
  return NamedObject::Invoke(kind, name, args);
}

namespace {

using Args = std::vector<Variant>;

std::u16string TrimmedUpper(std::u16string_view text) {
  return UpperAscii(TrimBlanks(text));
}

// One comma-separated list of a selection filter ("TEXT,MTEXT"); "*" matches everything.
bool ListMatches(const std::u16string& list, const std::u16string& value) {
  // An empty list is a filter that wasn't given, so it accepts every value.
  if (list.empty()) return true;
  const std::u16string wanted = TrimmedUpper(value);
  size_t start = 0;
  // With no further comma, `comma` is clamped to the list's size, so the last item is still
  // compared and `start` then passes the end. For "TEXT, mtext" and the value "MText" the items
  // are "TEXT" and then " mtext", which matches once trimmed and put in capitals.
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(u',', start), list.size());
    const std::u16string item = TrimmedUpper(std::u16string_view(list).substr(start, comma - start));
    // The asterisk is a wildcard only as a whole item; within a longer item it is compared as an
    // ordinary character.
    if (item == u"*" || item == wanted) return true;
    start = comma + 1;
  }
  return false;
}

// An entity has to pass both lists: types "TEXT,MTEXT" with layers "A" accept a text on layer A
// but neither a line there nor a text on layer B.
struct SelectionFilter {
  std::u16string types;   // group code 0
  std::u16string layers;  // group code 8
  bool Accepts(const Entity& e) const {
    return ListMatches(types, cadmodel::DxfNameOf(e.kind)) && ListMatches(layers, e.layer);
  }
};

// SelectOnScreen's optional FilterType (an array of 16-bit group codes) and FilterData (an array
// of values), as the real CAD checks them.
SelectionFilter ReadFilter(const Args& args) {
  SelectionFilter filter;
  // No arguments, or empty ones in both places, mean no filter. An empty first argument beside a
  // filled second one goes on to the error below.
  if (args.empty() || (args[0].IsEmpty() && (args.size() < 2 || args[1].IsEmpty()))) return filter;
  if (args.size() < 2 || !args[0].IsArray() || !args[1].IsArray())
    throw AutomationError(u"SelectOnScreen: フィルタは 2 つの配列で指定してください");
  const auto& types = args[0].AsArray();
  const auto& data = args[1].AsArray();
  if (types.size() != data.size()) throw AutomationError(u"SelectOnScreen: フィルタの配列の長さが違います");
  for (size_t i = 0; i < types.size(); ++i) {
    // The type is tested before int_value is read, and a group code of another integer width is
    // refused rather than converted.
    if (types[i].type() != Variant::Type::Short)
      throw AutomationError(u"SelectOnScreen: フィルタのグループコードは Integer の配列で指定してください");
    const std::u16string value = data[i].AsText();
    // Any code but 0 selects the layer list for the moment; the check below throws before an
    // unsupported code could add to it.
    std::u16string& list = types[i].int_value() == 0 ? filter.types : filter.layers;
    if (types[i].int_value() != 0 && types[i].int_value() != 8)
      throw AutomationError(u"SelectOnScreen: このグループコードのフィルタには対応していません");
    // A repeated group code widens its list instead of replacing it: codes 0, 0 with "TEXT" and
    // "LINE" give "TEXT,LINE", which accepts either.
    list += (list.empty() ? u"" : u",") + value;
  }
  return filter;
}

// A name of blanks alone is refused. Among the refused characters are the comma and the asterisk,
// which ListMatches would read as a separator and a wildcard.
bool ValidLayerName(const std::u16string& name) {
  if (TrimmedUpper(name).empty()) return false;
  return name.find_first_of(u"<>/\\\":;?*|,=`") == std::u16string::npos;
}

// Holds its own copy of the name and does not look at the drawing again.
class LayerObject : public CadObject {
 public:
  LayerObject(std::shared_ptr<CadEngine> owner, std::u16string name)
      : CadObject(std::move(owner), u"Layer"), name_(std::move(name)) {
    Property(u"Name", [this] { return Variant::Text(name_); });
  }

 private:
  std::u16string name_;
};

class LayersObject : public CadObject {
 public:
  explicit LayersObject(std::shared_ptr<CadEngine> owner) : CadObject(std::move(owner), u"Layers") {
    Property(u"Count",
             [this] { return Variant::Int(static_cast<int32_t>(engine().drawing.layers().size())); });
    OnCall(u"Item", [this](Args& args) {
      const Variant& key = Arg(args, 0, u"Item");
      const auto& layers = engine().drawing.layers();
      // The key's type decides: the text "0" looks for a layer of that name, while the number 0
      // takes the first layer. Names are compared without regard to case or outer blanks.
      if (key.type() == Variant::Type::Text) {
        for (const auto& l : layers)
          if (TrimmedUpper(l) == TrimmedUpper(key.text_value())) return Layer(l);
        throw AutomationError(u"キーが見つかりません");
      }
      const int index = key.AsInt();
      // Checked while still signed, so a negative index can't turn into a huge size_t.
      if (index < 0 || index >= static_cast<int>(layers.size()))
        throw AutomationError(u"Item: インデックスが範囲外です");
      return Layer(layers[static_cast<size_t>(index)]);
    });
    OnCall(u"Add", [this](Args& args) {
      const std::u16string name = Arg(args, 0, u"Add").AsText();
      if (!ValidLayerName(name)) throw AutomationError(u"Add: 画層名が無効です");
      engine().drawing.AddLayer(name);
      // The drawing's own spelling is returned where it has a matching layer, so the object may
      // carry a name written differently from the one passed in.
      for (const auto& l : engine().drawing.layers())
        if (TrimmedUpper(l) == TrimmedUpper(name)) return Layer(l);
      return Layer(name);
    });
  }

 private:
  Variant Layer(const std::u16string& name) {
    return Variant::Object(std::make_shared<LayerObject>(sharedEngine(), name));
  }
};

class ModelSpaceObject : public CadObject {
 public:
  explicit ModelSpaceObject(std::shared_ptr<CadEngine> owner) : CadObject(std::move(owner), u"ModelSpace") {
    Property(u"Count", [this] { return Variant::Int(static_cast<int32_t>(engine().drawing.EntityCount())); });
    // The object returned is bound to the entity's handle, not to the index, so it keeps to the
    // same entity when positions shift later.
    OnCall(u"Item", [this](Args& args) {
      const int index = Arg(args, 0, u"Item").AsInt();
      const auto& all = engine().drawing.entities();
      if (index < 0 || index >= static_cast<int>(all.size()))
        throw AutomationError(u"Item: インデックスが範囲外です");
      return Variant::Object(MakeEntityObject(sharedEngine(), all[static_cast<size_t>(index)].handle));
    });
    OnCall(u"AddText", [this](Args& args) {
      const std::u16string text = Arg(args, 0, u"AddText").AsText();
      const Point3 at = ToPoint3(Arg(args, 1, u"AddText"));
      const double height = Arg(args, 2, u"AddText").AsReal();
      // Written as a negation so that NaN is refused along with zero and negative heights; `height
      // <= 0` would let NaN through.
      if (!(height > 0)) throw AutomationError(u"AddText: 文字の高さが無効です");
      // The text goes on the layer that the CLAYER variable names at the time of the call.
      Entity e = Entity::Text(text, at, height, engine().drawing.TextVariable(u"CLAYER"));
      // The entity is moved away here, so the handle that Add returns is what identifies it from
      // now on.
      const std::u16string handle = engine().drawing.Add(std::move(e));
      return Variant::Object(MakeEntityObject(sharedEngine(), handle));
    });
  }
};

// A view on data shared with the engine and with other objects for the same set. What one of them
// selects, clears or deletes shows in all of them.
class SelectionSetObject : public CadObject {
 public:
  SelectionSetObject(std::shared_ptr<CadEngine> owner, std::shared_ptr<SelectionSetData> data)
      : CadObject(std::move(owner), u"SelectionSet"), data_(std::move(data)) {
    Property(u"Name", [this] { return Variant::Text(Live().name); });
    Property(u"Count", [this] { return Variant::Int(static_cast<int32_t>(Live().handles.size())); });
    OnCall(u"Item", [this](Args& args) {
      const int index = Arg(args, 0, u"Item").AsInt();
      const auto& handles = Live().handles;
      if (index < 0 || index >= static_cast<int>(handles.size()))
        throw AutomationError(u"Item: インデックスが範囲外です");
      return Variant::Object(MakeEntityObject(sharedEngine(), handles[static_cast<size_t>(index)]));
    });
    // Empties the set but leaves it in the document; Delete takes it out for good.
    OnCall(u"Clear", [this](Args&) {
      Live().handles.clear();
      return Variant();
    });
    OnCall(u"Delete", [this](Args&) {
      // The flag makes every other object that still holds this data fail in Live, because leaving
      // the engine's list alone would not reach them.
      Live().deleted = true;
      std::erase(engine().selectionSets, data_);
      return Variant();
    });
    OnCall(u"SelectOnScreen", [this](Args& args) {
      SelectOnScreen(ReadFilter(args));
      return Variant();
    });
  }

 private:
  // Every handler goes through here to reach the data, so none works on a deleted set.
  SelectionSetData& Live() {
    if (data_->deleted) throw AutomationError(u"選択セットは削除されています");
    return *data_;
  }

  void SelectOnScreen(const SelectionFilter& filter) {
    // Fails for a deleted set before the user is asked for anything.
    SelectionSetData& set = Live();
    // The filter's lists go along with the prompt, but the answer is still filtered below, so a
    // user may name entities that don't match.
    Prompt prompt{Prompt::Kind::Selection, u"オブジェクトを選択:", false, false, filter.types, filter.layers};
    engine().Log(CommandLogEntry::Kind::Prompt, prompt.text);
    const UserAction answer = engine().user->Answer(prompt);
    // These pointers lead into the drawing, so the drawing must not be changed between here and
    // the end of the method.
    std::vector<const Entity*> chosen;
    const Drawing& drawing = engine().drawing;
    if (answer.kind == UserAction::Kind::SelectEntities || answer.kind == UserAction::Kind::PickEntity) {
      // Handles that the drawing doesn't know are passed over without an error.
      for (const auto& h : answer.handles)
        if (const Entity* e = drawing.Find(h)) chosen.push_back(e);
    } else if (answer.kind == UserAction::Kind::SelectWindow) {
      for (const auto& e : drawing.entities())
        if (InsideWindow(e, answer.point, answer.corner)) chosen.push_back(&e);
    } else if (answer.kind == UserAction::Kind::PickPoint) {
      // A pick that hits nothing within the aperture chooses nothing and is no failure.
      if (const Entity* e = EntityAt(drawing, answer.point, engine().snapAperture)) chosen.push_back(e);
    }
    // The engine's setting decides whether a cancelled selection is an error or an empty choice.
    // Either way the set keeps what it held.
    if (answer.kind == UserAction::Kind::Cancel && engine().selectionCancelRaises)
      throw AutomationError(u"SelectOnScreen: ユーザーが選択をキャンセルしました");
    // Cancelling ends the selection with what was selected so far: nothing here.
    std::unordered_set<std::u16string> held(set.handles.begin(), set.handles.end());
    // Adds to the set rather than replacing it. A handle already held makes insert return false,
    // so a set with A and a choice of A, B, B ends as A, B, in that order.
    for (const Entity* e : chosen)
      if (filter.Accepts(*e) && held.insert(e->handle).second) set.handles.push_back(e->handle);
  }

  std::shared_ptr<SelectionSetData> data_;
};

// Gives access to the engine's list of sets, which outlives this object: a set added through one
// SelectionSets object is found through the next.
class SelectionSetsObject : public CadObject {
 public:
  explicit SelectionSetsObject(std::shared_ptr<CadEngine> owner)
      : CadObject(std::move(owner), u"SelectionSets") {
    Property(u"Count", [this] { return Variant::Int(static_cast<int32_t>(engine().selectionSets.size())); });
    OnCall(u"Item", [this](Args& args) {
      const Variant& key = Arg(args, 0, u"Item");
      auto& sets = engine().selectionSets;
      if (key.type() == Variant::Type::Text) {
        for (const auto& s : sets)
          if (UpperAscii(s->name) == UpperAscii(key.text_value())) return Set(s);
        throw AutomationError(u"キーが見つかりません");
      }
      const int index = key.AsInt();
      if (index < 0 || index >= static_cast<int>(sets.size()))
        throw AutomationError(u"Item: インデックスが範囲外です");
      return Set(sets[static_cast<size_t>(index)]);
    });
    OnCall(u"Add", [this](Args& args) {
      const std::u16string name = Arg(args, 0, u"Add").AsText();
      if (name.empty()) throw AutomationError(u"Add: 選択セット名が無効です");
      // Add refuses a name in use instead of returning the set, so a script has to delete the old
      // set or fetch it with Item.
      for (const auto& s : engine().selectionSets)
        if (UpperAscii(s->name) == UpperAscii(name))
          throw AutomationError(u"Add: 同じ名前の選択セットがあります");
      auto data = std::make_shared<SelectionSetData>();
      data->name = name;
      // The engine and the returned object share one SelectionSetData; Delete later finds the list
      // entry by comparing these pointers.
      engine().selectionSets.push_back(data);
      return Set(data);
    });
  }

 private:
  Variant Set(const std::shared_ptr<SelectionSetData>& data) {
    return Variant::Object(std::make_shared<SelectionSetObject>(sharedEngine(), data));
  }
};

class UtilityObject : public CadObject {
 public:
  explicit UtilityObject(std::shared_ptr<CadEngine> owner) : CadObject(std::move(owner), u"Utility") {
    // GetPoint(Point, Prompt): both optional; the base point only draws a rubber band.
    OnCall(u"GetPoint", [this](Args& args) {
      const std::u16string text = args.size() > 1 ? args[1].AsText() : u"";
      const UserAction answer = Ask(Prompt::Kind::Point, text);
      // Picking an entity answers with a point too, so it serves here as well; any other answer
      // counts as cancelled.
      if (answer.kind != UserAction::Kind::PickPoint && answer.kind != UserAction::Kind::PickEntity)
        throw AutomationError(u"ユーザー入力がキャンセルされました");
      // Stored only after a successful pick, so a cancelled one leaves LASTPOINT as it was.
      engine().drawing.SetPointVariable(u"LASTPOINT", answer.point);
      return PointVariant(answer.point);
    });
    // GetEntity(Object, PickedPoint, Prompt): the object and the point come back in the arguments.
    OnCall(u"GetEntity", [this](Args& args) {
      // Called for its check alone: the first two arguments are written at the end, so they have
      // to be there before the user is asked.
      Arg(args, 1, u"GetEntity");
      const std::u16string text = args.size() > 2 ? args[2].AsText() : u"";
      const UserAction answer = Ask(Prompt::Kind::Entity, text);
      const Entity* picked = nullptr;
      // A PickEntity without handles falls through to the last branch and counts as cancelled.
      if (answer.kind == UserAction::Kind::PickEntity && !answer.handles.empty()) {
        picked = engine().drawing.Find(answer.handles.front());
      } else if (answer.kind == UserAction::Kind::PickPoint) {
        picked = EntityAt(engine().drawing, answer.point, engine().snapAperture);
      } else {
        throw AutomationError(u"ユーザー入力がキャンセルされました");
      }
      // Nothing at the picked point, or a handle the drawing doesn't know, is a different error
      // from cancelling, so a script can tell a miss from an end. The caller's arguments stay
      // untouched in both cases.
      if (!picked) throw AutomationError(u"オブジェクトが選択されていません");
      args[0] = Variant::Object(MakeEntityObject(sharedEngine(), picked->handle));
      args[1] = PointVariant(answer.point);
      return Variant();
    });
    OnCall(u"Prompt", [this](Args& args) {
      engine().Log(CommandLogEntry::Kind::Message, Arg(args, 0, u"Prompt").AsText());
      return Variant();
    });
  }

 private:
  // Logs the prompt before asking, so it stands in the history ahead of whatever the answer brings
  // about.
  UserAction Ask(Prompt::Kind kind, const std::u16string& text) {
    Prompt prompt;
    prompt.kind = kind;
    prompt.text = text;
    engine().Log(CommandLogEntry::Kind::Prompt, text);
    return engine().user->Answer(prompt);
  }
};

class AcadStateObject : public CadObject {
 public:
  explicit AcadStateObject(std::shared_ptr<CadEngine> owner) : CadObject(std::move(owner), u"AcadState") {
    Property(u"IsQuiescent", [this] {
      // Someone looks at the CAD: a waiting command's user gets a turn first.
      if (engine().answerOnIdlePoll && !engine().interpreter.Idle()) engine().interpreter.LetUserAct();
      // Asked anew because the user's turn may have ended the command. A script that polls in a
      // loop can thus get True from the very call that moved things on.
      return Variant::Bool(engine().interpreter.Idle());
    });
  }
};

// System variables that scripts may not set.
bool ReadOnlyVariable(const std::u16string& name) {
  // Kept in capitals, since the name is converted to capitals before it is compared.
  static const std::u16string kReadOnly[] = {u"VIEWSIZE", u"VIEWCTR", u"UCSXDIR", u"UCSYDIR", u"UCSORG"};
  return std::find(std::begin(kReadOnly), std::end(kReadOnly), UpperAscii(name)) != std::end(kReadOnly);
}

class DocumentObject : public CadObject {
 public:
  explicit DocumentObject(std::shared_ptr<CadEngine> owner) : CadObject(std::move(owner), u"Document") {
    Property(u"Name", [this] { return Variant::Text(engine().drawingName); });
    OnCall(u"GetVariable", [this](Args& args) {
      const std::u16string name = Arg(args, 0, u"GetVariable").AsText();
      // Has to come first, as the result of Variable is dereferenced without a check.
      if (!engine().drawing.HasVariable(name))
        throw AutomationError(u"GetVariable: システム変数名が無効です");
      return VariableVariant(*engine().drawing.Variable(name));
    });
    OnCall(u"SetVariable", [this](Args& args) {
      const std::u16string name = Arg(args, 0, u"SetVariable").AsText();
      const Variant& value = Arg(args, 1, u"SetVariable");
      Drawing& drawing = engine().drawing;
      // All checks come before the write, so a refused call leaves the variable as it was. An
      // unknown name is reported ahead of a read-only one, and that ahead of a wrong type.
      if (!drawing.HasVariable(name)) throw AutomationError(u"SetVariable: システム変数名が無効です");
      if (ReadOnlyVariable(name)) throw AutomationError(u"SetVariable: 読み込み専用のシステム変数です");
      // The real CAD takes only the variable's own type: a 32-bit integer or a real for an integer
      // variable fails there, so it fails here too.
      const Variant current = VariableVariant(*drawing.Variable(name));
      if (value.type() != current.type())
        throw AutomationError(u"SetVariable: 値の型がシステム変数と一致しません");
      // Matching types only prove that both are arrays; ToPoint3 still throws for fewer than three
      // elements, before anything is stored.
      if (current.type() == Variant::Type::Array)
        drawing.SetPointVariable(name, ToPoint3(value));
      else
        drawing.SetVariable(name, VariableOf(value));
      return Variant();
    });
    OnCall(u"SendCommand", [this](Args& args) {
      const std::u16string text = Arg(args, 0, u"SendCommand").AsText();
      engine().interpreter.TakeErrors();  // what was typed before is not this command's failure
      // Typed one character at a time, as if at the keyboard, with nothing added at the end. The
      // text continues whatever command is already waiting for input.
      for (char16_t c : text) engine().interpreter.TypeChar(c);
      const auto errors = engine().interpreter.TakeErrors();
      // Looked at only after the whole text has been typed, so an error doesn't stop the
      // characters after it. Several errors become one message with a line for each.
      if (!errors.empty()) {
        std::u16string message;
        for (const auto& e : errors) message += (message.empty() ? u"" : u"\n") + e;
        throw AutomationError(message);
      }
      return Variant();
    });
    // The collections below are made afresh at each access; they hold no data of their own, so two
    // of them show the same contents.
    OnGet(u"SelectionSets",
          [this](Args&) { return Variant::Object(std::make_shared<SelectionSetsObject>(sharedEngine())); });
    OnGet(u"Utility",
          [this](Args&) { return Variant::Object(std::make_shared<UtilityObject>(sharedEngine())); });
    OnGet(u"Layers",
          [this](Args&) { return Variant::Object(std::make_shared<LayersObject>(sharedEngine())); });
    OnGet(u"ModelSpace",
          [this](Args&) { return Variant::Object(std::make_shared<ModelSpaceObject>(sharedEngine())); });
  }
};

class ApplicationObject : public CadObject {
 public:
  explicit ApplicationObject(std::shared_ptr<CadEngine> owner) : CadObject(std::move(owner), u"Application") {
    // The name, the version and the visibility are constants that no engine state changes.
    Property(u"Name", [] { return Variant::Text(u"IJCAD"); });
    Property(u"Version", [] { return Variant::Text(u"23.0"); });
    Property(u"Visible", [] { return Variant::Bool(true); });
    Property(u"HWND", [this] { return Variant::Int(static_cast<int32_t>(engine().mainWindow)); });
    OnGet(u"ActiveDocument",
          [this](Args&) { return Variant::Object(std::make_shared<DocumentObject>(sharedEngine())); });
    OnCall(u"GetAcadState",
           [this](Args&) { return Variant::Object(std::make_shared<AcadStateObject>(sharedEngine())); });
    // ZoomCenter(Center, Magnify): the view is centred on the point and Magnify units high.
    OnCall(u"ZoomCenter", [this](Args& args) {
      // The point and the height are both checked before the view is touched, so a refused call
      // changes neither variable.
      const Point3 center = ToPoint3(Arg(args, 0, u"ZoomCenter"));
      const double height = Arg(args, 1, u"ZoomCenter").AsReal();
      if (!(height > 0)) throw AutomationError(u"ZoomCenter: 高さが無効です");
      // ReadOnlyVariable keeps scripts from setting these two through SetVariable; here they are
      // written straight to the drawing, which that check doesn't cover.
      engine().drawing.SetPointVariable(u"VIEWCTR", center);
      engine().drawing.SetVariable(u"VIEWSIZE", height);
      // Sent once both values are stored, so a listener never sees the new center with the old
      // height.
      engine().Notify(CadEvent::What::ViewChanged);
      return Variant();
    });
  }
};

}  // namespace

// The root of the tree: the other objects of this file are reached through its members.
AutoObjectPtr MakeApplicationObject(std::shared_ptr<CadEngine> owner) {
  return std::make_shared<ApplicationObject>(std::move(owner));
}

}  // namespace kelvo::standin
