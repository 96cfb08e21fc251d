// The list stream: golden bytes of the header and the trim rule, hand-assembled streams of the
// older versions, round trips of a tree, and the failures of save and load (codes, texts, the
// list left empty, targets left as they were).

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "cad/object/list_stream.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::Hex;
using testing::ObjectModelTest;
using testing::TFixture;
using testing::ToHex;
using TBytes = std::vector<std::uint8_t>;

// Fixture for the list stream tests. Save and Load move a list to and from plain byte vectors,
// without a password, and BuildTree fills a list with the sample tree that most round trips and
// failure tests start from. GoogleTest builds a new fixture for each test, so the member list
// starts empty. Tests may swap the packer hook and write files: TearDown resets the hook and the
// destructor deletes the folders.
class ListStreamTest : public ObjectModelTest {
 protected:
  // The packer hook is shared by the whole process. A test that installs its own packer and leaves
  // early through an ASSERT would pass it on to the next test, so it is put back here, where
  // GoogleTest also comes after a fatal failure.
  void TearDown() override {
    detail::ListStreamPacker = detail::PackListStream;
    ObjectModelTest::TearDown();
  }
  // Version 0 stands for the newest layout, 17. A failed save is recorded but does not stop the
  // test: the bytes returned are then those of a stream the save left as it was, here empty.
  TBytes Save(TUniversalList& aList, bool aPacked = false, int aVersion = 0) {
    core::TMemoryStream s;
    EXPECT_TRUE(aList.SaveTo_ExternMemoryStream(s, aPacked, "", aVersion)) << LastText();
    return s.Bytes();
  }
  // Returns 0 on success and a negative code on failure. While UniList_ShowErrorMessages is false
  // a failure throws instead, so tests that compare codes need the switch on.
  int Load(TUniversalList& aList, const TBytes& aBytes) { return aList.LoadFrom_OleVariant(aBytes, ""); }

  /// A(refs; children A1 (short props), A2 with an empty child list), B with full properties.
  void BuildTree(TUniversalList& aList) {
    // The umlauts here and below send text outside ASCII through the string conversion, where the
    // layouts 16 and 17 differ.
    TUniversalObject* a = aList.NewItem(-1, 0, 1, "Äpfel");
    a->SetSortOrder(4);
    // The object takes ownership of the reference list, which is built with that same object as
    // its argument. The casts on NewItem results below are valid because each names the class
    // belonging to the kind just asked for; changing one without the other is undefined behaviour.
    a->SetRefs(std::make_unique<TPropertyList_Short>(a));
    static_cast<TPr_LongInt_Short*>(a->Refs()->NewItem(nullptr, K::pkLongInt))->SetValue_LongInt(42);
    TUniversalObject* a1 = a->PrepareChildList()->NewItem(-2, 0, 2, "A1");
    static_cast<TPr_Text_Short*>(a1->PreparePropertyListShort()->NewItem(nullptr, K::pkText))->SetValue_Text("ß");
    static_cast<TPr_Double_Short*>(a1->ShortProps()->NewItem(nullptr, K::pkDouble))->SetValue_Double(2.5);
    // A2 gets a child list without entries, so that the round trip can tell an empty list from
    // none.
    a->ChildList()->NewItem(-3, 0, 2, "A2")->PrepareChildList();
    TUniversalObject* b = aList.NewItem(-4, 1, 3, "B");
    static_cast<TPr_Double*>(b->PreparePropertyList()->NewItem(5, "Länge", K::pkDouble))->SetValue_Double(1.25);
    // Values other than the defaults, so that a list field lost in saving or loading shows.
    aList.SetZuordnungNr(77);
    aList.SetUpdateNr(3);
    aList.SetSuperProtection(true);
  }

