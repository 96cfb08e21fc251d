// The yes/no, picture, stream and error kinds, and the short-property access of an object.

#include "cad/object/list_stream.h"
#include "cad/object/pr_misc.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::ObjectModelTest;
using testing::ToHex;
using TBytes = std::vector<std::uint8_t>;

class MiscKindsTest : public ObjectModelTest {
 protected:
  /// The list saved and read back.
  std::unique_ptr<TUniversalList> RoundTrip(TUniversalList& aList) {
    // A failed save or load is recorded as a test failure without ending the test, so the caller
    // still gets a list, possibly an empty one, and carries on with it.
    core::TMemoryStream s;
    EXPECT_TRUE(aList.SaveTo_ExternMemoryStream(s, false, "", 0));
    auto back = std::make_unique<TUniversalList>();
    EXPECT_EQ(back->LoadFrom_OleVariant(s.Bytes(), ""), 0) << LastText();
    return back;
  }
  template <class T>
  static TBytes ValueTail(const T& aProperty, std::size_t aCount) {
    // The whole property is written, then the last aCount bytes are cut out, because the value
    // comes after the common fields. aCount must be the exact byte size of the value part and may
    // not exceed what was written, since the start is reckoned back from the end.
    core::TMemoryStream s;
    aProperty.SaveToStream(s, 17);
    return TBytes(s.Bytes().end() - std::ptrdiff_t(aCount), s.Bytes().end());
  }
};

TEST_F(MiscKindsTest, YesNoKindsCopyCompareAndStore) {
  TPr_Condition cond(1, "c", nullptr);
  cond.SetValue_Condition(true);
  cond.SetConditionTyp(7);
  cond.SetConditionFormat(42);
  // Six bytes: 01 for true, 07 for the typ, then the format as a 32-bit little-endian number, 42 =
  // 2A 00 00 00.
  EXPECT_EQ(ToHex(ValueTail(cond, 6)), "01 07 2A 00 00 00");
  TPr_Boolean b(2, "b", nullptr);
  // A yes/no value can be taken over from the other yes/no kind; a text is refused with false, as
  // the last check of this block shows.
  EXPECT_TRUE(b.AssignValue(&cond));
  EXPECT_TRUE(b.Value_Boolean());
  EXPECT_EQ(b.GetValueAsString(), "Ja");
  TPr_Text_Short text(nullptr, nullptr, K::pkText);
  EXPECT_FALSE(b.AssignValue(&text));

  TPr_Boolean_Short yes(nullptr, nullptr, K::pkBoolean), no(nullptr, nullptr, K::pkBoolean);
  TPr_Condition_Short c(nullptr, nullptr, K::pkCondition);
  yes.SetValue_Boolean(true);
  // False ranks below true, so the answers are 1 and -1. The -2 for the condition means that the
  // kinds differ and there is no order between them, although AssignValue does accept a condition.
  EXPECT_EQ(yes.CompareValue(&no), 1);
  EXPECT_EQ(no.CompareValue(&yes), -1);
  EXPECT_EQ(no.CompareValue(&c), -2);
  EXPECT_EQ(no.GetValueAsString(), "Nein");
  EXPECT_EQ(ToHex(ValueTail(yes, 1)), "01");
  // The definition's value, without status change.
  TPr_Boolean_Short bound(&b, nullptr, K::pkBoolean);
  // Clearing the status first makes sure that a change seen at the end could come only from
  // SetStandardValue. That call reads the definition given as the first constructor argument: b
  // took true from the condition, so bound becomes true as well.
  bound.ResetStatus();
  bound.SetStandardValue();
  EXPECT_TRUE(bound.Value_Boolean());
  EXPECT_FALSE(bound.Status_Changed());
}

