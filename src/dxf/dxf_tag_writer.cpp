#include "dxf/dxf_tag_writer.h"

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

void AppendDxfValue(std::string& out, std::u16string_view value) {
  char piece[128];
  size_t used = 0;
  for (size_t k = 0; k < value.size(); ++k) {
    const char16_t c = value[k];
    if (c >= 0x80) {
      out.append(piece, used);
      // Code page 932 never uses CR or LF inside a two-byte character, so this touches only real ones.
      for (char b : EncodeAnsi(value.substr(k))) out += OneLine(b);
      return;
    }
    if (used == sizeof piece) {
      out.append(piece, used);
      used = 0;
    }
    piece[used++] = OneLine(static_cast<char>(c));
  }
  out.append(piece, used);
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
  if (code == 8)
    AppendLayer(value);
  else
    AppendDxfValue(bytes_, value);
  bytes_.append("\r\n", 2);
  if (drain_ && bytes_.size() >= kDrainSize) Flush();
}

void DxfByteStream::AppendBytes(std::string_view groups) {
  if (drain_ && groups.size() >= kDrainSize) {
    // A large piece goes on as it is, after what came before it, without a copy.
    Flush();
    drain_(groups);
    return;
  }
  bytes_.append(groups);
  if (drain_ && bytes_.size() >= kDrainSize) Flush();
}

void DxfByteStream::Flush() {
  if (!drain_ || bytes_.empty()) return;
  drain_(bytes_);
  bytes_.clear();
}

void DxfByteStream::AppendLayer(std::u16string_view value) {
  // Layer names repeat on every entity; each is converted once.
  std::u16string key(value);
  auto it = encodedLayers_.find(key);
  if (it == encodedLayers_.end()) {
    std::string encoded;
    AppendDxfValue(encoded, value);
    it = encodedLayers_.emplace(std::move(key), std::move(encoded)).first;
  }
  bytes_ += it->second;
}

void DxfTagCollector::Group(int code, std::u16string_view value) {
  DxfTag& tag = tags.emplace_back();
  tag.code = code;
  AppendDxfValue(tag.value, value);
}

}  // namespace kelvo