  std::filesystem::path TempFile(const std::string& aName) {
    // The process ID keeps test programs running at the same time apart. Calls within one process
    // share the folder, which is then noted more than once; the second removal finds nothing and
    // does no harm. Subfolders named in aName are not created here.
    auto dir = std::filesystem::temp_directory_path() / ("list_stream_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FTempDirs.push_back(dir);
    return dir / aName;
  }
  // A file that cannot be opened gives an empty vector and no failure, so compare the result with
  // bytes known not to be empty.
  static TBytes FileBytes(const std::filesystem::path& aFile) {
    std::ifstream in(aFile, std::ios::binary);
    return TBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The owner's rights are restored first, since a folder without them could not be emptied. The
  // overloads with an error code are used because an exception leaving a destructor would end the
  // program.
  ~ListStreamTest() override {
    for (auto& d : FTempDirs) {
      std::error_code ec;
      std::filesystem::permissions(d, std::filesystem::perms::owner_all, ec);
      std::filesystem::remove_all(d, ec);
    }
  }

  TUniversalList list;
  std::vector<std::filesystem::path> FTempDirs;
};

// Empty list at 17: header 01 | 45 AD F4 4E | flag 00 | check 00 00 00 00 | version 11 00, then
// tag 01, LastUpdate 36526.0 (00 00 00 00 C0 D5 E1 40), UpdateNr 00 00, protection 00,
// ZuordnungNr 00 00 00 00, count 00 00 00 00, tag 02: 12 + 21 = 33 bytes (estimate exact, no padding).
constexpr const char* kEmptyList =
    "01 45 AD F4 4E 00 00 00 00 00 11 00 01 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00 00 00 00 00 02";

TEST_F(ListStreamTest, EmptyListGoldenBytesPlainAndPacked) {
  EXPECT_EQ(ToHex(Save(list)), ToHex(Hex(kEmptyList)));
  // The packed form below takes 8 bytes of header, 2 of block length and 27 of data, 37 in all.
  // That is four more than the plain 33, so a list that does not shrink is still written packed
  // when asked.
  EXPECT_EQ(Hex(kEmptyList).size(), 33u);
  // "WRZL", size 33, one block of 27 packed bytes.
  EXPECT_EQ(ToHex(Save(list, true)),
            ToHex(Hex("57 52 5A 4C 21 00 00 00 1B 00 40 02 21 01 45 AD F4 4E 00 00 11 11 00 01 00 71 C0 D5 E1 40 00 "
                      "81 80 00 00 44 02")));
  // Load is not told which form it gets; it has to recognise a packed stream from its first bytes.
  for (bool packed : {false, true}) {
    TUniversalList back;
    EXPECT_EQ(Load(back, Save(list, packed)), 0);
    EXPECT_EQ(back.Count(), 0);
    EXPECT_EQ(back.LastUpdate(), 36526.0);
  }
}

// The padding is SaveSize + 10 less the bytes written, at most 5. With 12 header bytes, an
// estimate 6 too high gives 6 + 10 - 12 = 4, and one 8 too high gives 8 + 10 - 12 = 6, which is
// cut to 5.
TEST_F(ListStreamTest, TrimRuleLeavesAtMostFiveZeroBytesBehindTheListEnd) {
  // Full double: the estimate runs 6 above the record, pre-size (SaveSize + 10, header not
  // counted) 4 above the written length: 4 zero bytes. Short double: 8 above, 6 > 5: cut to 5.
  struct TCase { bool Full; std::size_t Padding; } cases[] = {{true, 4}, {false, 5}};
  for (const auto& c : cases) {
    TUniversalList l;
    TUniversalObject* o = l.NewItem(-1, 0, 1, "");
    if (c.Full) o->PreparePropertyList()->NewItem(1, "", K::pkDouble);
    else o->PreparePropertyListShort()->NewItem(nullptr, K::pkDouble);
    core::TMemoryStream record;
    // WriteList writes the bare record without the 12 header bytes, which gives the true length to
    // measure the padding against. The version must be the one Save picks for 0, or the lengths
    // would not be comparable.
    TListStreamCodec::WriteList(record, l, 17);
    const TBytes bytes = Save(l);
    ASSERT_EQ(bytes.size(), 12 + record.Size() + c.Padding) << c.Full;
    // The list end tag is the last byte of the record, so the bytes checked next are padding and
    // not part of an object.
    EXPECT_EQ(bytes[12 + record.Size() - 1], kTagListEnd);
    for (std::size_t i = 12 + record.Size(); i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0);
    EXPECT_EQ(l.SaveSize() + 10 - (12 + record.Size()), c.Full ? 4 : 6);
  }
}

// One stream version to read, and whether its object also carries a record of the obsolete kind.
struct TVersionCase {
  int Version;
  bool WithObsolete;
};

// The same object is read from each layout. A field the layout lacks must come back as 0 and must
// not shift the fields behind it: SortOrder exists from 3 on, ObjectStatus from 9 on, and
// StatusDef carries bit 16 from 15 on, hence 0x10008 there and 0x08 before.
TEST_F(ListStreamTest, OlderVersionsReadTheFieldsTheyHave) {
  const TVersionCase cases[] = {{2, false}, {3, false}, {8, true}, {9, false}, {10, false},
                                {12, false}, {14, false}, {15, false}, {16, false}};
  for (const auto& c : cases) {
    const int v = c.Version;
    TFixture f;
    // The fixture leaves the object open, so that further records can be added before its end tag.
    f.header(v).list(1).object(v, "Wand", 21);
    // In version 8 an entry takes 1 + 4 + 4 + 4 = 13 bytes. A reader that skipped the shorter
    // entry of 9 bytes would go on inside the entry and take its last number for tags.
    if (c.WithObsolete) {
      // tag 20: one entry of u8, i32, i32 and, from 8 on, one more i32
      f.u8(kTagObsolete).i32(1).u8(9).i32(1).i32(2).i32(3);
    }
    f.u8(kTagObjectEnd).u8(kTagListEnd);
    TUniversalList l;
    ASSERT_EQ(Load(l, f.Bytes()), 0) << v << LastText();
    ASSERT_EQ(l.Count(), 1);
    const TUniversalObject* o = l[0];
    EXPECT_EQ(o->Name(), "Wand");
    EXPECT_EQ(o->ID(), 21);
    EXPECT_EQ(o->ID2(), 2);
    EXPECT_EQ(o->TypID(), 7);
    EXPECT_EQ(o->SortOrder(), v >= 3 ? 11 : 0);
    EXPECT_EQ(o->ObjectStatus_AsInteger(), v >= 9 ? 12 : 0);
    EXPECT_EQ(o->ImageIndex(), 5);
    EXPECT_EQ(o->SelectedIndex(), 6);
    EXPECT_EQ(o->LastUpdate(), 40000.5);
    EXPECT_EQ(o->UpdateNr(), 3);
    EXPECT_EQ(o->SecurityValue(), 13);
    EXPECT_EQ(o->ZuordnungNr(), 14);
    EXPECT_EQ(o->StatusDef(), v >= 15 ? 0x10008u : 0x08u);
    EXPECT_EQ(o->ParentID(), -9);
    EXPECT_EQ(o->ParentID2(), 4);
    EXPECT_EQ(o->ServerInfo(), TServerInfo::siPrivateNew);
    // Without a child list record the pointer stays null; no empty list is made up.
    EXPECT_EQ(o->ChildList(), nullptr);
    // Written back, a 15 or 16 stream equals the fixture: writers write the newest layout.
    if (v == 15 || v == 16) { EXPECT_EQ(ToHex(Save(l, false, v)), ToHex(f.Bytes())); }
  }
}

// Text is converted on loading, so a list keeps no trace of the layout it came from. Read from 16,
// it can be written as either version, and 0 gives 17 rather than the version it was read from.
TEST_F(ListStreamTest, Version16And17DifferOnlyInStringsAndVersion) {
  TFixture v16, v17;
  for (auto [f, v] : {std::pair{&v16, 16}, std::pair{&v17, 17}})
    f->header(v).list(1).object(v, "Wand", 21).u8(kTagObjectEnd).u8(kTagListEnd);
  TUniversalList l;
  ASSERT_EQ(Load(l, v16.Bytes()), 0);
  EXPECT_EQ(ToHex(Save(l, false, 16)), ToHex(v16.Bytes()));
  EXPECT_EQ(ToHex(Save(l, false, 17)), ToHex(v17.Bytes()));
  EXPECT_EQ(ToHex(Save(l, false, 0)), ToHex(v17.Bytes()));
}

TEST_F(ListStreamTest, SaveVersionsAndPasswordsRefused) {
  // Byte 10 is the low byte of the version: flag 1, signature 4, password flag 1 and check value 4
  // come before it. 15 is the oldest version that can be written, though older ones can be read.
  EXPECT_EQ(Save(list, false, 15)[10], 15);
  // 14 and 18 lie just outside the range that can be written. 0 is not among the refused values
  // because it asks for the newest.
  for (int refused : {14, 1, -1, 18}) {
    core::TMemoryStream s(Hex("AA BB"));
    EXPECT_FALSE(list.SaveTo_ExternMemoryStream(s, false, "", refused));
    EXPECT_EQ(LastText(), "Die angegebene Version " + std::to_string(refused) +
                              ", unter der die Liste gespeichert werden soll, wird nicht unterstützt.");
    EXPECT_EQ(ToHex(s.Bytes()), "AA BB") << "the caller's stream stays as it was";
  }
  core::TMemoryStream s;
  // A password makes the save fail, so a caller who asked for protection does not get an
  // unprotected stream.
  EXPECT_FALSE(list.SaveTo_ExternMemoryStream(s, false, "geheim", 0));
  UniList_ShowErrorMessages = false;
  EXPECT_THROW(list.SaveTo_ExternMemoryStream(s, false, "geheim", 0), EUniListWriteError);
  EXPECT_THROW(list.SaveTo_ExternMemoryStream(s, false, "", 14), EUniListWriteError);
  // The list must become ready again even when a save leaves by an exception; otherwise later
  // calls would be turned away because the list is busy.
  EXPECT_EQ(list.ListStatus(), TUniListStatus::lsReady);
}

// The header is checked before the body, and each kind of failure has its own code: -6 no
// signature, -3 version too old, -2 version too new, -7 password or check value, -4 no list tag
// after the header. Each must give exactly one message and leave the list empty.
TEST_F(ListStreamTest, HeaderFailuresGiveTheirCodesAndTexts) {
  const std::string tooOld = "Die zu öffnende UniList-Datei (Version: 1) hat ein älteres Format als benötigt wird "
                             "(Version: 17).\r\nDie Datei wird nicht eingelesen.";
  const std::string tooNew = "Die zu öffnende UniList-Datei (Version: 18) hat ein nicht bekanntes Format "
                             "(MaxVersion: 17).\r\nDie Datei wird nicht eingelesen.";
  TBytes noSignature = Hex(kEmptyList);
  // The signature fills bytes 1 to 4, so this damages its second byte. Byte 6, changed below, is
  // the low byte of the check value, which then reads as 1.
  noSignature[2] = 0;
  TBytes checkValue = Hex(kEmptyList);
  checkValue[6] = 1;
  struct TCase {
    TBytes Bytes;
    std::string Password;
    int Code;
    std::string Text;
  } cases[] = {
      {TFixture().header(1).list(0).u8(2).Bytes(), "", -3, tooOld},
      {TFixture().header(18).list(0).u8(2).Bytes(), "", -2, tooNew},
      {noSignature, "", -6, "Diese Datei ist keine gültige UniversalListe !"},
      {{}, "", -6, "Diese Datei ist keine gültige UniversalListe !"},
      {TFixture().header(17).u8(3).Bytes(), "", -4, "Die zu öffnende Datei ist keine gültige Uniliste!"},
      {TFixture().header(17).Bytes(), "", -4, "Die zu öffnende Datei ist keine gültige Uniliste!"},
      {TFixture().header(17, 1).list(0).u8(2).Bytes(), "",
       -7, "Die Liste ist mit einem Passwort geschützt; passwortgeschützte Listen werden nicht unterstützt."},
      {Hex(kEmptyList), "geheim",
       -7, "Die Liste ist mit einem Passwort geschützt; passwortgeschützte Listen werden nicht unterstützt."},
      // No password, and a check value that is not 0: damage, not a wrong password.
      {checkValue, "", -7,
       "Der Listenkopf ist beschädigt: Die Liste hat kein Passwort, ihr Prüfwert (Bytes 6 bis 9) ist aber 1 statt 0."},
  };
  for (const auto& c : cases) {
    TUniversalList l;
    // The list is filled first, so that a count of 0 shows the failed load has cleared it.
    BuildTree(l);
    Messages.clear();
    EXPECT_EQ(l.LoadFrom_OleVariant(c.Bytes, c.Password), c.Code) << ToHex(c.Bytes);
    EXPECT_EQ(l.Count(), 0);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(LastText(), c.Text);
  }
  UniList_ShowErrorMessages = false;
  // With messages off the same failures throw: the too new version is caught as
  // EUniListVersionError, the too old one as EUniListReadError.
  EXPECT_THROW(list.LoadFrom_OleVariant(cases[1].Bytes, ""), EUniListVersionError);
  EXPECT_THROW(list.LoadFrom_OleVariant(cases[0].Bytes, ""), EUniListReadError);
}

TEST_F(ListStreamTest, BodyRecordsAndTheirFailures) {
  // Bytes between object records that are neither 2 nor 3 are skipped; the count only reserves.
  {
    TFixture f;
    // The list states five objects and holds one. The reader passes over 77 and 00, opens the
    // object, passes over 55 and stops at the end tag, so the count becomes 1.
    f.header(17).list(5).u8(0x77).u8(0).object(17, "X", 1).u8(kTagObjectEnd).u8(0x55).u8(kTagListEnd);
    TUniversalList l;
    ASSERT_EQ(Load(l, f.Bytes()), 0);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0]->Name(), "X");
  }
  // A count far beyond the bytes reserves no more than they can hold.
  {
    TUniversalList l;
    // The capacity is checked because the load succeeds either way: 2^31 - 1 slots of 8 bytes
    // would be about 16 GiB for a stream of a few dozen bytes.
    ASSERT_EQ(Load(l, TFixture().header(17).list(0x7FFFFFFF).u8(kTagListEnd).Bytes()), 0);
    EXPECT_LT(l.Capacity(), 16);
  }
  // Obsolete lists, and a damaged child list: the load fails with -5 and one message, the list
  // empty, whatever the switch.
  const std::string tail = "\r\nDie Daten wurden nicht ordnungsgemäß geladen.";
  struct TCase {
    std::uint8_t Tag;
    std::string Text;
  } cases[] = {{kTagToDoList, "ToDoListe wird nicht mehr unterstützt!"},
               {kTagTerminList, "TerminListe wird nicht mehr unterstützt!"},
               // the child's object fails first; the lists above pass its text on
               {kTagListStart, "Beim Einlesen des Memory-Streams eines Objektes ist ein Fehler aufgetreten."}};
  for (bool show : {true, false}) {
    for (const auto& c : cases) {
      UniList_ShowErrorMessages = show;
      TFixture f;
      // The first object is sound and is read before the second one fails, so an empty list
      // afterwards shows that objects already read are dropped too.
      f.header(17).list(2).object(17, "Gut", 1).u8(kTagObjectEnd).object(17, "X", 2).u8(c.Tag);
      // The tag written above opens a child list; this adds the rest of its record, with a count
      // of 1, and then the object tag 3 and a name length of -5.
      if (c.Tag == kTagListStart) f.f64(0).i16(0).u8(0).i32(0).i32(1).u8(3).i32(-5);  // bad name count
      TUniversalList l;
      Messages.clear();
      if (show) {
        EXPECT_EQ(Load(l, f.Bytes()), -5);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(LastText(), c.Text + tail);
      } else {
        // With the switch off the reason must arrive as an exception with the same text, and
        // ADD_FAILURE is reached only if Load returns normally.
        try {
          Load(l, f.Bytes());
          ADD_FAILURE();
        } catch (const EUniListReadError& e) {
          EXPECT_EQ(e.what(), c.Text + tail);
        }
      }
      EXPECT_EQ(l.Count(), 0);
      EXPECT_EQ(l.ListStatus(), TUniListStatus::lsReady);
    }
  }
  // The switch goes back on because the next block compares a code, which would be an exception
  // otherwise.
  UniList_ShowErrorMessages = true;
  // Child lists nested beyond any real tree: -5, not a stack overflow.
  {
    TFixture f;
    f.header(17);
    // Each object stays open, so the list written after it becomes its child: 5000 levels, where
    // the reader follows 200.
    for (int i = 0; i < 5000; ++i) f.list(1).object(17, "", i);
    TUniversalList l;
    EXPECT_EQ(Load(l, f.Bytes()), -5);
    EXPECT_EQ(l.Count(), 0);
  }
}

