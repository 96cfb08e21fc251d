// Property lists, short lists and table rows: golden sections, damaged sections, creation by
// kind, names and IDs, sorts, conditions, value comparisons and the re-binding of values.

#include <limits>

#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_list.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::Hex;
using testing::ObjectModelTest;
using testing::ToHex;

// Common part of a fresh property (after its kind byte): ID, status 09 (New and Changed),
// server 0, last update 36526.0 = 0x40E1D5C000000000 (2000-01-01), update number 0, PropStatus
// 0, no PS table.
std::string Common(const char* aID) {
  // The ID is passed as four hex bytes, lowest first, so "05 00 00 00" is ID 5. With the 17 bytes
  // added here the common part is 21 bytes long.
  return std::string(aID) + " 09 00 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00";
}
// Definition fields of a full property named "A" (one UTF-16 character) and its end tag 8.
constexpr const char* kFullFields = "00 00 01 00 00 00 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08";

/// A condition definition or value with a fixed answer (the kind's class arrives later).
class TTestCondition final : public TPropertyObject {
 public:
  // The third argument is the ID of the condition this one depends on, or 0 for none. It lets the
  // tests build chains and cycles.
  TTestCondition(std::int32_t aID, bool aValue, std::int32_t aCondition)
      : TPropertyObject(aID, "C", nullptr, K::pkCondition), Value(aValue) {
    SetSourceConditionPropID(aCondition);
  }
  // The return value says that there is a truth value at all; the value itself goes out through
  // the parameter.
  bool GetBoolean(bool& aValue) const override {
    aValue = Value;
    return true;
  }
  // Public and changeable, so a test can switch a condition that is already in a list.
  bool Value;
};

// The value-side partner of the class above. It gets no parent and relies on its definition to say
// which condition it answers for.
class TTestConditionShort final : public TPropertyObject_Short {
 public:
  TTestConditionShort(TPropertyObject* aDefinition, bool aValue)
      : TPropertyObject_Short(aDefinition, nullptr, K::pkCondition), Value(aValue) {}
  bool GetBoolean(bool& aValue) const override {
    aValue = Value;
    return true;
  }
  bool Value;
};

/// A short table whose cells cannot be bound.
class TFailingTable final : public TPropertyObject_Short {
 public:
  TFailingTable(std::int32_t aID, TUniversalObject* aParent) : TPropertyObject_Short(nullptr, aParent, K::pkTable) {
    // With no definition given, the ID has to be set by hand; the re-binding looks the definition
    // up by it.
    SetID(aID);
  }
  // Refuses every binding, which leads the list to its question about a faulty table.
  bool ReferenzUpdate(TPropertyObject*) override { return false; }
};

class PropertyListTest : public ObjectModelTest {};

// --- sections -----------------------------------------------------------------------------

// 5, count 2, a double (ID 5, 2.5 in -1.0 .. 10.0, no unit or format) and a text (ID 6, "Ä",
// view height -1), 6.
const std::string kFullSection = "05 02 00 00 00 "
                                 "07 0E " + Common("05 00 00 00") + " " + kFullFields +
                                 " 00 00 00 00 00 00 00 00 "                    // UnitDefID, FormatDef
                                 " 00 00 00 00 00 00 04 40 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 24 40 "
                                 "07 00 " + Common("06 00 00 00") + " " + kFullFields +
                                 " 01 00 00 00 C4 00 FF FF "
                                 "06";

TEST_F(PropertyListTest, FullSectionOfADoubleAndATextIsWrittenAndRead) {
  TPropertyList list(nullptr);
  // The cast to a reference doubles as a check that the list created the class that belongs to the
  // kind.
  dynamic_cast<TPr_Double&>(*list.NewItem(5, "A", K::pkDouble)).SetAllValuesWithDouble(2.5, -1.0, 10.0);
  dynamic_cast<TPr_Text&>(*list.NewItem(6, "A", K::pkText)).SetValue_Text("\xC3\x84");
  core::TMemoryStream out;
  list.SaveToStream(out, 17);
  // Both sides pass through ToHex, so the uneven spacing in the expected text does not matter and
  // a failure prints readable bytes.
  EXPECT_EQ(ToHex(out.Bytes()), ToHex(Hex(kFullSection)));

  core::TMemoryStream in(Hex(kFullSection));
  // The start tag belongs to the caller, who reads it to learn which section follows. Left in the
  // stream, it would be read as the first byte of the count.
  core::ReadLE<std::uint8_t>(in);
  TPropertyList back(nullptr);
  back.LoadFromStream(in, 17);
  // Nothing may remain: the list consumes its own end tag, so that a following section would start
  // at the right byte.
  EXPECT_EQ(in.Remaining(), 0);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(dynamic_cast<TPr_Double&>(*back[0]).GetValueAsDouble(), 2.5);
  EXPECT_EQ(back[1]->ID(), 6);
  EXPECT_EQ(back.GetStringValueByPropertyName("a"), "");  // IndexOfName finds the double first
  EXPECT_EQ(dynamic_cast<TPr_Text&>(*back[1]).Value_Text(), "\xC3\x84");
}

TEST_F(PropertyListTest, ACountOfThreeWithTwoRecordsReadsTwo) {
  std::string bytes = kFullSection;
  // Character 4 is the second digit of the count's first byte in "05 02". The end tag, and not the
  // count, decides when reading stops.
  bytes[4] = '3';  // "05 03 ..."
  core::TMemoryStream in(Hex(bytes));
  core::ReadLE<std::uint8_t>(in);
  TPropertyList back(nullptr);
  back.LoadFromStream(in, 17);
  EXPECT_EQ(back.Count(), 2);
}

// 9, count 3, a text "Ä", a long integer 100000 and a double 2.5 (no definitions: ID 0), 10.
const std::string kShortSection = "09 03 00 00 00 "
                                  "0B 00 " + Common("00 00 00 00") + " 01 00 00 00 C4 00 FF FF "
                                  "0B 0C " + Common("00 00 00 00") + " A0 86 01 00 "
                                  "0B 0E " + Common("00 00 00 00") + " 00 00 00 00 00 00 04 40 "
                                  "0A";

