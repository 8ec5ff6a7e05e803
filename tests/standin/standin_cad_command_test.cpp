// The stand-in CAD's command line: ID picked the way Kelvo drives it (typed keystrokes, then
// polling the CAD's idle state), the intersection snap, cancelling, and how input is read.

#include <gtest/gtest.h>

#include "base/errors.h"
#include "platform/text_codec.h"
#include "standin/cad/automation_values.h"
#include "standin_cad_fixture.h"

namespace kelvo::standin {
namespace {

// Every ID pass starts with LASTPOINT here, and no case picks this point, so finding it unchanged
// afterwards means the command ended without accepting a point. It is also the base of the
// relative case: "@1,2" gives (-100 + 1, -100 + 2), which is (-99, -98).
const Point3 kUnmoved{-100, -100, 0};

struct IdCase {
  // Becomes part of the test's name, so it must be unique in the list and hold only characters
  // GoogleTest accepts there.
  const char* name;
  bool intersection;  // "_int" typed after ID
  std::vector<UserAction> actions;
  Point3 lastPoint;  // LASTPOINT after the pass
};

// GoogleTest prints a failing parameter with this; without it the report would show the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& os, const IdCase& c) {
  return os << c.name;
}

class IdTest : public StandinCadTest, public testing::WithParamInterface<IdCase> {
 public:
  // The base class starts the CAD, so it runs before the drawing is filled. The groups of entities
  // stand well apart, so that each pick in the cases has at most one crossing close to it.
  void SetUp() override {
    StandinCadTest::SetUp();
    Drawing& d = cad.drawing();
    d.Add(Entity::Line({0, 0, 0}, {10, 10, 0}));
    d.Add(Entity::Line({0, 10, 0}, {10, 0, 0}));  // crosses the first at (5, 5)
    // Its vertices have z = 0 while the trailing argument is 2, the same as the z of the line that
    // crosses it. The snap case expects (20, 3, 2), so the z of the vertices must not show
    // through.
    d.Add(Entity::LwPolyline({{{15, 3, 0}, 0}, {{25, 3, 0}, 0}}, false, u"P", 2));
    d.Add(Entity::Line({20, 0, 2}, {20, 10, 2}));  // crosses the polyline at (20, 3)
    d.Add(Entity::Circle({50, 50, 0}, 5));         // crosses nothing
    // The two segments meet at (40, 0), and the corner case expects that point to count as an
    // intersection although only one entity is involved.
    d.Add(Entity::LwPolyline({{{30, 0, 0}, 0}, {{40, 0, 0}, 0}, {{40, 10, 0}, 0}}, false, u"P", 0));
    d.Add(Entity::Circle({80, 50, 0}, 5));
    d.Add(Entity::Line({70, 50, 0}, {90, 50, 0}));  // through the circle's centre: (75, 50), (85, 50)
    d.SetPointVariable(u"LASTPOINT", kUnmoved);
  }
};

// One pass of Kelvo's ID loop: type, wait, poll until the CAD is idle.
TEST_P(IdTest, OnePass) {
  const IdCase& c = GetParam();
  // The answers are queued before anything is typed, because polling for idleness later is what
  // makes the scripted user give them.
  for (const auto& a : c.actions) cad.user().Then(a);
  // The leading escape ends a command that may still be waiting, so that "ID" is read as a command
  // name and not as an answer.
  ASSERT_TRUE(channel.SendToCommandLine(u"\x1bID\r"));
  if (c.intersection) {
    // Arrives while ID already waits for its point, so it sets the snap for that prompt instead of
    // answering it.
    ASSERT_TRUE(channel.SendToCommandLine(u"_int\r"));
  }
  // Asked of the CAD directly, not through the automation object: the answers are queued by now,
  // but typing alone must not use them up.
  EXPECT_FALSE(cad.IsQuiescent()) << "the command waits for its point";
  ui.Sleep(100);
  int polls = 0;
  while (!App().IsQuiescent()) {
    ui.Sleep(100);
    // Keeps a command that never ends from hanging the test: the tenth poll that still finds the
    // CAD busy fails it.
    ASSERT_LT(++polls, 10) << "the CAD never became idle";
  }
  EXPECT_EQ(ToPoint3(Doc().GetVariable(u"LASTPOINT")), c.lastPoint);
  // The loop below would pass without checking anything if no prompt had been recorded. A missed
  // snap asks twice, and the second prompt must carry the snap as well.
  ASSERT_FALSE(cad.user().prompts.empty());
  for (const Prompt& prompt : cad.user().prompts) EXPECT_EQ(prompt.snapIntersection, c.intersection);
  EXPECT_TRUE(cad.user().actions.empty()) << "every scripted answer was asked for";
}

// The pick (5.3, 4.8) lies about 0.36 from the crossing at (5, 5) and is used with and without the
// snap, so only the snap can explain the different result. The pick (50, 45) lies exactly on a
// circle, yet the nearest crossing, (75, 50), is about 25 away: being on an entity is not enough.
// Once a script has no answer left, the prompt ends as cancelled.
INSTANTIATE_TEST_SUITE_P(
    Passes, IdTest,
    testing::Values(
        IdCase{"PickWithoutSnap", false, {UserAction::PickPoint({3, 4, 0})}, {3, 4, 0}},
        IdCase{"PickNearTheCrossingWithoutSnapStaysPut",
               false,
               {UserAction::PickPoint({5.3, 4.8, 0})},
               {5.3, 4.8, 0}},
        IdCase{"SnapLandsOnTheCrossingOfTwoLines", true, {UserAction::PickPoint({5.3, 4.8, 0})}, {5, 5, 0}},
        IdCase{"SnapLandsOnTheCrossingOfALineAndAPolyline",
               true,
               {UserAction::PickPoint({19, 3.5, 0})},
               {20, 3, 2}},
        IdCase{"SnapWithNothingNearIsRefusedThenTheUserCancels",
               true,
               {UserAction::PickPoint({50, 45, 0})},
               kUnmoved},
        IdCase{"SnapLandsOnAPolylinesOwnCorner", true, {UserAction::PickPoint({39, 1, 0})}, {40, 0, 0}},
        IdCase{"SnapLandsWhereALineCrossesACircle", true, {UserAction::PickPoint({76, 49, 0})}, {75, 50, 0}},
        IdCase{"AMissedSnapAsksAgainWithTheSameSnap",
               true,
               {UserAction::PickPoint({50, 45, 0}), UserAction::PickPoint({5.3, 4.8, 0})},
               {5, 5, 0}},
        IdCase{"NobodyAnswersTheCommandIsCancelled", false, {}, kUnmoved},
        IdCase{"UserCancels", true, {UserAction::Cancel()}, kUnmoved},
        IdCase{"TypedCoordinatesAnswer", false, {UserAction::Type(u"7,8,9")}, {7, 8, 9}},
        IdCase{"TypedRelativeToTheLastPoint", false, {UserAction::Type(u"@1,2")}, {-99, -98, 0}},
        IdCase{"AnEntityPickGivesItsPoint", false, {UserAction::PickEntity(u"2A0", {1, 1, 0})}, {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinCadTest, WaitsForTheUserUntilSomeoneLooks) {
  // With this off, polling only reports the state, so the pick queued next stays unused until
  // LetUserAct is called.
  cad.SetAnswerOnIdlePoll(false);
  cad.user().PickPoint({1, 2, 3});
  cad.Type(u"ID\r");
  EXPECT_FALSE(App().IsQuiescent());
  // Must stop the test when it fails, since the lines below read the optional's value.
  ASSERT_TRUE(cad.waitingPrompt().has_value());
  EXPECT_EQ(cad.waitingPrompt()->text, u"点を指定:");
  EXPECT_EQ(cad.waitingPrompt()->kind, Prompt::Kind::Point);
  // Kelvo's sleep is the moment the user acts.
  ui.onIdle = [this] { cad.LetUserAct(); };
  ui.Sleep(100);
  EXPECT_TRUE(App().IsQuiescent());
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{1, 2, 3}));
}

// A viewer's user answers whenever the mouse is clicked, not when asked.
class MouseUser : public CadUser {
 public:
  UserAction Answer(const Prompt&) override { return UserAction::Cancel(); }
  // The empty result leaves the prompt open, where an answer, even a cancel, would end the wait.
  std::optional<UserAction> AnswerWaiting(const Prompt&) override { return std::nullopt; }
};

TEST_F(StandinCadTest, AUserWhoAnswersLaterKeepsTheCommandWaiting) {
  MouseUser mouse;
  cad.SetUser(&mouse);
  cad.Type(u"ID\r");
  EXPECT_FALSE(App().IsQuiescent());
  // Polled a second time to show that the first poll did not end the command by itself.
  EXPECT_FALSE(App().IsQuiescent());
  // Hands the answer to the waiting prompt from outside, without a poll asking the user for it.
  cad.Respond(UserAction::PickPoint({4, 5, 6}));
  EXPECT_TRUE(App().IsQuiescent());
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{4, 5, 6}));
}

