// The table and choose kinds: definition defaults and columns, rows, sorting, the reference
// update and the round trips through the list stream.

#include "cad/object/list_stream.h"
#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/pr_text.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::ObjectModelTest;
using testing::ToHex;

class TableTest : public ObjectModelTest {
 protected:
  /// A definition with a Boolean column A (ID 1) and a long-integer column B (ID 2), and rows
  /// (A, B) of the given values, each row's ID -1, -2, ...
  void Build(const std::vector<std::pair<bool, int>>& aRows) {
    // The columns have to exist before the first row, because a row with default values gets its
    // cells from them. The cells can then be cast by position: 0 is the Boolean, 1 the long
    // integer.
    def.HeaderRow().NewItem(1, "A", K::pkBoolean);
    def.HeaderRow().NewItem(2, "B", K::pkLongInt);
    for (const auto& [a, b] : aRows) {
      // Every call passes -1, and a taken ID makes the table go on to the next lower free one. A
      // failing ASSERT here leaves Build but not the calling test.
      TRowPropertyList_Short* row = rows.NewRow_WithDefaultValues(-1);
      ASSERT_NE(row, nullptr);
      static_cast<TPr_Boolean_Short*>(row->Get(0))->SetValue_Boolean(a);
      static_cast<TPr_LongInt_Short*>(row->Get(1))->SetValue_LongInt(b);
    }
  }
  // The rows as text in their current order: (true, 1), (false, 2) gives "T1 F2 ". With one-digit
  // numbers each row takes three characters, so the letter of row r stands at index 3 x r.
  std::string Order() const {
    std::string s;
    for (int r = 0; r < rows.RowCount(); ++r) {
      s += static_cast<TPr_Boolean_Short*>(rows.GetCell(r, 0))->Value_Boolean() ? 'T' : 'F';
      s += std::to_string(static_cast<TPr_LongInt_Short*>(rows.GetCell(r, 1))->Value_LongInt());
      s += ' ';
    }
    return s;
  }

  // The definition is declared before the rows since they keep a pointer to it. Members are
  // destroyed in reverse order, so the rows go first and never outlive it.
  TPr_Table def{7, "Tab", nullptr};
  TPr_Table_Short rows{&def, nullptr, K::pkTable};
};

TEST_F(TableTest, NewDefinitionAndEmptyRowsHaveTheirStartValues) {
  EXPECT_EQ(def.HeaderRowHeight(), 24);
  EXPECT_EQ(def.DefaultRowHeight(), 24);
  EXPECT_EQ(def.FormatDef(), 30);
  EXPECT_TRUE(def.ShowVerticalGridLines() && def.ShowHorizontalGridLines() && def.RowSizing() && def.ColSizing());
  EXPECT_EQ(def.ViewHeight(), -1);
  def.HeaderRow().NewItem(1, "A", K::pkText);
  // No width was stored for this column, so 64 is the fallback; likewise 0 means that the column
  // takes no part in sorting.
  EXPECT_EQ(def.GetColWidth(0), 64);
  EXPECT_EQ(def.GetColSortIndex(0), 0);
  // Without rows the answer is one above the smallest 32-bit integer, not 0 or -1, so it cannot be
  // mistaken for one of the usual row IDs.
  EXPECT_EQ(rows.CalcMaxRowID(), -2147483647);
  EXPECT_EQ(rows.MaxPropSortOrder(), 0);
  EXPECT_EQ(def.GetValueAsString(), "Tabelle");
}

TEST_F(TableTest, NewRowsTakeFreeNegativeIDsAndRisingSortOrders) {
  rows.NewRow(true, 5);
  rows.NewRow(true, 5);
  // The wish for ID 5 is not met: new rows count down from -1.
  EXPECT_EQ(rows.GetRow(0)->RowID(), -1);
  EXPECT_EQ(rows.GetRow(1)->RowID(), -2);
  EXPECT_EQ(rows.GetRow(1)->PropSortOrder(), 2);
  // A positive start falls back to the negative range and skips the taken -1 and -2. A negative
  // start that is still free, such as -10, is returned unchanged.
  EXPECT_EQ(rows.FindNextFreeRowID(5), -3);
  EXPECT_EQ(rows.FindNextFreeRowID(-10), -10);
  // Being negative, the IDs fall as rows are added, so the maximum is the first row's -1.
  EXPECT_EQ(rows.CalcMaxRowID(), -1);
  EXPECT_EQ(rows.GetRow(0)->OwnerTableShort(), &rows);
}

