#include "drawing/dxf_tag_writer.h"

#include "platform/text_codec.h"

namespace kelvo {
namespace {

constexpr size_t kDrainSize = 64 * 1024;

// A line break inside a value would end the value line early and shift every group after it.
char OneLine(char c) {
  return c == '\r' || c == '\n' ? ' ' : c;
}

}  // namespace

DxfByteStream::DxfByteStream(Drain drain) : drain_(std::move(drain)) {
  bytes_.reserve(kDrainSize + 4096);
}

void DxfByteStream::Group(int code, std::u16string_view value) {
  // Code line, value and line ends are written in one go when the value is short ASCII, which
  // numbers and most names are.
  char line[5 + 64 + 2];
  if (code >= 0 && code < 1000 && value.size() <= 64) {
    line[0] = line[1] = ' ';
    int rest = code;
    for (int i = 2; i >= 0; --i) {
      line[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
      if (rest == 0) break;
    }
    line[3] = '\r';
    line[4] = '\n';
    char* out = line + 5;
    char16_t any = 0;
    for (char16_t c : value) {
      any |= c;
      *out++ = OneLine(static_cast<char>(c));
    }
    if (any < 0x80) {
      *out++ = '\r';
      *out++ = '\n';
      bytes_.append(line, static_cast<size_t>(out - line));
      if (drain_ && bytes_.size() >= kDrainSize) Flush();
      return;
    }
  }
  const std::string codeText = std::to_string(code);
  if (codeText.size() < 3) bytes_.append(3 - codeText.size(), ' ');
  bytes_ += codeText;
  bytes_ += "\r\n";
  AppendValue(code, value);
  bytes_.append("\r\n", 2);
  if (drain_ && bytes_.size() >= kDrainSize) Flush();
}

void DxfByteStream::Flush() {
  if (!drain_ || bytes_.empty()) return;
  drain_(bytes_);
  bytes_.clear();
}

void DxfByteStream::AppendValue(int code, std::u16string_view value) {
  char piece[128];
  size_t used = 0;
  for (size_t k = 0; k < value.size(); ++k) {
    const char16_t c = value[k];
    if (c >= 0x80) {
      bytes_.append(piece, used);
      AppendEncoded(code, value.substr(k));
      return;
    }
    if (used == sizeof piece) {
      bytes_.append(piece, used);
      used = 0;
    }
    piece[used++] = OneLine(static_cast<char>(c));
  }
  bytes_.append(piece, used);
}

void DxfByteStream::AppendEncoded(int code, std::u16string_view value) {
  std::string encoded;
  const std::string* bytes = &encoded;
  if (code == 8) {
    std::u16string key(value);
    auto it = encodedLayers_.find(key);
    if (it == encodedLayers_.end()) it = encodedLayers_.emplace(std::move(key), EncodeAnsi(value)).first;
    bytes = &it->second;
  } else {
    encoded = EncodeAnsi(value);
  }
  // Code page 932 never uses CR or LF inside a two-byte character, so this touches only real ones.
  for (char c : *bytes) bytes_ += OneLine(c);
}

}  // namespace kelvo
