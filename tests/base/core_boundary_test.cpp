// The core compiles for Windows and for this system alike and is tested without a window: none of
// its files may include Qt or a header of an operating system. Only the standard library and the
// core's own folders are allowed, and the engine under it keeps to its layers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Names are compared whole, so a standard header missing from this list is reported as a violation
// until it is added.
const std::set<std::string> kStandardHeaders = {
    // C++
    "algorithm", "any", "array", "atomic", "bit", "bitset", "cassert", "cctype", "cerrno", "cfloat",
    "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath", "codecvt", "compare", "complex",
    "concepts", "condition_variable", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring",
    "ctime", "cuchar", "cwchar", "cwctype", "deque", "exception", "execution", "filesystem", "format",
    "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip", "ios", "iosfwd",
    "iostream", "istream", "iterator", "limits", "list", "locale", "map", "memory", "memory_resource",
    "mutex", "new", "numbers", "numeric", "optional", "ostream", "queue", "random", "ranges", "ratio",
    "regex", "scoped_allocator", "set", "shared_mutex", "source_location", "span", "sstream", "stack",
    "stdexcept", "stop_token", "streambuf", "string", "string_view", "system_error", "thread", "tuple",
    "type_traits", "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility", "valarray",
    "variant", "vector", "version", "cfenv", "csetjmp", "csignal",
    // the C headers under their C names, which the C++ standard keeps
    "assert.h", "ctype.h", "errno.h", "float.h", "inttypes.h", "limits.h", "locale.h", "math.h", "stdarg.h",
    "stddef.h", "stdint.h", "stdio.h", "stdlib.h", "string.h", "time.h", "uchar.h", "wchar.h", "wctype.h"};

// One list serves both directions: a folder named here may be included by the core, and its own
// files are scanned too. The closing slash keeps a prefix such as base/ from matching a folder
// like baseline/.
const std::vector<std::string> kCoreFolders = {
    "base/", "platform/", "settings/", "cadlink/", "plotting/", "reading/", "excel/",
    "sima/", "listedit/", "area/",         "geodesy/", "dxf/",      "cadmodel/"};

// Why an include is not allowed in the core, or empty when it is.
std::string Violation(const std::string& header, bool quoted) {
  // An include in angle brackets passes as a standard header or as one of GeographicLib; the test
  // for Q changes the wording of the refusal, not the outcome.
  if (!quoted) {
    if (kStandardHeaders.count(header)) return {};
    if (!header.empty() && header[0] == 'Q') return "a Qt header";
    // The geodesy library: portable C++ alone, built for Windows as the core is.
    if (header.rfind("GeographicLib/", 0) == 0) return {};
    return "not a header of the standard library";
  }
  // The backends must be refused before the folders are tried: platform/win32/wide_text.h also
  // begins with platform/, which the list allows.
  if (header.rfind("platform/posix/", 0) == 0 || header.rfind("platform/win32/", 0) == 0)
    return "a backend of one system";
  for (const auto& folder : kCoreFolders)
    if (header.rfind(folder, 0) == 0) return {};
  return "outside the core";
}

bool IsCoreFile(const fs::path& relative) {
  // generic_string writes forward slashes on every system, which the prefixes need.
  const std::string p = relative.generic_string();
  // Files directly in platform/ belong to the core, those in its subfolders do not:
  // platform/variant.cpp has the parent platform, platform/posix/ansi_codec_iconv.cpp has
  // platform/posix. The return here keeps the loop below from accepting the latter by prefix.
  if (p.rfind("platform/", 0) == 0) return relative.parent_path() == "platform";
  for (const auto& folder : kCoreFolders)
    if (p.rfind(folder, 0) == 0) return true;
  return false;
}

