#pragma once
// The list of European anchors with the queries that offer suitable anchors for a design case:
// filters by the input of the case, collectors of attributes, sorts for display and the
// rebuilding of the partner links. Every query leaves the list unchanged and returns a new
// list over the same anchors (never nullptr); the anchors belong to the anchor mapper registry.
//
// Instantiated for model::TCustomDuebelEU.

#include "db/readers_intf.h"
#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/duebel_list.h"
#include "model/records/duebel_db_utils.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace db {

/// A list of names compared as a string list does: ASCII letter case ignored unless the list
/// is set to case-sensitive.
class TStringList : public model::TTextList {
 public:
  TStringList();
  TStringList(std::initializer_list<std::string> aItems);
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool aValue);

 private:
  bool FCaseSensitive = false;
};

template <class T>
class TDuebelEUList : public model::TDuebelList<T> {
  using TBase = model::TDuebelList<T>;

 public:
  using TPredicate = std::function<bool(const T*)>;
  using IList = IDuebelEUList<T>;

  TDuebelEUList() = default;
  TDuebelEUList(std::initializer_list<T*> aItems) : TBase(aItems) {}

  IList Where(const TPredicate& aPredicate) const;

  // --- collectors
  model::IDBBaseMaterialList GetBaseMaterials() const;
  /// The diameter texts, each once (exact texts), in diameter order.
  model::IDurchmesserList GetDurchmesser() const;

  // --- filters
  /// Metric diameter exactly one of the values.
  IList IncludeByDurchmesser(std::span<const double> aDurchmesserArray) const;
  IList IncludeByDurchmesser(std::initializer_list<double> aDurchmesserArray) const {
    return IncludeByDurchmesser(std::span<const double>(aDurchmesserArray.begin(), aDurchmesserArray.size()));
  }
  /// Drops the anchors whose designation matches the pattern anywhere (PCRE syntax, no
  /// options). A pattern that does not compile raises std::invalid_argument.
  IList ExcludeByName(std::string_view aRegexString) const;
  /// Drops the designations beginning with "A" and a capital letter.
  IList ExcludeCorvinaDuebel() const { return ExcludeByName("^A[A-Z]"); }
  IList GetDuebelByAnbauteilLochDurchmesser(double aAnbauteilLochDurchmesser, model::TMontageArten aMontageArten,
                                            bool aVerfuellt) const;
  IList GetDuebelByArtikelVerfuegbarkeit(const model::TProduktpalette* aPalette) const;
  IList GetDuebelByBaseMaterialCategories(model::TMemberCategoryTypeSet aBaseMaterialCategories) const;
  IList GetDuebelByBaseMaterial(const model::TDBBaseMaterial* aBaseMaterial) const;
  IList GetDuebelByBaseMaterialStrength(const model::TDBBaseMaterialStrength* aBaseMaterialStrength) const;
  IList GetDuebelByBaseMaterialFormat(model::TVerankerungsgrundFormatType aVerankerungsgrundFormat) const;
  IList GetDuebelByBaseMaterialMaterial(model::TVerankerungsgrundMaterialType aVerankerungsgrundMaterial) const;
  IList GetDuebelByBetonType(model::TBetonType BetonType) const;
  IList GetDuebelByBohrlochType(model::TBohrlochTypeSet BohrlochTypen) const;
  IList GetDuebelByBohrverfahren(model::TBohrverfahrenType aBohrverfahren) const;
  IList GetDuebelByDuebelbiegungType(model::TDuebelBiegungType Duebelbiegungtype) const;
  IList GetDuebelByDuebelkopfform(const model::TDuebelKopfform* aDuebelkopfform) const;
  IList GetDuebelByDurchmesser(double Durchmesser) const;
  IList GetDuebelByDurchmesser(std::string_view Durchmesser) const;
  IList GetDuebelByDurchmesser(const char* Durchmesser) const { return GetDuebelByDurchmesser(std::string_view(Durchmesser)); }
  /// Every anchor when the list holds "0".
  IList GetDuebelByDurchmesserList(const std::vector<std::string>& aDurchmesserList) const;
  IList GetDuebelByDurchmesserList(std::initializer_list<std::string_view> aDurchmesserList) const;
  IList GetDuebelByFamilie(const model::TFamilie* aFamilie) const;
  IList GetDuebelByFamilie(std::int32_t aFamilieId) const;
  IList GetDuebelByFamilienName(const TStringList& aFamilien) const;
  IList GetDuebelByFestigkeitsklasse(model::TFestigkeitsklasseType aFestigkeitsklasse) const;
  /// Anchors without a steel class (fktNone) always pass.
  IList GetDuebelByFestigkeitsklasse(model::TFestigkeitsklasseTypeSet Festigkeitsklassen) const;
  IList GetDuebelByFeuerwiderstand(model::TFeuerwiderstand aFeuerwiderstand) const;
  IList GetDuebelByGruppe(const model::TGruppe* aGruppe) const;
  /// Adjustable depths: aHef within the depth range (bounds inclusive, no tolerance); fixed
  /// depths: hef the same value as aHef.
  IList GetDuebelByHef(double aHef) const;
  /// matOther keeps every anchor.
  IList GetDuebelByMaterial(model::TMaterialType aMaterialtyp) const;
  IList GetDuebelByMaterial(model::TMaterialTypeSet Materialtypen) const;
  IList GetDuebelByMaxShortTimeTemperature(std::int32_t MaxTemperature) const;
  IList GetDuebelByMoertelfamilie(const model::TMoertelFamilie* aMoertelfamilie) const;
  /// Anchors without mortar always pass.
  IList GetDuebelByMoertelfamilieName(const TStringList& aFamilien) const;
  IList GetDuebelByMontageArt(model::TMontageArt aMontageArt) const;
  IList GetDuebelByMontageArten(model::TMontageArten aMontageArten) const;
  IList GetDuebelByMontagetyp(model::TMontageTypeSet aMontageTypen) const;
  IList GetDuebelByName(std::string_view aName) const;
  IList GetDuebelByNotSupervisorOnly() const;
  IList GetDuebelByNotSupervisor() const;
  IList GetDuebelByProduktpalette(const model::TProduktpalette* aPalette) const;
  IList GetDuebelByAnkerstangenProduktpalette(const model::TProduktpalette* aPalette) const;
  IList GetDuebelByProgrammeignung(std::string_view aProgrammeignung) const;
  IList GetDuebelByReinigungsTyp(model::TReinigungsType aReinigungsTyp) const;
  IList GetDuebelBySchraubenfamilie(const model::TSchraubenFamilie* aSchraubenFamilie) const;
  IList GetDuebelByDynamic() const;
  IList GetDuebelBySeismic() const;
  IList GetDuebelBySeismicKategorie(model::TErdbebenLeistungskategorieType aErdbebentyp) const;
  IList GetDuebelBySeismicBohrverfahren(model::TBohrverfahrenType aBohrverfahren) const;
  IList GetDuebelByUseForAutoCalculation(const model::TProduktpalette* aProduktpalette) const;
  IList GetDuebelByVerfahren(model::TVerfahrenSet aVerfahrenSet) const;
  IList GetDuebelBySiebhuelse(const model::TSiebhuelse* aSiebhuelse) const;
  /// Design method veETAG020 passes exactly when aIsMehrfachbefestigung is set.
  IList GetDuebelByMehrfachbefestigung(bool aIsMehrfachbefestigung) const;
  IList GetVisible() const;
  IList GetDuebelByBohrverfahrenReinigungstyp(model::TBohrverfahrenType aBohrverfahren,
                                              model::TReinigungsType aReinigungsTyp) const;
  IList GetDuebelByDemontierbar(bool aIsDemontierbar) const;
  IList GetDuebelByNutzungsdauer(model::TNutzungsdauer aNutzungsdauer) const;
  IList GetDuebelBySandwich(bool aIsSandwich) const;
  IList GetDuebelByVerbindungType(model::TVerbindungType aVerbindungType) const;

