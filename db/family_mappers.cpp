/*
 * Loads the anchor families and groups and links them to pictures, product ranges, accessories and
 * document numbers. Both mappers work in two steps: FillItem copies the columns of a row and
 * appends the object to the list, then LoadZuordnungen reads the join tables and connects objects
 * by ID. The objects on both sides of a link must therefore be loaded before that second step, and
 * families before groups, because a group takes its family while it is being filled.
 */
#include "db/family_mappers.h"

#include "db/base_mappers.h"
#include "db/link_utils.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

// ---- TFamilieMapper ----------------------------------------------------------------------------

TFamilieMapper::TFamilieMapper(TDuebelDB& aDB, TDBMapper& aBaseMapper)
    : TGenericMapper(std::make_shared<TFamilieList>(), aDB, TFamilieDBFields::GetTableName(), "Name", "",
                     TFamilieDBFields::GetIDFieldName(), {}),
      FBaseMapper(&aBaseMapper) {}

TLiteQuery* TFamilieMapper::GetSelectQuery() {
  // SQL resolves unqualified names in the inner query first, so ID means Bild's column while
  // Bild_ID comes from the Familie row; a Bild_ID column added to Bild would change the match. A
  // family without a picture still appears, with DATA null. Since FillItem appends row by row, the
  // sorting by Name also sets the list order.
  return &FDB->GetQuery(
      "SELECT Familie.*, (SELECT Bild.Data FROM Bild  WHERE (Bild_ID=ID)) AS DATA FROM Familie ORDER BY Name;");
}

std::int32_t TFamilieMapper::FillItem(TFamilie& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetIsVerbund(aQuery.FieldByName("IsVerbund").AsBoolean());
  aItem.SetIsInnengewinde(aQuery.FieldByName("IsInnengewinde").AsBoolean());
  // The ID only finds the record; the enumeration is made from that record's Value. A missing
  // column or an unknown ID leaves the family's setting as it was.
  if (TLiteField* f = aQuery.FindField("Krafteinleitung_ID"))
    if (TKrafteinleitung* k = FBaseMapper->Krafteinleitungen()->GetByID(f->AsInteger()))
      aItem.SetKrafteinleitung(ValueAsEnum<TKrafteinleitungType>(k->Value(), "Krafteinleitung.Value"));
  if (TLiteField* f = aQuery.FindField("DisplayName")) aItem.SetDisplayName(f->AsString());
  FList->Add(&aItem);
  return key;
}

// Undoes only what LoadZuordnungen adds. The families and their column values stay, so the links
// can be read again without duplicates.
void TFamilieMapper::ClearZuordnungen() {
  for (auto& [id, familie] : FIDMap) {
    familie->ClearProduktpaletten();
    familie->Zubehoerartikel()->Clear();
    familie->Bilder()->Clear();
  }
}

void TFamilieMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  auto own = [&](std::int32_t id) { return GetItem(id); };
  // The number is the position of the owner's ID in the SELECT: here 1, as Familie_ID follows
  // Bild_ID.
  LinkRows(
      *FDB, "SELECT Bild_ID,Familie_ID FROM Familie_Bild", 1, own,
      [&](std::int32_t id) { return FBaseMapper->GetBildByID(id); },
      [](TFamilie& familie, TBild& bild) { familie.AddBild(&bild); });
  // Read row by row because this link carries a sort order and a flag of its own, which the
  // two-object callback of LinkRows has no place for.
  ForEachRow(*FDB, "SELECT * FROM Familie_Produktpalette", [&](TLiteQuery& q) {
    TFamilie* familie = GetItem(q.FieldByName("Familie_ID").AsInteger());
    TProduktpalette* palette = FBaseMapper->GetProduktpaletteByID(q.FieldByName("Produktpalette_ID").AsInteger());
    // Ends this row only; the remaining rows are still linked.
    if (!familie || !palette) return;
    // A database without this column has all its product ranges used for auto calculation.
    TLiteField* autoCalculation = q.FindField("UseForAutoCalculation");
    familie->AddProduktpalette(palette, q.FieldByName("Sortorder").AsInteger(),
                               autoCalculation ? autoCalculation->AsBoolean() : true);
  });
  LinkRows(
      *FDB, "SELECT Artikel_ID,Familie_ID FROM Artikel_Familie", 1, own,
      [&](std::int32_t id) { return FBaseMapper->ZubehoerArtikelMapper().GetItem(id); },
      [](TFamilie& familie, TZubehoerArtikel& zubehoer) { familie.AddZubehoerArtikel(&zubehoer); });
}

// ---- TGruppeMapper -----------------------------------------------------------------------------

TGruppeMapper::TGruppeMapper(TDuebelDB& aDB, TBildMapper& aBildMapper, TFamilieMapper& aFamilieMapper,
                             TDokumentNummerMapper& aDokumentNummerMapper, TSprachMapper& aSprachMapper)
    : TGenericMapper(std::make_shared<TGruppeList>(), aDB, TGruppeDBFields::GetTableName(), "Name", "",
                     TGruppeDBFields::GetIDFieldName(), {}),
      FBildmapper(&aBildMapper), FDokumentNummerMapper(&aDokumentNummerMapper), FFamilieMapper(&aFamilieMapper),
      FSprachMapper(&aSprachMapper) {}

TLiteQuery* TGruppeMapper::GetSelectQuery() {
  return &FDB->GetQuery(
      "SELECT Gruppe.*, (SELECT Bild.Data FROM Bild  WHERE (Bild_ID=ID)) AS DATA FROM Gruppe ORDER BY Name;");
}

std::int32_t TGruppeMapper::FillItem(TGruppe& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  if (TLiteField* f = aQuery.FindField("IsSupervisor")) aItem.SetIsSupervisor(f->AsBoolean());
  if (TLiteField* f = aQuery.FindField("DisplayName")) aItem.SetDisplayName(f->AsString());
  // Also enters the group into the family's groups.
  aItem.SetFamilie(&RequireItem(*FFamilieMapper, aQuery.FieldByName("Familie_ID")));
  // Appended last, so an exception during the family lookup leaves no half-filled group in the
  // list.
  FList->Add(&aItem);
  return key;
}

// The family stays assigned, since it is set in FillItem and LoadZuordnungen would not restore it.
void TGruppeMapper::ClearZuordnungen() {
  for (auto& [id, gruppe] : FIDMap) {
    gruppe->Dokumente()->Clear();
    gruppe->Bilder()->Clear();
  }
}

void TGruppeMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  auto own = [&](std::int32_t id) { return GetItem(id); };
  LinkRows(
      *FDB, "SELECT Bild_ID,Gruppe_ID FROM Gruppe_Bild", 1, own, [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TGruppe& gruppe, TBild& bild) { gruppe.AddBild(&bild); });
  // Here Gruppe_ID is selected first, so the owner position is 0 instead of 1; swapping the
  // columns means changing the number too.
  LinkRows(
      *FDB, "SELECT Gruppe_ID, DokumentNummer_ID FROM DokumentNummer_Gruppe", 0, own,
      [&](std::int32_t id) { return FDokumentNummerMapper->GetItem(id); },
      [](TGruppe& gruppe, TDokumentNummer& nummer) { gruppe.Dokumente()->Add(&nummer); });
}

}  // namespace db
