#include "fake_cad.h"

#include "platform/errors.h"
#include "platform/text_codec.h"

namespace kelvo::plotting_test {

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

class FakeUtility : public standin::NamedObject {
 public:
  explicit FakeUtility(FakeCad& cad) {
    OnCall(u"GetPoint", [&cad](std::vector<Variant>& args) {
      cad.log.push_back("GetPoint " + Shown(Arg(args, 1, u"GetPoint").AsText()));
      std::optional<Variant> answer;
      if (!cad.pointAnswers.empty()) {
        answer = cad.pointAnswers.front();
        cad.pointAnswers.pop_front();
      }
      if (!answer) throw AutomationError(u"ユーザーが入力をキャンセルしました");
      return *answer;
    });
  }
};

class FakeCadDocument : public standin::NamedObject {
 public:
  explicit FakeCadDocument(FakeCad& cad) : utility_(std::make_shared<FakeUtility>(cad)) {
    OnCall(u"GetVariable", [&cad](std::vector<Variant>& args) {
      const std::u16string name = Arg(args, 0, u"GetVariable").AsText();
      cad.log.push_back("GetVariable " + Shown(name));
      if (name != u"DIMSCALE") throw AutomationError(u"システム変数がありません");
      return Variant::Real(cad.dimscale);
    });
    OnCall(u"SendCommand", [&cad](std::vector<Variant>& args) {
      const std::u16string command = Arg(args, 0, u"SendCommand").AsText();
      cad.log.push_back("SendCommand " + Shown(command));
      if (cad.sendCommandFails) throw AutomationError(u"コマンドを実行できません");
      cad.commands.push_back(command);
      return Variant();
    });
    Property(u"Utility", [this] { return Variant::Object(utility_); });
  }

 private:
  std::shared_ptr<FakeUtility> utility_;
};

namespace {

class FakeCadApplication : public standin::NamedObject {
 public:
  FakeCadApplication(FakeCad& cad, std::shared_ptr<FakeCadDocument> document) {
    Property(u"ActiveDocument", [&cad, document] {
      cad.log.push_back("ActiveDocument");
      return Variant::Object(document);
    });
  }
};

}  // namespace

FakeCad::FakeCad()
    : document_(std::make_shared<FakeCadDocument>(*this)),
      application_(std::make_shared<FakeCadApplication>(*this, document_)) {
  ui.onEvent = [this](const standin::RecordingUiHost::Event& e) {
    if (e.what == u"sleep")
      log.push_back("sleep " + std::to_string(e.number));
    else
      log.push_back(ToUtf8(e.what));
  };
  windows.onEvent = [this](const standin::StandinWindowSystem::Event& e) {
    if (e.what == u"char") return;  // the edit window logs what it receives
    log.push_back("cad " + ToUtf8(e.what));
  };
}

FakeCad::~FakeCad() {
  ui.onEvent = nullptr;
  windows.onEvent = nullptr;
}

void FakeCad::Start(bool withWindows) {
  automation.Register(u"Gcad.Application", application_);
  if (!withWindows) return;
  constexpr uint32_t kProcess = 4242;
  const WindowHandle main = windows.CreateWindow(u"IJCAD 2023 - [Drawing1.dwg]",
                                                 u"Afx:00400000:8:00010003:00000000:0001003D", kProcess);
  const WindowHandle commandLine = windows.CreateWindow(u"コマンド ライン", u"AfxControlBar", kProcess, main);
  windows.CreateWindow(u"", u"Afx:Caption", kProcess, commandLine);
  const WindowHandle frame = windows.CreateWindow(u"", u"Afx:Frame", kProcess, commandLine);
  windows.CreateWindow(u"", u"Edit", kProcess, frame,
                       [this](char16_t c) { log.push_back("type " + Shown(std::u16string_view(&c, 1))); });
}

}  // namespace kelvo::plotting_test
