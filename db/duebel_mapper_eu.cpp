#include "db/duebel_mapper_eu.h"

#include "core/format/number_format.h"
#include "db/link_utils.h"
#include "db/mapper_utils.h"
#include "model/anchors/duebel_calc_check.h"
#include "model/schema/duebel_db_consts.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace db {

using namespace model;

namespace {

bool HasCombinations(const TCustomDuebel& aDuebel) {
  return aDuebel.Bohrverfahren_Reinigungstyp() && !aDuebel.Bohrverfahren_Reinigungstyp()->IsEmpty();
}

// The positions of the anchors that aTakes by their key, each list in load order.
template <class KeyOf, class Takes>
auto IndicesByKey(const std::vector<TCustomDuebelEU*>& aAnchors, KeyOf&& aKeyOf, Takes&& aTakes) {
  std::map<decltype(aKeyOf(*aAnchors.front())), std::vector<std::size_t>> result;
  for (std::size_t i = 0; i < aAnchors.size(); ++i)
    if (aTakes(*aAnchors[i])) result[aKeyOf(*aAnchors[i])].push_back(i);
  return result;
}

double OptionalFloat(TLiteQuery& aQuery, const char* aColumn, double aDefault) {
  TLiteField* f = aQuery.FindField(aColumn);
  return f ? f->AsFloat() : aDefault;
}

}  // namespace

bool IsCrackedPartner(const TCustomDuebelEU& aA, const TCustomDuebelEU& aB) {
  const bool combinations = HasCombinations(aA);
  if (combinations != HasCombinations(aB)) return false;
  if (aA.Bezeichnung() != aB.Bezeichnung() || aA.Durchmesser() != aB.Durchmesser()) return false;
  if (aA.Festigkeitsklasse() != aB.Festigkeitsklasse() || aA.Material() != aB.Material() ||
      aA.GetVerfahren() != aB.GetVerfahren())
    return false;
  // Exactly the same depth: another depth is another product.
  if (aA.hef() != aB.hef()) return false;
  if (aA.IsBetonGerissen() == aB.IsBetonGerissen()) return false;
  if (aA.DuebelKopfformen() && !aA.DuebelKopfformen()->IntersectionOrEmpty(aB.DuebelKopfformen())) return false;
  if (aA.Gruppe() != aB.Gruppe()) return false;
  if (!combinations)
    return aA.BohrverfahrenTypeSet() == aB.BohrverfahrenTypeSet() && aA.ReinigungsTyp() == aB.ReinigungsTyp();
  return true;
}

bool IsDepthPartner(const TCustomDuebelEU& aA, const TCustomDuebelEU& aB) {
  if (aA.Gruppe() != aB.Gruppe() || aA.MoertelFamilie() != aB.MoertelFamilie() ||
      aA.BaseMaterial() != aB.BaseMaterial())
    return false;
  if (aA.Durchmesser() != aB.Durchmesser() || aA.Festigkeitsklasse() != aB.Festigkeitsklasse() ||
      aA.GetVerfahren() != aB.GetVerfahren())
    return false;
  return HasCombinations(aA) || aA.ReinigungsTyp() == aB.ReinigungsTyp();
}

// ---- European level ----------------------------------------------------------------------------

