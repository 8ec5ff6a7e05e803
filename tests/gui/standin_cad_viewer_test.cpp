// The stand-in CAD's window played by a person: the mouse answers the CAD's prompts while the
// caller (Kelvo, here the automation calls it makes) waits, the view follows both ways, and the
// File menu reads drawings of other programs and refuses broken ones.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <numbers>

#include "base/errors.h"
#include "standin/cad/automation_values.h"
#include "standin/cad/standin_cad.h"
#include "viewers/cad_canvas.h"
#include "viewers/cad_viewer.h"

namespace kelvo::standin {

using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::EntityKind;
using cadmodel::Point3;
namespace {

const QString kData = QStringLiteral(KELVO_TEST_DATA "/viewers/");

// Joins a CAD and its window without Kelvo. A test first queues what the person will do with
// WhenAsked, then makes the automation call that waits for it; the call returns once the queued
// clicks or keys have answered the prompt.
class CadViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cad.Start();
    viewer = std::make_unique<CadViewer>(cad);
    // Texts are collected instead of shown, so a test can check both their wording and how many
    // there were.
    viewer->showMessage = [this](const QString& text) { messages << text; };
    viewer->resize(800, 600);
    viewer->show();
    // 100 drawing units over the canvas's height, centred on (50, 50).
    viewer->SetView({50, 50, 0}, 100);
  }
  // The window goes first, while the CAD it refers to and the list its messages are written to
  // still exist.
  void TearDown() override { viewer.reset(); }

  CadCanvas* canvas() { return viewer->canvas(); }
  // Turns drawing coordinates into a canvas position under the view of the moment. Rounding to a
  // whole pixel shifts the point slightly, which is why tests of clicked coordinates allow a
  // difference of one pixel's width in drawing units.
  QPoint At(double x, double y) { return canvas()->ToScreen({x, y, 0}).toPoint(); }
  AutoObjectPtr Document() { return cad.application()->GetObject(u"ActiveDocument"); }

  // The person acts once the caller waits for the CAD.
  void WhenAsked(std::function<void()> act) {
    // Queued, so the act runs from the event loop while the caller is waiting, not inside the
    // signal's emission. Single-shot, so it answers one prompt only: each waiting call needs its
    // own WhenAsked before it, or nobody answers.
    QObject::connect(viewer.get(), &CadViewer::promptStarted, viewer.get(), std::move(act),
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  }

  // The order of the two points matters, since the horizontal direction decides between a window
  // and a crossing selection. The moves between press and release let the canvas follow the drag
  // as it would a real one.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas(), (from + to) / 2);
    QTest::mouseMove(canvas(), to);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
  }
  void RightClick() { QTest::mouseClick(canvas(), Qt::RightButton, {}, At(50, 50)); }

  // SelectOnScreen on a new selection set, as the harvest calls it; the handles it holds after.
  std::vector<std::u16string> SelectOnScreen(std::vector<Variant> filter = {}) {
    AutoObjectPtr set =
        Document()->GetObject(u"SelectionSets")->Call(u"Add", {Variant::Text(u"ssTemp")}).AsObject();
    // Returns only when the person has ended the selection, so WhenAsked has to come before this
    // helper is called.
    set->Call(u"SelectOnScreen", std::move(filter));
    std::vector<std::u16string> handles;
    const int count = set->Get(u"Count").AsInt();
    for (int i = 0; i < count; ++i)
      handles.push_back(set->Call(u"Item", {Variant::Int(i)}).AsObject()->Get(u"Handle").AsText());
    // The handles are already copied out, and removing the set lets the next call add "ssTemp"
    // anew.
    set->Call(u"Delete");
    return handles;
  }

  // The order of these members matters: the CAD is built on the window system and the automation,
  // and the viewer on the CAD, so each is destroyed before what it uses.
  StandinWindowSystem windows;
  StandinAutomation automation;
  StandinCad cad{windows, automation};
  std::unique_ptr<CadViewer> viewer;
  QStringList messages;
};

using Handles = std::vector<std::u16string>;
using SaveChoice = CadViewer::SaveChoice;

