/*
 * Works out which articles and accessories fit an anchor in a design case, how thick the member
 * must at least be for an article, and which picture and name to show. The family reached through
 * FGruppe decides between the bonded and the mechanical rules; without it no article is chosen and
 * the minimum thickness is zero. GetFilteredDuebelartikelList takes GetHmin and GetHnom from the
 * concrete anchor class, then TDuebelartikelList::GetByhminArticle calls back into GethminArticle
 * for each article. GetScheibenDicke builds on GetFilteredZubehoerList, which merges the
 * accessories of family, anchor and first rod.
 */
#include "model/anchors/custom_duebel.h"

#include <cmath>

#include "core/base/tolerance.h"
#include "model/anchors/ankerstange.h"
#include "model/anchors/duebel_class_registry.h"
#include "model/anchors/duebel_list.h"
#include "model/anchors/familie.h"

namespace model {

using core::TLengthUnit;

namespace {

double InMM(const TLengthCustomValue& aValue) { return aValue.GetValueIn(TLengthUnit::lu_mm); }

// Articles of 999 mm and more are cut to length on site.
constexpr double kCutToLength = 999.0;

bool AdmitsFillingSet(const TZubehoerArtikel* aZubehoer, bool aIsConcrete) {
  return aIsConcrete || aZubehoer->ZubehoerTyp() != TZubehoerartikelType::zatVerfuellset;
}

// Makes a new list object with the same entries, so filtering or extending the result leaves aList
// itself as it was.
template <class L>
std::shared_ptr<L> CopyOf(const L& aList) {
  auto copy = std::make_shared<L>();
  copy->AddRange(aList);
  return copy;
}

template <class Pred>
IZubehoerArtikelList Filtered(const TZubehoerartikelList& aList, Pred&& aTest) {
  auto result = std::make_shared<TZubehoerartikelList>();
  result->AddRange(aList.Where(aTest));
  return result;
}

// Appends each accessory of aSource that aTarget does not hold yet (looked up by ID) and that
// aAdmit accepts.
template <class Pred>
void AppendNewByID(TZubehoerartikelList& aTarget, const TZubehoerartikelList& aSource, Pred&& aAdmit) {
  // The lookup runs against aTarget as it grows, so an ID that occurs twice in aSource is entered
  // once. aAdmit is asked only for IDs that are still missing.
  for (TZubehoerArtikel* z : aSource)
    if (aTarget.GetByID(z->ID()) == nullptr && aAdmit(z)) aTarget.Add(z);
}

}  // namespace

// --- relations

void TCustomDuebel::SetGruppe(TGruppe* aGruppe) {
  // Setting the current group again must do nothing, otherwise the anchor would be taken out and
  // entered again at another place. FGruppe changes last, so Gruppe() still names the old group
  // while the two lists are updated. nullptr only detaches the anchor.
  if (aGruppe == FGruppe) return;
  if (FGruppe != nullptr) FGruppe->RemoveDuebel(this);
  if (aGruppe != nullptr) aGruppe->AddDuebel(this);
  FGruppe = aGruppe;
}

// Callers test the returned family rather than FGruppe, which covers both an anchor without group
// and a group without family.
TFamilie* TCustomDuebel::GetFamilie() const { return FGruppe == nullptr ? nullptr : FGruppe->Familie(); }

IProduktpaletteList TCustomDuebel::GetProduktpaletten() const {
  const TFamilie* familie = GetFamilie();
  return familie == nullptr ? nullptr : familie->Produktpaletten();
}

// --- virtual operations

void TCustomDuebel::Assign(const TDBObject& aSource) {
  // The base part is copied for every source. A source that is no TCustomDuebel stops after that,
  // and so does self-assignment.
  TDBObject::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebel*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMDUEBEL_FIELDS, *this, *src)
  FZubehoerartikel = src->GetZubehoerArtikel();
  // Set directly and not through SetGruppe, which would enter the copy into the group's list of
  // anchors.
  FGruppe = src->FGruppe;
}

// Merged afresh on each call, so a later change to the family's list or to FDuebelZubehoerartikel
// shows in the next result, and a caller may change the returned list freely.
IZubehoerArtikelList TCustomDuebel::GetZubehoerArtikel() const {
  auto result = std::make_shared<TZubehoerartikelList>();
  if (const TFamilie* familie = GetFamilie()) result->AddAllNew(familie->Zubehoerartikel().get());
  result->AddAllNew(FDuebelZubehoerartikel.get());
  return result;
}

