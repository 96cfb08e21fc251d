#pragma once
// Test support of the object model: a recording message hook with the switches at their
// start values, and bytes written as hex text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cad/object/uni_object_base.h"

namespace cad::object::testing {

struct TRecordedMessage {
  std::string Text;
  TMsgDlgType Type;
  TMsgDlgButtons Buttons;
};

/// Every message goes to Messages; the switches and settings are restored after each test.
class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UniList_ShowErrorMessages = true;
    UniList_ShowIndexErrorMessages = true;
    UniList_ShowValueMessages = true;
    UniList_FormatSettings = core::TFormatSettings{u'.', u','};
    UniList_MessageHook = [this](const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int) {
      Messages.push_back({aText, aType, aButtons});
      return int(mrOk);
    };
  }
  void TearDown() override {
    UniList_MessageHook = nullptr;
    UniList_Clock = nullptr;
    UniList_FormatSettings = core::TFormatSettings{};
    UniList_ShowErrorMessages = UniList_ShowIndexErrorMessages = UniList_ShowValueMessages = true;
  }
  std::string LastText() const { return Messages.empty() ? std::string() : Messages.back().Text; }

  std::vector<TRecordedMessage> Messages;
};

/// "01 0a FF" -> bytes; blanks and line breaks are ignored.
inline std::vector<std::uint8_t> Hex(std::string_view aText) {
  std::vector<std::uint8_t> out;
  int high = -1;
  for (char c : aText) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    if (high < 0) high = v;
    else {
      out.push_back(static_cast<std::uint8_t>(high << 4 | v));
      high = -1;
    }
  }
  return out;
}

inline std::string ToHex(const std::vector<std::uint8_t>& aBytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (std::size_t i = 0; i < aBytes.size(); ++i) {
    if (i) s += ' ';
    s += digits[aBytes[i] >> 4];
    s += digits[aBytes[i] & 15];
  }
  return s;
}

}  // namespace cad::object::testing
