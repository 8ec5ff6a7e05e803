/*
 * Checks where LocateProgramFiles puts the settings file and the scratch DXF, given the program's
 * path and a configuration folder. Both take the program's base name, so "Kelvo.exe" gives
 * "Kelvo.ini" and "Kelvo.dxf". They lie beside the program when its folder can be written to, and
 * otherwise in the configuration folder, which is then created. Each test works in a temporary
 * folder of its own.
 */
#include "gui/program_files.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelvo {
namespace {

TEST(LocateProgramFiles, BesideAProgramInAWritableFolder) {
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kelvo-XXXXXX"));  // no blank in the path
  const QString program = dir.filePath(QStringLiteral("kelvo"));
  const ProgramFiles files = LocateProgramFiles(program, dir.filePath(QStringLiteral("config")));
  EXPECT_EQ(files.settingsPath, dir.filePath(QStringLiteral("kelvo.ini")).toStdU16String());
  EXPECT_EQ(files.scratchDxfPath, dir.filePath(QStringLiteral("kelvo.dxf")).toStdU16String());
}

TEST(LocateProgramFiles, InTheConfigurationFolderWhenTheProgramsFolderIsReadOnly) {
#ifdef _WIN32
  // Windows keeps a folder's read-only attribute but lets anyone write into the folder all the same.
  GTEST_SKIP() << "a folder cannot be made read-only on Windows";
#else
  // Permission bits do not bind root, so "bin" would count as writable and the expectations below
  // would fail.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes everywhere";
#endif
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kelvo-XXXXXX"));  // no blank in the path
  QDir().mkpath(dir.filePath(QStringLiteral("bin")));
  // Without the write bit no file can be created in "bin"; read and execute still let it be listed
  // and entered.
  QFile::setPermissions(dir.filePath(QStringLiteral("bin")), QFile::ReadOwner | QFile::ExeOwner);
  const QString config = dir.filePath(QStringLiteral("config/Kelvo"));
  const ProgramFiles files = LocateProgramFiles(dir.filePath(QStringLiteral("bin/Kelvo.exe")), config);
  EXPECT_EQ(files.settingsPath, (config + QStringLiteral("/Kelvo.ini")).toStdU16String());
  EXPECT_EQ(files.scratchDxfPath, (config + QStringLiteral("/Kelvo.dxf")).toStdU16String());
  // Neither "config" nor "config/Kelvo" existed before the call, so missing parents are created
  // too.
  EXPECT_TRUE(QDir(config).exists());
  // Deleting an entry needs write permission on the folder holding it, so the bit returns before
  // the clean-up.
  QFile::setPermissions(dir.filePath(QStringLiteral("bin")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(LocateProgramFiles, AReadOnlySettingsFileBesideTheProgramIsStillUsed) {
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kelvo-XXXXXX"));  // no blank in the path
  const QString ini = dir.filePath(QStringLiteral("kelvo.ini"));
  // The unnamed QFile closes at the end of this statement, leaving an empty file whose permissions
  // can then be set.
  QFile(ini).open(QIODevice::WriteOnly);
  QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  const QString config = dir.filePath(QStringLiteral("config"));
  const ProgramFiles files = LocateProgramFiles(dir.filePath(QStringLiteral("kelvo")), config);
  EXPECT_EQ(files.settingsPath, ini.toStdU16String());
  EXPECT_EQ(files.scratchDxfPath, dir.filePath(QStringLiteral("kelvo.dxf")).toStdU16String());
  EXPECT_FALSE(QDir(config).exists());
}

}  // namespace
}  // namespace kelvo
