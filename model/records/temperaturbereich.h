#pragma once
// Temperature ranges of bonded anchors: each range is named by its maximum short-term and
// long-term temperature and holds the values that apply within it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/base/tolerance.h"
#include "model/enums/duebel_types.h"
#include "model/records/db_object.h"
#include "model/records/record_fields.h"

// The value groups that several kinds of range share, as field lists (record_fields.h).
// Bond strengths and displacements of bonded anchors:
#define MODEL_BOND_RANGE_FIELDS(X, ...)                                                 \
  X(F, double, TauRk_Trocken, 0.0) X(F, double, TauRk_Wassergefuellt, 0.0)              \
  X(F, double, TauRk_UnterWasser, 0.0) X(F, double, Delta_N_0, 0.0)                     \
  X(F, double, Delta_N_Unendlich, 0.0) X(F, double, Delta_V_0, 0.0)                     \
  X(F, double, Delta_V_Unendlich, 0.0)
// Seismic bond strengths and displacements:
#define MODEL_SEISMIC_BOND_RANGE_FIELDS(X, ...)                                         \
  X(F, double, TauRk0Seis_Trocken, 0.0) X(F, double, TauRk0Seis_Wassergefuellt, 0.0)    \
  X(F, double, DeltaNSeis_DLS, 0.0) X(F, double, DeltaNSeis_ULS, 0.0)                   \
  X(F, double, DeltaVSeis_DLS, 0.0) X(F, double, DeltaVSeis_ULS, 0.0)
// Pull-out resistances of mechanical anchors:
#define MODEL_PULLOUT_RANGE_FIELDS(X, ...)                                              \
  X(F, double, NRkp_StandardDicke, 0.0) X(F, double, NRkp_MindestDicke, 0.0)            \
  X(F, double, NRkp_MaxN, 0.0)

namespace model {

// What every range has: its anchor and its two maximum temperatures.
#define TCUSTOMTEMPERATURBEREICH_FIELDS(X, ...) \
  X(F, std::int32_t, Duebel_ID, 0) X(F, double, KurzzeitTemperatur, 0.0) X(F, double, LangzeitTemperatur, 0.0)

class TCustomTemperaturbereich : public TDBObject {
  MODEL_FIELD_MEMBERS(TCustomTemperaturbereich, TCUSTOMTEMPERATURBEREICH_FIELDS)

 public:
  /// From any range: ID, anchor and both temperatures.
  void Assign(const TDBObject& aSource) override;
};

class TTemperaturbereichTR029 : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichTR029, MODEL_BOND_RANGE_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

class TTemperaturbereichTR029Seismic : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichTR029Seismic, MODEL_SEISMIC_BOND_RANGE_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

#define TTEMPERATURBEREICH_ACI318_FIELDS(X, ...)                        \
  X(F, bool, AllowedOverhead, false)                                    \
  X(F, bool, AllowedInWall, false)                                      \
  X(F, bool, ContinousInspectionRequiredForOverheadInstallation, false) \
  X(F, bool, ContinousInspectionRequiredForInWallInstallation, false)   \
  X(F, double, Tau_Rk_cr_dry_ci, 0.0)                                   \
  X(F, double, Tau_Rk_cr_dry_pi, 0.0)                                   \
  X(F, double, Tau_Rk_cr_sat_ci, 0.0)                                   \
  X(F, double, Tau_Rk_cr_sat_pi, 0.0)                                   \
  X(F, double, Tau_Rk_cr_sub_ci, 0.0)                                   \
  X(F, double, Tau_Rk_cr_sub_pi, 0.0)                                   \
  X(F, double, Tau_Rk_cr_wf_ci, 0.0)                                    \
  X(F, double, Tau_Rk_cr_wf_pi, 0.0)                                    \
  X(F, double, Tau_Rk_ucr_dry_ci, 0.0)                                  \
  X(F, double, Tau_Rk_ucr_dry_pi, 0.0)                                  \
  X(F, double, Tau_Rk_ucr_sat_ci, 0.0)                                  \
  X(F, double, Tau_Rk_ucr_sat_pi, 0.0)                                  \
  X(F, double, Tau_Rk_ucr_sub_ci, 0.0)                                  \
  X(F, double, Tau_Rk_ucr_sub_pi, 0.0)                                  \
  X(F, double, Tau_Rk_ucr_wf_ci, 0.0)                                   \
  X(F, double, Tau_Rk_ucr_wf_pi, 0.0)                                   \
  X(F, double, Ksust, 0.0)
class TTemperaturbereichACI318 : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichACI318, TTEMPERATURBEREICH_ACI318_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
  /// The characteristic bond strength in cracked / uncracked concrete for the inspection and
  /// the concrete condition; 0 for values outside the enumerations.
  double GetTau_Rk_cr(TACI_Inspection aInspection, TACI_ConcreteCondition aConcreteCondition) const;
  double GetTau_Rk_ucr(TACI_Inspection aInspection,
                       TACI_ConcreteCondition aConcreteCondition) const;
};