  // --- sorts (descending: the negated comparison)
  IList SortByDurchmesser(bool aAscending) const;
  IList SortByFamilySortorder(const model::TProduktpalette* aProduktpalette, bool aAscending) const;
  /// A family without a position for the range counts as level with every other.
  IList SortByFamilySortorderAndDurchmesser(const model::TProduktpalette* aProduktpalette, bool aAscending) const;
  IList SortByWAlphabet(bool aAscending) const;
  IList SortByMaterial(bool aAscending) const;
  IList SortByMaterialAndFestigkeitsklasse(bool aAscending) const;
  IList SortByWVorgabe(const model::TProduktpalette* aProduktpalette, bool aAscending) const;
  IList SortByHef(bool aAscending) const;

  /// Rebuilds the partner links of every anchor of the list. Raises "Partnerduebel for %s
  /// not assigned" (std::runtime_error) for a cracked anchor without partner.
  void UpdatePartnerDuebel();

 protected:
  template <class Pred>
  IList Select(Pred&& aTest) const {
    return this->template FilterAs<TDuebelEUList<T>>(aTest);
  }
  template <class Compare>
  IList SortedBy(Compare&& aComparison, bool aAscending) const {
    if (aAscending) return this->template SortedAs<TDuebelEUList<T>>(aComparison);
    return this->template SortedAs<TDuebelEUList<T>>([&](const T* a, const T* b) { return -aComparison(a, b); });
  }
};

extern template class TDuebelEUList<model::TCustomDuebelEU>;

}  // namespace db