TEST_F(StandinCadTest, EscapeCancelsTheWaitingCommandAndIdStartsAnew) {
  cad.SetAnswerOnIdlePoll(false);
  cad.Type(u"ID\r");
  // Escape takes effect at once, with no Enter after it.
  cad.Type(u"\x1b");
  EXPECT_TRUE(cad.IsQuiescent());
  EXPECT_EQ(cad.Messages().back(), u"*キャンセル*");
  cad.Type(u"ID\r");
  cad.Type(u"\x1bID\r");  // cancels the first and starts another
  EXPECT_FALSE(cad.IsQuiescent());
  // One prompt for each ID started: the cancelled first, the second, and the one begun by the
  // escape and ID typed together.
  EXPECT_EQ(cad.Prompts().size(), 3u);
}

TEST_F(StandinCadTest, CommandLogHoldsInputsPromptsAndAnswers) {
  cad.Type(u"ID\r1,2\r");
  // Inputs are logged without the Enter that ended them, and the second one answers the prompt
  // raised by the first. The missing z of "1,2" becomes 0.
  EXPECT_EQ(cad.Inputs(), (std::vector<std::u16string>{u"ID", u"1,2"}));
  EXPECT_EQ(cad.Prompts(), (std::vector<std::u16string>{u"点を指定:"}));
  EXPECT_EQ(cad.Messages(), (std::vector<std::u16string>{u"X = 1.0000     Y = 2.0000     Z = 0.0000"}));
}

