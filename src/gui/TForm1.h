#pragma once

#include <functional>
// The one window of Kelvo. It holds the controls and the event handlers, named as the system
// names them; a handler reads its controls, calls one core operation and writes back its result.
// The construction (controls, captions, layout) is in TForm1_build.cpp, the handlers are grouped
// by subsystem in TForm1_<subsystem>.cpp.

#include <QMainWindow>
#include <memory>
#include <string>

#include "base/rows_taken_as_zero.h"
#include "cadlink/AcadCtrl2016.h"
#include "cadlink/cad_session.h"
#include "cadlink/command_line_channel.h"
#include "excel/excel_connection.h"
#include "gui/string_grid.h"
#include "gui/up_down.h"
#include "listedit/list_history.h"
#include "plotting/table_options.h"
#include "sima/sima_lots.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kelvo {

class AreaTab;
class GeoTab;
enum class MapFormat;
class ProfileFile;
class QtUiHost;
struct Settings;

// What the window speaks to: the real programs on Windows, the stand-ins here.
struct Backends {
  WindowSystem& windows;
  Automation& automation;
  std::u16string programPath;     // the program file; the settings and the scratch DXF sit beside it
  std::u16string settingsPath;    // empty: derived from programPath
  std::u16string scratchDxfPath;  // empty: derived from programPath
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(Backends backends, QWidget* parent = nullptr);
  ~TForm1() override;  // runs FormDestroy

  // --- controls (created in TForm1_build.cpp) ---
  QTabWidget* PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
          *TabSheet5 = nullptr, *TabSheet6 = nullptr;
  AreaTab* TabSheet7 = nullptr;      // " 面積 ", after the six tabs of the system
  GeoTab* TabSheet8 = nullptr;       // " 緯度経度 ", after " 面積 "
  QCheckBox* LotCheckBox = nullptr;  // "画地" in "CAD 描画": the lot chosen on " 面積 " plotted too
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
            *GroupBox5 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
         *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr,
         *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
            *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
            *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
            *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr,
            *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr,
            *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr;
  UpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown4 = nullptr, *UpDown5 = nullptr,
         *UpDown6 = nullptr, *UpDown7 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
            *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
            *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
            *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox15 = nullptr, *CheckBox16 = nullptr,
            *CheckBox17 = nullptr, *CheckBox18 = nullptr, *CheckBox19 = nullptr, *CheckBox20 = nullptr,
            *CheckBox21 = nullptr, *CheckBox22 = nullptr, *CheckBox23 = nullptr, *CheckBox24 = nullptr,
            *CheckBox25 = nullptr, *CheckBox26 = nullptr, *CheckBox27 = nullptr, *UCS = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr,
              *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr,
              *Button13 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
  StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid4 = nullptr;
  QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
  QLabel* StatusBar1 = nullptr;   // one simple panel
  QLabel* HarvestNote = nullptr;  // beside it: what the last harvest passed over
  // Beside it, while a long spreadsheet transfer runs.
  QProgressBar* TransferProgressBar = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N6 = nullptr,
          *N7 = nullptr, *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr, *N12 = nullptr,
          *N13 = nullptr, *N14 = nullptr, *N15 = nullptr, *N17 = nullptr;

  // --- state beyond the controls ---
  bool entToSlFlag = false;     // true while EntToSL runs
  ExcelConnection excel;        // EXcelHandle, MSExcel, WorkBook, WorkSheet
  HarvestedEntities harvested;  // the entity lists and UCS frame of the last harvest
  std::u16string ScratchDxfPath;
  std::u16string settingsPath;
  int dxfWait = 500;  // shown in Edit26, never waited on
  SimaLots simaLots;  // the lots of the last SIMA file read, and those made of the plot range since

  // The session that core operations talk to the CAD through.
  CadSession cad();
  UiHost& ui();

  // --- handlers: application shell (TForm1_shell.cpp) ---
  void FormCreate();
  void FormDestroy();
  void CheckBox8Click();
  void CheckBox21Click();
  void CheckBox4Click();
  void CheckBox16Click();
  void Edit31Change();
  void PageControl1Change();
  void N12Click();
  void StatusRowIndicator();  // " 3 / 10" for the point list
  // The rows an operation took as 0 (their cells hold no number), when there are any.
  void StatusRowsTakenAsZero(const RowsTakenAsZero& rows);
  // Sets a check box as a click does: when the state changes, the box's click handler runs.
  void SetCheckedAsClick(QCheckBox* box, bool checked);

