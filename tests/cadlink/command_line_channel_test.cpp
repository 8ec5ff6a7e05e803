// The command-line channel over a desktop of stand-in windows. Every case builds a desktop, runs
// one operation of the channel and compares its result, the remembered windows and what happened
// on the desktop and in the UI host, in order.

#include "cadlink/command_line_channel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using standin::StandinWindowSystem;
using test_support::RecordingUiHost;

// Runs one parameterised test over a table of ChannelCase rows. Each row fills a fresh Desktop
// with labelled windows, may make earlier channel calls in `before`, and names the single
// operation to check. The callbacks of the windows and of the UI host write into one log, which is
// emptied just ahead of that operation, so set-up leaves nothing in it. Handles are compared as
// labels, and a label stays after its window is destroyed, so a row can still expect a closed
// window by name.
constexpr char16_t kMainClass[] = u"Afx:00400000:8:00010003:00000000:00000000";
// The field after the first number is b here and 8 in the main window's class. Both windows'
// titles begin with the same product name, so the start of a title alone cannot tell them apart.
constexpr char16_t kTextClass[] = u"Afx:00400000:b:00010003:00000006:00000000";

// A desktop whose windows carry labels, so that expectations read as names.
struct Desktop {
  StandinWindowSystem windows;
  RecordingUiHost ui;
  std::map<WindowHandle, std::string> labels;
  std::vector<std::string> log;  // desktop events and sleeps, interleaved

  Desktop() {
    windows.onEvent = [this](const StandinWindowSystem::Event& e) {
      std::string line = ToUtf8(e.what) + " " + Label(e.window);
      if (e.what == u"char") line += " " + CharName(e.character);
      log.push_back(line);
    };
    ui.onEvent = [this](const RecordingUiHost::Event& e) {
      if (e.what == u"sleep") log.push_back("sleep " + std::to_string(e.number));
    };
  }

  WindowHandle Add(const std::string& label, std::u16string title, std::u16string className, uint32_t pid,
                   WindowHandle parent = kNoWindow, StandinWindowSystem::CharHandler onChar = {}) {
    const WindowHandle w =
        windows.CreateWindow(std::move(title), std::move(className), pid, parent, std::move(onChar));
    labels[w] = label;
    return w;
  }

  std::string Label(WindowHandle w) const {
    if (w == kNoWindow) return "none";
    auto it = labels.find(w);
    return it == labels.end() ? "?" : it->second;
  }

  static std::string CharName(char16_t c) {
    if (c == 0x1B) return "ESC";
    if (c == u'\r') return "CR";
    return ToUtf8(std::u16string(1, c));
  }
};

// The defaults describe a complete CAD that is not minimised. Rows override single fields with
// designated initialisers, which must follow the order of declaration here.
struct CadParts {
  bool docked = true;
  bool text = true;
  bool minimised = false;
  std::u16string mainClass = kMainClass;
  // Handles characters at the docked command line's edit window.
  std::function<void(Desktop&, char16_t)> onChar = {};
};

// A CAD's windows in the real layout, labels prefixed with name: name.main, name.cmd,
// name.cmdEdit, name.text, name.textEdit.
void AddCad(Desktop& d, const std::string& name, uint32_t pid, CadParts parts = {}) {
  // Both edit windows lie two levels below their titled window: cmd, cmdPane, cmdEdit and text,
  // textFrame, textEdit. The text window is top-level, not a child of main, so only `pid` ties it
  // to its CAD, and two CADs in one row need different ids.
  if (parts.text) {
    const WindowHandle text =
        d.Add(name + ".text", u"IJCAD テキスト ウィンドウ - Drawing1.dwg", kTextClass, pid);
    const WindowHandle frame = d.Add(name + ".textFrame", u"", u"Afx:00400000:0", pid, text);
    d.Add(name + ".textEdit", u"", u"Edit", pid, frame);
  }
  const WindowHandle main = d.Add(name + ".main", u"IJCAD 2023 - [Drawing1.dwg]", parts.mainClass, pid);
  d.Add(name + ".mdi", u"", u"MDIClient", pid, main);
  if (parts.docked) {
    const WindowHandle cmd =
        d.Add(name + ".cmd", u"コマンド ライン", u"Afx:00400000:8:00010003:00000010", pid, main);
    d.Add(name + ".cmdLabel", u"", u"Static", pid, cmd);
    const WindowHandle pane = d.Add(name + ".cmdPane", u"", u"Afx:00400000:0", pid, cmd);
    // `parts` ends with this call while the window keeps its handler, so the lambda holds its own
    // copy. `d` is captured by reference and owns the window, so it is there whenever a character
    // arrives.
    auto handler = parts.onChar;
    d.Add(name + ".cmdEdit", u"", u"Edit", pid, pane, [&d, handler](char16_t c) {
      if (handler) handler(d, c);
    });
  }
  if (parts.minimised) d.windows.SetMinimised(main, true);
}

