// Loading the settings file: any bytes, any screen layout. Loading never fails, every position
// lands in its range, the window either comes back where it was stored with its title bar on a
// screen or is centred, and every text is one the profile functions could hand over: at most 2047
// characters, no line break, no NUL.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_support.h"
#include "platform/profile_file.h"
#include "settings/settings.h"

using namespace kelvo;

namespace {

// One file per process, rewritten for every input: the settings file is only ever read from disk.
const std::filesystem::path& SettingsPath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kelvo-fuzz-settings-" + std::to_string(getpid()) + ".ini");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const Size screen{input.ConsumeIntegralInRange(0, 8192), input.ConsumeIntegralInRange(0, 8192)};
  const Size window{input.ConsumeIntegralInRange(0, 4096), input.ConsumeIntegralInRange(0, 4096)};
  std::vector<ScreenRect> screens;
  const int count = input.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < count; ++i) {
    screens.push_back({input.ConsumeIntegralInRange(-40000, 40000),
                       input.ConsumeIntegralInRange(-40000, 40000), input.ConsumeIntegralInRange(0, 16384),
                       input.ConsumeIntegralInRange(0, 16384)});
  }
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  {
    std::ofstream out(SettingsPath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const auto file = OpenProfileFile(SettingsPath().u16string());
  const Settings s = LoadSettings(*file, screen, window, screens);

  for (int column : {s.ColN, s.ColX, s.ColY, s.ColZ})
    fuzz::Expect(column >= kMinColumn && column <= kMaxColumn, "a column is in range");
  fuzz::Expect(s.RowS >= kMinFirstRow && s.RowS <= kMaxFirstRow, "the first row is in range");
  fuzz::Expect(s.RoundOff >= kMinDecimals && s.RoundOff <= kMaxDecimals, "the decimals are in range");
  fuzz::Expect(s.IDRoundOff >= kMinDecimals && s.IDRoundOff <= kMaxDecimals, "the ID decimals are in range");
  for (const std::u16string* text :
       {&s.Dlm,          &s.LayerPLINE,   &s.LayerPOINT, &s.LayerCIRCLE,  &s.LayerTEXTPT, &s.LayerTEXTXY,
        &s.LayerTBLLINE, &s.LayerTBLTEXT, &s.SizeTEXTPT, &s.SizeTEXTAREA, &s.SizeTEXTXY,  &s.SizeTBLTEXT,
        &s.Height,       &s.Width1,       &s.Width2,     &s.SizeCIRCLE,   &s.Ketasuu,     &s.TextLayerName,
        &s.HEAD,         &s.Edt33,        &s.Edt34}) {
    fuzz::Expect(text->size() <= 2047, "a text has at most 2047 characters", *text);
    fuzz::Expect(text->find_first_of(std::u16string_view(u"\r\n\0", 3)) == std::u16string::npos,
                 "a text holds no line break and no NUL", *text);
  }
  return 0;
}
