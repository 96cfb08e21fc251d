/*
 * Reads base materials, their strengths and the factors that each anchor has per strength. The
 * strength mapper groups its objects by base material while its rows are filled, and the material
 * mapper picks up the finished group when it fills its own row, so strengths must be loaded before
 * materials. Factors per anchor come from a link table in a second step, which finds the strengths
 * by ID. The lists refer to objects that the mappers loaded, so they have to be emptied before
 * those objects are replaced.
 */
#include "db/base_material_mappers.h"

#include "db/link_utils.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

// Entries are copied one for one, so a strength that occurs twice in the anchor's entries also
// occurs twice in the result.
model::IDBBaseMaterialStrengthList TBaseMaterialStrengthInfoList::GetBaseMaterialStrengthList() const {
  auto list = std::make_shared<TDBBaseMaterialStrengthList>();
  for (const auto& info : *this) list->Add(info.FBaseMaterialStrength);
  return list;
}

// ---- TBaseMaterialStrengthMapper ---------------------------------------------------------------

TBaseMaterialStrengthMapper::TBaseMaterialStrengthMapper(TDuebelDB& aDB)
    : TGenericMapper(std::make_shared<TDBBaseMaterialStrengthList>(), aDB,
                     TBaseMaterial_StrengthDBFields::GetTableName(), "ID", "",
                     TBaseMaterial_StrengthDBFields::GetIDFieldName(),
                     {{"BaseMaterial_Strength", "StrengthClass_ID", "StrengthClass", "StrengthClassID"}}) {}

// The map has to be emptied before the inherited load and not after it, because FillItem fills it
// during that load.
void TBaseMaterialStrengthMapper::LoadFromDB() {
  // The per-material lists refer to the objects that the load replaces.
  FMaterialID_ItemMap.clear();
  TGenericMapper::LoadFromDB();
}

void TBaseMaterialStrengthMapper::Clear() {
  FMaterialID_ItemMap.clear();
  TGenericMapper::Clear();
}

// Adds the strength classes to the inherited check, since FillItem converts StrengthClassValue to
// that enumeration.
void TBaseMaterialStrengthMapper::CheckEnumerations() {
  TGenericMapper::CheckEnumerations();
  CheckEnumeration<TMemberStrengthClassType>("StrengthClassValue", "StrengthClassName",
                                             TStrengthClassDBFields::GetTableName());
}

std::int32_t TBaseMaterialStrengthMapper::FillItem(TDBBaseMaterialStrength& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetBaseMaterial_ID(aQuery.FieldByName("BaseMaterial_ID").AsInteger());
  aItem.SetStrengthClass(FieldAsEnum<TMemberStrengthClassType>(aQuery.FieldByName("StrengthClassValue")));
  aItem.SetDensity(aQuery.FieldByName("Density").AsFloat());
  // The map key here is the base material ID, not an anchor ID as the helper's name suggests.
  // BaseMaterial_ID must therefore be set on the item before this line.
  ListOfAnchor(FMaterialID_ItemMap, aItem.BaseMaterial_ID()).Add(&aItem);
  FList->Add(&aItem);
  return key;
}

// Leaves FMaterialID_ItemMap alone: FillItem builds it from the strength rows, and LoadZuordnungen
// would not bring it back.
void TBaseMaterialStrengthMapper::ClearZuordnungen() { FDuebelID_ItemMap.clear(); }

void TBaseMaterialStrengthMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // Older databases have no kb factors: they are 0 then.
  TLiteQuery& probe = FDB->GetQuery("select * from Duebel_BaseMaterial_Strength");
  probe.Execute();
  // The kb column stands for all four kb columns: when it is present, the longer SELECT names the
  // other three as well.
  const bool withKb = probe.FindField("kb") != nullptr;
  probe.Close();
  ForEachRow(*FDB,
             withKb ? "SELECT Duebel_ID,BaseMaterial_Strength_ID,PsiValue ,kb ,kb_seis ,kb_100Y ,kb_seis_100Y FROM "
                      "Duebel_BaseMaterial_Strength"
                    : "SELECT Duebel_ID,BaseMaterial_Strength_ID,PsiValue FROM Duebel_BaseMaterial_Strength",
             [&](TLiteQuery& q) {
               TDBBaseMaterialStrength* strength = GetItem(q.Fields(1).AsInteger());
               // A link to a strength that is not loaded is dropped, so no entry in the anchor
               // lists has a null strength.
               if (!strength) return;
               TBaseMaterialStrengthInfo info;
               info.FBaseMaterialStrength = strength;
               info.FPsiValue = q.Fields(2).AsFloat();
               // Fields 3 to 6 exist only in the longer SELECT. Without them the factors keep the
               // 0.0 of the struct.
               if (withKb) {
                 info.FKbValue = q.Fields(3).AsFloat();
                 info.FKb_SeisValue = q.Fields(4).AsFloat();
                 info.FKb_100YValue = q.Fields(5).AsFloat();
                 info.FKb_Seis_100YValue = q.Fields(6).AsFloat();
               }
               // One entry per row: rows (7, 3, 1.2) and (7, 4, 1.4) give anchor 7 two entries,
               // strength 3 with psi 1.2 and strength 4 with psi 1.4.
               ListOfAnchor(FDuebelID_ItemMap, q.Fields(0).AsInteger()).push_back(info);
             });
}

