#pragma once
// The scratch DXF file beside the program file: written whole by every plot and table, then
// inserted exploded into the CAD's drawing with one command string.

#include <string>
#include <string_view>

#include "cadlink/cad_automation.h"
#include "dxf/dxf_tag_writer.h"
#include "platform/replacing_file.h"

namespace kelvo {

// Writes the scratch file as it is composed: the bytes go to a temporary file beside it, which
// takes the file's place on Commit, so that a failed or abandoned write leaves the previous file
// whole and never a half-written one. Without Commit the temporary file is removed. Failures
// throw FileError with a message naming the file.
class ScratchDxfWriter {
 public:
  explicit ScratchDxfWriter(const std::u16string& path);
  ScratchDxfWriter(const ScratchDxfWriter&) = delete;
  ScratchDxfWriter& operator=(const ScratchDxfWriter&) = delete;

  DxfTagSink& dxf() { return stream_; }
  void Write(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void Fail();
  std::u16string path_;
  ReplacingFile file_;
  DxfByteStream stream_;
};

// The bytes as the whole file, through a ScratchDxfWriter.
void SaveScratchDxf(std::string_view bytes, const std::u16string& path);

bool ScratchDxfExists(const std::u16string& path);

// Removes the file; a missing file, or one that cannot be removed, is left to the save that follows.
void DeleteScratchDxf(const std::u16string& path);

// The scratch file's path as the insert command types it: a blank would end the file name on the
// CAD's command line and the rest would be taken as commands, so a path that keeps a blank even in
// its command-line form raises KelvoError, before anything is typed.
std::u16string ScratchDxfCommandPath(const std::u16string& path);

// "-INSERT *" + path + CR + answers + CR, as one command string: the entities land one by one
// (not as a block); in the answers a blank ends an input as Enter does.
std::u16string ScratchDxfInsertCommand(const std::u16string& path, const std::u16string& answers);
// Sends the insert command with the file's command-line path.
void InsertScratchDxf(CadDocument& document, const std::u16string& path, const std::u16string& answers);

// The answers of a plot (at 0,0,0, scale 1, rotation 0) and of a table (at the point just picked).
inline constexpr char16_t kPlotInsertAnswers[] = u"0,0,0 1 0";
inline constexpr char16_t kTableInsertAnswers[] = u"@ 1 0";

}  // namespace kelvo
