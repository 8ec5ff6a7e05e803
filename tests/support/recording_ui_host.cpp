/*
 * Turns calls on the UI host into a list of events without showing anything or waiting. Methods
 * update the state a test can read, such as the fake clock or the caption, before they pass an
 * event to Record, so an onEvent callback sees the new state. Questions are recorded first and
 * then answered from queues that the test fills beforehand.
 */
#include "support/recording_ui_host.h"

#include <cstdint>

#include "base/numbers.h"

namespace kelvo::test_support {

std::vector<std::u16string> RecordingUiHost::Texts(const std::u16string& what) const {
  std::vector<std::u16string> texts;
  for (const auto& e : events_)
    if (e.what == what) texts.push_back(e.text);
  return texts;
}

// Stores first, so a callback already finds the event in events().
void RecordingUiHost::Record(Event e) {
  events_.push_back(e);
  if (onEvent) onEvent(events_.back());
}

void RecordingUiHost::Sleep(int milliseconds) {
  nowMs_ += milliseconds;
  Record({u"sleep", {}, milliseconds});
  if (onIdle) onIdle();
}

void RecordingUiHost::ProcessMessages() {
  Record({u"messages", {}, 0});
  if (onIdle) onIdle();
}

void RecordingUiHost::MinimiseMainWindow() {
  minimised_ = true;
  Record({u"minimise", {}, 0});
}

void RecordingUiHost::RestoreMainWindow() {
  minimised_ = false;
  Record({u"restore", {}, 0});
}

void RecordingUiHost::ForegroundMainWindow() {
  Record({u"foreground", {}, 0});
}

void RecordingUiHost::SetCaption(const std::u16string& caption) {
  caption_ = caption;
  Record({u"caption", caption, 0});
}

void RecordingUiHost::SetStatusText(const std::u16string& text) {
  status_ = text;
  Record({u"status", text, 0});
}

void RecordingUiHost::SetProgress(ProgressBarId bar, int position, int maximum) {
  // Packs both values into one number, position above maximum: 3 of 10 gives 3 * 2^32 + 10 =
  // 12884901898. The unsigned cast keeps a negative maximum from spilling into the upper half.
  Record({u"progress", FormatInt(static_cast<int>(bar)),
          static_cast<long long>(position) << 32 | static_cast<uint32_t>(maximum)});
}

bool RecordingUiHost::StopRequested() {
  Record({u"stop?", {}, 0});
  return stopRequested && stopRequested();
}

Answer RecordingUiHost::ShowMessage(const std::u16string& text, Buttons buttons,
                                    const std::u16string& caption) {
  Record({u"message", caption.empty() ? text : caption + u"|" + text, static_cast<long long>(buttons)});
  // With no answer queued, a box with just an Ok button gets Ok and other boxes get Cancel.
  if (answers.empty()) return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::u16string> RecordingUiHost::AskOpenFile(const std::u16string& filter) {
  Record({u"open", filter, 0});
  if (openFiles.empty()) return std::nullopt;
  auto f = openFiles.front();
  openFiles.pop_front();
  return f;
}

std::optional<std::u16string> RecordingUiHost::AskSaveFile(const std::u16string& filter) {
  Record({u"save", filter, 0});
  if (saveFiles.empty()) return std::nullopt;
  auto f = saveFiles.front();
  saveFiles.pop_front();
  return f;
}

}  // namespace kelvo::test_support