TEST_F(PropertyListTest, ShortSectionOfThreeKindsIsWrittenAndRead) {
  TPropertyList_Short list(nullptr);
  dynamic_cast<TPr_Text_Short&>(*list.NewItem(nullptr, K::pkText)).SetValue_Text("\xC3\x84");
  dynamic_cast<TPr_LongInt_Short&>(*list.NewItem(nullptr, K::pkLongInt)).SetValueWithInteger(100000);
  dynamic_cast<TPr_Double_Short&>(*list.NewItem(nullptr, K::pkDouble)).SetValueWithDouble(2.5);
  core::TMemoryStream out;
  list.SaveToStream(out, 17);
  EXPECT_EQ(ToHex(out.Bytes()), ToHex(Hex(kShortSection)));
  // Six bytes for tag, count and end tag, then a fixed 31 per value plus its content. The sum of
  // 118 is not the length of the section above, which has 95 bytes.
  EXPECT_EQ(list.GetSaveSize(), 6 + (31 + 7) + (31 + 4) + (31 + 8));

  core::TMemoryStream in(Hex(kShortSection));
  core::ReadLE<std::uint8_t>(in);
  TPropertyList_Short back(nullptr);
  back.LoadFromStream(in, 17);
  EXPECT_EQ(in.Remaining(), 0);
  ASSERT_EQ(back.Count(), 3);
  // Compares entry by entry, so the order, kinds and values of all three must have survived the
  // trip.
  EXPECT_TRUE(back.CompareListValues(&list));
}

// An empty row: 9, count 0, 10, then sort order 3, status bits 09 (New and Changed), server 0,
// last update 2000-01-01, update number 0, row ID 7, row height 20.
constexpr const char* kRowV17 = "09 00 00 00 00 0A  03 00  09  00  00 00 00 00 C0 D5 E1 40  00 00  07 00 00 00  14 00 00 00";

TEST_F(PropertyListTest, RowTrailerFollowsTheVersionRules) {
  TRowPropertyList_Short row(nullptr, nullptr);
  row.SetRowID(7);
  row.SetRowHeight(20);
  row.SetPropSortOrder(3);
  core::TMemoryStream out;
  row.SaveToStream(out, 17);
  EXPECT_EQ(ToHex(out.Bytes()), ToHex(Hex(kRowV17)));
  EXPECT_EQ(row.GetSaveSize(), 6 + 30);

  // One stored row with the fields expected after loading. Fields that a version does not store
  // must come back with their start values.
  struct TCase {
    int Version;
    const char* Bytes;
    std::int16_t SortOrder;
    std::uint8_t Status;
    TServerInfo Server;
    double LastUpdate;
    std::int16_t UpdateNr;
  };
  const TCase cases[] = {
      // v5 on: status 01, server 2, last update 2.0, update number 4, all as stored
      {5, "09 00 00 00 00 0A 03 00 01 02 00 00 00 00 00 00 00 40 04 00 07 00 00 00 14 00 00 00", 3, 0x01,
       TServerInfo::siPrivateNew, 2.0, 4},
      // v4: sort order, then row ID and height; the rest New and Changed, siNone, 2000-01-01, 0
      {4, "09 00 00 00 00 0A 03 00 07 00 00 00 14 00 00 00", 3, 0x09, TServerInfo::siNone, 36526.0, 0},
      // v2: no sort order either
      {2, "09 00 00 00 00 0A 07 00 00 00 14 00 00 00", 0, 0x09, TServerInfo::siNone, 36526.0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Version);
    core::TMemoryStream in(Hex(c.Bytes));
    // As with the other sections, the caller takes the start tag before the row reads the rest.
    core::ReadLE<std::uint8_t>(in);
    TRowPropertyList_Short back(nullptr, nullptr);
    // A value other than the stored one, so that the 7 checked below can come from the stream
    // alone.
    back.SetRowID(99);
    back.LoadFromStream(in, c.Version);
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(back.PropSortOrder(), c.SortOrder);
    EXPECT_EQ(back.StatusDef(), c.Status);
    EXPECT_EQ(back.PropServerInfo(), c.Server);
    EXPECT_EQ(back.LastUpdate(), c.LastUpdate);
    EXPECT_EQ(back.UpdateNr(), c.UpdateNr);
    EXPECT_EQ(back.RowID(), 7);
    EXPECT_EQ(back.RowHeight(), 20);
  }
}

TEST_F(PropertyListTest, DamagedSectionsFailAsReadErrorsWithTheListCleared) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    bool Full;
  };
  // Each byte takes three characters, so this removes ten bytes: everything from the end tag 08 of
  // the text's definition on. The record breaks off before its value.
  const std::string truncated = kFullSection.substr(0, kFullSection.size() - 30);
  // The byte after the record tag 07 or 0B is the kind: 0x18 is 24, 0x19 is 25 and 0x16 is
  // pkError. The truncated short section loses four bytes and ends inside its double.
  const TCase cases[] = {
      {"truncated full section", truncated, true},
      {"full kind 24", "05 01 00 00 00 07 18 06", true},
      {"full kind 25", "05 01 00 00 00 07 19 06", true},
      {"unknown full kind", "05 01 00 00 00 07 40 06", true},
      {"full pkWideString", "05 01 00 00 00 07 1F 06", true},
      {"no end tag", "05 00 00 00 00", true},
      {"short kind 25", "09 01 00 00 00 0B 19 0A", false},
      {"short pkError", "09 01 00 00 00 0B 16 0A", false},
      {"short kind 24", "09 01 00 00 00 0B 18 0A", false},
      {"truncated short section", kShortSection.substr(0, kShortSection.size() - 12), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    core::TMemoryStream in(Hex(c.Bytes));
    core::ReadLE<std::uint8_t>(in);
    if (c.Full) {
      TPropertyList list(nullptr);
      // An entry from before the load; the count of 0 afterwards shows that a failed load leaves
      // neither old nor half-read entries behind.
      list.NewItem(1, "alt", K::pkText);
      EXPECT_THROW(list.LoadFromStream(in, 17), EUniListReadError);
      EXPECT_EQ(list.Count(), 0);
    } else {
      TPropertyList_Short list(nullptr);
      list.NewItem(nullptr, K::pkText);
      EXPECT_THROW(list.LoadFromStream(in, 17), EUniListReadError);
      EXPECT_EQ(list.Count(), 0);
    }
  }
  EXPECT_TRUE(Messages.empty());  // the loader decides what is shown
}

