/*
 * Brings the user's turns, the CAD's window events and the tool window's events together in one
 * log, so that tests can check their order. The handlers capture this, so a fixture must stay
 * where it was built.
 */
#include "standin_cad_fixture.h"

namespace kelvo::testing {

standin::UserAction LoggingUser::Answer(const standin::Prompt& prompt) {
  switch (prompt.kind) {
    case standin::Prompt::Kind::Selection:
      log_.push_back(u"select");
      break;
    case standin::Prompt::Kind::Entity:
      log_.push_back(u"pick-entity");
      break;
    case standin::Prompt::Kind::Point:
      log_.push_back(u"pick-point");
      break;
    case standin::Prompt::Kind::Text:
      log_.push_back(u"type-text");
      break;
  }
  // Runs before the answer is taken, so the hook sees the drawing while the prompt is still open.
  if (onTurn) onTurn(prompt);
  return ScriptedUser::Answer(prompt);
}

std::optional<standin::UserAction> LoggingUser::AnswerWaiting(const standin::Prompt& prompt) {
  if (neverAnswers) return std::nullopt;
  // An entry of 3 lets three polls pass; the fourth removes it and answers.
  if (!waits.empty() && waits.front() > 0) {
    --waits.front();
    return std::nullopt;
  }
  if (!waits.empty()) waits.pop_front();
  return Answer(prompt);
}

StandinCadFixture::StandinCadFixture(bool start) {
  windows.onEvent = [this](const standin::StandinWindowSystem::Event& e) {
    if (e.what == u"foreground") {
      log.push_back(e.window == cad.mainWindow() ? u"cad-foreground" : u"foreground-other");
    } else if (e.what == u"char") {
      typed += e.character;
      // Characters in a row extend one entry; any other event between them starts a new one.
      if (log.empty() || log.back().rfind(u"type:", 0) != 0) log.push_back(u"type:");
      log.back() += e.character;
    }
  };
  ui.onEvent = [this](const test_support::RecordingUiHost::Event& e) {
    if (e.what == u"minimise" || e.what == u"restore" || e.what == u"foreground" || e.what == u"message")
      log.push_back(e.what);
  };
  if (start) {
    cad.Start();
    cad.SetUser(&user);
  }
}

}  // namespace kelvo::testing
