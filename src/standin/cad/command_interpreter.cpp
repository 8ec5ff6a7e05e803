/*
 * Runs the typed commands ID and -INSERT as a state machine whose state is step_. Typed characters
 * gather in buffer_ until Enter or a space passes them to Accept, which starts a command if none
 * is running and otherwise answers the current prompt. Picks come in through Respond, and both
 * routes meet in AcceptPoint. Ask issues each prompt; Finish, Fail and Cancel end the command by
 * returning step_ to None. The drawing, the log and the notifications belong to the shared engine.
 */
#include "standin/cad/command_interpreter.h"

#include <filesystem>
#include <new>
#include <numbers>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/out_of_memory.h"
#include "cadmodel/drawing_file.h"
#include "cadmodel/drawing_geometry.h"
#include "standin/cad/cad_engine.h"

namespace kelvo::standin {

using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::Point3;
using cadmodel::UpperAscii;

namespace {

constexpr char16_t kEscape = 0x1B;
constexpr char16_t kBackspace = 0x08;

// "_ID", "'ID" and ".ID" all name ID: the prefixes ask for the English name, transparency and the
// built-in command.
std::u16string CommandName(std::u16string_view input) {
  // A hyphen is not a prefix and stays, so "_.-insert" becomes "-INSERT".
  size_t i = 0;
  while (i < input.size() && (input[i] == u'_' || input[i] == u'\'' || input[i] == u'.')) ++i;
  return UpperAscii(input.substr(i));
}

bool IsIntersectionSnap(std::u16string_view input) {
  const std::u16string name = CommandName(input);
  return name == u"INT" || name == u"INTERSECTION";
}

// "x,y", "x,y,z", "@" (the last point) or "@dx,dy[,dz]" (relative to it).
std::optional<Point3> ParsePoint(std::u16string_view input, Point3 last) {
  bool relative = false;
  if (!input.empty() && input.front() == u'@') {
    relative = true;
    input.remove_prefix(1);
    if (TrimBlanks(input).empty()) return last;
  }
  // Fields not given stay 0: "3,4" is (3, 4, 0), and with the last point at (10, 5, 0) "@2,-1" is
  // (12, 4, 0).
  double values[3] = {0, 0, 0};
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = input.find(u',', start);
    const auto field =
        input.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
    const auto value = ParseReal(field);
    // Tested before the store, so a fourth field rejects the input instead of writing past the
    // array.
    if (!value || count == 3) return std::nullopt;
    values[count++] = static_cast<double>(*value);
    if (comma == std::u16string_view::npos) break;
    start = comma + 1;
  }
  if (count < 2) return std::nullopt;
  if (relative) return Point3{last.x + values[0], last.y + values[1], last.z + values[2]};
  return Point3{values[0], values[1], values[2]};
}

std::u16string Coordinates(Point3 p) {
  return u"X = " + FormatFixed(p.x, 4) + u"     Y = " + FormatFixed(p.y, 4) + u"     Z = " +
         FormatFixed(p.z, 4);
}

}  // namespace

void CommandInterpreter::TypeChar(char16_t c) {
  // A CR LF pair counts as one Enter. Otherwise the LF after "ID" would be an empty answer to the
  // point prompt and end the command at once.
  const bool lineFeedOfPair = c == u'\n' && afterCarriageReturn_;
  afterCarriageReturn_ = c == u'\r';
  if (lineFeedOfPair) return;
  if (c == kEscape) {
    // Escape with no command running and nothing typed leaves no trace in the log.
    if (step_ != Step::None || !buffer_.empty()) Cancel();
    buffer_.clear();
    return;
  }
  // A space ends input just as Enter does, so "ID 1,2" and Enter starts ID and then answers its
  // point prompt.
  if (c == u'\r' || c == u'\n' || c == u' ') {
    EndInput();
    return;
  }
  if (c == kBackspace) {
    if (!buffer_.empty()) buffer_.pop_back();
    return;
  }
  if (c < u' ') return;
  buffer_ += c;
}

// Drops a running command silently, with no log entry or notification, along with errors not yet
// taken. The insert values may stay, since StartCommand sets them anew.
void CommandInterpreter::Reset() {
  step_ = Step::None;
  snapIntersection_ = false;
  afterCarriageReturn_ = false;
  buffer_.clear();
  errors_.clear();
}

void CommandInterpreter::EndInput() {
  const std::u16string input = std::move(buffer_);
  // A moved-from string has no guaranteed content, so the buffer is emptied explicitly before the
  // next input.
  buffer_.clear();
  Accept(input);
}

