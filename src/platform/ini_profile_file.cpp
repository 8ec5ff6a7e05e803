#include "platform/ini_profile_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "base/ascii_case.h"
#include "platform/errors.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

constexpr size_t kMaxValueLength = 2047;

// The profile functions' blanks: a NUL, a U+0001 or a U+3000 is text to them.
bool IsProfileBlank(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\x1A';
}

std::u16string_view TrimProfileBlanks(std::u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsProfileBlank(text[b])) ++b;
  while (e > b && IsProfileBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// A name or a value ends at its first NUL, as text does for the profile functions.
std::u16string_view UpToNul(std::u16string_view text) {
  return text.substr(0, text.find(u'\0'));
}

// "[name]" with blanks allowed around the brackets and the name; the name ends at the last "]".
std::optional<std::u16string_view> SectionName(std::u16string_view line) {
  line = TrimProfileBlanks(line);
  if (line.empty() || line.front() != u'[') return std::nullopt;
  const size_t close = line.rfind(u']');
  if (close == 0 || close == std::u16string_view::npos) return std::nullopt;
  return UpToNul(TrimProfileBlanks(line.substr(1, close - 1)));
}

struct KeyLine {
  std::u16string_view key;
  std::u16string_view value;
};
std::optional<KeyLine> SplitKeyLine(std::u16string_view line) {
  const size_t equals = line.find(u'=');
  if (equals == std::u16string_view::npos || SectionName(line)) return std::nullopt;
  const auto key = UpToNul(TrimProfileBlanks(line.substr(0, equals)));
  if (key.empty()) return std::nullopt;
  return KeyLine{key, UpToNul(TrimProfileBlanks(line.substr(equals + 1)))};
}

bool IsQuoted(std::u16string_view v) {
  return v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
}

// Reading drops blanks around a value and one pair of quotes; a value that would lose something
// that way is written inside quotes. Line breaks would split the line, so they become blanks; a
// NUL would end the value, so the value ends there.
std::u16string StoredValue(const std::u16string& value) {
  std::u16string v(UpToNul(value));
  for (auto& c : v)
    if (c == u'\r' || c == u'\n') c = u' ';
  const bool padded = !v.empty() && (TrimProfileBlanks(v).size() != v.size());
  return padded || IsQuoted(v) ? u"\"" + v + u"\"" : v;
}

struct Place {
  std::optional<size_t> section;  // the header line
  size_t sectionEnd = 0;          // after the section's last non-blank line
  std::optional<size_t> key;
};

Place Find(const std::vector<std::u16string>& lines, std::u16string_view section, std::u16string_view key) {
  Place place;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i])) {
      if (place.section) break;
      if (EqualsIgnoringAsciiCase(*name, section)) {
        place.section = i;
        place.sectionEnd = i + 1;
      }
      continue;
    }
    if (!place.section) continue;
    if (!TrimProfileBlanks(lines[i]).empty()) place.sectionEnd = i + 1;
    if (!place.key) {
      auto kv = SplitKeyLine(lines[i]);
      if (kv && EqualsIgnoringAsciiCase(kv->key, key)) place.key = i;
    }
  }
  return place;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string out;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    out += static_cast<char16_t>(hi << 8 | lo);
  }
  return out;
}

std::string EncodeUtf16(std::u16string_view text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2 + 2);
  const auto put = [&](char16_t c) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  put(0xFEFF);
  for (char16_t c : text) put(c);
  return out;
}

}  // namespace

IniProfileFile::Encoding SettingsFileEncoding(std::string_view bytes) {
  using Encoding = IniProfileFile::Encoding;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return Encoding::Utf8WithMark;
  if (bytes.substr(0, 2) == "\xFF\xFE") return Encoding::Utf16Le;
  if (bytes.substr(0, 2) == "\xFE\xFF") return Encoding::Utf16Be;
  return IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Ansi;
}

IniProfileFile::IniProfileFile(std::u16string path) : path_(std::move(path)) {}

void IniProfileFile::LoadOnce() {
  if (loaded_) return;
  loaded_ = true;
  // A missing file reads as empty and is created by the first write; so does one that cannot be
  // read (a folder of that name, no permission), whose writes then fail.
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path_), error)) return;
  std::string bytes;
  try {
    std::ifstream in(std::filesystem::path(path_), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return;
  }
  const std::string_view b(bytes);
  encoding_ = SettingsFileEncoding(b);
  std::u16string text;
  switch (encoding_) {
    case Encoding::Utf8WithMark:
      text = FromUtf8(b.substr(3));
      break;
    case Encoding::Utf16Le:
      text = DecodeUtf16(b.substr(2), false);
      break;
    case Encoding::Utf16Be:
      text = DecodeUtf16(b.substr(2), true);
      break;
    case Encoding::Utf8:
      text = FromUtf8(b);
      break;
    case Encoding::Ansi:
      text = DecodeAnsi(b);
      break;
  }
  if (text.find(u"\r\n") == std::u16string::npos && text.find(u'\n') != std::u16string::npos)
    lineEnd_ = u"\n";
  lines_ = SplitLines(text);
}

std::optional<std::u16string> IniProfileFile::ReadString(const std::u16string& section,
                                                         const std::u16string& key) {
  LoadOnce();
  const Place place = Find(lines_, section, key);
  if (!place.key) return std::nullopt;
  std::u16string_view value = SplitKeyLine(lines_[*place.key])->value;
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return std::u16string(value.substr(0, kMaxValueLength));
}

void IniProfileFile::WriteString(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& value) {
  LoadOnce();
  std::vector<std::u16string> lines = lines_;
  const Place place = Find(lines, section, key);
  if (place.key) {
    // The key keeps its spelling and place; only the value changes.
    const std::u16string keyText(SplitKeyLine(lines[*place.key])->key);
    lines[*place.key] = keyText + u"=" + StoredValue(value);
  } else if (place.section) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd),
                 key + u"=" + StoredValue(value));
  } else {
    lines.push_back(u"[" + section + u"]");
    lines.push_back(key + u"=" + StoredValue(value));
  }
  Store(lines);
  lines_ = std::move(lines);
}

void IniProfileFile::Store(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const auto& line : lines) text += line + lineEnd_;
  std::string bytes;
  if (encoding_ == Encoding::Ansi) {
    bytes = EncodeAnsi(text);
    if (DecodeAnsi(bytes) != text) encoding_ = Encoding::Utf8;
  }
  switch (encoding_) {
    case Encoding::Ansi:
      break;
    case Encoding::Utf8:
      bytes = ToUtf8(text);
      break;
    case Encoding::Utf8WithMark:
      bytes = "\xEF\xBB\xBF" + ToUtf8(text);
      break;
    case Encoding::Utf16Le:
      bytes = EncodeUtf16(text, false);
      break;
    case Encoding::Utf16Be:
      bytes = EncodeUtf16(text, true);
      break;
  }
  std::ofstream out(std::filesystem::path(path_), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw FileError(path_ + u" に書き込めません");
}

}  // namespace kelvo
