#include "dxf/dxf_tag_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "base/errors.h"
#include "base/numbers.h"
#include "dxf/dxf_error.h"
#include "dxf/dxf_text.h"

namespace kelvo {
namespace {

constexpr size_t kPieceBytes = size_t{1} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

DxfTagReader::DxfTagReader(std::string_view bytes) : bytes_(bytes) {}

DxfTagReader::DxfTagReader(const std::u16string& path)
    : file_(std::make_unique<std::ifstream>(std::filesystem::path(path), std::ios::binary)), path_(path) {
  if (!*file_) throw FileError(u"ファイルが見つかりません: " + path, u"cannot find the file " + path);
  buffer_.resize(kPieceBytes);
}

DxfTagReader::~DxfTagReader() = default;

bool DxfTagReader::Fill() {
  if (!file_ || !*file_) return false;
  // The line begun stays; the rest of the buffer takes the next piece of the file.
  const size_t kept = bytes_.size() - at_;
  if (kept > 0 && at_ > 0) std::memmove(buffer_.data(), bytes_.data() + at_, kept);
  at_ = 0;
  if (buffer_.size() - kept < kPieceBytes / 2) buffer_.resize(buffer_.size() * 2);
  file_->read(buffer_.data() + kept, static_cast<std::streamsize>(buffer_.size() - kept));
  // A file that cannot be read on (a folder, a failing disk) ends where reading stopped: what it
  // held then is read as the whole file.
  const size_t got = file_->bad() ? 0 : static_cast<size_t>(file_->gcount());
  bytes_ = std::string_view(buffer_.data(), kept + got);
  return got > 0;
}

bool DxfTagReader::Empty() {
  if (!started_) {
    started_ = true;
    while (file_ && bytes_.size() < kByteOrderMark.size() && Fill()) {
    }
    if (bytes_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
  }
  while (file_ && at_ >= bytes_.size() && Fill()) {
  }
  return line_ == 0 && at_ >= bytes_.size();
}

bool DxfTagReader::NextLine(std::string_view& line) {
  if (!started_) Empty();
  const char* end = nullptr;
  while (true) {
    const size_t rest = bytes_.size() - at_;
    end = rest > 0 ? static_cast<const char*>(std::memchr(bytes_.data() + at_, '\n', rest)) : nullptr;
    if (end || !Fill()) break;
  }
  if (at_ >= bytes_.size()) return false;
  // The last line may end without a line feed.
  const char* const start = bytes_.data() + at_;
  const char* stop = end ? end : bytes_.data() + bytes_.size();
  at_ = static_cast<size_t>(stop - bytes_.data()) + (end ? 1 : 0);
  if (stop > start && stop[-1] == '\r') --stop;
  line = std::string_view(start, static_cast<size_t>(stop - start));
  ++line_;
  return true;
}

namespace {

// The code of a code line as most files write it, "  0" or " 10": blanks, then one to four
// digits. Anything else (a sign, tabs, blanks after the digits) is left to the full reading.
bool ReadPlainCode(std::string_view line, int& code) {
  size_t k = 0;
  while (k < line.size() && line[k] == ' ') ++k;
  const size_t digits = line.size() - k;
  if (digits == 0 || digits > 4) return false;
  int value = 0;
  for (; k < line.size(); ++k) {
    const unsigned d = static_cast<unsigned char>(line[k]) - '0';
    if (d > 9) return false;
    value = value * 10 + static_cast<int>(d);
  }
  code = value;
  return true;
}

}  // namespace

bool DxfTagReader::Next(DxfTag& tag) {
  std::string_view codeLine;
  if (!NextLine(codeLine)) return false;
  int code = 0;
  if (!ReadPlainCode(codeLine, code)) ReadCode(codeLine, code);
  std::string_view value;
  if (!NextLine(value)) {
    broken_ = true;
    RefuseDxf(line_, u"グループ コード " + FormatInt(code) + u" の値がありません",
              u"group code " + FormatInt(code) + u" has no value");
  }
  tag.code = code;
  tag.value.assign(value);
  return true;
}

void DxfTagReader::ReadCode(std::string_view codeLine, int& code) {
  const std::string_view codeText = TrimDxf(codeLine);
  const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
  if (codeText.empty() || error != std::errc() || end != codeText.data() + codeText.size()) {
    broken_ = true;
    RefuseDxf(line_, u"グループ コードではありません: " + LatinOf(codeText.substr(0, 40)),
              u"no group code: " + LatinOf(codeText.substr(0, 40)));
  }
}

void DxfTagReader::Rewind() {
  at_ = 0;
  line_ = 0;
  started_ = false;
  broken_ = false;
  if (!file_) return;
  file_->clear();
  file_->seekg(0);
  bytes_ = {};
}

bool DxfTagReader::RestHolds(std::string_view word) {
  const std::string_view held = bytes_.substr(std::min(at_, bytes_.size()));
  if (held.find(word) != std::string_view::npos) return true;
  if (!file_ || !*file_) return false;  // nothing beyond what is held
  std::ifstream rest(std::filesystem::path(path_), std::ios::binary);
  rest.seekg(file_->tellg());
  // A word across the end of one piece and the start of the next is found in the two together.
  const size_t overlap = word.empty() ? 0 : word.size() - 1;
  std::string window(held.substr(held.size() - std::min(held.size(), overlap)));
  std::vector<char> piece(kPieceBytes);
  while (rest.read(piece.data(), static_cast<std::streamsize>(piece.size())), rest.gcount() > 0) {
    window.append(piece.data(), static_cast<size_t>(rest.gcount()));
    if (window.find(word) != std::string::npos) return true;
    window.erase(0, window.size() - std::min(window.size(), overlap));
  }
  return false;
}

std::vector<DxfTag> ReadDxfTags(std::string_view bytes) {
  DxfTagReader reader(bytes);
  std::vector<DxfTag> tags;
  DxfTag tag;
  while (reader.Next(tag)) tags.push_back(tag);
  return tags;
}

}  // namespace kelvo
