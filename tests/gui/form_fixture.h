#pragma once
// A main window over the stand-ins, with its settings file in a fresh temporary folder.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "gui/TForm1.h"
#include "gui/qt_ui_host.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo {

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kelvo-gui-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    form_.reset();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path SettingsPath() const { return dir_ / "Kelvo.ini"; }

  TForm1& Start() {
    form_ = std::make_unique<TForm1>(Backends{windows_, automation_, (dir_ / "Kelvo").u16string(), {}, {}});
    Host().answerMessage = [this](const std::u16string& text, Buttons, const std::u16string&) {
      messages_.push_back(text);
      return Answer::Ok;
    };
    // A dialog that the test does not answer fails it, unshown: no test waits on a modal box.
    Host().runDialog = [](QDialog& dialog) {
      ADD_FAILURE() << "a dialog that no test answers: " << dialog.metaObject()->className() << " \""
                    << dialog.windowTitle().toStdString() << "\"";
      return static_cast<int>(QDialog::Rejected);
    };
    return *form_;
  }
  // Closes the window as the program ends: the settings are saved.
  void Stop() { form_.reset(); }

  QtUiHost& Host() { return dynamic_cast<QtUiHost&>(form_->ui()); }

  void WriteSettings(const std::string& text) const {
    std::ofstream(SettingsPath(), std::ios::binary) << text;
  }
  std::string SettingsText() const {
    std::ifstream in(SettingsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A click on the box itself: its centre may lie beyond its caption.
  static void Click(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  }

  std::filesystem::path dir_;
  standin::StandinWindowSystem windows_;
  standin::StandinAutomation automation_;
  std::unique_ptr<TForm1> form_;
  std::vector<std::u16string> messages_;
};

}  // namespace kelvo
