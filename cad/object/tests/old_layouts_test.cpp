// Old value layouts read through the list stream: graphic links of versions 2 to 10, images
// before 11, choices before 11 and a version-12 table, each stream assembled field by field.

#include "cad/object/list_stream.h"
#include "cad/object/pr_misc.h"
#include "cad/object/pr_table.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::ObjectModelTest;
using testing::TFixture;

std::uint8_t Ord(TPropertyKind aKind) { return static_cast<std::uint8_t>(aKind); }

/// The common part of a property record: ID, status 0, server 0; last update 1.0 and update
/// number 2 from 3 on; PropStatus one byte from 4 to 10, an i32 from 11 (no PS flag below 15).
void Common(TFixture& f, int v, std::int32_t aID) {
  f.i32(aID).u8(0).u8(0);
  if (v >= 3) f.f64(1.0).i16(2);
  if (v >= 4 && v <= 10) f.u8(0);
  if (v >= 11) f.i32(0);
}

/// A full record up to its end tag: sort order 3 from 3 on, the name, ExternFormatID 0,
/// PropSecurityValue 0; the condition fields from 11; the legacy source fields of 12 to 14 (zero).
void Full(TFixture& f, int v, TPropertyKind aKind, std::int32_t aID, const std::string& aName) {
  f.u8(7).u8(Ord(aKind));
  Common(f, v, aID);
  if (v >= 3) f.i16(3);
  f.str(aName, v).i32(0).i32(0);
  if (v >= 11) f.i32(0).i32(0);
  if (v >= 12 && v <= 14) f.i32(0).u8(0);
  if (v >= 13 && v <= 14) f.u8(0);
  if (v == 14) f.i32(0);
  f.u8(8);
}

/// A short record up to its value: the extra i32 of version 3 (PropStatus) and 14 (query result).
void Short(TFixture& f, int v, TPropertyKind aKind, std::int32_t aID) {
  f.u8(11).u8(Ord(aKind));
  Common(f, v, aID);
  if (v == 3 || v == 14) f.i32(0);
}

/// One object "O" with ID 1 around the given sections, in a whole stream of version v.
std::vector<std::uint8_t> Stream(int v, const std::function<void(TFixture&)>& aSections) {
  TFixture f;
  f.header(v).list(1).object(v, "O", 1);
  aSections(f);
  return f.u8(kTagObjectEnd).u8(kTagListEnd).Bytes();
}

class OldLayoutsTest : public ObjectModelTest {
 protected:
  /// The stream loaded; the one object, or nil after a failure.
  const TUniversalObject* Load(const std::vector<std::uint8_t>& aBytes) {
    list = std::make_unique<TUniversalList>();
    EXPECT_EQ(list->LoadFrom_OleVariant(aBytes, ""), 0) << LastText();
    return list->Count() == 1 ? list->Get(0) : nullptr;
  }
  /// aCheck on the loaded object, then on it saved at 17 and loaded again.
  void LoadTwice(const std::vector<std::uint8_t>& aBytes, const std::function<void(const TUniversalObject&)>& aCheck) {
    const TUniversalObject* o = Load(aBytes);
    ASSERT_NE(o, nullptr);
    aCheck(*o);
    core::TMemoryStream s;
    EXPECT_TRUE(list->SaveTo_ExternMemoryStream(s, false, "", 0));
    o = Load(s.Bytes());
    ASSERT_NE(o, nullptr);
    aCheck(*o);
  }
  std::unique_ptr<TUniversalList> list;
};

template <class Link>
void ExpectOldLink(const Link* aLink, int v) {
  ASSERT_NE(aLink, nullptr) << v;
  EXPECT_EQ(aLink->ConstructionIDList().Items(), (std::vector<std::int32_t>{42})) << v;
  EXPECT_EQ(aLink->ZeichnungsID(), 7) << v;
  EXPECT_EQ(aLink->LinkPropertyPageID(), v >= 9 ? 3 : 0) << v;
  EXPECT_EQ(aLink->Priority(), 4) << v;
  EXPECT_EQ(aLink->GraphicTyp(), 5) << v;
  EXPECT_EQ(aLink->ZeichnungsPriority(), 0) << v;
  EXPECT_EQ(aLink->PrefValue1(), 0) << v;
  EXPECT_EQ(aLink->GraphicStatus_AsByte(), 0) << v;
}

TEST_F(OldLayoutsTest, GraphicLinksOfVersions2To10HoldOneConstruction) {
  for (int v = 2; v <= 10; ++v) {
    // construction 42, drawing 7, property page 3 (from 9), priority 4, graphic type 5
    auto value = [v](TFixture& f) {
      f.i32(42).i32(7);
      if (v >= 9) f.i32(3);
      f.u8(4).u8(5);
    };
    const auto bytes = Stream(v, [&](TFixture& f) {
      f.u8(kTagPropertyListStart).i32(1);
      Full(f, v, K::pkGraphicLink, -1, "");
      value(f);
      f.u8(kTagPropertyListEnd).u8(kTagShortPropertyListStart).i32(1);
      Short(f, v, K::pkGraphicLink, -1);
      value(f);
      f.u8(kTagShortPropertyListEnd);
    });
    LoadTwice(bytes, [v](const TUniversalObject& o) {
      ExpectOldLink(dynamic_cast<const TPr_GraphicLink*>(o.Props()->Get(0)), v);
      ExpectOldLink(dynamic_cast<const TPr_GraphicLink_Short*>(o.ShortProps()->Get(0)), v);
      EXPECT_EQ(o.Props()->Get(0)->PropSortOrder(), v >= 3 ? 3 : 0) << v;
    });
  }
}