// Derived from step_ on each call, so the prompt cannot disagree with the state. No value means
// that no command is waiting.
std::optional<Prompt> CommandInterpreter::WaitingPrompt() const {
  if (step_ == Step::None) return std::nullopt;
  Prompt p;
  p.waiting = true;
  p.snapIntersection = snapIntersection_;
  switch (step_) {
    case Step::IdPoint:
      p.kind = Prompt::Kind::Point;
      p.text = u"点を指定:";
      break;
    case Step::InsertName:
      p.kind = Prompt::Kind::Text;
      p.text = u"ブロック名を入力 または [?]:";
      break;
    case Step::InsertPoint:
      p.kind = Prompt::Kind::Point;
      p.text = u"挿入位置を指定:";
      break;
    case Step::InsertScale:
      p.kind = Prompt::Kind::Text;
      p.text = u"XYZ 軸の尺度を指定 <1>:";
      break;
    case Step::InsertRotation:
      p.kind = Prompt::Kind::Text;
      p.text = u"回転角度を指定 <0>:";
      break;
    case Step::None:
      break;
  }
  return p;
}

void CommandInterpreter::Ask(Step step) {
  // Must be set first, because WaitingPrompt reads it. Step::None is not allowed here: there would
  // be no prompt to dereference.
  step_ = step;
  engine_.Log(CommandLogEntry::Kind::Prompt, WaitingPrompt()->text);
  engine_.Notify(CadEvent::What::PromptChanged);
}

void CommandInterpreter::Cancel() {
  step_ = Step::None;
  snapIntersection_ = false;
  engine_.Log(CommandLogEntry::Kind::Message, u"*キャンセル*");
  engine_.Notify(CadEvent::What::PromptChanged);
}

void CommandInterpreter::Finish() {
  step_ = Step::None;
  snapIntersection_ = false;
  engine_.Notify(CadEvent::What::PromptChanged);
}

// Ends the command and keeps the message for TakeErrors. An invalid answer that is merely asked
// again is logged but not kept there.
void CommandInterpreter::Fail(const std::u16string& message) {
  engine_.Log(CommandLogEntry::Kind::Message, message);
  errors_.push_back(message);
  Finish();
}

std::vector<std::u16string> CommandInterpreter::TakeErrors() {
  std::vector<std::u16string> taken;
  // The swap empties errors_, so each error is handed out once.
  taken.swap(errors_);
  return taken;
}

void CommandInterpreter::StartCommand(const std::u16string& input) {
  if (input.empty()) return;
  engine_.Log(CommandLogEntry::Kind::Input, input);
  const std::u16string name = CommandName(input);
  if (name == u"ID") {
    Ask(Step::IdPoint);
  } else if (name == u"-INSERT") {
    insertName_.clear();
    explode_ = false;
    insertScale_ = 1;
    insertRotation_ = 0;
    Ask(Step::InsertName);
  } else {
    Fail(u"不明なコマンド \"" + input + u"\"。");
  }
}

void CommandInterpreter::Accept(const std::u16string& input) {
  if (step_ == Step::None) {
    StartCommand(input);
    return;
  }
  engine_.Log(CommandLogEntry::Kind::Input, input);
  // The base for "@" input, at the insertion point as well as in ID.
  const Point3 last = engine_.drawing.PointVariable(u"LASTPOINT");
  switch (step_) {
    case Step::IdPoint:
    case Step::InsertPoint: {
      // Checked before parsing, since a snap word is no point: it changes how the next pick is
      // read, and the same step is asked again.
      if (IsIntersectionSnap(input)) {
        snapIntersection_ = true;
        Ask(step_);
        return;
      }
      // An empty answer ends ID and leaves LASTPOINT alone. At the insertion point it fails to
      // parse and the prompt is repeated.
      if (input.empty() && step_ == Step::IdPoint) {
        Finish();
        return;
      }
      const auto p = ParsePoint(input, last);
      if (!p) {
        engine_.Log(CommandLogEntry::Kind::Message, u"点が無効です。");
        Ask(step_);
        return;
      }
      // Typed coordinates are used exactly as given and use up a pending snap.
      snapIntersection_ = false;
      AcceptPoint(*p);
      return;
    }
    case Step::InsertName: {
      std::u16string name(TrimBlanks(input));
      // The star comes off before the quotes, so *"a b" means explode the drawing a b.
      explode_ = !name.empty() && name.front() == u'*';
      if (explode_) name.erase(0, 1);
      if (name.size() >= 2 && name.front() == u'"' && name.back() == u'"')
        name = name.substr(1, name.size() - 2);
      if (name.empty()) {
        Fail(u"ブロック名が指定されていません。");
        return;
      }
      insertName_ = name;
      Ask(Step::InsertPoint);
      return;
    }
    case Step::InsertScale:
    case Step::InsertRotation: {
      const bool scale = step_ == Step::InsertScale;
      // Enter alone takes the default shown in the prompt, 1 or 0. A scale of zero is refused, a
      // negative one is accepted.
      const auto value = input.empty() ? std::optional<long double>(scale ? 1 : 0) : ParseReal(input);
      if (!value || (scale && *value == 0)) {
        engine_.Log(CommandLogEntry::Kind::Message,
                    scale ? u"0 以外の数値を入力してください。" : u"数値を入力してください。");
        Ask(step_);
        return;
      }
      if (scale) {
        insertScale_ = static_cast<double>(*value);
        Ask(Step::InsertRotation);
      } else {
        insertRotation_ = static_cast<double>(*value);
        RunInsert();
      }
      return;
    }
    case Step::None:
      return;
  }
}