TEST_F(TableTest, SetRowFreesTheReplacedRowAndChecksTheIndex) {
  rows.NewRow(true, -1);
  auto replacement = std::make_unique<TRowPropertyList_Short>(nullptr, &rows);
  replacement->SetRowID(44);
  // SetRow takes over the new row and has to destroy the one it replaces; the row count stays the
  // same.
  rows.SetRow(0, std::move(replacement));  // the sanitizer reports the old row if it leaked
  EXPECT_EQ(rows.RowCount(), 1);
  EXPECT_EQ(rows.GetRow(0)->RowID(), 44);
  // With one row, index 3 is out of range: the call reports it and does not append the row.
  // Reading at such an index answers null.
  rows.SetRow(3, std::make_unique<TRowPropertyList_Short>(nullptr, &rows));
  EXPECT_EQ(rows.RowCount(), 1);
  EXPECT_FALSE(Messages.empty()) << "the index check reports the bad index";
  EXPECT_EQ(rows.GetRow(3), nullptr);
}

TEST_F(TableTest, SortHeaderPadsShortListsAndMovesWidthsWithTheirColumns) {
  def.HeaderRow().NewItem(1, "A", K::pkText)->SetPropSortOrder(3);
  def.HeaderRow().NewItem(2, "B", K::pkText)->SetPropSortOrder(1);
  def.HeaderRow().NewItem(3, "C", K::pkText)->SetPropSortOrder(2);
  def.SetColWidth(0, 100);  // only the first column has a stored width so far
  // Orders 3, 1, 2 for A, B, C give B, C, A. The width 100 must travel with A from index 0 to
  // index 2. For that the width list is first filled up to one entry per column, so B and C keep
  // 64 and cannot pick up A's width.
  def.SortHeader();
  EXPECT_EQ(def.GetCol(0)->Name(), "B");
  EXPECT_EQ(def.GetCol(1)->Name(), "C");
  EXPECT_EQ(def.GetCol(2)->Name(), "A");
  EXPECT_EQ(def.ColWidths().Count(), 3);
  EXPECT_EQ(def.GetColWidth(2), 100);
  EXPECT_EQ(def.GetColWidth(0), 64);
  EXPECT_EQ(def.ColSortIndexes().Count(), 3);
}

TEST_F(TableTest, RowSortByColOnABooleanColumn) {
  Build({{true, 1}, {false, 2}, {true, 3}, {false, 4}});
  // The first argument is the column's ID, not its index: ID 1 is the Boolean column at index 0.
  // Ascending puts false before true, and the rows F2 and F4 keep the order they had.
  rows.RowSortByCol(1, true, nullptr);
  EXPECT_EQ(Order().substr(0, 6), "F2 F4 ");
  rows.RowSortByCol(1, false, nullptr);
  // Descending brings the two true rows to the front. Just their letters are checked, at index 0
  // and 3, so nothing is demanded of the order between equal rows.
  EXPECT_EQ(Order()[0], 'T');
  EXPECT_EQ(Order()[3], 'T');
}

TEST_F(TableTest, RowSortByTypDefinitionSortsByRankThenWithinRuns) {
  Build({{true, 1}, {false, 2}, {false, 1}, {true, 2}, {false, 3}});
  // The absolute value gives the rank of the key and the sign its direction; 0 would leave the
  // column out.
  def.SetColSortIndex(0, 2);   // A ascending, second key
  def.SetColSortIndex(1, -1);  // B descending, first key
  rows.RowSortByTypDefinition(nullptr);
  // B descending gives 3, 2, 2, 1, 1. Within each run of equal B the second key A decides, false
  // first: F2 before T2 and F1 before T1.
  EXPECT_EQ(Order(), "F3 F2 T2 F1 T1 ");
}

