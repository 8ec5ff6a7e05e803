#include "base/replacing_file.h"

#include <cerrno>

namespace kelvo {
namespace {

// The reason a stream operation just failed. A stream can fail without the system saying why, and
// the caller's message still wants a reason.
std::error_code StreamError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

ReplacingFile::ReplacingFile(const std::filesystem::path& target, std::u16string_view temporarySuffix)
    : target_(target), temporary_(target) {
  temporary_ += temporarySuffix;
  // Without a name the temporary file would be the bare suffix in the working folder.
  if (target_.empty()) {
    Fail(Step::Create, std::make_error_code(std::errc::no_such_file_or_directory));
    return;
  }
  errno = 0;
  out_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!out_) Fail(Step::Create, StreamError());
}

ReplacingFile::~ReplacingFile() {
  if (!committed_ && !failure_) RemoveTemporary();
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (failure_) return false;
  errno = 0;
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out_) Fail(Step::Write, StreamError());
  return !failure_;
}

bool ReplacingFile::Commit() {
  if (failure_) return false;
  errno = 0;
  out_.close();
  // The last bytes reach the disk at close: a full disk shows here.
  if (!out_) {
    Fail(Step::Write, StreamError());
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) {
    Fail(Step::Replace, error);
    return false;
  }
  committed_ = true;
  return true;
}

void ReplacingFile::Fail(Step step, std::error_code error) {
  failure_ = Failure{step, error};
  // What holds the temporary file's name when it cannot be created is not ours to remove.
  if (step != Step::Create) RemoveTemporary();
}

void ReplacingFile::RemoveTemporary() {
  if (out_.is_open()) out_.close();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

}  // namespace kelvo
