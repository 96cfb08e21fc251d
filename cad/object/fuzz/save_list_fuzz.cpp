// libFuzzer target: a server answer applied to a save list. The answer is either the sent list
// with its server-info codes and IDs taken from the input (every object, property, column,
// short value, row and cell), or any bytes loaded through the list stream. The update, the ID
// carry-over and the filters must never crash, leak or touch a freed item, with and without
// DeleteValuesDirectly. Built only with clang (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/save_list.h"

namespace {

using namespace cad::object;
using K = TPropertyKind;

/// Input bytes handed out one by one (0 after the end).
struct TBytes {
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t Pos = 0;
  std::uint8_t Next() { return Pos < Size ? Data[Pos++] : 0; }
  std::int32_t NextID() { return static_cast<std::int8_t>(Next()); }
};

/// Two levels of objects, each with a double, a table with two columns, a short value and a
/// short table with two rows.
void BuildWorkingTree(TUniversalList& aWork) {
  for (int i = 0; i < 3; ++i) {
    TUniversalObject* o = aWork.NewItem(-1 - i, 0, 7, "O");
    o->PreparePropertyList()->NewItem(-10, "L", K::pkDouble);
    auto* def = static_cast<TPr_Table*>(o->Props()->NewItem(-11, "T", K::pkTable));
    def->HeaderRow().NewItem(-12, "A", K::pkLongInt);
    def->HeaderRow().NewItem(-13, "B", K::pkLongInt);
    o->PreparePropertyListShort()->NewItem(nullptr, K::pkLongInt)->SetID(-10);
    auto* rows = static_cast<TPr_Table_Short*>(o->ShortProps()->NewItem(def, K::pkTable));
    rows->SetID(-11);
    rows->NewRow_WithDefaultValues(-1);
    rows->NewRow_WithDefaultValues(-1);
    TUniversalObject* child = o->PrepareChildList()->NewItem(-20 - i, 0, 8, "C");
    child->SetParentID(o->ID());
    if (i == 1) o->SetStatus_Deleted(true);
  }
}

void Code(TCustomPropertyObject& aItem, TBytes& aIn) {
  aItem.SetPropServerInfo(static_cast<TServerInfo>(aIn.Next() % 24));
  aItem.SetID(aIn.NextID());
}

/// Codes and IDs from the input on every item of the answer.
void CodeAnswer(TUniversalList& aAnswer, TBytes& aIn) {
  for (TUniversalObject* o : aAnswer.AllObjects()) {
    o->SetServerInfo(static_cast<TServerInfo>(aIn.Next() % 24));
    o->SetID(aIn.NextID());
    if (o->Props())
      for (const auto& p : *o->Props()) {
        Code(*p, aIn);
        if (auto* t = dynamic_cast<TPr_Table*>(p.get()))
          for (const auto& col : t->HeaderRow()) Code(*col, aIn);
      }
    if (o->ShortProps())
      for (const auto& p : *o->ShortProps()) {
        Code(*p, aIn);
        if (auto* t = dynamic_cast<TPr_Table_Short*>(p.get()))
          for (int r = 0; r < t->RowCount(); ++r) {
            TRowPropertyList_Short* row = t->GetRow(r);
            row->SetPropServerInfo(static_cast<TServerInfo>(aIn.Next() % 24));
            row->SetRowID(aIn.NextID());
            for (const auto& cell : *row) Code(*cell, aIn);
          }
      }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  UniList_ShowErrorMessages = true;
  UniList_ShowIndexErrorMessages = true;
  UniList_ShowValueMessages = true;
  UniList_MessageHook = [](const std::string&, TMsgDlgType, TMsgDlgButtons, int) { return int(mrYes); };
  TBytes in{aData, aSize};
  const std::uint8_t mode = in.Next();

  TUniversalList work;
  BuildWorkingTree(work);
  TUniversalSaveList save;
  save.SaveNewValues = save.SaveDeletedValues = save.SaveNewTableRows = save.SaveDeletedTableRows =
      save.SaveNewTableCols = true;
  if (!work.GetList_With_Changes(save, TSearchTyp::stAllChanging, 0)) return 0;

  TUniversalList answer;
  if (mode & 2) {
    const std::vector<std::uint8_t> rest(aData + in.Pos, aData + aSize);
    if (answer.LoadFrom_OleVariant(rest, "") != 0) return 0;
  } else {
    answer.Assign(&save, false, true, 0, false);
    CodeAnswer(answer, in);
  }
  save.Update_SavedListFromServer(&answer, (mode & 1) != 0, false, (mode & 4) != 0);

  // The records and the working tree stay usable.
  TUniversalList second;
  second.Assign(&work, false, true, 0, false);
  save.Update_SavedObjectIDDefinition(&second);
  save.Update_SavedPropIDDefinition(&second);
  save.Update_SavedRowIDDefinition_ForChooseProps(&second, &work);
  int children = 0;
  save.RemoveObjects_WithNegativeTypID(children);
  save.RemoveShortProperties_WithNegativeID();
  save.RemoveProperties_WithNegativeChooseRows();
  save.RemoveObjects_WithNegativeParentID();
  save.UpdateObjectsToSaveAfterPropRemove();
  return 0;
}
