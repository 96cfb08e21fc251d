// Stream records of the property kinds: golden bytes of every kind's full and short record at
// the current version, the layouts of older versions, and the save size estimates.

#include <functional>

#include "cad/object/pr_date_time.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_kinds.h"
#include "cad/object/tests/object_test_support.h"

namespace cad::object {
namespace {

using testing::Hex;
using testing::ObjectModelTest;
using testing::ToHex;

// Common part of a fresh property with ID 5: status 09 (New and Changed), server 0, last update
// 36526.0 = 0x40E1D5C000000000 (2000-01-01), update number 0, PropStatus 0, no PS table.
constexpr const char* kCommon = "05 00 00 00  09  00  00 00 00 00 C0 D5 E1 40  00 00  00 00 00 00  00";
// Definition fields of a full property named "A": sort order 0, name (1 UTF-16 character),
// ExternFormatID, PropSecurityValue, SourceConditionPropID, PropertyStatus_AsInteger, end tag.
constexpr const char* kFullFields = "00 00  01 00 00 00 41 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  08";
// UnitDefID and FormatDef of the numeric and calendar kinds.
constexpr const char* kNum = "00 00 00 00  00 00 00 00 ";

struct TRecordCase {
  TPropertyKind Kind;
  std::function<void(TPropertyObject&)> SetFull;
  std::string FullValue;
  int FullShare;
  std::function<void(TPropertyObject_Short&)> SetShort;
  std::string ShortValue;
  int ShortShare;
};

template <class T, class P>
T& As(P& aProperty) {
  return dynamic_cast<T&>(aProperty);
}

const double k2 = 2.0, k1 = 1.0, k4 = 4.0;

std::vector<TRecordCase> RecordCases() {
  using K = TPropertyKind;
  return {
      // text "Ä" (U+00C4), view height -1
      {K::pkText, [](auto& p) { As<TPr_Text>(p).SetValue_Text("\xC3\x84"); }, "01 00 00 00 C4 00 FF FF", 7,
       [](auto& p) { As<TPr_Text_Short>(p).SetValue_Text("\xC3\x84"); }, "01 00 00 00 C4 00 FF FF", 7},
      // "abcdefgh" cut to 5 characters, then the count 5
      {K::pkChar5, [](auto& p) { As<TPr_CharN>(p).SetValue_CharN("abcdefgh"); },
       "05 00 00 00 61 00 62 00 63 00 64 00 65 00 FF FF 05 00 00 00", 15,
       [](auto& p) { As<TPr_CharN_Short>(p).SetValue_CharN("abcdefgh"); },
       "05 00 00 00 61 00 62 00 63 00 64 00 65 00 FF FF 05 00 00 00", 15},
      // "x", link type 2, document IDs 7 and 8
      {K::pkLink,
       [](auto& p) {
         auto& l = As<TPr_Link>(p);
         l.SetValue_Link("x");
         l.SetLinkTyp(2);
         l.SetDocumentID(7);
         l.SetDocumentID2(8);
       },
       "01 00 00 00 78 00 FF FF 02 07 00 00 00 08 00 00 00", 16,
       [](auto& p) {
         auto& l = As<TPr_Link_Short>(p);
         l.SetValue_Link("x");
         l.SetLinkTyp(2);
         l.SetDocumentID(7);
         l.SetDocumentID2(8);
       },
       "01 00 00 00 78 00 FF FF 02 07 00 00 00 08 00 00 00", 16},
      // 2.0 = 4000000000000000, 1.0 = 3FF0000000000000, 4.0 = 4010000000000000
      {K::pkDate, [](auto& p) { As<TPr_Date>(p).SetAllValues(k2, k1, k4); },
       std::string(kNum) + "00 00 00 00 00 00 00 40  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 10 40", 32,
       [](auto& p) { As<TPr_Date_Short>(p).SetValue_Date(2.0); }, "00 00 00 00 00 00 00 40", 8},
      // 0.5 = 3FE0.., 0.25 = 3FD0.., 0.75 = 3FE8..
      {K::pkTime, [](auto& p) { As<TPr_Time>(p).SetAllValues(0.5, 0.25, 0.75); },
       std::string(kNum) + "00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 D0 3F  00 00 00 00 00 00 E8 3F", 32,
       [](auto& p) { As<TPr_Time_Short>(p).SetValue_Time(0.5); }, "00 00 00 00 00 00 E0 3F", 8},
      // as the date, then the date-time type 3
      {K::pkDateTime,
       [](auto& p) {
         As<TPr_DateTime>(p).SetAllValues(k2, k1, k4);
         As<TPr_DateTime>(p).SetDateTimeTyp(3);
       },
       std::string(kNum) + "00 00 00 00 00 00 00 40  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 10 40  03", 33,
       [](auto& p) { As<TPr_DateTime_Short>(p).SetValue_DateTime(2.0); }, "00 00 00 00 00 00 00 40", 8},
      {K::pkByte, [](auto& p) { As<TPr_Byte>(p).SetAllValuesWithInteger(7, 1, 200); }, std::string(kNum) + "07 01 C8",
       11, [](auto& p) { As<TPr_Byte_Short>(p).SetValueWithInteger(7); }, "07", 1},
      // -2 = FFFE, -300 = FED4, 300 = 012C
      {K::pkSmallInt, [](auto& p) { As<TPr_SmallInt>(p).SetAllValuesWithInteger(-2, -300, 300); },
       std::string(kNum) + "FE FF D4 FE 2C 01", 14,
       [](auto& p) { As<TPr_SmallInt_Short>(p).SetValueWithInteger(-2); }, "FE FF", 2},
      // 100000 = 000186A0, 2000000 = 001E8480
      {K::pkLongInt, [](auto& p) { As<TPr_LongInt>(p).SetAllValuesWithInteger(100000, -1, 2000000); },
       std::string(kNum) + "A0 86 01 00  FF FF FF FF  80 84 1E 00", 20,
       [](auto& p) { As<TPr_LongInt_Short>(p).SetValueWithInteger(100000); }, "A0 86 01 00", 4},
      // 4000000000 = EE6B2800
      {K::pkCardinal, [](auto& p) { As<TPr_Cardinal>(p).SetAllValues(4000000000u, 1u, 4294967295u); },
       std::string(kNum) + "00 28 6B EE  01 00 00 00  FF FF FF FF", 20,
       [](auto& p) { As<TPr_Cardinal_Short>(p).SetValue_Cardinal(4000000000u); }, "00 28 6B EE", 4},
      // float 0.5 = 3F000000, -2.0 = C0000000, 8.0 = 41000000
      {K::pkSingle, [](auto& p) { As<TPr_Single>(p).SetAllValuesWithDouble(0.5, -2.0, 8.0); },
       std::string(kNum) + "00 00 00 3F  00 00 00 C0  00 00 00 41", 20,
       [](auto& p) { As<TPr_Single_Short>(p).SetValueWithDouble(0.5); }, "00 00 00 3F", 4},
      // 2.5 = 4004000000000000, -1.0 = BFF0.., 10.0 = 4024..
      {K::pkDouble, [](auto& p) { As<TPr_Double>(p).SetAllValuesWithDouble(2.5, -1.0, 10.0); },
       std::string(kNum) + "00 00 00 00 00 00 04 40  00 00 00 00 00 00 F0 BF  00 00 00 00 00 00 24 40", 32,
       [](auto& p) { As<TPr_Double_Short>(p).SetValueWithDouble(2.5); }, "00 00 00 00 00 00 04 40", 8},
      // x 10000: 15000 = 3A98, -20000 = FFFFFFFFFFFFB1E0, 30000 = 7530
      {K::pkMoney, [](auto& p) { As<TPr_Money>(p).SetAllValuesWithDouble(1.5, -2.0, 3.0); },
       std::string(kNum) + "98 3A 00 00 00 00 00 00  E0 B1 FF FF FF FF FF FF  30 75 00 00 00 00 00 00", 32,
       [](auto& p) { As<TPr_Money_Short>(p).SetValueWithDouble(1.5); }, "98 3A 00 00 00 00 00 00", 8},
  };
}

std::string KindHex(TPropertyKind aKind) {
  return ToHex({static_cast<std::uint8_t>(aKind)});
}

class PropertyRecordsTest : public ObjectModelTest {
 protected:
  void SetUp() override {
    ObjectModelTest::SetUp();
    // 2024-03-01 12:00:00.250 for the kinds that start with today or now.
    UniList_Clock = [] { return 45352.5 + 0.25 / 86400.0; };
  }

