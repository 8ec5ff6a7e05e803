#include "batch/list_pieces_ahead.h"

#include <cstdint>
#include <system_error>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

bool IsAscii(std::string_view bytes) {
  unsigned char any = 0;
  for (const char c : bytes) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

// Where the piece of `chunk` that starts at `start` ends: after the last line end within `most`
// bytes, or after the first one beyond when a line is longer. A CR counts only where its next byte
// is there to show it is no LF, so that a CR LF stays in one piece.
size_t PieceEnd(std::string_view chunk, size_t start, size_t most) {
  if (chunk.size() - start <= most) return chunk.size();
  for (size_t at = start + most; at > start; --at) {
    if (chunk[at - 1] == '\n' || (chunk[at - 1] == '\r' && chunk[at] != '\n')) return at;
  }
  for (size_t at = start + most; at < chunk.size(); ++at) {
    if (chunk[at] == '\n') return at + 1;
    if (chunk[at] == '\r') return at + 1 < chunk.size() && chunk[at + 1] == '\n' ? at + 2 : at + 1;
  }
  return chunk.size();
}

}  // namespace

ListPiecesAhead::ListPiecesAhead(FileChunks& file) : file_(file) {
  file_.Rewind();
  if (std::thread::hardware_concurrency() == 1) return;
  try {
    helper_ = std::thread([this] { ReadAhead(); });
  } catch (const std::system_error&) {
    // No second thread to be had: Next reads each piece itself.
  }
}

ListPiecesAhead::~ListPiecesAhead() {
  if (!helper_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  helper_.join();
}

bool ListPiecesAhead::ReadChunk() {
  chunk_ = file_.Next();
  chunkDone_ = 0;
  if (chunk_.empty()) return false;
  look_.See(chunk_);
  // The look tells valid UTF-8 only once a byte beyond ASCII came; before, plain ASCII is UTF-8 too.
  if (asciiSoFar_ && !look_.utf8WithoutMark()) asciiSoFar_ = IsAscii(chunk_);
  chunkUtf8_ =
      !look_.binaryAt() && !look_.utf16() && !look_.utf8Mark() && (look_.utf8WithoutMark() || asciiSoFar_);
  if (firstChunk_ && chunkUtf8_) head_ = FromUtf8(chunk_);
  firstChunk_ = false;
  return true;
}

void ListPiecesAhead::TakePiece(Slot& slot) {
  const size_t end = PieceEnd(chunk_, chunkDone_, kPieceBytes);
  slot.bytes.assign(chunk_.substr(chunkDone_, end - chunkDone_));
  chunkDone_ = end;
  slot.utf8 = chunkUtf8_ && slot.bytes.size() <= UINT32_MAX;
  if (slot.utf8) CutListLines(slot.bytes, slot.lines);
}

void ListPiecesAhead::ReadAhead() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The caller holds the piece it took last; the pieces read since wait in the other slots.
    changed_.wait(lock, [this] { return stopping_ || read_ + 1 < taken_ + kSlots; });
    if (stopping_) return;
    Slot& slot = slots_[read_ % kSlots];
    lock.unlock();
    bool more = true;
    std::exception_ptr error;
    try {
      if (chunkDone_ == chunk_.size()) more = ReadChunk();
      if (more) TakePiece(slot);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    if (error || !more) {
      error_ = error;
      ended_ = true;
      changed_.notify_all();
      return;
    }
    ++read_;
    changed_.notify_all();
  }
}

ListPiecesAhead::Piece ListPiecesAhead::Next() {
  if (!helper_.joinable()) {
    Slot& slot = slots_[0];
    if (chunkDone_ == chunk_.size() && !ReadChunk()) return {};
    TakePiece(slot);
    return {slot.bytes, slot.utf8, &slot.lines};
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return taken_ < read_ || ended_; });
  if (taken_ == read_) {
    if (error_) std::rethrow_exception(error_);
    return {};
  }
  // The piece handed out before is done with: its slot may take the next one.
  const Slot& slot = slots_[taken_++ % kSlots];
  changed_.notify_all();
  return {slot.bytes, slot.utf8, &slot.lines};
}

std::u16string ListPiecesAhead::TakeHead() {
  std::lock_guard lock(mutex_);
  return std::move(head_);
}

}  // namespace kelvo
