/*
 * Carries error messages as UTF-16 beside the UTF-8 text that the standard exception base holds,
 * and turns file error codes into reasons to show, falling back to the system's own message.
 */
#include "base/errors.h"

#include "base/utf8.h"

namespace kelvo {

KelvoError::KelvoError(const std::u16string& message)
    : std::runtime_error(ToUtf8(message)), message_(message) {}

KelvoError::KelvoError(const std::u16string& message, const std::u16string& english)
    : std::runtime_error(ToUtf8(message)), message_(message), english_(english) {}

std::u16string FileErrorReason(const std::error_code& error) {
  // Platform codes are first mapped to portable conditions, so one list of comparisons serves
  // different systems; a code without a match falls through to the last line.
  const std::error_condition condition = error.default_error_condition();
  if (condition == std::errc::no_such_file_or_directory) return u"ファイルまたはフォルダーがありません";
  if (condition == std::errc::permission_denied) return u"アクセスが拒否されました";
  if (condition == std::errc::is_a_directory) return u"フォルダーです";
  if (condition == std::errc::no_space_on_device) return u"ディスクの空き領域が足りません";
  if (condition == std::errc::read_only_file_system) return u"読み取り専用です";
  if (condition == std::errc::file_exists) return u"すでに存在します";
  if (condition == std::errc::not_a_directory) return u"パスの途中がフォルダーではありません";
  return FileErrorReasonInEnglish(error);
}

std::u16string FileErrorReasonInEnglish(const std::error_code& error) {
  return FromUtf8(error.message());
}

}  // namespace kelvo
