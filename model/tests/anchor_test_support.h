/*
 * Builds linked anchor records and compares lists by identity. Make stores each record in FRecords
 * and hands out a raw pointer; the anchor, article and accessory helpers link records through such
 * pointers, which stay valid only while the catalogue lives. Items and Expected reduce both sides
 * of a comparison to untyped addresses, so a test checks which objects are listed and in what
 * order, not their contents.
 */
#pragma once
// A small product catalogue for the anchor tests: it owns every record, as the mappers do.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/familie.h"

namespace model::testing {

inline double MM(const TLengthCustomValue& aValue) { return aValue.GetValueIn(core::TLengthUnit::lu_mm); }

/// A European anchor whose minimum member thickness is twice the embedment depth.
class TTestDuebelEU : public TCustomDuebelEU {
 public:
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veTR029; }
  std::string GetVerfahrenAsString() const override { return "Test"; }
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    ++HminCalls;
    return LengthInMM(2 * MM(aEinbindetiefe));
  }
  // Mutable because GetHmin is const; a test can read how often the thickness was requested.
  mutable int HminCalls = 0;
};

class TCatalogue {
 public:
  template <class T>
  T* Make() {
    auto owned = std::make_unique<T>();
    // Taken before the move, which leaves the unique_ptr empty.
    T* raw = owned.get();
    FRecords.push_back(std::move(owned));
    return raw;
  }

  /// A family with one group and an anchor of that group.
  TTestDuebelEU* Anchor(bool aIsVerbund, bool aIsInnengewinde = false) {
    auto* familie = Make<TFamilie>();
    familie->SetIsVerbund(aIsVerbund);
    familie->SetIsInnengewinde(aIsInnengewinde);
    auto* gruppe = Make<TGruppe>();
    gruppe->SetFamilie(familie);
    auto* duebel = Make<TTestDuebelEU>();
    duebel->SetGruppe(gruppe);
    return duebel;
  }

  TDuebelArtikel* Article(double l, double tfix = 0.0, double msu = 0.0, TProduktpalette* aRange = nullptr) {
    auto* a = Make<TDuebelArtikel>();
    a->Setl(l);
    a->Settfix(tfix);
    a->SetMSU(msu);
    // Without a range the article belongs to none; null is not added to the list.
    if (aRange != nullptr) a->Produktpaletten()->Add(aRange);
    return a;
  }

  TZubehoerArtikel* Accessory(int aID, double dMin, double dMax, TProduktpalette* aRange,
                              TZubehoerartikelType aTyp = TZubehoerartikelType::zatReinigungsbuerste,
                              TMontageArten aMontageArten = {}) {
    auto* z = Make<TZubehoerArtikel>();
    z->SetID(aID);
    z->SetDurchmesserMin(dMin);
    z->SetDurchmesserMax(dMax);
    z->SetZubehoerTyp(aTyp);
    z->SetMontageArten(aMontageArten);
    if (aRange != nullptr) z->Produktpaletten()->Add(aRange);
    return z;
  }

 private:
  // Records are held as TDBObject, so a type passed to Make has to derive from it.
  std::vector<std::unique_ptr<TDBObject>> FRecords;
};

template <class L, class T>
std::shared_ptr<L> ListOf(std::initializer_list<T*> aItems) {
  auto list = std::make_shared<L>();
  for (T* item : aItems) list->Add(item);
  return list;
}

template <class L>
std::vector<const void*> Items(const std::shared_ptr<L>& aList) {
  std::vector<const void*> items;
  // A null list gives an empty vector, so here it compares equal to an empty list.
  if (aList != nullptr)
    for (auto* item : *aList) items.push_back(item);
  return items;
}

template <class... T>
std::vector<const void*> Expected(T*... aItems) {
  return {static_cast<const void*>(aItems)...};
}

}  // namespace model::testing