  /// Reads a record back as the list reader does: start tag and kind byte first.
  template <class P>
  std::unique_ptr<P> ReadBack(const std::vector<std::uint8_t>& aBytes, int aVersion) {
    core::TMemoryStream s(aBytes);
    core::ReadLE<std::uint8_t>(s);
    const auto kind = static_cast<TPropertyKind>(core::ReadLE<std::uint8_t>(s));
    std::unique_ptr<P> p;
    if constexpr (std::is_same_v<P, TPropertyObject>) p = CreatePropertyObject(kind, 0, "", nullptr);
    else p = CreatePropertyObject_Short(kind, nullptr, nullptr);
    EXPECT_NE(p, nullptr);
    if (p) p->LoadFromStream(s, aVersion);
    EXPECT_EQ(s.Remaining(), 0);
    return p;
  }
};

TEST_F(PropertyRecordsTest, EveryKindsRecordsAtTheCurrentVersion) {
  for (const auto& c : RecordCases()) {
    SCOPED_TRACE(PropertyKindToString(c.Kind));
    auto full = CreatePropertyObject(c.Kind, 5, "A", nullptr);
    ASSERT_NE(full, nullptr);
    c.SetFull(*full);
    core::TMemoryStream fs;
    full->SaveToStream(fs, 17);
    const std::string expectedFull =
        ToHex(Hex("07 " + KindHex(c.Kind) + " " + kCommon + " " + kFullFields + " " + c.FullValue));
    EXPECT_EQ(ToHex(fs.Bytes()), expectedFull);
    EXPECT_EQ(full->GetSaveSize(), 30 + 23 + 1 + c.FullShare);
    auto fullBack = ReadBack<TPropertyObject>(fs.Bytes(), 17);
    ASSERT_NE(fullBack, nullptr);
    core::TMemoryStream fs2;
    fullBack->SaveToStream(fs2, 17);
    EXPECT_EQ(ToHex(fs2.Bytes()), expectedFull);
    EXPECT_EQ(fullBack->GetValueAsString(), full->GetValueAsString());

    auto shortForm = CreatePropertyObject_Short(c.Kind, nullptr, nullptr);
    ASSERT_NE(shortForm, nullptr);
    shortForm->SetID(5);
    c.SetShort(*shortForm);
    core::TMemoryStream ss;
    shortForm->SaveToStream(ss, 17);
    const std::string expectedShort = ToHex(Hex("0B " + KindHex(c.Kind) + " " + kCommon + " " + c.ShortValue));
    EXPECT_EQ(ToHex(ss.Bytes()), expectedShort);
    EXPECT_EQ(shortForm->GetSaveSize(), 30 + 1 + c.ShortShare);
    auto shortBack = ReadBack<TPropertyObject_Short>(ss.Bytes(), 17);
    ASSERT_NE(shortBack, nullptr);
    EXPECT_EQ(shortBack->CompareValue(shortForm.get()), 0);
    core::TMemoryStream ss2;
    shortBack->SaveToStream(ss2, 17);
    EXPECT_EQ(ToHex(ss2.Bytes()), expectedShort);
  }
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PropertyRecordsTest, PSTableInTheCommonPart) {
  TPr_Double p(5, "A", nullptr);
  p.SetAllValuesWithDouble(2.5, -1.0, 10.0);
  p.SetPropSourceIDex(1, 42);
  core::TMemoryStream s;
  p.SaveToStream(s, 17);
  // has table 01, tag 22, ColCount 5, Sorted 0, Duplicates 1, RowCount 1, row: tag 21, 5 numbers (1, 42, 0, 0, 0)
  const std::string expected = ToHex(Hex(std::string("07 0E 05 00 00 00 09 00 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 ") +
                                         "01 16 05 00 00 00 00 01 01 00 00 00 15 05 00 00 00 01 00 00 00 2A 00 00 00 "
                                         "00 00 00 00 00 00 00 00 00 00 00 00 " +
                                         kFullFields + " " + kNum +
                                         "00 00 00 00 00 00 04 40 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 24 40"));
  EXPECT_EQ(ToHex(s.Bytes()), expected);
  // The table's estimate is (4 x 5 + 5) x 1 + 8.
  EXPECT_EQ(p.GetSaveSize(), 30 + 33 + 23 + 1 + 32);
  auto back = ReadBack<TPropertyObject>(s.Bytes(), 17);
  EXPECT_EQ(back->GetPropSourceIDex(1), 42);
  EXPECT_EQ(back->GetQueryCommandex(1), 0);
  EXPECT_EQ(back->GetPropSourceIDex(2), 0);
}

// Bytes of a record after its start tag and kind byte.
std::unique_ptr<TPropertyObject> ReadFull(TPropertyKind aKind, const std::string& aHex, int aVersion) {
  auto p = CreatePropertyObject(aKind, 0, "", nullptr);
  core::TMemoryStream s(Hex(aHex));
  p->LoadFromStream(s, aVersion);
  EXPECT_EQ(s.Remaining(), 0) << aHex;
  return p;
}

std::unique_ptr<TPropertyObject_Short> ReadShort(TPropertyKind aKind, const std::string& aHex, int aVersion) {
  auto p = CreatePropertyObject_Short(aKind, nullptr, nullptr);
  core::TMemoryStream s(Hex(aHex));
  p->LoadFromStream(s, aVersion);
  EXPECT_EQ(s.Remaining(), 0) << aHex;
  return p;
}

constexpr const char* kDoubleValue =
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 40 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 24 40";

TEST_F(PropertyRecordsTest, Version2HasNoUpdateFieldsAndVersion3Has) {
  // v2: ID, status 00, server 00, sort order absent, name in the code page, ExternFormatID,
  // PropSecurityValue, end tag, value.
  auto v2 = ReadFull(TPropertyKind::pkDouble,
                     std::string("05 00 00 00 00 00 01 00 00 00 41 00 00 00 00 00 00 00 00 08 ") + kDoubleValue, 2);
  EXPECT_EQ(v2->ID(), 5);
  EXPECT_EQ(v2->LastUpdate(), kUniDefaultLastUpdate);
  EXPECT_EQ(v2->UpdateNr(), 0);
  EXPECT_EQ(v2->PropStatus(), 0u);
  EXPECT_EQ(v2->PropSortOrder(), 0);
  EXPECT_EQ(v2->InternPSList(), nullptr);
  EXPECT_EQ(v2->Name(), "A");
  EXPECT_EQ(As<TPr_Double>(*v2).Value_Double(), 2.5);

  // v3: last update 1.0, update number 2, sort order 3.
  auto v3 = ReadFull(TPropertyKind::pkDouble,
                     std::string("05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 02 00 03 00 01 00 00 00 41 ") +
                         "00 00 00 00 00 00 00 00 08 " + kDoubleValue,
                     3);
  EXPECT_EQ(v3->LastUpdate(), 1.0);
  EXPECT_EQ(v3->UpdateNr(), 2);
  EXPECT_EQ(v3->PropSortOrder(), 3);
  // A version-3 short record carries PropStatus after the common part.
  auto s3 = ReadShort(TPropertyKind::pkDouble,
                      "05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 02 00 2A 00 00 00 00 00 00 00 00 00 04 40", 3);
  EXPECT_EQ(s3->PropStatus(), 42u);
  EXPECT_EQ(As<TPr_Double_Short>(*s3).Value_Double(), 2.5);
}

TEST_F(PropertyRecordsTest, Versions4To10StorePropStatusInOneByte) {
  auto v10 = ReadFull(TPropertyKind::pkDouble,
                      std::string("05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 C8 00 00 01 00 00 00 41 ") +
                          "00 00 00 00 00 00 00 00 08 " + kDoubleValue,
                      10);
  EXPECT_EQ(v10->PropStatus(), 200u);
  EXPECT_EQ(v10->SourceConditionPropID(), 0);
  // Version 11: four bytes, and the condition and status words follow the security value.
  auto v11 = ReadFull(TPropertyKind::pkDouble,
                      std::string("05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 C8 01 00 00 00 00 01 00 00 00 41 ") +
                          "00 00 00 00 00 00 00 00 07 00 00 00 09 00 00 00 08 " + kDoubleValue,
                      11);
  EXPECT_EQ(v11->PropStatus(), 456u);
  EXPECT_EQ(v11->SourceConditionPropID(), 7);
  EXPECT_EQ(v11->PropertyStatus_AsInteger(), 9u);
}

// Common part and definition fields of a v10 full record, then the value.
std::string V10Full(const std::string& aValue) {
  return "05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 01 00 00 00 41 00 00 00 00 00 00 00 00 08 " + aValue;
}

TEST_F(PropertyRecordsTest, OlderTextLinkAndDateTimeLayouts) {
  // Text below 11: no view height.
  auto text = ReadFull(TPropertyKind::pkText, V10Full("02 00 00 00 61 62"), 10);
  EXPECT_EQ(As<TPr_Text>(*text).Value_Text(), "ab");
  EXPECT_EQ(As<TPr_Text>(*text).ViewHeight(), -1);
  // Link at 5: no type, no IDs; at 6: type and DocumentID; at 7 also DocumentID2.
  auto link5 = ReadFull(TPropertyKind::pkLink, V10Full("01 00 00 00 78"), 5);
  EXPECT_EQ(As<TPr_Link>(*link5).LinkTyp(), 1);
  EXPECT_EQ(As<TPr_Link>(*link5).DocumentID(), 0);
  auto link6 = ReadFull(TPropertyKind::pkLink, V10Full("01 00 00 00 78 02 07 00 00 00"), 6);
  EXPECT_EQ(As<TPr_Link>(*link6).LinkTyp(), 2);
  EXPECT_EQ(As<TPr_Link>(*link6).DocumentID(), 7);
  EXPECT_EQ(As<TPr_Link>(*link6).DocumentID2(), 0);
  auto link7 = ReadFull(TPropertyKind::pkLink, V10Full("01 00 00 00 78 02 07 00 00 00 08 00 00 00"), 7);
  EXPECT_EQ(As<TPr_Link>(*link7).DocumentID2(), 8);
  // Date-time up to 10: an i32 type, taken when it lies in 0..255.
  const std::string dateTime = std::string(kNum) +
                               "00 00 00 00 00 00 00 40 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 10 40 ";
  auto typ4 = ReadFull(TPropertyKind::pkDateTime, V10Full(dateTime + "04 00 00 00"), 10);
  EXPECT_EQ(As<TPr_DateTime>(*typ4).DateTimeTyp(), 4);
  auto typ256 = ReadFull(TPropertyKind::pkDateTime, V10Full(dateTime + "00 01 00 00"), 10);
  EXPECT_EQ(As<TPr_DateTime>(*typ256).DateTimeTyp(), 0);
}

TEST_F(PropertyRecordsTest, Versions12To14LegacySourceFieldsBecomeThePSTable) {
  // v12: ..., security value, condition, status, PropSourceID 42, PropSourceID2 3, end tag.
  const std::string head = "05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 00 01 00 00 00 41 "
                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ";
  auto v12 = ReadFull(TPropertyKind::pkDouble, head + "2A 00 00 00 03 08 " + kDoubleValue, 12);
  ASSERT_NE(v12->InternPSList(), nullptr);
  EXPECT_EQ(v12->InternPSList()->RowCount(), 1);
  const std::vector<std::int32_t> row{1, 42, 3, 0, 0};
  EXPECT_EQ(v12->InternPSList()->GetRow(0)->Items(), row);
  EXPECT_TRUE(v12->Status_Changed());
  // Written again: the table in the common part, no legacy fields.
  core::TMemoryStream s;
  v12->SaveToStream(s, 17);
  EXPECT_EQ(ToHex(s.Bytes()).substr(0, 3 * 24),
            ToHex(Hex("07 0E 05 00 00 00 01 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 01 16")) + " ");

  auto zero = ReadFull(TPropertyKind::pkDouble, head + "00 00 00 00 00 08 " + kDoubleValue, 12);
  EXPECT_EQ(zero->InternPSList(), nullptr);
  EXPECT_FALSE(zero->Status_Changed());

  auto v14 = ReadFull(TPropertyKind::pkDouble, head + "2A 00 00 00 03 04 63 00 00 00 08 " + kDoubleValue, 14);
  EXPECT_EQ(v14->GetPropSourceObjectArtex(1), 4);
  EXPECT_EQ(v14->GetQueryCommandex(1), 99);

  // A v14 short record carries QueryResult of context 1.
  auto s14 = ReadShort(TPropertyKind::pkDouble,
                       "05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 11 00 00 00 "
                       "00 00 00 00 00 00 04 40",
                       14);
  EXPECT_EQ(s14->GetQueryResultex(1), 17);
}

TEST_F(PropertyRecordsTest, CharNCountIsStoredFromVersion16) {
  TPr_Char5 p(5, "A", nullptr);
  p.SetValue_CharN("abc");
  core::TMemoryStream v15, v16;
  p.SaveToStream(v15, 15);
  p.SaveToStream(v16, 16);
  // Code-page strings below 17; the count only from 16.
  const std::string head = "07 01 05 00 00 00 09 00 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00 "
                           "00 00 01 00 00 00 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 "
                           "03 00 00 00 61 62 63 FF FF";
  EXPECT_EQ(ToHex(v15.Bytes()), ToHex(Hex(head)));
  EXPECT_EQ(ToHex(v16.Bytes()), ToHex(Hex(head + " 05 00 00 00")));

  // Read at 15 the class keeps its count; at 16 the stored count wins.
  const std::string body = "05 00 00 00  00  00  00 00 00 00 00 00 F0 3F  00 00  00 00 00 00  00  00 00 "
                           "01 00 00 00 41  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  08 "
                           "03 00 00 00 61 62 63 FF FF";
  EXPECT_EQ(As<TPr_CharN>(*ReadFull(TPropertyKind::pkChar10, body, 15)).MaxCharCount(), 10);
  EXPECT_EQ(As<TPr_CharN>(*ReadFull(TPropertyKind::pkChar10, body + " 03 00 00 00", 16)).MaxCharCount(), 3);
  const std::string shortBody = "05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 03 00 00 00 61 62 63 FF FF";
  EXPECT_EQ(As<TPr_CharN_Short>(*ReadShort(TPropertyKind::pkChar20, shortBody, 15)).MaxCharCount(), 20);
  EXPECT_EQ(As<TPr_CharN_Short>(*ReadShort(TPropertyKind::pkChar20, shortBody + " 02 00 00 00", 16)).MaxCharCount(),
            2);
}

TEST_F(PropertyRecordsTest, ObsoleteSectionInTheEndTagPosition) {
  const std::string head = "05 00 00 00  00  00  00 00 00 00 00 00 F0 3F  00 00  00 00 00 00  00  00 00  01 00 00 00 41 00 "
                           "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00 ";
  auto p = ReadFull(TPropertyKind::pkDouble,
                    head + "14 01 00 00 00 01 02 00 00 00 03 00 00 00 04 00 00 00 08 " + kDoubleValue, 17);
  EXPECT_EQ(As<TPr_Double>(*p).Value_Double(), 2.5);
}

TEST_F(PropertyRecordsTest, TruncatedRecordsAreReadErrors) {
  for (const auto& c : RecordCases()) {
    auto full = CreatePropertyObject(c.Kind, 5, "A", nullptr);
    c.SetFull(*full);
    core::TMemoryStream s;
    full->SaveToStream(s, 17);
    std::vector<std::uint8_t> bytes = s.Bytes();
    bytes.pop_back();
    core::TMemoryStream cut(std::vector<std::uint8_t>(bytes.begin() + 2, bytes.end()));
    auto target = CreatePropertyObject(c.Kind, 0, "", nullptr);
    EXPECT_THROW(target->LoadFromStream(cut, 17), core::EReadError) << PropertyKindToString(c.Kind);
  }
  // A PS table with a damaged row raises the object model's read error.
  core::TMemoryStream damaged(Hex("05 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 01 16 "
                                  "02 00 00 00 00 01 01 00 00 00 15 01 00 00 00 2A 00 00 00"));
  TPr_Double_Short p(nullptr, nullptr, TPropertyKind::pkDouble);
  EXPECT_THROW(p.LoadFromStream(damaged, 17), EUniListReadError);
}

}  // namespace
}  // namespace cad::object
