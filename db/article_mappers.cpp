/*
 * Reads the articles and their special kinds (accessories, anchor articles, mortar and screws) and
 * links them to each other and to ranges, pictures, families and anchors. Each mapper works in two
 * stages: FillItem turns a row into an item and adds it to the list, then LoadZuordnungen reads
 * the link tables and resolves both IDs to loaded items. The special mappers fill the common
 * article part through FillArtikel. Because links are found through other mappers' GetItem, those
 * mappers must hold their items before the links are loaded. ClearZuordnungen empties links and
 * keeps the items.
 */
#include "db/article_mappers.h"

#include "db/link_utils.h"
#include "model/schema/duebel_db_consts.h"


namespace db {

using namespace model;

namespace {

// The mounting kinds of the articles; values beyond the enumeration are ignored.
template <class Find>
void LoadMontageArten(TDuebelDB& aDB, Find&& aFind) {
  // The query is not limited to one kind of article, so it also returns rows of articles the
  // calling mapper does not hold; aFind gives nullptr for these and the row is skipped.
  ForEachRow(aDB,
             "SELECT Artikel_ID, Value FROM Artikel_Montageart, Montageart WHERE Artikel_Montageart.Montageart_ID = "
             "Montageart.ID",
             [&](TLiteQuery& q) {
               auto* artikel = aFind(q.Fields(0).AsInteger());
               const auto art = core::EnumFromOrdinal<TMontageArt>(q.Fields(1).AsLargeInt());
               if (!artikel || !art) return;
               // The set is fetched, extended and written back, so several rows of one article add
               // up. Nothing is removed here, which is why the callers' ClearZuordnungen resets
               // the set to empty.
               TMontageArten arten = artikel->MontageArten();
               arten.Include(*art);
               artikel->SetMontageArten(arten);
             });
}

}  // namespace

// ---- TArtikelMapper ----------------------------------------------------------------------------

TArtikelMapper::TArtikelMapper(TDuebelDB& aDB, TProduktpaletteMapper& aProduktpaletteMapper)
    : TGenericMapper(std::make_shared<TArtikelList>(), aDB, TArtikelDBFields::GetTableName(),
                     TArtikelDBFields::GetIDFieldName(), "", TArtikelDBFields::GetIDFieldName(), {}),
      FProduktpaletteMapper(&aProduktpaletteMapper) {}

// Overwrites aWhere instead of appending to it, so a caller that needs more conditions has to add
// them afterwards. The range mapper's select text and the parameters it works with in aParams
// belong together and must reach the same query.
void TArtikelMapper::RangeFilter(TProduktpaletteMapper& aProduktpaletteMapper, const std::string& aTable,
                                 const std::string& aColumn, std::string& aWhere, TDBParams& aParams) {
  // The ranges as the range mapper selects them, not one parameter per loaded range: a database
  // of thousands of ranges passes the engine's limit of bound parameters.
  const std::string ranges = aProduktpaletteMapper.GetKeySelectText(aParams);
  // For Artikel and ArtikelID this gives "Artikel.ArtikelID in (SELECT ...)". Being a membership
  // test and not a join, it returns an article once even when it belongs to several ranges.
  aWhere = " " + aTable + "." + aColumn +
           " in (SELECT Artikel_ID FROM Artikel_Produktpalette WHERE Produktpalette_ID in (" + ranges + "))";
}

// The range filter is the whole condition; the base class's clause is not called.
void TArtikelMapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  RangeFilter(*FProduktpaletteMapper, "Artikel", "ArtikelID", aWhere, aParams);
}

std::int32_t TArtikelMapper::FillItem(TArtikel& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetArtikelID(aQuery.FieldByName("ArtikelID").AsInteger());
  aItem.SetArtikelTyp(FieldAsEnum<TArtikelType>(aQuery.FieldByName("ArtikelTyp_ID")));
  aItem.SetArtikelNummer(aQuery.FieldByName("Artikelnummer").AsString());
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetVE(aQuery.FieldByName("VE").AsInteger());
  aItem.SetResID(aQuery.FieldByName("ResID").AsInteger());
  TLiteField* resName = aQuery.FindField("ResName");
  // Unlike the optional columns of the special articles, a missing ResName or Gewicht is set
  // explicitly, to an empty text or 0.0. A weight of 0.0 can therefore also mean that the column
  // does not exist.
  aItem.SetResName(resName ? resName->AsString() : std::string());
  TLiteField* gewicht = aQuery.FindField("Gewicht");
  aItem.SetGewicht(gewicht ? gewicht->AsFloat() : 0.0);
  FList->Add(&aItem);
  return key;
}