bool TCustomDuebelEUMapper::AfterLoadAll() {
  std::vector<TCustomDuebelEU*> anchors;
  for (auto& [id, duebel] : FIDMap) anchors.push_back(static_cast<TCustomDuebelEU*>(duebel));

  // An anchor whose data no calculation can use (a depth of 0, a negative diameter, ...) is
  // not offered: every design with it would be a division by nothing. Its twin then goes
  // unpaired below and is left out as well.
  std::erase_if(anchors, [this](TCustomDuebelEU* a) {
    if (!LogCalculationFaults(*a, CalculationFaults(*a))) return false;
    ReleaseDuebel(a);
    return true;
  });

  // Each anchor for cracked concrete gets the same product for uncracked concrete. Partners
  // agree in every field of the key, so only the anchors under the same key (in load order)
  // are tried: the first that fits is the one a search of the whole list would find.
  const auto partnerKey = [](const TCustomDuebelEU& a) {
    return std::make_tuple(HasCombinations(a), a.Bezeichnung(), a.Durchmesser(), a.Festigkeitsklasse(), a.Material(),
                           a.GetVerfahren(), a.hef(), a.Gruppe());
  };
  // A depth that is not a number equals no depth (and cannot order a key): nobody's partner.
  const auto hasDepth = [](const TCustomDuebelEU& a) { return !std::isnan(a.hef()); };
  const auto partnerCandidates = IndicesByKey(anchors, partnerKey, hasDepth);
  std::vector<TCustomDuebelEU*> unpaired;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    TCustomDuebelEU* a = anchors[i];
    if (!a->IsBetonGerissen()) continue;
    if (!hasDepth(*a)) {
      unpaired.push_back(a);
      continue;
    }
    if (const auto candidates = partnerCandidates.find(partnerKey(*a)); candidates != partnerCandidates.end())
      for (const std::size_t j : candidates->second) {
        if (j == i || !IsCrackedPartner(*a, *anchors[j])) continue;
        a->SetPartnerDuebel(anchors[j]);
        anchors[j]->SetPartnerDuebel(a);
        break;
      }
    if (!a->PartnerDuebel()) unpaired.push_back(a);
  }
  // One anchor without its twin must not keep every other anchor from loading: it is left
  // out and named in the log. No other anchor refers to it.
  for (TCustomDuebelEU* a : unpaired) {
    DuebelDBReader().AddErrorLog("Partnerduebel for " + a->GetName(a->Bezeichnung()) + " not assigned");
    DuebelDBReader().AddErrorLog("\tanchor ID " + std::to_string(a->ID()));
    std::erase(anchors, a);
    ReleaseDuebel(a);
  }

  // Anchors of one product that differ in depth know each other, each pair once; depth
  // partners share the key, and each anchor's list stays in load order.
  const auto depthKey = [](const TCustomDuebelEU& a) {
    return std::make_tuple(a.Gruppe(), a.MoertelFamilie(), a.BaseMaterial(), a.Durchmesser(), a.Festigkeitsklasse(),
                           a.GetVerfahren());
  };
  for (const auto& [key, group] : IndicesByKey(anchors, depthKey, [](const TCustomDuebelEU&) { return true; }))
    for (std::size_t i = 0; i < group.size(); ++i)
      for (std::size_t j = i + 1; j < group.size(); ++j) {
        TCustomDuebelEU* a = anchors[group[i]];
        TCustomDuebelEU* b = anchors[group[j]];
        if (!IsDepthPartner(*a, *b)) continue;
        a->PartnerDuebelVerankerungstiefe()->Add(b);
        b->PartnerDuebelVerankerungstiefe()->Add(a);
      }
  return true;
}

void TCustomDuebelEUMapper::LoadOptionTables() {
  TCustomDuebelMapper::LoadOptionTables();
  TDuebelDB& db = DuebelDBReader();
  FFeuerwiderstaende = LoadEnumSetsByDuebel<TFeuerwiderstand>(
      db,
      "SELECT DF.Duebel_ID, F.Value FROM Feuerwiderstand AS F, Duebel_Feuerwiderstand AS DF WHERE  "
      "DF.Feuerwiderstand_ID = F.ID;",
      7);
  FBohrverfahrenTypeSets = LoadEnumSetsByDuebel<TBohrverfahrenType>(
      db,
      "SELECT DM.Duebel_ID, M.Value FROM Bohrverfahren AS M, Duebel_Bohrverfahren AS DM WHERE DM.Bohrverfahren_ID = "
      "M.ID;",
      15);
  FNutzungsdauer.clear();
  // Older databases have no working life.
  if (TableExists("Nutzungsdauer"))
    ForEachRow(db, "SELECT D.ID, N.Value FROM Nutzungsdauer AS N, Duebel AS D WHERE  D.Nutzungsdauer_ID = N.ID;",
               [this](TLiteQuery& q) {
                 FNutzungsdauer.try_emplace(q.Fields(0).AsInteger(), FieldAsEnum<TNutzungsdauer>(q.Fields(1)));
               });
}

