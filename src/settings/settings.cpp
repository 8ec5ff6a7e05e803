/*
 * Loads and saves the settings through one table, kKeys, which ties each section and key name to a
 * member of Settings. The variant in each row holds a pointer to an int, bool or text member, and
 * std::visit picks the matching overload of Reader, Writer or KindOf, so loading, saving and key
 * lookup cannot disagree about a key's type. A new setting needs a field with its default and one
 * row in the table. Loading also brings some values into range and the window onto a screen, while
 * saving writes the fields as they are.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "base/errors.h"
#include "base/numbers.h"
#include "settings/window_place.h"

namespace kelvo {
namespace {

using Member = std::variant<int Settings::*, bool Settings::*, std::u16string Settings::*>;

// One row of the table. A key is identified by section and name together, as names such as PLINE
// occur in both AutoCAD and Layer.
struct Key {
  const char16_t* section;
  const char16_t* name;  // as read; names match without regard to case
  Member member;
  int saveStep;  // the save writes step by step; within a step, in the order of this table
  const char16_t* savedName = nullptr;  // where the save spells the key otherwise
};

// In the order of reading at start-up.
const Key kKeys[] = {
    {u"Form", u"Left", &Settings::Left, 1},
    {u"Form", u"Top", &Settings::Top, 1},
    {u"Excel", u"ColN", &Settings::ColN, 2},
    {u"Excel", u"ColX", &Settings::ColX, 2},
    {u"Excel", u"ColY", &Settings::ColY, 2},
    {u"Excel", u"ColZ", &Settings::ColZ, 2},
    {u"Excel", u"FlagZ", &Settings::FlagZ, 2},
    {u"Excel", u"RowS", &Settings::RowS, 2},
    {u"Excel", u"Dlm", &Settings::Dlm, 2},
    {u"AutoCAD", u"PLINE", &Settings::PLINE, 3},
    {u"AutoCAD", u"POINT", &Settings::POINT, 3},
    {u"AutoCAD", u"CIRCLE", &Settings::CIRCLE, 3},
    {u"AutoCAD", u"SORT", &Settings::SORT, 3},
    {u"AutoCAD", u"StrN", &Settings::StrN, 3},
    {u"AutoCAD", u"StrP", &Settings::StrP, 3},
    {u"AutoCAD", u"Close", &Settings::Close, 3},
    {u"Layer", u"PLINE", &Settings::LayerPLINE, 4},
    {u"Layer", u"POINT", &Settings::LayerPOINT, 4},
    {u"Layer", u"CIRCLE", &Settings::LayerCIRCLE, 4},
    {u"Layer", u"TEXTPT", &Settings::LayerTEXTPT, 4},
    {u"Layer", u"TEXTXY", &Settings::LayerTEXTXY, 4},
    {u"Layer", u"TBLLINE", &Settings::LayerTBLLINE, 4},
    {u"Layer", u"TBLTEXT", &Settings::LayerTBLTEXT, 4},
    {u"TextSize", u"TEXTPT", &Settings::SizeTEXTPT, 5},
    {u"TextSize", u"TEXTAREA", &Settings::SizeTEXTAREA, 5},
    {u"TextSize", u"TEXTXY", &Settings::SizeTEXTXY, 5},
    {u"TextSize", u"TBLTEXT", &Settings::SizeTBLTEXT, 5},
    {u"TableSize", u"Height", &Settings::Height, 6},
    {u"TableSize", u"Width1", &Settings::Width1, 6},
    {u"TableSize", u"Width2", &Settings::Width2, 6},
    {u"TextSize", u"CIRCLE", &Settings::SizeCIRCLE, 5},
    {u"TextSize", u"ketasuu", &Settings::Ketasuu, 5, u"Ketasuu"},
    {u"DXF", u"UCS", &Settings::UCS, 7},
    {u"DXF", u"Sleep", &Settings::Sleep, 7},
    {u"TableScale", u"1/1000", &Settings::Table1000, 8},
    {u"AutoCAD", u"RoundOff", &Settings::RoundOff, 9},
    {u"AutoCAD", u"IDRoundOff", &Settings::IDRoundOff, 9},
    {u"AutoCAD", u"CheckTextLayer", &Settings::CheckTextLayer, 9},
    {u"AutoCAD", u"TextLayerName", &Settings::TextLayerName, 9},
    {u"AutoCAD", u"StrPZ", &Settings::StrPZ, 9},
    {u"AutoCAD", u"StrPYX", &Settings::StrPYX, 9},
    {u"AutoCAD", u"StrPSC", &Settings::StrPSC, 9},
    {u"SIMAW", u"1/1000", &Settings::SimaW1000, 10},
    {u"SIMAW", u"XYREV", &Settings::XYREV, 10},
    {u"SIMAW", u"HEAD", &Settings::HEAD, 10},
    {u"IDOPTION", u"INT", &Settings::INT, 11},
    {u"IDOPTION", u"Chk19", &Settings::Chk19, 11},
    {u"IDOPTION", u"Chk20", &Settings::Chk20, 11},
    {u"IDOPTION", u"Edt33", &Settings::Edt33, 11},
    {u"IDOPTION", u"Edt34", &Settings::Edt34, 11},
    {u"Draw", u"CheckBox21", &Settings::CheckBox21, 12},
    {u"Draw", u"CheckBox22", &Settings::CheckBox22, 12},
    {u"Draw", u"CheckBox23", &Settings::CheckBox23, 12},
    {u"Draw", u"CheckBox26", &Settings::CheckBox26, 12},
    {u"DIMSCALE", u"CheckBox24", &Settings::CheckBox24, 13},
    {u"DIMSCALE", u"CheckBox25", &Settings::CheckBox25, 13},
    {u"LISTUP", u"CheckBox27", &Settings::CheckBox27, 14},
    {u"Geo", u"Zone", &Settings::GeoZone, 15},
    {u"Geo", u"North", &Settings::GeoNorth, 15},
};

// Reads one key into its member. A key that is absent leaves the member untouched, so whatever
// Settings held before the visit serves as the default.
struct Reader {
  ProfileFile& file;
  Settings& settings;
  const Key& key;

  void operator()(int Settings::*m) const {
    if (auto text = file.ReadString(key.section, key.name)) settings.*m = ParseProfileInt(*text, settings.*m);
  }
  void operator()(bool Settings::*m) const {
    // The present value goes in as the fallback number, true as 1 and false as 0, so unreadable
    // text keeps the default. Any number but 0 counts as true: "2" reads as true and is saved
    // again as "1".
    if (auto text = file.ReadString(key.section, key.name))
      settings.*m = ParseProfileInt(*text, settings.*m) != 0;
  }
  // Text is taken as it stands, so a key that is present but empty replaces the default with an
  // empty string.
  void operator()(std::u16string Settings::*m) const {
    if (auto text = file.ReadString(key.section, key.name)) settings.*m = std::move(*text);
  }
};

// Turns one member into the text to store, in a form Reader takes back: numbers in digits,
// Booleans as "1" or "0".
struct Writer {
  const Settings& settings;
  std::u16string operator()(int Settings::*m) const { return FormatInt(settings.*m); }
  std::u16string operator()(bool Settings::*m) const { return settings.*m ? u"1" : u"0"; }
  std::u16string operator()(std::u16string Settings::*m) const { return settings.*m; }
};

// Folds only the letters A to Z, by adding 32 ('K' is 75, 'k' is 107); other characters must match
// exactly. Given both ends of both ranges, std::equal also rejects names of different length.
bool SameName(std::u16string_view a, std::u16string_view b) {
  const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

struct KindOf {
  SettingsKeyKind operator()(int Settings::*) const { return SettingsKeyKind::Integer; }
  SettingsKeyKind operator()(bool Settings::*) const { return SettingsKeyKind::Boolean; }
  SettingsKeyKind operator()(std::u16string Settings::*) const { return SettingsKeyKind::Text; }
};

}  // namespace

std::u16string PathBesideProgram(std::u16string_view programPath, std::u16string_view extension) {
  // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, the start of the
  // name.
  const size_t nameStart = programPath.find_last_of(u"/\\") + 1;  // 0 when there is no folder
  const size_t dot = programPath.rfind(u'.');
  // A dot that opens the name (".kelvo") starts no extension.
  const bool hasExtension = dot != std::u16string_view::npos && dot > nameStart;
  // A dot inside a folder name is not taken for an extension: "C:\app.v2\kelvo" has its last dot
  // at 6 and its name at 10, so ".ini" is appended to the whole path.
  return std::u16string(programPath.substr(0, hasExtension ? dot : programPath.size())) +
         std::u16string(extension);
}

Settings LoadSettings(ProfileFile& file, Size screen, Size window, const std::vector<ScreenRect>& screens) {
  Settings s;
  // The centred position must be set before the keys are read, since Reader falls back on what the
  // fields hold. A window 800 wide on a screen 1920 wide starts at 560.
  s.Left = (screen.width - window.width) / 2;
  s.Top = (screen.height - window.height) / 2;
  for (const Key& key : kKeys) std::visit(Reader{file, s, key}, key.member);

  // Clamping comes after reading, so it catches whatever number the file held: a stored column of
  // 30 becomes 25, and -1 becomes 0.
  for (int* column : {&s.ColN, &s.ColX, &s.ColY, &s.ColZ})
    *column = std::clamp(*column, kMinColumn, kMaxColumn);
  s.RowS = std::clamp(s.RowS, kMinFirstRow, kMaxFirstRow);
  s.RoundOff = std::clamp(s.RoundOff, kMinDecimals, kMaxDecimals);
  s.IDRoundOff = std::clamp(s.IDRoundOff, kMinDecimals, kMaxDecimals);
  // PlaceOnScreens returns the position unchanged when it gets no screens, so the one known screen
  // stands in to have the check made at all.
  const std::vector<ScreenRect> area =
      screens.empty() ? std::vector{ScreenRect{0, 0, screen.width, screen.height}} : screens;
  const WindowPlace place = PlaceOnScreens(s.Left, s.Top, window, area);
  s.Left = place.left;
  s.Top = place.top;
  return s;
}

// Collects pointers to the rows and sorts those, leaving kKeys in its reading order. The first
// failed write ends the loop, so keys written before it stay written in the given file;
// SaveSettingsFile avoids a half-saved file by passing a copy.
void SaveSettings(const Settings& settings, ProfileFile& file) {
  std::vector<const Key*> order;
  for (const Key& key : kKeys) order.push_back(&key);
  // The sort must be stable to keep table order within a step. CIRCLE and ketasuu of TextSize
  // stand after the TableSize rows in the table, but their step 5 puts them before step 6, next to
  // the rest of their section.
  std::stable_sort(order.begin(), order.end(),
                   [](const Key* a, const Key* b) { return a->saveStep < b->saveStep; });
  for (const Key* key : order) {
    const std::u16string value = std::visit(Writer{settings}, key->member);
    try {
      // The other spelling applies to writing only; reading and lookup use the name in the table.
      file.WriteString(key->section, key->savedName ? key->savedName : key->name, value);
    } catch (const std::exception&) {
      // Whatever the backend threw, the caller gets one error type that names the file.
      throw KelvoError(file.Path() + u" に書き込めません");
    }
  }
}

std::optional<SettingsKeyKind> FindSettingsKey(std::u16string_view section, std::u16string_view key) {
  // Both section and key must match. The saved spelling "Ketasuu" is found as well, because it
  // differs from the table's name only in case.
  for (const Key& k : kKeys)
    if (SameName(k.section, section) && SameName(k.name, key)) return std::visit(KindOf{}, k.member);
  return std::nullopt;
}

}  // namespace kelvo
