#include "batch/batch_settings.h"

#include <memory>

#include "base/numbers.h"
#include "batch/batch_error.h"
#include "platform/profile_file.h"
#include "platform/text_file.h"

namespace kelvo {
namespace {

bool SameName(std::u16string_view a, std::u16string_view b) {
  const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

// The settings file as LoadSettings sees it: the overrides stand in front of the file's keys.
class OverriddenProfile : public ProfileFile {
 public:
  OverriddenProfile(std::unique_ptr<ProfileFile> file, const std::vector<SettingOverride>& overrides)
      : file_(std::move(file)), overrides_(overrides) {}

  std::optional<std::u16string> ReadString(const std::u16string& section,
                                           const std::u16string& key) override {
    // The last of several overrides of one key counts, as the last of several options does.
    for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it)
      if (SameName(it->section, section) && SameName(it->key, key)) return it->value;
    return file_ ? file_->ReadString(section, key) : std::nullopt;
  }
  void WriteString(const std::u16string&, const std::u16string&, const std::u16string&) override {
    throw BatchError(BatchText(u"settings-never-written"));
  }
  const std::u16string& Path() const override { return file_ ? file_->Path() : noPath_; }

 private:
  std::unique_ptr<ProfileFile> file_;
  const std::vector<SettingOverride>& overrides_;
  std::u16string noPath_;
};

bool IsProfileInt(std::u16string_view text) {
  // The profile reading falls back to its default for anything else: two defaults tell.
  return ParseProfileInt(text, 0) == ParseProfileInt(text, 1);
}

}  // namespace

SettingOverride ParseSettingOverride(std::u16string_view text) {
  const size_t equals = text.find(u'=');
  const size_t dot = text.substr(0, equals).find(u'.');
  if (equals == std::u16string_view::npos || dot == std::u16string_view::npos)
    throw UsageError({u"set-form", {std::u16string(text)}});
  SettingOverride o{std::u16string(text.substr(0, dot)),
                    std::u16string(text.substr(dot + 1, equals - dot - 1)),
                    std::u16string(text.substr(equals + 1))};
  const std::optional<SettingsKeyKind> kind = FindSettingsKey(o.section, o.key);
  if (!kind) throw UsageError({u"set-no-key", {o.section + u"." + o.key}});
  if (*kind != SettingsKeyKind::Text && !IsProfileInt(o.value)) {
    throw UsageError({*kind == SettingsKeyKind::Boolean ? u"set-boolean" : u"set-integer",
                      {o.section + u"." + o.key, o.value}});
  }
  return o;
}

Settings LoadBatchSettings(const std::optional<std::u16string>& path,
                           const std::vector<SettingOverride>& overrides) {
  std::unique_ptr<ProfileFile> file;
  if (path) {
    ReadFileBytes(*path);  // a missing or unreadable file is an error here, not a first start
    file = OpenProfileFile(*path);
  }
  OverriddenProfile profile(std::move(file), overrides);
  // The window's place on the screen does not matter here.
  return LoadSettings(profile, Size{}, Size{});
}

}  // namespace kelvo
