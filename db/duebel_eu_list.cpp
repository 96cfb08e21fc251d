/*
 * Narrows, orders and cross-links lists of European anchors. The filters and sorts are const and
 * hand back a list of pointers to the same anchors, so calls can be chained while the list they
 * start from stays as it is. Most filters are one predicate given to Select, and the sorts give a
 * three-way comparison to SortedBy. UpdatePartnerDuebel is the exception: it writes into the
 * anchors themselves, so its effect shows through other lists that hold them. TStringList carries
 * the names for the family and mortar filters.
 */
#include "db/duebel_eu_list.h"

#include "core/base/tolerance.h"
#include "db/list_query_utils.h"
#include "db/lookup3_hash.h"
#include "db/partner_duebel.h"
#include "db/text_pattern.h"
#include "model/anchors/ankerstange.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/duebel_en1992_4_adhesive.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"
#include "model/anchors/duebel_sa_ts_101_chem.h"
#include "model/anchors/duebel_sa_ts_101_mech.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/familie.h"

#include <set>

namespace db {

using namespace model;
using namespace list_query;

TStringList::TStringList() { SetCaseSensitive(false); }

// The delegated constructor runs first, so the case-insensitive comparison is in place before the
// first Add.
TStringList::TStringList(std::initializer_list<std::string> aItems) : TStringList() {
  for (const auto& s : aItems) Add(s);
}

void TStringList::SetCaseSensitive(bool aValue) {
  FCaseSensitive = aValue;
  if (aValue)
    FComparison = nullptr;
  else
    FComparison = [](std::string_view a, std::string_view b) { return CompareTextAsciiUpper(a, b); };
}

namespace {

// The drilling methods of a European anchor: those of its combinations when it has any.
TBohrverfahrenTypeSet DrillingMethods(const TCustomDuebelEU& d) {
  return HasCombinations(d) ? d.Bohrverfahren_Reinigungstyp()->GetBohrverfahrenTypeSet() : d.BohrverfahrenTypeSet();
}

}  // namespace

template <class T>
auto TDuebelEUList<T>::Where(const TPredicate& aPredicate) const -> IList {
  return Select([&](const T* d) { return aPredicate(d); });
}

template <class T>
IDBBaseMaterialList TDuebelEUList<T>::GetBaseMaterials() const {
  return this->template Collect<TDBBaseMaterialList>([](const T* d) { return d->BaseMaterial(); });
}

// The set only weeds out repeated texts and the result is put in order by its own Sort. Three
// anchors with "M8", "M12", "M8" give two entries. Texts are compared exactly, so two spellings of
// one size would stay two entries.
template <class T>
IDurchmesserList TDuebelEUList<T>::GetDurchmesser() const {
  auto result = std::make_shared<TDurchmesserList>();
  std::set<std::string, std::less<>> seen;
  for (const T* d : *this)
    if (seen.insert(d->Durchmesser()).second) result->Add(d->Durchmesser());
  result->Sort();
  return result;
}

// Compares with plain ==, without the tolerance of GetDuebelByDurchmesser(double): the caller's
// values must be exactly those the anchors report. An empty array selects nothing.
template <class T>
auto TDuebelEUList<T>::IncludeByDurchmesser(std::span<const double> aDurchmesserArray) const -> IList {
  return Select([&](const T* d) {
    const double value = d->GetDurchmesserMetricAsFloat();
    for (double x : aDurchmesserArray)
      if (value == x) return true;
    return false;
  });
}

// The pattern is built once, outside the predicate, and serves all anchors. Those whose name
// matches are dropped.
template <class T>
auto TDuebelEUList<T>::ExcludeByName(std::string_view aRegexString) const -> IList {
  const TTextPattern pattern(aRegexString);
  return Select([&](const T* d) { return !pattern.Matches(d->Bezeichnung()); });
}

// A zero df value means that the anchor has no such installation. Otherwise the hole must be at
// least the metric size (Vorsteck) or the drill diameter (Durchsteck) and at most the df value;
// aVerfuellt lifts the upper limit. With size 12, dfVorsteck 14, drill 14 and dfDurchsteck 16, a
// hole of 14 fits both and adds the anchor twice, a hole of 16 fits Durchsteck only, and a hole of
// 20 fits neither unless aVerfuellt is set.
template <class T>
auto TDuebelEUList<T>::GetDuebelByAnbauteilLochDurchmesser(double aAnbauteilLochDurchmesser,
                                                           TMontageArten aMontageArten, bool aVerfuellt) const
    -> IList {
  const double hole = aAnbauteilLochDurchmesser;
  // An empty set and one with maAuto both admit either installation.
  auto takes = [&](TMontageArt aArt) {
    return aMontageArten.Empty() || aMontageArten.Contains(aArt) || aMontageArten.Contains(TMontageArt::maAuto);
  };
  auto result = std::make_shared<TDuebelEUList<T>>();
  for (T* d : *this) {
    // Each installation that fits appends the anchor; one fitting both comes twice.
    if (!core::IsZero(d->dfVorsteck()) && takes(TMontageArt::maVorsteck) &&
        d->GetDurchmesserMetricAsFloat() <= hole && (aVerfuellt || d->dfVorsteck() >= hole))
      result->Add(d);
    if (!core::IsZero(d->dfDurchsteck()) && takes(TMontageArt::maDurchsteck) && d->Bohrernenndurchmesser() <= hole &&
        (aVerfuellt || d->dfDurchsteck() >= hole))
      result->Add(d);
  }
  return result;
}

// An anchor needs an article in the product range, and when it works with a mortar, the mortar
// needs one too. No mortar is no obstacle; a missing article list is.
template <class T>
auto TDuebelEUList<T>::GetDuebelByArtikelVerfuegbarkeit(const TProduktpalette* aPalette) const -> IList {
  return Select([&](const T* d) {
    if (d->DuebelArtikel() == nullptr || !NonEmpty(d->DuebelArtikel()->GetByProduktpalette(aPalette))) return false;
    const TMoertelFamilie* m = d->MoertelFamilie();
    return m == nullptr || (m->MoertelArtikel() != nullptr && NonEmpty(m->MoertelArtikel()->GetByProduktpalette(aPalette)));
  });
}

// An anchor without base material is dropped even when the set holds every category; the base
// material filters below treat it the same way.
template <class T>
auto TDuebelEUList<T>::GetDuebelByBaseMaterialCategories(TMemberCategoryTypeSet aBaseMaterialCategories) const
    -> IList {
  return Select([&](const T* d) {
    return d->BaseMaterial() != nullptr && aBaseMaterialCategories.Contains(d->BaseMaterial()->GetCategory());
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByBaseMaterial(const TDBBaseMaterial* aBaseMaterial) const -> IList {
  return Select([&](const T* d) { return d->BaseMaterial() != nullptr && d->BaseMaterial() == aBaseMaterial; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByBaseMaterialStrength(const TDBBaseMaterialStrength* aBaseMaterialStrength) const
    -> IList {
  return Select([&](const T* d) {
    return d->BaseMaterialStrengths() != nullptr && d->BaseMaterialStrengths()->Contains(aBaseMaterialStrength);
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByBaseMaterialFormat(TVerankerungsgrundFormatType aFormat) const -> IList {
  return Select([&](const T* d) { return d->BaseMaterial() != nullptr && d->BaseMaterial()->VerankerungsgrundFormat() == aFormat; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByBaseMaterialMaterial(TVerankerungsgrundMaterialType aMaterial) const -> IList {
  return Select([&](const T* d) {
    return d->BaseMaterial() != nullptr && d->BaseMaterial()->VerankerungsgrundMaterial() == aMaterial;
  });
}

// The two answers never overlap: an anchor flagged for both cracked and uncracked concrete is
// found under btGerissen only. Any other BetonType asks for the purely uncracked ones, and an
// anchor with neither flag is in no result.
template <class T>
auto TDuebelEUList<T>::GetDuebelByBetonType(TBetonType BetonType) const -> IList {
  return Select([&](const T* d) {
    if (BetonType == TBetonType::btGerissen) return d->IsBetonGerissen();
    return !d->IsBetonGerissen() && d->IsBetonUngerissen();
  });
}

// Only bltWassergefuellt restricts the result. A set without it, the empty set included, keeps
// every anchor.
template <class T>
auto TDuebelEUList<T>::GetDuebelByBohrlochType(TBohrlochTypeSet BohrlochTypen) const -> IList {
  return Select([&](const T* d) {
    return !BohrlochTypen.Contains(TBohrlochType::bltWassergefuellt) || d->WassergefuelltesBohrloch();
  });
}

// Combinations take precedence: when an anchor has some, its own drilling method set is not
// consulted, even if that set holds the method.
template <class T>
auto TDuebelEUList<T>::GetDuebelByBohrverfahren(TBohrverfahrenType aBohrverfahren) const -> IList {
  return Select([&](const T* d) {
    if (HasCombinations(*d)) return NonEmpty(d->Bohrverfahren_Reinigungstyp()->GetItemListByBohrverfahren(aBohrverfahren));
    return d->BohrverfahrenTypeSet().Contains(aBohrverfahren);
  });
}

// Clamping has its own property, while the other four listed kinds share the stand-off property. A
// kind not listed here does not filter at all.
template <class T>
auto TDuebelEUList<T>::GetDuebelByDuebelbiegungType(TDuebelBiegungType Duebelbiegungtype) const -> IList {
  return Select([&](const T* d) {
    switch (Duebelbiegungtype) {
      case TDuebelBiegungType::dbtAbstandMitKlemmung:
        return d->IsKlemmung();
      case TDuebelBiegungType::dbtAbstandOhneKlemmung:
      case TDuebelBiegungType::dbtBiegung:
      case TDuebelBiegungType::dbtAbstandOhneBiegung:
      case TDuebelBiegungType::dbtNichttragendeZwischenschicht:
        return d->GeeignetFuerAbstandsMontage();
      default:
        return true;
    }
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByDuebelkopfform(const TDuebelKopfform* aDuebelkopfform) const -> IList {
  return Select([&](const T* d) { return d->DuebelKopfformen() != nullptr && d->DuebelKopfformen()->Contains(aDuebelkopfform); });
}

// Numeric search on the metric size, with the tolerance of SameValue. The overload below compares
// the diameter text exactly instead, so the two can differ for the same anchor.
template <class T>
auto TDuebelEUList<T>::GetDuebelByDurchmesser(double Durchmesser) const -> IList {
  return Select([&](const T* d) { return core::SameValue(d->GetDurchmesserMetricAsFloat(), Durchmesser); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByDurchmesser(std::string_view Durchmesser) const -> IList {
  return Select([&](const T* d) { return d->Durchmesser() == Durchmesser; });
}

// The text "0" anywhere in the list stands for all diameters, so {"0", "M8"} keeps every anchor,
// not just M8. An empty list keeps none.
template <class T>
auto TDuebelEUList<T>::GetDuebelByDurchmesserList(const std::vector<std::string>& aDurchmesserList) const -> IList {
  const bool all = std::find(aDurchmesserList.begin(), aDurchmesserList.end(), "0") != aDurchmesserList.end();
  return Select([&](const T* d) {
    return all || std::find(aDurchmesserList.begin(), aDurchmesserList.end(), d->Durchmesser()) != aDurchmesserList.end();
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByDurchmesserList(std::initializer_list<std::string_view> aDurchmesserList) const
    -> IList {
  const std::vector<std::string> texts(aDurchmesserList.begin(), aDurchmesserList.end());
  return GetDuebelByDurchmesserList(texts);
}

// The null test on the anchor's side makes a null aFamilie select nothing; without it, null would
// pick out the anchors that have no family. The filters by base material, mortar family and
// Siebhuelse keep the same rule.
template <class T>
auto TDuebelEUList<T>::GetDuebelByFamilie(const TFamilie* aFamilie) const -> IList {
  return Select([&](const T* d) { return d->Familie() != nullptr && d->Familie() == aFamilie; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByFamilie(std::int32_t aFamilieId) const -> IList {
  return Select([&](const T* d) { return d->Familie() != nullptr && d->Familie()->ID() == aFamilieId; });
}

// The passed list decides how names compare: a TStringList ignores case unless
// SetCaseSensitive(true) was called on it.
template <class T>
auto TDuebelEUList<T>::GetDuebelByFamilienName(const TStringList& aFamilien) const -> IList {
  return Select([&](const T* d) { return d->Familie() != nullptr && aFamilien.Contains(d->Familie()->Name()); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByFestigkeitsklasse(TFestigkeitsklasseType aFestigkeitsklasse) const -> IList {
  return Select([&](const T* d) { return d->Festigkeitsklasse() == aFestigkeitsklasse; });
}

// Unlike the overload for a single class, this one also lets through anchors whose class is
// fktNone. A set with one class can therefore return more than the single-class call, and an empty
// set still returns the fktNone anchors.
template <class T>
auto TDuebelEUList<T>::GetDuebelByFestigkeitsklasse(TFestigkeitsklasseTypeSet Festigkeitsklassen) const -> IList {
  return Select([&](const T* d) {
    return Festigkeitsklassen.Contains(d->Festigkeitsklasse()) || d->Festigkeitsklasse() == TFestigkeitsklasseType::fktNone;
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByFeuerwiderstand(TFeuerwiderstand aFeuerwiderstand) const -> IList {
  return Select([&](const T* d) { return d->Feuerwiderstaende().Contains(aFeuerwiderstand); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByGruppe(const TGruppe* aGruppe) const -> IList {
  return this->template ByGruppeAs<TDuebelEUList<T>>(aGruppe);
}

// Anchors with a variable embedment depth match when aHef lies in their range, both ends included;
// the rest must match their one depth within the tolerance of SameValue. With hef 60 and maximum
// 120, 60, 90 and 120 match and 121 does not.
template <class T>
auto TDuebelEUList<T>::GetDuebelByHef(double aHef) const -> IList {
  auto within = [aHef](double aMin, double aMax) { return aMin <= aHef && aHef <= aMax; };
  return Select([&](const T* d) {
    // Mechanical types have to declare the variable depth, otherwise their maximum is ignored. The
    // adhesive types below are taken as a range without such a flag. A type that none of the casts
    // recognises falls back to its single depth.
    if (!d->IsAdhesiveAnchor()) {
      if (auto* m = dynamic_cast<const TDuebel_EN1992_4Mechanical*>(d); m && m->HasVariableVerankerungstiefe())
        return within(m->hef(), m->hefMax());
      if (auto* m = dynamic_cast<const TDuebel_SA_TS_101_Mech*>(d); m && m->HasVariableVerankerungstiefe())
        return within(m->hef(), m->hefmax());
      return core::SameValue(d->hef(), aHef);
    }
    if (auto* a = dynamic_cast<const TDuebel_TR029*>(d)) return within(a->hef(), static_cast<double>(a->hefmax()));
    if (auto* a = dynamic_cast<const TDuebel_EN1992_4Adhesive*>(d)) return within(a->hef(), a->hefMax());
    if (auto* a = dynamic_cast<const TDuebel_SA_TS_101_Chem*>(d)) return within(a->hef(), a->hefmax());
    return core::SameValue(d->hef(), aHef);
  });
}

// matOther works as a wildcard here and keeps every anchor. In the overload for a set it has no
// such role and matches only anchors whose own material is matOther.
template <class T>
auto TDuebelEUList<T>::GetDuebelByMaterial(TMaterialType aMaterialtyp) const -> IList {
  return Select([&](const T* d) { return aMaterialtyp == TMaterialType::matOther || d->Material() == aMaterialtyp; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByMaterial(TMaterialTypeSet Materialtypen) const -> IList {
  return Select([&](const T* d) { return Materialtypen.Contains(d->Material()); });
}

// The test is whether the anchor yields a temperature range for this value; the cast hands the
// whole number over as a double.
template <class T>
auto TDuebelEUList<T>::GetDuebelByMaxShortTimeTemperature(std::int32_t MaxTemperature) const -> IList {
  return Select([&](const T* d) { return d->GetTemperaturbereich(static_cast<double>(MaxTemperature)) != nullptr; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByMoertelfamilie(const TMoertelFamilie* aMoertelfamilie) const -> IList {
  return Select([&](const T* d) { return d->MoertelFamilie() != nullptr && d->MoertelFamilie() == aMoertelfamilie; });
}

// Anchors without mortar pass whatever the names are, so mechanical ones survive this filter.
// GetDuebelByMoertelfamilie, which looks for one given mortar, drops them.
template <class T>
auto TDuebelEUList<T>::GetDuebelByMoertelfamilieName(const TStringList& aFamilien) const -> IList {
  return Select([&](const T* d) { return d->MoertelFamilie() == nullptr || aFamilien.Contains(d->MoertelFamilie()->Name()); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByMontageArt(TMontageArt aMontageArt) const -> IList {
  return GetDuebelByMontageArten(TMontageArten{aMontageArt});
}

// One shared installation kind is enough. An empty set selects nothing, and maAuto is an ordinary
// member here, whereas GetDuebelByAnbauteilLochDurchmesser reads both as "no restriction".
template <class T>
auto TDuebelEUList<T>::GetDuebelByMontageArten(TMontageArten aMontageArten) const -> IList {
  return Select([&](const T* d) { return !(d->Montagearten() * aMontageArten).Empty(); });
}

// The family decides between bonded and mechanical, so an anchor without family is dropped even
// when both types are asked for.
template <class T>
auto TDuebelEUList<T>::GetDuebelByMontagetyp(TMontageTypeSet aMontageTypen) const -> IList {
  return Select([&](const T* d) {
    const TFamilie* f = d->Familie();
    if (f == nullptr) return false;
    return (aMontageTypen.Contains(TMontageType::mtVerbund) && f->IsVerbund()) ||
           (aMontageTypen.Contains(TMontageType::mtMechanisch) && !f->IsVerbund());
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByName(std::string_view aName) const -> IList {
  return Select([&](const T* d) { return d->Bezeichnung() == aName; });
}

// Reads the anchor's own flag only; the next filter looks at its group and mortar instead, so one
// does not replace the other.
template <class T>
auto TDuebelEUList<T>::GetDuebelByNotSupervisorOnly() const -> IList {
  return Select([](const T* d) { return !d->SupervisorOnly(); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByNotSupervisor() const -> IList {
  return Select([](const T* d) { return !model::HasSupervisorGroupOrMortar(*d); });
}

// Anchor, mortar and anchor rods must all belong to the range. A missing mortar or an empty rod
// list does not count against the anchor, but a mortar without a range list does.
template <class T>
auto TDuebelEUList<T>::GetDuebelByProduktpalette(const TProduktpalette* aPalette) const -> IList {
  return Select([&](const T* d) {
    const IProduktpaletteList ranges = d->Produktpaletten();
    if (ranges == nullptr || !ranges->Contains(aPalette)) return false;
    const TMoertelFamilie* m = d->MoertelFamilie();
    if (m != nullptr && (m->Produktpaletten() == nullptr || !m->Produktpaletten()->Contains(aPalette))) return false;
    return !NonEmpty(d->Ankerstangen()) || d->Ankerstangen()->HasProductRange(aPalette);
  });
}

// Only the first rod is asked, and a rod without ranges counts as fitting every range. The
// anchor's own ranges and those of its mortar play no part.
template <class T>
auto TDuebelEUList<T>::GetDuebelByAnkerstangenProduktpalette(const TProduktpalette* aPalette) const -> IList {
  return Select([&](const T* d) {
    if (!NonEmpty(d->Ankerstangen())) return true;
    const IProduktpaletteList& ranges = d->Ankerstangen()->First()->Produktpaletten();
    return !NonEmpty(ranges) || ranges->Contains(aPalette);
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByProgrammeignung(std::string_view aProgrammeignung) const -> IList {
  return Select([&](const T* d) {
    return d->Programmeignungen() != nullptr && d->Programmeignungen()->Contains(aProgrammeignung);
  });
}

// Sees the anchor's own cleaning type alone. Cleaning types that occur in its combinations are
// considered by GetDuebelByBohrverfahrenReinigungstyp.
template <class T>
auto TDuebelEUList<T>::GetDuebelByReinigungsTyp(TReinigungsType aReinigungsTyp) const -> IList {
  return Select([&](const T* d) { return d->ReinigungsTyp() == aReinigungsTyp; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelBySchraubenfamilie(const TSchraubenFamilie* aSchraubenFamilie) const -> IList {
  return Select([&](const T* d) { return d->SchraubenFamilien() != nullptr && d->SchraubenFamilien()->Contains(aSchraubenFamilie); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByDynamic() const -> IList {
  return Select([](const T* d) { return d->GeeignetFuerDynamic(); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelBySeismic() const -> IList {
  return Select([](const T* d) { return d->GeeignetFuerSeismic(); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelBySeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const -> IList {
  return Select([&](const T* d) { return d->GeeignetFuerSeismic() && d->GetIsGeeignetFuerSeismicKategorie(aErdbebentyp); });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelBySeismicBohrverfahren(TBohrverfahrenType aBohrverfahren) const -> IList {
  return Select([&](const T* d) { return d->GetSeismicBohrverfahren().Contains(aBohrverfahren); });
}

// The family's consent is required, the mortar's only when there is a mortar.
template <class T>
auto TDuebelEUList<T>::GetDuebelByUseForAutoCalculation(const TProduktpalette* aProduktpalette) const -> IList {
  return Select([&](const T* d) {
    const TFamilie* f = d->Familie();
    if (f == nullptr || !f->GetUseForAutoCalculation(aProduktpalette)) return false;
    return d->MoertelFamilie() == nullptr || d->MoertelFamilie()->GetUseForAutoCalculation(aProduktpalette);
  });
}

// The selection itself sits in the base class; the template argument makes it build this list
// type, so that further European filters can follow. GetDuebelByGruppe, GetVisible and
// GetDuebelByDemontierbar work the same way.
template <class T>
auto TDuebelEUList<T>::GetDuebelByVerfahren(TVerfahrenSet aVerfahrenSet) const -> IList {
  return this->template ByVerfahrenAs<TDuebelEUList<T>>(aVerfahrenSet);
}

template <class T>
auto TDuebelEUList<T>::GetDuebelBySiebhuelse(const TSiebhuelse* aSiebhuelse) const -> IList {
  return Select([&](const T* d) { return d->Siebhuelse() != nullptr && d->Siebhuelse() == aSiebhuelse; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByMehrfachbefestigung(bool aIsMehrfachbefestigung) const -> IList {
  return Select([&](const T* d) {
    // An ETAG 020 anchor counts as multiple fastening whatever its own flag says: it is kept for
    // true and dropped for false.
    if (d->GetVerfahren() == TVerfahrenSelect::veETAG020) return aIsMehrfachbefestigung;
    return d->IsMehrfachbefestigung() == aIsMehrfachbefestigung;
  });
}

template <class T>
auto TDuebelEUList<T>::GetVisible() const -> IList {
  return this->template VisibleAs<TDuebelEUList<T>>();
}

// Both values must occur in the same combination, since the cleaning type is sought only among the
// items already found for the drilling method. An anchor with the pairs (X, 1) and (Y, 2) is not
// found for X with 2.
template <class T>
auto TDuebelEUList<T>::GetDuebelByBohrverfahrenReinigungstyp(TBohrverfahrenType aBohrverfahren,
                                                             TReinigungsType aReinigungsTyp) const -> IList {
  return Select([&](const T* d) {
    if (HasCombinations(*d)) {
      const auto byDrilling = d->Bohrverfahren_Reinigungstyp()->GetItemListByBohrverfahren(aBohrverfahren);
      return NonEmpty(byDrilling) && NonEmpty(byDrilling->GetItemListByReinigungstyp(aReinigungsTyp));
    }
    return d->BohrverfahrenTypeSet().Contains(aBohrverfahren) && d->ReinigungsTyp() == aReinigungsTyp;
  });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByDemontierbar(bool aIsDemontierbar) const -> IList {
  return this->template ByDemontierbarAs<TDuebelEUList<T>>(aIsDemontierbar);
}

template <class T>
auto TDuebelEUList<T>::GetDuebelByNutzungsdauer(TNutzungsdauer aNutzungsdauer) const -> IList {
  return Select([&](const T* d) { return d->Nutzungsdauer() == aNutzungsdauer; });
}

template <class T>
auto TDuebelEUList<T>::GetDuebelBySandwich(bool aIsSandwich) const -> IList {
  return Select([&](const T* d) { return d->IsSandwich() == aIsSandwich; });
}

// matBSt anchors answer to vtBewehrung, and every other connection type gets all the remaining
// materials.
template <class T>
auto TDuebelEUList<T>::GetDuebelByVerbindungType(TVerbindungType aVerbindungType) const -> IList {
  return Select([&](const T* d) {
    return (d->Material() == TMaterialType::matBSt) == (aVerbindungType == TVerbindungType::vtBewehrung);
  });
}

// --- sorts

template <class T>
auto TDuebelEUList<T>::SortByDurchmesser(bool aAscending) const -> IList {
  const TDurchmesserComparer comparer;
  return SortedBy([&](const T* a, const T* b) { return comparer.CompareResult(a->Durchmesser(), b->Durchmesser()); },
                  aAscending);
}

template <class T>
auto TDuebelEUList<T>::SortByFamilySortorder(const TProduktpalette* aProduktpalette, bool aAscending) const -> IList {
  return SortedBy(
      [&](const T* a, const T* b) {
        const auto pa = FamilySortOrder(*a, aProduktpalette), pb = FamilySortOrder(*b, aProduktpalette);
        return pa && pb ? CompareInt(*pa, *pb) : 0;
      },
      aAscending);
}

// The diameter decides only where the family position does not: in ascending order an M16 at
// position 1 comes before an M8 at position 2.
template <class T>
auto TDuebelEUList<T>::SortByFamilySortorderAndDurchmesser(const TProduktpalette* aProduktpalette,
                                                           bool aAscending) const -> IList {
  const TDurchmesserComparer comparer;
  return SortedBy(
      [&](const T* a, const T* b) {
        const auto pa = FamilySortOrder(*a, aProduktpalette), pb = FamilySortOrder(*b, aProduktpalette);
        if (pa && pb && *pa != *pb) return CompareInt(*pa, *pb);
        return comparer.CompareResult(a->Durchmesser(), b->Durchmesser());
      },
      aAscending);
}

// Names that begin with A go behind all others in ascending order, so "B1" comes before "A1".
// Within each of the two blocks plain code unit order applies.
template <class T>
auto TDuebelEUList<T>::SortByWAlphabet(bool aAscending) const -> IList {
  return SortedBy(
      [](const T* a, const T* b) {
        const bool aa = BeginsWithA(a->Bezeichnung()), ba = BeginsWithA(b->Bezeichnung());
        if (aa != ba) return aa ? 1 : -1;
        return CompareCodeUnits(a->Bezeichnung(), b->Bezeichnung());
      },
      aAscending);
}

template <class T>
auto TDuebelEUList<T>::SortByMaterial(bool aAscending) const -> IList {
  const TMaterialComparer comparer;
  return SortedBy([&](const T* a, const T* b) { return comparer.CompareResult(a->MaterialToString(), b->MaterialToString()); },
                  aAscending);
}

// The strength class is compared as text, character by character: "10.9" comes before "8.8".
// SortByWVorgabe goes by the order of the enumeration instead, so the two sorts can place the same
// classes differently.
template <class T>
auto TDuebelEUList<T>::SortByMaterialAndFestigkeitsklasse(bool aAscending) const -> IList {
  const TMaterialComparer comparer;
  return SortedBy(
      [&](const T* a, const T* b) {
        const int byMaterial = comparer.CompareResult(a->MaterialToString(), b->MaterialToString());
        if (byMaterial != 0) return byMaterial;
        return CompareCodeUnits(a->FestigkeitsklasseToString(), b->FestigkeitsklasseToString());
      },
      aAscending);
}

// A chain of criteria in which each one speaks only when those before it leave a tie: a compare
// result other than 0 is returned at once. Moving a criterion therefore changes the order of the
// whole list, not just of the tied anchors.
template <class T>
auto TDuebelEUList<T>::SortByWVorgabe(const TProduktpalette* aProduktpalette, bool aAscending) const -> IList {
  const TMaterialComparer materials;
  return SortedBy(
      [&](const T* a, const T* b) {
        if (int c = core::CompareValue(a->GetDurchmesserMetricAsFloat(), b->GetDurchmesserMetricAsFloat())) return c;
        // Head forms are compared only if both anchors have some; the flag is used again for the
        // last criterion.
        const bool heads = NonEmpty(a->DuebelKopfformen()) && NonEmpty(b->DuebelKopfformen());
        if (heads) {
          const bool ha = a->DuebelKopfformen()->First()->IsHutmutter(), hb = b->DuebelKopfformen()->First()->IsHutmutter();
          // At equal diameter, anchors whose first head form is a cap nut go last.
          if (ha != hb) return ha ? 1 : -1;
        }
        const auto fa = FamilySortOrder(*a, aProduktpalette), fb = FamilySortOrder(*b, aProduktpalette);
        if (fa && fb && *fa != *fb) return CompareInt(*fa, *fb);
        const auto ma = MortarSortOrder(*a, aProduktpalette), mb = MortarSortOrder(*b, aProduktpalette);
        if (ma && mb && *ma != *mb) return CompareInt(*ma, *mb);
        if (int c = materials.CompareResult(a->MaterialToString(), b->MaterialToString())) return c;
        if (int c = CompareInt(static_cast<int>(a->Festigkeitsklasse()), static_cast<int>(b->Festigkeitsklasse()))) return c;
        if (int c = core::CompareValue(a->hef(), b->hef())) return c;
        // hv_S is tested before hv_SS: of two otherwise equal anchors, one with hv_S comes before
        // one that has only hv_SS, and that one before an anchor with neither.
        if (heads)
          for (THeadVersions type : {THeadVersions::hv_S, THeadVersions::hv_SS}) {
            const bool ta = a->DuebelKopfformen()->HasKopfformType(type), tb = b->DuebelKopfformen()->HasKopfformType(type);
            if (ta != tb) return ta ? -1 : 1;
          }
        return 0;
      },
      aAscending);
}

template <class T>
auto TDuebelEUList<T>::SortByHef(bool aAscending) const -> IList {
  return SortedBy([](const T* a, const T* b) { return core::CompareValue(a->hef(), b->hef()); }, aAscending);
}

// --- partners

template <class T>
void TDuebelEUList<T>::UpdatePartnerDuebel() {
  // Two groupings are filled in one pass, one for the partner and one for the anchors that differ
  // in embedment depth. Both hold only anchors of this list, so a run on a filtered list finds
  // partners among the filtered anchors alone.
  TPartnerGroups<TDuebelPartnerKey, TCustomDuebelEU> partners;
  TPartnerGroups<TGruppenPartnerKey, TCustomDuebelEU> depths;
  for (T* a : *this) {
    // Old links are dropped before the concrete test, so an anchor that is skipped below ends
    // without partners instead of keeping those of an earlier run.
    a->SetPartnerDuebel(nullptr);
    a->PartnerDuebelVerankerungstiefe()->Clear();
    // An anchor without base material counts as not in concrete.
    if (a->BaseMaterial() == nullptr || !a->BaseMaterial()->IsBeton()) continue;
    const TBohrverfahrenTypeSet drilling = DrillingMethods(*a);
    // The depth hef is part of this key, so anchors with different depths never share it. The
    // concrete state is left out on purpose of the rule below, which looks for anchors that differ
    // in it.
    TFullPartnerKey<TDuebelPartnerKey> partnerKey;
    partnerKey.Key = {TextHash(a->Bezeichnung()), TextHash(a->Durchmesser()), a->Festigkeitsklasse(), a->hef(),
                      a->Material(), a->GetVerfahren(), drilling, a->ReinigungsTyp(), a->Nutzungsdauer(), {}};
    // The key proper holds only hashes of the texts. The texts go along so that two different
    // names with the same hash can still be told apart.
    partnerKey.Texts = {a->Bezeichnung(), a->Durchmesser()};
    partners.Add(partnerKey, a);
    // Group and mortar take the place of the name, and the anchor's hef is not entered: two
    // anchors of one group that differ only in hef, say 70 and 90, get two partner keys but one
    // depth key.
    TFullPartnerKey<TGruppenPartnerKey> depthKey;
    depthKey.Key = {IdOr(a->Gruppe()), IdOr(a->MoertelFamilie()), TextHash(a->Durchmesser()), a->Festigkeitsklasse(),
                    a->GetVerfahren(), IdOr(a->BaseMaterial()), a->ReinigungsTyp(), a->Nutzungsdauer(), drilling,
                    0.0, {}};
    depthKey.Texts = {a->Durchmesser()};
    depths.Add(depthKey, a);
  }
  TPartnerRules<TCustomDuebelEU> rules;
  rules.Partner = [](TCustomDuebelEU* a) { return a->PartnerDuebel(); };
  rules.SetPartner = [](TCustomDuebelEU* a, TCustomDuebelEU* b) { a->SetPartnerDuebel(b); };
  rules.AddDepthPartner = [](TCustomDuebelEU* a, TCustomDuebelEU* b) { a->PartnerDuebelVerankerungstiefe()->Add(b); };
  // Only anchors for cracked concrete look for a partner, and none may be its own.
  rules.Seeks = [](const TCustomDuebelEU* a) { return a->IsBetonGerissen(); };
  rules.MayPartnerItself = [](const TCustomDuebelEU*) { return false; };
  rules.IsPartnerDuebel = [](const TCustomDuebelEU* a, const TCustomDuebelEU* b) {
    return a->IsBetonGerissen() != b->IsBetonGerissen() && HeadFormsFit(*a, *b) && IdOr(a->Gruppe()) == IdOr(b->Gruppe());
  };
  rules.Bezeichnung = [](const TCustomDuebelEU* a) { return a->Bezeichnung(); };
  // Linking starts only after the loop has reset every anchor; done inside it, a later reset would
  // wipe out links already made.
  LinkPartners(partners, depths, rules);
}

// The member bodies are in this source file, so other units can link only against the
// instantiation made here. A list of another anchor type needs its own line.
template class TDuebelEUList<TCustomDuebelEU>;

}  // namespace db