TLengthCustomValue TCustomDuebel::GetHnom(const TLengthCustomValue& aEinbindetiefe,
                                          const TLengthCustomValue& atfix) const {
  return aEinbindetiefe;
}

// typeid(*this) names the dynamic class, so a call through a base reference still creates the
// derived anchor. No field is copied here; that takes a separate Assign.
std::unique_ptr<TCustomDuebel> TCustomDuebel::CreateSameClass() const {
  return TDuebelClassRegistry::Instance().Create(typeid(*this));
}

// --- articles and accessories

IDuebelArtikelList TCustomDuebel::GetFilteredDuebelartikelList(
    const TProduktpalette* aCurrentProduktpalette, const TLengthCustomValue& aThickness,
    const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& aAnbauteildicke,
    const TLengthCustomValue& aScheibendicke, bool aIsSeismic, const TDuebelKopfform* aCurrentDuebelkopfform,
    bool aUseArticleLenght) const {
  auto result = std::make_shared<TDuebelartikelList>();
  // Without family the anchor is neither bonded nor mechanical: no article can be chosen.
  const TFamilie* familie = GetFamilie();
  if (FDuebelartikel == nullptr || familie == nullptr) return result;

  // Always a new list, so that no caller ever changes the anchor's own articles.
  result = aCurrentProduktpalette != nullptr ? FDuebelartikel->GetByProduktpalette(aCurrentProduktpalette)
                                             : CopyOf(*FDuebelartikel);
  if (aCurrentDuebelkopfform != nullptr) result = result->GetByKopfform(aCurrentDuebelkopfform);

  // Both depths belong to the design case and not to an article, so they are computed once and
  // handed to the filters below.
  const TLengthCustomValue hmin = GetHmin(aEinbindetiefe, aAnbauteildicke);
  const TLengthCustomValue hnom = GetHnom(aEinbindetiefe, aAnbauteildicke);
  const double tfix = InMM(aAnbauteildicke);
  const double washer = InMM(aScheibendicke);
  // The list calls GethminArticle on this anchor for each article and keeps those whose minimum
  // thickness the member reaches.
  const auto byThickness = [&](const IDuebelArtikelList& aList) {
    return aList->GetByhminArticle(this, aThickness, aEinbindetiefe, aAnbauteildicke, hnom, hmin);
  };
  const auto byTfix = [&](const IDuebelArtikelList& aList) {
    return aList->GetByTfix(tfix, InMM(hnom), washer, FHasVariableVerankerungstiefe);
  };

  // Bonded anchors with internal thread are picked by thread length against the embedment depth;
  // the fixture thickness plays no part in that pick, and the seismic filter and the sorting
  // further down are for mechanical anchors only.
  if (familie->IsVerbund()) {
    if (familie->IsInnengewinde()) {
      result = result->GetByInnengewindelaenge(InMM(aEinbindetiefe));
      if (aUseArticleLenght) result = byThickness(result);
      return result;
    }
    // The thickness filter has to run before the count below. With rods of 160 mm and 1000 mm,
    // dropping the 160 mm rod leaves a single rod of at least 999 mm, and the fixture filter is
    // then skipped; if both stay, it runs on both.
    if (aUseArticleLenght) result = byThickness(result);
    // A single rod to be cut to length takes any fixture.
    const bool singleCutToLength = result->Count() == 1 && (*result)[0]->l() >= kCutToLength;
    if (!singleCutToLength) result = byTfix(result);
    return result;
  }

  // Mechanical anchors with internal thread skip the fixture filter, as the bonded ones do, but
  // still pass the seismic filter and the sorting.
  if (!familie->IsInnengewinde()) result = byTfix(result);
  result = result->GetByErdbeben(aIsSeismic);
  result = result->SortByTfixLaenge(0.0);
  if (aUseArticleLenght) result = byThickness(result);
  return result;
}