// Tries the rules on sample includes, so that a rule that lets too much through is noticed even
// while the sources themselves keep to it.
TEST(CoreBoundary, ClassifiesIncludes) {
  struct Case {
    std::string header;
    bool quoted;
    bool allowed;
  };
  const Case cases[] = {
      {"vector", false, true},
      {"cmath", false, true},
      {"QString", false, false},
      {"QtCore/qglobal.h", false, false},
      {"windows.h", false, false},
      {"unistd.h", false, false},
      {"iconv.h", false, false},
      {"GeographicLib/TransverseMercator.hpp", false, true},
      {"sys/stat.h", false, false},
      {"base/numbers.h", true, true},
      {"platform/ui_host.h", true, true},
      {"app/TForm1.h", true, false},
      {"platform/win32/wide_text.h", true, false},
      {"standin/standin_automation.h", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(Violation(c.header, c.quoted).empty(), c.allowed);
  }
  EXPECT_TRUE(IsCoreFile("platform/variant.cpp"));
  EXPECT_FALSE(IsCoreFile("platform/posix/ansi_codec_iconv.cpp"));
  EXPECT_TRUE(IsCoreFile("settings/settings.cpp"));
  EXPECT_FALSE(IsCoreFile("app/TForm1_shell.cpp"));
}

// The DXF format and the CAD model lie under the core: each builds on the folders below it and on
// the standard library, and on nothing of the stand-ins, the window, kelvo-batch, Qt or a system.
const std::vector<std::pair<std::string, std::vector<std::string>>> kEngineLayers = {
    {"dxf/", {"dxf/", "base/", "platform/"}},
    {"cadmodel/", {"cadmodel/", "dxf/", "base/", "platform/"}},
};

// Why a file of the layer may not include the header, or empty when it may.
std::string EngineViolation(const std::vector<std::string>& below, const std::string& header, bool quoted) {
  // Stricter than Violation: in angle brackets the standard library alone passes, so GeographicLib
  // is refused here though the core may use it. For quotes, the backends come first because
  // platform/ is in the list of both layers. A folder not in that list, such as cadmodel/ for
  // dxf/, counts as above the layer.
  if (!quoted) return kStandardHeaders.count(header) ? std::string() : "not a header of the standard library";
  if (header.rfind("platform/posix/", 0) == 0 || header.rfind("platform/win32/", 0) == 0 ||
      header.rfind("platform/uno/", 0) == 0)
    return "a backend of the platform";
  for (const auto& folder : below)
    if (header.rfind(folder, 0) == 0) return {};
  return "above its layer";
}

TEST(CoreBoundary, ClassifiesTheIncludesOfTheEngine) {
  // Taken by position: the entry for dxf/ must stay first and the one for cadmodel/ second in
  // kEngineLayers.
  const std::vector<std::string>& cadmodel = kEngineLayers[1].second;
  const std::vector<std::string>& dxf = kEngineLayers[0].second;
  EXPECT_TRUE(EngineViolation(cadmodel, "dxf/dxf_reader.h", true).empty());
  EXPECT_TRUE(EngineViolation(cadmodel, "platform/variant.h", true).empty());
  EXPECT_FALSE(EngineViolation(dxf, "cadmodel/entity.h", true).empty());
  EXPECT_FALSE(EngineViolation(cadmodel, "standin/cad/standin_cad.h", true).empty());
  EXPECT_FALSE(EngineViolation(cadmodel, "reading/harvest.h", true).empty());
  EXPECT_FALSE(EngineViolation(dxf, "batch/batch.h", true).empty());
  EXPECT_FALSE(EngineViolation(dxf, "app/TForm1.h", true).empty());
  EXPECT_FALSE(EngineViolation(cadmodel, "platform/posix/ansi_codec_iconv.cpp", true).empty());
  EXPECT_FALSE(EngineViolation(dxf, "QString", false).empty());
  EXPECT_FALSE(EngineViolation(cadmodel, "windows.h", false).empty());
  EXPECT_TRUE(EngineViolation(dxf, "charconv", false).empty());
}

TEST(CoreBoundary, TheDxfFormatAndTheCadModelIncludeNothingAboveThem) {
  const fs::path src = fs::path(KELVO_SOURCE_DIR) / "src";
  // Group 1 is the opening mark, which tells quotes from angle brackets, and group 2 the name.
  // Blanks around the # are accepted, and an include behind // is not matched. Lines are read as
  // plain text, so includes in a branch of #if that is not compiled count as well.
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  for (const auto& [layer, below] : kEngineLayers) {
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++scanned;
      std::ifstream in(entry.path());
      std::string line;
      // The number goes up for lines without an include too, so the message points to the right
      // line of the file.
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string why = EngineViolation(below, m[2], m[1] == "\"");
        EXPECT_TRUE(why.empty()) << fs::relative(entry.path(), src).generic_string() << ":" << number
                                 << " includes " << m[2] << ": " << why;
      }
    }
    // Without this, a layer folder with no sources would pass with nothing examined; a missing
    // folder makes the iterator throw.
    EXPECT_GT(scanned, 0) << "no file found under " << layer;
  }
}

TEST(CoreBoundary, NoCoreFileIncludesQtOrAnOperatingSystemHeader) {
  const fs::path src = fs::path(KELVO_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  int scanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    // IsCoreFile compares prefixes from src on, so the path must be made relative first.
    const fs::path relative = fs::relative(entry.path(), src);
    const auto ext = entry.path().extension();
    // The files of dxf/ and cadmodel/ come through here as well, under the wider rules of the
    // core; the test above holds them to their own layers.
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || !IsCoreFile(relative)) continue;
    ++scanned;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string why = Violation(m[2], m[1] == "\"");
      EXPECT_TRUE(why.empty()) << relative.generic_string() << ":" << number << " includes " << m[2] << ": "
                               << why;
    }
  }
  // Guards against a wrong source folder or a filter that lets no file through.
  EXPECT_GT(scanned, 0) << "no core file found under " << src;
}

}  // namespace
