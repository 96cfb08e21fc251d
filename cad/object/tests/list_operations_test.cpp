// Operations of the property lists over their choose, table, graphic-link, error, image and
// stream properties, and the object and tree searches built on them.

#include <algorithm>

#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::ObjectModelTest;
using testing::ToHex;

std::vector<std::int32_t> IDs(const TIntegerList& aList) { return aList.Items(); }

TPr_Choose* NewChoose(TPropertyList& aList, std::int32_t aID, std::int32_t aChooseObjectID,
                      std::initializer_list<std::int32_t> aDefaults = {}) {
  auto* c = static_cast<TPr_Choose*>(aList.NewItem(aID, "Wahl" + std::to_string(aID), K::pkChoose));
  c->SetChooseObjectID(aChooseObjectID);
  for (std::int32_t d : aDefaults) c->DefaultValueIDList().NewItem(d);
  c->ResetStatus();
  return c;
}

class ListOperationsTest : public ObjectModelTest {};

TEST_F(ListOperationsTest, ChoosePropertiesAreFoundInTheListAndInTableHeaders) {
  TPropertyList props(nullptr);
  NewChoose(props, 1, 5);
  auto* t1 = static_cast<TPr_Table*>(props.NewItem(2, "T1", K::pkTable));
  auto* t2 = static_cast<TPr_Table*>(props.NewItem(3, "T2", K::pkTable));
  NewChoose(t1->HeaderRow(), 10, 6);
  TPr_Choose* col2 = NewChoose(t2->HeaderRow(), 11, 6);
  EXPECT_EQ(props.SearchPropertyByChooseID(5), props.Get(0));
  EXPECT_EQ(props.SearchPropertyByChooseID(6), nullptr) << "header rows are not searched here";
  TPropertyObject* col = nullptr;
  EXPECT_EQ(props.SearchPropertyTableByChooseID(6, col), t2) << "the last table with such a column";
  EXPECT_EQ(col, col2);
  EXPECT_EQ(props.SearchPropertyTableByChooseID(5, col), nullptr);
  EXPECT_EQ(col, nullptr);
}

