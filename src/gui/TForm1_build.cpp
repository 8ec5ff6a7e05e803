// The window's construction: every control with its name, caption, hint, range and created
// state, placed by pixel in the window's fixed client area; and every signal connection.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/TForm1.h"
#include "gui/handler_guard.h"
#include "gui/mouse_down_filter.h"
#include "gui/window_fonts.h"

namespace kelvo {
namespace {

// The layout is in absolute pixels against this width: full-width controls start at x = 3 and are
// 382 wide, so they end at 385. A new width moves nothing by itself; the coordinates in
// BuildControls have to be changed along with it.
constexpr int kClientWidth = 391;
constexpr int kClientHeight = 464;
// Rows of edits are stacked with this height in mind: a step of 20 in the Excel group leaves 1
// pixel between edits, and a step of 22 on the drawing settings page leaves 3. A taller edit would
// run into the next row.
constexpr int kEditHeight = 19;

// Changes one metric of the application's style and hands every other question to the base style,
// so the tabs keep the look of the rest of the window.
class NarrowTabsStyle : public QProxyStyle {
 public:
  // The base style is made anew from the name of the application's style. Passing the
  // application's own style object would give its ownership to the proxy, which would then delete
  // it. QWidget::setStyle takes no ownership either, so the parent set here is what frees this
  // object.
  explicit NarrowTabsStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) { setParent(owner); }
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // This is the whole horizontal extra of a tab beside its contents, not the extra per side, so
    // a tab comes out as wide as its text plus 8 pixels.
    if (metric == PM_TabBarTabHSpace) return 8;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Hands back the same pointer with its own type, so that creating, naming and placing a control
// fit in one expression. The name is read as Latin-1, so it must not hold Japanese text, unlike
// the captions.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Placed with its natural size, or the given one.
template <class W>
W* Place(W* widget, int x, int y, int width = -1, int height = -1) {
  // A negative width asks for the natural size, which is measured now, from the text and font the
  // widget has at this moment. A longer caption set later does not widen the control, so the
  // caption has to be in place before this call.
  if (width < 0) {
    widget->adjustSize();
    widget->move(x, y);
  } else {
    // With a width but no height, the height still comes from the size hint. In this branch the
    // text has no influence on the width, and a caption that is too long is cut off.
    widget->setGeometry(x, y, width, height < 0 ? widget->sizeHint().height() : height);
  }
  return widget;
}

// The name may be null: the row labels made in the loops of the drawing settings page have no
// member and no object name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return Place(label, x, y);
}

// The created state is set before ConnectHandlers runs. The handlers there listen to clicked,
// which setChecked does not emit, so changing a box from code does not run them either.
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, bool checked, int x, int y) {
  auto* box = Named(new QCheckBox(text, parent), name);
  box->setChecked(checked);
  return Place(box, x, y);
}

// The text is given at creation, before textChanged is connected to anything, so the initial value
// of an edit starts no handler.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int width) {
  auto* edit = Named(new QLineEdit(text, parent), name);
  return Place(edit, x, y, width, kEditHeight);
}

// The caption also serves as the name of the operation in an error message, since ConnectHandlers
// passes it to RunHandler. Changing the text here changes that message too.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& hint, int x,
                        int y, int width, int height = 23) {
  auto* button = Named(new QPushButton(text, parent), name);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  return Place(button, x, y, width, height);
}

// Without a focus policy the button stays out of the Tab order, and a click on it leaves the
// keyboard focus in the grid or edit that had it.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& text, int x, int y,
                             int width) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(text);
  button->setFocusPolicy(Qt::NoFocus);
  return Place(button, x, y, width, 23);
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, int x, int y, int width,
                     int height) {
  return Place(Named(new QGroupBox(title, parent), name), x, y, width, height);
}

// An edit that shows an up-down's position, with the up-down beside it.
UpDown* MakeUpDown(QWidget* parent, const char* name, Qt::Orientation orientation, int minimum, int maximum,
                   int position, QLineEdit* buddy, int x, int y) {
  auto* upDown = Named(new UpDown(orientation, minimum, maximum, position, parent), name);
  // Only the width depends on the orientation: 15 pixels with the arrows one above the other, 32
  // with them side by side. The height is that of an edit, so the pair lines up when both get the
  // same y.
  const bool vertical = orientation == Qt::Vertical;
  Place(upDown, x, y, vertical ? 15 : 32, kEditHeight);
  upDown->setBuddy(buddy);
  return upDown;
}

