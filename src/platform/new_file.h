#pragma once
// A file that this process creates itself, never one that was already there: the temporary half
// of replacing a file. Its bytes reach the disk before it is closed, so that nothing takes its name
// before every byte is stored. Or a device or a pipe that is there already, which is written into
// as it is: renaming a file over it would put a plain file in its place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace kelvo {

class NewFile {
 public:
  NewFile() = default;
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Creates the file; a name that is taken gives std::errc::file_exists and leaves that file
  // alone. The new file gets the access rights of `like` where the system has them and `like`
  // exists, so that a replaced file keeps its rights. Until it is closed the file is held as
  // being written (an advisory lock, which the system drops when the process ends however it
  // ends), so that RemoveUnheldFile leaves it alone; `sharedByPath` lets others open it by its
  // path meanwhile, as the profile functions write a copy of the settings file.
  std::error_code Create(const std::filesystem::path& path, const std::filesystem::path& like,
                         bool sharedByPath = false);
  // Opens `path` for writing when it names a device or a pipe (through links); nothing is opened
  // and no value comes back for any other path, a missing one included. A FIFO waits here for its
  // reader, as any writer of one does.
  std::optional<std::error_code> OpenDeviceOrPipe(const std::filesystem::path& path);
  std::error_code Write(std::string_view bytes);
  // Hands every byte to the disk, then closes the file: a full disk shows here at the latest.
  std::error_code FlushAndClose();
  void Close();
  bool IsOpen() const { return handle_ != -1; }

 private:
  intptr_t handle_ = -1;  // the system's descriptor or handle
};

int64_t CurrentProcessId();

// Whether `path` names a device or a pipe (through links), which OpenDeviceOrPipe would open; it
// opens nothing, so that asking never waits for a FIFO's reader.
bool IsDeviceOrPipe(const std::filesystem::path& path);

// Removes a file that a NewFile left behind once no writer holds it any longer, wherever that
// writer runs: another machine on a shared folder, another container on a shared volume. False,
// with the file left as it is, while one holds it, and where the system cannot tell.
bool RemoveUnheldFile(const std::filesystem::path& path);

}  // namespace kelvo
