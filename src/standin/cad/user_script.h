#pragma once
// The stand-in CAD's user as a script, for a stand-in that runs as a program of its own: one
// answer a line, given to the prompts in turn; with none left, a prompt is cancelled.
//
//   window -35000,12000 -33000,13000   everything inside the rectangle of the two corners
//   point -34560.125,12350.25          a point picked (x,y or x,y,z)
//   entity 2F -34560.125,12350.25      the entity of the handle, picked there (the point may go)
//   type _int                          typed at the prompt and Enter
//   cancel                             Esc
//   close                              the person closes the CAD instead of answering
// Blank lines and lines starting with "#" are left out.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "standin/cad/cad_user.h"

namespace kelvo::standin {

struct ScriptStep {
  bool close = false;
  UserAction action;
};

// Throws KelvoError naming the line for a line that is not one of the answers above.
std::deque<ScriptStep> ParseUserScript(std::u16string_view text);

class ScriptPlayer : public CadUser {
 public:
  // onClose runs for a "close" step, which then answers as Esc does.
  ScriptPlayer(std::deque<ScriptStep> steps, std::function<void()> onClose)
      : steps_(std::move(steps)), onClose_(std::move(onClose)) {}
  UserAction Answer(const Prompt& prompt) override;
  size_t stepsLeft() const { return steps_.size(); }

 private:
  std::deque<ScriptStep> steps_;
  std::function<void()> onClose_;
};

}  // namespace kelvo::standin
