#pragma once
// The options of a kelvo-batch command: those of a Kelvo settings file (the defaults of a first
// start when none is named), with single keys overridden on the command line. They are read by
// the window's own LoadSettings, so every key means here what it means in the window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace kelvo {

// "--set Section.Key=value": one key of the settings file, as if the file held that value.
struct SettingOverride {
  std::u16string section;
  std::u16string key;
  std::u16string value;
  bool operator==(const SettingOverride&) const = default;
};

// Throws UsageError for a text without "." before "=", a key the settings file does not have,
// or a value that the key cannot hold (integers and check boxes take whole numbers, 0 = off).
SettingOverride ParseSettingOverride(std::u16string_view text);

// The settings file must exist and be readable (throws BatchError naming it); without a path the
// defaults apply. The file is only read, never written.
Settings LoadBatchSettings(const std::optional<std::u16string>& path,
                           const std::vector<SettingOverride>& overrides);

}  // namespace kelvo
