#pragma once
// A file that this process creates itself, never one that was already there: the temporary half
// of replacing a file. Its bytes reach the disk before it is closed, so that nothing takes its name
// before every byte is stored.

#include <cstdint>
#include <filesystem>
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
  // exists, so that a replaced file keeps its rights.
  std::error_code Create(const std::filesystem::path& path, const std::filesystem::path& like);
  std::error_code Write(std::string_view bytes);
  // Hands every byte to the disk, then closes the file: a full disk shows here at the latest.
  std::error_code FlushAndClose();
  void Close();
  bool IsOpen() const { return handle_ != -1; }

 private:
  intptr_t handle_ = -1;  // the system's descriptor or handle
};

// This process, and whether a process of that number runs on this machine (true when unsure).
int64_t CurrentProcessId();
bool ProcessIsRunning(int64_t id);

}  // namespace kelvo