TEST_F(TableTest, ReferenzUpdateOrdersCellsAndReportsAKindMismatch) {
  Build({{true, 5}});
  TRowPropertyList_Short* row = rows.GetRow(0);
  row->Move(1, 0);  // cells now (B, A)
  // The first cell, now B, also loses its link to the definition. The update has to recognise it
  // by its ID alone, put it back at index 1 and link it again.
  row->Get(0)->SetSourceProperty(nullptr);
  EXPECT_TRUE(rows.ReferenzUpdate(&def));
  EXPECT_EQ(row->Get(0)->ID(), 1);
  EXPECT_EQ(row->Get(1)->ID(), 2);
  EXPECT_EQ(row->Get(1)->SourceProperty(), def.GetCol(1));
  EXPECT_TRUE(Messages.empty());

  // A text column where the row holds a long integer with that ID.
  TPr_Table other{8, "Andere", nullptr};
  other.HeaderRow().NewItem(1, "A", K::pkBoolean);
  other.HeaderRow().NewItem(2, "B", K::pkText);
  EXPECT_FALSE(rows.ReferenzUpdate(&other));
  ASSERT_EQ(Messages.size(), 1u);
  // Row and column in the message count from 0, so column B is "Spalte 1".
  EXPECT_NE(LastText().find("Zeile 0, Spalte 1 der Tabelle >Andere<"), std::string::npos) << LastText();
  EXPECT_NE(LastText().find("(pkLongInt <> pkText)"), std::string::npos) << LastText();

  // Extra cells go; a definition without columns empties the table.
  TPr_Table one{9, "Eine", nullptr};
  one.HeaderRow().NewItem(1, "A", K::pkBoolean);
  // The same row object stays and shrinks from two cells to one, which is why the pointer taken at
  // the start can still be used. After the next update, which removes the rows, it must not be
  // touched.
  EXPECT_TRUE(rows.ReferenzUpdate(&one));
  EXPECT_EQ(row->Count(), 1);
  TPr_Table none{10, "Keine", nullptr};
  EXPECT_TRUE(rows.ReferenzUpdate(&none));
  EXPECT_EQ(rows.RowCount(), 0);
}

TEST_F(TableTest, ChooseValuesCompareAndMarkChanges) {
  TPr_Choose choose{3, "Wahl", nullptr};
  TPr_Choose_Short a{&choose, nullptr, K::pkChoose}, b{&choose, nullptr, K::pkChoose};
  a.ValueIDList().NewItem(3);
  a.ValueIDList().NewItem(5);
  EXPECT_TRUE(a.Status_Changed()) << "an addition marks the value changed";
  b.ValueIDList().NewItem(3);
  b.ValueIDList().NewItem(5);
  // Equal lists of IDs compare as 0. After the two setters 3 stands against 5, giving -1. The
  // definition is of another class than the short value and gives -2.
  EXPECT_EQ(a.CompareValue(&b), 0);
  a.SetValueID(3);
  b.SetValueID(5);
  EXPECT_EQ(a.CompareValue(&b), -1);
  EXPECT_EQ(a.CompareValue(&choose), -2);
  choose.SetDefaultValueID(9);
  a.SetStandardValue();
  EXPECT_EQ(a.ValueID(), 9);
  EXPECT_EQ(choose.GetValueAsString(), "Auswahleigenschaft");
}