TEST_F(StandinCadTest, BlankEndsAnInputAsEnterDoes) {
  // The last blank matters: it is what submits the coordinates.
  Doc().SendCommand(u"ID 1,2,3 ");
  EXPECT_TRUE(cad.IsQuiescent());
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{1, 2, 3}));
}

TEST_F(StandinCadTest, CarriageReturnWithLineFeedIsOneEnter) {
  // Three answers follow the file name: point, scale and angle. If the line feed counted as a
  // second Enter, an empty input would reach the next prompt and shift the answers after it.
  Doc().SendCommand(u"-INSERT *" + TestDataPath("cad/kelvo_plot.dxf") + u"\r\n0,0,0\r\n1\r\n0\r\n");
  EXPECT_TRUE(cad.IsQuiescent());
  EXPECT_EQ(cad.drawing().EntityCount(), 8u);
  EXPECT_TRUE(cad.Messages().empty());
}

TEST_F(StandinCadTest, CommandNamesIgnoreCaseAndPrefixes) {
  for (const char16_t* name : {u"ID", u"id", u"_ID", u"'id", u"_.Id"}) {
    cad.Type(std::u16string(name) + u" 4,5 ");
    EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{4, 5, 0})) << ToUtf8(name);
    // Put back to the origin so that every spelling has to set (4, 5, 0) itself and cannot pass on
    // the result of the one before.
    cad.drawing().SetPointVariable(u"LASTPOINT", {});
  }
}

TEST_F(StandinCadTest, BackspaceTakesBackATypedCharacter) {
  // "IX" loses its X and becomes "ID"; "4,5" loses its 5 and becomes "4,6".
  cad.Type(u"IX\bD 4,5\b6 ");
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{4, 6, 0}));
}

TEST_F(StandinCadTest, UnknownCommandIsAnErrorOfSendCommandOnly) {
  EXPECT_THROW(Doc().SendCommand(u"FROB\r"), AutomationError);
  EXPECT_TRUE(cad.IsQuiescent());
  // The same unknown name typed by hand throws nothing and is reported as a message instead.
  cad.Type(u"FROB\r");
  EXPECT_EQ(cad.Messages().back(), u"不明なコマンド \"FROB\"。");
  Doc().SendCommand(u"ID\r1,1\r");  // an earlier typed error does not fail a later command
}