std::string TCustomDuebelEUMapper::GetSelectFields() {
  return TCustomDuebelMapper::GetSelectFields() + ", Reinigungstyp.Value AS Reinigungstyp_Value";
}

std::string TCustomDuebelEUMapper::GetForeignKeyConditions(TDBParams& aParams) {
  std::string conditions = TCustomDuebelMapper::GetForeignKeyConditions(aParams);
  AddJoinCondition(conditions, "Duebel", "Reinigungstyp_ID", "Reinigungstyp", "ID", conditions);
  return conditions;
}

std::string TCustomDuebelEUMapper::GetForeignKeyTables() {
  std::string tables;
  AppendCommaList(TCustomDuebelMapper::GetForeignKeyTables(), "Reinigungstyp", tables);
  return tables;
}

void TCustomDuebelEUMapper::Clear() {
  TCustomDuebelMapper::Clear();
  FFeuerwiderstaende.clear();
  FBohrverfahrenTypeSets.clear();
  FNutzungsdauer.clear();
}

void TCustomDuebelEUMapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelMapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TCustomDuebelEU&>(aDuebel);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  auto flag = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsBoolean(); };
  // Lengths, forces and texts stay as the product data give them (mm, kN, formulas).
  d.SetDurchmesser(aQuery.FieldByName("Durchmesser").AsString());
  d.SetKerndurchmesser(flt("Kerndurchmesser"));
  d.SetTInst(flt("Tinst"));
  d.SetBohrernenndurchmesser(flt("Bohrernenndurchmesser"));
  d.SetSpannungsquerschnitt(flt("Spannungsquerschnitt"));
  d.Sethef(flt("hef"));
  d.SetdfVorsteck(flt("df"));
  d.SetdfDurchsteck(flt("df_durchsteck"));
  d.SetIsMehrfachbefestigung(flag("IsMehrfachbefestigung"));
  d.SetGeeignetFuerAbstandsMontage(flag("IsAbstandsMontage"));
  d.SetIsKlemmung(flag("IsKlemmung"));
  d.SetGeeignetFuerSeismic(flag("IsSeismic"));
  d.SetReinigungsTyp(FieldAsEnum<TReinigungsType>(aQuery.FieldByName("Reinigungstyp_Value")));
  if (TLiteField* f = aQuery.FindField("IsDynamic")) d.SetGeeignetFuerDynamic(f->AsBoolean());
  // The nominal embedment depth is a formula text written with the user's decimal separator;
  // the formulas of the approval data read a comma as the point.
  if (TLiteField* f = aQuery.FindField("hnom"))
    d.Sethnom(core::FormatGeneral(f->AsFloat()));
  else if (TLiteField* f = aQuery.FindField("Bohrlochtiefe"))
    d.Sethnom(f->AsString());
  else
    d.Sethnom("hef");
  d.Setle(OptionalFloat(aQuery, "le", 0.0));
  d.SetTmax(OptionalFloat(aQuery, "Tmax", 0.0));
  const std::int32_t id = d.ID();
  if (FBaseMapper) {
    d.SetSpezialZubehoerartikel(FBaseMapper->GetDuebelartikelByDuebelID(id).SpezialZubehoerArtikel);
    d.SetBaseMaterial(FBaseMapper->GetBaseMaterialByID(aQuery.FieldByName("BaseMaterial_ID").AsInteger()));
    // The anchor keeps its own list object.
    const IDBBaseMaterialStrengthList strengths =
        FBaseMapper->GetBaseMaterialStrengthByDuebelID(id)->GetBaseMaterialStrengthList();
    d.BaseMaterialStrengths()->Clear();
    for (TDBBaseMaterialStrength* s : *strengths) d.BaseMaterialStrengths()->Add(s);
  }
  d.SetdfDurchsteck_min(OptionalFloat(aQuery, "df_durchsteck_min", 0.0));
  d.SetdfVorsteck_min(OptionalFloat(aQuery, "df_vorsteck_min", 0.0));
}