// Without this, a repeated LoadZuordnungen would add the same ranges to each article again.
void TArtikelMapper::ClearZuordnungen() {
  for (auto& [id, artikel] : FIDMap) artikel->Produktpaletten()->Clear();
}

// The number after the query tells LinkRows which column holds the ID for the first lookup; the
// other column goes to the second. Here column 0 is the article and column 1 the range. Swapping
// the selected columns without changing the number would look up each ID in the wrong mapper.
void TArtikelMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  LinkRows(
      *FDB, "SELECT Artikel_ID, Produktpalette_ID FROM Artikel_Produktpalette", 0,
      [&](std::int32_t id) { return GetItem(id); },
      [&](std::int32_t id) { return FProduktpaletteMapper->GetItem(id); },
      [](TArtikel& artikel, TProduktpalette& palette) { artikel.Produktpaletten()->Add(&palette); });
}

// ---- TAnschlussgewindeDurchmesserMapper --------------------------------------------------------

TAnschlussgewindeDurchmesserMapper::TAnschlussgewindeDurchmesserMapper(TDuebelDB& aDB)
    : TGenericMapper(std::make_shared<TAnschlussgewindeDurchmesserList>(), aDB,
                     TAnschlussgewindeDurchmesserDBFields::GetTableName(), "ID", "",
                     TAnschlussgewindeDurchmesserDBFields::GetIDFieldName(), {}) {}

std::int32_t TAnschlussgewindeDurchmesserMapper::FillItem(TAnschlussgewindeDurchmesser& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  // The diameter is kept as text here, while the accessory, mortar and screw mappers read theirs
  // as a number.
  aItem.SetDurchmesser(aQuery.FieldByName("Durchmesser").AsString());
  FList->Add(&aItem);
  return key;
}

// ---- TZubehoerartikelMapper --------------------------------------------------------------------

TZubehoerartikelMapper::TZubehoerartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper,
                                               TBildMapper& aBildMapper, TProduktpaletteMapper& aProduktpaletteMapper)
    : TSpecificArtikelMapper(std::make_shared<TZubehoerartikelList>(), aDB, TZubehoerArtikelDBFields::GetTableName(),
                             TZubehoerArtikelDBFields::GetIDFieldName(),
                             {{"ZubehoerArtikel", "Zubehoertyp_ID", "Zubehoertyp", "ZubehoerTypID"}}, aArtikelMapper,
                             aProduktpaletteMapper),
      FBildmapper(&aBildMapper) {}

// FillItem turns the Value column of Zubehoertyp into this enumeration, so the numbers in the
// table and the enumerators have to agree.
void TZubehoerartikelMapper::CheckEnumerations() {
  TSpecificArtikelMapper::CheckEnumerations();
  CheckEnumeration<TZubehoerartikelType>("Value", "Name", "Zubehoertyp");
}

// Returns the key from FillArtikel and drops the one from TGenericMapper::FillItem. The
// distinction matters for the links: LoadMontageArten, for example, passes an Artikel_ID to
// GetItem.
std::int32_t TZubehoerartikelMapper::FillItem(TZubehoerArtikel& aItem, TLiteQuery& aQuery) {
  TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetDurchmesserMin(aQuery.FieldByName("DurchmesserMin").AsFloat());
  aItem.SetDurchmesserMax(aQuery.FieldByName("DurchmesserMax").AsFloat());
  aItem.SetDurchmesserPrefix(aQuery.FieldByName("DurchmesserPrefix").AsString());
  aItem.SetZubehoerTyp(FieldAsEnum<TZubehoerartikelType>(aQuery.FieldByName("Value")));
  aItem.SetGroesse(aQuery.FieldByName("Groesse").AsFloat());
  const std::int32_t key = FillArtikel(aItem, aQuery);
  // An absent column leaves the item's washer thickness as it was.
  if (TLiteField* f = aQuery.FindField("ScheibenDicke")) aItem.SetScheibenDicke(f->AsFloat());
  FList->Add(&aItem);
  return key;
}

void TZubehoerartikelMapper::ClearZuordnungen() {
  for (auto& [id, zubehoer] : FIDMap) {
    // The mounting kinds need a reset as much as the lists do, since LoadMontageArten only ever
    // includes further kinds.
    zubehoer->SetMontageArten({});
    zubehoer->ZubehoerartikelList()->Clear();
    zubehoer->Bilder()->Clear();
  }
}