TEST_F(StandinCadTest, WindowsAreWhereTheChannelLooks) {
  EXPECT_EQ(channel.FindCadMainWindow(), cad.mainWindow());
  EXPECT_EQ(App().Hwnd(), cad.mainWindow());
  EXPECT_EQ(channel.FindCadTextWindow(), cad.textWindow());
  EXPECT_EQ(channel.textEditWindow(), cad.textEdit());
  EXPECT_EQ(channel.processId(), StandinCad::kDefaultProcessId);
  EXPECT_EQ(windows.WindowText(cad.mainWindow(), 255), u"IJCAD 2023 - [Drawing1.dwg]");
  EXPECT_EQ(windows.WindowText(cad.textWindow(), 255), u"IJCAD テキスト ウィンドウ - Drawing1.dwg");
  EXPECT_EQ(windows.WindowText(cad.commandLineWindow(), 255), u"コマンド ライン");
  ASSERT_TRUE(channel.SendToCommandLine(u"ID\r"));
  // While a docked command line exists, the keystrokes go to its edit and not to the text
  // window's.
  EXPECT_EQ(windows.events().back().window, cad.commandLineEdit());
  EXPECT_FALSE(cad.IsQuiescent());
}

TEST_F(StandinCadTest, TheTextWindowsEditTypesIntoTheSameCommandLine) {
  cad.Quit();
  // Started without a docked command line, the CAD leaves the channel only the text window's edit
  // to type into.
  cad.Start({.dockedCommandLine = false});
  EXPECT_EQ(cad.commandLineEdit(), kNoWindow);
  ASSERT_TRUE(channel.SendToCommandLine(u"ID\r2,3\r"));
  EXPECT_EQ(windows.events().back().window, cad.textEdit());
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{2, 3, 0}));
}

TEST_F(StandinCadTest, AfterQuitTheCadIsGoneAndWhatKelvoHeldFails) {
  // Taken while the CAD runs and kept beyond Quit, to stand for an object a caller still holds.
  CadDocument held = Doc();
  cad.Quit();
  EXPECT_FALSE(IsCadRunning(automation));
  EXPECT_THROW(AttachCad(automation), AutomationError);
  EXPECT_THROW(held.GetVariable(u"DIMSCALE"), AutomationError);
  EXPECT_FALSE(channel.BringCadToFront());
  EXPECT_FALSE(channel.SendToCommandLine(u"\x1b"));
  cad.Start();
  EXPECT_THROW(held.GetVariable(u"DIMSCALE"), AutomationError) << "an object of the closed CAD";
  // A document fetched after the restart works, so callers have to attach again rather than reuse
  // what they held.
  EXPECT_EQ(Doc().GetVariable(u"DIMSCALE").AsReal(), 1.0);
}

TEST_F(StandinCadTest, TwoCadsTypeIntoTheirOwnCommandLines) {
  // The second CAD shares the desktop but has its own automation table, so App() and Doc() still
  // reach the first one.
  StandinAutomation otherTable;
  StandinCad other(windows, otherTable, 8100);
  other.Start();  // in front now
  ASSERT_TRUE(channel.SendToCommandLine(u"ID 7,7 "));
  EXPECT_EQ(other.drawing().PointVariable(u"LASTPOINT"), (Point3{7, 7, 0}));
  // The first CAD keeps its initial origin, which shows that the text reached one command line
  // only.
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{0, 0, 0}));
  EXPECT_EQ(channel.FindCadTextWindow(), other.textWindow());
}

TEST_F(StandinCadTest, ListenersHearPromptsAndDrawingChanges) {
  std::vector<CadEvent::What> events;
  cad.Subscribe([&](const CadEvent& e) { events.push_back(e.what); });
  std::vector<cadmodel::DrawingChange::What> changes;
  cad.drawing().Subscribe([&](const cadmodel::DrawingChange& c) { changes.push_back(c.what); });
  cad.SetAnswerOnIdlePoll(false);
  cad.Type(u"ID\r");
  EXPECT_NE(std::find(events.begin(), events.end(), CadEvent::What::PromptChanged), events.end());
  cad.Type(u"1,1\r");
  // Asking for the point changes nothing in the drawing; storing the answer in LASTPOINT is the
  // single change reported.
  EXPECT_EQ(changes,
            (std::vector<cadmodel::DrawingChange::What>{cadmodel::DrawingChange::What::VariableChanged}));
  Doc().AddText(u"A-1", Variant::RealArray({1, 1, 0}), 2.5);
  EXPECT_EQ(changes.back(), cadmodel::DrawingChange::What::EntityAdded);
}

}  // namespace
}  // namespace kelvo::standin