void TCustomDuebelEUMapper::AssignOptions(TCustomDuebel& aDuebel) {
  TCustomDuebelMapper::AssignOptions(aDuebel);
  auto& d = static_cast<TCustomDuebelEU&>(aDuebel);
  const std::int32_t id = d.ID();
  d.SetFeuerwiderstaende(SetOfDuebel(FFeuerwiderstaende, id));
  // An anchor with drilling-and-cleaning combinations takes its drilling methods from them.
  d.SetBohrverfahrenTypeSet(HasCombinations(d) ? TBohrverfahrenTypeSet{} : SetOfDuebel(FBohrverfahrenTypeSets, id));
  auto working = FNutzungsdauer.find(id);
  d.SetNutzungsdauer(working == FNutzungsdauer.end() ? TNutzungsdauer::nd50Jahre : working->second);
}

// ---- concrete levels ---------------------------------------------------------------------------

std::string TCustomDuebelSimpleConcreteECMapper::GetForeignKeyConditions(TDBParams& aParams) {
  std::string conditions = TCustomDuebelEUMapper::GetForeignKeyConditions(aParams);
  AddJoinCondition(conditions, TCustomDuebelSimpleConcreteEC_DBFields::GetTableName(), "Duebel_ID", "Duebel", "ID",
                   conditions);
  return conditions;
}

std::string TCustomDuebelSimpleConcreteECMapper::GetForeignKeyTables() {
  std::string tables;
  AppendCommaList(TCustomDuebelEUMapper::GetForeignKeyTables(), "Duebel", tables);
  return tables;
}

void TCustomDuebelSimpleConcreteECMapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelEUMapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TCustomDuebelSimpleConcreteEC&>(aDuebel);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  auto integer = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsInteger(); };
  d.SetMrks0(flt("Mrks0"));
  d.SetGammaMsqm(flt("GammaMsqm"));
  d.Setccrn(flt("ccrn"));
  d.Setscrn(flt("scrn"));
  d.Setsmin(integer("smin"));
  d.Setcmin(integer("cmin"));
  d.SetcminRand(integer("cminRand"));
  d.SetsminRand(integer("sminRand"));
}

std::string TCustomDuebelBetonECMapper::GetForeignKeyConditions(TDBParams& aParams) {
  std::string conditions = TCustomDuebelSimpleConcreteECMapper::GetForeignKeyConditions(aParams);
  AddJoinCondition(conditions, TCustomDuebelExDBFields::GetTableName(), "Duebel_ID",
                   TCustomDuebelSimpleConcreteEC_DBFields::GetTableName(), "Duebel_ID", conditions);
  return conditions;
}

std::string TCustomDuebelBetonECMapper::GetForeignKeyTables() {
  std::string tables;
  AppendCommaList(TCustomDuebelSimpleConcreteECMapper::GetForeignKeyTables(),
                  TCustomDuebelSimpleConcreteEC_DBFields::GetTableName(), tables);
  return tables;
}

void TCustomDuebelBetonECMapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelSimpleConcreteECMapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TCustomDuebelBetonEC&>(aDuebel);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  d.SetNrks(flt("Nrks"));
  d.SetVrks(flt("Vrks"));
  d.SetGammaMs(flt("GammaMs"));
  d.SetGammaMp(flt("GammaMp"));
  d.SetGammaMc(flt("GammaMc"));
  d.SetGammaMsq(flt("GammaMsq"));
  d.SetBohrlochtiefe(flt("Bohrlochtiefe"));
  TLiteField* abminderung = aQuery.FindField("AbminderungStahlversagenQuer");
  d.SetAbminderungStahlversagenQuer(abminderung && abminderung->AsBoolean());
  if (TLiteField* f = aQuery.FindField("ErhoehtesDfZulaessig")) d.SetErhoehtesDfZulaessig(f->AsBoolean());
}

}  // namespace db
