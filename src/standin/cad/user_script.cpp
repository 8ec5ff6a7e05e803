/*
 * Reads a user's script, one step per line, and plays it back as answers to the CAD's prompts.
 * ParseUserScript splits each line into words and has ReadStep turn them into a step; ScriptPlayer
 * then hands out the steps in order, one per prompt.
 */
#include "standin/cad/user_script.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo::standin {

using cadmodel::Point3;
namespace {

std::vector<std::u16string_view> Words(std::u16string_view line) {
  std::vector<std::u16string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != u' ' && line[i] != u'\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Takes two or three numbers with commas between them; z is 0 when left out. For "5,7" the pieces
// are 5 and 7, start then passes the end, and the point is (5, 7, 0).
std::optional<Point3> ReadPoint(std::u16string_view text) {
  double v[3] = {0, 0, 0};
  int count = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(u',', start), text.size());
    // A fourth number makes the point invalid.
    if (count == 3) return std::nullopt;
    const auto value = ParseReal(text.substr(start, comma - start));
    if (!value) return std::nullopt;
    v[count++] = static_cast<double>(*value);
    start = comma + 1;
  }
  if (count < 2) return std::nullopt;
  return Point3{v[0], v[1], v[2]};
}

// Needs at least one word. A known verb with the wrong number of words falls through to the end
// and counts as unreadable.
std::optional<ScriptStep> ReadStep(const std::vector<std::u16string_view>& w) {
  const std::u16string_view verb = w[0];
  ScriptStep step;
  if (verb == u"cancel" && w.size() == 1) return step;
  if (verb == u"close" && w.size() == 1) {
    step.close = true;
    return step;
  }
  if (verb == u"type") {
    std::u16string text;
    // The words are joined with single blanks, so a run of blanks or tabs in the script is not
    // kept.
    for (size_t i = 1; i < w.size(); ++i) {
      if (i > 1) text += u' ';
      text += w[i];
    }
    step.action = UserAction::Type(text);
    return step;
  }
  if (verb == u"point" && w.size() == 2) {
    const auto p = ReadPoint(w[1]);
    if (!p) return std::nullopt;
    step.action = UserAction::PickPoint(*p);
    return step;
  }
  if (verb == u"window" && w.size() == 3) {
    const auto a = ReadPoint(w[1]), b = ReadPoint(w[2]);
    if (!a || !b) return std::nullopt;
    step.action = UserAction::SelectWindow(*a, *b);
    return step;
  }
  if (verb == u"entity" && (w.size() == 2 || w.size() == 3)) {
    Point3 at;
    if (w.size() == 3) {
      const auto p = ReadPoint(w[2]);
      if (!p) return std::nullopt;
      at = *p;
    }
    step.action = UserAction::PickEntity(std::u16string(w[1]), at);
    return step;
  }
  return std::nullopt;
}

}  // namespace

std::deque<ScriptStep> ParseUserScript(std::u16string_view text) {
  std::deque<ScriptStep> steps;
  int number = 0;
  for (const std::u16string& line : SplitLines(text)) {
    // Blank lines and comments count too, so the number in the error matches the script's line.
    ++number;
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with(u"#")) continue;
    const auto step = ReadStep(words);
    if (!step) throw KelvoError(u"利用者の台本 " + FormatInt(number) + u" 行目が読めません: " + line);
    steps.push_back(*step);
  }
  return steps;
}

// The prompt is not looked at, so the script's order alone decides which answer it gets. An empty
// script cancels.
UserAction ScriptPlayer::Answer(const Prompt&) {
  if (steps_.empty()) return UserAction::Cancel();
  const ScriptStep step = steps_.front();
  // The step is copied and removed before onClose_ runs, so the callback finds it already used up.
  steps_.pop_front();
  if (step.close && onClose_) onClose_();
  return step.close ? UserAction::Cancel() : step.action;
}

}  // namespace kelvo::standin
