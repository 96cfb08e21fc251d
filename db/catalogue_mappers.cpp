/*
 * Turns the catalogue tables into objects: pictures, profiles, document numbers and files, product
 * ranges, head forms, mortar families and screw families. Each FillItem lets the inherited one run
 * first, sets the fields of one row, enters the item in the mapper's list and returns the
 * inherited key. Ranges, head forms and both kinds of family then read link tables in
 * LoadZuordnungen, where IDs are resolved through this mapper and the others it was given. Those
 * other mappers must therefore be loaded earlier, and ClearZuordnungen empties what the links have
 * filled.
 */
#include "db/catalogue_mappers.h"

#include "db/article_mappers.h"
#include "db/link_utils.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

// ---- TBildMapper -------------------------------------------------------------------------------

TBildMapper::TBildMapper(TDuebelDB& aDB, TMaterialMapper& aMaterialMapper)
    : TGenericMapper(std::make_shared<TBildList>(), aDB, TBildDBFields::GetTableName(), "ID", "",
                     TBildDBFields::GetIDFieldName(), {{"Bild", "BildTyp_ID", "BildTyp", "ID"}}),
      FMaterialMapper(&aMaterialMapper) {}

std::int32_t TBildMapper::FillItem(TBild& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  // Value is a column of the joined table BildTyp, so the enumeration follows the type's value and
  // not the BildTyp_ID stored with the picture.
  aItem.SetBildTyp(FieldAsEnum<TBildType>(aQuery.FieldByName("Value")));
  aItem.SetImage(FieldAsPicture(aQuery.FieldByName("Data")));
  aItem.SetImageSmall(FieldAsPicture(aQuery.FieldByName("Data_Klein")));
  // The material stays unset when the column is absent or its ID matches no loaded material.
  // Otherwise the material's Value, not its ID, is converted to the enumeration.
  if (TLiteField* material = aQuery.FindField("Material_ID"))
    if (TDBMaterial* m = FMaterialMapper->GetItem(material->AsInteger()))
      aItem.SetMaterial(ValueAsEnum<TMaterialType>(m->Value(), "Material.Value"));
  FList->Add(&aItem);
  return key;
}

// ---- TProfilMapper -----------------------------------------------------------------------------

TProfilMapper::TProfilMapper(TDuebelDB& aDB)
    : TGenericMapper(std::make_shared<TProfilList>(), aDB, TProfilDBFields::GetTableName(), "Name", "",
                     TProfilDBFields::GetIDFieldName(), {{"Profil", "Profiltyp_ID", "Profiltyp", "ID"}}) {}

// Checks the same table Profiltyp that the constructor joins, because FillItem converts its Value
// to TProfilType.
void TProfilMapper::CheckEnumerations() {
  TGenericMapper::CheckEnumerations();
  CheckEnumeration<TProfilType>("Value", "Name", "Profiltyp");
}

std::int32_t TProfilMapper::FillItem(TDBProfil& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetTyp(FieldAsEnum<TProfilType>(aQuery.FieldByName("Value")));
  aItem.SetBreite(aQuery.FieldByName("Breite").AsFloat());
  aItem.SetHoehe(aQuery.FieldByName("Hoehe").AsFloat());
  aItem.SetDicke(aQuery.FieldByName("Dicke").AsFloat());
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  // Pairs a column name with the setter that takes its value, for columns that a database may
  // lack.
  struct TOptional {
    const char* FColumn;
    void (TDBProfil::*FSet)(const double&);
  };
  // A further optional number needs only a new pair here, provided its setter takes a const double
  // reference and returns nothing.
  static constexpr TOptional kOptional[] = {{"A", &TDBProfil::SetA},   {"Wy", &TDBProfil::SetWy},
                                            {"Wz", &TDBProfil::SetWz}, {"Iy", &TDBProfil::SetIy},
                                            {"Iz", &TDBProfil::SetIz}, {"ey", &TDBProfil::Setey}};
  // An absent column leaves the item's value as it was, whereas the width, height and thickness
  // above are read without such a test.
  for (const auto& o : kOptional)
    if (TLiteField* f = aQuery.FindField(o.FColumn)) (aItem.*o.FSet)(f->AsFloat());
  FList->Add(&aItem);
  return key;
}

// ---- TDokumentNummerMapper ---------------------------------------------------------------------

