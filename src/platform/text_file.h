#pragma once
// Whole files in and out, for every kind of file Kelvo reads or writes (SIMA, DXF, CSV, point
// lists, settings, maps). Errors are FileError naming the file.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

bool FileExists(const std::u16string& path);

// The bytes of the file.
std::string ReadFileBytes(const std::u16string& path);

// A file read from the start in chunks of whole lines: each chunk ends after a LF, or after a CR
// whose next byte is no LF, or at the end of the file (a line longer than a chunk makes a longer
// chunk). In code page 932 and UTF-8 those bytes never occur inside another character, so every
// chunk decodes on its own as it would within the whole text. A large file is thus read without
// all its bytes in memory, and can be read again from the start.
class FileChunks {
 public:
  // Opens the file; raises FileError as ReadFileBytes does.
  FileChunks(const std::u16string& path, size_t chunkBytes);
  ~FileChunks();
  FileChunks(const FileChunks&) = delete;
  FileChunks& operator=(const FileChunks&) = delete;

  // False for a pipe, which can be read once only and has no size: read it with ReadFileBytes.
  bool HasSize() const { return size_ >= 0; }
  // The next chunk, empty at the end; valid until the next call. Raises FileError on a read error.
  std::string_view Next();
  void Rewind();
  const std::u16string& path() const { return path_; }

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  std::u16string path_;
  size_t chunkBytes_;
  long long size_ = -1;
  // Bytes read and not yet handed out follow the last chunk; the buffer is kept from chunk to chunk
  // and never cleared, only written over.
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t held_ = 0;       // bytes in the buffer
  size_t handedOut_ = 0;  // of them, those at its front that the last chunk showed
};

// The file's text in pieces of whole lines, decoded as DecodeTextFile decodes the whole file (its
// byte-order mark, else the code page), or as UTF-8 when `utf8` is set and the file has no mark.
// Reads the file from the start. False, with nothing handed over, for a UTF-16 file or a pipe,
// which the caller reads whole.
bool DecodeFileChunks(FileChunks& file, bool utf8, const std::function<void(std::u16string_view)>& piece);
// The bytes of the file, from the start.
std::string AllBytes(FileChunks& file);
// Large enough that each read costs little, small enough to be a small part of a large file.
inline constexpr size_t kFileChunkBytes = 1024 * 1024;

// Replaces the file with `bytes`. The bytes go to a temporary file beside it first, which then
// takes the file's place: a failure leaves the old file as it was and no partial file behind.
void WriteFileReplacing(const std::u16string& path, std::string_view bytes);
// The same with the bytes made a block at a time: `produce` hands each block to the sink it is
// given, so a large file never has all its bytes in memory.
using ByteSink = std::function<void(std::string_view)>;
void WriteFileReplacing(const std::u16string& path, const std::function<void(const ByteSink&)>& produce);

}  // namespace kelvo
