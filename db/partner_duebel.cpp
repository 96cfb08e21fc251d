/*
 * Hashes the two kinds of partner key for the index of TPartnerGroups and raises the failure that
 * ends LinkPartners. Both overloads fold the key's fields one after another into a seed. A
 * collision costs only a further comparison, because the map then compares the full keys, texts
 * included. Equal keys must give equal hashes, so a field that equality ignores must not be added
 * here.
 */
#include "db/partner_duebel.h"


#include <bit>

namespace db {

namespace {

// boost-style combination; the texts are already in the key as their hashes.
void Combine(std::size_t& aSeed, std::uint64_t aValue) {
  // The shifts carry the earlier seed into the new one, so the order of the calls counts.
  aSeed ^= std::hash<std::uint64_t>{}(aValue) + 0x9e3779b97f4a7c15ull + (aSeed << 6) + (aSeed >> 2);
}

template <class E>
std::uint64_t Ord(E aValue) {
  return static_cast<std::uint64_t>(aValue);
}

}  // namespace

std::size_t TPartnerKeyHash::operator()(const TFullPartnerKey<TGruppenPartnerKey>& k) const {
  const TGruppenPartnerKey& key = k.Key;
  std::size_t seed = 0;
  // The cast to the unsigned 32-bit type widens a negative value with zero bits: -1 enters as
  // 4294967295.
  Combine(seed, static_cast<std::uint32_t>(key.GruppenId));
  Combine(seed, static_cast<std::uint32_t>(key.MoertelfamilieId));
  Combine(seed, static_cast<std::uint32_t>(key.DurchmesserHash));
  Combine(seed, Ord(key.Festigkeitsklasse));
  Combine(seed, Ord(key.Verfahren));
  Combine(seed, static_cast<std::uint32_t>(key.BaseMaterialId));
  Combine(seed, Ord(key.Reinigungstyp));
  Combine(seed, Ord(key.Nutzungsdauer));
  Combine(seed, key.BohrverfahrenTypeSet.ToInteger());
  // Equality treats -0.0 as 0.0, but their sign bits differ, so zero is normalised before its bits
  // are taken.
  Combine(seed, std::bit_cast<std::uint64_t>(key.Bohrernenndurchmesser == 0.0 ? 0.0 : key.Bohrernenndurchmesser));
  Combine(seed, Ord(key.AnchorCategory));
  return seed;
}

std::size_t TPartnerKeyHash::operator()(const TFullPartnerKey<TDuebelPartnerKey>& k) const {
  const TDuebelPartnerKey& key = k.Key;
  std::size_t seed = 0;
  Combine(seed, static_cast<std::uint32_t>(key.Bezeichnung));
  Combine(seed, static_cast<std::uint32_t>(key.Durchmesser));
  Combine(seed, Ord(key.Festigkeitsklasse));
  // -0.0 and 0.0 are equal keys, so they must hash alike.
  Combine(seed, std::bit_cast<std::uint64_t>(key.hef == 0.0 ? 0.0 : key.hef));
  Combine(seed, Ord(key.Material));
  Combine(seed, Ord(key.Verfahren));
  Combine(seed, key.BohrverfahrenTypeSet.ToInteger());
  Combine(seed, Ord(key.Reinigungstyp));
  Combine(seed, Ord(key.Nutzungsdauer));
  Combine(seed, Ord(key.AnchorCategory));
  return seed;
}

// Reached at the first seeking anchor left alone: pairs set before it stay linked, and no depth
// links are made.
void RaisePartnerNotAssigned(const std::string& aBezeichnung) {
  throw std::runtime_error("Partnerduebel for " + aBezeichnung + " not assigned");
}

}  // namespace db