TEST_F(ListOperationsTest, FullListReplacementsReachIntoHeaderRows) {
  TPropertyList props(nullptr);
  TPr_Choose* own = NewChoose(props, -1, 5, {-1, 3, -1});
  TPr_Choose* saved = NewChoose(props, 4, 5, {-1});
  TPr_Choose* other = NewChoose(props, -2, 8, {-1});
  auto* table = static_cast<TPr_Table*>(props.NewItem(2, "T", K::pkTable));
  TPr_Choose* col = NewChoose(table->HeaderRow(), -3, 5, {-1});

  // Row IDs: only choice object 5, only local properties, status by the flag.
  EXPECT_TRUE(props.FindAndReplace_ChooseRowIDValues(5, 99, -1, 7, false, true));
  EXPECT_EQ(IDs(own->DefaultValueIDList()), (std::vector<std::int32_t>{7, 3, 7}));
  EXPECT_FALSE(own->Status_Changed());
  EXPECT_EQ(IDs(saved->DefaultValueIDList()), (std::vector<std::int32_t>{-1})) << "server-saved: left alone";
  EXPECT_EQ(IDs(other->DefaultValueIDList()), (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(IDs(col->DefaultValueIDList()), (std::vector<std::int32_t>{7}));
  EXPECT_FALSE(props.FindAndReplace_ChooseRowIDValues(5, 99, -1, 7, true, true)) << "nothing left to change";
  EXPECT_TRUE(props.FindAndReplace_ChooseRowIDValues(5, 99, -1, 8, true, false));
  EXPECT_EQ(IDs(saved->DefaultValueIDList()), (std::vector<std::int32_t>{8}));
  EXPECT_TRUE(saved->Status_Changed());

  // Choice objects, in the list and in the header row.
  EXPECT_TRUE(props.FindAndReplace_ChooseID(5, 50, true));
  EXPECT_EQ(own->ChooseObjectID(), 50);
  EXPECT_EQ(col->ChooseObjectID(), 50);
  EXPECT_EQ(other->ChooseObjectID(), 8);
  EXPECT_TRUE(col->Status_Changed());

  // Unit definitions of a numeric column.
  auto* len = static_cast<TPr_Double*>(table->HeaderRow().NewItem(-4, "L", K::pkDouble));
  len->SetUnitDefID(-6);
  EXPECT_TRUE(props.FindAndReplace_UnitDefID(-6, 12, true, true));
  EXPECT_EQ(len->UnitDefID(), 12);
}

/// A type list with type 50: a choose definition (10, choice object 5) and a table definition
/// (11) whose column 20 chooses from object 5 as well.
struct TChooseTree {
  TUniversalList types;
  TUniversalList objects;
  TUniversalObject* type = nullptr;
  TUniversalObject* object = nullptr;
  TPr_Table* tableDef = nullptr;

  TChooseTree() {
    type = types.NewItem(1, 0, 50, "Typ");
    NewChoose(*type->PreparePropertyList(), 10, 5);
    tableDef = static_cast<TPr_Table*>(type->Props()->NewItem(11, "Tabelle", K::pkTable));
    NewChoose(tableDef->HeaderRow(), 20, 5);
    object = objects.NewItem(-1, 0, 50, "Objekt");
  }
};

TEST_F(ListOperationsTest, ShortChooseRowIDsAreReboundFirstAndPassIntoTableRows) {
  TChooseTree tree;
  TPropertyList_Short* shorts = tree.object->PreparePropertyListShort();
  // An orphan value without definition, then an unbound choice [-1, 4], then a bound table.
  shorts->NewItem(nullptr, K::pkLongInt)->SetID(99);
  auto* choice = static_cast<TPr_Choose_Short*>(shorts->NewItem(nullptr, K::pkChoose));
  choice->SetID(10);
  choice->ValueIDList().NewItem(-1);
  choice->ValueIDList().NewItem(4);
  choice->ResetStatus();
  auto* table = static_cast<TPr_Table_Short*>(shorts->NewItem(tree.tableDef, K::pkTable));
  table->SetID(11);
  TRowPropertyList_Short* row = table->NewRow_WithDefaultValues(-1);
  auto* cell = static_cast<TPr_Choose_Short*>(row->Get(0));
  cell->SetValueID(-1);

  UniList_MessageHook = [this](const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int) {
    Messages.push_back({aText, aType, aButtons});
    return int(mrYes);
  };
  EXPECT_TRUE(shorts->FindAndReplace_ChooseRowIDValues(5, 11, -1, 7, false, &tree.types, false));
  // The orphan was deleted by the re-binding; the choice that followed it is still changed.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(shorts->Count(), 2);
  EXPECT_EQ(choice->SourceProperty(), tree.type->Props()->Get(0));
  EXPECT_EQ(IDs(choice->ValueIDList()), (std::vector<std::int32_t>{7, 4}));
  EXPECT_FALSE(choice->Status_Changed());
  EXPECT_EQ(IDs(cell->ValueIDList()), (std::vector<std::int32_t>{7}));

  // Values with server IDs (10, and the column's 20) stay with the restriction; another choice
  // object is no match.
  EXPECT_FALSE(shorts->FindAndReplace_ChooseRowIDValues(5, 11, 4, 9, true, &tree.types, true));
  EXPECT_FALSE(shorts->FindAndReplace_ChooseRowIDValues(6, 11, 4, 9, true, &tree.types, false));
  EXPECT_TRUE(shorts->FindAndReplace_ChooseRowIDValues(5, 11, 4, 9, true, &tree.types, false));
  EXPECT_EQ(IDs(choice->ValueIDList()), (std::vector<std::int32_t>{7, 9}));
  EXPECT_TRUE(choice->Status_Changed());
}

TEST_F(ListOperationsTest, ARowCellWithoutDefinitionIsNeverReboundFromInsideItsTable) {
  TChooseTree tree;
  TPropertyList_Short* shorts = tree.object->PreparePropertyListShort();
  auto* table = static_cast<TPr_Table_Short*>(shorts->NewItem(tree.tableDef, K::pkTable));
  table->SetID(11);
  TRowPropertyList_Short* row = table->NewRow_WithDefaultValues(-1);
  row->Get(0)->SetSourceProperty(nullptr);
  static_cast<TPr_Choose_Short*>(row->Get(0))->SetValueID(-1);
  // Called on the row itself: nothing is bound and nothing changes.
  EXPECT_FALSE(row->FindAndReplace_ChooseRowIDValues(5, 11, -1, 7, true, &tree.types, false));
  EXPECT_EQ(row->Get(0)->SourceProperty(), nullptr);
  // Through the object's list the table is re-bound first, then its rows are walked.
  EXPECT_TRUE(shorts->FindAndReplace_ChooseRowIDValues(5, 11, -1, 7, true, &tree.types, false));
  EXPECT_EQ(static_cast<TPr_Choose_Short*>(row->Get(0))->ValueID(), 7);
}

TEST_F(ListOperationsTest, GraphicLinksOfTheFullList) {
  TPropertyList props(nullptr);
  auto* a = static_cast<TPr_GraphicLink*>(props.NewCADConstruction(100, 1));
  auto* b = static_cast<TPr_GraphicLink*>(props.NewCADConstruction(200, 2));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->ID(), -1);
  EXPECT_EQ(b->ID(), -2);
  EXPECT_EQ(a->Name(), "");
  b->ConstructionIDList().NewItem(201);
  EXPECT_EQ(props.CountOfAllCADConstructions(), 2);
  EXPECT_EQ(props.FindFirstCADConstruction(), a);
  EXPECT_EQ(props.SearchConstruction(201, 2), b);
  EXPECT_EQ(props.SearchConstruction(201, 1), nullptr) << "another drawing";
  TIntegerList wanted;
  wanted.NewItem(200);
  EXPECT_EQ(props.SearchConstructionByList(&wanted, 2), nullptr) << "the lists must be equal";
  wanted.NewItem(201);
  EXPECT_EQ(props.SearchConstructionByList(&wanted, 2), b);
  EXPECT_EQ(props.SearchConstructionByList(nullptr, 2), nullptr);

  TPropertyList_Short assigned(nullptr);
  EXPECT_EQ(props.FindFirstUnAssignedCADConstruction(nullptr), nullptr);
  assigned.NewItem(a, K::pkGraphicLink)->SetID(-1);
  EXPECT_EQ(props.FindFirstUnAssignedCADConstruction(&assigned), b);

  // Replacements touch only links still new locally when restricted.
  a->SetGraphicTyp(3);
  b->SetGraphicTyp(3);
  b->SetZeichnungsID(1);
  b->SetStatus_New(false);
  EXPECT_TRUE(props.FindAndReplace_GraphicLink_ID(3, 1, 9, true, true));
  EXPECT_EQ(a->ZeichnungsID(), 9);
  EXPECT_EQ(b->ZeichnungsID(), 1);
  EXPECT_FALSE(props.FindAndReplace_GraphicLink_ID(4, 1, 9, true, false)) << "another graphic type";
  EXPECT_TRUE(props.FindAndReplace_ConstructionIDs(1, 201, 301, true, false));
  EXPECT_EQ(IDs(b->ConstructionIDList()), (std::vector<std::int32_t>{200, 301}));
}

TEST_F(ListOperationsTest, ShortGraphicLinksSortByPriorityAndKeepTheOrderOfEqualOnes) {
  TPropertyList_Short shorts(nullptr);
  const std::uint8_t priorities[] = {3, 1, 3, 2};
  std::vector<TPr_GraphicLink_Short*> links;
  for (std::uint8_t prio : priorities) {
    auto* l = static_cast<TPr_GraphicLink_Short*>(shorts.NewItem(nullptr, K::pkGraphicLink));
    l->SetPriority(prio);
    l->SetGraphicTyp(prio == 3 ? 7 : 0);
    l->SetZeichnungsID(prio);
    l->SetConstructionID(10 * prio + int(links.size()));
    links.push_back(l);
  }
  shorts.NewItem(nullptr, K::pkLongInt);
  std::vector<TPr_GraphicLink_Short*> sorted{links[0]};
  EXPECT_EQ(shorts.GetSortedCADConstructionList(nullptr), -1);
  EXPECT_EQ(shorts.GetSortedCADConstructionList(&sorted), 4);
  EXPECT_EQ(sorted, (std::vector<TPr_GraphicLink_Short*>{links[1], links[3], links[0], links[2]}));
  EXPECT_EQ(shorts.CADConstructionCount(0), 4);
  EXPECT_EQ(shorts.CADConstructionCount(7), 2);
  EXPECT_EQ(shorts.GetFirstGraphicLink(3), links[0]);
  EXPECT_EQ(shorts.SearchConstruction(32, 3), links[2]);
  EXPECT_EQ(shorts.SearchConstruction(32, 2), nullptr);

  for (auto* l : links) l->SetLinkPropertyPageID(l == links[1] ? 5 : 0);
  for (auto* l : links) l->ResetStatus();
  EXPECT_TRUE(shorts.FindAndReplace_GraphicLinkPropertyPageID(5, 6, false));
  EXPECT_EQ(links[1]->LinkPropertyPageID(), 6);
  EXPECT_FALSE(links[1]->Status_Changed());
  EXPECT_TRUE(shorts.FindAndReplace_ConstructionIDs(3, 30, 31, true, false));
  EXPECT_EQ(links[0]->ConstructionID(), 31);
}

TEST_F(ListOperationsTest, ObjectsFindTheirConstructionsAndErrors) {
  TUniversalList list;
  TUniversalObject* parent = list.NewItem(-1, 0, 1, "P");
  TUniversalObject* child = parent->PrepareChildList()->NewItem(-2, 0, 1, "C");
  TUniversalObject* grandchild = child->PrepareChildList()->NewItem(-3, 0, 1, "G");
  auto* shortLink = static_cast<TPr_GraphicLink_Short*>(
      parent->PreparePropertyListShort()->NewItem(nullptr, K::pkGraphicLink));
  EXPECT_EQ(grandchild->GetPrevObject_WithGraphicLink(), nullptr) << "a link without construction";
  shortLink->SetConstructionID(5);
  shortLink->SetZeichnungsID(1);
  EXPECT_EQ(grandchild->GetPrevObject_WithGraphicLink(), parent);
  EXPECT_EQ(parent->SearchConstruction(5, 1), shortLink);
  auto* fullLink = static_cast<TPr_GraphicLink*>(parent->PreparePropertyList()->NewCADConstruction(5, 1));
  EXPECT_EQ(parent->SearchConstruction(5, 1), fullLink) << "the full list comes first";
  EXPECT_EQ(parent->SearchFirstCADConstruction(), fullLink);
  child->PreparePropertyList()->NewCADConstruction(8, 2);
  EXPECT_EQ(list.SearchObjectByConstruction(8, 2, false), child);
  EXPECT_EQ(list.SearchObjectByConstruction(8, 2, true), nullptr);
  TIntegerList constructions;
  constructions.NewItem(5);
  EXPECT_EQ(parent->SearchConstructionByList(&constructions, 1), fullLink);

  // Errors: a new one has ID 999 and the kind's name; the lookup falls back to the first.
  EXPECT_EQ(grandchild->GetError(1, 1, true), nullptr);
  TPropertyList& props = *child->Props();
  auto* e1 = static_cast<TPr_Error*>(props.NewError(17, 2, "Prüfung", 3, 4, "kurz", "lang"));
  auto* e2 = static_cast<TPr_Error*>(props.NewError(18, 1, "", 5, 6, "", ""));
  ASSERT_TRUE(e1 && e2);
  EXPECT_EQ(e1->ID(), 999);
  EXPECT_EQ(e1->Name(), "Fehler");
  EXPECT_EQ(e1->FehlerNummer, 17);
  EXPECT_EQ(e1->Sender, "Prüfung");
  EXPECT_EQ(e1->FehlermeldungErweitert, "lang");
  EXPECT_EQ(props.GetError(5, 6), e2);
  EXPECT_EQ(props.GetError(5, 7), nullptr);
  EXPECT_EQ(props.GetFirstError(), e1);
  EXPECT_EQ(child->GetError(5, 6, false), e2);
  EXPECT_EQ(child->GetError(9, 9, false), e1);
}

TEST_F(ListOperationsTest, ImagesBecomeStreamsInPlaceAndBack) {
  TPropertyList props(nullptr);
  EXPECT_FALSE(props.ConvertPropertyKind_ImagesToStreams());
  props.NewItem(1, "vor", K::pkBoolean);
  auto* image = static_cast<TPr_Image*>(props.NewItem(2, "Bild", K::pkImage));
  props.NewItem(3, "nach", K::pkBoolean);
  const TUniPicture picture{3, {0xFF, 0xD8, 0x01}};
  image->SetValue_Image(&picture);
  image->SetExternFormatID(4);
  image->SetPropSecurityValue(5);
  image->SetPropSortOrder(6);
  image->SetPropServerInfo(TServerInfo::siPrivateNew);
  image->SetLastUpdate(40000.25);
  image->SetUpdateNr(7);
  image->SetPropStatus(8);
  image->SetSourceConditionPropID(1);
  image->ResetStatus();
  image->SetStatus_Deleted(true);  // status 03

  EXPECT_TRUE(props.ConvertPropertyKind_ImagesToStreams());
  ASSERT_EQ(props.Count(), 3);
  auto* stream = dynamic_cast<TPr_Stream*>(props.Get(1));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->ID(), 2);
  EXPECT_EQ(stream->Name(), "Bild");
  // The picture record: block count 3, the bytes, kind 3.
  EXPECT_EQ(ToHex(stream->Value_Stream()->Bytes()), "03 00 00 00 FF D8 01 03");
  EXPECT_EQ(stream->ExternFormatID(), 4);
  EXPECT_EQ(stream->PropSecurityValue(), 5);
  EXPECT_EQ(stream->PropSortOrder(), 6);
  EXPECT_EQ(stream->PropServerInfo(), TServerInfo::siPrivateNew);
  EXPECT_EQ(stream->LastUpdate(), 40000.25);
  EXPECT_EQ(stream->UpdateNr(), 7);
  EXPECT_EQ(stream->PropStatus(), 8u);
  EXPECT_EQ(stream->StatusDef(), 0x03);
  EXPECT_EQ(stream->SourceConditionPropID(), 0) << "not carried over";
  EXPECT_FALSE(props.ConvertPropertyKind_ImagesToStreams());

  EXPECT_TRUE(props.ConvertPropertyKind_StreamsToImages());
  auto* back = dynamic_cast<TPr_Image*>(props.Get(1));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->Value_Image(), nullptr);
  EXPECT_EQ(*back->Value_Image(), picture);
  EXPECT_EQ(back->StatusDef(), 0x03);
  EXPECT_EQ(props.Get(2)->Name(), "nach");
}

}  // namespace
}  // namespace cad::object