// The box from (5, 5) to (25, 25) holds the point and the circle, which spans 18 to 22, entirely.
// The line starts inside at (15, 15) but ends at (90, 90), so only the crossing selection takes
// it. The circle at (80, 20) lies outside both.
TEST_F(CadViewerTest, LeftToRightIsAWindowRightToLeftACrossingEndedByRightClickOrEnter) {
  Drawing& d = cad.drawing();
  const auto a = d.Add(Entity::Point({10, 10, 0}));
  const auto b = d.Add(Entity::Circle({20, 20, 0}, 2));
  const auto crossing = d.Add(Entity::Line({15, 15, 0}, {90, 90, 0}));
  d.Add(Entity::Circle({80, 20, 0}, 2));

  WhenAsked([&] {
    EXPECT_TRUE(viewer->isAsking());
    EXPECT_EQ(viewer->promptLabel()->text(), QStringLiteral("オブジェクトを選択:"));
    Drag(At(5, 5), At(25, 25));
    RightClick();
  });
  EXPECT_EQ(SelectOnScreen(), (Handles{a, b}));

  WhenAsked([&] {
    Drag(At(25, 25), At(5, 5));
    QTest::keyClick(canvas(), Qt::Key_Return);
  });
  EXPECT_EQ(SelectOnScreen(), (Handles{a, b, crossing}));
  // Ending the selection also ends the prompt, and the label returns to the idle command prompt.
  EXPECT_FALSE(viewer->isAsking());
  EXPECT_EQ(viewer->promptLabel()->text(), QStringLiteral("コマンド:"));
}

TEST_F(CadViewerTest, WindowByTwoClicksPicksAddShiftRemovesAndEscapeSelectsNothing) {
  Drawing& d = cad.drawing();
  d.Add(Entity::Point({10, 10, 0}));
  const auto far = d.Add(Entity::Circle({80, 20, 0}, 2));

  WhenAsked([&] {
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(5, 5));  // beside everything: a first corner
    // The second click closes the window from (5, 5) to (15, 15), which selects the point at (10,
    // 10).
    QTest::mouseMove(canvas(), At(15, 15));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(15, 15));
    // The circle has radius 2 around (80, 20), so x = 82 is on its edge; the pick joins the point
    // already selected.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(82, 20));                 // on the circle
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ShiftModifier, At(10, 10));  // the point leaves again
    RightClick();
  });
  EXPECT_EQ(SelectOnScreen(), (Handles{far}));

  // The drag covers both entities, so the empty result comes from Escape dropping a selection
  // already made.
  WhenAsked([&] {
    Drag(At(0, 0), At(100, 100));
    QTest::keyClick(canvas(), Qt::Key_Escape);
  });
  EXPECT_TRUE(SelectOnScreen().empty());
}

TEST_F(CadViewerTest, TheSelectionFilterKeepsOnlyTexts) {
  Drawing& d = cad.drawing();
  d.Add(Entity::Point({10, 10, 0}));
  const auto text = d.Add(Entity::Text(u"No.1", {12, 12, 0}, 1.5));
  WhenAsked([&] {
    Drag(At(0, 0), At(40, 40));
    RightClick();
  });
  // A filter is two parallel arrays, DXF group codes and the values wanted for them. Code 0 is the
  // entity type, so of the point and the text inside the window only the text remains.
  const Handles selected =
      SelectOnScreen({Variant::Array({Variant::Short(0)}), Variant::Array({Variant::Text(u"TEXT")})});
  EXPECT_EQ(selected, Handles{text});
}

TEST_F(CadViewerTest, GetPointAndGetEntityAreAnsweredByAClick) {
  const auto circle = cad.drawing().Add(Entity::Circle({30, 40, 0}, 5));
  AutoObjectPtr utility = Document()->GetObject(u"Utility");

  WhenAsked([&] {
    EXPECT_EQ(viewer->promptLabel()->text(), QStringLiteral("基点を指示:"));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(60, 70));
  });
  // Blocks until the click queued above has been handled. The empty first argument stands for the
  // optional base point.
  const Point3 p = ToPoint3(utility->Call(u"GetPoint", {Variant(), Variant::Text(u"基点を指示:")}));
  const double pixel = canvas()->WorldPerPixel();
  EXPECT_NEAR(p.x, 60, pixel);
  EXPECT_NEAR(p.y, 70, pixel);

  WhenAsked([&] {
    // The circle around (30, 40) has radius 5, so (70, 70) hits nothing and must not end the
    // prompt, while (35, 40) lies on its edge and does.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(70, 70));  // nothing there: still asked
    EXPECT_TRUE(viewer->isAsking());
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(35, 40));
  });
  // GetEntity hands the entity back through its first argument, so the arguments live in a vector
  // that can be read after Invoke.
  std::vector<Variant> args{Variant(), Variant(), Variant::Text(u"TEXT を選択 : ")};
  utility->Invoke(InvokeKind::Call, u"GetEntity", args);
  EXPECT_EQ(args[0].AsObject()->Get(u"Handle").AsText(), circle);

  // Escape at the prompt reaches the waiting caller as an AutomationError, not as a point.
  WhenAsked([&] { QTest::keyClick(canvas(), Qt::Key_Escape); });
  EXPECT_THROW(utility->Call(u"GetPoint", {Variant(), Variant::Text(u"点:")}), AutomationError);
}

