/*
 * Builds the answers a user can give to a prompt and replays them from a queue. Each factory sets
 * only the fields its kind uses and leaves the others at their defaults, so kind must be checked
 * before a point, handle or text is read.
 */
#include "standin/cad/cad_user.h"

namespace kelvo::standin {

using cadmodel::Point3;

UserAction UserAction::PickPoint(Point3 p) {
  UserAction a;
  a.kind = Kind::PickPoint;
  a.point = p;
  return a;
}

UserAction UserAction::PickEntity(std::u16string handle, Point3 at) {
  UserAction a;
  a.kind = Kind::PickEntity;
  a.handles.push_back(std::move(handle));
  a.point = at;
  return a;
}

UserAction UserAction::SelectEntities(std::vector<std::u16string> handles) {
  UserAction a;
  a.kind = Kind::SelectEntities;
  a.handles = std::move(handles);
  return a;
}

UserAction UserAction::SelectWindow(Point3 first, Point3 opposite) {
  UserAction a;
  a.kind = Kind::SelectWindow;
  a.point = first;
  a.corner = opposite;
  return a;
}

UserAction UserAction::Type(std::u16string text) {
  UserAction a;
  a.kind = Kind::Type;
  a.text = std::move(text);
  return a;
}

ScriptedUser& ScriptedUser::Then(UserAction action) {
  actions.push_back(std::move(action));
  return *this;
}

UserAction ScriptedUser::Answer(const Prompt& prompt) {
  // Recorded before the queue is checked, so a prompt that gets the fallback Cancel is recorded
  // too.
  prompts.push_back(prompt);
  if (actions.empty()) return UserAction::Cancel();
  UserAction next = std::move(actions.front());
  actions.pop_front();
  return next;
}

}  // namespace kelvo::standin