IZubehoerArtikelList TCustomDuebel::GetFilteredZubehoerList(const TProduktpalette* aCurrentProduktpalette,
                                                            bool aIsConcrete) const {
  // The diameter comes from the concrete class. TCustomDuebel_ACI318 reads it from its metric data
  // set and throws EAnchorDataMissing without one, which then ends this method too.
  const double d = GetDurchmesserMetricAsFloat();
  const auto admitted = [aIsConcrete](const TZubehoerArtikel* z) { return AdmitsFillingSet(z, aIsConcrete); };
  IZubehoerArtikelList result;

  // 1. The family's accessories for the diameter and the installation types.
  if (const TFamilie* familie = GetFamilie();
      familie != nullptr && familie->Zubehoerartikel() != nullptr && !familie->Zubehoerartikel()->IsEmpty()) {
    const auto& own = familie->Zubehoerartikel();
    result = aCurrentProduktpalette != nullptr ? own->GetByProduktpalette(aCurrentProduktpalette) : CopyOf(*own);
    result = result->GetByDurchmesser(d)->GetByMontageart(FMontageArten);
  }

  // 2. The anchor's accessories (which repeat the family's): the same diameter, installation
  // and filling-set rules, whether they are merged in or make the whole result.
  if (const IZubehoerArtikelList merged = GetZubehoerArtikel(); merged != nullptr && !merged->IsEmpty()) {
    const IZubehoerArtikelList fitting = Filtered(
        *merged->GetByProduktpalette(aCurrentProduktpalette)->GetByDurchmesser(d)->GetByMontageart(FMontageArten),
        admitted);
    // The entries in fitting have already passed the admitted test, so the predicate accepts
    // everything and only the ID lookup drops what step 1 has delivered. In the other case result
    // becomes the new list made by Filtered, to which step 3 can append.
    if (result != nullptr && !result->IsEmpty())
      AppendNewByID(*result, *fitting, [](const TZubehoerArtikel*) { return true; });
    else
      result = fitting;
  }

  // 3. The accessories of the first rod's diameter; merged in only when the mortar family
  // offers them too. Without an entry for the diameter the step is left out.
  if (FAnkerstangen != nullptr && !FAnkerstangen->IsEmpty()) {
    const TAnkerstange* rod = FAnkerstangen->First();
    const TAnkerstangeDurchmesser* diameter =
        rod != nullptr && rod->Durchmesser() != nullptr ? rod->Durchmesser()->GetItemByDiameter(d) : nullptr;
    if (diameter != nullptr && diameter->Zubehoerartikel() != nullptr) {
      const IZubehoerArtikelList rodAccessories =
          diameter->Zubehoerartikel()->GetByProduktpalette(aCurrentProduktpalette)->GetByDurchmesser(d);
      // Whether the mortar family has a say depends on what was found so far. If result holds A,
      // the rod offers A, B and C and the mortar family lists only B, then B is added, provided it
      // is admitted. With an empty result the rod's accessories are taken without asking the
      // mortar family, and with a filled result but no mortar family none are added.
      if (result != nullptr && !result->IsEmpty()) {
        const TZubehoerartikelList* mortar =
            FMoertelFamilie != nullptr ? FMoertelFamilie->ZubehoerArtikel().get() : nullptr;
        if (mortar != nullptr)
          AppendNewByID(*result, *rodAccessories, [&](const TZubehoerArtikel* z) {
            return mortar->GetByID(z->ID()) != nullptr && admitted(z);
          });
      } else {
        result = Filtered(*rodAccessories, admitted);
      }
    }
  }

  // Reached with nullptr when none of the three steps applied. Callers such as GetScheibenDicke
  // chain further filters onto the result without a test.
  if (result == nullptr) result = std::make_shared<TZubehoerartikelList>();
  return result;
}

TLengthCustomValue TCustomDuebel::GethminArticle(const TDuebelArtikel* aArticle, const TLengthCustomValue& aHmin,
                                                 const TLengthCustomValue& aAnbauteildicke,
                                                 const TLengthCustomValue& ahef,
                                                 const TLengthCustomValue& aHnom) const {
  TLengthCustomValue result;  // 0 in the display unit
  const TFamilie* familie = GetFamilie();
  if (aArticle == nullptr || familie == nullptr) return result;
  const double l = aArticle->l();
  const double msu = aArticle->MSU();
  const double anbauteil = InMM(aAnbauteildicke);
  double hmin = 0.0;
  // aHmin and aHnom enter only for mechanical anchors; the bonded branches ask GetHmin again with
  // a depth derived from the article.
  if (!familie->IsVerbund()) {
    // With variable embedment, or no tfix at the article, the thickness follows from l: for l 120,
    // fixture 20, MSU 10, aHmin 100 and aHnom 70 it is 120 - 20 - 10 + 30 = 120 mm. Otherwise the
    // part of tfix that the fixture leaves over is added to aHmin: 100 + 30 - 20 = 110 mm.
    if (FHasVariableVerankerungstiefe || core::IsZero(aArticle->tfix()))
      hmin = l - anbauteil - msu + std::fabs(InMM(aHmin) - InMM(aHnom));
    else
      hmin = InMM(aHmin) + aArticle->tfix() - anbauteil;
  } else if (familie->IsInnengewinde()) {
    // The whole l counts as embedment depth here, with neither fixture nor MSU deducted.
    hmin = InMM(GetHmin(LengthInMM(l), LengthInMM(0.0)));
  } else {
    // The zero makes GetByhminArticle keep the article for any member thickness from 0 upwards,
    // since the final length is not known yet.
    if (l >= kCutToLength) return result;
    // What remains of the rod behind the fixture is the embedment depth: for l 160, MSU 12 and
    // fixture 20, GetHmin is asked for 160 - 12 - 20 = 128 mm.
    hmin = InMM(GetHmin(LengthInMM(l - msu - anbauteil), LengthInMM(0.0)));
  }
  result.SetValueAndUnit(hmin, TLengthUnit::lu_mm);
  return result;
}