void TZubehoerartikelMapper::LoadZuordnungen() {
  TSpecificArtikelMapper::LoadZuordnungen();
  auto own = [&](std::int32_t id) { return GetItem(id); };
  // The accessory's ID is the second selected column, hence the 1.
  LinkRows(
      *FDB, "SELECT Bild_ID,ZubehoerArtikel_ID FROM ZubehoerArtikel_Bild", 1, own,
      [&](std::int32_t id) { return FBildmapper->GetItem(id); },
      [](TZubehoerArtikel& zubehoer, TBild& bild) { zubehoer.AddBild(&bild); });
  LoadMontageArten(*FDB, own);
  // The table is not taken for granted; a database without it simply yields no links between
  // accessories. Both IDs are resolved in this mapper, and a row links in one direction only: from
  // 3 to 8 enters 8 into the list of 3, and the reverse needs a row of its own.
  if (TableExists(*FDB, "ZubehoerArtikel_ZubehoerArtikel"))
    LinkRows(
        *FDB, "SELECT ZubehoerArtikelFrom_ID,ZubehoerArtikelTo_ID FROM ZubehoerArtikel_ZubehoerArtikel", 0, own, own,
        [](TZubehoerArtikel& from, TZubehoerArtikel& to) { from.AddZubehoerArtikel(&to); });
}

// ---- TDuebelartikelMapper ----------------------------------------------------------------------

TDuebelartikelMapper::TDuebelartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper,
                                           TDuebelKopfformMapper& aDuebelKopfformMapper,
                                           TProduktpaletteMapper& aProduktpaletteMapper,
                                           TZubehoerartikelMapper& aZubehoerArtikelMapper,
                                           TAnschlussgewindeDurchmesserMapper* aAnschlussgewindeDurchmesserMapper)
    : TSpecificArtikelMapper(std::make_shared<TDuebelartikelList>(), aDB, TDuebelArtikelDBFields::GetTableName(),
                             TDuebelArtikelDBFields::GetIDFieldName(), {}, aArtikelMapper, aProduktpaletteMapper),
      FDuebelKopfformMapper(&aDuebelKopfformMapper), FZubehoerArtikelMapper(&aZubehoerArtikelMapper),
      FAnschlussgewindeDurchmesserMapper(aAnschlussgewindeDurchmesserMapper) {}

// Mixes required columns, read through FieldByName, with optional ones, which are tested through
// FindField and leave the item's value alone when absent. As with the accessories, the returned
// key is that of FillArtikel, and step 1 of LoadZuordnungen relies on it when it looks items up by
// Artikel_ID.
std::int32_t TDuebelartikelMapper::FillItem(TDuebelArtikel& aItem, TLiteQuery& aQuery) {
  TGenericMapper::FillItem(aItem, aQuery);
  aItem.Settfix(aQuery.FieldByName("tfix").AsFloat());
  if (TLiteField* f = aQuery.FindField("tfix_min")) aItem.Settfix_min(f->AsFloat());
  aItem.Setl(aQuery.FieldByName("l").AsFloat());
  aItem.SetMSU(aQuery.FieldByName("MSU").AsFloat());
  aItem.SetAnforderungErfuelltAb(aQuery.FieldByName("AnforderungErfuelltAb").AsFloat());
  struct TOptional {
    const char* FColumn;
    void (TDuebelArtikel::*FSet)(const double&);
  };
  static constexpr TOptional kOptional[] = {{"l_th", &TDuebelArtikel::Setl_th},
                                            {"l_sdmin", &TDuebelArtikel::Setl_sdmin},
                                            {"DurchmesserUScheibe", &TDuebelArtikel::SetDurchmesserUScheibe},
                                            {"HoeheUScheibe", &TDuebelArtikel::SetHoeheUScheibe},
                                            {"dh", &TDuebelArtikel::Setdh}};
  for (const auto& o : kOptional)
    if (TLiteField* f = aQuery.FindField(o.FColumn)) (aItem.*o.FSet)(f->AsFloat());
  TLiteField& kopfform = aQuery.FieldByName("DuebelKopfform_ID");
  // A NULL head form is allowed and becomes nullptr. A given one goes through RequireItem, which
  // yields a reference and so has no "not found" result to pass on; the head forms must therefore
  // be loaded before the anchor articles.
  aItem.SetKopfform(kopfform.IsNull() ? nullptr : &RequireItem(*FDuebelKopfformMapper, kopfform));
  const std::int32_t key = FillArtikel(aItem, aQuery);
  if (TLiteField* f = aQuery.FindField("Schwellenanker")) aItem.SetSchwellenanker(f->AsBoolean());
  FList->Add(&aItem);
  return key;
}