// Comparing the bytes of a second save covers what the writer stores. A field the writer leaves
// out would be missing from both, so the values are also checked one by one.
TEST_F(ListStreamTest, TreeRoundTripsThroughEveryForm) {
  BuildTree(list);
  const TBytes plain = Save(list);
  for (bool packed : {false, true}) {
    TUniversalList back;
    ASSERT_EQ(Load(back, Save(list, packed)), 0) << LastText();
    EXPECT_EQ(ToHex(Save(back)), ToHex(plain));
    EXPECT_EQ(back.ZuordnungNr(), 77);
    EXPECT_EQ(back.UpdateNr(), 3);
    EXPECT_TRUE(back.SuperProtection());
    ASSERT_EQ(back.Count(), 2);
    const TUniversalObject* a = back[0];
    EXPECT_EQ(a->Name(), "Äpfel");
    EXPECT_EQ(a->SortOrder(), 4);
    ASSERT_NE(a->Refs(), nullptr);
    EXPECT_EQ(static_cast<TPr_LongInt_Short*>(a->Refs()->Get(0))->Value_LongInt(), 42);
    ASSERT_EQ(a->ChildList()->Count(), 2);
    // The parent is not stored in the list record; the loader has to link the child list to the
    // newly read object.
    EXPECT_EQ(a->ChildList()->ParentObject(), a);
    EXPECT_EQ(static_cast<TPr_Text_Short*>(a->ChildList()->Get(0)->ShortProps()->Get(0))->Value_Text(), "ß");
    ASSERT_NE(a->ChildList()->Get(1)->ChildList(), nullptr) << "an empty child list comes back";
    EXPECT_EQ(a->ChildList()->Get(1)->ChildList()->Count(), 0);
    EXPECT_EQ(static_cast<TPr_Double*>(back[1]->Props()->Get(0))->Value_Double(), 1.25);
    EXPECT_EQ(back[1]->Props()->Get(0)->Name(), "Länge");
  }
  // Byte arrays; a child list saves and loads on its own.
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(list.SaveTo_OleVariantEx(bytes, true, "", 0));
  TUniversalList back;
  EXPECT_EQ(back.LoadFrom_OleVariant(list.SaveTo_OleVariant(false, "", 17), ""), 0);
  EXPECT_EQ(ToHex(Save(back)), ToHex(plain));
  TUniversalList children;
  // A child list is saved with a header of its own and so loads as a top list, here with A1 and
  // A2.
  EXPECT_EQ(Load(children, Save(*list[0]->ChildList())), 0);
  EXPECT_EQ(children.Count(), 2);
}

