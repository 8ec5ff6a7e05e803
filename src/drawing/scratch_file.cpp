/*
 * Saves a finished DXF file under a scratch path, looks for it, deletes it and has the CAD insert
 * it through a typed command. The bytes first go to a neighbour with ".tmp" added, which takes the
 * final name by a rename, so a failed write leaves the earlier file under that name untouched.
 * Saving throws on failure, whereas looking and deleting pass over file system errors.
 */
#include "drawing/scratch_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/errors.h"

namespace kelvo {
namespace {

std::filesystem::path FsPath(const std::u16string& path) {
  return std::filesystem::path(path);
}

[[noreturn]] void SaveFailed(const std::u16string& path) {
  throw FileError(u"DXF ファイルを保存できません（フォルダーに書き込めないか、ファイルが使用中です）: " +
                  path);
}

}  // namespace

void SaveScratchDxf(std::string_view bytes, const std::u16string& path) {
  if (path.empty()) SaveFailed(path);
  const std::u16string temporary = path + u".tmp";
  std::error_code ignored;
  {
    std::ofstream out(FsPath(temporary), std::ios::binary | std::ios::trunc);
    if (!out) SaveFailed(path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the check has to follow it.
    out.close();
    if (!out) {
      std::filesystem::remove(FsPath(temporary), ignored);
      SaveFailed(path);
    }
  }
  std::error_code renamed;
  std::filesystem::rename(FsPath(temporary), FsPath(path), renamed);
  if (renamed) {
    std::filesystem::remove(FsPath(temporary), ignored);
    SaveFailed(path);
  }
}

bool ScratchDxfExists(const std::u16string& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_regular_file(FsPath(path), ignored);
}

void DeleteScratchDxf(const std::u16string& path) {
  std::error_code ignored;
  if (!path.empty() && !std::filesystem::is_directory(FsPath(path), ignored))
    std::filesystem::remove(FsPath(path), ignored);
}

std::u16string ScratchDxfInsertCommand(const std::u16string& path, const std::u16string& answers) {
  // The asterisk makes the CAD insert separate entities instead of a block reference, and each \r
  // acts as Enter.
  return u"-INSERT *" + path + u"\r" + answers + u"\r";
}

void InsertScratchDxf(CadDocument& document, const std::u16string& path, const std::u16string& answers) {
  document.SendCommand(ScratchDxfInsertCommand(path, answers));
}

}  // namespace kelvo