TLengthCustomValue TCustomDuebel::GetScheibenDicke(const TProduktpalette* aCurrentProduktpalette,
                                                   bool aNotHasRingspalt, bool aIsConcrete) const {
  TLengthCustomValue result;  // 0 in the display unit
  if (!aNotHasRingspalt) return result;
  const IZubehoerArtikelList fillingSets = GetFilteredZubehoerList(aCurrentProduktpalette, aIsConcrete)
                                               ->GetByZubehoerTyp(TZubehoerartikelType::zatVerfuellset);
  // If several filling sets fit, the first one decides; if none fits, the result stays 0.
  if (!fillingSets->IsEmpty()) result.SetValueAndUnit(fillingSets->First()->ScheibenDicke(), TLengthUnit::lu_mm);
  return result;
}

// The list is shared with the caller and not copied, so entries the caller adds later also appear
// in GetZubehoerArtikel.
void TCustomDuebel::AddDuebelZubehoerArtikelList(const IZubehoerArtikelList& aZubehoerArtikelList) {
  if (aZubehoerArtikelList != nullptr) FDuebelZubehoerartikel = aZubehoerArtikelList;
}

void TCustomDuebel::AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (aZubehoerArtikel == nullptr) return;
  if (FZubehoerartikel == nullptr) FZubehoerartikel = std::make_shared<TZubehoerartikelList>();
  FZubehoerartikel->Add(aZubehoerArtikel);
}

// --- pictures

IBildList TCustomDuebel::GetFirstBildList(const TDuebelKopfform* aDuebelKopfform, TBildType aBildType) const {
  // Turns a missing list and a list without a match both into nullptr, so each fallback step below
  // needs just one test.
  const auto ofType = [aBildType](const IBildList& aBilder) -> IBildList {
    if (aBilder == nullptr) return nullptr;
    IBildList found = aBilder->GetByTyp(aBildType);
    return found->IsEmpty() ? nullptr : found;
  };
  IBildList found;
  const bool hasKopfformen = FDuebelKopfformList != nullptr && !FDuebelKopfformList->IsEmpty();
  // A head form that is not among the anchor's own, compared by ID, is passed over and the search
  // goes on with the first head form. Each later source is asked only while nothing was found: a
  // type present at group and family comes from the group.
  if (aDuebelKopfform != nullptr && hasKopfformen &&
      FDuebelKopfformList->GetDuebelKopfformByID(aDuebelKopfform->ID()) != nullptr)
    found = ofType(aDuebelKopfform->Bilder());
  if (found == nullptr && hasKopfformen) found = ofType(FDuebelKopfformList->First()->Bilder());
  if (found == nullptr && FGruppe != nullptr) found = ofType(FGruppe->Bilder());
  if (const TFamilie* familie = GetFamilie(); found == nullptr && familie != nullptr) found = ofType(familie->Bilder());
  return found;
}

TBild* TCustomDuebel::GetFirstBild(const TDuebelKopfform* aDuebelKopfform, TBildType aBildType) const {
  const IBildList bilder = GetFirstBildList(aDuebelKopfform, aBildType);
  // GetFirstBildList returns either nullptr or a list with at least one picture, so First() has an
  // entry to return.
  return bilder == nullptr ? nullptr : bilder->First();
}

TBild* TCustomDuebel::GetBild(const TDuebelKopfform* aDuebelKopfform, TBildType aBildType) const {
  const IBildList bilder = GetFirstBildList(aDuebelKopfform, aBildType);
  if (bilder == nullptr || bilder->IsEmpty()) return nullptr;
  // The material is matched only within the source that GetFirstBildList settled on; a better
  // match at the group or family is not looked for.
  if (TBild* byMaterial = bilder->GetBildByMaterial(FMaterial)) return byMaterial;
  return bilder->First();
}

