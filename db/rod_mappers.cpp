/*
 * Loads the anchor rods, their diameters and their links to articles, pictures, product ranges and
 * anchors. The diameters come first: the rod mapper groups the loaded diameters by rod ID and
 * hands them to the rods while their rows are read. FillItem sets an object's own values, and
 * LoadZuordnungen afterwards resolves the link tables through the other mappers' GetItem, so those
 * mappers must hold their items by then. Link rows with an unknown ID are skipped.
 */
#include "db/rod_mappers.h"

#include "db/link_utils.h"
#include "db/mapper_utils.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

// ---- TAnkerstangeDurchmesserMapper -------------------------------------------------------------

TAnkerstangeDurchmesserMapper::TAnkerstangeDurchmesserMapper(TDuebelDB& aDB,
                                                             TDuebelartikelMapper& aDuebelartikelMapper,
                                                             TZubehoerartikelMapper& aZubehoerArtikelMapper)
    : TGenericMapper(std::make_shared<TAnkerstangeDurchmesserList>(), aDB,
                     TAnkerstangeDurchmesserDBFields::GetTableName(), "ID", "",
                     TAnkerstangeDurchmesserDBFields::GetIDFieldName(), {}),
      FDuebelArtikelMapper(&aDuebelartikelMapper), FZubehoerArtikelMapper(&aZubehoerArtikelMapper) {}

// The rod is kept only as its ID here, as the rods are loaded later;
// TAnkerstangenMapper::LoadFromDB uses that ID to collect the diameters of a rod. The item joins
// FList after its columns have been read.
std::int32_t TAnkerstangeDurchmesserMapper::FillItem(TAnkerstangeDurchmesser& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetAnkerstangeID(aQuery.FieldByName("Ankerstange_ID").AsInteger());
  aItem.Setdnom(aQuery.FieldByName("d_nom").AsFloat());
  aItem.SetDurchmesser(aQuery.FieldByName("Durchmesser").AsString());
  aItem.SetKerndurchmesser(aQuery.FieldByName("Kerndurchmesser").AsFloat());
  aItem.SetSpannungsquerschnitt(aQuery.FieldByName("Spannungsquerschnitt").AsFloat());
  aItem.SetNRks(aQuery.FieldByName("NRk_s").AsFloat());
  aItem.SetVRks(aQuery.FieldByName("VRk_s").AsFloat());
  aItem.SetMRks(aQuery.FieldByName("MRk_s").AsFloat());
  FList->Add(&aItem);
  return key;
}

// LoadZuordnungen only adds to these two lists, so the links of an earlier load have to be emptied
// here. The diameters themselves stay.
void TAnkerstangeDurchmesserMapper::ClearZuordnungen() {
  for (auto& [id, durchmesser] : FIDMap) {
    durchmesser->DuebelArtikel()->Clear();
    durchmesser->Zubehoerartikel()->Clear();
  }
}

void TAnkerstangeDurchmesserMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // The rows name anchor articles and accessories alike, both by article ID.
  ForEachRow(*FDB, "SELECT Artikel_ID,AnkerstangeDurchmesser_ID FROM Artikel_AnkerstangeDurchmesser",
             [&](TLiteQuery& q) {
               // Fields are taken by position, so the order in the SELECT must stay: 0 is the
               // article, 1 the diameter. For the row (7, 3), diameter 3 is looked up first, then
               // article 7 in both article mappers.
               TAnkerstangeDurchmesser* durchmesser = GetItem(q.Fields(1).AsInteger());
               if (!durchmesser) return;
               const std::int32_t artikelID = q.Fields(0).AsInteger();
               if (TDuebelArtikel* artikel = FDuebelArtikelMapper->GetItem(artikelID))
                 durchmesser->DuebelArtikel()->Add(artikel);
               // A separate test, not an else: an ID known to both mappers is linked in both
               // lists, and one known to neither adds nothing.
               if (TZubehoerArtikel* zubehoer = FZubehoerArtikelMapper->GetItem(artikelID))
                 durchmesser->AddZubehoerArtikel(zubehoer);
             });
}

// ---- TAnkerstangenMapper -----------------------------------------------------------------------

TAnkerstangenMapper::TAnkerstangenMapper(TDuebelDB& aDB, TGruppeMapper& aGruppeMapper, TBildMapper& aBildmapper,
                                         TAnkerstangeDurchmesserMapper& aAnkerstangeDurchmesserMapper,
                                         TMaterialMapper& aMaterialMapper,
                                         TFestigkeitsklasseMapper& aFestigkeitsklasseMapper,
                                         TProduktpaletteMapper& aProduktpaletteMapper)
    : TGenericMapper(std::make_shared<TAnkerstangeList>(), aDB, TAnkerstangeDBFields::GetTableName(), "ID", "",
                     TAnkerstangeDBFields::GetIDFieldName(), {}),
      FMaterialMapper(&aMaterialMapper), FFestigkeitsklasseMapper(&aFestigkeitsklasseMapper),
      FBildmapper(&aBildmapper), FGruppeMapper(&aGruppeMapper),
      FAnkerstangeDurchmesserMapper(&aAnkerstangeDurchmesserMapper), FProduktpaletteMapper(&aProduktpaletteMapper) {}

