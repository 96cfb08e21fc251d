#pragma once
// The partner links of the anchors of one list: the counterpart for the other concrete
// condition (PartnerDuebel) and the same product in other anchorage depths
// (PartnerDuebelVerankerungstiefe). The anchors are spread over two kinds of group by their
// keys, so each partner search and each depth linking runs within one group.
//
// The keys hold 32-bit text hashes; two anchors share a group only when their full keys are
// equal, the hashed texts included, so a hash collision never merges two products.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/enums/duebel_types.h"

namespace db {

/// The key of the depth partners.
struct TGruppenPartnerKey {
  std::int32_t GruppenId = 0;
  std::int32_t MoertelfamilieId = 0;
  std::int32_t DurchmesserHash = 0;
  model::TFestigkeitsklasseType Festigkeitsklasse{};
  model::TVerfahrenSelect Verfahren{};
  std::int32_t BaseMaterialId = 0;
  model::TReinigungsType Reinigungstyp{};
  model::TNutzungsdauer Nutzungsdauer{};
  model::TBohrverfahrenTypeSet BohrverfahrenTypeSet;
  double Bohrernenndurchmesser = 0.0;
  model::TACI_AnchorCategory AnchorCategory{};

  bool operator==(const TGruppenPartnerKey&) const = default;
};

/// The key of the partners for the other concrete condition.
struct TDuebelPartnerKey {
  std::int32_t Bezeichnung = 0;
  std::int32_t Durchmesser = 0;
  model::TFestigkeitsklasseType Festigkeitsklasse{};
  double hef = 0.0;
  model::TMaterialType Material{};
  model::TVerfahrenSelect Verfahren{};
  model::TBohrverfahrenTypeSet BohrverfahrenTypeSet;
  model::TReinigungsType Reinigungstyp{};
  model::TNutzungsdauer Nutzungsdauer{};
  model::TACI_AnchorCategory AnchorCategory{};

  bool operator==(const TDuebelPartnerKey&) const = default;
};

/// A key with the texts its hashes stand for; equal only when both are.
template <class TKey>
struct TFullPartnerKey {
  TKey Key;
  std::vector<std::string> Texts;
  bool operator==(const TFullPartnerKey&) const = default;
};

struct TPartnerKeyHash {
  std::size_t operator()(const TFullPartnerKey<TGruppenPartnerKey>& k) const;
  std::size_t operator()(const TFullPartnerKey<TDuebelPartnerKey>& k) const;
};

/// The raised failure of a cracked anchor without partner.
[[noreturn]] void RaisePartnerNotAssigned(const std::string& aBezeichnung);

/// Groups in the order of their first anchor; within a group the source order.
template <class TKey, class TAnchor>
class TPartnerGroups {
 public:
  void Add(const TFullPartnerKey<TKey>& aKey, TAnchor* aAnchor) {
    auto [it, added] = FIndex.try_emplace(aKey, FGroups.size());
    if (added) FGroups.emplace_back();
    FGroups[it->second].push_back(aAnchor);
  }
  const std::vector<std::vector<TAnchor*>>& Groups() const { return FGroups; }

 private:
  std::unordered_map<TFullPartnerKey<TKey>, std::size_t, TPartnerKeyHash> FIndex;
  std::vector<std::vector<TAnchor*>> FGroups;
};

/// How one list kind links its anchors.
template <class TAnchor>
struct TPartnerRules {
  std::function<TAnchor*(TAnchor*)> Partner;
  std::function<void(TAnchor*, TAnchor*)> SetPartner;
  std::function<void(TAnchor*, TAnchor*)> AddDepthPartner;
  /// The anchor looks for a partner (it is cracked, or allowed in cracked concrete).
  std::function<bool(const TAnchor*)> Seeks;
  /// The anchor may be its own partner.
  std::function<bool(const TAnchor*)> MayPartnerItself;
  std::function<bool(const TAnchor*, const TAnchor*)> IsPartnerDuebel;
  std::function<std::string(const TAnchor*)> Bezeichnung;
};

/// Pairs the anchors of each partner group, then links the anchors of each depth group with
/// each other. The links must have been reset.
template <class TAnchor>
void LinkPartners(const TPartnerGroups<TDuebelPartnerKey, TAnchor>& aPartnerGroups,
                  const TPartnerGroups<TGruppenPartnerKey, TAnchor>& aDepthGroups, const TPartnerRules<TAnchor>& aRules) {
  for (const auto& group : aPartnerGroups.Groups())
    for (TAnchor* a : group) {
      if (aRules.Partner(a) != nullptr || !aRules.Seeks(a)) continue;
      for (TAnchor* b : group) {
        if (b == a && !aRules.MayPartnerItself(a)) continue;
        if (aRules.Partner(b) != nullptr) continue;
        if (aRules.IsPartnerDuebel(a, b)) {
          aRules.SetPartner(a, b);
          aRules.SetPartner(b, a);
          break;
        }
      }
      if (aRules.Partner(a) == nullptr) RaisePartnerNotAssigned(aRules.Bezeichnung(a));
    }
  for (const auto& group : aDepthGroups.Groups())
    for (TAnchor* a : group)
      for (TAnchor* b : group)
        if (b != a) aRules.AddDepthPartner(a, b);
}

}  // namespace db
