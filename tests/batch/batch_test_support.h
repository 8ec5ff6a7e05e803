#pragma once
// Running kelvo-batch in the test's process, and the files its tests hand it.

#include <filesystem>
#include <string>
#include <vector>

#include "base/grid_table.h"
#include "batch/batch_messages.h"

namespace kelvo::batch_test {

struct BatchResult {
  int status = -1;
  std::string out;  // UTF-8, as printed
  std::string err;
};
BatchResult Batch(const std::vector<std::u16string>& args, BatchLanguage language = BatchLanguage::English);

// A fresh folder for one test, removed by the destructor.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::u16string File(const std::u16string& name) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::u16string& path);
void WriteBytes(const std::u16string& path, const std::string& bytes);
bool Exists(const std::u16string& path);

// A point list with the window's five columns; each row lists name, X, Y, Z and PLOT No.
GridTable PointList(const std::vector<std::vector<std::u16string>>& rows);
// The same rows as a list file: cells joined by TAB, CR LF after each row, in UTF-8.
std::string ListFileBytes(const std::vector<std::vector<std::u16string>>& rows);

// The whole data area as the window copies it to the clipboard, in UTF-8.
std::string CopiedRows(const GridTable& grid);

std::u16string TestData(const std::string& name);  // under tests/data/batch

}  // namespace kelvo::batch_test