TEST_F(TableTest, TableRowsAndChooseListsRoundTripThroughTheListStream) {
  TUniversalList list;
  TUniversalObject* typ = list.NewItem(-1, 0, 1, "Typ");
  auto* table = static_cast<TPr_Table*>(typ->PreparePropertyList()->NewItem(5, "Tab", K::pkTable));
  table->HeaderRow().NewItem(1, "Name", K::pkText);
  table->HeaderRow().NewItem(2, "Wahl", K::pkChoose);
  table->SetColSortIndex(1, -1);
  table->SetViewHeight(120);
  auto* choose = static_cast<TPr_Choose*>(typ->Props()->NewItem(6, "Auswahl", K::pkChoose));
  choose->SetChooseObjectID(-1);
  choose->DefaultValueIDList().NewItem(4);
  choose->DefaultValueIDList().NewItem(6);
  // The rows are created with the table definition as their source, since NewRow_WithDefaultValues
  // needs its columns to make the cells.
  auto* rowsShort = static_cast<TPr_Table_Short*>(typ->PreparePropertyListShort()->NewItem(table, K::pkTable));
  TRowPropertyList_Short* row = rowsShort->NewRow_WithDefaultValues(-1);
  static_cast<TPr_Text_Short*>(row->Get(0))->SetValue_Text("Zeile");
  static_cast<TPr_Choose_Short*>(row->Get(1))->SetValueID(-2);
  // ID -1 already belongs to the first row, so this one becomes -2, which is checked again after
  // loading.
  rowsShort->NewRow(true, -1)->SetRowHeight(30);
  // This copies the default IDs 4 and 6 from the choose definition, and the last check of the test
  // expects them in the loaded value.
  typ->ShortProps()->NewItem(choose, K::pkChoose)->SetStandardValue();

  core::TMemoryStream first;
  ASSERT_TRUE(list.SaveTo_ExternMemoryStream(first, false, "", 0)) << LastText();
  TUniversalList back;
  ASSERT_EQ(back.LoadFrom_OleVariant(first.Bytes(), ""), 0) << LastText();
  core::TMemoryStream second;
  ASSERT_TRUE(back.SaveTo_ExternMemoryStream(second, false, "", 0));
  // Saving the loaded list again must give the same bytes. This catches a field that is lost or
  // altered in loading even where no separate check follows.
  EXPECT_EQ(ToHex(second.Bytes()), ToHex(first.Bytes()));

  const TUniversalObject* o = back[0];
  const auto* t = dynamic_cast<const TPr_Table*>(o->Props()->Get(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ColCount(), 2);
  EXPECT_EQ(t->GetColSortIndex(1), -1);
  EXPECT_EQ(t->ViewHeight(), 120);
  const auto* c = dynamic_cast<const TPr_Choose*>(o->Props()->Get(1));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ChooseObjectID(), -1);
  EXPECT_EQ(c->DefaultValueIDList().Items(), (std::vector<std::int32_t>{4, 6}));
  // The stream carries the ID of the choice object but not the pointer. The reference stays null
  // until UpdateComboItems looks the object up.
  EXPECT_EQ(c->ChooseObjectRef(), nullptr);
  const auto* r = dynamic_cast<const TPr_Table_Short*>(o->ShortProps()->Get(0));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->RowCount(), 2);
  EXPECT_EQ(static_cast<TPr_Text_Short*>(r->GetCell(0, 0))->Value_Text(), "Zeile");
  EXPECT_EQ(static_cast<TPr_Choose_Short*>(r->GetCell(0, 1))->ValueID(), -2);
  EXPECT_EQ(r->GetRow(1)->RowID(), -2);
  EXPECT_EQ(r->GetRowHeight(1), 30);
  const auto* cs = dynamic_cast<const TPr_Choose_Short*>(o->ShortProps()->Get(1));
  ASSERT_NE(cs, nullptr);
  EXPECT_EQ(cs->ValueIDList().Items(), (std::vector<std::int32_t>{4, 6}));
}

TEST_F(TableTest, CountsValuesAndFillsComboItems) {
  Build({{true, 1}, {false, 2}, {true, 2}});
  TPr_LongInt_Short two{nullptr, nullptr, K::pkLongInt};
  two.SetValue_LongInt(2);
  // Here the 1 is the column's index, so column B, whereas RowSortByCol takes an ID. The values
  // are 1, 2, 2, hence two matches.
  EXPECT_EQ(rows.CountOfExistingValues(1, &two), 2);
  TPr_Double_Short twoReal{nullptr, nullptr, K::pkDouble};
  twoReal.SetValue_Double(2.0);
  EXPECT_EQ(rows.CountOfExistingValues(1, &twoReal), 0) << "integers and reals are different families";

  // The list already holds an entry: the answer counts it.
  TStrings items{{"alt", nullptr}};
  const auto text = [](const TPropertyObject_Short* p) { return p->GetValueAsString(); };
  // The answer is the position in items of the row with ID -2. "alt" stands at 0 and the three
  // rows follow at 1 to 3, so the second row is at 2. The old entry is kept, and an unknown row ID
  // such as 99 gives -1.
  EXPECT_EQ(rows.UpdateColComboItems(items, -2, text), 2);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2].Object, rows.GetRow(1));
  EXPECT_EQ(rows.UpdateColComboItems(items, 99, text), -1);
  // RemoveRow answers the index the row had; null gives -1 and removes nothing, so two of three
  // rows remain.
  EXPECT_EQ(rows.RemoveRow(rows.GetRow(0)), 0);
  EXPECT_EQ(rows.RemoveRow(nullptr), -1);
  EXPECT_EQ(rows.RowCount(), 2);
}

