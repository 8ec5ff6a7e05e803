#pragma once
// A disk that fills up, for tests: while a FileSizeLimit lives, no file of the process grows
// beyond the given size, and a write past it fails with the system's "file too large". Only
// where the system has such a limit (Works() says so); elsewhere it does nothing.

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>

#include <csignal>
#define KELVO_HAS_FILE_SIZE_LIMIT 1
#else
#define KELVO_HAS_FILE_SIZE_LIMIT 0
#endif

namespace kelvo::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes) {
#if KELVO_HAS_FILE_SIZE_LIMIT
    if (bytes <= 0) return;
    getrlimit(RLIMIT_FSIZE, &previous_);
    // The system would end the process at the limit; the write is to fail instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
    (void)bytes;
#endif
  }
  ~FileSizeLimit() {
#if KELVO_HAS_FILE_SIZE_LIMIT
    if (active_) setrlimit(RLIMIT_FSIZE, &previous_);
#endif
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  static bool Works() {
    return KELVO_HAS_FILE_SIZE_LIMIT;
  }

 private:
#if KELVO_HAS_FILE_SIZE_LIMIT
  rlimit previous_{};
#endif
  bool active_ = false;
};

}  // namespace kelvo::test