TDokumentNummerMapper::TDokumentNummerMapper(TDuebelDB& aDB, TSprachMapper& aSprachMapper)
    : TGenericMapper(std::make_shared<TDokumentNummerList>(), aDB, TDokumentNummerDBFields::GetTableName(), "ID",
                     "", TDokumentNummerDBFields::GetIDFieldName(),
                     {{"DokumentNummer", "Typ_ID", "DokumentTyp", "ID"}}),
      FSprachMapper(&aSprachMapper) {}

std::int32_t TDokumentNummerMapper::FillItem(TDokumentNummer& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetGueltigBis(aQuery.FieldByName("GueltigBis").AsDateTime());
  aItem.SetGueltigVon(aQuery.FieldByName("GueltigVon").AsDateTime());
  aItem.SetDokumentTyp(FieldAsEnum<TDokumentType>(aQuery.FieldByName("Value")));
  // Kept as a plain ID: this mapper has no access to the mortar families and does not resolve it.
  aItem.SetMoertelfamilieID(aQuery.FieldByName("MoertelFamilie_ID").AsInteger());
  TLiteField& sprache = aQuery.FieldByName("Standard_Land_Sprachfamilie_ID");
  // A NULL language is tested before the lookup, so it becomes nullptr and is not searched for as
  // a number. The languages must already be loaded, or the ID cannot be found.
  aItem.SetStandardSprache(sprache.IsNull() ? nullptr : FSprachMapper->GetSpracheById(sprache.AsInteger()));
  FList->Add(&aItem);
  return key;
}

// ---- TDokumentDateiMapper ----------------------------------------------------------------------

TDokumentDateiMapper::TDokumentDateiMapper(TDuebelDB& aDB, TDokumentNummerMapper& aDokumentNummerMapper,
                                           TSprachMapper& aSprachMapper)
    : TGenericMapper(std::make_shared<TDokumentDateiList>(), aDB, TDokumentDateiDBFields::GetTableName(), "ID", "",
                     TDokumentDateiDBFields::GetIDFieldName(), {}),
      FSprachmapper(&aSprachMapper), FDokumentNummerMapper(&aDokumentNummerMapper) {}

std::int32_t TDokumentDateiMapper::FillItem(TDokumentDatei& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  // The file starts without a number and keeps nullptr when DokumentNummer_ID is NULL.
  aItem.SetDokumentNummer(nullptr);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetPfad(aQuery.FieldByName("Pfad").AsString());
  TLiteField& sprache = aQuery.FieldByName("Land_Sprachfamilie_ID");
  // Same rule as for the standard language of a document number: NULL gives nullptr, and another
  // value is looked up among the loaded languages.
  aItem.SetSprache(sprache.IsNull() ? nullptr : FSprachmapper->GetSpracheById(sprache.AsInteger()));
  TLiteField& nummer = aQuery.FieldByName("DokumentNummer_ID");
  // Also enters the file into the number's files.
  if (!nummer.IsNull()) aItem.SetDokumentNummer(&RequireItem(*FDokumentNummerMapper, nummer));
  // Version is optional in the table, and without the column the item keeps its initial version.
  if (TLiteField* version = aQuery.FindField("Version")) aItem.SetVersion(version->AsString());
  FList->Add(&aItem);
  return key;
}

// ---- TProduktpaletteMapper ---------------------------------------------------------------------

TProduktpaletteMapper::TProduktpaletteMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen,
                                             TLandMapper& aLandMapper)
    : TGenericMapper(std::make_shared<TProduktPaletteList>(), aDB, TProduktpaletteDBFields::GetTableName(), "ID",
                     "", TProduktpaletteDBFields::GetIDFieldName(),
                     {{"Produktpalette", "ID", "Programm_Produktpalette", "Produktpalette_ID"},
                      {"Programm_Produktpalette", "Programm_ID", "Programm", "ID"}}),
      FLandMapper(&aLandMapper), FProgrammeignungen(aProgrammeignungen) {}

// Builds the condition without the word WHERE, which LoadZuordnungen puts in front itself. The
// text names Programm_Produktpalette directly, so a statement that uses it must join that table
// under its own name and not under an alias. The programme names travel in aParams and must be
// passed along with the text.
void TProduktpaletteMapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  std::string list;
  StringArrayToSQLParams(FProgrammeignungen, true, list, aParams);
  aWhere = " Programm_Produktpalette.Programm_ID in (SELECT ID FROM Programm WHERE Name in " + list + ")";
}

