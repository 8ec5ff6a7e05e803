#pragma once
// Small helpers shared by the plotting tests: point lists written as rows, readable tags, and the
// byte-for-byte comparison with a golden file that prints the differing lines.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "base/grid_table.h"
#include "dxf/dxf_tag.h"
#include "platform/text_codec.h"

namespace kelvo {

inline void PrintTo(const DxfTag& tag, std::ostream* os) {
  *os << "(" << tag.code << ", \"" << ToUtf8(DecodeAnsi(tag.value)) << "\")";
}

namespace plotting_test {

// A point list with the window's five columns; each row lists name, X, Y, Z and PLOT No. (missing
// cells stay empty).
GridTable PointList(std::initializer_list<std::vector<std::u16string>> rows);

// Rows numbered 1..n in "PLOT No.", names P1..Pn, coordinates from the lists.
GridTable NumberedPoints(const std::vector<std::pair<double, double>>& xy);

// The groups as the file holds them: the texts in the ANSI code page.
std::vector<DxfTag> Tags(std::initializer_list<std::pair<int, std::u16string>> groups);
// The text of a group's value.
std::u16string TextOf(const DxfTag& tag);

// Succeeds when the groups are equal; otherwise names the first group that differs.
testing::AssertionResult SameGroups(const std::vector<DxfTag>& written, const std::vector<DxfTag>& expected);

// The groups from the first group with `code` and `value` (inclusive) to the next group with
// code 0, exclusive: one entity.
std::vector<DxfTag> EntityAt(const std::vector<DxfTag>& tags, size_t index);
// Indices of the groups that start an entity of the given type.
std::vector<size_t> EntitiesOfType(const std::vector<DxfTag>& tags, const std::u16string& type);

std::string ReadBinaryFile(const std::string& path);
std::string TestDataPath(const std::string& name);  // under tests/data/plotting

// Fails the test with the first differing line (and its neighbours) when the bytes differ from
// the golden file. With KELVO_UPDATE_GOLDEN=1 in the environment the golden file is rewritten.
void ExpectMatchesGolden(const std::string& bytes, const std::string& goldenName);

// A fresh empty folder for one test, removed by the destructor.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string path() const { return path_; }
  std::u16string File(const std::string& name) const { return FromUtf8(path_ + "/" + name); }

 private:
  std::string path_;
};

}  // namespace plotting_test
}  // namespace kelvo
