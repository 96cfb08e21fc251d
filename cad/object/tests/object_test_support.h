#pragma once
// Test support of the object model: a recording message hook with the switches at their
// start values, bytes written as hex text, and list-stream fixtures assembled field by field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cad/object/list_stream.h"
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

/// Little-endian bytes assembled field by field.
class TFixture {
 public:
  TFixture& u8(std::uint8_t v) { return Put(v); }
  TFixture& u16(std::uint16_t v) { return Put(v); }
  TFixture& i16(std::int16_t v) { return Put(v); }
  TFixture& i32(std::int32_t v) { return Put(v); }
  TFixture& u32(std::uint32_t v) { return Put(v); }
  TFixture& f64(double v) { return Put(v); }
  /// The string record: i32 count, then one byte per character (below 17) or UTF-16LE.
  TFixture& str(const std::string& s, int aVersion) {
    i32(std::int32_t(s.size()));
    for (char c : s) {
      u8(std::uint8_t(c));
      if (aVersion >= 17) u8(0);
    }
    return *this;
  }
  TFixture& header(int aVersion, std::uint8_t aFlag = 0) {
    return u8(1).u32(kListSignature).u8(aFlag).u32(0).i16(std::int16_t(aVersion));
  }
  /// A list start with LastUpdate 36526.0, UpdateNr 0, no protection, ZuordnungNr 0.
  TFixture& list(std::int32_t aCount) { return u8(1).f64(36526.0).i16(0).u8(0).i32(0).i32(aCount); }
  /// The fixed fields of an object record by the version's rules: SortOrder from 3 on,
  /// ObjectStatus from 9 on, the status word one byte below 15.
  TFixture& object(int aVersion, const std::string& aName, std::int32_t aID) {
    u8(3).str(aName, aVersion).i32(aID).u8(2).i32(7);  // ID2 2, TypID 7
    if (aVersion >= 3) i32(11);                        // SortOrder
    if (aVersion >= 9) i32(12);                        // ObjectStatus
    u16(5).u16(6).f64(40000.5).i16(3).i32(13).i32(14);  // images, LastUpdate, UpdateNr, security, Zuordnung
    if (aVersion >= 15) u32(0x10008);                  // status word: bit 3 and bit 16
    else u8(0x08);
    return i32(-9).u8(4).u8(2);  // ParentID, ParentID2, ServerInfo siPrivateNew
  }
  std::vector<std::uint8_t> Bytes() const { return FBytes; }

 private:
  template <class T>
  TFixture& Put(T v) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    FBytes.insert(FBytes.end(), b, b + sizeof(T));
    return *this;
  }
  std::vector<std::uint8_t> FBytes;
};

}  // namespace cad::object::testing