TEST_F(TableTest, ChooseFillsItemsFromTheTableOfTheChoiceObject) {
  TUniversalList list;
  TUniversalObject* holder = list.NewItem(-1, 0, 1, "Auswahl");
  // The target sits in the child list of another object, so finding ID -5 requires a search below
  // the top level.
  TUniversalObject* target = holder->PrepareChildList()->NewItem(-5, 0, 2, "Tabelle");
  def.HeaderRow().NewItem(1, "Name", K::pkText);
  auto* table = static_cast<TPr_Table_Short*>(target->PreparePropertyListShort()->NewItem(&def, K::pkTable));
  static_cast<TPr_Text_Short*>(table->NewRow_WithDefaultValues(-1)->Get(0))->SetValue_Text("eins");
  static_cast<TPr_Text_Short*>(table->NewRow_WithDefaultValues(-1)->Get(0))->SetValue_Text("zwei");
  TPr_Choose choose{3, "Wahl", nullptr};
  const auto text = [](const TPropertyObject_Short* p) { return p->GetValueAsString(); };
  TStrings items{{"alt", nullptr}};
  EXPECT_EQ(choose.UpdateComboItems(&items, &list, -2, text), -1) << "ChooseObjectID 0";
  // Unlike UpdateColComboItems, this call empties the list first, even when there is no choice
  // object and the answer is -1.
  EXPECT_TRUE(items.empty());
  choose.SetChooseObjectID(-5);
  // The rows got the IDs -1 and -2, so -2 is "zwei" at position 1. The object found is remembered
  // as the reference.
  EXPECT_EQ(choose.UpdateComboItems(&items, &list, -2, text), 1);
  EXPECT_EQ(choose.ChooseObjectRef(), target);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].Text, "zwei");
  choose.SetChooseObjectID(-77);
  // No object has the ID -77: the entries of the previous call are removed and the user gets a
  // message.
  EXPECT_EQ(choose.UpdateComboItems(&items, &list, -2, text), -1);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(LastText(), "Die Verknüpfung zu der gewünschten Auswahleigenschaft wurde nicht gefunden!");
}

TEST_F(TableTest, EveryCutOfATableStreamFailsWithTheListEmpty) {
  TUniversalList list;
  TUniversalObject* o = list.NewItem(-1, 0, 1, "T");
  def.HeaderRow().NewItem(1, "A", K::pkBoolean);
  auto* table = static_cast<TPr_Table*>(o->PreparePropertyList()->NewItem(5, "Tab", K::pkTable));
  table->Assign(def);
  auto* t = static_cast<TPr_Table_Short*>(o->PreparePropertyListShort()->NewItem(table, K::pkTable));
  t->NewRow_WithDefaultValues(-1);
  t->NewRow_WithDefaultValues(-1);
  core::TMemoryStream s;
  ASSERT_TRUE(list.SaveTo_ExternMemoryStream(s, false, "", 0));
  const auto bytes = s.Bytes();
  // Each prefix of the stream is loaded into a fresh list, beginning with no bytes at all. For a
  // stream of 100 bytes the cuts run from 0 to 93. Every one must be refused and leave no partly
  // read objects behind.
  for (std::size_t cut = 0; cut + 6 < bytes.size(); ++cut) {  // the last bytes are trimmable zeros
    TUniversalList back;
    EXPECT_NE(back.LoadFrom_OleVariant(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), ""), 0)
        << cut;
    EXPECT_EQ(back.Count(), 0) << cut;
  }
}

}  // namespace
}  // namespace cad::object
