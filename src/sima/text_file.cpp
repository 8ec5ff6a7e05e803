/*
 * Reads whole files into memory and replaces files through ReplacingFile, turning each failure
 * into a FileError that carries the path and the system's own message. Both write functions end in
 * the block-wise one, which the plain one calls with a producer of a single block.
 */
#include "sima/text_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/replacing_file.h"
#include "platform/errors.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::u16string& what, const std::u16string& path, const std::error_code& error) {
  std::u16string message = u"ファイル " + path + what;
  if (error) message += u" (" + FromUtf8(error.message()) + u")";
  throw FileError(message);
}

std::error_code LastError() {
  // Stream operations need not set errno, so EIO stands in when there is no code to tell.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

bool FileExists(const std::u16string& path) {
  std::error_code error;
  // With the error_code overload a path that can't be examined counts as absent instead of
  // throwing.
  return fs::exists(fs::path(path), error);
}

std::string ReadFileBytes(const std::u16string& path) {
  const fs::path file(path);
  std::error_code error;
  if (fs::is_directory(file, error))
    Fail(u" を開けません.", path, std::make_error_code(std::errc::is_a_directory));
  // Cleared so that LastError doesn't report a code left by an earlier call.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(u" を開けません.", path, LastError());
  std::string bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) {
    // A pipe has no size to read up to: it gives what it holds until its writer closes it.
    in.clear();
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else if (size > 0) {
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), size);
    // Cut to what was really read, in case the file shrank after its size was taken.
    bytes.resize(static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) Fail(u" を読み込めません.", path, LastError());
  return bytes;
}

void WriteFileReplacing(const std::u16string& path, std::string_view bytes) {
  WriteFileReplacing(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

void WriteFileReplacing(const std::u16string& path, const std::function<void(const ByteSink&)>& produce) {
  ReplacingFile file(fs::path(path), u".kelvo-tmp");
  // After a failed write the file ignores the rest; the failure is told once, at the end.
  bool written = true;
  // The && skips Write after the first failure, while `produce` still runs to its end.
  produce([&](std::string_view block) { written = written && file.Write(block); });
  if (written && file.Commit()) return;
  // Reached only when Write or Commit returned false, which is when a failure is there to
  // dereference.
  const ReplacingFile::Failure& failure = *file.failure();
  Fail(failure.step == ReplacingFile::Step::Write ? u" に書き込めません." : u" を作成できません.", path,
       failure.error);
}

}  // namespace kelvo