// Creates the entry on first use. Both lists are always made together, so testing one is enough,
// and an anchor that has only special accessories still gets an empty list of anchor articles
// instead of a null one.
TDuebelartikelMapper::TDuebelArtikelLists& TDuebelartikelMapper::ListsOf(std::int32_t aDuebelID) {
  auto& lists = FDuebelID_ArtikelMap[aDuebelID];
  if (!lists.DuebelArtikel) {
    lists.DuebelArtikel = std::make_shared<TDuebelartikelList>();
    lists.SpezialZubehoerArtikel = std::make_shared<TZubehoerartikelList>();
  }
  return lists;
}

void TDuebelartikelMapper::ClearZuordnungen() {
  FDuebelID_ArtikelMap.clear();
  for (auto& [id, artikel] : FIDMap) {
    artikel->ZubehoerArtikelList()->Clear();
    artikel->AnschlussgewindeDurchmesserList()->Clear();
  }
  // Has to be emptied too: step 1 of LoadZuordnungen fills this map with try_emplace, which would
  // keep an entry of the previous load.
  FDuebelArikelMap.clear();
}

// Steps 1 and 2 read the same link table, Artikel_Duebel; the join with DuebelArtikel or
// ZubehoerArtikel decides which kind of article a row concerns. Step 4 depends on the map built in
// step 1 and must stay behind it. It is skipped when the mapper was built without a thread mapper.
void TDuebelartikelMapper::LoadZuordnungen() {
  TSpecificArtikelMapper::LoadZuordnungen();
  // 1. The anchor articles of every anchor.
  ForEachRow(*FDB,
             "SELECT A.Artikel_ID, A.Duebel_ID, D.DuebelArtikelID  FROM Artikel_Duebel AS A, DuebelArtikel AS D "
             "WHERE A.Artikel_ID = D.Artikel_ID;",
             [&](TLiteQuery& q) {
               TDuebelArtikel* artikel = GetItem(q.Fields(0).AsInteger());
               if (!artikel) return;
               ListsOf(q.Fields(1).AsInteger()).DuebelArtikel->Add(artikel);
               // An article of several anchors arrives once per anchor. With article 40, own ID 9,
               // on anchors 3 and 5, both anchors' lists receive it, while the map takes 9 on the
               // first row and ignores the second.
               FDuebelArikelMap.try_emplace(q.Fields(2).AsInteger(), artikel);
             });
  // 2. The special accessories of every anchor.
  ForEachRow(*FDB,
             "SELECT A.Artikel_ID, A.Duebel_ID FROM Artikel_Duebel AS A, ZubehoerArtikel AS Z WHERE A.Artikel_ID = "
             "Z.Artikel_ID;",
             [&](TLiteQuery& q) {
               // An accessory that the accessory mapper does not hold is skipped, and no lists are
               // created for its anchor on that account.
               if (TZubehoerArtikel* zubehoer = FZubehoerArtikelMapper->GetItem(q.Fields(0).AsInteger()))
                 ListsOf(q.Fields(1).AsInteger()).SpezialZubehoerArtikel->Add(zubehoer);
             });
  // 3. The accessories of each anchor article.
  LinkRows(
      *FDB, "SELECT ZubehoerArtikel_ID,DuebelArtikel_ID FROM DuebelArtikel_ZubehoerArtikel", 1,
      [&](std::int32_t id) { return GetItem(id); },
      [&](std::int32_t id) { return FZubehoerArtikelMapper->GetItem(id); },
      [](TDuebelArtikel& artikel, TZubehoerArtikel& zubehoer) { artikel.AddZubehoerArtikel(&zubehoer); });
  // 4. The connection threads, by the anchor articles' own ID.
  if (FAnschlussgewindeDurchmesserMapper)
    LinkRows(
        *FDB, "SELECT ID,DuebelArtikelID FROM AnschlussgewindeDurchmesser", 1,
        [&](std::int32_t id) {
          // The thread table refers to DuebelArtikelID, not to the article ID that GetItem
          // expects, hence the detour through this map. It knows only the articles that step 1
          // met, so one without an Artikel_Duebel row is not found here.
          auto it = FDuebelArikelMap.find(id);
          return it == FDuebelArikelMap.end() ? nullptr : it->second;
        },
        [&](std::int32_t id) { return FAnschlussgewindeDurchmesserMapper->GetItem(id); },
        [](TDuebelArtikel& artikel, TAnschlussgewindeDurchmesser& d) { artikel.AddAnschlussgewindeDurchmesser(&d); });
}

// ---- TMoertelartikelMapper ---------------------------------------------------------------------

