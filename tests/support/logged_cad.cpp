/*
 * Merges what the UI host, the window system and the CAD's automation calls report into one vector
 * of strings, through callbacks that append at once, so entries from different sources stand in
 * the order of the steps.
 */
#include "support/logged_cad.h"

#include "platform/text_codec.h"

namespace kelvo::test_support {

std::string Shown(std::u16string_view text) {
  std::string shown;
  for (char16_t c : text) {
    if (c == u'\r')
      shown += "\\r";
    else if (c == 0x1b)
      shown += "\\x1b";
    else
      shown += ToUtf8(std::u16string_view(&c, 1));
  }
  return shown;
}

LoggedCad::LoggedCad() {
  ui.onEvent = [this](const RecordingUiHost::Event& e) {
    if (e.what == u"sleep")
      log.push_back("sleep " + std::to_string(e.number));
    else
      log.push_back(ToUtf8(e.what));
  };
  windows.onEvent = [this](const standin::StandinWindowSystem::Event& e) {
    if (e.what == u"char")
      log.push_back("type " + Shown(std::u16string_view(&e.character, 1)));
    else
      log.push_back("cad " + ToUtf8(e.what));
  };
  calls.onCall = [this](const CallRecord& call) {
    std::string entry = ToUtf8(call.name);
    for (const Variant& arg : call.args)
      if (arg.type() == Variant::Type::Text) entry += " " + Shown(arg.text_value());
    log.push_back(entry);
  };
}

// With both callbacks cleared, ui and windows cannot append to log while the members are
// destroyed; log, declared last, goes first.
LoggedCad::~LoggedCad() {
  ui.onEvent = nullptr;
  windows.onEvent = nullptr;
}

void LoggedCad::Start(bool withWindows) {
  cad.Start();
  if (withWindows) return;
  windows.DestroyWindow(cad.mainWindow());
  windows.DestroyWindow(cad.textWindow());
}

}  // namespace kelvo::test_support