TEST_F(PropertyListTest, AHugeCountReservesOnlyWhatTheBytesCanHold) {
  // The count reads as 2147483647, but a single byte follows, the end tag. Reserving by the count
  // alone would ask for an enormous block.
  core::TMemoryStream in(Hex("05 FF FF FF 7F 06"));
  core::ReadLE<std::uint8_t>(in);
  TPropertyList list(nullptr);
  list.LoadFromStream(in, 17);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_LE(list.Capacity(), 1);
}

TEST_F(PropertyListTest, ObsoleteFormulaTablesAreSkipped) {
  // Kind 26: a full record, two i32, an empty string and a byte; then a text record.
  const std::string full = "05 02 00 00 00 07 1A " + Common("01 00 00 00") + " " + kFullFields +
                           " 01 00 00 00 02 00 00 00 00 00 00 00 07 "
                           "07 00 " + Common("06 00 00 00") + " " + kFullFields + " 00 00 00 00 FF FF 06";
  // The skipped record ends with a byte 07, the same value as the record tag. A skip one byte
  // short would take it for the tag and the real tag after it for a kind.
  core::TMemoryStream in(Hex(full));
  core::ReadLE<std::uint8_t>(in);
  TPropertyList list(nullptr);
  list.LoadFromStream(in, 17);
  EXPECT_EQ(in.Remaining(), 0);
  // The header announces two records, but the skipped one leaves no entry, not even an empty one.
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0]->ID(), 6);

  // Short kind 26: a short record and a string.
  const std::string shortBytes = "09 01 00 00 00 0B 1A " + Common("01 00 00 00") + " 01 00 00 00 41 00 0A";
  // The string is one UTF-16 character, "A". Skipping must cover exactly its length field and
  // content, or the end tag would be missed.
  core::TMemoryStream sin(Hex(shortBytes));
  core::ReadLE<std::uint8_t>(sin);
  TPropertyList_Short shortList(nullptr);
  shortList.LoadFromStream(sin, 17);
  EXPECT_EQ(sin.Remaining(), 0);
  EXPECT_EQ(shortList.Count(), 0);
}

// --- creation, names and IDs -------------------------------------------------------------