TMoertelartikelMapper::TMoertelartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper,
                                             TMoertelfamilieMapper& aMoertelfamilieMapper,
                                             TProduktpaletteMapper& aProduktpaletteMapper)
    : TSpecificArtikelMapper(std::make_shared<TMoertelartikelList>(), aDB, TMoertelArtikelDBFields::GetTableName(),
                             TMoertelArtikelDBFields::GetIDFieldName(),
                             {{"MoertelArtikel", "MoertelArtikelTyp_ID", "MoertelArtikelTyp", "ID"}}, aArtikelMapper,
                             aProduktpaletteMapper),
      FMoertelfamilieMapper(&aMoertelfamilieMapper) {}

// The Value column checked here is the one FillItem converts, reached through the join with
// MoertelArtikelTyp.
void TMoertelartikelMapper::CheckEnumerations() {
  TSpecificArtikelMapper::CheckEnumerations();
  CheckEnumeration<TMoertelartikelType>("Value", "Name", "MoertelArtikelTyp");
}

std::int32_t TMoertelartikelMapper::FillItem(TMoertelArtikel& aItem, TLiteQuery& aQuery) {
  TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetDurchmesser(aQuery.FieldByName("Durchmesser").AsFloat());
  aItem.SetDurchmesserPrefix(aQuery.FieldByName("DurchmesserPrefix").AsString());
  aItem.SetVolumen(aQuery.FieldByName("Volumen").AsFloat());
  aItem.SetMoertelTyp(FieldAsEnum<TMoertelartikelType>(aQuery.FieldByName("Value")));
  if (TLiteField* f = aQuery.FindField("hef")) aItem.Sethef(f->AsFloat());
  const std::int32_t key = FillArtikel(aItem, aQuery);
  TLiteField& familie = aQuery.FieldByName("Moertelfamilie_ID");
  // Also enters the article into the family's articles.
  aItem.SetMoertelFamilie(familie.IsNull() ? nullptr : FMoertelfamilieMapper->GetItem(familie.AsInteger()));
  FList->Add(&aItem);
  return key;
}

// ---- TSchraubenartikelMapper -------------------------------------------------------------------

TSchraubenartikelMapper::TSchraubenartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper,
                                                 TSchraubenfamilieMapper& aSchraubenfamilieMapper,
                                                 TProduktpaletteMapper& aProduktpaletteMapper)
    : TSpecificArtikelMapper(std::make_shared<TSchraubenartikelList>(), aDB,
                             TSchraubenArtikelDBFields::GetTableName(), TSchraubenArtikelDBFields::GetIDFieldName(),
                             {{"SchraubenArtikel", "Material_ID", "Material", "ID"}}, aArtikelMapper,
                             aProduktpaletteMapper),
      FSchraubenfamilieMapper(&aSchraubenfamilieMapper) {}

std::int32_t TSchraubenartikelMapper::FillItem(TSchraubenArtikel& aItem, TLiteQuery& aQuery) {
  TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetDurchmesser(aQuery.FieldByName("Durchmesser").AsFloat());
  aItem.SetDurchmesserPrefix(aQuery.FieldByName("DurchmesserPrefix").AsString());
  // Value comes from the joined Material table, so here it is the material and not a type of
  // article.
  aItem.SetMaterial(FieldAsEnum<TMaterialType>(aQuery.FieldByName("Value")));
  aItem.Settfix(aQuery.FieldByName("tfix").AsFloat());
  aItem.SetTInst(aQuery.FieldByName("Tinst").AsFloat());
  const std::int32_t key = FillArtikel(aItem, aQuery);
  TLiteField& familie = aQuery.FieldByName("Schraubenfamilie_ID");
  // As with mortar, both a NULL and an unknown family ID leave the screw without a family.
  aItem.SetSchraubenFamilie(familie.IsNull() ? nullptr : FSchraubenfamilieMapper->GetItem(familie.AsInteger()));
  FList->Add(&aItem);
  return key;
}

// Mounting kinds are the only links this mapper loads itself, so they are all it resets; the
// family was set by FillItem and stays.
void TSchraubenartikelMapper::ClearZuordnungen() {
  for (auto& [id, schraube] : FIDMap) schraube->SetMontageArten({});
}

// Runs after the base class's links and takes from the shared mounting table only the rows whose
// article is a loaded screw.
void TSchraubenartikelMapper::LoadZuordnungen() {
  TSpecificArtikelMapper::LoadZuordnungen();
  LoadMontageArten(*FDB, [&](std::int32_t id) { return GetItem(id); });
}

}  // namespace db