// A column letter edit ("A" + position), read-only, with its hidden position edit and up-down.
UpDown* MakeColumnPicker(QWidget* parent, QLineEdit*& letter, const char* letterName, QLineEdit*& hidden,
                         const char* hiddenName, const char* upDownName, int position, int x, int y) {
  // The letter is 'A' plus the position, so 0 gives "A" and 3 gives "D"; the range of 0 to 25 set
  // below keeps it within "A" to "Z". Both edits are returned through the reference parameters,
  // which are members of the form. The up-down's buddy is the hidden edit, not this one, so the
  // letter here is just the created one.
  letter = MakeEdit(parent, letterName, QString(QChar(u'A' + position)), x, y, 28);
  letter->setReadOnly(true);
  letter->setAlignment(Qt::AlignCenter);
  // The hidden edit lies at the same place as the letter. Because it is hidden explicitly, it
  // stays so when the window shows its children.
  hidden = MakeEdit(parent, hiddenName, {}, x, y, 28);
  hidden->hide();
  return MakeUpDown(parent, upDownName, Qt::Vertical, 0, 25, position, hidden, x + 28, y);
}

// The column width applies to all columns alike. In a grid 382 wide, 4 columns of 87 and 6 columns
// of 58 both take 348 pixels, which leaves 34 for the frame and a scroll bar.
StringGrid* MakeGrid(QWidget* parent, const char* name, int colCount, int columnWidth, int x, int y,
                     int width, int height) {
  auto* grid = Named(new StringGrid(5, colCount, parent), name);
  grid->setFont(GridFont());
  grid->setDefaultColumnWidth(columnWidth);
  grid->setGeometry(x, y, width, height);
  return grid;
}

// The bars are placed at y = 395, 3 pixels below grids that end at 392 (244 + 148 on the main
// page, 52 + 340 on the TEXT page). With a height of 12 they end at 407, about level with the SIMA
// grids, which end at 408.
QProgressBar* MakeProgress(QWidget* parent, const char* name, int x, int y, int width) {
  auto* bar = Named(new QProgressBar(parent), name);
  bar->setTextVisible(false);
  bar->setValue(0);
  return Place(bar, x, y, width, 12);
}

// A caption of "-" makes a separator. It is an action like the others and gets its name as well,
// but no handler is connected to it.
QAction* MakeItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