void CommandInterpreter::AcceptPoint(Point3 p) {
  if (step_ == Step::IdPoint) {
    // ID stores the point at once, while an insert changes LASTPOINT only after RunInsert has
    // succeeded.
    engine_.drawing.SetPointVariable(u"LASTPOINT", p);
    engine_.Log(CommandLogEntry::Kind::Message, Coordinates(p));
    Finish();
  } else if (step_ == Step::InsertPoint) {
    insertPoint_ = p;
    Ask(Step::InsertScale);
  }
}

void CommandInterpreter::PickPoint(Point3 p) {
  // Only picks are snapped. The result replaces the picked point, and finding none within the
  // aperture repeats the prompt.
  if (snapIntersection_) {
    const auto snapped = NearestIntersection(engine_.drawing, p, engine_.snapAperture);
    if (!snapped) {
      // The snap stays on: the next pick snaps as well.
      engine_.Log(CommandLogEntry::Kind::Message, u"交点が見つかりません。");
      Ask(step_);
      return;
    }
    snapIntersection_ = false;
    p = *snapped;
  }
  AcceptPoint(p);
}

void CommandInterpreter::LetUserAct() {
  const auto prompt = WaitingPrompt();
  if (!prompt) return;
  // No answer leaves the command waiting in the same step.
  if (const auto action = engine_.user->AnswerWaiting(*prompt)) Respond(*action);
}

void CommandInterpreter::Respond(const UserAction& action) {
  const auto prompt = WaitingPrompt();
  if (!prompt) return;
  switch (action.kind) {
    case UserAction::Kind::Cancel:
      Cancel();
      return;
    case UserAction::Kind::Type:
      // Goes to Accept whole, bypassing buffer_, so spaces in the text do not split it.
      Accept(action.text);
      return;
    case UserAction::Kind::PickPoint:
    case UserAction::Kind::PickEntity:
      // A picked entity counts as the point where it was picked. At a text prompt either pick is
      // refused and the prompt repeated.
      if (prompt->kind == Prompt::Kind::Point) {
        PickPoint(action.point);
        return;
      }
      break;
    default:
      break;
  }
  engine_.Log(CommandLogEntry::Kind::Message, u"無効な入力です。");
  Ask(step_);
}

void CommandInterpreter::RunInsert() {
  std::u16string path = insertName_;
  namespace fs = std::filesystem;
  // "door" becomes "door.dxf" unless something named exactly "door" exists; a name with an
  // extension is used unchanged.
  if (!fs::path(path).has_extension() && !fs::exists(fs::path(path))) path += u".dxf";
  cadmodel::DrawingContent content;
  try {
    // Read in full before the drawing is touched, so a failed read leaves the drawing as it was.
    content = cadmodel::ReadDrawingFile(path);
  } catch (const KelvoError& e) {
    Fail(e.message());
    return;
  } catch (const std::bad_alloc&) {
    Fail(path + u": " + OutOfMemoryMessage(u"-INSERT", LastFailedAllocationBytes()));
    return;
  }
  Drawing& drawing = engine_.drawing;
  if (explode_) {
    // The rotation was typed in degrees and is converted to radians: 90 becomes about 1.5708.
    const cadmodel::Placement placement{content.base, insertPoint_, insertScale_,
                                        insertRotation_ * std::numbers::pi / 180};
    for (const auto& layer : content.layers) drawing.AddLayer(layer);
    for (const auto& e : content.entities) drawing.Add(Placed(e, placement));
  } else {
    // Without the star a single reference is added, named after the file without folder or
    // extension: "parts/door.dxf" gives "door". It goes on the current layer.
    Entity block = Entity::BlockReference(fs::path(path).stem().u16string(), insertPoint_,
                                          drawing.TextVariable(u"CLAYER"));
    block.scale = insertScale_;
    block.rotation = insertRotation_ * std::numbers::pi / 180;
    for (const auto& layer : content.layers) drawing.AddLayer(layer);
    drawing.Add(std::move(block));
  }
  // Lets a following "@" refer to this insertion point.
  drawing.SetPointVariable(u"LASTPOINT", insertPoint_);
  Finish();
}

}  // namespace kelvo::standin