enum class Op { FindMain, FindText, Send, Front };

// `result` is compared only for Send and Front, so the true in the Find rows has no effect.
// `before` comes last and has a default, so rows can leave it out; it makes state that needs
// earlier calls, such as remembered windows that have since closed.
struct ChannelCase {
  const char* name;
  std::function<void(Desktop&)> build;
  Op op;
  std::u16string text;  // for Send
  bool result;          // Send and Front; the Find operations return the remembered window
  std::string main;     // remembered windows afterwards, by label
  std::string textWindow;
  std::string textEdit;
  std::vector<std::string> log;
  std::function<void(Desktop&, CommandLineChannel&)> before = {};  // earlier operations of the run
};

std::ostream& operator<<(std::ostream& os, const ChannelCase& c) {
  return os << c.name;
}

class CommandLineChannelTest : public testing::TestWithParam<ChannelCase> {};

TEST_P(CommandLineChannelTest, Case) {
  const ChannelCase& c = GetParam();
  Desktop d;
  c.build(d);
  CommandLineChannel channel(d.windows, d.ui);
  if (c.before) c.before(d, channel);
  d.log.clear();

  switch (c.op) {
    case Op::FindMain: {
      const WindowHandle found = channel.FindCadMainWindow();
      EXPECT_EQ(found, channel.mainWindow());
      break;
    }
    case Op::FindText: {
      // The return value is what is remembered, not just what this search matched: in
      // ASearchThatFindsNothingKeepsTheRememberedWindows no title fits, yet the earlier text
      // window must come back.
      const WindowHandle found = channel.FindCadTextWindow();
      EXPECT_EQ(found, channel.textWindow());
      break;
    }
    case Op::Send:
      EXPECT_EQ(channel.SendToCommandLine(c.text), c.result);
      break;
    case Op::Front:
      EXPECT_EQ(channel.BringCadToFront(), c.result);
      break;
  }
  // All three are checked after every operation, so a row also shows what was not looked for:
  // sending to the docked edit leaves the text window at none although AddCad made one.
  EXPECT_EQ(d.Label(channel.mainWindow()), c.main);
  EXPECT_EQ(d.Label(channel.textWindow()), c.textWindow);
  EXPECT_EQ(d.Label(channel.textEditWindow()), c.textEdit);
  // A row that closes the main window leaves a remembered handle with no live window behind it, so
  // there is no process to compare with and the check is skipped.
  if (channel.mainWindow() != kNoWindow && d.windows.IsWindow(channel.mainWindow())) {
    EXPECT_EQ(channel.processId(), d.windows.ProcessId(channel.mainWindow()));
  }
  EXPECT_EQ(d.log, c.log);
}