// Builds the index that FillItem reads, then runs the base load. The diameter mapper must be
// loaded before this call, or the rods end up without diameters.
void TAnkerstangenMapper::LoadFromDB() {
  // One pass over the diameters instead of one per rod; each rod keeps them in list order.
  FDurchmesserByRod.clear();
  // Diameters with the rod IDs 4, 9, 4 give rod 4 the first and third and rod 9 the second.
  for (TAnkerstangeDurchmesser* d : *FAnkerstangeDurchmesserMapper->ItemList())
    FDurchmesserByRod[d->AnkerstangeID()].push_back(d);
  // The index holds plain pointers to the diameter mapper's items. It is emptied on failure too,
  // so that none of them outlives this load, and the error goes on to the caller.
  try {
    TGenericMapper::LoadFromDB();
  } catch (...) {
    FDurchmesserByRod.clear();
    throw;
  }
  FDurchmesserByRod.clear();
}

std::int32_t TAnkerstangenMapper::FillItem(TAnkerstange& aItem, TLiteQuery& aQuery) {
  // The column holds the ID of a material row; the enum is made from that row's Value, not from
  // the ID. The strength class below works the same way.
  aItem.SetMaterial(ValueAsEnum<TMaterialType>(
      RequireItem(*FMaterialMapper, aQuery.FieldByName("Material_ID")).Value(), "Material.Value"));
  aItem.SetFestigkeitsklasse(ValueAsEnum<TFestigkeitsklasseType>(
      RequireItem(*FFestigkeitsklasseMapper, aQuery.FieldByName("Festigkeitsklasse_ID")).Value(),
      "Festigkeitsklasse.Value"));
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Bezeichnung").AsString());
  // Unlike the material and the strength class, the group is looked up with GetItem, and its
  // result is handed on as it is, null included.
  aItem.SetGruppe(FGruppeMapper->GetItem(aQuery.FieldByName("DuebelGruppe_ID").AsInteger()));
  // Emptied first, so that a rod filled again does not keep its former diameters. A rod without an
  // entry in the index is left with an empty list.
  aItem.Durchmesser()->Clear();
  auto it = FDurchmesserByRod.find(aItem.ID());
  if (it != FDurchmesserByRod.end()) aItem.Durchmesser()->AddRange(it->second);
  FList->Add(&aItem);
  return key;
}

// Undoes what LoadZuordnungen adds, the rod lists by anchor ID included. The diameters of the rods
// are left alone, because FillItem sets them and LoadZuordnungen would not bring them back.
void TAnkerstangenMapper::ClearZuordnungen() {
  FDuebelID_ItemMap.clear();
  for (auto& [id, stange] : FIDMap) {
    stange->Bilder()->Clear();
    stange->Produktpaletten()->Clear();
  }
}

void TAnkerstangenMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // Older databases offer every rod in every range.
  if (TableExists(*FDB, "Ankerstange_Produktpalette"))
    ForEachRow(*FDB, "SELECT * FROM Ankerstange_Produktpalette", [&](TLiteQuery& q) {
      TProduktpalette* palette = FProduktpaletteMapper->GetItem(q.FieldByName("Produktpalette_ID").AsInteger());
      TAnkerstange* stange = GetItem(q.FieldByName("Ankerstange_ID").AsInteger());
      if (palette && stange) stange->Produktpaletten()->Add(palette);
    });
  // Both calls add links without emptying anything first; that is the part of ClearZuordnungen.
  LoadBilder();
  LoadDuebelIDs();
}

void TAnkerstangenMapper::LoadBilder() {
  LinkRows(
      *FDB, "SELECT Bild_ID,Ankerstange_ID FROM Ankerstange_Bild", 1, [&](std::int32_t id) { return GetItem(id); },
      [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TAnkerstange& stange, TBild& bild) { stange.Bilder()->Add(&bild); });
}

// The rows (12, 3) and (12, 8) give anchor 12 a list with the rods 3 and 8.
void TAnkerstangenMapper::LoadDuebelIDs() {
  ForEachRow(*FDB, "SELECT Duebel_ID,Ankerstange_ID FROM Duebel_Ankerstange", [&](TLiteQuery& q) {
    // The rod is checked before ListOfAnchor is called, so a row with an unknown rod does not
    // touch the map.
    if (TAnkerstange* stange = GetItem(q.Fields(1).AsInteger()))
      ListOfAnchor(FDuebelID_ItemMap, q.Fields(0).AsInteger()).Add(stange);
  });
}

}  // namespace db