// --- classification and texts

bool TCustomDuebel::IsAdhesiveAnchor() const {
  const TFamilie* familie = GetFamilie();
  return familie != nullptr && familie->IsVerbund();
}

// Not the plain negation of IsAdhesiveAnchor: without family both are false, so code must ask for
// the kind it needs.
bool TCustomDuebel::IsMechanicalAnchor() const {
  const TFamilie* familie = GetFamilie();
  return familie != nullptr && !familie->IsVerbund();
}

bool TCustomDuebel::IsEdelstahl() const {
  using enum TMaterialType;
  static const TMaterialTypeSet kStainless{matR, matHCR, matStainlessSteel_F593, matA2, matA5};
  return kStainless.Contains(FMaterial);
}

std::string TCustomDuebel::MaterialToString() const {
  // Materials without a case give an empty text, among them the stainless types matA2, matA5 and
  // matStainlessSteel_F593 that IsEdelstahl accepts.
  switch (FMaterial) {
    case TMaterialType::matOther: return "Other";
    case TMaterialType::matFV: return "./F";
    case TMaterialType::matGV: return "./S";
    case TMaterialType::matR: return "./A4";
    case TMaterialType::matHCR: return "./HCR";
    case TMaterialType::matBSt: return "Bst";
    default: return "";
  }
}

// Joins the parts in a fixed order: mortar "X", name "Y", diameter "M12" and sleeve "Z" give "X +
// Y M12 + Z". The mortar's Name() stands in for an empty display name, and the group's translated
// name for an empty aName.
std::string TCustomDuebel::BuildName(std::string_view aName, std::string_view aDurchmesser) const {
  std::string name;
  if (FMoertelFamilie != nullptr) {
    name += FMoertelFamilie->DisplayName().empty() ? FMoertelFamilie->Name() : FMoertelFamilie->DisplayName();
    name += " + ";
  }
  if (!aName.empty())
    name += aName;
  else if (FGruppe != nullptr)
    name += FGruppe->NameTranslated();
  name += ' ';
  name += aDurchmesser;
  // A sleeve named "-" counts as no sleeve and adds nothing.
  if (FSiebhuelse != nullptr && FSiebhuelse->Name() != "-") {
    name += " + ";
    name += FSiebhuelse->Name();
  }
  return name;
}

// --- the article query that asks the anchor

IDuebelArtikelList TDuebelartikelList::GetByhminArticle(const TDBObject* aDuebel, const TLengthCustomValue& aThickness,
                                                        const TLengthCustomValue& aEinbindetiefe,
                                                        const TLengthCustomValue& aAnbauteildicke,
                                                        const TLengthCustomValue& aHnom,
                                                        const TLengthCustomValue& aHmin) const {
  // The anchor comes as a TDBObject; an object of another class, or nullptr, fails the cast and
  // yields an empty list.
  const auto* duebel = dynamic_cast<const TCustomDuebel*>(aDuebel);
  if (duebel == nullptr) return std::make_shared<TDuebelartikelList>();
  const double thickness = InMM(aThickness);
  // The lengths are brought to millimetres once, before the filter visits the articles, whatever
  // units the caller used.
  const TLengthCustomValue hmin = LengthInMM(InMM(aHmin));
  const TLengthCustomValue anbauteil = LengthInMM(InMM(aAnbauteildicke));
  const TLengthCustomValue hef = LengthInMM(InMM(aEinbindetiefe));
  const TLengthCustomValue hnom = LengthInMM(InMM(aHnom));
  return FilterAs<TDuebelartikelList>([&](const TDuebelArtikel* a) {
    // An article that needs exactly the given thickness is kept: 110 mm required in a 110 mm
    // member passes, 111 mm does not.
    return InMM(duebel->GethminArticle(a, hmin, anbauteil, hef, hnom)) <= thickness;
  });
}

bool HasSupervisorGroupOrMortar(const TCustomDuebel& aDuebel) {
  // A missing group or mortar family counts as not supervisor.
  return (aDuebel.Gruppe() != nullptr && aDuebel.Gruppe()->IsSupervisor()) ||
         (aDuebel.MoertelFamilie() != nullptr && aDuebel.MoertelFamilie()->IsSupervisor());
}

}  // namespace model
