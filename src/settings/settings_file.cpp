/*
 * Decides where the settings file and the scratch DXF file go, and saves the settings without
 * editing the target in place. ChooseProgramFiles works only through the functions of a
 * FileSystemProbe, so its decisions can be run without a real disk. SaveSettingsFile runs in a
 * fixed order: check the target, fill a temporary copy, write the keys into it, read it back, and
 * replace the target last. Until that last step a failure leaves the target's content as it was.
 */
#include "settings/settings_file.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/command_line_path.h"
#include "platform/new_file.h"
#include "platform/profile_file.h"
#include "platform/replacing_file.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// A name no other run and no other call picks at the same time.
std::u16string UniqueName(std::u16string_view stem) {
  // Atomic, so two calls in this process get different names even when the clock reads the same
  // for both.
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::u16string(stem) + FormatInt(now % 1000000007) + u"-" + FormatInt(++counter);
}

// Index of the first character after the last separator, either kind; 0 for a bare file name.
size_t NameStart(std::u16string_view path) {
  const size_t separator = path.find_last_of(u"/\\");
  return separator == std::u16string_view::npos ? 0 : separator + 1;
}

std::u16string FolderOf(std::u16string_view path) {
  // A bare file name lies in the current folder, written "."; otherwise the separator is dropped,
  // so "a/b.ini" gives "a".
  const size_t start = NameStart(path);
  return start == 0 ? std::u16string(u".") : std::u16string(path.substr(0, start - 1));
}

// Adds a separator only where the folder does not end in one; an empty folder leaves the bare
// name.
std::u16string InFolder(const std::u16string& folder, std::u16string_view name) {
  if (folder.empty()) return std::u16string(name);
  const char16_t last = folder.back();
  return folder + (last == u'/' || last == u'\\' ? u"" : u"/") + std::u16string(name);
}

bool HasBlank(std::u16string_view text) {
  return text.find_first_of(u" \t") != std::u16string_view::npos;
}

// No value means the file could not be opened or read, which callers must keep apart from an empty
// file's empty string.
std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The copy the keys are written into, in the system's temporary folder; removed whatever happens.
// It is held as being written while the save runs, so that a save killed on the way leaves one
// that the next save removes, and no save removes another's that still runs.
class StagingCopy {
 public:
  // The copy takes the target's extension. Construction does not report failure itself, so the
  // caller must ask created() before using path().
  explicit StagingCopy(const fs::path& extension) : suffix_(extension.u16string()) {
    std::error_code error;
    folder_ = fs::temp_directory_path(error);
    if (error) folder_ = fs::path(".");
    RemoveLeftoverTemporaries(folder_, kPrefix, suffix_);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ =
          folder_ / fs::path(kPrefix + FormatInt(CurrentProcessId()) + u"-" + FormatInt(++counter) + suffix_);
      // Only a name already taken is worth another attempt with the next counter value; success or
      // any other error ends the loop.
      if (file_.Create(path_, {}, true) != std::errc::file_exists) break;
    }
  }
  ~StagingCopy() {
    // Closed first, since Windows can refuse to delete a file that is still open.
    file_.Close();
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  StagingCopy(const StagingCopy&) = delete;
  StagingCopy& operator=(const StagingCopy&) = delete;
  bool created() const { return file_.IsOpen(); }
  const fs::path& path() const { return path_; }

 private:
  static constexpr char16_t kPrefix[] = u"kelvo-settings-";
  fs::path folder_;
  std::u16string suffix_;
  fs::path path_;
  NewFile file_;
};

}  // namespace

bool CanCreateFilesIn(const std::u16string& folder) {
  std::error_code error;
  if (!fs::is_directory(fs::path(folder), error)) return false;
  const fs::path probe = fs::path(folder) / fs::path(UniqueName(u".kelvo-write-test-"));
  {
    // The inner block closes the stream before the probe file is removed.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return false;
  }
  fs::remove(probe, error);
  return true;
}