TEST_F(MiscKindsTest, PicturesAndStreamsThroughTheListStream) {
  TUniversalList list;
  TUniversalObject* o = list.NewItem(-1, 0, 1, "o");
  // The kind serves as the first data byte and as the ID offset, which gives the IDs 101 to 104
  // and 110 with different contents, so swapped pictures would be noticed.
  const std::uint8_t kinds[] = {1, 2, 3, 4, 10};
  for (std::uint8_t kind : kinds) {
    TUniPicture picture{kind, {kind, 0xEE, 0x01}};
    o->SetPropertyShort_Image(&picture, 100 + kind);
  }
  auto* full = static_cast<TPr_Image*>(o->PreparePropertyList()->NewItem(5, "Bild", K::pkImage));
  // 35 and 45 are the start values of a new picture definition. The width is then set to 80 so
  // that the check after loading can tell a stored width from a start value.
  EXPECT_EQ(full->MaxWidth(), 35);
  EXPECT_EQ(full->MaxHeight(), 45);
  full->SetMaxWidth(80);
  auto* fullStream = static_cast<TPr_Stream*>(o->Props()->NewItem(6, "Daten", K::pkStream));
  fullStream->PrepareStream();  // count 0
  auto* shortStream = static_cast<TPr_Stream_Short*>(o->ShortProps()->NewItem(nullptr, K::pkStream));
  shortStream->SetID(200);
  shortStream->PrepareStream();
  auto* filled = static_cast<TPr_Stream_Short*>(o->ShortProps()->NewItem(nullptr, K::pkStream));
  filled->SetID(201);
  // PrepareStream hands out the stream for writing. The stream with ID 200 was prepared too but
  // got no bytes, which makes the two short ones differ in size alone.
  filled->PrepareStream()->Write("abc", 3);

  auto back = RoundTrip(list);
  const TUniversalObject* b = back->Get(0);
  for (std::uint8_t kind : kinds) {
    const auto* p = static_cast<const TPr_Image_Short*>(b->SearchShortPropertyByID(100 + kind));
    ASSERT_NE(p, nullptr);
    if (kind == 10) {
      EXPECT_EQ(p->Value_Image(), nullptr) << "another graphic class cannot be rebuilt";
    } else {
      ASSERT_NE(p->Value_Image(), nullptr);
      EXPECT_EQ(*p->Value_Image(), (TUniPicture{kind, {kind, 0xEE, 0x01}}));
    }
  }
  // Get(0) and Get(1) rely on the loader keeping the order in which the picture and the stream
  // were added.
  EXPECT_EQ(static_cast<const TPr_Image*>(b->Props()->Get(0))->MaxWidth(), 80);
  const auto* fs = static_cast<const TPr_Stream*>(b->Props()->Get(1));
  ASSERT_NE(fs->Value_Stream(), nullptr) << "a full stream of count 0 is an empty stream";
  EXPECT_EQ(fs->Value_Stream()->Size(), 0);
  // An empty stream in the short form comes back as no stream at all, unlike the full form just
  // above. The property itself is still found under its ID, so readers of short streams have to
  // expect null.
  EXPECT_EQ(static_cast<const TPr_Stream_Short*>(b->SearchShortPropertyByID(200))->Value_Stream(), nullptr);
  const auto* ss = static_cast<const TPr_Stream_Short*>(b->SearchShortPropertyByID(201));
  ASSERT_NE(ss->Value_Stream(), nullptr);
  EXPECT_EQ(ss->Value_Stream()->Bytes(), (TBytes{'a', 'b', 'c'}));

  // The picture as a record and back; a damaged record leaves no picture.
  core::TMemoryStream record;
  static_cast<const TPr_Image_Short*>(b->SearchShortPropertyByID(101))->GetValue_ImageAsStream(record);
  TPr_Image_Short image(nullptr, nullptr, K::pkImage);
  // The record is read from the stream's current position, so the stream goes back to the start
  // before the picture is rebuilt.
  record.SetPosition(0);
  EXPECT_TRUE(image.SetValue_ImageAsStream(record));
  EXPECT_EQ(image.Value_Image()->Kind, 1);
  core::TMemoryStream damaged(TBytes{0x40, 0, 0, 0, 1});
  // The picture of kind 1 is still held at this point. The null that follows therefore shows that
  // a failed read drops the old value instead of keeping it.
  EXPECT_FALSE(image.SetValue_ImageAsStream(damaged));
  EXPECT_EQ(image.Value_Image(), nullptr);
}

