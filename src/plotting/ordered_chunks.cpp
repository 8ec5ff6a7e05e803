#include "plotting/ordered_chunks.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kelvo {
namespace {

// Chunks formatted but not yet written, at most: enough to keep both threads busy while the
// writer waits on the disk, few enough that the memory stays small.
constexpr size_t kChunksAhead = 8;

class ChunkPipeline {
 public:
  ChunkPipeline(size_t count, const std::function<size_t(size_t, std::string&)>& format,
                const std::function<void(std::string_view)>& write)
      : count_(count), format_(format), write_(write), slots_(kChunksAhead) {}

  void Run() {
    std::thread helper;
    try {
      helper = std::thread([this] { Help(); });
    } catch (const std::system_error&) {
      // No second thread to be had: this one formats every chunk itself.
    }
    try {
      Write();
    } catch (...) {
      Stop(std::current_exception());
    }
    if (helper.joinable()) helper.join();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  struct Slot {
    std::string buffer;
    size_t used = 0;
    bool ready = false;
  };

  // Under the lock: whether another chunk may be taken without running too far ahead.
  bool CanTake() const { return !error_ && next_ < count_ && next_ < written_ + kChunksAhead; }

  // Formats the chunk just taken; false when it failed (the failure is kept for the caller).
  bool FormatTaken(size_t index, std::unique_lock<std::mutex>& lock) {
    Slot& slot = slots_[index % kChunksAhead];
    lock.unlock();
    try {
      slot.used = format_(index, slot.buffer);
    } catch (...) {
      lock.lock();
      Fail(std::current_exception());
      return false;
    }
    lock.lock();
    slot.ready = true;
    changed_.notify_all();
    return true;
  }

  void Help() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return error_ || next_ >= count_ || CanTake(); });
      if (!CanTake()) return;
      if (!FormatTaken(next_++, lock)) return;
    }
  }

  void Write() {
    std::unique_lock lock(mutex_);
    while (written_ < count_ && !error_) {
      Slot& slot = slots_[written_ % kChunksAhead];
      if (slot.ready) {
        lock.unlock();
        write_(std::string_view(slot.buffer.data(), slot.used));
        lock.lock();
        slot.ready = false;
        ++written_;
        changed_.notify_all();
      } else if (CanTake()) {
        // The chunk to write next is still being formatted: this thread formats another meanwhile.
        FormatTaken(next_++, lock);
      } else {
        changed_.wait(lock);
      }
    }
  }

  void Fail(std::exception_ptr error) {
    if (!error_) error_ = error;
    changed_.notify_all();
  }

  void Stop(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    Fail(error);
  }

  const size_t count_;
  const std::function<size_t(size_t, std::string&)>& format_;
  const std::function<void(std::string_view)>& write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Slot> slots_;
  size_t next_ = 0;     // the next chunk to format
  size_t written_ = 0;  // chunks written
  std::exception_ptr error_;
};

}  // namespace

void FormatChunksInOrder(size_t count, const std::function<size_t(size_t index, std::string& buffer)>& format,
                         const std::function<void(std::string_view bytes)>& write) {
  if (count <= 1 || std::thread::hardware_concurrency() == 1) {
    std::string buffer;
    for (size_t index = 0; index < count; ++index) {
      // Formatting may move the buffer's bytes: its data is taken only afterwards.
      const size_t length = format(index, buffer);
      write(std::string_view(buffer.data(), length));
    }
    return;
  }
  ChunkPipeline(count, format, write).Run();
}

}  // namespace kelvo