std::int32_t TProduktpaletteMapper::FillItem(TProduktpalette& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetResID(aQuery.FieldByName("ResID").AsInteger());
  TLiteField& standard = aQuery.FieldByName("Standard_Produktpalette_ID");
  // A range is standard when the row's Standard_Produktpalette_ID is its own ID: for range 4, a 4
  // gives true, while 7 or NULL gives false. Rows of the same range can differ in this, which
  // MergeDuplicate evens out.
  aItem.SetIsStandard(!standard.IsNull() && standard.AsInteger() == aItem.ID());
  FList->Add(&aItem);
  return key;
}

// The SELECT yields one row per range and programme that offers it.
bool TProduktpaletteMapper::MergeDuplicate(TProduktpalette& aLoaded, TProduktpalette& aDuplicate) {
  // The flag is only ever raised, so the order of the rows does not matter. If range 4 comes first
  // with standard 7 and then with standard 4, the loaded object ends up as standard, and it does
  // in the reverse order too.
  if (aDuplicate.IsStandard()) aLoaded.SetIsStandard(true);
  return true;
}

void TProduktpaletteMapper::ClearZuordnungen() {
  // Only the countries are linked by LoadZuordnungen, so nothing else has to be emptied here.
  for (auto& [id, palette] : FIDMap) palette->Laender()->Clear();
}

void TProduktpaletteMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // The filter is built anew with its own parameters, so the links are limited to the same
  // programmes as the ranges themselves.
  std::string filter;
  TDBParams params;
  GetWhereClause(filter, params);
  // A range of several programmes comes once per programme: each country is linked once.
  LinkRows(
      *FDB,
      "SELECT LP.Produktpalette_ID, LP.Land_ID FROM Land_Produktpalette AS LP JOIN Programm_Produktpalette ON "
      "LP.Produktpalette_ID = Programm_Produktpalette.Produktpalette_ID WHERE " + filter,
      0, [&](std::int32_t id) { return GetItem(id); }, [&](std::int32_t id) { return FLandMapper->GetItem(id); },
      [](TProduktpalette& palette, TLand& land) {
        // With two programmes offering a range that has three countries, the SELECT yields six
        // rows and this test leaves three links.
        if (!palette.Laender()->Contains(&land)) palette.Laender()->Add(&land);
      },
      params);
}

// ---- TDuebelKopfformMapper ---------------------------------------------------------------------

TDuebelKopfformMapper::TDuebelKopfformMapper(TDuebelDB& aDB, TBildMapper& aBildmapper,
                                             TProduktpaletteMapper& aProduktpaletteMapper)
    : TGenericMapper(std::make_shared<TDuebelKopfformList>(), aDB, TDuebelKopfformDBFields::GetTableName(), "ID",
                     "", TDuebelKopfformDBFields::GetIDFieldName(),
                     {{"DuebelKopfform", "WasherUsageType_ID", "WasherUsageType", "ID"},
                      {"DuebelKopfform", "DuebelKopfformTyp_ID", "DuebelKopfformTyp", "ID"}}),
      FProduktpaletteMapper(&aProduktpaletteMapper), FBildmapper(&aBildmapper) {}

std::int32_t TDuebelKopfformMapper::FillItem(TDuebelKopfform& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  // The name is taken from StandardBezeichnung, not from a column Name.
  aItem.SetName(aQuery.FieldByName("StandardBezeichnung").AsString());
  // The values of the two joined tables, in join order.
  if (aQuery.FindField("WasherUsageType_ID"))
    aItem.SetWasherUsage(FieldAsEnum<TWasherUsageType>(aQuery.FieldByName("Value")));
  // Both joined tables have a column Value, and the second one is read as Value_1. Changing the
  // order of the joins in the constructor would swap the two enumerations, so both places must be
  // changed together.
  if (aQuery.FindField("DuebelKopfformTyp_ID"))
    aItem.SetTyp(FieldAsEnum<THeadVersions>(aQuery.FieldByName("Value_1")));
  if (TLiteField* standard = aQuery.FindField("IsStandard")) aItem.SetIsStandard(standard->AsBoolean());
  FList->Add(&aItem);
  return key;
}

