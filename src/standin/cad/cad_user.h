#pragma once
// The person in front of the stand-in CAD: whoever answers its prompts. Tests script one; the
// viewer window answers with the mouse.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "cadmodel/entity.h"

namespace kelvo::standin {

// What the CAD asks for.
struct Prompt {
  enum class Kind { Point, Entity, Selection, Text };
  Kind kind = Kind::Point;
  std::u16string text;            // as the command line shows it
  bool waiting = false;           // a typed command waits for it; otherwise an automation call blocks on it
  bool snapIntersection = false;  // the next point snaps to the nearest intersection
  std::u16string typeFilter;      // selection: only entities of these DXF types ("TEXT"); empty = all
  std::u16string layerFilter;     // selection: only entities on these layers; empty = all
};

// One answer of the user.
struct UserAction {
  enum class Kind { Cancel, PickPoint, PickEntity, SelectEntities, SelectWindow, Type };
  Kind kind = Kind::Cancel;
  cadmodel::Point3 point;   // the point picked; where an entity was picked; a window's first corner
  cadmodel::Point3 corner;  // a window's opposite corner
  std::vector<std::u16string> handles;  // the entity picked (one), the entities selected
  std::u16string text;                  // typed at a text prompt

  static UserAction Cancel() { return {}; }
  static UserAction PickPoint(cadmodel::Point3 p);
  static UserAction PickEntity(std::u16string handle, cadmodel::Point3 at = {});
  static UserAction SelectEntities(std::vector<std::u16string> handles);
  // Everything entirely inside the rectangle of the two corners (x and y).
  static UserAction SelectWindow(cadmodel::Point3 a, cadmodel::Point3 b);
  static UserAction Type(std::u16string text);
};

class CadUser {
 public:
  virtual ~CadUser() = default;
  // An automation call (GetPoint, GetEntity, SelectOnScreen) waits for this answer.
  virtual UserAction Answer(const Prompt& prompt) = 0;
  // A typed command waits for input; the CAD offers the user a turn when someone looks at it (an
  // idle poll). No value: the user has not answered yet and the command keeps waiting.
  virtual std::optional<UserAction> AnswerWaiting(const Prompt& prompt) { return Answer(prompt); }
};

// Answers prompts from a queue, first to last; with the queue empty it cancels.
class ScriptedUser : public CadUser {
 public:
  ScriptedUser& Then(UserAction action);
  ScriptedUser& PickPoint(cadmodel::Point3 p) { return Then(UserAction::PickPoint(p)); }
  ScriptedUser& PickEntity(std::u16string handle, cadmodel::Point3 at = {}) {
    return Then(UserAction::PickEntity(std::move(handle), at));
  }
  ScriptedUser& SelectEntities(std::vector<std::u16string> handles) {
    return Then(UserAction::SelectEntities(std::move(handles)));
  }
  ScriptedUser& SelectWindow(cadmodel::Point3 a, cadmodel::Point3 b) {
    return Then(UserAction::SelectWindow(a, b));
  }
  ScriptedUser& Cancel() { return Then(UserAction::Cancel()); }
  ScriptedUser& Type(std::u16string text) { return Then(UserAction::Type(std::move(text))); }

  UserAction Answer(const Prompt& prompt) override;

  std::deque<UserAction> actions;  // still to come
  std::vector<Prompt> prompts;     // every prompt it has answered, in order
};

}  // namespace kelvo::standin
