#pragma once
// The list of anchors with the queries that narrow the anchors of a design case down: their
// groups, families, head forms, mortar and screw families and sieve sleeves, and filters by
// supervisor flags, programme and visibility. Every query walks the list in order and returns
// a new list over the same anchors (or related records, each once, by identity).

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "model/anchors/anchor_lists.h"
#include "model/anchors/custom_duebel.h"
#include "model/anchors/familie.h"
#include "model/records/product_records.h"

namespace model {

template <class T>
class TDuebelList : public TExtendedList<T> {
  using TBase = TExtendedList<T>;

 public:
  using TPredicate = std::function<bool(const T*)>;

  TDuebelList() = default;
  TDuebelList(std::initializer_list<T*> aItems) : TBase(aItems) {}

  /// The anchors that pass, in list order; a plain anchor list also for a derived receiver.
  IDuebelList<T> Where(const TPredicate& aPredicate) const { return Filter(aPredicate); }

  IGruppeList GetGruppen() const {
    return Collect<TGruppeList>([](const T* d) { return d->Gruppe(); });
  }
  IDuebelKopfformList GetDuebelkopfformen() const {
    auto result = std::make_shared<TDuebelKopfformList>();
    for (const T* d : this->FItems) result->AddAllNew(d->DuebelKopfformen().get());
    return result;
  }
  /// Only the head forms whose IsStandard equals aStandardKopfform.
  IDuebelKopfformList GetDuebelkopfformen(bool aStandardKopfform) const {
    auto result = std::make_shared<TDuebelKopfformList>();
    const IDuebelKopfformList all = GetDuebelkopfformen();
    for (TDuebelKopfform* k : *all)
      if (k->IsStandard() == aStandardKopfform) result->Add(k);
    return result;
  }
  IFamilieList GetFamilien() const {
    return Collect<TFamilieList>([](const T* d) { return d->Familie(); });
  }
  IMoertelFamilieList GetMoertelfamilien() const {
    return Collect<TMoertelFamilieList>([](const T* d) { return d->MoertelFamilie(); });
  }
  ISchraubenfamilieList GetSchraubenFamilien() const {
    auto result = std::make_shared<TSchraubenfamilieList>();
    for (const T* d : this->FItems) result->AddAllNew(d->SchraubenFamilien().get());
    return result;
  }
  ISiebhuelseList GetSiebhuelsen() const {
    return Collect<TSiebhuelseList>([](const T* d) { return d->Siebhuelse(); });
  }
  /// The first anchor with that ID, or nullptr.
  T* GetDuebelByID(std::int32_t aID) const { return this->GetByID(aID); }
  /// The anchors whose head forms contain aDuebelkopfform (identity).
  IDuebelList<T> GetDuebelByDuebelkopfform(const TDuebelKopfform* aDuebelkopfform) const {
    return Filter([aDuebelkopfform](const T* d) {
      return d->DuebelKopfformen() != nullptr && d->DuebelKopfformen()->Contains(aDuebelkopfform);
    });
  }
  /// The anchors not reserved for supervisor use themselves.
  IDuebelList<T> GetDuebelByNotSupervisorOnly() const {
    return Filter([](const T* d) { return !d->SupervisorOnly(); });
  }
  /// The anchors whose group and mortar family are not supervisor records (the anchor's own
  /// flag is not looked at).
  IDuebelList<T> GetDuebelByNotSupervisor() const {
    return Filter([](const T* d) { return !HasSupervisorGroupOrMortar(*d); });
  }
  /// The anchors released for the programme (exact spelling).
  IDuebelList<T> GetDuebelByProgrammeignung(std::string_view aProgrammeignung) const {
    return Filter([aProgrammeignung](const T* d) {
      return d->Programmeignungen() != nullptr && d->Programmeignungen()->Contains(aProgrammeignung);
    });
  }
  IDuebelList<T> GetVisible() const { return VisibleAs<TDuebelList<T>>(); }

 protected:
  // The filters that the lists of the design methods share, each giving a list of the kind L
  // (a list of the receiver's own kind, for their queries to follow).
  template <class L>
  std::shared_ptr<L> VisibleAs() const {
    return this->template FilterAs<L>([](const T* d) { return d->Visible(); });
  }
  template <class L>
  std::shared_ptr<L> ByGruppeAs(const TGruppe* aGruppe) const {
    return this->template FilterAs<L>([aGruppe](const T* d) { return d->Gruppe() != nullptr && d->Gruppe() == aGruppe; });
  }
  template <class L>
  std::shared_ptr<L> ByDemontierbarAs(bool aIsDemontierbar) const {
    return this->template FilterAs<L>([aIsDemontierbar](const T* d) { return d->IsDemontierbar() == aIsDemontierbar; });
  }
  template <class L>
  std::shared_ptr<L> ByVerfahrenAs(TVerfahrenSet aVerfahrenSet) const {
    return this->template FilterAs<L>([aVerfahrenSet](const T* d) { return aVerfahrenSet.Contains(d->GetVerfahren()); });
  }

  template <class Pred>
  IDuebelList<T> Filter(Pred&& aTest) const {
    auto result = std::make_shared<TDuebelList<T>>();
    for (T* d : this->FItems)
      if (aTest(d)) result->Add(d);
    return result;
  }
  // The related record of each anchor, each once, in order of first occurrence.
  template <class L, class Related>
  std::shared_ptr<L> Collect(Related&& aRelated) const {
    auto result = std::make_shared<L>();
    for (const T* d : this->FItems)
      if (auto* related = aRelated(d); related != nullptr && !result->Contains(related)) result->Add(related);
    return result;
  }
};

}  // namespace model