TEST_F(OldLayoutsTest, ImagesBefore11HaveTheDefaultSizes) {
  for (int v : {10, 11}) {
    const auto bytes = Stream(v, [&](TFixture& f) {
      f.u8(kTagPropertyListStart).i32(1);
      Full(f, v, K::pkImage, 2, "Bild");
      f.i32(2).u8(0xAB).u8(0xCD).u8(4);  // picture record: 2 bytes, an icon
      f.i32(9);                          // FormatDef
      if (v >= 11) f.u16(80).u16(90);
      f.u8(kTagPropertyListEnd);
    });
    const TUniversalObject* o = Load(bytes);
    ASSERT_NE(o, nullptr);
    const auto* image = dynamic_cast<const TPr_Image*>(o->Props()->Get(0));
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->Value_Image(), nullptr);
    EXPECT_EQ(*image->Value_Image(), (TUniPicture{4, {0xAB, 0xCD}}));
    EXPECT_EQ(image->FormatDef(), 9);
    EXPECT_EQ(image->MaxWidth(), v >= 11 ? 80 : 35);
    EXPECT_EQ(image->MaxHeight(), v >= 11 ? 90 : 45);
  }
}

TEST_F(OldLayoutsTest, ChoicesBefore11StoreOneRowID) {
  const int v = 10;
  const auto bytes = Stream(v, [&](TFixture& f) {
    f.u8(kTagPropertyListStart).i32(1);
    Full(f, v, K::pkChoose, 3, "Wahl");
    f.i32(55).i32(-4);  // choice object 55, default row -4
    f.u8(kTagPropertyListEnd).u8(kTagShortPropertyListStart).i32(1);
    Short(f, v, K::pkChoose, 3);
    f.i32(-6);  // chosen row -6
    f.u8(kTagShortPropertyListEnd);
  });
  LoadTwice(bytes, [](const TUniversalObject& o) {
    const auto* choose = dynamic_cast<const TPr_Choose*>(o.Props()->Get(0));
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->ChooseObjectID(), 55);
    EXPECT_EQ(choose->DefaultValueIDList().Items(), (std::vector<std::int32_t>{-4}));
    const auto* chosen = dynamic_cast<const TPr_Choose_Short*>(o.ShortProps()->Get(0));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->ValueIDList().Items(), (std::vector<std::int32_t>{-6}));
  });
}

TEST_F(OldLayoutsTest, Version12TableHasASortIndexOfZeroPerColumn) {
  const int v = 12;
  const auto bytes = Stream(v, [&](TFixture& f) {
    f.u8(kTagPropertyListStart).i32(1);
    Full(f, v, K::pkTable, 4, "Tab");
    f.i32(6);  // FormatDef: vertical and horizontal grid lines
    f.u8(kTagPropertyListStart).i32(2);
    Full(f, v, K::pkBoolean, 1, "A");
    f.u8(1);
    Full(f, v, K::pkBoolean, 2, "B");
    f.u8(0);
    f.u8(kTagPropertyListEnd);
    f.u8(21).i32(2).i32(70).i32(80);  // column widths; no sort indexes before 13
    f.i32(30).i32(65).i32(25).i16(100);  // header row height, column width, row height, ViewHeight
    f.u8(kTagPropertyListEnd);

    f.u8(kTagShortPropertyListStart).i32(1);
    Short(f, v, K::pkTable, 4);
    f.i32(1);  // one row
    f.u8(kTagShortPropertyListStart).i32(2);
    Short(f, v, K::pkBoolean, 1);
    f.u8(0);
    Short(f, v, K::pkBoolean, 2);
    f.u8(1);
    f.u8(kTagShortPropertyListEnd);
    // row: sort order 5, status 0, server 0, last update 3.0, update number 1, ID -3, height 40
    f.i16(5).u8(0).u8(0).f64(3.0).i16(1).i32(-3).i32(40);
    f.i16(120);  // ViewHeight of the short table
    f.u8(kTagShortPropertyListEnd);
  });
  LoadTwice(bytes, [](const TUniversalObject& o) {
    const auto* table = dynamic_cast<const TPr_Table*>(o.Props()->Get(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->FormatDef(), 6);
    ASSERT_EQ(table->ColCount(), 2);
    EXPECT_EQ(table->GetCol(1)->Name(), "B");
    EXPECT_EQ(table->ColWidths().Items(), (std::vector<std::int32_t>{70, 80}));
    EXPECT_EQ(table->ColSortIndexes().Items(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(table->HeaderRowHeight(), 30);
    EXPECT_EQ(table->DefaultColWidth(), 65);
    EXPECT_EQ(table->DefaultRowHeight(), 25);
    EXPECT_EQ(table->ViewHeight(), 100);

    const auto* rows = dynamic_cast<const TPr_Table_Short*>(o.ShortProps()->Get(0));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->ViewHeight(), 120);
    ASSERT_EQ(rows->RowCount(), 1);
    const TRowPropertyList_Short* row = rows->GetRow(0);
    EXPECT_EQ(row->RowID(), -3);
    EXPECT_EQ(row->RowHeight(), 40);
    EXPECT_EQ(row->PropSortOrder(), 5);
    EXPECT_EQ(row->LastUpdate(), 3.0);
    EXPECT_EQ(row->UpdateNr(), 1);
    ASSERT_EQ(row->Count(), 2);
    bool b = false;
    EXPECT_TRUE(row->Get(1)->GetBoolean(b) && b);
  });
}

}  // namespace
}  // namespace cad::object
