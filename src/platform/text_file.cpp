/*
 * Moves whole files between disk and memory, and turns a failed open, read or write into a
 * FileError that names the file in Japanese and in English. Reading happens either in one go or
 * through a chunk reader whose chunks end at line ends, so that each can be decoded alone and
 * passed on as text. Writing goes through a ReplacingFile, which takes the target's place only at
 * its commit. The reason for a failed open or read comes from errno, so it is fetched straight
 * after the failing call.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/errors.h"
#include "platform/replacing_file.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// `what` in Japanese after the file's name, `english` in English before it.
[[noreturn]] void Fail(const std::u16string& what, const std::u16string& english, const std::u16string& path,
                       const std::error_code& error) {
  std::u16string message = u"ファイル " + path + what;
  std::u16string inEnglish = english + u" " + path;
  if (error) {
    message += u" (" + FileErrorReason(error) + u")";
    inEnglish += u" (" + FileErrorReasonInEnglish(error) + u")";
  }
  throw FileError(message, inEnglish);
}

// A stream can fail without setting errno; EIO then stands in, so that Fail still has a reason to
// append.
std::error_code LastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::ifstream OpenForReading(const std::u16string& path) {
  const fs::path file(path);
  std::error_code error;
  // Some systems open a directory as a stream and fail only at the first read, so it is refused
  // before that.
  if (fs::is_directory(file, error))
    Fail(u" を開けません.", u"cannot open", path, std::make_error_code(std::errc::is_a_directory));
  // Otherwise a value left by an earlier call could be reported as the reason for this failure.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(u" を開けません.", u"cannot open", path, LastError());
  return in;
}

}  // namespace

// The error_code overload gives false instead of throwing when the path cannot be examined.
bool FileExists(const std::u16string& path) {
  std::error_code error;
  return fs::exists(fs::path(path), error);
}

std::string ReadFileBytes(const std::u16string& path) {
  std::ifstream in = OpenForReading(path);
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
    // The file may have shrunk since its size was taken; only the bytes really read are kept.
    bytes.resize(static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) Fail(u" を読み込めません.", u"cannot read", path, LastError());
  return bytes;
}

// Kept out of the header so that its users need no <fstream>. The destructor is defaulted in this
// file because unique_ptr needs the complete type there.
struct FileChunks::Stream {
  std::ifstream in;
};

FileChunks::FileChunks(const std::u16string& path, size_t chunkBytes)
    : stream_(std::make_unique<Stream>(Stream{OpenForReading(path)})), path_(path), chunkBytes_(chunkBytes) {
  std::ifstream& in = stream_->in;
  in.seekg(0, std::ios::end);
  size_ = static_cast<long long>(in.tellg());
  // On a pipe the seek fails and the size is -1; clearing the failure lets Next read it all the
  // same.
  in.clear();
  if (size_ >= 0) in.seekg(0, std::ios::beg);
}

FileChunks::~FileChunks() = default;

void FileChunks::Rewind() {
  // Reaching the end leaves the stream failed, and seekg does nothing on a failed stream.
  stream_->in.clear();
  stream_->in.seekg(0, std::ios::beg);
  held_ = handedOut_ = 0;
}

// Moves the unread tail to the front, then reads until a line end is held or the file is over.
// With chunks of 4 bytes, "ab\ncdef\n" first reads "ab\nc" and returns "ab\n"; the next call keeps
// "c", reads "def\n" and returns "cdef\n"; the third returns an empty view.
std::string_view FileChunks::Next() {
  std::ifstream& in = stream_->in;
  std::copy(buffer_.get() + handedOut_, buffer_.get() + held_, buffer_.get());
  held_ -= handedOut_;
  handedOut_ = 0;
  for (;;) {
    // Reading at least half of what is held makes the buffer grow geometrically, so a very long
    // line is not copied again for each chunk: with 8 MB held and 1 MB chunks, 4 MB is read next.
    const size_t want = std::max(chunkBytes_, held_ / 2);
    if (held_ + want > capacity_) {
      auto grown = std::make_unique_for_overwrite<char[]>(held_ + want);
      std::copy_n(buffer_.get(), held_, grown.get());
      buffer_ = std::move(grown);
      capacity_ = held_ + want;
    }
    in.read(buffer_.get() + held_, static_cast<std::streamsize>(want));
    if (in.bad()) Fail(u" を読み込めません.", u"cannot read", path_, LastError());
    held_ += static_cast<size_t>(in.gcount());
    const std::string_view bytes(buffer_.get(), held_);
    if (in.eof() || in.gcount() == 0) {
      handedOut_ = held_;
      return bytes;
    }
    // After the last LF; with none, after the last CR that is not the last byte read.
    size_t cut = bytes.rfind('\n');
    // A CR in last place may have its LF in the next read, so it waits in the buffer. The size
    // check keeps size() - 2 from wrapping.
    if (cut == std::string_view::npos && bytes.size() > 1) cut = bytes.rfind('\r', bytes.size() - 2);
    if (cut != std::string_view::npos) {
      handedOut_ = cut + 1;
      return bytes.substr(0, handedOut_);
    }
  }
}

bool DecodeFileChunks(FileChunks& file, bool utf8, const std::function<void(std::u16string_view)>& piece) {
  // Pieces no larger than the chunks, so that the text beside the bytes stays small.
  constexpr size_t kPieceBytes = 256 * 1024;
  if (!file.HasSize()) return false;
  file.Rewind();
  bool first = true;
  bool utf8Mark = false;
  for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next()) {
    // The mark is looked for at the file's start only.
    if (first && (chunk.starts_with("\xFF\xFE") || chunk.starts_with("\xFE\xFF"))) return false;
    if (first) utf8Mark = chunk.starts_with("\xEF\xBB\xBF");
    if (utf8 && !utf8Mark) {
      DecodeUtf8InPieces(chunk, kPieceBytes, piece);
    } else if (first) {
      // Also taken by a marked UTF-8 file when `utf8` is set, because this call strips the mark.
      DecodeTextFileInPieces(chunk, kPieceBytes, piece);
    } else if (utf8Mark) {
      DecodeUtf8InPieces(chunk, kPieceBytes, piece);
    } else {
      // Later chunks are decoded directly, since DecodeTextFileInPieces would take mark-like bytes
      // at their start for a mark.
      piece(DecodeAnsi(chunk));
    }
    first = false;
  }
  return true;
}

std::string AllBytes(FileChunks& file) {
  // A pipe cannot go back, so it gives what is still unread.
  if (file.HasSize()) file.Rewind();
  std::string bytes;
  for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next()) bytes += chunk;
  return bytes;
}

void WriteFileReplacing(const std::u16string& path, std::string_view bytes) {
  WriteFileReplacing(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

void WriteFileReplacing(const std::u16string& path, const std::function<void(const ByteSink&)>& produce) {
  ReplacingFile file(fs::path(path), u".kelvo-tmp");
  // After a failed write the file ignores the rest; the failure is told once, at the end.
  bool written = true;
  produce([&](std::string_view block) { written = written && file.Write(block); });
  // If `produce` throws, this line is not reached and nothing is committed.
  if (written && file.Commit()) return;
  // Relies on failure() being set whenever Write or Commit returns false.
  const ReplacingFile::Failure& failure = *file.failure();
  const bool write = failure.step == ReplacingFile::Step::Write;
  const bool replace = failure.step == ReplacingFile::Step::Replace;
  Fail(write     ? u" に書き込めません."
       : replace ? u" を置き換えられません."
                 : u" を作成できません.",
       write     ? u"cannot write to"
       : replace ? u"cannot replace"
                 : u"cannot create",
       path, failure.error);
}

}  // namespace kelvo
