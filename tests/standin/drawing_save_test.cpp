// Saving the stand-in CAD's drawing: a file that cannot be written is refused with the system's
// reason, and a failed save leaves the file as it was.

#include "standin/cad/drawing_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/errors.h"
#include "base/file_size_limit.h"
#include "cadmodel/drawing_dxf_writer.h"
#include "platform/text_codec.h"

namespace kelvo::standin {
namespace {

using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::WriteDxfR12;

TEST(DrawingSave, UnwritablePathIsAFileError) {
  Drawing d;
  EXPECT_THROW(SaveDxfR12(d, u"/nonexistent folder/x.dxf"), FileError);
}

// A save that fails on the way (a full disk) leaves the previous drawing whole, and says why.
TEST(DrawingSave, AFailedSaveKeepsThePreviousFile) {
  if (!test::FileSizeLimit::Works()) GTEST_SKIP() << "no limit on file sizes here";
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "kelvo_standin_save.dxf";
  Drawing small, large;
  small.Add(Entity::Point({1, 2, 3}));
  for (int i = 0; i < 2000; ++i) large.Add(Entity::Line({0, 0, 0}, {1.0 * i, 2, 3}));
  SaveDxfR12(small, path.u16string());
  const std::string previous = WriteDxfR12(small);
  try {
    test::FileSizeLimit full(static_cast<long>(previous.size()) + 100);
    SaveDxfR12(large, path.u16string());
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(FromUtf8(std::make_error_code(std::errc::file_too_large).message())),
              std::u16string::npos)
        << ToUtf8(e.message());
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), previous);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace kelvo::standin