bool CanReplaceFile(const std::u16string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(path), error);
  if (error || !fs::is_regular_file(status)) return false;
  // The permission bits carry the read-only mark on every system; even the superuser, who may
  // write anyway, is meant to leave such a file alone.
  if ((status.permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
      fs::perms::none)
    return false;
  // Append mode opens the file for writing without truncating it, so the test leaves the content
  // alone.
  std::ofstream out(fs::path(path), std::ios::binary | std::ios::app);
  return static_cast<bool>(out);
}

// Supplies the two functions that have no default. A probe built by hand must set them too,
// because calling an empty std::function throws.
FileSystemProbe FileSystemProbe::Real() {
  FileSystemProbe probe;
  probe.exists = [](const std::u16string& path) {
    std::error_code ignored;
    return fs::exists(fs::path(path), ignored);
  };
  probe.commandLinePath = CommandLinePath;
  return probe;
}

ProgramFileLocations ChooseProgramFiles(const std::u16string& programPath,
                                        const std::u16string& fallbackFolder, const FileSystemProbe& probe) {
  const std::u16string settingsBeside = PathBesideProgram(programPath, u".ini");
  const std::u16string scratchBeside = PathBesideProgram(programPath, u".dxf");
  // Keeps the program's own file name, extension included, which PathBesideProgram then replaces:
  // "kelvo.exe" gives "kelvo.ini" and "kelvo.dxf" in the fallback folder.
  const std::u16string fallbackBase =
      InFolder(fallbackFolder, std::u16string_view(programPath).substr(NameStart(programPath)));
  const bool folderWritable = probe.canCreateFilesIn(FolderOf(programPath));

  ProgramFileLocations files;
  files.settingsPath = probe.exists(settingsBeside) || folderWritable
                           ? settingsBeside
                           : PathBesideProgram(fallbackBase, u".ini");
  // A scratch file that already exists is judged by itself; the folder's answer counts only when
  // the file has yet to be created.
  const bool scratchWritable = probe.exists(scratchBeside) ? probe.canReplace(scratchBeside) : folderWritable;
  // The blank is looked for in the command-line form, not in the path itself, as the two can
  // differ.
  files.scratchDxfPath = scratchWritable && !HasBlank(probe.commandLinePath(scratchBeside))
                             ? scratchBeside
                             : PathBesideProgram(fallbackBase, u".dxf");
  files.inFallbackFolder = files.settingsPath != settingsBeside || files.scratchDxfPath != scratchBeside;
  return files;
}

void SaveSettingsFile(const Settings& settings, const std::u16string& path) {
  const fs::path target(path);
  // Built in advance so that each failure below names the real target; an error from SaveSettings
  // would name the temporary copy.
  const KelvoError refused(path + u" に書き込めません");
  std::error_code error;
  const bool exists = fs::exists(target, error);
  if (exists ? !CanReplaceFile(path) : !CanCreateFilesIn(FolderOf(path))) throw refused;

  const StagingCopy staging(target.extension());
  if (!staging.created()) throw refused;
  // The present content goes into the copy first, so the keys are written over it rather than into
  // an empty file. The explicit flush brings out a write error, such as a full disk, that the
  // stream's destructor would swallow.
  if (exists) {
    const std::optional<std::string> bytes = ReadBytes(target);
    std::ofstream copy(staging.path(), std::ios::binary | std::ios::trunc);
    if (!bytes || !copy.write(bytes->data(), static_cast<std::streamsize>(bytes->size())) || !copy.flush())
      throw refused;
  }
  try {
    const auto file = OpenProfileFileCopy(staging.path().u16string());
    SaveSettings(settings, *file);
    // Flushed before the copy is read back below, so that the bytes taken include the keys just
    // written.
    file->Flush();
  } catch (const std::exception&) {
    throw refused;
  }
  const std::optional<std::string> saved = ReadBytes(staging.path());
  if (!saved) throw refused;
  ReplacingFile replacing(target, u".tmp");
  // Evaluated left to right: Commit runs only after the replacement opened and took all the bytes.
  if (replacing.failure() || !replacing.Write(*saved) || !replacing.Commit()) throw refused;
}

}  // namespace kelvo