TEST_F(PropertyListTest, CreationByKind) {
  TPropertyList list(nullptr);
  // For this kind the factory answers null without an exception; the list stays empty and shows no
  // message.
  EXPECT_EQ(list.NewItem(1, "x", K::pkKWELUser), nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(Messages.empty());
  // Here the factory throws. NewItem catches it, shows the kind and the reason on two lines, and
  // answers null.
  EXPECT_EQ(list.NewItem(1, "x", K::pkWideString), nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(LastText(), "Beim Erzeugen einer Eigenschaft vom Typ pkWideString ist ein Fehler aufgetreten.\r\n"
                        "Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!");

  TPropertyList_Short shortList(nullptr);
  EXPECT_EQ(shortList.NewItem(nullptr, K::pkError), nullptr);
  EXPECT_EQ(LastText(), "Beim Erzeugen eines Eigenschaftswertes vom Typ pkError ist ein Fehler aufgetreten.\r\n"
                        "Die angeforderte Eigenschaftsart wird nicht unterstützt.");
  EXPECT_EQ(shortList.NewItem(nullptr, K::pkTableFormel), nullptr);
  EXPECT_EQ(shortList.Count(), 0);

  // With error messages off the exception is not swallowed but reaches the caller.
  UniList_ShowErrorMessages = false;
  EXPECT_THROW(list.NewItem(1, "x", K::pkWideString), EUniListError);
}

TEST_F(PropertyListTest, NamesAndFreeIDs) {
  TPropertyList list(nullptr);
  list.NewItem(-1, "Maß", K::pkText);
  list.NewItem(-2, "Maß1", K::pkText);
  list.NewItem(3, "Stärke", K::pkText);
  // "Maß" and "Maß1" are both taken, so the first free number is 2.
  EXPECT_EQ(list.FindName_AlsEindeutig("Maß"), "Maß2");
  EXPECT_EQ(list.FindName_AlsEindeutig("MAß"), "MAß2");     // a-z fold: taken
  EXPECT_EQ(list.FindName_AlsEindeutig("STÄRKE"), "STÄRKE");  // Ä does not fold: free
  // An empty name comes back empty and gets no number.
  EXPECT_EQ(list.FindName_AlsEindeutig(""), "");
  EXPECT_EQ(list.IndexOfName("stärke"), 2);
  EXPECT_EQ(list.CountOfNames("MAß"), 1);
  EXPECT_EQ(list.SearchPropertyByName("STÄRKE"), list[2]);  // the case-blind text comparison

  // A positive start does not count as a wish: the search begins at -1 and goes down past -1 and
  // -2 to -3. Negative starts are used as given if free.
  EXPECT_EQ(list.FindNextFreeID(5), -3);
  EXPECT_EQ(list.FindNextFreeID(-10), -10);
  EXPECT_EQ(list.FindNextFreeID(-2), -3);

  TPropertyList full(nullptr);
  full.NewItem(std::numeric_limits<std::int32_t>::min(), "m", K::pkText);
  // The smallest 32-bit number is taken and nothing lies below it, so the search throws and does
  // not wrap round to positive IDs.
  EXPECT_THROW(full.FindNextFreeID(std::numeric_limits<std::int32_t>::min()), EUniListError);
}

// Both forms of DuplicateProperty: into a list that already holds the same property (a second,
// independent copy is appended, the first untouched) and without a list (the caller owns it);
// the copy's parent is the original's only when asked for.
TEST_F(PropertyListTest, DuplicatesGoToTheDestinationOrToTheCaller) {
  // Declared first and so destroyed last: the lists and properties below hold plain pointers to
  // this parent.
  TUniversalList owners;
  TUniversalObject* parent = owners.NewItem(1, 0, 0, "Owner");
  TPropertyList source(parent);
  // The static cast holds because pkText creates this class. The pointer is borrowed; the list
  // owns the property.
  auto* original = static_cast<TPr_Text*>(source.NewItem(7, "Name", K::pkText));
  original->SetValue_Text("Anker");
  ASSERT_EQ(original->ParentObject(), parent);
  TPropertyList_Short shortSource(parent);
  auto* value = static_cast<TPr_Text_Short*>(shortSource.NewItem(original, K::pkText));
  value->SetValue_Text("M12");

  for (bool keepParent : {true, false}) {
    SCOPED_TRACE(keepParent);
    TUniversalObject* expectedParent = keepParent ? parent : nullptr;
    TPropertyList destination(nullptr);
    // The destination already holds a copy with ID 7, so the duplicate that follows must be
    // appended and must not update that entry.
    destination.CopyItem(original);
    auto* copy = static_cast<TPr_Text*>(original->DuplicateProperty(destination, keepParent));
    ASSERT_EQ(destination.Count(), 2);
    EXPECT_EQ(destination[1], copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->ID(), 7);
    EXPECT_EQ(copy->Name(), "Name");
    EXPECT_EQ(copy->Value_Text(), "Anker");
    EXPECT_EQ(copy->ParentObject(), expectedParent);
    EXPECT_EQ(destination[0]->ParentObject(), nullptr);
    // Changing the copy must not reach the original, which proves that the text is not shared.
    copy->SetValue_Text("Dübel");
    EXPECT_EQ(original->Value_Text(), "Anker");
    EXPECT_EQ(source.Count(), 1);

    // Without a destination the same name returns a unique_ptr, so the copy is freed at the end of
    // each pass.
    std::unique_ptr<TPropertyObject> free = original->DuplicateProperty(keepParent);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->Name(), "Name");
    EXPECT_EQ(static_cast<TPr_Text&>(*free).Value_Text(), "Anker");
    EXPECT_EQ(free->ParentObject(), expectedParent);

    TPropertyList_Short shortDestination(nullptr);
    auto* shortCopy = static_cast<TPr_Text_Short*>(value->DuplicateProperty(shortDestination, keepParent));
    ASSERT_EQ(shortDestination.Count(), 1);
    EXPECT_EQ(shortDestination[0], shortCopy);
    EXPECT_EQ(shortCopy->Value_Text(), "M12");
    // The short copy points to the same definition as the original value; the definition itself is
    // not duplicated.
    EXPECT_EQ(shortCopy->SourceProperty(), original);
    EXPECT_EQ(shortCopy->ParentObject(), expectedParent);
    std::unique_ptr<TPropertyObject_Short> shortFree = value->DuplicateProperty(keepParent);
    ASSERT_NE(shortFree, nullptr);
    EXPECT_EQ(static_cast<TPr_Text_Short&>(*shortFree).Value_Text(), "M12");
    EXPECT_EQ(shortFree->ParentObject(), expectedParent);
    EXPECT_EQ(shortSource.Count(), 1);
  }
}

TEST_F(PropertyListTest, RemoveByNameFreesTheFirstMatchOrAnswersMinusOne) {
  struct TCase {
    const char* Name;
    int Index;                       // the answer
    std::vector<std::int32_t> Left;  // the IDs that stay
  };
  const TCase cases[] = {
      {"Fehlt", -1, {1, 2, 3, 4}},
      {"", -1, {1, 2, 3, 4}},
      {"b", 1, {1, 3, 4}},     // a-z fold: "B" matches; the first of the two goes
      {"Ä", -1, {1, 2, 3, 4}},  // "ä" does not fold
      {"ä", 3, {1, 2, 3}},
      {"a", 0, {2, 3, 4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new list for each case, since a hit removes an entry.
    TPropertyList list(nullptr);
    list.NewItem(1, "A", K::pkText);
    list.NewItem(2, "B", K::pkText);
    list.NewItem(3, "b", K::pkText);
    list.NewItem(4, "ä", K::pkText);
    // The answer is the index the entry had before removal: "b" gives 1, where ID 2 with the name
    // "B" stood.
    EXPECT_EQ(list.Remove_ByName(c.Name), c.Index);
    std::vector<std::int32_t> left;
    // Comparing the remaining IDs shows which entry went and that the others kept their order.
    for (const auto& p : list) left.push_back(p->ID());
    EXPECT_EQ(left, c.Left);
  }
}

TEST_F(PropertyListTest, CapacityRules) {
  TPropertyList list(nullptr);
  for (int i = 0; i < 17; ++i) list.NewItem(i, "p", K::pkText);
  EXPECT_EQ(list.Capacity(), 24);  // 4, 8, 12, 16, then 16 + 8
  // The argument counts further entries: 17 + 3 = 20 fits into 24, so nothing grows.
  EXPECT_TRUE(list.ReserveCapacity(3));
  EXPECT_EQ(list.Capacity(), 24);
  EXPECT_FALSE(list.ReserveCapacity(0));
  // 17 + 20 = 37 exceeds 24, and the capacity becomes exactly that sum, without the usual steps.
  list.ReserveCapacity(20);
  EXPECT_EQ(list.Capacity(), 37);
  {
    // The list gives up its properties without freeing them. The caller now owns all 17, and they
    // end with this block.
    auto handedBack = list.ClearListOnly();
    EXPECT_EQ(handedBack.size(), 17u);
  }
  EXPECT_EQ(list.Capacity(), 4);
  list.NewItem(1, "p", K::pkText);
  // Cuts the capacity to the number of entries, here one.
  list.ResetCapacity();
  EXPECT_EQ(list.Capacity(), 1);
  auto gone = list.ClearListOnly();
  EXPECT_EQ(list.Capacity(), 0);
}

TEST_F(PropertyListTest, PutHandsTheDisplacedPropertyBack) {
  TPropertyList list(nullptr);
  list.NewItem(1, "alt", K::pkText);
  // The new property takes the place, and the old one goes back to the caller, who decides its
  // fate.
  auto displaced = list.Put(0, std::make_unique<TPr_Text>(2, "neu", nullptr));
  ASSERT_NE(displaced, nullptr);
  EXPECT_EQ(displaced->ID(), 1);
  EXPECT_EQ(list[0]->ID(), 2);
  // Index 1 is one past the end. Put does not append there but returns the very property it was
  // given, so nothing is lost.
  auto refused = list.Put(1, std::make_unique<TPr_Text>(3, "x", nullptr));
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->ID(), 3);
  EXPECT_EQ(list.Count(), 1);

  std::unique_ptr<TPropertyObject> taken;
  // With the second argument, Delete hands the property over in place of freeing it.
  EXPECT_TRUE(list.Delete(0, &taken));
  EXPECT_EQ(taken->ID(), 2);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(PropertyListTest, AddOrUpdateOverwritesAndResetsTheStatus) {
  TPropertyList list(nullptr);
  list.NewItem(4, "alt", K::pkText);
  TPr_Text news(4, "neu", nullptr);
  news.SetStatus_Deleted(true);
  // ID 4 exists already, so the entry is overwritten in place and the count stays 1. With an
  // unknown ID a new entry would be expected.
  TPropertyObject* p = list.AddOrUpdate(&news);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(p->Name(), "neu");
  // The mask 0x0B covers 09, the New and Changed bits, and bit 0x02. All are clear although the
  // source was marked for deletion.
  EXPECT_EQ(p->StatusDef() & 0x0B, 0);
}

TEST_F(PropertyListTest, ChangeListsCopyWithTheSourceAsDefinition) {
  TPropertyList list(nullptr);
  // Without the reset this property would count as changed too, as the fresh one below does.
  list.NewItem(1, "a", K::pkText)->ResetStatus();
  TPropertyObject* changed = list.NewItem(2, "b", K::pkText);
  changed->SetPropServerInfo(TServerInfo::siError);
  TPropertyList out(nullptr);
  list.GetListWithChanges(out, TSearchTyp::stPropertyChanged);
  ASSERT_EQ(out.Count(), 1);
  // The copy's definition is the original, so a later step can find its way back from the copy.
  // The server info is not taken along and starts at siNone.
  EXPECT_EQ(out[0]->SourceProperty(), changed);
  EXPECT_EQ(out[0]->PropServerInfo(), TServerInfo::siNone);
}

// --- sorts and conditions -----------------------------------------------------------------

TEST_F(PropertyListTest, SortOrderSortOfTwoPutsTheLowerFirst) {
  TPropertyList list(nullptr);
  list.NewItem(1, "a", K::pkText)->SetPropSortOrder(5);
  list.NewItem(2, "b", K::pkText)->SetPropSortOrder(-3);  // signed 16 bits
  // -3 comes before 5. Read as unsigned it would be 65533 and the order would stay as it was.
  list.SortOrderSort();
  EXPECT_EQ(list[0]->ID(), 2);
  // With false the names are sorted in descending order, so "b" comes first.
  list.AlphaSort_ByPropertyNames(false);
  EXPECT_EQ(list[0]->Name(), "b");
}

TEST_F(PropertyListTest, ConditionSortMovesConditionsForwardAndEndsOnACycle) {
  TPropertyList list(nullptr);
  // The text stands before the condition it depends on. The sort must swap the two, so that a
  // condition is ready before its dependants.
  list.NewItem(-1, "x", K::pkText)->SetSourceConditionPropID(-2);
  list.Add(std::make_unique<TTestCondition>(-2, true, 0));
  list.ConditionSort();
  EXPECT_EQ(list[0]->ID(), -2);
  EXPECT_EQ(list[1]->ID(), -1);

  // Each of the two asks to stand after the other, so no order satisfies both. The test requires
  // that the sort ends and keeps both entries.
  TPropertyList cycle(nullptr);
  cycle.Add(std::make_unique<TTestCondition>(-1, true, -2));
  cycle.Add(std::make_unique<TTestCondition>(-2, true, -1));
  cycle.ConditionSort();  // ends
  EXPECT_EQ(cycle.Count(), 2);
}

TEST_F(PropertyListTest, VisibilityByCondition) {
  TPropertyList list(nullptr);
  list.NewItem(1, "free", K::pkText);
  list.NewItem(2, "dependent", K::pkText)->SetSourceConditionPropID(-3);
  // Builds the chain 2, -3, -4: the text depends on a true condition that itself depends on a
  // false one.
  list.Add(std::make_unique<TTestCondition>(-3, true, -4));
  auto* off = dynamic_cast<TTestCondition*>(list.Add(std::make_unique<TTestCondition>(-4, false, 0)));
  list.NewItem(5, "self", K::pkText)->SetSourceConditionPropID(5);
  // The first argument is an index and not an ID: 0 is "free", 1 is "dependent" and 4 is "self".
  EXPECT_TRUE(list.IsPropertyToView_ByCondition(0, false));
  EXPECT_FALSE(list.IsPropertyToView_ByCondition(1, false));  // -3 is true, -4 false
  // The second argument set to true shows the property in spite of the false condition.
  EXPECT_TRUE(list.IsPropertyToView_ByCondition(1, true));
  // A property that names itself as its condition is shown.
  EXPECT_TRUE(list.IsPropertyToView_ByCondition(4, false));
  off->Value = true;
  EXPECT_TRUE(list.IsPropertyToView_ByCondition(1, false));
  off->Value = false;
  off->SetStatus_Deleted(true);  // a deleted condition does not hide
  EXPECT_TRUE(list.IsPropertyToView_ByCondition(1, false));

  TPropertyList cycle(nullptr);
  cycle.Add(std::make_unique<TTestCondition>(-1, true, -2));
  cycle.Add(std::make_unique<TTestCondition>(-2, true, -1));
  // Both conditions are true and lead back to each other; the walk must notice this, stop and
  // answer true.
  EXPECT_TRUE(cycle.IsPropertyToView_ByCondition(0, false));
}

TEST_F(PropertyListTest, ShortValueVisibilityByCondition) {
  TPropertyList definitions(nullptr);
  definitions.NewItem(1, "dependent", K::pkText)->SetSourceConditionPropID(2);
  auto* cond = definitions.Add(std::make_unique<TTestCondition>(2, true, 3));
  auto* cond2 = definitions.Add(std::make_unique<TTestCondition>(3, true, 2));  // cycle 2 -> 3 -> 2
  TPropertyList_Short values(nullptr);
  EXPECT_FALSE(values.IsShortPropertyToView_ByCondition(1, &definitions));  // no value of the condition
  // The pointer is borrowed from the list and used below to change the value between the checks.
  auto* v2 = dynamic_cast<TTestConditionShort*>(values.Add(std::make_unique<TTestConditionShort>(cond, true)));
  values.Add(std::make_unique<TTestConditionShort>(cond2, true));
  EXPECT_TRUE(values.IsShortPropertyToView_ByCondition(1, &definitions));  // the cycle ends with True
  // One false value in the cycle is enough to hide the property.
  v2->Value = false;
  EXPECT_FALSE(values.IsShortPropertyToView_ByCondition(1, &definitions));
  v2->Value = true;
  // The value is true again, yet bit 1 of the property status alone hides the property.
  v2->SetPropStatus(2);  // bit 1
  EXPECT_FALSE(values.IsShortPropertyToView_ByCondition(1, &definitions));
  // None of the three definitions answers to 9, and without a definition there is no condition
  // that could hide.
  EXPECT_TRUE(values.IsShortPropertyToView_ByCondition(9, &definitions));
}

// --- short list values ------------------------------------------------------------------

TEST_F(PropertyListTest, ValueComparisonsCountsAndLimits) {
  TPropertyList_Short a(nullptr), b(nullptr);
  // Two empty lists do not count as equal: the answer is false when there is nothing to compare.
  EXPECT_FALSE(a.CompareListValues(&b));  // both empty
  // The base class does not compare values, so even two identical fresh objects make the lists
  // unequal.
  a.Add(std::make_unique<TPropertyObject_Short>(nullptr, nullptr, K::pkStream));
  b.Add(std::make_unique<TPropertyObject_Short>(nullptr, nullptr, K::pkStream));
  EXPECT_FALSE(a.CompareListValues(&b));  // no comparison of its own

  TPropertyList_Short list(nullptr);
  dynamic_cast<TPr_Text_Short&>(*list.NewItem(nullptr, K::pkText)).SetValue_Text("abc");
  dynamic_cast<TPr_Text_Short&>(*list.NewItem(nullptr, K::pkText)).SetValue_Text("ABC");
  dynamic_cast<TPr_Byte_Short&>(*list.NewItem(nullptr, K::pkByte)).SetValueWithInteger(7);
  auto* longInt = list.NewItem(nullptr, K::pkLongInt);
  dynamic_cast<TPr_LongInt_Short&>(*longInt).SetValueWithInteger(7);
  longInt->SetID(3);
  // The count includes the value itself. "ABC" is not counted, so case matters here, unlike in the
  // search for names.
  EXPECT_EQ(list.CountOfExistingValues(list[0]), 1);
  EXPECT_EQ(list.CountOfExistingValues(list[3]), 2);  // byte 7 and long integer 7

  // The parameter goes in as the best value so far and comes out changed if a better one is found.
  // An equal value, 5 against 5, answers false.
  double v = 5.0;
  dynamic_cast<TPr_LongInt_Short&>(*longInt).SetValueWithInteger(5);
  EXPECT_FALSE(list.CalcMaxValue(3, v));
  EXPECT_EQ(v, 5.0);
  v = 4.0;
  // 5 exceeds the 4 passed in, so the variable is raised to 5. The minimum works the same way
  // downwards, from 6 to 5.
  EXPECT_TRUE(list.CalcMaxValue(3, v));
  EXPECT_EQ(v, 5.0);
  EXPECT_FALSE(list.CalcMinValue(3, v));
  v = 6.0;
  EXPECT_TRUE(list.CalcMinValue(3, v));
  // No value has ID 99, so nothing can be raised and the answer is false.
  EXPECT_FALSE(list.CalcMaxValue(99, v));

  // Clears the start status, so that the Changed seen below must come from replacing the ID.
  list[2]->ResetStatus();
  list[2]->SetID(1);
  EXPECT_TRUE(list.FindAndReplacePropertyID(1, 8, false));
  EXPECT_EQ(list[2]->ID(), 8);
  EXPECT_TRUE(list[2]->Status_Changed());
}

TEST_F(PropertyListTest, RowStatusAndChanges) {
  TRowPropertyList_Short row(nullptr, nullptr);
  // A fresh row counts as new although it holds no values, because the row carries a status of its
  // own.
  EXPECT_TRUE(row.HasListChanges(TSearchTyp::stTableRowNew));
  row.ResetStatus();
  EXPECT_FALSE(row.HasListChanges(TSearchTyp::stAllChanging));
  row.SetStatus_Deleted(true);
  EXPECT_TRUE(row.HasRowChanges(TSearchTyp::stTableRowToDelete));
  // The list is empty, so the match comes from the deleted row itself.
  EXPECT_TRUE(row.HasListChanges(TSearchTyp::stPropertyAllChanging));
  TServerInfos infos;
  infos.Include(TServerInfo::siError);
  row.SetPropServerInfo(TServerInfo::siError);
  EXPECT_TRUE(row.HasListServerInfo(infos));

  TRowPropertyList_Short copy(nullptr, nullptr);
  // From another row the row's own fields, such as the server info, are copied too.
  copy.Assign(row, false);
  EXPECT_EQ(copy.PropServerInfo(), TServerInfo::siError);
  TPropertyList_Short plain(nullptr);
  // A plain list has no row fields, so the target returns to the start state: New and Changed, and
  // a row height of -1.
  copy.Assign(plain, false);
  EXPECT_EQ(copy.StatusDef(), 0x09);
  EXPECT_EQ(copy.RowHeight(), -1);
}

TEST_F(PropertyListTest, FindAndReplaceKeepsOrSetsTheChangedStatus) {
  TPropertyList list(nullptr);
  auto* saved = dynamic_cast<TPr_Double*>(list.NewItem(4, "gespeichert", K::pkDouble));
  auto* local = dynamic_cast<TPr_Double*>(list.NewItem(-1, "lokal", K::pkDouble));
  auto* link = dynamic_cast<TPr_Link*>(list.NewItem(-2, "Verweis", K::pkLink));
  for (TPropertyObject* p : {static_cast<TPropertyObject*>(saved), static_cast<TPropertyObject*>(local),
                             static_cast<TPropertyObject*>(link)}) {
    // The unit exists in the numeric classes; for the link the cast gives null and the unit is
    // left out.
    if (auto* n = dynamic_cast<TPr_CustomNum*>(p)) n->SetUnitDefID(-7);
    p->SetSourceConditionPropID(-9);
    // All three start without a status bit, so a Changed seen later must come from a replacing
    // call.
    p->ResetStatus();
  }
  link->SetLinkTyp(2);
  link->SetDocumentID(3);
  link->SetValue_Link("Plan");
  link->ResetStatus();
  link->SetStatus_New(true);

  // Server-saved properties (ID 1 or more) are left alone when asked.
  EXPECT_TRUE(list.FindAndReplace_UnitDefID(-7, 12, false, true));
  EXPECT_EQ(saved->UnitDefID(), -7);
  EXPECT_EQ(local->UnitDefID(), 12);
  // The third argument was false, so the unit changed without raising the status.
  EXPECT_FALSE(local->Status_Changed());
  // Now the saved property with ID 4 is included as well, and the third argument true raises
  // Changed.
  EXPECT_TRUE(list.FindAndReplace_UnitDefID(-7, 12, true, false));
  EXPECT_TRUE(saved->Status_Changed());

  // A link of type 2 or more whose new document is 0 loses its text.
  EXPECT_TRUE(list.FindAndReplace_DocumentID(2, 3, 0, 0, 0, false, true));
  EXPECT_EQ(link->DocumentID(), 0);
  EXPECT_EQ(link->Value_Text(), "");
  // The link's document is 0 since the call above, so a search for document 3 finds nothing and
  // answers false.
  EXPECT_FALSE(list.FindAndReplace_DocumentID(2, 3, 5, 0, 0, false, true));
  // The link is found by its type and the two document numbers, now 0 and 0, and gets its text
  // back.
  EXPECT_TRUE(list.FindAndReplace_LinkName(2, 0, 0, "Neu", true, true));
  EXPECT_EQ(link->Value_Text(), "Neu");
  EXPECT_TRUE(link->Status_Changed());

  EXPECT_TRUE(list.FindAndReplace_SourceConditionID(-9, -10, false));
  EXPECT_EQ(local->SourceConditionPropID(), -10);
  // The condition ID was replaced with the status argument false, so Changed is still clear.
  EXPECT_FALSE(local->Status_Changed());
}

TEST_F(PropertyListTest, ErrorPropertiesAreCountedDeletedAndHandedOver) {
  TPropertyList list(nullptr);
  // Builds the base class with the error kind directly and passes it to Add, without going through
  // NewItem.
  auto error = [](std::int32_t aID) { return std::make_unique<TPropertyObject>(aID, "F", nullptr, K::pkError); };
  list.Add(error(1));
  list.NewItem(2, "Text", K::pkText);
  list.Add(error(3));
  EXPECT_EQ(list.CountOfAllErrorProps(), 2);
  EXPECT_EQ(list.CountOfAllCADConstructions(), 0);

  TPropertyList errors(nullptr);
  // The properties change their owner. Walking from the end keeps the indices still to be visited
  // valid while entries leave the list.
  list.Move_AllErrors_ToErrorList(&errors);
  ASSERT_EQ(errors.Count(), 2);
  EXPECT_EQ(errors[0]->ID(), 3);  // walked from the end
  EXPECT_EQ(list.Count(), 1);
  // A property of another kind, which must survive when the errors are deleted.
  errors.NewItem(4, "Text", K::pkText);
  EXPECT_EQ(errors.Delete_AllErrors(), 2);
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(PropertyListTest, EnumerationCallsInOrder) {
  TUniversalList owner;
  TUniversalObject* o = owner.NewItem(1, 0, 0, "o");
  // Taken from the owner, so that the callback can receive the whole path: universal list, object,
  // property list and property.
  TPropertyList* list = o->PreparePropertyList();
  list->NewItem(1, "a", K::pkText);
  list->NewItem(2, "b", K::pkText);
  std::string trace;
  list->EnumItems(
      [&](TUniDataDef d, TUniversalList* uol, TUniversalObject* uo, TPropertyList* pl, TPropertyList_Short* pls,
          TCustomPropertyObject* cpo, std::string& txt) {
        EXPECT_EQ(uol, &owner);
        EXPECT_EQ(uo, o);
        EXPECT_EQ(pl, list);
        EXPECT_EQ(pls, nullptr);
        // The ID follows the step number without a gap, so "121" is step 12 on the property with
        // ID 1.
        txt += std::to_string(static_cast<int>(d)) + (cpo ? std::to_string(cpo->ID()) : "") + " ";
      },
      trace);
  // 6 and 7 enclose the list, and 12 and 13 enclose each property, so a caller can open and close
  // its output in pairs.
  EXPECT_EQ(trace, "6 121 131 122 132 7 ");

  TPropertyList_Short shortList(nullptr);
  shortList.NewItem(nullptr, K::pkText);
  std::string shortTrace;
  shortList.EnumItems(
      [&](TUniDataDef d, TUniversalList* uol, TUniversalObject*, TPropertyList* pl, TPropertyList_Short* pls,
          TCustomPropertyObject*, std::string& txt) {
        // A list without an owner still calls the function and passes null for what does not
        // exist, so a callback must test its pointers.
        EXPECT_EQ(uol, nullptr);
        EXPECT_EQ(pl, nullptr);
        EXPECT_EQ(pls, &shortList);
        txt += std::to_string(static_cast<int>(d)) + " ";
      },
      shortTrace);
  // Short lists use their own numbers: 8 and 9 around the list, 14 and 15 around each value.
  EXPECT_EQ(shortTrace, "8 14 15 9 ");
}

// --- re-binding -------------------------------------------------------------------------

class ReferenzUpdateTest : public PropertyListTest {
 protected:
  // One value for each outcome of the re-binding, at fixed indices 0 to 5 that the tests below
  // rely on.
  void SetUp() override {
    PropertyListTest::SetUp();
    type = std::make_unique<TUniversalObject>(1, 0, 1, 0, 0, "Typ", nullptr);
    object = std::make_unique<TUniversalObject>(2, 0, 1, 0, 0, "Wand", nullptr);
    TPropertyList* defs = type->PreparePropertyList();
    // Borrowed pointers; the type's list owns the definitions.
    dbl = defs->NewItem(5, "Dicke", K::pkDouble);
    text = defs->NewItem(6, "Name", K::pkText);
    defs->NewItem(7, "Tabelle", K::pkText);
    values = object->PreparePropertyListShort();
    // Made without a definition, so the ID is the one clue by which the re-binding can find
    // "Dicke".
    values->NewItem(nullptr, K::pkDouble)->SetID(5);     // binds to Dicke
    values->NewItem(nullptr, K::pkLongInt)->SetID(6);    // other kind than Name
    values->NewItem(nullptr, K::pkText)->SetID(9);       // no definition
    values->NewItem(&elsewhere, K::pkDouble)->SetID(-3); // definition not in the type
    // This value already points to the right definition but carries a foreign ID. The re-binding
    // corrects the ID to 5 and asks nothing.
    values->NewItem(dbl, K::pkDouble)->SetID(-4);        // negative ID, definition in the type
    values->Add(std::make_unique<TFailingTable>(7, object.get()));     // cells cannot be bound
  }

  // Declared before the objects and so destroyed after them, because a value of the object points
  // to it.
  TPr_Double elsewhere{8, "weg", nullptr};
  // Members are destroyed in reverse order: the object with its values goes before the type with
  // the definitions they point to.
  std::unique_ptr<TUniversalObject> type, object;
  TPropertyObject *dbl = nullptr, *text = nullptr;
  TPropertyList_Short* values = nullptr;
};

// Ends each question about a single value; the question about a faulty table comes without it.
const char* const kHint = "\r\nHinweis: Sie sollten schnellstmöglich Ihre lokalen Daten verwerfen und neu vom Server laden!";

TEST_F(ReferenzUpdateTest, AsksTheThreeQuestionsAndDeletesNothingWithoutAYes) {
  values->ReferenzUpdate(type->Props());
  ASSERT_EQ(values->Count(), 6);
  EXPECT_EQ((*values)[0]->SourceProperty(), dbl);
  // The ID was -4 before. Indices 0 and 4 are the two values that cause no question.
  EXPECT_EQ((*values)[4]->ID(), 5);  // re-bound ID, no status change needed
  const std::vector<std::string> expected = {
      "Ein Eigenschaftswert (Typ: pkLongInt / PropID: 6 des Objektes >Wand< kann keiner Eigenschaftsdefinition "
      "des Objekttypes >Typ< zugeordnet werden, da die entsprechende Typdefinition von einem abweichenden "
      "Eigenschaftstyp (pkText) ist. Soll dieser Wert gelöscht werden?" + std::string(kHint),
      "Ein gespeicherter Eigenschaftswert (Typ: pkText / PropID: 9 des Objektes >Wand< kann keiner "
      "Eigenschaftsdefinition des Objekttypes >Typ< mehr zugeordnet werden. Soll dieser Wert gelöscht werden?" +
          std::string(kHint),
      "Ein gespeicherter Eigenschaftswert (Typ: pkDouble / PropID: -3 des Objektes >Wand< kann keiner "
      "Eigenschaftsdefinition des Objekttypes >Typ< mehr zugeordnet werden. Soll dieser Wert gelöscht werden?" +
          std::string(kHint),
      "Ein Eigenschaftswert (Typ: pkTable / PropID: 7 des Objektes >Wand< kann keiner Eigenschaftsdefinition "
      "des Objekttypes >Typ< zugeordnet werden, da die entsprechende Typdefinition von einem abweichenden "
      "Eigenschaftstyp (pkText) ist. Soll dieser Wert gelöscht werden?" + std::string(kHint),
      "Soll die fehlerhafte Tabelle des Objektes Wand gelöscht werden?",
  };
  // Stops the test on a wrong number of messages, since the loop below would otherwise read past
  // the end. The table asks twice: first for its kind, then for its cells.
  ASSERT_EQ(Messages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Messages[i].Text, expected[i]);
    EXPECT_EQ(Messages[i].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(Messages[i].Buttons, mbYes | mbNo);
  }
}

TEST_F(ReferenzUpdateTest, YesDeletesAndTheWalkGoesOn) {
  // Replaces the fixture's hook but still records each question, now answering yes.
  UniList_MessageHook = [this](const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int) {
    Messages.push_back({aText, aType, aButtons});
    return int(mrYes);
  };
  values->ReferenzUpdate(type->Props());
  // Indices 1, 2, 3 and 5 go. Three of them are neighbours, so the walk must not skip the entry
  // that moves up after a deletion.
  ASSERT_EQ(values->Count(), 2);
  EXPECT_EQ((*values)[0]->SourceProperty(), dbl);
  EXPECT_EQ((*values)[1]->ID(), 5);
  EXPECT_EQ(Messages.size(), 4u);  // the deleted table asks no table question
}

TEST_F(ReferenzUpdateTest, WithoutValueMessagesNothingIsAskedOrDeleted) {
  UniList_ShowValueMessages = false;
  // This hook would agree to each deletion, so the full count of six below proves that it was not
  // asked.
  UniList_MessageHook = [this](const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int) {
    Messages.push_back({aText, aType, aButtons});
    return int(mrYes);
  };
  values->ReferenzUpdate(type->Props());
  EXPECT_EQ(values->Count(), 6);
  EXPECT_TRUE(Messages.empty());
  // The switch silences the questions alone; binding the definition and correcting the ID still
  // take place.
  EXPECT_EQ((*values)[0]->SourceProperty(), dbl);
  EXPECT_EQ((*values)[4]->ID(), 5);
}

}  // namespace
}  // namespace cad::object
