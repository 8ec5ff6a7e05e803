#pragma once
// The stand-in CAD's command line: characters come in one at a time, from the edit windows or
// from Document.SendCommand, as the real command line receives them. Escape cancels, Enter ends
// an input, and a blank ends one too, a file name's included: a path with a blank is cut there
// and the rest is taken as the next answers, as the real command line does. Known
// commands: ID (identify a point) and -INSERT (insert a drawing file, "*" first to explode it).

#include <optional>
#include <string>
#include <vector>

#include "standin/cad/cad_user.h"

namespace kelvo::standin {

class CadEngine;

class CommandInterpreter {
 public:
  explicit CommandInterpreter(CadEngine& engine) : engine_(engine) {}

  void TypeChar(char16_t c);
  void Reset();  // forgets the command and the input, as a fresh start
  bool Idle() const { return step_ == Step::None; }
  std::optional<Prompt> WaitingPrompt() const;
  // The waiting command's user gets one turn (CadUser::AnswerWaiting).
  void LetUserAct();
  // An answer to the waiting prompt; nothing when no command waits.
  void Respond(const UserAction& action);
  // The errors that commands reported since the last call (SendCommand turns them into an error).
  std::vector<std::u16string> TakeErrors();

 private:
  enum class Step { None, IdPoint, InsertName, InsertPoint, InsertScale, InsertRotation };

  void EndInput();
  void Accept(const std::u16string& input);
  void StartCommand(const std::u16string& input);
  void AcceptPoint(cadmodel::Point3 p);
  void PickPoint(cadmodel::Point3 p);
  void AcceptNumber(const std::u16string& input, double defaultValue);
  void Ask(Step step);
  void Cancel();
  void Finish();
  void Fail(const std::u16string& message);
  void RunInsert();

  CadEngine& engine_;
  Step step_ = Step::None;
  std::u16string buffer_;
  bool snapIntersection_ = false;     // stays on after a missed snap: the point is asked for again
  bool afterCarriageReturn_ = false;  // a line feed right after it ends no second input
  std::vector<std::u16string> errors_;
  // -INSERT's answers so far
  std::u16string insertName_;
  bool explode_ = false;
  cadmodel::Point3 insertPoint_;
  double insertScale_ = 1;
  double insertRotation_ = 0;
};

}  // namespace kelvo::standin
