/*
 * Redirects the settings store into a temporary folder while one test runs, collects the problems
 * the store reports in FProblems, and lets derived tests write and read the redirected files as
 * raw text.
 */
#pragma once
// A fresh folder per test with the settings store pointed into it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/guid.h"
#include "platform/registry.h"
#include "platform/settings_file.h"

namespace app::test {

class TSettingsTest : public ::testing::Test {
 protected:
  TSettingsTest() {
    FRoot = std::filesystem::temp_directory_path() / ("app-test-" + platform::CreateGuidText());
    std::filesystem::create_directories(FRoot);
    FFiles = {FRoot / "config/VelkWorld/settings.json", FRoot / "install/etc/settings.json"};
    platform::OverrideSettingsFiles(FFiles);
    FPrevious = platform::SetSettingsProblemHandler([this](const std::string& m) { FProblems.push_back(m); });
  }
  ~TSettingsTest() override {
    // Both overrides are undone before the members go, since the problem handler holds this and
    // appends to FProblems.
    platform::OverrideSettingsFiles(std::nullopt);
    platform::SetSettingsProblemHandler(FPrevious);
    // With the error_code, a file that cannot be removed is reported through ec; an exception
    // leaving the destructor would end the whole test run.
    std::error_code ec;
    std::filesystem::remove_all(FRoot, ec);
  }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path FRoot;
  platform::TSettingsFiles FFiles;
  std::vector<std::string> FProblems;
  platform::TSettingsProblemHandler FPrevious;
};

}  // namespace app::test
