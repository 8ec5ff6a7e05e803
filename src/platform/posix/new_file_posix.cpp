/*
 * Implements NewFile on POSIX descriptors: Create or OpenDeviceOrPipe opens one, Write fills it
 * and FlushAndClose ends it, with handle_ at -1 while none is open. Create tries to take an flock
 * on the new file, and RemoveUnheldFile deletes a file only when it can get that lock itself.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/new_file.h"

namespace kelvo {
namespace {

std::error_code LastError() {
  // EIO stands in for an errno of 0, which would read as success.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

NewFile::~NewFile() {
  Close();
}

std::error_code NewFile::Create(const std::filesystem::path& path, const std::filesystem::path& like, bool) {
  Close();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return LastError();
  handle_ = fd;
  // Where the file system keeps no locks, the sweep cannot take the lock either and leaves the file.
  ::flock(fd, LOCK_EX | LOCK_NB);
  struct stat old {};
  // fchmod ignores the umask that open applied: under umask 022 the new file starts as 0644, yet a
  // 0600 `like` makes it 0600.
  if (!like.empty() && ::stat(like.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  return {};
}

bool IsDeviceOrPipe(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  return S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode) ||
         S_ISSOCK(status.st_mode);
}

std::optional<std::error_code> NewFile::OpenDeviceOrPipe(const std::filesystem::path& path) {
  Close();
  if (!IsDeviceOrPipe(path)) return std::nullopt;
  int fd = -1;
  // A signal can interrupt the wait for a FIFO's reader, so the open is tried again.
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return LastError();
  handle_ = fd;
  return std::error_code{};
}

std::error_code NewFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // write may take fewer bytes than asked: if 4 of 10 go out, the next turn offers the other 6.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

std::error_code NewFile::FlushAndClose() {
  std::error_code error;
  // Pipes and terminals cannot be synced and give EINVAL, which is no failure here.
  if (::fsync(static_cast<int>(handle_)) != 0 && errno != EINVAL) error = LastError();
  const int fd = static_cast<int>(handle_);
  // Cleared before close, whatever it returns, so that the destructor cannot close a reused
  // descriptor number.
  handle_ = -1;
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

void NewFile::Close() {
  if (handle_ == -1) return;
  ::close(static_cast<int>(handle_));
  handle_ = -1;
}

int64_t CurrentProcessId() {
  return ::getpid();
}

bool RemoveUnheldFile(const std::filesystem::path& path) {
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO from blocking the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  // Removed while the lock is held: no writer can take the file up in between.
  const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

}  // namespace kelvo
