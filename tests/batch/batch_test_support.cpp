/*
 * Runs the batch program's entry function inside the test process, with string streams in place of
 * the console, and moves test data between memory, files and grids. A typical test makes a
 * TemporaryFolder, writes a list with WriteBytes to a path from File, passes that path to Batch
 * and compares the status and both texts. Files are read and written in binary, so line ends
 * compare exactly as stored.
 */
#include "batch_test_support.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "batch/batch.h"
#include "listedit/clipboard_text.h"
#include "platform/text_codec.h"

namespace kelvo::batch_test {

namespace fs = std::filesystem;

BatchResult Batch(const std::vector<std::u16string>& args, BatchLanguage language) {
  std::ostringstream out, err;
  BatchResult result;
  result.status = RunBatch(args, out, err, language);
  result.out = out.str();
  result.err = err.str();
  return result;
}

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  // Two random numbers keep the folders of test processes that run at the same time apart.
  path_ = fs::temp_directory_path() / ("kelvo-batch-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error_code a failed removal is reported, not thrown; an exception leaving a destructor
  // would end the process.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::u16string TemporaryFolder::File(const std::u16string& name) const {
  return (path_ / fs::path(name)).u16string();
}

std::string ReadBytes(const std::u16string& path) {
  std::ifstream in(fs::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::u16string& path, const std::string& bytes) {
  // The unnamed stream closes at the end of the statement, so the bytes are on file before a
  // reader opens it.
  std::ofstream(fs::path(path), std::ios::binary) << bytes;
}

bool Exists(const std::u16string& path) {
  return fs::exists(fs::path(path));
}

GridTable PointList(const std::vector<std::vector<std::u16string>>& rows) {
  // Row 0 is the header, so rows[r] goes to grid row r + 1.
  GridTable grid(static_cast<int>(rows.size()) + 1, 5);
  grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return grid;
}

std::string ListFileBytes(const std::vector<std::vector<std::u16string>>& rows) {
  std::u16string text;
  for (const auto& row : rows) {
    // An empty cell still gets its TAB: {half, 5, empty} becomes "half", TAB, "5", TAB.
    for (size_t c = 0; c < row.size(); ++c) text += (c ? u"\t" : u"") + row[c];
    text += u"\r\n";
  }
  return ToUtf8(text);
}

std::string CopiedRows(const GridTable& grid) {
  // Without data rows the selection would start at row 1 and end at row 0.
  if (grid.DataRowCount() == 0) return {};
  return ToUtf8(SelectionText(grid, GridSelection{0, 1, grid.ColCount() - 1, grid.RowCount() - 1}));
}

std::u16string TestData(const std::string& name) {
  return (fs::path(KELVO_TEST_DATA) / "batch" / name).u16string();
}

}  // namespace kelvo::batch_test