// The two diagonals cross at (50, 50). The click at (51, 50.5) is about 1.1 units away, yet
// LASTPOINT must be exactly the crossing, with no pixel tolerance, because the snap replaces the
// clicked position.
TEST_F(CadViewerTest, TheIdCommandWithIntersectionSnapTakesTheCrossingNearTheClick) {
  cad.drawing().Add(Entity::Line({0, 0, 0}, {100, 100, 0}));
  cad.drawing().Add(Entity::Line({0, 100, 0}, {100, 0, 0}));
  // As Kelvo types it into the command line, then polls whether the CAD is idle.
  cad.Type(u"\x1bID\r");
  // The snap's name is typed as an answer to the point prompt, but it only changes how the next
  // point is taken, so the prompt stays.
  cad.Type(u"_int\r");
  EXPECT_EQ(viewer->promptLabel()->text(), QStringLiteral("点を指定:"));
  // Typing does not wait, so the prompt is still open here; the click is queued for the state poll
  // that follows.
  WhenAsked([&] { QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(51, 50.5)); });
  AutoObjectPtr state = cad.application()->Call(u"GetAcadState").AsObject();
  EXPECT_TRUE(state->Get(u"IsQuiescent").AsBool());
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{50, 50, 0}));
  EXPECT_TRUE(viewer->commandHistory()->toPlainText().contains(QStringLiteral("点を指定: _int")));
}

// No automation call is blocked here, so WhenAsked is not needed: the prompt stays open between
// events, and the test clicks directly.
TEST_F(CadViewerTest, ACommandTypedByThePersonIsAnsweredWithoutAWaitingCaller) {
  viewer->commandInput()->setText(QStringLiteral("ID"));
  QTest::keyClick(viewer->commandInput(), Qt::Key_Return);
  ASSERT_TRUE(cad.waitingPrompt().has_value());
  QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(20, 30));
  EXPECT_TRUE(cad.IsQuiescent());
  const Point3 p = cad.drawing().PointVariable(u"LASTPOINT");
  EXPECT_NEAR(p.x, 20, canvas()->WorldPerPixel());
  EXPECT_NEAR(p.y, 30, canvas()->WorldPerPixel());
}

TEST_F(CadViewerTest, TheViewFollowsZoomCenterAndTheCadFollowsTheMouse) {
  // The second value is the height of the view in drawing units, which the canvas takes over
  // unchanged.
  cad.application()->Call(u"ZoomCenter", {PointVariant({1000, 2000, 0}), Variant::Real(40)});
  EXPECT_EQ(canvas()->viewCenter(), (Point3{1000, 2000, 0}));
  EXPECT_DOUBLE_EQ(canvas()->viewHeight(), 40);

  const QPoint middle = canvas()->rect().center();
  // An angle delta of 120 is one notch of a usual wheel, turned away from the person; it zooms in,
  // so the height falls below 40.
  QWheelEvent wheel(middle, canvas()->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                    false);
  // sendEvent delivers at once, so the CAD's view can be checked on the next line without running
  // the event loop.
  QApplication::sendEvent(canvas(), &wheel);
  EXPECT_LT(cad.viewHeight(), 40);
  EXPECT_EQ(Document()->Call(u"GetVariable", {Variant::Text(u"VIEWSIZE")}).AsReal(), cad.viewHeight());

  // Dragging 50 pixels to the right carries the drawing along, so the centre moves left by 50
  // pixels' worth of drawing units and its height stays the same.
  const Point3 before = cad.viewCenter();
  QTest::mousePress(canvas(), Qt::MiddleButton, {}, middle);
  QTest::mouseMove(canvas(), middle + QPoint(50, 0));
  QTest::mouseRelease(canvas(), Qt::MiddleButton, {}, middle + QPoint(50, 0));
  EXPECT_NEAR(cad.viewCenter().x, before.x - 50 * canvas()->WorldPerPixel(), 1e-9);
  EXPECT_DOUBLE_EQ(cad.viewCenter().y, before.y);
}