TEST_F(ListStreamTest, EveryCutOfAStreamFailsWithTheListEmpty) {
  BuildTree(list);
  for (bool packed : {false, true}) {
    const TBytes whole = Save(list, packed);
    // The trim padding is never read: cuts inside it still load.
    core::TMemoryStream record;
    TListStreamCodec::WriteList(record, list, 17);
    // Counts the bytes a load needs. A plain stream ends for the reader at the list end tag, 12
    // header bytes plus the record, whatever padding follows; of a packed stream no byte can be
    // spared.
    const std::size_t needed = packed ? whole.size() : 12 + std::size_t(record.Size());
    for (std::size_t n = 0; n < needed; ++n) {
      TUniversalList l;
      // The tree is built anew for each cut, so that the count of 0 comes from the failed load and
      // not from an earlier one.
      BuildTree(l);
      core::TMemoryStream s(TBytes(whole.begin(), whole.begin() + std::ptrdiff_t(n)));
      EXPECT_FALSE(l.LoadFrom_ExternMemoryStream(s, "", false)) << n;
      EXPECT_EQ(l.Count(), 0) << n;
    }
  }
}

// The last argument allows the loader to replace the caller's packed bytes with the unpacked ones.
// With false the stream keeps its bytes; with true it afterwards equals a plain save of the same
// tree.
TEST_F(ListStreamTest, ExternStreamIsUnpackedInPlaceOnlyWhenAllowed) {
  BuildTree(list);
  const TBytes packed = Save(list, true);
  core::TMemoryStream kept(packed);
  TUniversalList l;
  EXPECT_TRUE(l.LoadFrom_ExternMemoryStream(kept, "", false));
  EXPECT_EQ(kept.Bytes(), packed);
  core::TMemoryStream changed(packed);
  EXPECT_TRUE(l.LoadFrom_ExternMemoryStream(changed, "", true));
  EXPECT_EQ(changed.Bytes(), Save(list));
}

