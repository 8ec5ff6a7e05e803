#pragma once
// A running stand-in CAD on a stand-in desktop, with Kelvo's view of it: the automation facade
// and the command-line channel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "cadlink/cad_automation.h"
#include "cadlink/command_line_channel.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/cad_calls.h"
#include "support/recording_ui_host.h"

namespace kelvo::standin {

// The stand-in's tests speak of the model's entities as the stand-in does.
using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::EntityKind;
using cadmodel::Point3;
using cadmodel::Vertex;
using test_support::CadCalls;
using test_support::RecordingUiHost;

class StandinCadTest : public testing::Test {
 public:
  void SetUp() override { cad.Start(); }

  CadApplication App() { return AttachCad(automation); }
  CadDocument Doc() { return App().ActiveDocument(); }

  // A file in a folder of this test's own, removed at the end.
  std::u16string WriteFile(const std::string& name, const std::string& bytes) {
    if (folder.empty()) {
      std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      for (auto& c : test)
        if (c == '/') c = '_';
      folder = std::filesystem::temp_directory_path() /
               ("kelvo_standin_cad_" + test + "_" + std::to_string(std::random_device()()));
      std::filesystem::create_directories(folder);
    }
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.u16string();
  }

  void TearDown() override {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  StandinWindowSystem windows;
  StandinAutomation automation;
  RecordingUiHost ui;
  StandinCad cad{windows, automation};
  CadCalls calls{cad};
  CommandLineChannel channel{windows, ui};
  std::filesystem::path folder;
};

// The bytes of a test data file.
inline std::string ReadTestData(const std::string& name) {
  std::ifstream in(std::filesystem::path(KELVO_TEST_DATA) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::u16string TestDataPath(const std::string& name) {
  return (std::filesystem::path(KELVO_TEST_DATA) / name).u16string();
}

}  // namespace kelvo::standin
