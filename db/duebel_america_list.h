#pragma once
// The list of North American anchors with the queries of the ACI 318 design method: approvals
// for cracked, uncracked and lightweight concrete, diameter types, the current, metric and
// imperial data sets and hole conditions by inspection. Every query leaves the list unchanged
// and returns a new list over the same anchors (never nullptr).
//
// Instantiated for model::TCustomDuebelAmerica.

#include "model/anchors/custom_duebel_america.h"
#include "model/anchors/duebel_list.h"
#include "model/enums/db_base_types.h"
#include "model/records/duebel_db_utils.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

template <class T>
class TDuebelAmericaList;
template <class T = model::TCustomDuebelAmerica>
using IDuebelAmericaList = std::shared_ptr<TDuebelAmericaList<T>>;

template <class T>
class TDuebelAmericaList : public model::TDuebelList<T> {
  using TBase = model::TDuebelList<T>;

 public:
  using TPredicate = std::function<bool(const T*)>;
  using IList = IDuebelAmericaList<T>;

  TDuebelAmericaList() = default;
  TDuebelAmericaList(std::initializer_list<T*> aItems) : TBase(aItems) {}

  IList Where(const TPredicate& aPredicate) const;
  IList GetDuebelByVerfahren(model::TVerfahrenSet aVerfahrenSet) const;
  IList GetByIsMechanical(bool aIsMechanical) const;
  IList GetByIsAdhesive(bool aIsAdhesive) const;
  /// Only ACI 318 anchors can be rebars or threaded rods; any other anchor counts as neither.
  IList GetByIsRebar(bool aIsRebar) const;
  IList GetByIsThreadedRod(bool aIsThreadedRod) const;
  /// The diameter names of the current data sets, each once, in diameter order.
  model::IDurchmesserList GetDurchmesser() const;
  IList GetDuebelByBetonType(model::TBetonType BetonType) const;
  IList GetByDiameterType(model::TAnchorDiameterType aDiameterType) const;
  IList GetByNotSupervisorOnly() const;
  IList GetDuebelByNotSupervisor() const;
  IList GetVisible() const;
  IList GetDuebelByMaterial(model::TMaterialTypeSet Materialtypen) const;
  IList GetDuebelByMontagetyp(model::TMontageTypeSet aMontageTypen) const;
  IList GetDuebelByVerbindungType(model::TVerbindungType aVerbindungType) const;
  /// Bonded anchors by their temperature ranges; every other anchor passes.
  IList GetDuebelByMaxShortTimeTemperature(std::int32_t aMaxTemperature) const;
  IList GetDuebelByFamilie(const model::TFamilie* aFamilie) const;
  IList GetDuebelByMoertelfamilie(const model::TMoertelFamilie* aMoertelfamilie) const;
  IList GetDuebelByUseForAutoCalculation(const model::TProduktpalette* aProduktpalette) const;
  IList GetDuebelByProduktpalette(const model::TProduktpalette* aPalette) const;
  IList GetDuebelByBohrverfahren(model::TBohrverfahrenType aBohrverfahren) const;
  /// Every anchor when the list holds "0"; otherwise by the current set's diameter name.
  IList GetDuebelByDurchmesserList(const std::vector<std::string>& aDurchmesserList) const;
  /// The same by the imperial set's name for et4, the metric set's for any other unit type.
  IList GetDuebelByDurchmesserList(const std::vector<std::string>& aDurchmesserList,
                                   model::TEinheitenType aUnitType) const;
  IList GetDuebelByFestigkeitsklasse(model::TFestigkeitsklasseTypeSet Festigkeitsklassen) const;
  IList GetDuebelByGruppe(const model::TGruppe* aGruppe) const;
  IList GetDuebelByAnkerstangenProduktpalette(const model::TProduktpalette* aPalette) const;
  IList GetDuebelByDemontierbar(bool aIsDemontierbar) const;
  /// Bonded anchors: the first condition of the set (dry, damp, water-filled, submerged)
  /// decides by its phi and kappa for the inspection; other anchors: a water-filled hole
  /// needs the anchor's flag. An empty set keeps no bonded anchor.
  IList GetDuebelByBohrlochType(model::TBohrlochTypeSet BohrlochTypen, model::TACI_Inspection Inspection) const;
  /// In the current data set: mechanical anchors h_ef the same value, bonded anchors
  /// h_ef_min <= aHef <= h_ef_max.
  IList GetDuebelByHef(double aHef) const;
  IList GetDuebelByConcreteType(model::TACI_ConcreteType aConcreteType) const;

  IList SortByFamilySortorder(const model::TProduktpalette* aProduktpalette, bool aAscending) const;
  IList SortByWVorgabe(const model::TProduktpalette* aProduktpalette, bool aAscending) const;

  /// Rebuilds the partner links of the ACI 318 anchors of the list. Raises "Partnerduebel
  /// for %s not assigned" (std::runtime_error) for a cracked-allowed anchor without partner.
  void UpdatePartnerDuebel();

 protected:
  template <class Pred>
  IList Select(Pred&& aTest) const {
    return this->template FilterAs<TDuebelAmericaList<T>>(aTest);
  }
  template <class Compare>
  IList SortedBy(Compare&& aComparison, bool aAscending) const {
    if (aAscending) return this->template SortedAs<TDuebelAmericaList<T>>(aComparison);
    return this->template SortedAs<TDuebelAmericaList<T>>([&](const T* a, const T* b) { return -aComparison(a, b); });
  }
};

extern template class TDuebelAmericaList<model::TCustomDuebelAmerica>;

}  // namespace db