TEST_F(ListStreamTest, FileSavesLeaveTheOldFileWhenTheyFail) {
  BuildTree(list);
  // TempFile creates its own folder but not "sub", so the save has to create the missing folder
  // itself.
  const auto file = TempFile("sub/projekt.uni");
  ASSERT_TRUE(list.SaveTo_File(file.string(), true, "", true, 0)) << LastText();
  EXPECT_EQ(list.FileName(), file.string());
  const TBytes old = FileBytes(file);
  EXPECT_EQ(old, Save(list, true));

  TUniversalList other;
  other.NewItem(-1, 0, 1, "neu");
  // A failing packer.
  detail::ListStreamPacker = [](core::TMemoryStream&, core::TMemoryStream& aOut) {
    // Two bytes go out before the exception, so the packer fails with its output half written.
    // Neither the file nor the caller's stream may receive that part.
    aOut.Write("WRZL", 2);
    throw ELzrw1Exception("Packer - Feher beim Schreiben des Streames!");
  };
  EXPECT_FALSE(other.SaveTo_File(file.string(), true, "", false, 0));
  EXPECT_EQ(LastText(), "Die Daten der Universalliste wurden nicht ordnungsgemäß in die Datei " + file.string() +
                            " gespeichert.\r\nPacker - Feher beim Schreiben des Streames!");
  EXPECT_EQ(FileBytes(file), old);
  // The bytes already in the stream show that a failed packed save does not clear it.
  core::TMemoryStream s(Hex("01 02"));
  EXPECT_FALSE(other.SaveTo_ExternMemoryStream(s, true, "", 0));
  EXPECT_EQ(ToHex(s.Bytes()), "01 02");
  detail::ListStreamPacker = detail::PackListStream;

  // BeforeDirectSaveToFile runs once, before the new bytes reach the file; a save started
  // from it finds the list busy.
  int calls = 0;
  // The file still holding the old bytes proves the callback comes before the replacement. The
  // save started inside must be refused as busy: if it ran, it would call this function again, and
  // so on without end.
  other.SetBeforeDirectSaveToFile([&](TUniversalList* aSender) {
    ++calls;
    EXPECT_EQ(aSender, &other);
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_FALSE(aSender->SaveTo_File(file.string(), false, "", false, 0));
    EXPECT_EQ(LastText(), "Diese Aktion ist zur Zeit nicht möglich, da die Liste beschäftigt ist!");
  });
  // The refusal inside the callback must not spoil the outer save, which still succeeds and writes
  // the new bytes.
  EXPECT_TRUE(other.SaveTo_File(file.string(), false, "", false, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FileBytes(file), Save(other));
  // The callback holds references to local variables of this test, so it is taken off once its
  // checks are done.
  other.SetBeforeDirectSaveToFile(nullptr);

  // A read-only target is refused and stays.
  const TBytes current = FileBytes(file);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  // The file now holds the plain bytes of the other list, so a packed save of this one that got
  // through would change it visibly.
  EXPECT_FALSE(list.SaveTo_File(file.string(), true, "", false, 0));
  EXPECT_EQ(LastText(), "Die Datei >" + file.string() +
                            "< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.");
  EXPECT_EQ(FileBytes(file), current);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  EXPECT_FALSE(list.SaveTo_File("", true, "", false, 0));
  EXPECT_EQ(LastText(), "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!");
  EXPECT_EQ(list.ListStatus(), TUniListStatus::lsReady);
}

TEST_F(ListStreamTest, FileLoadsAndTheDefaultFile) {
  BuildTree(list);
  const auto file = TempFile("liste.uni");
  ASSERT_TRUE(list.SaveTo_File(file.string(), true, "", true, 0));
  // The default file of a child list is its top list's.
  list[1]->SetName("B2");
  // The save is asked of A's child list, but B was renamed, which is not in that list. The new
  // name found in the file further down shows that the whole tree was written, to the name
  // remembered from the first save.
  EXPECT_TRUE(list[0]->ChildList()->SaveTo_DefaultFile(true, ""));
  // A list that was never saved or loaded under a name has no default file, and the save fails.
  TUniversalList noName;
  EXPECT_FALSE(noName.SaveTo_DefaultFile(true, ""));

  TUniversalList back;
  std::int16_t version = 0;
  ASSERT_TRUE(back.LoadFrom_FileEx(file.string(), "", true, version));
  EXPECT_EQ(version, 17);
  EXPECT_EQ(back.FileName(), file.string());
  EXPECT_EQ(back[1]->Name(), "B2");

  // Starts at a value that is no result, so the 0 below shows that the code is also set on
  // success. The bytes are the file's own, still packed.
  std::int32_t code = 5;
  EXPECT_EQ(back.CopyUniListFile_ToOleVariant(file.string(), code), FileBytes(file));
  EXPECT_EQ(code, 0);
  const auto missing = TempFile("fehlt.uni");
  EXPECT_TRUE(back.CopyUniListFile_ToOleVariant(missing.string(), code).empty());
  EXPECT_EQ(code, -1);
  EXPECT_FALSE(back.LoadFrom_File(missing.string(), "", false));
  EXPECT_EQ(LastText(), "Die Datei >" + missing.string() + "< wurde nicht gefunden!");
  // The file is looked for before the list is cleared. A file that exists but cannot be read, as
  // below, does empty the list.
  EXPECT_EQ(back.Count(), 2) << "a missing file leaves the list";

  // A version-18 file: False, the list empty.
  {
    // The inner block closes the stream, which brings the bytes to the file before it is loaded.
    std::ofstream out(missing, std::ios::binary);
    const TBytes v18 = TFixture().header(18).list(0).u8(2).Bytes();
    out.write(reinterpret_cast<const char*>(v18.data()), std::streamsize(v18.size()));
  }
  EXPECT_FALSE(back.LoadFrom_File(missing.string(), "", false));
  EXPECT_EQ(back.Count(), 0);
  // The header's reasons name the file they come from.
  EXPECT_EQ(LastText(), "Die Daten der Datei >" + missing.string() +
                            "< wurden nicht ordnungsgemäß geladen.\r\nDie zu öffnende UniList-Datei (Version: 18) hat "
                            "ein nicht bekanntes Format (MaxVersion: 17).\r\nDie Datei wird nicht eingelesen.");
  // A damaged packed file.
  {
    std::ofstream out(missing, std::ios::binary);
    // Five bytes: the packer's mark and the first of the four bytes of the stated size.
    out << "WRZL\x05";
  }
  EXPECT_FALSE(back.LoadFrom_File(missing.string(), "", false));
  // rfind with position 0 tests for a beginning, so the reason that follows the file's name is
  // left open.
  EXPECT_EQ(LastText().rfind("Die Daten der Datei >" + missing.string() + "< wurden nicht ordnungsgemäß geladen.\r\n", 0),
            0u);
  // A folder in place of the file is no file: it never reaches the read, which takes the file's
  // end offset for its length.
  const auto folder = TempFile("ordner.uni");
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(back.LoadFrom_File(folder.string(), "", false));
  EXPECT_EQ(LastText(), "Die Datei >" + folder.string() + "< wurde nicht gefunden!");
  EXPECT_TRUE(back.CopyUniListFile_ToOleVariant(folder.string(), code).empty());
  EXPECT_EQ(code, -1);
  std::filesystem::remove(folder);
}

}  // namespace
}  // namespace cad::object