class TTemperaturbereichEN1992_4Mechanical : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichEN1992_4Mechanical, MODEL_PULLOUT_RANGE_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

// The ranges of EN 1992-4 bonded anchors add psi_sus,0 to the bond values.
#define TTEMPERATURBEREICH_EN1992_4_ADHESIVE_FIELDS(X, ...) MODEL_BOND_RANGE_FIELDS(X) X(F, double, psisus0, 0.0)
#define TTEMPERATURBEREICH_EN1992_4_ADHESIVE_SEISMIC_FIELDS(X, ...) \
  MODEL_SEISMIC_BOND_RANGE_FIELDS(X) X(F, double, psisus0, 0.0)

class TTemperaturbereichEN1992_4Adhesive : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichEN1992_4Adhesive, TTEMPERATURBEREICH_EN1992_4_ADHESIVE_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

class TTemperaturbereichEN1992_4AdhesiveSeismic : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichEN1992_4AdhesiveSeismic, TTEMPERATURBEREICH_EN1992_4_ADHESIVE_SEISMIC_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

/// The calculation's choice of a temperature range for the service temperatures aKurzzeit
/// (short-term) and aLangzeit (long-term), over any sequence of ranges whose maxima
/// aKurzzeitOf and aLangzeitOf read: the narrowest range that covers both temperatures, that is
/// the lowest short-term maximum and, among equal ones, the lowest long-term maximum; among
/// ranges equal in both the first. Covering and equality are taken with the tolerance of
/// core::SameValue, so a temperature above a maximum by more than rounding noise leaves that
/// range (43.33 degrees are not in a range up to 43). The index of the range, or -1 when none
/// covers both. Every place that names the range of a case (the calculation, its checks, the
/// material page) chooses by this rule.
template <class Ranges, class KurzzeitOf, class LangzeitOf>
std::ptrdiff_t SelectTemperatureRange(const Ranges& aRanges, double aKurzzeit, double aLangzeit,
                                      KurzzeitOf aKurzzeitOf, LangzeitOf aLangzeitOf) {
  std::ptrdiff_t best = -1;
  double bestKurzzeit = 0.0, bestLangzeit = 0.0;
  std::ptrdiff_t index = 0;
  for (const auto& r : aRanges) {
    const double kurzzeit = aKurzzeitOf(r), langzeit = aLangzeitOf(r);
    if (core::CompareValue(aKurzzeit, kurzzeit) <= 0 && core::CompareValue(aLangzeit, langzeit) <= 0) {
      const int byKurzzeit = best < 0 ? -1 : core::CompareValue(kurzzeit, bestKurzzeit);
      if (byKurzzeit < 0 || (byKurzzeit == 0 && core::CompareValue(langzeit, bestLangzeit) < 0)) {
        best = index;
        bestKurzzeit = kurzzeit;
        bestLangzeit = langzeit;
      }
    }
    ++index;
  }
  return best;
}

/// The temperature ranges of one anchor (or seismic category, or ACI 318 data set). It refers
/// to ranges owned by the database layer; only the copies that Assign makes are its own.
template <class T>
class TCustomTemperaturbereichList {
 public:
  TCustomTemperaturbereichList() = default;
  TCustomTemperaturbereichList(const TCustomTemperaturbereichList&) = delete;
  TCustomTemperaturbereichList& operator=(const TCustomTemperaturbereichList&) = delete;

