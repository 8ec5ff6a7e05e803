// The settings of a kelvo-batch command: the window's settings file and its defaults, with keys
// overridden from the command line.

#include "batch/batch_settings.h"

#include <gtest/gtest.h>

#include "batch/batch_error.h"
#include "batch_test_support.h"

namespace kelvo {
namespace {

Settings Load(const std::optional<std::u16string>& path, const std::vector<std::u16string>& sets) {
  std::vector<SettingOverride> overrides;
  for (const auto& s : sets) overrides.push_back(ParseSettingOverride(s));
  return LoadBatchSettings(path, overrides);
}

TEST(BatchSettings, WithoutAFileAreTheFirstStartDefaults) {
  Settings expected;
  EXPECT_EQ(Load(std::nullopt, {}), expected);
}

TEST(BatchSettings, OverridesStandBeforeTheFileAndAreReadAsTheFileIs) {
  batch_test::TemporaryFolder folder;
  const std::u16string path = folder.File(u"kelvo.ini");
  batch_test::WriteBytes(
      path, "[Draw]\r\nCheckBox22=1\r\nCheckBox23=1\r\n[Layer]\r\nPOINT=P\r\n[AutoCAD]\r\nRoundOff=5\r\n");
  const Settings s = Load(path, {u"draw.checkbox23=0", u"Layer.POINT= 点 ", u"AutoCAD.RoundOff=$F",
                                 u"SIMAW.1/1000=0", u"TextSize.TEXTPT=a=b", u"AutoCAD.RoundOff=7"});
  EXPECT_TRUE(s.CheckBox22);                                    // from the file
  EXPECT_FALSE(s.CheckBox23);                                   // overridden, names in any case
  EXPECT_EQ(s.LayerPOINT, u" 点 ");                             // a text as given
  EXPECT_EQ(s.RoundOff, 7);                                     // the last override of a key counts
  EXPECT_FALSE(s.SimaW1000);                                    // a key whose name holds a "/"
  EXPECT_EQ(s.SizeTEXTPT, u"a=b");                              // the value runs to the end
  EXPECT_EQ(Load(path, {u"AutoCAD.RoundOff=$F"}).RoundOff, 8);  // brought into range as the window does
}

TEST(BatchSettings, RefuseKeysAndValuesTheFileCannotHold) {
  for (const char16_t* bad : {u"Draw", u"Draw=1", u".CheckBox22=1", u"Draw.=1", u"Draw.CheckBox22",
                              u"Nowhere.Key=1", u"Draw.CheckBox22=true", u"Excel.ColN=", u"DXF.Sleep=5ms"})
    EXPECT_THROW(ParseSettingOverride(bad), UsageError) << std::u16string_view(bad).size();
}

TEST(BatchSettings, NeverWriteTheFile) {
  batch_test::TemporaryFolder folder;
  const std::u16string path = folder.File(u"kelvo.ini");
  const std::string text = "; mine\r\n[Draw]\r\nCheckBox22=1\r\n";
  batch_test::WriteBytes(path, text);
  Load(path, {u"Draw.CheckBox21=1"});
  EXPECT_EQ(batch_test::ReadBytes(path), text);
}

}  // namespace
}  // namespace kelvo
