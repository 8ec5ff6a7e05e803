/*
 * Chooses where the settings file and the scratch DXF live: beside the program if both can be
 * written there, otherwise both in the fallback folder.
 */
#include "app/program_files.h"

#include <QDir>
#include <QFileInfo>

#include "app/settings/settings.h"

namespace kelvo {
namespace {

bool CanWrite(const QString& folder, const QString& file) {
  const QFileInfo existing(file);
  // A file that exists is judged by its own permission; only a missing one depends on the folder,
  // where it would have to be created.
  if (existing.exists()) return existing.isWritable();
  return QFileInfo(folder).isWritable();
}

}  // namespace

ProgramFiles LocateProgramFiles(const QString& programPath, const QString& fallbackFolder) {
  const std::u16string program = programPath.toStdU16String();
  ProgramFiles files{PathBesideProgram(program, u".ini"), PathBesideProgram(program, u".dxf")};
  const QString folder = QFileInfo(programPath).absolutePath();
  // One unwritable file is enough to move both, so the pair stays together.
  if (CanWrite(folder, QString::fromStdU16String(files.settingsPath)) &&
      CanWrite(folder, QString::fromStdU16String(files.scratchDxfPath)))
    return files;
  QDir().mkpath(fallbackFolder);
  const QString base = QDir(fallbackFolder).filePath(QFileInfo(programPath).fileName());
  return {PathBesideProgram(base.toStdU16String(), u".ini"),
          PathBesideProgram(base.toStdU16String(), u".dxf")};
}

}  // namespace kelvo
