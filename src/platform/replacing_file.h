#pragma once
// One way to replace a file so that a failure never leaves it half-written: the bytes go to a
// temporary file beside it, which takes its place only when every byte was written and stored.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/new_file.h"

namespace kelvo {

// How long a temporary file must have been left alone before a sweep may take it. A writer holds
// its own from its creation on, but not in the moment between closing it and renaming it, and
// not at all where the file system keeps no locks (the sweep then leaves every file).
inline constexpr std::chrono::minutes kLeftoverAge{10};

// Removes the files "<prefix><process>-<count><suffix>" in `folder` that writers killed on the
// way left behind: those that no writer holds open (NewFile's lock, which tells a live writer on
// another machine or in another container, where its process number says nothing) and that were
// last written kLeftoverAge ago or longer. Every other file stays.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::u16string& prefix,
                               const std::u16string& suffix);

// Creates the temporary file on construction, under a name of its own that no other file holds
// ("<target name>.<process>-<count><temporarySuffix>"), after removing such files that a writer
// killed on the way left behind (RemoveLeftoverTemporaries). A target that is a symbolic link is replaced
// where the link points, so the link stays. Commit hands the bytes to the disk and renames the temporary file
// over the target. A target that is a device or a pipe (a terminal, /dev/null, a FIFO) is written into in
// place instead, with no temporary file: replacing it would leave a plain file in its place and its reader
// with nothing. The temporary file is removed when a step fails and when the writer is dropped without
// Commit, so the old target stays whole and nothing is left beside it. A failure is kept, not thrown: each
// caller words its own message from the step and the system's reason, and Write and Commit after a failure do
// nothing and return false.
class ReplacingFile {
 public:
  enum class Step { Create, Write, Replace };
  struct Failure {
    Step step;
    std::error_code error;
  };

  ReplacingFile(const std::filesystem::path& target, std::u16string_view temporarySuffix);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  [[nodiscard]] bool Write(std::string_view bytes);
  [[nodiscard]] bool Commit();

  const std::optional<Failure>& failure() const { return failure_; }
  // The file the bytes go to until Commit (empty when it could not be created).
  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  void Fail(Step step, std::error_code error);
  void RemoveTemporary();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  NewFile out_;
  std::optional<Failure> failure_;
  bool committed_ = false;
  bool inPlace_ = false;  // a device or a pipe
};

}  // namespace kelvo