  void Add(T* aItem) { FItems.push_back(aItem); }
  /// Appends a range that the list owns from now on (freed with the list or on Clear).
  T* AddOwned(std::unique_ptr<T> aItem) {
    T* item = aItem.get();
    FOwned.push_back(std::move(aItem));
    FItems.push_back(item);
    return item;
  }
  /// Removes the first occurrence (freeing it when it is an own copy).
  bool Remove(const T* aItem) {
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
      if (*it != aItem) continue;
      FItems.erase(it);
      for (auto own = FOwned.begin(); own != FOwned.end(); ++own)
        if (own->get() == aItem) {
          FOwned.erase(own);
          break;
        }
      return true;
    }
    return false;
  }
  void Clear() {
    FItems.clear();
    FOwned.clear();
  }
  std::size_t Count() const { return FItems.size(); }
  bool IsEmpty() const { return FItems.empty(); }
  bool Contains(const T* aItem) const {
    for (const T* item : FItems)
      if (item == aItem) return true;
    return false;
  }
  T* operator[](std::size_t aIndex) const {
    if (aIndex >= FItems.size()) throw std::out_of_range("List index out of bounds");
    return FItems[aIndex];
  }
  typename std::vector<T*>::const_iterator begin() const { return FItems.begin(); }
  typename std::vector<T*>::const_iterator end() const { return FItems.end(); }

  /// The narrowest range whose short-term temperature reaches aKurzzeit (exact comparison);
  /// among equal ones the first; nullptr when none does.
  T* GetTemperaturbereich(double aKurzzeit) const {
    T* best = nullptr;
    for (T* r : FItems)
      if (aKurzzeit <= r->KurzzeitTemperatur() &&
          (best == nullptr || r->KurzzeitTemperatur() < best->KurzzeitTemperatur()))
        best = r;
    return best;
  }

  /// The range that SelectTemperatureRange chooses for both temperatures; nullptr when none
  /// covers them. The result does not depend on the order of the list, except between ranges
  /// equal in both.
  T* GetTemperaturbereich(double aKurzzeit, double aLangzeit) const {
    const std::ptrdiff_t i = SelectTemperatureRange(
        FItems, aKurzzeit, aLangzeit, [](const T* r) { return r->KurzzeitTemperatur(); },
        [](const T* r) { return r->LangzeitTemperatur(); });
    return i < 0 ? nullptr : FItems[static_cast<std::size_t>(i)];
  }

  /// Makes the list refer to the ranges of aSource (the same objects, not copies); own copies
  /// it held before are freed.
  void AssignReferences(const TCustomTemperaturbereichList& aSource) {
    if (&aSource == this) return;
    std::vector<T*> items = aSource.FItems;
    Clear();
    FItems = std::move(items);
  }

  /// Makes the list a copy of aSource: new ranges of T filled by their Assign, owned by
  /// this list and independent of the source's ranges.
  void Assign(const TCustomTemperaturbereichList& aSource) {
    if (&aSource == this) return;
    std::vector<std::unique_ptr<T>> copies;
    copies.reserve(aSource.FItems.size());
    for (const T* r : aSource.FItems) {
      auto copy = std::make_unique<T>();
      copy->Assign(*r);
      copies.push_back(std::move(copy));
    }
    Clear();
    for (auto& copy : copies) FItems.push_back(copy.get());
    FOwned = std::move(copies);
  }

 private:
  std::vector<T*> FItems;
  std::vector<std::unique_ptr<T>> FOwned;
};

using TTemperaturbereichTR029List = TCustomTemperaturbereichList<TTemperaturbereichTR029>;
using TTemperaturbereichTR029SeismicList =
    TCustomTemperaturbereichList<TTemperaturbereichTR029Seismic>;
using TTemperaturbereichACI318List = TCustomTemperaturbereichList<TTemperaturbereichACI318>;
using TTemperaturbereichEN1992_4MechanicalList =
    TCustomTemperaturbereichList<TTemperaturbereichEN1992_4Mechanical>;
using TTemperaturbereichEN1992_4AdhesiveList =
    TCustomTemperaturbereichList<TTemperaturbereichEN1992_4Adhesive>;
using TTemperaturbereichEN1992_4AdhesiveSeismicList =
    TCustomTemperaturbereichList<TTemperaturbereichEN1992_4AdhesiveSeismic>;

}  // namespace model
