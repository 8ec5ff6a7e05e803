#pragma once
// Every option of the main window that survives a restart, and its settings file: read once when
// the window is created, written once when it is destroyed. Field names follow the file's keys;
// where a key name repeats in another section, the field carries the section's name as well.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"

namespace kelvo {

struct Settings {
  // [Form] the main window's outer top-left corner
  int Left = 0;
  int Top = 0;
  // [Excel] columns 0 = "A" .. 25 = "Z", the first worksheet row, the name delimiter
  int ColN = 0;
  int ColX = 1;
  int ColY = 2;
  int ColZ = 3;
  bool FlagZ = false;  // CheckBox8
  int RowS = 1;
  std::u16string Dlm = u"-";
  // [AutoCAD] list display and drawing
  bool PLINE = false;  // CheckBox1
  bool POINT = true;   // CheckBox2
  bool CIRCLE = true;  // CheckBox6
  bool SORT = false;   // CheckBox7
  bool StrN = true;    // CheckBox3
  bool StrP = true;    // CheckBox4
  bool Close = false;  // CheckBox5
  // [Layer]
  std::u16string LayerPLINE = u"KELVO_PLINE";      // Edit2
  std::u16string LayerPOINT = u"KELVO_POINT";      // Edit8
  std::u16string LayerCIRCLE = u"KELVO_CIRCLE";    // Edit18
  std::u16string LayerTEXTPT = u"KELVO_TEXTPT";    // Edit9
  std::u16string LayerTEXTXY = u"KELVO_TEXTXY";    // Edit10
  std::u16string LayerTBLLINE = u"KELVO_TBLLINE";  // Edit11
  std::u16string LayerTBLTEXT = u"KELVO_TBLTEXT";  // Edit12
  // [TextSize] and [TableSize]: sizes as typed
  std::u16string SizeTEXTPT = u"2.5";    // Edit1
  std::u16string SizeTEXTAREA = u"5.0";  // Edit28, the name search distance
  std::u16string SizeTEXTXY = u"1.8";    // Edit13
  std::u16string SizeTBLTEXT = u"2.5";   // Edit14
  std::u16string Height = u"5.0";        // Edit15
  std::u16string Width1 = u"25.0";       // Edit16
  std::u16string Width2 = u"30.0";       // Edit17
  std::u16string SizeCIRCLE = u"5.0";    // Edit19, the circle radius
  std::u16string Ketasuu = u"3";         // Edit20, the table's decimals
  // [DXF]
  bool UCS = false;
  int Sleep = 500;  // the DXF wait value in milliseconds
  // [TableScale]
  bool Table1000 = false;  // CheckBox9, key "1/1000"
  // [AutoCAD] reading and SIMA reading
  int RoundOff = 3;    // UpDown6
  int IDRoundOff = 0;  // UpDown7
  bool CheckTextLayer = false;
  std::u16string TextLayerName;
  bool StrPZ = false;  // CheckBox11
  bool StrPYX = true;  // CheckBox12
  bool StrPSC = true;  // CheckBox13
  // [SIMAW]
  bool SimaW1000 = true;  // CheckBox14, key "1/1000"
  bool XYREV = true;      // CheckBox15
  std::u16string HEAD = u"A1";
  // [IDOPTION]
  bool INT = true;  // CheckBox16
  bool Chk19 = true;
  bool Chk20 = true;
  std::u16string Edt33 = u"101";
  std::u16string Edt34 = u"2.5";
  // [Draw], [DIMSCALE], [LISTUP]
  bool CheckBox21 = false;
  bool CheckBox22 = false;
  bool CheckBox23 = false;
  bool CheckBox26 = false;
  bool CheckBox24 = true;
  bool CheckBox25 = true;
  bool CheckBox27 = false;
  // [Geo] the latitude and longitude tab
  int GeoZone = 0;          // plane rectangular zone 1 to 19; 0 until one is chosen
  std::u16string GeoNorth;  // the list column that is north, "X" or "Y"; empty: as XYREV says

  bool operator==(const Settings&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
};
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The ranges of the up-down controls; a stored position outside is brought into range.
constexpr int kMinColumn = 0, kMaxColumn = 25;
constexpr int kMinFirstRow = 1, kMaxFirstRow = 10000;
constexpr int kMinDecimals = 0, kMaxDecimals = 8;

// The program file's path with its extension replaced (appended when it has none): where the
// settings file (".ini") and the scratch DXF file (".dxf") belong.
std::u16string PathBesideProgram(std::u16string_view programPath, std::u16string_view extension);

// Reads every key; a missing key or an unreadable integer or Boolean gives the default. Without a
// stored position the window is centred on `screen`; a position that would leave the window off
// `screens` (empty: just `screen` at 0, 0), or mostly off them, is brought onto the nearest one
// (PlaceOnScreens), so that the window can always be reached.
Settings LoadSettings(ProfileFile& file, Size screen, Size window,
                      const std::vector<ScreenRect>& screens = {});

// Writes every key, section by section, each at once. A key that cannot be written stops the save
// there with KelvoError "<path> に書き込めません"; the keys after it keep their previous values.
void SaveSettings(const Settings& settings, ProfileFile& file);

// What a key of the settings file holds, as LoadSettings reads it; no value for a key the file
// does not have. Section and key names match without regard to case.
enum class SettingsKeyKind { Integer, Boolean, Text };
std::optional<SettingsKeyKind> FindSettingsKey(std::u16string_view section, std::u16string_view key);

}  // namespace kelvo
