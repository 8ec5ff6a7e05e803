#include "drawing/dxf_tag_writer.h"

#include "platform/text_codec.h"

namespace kelvo {
namespace {

bool IsAscii(std::u16string_view text) {
  for (char16_t c : text)
    if (c >= 0x80) return false;
  return true;
}

// A line break inside a value would end the value line early and shift every group after it.
char OneLine(char c) {
  return c == '\r' || c == '\n' ? ' ' : c;
}

}  // namespace

void DxfByteStream::Group(int code, std::u16string_view value) {
  if (code >= 0 && code < 1000) {
    char line[3] = {' ', ' ', ' '};
    int rest = code;
    for (int i = 2; i >= 0; --i) {
      line[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
      if (rest == 0) break;
    }
    bytes_.append(line, 3);
  } else {
    bytes_ += std::to_string(code);
  }
  bytes_ += "\r\n";
  AppendValue(code, value);
  bytes_ += "\r\n";
}

void DxfByteStream::AppendValue(int code, std::u16string_view value) {
  if (IsAscii(value)) {
    for (char16_t c : value) bytes_ += OneLine(static_cast<char>(c));
    return;
  }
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