// Callers can iterate the result without a null test. For an anchor with entries it is the
// mapper's own list, so changing it changes what later calls return.
IBaseMaterialStrengthInfoList TBaseMaterialStrengthMapper::GetDuebelMaterialStrenghList(std::int32_t aDuebelID) const {
  auto it = FDuebelID_ItemMap.find(aDuebelID);
  return it == FDuebelID_ItemMap.end() ? std::make_shared<TBaseMaterialStrengthInfoList>() : it->second;
}

model::IDBBaseMaterialStrengthList TBaseMaterialStrengthMapper::GetMaterialStrenghList(std::int32_t aMaterialID) const {
  auto it = FMaterialID_ItemMap.find(aMaterialID);
  return it == FMaterialID_ItemMap.end() ? nullptr : it->second;
}

// ---- TBaseMaterialMapper -----------------------------------------------------------------------

TBaseMaterialMapper::TBaseMaterialMapper(TDuebelDB& aDB, TBildMapper& aBildmapper,
                                         TBaseMaterialStrengthMapper& aBaseMaterialStrengthMapper,
                                         TVerankerungsgrundMaterialMapper& aVerankerungsgrundMaterialMapper,
                                         TVerankerungsgrundTypMapper& aVerankerungsgrundTypMapper,
                                         TMaterialTypeMapper& aMaterialTypeMapper)
    : TGenericMapper(std::make_shared<TDBBaseMaterialList>(), aDB, TBaseMaterialDBFields::GetTableName(), "ID", "",
                     TBaseMaterialDBFields::GetIDFieldName(), {}),
      FBaseMaterialStrengthMapper(&aBaseMaterialStrengthMapper), FBildmapper(&aBildmapper),
      FVerankerungsgrundMaterialMapper(&aVerankerungsgrundMaterialMapper),
      FVerankerungsgrundTypMapper(&aVerankerungsgrundTypMapper), FMaterialTypeMapper(&aMaterialTypeMapper) {}

void TBaseMaterialMapper::CheckEnumerations() {
  TGenericMapper::CheckEnumerations();
  CheckEnumeration<TMemberMaterialType>("MaterialTypeValue", "MaterialTypeName",
                                        TMaterialTypeDBFields::GetTableName());
}

std::int32_t TBaseMaterialMapper::FillItem(TDBBaseMaterial& aItem, TLiteQuery& aQuery) {
  // Each of the three codes is resolved in two steps, from the ID to the lookup item and from its
  // Value to the enumeration, so the lookup mappers must be loaded first.
  aItem.SetMaterialType(ValueAsEnum<TMemberMaterialType>(
      RequireItem(*FMaterialTypeMapper, aQuery.FieldByName("MaterialType_ID")).Value(), "MaterialType"));
  aItem.SetVerankerungsgrundMaterial(ValueAsEnum<TVerankerungsgrundMaterialType>(
      RequireItem(*FVerankerungsgrundMaterialMapper, aQuery.FieldByName("VerankerungsgrundMaterial_ID")).Value(),
      "VerankerungsgrundMaterial"));
  aItem.SetVerankerungsgrundFormat(ValueAsEnum<TVerankerungsgrundFormatType>(
      RequireItem(*FVerankerungsgrundTypMapper, aQuery.FieldByName("VerankerungsgrundTyp_ID")).Value(),
      "VerankerungsgrundTyp"));
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetResID(aQuery.FieldByName("ResID").AsInteger());
  aItem.SetStandard(aQuery.FieldByName("Standard").AsString());
  aItem.SetBrickLength(aQuery.FieldByName("BrickLength").AsFloat());
  aItem.SetBrickWidth(aQuery.FieldByName("BrickWidth").AsFloat());
  aItem.SetBrickHeight(aQuery.FieldByName("BrickHeight").AsFloat());
  aItem.SetStandardStossfugenBreite(aQuery.FieldByName("StandardStossfugenBreite").AsFloat());
  aItem.SetIsBrickSizeMinimum(aQuery.FieldByName("IsBrickSizeMinimum").AsBoolean());
  aItem.SetIsStrengthAndDensityMinimum(aQuery.FieldByName("IsStrengthAndDensityMinimum").AsBoolean());
  aItem.SetIsOnlyStretcherBond(aQuery.FieldByName("IsOnlyStretcherBond").AsBoolean());
  if (TLiteField* f = aQuery.FindField("Format")) aItem.SetFormat(f->AsString());
  if (TLiteField* f = aQuery.FindField("Hersteller")) aItem.SetHersteller(f->AsString());
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  // Comes after the inherited FillItem because it needs the item's ID. A material without
  // strengths, or one filled before the strengths are loaded, gets nullptr here and not an empty
  // list.
  aItem.SetStrengths(FBaseMaterialStrengthMapper->GetMaterialStrenghList(aItem.ID()));
  FList->Add(&aItem);
  return key;
}

// Only the pictures come from a link table. The strengths are set in FillItem and stay.
void TBaseMaterialMapper::ClearZuordnungen() {
  for (TDBBaseMaterial* material : *FList) material->Bilder()->Clear();
}

void TBaseMaterialMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // The 1 is the position of the material's ID in the SELECT: row (5, 12) adds picture 5 to
  // material 12.
  LinkRows(
      *FDB, "SELECT Picture_ID,BaseMaterial_ID FROM " + TBaseMaterial_PictureDBFields::GetTableName(), 1,
      [&](std::int32_t id) { return GetItem(id); }, [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TDBBaseMaterial& material, TBild& bild) { material.AddBild(&bild); });
}

}  // namespace db
