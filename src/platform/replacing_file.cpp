#include "platform/replacing_file.h"

#include <atomic>
#include <string>

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Where the bytes belong: the end of a chain of symbolic links (a link whose target is missing
// included), so that replacing the file leaves the links as they are. A loop is left to the
// system, which refuses it when the file is renamed.
fs::path ThroughLinks(fs::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) break;
    const fs::path next = fs::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// "<target name>.", then the process number and a count, then the suffix.
struct TemporaryName {
  std::u16string prefix;
  std::u16string suffix;

  std::u16string For(int64_t process, uint64_t count) const {
    return prefix + fs::path(std::to_string(process) + "-" + std::to_string(count)).u16string() + suffix;
  }
  // Whether a file of that name is one of ours; `process` is the number in it.
  bool Matches(const std::u16string& name, int64_t& process) const {
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
      return false;
    const std::u16string_view middle =
        std::u16string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const size_t dash = middle.find(u'-');
    if (dash == 0 || dash == std::u16string_view::npos || dash > 18 || dash + 1 == middle.size())
      return false;
    process = 0;
    for (size_t i = 0; i < middle.size(); ++i) {
      if (i == dash) continue;
      if (middle[i] < u'0' || middle[i] > u'9') return false;
      if (i < dash) process = process * 10 + (middle[i] - u'0');
    }
    return true;
  }
};

}  // namespace

void RemoveLeftoverTemporaries(const fs::path& folder, const std::u16string& prefix,
                               const std::u16string& suffix) {
  const TemporaryName name{prefix, suffix};
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    int64_t process = 0;
    if (!name.Matches(it->path().filename().u16string(), process)) continue;
    // This process's own are its live ones: where locks are kept per process (NFS), taking the
    // lock of one would succeed and closing it would let the writer's go.
    if (process == CurrentProcessId()) continue;
    std::error_code ignored;
    if (it->symlink_status(ignored).type() != fs::file_type::regular) continue;
    const fs::file_time_type written = fs::last_write_time(it->path(), ignored);
    if (ignored || now - written < kLeftoverAge) continue;
    RemoveUnheldFile(it->path());
  }
}

ReplacingFile::ReplacingFile(const fs::path& target, std::u16string_view temporarySuffix)
    : target_(ThroughLinks(target)) {
  if (const std::optional<std::error_code> opened = out_.OpenDeviceOrPipe(target)) {
    inPlace_ = true;
    if (*opened) Fail(Step::Create, *opened);
    return;
  }
  // Without a name the temporary file would be the bare suffix in the working folder.
  if (target_.empty() || !target_.has_filename()) {
    Fail(Step::Create, std::make_error_code(std::errc::no_such_file_or_directory));
    return;
  }
  const TemporaryName name{target_.filename().u16string() + u".", std::u16string(temporarySuffix)};
  RemoveLeftoverTemporaries(target_.parent_path(), name.prefix, name.suffix);
  static std::atomic<uint64_t> count{0};
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = target_.parent_path() / name.For(CurrentProcessId(), ++count);
    error = out_.Create(candidate, target_);
    if (!error) {
      temporary_ = candidate;
      return;
    }
    if (error != std::errc::file_exists) break;
  }
  Fail(Step::Create, error);
}

ReplacingFile::~ReplacingFile() {
  if (!committed_) RemoveTemporary();
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (failure_) return false;
  if (const std::error_code error = out_.Write(bytes)) Fail(Step::Write, error);
  return !failure_;
}

bool ReplacingFile::Commit() {
  if (failure_) return false;
  // The bytes reach the disk before the name: a crash after the rename never finds an empty file,
  // and a full disk shows here at the latest.
  if (const std::error_code error = out_.FlushAndClose()) {
    Fail(Step::Write, error);
    return false;
  }
  if (inPlace_) {
    committed_ = true;
    return true;
  }
  std::error_code error;
  fs::rename(temporary_, target_, error);
  if (error) {
    Fail(Step::Replace, error);
    return false;
  }
  committed_ = true;
  return true;
}

void ReplacingFile::Fail(Step step, std::error_code error) {
  failure_ = Failure{step, error};
  RemoveTemporary();
}

void ReplacingFile::RemoveTemporary() {
  out_.Close();
  if (temporary_.empty()) return;
  std::error_code ignored;
  fs::remove(temporary_, ignored);
  temporary_.clear();
}

}  // namespace kelvo
