#include "platform/ini_profile_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

#include "base/ascii_case.h"
#include "base/errors.h"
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

template <typename Lines>
Place Find(const Lines& lines, std::u16string_view section, std::u16string_view key) {
  Place place;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& line = lines[i].text;
    if (auto name = SectionName(line)) {
      if (place.section) break;
      if (EqualsIgnoringAsciiCase(*name, section)) {
        place.section = i;
        place.sectionEnd = i + 1;
      }
      continue;
    }
    if (!place.section) continue;
    if (!TrimProfileBlanks(line).empty()) place.sectionEnd = i + 1;
    if (!place.key) {
      auto kv = SplitKeyLine(line);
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

// The lines of a file of bytes with their line ends (CR LF, LF or CR), which never occur inside a
// character of UTF-8 or code page 932; a last line without an end has none.
template <typename Line>
std::vector<Line> SplitByteLines(std::string_view bytes,
                                 const std::function<std::u16string(std::string_view)>& decode) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find_first_of("\r\n", start);
    Line line;
    line.bytes = std::string(
        bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) {
      start = bytes.size();
    } else {
      const size_t after =
          bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2 : end + 1;
      line.end = std::string(bytes.substr(end, after - end));
      start = after;
    }
    line.text = decode(line.bytes);
    line.changed = false;
    lines.push_back(std::move(line));
  }
  return lines;
}

IniProfileFile::IniProfileFile(std::u16string path, bool deferWrites)
    : path_(std::move(path)), deferWrites_(deferWrites) {}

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
  if (b.find("\r\n") == std::string_view::npos && b.find('\n') != std::string_view::npos) lineEnd_ = u"\n";
  switch (encoding_) {
    case Encoding::Utf8WithMark:
      lines_ = SplitByteLines<Line>(b.substr(3), [](std::string_view l) { return FromUtf8(l); });
      return;
    case Encoding::Utf8:
      lines_ = SplitByteLines<Line>(b, [](std::string_view l) { return FromUtf8(l); });
      return;
    case Encoding::Ansi:
      lines_ = SplitByteLines<Line>(b, [](std::string_view l) { return DecodeAnsi(l); });
      return;
    case Encoding::Utf16Le:
    case Encoding::Utf16Be: {
      const std::u16string text = DecodeUtf16(b.substr(2), encoding_ == Encoding::Utf16Be);
      if (text.find(u"\r\n") == std::u16string::npos && text.find(u'\n') != std::u16string::npos)
        lineEnd_ = u"\n";
      for (std::u16string& line : SplitLines(text)) lines_.push_back({std::move(line), {}, {}, true});
      return;
    }
  }
}

std::optional<std::u16string> IniProfileFile::ReadString(const std::u16string& section,
                                                         const std::u16string& key) {
  LoadOnce();
  const Place place = Find(lines_, section, key);
  if (!place.key) return std::nullopt;
  std::u16string_view value = SplitKeyLine(lines_[*place.key].text)->value;
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return std::u16string(value.substr(0, kMaxValueLength));
}

void IniProfileFile::WriteString(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& value) {
  LoadOnce();
  std::vector<Line> lines = deferWrites_ ? std::move(lines_) : lines_;
  const Place place = Find(lines, section, key);
  if (place.key) {
    // The key keeps its spelling and place; only the value changes.
    Line& line = lines[*place.key];
    line.text = std::u16string(SplitKeyLine(line.text)->key) + u"=" + StoredValue(value);
    line.changed = true;
  } else if (place.section) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd),
                 Line{key + u"=" + StoredValue(value), {}, {}, true});
  } else {
    lines.push_back(Line{u"[" + section + u"]", {}, {}, true});
    lines.push_back(Line{key + u"=" + StoredValue(value), {}, {}, true});
  }
  if (deferWrites_) {
    lines_ = std::move(lines);
    unwritten_ = true;
    return;
  }
  Store(lines);
  lines_ = std::move(lines);
}

void IniProfileFile::Flush() {
  if (!unwritten_) return;
  Store(lines_);
  unwritten_ = false;
}

void IniProfileFile::Store(std::vector<Line>& lines) {
  // A code page 932 file turns to UTF-8 when a text written would not survive in the code page;
  // every line is then written from its text.
  if (encoding_ == Encoding::Ansi) {
    for (const Line& line : lines) {
      if (!line.changed || DecodeAnsi(EncodeAnsi(line.text)) == line.text) continue;
      encoding_ = Encoding::Utf8;
      for (Line& each : lines) each.changed = true;
      break;
    }
  }
  const auto encode = [this](std::u16string_view text) {
    return encoding_ == Encoding::Ansi ? EncodeAnsi(text) : ToUtf8(text);
  };
  const std::string lineEnd = ToUtf8(lineEnd_);
  std::string bytes;
  if (encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be) {
    std::u16string text;
    for (const Line& line : lines) text += line.text + lineEnd_;
    bytes = EncodeUtf16(text, encoding_ == Encoding::Utf16Be);
  } else {
    if (encoding_ == Encoding::Utf8WithMark) bytes = "\xEF\xBB\xBF";
    for (const Line& line : lines) {
      bytes += line.changed ? encode(line.text) : line.bytes;
      bytes += line.end.empty() ? lineEnd : line.end;
    }
  }
  std::ofstream out(std::filesystem::path(path_), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw FileError(path_ + u" に書き込めません");
}

}  // namespace kelvo