  // --- drawing (TForm1_drawing.cpp) ---
  void Button2Click(QObject* sender);
  void Button3Click(QObject* sender);
  CellStyle StringGrid1DrawCell(int col, int row, bool selected);

  // --- reading (TForm1_reading.cpp) ---
  void Button4Click();
  void Button6Click();
  void EntToSL();
  void CheckBox1Click();
  void EntToSL2();
  void StringGrid2FixedCellClick(int col, int row);
  CellStyle StringGrid2DrawCell(int col, int row, bool selected);
  void StringGrid2Click();
  void Button12Click();
  void CheckBox11MouseDown(Qt::MouseButton button);
  void SpeedButton3Click();
  void StringGrid1Click();
  void SpeedButton1Click();
  void SpeedButton2Click();

  // --- parcel area (TForm1_area.cpp) ---
  void ShowParcelArea();  // recomputed when the list, the plot range or the land category changes
  void AreaTableButtonClick();
  void AddLotButtonClick();  // the plot range made a lot, its number and name asked
  void LotsChanged();        // the lots shown anew

  // --- latitude and longitude (TForm1_geo.cpp) ---
  void ShowGeoRows();  // converted anew when the list, the zone or the north column changes
  void MapButtonClick(MapFormat format);
  void ToListButtonClick();

  // --- spreadsheet (TForm1_excel.cpp) ---
  void GetExcelApp();
  void ExcelRowSelect(int row);
  void ExcelColSelect(int col);
  void UpDown1Click();
  void UpDown2Click();
  void UpDown3Click();
  void UpDown4Click();
  void UpDown5Click();
  void Button1Click();
  void Button5Click();
  void Button7Click();

  // --- SIMA files (TForm1_sima.cpp) ---
  void Button9Click();
  void CheckBox13Click();
  void Button10Click();
  void CheckBox14Click();
  void Button11Click();

  // --- list editing (TForm1_listedit.cpp) ---
  void N1Click();
  void N2Click();
  void N4Click();
  void N5Click();
  void N7Click();
  void N8Click();
  void N17Click();
  void N10Click();
  void N15Click();
  void N13Click();
  // Returns true when the key was consumed.
  bool StringGridKeyDown(StringGrid* grid, int key, Qt::KeyboardModifiers modifiers);

  // --- the point list's history (TForm1_history.cpp): Ctrl+Z and Ctrl+Y ---
  void UndoListChange();
  void RedoListChange();
  CellStyle StringGrid3DrawCell(int col, int row, bool selected);
  CellStyle StringGrid4DrawCell(int col, int row, bool selected);

 private:
  void BuildControls();    // TForm1_build.cpp
  void ConnectHandlers();  // TForm1_build.cpp: every signal connected in this one place
  void BuildAreaTab();     // TForm1_area.cpp
  void ConnectToPointListChanges(const std::function<void()>& show);  // TForm1_area.cpp
  void ConnectAreaHandlers();                    // TForm1_area.cpp, called by ConnectHandlers
  void BuildGeoTab();                            // TForm1_geo.cpp
  void ConnectGeoHandlers();                     // TForm1_geo.cpp, called by ConnectHandlers
  void ApplyGeoSettings(const Settings& s);      // TForm1_geo.cpp, called by ApplySettings
  void CollectGeoSettings(Settings& s) const;    // TForm1_geo.cpp, called by CollectSettings
  void ApplySettings(const Settings& settings);  // TForm1_settings.cpp: in the order of reading
  Settings CollectSettings() const;              // TForm1_settings.cpp: the controls as they stand
  bool BuildSimaWriteRecords();                  // TForm1_sima.cpp: false when nothing was built

  // One step of the point list's history around a handler's change of the list.
  class ListStep {
   public:
    ListStep(TForm1& form, std::u16string name);
    ~ListStep();
    ListStep(const ListStep&) = delete;
    ListStep& operator=(const ListStep&) = delete;

   private:
    TForm1& form_;
    std::u16string name_;
  };

  ListHistory listHistory_;
  Backends backends_;
  std::unique_ptr<QtUiHost> uiHost_;
  std::unique_ptr<CommandLineChannel> channel_;
};

}  // namespace kelvo