namespace cad::object {
namespace {

TEST_F(ListStreamTest, FuzzSeedsAreSoundStreams) {
  const std::string folder = std::string(SUITE_SOURCE_DIR) + "/cad/object/fuzz/seeds/cad_object_list_stream_fuzz";
  // Counts the sound seeds alone. Without the check after the loop, a folder with no seeds, or
  // with crash inputs only, would let the test pass with nothing verified.
  int seeds = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    TUniversalList l;
    const TBytes bytes = FileBytes(e.path());
    if (e.path().filename().string().rfind("crash_", 0) == 0) {
      // Inputs that once broke the loader: any answer, the list empty after a failure.
      if (Load(l, bytes) != 0) { EXPECT_EQ(l.Count(), 0); }
      continue;
    }
    ASSERT_EQ(Load(l, bytes), 0) << e.path() << LastText();
    EXPECT_GE(l.Count(), 0);
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
  // The hand-assembled tree of the v16 seed: empty references, child list and property lists.
  TUniversalList l;
  ASSERT_EQ(Load(l, FileBytes(folder + "/tree_v16")), 0);
  ASSERT_EQ(l.Count(), 1);
  // The lists in this seed hold nothing, yet each must come back as a list and not as null; the
  // counts below are read through those pointers.
  EXPECT_NE(l[0]->Refs(), nullptr);
  EXPECT_EQ(l[0]->ChildList()->Count(), 0);
  EXPECT_EQ(l[0]->Props()->Count(), 0);
  EXPECT_EQ(l[0]->ShortProps()->Count(), 0);
}

}  // namespace
}  // namespace cad::object
