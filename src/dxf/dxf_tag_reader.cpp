#include "dxf/dxf_tag_reader.h"

#include <charconv>
#include <cstring>
#include <filesystem>

#include "base/numbers.h"
#include "dxf/dxf_error.h"
#include "dxf/dxf_text.h"
#include "base/errors.h"

namespace kelvo {
namespace {

constexpr size_t kPieceBytes = size_t{1} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

DxfTagReader::DxfTagReader(std::string_view bytes) : bytes_(bytes) {}

DxfTagReader::DxfTagReader(const std::u16string& path)
    : file_(std::make_unique<std::ifstream>(std::filesystem::path(path), std::ios::binary)) {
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
  const size_t stop = end ? static_cast<size_t>(end - bytes_.data()) : bytes_.size();
  line = bytes_.substr(at_, stop - at_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  at_ = end ? stop + 1 : stop;
  ++line_;
  return true;
}

bool DxfTagReader::Next(DxfTag& tag) {
  std::string_view codeLine;
  if (!NextLine(codeLine)) return false;
  const std::string_view codeText = TrimDxf(codeLine);
  int code = 0;
  const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
  if (codeText.empty() || error != std::errc() || end != codeText.data() + codeText.size())
    RefuseDxf(line_, u"グループ コードではありません: " + LatinOf(codeText.substr(0, 40)),
              u"no group code: " + LatinOf(codeText.substr(0, 40)));
  std::string_view value;
  if (!NextLine(value))
    RefuseDxf(line_, u"グループ コード " + FormatInt(code) + u" の値がありません",
              u"group code " + FormatInt(code) + u" has no value");
  tag.code = code;
  tag.value.assign(value);
  return true;
}

void DxfTagReader::Rewind() {
  at_ = 0;
  line_ = 0;
  started_ = false;
  if (!file_) return;
  file_->clear();
  file_->seekg(0);
  bytes_ = {};
}

std::vector<DxfTag> ReadDxfTags(std::string_view bytes) {
  DxfTagReader reader(bytes);
  std::vector<DxfTag> tags;
  DxfTag tag;
  while (reader.Next(tag)) tags.push_back(tag);
  return tags;
}

}  // namespace kelvo
