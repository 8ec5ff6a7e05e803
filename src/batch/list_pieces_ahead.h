#pragma once
// A list file read on a second thread a little ahead of the caller, who puts the cells into the
// list meanwhile: chunk by chunk, each looked at and handed on in pieces of whole lines, their
// lines cut. Reading a large list then costs about the time of filling the list, not the time of
// every step one after the other.

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "batch/list_line_cuts.h"
#include "platform/text_file.h"
#include "sima/text_bytes_look.h"

namespace kelvo {

class ListPiecesAhead {
 public:
  struct Piece {
    std::string_view bytes;  // empty at the end of the file
    // Every byte up to the end of the chunk that this piece comes from is UTF-8 (valid UTF-8 or
    // plain ASCII), with no byte-order mark and no byte that no text holds: so far the file is its
    // text's UTF-8.
    bool utf8 = false;
    const std::vector<CutLine>* lines = nullptr;  // the piece's lines
  };

  // Reads `file` from its start; the file is not to be used elsewhere while this object lives.
  explicit ListPiecesAhead(FileChunks& file);
  // Stops the reading where it is.
  ~ListPiecesAhead();
  ListPiecesAhead(const ListPiecesAhead&) = delete;
  ListPiecesAhead& operator=(const ListPiecesAhead&) = delete;

  // The next piece, valid until the next call. Raises what FileChunks::Next raises.
  Piece Next();
  // After the first piece, where that is UTF-8: the text of the file's first chunk, which tells
  // what the file holds. Once only.
  std::u16string TakeHead();

 private:
  // Pieces read ahead, at most, and the one the caller holds: enough to keep both threads busy,
  // small enough that they add little to the memory of a large list.
  static constexpr int kSlots = 4;
  static constexpr size_t kPieceBytes = 128 * 1024;
  struct Slot {
    std::string bytes;
    bool utf8 = false;
    std::vector<CutLine> lines;
  };

  // Reads the next chunk and looks at it; false at the end of the file.
  bool ReadChunk();
  // Copies the chunk's next piece into `slot`.
  void TakePiece(Slot& slot);
  void ReadAhead();

  FileChunks& file_;
  TextBytesLook look_;
  bool asciiSoFar_ = true;
  std::string_view chunk_;  // the chunk being handed on, and its bytes handed on so far
  size_t chunkDone_ = 0;
  bool chunkUtf8_ = false;
  bool firstChunk_ = true;
  std::u16string head_;

  std::mutex mutex_;
  std::condition_variable changed_;
  Slot slots_[kSlots];
  size_t taken_ = 0;  // pieces handed to the caller
  size_t read_ = 0;   // pieces read
  bool ended_ = false;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::thread helper_;
};

}  // namespace kelvo
