/*
 * Writes DXF bytes through a replacing file and builds the command that has the CAD insert the
 * result. Bytes composed into the stream come back through Write to the file, and only Commit puts
 * them in place, so the insert must follow it. A failed open, write or commit ends in Fail, which
 * throws.
 */
#include "plotting/scratch_file.h"

#include <filesystem>
#include <system_error>

#include "base/errors.h"
#include "platform/command_line_path.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

std::filesystem::path FsPath(const std::u16string& path) {
  return std::filesystem::path(path);
}

void RemoveQuietly(const std::u16string& path) {
  std::error_code ignored;
  std::filesystem::remove(FsPath(path), ignored);
}

}  // namespace

// The stream's callback holds this writer's address, so the object must stay where it was built.
ScratchDxfWriter::ScratchDxfWriter(const std::u16string& path)
    : path_(path), file_(FsPath(path), u".tmp"), stream_([this](std::string_view bytes) { Write(bytes); }) {
  if (file_.failure()) Fail();
}

void ScratchDxfWriter::Write(std::string_view bytes) {
  if (!file_.Write(bytes)) Fail();
}

void ScratchDxfWriter::Commit() {
  // Bytes the stream still holds must reach the file before it takes its place.
  stream_.Flush();
  if (!file_.Commit()) Fail();
}

void ScratchDxfWriter::Fail() {
  // The system's reason tells a full disk from a folder that cannot be written or a file in use.
  std::u16string reason, english;
  if (const auto& failure = file_.failure(); failure && failure->error) {
    reason = u" (" + FileErrorReason(failure->error) + u")";
    english = u" (" + FileErrorReasonInEnglish(failure->error) + u")";
  }
  throw FileError(u"DXF ファイルを保存できません: " + path_ + reason,
                  u"cannot save the DXF file " + path_ + english);
}

void SaveScratchDxf(std::string_view bytes, const std::u16string& path) {
  ScratchDxfWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

bool ScratchDxfExists(const std::u16string& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_regular_file(FsPath(path), ignored);
}

void DeleteScratchDxf(const std::u16string& path) {
  std::error_code ignored;
  // filesystem::remove would also delete an empty directory, hence the check.
  if (!path.empty() && !std::filesystem::is_directory(FsPath(path), ignored)) RemoveQuietly(path);
}

std::u16string ScratchDxfInsertCommand(const std::u16string& path, const std::u16string& answers) {
  return u"-INSERT *" + path + u"\r" + answers + u"\r";
}

std::u16string ScratchDxfCommandPath(const std::u16string& path) {
  std::u16string typed = CommandLinePath(path);
  // Tests the command-line form, so a path whose blanks that form removes still passes; the
  // message names the path as given.
  if (typed.find_first_of(u" \t") != std::u16string::npos)
    throw KelvoError(
        u"DXF ファイルのパスに空白があるため、CAD に挿入できません"
        u"（空白のないフォルダーにプログラムを置いてください）: " +
        path);
  return typed;
}

void InsertScratchDxf(CadDocument& document, const std::u16string& path, const std::u16string& answers) {
  document.SendCommand(ScratchDxfInsertCommand(ScratchDxfCommandPath(path), answers));
}

}  // namespace kelvo