TEST_F(MiscKindsTest, StreamAssignMovesInExtendedModeOnly) {
  TUniversalList list;
  TUniversalObject* o = list.NewItem(-1, 0, 1, "o");
  auto* source = static_cast<TPr_Stream*>(o->PreparePropertyList()->NewItem(1, "s", K::pkStream));
  source->PrepareStream()->Write("xy", 2);
  TPr_Stream copy(2, "", nullptr);
  // In the normal mode both sides end up with a stream of the same bytes, and the source keeps its
  // own.
  copy.Assign(*source);
  EXPECT_NE(source->Value_Stream(), nullptr);
  EXPECT_EQ(copy.Value_Stream()->Bytes(), source->Value_Stream()->Bytes());
  list.SetExtendedStreamAssignMode(true);
  // The address is noted before the assignment, because afterwards the source answers null.
  // Comparing it with the target's stream proves that the same object changed hands and was not
  // copied. The mode is set on the list that holds the source; the target belongs to no list.
  const core::TMemoryStream* moved = source->Value_Stream();
  TPr_Stream target(3, "", nullptr);
  target.Assign(*source);
  EXPECT_EQ(source->Value_Stream(), nullptr);
  EXPECT_EQ(target.Value_Stream(), moved);
  TPr_Stream other(4, "", nullptr);
  // AssignEx moves the stream although neither side belongs to a list whose mode could ask for it.
  other.AssignEx(target);
  EXPECT_EQ(target.Value_Stream(), nullptr);
  EXPECT_EQ(other.Value_Stream(), moved);
}

TEST_F(MiscKindsTest, ErrorRecordRoundTripsAndHasNoShortForm) {
  TUniversalList list;
  TUniversalObject* o = list.NewItem(-1, 0, 1, "o");
  auto* e = static_cast<TPr_Error*>(o->PreparePropertyList()->NewItem(0, "", K::pkError));
  ASSERT_NE(e, nullptr);
  // The ID 0 and the empty name passed to NewItem do not count for this kind: it reports 999 and
  // "Fehler" by itself.
  EXPECT_EQ(e->ID(), 999);
  EXPECT_EQ(e->Name(), "Fehler");
  e->FehlerNummer = 17;
  e->Schweregrad = 2;
  e->Sender = "Prüfung";
  e->FehlerObjektOrt = 3;
  e->FehlerObjektIndex = -4;
  e->FehlermeldungEinfach = "kurz";
  e->FehlermeldungErweitert = "lang";
  auto back = RoundTrip(list);
  // The dynamic_cast checks that the loader built the error class for this entry, which a
  // static_cast would take for granted.
  const auto* r = dynamic_cast<const TPr_Error*>(back->Get(0)->Props()->Get(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->FehlerNummer, 17);
  EXPECT_EQ(r->Schweregrad, 2);
  EXPECT_EQ(r->Sender, "Prüfung");
  EXPECT_EQ(r->FehlerObjektOrt, 3);
  EXPECT_EQ(r->FehlerObjektIndex, -4);
  EXPECT_EQ(r->GetValueAsString(), "kurz");
  EXPECT_EQ(r->FehlermeldungErweitert, "lang");
  TPropertyList_Short shortList(nullptr);
  // A short list answers null for this kind, so code that creates short properties by kind has to
  // check the result.
  EXPECT_EQ(shortList.NewItem(nullptr, K::pkError), nullptr);
}

TEST_F(MiscKindsTest, ShortPropertyAccessByIdKindAndClass) {
  TUniversalObject o(-1, 0, 1, 0, 0, "o", nullptr);
  // A setter on an object without short properties creates the list and the property.
  TPr_Text_Short* t = o.SetPropertyShort_Text("Hallo", 5);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(o.ShortProps(), nullptr);
  EXPECT_EQ(t->ID(), 5);
  EXPECT_EQ(t->PropertyKind(), K::pkText);
  EXPECT_EQ(t->SourceProperty(), nullptr);
  EXPECT_TRUE(t->Status_New());
  // Two LongInt writes with one ID leave one property with the second value.
  o.SetPropertyShort_LongInt(1, 6);
  // Setters take the value first and the ID second, getters the ID first. With two integers a swap
  // still compiles: (2, 6) means value 2 under ID 6.
  o.SetPropertyShort_LongInt(2, 6);
  std::int32_t i = -1;
  EXPECT_NE(o.GetPropertyShort_LongInt(6, i), nullptr);
  EXPECT_EQ(i, 2);
  // The two are the text under ID 5 and the long integer under ID 6.
  EXPECT_EQ(o.ShortProps()->Count(), 2);
  // Another kind under that ID: none, nothing changed.
  o.SetPropertyShort_Boolean(true, 7);
  EXPECT_EQ(o.SetPropertyShort_Text("x", 7), nullptr);
  bool flag = false;
  EXPECT_NE(o.GetPropertyShort_Boolean(7, flag), nullptr);
  EXPECT_TRUE(flag);
  // Getters by class with their fallbacks.
  double d = 9.0;
  // ID 6 holds a long integer, so the getter for doubles finds nothing and sets d from 9.0 to 0.0.
  // A caller's earlier value does not survive a miss.
  EXPECT_EQ(o.GetPropertyShort_Double(6, d), nullptr);
  EXPECT_EQ(d, 0.0);
  // A fixed clock makes the fallback for dates predictable: a miss yields the current day without
  // its time, so 45000.75 becomes 45000.0.
  UniList_Clock = [] { return 45000.75; };
  EXPECT_EQ(o.GetPropertyShort_Date(99, d), nullptr);
  EXPECT_EQ(d, 45000.0);
  o.SetPropertyShort_Date(44000.0, 8);
  EXPECT_NE(o.GetPropertyShort_Date(8, d), nullptr);
  EXPECT_EQ(d, 44000.0);
  o.SetPropertyShort_Byte(200, 9);
  o.SetPropertyShort_Double(2.5, 10);
  std::uint8_t by = 0;
  EXPECT_NE(o.GetPropertyShort_Byte(9, by), nullptr);
  // 200 lies above 127 and would turn negative if the value went through a signed byte.
  EXPECT_EQ(by, 200);
  EXPECT_NE(o.GetPropertyShort_Double(10, d), nullptr);
  EXPECT_EQ(d, 2.5);
  std::string s = "alt";
  EXPECT_EQ(o.GetPropertyShort_Text(99, s), nullptr);
  EXPECT_EQ(s, "");
  // A fixed-length text: the setter (by kind) refuses it, the getter (by class) reads it.
  auto* charN = static_cast<TPr_CharN_Short*>(o.ShortProps()->NewItem(nullptr, K::pkChar10));
  charN->SetID(11);
  charN->SetValue_CharN("zehn");
  EXPECT_EQ(o.SetPropertyShort_Text("neu", 11), nullptr);
  EXPECT_NE(o.GetPropertyShort_Text(11, s), nullptr);
  EXPECT_EQ(s, "zehn");
  // With a matching kind the existing property is returned, the same object and not a second one
  // under ID 11.
  EXPECT_EQ(FindOrCreateShortProperty(o, K::pkChar10, 11), charN);
  TUniversalObject empty(-2, 0, 1, 0, 0, "e", nullptr);
  EXPECT_EQ(empty.GetPropertyShort_Boolean(1, flag), nullptr);
  EXPECT_EQ(empty.ShortProps(), nullptr) << "getters create nothing";
}

}  // namespace
}  // namespace cad::object

