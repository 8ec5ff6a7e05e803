/*
 * Builds the two kinds of grid the SIMA tests work on, loads sample files and gives a test a
 * folder on disk. Row 0 of a grid is its header and counts in the row totals, so data starts at
 * row 1. ScratchFolder creates its folder before the test body runs, and its helpers take names
 * relative to that folder.
 */
#pragma once
// Grids, files and a scratch folder for the SIMA tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo::testing {

inline GridTable SimaGrid(int rows = 2) {
  GridTable grid(rows, 6);
  grid.SetHeader({u" コード", u" 点番号", u" 測点名", u" X座標", u" Y座標", u" Z座標"});
  return grid;
}

inline GridTable PointListGrid(int rows = 2) {
  GridTable grid(rows, 5);
  grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  return grid;
}

// A point list of (X, Y, Z) rows, named P1, P2, ...
inline GridTable PointListOf(const std::vector<std::vector<std::u16string>>& xyz) {
  GridTable grid = PointListGrid(static_cast<int>(xyz.size()) + 1);
  for (size_t i = 0; i < xyz.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.SetCell(row, 0, u"P" + FormatInt(row));
    for (int c = 0; c < 3; ++c) grid.SetCell(row, c + 1, xyz[i][c]);
    grid.SetCell(row, 4, FormatInt(row));
  }
  return grid;
}

// A grid whose every data cell says which grid, row and column it is.
inline GridTable Filled(GridTable grid, int rows, const std::u16string& tag) {
  grid.SetRowCount(rows);
  for (int r = 1; r < rows; ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(r, c, tag + FormatInt(r) + u"." + FormatInt(c));
  return grid;
}

// Binary mode keeps line ends and encodings byte for byte. A file that cannot be opened gives an
// empty string, not an error.
inline std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(KELVO_TEST_DATA) + "/sima/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("kelvo_sima_" + std::string(info->test_suite_name()) + "_" + info->name());
    // Clears what an aborted run may have left under the same suite and test name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::u16string Path(const std::string& name) const { return (folder_ / name).u16string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the test reads it.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    // Directory iteration has no set order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder_;
};

}  // namespace kelvo::testing
