#include "drawing/dxf_tag_writer.h"

#include "platform/text_codec.h"

namespace kelvo {
namespace {

// A line break inside a value would end the value line early and shift every group after it.
char OneLine(char c) {
  return c == '\r' || c == '\n' ? ' ' : c;
}

}  // namespace

void DxfByteStream::Group(int code, std::u16string_view value) {
  if (code >= 0 && code < 1000) {
    char line[5] = {' ', ' ', ' ', '\r', '\n'};
    int rest = code;
    for (int i = 2; i >= 0; --i) {
      line[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
      if (rest == 0) break;
    }
    bytes_.append(line, 5);
  } else {
    bytes_ += std::to_string(code) + "\r\n";
  }
  if (!AppendAscii(value)) AppendEncoded(code, value);
  bytes_.append("\r\n", 2);
}

bool DxfByteStream::AppendAscii(std::u16string_view value) {
  const size_t start = bytes_.size();
  bytes_.resize(start + value.size());
  char* out = bytes_.data() + start;
  for (char16_t c : value) {
    if (c >= 0x80) {
      bytes_.resize(start);
      return false;
    }
    *out++ = OneLine(static_cast<char>(c));
  }
  return true;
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