// The lists per anchor point to the head forms of this mapper. They are dropped along with the
// ranges and pictures, or a second run of LoadZuordnungen would add its links to the old ones.
void TDuebelKopfformMapper::ClearZuordnungen() {
  FDuebelID_ItemMap.clear();
  for (TDuebelKopfform* kopfform : *FList) {
    kopfform->ClearProduktpaletten();
    kopfform->Bilder()->Clear();
  }
}

void TDuebelKopfformMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  ForEachRow(*FDB, "SELECT * FROM DuebelKopfform_Produktpalette", [&](TLiteQuery& q) {
    // Without a sort order no range is linked.
    TLiteField* sortOrder = q.FindField("SortOrder");
    // Tested per row, so a table without the column is still read to its end, but has no effect.
    if (!sortOrder) return;
    TDuebelKopfform* kopfform = GetItem(q.FieldByName("DuebelKopfform_ID").AsInteger());
    TProduktpalette* palette = FProduktpaletteMapper->GetItem(q.FieldByName("Produktpalette_ID").AsInteger());
    // Ranges are loaded only for the configured programmes, so a link may name a range that is not
    // there. Such a row is skipped, as is one with an unknown head form.
    if (kopfform && palette) kopfform->AddProduktpalette(palette, sortOrder->AsInteger());
  });
  // Position 1 holds the head form's ID: row (8, 2) adds picture 8 to head form 2.
  LinkRows(
      *FDB, "SELECT Bild_ID,DuebelKopfform_ID FROM DuebelKopfform_Bild", 1, [&](std::int32_t id) { return GetItem(id); },
      [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TDuebelKopfform& kopfform, TBild& bild) { kopfform.AddBild(&bild); });
  // The anchor ID serves only as a map key and is not looked up, so the anchors themselves need
  // not be loaded yet.
  ForEachRow(*FDB, "SELECT Duebel_ID,DuebelKopfform_ID FROM Duebel_DuebelKopfform", [&](TLiteQuery& q) {
    if (TDuebelKopfform* kopfform = GetItem(q.Fields(1).AsInteger()))
      ListOfAnchor(FDuebelID_ItemMap, q.Fields(0).AsInteger()).Add(kopfform);
  });
}

// ---- TMoertelfamilieMapper ---------------------------------------------------------------------

TMoertelfamilieMapper::TMoertelfamilieMapper(TDuebelDB& aDB, TBildMapper& aBildmapper,
                                             TProduktpaletteMapper& aProduktpaletteMapper,
                                             TZubehoerartikelMapper& aZubehoerMapper)
    : TGenericMapper(std::make_shared<TMoertelFamilieList>(), aDB, TMoertelFamilieDBFields::GetTableName(), "ID",
                     "", TMoertelFamilieDBFields::GetIDFieldName(), {}),
      FProduktpaletteMapper(&aProduktpaletteMapper), FBildmapper(&aBildmapper), FZubehoerMapper(&aZubehoerMapper) {}

std::int32_t TMoertelfamilieMapper::FillItem(TMoertelFamilie& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  // These three columns are optional, and where one is missing the item keeps its initial value.
  // Note that FireDBName goes to NameInDB.
  if (TLiteField* f = aQuery.FindField("IsSupervisor")) aItem.SetIsSupervisor(f->AsBoolean());
  if (TLiteField* f = aQuery.FindField("FireDBName")) aItem.SetNameInDB(f->AsString());
  if (TLiteField* f = aQuery.FindField("DisplayName")) aItem.SetDisplayName(f->AsString());
  FList->Add(&aItem);
  return key;
}

// MoertelArtikel is emptied as well, although LoadZuordnungen below does not refill it: its
// entries have to be added again separately.
void TMoertelfamilieMapper::ClearZuordnungen() {
  for (auto& [id, familie] : FIDMap) {
    familie->ClearProduktpaletten();
    familie->MoertelArtikel()->Clear();
    familie->ZubehoerArtikel()->Clear();
    familie->Bilder()->Clear();
  }
}

void TMoertelfamilieMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // Shared by the two LinkRows calls below, where the family is the owning side of the link.
  auto own = [&](std::int32_t id) { return GetItem(id); };
  LinkRows(
      *FDB, "SELECT Bild_ID,MoertelFamilie_ID FROM MoertelFamilie_Bild", 1, own,
      [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TMoertelFamilie& familie, TBild& bild) { familie.AddBild(&bild); });
  // All columns are selected because UseForAutoCalculation may be missing, and naming it in the
  // SELECT would make the statement fail on such a table.
  ForEachRow(*FDB, "SELECT * FROM MoertelFamilie_Produktpalette", [&](TLiteQuery& q) {
    TMoertelFamilie* familie = GetItem(q.FieldByName("MoertelFamilie_ID").AsInteger());
    TProduktpalette* palette = FProduktpaletteMapper->GetItem(q.FieldByName("Produktpalette_ID").AsInteger());
    // Drops links to ranges outside the configured programmes, which the range mapper has not
    // loaded.
    if (!familie || !palette) return;
    TLiteField* autoCalculation = q.FindField("UseForAutoCalculation");
    // Without the column UseForAutoCalculation, each link counts as usable for automatic
    // calculation. The sort order has no such fallback here, unlike in the head form mapper, where
    // a missing column means that no range is linked.
    familie->AddProduktpalette(palette, q.FieldByName("SortOrder").AsInteger(),
                               autoCalculation ? autoCalculation->AsBoolean() : true);
  });
  // The article IDs of this table are resolved by the accessory mapper, so the accessories must be
  // loaded before the mortar families are linked.
  LinkRows(
      *FDB, "SELECT Artikel_ID,Moertelfamilie_ID FROM Artikel_Moertelfamilie", 1, own,
      [&](std::int32_t id) { return FZubehoerMapper->GetItem(id); },
      [](TMoertelFamilie& familie, TZubehoerArtikel& zubehoer) { familie.AddZubehoerArtikel(&zubehoer); });
}

// ---- TSchraubenfamilieMapper -------------------------------------------------------------------

// The screw families are linked to pictures and anchors only: the product range mapper, which
// the other family mappers link their families with, is taken and not kept.
TSchraubenfamilieMapper::TSchraubenfamilieMapper(TDuebelDB& aDB, TBildMapper& aBildmapper,
                                                 TProduktpaletteMapper& /*aProduktpaletteMapper*/)
    : TGenericMapper(std::make_shared<TSchraubenfamilieList>(), aDB, TSchraubenFamilieDBFields::GetTableName(),
                     "ID", "", TSchraubenFamilieDBFields::GetIDFieldName(), {}),
      FBildmapper(&aBildmapper) {}

std::int32_t TSchraubenfamilieMapper::FillItem(TSchraubenFamilie& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  // As with the head forms, the name comes from StandardBezeichnung.
  aItem.SetName(aQuery.FieldByName("StandardBezeichnung").AsString());
  FList->Add(&aItem);
  return key;
}

// Empties the links on both sides, the lists in the families and the lists per anchor. The screw
// articles are not refilled by LoadZuordnungen below and must be added again separately.
void TSchraubenfamilieMapper::ClearZuordnungen() {
  for (auto& [id, familie] : FIDMap) {
    familie->SchraubenArtikel()->Clear();
    familie->Bilder()->Clear();
  }
  FDuebelID_ItemMap.clear();
}

void TSchraubenfamilieMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  // Pictures must be loaded by now. The family's ID is at position 1 of the SELECT, after the
  // picture's.
  LinkRows(
      *FDB, "SELECT Bild_ID,SchraubenFamilie_ID FROM SchraubenFamilie_Bild", 1,
      [&](std::int32_t id) { return GetItem(id); }, [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TSchraubenFamilie& familie, TBild& bild) { familie.AddBild(&bild); });
  // Collects the families per anchor in row order: rows (7, 1) and (7, 3) give anchor 7 the
  // families 1 and 3. A family that is not loaded is left out, and an anchor with no loaded family
  // gets no map entry.
  ForEachRow(*FDB, "SELECT Duebel_ID,Schraubenfamilie_ID FROM Duebel_Schraubenfamilie", [&](TLiteQuery& q) {
    if (TSchraubenFamilie* familie = GetItem(q.Fields(1).AsInteger()))
      ListOfAnchor(FDuebelID_ItemMap, q.Fields(0).AsInteger()).Add(familie);
  });
}

}  // namespace db