TEST_F(CadViewerTest, OpensADrawingOfAnotherProgramAndNamesItInBothTitles) {
  ASSERT_TRUE(viewer->OpenDrawing(kData + QStringLiteral("other_cad_r2000.dxf")));
  const Drawing& d = cad.drawing();
  ASSERT_EQ(d.ByKind(EntityKind::LwPolyline).size(), 1u);
  const Entity& outline = *d.ByKind(EntityKind::LwPolyline)[0];
  EXPECT_TRUE(outline.closed);
  ASSERT_EQ(outline.vertices.size(), 4u);
  // A bulge is the tangent of a quarter of the arc's angle: 0.5 means an arc of about 106 degrees,
  // rising from its chord by half of half the chord's length.
  EXPECT_DOUBLE_EQ(outline.vertices[1].bulge, 0.5);
  EXPECT_EQ(outline.layer, u"外周");
  ASSERT_EQ(d.ByKind(EntityKind::Arc).size(), 1u);
  // DXF gives an arc's angles in degrees and the model holds radians, so 90 becomes pi / 2.
  EXPECT_NEAR(d.ByKind(EntityKind::Arc)[0]->endAngle, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(d.ByKind(EntityKind::Circle).size(), 1u);
  EXPECT_EQ(d.ByKind(EntityKind::Point).size(), 1u);
  ASSERT_EQ(d.ByKind(EntityKind::Text).size(), 2u);
  const Entity& centred = *d.ByKind(EntityKind::Text)[1];
  EXPECT_EQ(centred.text, u"中央");
  // These are DXF's alignment codes for TEXT: horizontal 1 is centred, vertical 2 is middle.
  EXPECT_EQ(centred.horizontal, 1);
  EXPECT_EQ(centred.vertical, 2);
  EXPECT_TRUE(d.HasLayer(u"文字"));

  const std::u16string title = u"IJCAD 2023 - [other_cad_r2000.dxf]";
  EXPECT_EQ(viewer->windowTitle().toStdU16String(), title);
  EXPECT_EQ(windows.WindowText(cad.mainWindow(), 255), title);
  EXPECT_EQ(Document()->Get(u"Name").AsText(), u"other_cad_r2000.dxf");
  // Opened drawings are shown whole: the bulged side reaches out to x = 45.
  EXPECT_NEAR(canvas()->viewCenter().x, 22.5, 0.01);
  EXPECT_NEAR(canvas()->viewCenter().y, 10, 0.01);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CadViewerTest, ABrokenFileShowsWhyAndLeavesTheDrawingAsItWas) {
  // A good drawing is opened first, so that "unchanged" means keeping real entities and a real
  // title, not staying empty.
  ASSERT_TRUE(viewer->OpenDrawing(kData + QStringLiteral("other_cad_r2000.dxf")));
  // A copy, since a reference would follow any change and compare the drawing with itself.
  const std::deque<Entity> before = cad.drawing().entities();
  const QString title = viewer->windowTitle();
  for (const QString& name : {QStringLiteral("broken_truncated.dxf"), QStringLiteral("not_a_drawing.dxf"),
                              QStringLiteral("missing.dxf")}) {
    messages.clear();
    EXPECT_FALSE(viewer->OpenDrawing(kData + name)) << name.toStdString();
    ASSERT_EQ(messages.size(), 1) << name.toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("図面を開けません: "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(name)) << messages[0].toStdString();
    EXPECT_EQ(cad.drawing().entities(), before);
    EXPECT_EQ(viewer->windowTitle(), title);
  }
}

// "開く" and "新規作成" replace the drawing, so a changed one is offered for saving first, as
// closing the window offers it: a cancel keeps it, a "no" lets it go.
TEST_F(CadViewerTest, OpenAndNewAskBeforeAChangedDrawingGoes) {
  QAction* open = nullptr;
  QAction* create = nullptr;
  // The actions are found by their full menu texts, mnemonic included; a changed wording leaves a
  // null pointer, which the assertions below report.
  for (QAction* a : viewer->findChildren<QAction*>()) {
    if (a->text() == QStringLiteral("開く(&O)...")) open = a;
    if (a->text() == QStringLiteral("新規作成(&N)")) create = a;
  }
  ASSERT_NE(open, nullptr);
  ASSERT_NE(create, nullptr);
  const QString other = kData + QStringLiteral("other_cad_r2000.dxf");
  int opened = 0;
  // Takes the place of the file dialog and counts its calls, so the test can tell whether the
  // question about saving came first.
  viewer->askOpenPath = [&] {
    ++opened;
    return other;
  };
  QStringList questions;
  SaveChoice answer = SaveChoice::Cancel;
  // The answer is captured by reference, so assigning to it later changes what the next question
  // gets.
  viewer->askToSave = [&](const QString& question) {
    questions << question;
    return answer;
  };

  cad.drawing().Add(Entity::Point({10, 10, 0}));
  ASSERT_TRUE(viewer->isModified());
  const std::deque<Entity> changed = cad.drawing().entities();
  for (QAction* action : {open, create}) {
    SCOPED_TRACE(action->text().toStdString());
    questions.clear();
    // trigger() runs the whole action before it returns, so question, drawing and modified flag
    // can be checked at once.
    action->trigger();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(cad.drawing().entities(), changed);
    EXPECT_TRUE(viewer->isModified());
  }
  EXPECT_EQ(opened, 0);  // cancelled before the file was asked for

  // Discarding lets the opening go on to the file. The drawing just read counts as unmodified,
  // which is what lets the new drawing below start without a question.
  answer = SaveChoice::Discard;
  open->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("IJCAD 2023 - [other_cad_r2000.dxf]"));
  EXPECT_FALSE(viewer->isModified());

  // An unchanged drawing goes without a question.
  questions.clear();
  create->trigger();
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_TRUE(cad.drawing().entities().empty());
}

