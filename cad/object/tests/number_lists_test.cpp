/*
 * Checks the integer, double and pair lists and their two-dimensional tables: ordering, duplicate
 * handling, change events, stored bytes and error reporting. The base fixture's hook records
 * messages instead of showing them, so a test provokes a failure, looks at the return value and
 * then compares the text through LastText. Stream forms are compared byte by byte as hex text, and
 * hand-written hex is read back to cover data the lists would not write themselves. Errors reach
 * the caller in two ways: loading from a memory stream throws, while the file functions return
 * false and leave a message unless UniList_ShowErrorMessages is cleared.
 */
#include "cad/object/number_lists.h"

#include <filesystem>
#include <fstream>

#include "cad/object/tests/object_test_support.h"

namespace cad::object {
namespace {

using testing::Hex;
using testing::ObjectModelTest;
using testing::ToHex;

std::vector<std::int32_t> Numbers(const TIntegerList& aList) { return aList.Items(); }

// Gives each test a folder named after the test itself, so files left by one test of this suite
// cannot influence another.
class NumberListsTest : public ObjectModelTest {
 protected:
  // The base runs first so that the message hook and switches are set before a list is used. The
  // folder is removed before it is created because an aborted earlier run may have left files in
  // it.
  void SetUp() override {
    ObjectModelTest::SetUp();
    FDir = std::filesystem::path(::testing::TempDir()) /
           ("cad_object_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir);
  }
  // Most tests never create ro.lst, so the error_code overloads are needed: the throwing forms
  // would fail those tests here. Write permission is given back before the removal because some
  // platforms refuse to delete a write-protected file.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(FDir / "ro.lst", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(FDir, ec);
    ObjectModelTest::TearDown();
  }
  std::filesystem::path FDir;
};

TEST_F(NumberListsTest, SortingAndDuplicates) {
  TIntegerList list;
  list.NewItem(2);
  list.NewItem(1);
  // Switching sorting on reorders the numbers already present; it does not only affect later
  // insertions.
  list.SetSorted(true);
  EXPECT_EQ(Numbers(list), (std::vector<std::int32_t>{1, 2}));

  TIntegerList dups;
  for (int n : {3, 1, 3, 2, 1}) dups.NewItem(n);
  // Forbidding duplicates also purges the existing ones and keeps the first of each: 3, 1, 3, 2, 1
  // becomes 3, 1, 2.
  dups.SetDuplicates(false);
  EXPECT_EQ(Numbers(dups), (std::vector<std::int32_t>{3, 1, 2}));
  int changes = 0;
  dups.OnChange = [&](TIntegerList*) { ++changes; };
  // A refused number is reported by the return value alone. The handler was attached after the
  // purge, so the count covers just this call.
  EXPECT_FALSE(dups.NewItem(3));
  EXPECT_EQ(changes, 0);

  // A sorted list places the new number in front of the first greater one; OnNewItem is told
  // the index before the move.
  TIntegerList sorted;
  sorted.SetSorted(true);
  sorted.NewItem(1);
  sorted.NewItem(3);
  std::vector<int> added;
  // Attached after 1 and 3 are in, so one entry is expected. The 2 is first appended at index 2,
  // which is what the event reports, although it ends up at index 1.
  sorted.OnNewItem = [&](TIntegerList*, int aIndex) { added.push_back(aIndex); };
  sorted.NewItem(2);
  EXPECT_EQ(Numbers(sorted), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(added, std::vector<int>{2});
  // Equal keys keep their order of arrival.
  TIntegerDoubleList pairs;
  pairs.SetSorted(true);
  pairs.NewItem(2, 0.5);
  pairs.NewItem(1, 1.0);
  // 0.25 is smaller than 0.5 yet lands behind it: the double takes no part in the order, IntValue
  // is the sole key.
  pairs.NewItem(2, 0.25);
  EXPECT_EQ(pairs.Items(), (std::vector<TIntDbl>{{1, 1.0}, {2, 0.5}, {2, 0.25}}));
}

// The doubles fall as the integers rise, so ascending by double and descending by integer give the
// same sequence.
TEST_F(NumberListsTest, PairSortsAndCustomSort) {
  TIntegerDoubleList pairs;
  pairs.NewItem(3, 0.5);
  pairs.NewItem(1, 2.0);
  pairs.NewItem(2, 1.0);
  pairs.SortByIntegerValues(true);
  EXPECT_EQ(pairs.Items(), (std::vector<TIntDbl>{{1, 2.0}, {2, 1.0}, {3, 0.5}}));
  pairs.SortByDoubleValues(true);
  EXPECT_EQ(pairs.Items(), (std::vector<TIntDbl>{{3, 0.5}, {2, 1.0}, {1, 2.0}}));
  pairs.SortByIntegerValues(false);
  EXPECT_EQ(pairs.Items(), (std::vector<TIntDbl>{{3, 0.5}, {2, 1.0}, {1, 2.0}}));
  EXPECT_TRUE(pairs.EditDblValue(2, 7.0));
  EXPECT_FALSE(pairs.EditDblValue(9, 7.0));
  // The descending sort left 3 at index 0, which is where its replacement 4 is looked up.
  EXPECT_TRUE(pairs.SearchAndReplaceIntValue(3, 4));
  EXPECT_EQ(pairs.IndexOfIntValue(4), 0);

  TIntegerList list;
  for (int n : {1, 5, 3}) list.NewItem(n);
  // The callback answers whether a belongs behind b, the reverse of a std::sort predicate: a < b
  // gives 5, 3, 1. The last argument arrives as aParam; -1 would turn the comparison round and
  // give 1, 3, 5.
  list.CustomSort([](std::int32_t a, std::int32_t b, int aParam) { return aParam * a < aParam * b; }, 1);
  EXPECT_EQ(Numbers(list), (std::vector<std::int32_t>{5, 3, 1}));
}

TEST_F(NumberListsTest, ReplaceDeleteAndClear) {
  TIntegerList list;
  for (int n : {5, 1, 5}) list.NewItem(n);
  int changes = 0;
  list.OnChange = [&](TIntegerList*) { ++changes; };
  // Replacing a number by itself counts as no replacement: false is returned and OnChange stays
  // silent.
  EXPECT_FALSE(list.SearchAndReplace(5, 5));
  EXPECT_TRUE(list.SearchAndReplace(5, 7));
  EXPECT_EQ(Numbers(list), (std::vector<std::int32_t>{7, 1, 7}));
  // One event per replaced element, for indexes 0 and 2; the refused call before added none.
  EXPECT_EQ(changes, 2);

  list.OnDeleting = [](TIntegerList*, int, bool& aAllow) { aAllow = false; };
  EXPECT_FALSE(list.Delete(0));
  EXPECT_EQ(list.Count(), 3);
  // The vetoing OnDeleting handler is still attached, but it blocks Delete only: Clear empties the
  // list regardless.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);

  // A bad index is reported and changes nothing.
  EXPECT_EQ(list.Get(0), 0);
  // Exactly one message also proves that the vetoed Delete above was silent.
  EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(NumberListsTest, AssignAppliesTheTargetsRules) {
  TIntegerList source;
  for (int n : {3, 1, 3}) source.NewItem(n);
  TIntegerList target;
  target.SetDuplicates(false);
  int changes = 0;
  target.OnChange = [&](TIntegerList*) { ++changes; };
  // The source 3, 1, 3 passes through the target's ban on duplicates and arrives as 3, 1.
  // Assigning does not fire the target's OnChange.
  target.Assign(source);
  EXPECT_EQ(Numbers(target), (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(source.CompareList(source));
  EXPECT_FALSE(source.CompareList(target));
}

// Saving writes the tag, but loading expects the caller to have consumed it already. That is why
// the hand-written pair stream begins at its count and the table stream is moved to position 1
// before it is read.
TEST_F(NumberListsTest, MemoryStreamForms) {
  // TIntegerList: tag 21, count 2, 7, -1.
  TIntegerList ints;
  ints.NewItem(7);
  ints.NewItem(-1);
  core::TMemoryStream s1;
  ints.SaveTo_MemoryStream(s1);
  EXPECT_EQ(ToHex(s1.Bytes()), "15 02 00 00 00 07 00 00 00 FF FF FF FF");
  // 1 byte for the tag, 4 for the count and 2 * 4 for the numbers.
  EXPECT_EQ(ints.GetSaveSize(), 13);

  // TIntegerDoubleList: 16 bytes per pair, 4 reserved after IntValue; 1.0 = 3FF0000000000000.
  TIntegerDoubleList pairs;
  pairs.NewItem(3, 1.0);
  core::TMemoryStream s2;
  pairs.SaveTo_MemoryStream(s2);
  EXPECT_EQ(ToHex(s2.Bytes()), "17 01 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 3F");
  EXPECT_EQ(pairs.GetSaveSize(), 17);
  // The reserved bytes are ignored by the reader.
  core::TMemoryStream s2b(Hex("01 00 00 00 03 00 00 00 AA BB CC DD 00 00 00 00 00 00 F0 3F"));
  TIntegerDoubleList read;
  read.LoadFrom_MemoryStream(s2b);
  EXPECT_EQ(read.Items(), (std::vector<TIntDbl>{{3, 1.0}}));

  // TIntegerList2D: tag 22, ColCount 2, Sorted 1, Duplicates 1, RowCount 1, row (tag 21, 2, 4, 5).
  TIntegerList2D table(2);
  table.SetSorted(true);
  // The new row already has ColCount cells, so Put can address 0 and 1 at once. The table keeps
  // the row; the pointer is just for filling it.
  TIntegerList* row = table.NewItem();
  row->Put(0, 4);
  row->Put(1, 5);
  core::TMemoryStream s3;
  table.SaveTo_MemoryStream(s3);
  EXPECT_EQ(ToHex(s3.Bytes()), "16 02 00 00 00 01 01 01 00 00 00 15 02 00 00 00 04 00 00 00 05 00 00 00");
  EXPECT_EQ(table.GetSaveSize(), (4 * 2 + 5) * 1 + 8);
  s3.SetPosition(1);
  // Built with no columns on purpose: the width and the sort flag must come from the stream.
  TIntegerList2D back(0);
  back.LoadFrom_MemoryStream(s3);
  EXPECT_TRUE(back.Sorted());
  EXPECT_EQ(back.ColCount(), 2);
  EXPECT_EQ(back.Get(0, 1), 5);

  // TDoubleList2D: tag 25, rows of tag 24.
  TDoubleList2D doubles(1);
  doubles.NewItem()->Put(0, 1.0);
  core::TMemoryStream s4;
  doubles.SaveTo_MemoryStream(s4);
  EXPECT_EQ(ToHex(s4.Bytes()), "19 01 00 00 00 00 01 01 00 00 00 18 01 00 00 00 00 00 00 00 00 00 F0 3F");
  EXPECT_EQ(doubles.GetSaveSize(), (8 * 1 + 5) * 1 + 8);
}

// The stream holds the count 3 and then 1, 9, 1, without a tag. The list already has 9, so the 1
// is appended while the 9 and the second 1 are dropped, leaving 9, 1.
TEST_F(NumberListsTest, LoadingAppendsUnderTheListsRules) {
  core::TMemoryStream s(Hex("03 00 00 00 01 00 00 00 09 00 00 00 01 00 00 00"));
  TIntegerList list;
  list.SetDuplicates(false);
  list.NewItem(9);
  list.LoadFrom_MemoryStream(s);
  EXPECT_EQ(Numbers(list), (std::vector<std::int32_t>{9, 1}));
}

TEST_F(NumberListsTest, DamagedCountsAreReadErrorsAndLeaveTheListEmpty) {
  struct TCase {
    const char* Name;
    const char* Bytes;  // after the tag
    // Captures its list by reference, so the lists outlive the table of cases and can be examined
    // after the loop.
    std::function<void(core::TMemoryStream&)> Load;
  };
  TIntegerList ints;
  TDoubleList doubles;
  TIntegerDoubleList pairs;
  TIntegerList2D table(0);
  TDoubleList2D doubleTable(0);
  // The flat lists start with one element so that the zero counts at the end show that a failed
  // load discards the old content too.
  ints.NewItem(1);
  doubles.NewItem(1.0);
  pairs.NewItem(1, 1.0);
  // Some counts are chosen for their product with the element size: 0x40000000 doubles of 8 bytes
  // are 2^33 and 0x10000000 pairs of 16 bytes are 2^32. Both become 0 in 32-bit arithmetic, so a
  // size check must calculate wider or divide.
  const TCase cases[] = {
      {"IntegerListe", "02 00 00 00 01 00 00 00", [&](auto& s) { ints.LoadFrom_MemoryStream(s); }},
      {"IntegerListe", "FF FF FF 7F", [&](auto& s) { ints.LoadFrom_MemoryStream(s); }},
      {"IntegerListe", "FF FF FF FF", [&](auto& s) { ints.LoadFrom_MemoryStream(s); }},
      {"DoubleListe", "01 00 00 00 00 00 00", [&](auto& s) { doubles.LoadFrom_MemoryStream(s); }},
      {"DoubleListe", "00 00 00 40", [&](auto& s) { doubles.LoadFrom_MemoryStream(s); }},
      {"IntegerDoubleListe", "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00",
       [&](auto& s) { pairs.LoadFrom_MemoryStream(s); }},
      {"IntegerDoubleListe", "00 00 00 10", [&](auto& s) { pairs.LoadFrom_MemoryStream(s); }},
      // negative ColCount
      {"IntegerListe2D", "FF FF FF FF 00 01 00 00 00 00", [&](auto& s) { table.LoadFrom_MemoryStream(s); }},
      // RowCount far beyond the bytes
      {"IntegerListe2D", "01 00 00 00 00 01 FF FF FF 7F 15 01 00 00 00 05 00 00 00",
       [&](auto& s) { table.LoadFrom_MemoryStream(s); }},
      // ColCount 2, a row of one number
      {"IntegerListe2D", "02 00 00 00 00 01 01 00 00 00 15 01 00 00 00 05 00 00 00 00 00 00 00 00 00 00 00",
       [&](auto& s) { table.LoadFrom_MemoryStream(s); }},
      {"DoubleListe2D", "01 00 00 00 00 01 01 00 00 00 18 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
       [&](auto& s) { doubleTable.LoadFrom_MemoryStream(s); }},
  };
  for (const auto& c : cases) {
    core::TMemoryStream s(Hex(c.Bytes));
    try {
      c.Load(s);
      // Reached only if nothing was thrown. ADD_FAILURE records this and lets the remaining cases
      // run.
      ADD_FAILURE() << c.Name << " " << c.Bytes << " loaded";
    } catch (const EUniListReadError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("ist ein Fehler aufgetreten."), std::string::npos) << text;
    }
  }
  EXPECT_EQ(ints.Count(), 0);
  EXPECT_EQ(doubles.Count(), 0);
  EXPECT_EQ(pairs.Count(), 0);
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_EQ(doubleTable.RowCount(), 0);
  // The exception must not leave the list marked as busy loading.
  EXPECT_EQ(ints.ListStatus(), TUniListStatus::lsReady);
  // Inside a stream the error always reaches the caller: no message was shown.
  EXPECT_TRUE(Messages.empty());
}

TEST_F(NumberListsTest, TableRowsAndOwnership) {
  TIntegerList2D table(2);
  TIntegerList wrong;
  wrong.NewItem(1);
  // A row of the wrong width is refused with a null result and a message that names the required
  // width.
  EXPECT_EQ(table.NewItem(&wrong), nullptr);
  EXPECT_EQ(LastText(), "Das gegebene Listenelement hat nicht die richtige Länge! ( 2 Spalten sind erforderlich)");

  TIntegerList good;
  good.NewItem(3);
  good.NewItem(4);
  table.SetDuplicates(false);
  ASSERT_NE(table.NewItem(&good), nullptr);
  // The same two numbers again: with duplicates off, a row equal in all columns is refused.
  EXPECT_EQ(table.NewItem(&good), nullptr);
  EXPECT_EQ(table.IndexOf_AllColValuesInOneRow(&good), 0);
  // The arguments are the number, then the column. 4 stands in column 1 of row 0; column 2 lies
  // beyond the table and yields -1 like a number not found.
  EXPECT_EQ(table.IndexOfNumber(4, 1), 0);
  EXPECT_EQ(table.IndexOfNumber(4, 2), -1);

  // PutRow: the table takes the new row and frees the one it replaces (ASan watches).
  auto replacement = std::make_unique<TIntegerList>();
  replacement->NewItem(8);
  replacement->NewItem(9);
  EXPECT_TRUE(table.PutRow(0, std::move(replacement)));
  EXPECT_EQ(table.Get(0, 0), 8);
  auto shortRow = std::make_unique<TIntegerList>();
  // The empty row has width 0 instead of 2, so it is refused and row 0 keeps its 8.
  EXPECT_FALSE(table.PutRow(0, std::move(shortRow)));
  EXPECT_EQ(table.Get(0, 0), 8);

  // Sorted tables place copies in front of the first row with a greater column 0.
  TIntegerList2D sorted(1);
  sorted.SetSorted(true);
  for (int n : {5, 2, 7, 2}) {
    // The row dies at the end of each pass, which works because NewItem given a row stores a copy.
    TIntegerList row;
    row.NewItem(n);
    sorted.NewItem(&row);
  }
  EXPECT_EQ(sorted.Get(0, 0), 2);
  EXPECT_EQ(sorted.Get(1, 0), 2);
  EXPECT_EQ(sorted.Get(2, 0), 5);
  EXPECT_EQ(sorted.Get(3, 0), 7);
  // One of the two rows holding 2 is dropped, which leaves 2, 5, 7.
  sorted.SetDuplicates(false);
  EXPECT_EQ(sorted.RowCount(), 3);
  EXPECT_TRUE(sorted.RemoveByNumber(5, 0));
  EXPECT_TRUE(sorted.SearchAndReplace(7, 1, 0));
  // Removing 5 left 2 and 7, and 7 was then replaced by 1. Sorting by column 0 brings that row to
  // the front.
  sorted.DoSortAllItems(0);
  EXPECT_EQ(sorted.Get(0, 0), 1);

  TDoubleList2D doubles(1);
  doubles.NewItem()->Put(0, 3.0);
  EXPECT_EQ(doubles.IndexOfNumber(3, 0), 0);
}

TEST_F(NumberListsTest, Files) {
  // The folder "sub" does not exist yet, so saving has to create it.
  const std::string file = (FDir / "sub" / "list.lst").string();
  TIntegerList list;
  list.NewItem(1);
  list.NewItem(2);
  ASSERT_TRUE(list.SaveTo_File(file));
  {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ToHex(bytes), "01 00 15 02 00 00 00 01 00 00 00 02 00 00 00");
  }
  TIntegerList back;
  // Loading a file replaces the content, so 99 must vanish; loading from a memory stream appends
  // instead.
  back.NewItem(99);
  ASSERT_TRUE(back.LoadFrom_File(file));
  EXPECT_EQ(Numbers(back), (std::vector<std::int32_t>{1, 2}));

  // The u16 is not tested; a tag of another member is refused.
  core::TMemoryStream seven(Hex("07 00 15 01 00 00 00 05 00 00 00"));
  EXPECT_TRUE(back.LoadFrom_FileStream(seven, "x"));
  EXPECT_EQ(Numbers(back), std::vector<std::int32_t>{5});
  core::TMemoryStream doubleTag(Hex("01 00 18 00 00 00 00"));
  EXPECT_FALSE(back.LoadFrom_FileStream(doubleTag, "x"));
  EXPECT_EQ(LastText(), "Diese Datei ist keine gültige Integerlist!");
  // The refused tag still costs the list its previous content, the 5 read just before.
  EXPECT_EQ(back.Count(), 0);

  EXPECT_FALSE(back.LoadFrom_File((FDir / "missing.lst").string()));
  EXPECT_EQ(LastText(), "Die Datei >" + (FDir / "missing.lst").string() + "< wurde nicht gefunden!");
  EXPECT_FALSE(list.SaveTo_File(""));
  EXPECT_EQ(LastText(), "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!");

  // Truncated file: the load message names the file and the list is empty.
  core::TMemoryStream truncated(Hex("01 00 15 02 00 00 00 01 00 00 00"));
  back.NewItem(3);
  EXPECT_FALSE(back.LoadFrom_FileStream(truncated, "t.lst"));
  // rfind with start position 0 tests for a prefix; the text after the line break is left open.
  EXPECT_EQ(LastText().rfind("Die Daten der Datei >t.lst< wurden nicht ordnungsgemäß geladen.\r\n", 0), 0u);
  EXPECT_EQ(back.Count(), 0);

  // With the switch cleared the errors are raised.
  UniList_ShowErrorMessages = false;
  core::TMemoryStream again(Hex("01 00 18"));
  EXPECT_THROW(back.LoadFrom_FileStream(again, "x"), EUniListReadError);
  EXPECT_THROW(list.SaveTo_File(""), EUniListWriteError);
}

TEST_F(NumberListsTest, AReadOnlyFileIsNotOverwritten) {
  const std::string file = (FDir / "ro.lst").string();
  TDoubleList list;
  list.NewItem(1.0);
  ASSERT_TRUE(list.SaveTo_File(file));
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  list.NewItem(2.0);
  EXPECT_FALSE(list.SaveTo_File(file));
  EXPECT_EQ(LastText(), "Die Datei >" + file + "< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.");
  TDoubleList back;
  // Reading the file back gives 1.0 alone: the refused save did not add the 2.0 that the list
  // holds in memory.
  ASSERT_TRUE(back.LoadFrom_File(file));
  EXPECT_EQ(back.Items(), std::vector<double>{1.0});
}

TEST_F(NumberListsTest, AFailedSaveKeepsTheOldFile) {
  // The target is a folder's place taken by a file: the folder cannot be made, the old file stays.
  const std::string file = (FDir / "keep.lst").string();
  TIntegerDoubleList list;
  list.NewItem(1, 2.0);
  ASSERT_TRUE(list.SaveTo_File(file));
  const auto size = std::filesystem::file_size(file);
  // keep.lst is a file but is used here as a folder, so the path cannot be created.
  EXPECT_FALSE(list.SaveTo_File((FDir / "keep.lst" / "inner.lst").string()));
  EXPECT_EQ(LastText().rfind("Die Daten der IntegerDoubleList wurden nicht ordnungsgemäß gespeichert.\r\n", 0), 0u);
  EXPECT_EQ(std::filesystem::file_size(file), size);
}

TEST_F(NumberListsTest, FixturesLoad) {
  // The fuzz target's seeds, written by hand:
  //   integer_list.bin        01 00 | 15 | 03 00 00 00 | 1, 2, 3
  //   double_list.bin         01 00 | 18 | 01 00 00 00 | 0.5 = 3FE0000000000000
  //   integer_double_list.bin 01 00 | 17 | 01 00 00 00 | 7, reserved, 2.0 = 4000000000000000
  //   integer_list_2d.bin     01 00 | 16 | ColCount 2 | 00 01 | RowCount 1 | 15 02 00 00 00 | 4, 5
  //   double_list_2d.bin      01 00 | 19 | ColCount 1 | 00 01 | RowCount 1 | 18 01 00 00 00 | 1.0
  const std::filesystem::path dir =
      std::filesystem::path(SUITE_SOURCE_DIR) / "cad/object/fuzz/seeds/cad_object_number_list_fuzz";
  TIntegerList ints;
  ASSERT_TRUE(ints.LoadFrom_File((dir / "integer_list.bin").string()));
  EXPECT_EQ(Numbers(ints), (std::vector<std::int32_t>{1, 2, 3}));
  TDoubleList doubles;
  ASSERT_TRUE(doubles.LoadFrom_File((dir / "double_list.bin").string()));
  // Exact comparison is sound because the stored doubles 0.5, 2.0 and 1.0 have exact binary forms.
  EXPECT_EQ(doubles.Items(), std::vector<double>{0.5});
  TIntegerDoubleList pairs;
  ASSERT_TRUE(pairs.LoadFrom_File((dir / "integer_double_list.bin").string()));
  EXPECT_EQ(pairs.Items(), (std::vector<TIntDbl>{{7, 2.0}}));
  // Both tables start with no columns and take their width from the file.
  TIntegerList2D table(0);
  ASSERT_TRUE(table.LoadFrom_File((dir / "integer_list_2d.bin").string()));
  EXPECT_EQ(table.Get(0, 1), 5);
  TDoubleList2D doubleTable(0);
  ASSERT_TRUE(doubleTable.LoadFrom_File((dir / "double_list_2d.bin").string()));
  EXPECT_EQ(doubleTable.Get(0, 0), 1.0);
}

}  // namespace
}  // namespace cad::object