namespace cad::object {
namespace {

TEST_F(MiscKindsTest, GraphicLinkConstructionsAndStatus) {
  TPr_GraphicLink_Short link(nullptr, nullptr, K::pkGraphicLink);
  link.ResetStatus();
  // With no entry in the list the ID reads as 0.
  EXPECT_EQ(link.ConstructionID(), 0);
  link.SetGraphicStatusBit(2, true);
  EXPECT_TRUE(link.GetGraphicStatusBit(2));
  EXPECT_FALSE(link.Status_Changed()) << "status bits are the drawing's flags";
  // On an empty list this adds the first entry, and ConstructionID reads it back from there.
  link.SetConstructionID(7);
  EXPECT_EQ(link.ConstructionIDList().Count(), 1);
  EXPECT_EQ(link.ConstructionID(), 7);
  EXPECT_TRUE(link.Status_Changed());
  link.ResetStatus();
  link.ConstructionIDList().NewItem(9);
  EXPECT_TRUE(link.Status_Changed()) << "an addition to the list marks the link changed";
  EXPECT_EQ(link.GetValueAsString(), "Grafikverknüpfung");

  // Version 11 on: fields, then the list record (tag 21, count, entries).
  link.SetZeichnungsID(3);
  link.SetPriority(4);
  link.SetPrefValue1(5);
  // The value takes 29 bytes. The last 13 are the list record: tag 15 hex = 21, count 2, then the
  // entries 7 and 9, so 1 + 4 + 2 x 4. The 16 before it hold the fields, beginning with 3 for
  // ZeichnungsID.
  EXPECT_EQ(ToHex(ValueTail(link, 29)),
            "03 00 00 00 00 00 00 00 04 00 00 05 00 00 00 04 15 02 00 00 00 07 00 00 00 09 00 00 00");

  // Through the list stream, and the full form's copy into a short one.
  TUniversalList list;
  TUniversalObject* o = list.NewItem(-1, 0, 1, "o");
  auto* full = static_cast<TPr_GraphicLink*>(o->PreparePropertyList()->NewItem(8, "", K::pkGraphicLink));
  full->SetConstructionID(12);
  full->SetLinkPropertyPageID(6);
  auto back = RoundTrip(list);
  const auto* r = static_cast<const TPr_GraphicLink*>(back->Get(0)->Props()->Get(0));
  EXPECT_EQ(r->ConstructionID(), 12);
  EXPECT_EQ(r->LinkPropertyPageID(), 6);
  TPr_GraphicLink_Short bound(full, nullptr, K::pkGraphicLink);
  bound.SetStandardValue();
  EXPECT_EQ(bound.ConstructionID(), 12);
  EXPECT_EQ(bound.LinkPropertyPageID(), 6);
}

TEST_F(MiscKindsTest, MultiListWritesItsListsInOrder) {
  TPr_MultiList_Short only(nullptr, nullptr, K::pkMultilist);
  only.PrepareDoubleList()->NewItem(1.5);
  // u8 24, count 1, 1.5 as f64, u8 26
  EXPECT_EQ(ToHex(ValueTail(only, 14)), "18 01 00 00 00 00 00 00 00 00 00 F8 3F 1A");

  TUniversalList list;
  TUniversalObject* o = list.NewItem(-1, 0, 1, "o");
  auto* m = static_cast<TPr_MultiList_Short*>(o->PreparePropertyListShort()->NewItem(nullptr, K::pkMultilist));
  m->PrepareUniList()->NewItem(-5, 0, 2, "innen")->PrepareChildList()->NewItem(-6, 0, 2, "tiefer");
  m->PrepareIntegerList()->NewItem(4);
  // The argument is the number of columns and NewItem adds a row, hence 2 columns and 1 row after
  // loading.
  m->PrepareIntegerList2D(2)->NewItem();
  m->PrepareDoubleList()->NewItem(2.5);
  m->PrepareDoubleList2D(3)->NewItem();
  // This list stays empty on purpose: a prepared list without entries must come back as a list,
  // not as null.
  m->PrepareIntegerDoubleList();
  auto back = RoundTrip(list);
  const auto* r = static_cast<const TPr_MultiList_Short*>(back->Get(0)->ShortProps()->Get(0));
  ASSERT_NE(r->Value_UniList(), nullptr);
  EXPECT_EQ(r->Value_UniList()->Get(0)->ChildList()->Get(0)->Name(), "tiefer");
  EXPECT_EQ(r->Value_IntegerList()->Get(0), 4);
  EXPECT_EQ(r->Value_IntegerList2D()->ColCount(), 2);
  EXPECT_EQ(r->Value_IntegerList2D()->RowCount(), 1);
  EXPECT_EQ(r->Value_DoubleList()->Get(0), 2.5);
  EXPECT_EQ(r->Value_DoubleList2D()->ColCount(), 3);
  EXPECT_NE(r->Value_IntegerDoubleList(), nullptr);

  // Assign copies every list deeply.
  TPr_MultiList_Short copy(nullptr, nullptr, K::pkMultilist);
  copy.Assign(*r);
  EXPECT_EQ(copy.Value_UniList()->Get(0)->ChildList()->Get(0)->Name(), "tiefer");
  // Different addresses show that the copy has a list of its own and does not share the one held
  // by back.
  EXPECT_NE(copy.Value_UniList(), r->Value_UniList());
  EXPECT_EQ(copy.Value_DoubleList2D()->ColCount(), 3);

  // Universal lists nested in multi-lists count towards the nesting limit.
  TUniversalList deep;
  TUniversalList* level = &deep;
  // Each round puts one object with a multi-list into the current level and goes on in that
  // multi-list's universal list, giving 300 levels. The level pointer is borrowed; deep owns the
  // whole chain. Saving accepts this depth, while loading refuses it with -5 and leaves the list
  // empty.
  for (int i = 0; i < 300; ++i) {
    auto* p = static_cast<TPr_MultiList_Short*>(
        level->NewItem(-1, 0, 1, "")->PreparePropertyListShort()->NewItem(nullptr, K::pkMultilist));
    level = p->PrepareUniList();
  }
  core::TMemoryStream s;
  ASSERT_TRUE(deep.SaveTo_ExternMemoryStream(s, false, "", 0));
  TUniversalList l;
  EXPECT_EQ(l.LoadFrom_OleVariant(s.Bytes(), ""), -5);
  EXPECT_EQ(l.Count(), 0);
}

}  // namespace
}  // namespace cad::object
