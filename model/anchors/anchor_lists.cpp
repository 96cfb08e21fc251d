#include "model/anchors/anchor_lists.h"

#include <cmath>

#include "model/anchors/ankerstange.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/familie.h"
#include "model/records/duebel_db_utils.h"

namespace model {

namespace {

// Tolerance of the diameter lookup of the rods.
constexpr double kDiameterTolerance = 0.001;

template <class R, class Key>
auto ByNatural(Key aKey) {
  return [aKey](const R* a, const R* b) { return TDuebelDBUtils::CompareNatural((a->*aKey)(), (b->*aKey)()); };
}

}  // namespace

IFamilieList TFamilieList::SortByName() const { return SortedAs<TFamilieList>(ByNatural<TFamilie>(&TFamilie::Name)); }

IFamilieList TFamilieList::SortByNameTranslated() const {
  return SortedAs<TFamilieList>(ByNatural<TFamilie>(&TFamilie::NameTranslated));
}

IDuebelKopfformList TGruppeList::GetDuebelKopfformList() const {
  auto result = std::make_shared<TDuebelKopfformList>();
  for (const TGruppe* g : FItems) result->AddAllNew(g->DuebelKopfformen().get());
  return result;
}

ISchraubenfamilieList TGruppeList::GetSchraubenfamilien() const {
  auto result = std::make_shared<TSchraubenfamilieList>();
  for (const TGruppe* g : FItems) result->AddAllNew(g->SchraubenFamilien().get());
  return result;
}

IGruppeList TGruppeList::SortByName() const { return SortedAs<TGruppeList>(ByNatural<TGruppe>(&TGruppe::Name)); }

IGruppeList TGruppeList::SortByNameTranslated() const {
  return SortedAs<TGruppeList>(ByNatural<TGruppe>(&TGruppe::NameTranslated));
}

IGruppeList TGruppeList::SortByDisplayName() const {
  return SortedAs<TGruppeList>(ByNatural<TGruppe>(&TGruppe::DisplayName));
}

bool TAnkerstangeList::HasProductRange(const TProduktpalette* aProductRange) const {
  return FirstOrDefault([aProductRange](const TAnkerstange* r) {
           return r->Produktpaletten() != nullptr && r->Produktpaletten()->Contains(aProductRange);
         }) != nullptr;
}

TAnkerstangeDurchmesser* TAnkerstangeDurchmesserList::GetItemByDiameter(double aDiameter) const {
  return FirstOrDefault([aDiameter](const TAnkerstangeDurchmesser* d) {
    return std::fabs(d->DurchmesserAsFloat() - aDiameter) <= kDiameterTolerance;
  });
}

TBohrverfahrenTypeSet TBohrverfahren_ReinigungstypList::GetBohrverfahrenTypeSet() const {
  TBohrverfahrenTypeSet result;
  for (const TBohrverfahren_Reinigungstyp* item : FItems) result.Include(item->BohrverfahrenTyp());
  return result;
}

TBohrverfahren_Reinigungstyp* TBohrverfahren_ReinigungstypList::GetItemByBohrverfahrenReinigungstyp(
    TBohrverfahrenType aBohrverfahren, TReinigungsType aReinigungstyp) const {
  return FirstOrDefault([=](const TBohrverfahren_Reinigungstyp* item) {
    return item->BohrverfahrenTyp() == aBohrverfahren &&
           (aReinigungstyp == TReinigungsType::rtAuto || item->ReinigungsTyp() == aReinigungstyp);
  });
}

IBohrverfahren_ReinigungstypList TBohrverfahren_ReinigungstypList::GetItemListByBohrverfahren(
    TBohrverfahrenType aBohrverfahren) const {
  return FilterAs<TBohrverfahren_ReinigungstypList>(
      [=](const TBohrverfahren_Reinigungstyp* item) { return item->BohrverfahrenTyp() == aBohrverfahren; });
}

IBohrverfahren_ReinigungstypList TBohrverfahren_ReinigungstypList::GetItemListByReinigungstyp(
    TReinigungsType aReinigungstyp) const {
  return FilterAs<TBohrverfahren_ReinigungstypList>(
      [=](const TBohrverfahren_Reinigungstyp* item) { return item->ReinigungsTyp() == aReinigungstyp; });
}

bool TBohrverfahren_ReinigungstypList::IntersectionOrEmpty(const IBohrverfahren_ReinigungstypList& aList) const {
  if (aList == nullptr || aList->IsEmpty()) return IsEmpty();
  return FirstOrDefault([&](const TBohrverfahren_Reinigungstyp* item) {
           return aList->GetItemByBohrverfahrenReinigungstyp(item->BohrverfahrenTyp(), item->ReinigungsTyp()) !=
                  nullptr;
         }) != nullptr;
}

}  // namespace model