// Must run before ConnectHandlers, which uses the pointers set here without checking them. Within
// it the order matters too: the font comes before any control is measured, a page before its
// controls, and a group before its contents, whose coordinates count from the group's corner.
void TForm1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ZIvud23_Kelvo 2023.2.10  for IJCAD 2023 STD"));
  // CustomizeWindowHint drops the default title bar buttons, so what is listed here is what the
  // window gets: minimize and close, but no maximize, which fits its fixed size. The stay-on-top
  // flag keeps it visible while the user points at things in the CAD window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Children inherit this font, and Place measures labels and check boxes as they are made. Set
  // later, the font would still reach them, but their sizes would be those of the old font.
  setFont(WindowFont());
  // The height includes the status bar, so the pages get what remains after it and the tab row.
  setFixedSize(kClientWidth, kClientHeight);

  auto* client = new QWidget(this);
  setCentralWidget(client);
  PageControl1 = Named(new QTabWidget(client), "PageControl1");
  // The six tabs fit side by side in the narrow window only with tighter tabs than the style's.
  PageControl1->tabBar()->setStyle(new NarrowTabsStyle(PageControl1));
  auto* fill = new QVBoxLayout(client);  // PageControl1 fills the client area above the status bar
  // The default margins of a layout would narrow the tab widget and cut off the controls that end
  // at x = 385.
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(PageControl1);
  // The page is made without a parent and passes to the tab widget in addTab. The order of these
  // calls is the order of the tabs and so their index.
  const auto addTab = [this](const char* name, const QString& caption) {
    auto* page = Named(new QWidget, name);
    PageControl1->addTab(page, caption);
    return page;
  };
  TabSheet1 = addTab("TabSheet1", QStringLiteral(" メイン "));
  TabSheet2 = addTab("TabSheet2", QStringLiteral(" 作図設定 "));
  TabSheet3 = addTab("TabSheet3", QStringLiteral(" 取得, ID 設定 "));
  TabSheet4 = addTab("TabSheet4", QStringLiteral(" TEXT "));
  TabSheet5 = addTab("TabSheet5", QStringLiteral(" SIMA/R "));
  TabSheet6 = addTab("TabSheet6", QStringLiteral(" SIMA/W "));
  // These two pages come after the six above, whose indexes therefore stay 0 to 5. BuildAreaTab
  // also sets TabSheet7, which ConnectAreaHandlers needs.
  BuildAreaTab();
  BuildGeoTab();

  // The status bar: one simple panel under the tabs.
  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  setStatusBar(status);
  StatusBar1 = Named(new QLabel(status), "StatusBar1");
  // The stretch of 1 gives the text all the room that is left. The note and the progress bar are
  // permanent widgets at the right; both start hidden and take no room until they are shown.
  status->addWidget(StatusBar1, 1);
  HarvestNote = Named(new QLabel(status), "HarvestNote");
  status->addPermanentWidget(HarvestNote);
  HarvestNote->hide();
  TransferProgressBar = Named(new QProgressBar(status), "TransferProgressBar");
  TransferProgressBar->setTextVisible(false);
  TransferProgressBar->setFixedWidth(90);
  TransferProgressBar->setVisible(false);
  status->addPermanentWidget(TransferProgressBar);

  // --- " メイン " ---
  QWidget* t = TabSheet1;
  GroupBox1 = MakeGroup(t, "GroupBox1", QStringLiteral("Excel"), 3, 2, 112, 122);
  Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("測点名"), 8, 20);
  // The four pickers start at columns A, B, C and D. Each edit ends at 64 + 28 = 92 and its
  // up-down at 107, inside the group's width of 112.
  UpDown1 = MakeColumnPicker(GroupBox1, Edit3, "Edit3", Edit22, "Edit22", "UpDown1", 0, 64, 17);
  Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("X座標"), 8, 40);
  UpDown2 = MakeColumnPicker(GroupBox1, Edit4, "Edit4", Edit23, "Edit23", "UpDown2", 1, 64, 37);
  Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("Y座標"), 8, 60);
  UpDown3 = MakeColumnPicker(GroupBox1, Edit5, "Edit5", Edit24, "Edit24", "UpDown3", 2, 64, 57);
  CheckBox8 = MakeCheck(GroupBox1, "CheckBox8", QStringLiteral("Z座標"), false, 5, 78);
  CheckBox8->setToolTip(QStringLiteral("描画時の2D, 3D と兼用"));
  UpDown5 = MakeColumnPicker(GroupBox1, Edit21, "Edit21", Edit25, "Edit25", "UpDown5", 3, 64, 77);
  Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("開始行"), 8, 100);
  Edit6 = MakeEdit(GroupBox1, "Edit6", {}, 46, 97, 46);
  Edit6->setReadOnly(true);
  // The start row runs from 1 to 10000. Its edit is read-only, so the user can change it only
  // through the arrows, which keep it in that range.
  UpDown4 = MakeUpDown(GroupBox1, "UpDown4", Qt::Vertical, 1, 10000, 1, Edit6, 92, 97);

  // Its right edge at 385, as every page's right-hand controls: the Windows style leaves a page
  // of 385 pixels inside the tab frame, Fusion one of 387.
  GroupBox8 = MakeGroup(t, "GroupBox8", QStringLiteral("CAD 描画"), 118, 2, 267, 98);
  CheckBox21 = MakeCheck(GroupBox8, "CheckBox21", QStringLiteral("POLYLINE"), false, 6, 17);
  CheckBox5 = MakeCheck(GroupBox8, "CheckBox5", QStringLiteral("閉鎖"), true, 90, 17);
  CheckBox7 = MakeCheck(GroupBox8, "CheckBox7", QStringLiteral("2点目以降座標順"), false, 142, 17);
  Label5 = MakeLabel(GroupBox8, "Label5", QStringLiteral("区切文字"), 24, 39);
  Edit7 = MakeEdit(GroupBox8, "Edit7", QStringLiteral("-"), 78, 36, 24);
  Edit7->setAlignment(Qt::AlignCenter);
  Label21 = MakeLabel(GroupBox8, "Label21", QStringLiteral("(1文字)"), 106, 39);
  CheckBox22 = MakeCheck(GroupBox8, "CheckBox22", QStringLiteral("POINT"), false, 6, 57);
  CheckBox26 = MakeCheck(GroupBox8, "CheckBox26", QStringLiteral("CIRCLE"), false, 84, 57);
  CheckBox23 = MakeCheck(GroupBox8, "CheckBox23", QStringLiteral("測点名"), false, 164, 57);
  // This caption opens a bracket that the next box closes: side by side they read as one phrase,
  // "座標値（Z値のみ）". Moving or renaming one of them breaks the text of the other.
  CheckBox4 = MakeCheck(GroupBox8, "CheckBox4", QStringLiteral("座標値（"), true, 6, 76);
  CheckBox11 = MakeCheck(GroupBox8, "CheckBox11", QStringLiteral("Z値のみ）"), false, 84, 76);
  LotCheckBox = MakeCheck(GroupBox8, "LotCheckBox", QStringLiteral("画地"), false, 164, 76);
  LotCheckBox->setToolTip(QStringLiteral("面積タブで選んだ画地を、閉じたポリラインと中心の画地名で描画"));

  Button12 = MakeButton(t, "Button12", QStringLiteral("ID (INT)"),
                        QStringLiteral("CAD で座標を指示し、リストに追加 (右クリックで INT 反転)"), 118, 102,
                        66, 22);
  Edit33 = MakeEdit(t, "Edit33", QStringLiteral("A-1"), 187, 103, 56);
  {
    // Font and palette are copied, changed and set again, because the getters give read-only
    // access. The size is in pixels, like the layout, so that the bold text still fits the edit's
    // height of 19.
    QFont emphasis = Edit33->font();
    emphasis.setPixelSize(13);
    emphasis.setBold(true);
    Edit33->setFont(emphasis);
    QPalette red = Edit33->palette();
    red.setColor(QPalette::Text, Qt::red);
    Edit33->setPalette(red);
  }
  CheckBox19 = MakeCheck(t, "CheckBox19", QStringLiteral(" ID で測点名プロット"), false, 248, 105);

  GroupBox2 = MakeGroup(t, "GroupBox2", QStringLiteral("リスト表示"), 3, 126, 382, 38);
  CheckBox1 = MakeCheck(GroupBox2, "CheckBox1", QStringLiteral("POLYLINE"), false, 4, 16);
  CheckBox2 = MakeCheck(GroupBox2, "CheckBox2", QStringLiteral("POINT"), true, 88, 16);
  CheckBox6 = MakeCheck(GroupBox2, "CheckBox6", QStringLiteral("CIRCLE"), true, 153, 16);
  CheckBox3 = MakeCheck(GroupBox2, "CheckBox3", QStringLiteral("測点名検索"), true, 223, 16);
  CheckBox27 = MakeCheck(GroupBox2, "CheckBox27", QStringLiteral("TEXT"), false, 310, 16);
  // Disabling the group greys out its five check boxes together, while each keeps its checked
  // state for the moment the group is enabled.
  GroupBox2->setEnabled(false);
  UCS = MakeCheck(t, "UCS", QStringLiteral("UCS"), false, 298, 195);

  // Four buttons of 94 at a step of 96 (x = 3, 99, 195, 291) leave gaps of 2 and end at 385. The
  // UCS box takes the fourth place of the second row, where there is no button.
  const int buttonWidth = 94;
  Button1 = MakeButton(t, "Button1", QStringLiteral("Exceｌから"),
                       QStringLiteral("Excel から座標リストを取得"), 3, 168, buttonWidth);
  Button5 = MakeButton(t, "Button5", QStringLiteral("Excelへ"),
                       QStringLiteral("現在の座標リストを Excel に転送"), 99, 168, buttonWidth);
  Button3 = MakeButton(t, "Button3", QStringLiteral("XY 作表"), QStringLiteral("X, Y で座標リストを作表"),
                       195, 168, buttonWidth);
  Button8 = MakeButton(t, "Button8", QStringLiteral("YX 作表"), QStringLiteral("Y, X で座標リストを作表"),
                       291, 168, buttonWidth);
  Button4 = MakeButton(t, "Button4", QStringLiteral("CADから"),
                       QStringLiteral("CAD から図形を取得し、チェックした図形の座標をリストに追加"), 3, 193,
                       buttonWidth);
  Button2 = MakeButton(t, "Button2", QStringLiteral("CADへ"),
                       QStringLiteral("座標リストをチェックした図形でCADへプロット"), 99, 193, buttonWidth);
  Button13 = MakeButton(t, "Button13", QStringLiteral("CADへ (Z=0)"),
                        QStringLiteral("CAD にプロット（Z値=0)"), 195, 193, buttonWidth);

  Label30 = MakeLabel(t, "Label30", QStringLiteral("プロット範囲"), 4, 224);
  // This range is not just for plotting: ShowParcelArea, AreaTableButtonClick and
  // AddLotButtonClick read it too, to choose the corners of a parcel or of a new lot.
  Edit31 = MakeEdit(t, "Edit31", {}, 70, 221, 90);
  Label29 = MakeLabel(t, "Label29", QStringLiteral("(ex: 1-3, 5, 7, 9-)"), 164, 224);
  CheckBox18 = MakeCheck(t, "CheckBox18", QStringLiteral("常にPAN"), false, 262, 222);
  SpeedButton3 = MakeSpeedButton(t, "SpeedButton3", QStringLiteral("PAN"), 340, 218, 45);

  StringGrid1 = MakeGrid(t, "StringGrid1", 4, 71, 3, 244, 382, 148);
  // No horizontal bar is needed, since four columns of 71 take 284 pixels and the fixed resize
  // mode below keeps the user from widening them. The vertical bar is permanent so that the room
  // for the columns does not change when the list outgrows the view.
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->setEditable(true);
  StringGrid1->setColumnsMovable(true);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ProgressBar1 = MakeProgress(t, "ProgressBar1", 3, 395, 382);

  // --- " 作図設定 " ---
  t = TabSheet2;
  GroupBox4 = MakeGroup(t, "GroupBox4", QStringLiteral("作成画層"), 3, 4, 186, 176);
  // Each entry holds a reference to a member pointer, so the loop below can fill in the member
  // even though the table is const. The pointers are not yet set when the table is made and must
  // not be read from it before that.
  const struct {
    QLineEdit*& edit;
    const char* name;
    const char* label;
    const char* text;
  } layers[] = {
      {Edit2, "Edit2", "PLINE", "KELVO_PLINE"},      {Edit8, "Edit8", "POINT", "KELVO_POINT"},
      {Edit18, "Edit18", "CIRCLE", "KELVO_CIRCLE"},  {Edit9, "Edit9", "測点名", "KELVO_TEXTPT"},
      {Edit10, "Edit10", "座標値", "KELVO_TEXTXY"},  {Edit11, "Edit11", "表枠", "KELVO_TBLLINE"},
      {Edit12, "Edit12", "表文字", "KELVO_TBLTEXT"},
  };
  int y = 20;
  // Seven rows at a step of 22 run from y = 20 to 152; the last edit ends at 171, inside the
  // group's 176. An eighth row would need a taller group. The label sits 3 pixels lower than the
  // edit to bring their texts level.
  for (const auto& l : layers) {
    MakeLabel(GroupBox4, nullptr, QString::fromUtf8(l.label), 8, y + 3);
    l.edit = MakeEdit(GroupBox4, l.name, QString::fromUtf8(l.text), 56, y, 122);
    y += 22;
  }

  GroupBox3 = MakeGroup(t, "GroupBox3", QStringLiteral("作成文字、表ｻｲｽﾞ"), 193, 4, 192, 224);
  const struct {
    QLineEdit*& edit;
    const char* name;
    const char* label;
    const char* text;
  } sizes[] = {
      {Edit1, "Edit1", "測点名", "2.5"},         {Edit13, "Edit13", "座標値", "1.8"},
      {Edit14, "Edit14", "表文字", "2.5"},       {Edit15, "Edit15", "一行高さ", "5.0"},
      {Edit16, "Edit16", "列幅(測点）", "25.0"}, {Edit17, "Edit17", "列幅（座標値）", "30.0"},
      {Edit19, "Edit19", "半径", "5.0"},         {Edit20, "Edit20", "作表 少数桁数", "3"},
  };
  y = 20;
  // After eight rows y stands at 20 + 8 × 22 = 196, and the row for the table's coordinate values
  // below is placed from it. Adding an entry moves that row down by 22, so the group's height of
  // 224 has to grow with it.
  for (const auto& s : sizes) {
    MakeLabel(GroupBox3, nullptr, QString::fromUtf8(s.label), 8, y + 3);
    s.edit = MakeEdit(GroupBox3, s.name, QString::fromUtf8(s.text), 110, y, 70);
    y += 22;
  }
  Label26 = MakeLabel(GroupBox3, "Label26", QStringLiteral("作表の座標値"), 8, y + 4);
  CheckBox9 = MakeCheck(GroupBox3, "CheckBox9", QStringLiteral("1/1000"), false, 110, y + 2);
  CheckBox24 = MakeCheck(t, "CheckBox24", QStringLiteral("上記数値を DIMSCALE 倍"), true, 198, 234);

  // --- " 取得, ID 設定 " ---
  t = TabSheet3;
  Label24 = MakeLabel(t, "Label24", QStringLiteral("CAD から座標取得時の少数桁数"), 8, 14);
  Edit27 = MakeEdit(t, "Edit27", {}, 200, 11, 30);
  Edit27->setReadOnly(true);
  // The read-only edit is created empty because its text comes from the up-down: a number of
  // decimals from 0 to 8, starting at 3. UpDown7 in the ID group has the same range but starts at
  // 0.
  UpDown6 = MakeUpDown(t, "UpDown6", Qt::Horizontal, 0, 8, 3, Edit27, 232, 11);
  Label25 = MakeLabel(t, "Label25", QStringLiteral("測点名検索範囲"), 8, 40);
  Edit28 = MakeEdit(t, "Edit28", QStringLiteral("5.0"), 200, 37, 50);
  CheckBox25 = MakeCheck(t, "CheckBox25", QStringLiteral("DIMSCALE 倍"), true, 258, 38);
  CheckBox10 = MakeCheck(t, "CheckBox10", QStringLiteral("測点名検索画層"), false, 6, 65);
  Edit29 = MakeEdit(t, "Edit29", {}, 124, 64, 150);
  SpeedButton2 = MakeSpeedButton(t, "SpeedButton2", QStringLiteral("画層取得"), 280, 62, 70);

  GroupBox7 = MakeGroup(t, "GroupBox7", QStringLiteral("ID"), 3, 96, 382, 100);
  Label31 = MakeLabel(GroupBox7, "Label31", QStringLiteral("CAD から取得時の少数桁数"), 8, 22);
  Edit32 = MakeEdit(GroupBox7, "Edit32", {}, 197, 19, 30);
  Edit32->setReadOnly(true);
  UpDown7 = MakeUpDown(GroupBox7, "UpDown7", Qt::Vertical, 0, 8, 0, Edit32, 227, 19);
  Label33 = MakeLabel(GroupBox7, "Label33", QStringLiteral("測点名プロットの文字サイズ"), 8, 48);
  Edit34 = MakeEdit(GroupBox7, "Edit34", QStringLiteral("2.5"), 197, 45, 50);
  CheckBox20 = MakeCheck(GroupBox7, "CheckBox20", QStringLiteral("DIMSCALE 倍"), true, 255, 46);
  CheckBox16 =
      MakeCheck(GroupBox7, "CheckBox16",
                QStringLiteral("交点 ( INT ) オプション ( [ ID ] ボタンの右クリックでも反転）"), true, 6, 72);

  GroupBox5 = MakeGroup(t, "GroupBox5", QString(), 3, 202, 382, 40);
  Label22 = MakeLabel(GroupBox5, "Label22", QStringLiteral("DXFファイル作成待ち"), 8, 14);
  Edit26 = MakeEdit(GroupBox5, "Edit26", QStringLiteral("500"), 140, 11, 50);
  Label23 = MakeLabel(GroupBox5, "Label23", QStringLiteral("(msec)"), 196, 14);
  // The list type is written out because a label and an edit have different pointer types, from
  // which none could be deduced. The edit keeps its text while disabled; the user just cannot
  // change it.
  for (QWidget* w : std::initializer_list<QWidget*>{Label22, Edit26, Label23}) w->setEnabled(false);

  // --- " TEXT " ---
  t = TabSheet4;
  Button6 = MakeButton(t, "Button6", QStringLiteral("TEXT 取得"), {}, 3, 4, 90, 25);
  Button7 = MakeButton(t, "Button7", QStringLiteral("Excelへ"), {}, 97, 4, 90, 25);
  CheckBox17 = MakeCheck(t, "CheckBox17", QStringLiteral("常にPAN"), false, 230, 8);
  SpeedButton1 = MakeSpeedButton(t, "SpeedButton1", QStringLiteral("PAN"), 308, 5, 50);
  Label32 = MakeLabel(t, "Label32", QStringLiteral("↓項目名クリックでソート"), 4, 36);
  StringGrid2 = MakeGrid(t, "StringGrid2", 4, 87, 3, 52, 382, 340);
  StringGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ProgressBar2 = MakeProgress(t, "ProgressBar2", 3, 395, 382);

  // --- " SIMA/R " ---
  t = TabSheet5;
  Button9 = MakeButton(t, "Button9", QStringLiteral("読み込み"), {}, 3, 4, 90, 25);
  // This box and the next share one handler, CheckBox13Click. Both start checked, unlike the two
  // boxes on the SIMA/W page, which share CheckBox14Click.
  CheckBox13 = MakeCheck(t, "CheckBox13", QStringLiteral("×1000"), true, 104, 8);
  CheckBox12 = MakeCheck(t, "CheckBox12", QStringLiteral("X-Y 反転"), true, 180, 8);
  Label27 = MakeLabel(t, "Label27", QStringLiteral("(メインへ転記)"), 264, 10);
  StringGrid3 = MakeGrid(t, "StringGrid3", 6, 58, 3, 34, 382, 374);
  StringGrid3->setColumnsMovable(true);

  // --- " SIMA/W " ---
  t = TabSheet6;
  Button10 = MakeButton(t, "Button10", QStringLiteral("データ作成"), {}, 3, 4, 90, 25);
  CheckBox14 = MakeCheck(t, "CheckBox14", QStringLiteral("1/1000"), false, 104, 8);
  CheckBox15 = MakeCheck(t, "CheckBox15", QStringLiteral("X-Y 反転"), false, 180, 8);
  Label28 = MakeLabel(t, "Label28", QStringLiteral("測点名："), 4, 39);
  Edit30 = MakeEdit(t, "Edit30", {}, 56, 36, 80);
  Button11 = MakeButton(t, "Button11", QStringLiteral("保存"), {}, 146, 34, 70, 25);
  StringGrid4 = MakeGrid(t, "StringGrid4", 6, 58, 3, 64, 382, 344);
  // Like the point list, this grid is made editable; the TEXT and SIMA/R grids get no such call
  // here.
  StringGrid4->setEditable(true);

  // --- the point list's context menu ---
  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  N1 = MakeItem(PopupMenu1, "N1", QStringLiteral("選択範囲をコピー"));
  N2 = MakeItem(PopupMenu1, "N2", QStringLiteral("すべてコピー"));
  N3 = MakeItem(PopupMenu1, "N3", QStringLiteral("-"));
  N4 = MakeItem(PopupMenu1, "N4", QStringLiteral("現在セルから貼り付け（ペースト）"));
  N5 = MakeItem(PopupMenu1, "N5", QStringLiteral("先頭セルから貼り付け（ペースト）"));
  N6 = MakeItem(PopupMenu1, "N6", QStringLiteral("-"));
  N8 = MakeItem(PopupMenu1, "N8", QStringLiteral("選択範囲をクリア"));
  N7 = MakeItem(PopupMenu1, "N7", QStringLiteral("表示データをすべてクリア"));
  N17 = MakeItem(PopupMenu1, "N17", QStringLiteral("内部データをすべてクリア"));
  N9 = MakeItem(PopupMenu1, "N9", QStringLiteral("-"));
  N10 = MakeItem(PopupMenu1, "N10", QStringLiteral("測点名でソート"));
  N15 = MakeItem(PopupMenu1, "N15", QStringLiteral("測点名の番号のみでソート"));
  N14 = MakeItem(PopupMenu1, "N14", QStringLiteral("-"));
  N13 = MakeItem(PopupMenu1, "N13", QStringLiteral("同じ行データを整理"));
  N11 = MakeItem(PopupMenu1, "N11", QStringLiteral("-"));
  N12 = MakeItem(PopupMenu1, "N12", QStringLiteral("バージョン情報"));
  // With this policy a right click emits customContextMenuRequested instead of opening a menu by
  // itself; ConnectHandlers answers it with PopupMenu1. The position arrives in viewport
  // coordinates, which is why it is mapped through the viewport there.
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Runs after BuildControls, when all tabs exist. Adding the first tab emits currentChanged, which
// would otherwise reach the handlers of a half-built window.
void TForm1::ConnectHandlers() {
  // Every handler runs guarded: an error that escapes it is shown, and the window stays usable.
  // Named after its control, for the message of an operation that runs out of memory.
  const auto guarded = [this](auto handler, const QString& name = {}) {
    // Handler and name are copied into the returned function, so it outlives the local tables
    // below. It takes no arguments, and Qt drops those of the signal, such as the checked state of
    // clicked. The name is the caption at connection time; a caption changed later does not reach
    // it.
    return [this, handler, name] { RunHandler(ui(), handler, name.toStdU16String()); };
  };

  // Two handlers serve two buttons each and are told which one was pressed: Button2 and Button13
  // for plotting, Button3 and Button8 for the coordinate table.
  const struct {
    QPushButton* button;
    std::function<void()> handler;
  } buttons[] = {
      {Button1, [this] { Button1Click(); }},          {Button2, [this] { Button2Click(Button2); }},
      {Button13, [this] { Button2Click(Button13); }}, {Button3, [this] { Button3Click(Button3); }},
      {Button8, [this] { Button3Click(Button8); }},   {Button4, [this] { Button4Click(); }},
      {Button5, [this] { Button5Click(); }},          {Button6, [this] { Button6Click(); }},
      {Button7, [this] { Button7Click(); }},          {Button9, [this] { Button9Click(); }},
      {Button10, [this] { Button10Click(); }},        {Button11, [this] { Button11Click(); }},
      {Button12, [this] { Button12Click(); }},
  };
  for (const auto& b : buttons)
    connect(b.button, &QPushButton::clicked, this, guarded(b.handler, b.button->text()));

  const struct {
    QToolButton* button;
    std::function<void()> handler;
  } speedButtons[] = {
      {SpeedButton1, [this] { SpeedButton1Click(); }},
      {SpeedButton2, [this] { SpeedButton2Click(); }},
      {SpeedButton3, [this] { SpeedButton3Click(); }},
  };
  for (const auto& b : speedButtons)
    connect(b.button, &QToolButton::clicked, this, guarded(b.handler, b.button->text()));

  // Connected to clicked, so these run when the user acts and not when code calls setChecked; code
  // that changes a box has to bring the dependent state up to date itself. The five boxes of the
  // list display group share CheckBox1Click.
  const struct {
    QCheckBox* box;
    std::function<void()> handler;
  } checkBoxes[] = {
      {CheckBox1, [this] { CheckBox1Click(); }},   {CheckBox2, [this] { CheckBox1Click(); }},
      {CheckBox6, [this] { CheckBox1Click(); }},   {CheckBox3, [this] { CheckBox1Click(); }},
      {CheckBox27, [this] { CheckBox1Click(); }},  {CheckBox8, [this] { CheckBox8Click(); }},
      {CheckBox21, [this] { CheckBox21Click(); }}, {CheckBox4, [this] { CheckBox4Click(); }},
      {CheckBox16, [this] { CheckBox16Click(); }}, {CheckBox13, [this] { CheckBox13Click(); }},
      {CheckBox12, [this] { CheckBox13Click(); }}, {CheckBox14, [this] { CheckBox14Click(); }},
      {CheckBox15, [this] { CheckBox14Click(); }},
  };
  for (const auto& c : checkBoxes)
    connect(c.box, &QCheckBox::clicked, this, guarded(c.handler, c.box->text()));

  const struct {
    UpDown* upDown;
    std::function<void()> handler;
  } upDowns[] = {
      {UpDown1, [this] { UpDown1Click(); }}, {UpDown2, [this] { UpDown2Click(); }},
      {UpDown3, [this] { UpDown3Click(); }}, {UpDown4, [this] { UpDown4Click(); }},
      {UpDown5, [this] { UpDown5Click(); }},
  };
  for (const auto& u : upDowns) connect(u.upDown, &UpDown::clicked, this, guarded(u.handler));

  // textChanged also comes when code sets the text, not only when the user types.
  // ConnectAreaHandlers connects to this signal and to currentChanged again; slots run in the
  // order of connection, so Edit31Change and PageControl1Change come before ShowParcelArea.
  connect(Edit31, &QLineEdit::textChanged, this, guarded([this] { Edit31Change(); }));
  connect(PageControl1, &QTabWidget::currentChanged, this, guarded([this] { PageControl1Change(); }));

  // Right-button presses on the ID button and on "Z値のみ）" switch the intersection option.
  auto* mouseDown = Named(new MouseDownFilter(this), "MouseDownFilter");
  mouseDown->Watch(Button12);
  mouseDown->Watch(CheckBox11);
  connect(mouseDown, &MouseDownFilter::mouseDown, this, [this](QObject*, Qt::MouseButton button) {
    RunHandler(ui(), [this, button] { CheckBox11MouseDown(button); });
  });

  // The grids: clicks, header clicks, keys and cell drawing.
  connect(StringGrid1, &StringGrid::cellClicked, this, guarded([this] { StringGrid1Click(); }));
  // Whatever changed the number of rows, the row indicator names the list as it now is.
  connect(StringGrid1, &StringGrid::dataRowCountChanged, this, [this] {
    // The separator is part of the comparison, so that a count is not taken for the end of a
    // longer one: with 2 rows, " / 2" does not match a text ending in " / 12", and the indicator
    // is rewritten. If the text already ends with the right count, it is left alone.
    const QString count = QStringLiteral(" / %1").arg(StringGrid1->table().DataRowCount());
    if (!StatusBar1->text().endsWith(count)) StatusRowIndicator();
  });
  connect(StringGrid2, &StringGrid::cellClicked, this, guarded([this] { StringGrid2Click(); }));
  // The handler needs the column and row, which the function from guarded would drop, so the guard
  // is written out here.
  connect(StringGrid2, &StringGrid::fixedCellClicked, this, [this](int col, int row) {
    RunHandler(ui(), [this, col, row] { StringGrid2FixedCellClick(col, row); });
  });
  for (StringGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid4}) {
    // The grid needs an answer, whether the key was used, so this is a callback and not a signal.
    // The answer starts as false and stays so if the handler fails before giving one; the key then
    // counts as not consumed.
    grid->onKeyDown = [this, grid](int key, Qt::KeyboardModifiers modifiers) {
      bool consumed = false;
      RunHandler(ui(), [&] { consumed = StringGridKeyDown(grid, key, modifiers); });
      return consumed;
    };
  }
  StringGrid1->setDrawCell(
      [this](int col, int row, bool selected) { return StringGrid1DrawCell(col, row, selected); });
  StringGrid2->setDrawCell(
      [this](int col, int row, bool selected) { return StringGrid2DrawCell(col, row, selected); });
  StringGrid3->setDrawCell(
      [this](int col, int row, bool selected) { return StringGrid3DrawCell(col, row, selected); });
  StringGrid4->setDrawCell(
      [this](int col, int row, bool selected) { return StringGrid4DrawCell(col, row, selected); });

  // The point list's context menu and its items.
  connect(StringGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(pos)); });
  // The separators N3, N6, N9, N14 and N11 are left out. A new menu item needs an entry here as
  // well as its MakeItem call, or choosing it does nothing.
  const struct {
    QAction* item;
    std::function<void()> handler;
  } items[] = {
      {N1, [this] { N1Click(); }},   {N2, [this] { N2Click(); }},   {N4, [this] { N4Click(); }},
      {N5, [this] { N5Click(); }},   {N8, [this] { N8Click(); }},   {N7, [this] { N7Click(); }},
      {N17, [this] { N17Click(); }}, {N10, [this] { N10Click(); }}, {N15, [this] { N15Click(); }},
      {N13, [this] { N13Click(); }}, {N12, [this] { N12Click(); }},
  };
  for (const auto& i : items) connect(i.item, &QAction::triggered, this, guarded(i.handler, i.item->text()));

  // The point list's history: keys of their own, beside the menu, which stays as it is. An edit
  // that has the focus takes them for its own text first.
  StringGrid1->userChange = [this](std::u16string name, const std::function<void()>& change) {
    // The step must be a named object: it is made before the change and ends when this function
    // returns, also when the change throws. An unnamed temporary would end before the change had
    // begun.
    const ListStep step(*this, std::move(name));
    change();
  };
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
          guarded([this] { UndoListChange(); }));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this), &QShortcut::activated, this,
          guarded([this] { RedoListChange(); }));

  // Comes after the controls and the form's own connections, since it uses the point list, the
  // range edit and TabSheet7. It ends with a first ShowParcelArea, which returns at once unless
  // the area tab is in front.
  ConnectAreaHandlers();
  ConnectGeoHandlers();
}

}  // namespace kelvo
