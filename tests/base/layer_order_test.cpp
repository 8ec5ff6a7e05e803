// The layers of src/ are listed once, from the bottom up, in layer_order.txt. A file may include
// the headers of its own folder and of the folders listed before it, never of one listed after, so
// that no two folders include each other; a portable folder, which compiles for Windows and for this
// system alike and is tested without a window, includes no Qt and no header of an operating system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

enum class Kind { kPortable, kSystem, kQt };

struct Layer {
  std::string folder;
  Kind kind;
};

// The layers as layer_order.txt lists them; a line it cannot read fails the test that reads it.
std::vector<Layer> ReadLayers(std::istream& in, std::vector<std::string>& errors) {
  static const std::map<std::string, Kind> kinds = {
      {"portable", Kind::kPortable}, {"system", Kind::kSystem}, {"qt", Kind::kQt}};
  std::vector<Layer> layers;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string folder, kind, extra;
    if (!(words >> folder)) continue;
    words >> kind;
    if (!kinds.count(kind) || (words >> extra)) {
      errors.push_back("line " + std::to_string(number) + ": want FOLDER portable|system|qt");
      continue;
    }
    layers.push_back({folder, kinds.at(kind)});
  }
  return layers;
}

// The layer of a folder of src: the longest listed folder that holds it.
std::optional<size_t> LayerOf(const std::vector<Layer>& layers, const std::string& folder) {
  std::optional<size_t> found;
  for (size_t k = 0; k < layers.size(); ++k) {
    const std::string& f = layers[k].folder;
    const bool holds = folder == f || folder.rfind(f + "/", 0) == 0;
    if (holds && (!found || f.size() > layers[*found].folder.size())) found = k;
  }
  return found;
}

// Why a file in `layer` may not include `header`, or empty when it may.
std::string Violation(const std::vector<Layer>& layers, size_t layer, const std::string& header,
                      bool quoted) {
  if (!quoted) {
    if (kStandardHeaders.count(header) || layers[layer].kind == Kind::kQt) return {};
    if (!header.empty() && header[0] == 'Q') return "a Qt header in a folder without Qt";
    if (layers[layer].kind == Kind::kSystem) return {};
    // The geodesy library: portable C++ alone, built for Windows as the core is.
    if (header.rfind("GeographicLib/", 0) == 0) return {};
    return "not a header of the standard library, in a portable folder";
  }
  const auto slash = header.rfind('/');
  if (slash == std::string::npos) return {};  // beside the including file
  const std::optional<size_t> included = LayerOf(layers, header.substr(0, slash));
  if (!included) return "a folder missing from layer_order.txt";
  if (*included > layer) return "a layer above, " + layers[*included].folder;
  return {};
}

std::vector<Layer> TheLayers() {
  std::ifstream in(fs::path(KELVO_SOURCE_DIR) / "tests/base/layer_order.txt");
  std::vector<std::string> errors;
  std::vector<Layer> layers = ReadLayers(in, errors);
  for (const auto& e : errors) ADD_FAILURE() << "layer_order.txt " << e;
  return layers;
}

TEST(LayerOrder, ClassifiesIncludes) {
  std::istringstream order(
      "base portable\n"
      "platform portable  # the interfaces\n"
      "sima portable\n"
      "platform/win32 system\n"
      "gui qt\n");
  std::vector<std::string> errors;
  const std::vector<Layer> layers = ReadLayers(order, errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(layers.size(), 5u);
  struct Case {
    std::string folder;
    std::string header;
    bool quoted;
    bool allowed;
  };
  const Case cases[] = {
      {"sima", "vector", false, true},
      {"sima", "QString", false, false},
      {"sima", "windows.h", false, false},
      {"sima", "GeographicLib/TransverseMercator.hpp", false, true},
      {"sima", "base/numbers.h", true, true},
      {"sima", "sima/sima_reader.h", true, true},
      {"sima", "sima_reader.h", true, true},
      {"sima", "gui/TForm1.h", true, false},
      {"sima", "platform/win32/wide_text.h", true, false},
      {"sima", "standin/standin_automation.h", true, false},
      {"base", "platform/errors.h", true, false},
      {"platform", "base/numbers.h", true, true},
      {"platform/win32", "windows.h", false, true},
      {"platform/win32", "QString", false, false},
      {"gui", "QString", false, true},
      {"gui", "platform/win32/wide_text.h", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + " includes " + c.header);
    const std::optional<size_t> layer = LayerOf(layers, c.folder);
    ASSERT_TRUE(layer);
    EXPECT_EQ(Violation(layers, *layer, c.header, c.quoted).empty(), c.allowed);
  }
  EXPECT_EQ(LayerOf(layers, "platform/win32/com"), 3u);
  EXPECT_EQ(LayerOf(layers, "platforms"), std::nullopt);

  std::istringstream bad("base\nsima portable extra\ngui qt\n");
  errors.clear();
  EXPECT_EQ(ReadLayers(bad, errors).size(), 1u);
  EXPECT_EQ(errors.size(), 2u);
}

TEST(LayerOrder, EveryIncludeOfSrcGoesDownwards) {
  const std::vector<Layer> layers = TheLayers();
  ASSERT_FALSE(layers.empty());
  const fs::path src = fs::path(KELVO_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    const std::optional<size_t> layer = LayerOf(layers, relative.parent_path().generic_string());
    if (!layer) {
      ADD_FAILURE() << relative.generic_string() << " is in a folder missing from layer_order.txt";
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string why = Violation(layers, *layer, m[2], m[1] == "\"");
      EXPECT_TRUE(why.empty()) << relative.generic_string() << ":" << number << " includes " << m[2] << ": "
                               << why;
    }
  }
}

}  // namespace
