/*
 * Checks that RunHandler stops an exception from reaching its caller and shows its text as a
 * message, for the program's own error and a standard one, while later handlers still run.
 */
#include "gui/handler_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/errors.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

TEST(RunHandler, AnEscapingErrorIsShownWithItsText) {
  test_support::RecordingUiHost ui;
  int steps = 0;
  RunHandler(ui, [&] {
    ++steps;
    throw FileError(u"C:\\data\\a.sim を開けません");
  });
  RunHandler(ui, [] { throw std::runtime_error("bad"); });
  RunHandler(ui, [&] { ++steps; });
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(ui.Texts(u"message"), (std::vector<std::u16string>{u"C:\\data\\a.sim を開けません", u"bad"}));
}

}  // namespace
}  // namespace kelvo
