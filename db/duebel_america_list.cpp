/*
 * Filters and sorts the list of North American anchors and links cracked-concrete anchors to their
 * partners. The filters hand a test on one anchor to Select or call a helper of the base list, and
 * each returns a new list over the same anchors, so filters can be chained. ACI 318 values are
 * reached by a cast and then through the current, metric or imperial data set; both steps can
 * yield nullptr and are tested before use. The sorts supply a three-way comparison, which SortedBy
 * negates for descending order. UpdatePartnerDuebel alone changes anchors: it resets their links,
 * groups them under two keys and leaves the linking to LinkPartners.
 */
#include "db/duebel_america_list.h"

#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "db/list_query_utils.h"
#include "db/lookup3_hash.h"
#include "db/partner_duebel.h"
#include "model/anchors/ankerstange.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"

#include <set>

namespace db {

using namespace model;
using namespace list_query;

namespace {

// Yields nullptr for an anchor of any other class, so callers test the result before they read a
// data set.
const TCustomDuebel_ACI318* Aci(const TCustomDuebelAmerica* d) { return dynamic_cast<const TCustomDuebel_ACI318*>(d); }

// The diameter name of a data set; nullptr when there is no such set.
const std::string* DiameterName(const TCustomAnchorData_ACI318* aData) { return aData ? &aData->DiameterName() : nullptr; }

// Judges by the material alone and needs no ACI 318 anchor, unlike GetByIsRebar, which asks the
// anchor itself.
bool IsReinforcingBar(TMaterialType m) {
  return m == TMaterialType::matBSt || m == TMaterialType::matCarbonSteel_ASTM_A_615 || m == TMaterialType::matASTM_A767 ||
         m == TMaterialType::matASTM_A996 || m == TMaterialType::matASTM_A706;
}

// A missing name (nullptr) is never listed, so an anchor without the data set in question drops
// out here and needs no test of its own. The comparison is by exact text.
bool Listed(const std::vector<std::string>& aList, const std::string* aText) {
  return aText != nullptr && std::find(aList.begin(), aList.end(), *aText) != aList.end();
}

// The entry "0" stands for every diameter. Only this exact text counts; "0.0" would be compared as
// an ordinary diameter name.
bool HoldsZero(const std::vector<std::string>& aList) { return std::find(aList.begin(), aList.end(), "0") != aList.end(); }

// The metric diameter as decimal text, the diameter part of the partner keys.
std::string MetricDiameterText(const TCustomDuebel_ACI318& d) {
  // Anchors without a metric data set all get the text of 0.0 and so share one diameter part in
  // their keys.
  return core::FormatGeneral(d.Metric() ? d.Metric()->d() : 0.0);
}

// The depth that separates partner groups: the fixed h_ef of a mechanical anchor, the lower limit
// h_ef_min of a bonded one. A missing metric set or another anchor class gives 0.0.
double MetricPartnerDepth(const TCustomDuebel_ACI318& d) {
  if (auto* m = dynamic_cast<const TDuebel_ACI318_Mechanical*>(&d)) return m->Metric() ? m->Metric()->h_ef() : 0.0;
  if (auto* a = dynamic_cast<const TDuebel_ACI318_Adhesive*>(&d)) return a->Metric() ? a->Metric()->h_ef_min() : 0.0;
  return 0.0;
}

}  // namespace

template <class T>
auto TDuebelAmericaList<T>::Where(const TPredicate& aPredicate) const -> IList {
  // An empty std::function raises std::bad_function_call as soon as an anchor is tested.
  return Select([&](const T* d) { return aPredicate(d); });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByVerfahren(TVerfahrenSet aVerfahrenSet) const -> IList {
  return this->template ByVerfahrenAs<TDuebelAmericaList<T>>(aVerfahrenSet);
}

template <class T>
auto TDuebelAmericaList<T>::GetByIsMechanical(bool aIsMechanical) const -> IList {
  return Select([&](const T* d) { return d->IsMechanicalAnchor() == aIsMechanical; });
}

template <class T>
auto TDuebelAmericaList<T>::GetByIsAdhesive(bool aIsAdhesive) const -> IList {
  return Select([&](const T* d) { return d->IsAdhesiveAnchor() == aIsAdhesive; });
}

template <class T>
auto TDuebelAmericaList<T>::GetByIsRebar(bool aIsRebar) const -> IList {
  return Select([&](const T* d) {
    const auto* aci = Aci(d);
    // The cast result is part of the compared value, so an anchor outside ACI 318 counts as false
    // and is kept when aIsRebar is false.
    return (aci != nullptr && aci->IsRebar()) == aIsRebar;
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetByIsThreadedRod(bool aIsThreadedRod) const -> IList {
  return Select([&](const T* d) {
    const auto* aci = Aci(d);
    return (aci != nullptr && aci->IsThreadedRod()) == aIsThreadedRod;
  });
}

template <class T>
IDurchmesserList TDuebelAmericaList<T>::GetDurchmesser() const {
  auto result = std::make_shared<TDurchmesserList>();
  std::set<std::string, std::less<>> seen;
  for (const T* d : *this) {
    const auto* aci = Aci(d);
    const std::string* name = aci ? DiameterName(aci->Current()) : nullptr;
    // insert reports true only for a name not seen before, which keeps the first occurrence and
    // skips repeats. Anchors without a current data set add nothing.
    if (name && seen.insert(*name).second) result->Add(*name);
  }
  // The names were added in list order, so the diameter order comes only from this step.
  result->Sort();
  return result;
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByBetonType(TBetonType BetonType) const -> IList {
  return Select([&](const T* d) {
    // Any value other than btGerissen asks for the approval in uncracked concrete.
    return BetonType == TBetonType::btGerissen ? d->AllowedInCrackedConcrete() : d->AllowedInUncrackedConcrete();
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetByDiameterType(TAnchorDiameterType aDiameterType) const -> IList {
  return Select([&](const T* d) { return d->DiameterType() == aDiameterType; });
}

template <class T>
auto TDuebelAmericaList<T>::GetByNotSupervisorOnly() const -> IList {
  return Select([](const T* d) { return !d->SupervisorOnly(); });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByNotSupervisor() const -> IList {
  // Looks at the group and the mortar of the anchor, whereas GetByNotSupervisorOnly reads the
  // anchor's own flag; neither filter replaces the other.
  return Select([](const T* d) { return !model::HasSupervisorGroupOrMortar(*d); });
}

template <class T>
auto TDuebelAmericaList<T>::GetVisible() const -> IList {
  return this->template VisibleAs<TDuebelAmericaList<T>>();
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByMaterial(TMaterialTypeSet Materialtypen) const -> IList {
  return Select([&](const T* d) { return Materialtypen.Contains(d->Material()); });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByMontagetyp(TMontageTypeSet aMontageTypen) const -> IList {
  return Select([&](const T* d) {
    // The type is known only through the family, so an anchor without one fails for every set. An
    // empty set keeps nothing, and a set with both types keeps each anchor that has a family.
    const TFamilie* f = d->Familie();
    if (f == nullptr) return false;
    return (aMontageTypen.Contains(TMontageType::mtVerbund) && f->IsVerbund()) ||
           (aMontageTypen.Contains(TMontageType::mtMechanisch) && !f->IsVerbund());
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByVerbindungType(TVerbindungType aVerbindungType) const -> IList {
  return Select([&](const T* d) {
    // Both sides are compared as truth values: vtBewehrung keeps the reinforcing bars, any other
    // connection type keeps everything else.
    return IsReinforcingBar(d->Material()) == (aVerbindungType == TVerbindungType::vtBewehrung);
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByMaxShortTimeTemperature(std::int32_t aMaxTemperature) const -> IList {
  return Select([&](const T* d) {
    const auto* a = dynamic_cast<const TDuebel_ACI318_Adhesive*>(d);
    if (a == nullptr) return true;
    // Without its current data set a bonded anchor has no temperature range.
    return a->Current() != nullptr && a->GetTemperaturbereich(static_cast<double>(aMaxTemperature)) != nullptr;
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByFamilie(const TFamilie* aFamilie) const -> IList {
  // The null test keeps a nullptr argument from matching the anchors without family; such a call
  // returns an empty list.
  return Select([&](const T* d) { return d->Familie() != nullptr && d->Familie() == aFamilie; });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByMoertelfamilie(const TMoertelFamilie* aMoertelfamilie) const -> IList {
  // As with the family, nullptr does not select the anchors without mortar but yields an empty
  // list.
  return Select([&](const T* d) { return d->MoertelFamilie() != nullptr && d->MoertelFamilie() == aMoertelfamilie; });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByUseForAutoCalculation(const TProduktpalette* aProduktpalette) const -> IList {
  return Select([&](const T* d) {
    const TFamilie* f = d->Familie();
    if (f == nullptr || !f->GetUseForAutoCalculation(aProduktpalette)) return false;
    // The family has already agreed at this point. A mortar can only veto, and an anchor without
    // mortar has nothing more to pass.
    return d->MoertelFamilie() == nullptr || d->MoertelFamilie()->GetUseForAutoCalculation(aProduktpalette);
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByProduktpalette(const TProduktpalette* aPalette) const -> IList {
  return Select([&](const T* d) {
    const IProduktpaletteList ranges = d->Produktpaletten();
    if (ranges == nullptr || !ranges->Contains(aPalette)) return false;
    const TMoertelFamilie* m = d->MoertelFamilie();
    // A mortar without any product ranges rejects the anchor, while a missing mortar does not.
    return m == nullptr || (m->Produktpaletten() != nullptr && m->Produktpaletten()->Contains(aPalette));
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByBohrverfahren(TBohrverfahrenType aBohrverfahren) const -> IList {
  return Select([&](const T* d) { return d->BohrverfahrenTypeSet().Contains(aBohrverfahren); });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByDurchmesserList(const std::vector<std::string>& aDurchmesserList) const
    -> IList {
  // Determined once before the filter runs. With "0" in the list even anchors outside ACI 318
  // pass, which no diameter name could achieve for them.
  const bool all = HoldsZero(aDurchmesserList);
  return Select([&](const T* d) {
    const auto* aci = Aci(d);
    return all || (aci != nullptr && Listed(aDurchmesserList, DiameterName(aci->Current())));
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByDurchmesserList(const std::vector<std::string>& aDurchmesserList,
                                                       TEinheitenType aUnitType) const -> IList {
  const bool all = HoldsZero(aDurchmesserList);
  return Select([&](const T* d) {
    const auto* aci = Aci(d);
    if (all) return true;
    if (aci == nullptr) return false;
    return Listed(aDurchmesserList, DiameterName(aUnitType == TEinheitenType::et4 ? aci->Imperial() : aci->Metric()));
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByFestigkeitsklasse(TFestigkeitsklasseTypeSet Festigkeitsklassen) const -> IList {
  return Select([&](const T* d) {
    // Anchors without a strength class pass whatever the set holds, even an empty one.
    return Festigkeitsklassen.Contains(d->Festigkeitsklasse()) || d->Festigkeitsklasse() == TFestigkeitsklasseType::fktNone;
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByGruppe(const TGruppe* aGruppe) const -> IList {
  return this->template ByGruppeAs<TDuebelAmericaList<T>>(aGruppe);
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByAnkerstangenProduktpalette(const TProduktpalette* aPalette) const -> IList {
  return Select([&](const T* d) {
    // Anchors without rods pass. Otherwise the first rod alone decides, and a rod without a range
    // list counts as belonging to every range.
    if (!NonEmpty(d->Ankerstangen())) return true;
    const IProduktpaletteList& ranges = d->Ankerstangen()->First()->Produktpaletten();
    return ranges == nullptr || ranges->Contains(aPalette);
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByDemontierbar(bool aIsDemontierbar) const -> IList {
  return this->template ByDemontierbarAs<TDuebelAmericaList<T>>(aIsDemontierbar);
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByBohrlochType(TBohrlochTypeSet BohrlochTypen, TACI_Inspection Inspection) const
    -> IList {
  // The first condition of the set in the order dry, damp, water-filled, submerged.
  std::optional<TACI_ConcreteCondition> condition;
  // The order of this list is the priority, and the break keeps the first hit: a set of bltFeucht
  // and bltUnterWasser gives the condition for bltFeucht. If none of the four is in the set, the
  // condition stays empty.
  for (TBohrlochType t : {TBohrlochType::bltTrocken, TBohrlochType::bltFeucht, TBohrlochType::bltWassergefuellt,
                          TBohrlochType::bltUnterWasser})
    if (BohrlochTypen.Contains(t)) {
      // The cast carries the number over unchanged, so both enumerations must number these four
      // conditions alike. Reordering either one would silently select the factors of another
      // condition.
      condition = static_cast<TACI_ConcreteCondition>(static_cast<int>(t));
      break;
    }
  return Select([&](const T* d) {
    if (d->IsAdhesiveAnchor()) {
      const auto* a = dynamic_cast<const TDuebel_ACI318_Adhesive*>(d);
      // The test for a condition comes before it is dereferenced. A zero in either factor excludes
      // the anchor for this inspection and condition.
      return a != nullptr && condition && !core::IsZero(a->GetConditionPhi(Inspection, *condition)) &&
             !core::IsZero(a->GetConditionKappa(Inspection, *condition));
    }
    // Here the whole set counts, not its first condition: for bltTrocken together with
    // bltWassergefuellt a bonded anchor is judged as dry, but a mechanical one still needs its
    // flag for water-filled holes.
    return !BohrlochTypen.Contains(TBohrlochType::bltWassergefuellt) || d->WassergefuelltesBohrloch();
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByHef(double aHef) const -> IList {
  return Select([&](const T* d) {
    // A mechanical anchor has one depth, compared through core::SameValue. The bonded range below
    // uses plain comparisons with both limits included: with h_ef_min 60 and h_ef_max 200, the
    // values 60 and 200 pass and 201 does not.
    if (auto* m = dynamic_cast<const TDuebel_ACI318_Mechanical*>(d))
      return m->Current() != nullptr && core::SameValue(m->Current()->h_ef(), aHef);
    if (auto* a = dynamic_cast<const TDuebel_ACI318_Adhesive*>(d))
      return a->Current() != nullptr && a->Current()->h_ef_min() <= aHef && aHef <= a->Current()->h_ef_max();
    return false;
  });
}

template <class T>
auto TDuebelAmericaList<T>::GetDuebelByConcreteType(TACI_ConcreteType aConcreteType) const -> IList {
  return Select([&](const T* d) {
    // For Normalbeton one of the two approvals is enough; any other concrete type asks for the
    // sand-lightweight approval.
    if (aConcreteType == TACI_ConcreteType::Normalbeton)
      return d->AllowedInUncrackedConcrete() || d->AllowedInCrackedConcrete();
    return d->AllowedInSandLightweightConcrete();
  });
}

template <class T>
auto TDuebelAmericaList<T>::SortByFamilySortorder(const TProduktpalette* aProduktpalette, bool aAscending) const
    -> IList {
  return SortedBy(
      [&](const T* a, const T* b) {
        const auto pa = FamilySortOrder(*a, aProduktpalette), pb = FamilySortOrder(*b, aProduktpalette);
        return pa && pb ? CompareInt(*pa, *pb) : 0;
      },
      aAscending);
}

// Compares step by step: diameter, family order, mortar order, material, strength class. A later
// step counts only when the earlier ones have not decided, and descending order reverses all five
// together.
template <class T>
auto TDuebelAmericaList<T>::SortByWVorgabe(const TProduktpalette* aProduktpalette, bool aAscending) const -> IList {
  const TMaterialComparer materials;
  // An anchor without current data set sorts as diameter 0.
  auto diameter = [](const T* d) {
    const auto* aci = Aci(d);
    return aci && aci->Current() ? aci->Current()->d() : 0.0;
  };
  return SortedBy(
      [&](const T* a, const T* b) {
        if (int c = core::CompareValue(diameter(a), diameter(b))) return c;
        const auto fa = FamilySortOrder(*a, aProduktpalette), fb = FamilySortOrder(*b, aProduktpalette);
        if (fa && fb && *fa != *fb) return CompareInt(*fa, *fb);
        const auto ma = MortarSortOrder(*a, aProduktpalette), mb = MortarSortOrder(*b, aProduktpalette);
        if (ma && mb && *ma != *mb) return CompareInt(*ma, *mb);
        if (int c = materials.CompareResult(a->MaterialToString(), b->MaterialToString())) return c;
        return CompareInt(static_cast<int>(a->Festigkeitsklasse()), static_cast<int>(b->Festigkeitsklasse()));
      },
      aAscending);
}

template <class T>
void TDuebelAmericaList<T>::UpdatePartnerDuebel() {
  TPartnerGroups<TDuebelPartnerKey, TCustomDuebel_ACI318> partners;
  TPartnerGroups<TGruppenPartnerKey, TCustomDuebel_ACI318> depths;
  for (T* item : *this) {
    // Only the ACI 318 anchors carry links, so only they take part.
    auto* a = dynamic_cast<TCustomDuebel_ACI318*>(item);
    if (a == nullptr) continue;
    // Old links go before any new one is set, because LinkPartners runs only after this loop has
    // finished. If it raises, the previous links are already gone.
    a->SetPartnerDuebel(nullptr);
    a->PartnerDuebelVerankerungstiefe()->Clear();
    const std::string diameter = MetricDiameterText(*a);
    const std::int32_t diameterHash = TextHash(diameter);
    TFullPartnerKey<TDuebelPartnerKey> partnerKey;
    // The name and diameter enter as hashes, and Texts carries the texts themselves beside them.
    // An anchor with combinations gets an empty set of drilling methods, so its methods do not
    // separate it from others of that kind. The cleaning type is the same constant for all.
    partnerKey.Key = {TextHash(a->Bezeichnung()),
                      diameterHash,
                      a->Festigkeitsklasse(),
                      MetricPartnerDepth(*a),
                      a->Material(),
                      a->GetVerfahren(),
                      HasCombinations(*a) ? TBohrverfahrenTypeSet{} : a->BohrverfahrenTypeSet(),
                      TReinigungsType::rtNone,
                      {},
                      a->AnchorCategory()};
    partnerKey.Texts = {a->Bezeichnung(), diameter};
    partners.Add(partnerKey, a);
    TFullPartnerKey<TGruppenPartnerKey> depthKey;
    // Unlike the partner key, this one contains neither the name nor the metric depth. Anchors
    // that agree in group, mortar, diameter, strength class, method, material and category
    // therefore meet here although their depths differ.
    depthKey.Key = {IdOr(a->Gruppe()),   IdOr(a->MoertelFamilie()), diameterHash, a->Festigkeitsklasse(),
                    a->GetVerfahren(),   static_cast<std::int32_t>(a->Material()), TReinigungsType::rtNone,
                    {},                  {},  0.0, a->AnchorCategory()};
    depthKey.Texts = {diameter};
    depths.Add(depthKey, a);
  }
  TPartnerRules<TCustomDuebel_ACI318> rules;
  rules.Partner = [](TCustomDuebel_ACI318* a) { return a->PartnerDuebel(); };
  rules.SetPartner = [](TCustomDuebel_ACI318* a, TCustomDuebel_ACI318* b) { a->SetPartnerDuebel(b); };
  rules.AddDepthPartner = [](TCustomDuebel_ACI318* a, TCustomDuebel_ACI318* b) {
    a->PartnerDuebelVerankerungstiefe()->Add(b);
  };
  // Only anchors allowed in cracked concrete look for a partner, and these are the ones for which
  // a missing partner is an error.
  rules.Seeks = [](const TCustomDuebel_ACI318* a) { return a->AllowedInCrackedConcrete(); };
  rules.MayPartnerItself = [](const TCustomDuebel_ACI318* a) {
    // An anchor with both approvals covers both kinds of concrete and so can serve as its own
    // partner.
    return a->AllowedInCrackedConcrete() && a->AllowedInUncrackedConcrete();
  };
  rules.IsPartnerDuebel = [](const TCustomDuebel_ACI318* a, const TCustomDuebel_ACI318* b) {
    // Fits when exactly one of the two is allowed in cracked concrete, or when both are and b is
    // also allowed in uncracked concrete. The rule depends on direction: a cracked-only and b with
    // both approvals fits, but with the roles exchanged it does not. Two anchors without cracked
    // approval never fit.
    const bool concrete = a->AllowedInCrackedConcrete() != b->AllowedInCrackedConcrete() ||
                          (a->AllowedInCrackedConcrete() && b->AllowedInCrackedConcrete() && b->AllowedInUncrackedConcrete());
    // The group is compared here because the partner key leaves it out; without this test, anchors
    // of the same name from different groups could be linked.
    return concrete && HeadFormsFit(*a, *b) && a->AnchorCategory() == b->AnchorCategory() &&
           IdOr(a->Gruppe()) == IdOr(b->Gruppe());
  };
  rules.Bezeichnung = [](const TCustomDuebel_ACI318* a) { return a->Bezeichnung(); };
  LinkPartners(partners, depths, rules);
}

// The member templates are defined in this source, and the header declares this instantiation
// extern. A list over another anchor class needs its own instantiation line here, or its calls
// will not link.
template class TDuebelAmericaList<TCustomDuebelAmerica>;

}  // namespace db