const std::u16string kIdCommand =
    u"\x1b"
    u"ID\r";

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineChannelTest,
    testing::Values(
        ChannelCase{"TwoCadsTheFrontOneAndItsOwnTextWindow",
                    [](Desktop& d) {
                      // The CAD added last is the expected one, so the order of these two calls
                      // matters. The text window must then be the one of pid 10, not of pid 20.
                      AddCad(d, "back", 20);
                      AddCad(d, "front", 10);
                    },
                    Op::FindText,
                    u"",
                    true,
                    "front.main",
                    "front.text",
                    "front.textEdit",
                    {}},
        ChannelCase{"TextWindowOfAnotherProcessIsNotTaken",
                    [](Desktop& d) {
                      // This CAD has a text window but is not the one found. The main window taken
                      // is that of pid 10, which has no text window, so the answer must be none.
                      AddCad(d, "other", 20);
                      AddCad(d, "cad", 10, {.text = false});
                    },
                    Op::FindText,
                    u"",
                    true,
                    "cad.main",
                    "none",
                    "none",
                    {}},
        ChannelCase{"ClassWithoutEightIsNotTheMainWindow",
                    [](Desktop& d) {
                      AddCad(d, "cad", 10);
                      // Added last, like the CAD that wins in the first case, this window would be
                      // found if its class were accepted. It has 9 where the main window has 8, so
                      // the search must pass over it to cad.
                      AddCad(d, "fake", 30,
                             {.text = false, .mainClass = u"Afx:00400000:9:00010003:00000000"});
                    },
                    Op::FindMain,
                    u"",
                    true,
                    "cad.main",
                    "none",
                    "none",
                    {}},
        ChannelCase{"OnlyAWindowWithoutEightMeansNoCad",
                    [](Desktop& d) {
                      AddCad(d, "fake", 30,
                             {.text = false, .mainClass = u"Afx:00400000:9:00010003:00000000"});
                    },
                    Op::FindMain,
                    u"",
                    true,
                    "none",
                    "none",
                    "none",
                    {}},
        ChannelCase{"ClassMustBeginWithAfx",
                    [](Desktop& d) { AddCad(d, "fake", 30, {.text = false, .mainClass = u"Qt:8:Afx:"}); },
                    Op::FindMain,
                    u"",
                    true,
                    "none",
                    "none",
                    "none",
                    {}},
        ChannelCase{"ClassMarkBeyondTheBufferIsCutOff",
                    [](Desktop& d) {
                      // 4 + 250 characters stand before the mark, so its first colon is at index
                      // 254, the 8 at 255 and the closing colon at 256. The expected none depends
                      // on the class name being cut before the mark is complete.
                      AddCad(d, "fake", 30,
                             {.text = false, .mainClass = u"Afx:" + std::u16string(250, u'0') + u":8:"});
                    },
                    Op::FindMain,
                    u"",
                    true,
                    "none",
                    "none",
                    "none",
                    {}},
        ChannelCase{"TitlesCompareCaseSensitivelyWithTheBlank",
                    [](Desktop& d) {
                      // All three have the right class, so only the titles can rule them out:
                      // wrong case, no blank after the name, and a title that ends before the
                      // blank.
                      d.Add("lower", u"ijcad 2023 - [a.dwg]", kMainClass, 40);
                      d.Add("noBlank", u"IJCAD2023 - [a.dwg]", kMainClass, 41);
                      d.Add("short", u"IJCAD", kMainClass, 42);
                    },
                    Op::FindMain,
                    u"",
                    true,
                    "none",
                    "none",
                    "none",
                    {}},
        ChannelCase{"MinimisedCadIsRestoredThenWaitsThenComesToTheFront",
                    [](Desktop& d) { AddCad(d, "cad", 10, {.minimised = true}); },
                    Op::Front,
                    u"",
                    true,
                    "cad.main",
                    "none",
                    "none",
                    {"restore cad.main", "sleep 100", "foreground cad.main"}},
        ChannelCase{"CadNotMinimisedComesToTheFrontWithoutWaiting",
                    [](Desktop& d) { AddCad(d, "cad", 10); },
                    Op::Front,
                    u"",
                    true,
                    "cad.main",
                    "none",
                    "none",
                    {"foreground cad.main"}},
        ChannelCase{
            "NoCadCannotComeToTheFront", [](Desktop&) {}, Op::Front, u"", false, "none", "none", "none", {}},
        ChannelCase{"ClosedCadCannotComeToTheFront",
                    [](Desktop& d) { AddCad(d, "cad", 10); },
                    Op::Front,
                    u"",
                    false,
                    "cad.main",
                    "cad.text",
                    "cad.textEdit",
                    {},
                    [](Desktop& d, CommandLineChannel& channel) {
                      // The search runs first so that there are handles to remember. The main and
                      // text windows are separate top-level windows, so each is destroyed by
                      // itself. The row expects the old handles to be kept and the log to stay
                      // empty: no restore, no wait, no foreground.
                      channel.FindCadTextWindow();
                      d.windows.DestroyWindow(channel.mainWindow());
                      d.windows.DestroyWindow(channel.textWindow());
                    }},
        ChannelCase{"EmptyTextIsDeliveredAsNothing",
                    [](Desktop& d) { AddCad(d, "cad", 10); },
                    Op::Send,
                    u"",
                    true,
                    "cad.main",
                    "none",
                    "none",
                    {}},
        ChannelCase{
            "IdCommandReachesTheDockedEditInOrder",
            [](Desktop& d) { AddCad(d, "cad", 10); },
            Op::Send,
            kIdCommand,
            true,
            "cad.main",
            "none",
            "none",
            {"char cad.cmdEdit ESC", "char cad.cmdEdit I", "char cad.cmdEdit D", "char cad.cmdEdit CR"}},
        ChannelCase{"WithoutDockedCommandLineTheTextWindowEditTakesIt",
                    [](Desktop& d) { AddCad(d, "cad", 10, {.docked = false}); },
                    Op::Send,
                    u"\x1b",
                    true,
                    "cad.main",
                    "cad.text",
                    "cad.textEdit",
                    {"char cad.textEdit ESC"}},
        ChannelCase{"CommandLineLaidOutDifferentlyFallsBackToTheTextWindow",
                    [](Desktop& d) {
                      AddCad(d, "cad", 10, {.docked = false});
                      const WindowHandle main = d.windows.FindTopLevelByClass(kMainClass);
                      const WindowHandle cmd = d.Add("cad.cmd", u"コマンド ライン", u"Afx:0", 10, main);
                      // The edit lies directly below the command line, without the pane AddCad
                      // puts between them, so it is not accepted and A goes to the text window's
                      // edit.
                      d.Add("cad.cmdOnly", u"", u"Edit", 10, cmd);
                    },
                    Op::Send,
                    u"A",
                    true,
                    "cad.main",
                    "cad.text",
                    "cad.textEdit",
                    {"char cad.textEdit A"}},
        ChannelCase{
            "NoCadNothingIsSent", [](Desktop&) {}, Op::Send, kIdCommand, false, "none", "none", "none", {}},
        ChannelCase{"CadWithoutAnyEditWindowNothingIsSent",
                    [](Desktop& d) { AddCad(d, "cad", 10, {.docked = false, .text = false}); },
                    Op::Send,
                    kIdCommand,
                    false,
                    "cad.main",
                    "none",
                    "none",
                    {}},
        // A character the CAD does not take (here: the CAD closes while it is typed to) ends the
        // typing; the rest of the text is not sent.
        ChannelCase{"UndeliveredCharacterStopsTheTyping",
                    [](Desktop& d) {
                      // Only the main window is destroyed; the text window is top-level and stays.
                      // The none expected for it shows that the channel does not turn to it once
                      // typing has begun at the docked edit.
                      AddCad(d, "cad", 10, {.onChar = [](Desktop& desk, char16_t c) {
                               if (c == u'I')
                                 desk.windows.DestroyWindow(desk.windows.FindTopLevelByClass(kMainClass));
                             }});
                    },
                    Op::Send,
                    kIdCommand,
                    false,
                    "cad.main",
                    "none",
                    "none",
                    {"char cad.cmdEdit ESC", "char cad.cmdEdit I"}},
        ChannelCase{"ASearchThatFindsNothingKeepsTheRememberedWindows",
                    [](Desktop& d) { AddCad(d, "cad", 10); },
                    Op::FindText,
                    u"",
                    true,
                    "cad.main",
                    "cad.text",
                    "cad.textEdit",
                    {},
                    [](Desktop& d, CommandLineChannel& channel) {
                      channel.FindCadTextWindow();
                      // The windows stay open with the same class and process; only their titles
                      // stop matching, so the new search comes up empty while the handles from the
                      // call above still name live windows.
                      d.windows.SetTitle(channel.mainWindow(), u"閉じています");
                      d.windows.SetTitle(channel.textWindow(), u"閉じています");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
