/*
 * Builds point lists and DXF groups for the plotting tests, and compares what was written with
 * what was expected. Groups are compared in memory by SameGroups, while whole files go through
 * ExpectMatchesGolden, which splits both sides into lines and reports the surroundings of the
 * first difference. Texts are held in the ANSI code page and decoded only for reading or for a
 * message. TemporaryFolder gives each test a directory of its own on disk.
 */
#include "plotting_test_support.h"

#include "dxf/dxf_tag_writer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace kelvo::plotting_test {

GridTable PointList(std::initializer_list<std::vector<std::u16string>> rows) {
  // One row more than the data, because row 0 holds the header.
  GridTable grid(static_cast<int>(rows.size()) + 1, 5);
  grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  int r = 1;
  for (const auto& row : rows) {
    // A short row leaves its remaining cells unset, and values past the fifth are dropped.
    for (int c = 0; c < static_cast<int>(row.size()) && c < 5; ++c) grid.SetCell(r, c, row[c]);
    ++r;
  }
  return grid;
}

// Unlike PointList this sets no header, so row 0 keeps what GridTable puts there.
GridTable NumberedPoints(const std::vector<std::pair<double, double>>& xy) {
  GridTable grid(static_cast<int>(xy.size()) + 1, 5);
  for (size_t k = 0; k < xy.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    grid.SetCell(row, 0, FromUtf8("P" + std::to_string(row)));
    // std::to_string writes six decimals, so 1.5 becomes "1.500000" and finer digits are lost.
    grid.SetCell(row, 1, FromUtf8(std::to_string(xy[k].first)));
    grid.SetCell(row, 2, FromUtf8(std::to_string(xy[k].second)));
    grid.SetCell(row, 3, u"0");
  }
  grid.Renumber(4);
  return grid;
}

// The groups pass through the collector, so expected values are encoded by the same code path as
// written ones.
std::vector<DxfTag> Tags(std::initializer_list<std::pair<int, std::u16string>> groups) {
  DxfTagCollector collector;
  for (const auto& [code, value] : groups) collector.Group(code, value);
  return collector.tags;
}

std::u16string TextOf(const DxfTag& tag) {
  return DecodeAnsi(tag.value);
}

testing::AssertionResult SameGroups(const std::vector<DxfTag>& written, const std::vector<DxfTag>& expected) {
  // Runs to the longer of the two lists, so a missing or surplus group at the end counts as a
  // difference and is shown as "(no group)".
  for (size_t k = 0; k < std::max(written.size(), expected.size()); ++k) {
    if (k < written.size() && k < expected.size() && written[k] == expected[k]) continue;
    auto shown = [](const std::vector<DxfTag>& tags, size_t at) {
      return at < tags.size() ? testing::PrintToString(tags[at]) : std::string("(no group)");
    };
    return testing::AssertionFailure() << "group " << k << " differs: written " << shown(written, k)
                                       << ", expected " << shown(expected, k) << " (" << written.size()
                                       << " groups written, " << expected.size() << " expected)";
  }
  return testing::AssertionSuccess();
}

std::vector<DxfTag> EntityAt(const std::vector<DxfTag>& tags, size_t index) {
  std::vector<DxfTag> entity;
  for (size_t k = index; k < tags.size(); ++k) {
    // The group at index normally has code 0 itself, so it is exempt from the test; otherwise the
    // result would be empty. An index past the end gives an empty entity.
    if (k > index && tags[k].code == 0) break;
    entity.push_back(tags[k]);
  }
  return entity;
}

std::vector<size_t> EntitiesOfType(const std::vector<DxfTag>& tags, const std::u16string& type) {
  std::vector<size_t> found;
  for (size_t k = 0; k < tags.size(); ++k)
    if (tags[k].code == 0 && TextOf(tags[k]) == type) found.push_back(k);
  return found;
}

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
std::string ReadBinaryFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string TestDataPath(const std::string& name) {
  return std::string(KELVO_TEST_DATA) + "/plotting/" + name;
}

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    // A last line without LF still counts: for "a\nb" the end becomes 2, "b" is taken and start
    // reaches 3, which ends the loop.
    if (end == std::string::npos) end = bytes.size() - 1;
    lines.push_back(bytes.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

// The line as it can be read in a terminal: CR and LF shown, Shift_JIS decoded.
std::string Shown(const std::string& line) {
  // Decoded before the loop, which can then copy byte by byte: in UTF-8 no byte of a longer
  // character equals CR or LF.
  std::string text = ToUtf8(DecodeAnsi(line));
  std::string shown;
  for (char c : text) {
    if (c == '\r')
      shown += "\\r";
    else if (c == '\n')
      shown += "\\n";
    else
      shown += c;
  }
  return "\"" + shown + "\"";
}

}  // namespace

void ExpectMatchesGolden(const std::string& bytes, const std::string& goldenName) {
  const std::string path = TestDataPath(goldenName);
  // Rewriting comes before reading, so an update run compares the bytes with the file it has just
  // written.
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  const std::string golden = ReadBinaryFile(path);
  // An ASSERT returns from this function only; the calling test carries on after it.
  ASSERT_FALSE(golden.empty()) << "golden file missing or empty: " << path;
  if (bytes == golden) return;
  const std::vector<std::string> expected = Lines(golden), actual = Lines(bytes);
  // When one side is the beginning of the other, this stops at the shorter length and the report
  // shows "(none)" for the side that ended.
  size_t first = 0;
  while (first < expected.size() && first < actual.size() && expected[first] == actual[first]) ++first;
  std::ostringstream report;
  report << goldenName << " differs from the written bytes at line " << first + 1 << " (golden "
         << expected.size() << " lines, written " << actual.size() << " lines):\n";
  const size_t from = first >= 3 ? first - 3 : 0;
  for (size_t k = from; k < first + 4; ++k) {
    const bool hasExpected = k < expected.size(), hasActual = k < actual.size();
    if (!hasExpected && !hasActual) break;
    const bool same = hasExpected && hasActual && expected[k] == actual[k];
    report << (same ? "   " : ">> ") << k + 1 << "  golden " << (hasExpected ? Shown(expected[k]) : "(none)")
           << "  written " << (hasActual ? Shown(actual[k]) : "(none)") << "\n";
  }
  ADD_FAILURE() << report.str();
}

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the name is already taken, and another number is tried.
  // Other failures throw, so the loop does not spin on an unwritable place.
  for (;;) {
    auto candidate = base / ("kelvo_drawing_" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate.string();
      return;
    }
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kelvo::plotting_test