TEST_F(CadViewerTest, SavesAsDxfR12InCodePage932AndOpensItAgain) {
  ASSERT_TRUE(viewer->OpenDrawing(QStringLiteral(KELVO_SOURCE_DIR "/data/samples/site.dxf")));
  const std::deque<Entity> before = cad.drawing().entities();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("保存.dxf"));
  ASSERT_TRUE(viewer->SaveDrawing(path));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("IJCAD 2023 - [保存.dxf]"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // AC1009 is the version mark that DXF files of release 12 carry in their header.
  EXPECT_TRUE(bytes.contains("AC1009"));
  EXPECT_TRUE(bytes.contains("\x8e\x52\x93\x63\x91\xbe\x98\x59"));  // 山田太郎 in code page 932

  viewer->NewDrawing();
  EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("IJCAD 2023 - [Drawing2.dwg]"));
  ASSERT_TRUE(viewer->OpenDrawing(path));
  // Must hold before the loop, which uses one index for both lists. Comparing by position also
  // requires the entities to keep their order through saving and reading.
  ASSERT_EQ(cad.drawing().EntityCount(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(cad.drawing().entities()[i].kind, before[i].kind);
    EXPECT_EQ(cad.drawing().entities()[i].layer, before[i].layer);
    EXPECT_EQ(cad.drawing().entities()[i].text, before[i].text);
  }

  // The folder does not exist, so saving fails. The list was not cleared in this test, so a size
  // of one also shows that the earlier opening and saving told nothing.
  EXPECT_FALSE(viewer->SaveDrawing(dir.filePath(QStringLiteral("no/such/folder/x.dxf"))));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("図面を保存できません: ")));
}

TEST_F(CadViewerTest, PaintsEveryKindOfEntity) {
  ASSERT_TRUE(viewer->OpenDrawing(QStringLiteral(KELVO_SOURCE_DIR "/data/samples/site.dxf")));
  // The second argument is the half major axis as a vector and the third the ratio of the axes, so
  // this ellipse is 10 wide and 5 high.
  cad.drawing().Add(Entity::Ellipse({-34550, 12360, 0}, {5, 0, 0}, 0.5));
  const QImage image = canvas()->grab().toImage();
  // The corner pixel serves as the background colour, so nothing may be drawn there.
  const QRgb background = image.pixel(0, 0);
  int drawn = 0;
  // Every second pixel of every second row is looked at, a quarter of the picture, and more than
  // 200 of these must differ from the background.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) drawn += image.pixel(x, y) != background;
  EXPECT_GT(drawn, 200);
}

}  // namespace
}  // namespace kelvo::standin
