/*
 * Builds value records from X-macro lists: a class's list gives type, name and default of its
 * plain fields, and the same list drives both the members here and the copying in Assign. The
 * three seismic classes extend TSeismicBetonEC, so code that needs just suitability or drilling
 * methods can work on a base pointer, as the two free functions do. Two of them also hold
 * temperature-range lists for C1 and C2, which stand outside the macro lists and are copied
 * separately. The fatigue record derives straight from TDBObject and has none of the seismic
 * fields.
 */
#pragma once
// The seismic records of the European design methods and the fatigue record of EN 1992-4
// mechanical anchors.

#include <string>

#include "model/records/record_fields.h"
#include "model/anchors/seismic_beton_ec.h"
#include "model/records/temperaturbereich.h"

namespace model {

// Expanded in both the TR 029 and the EN 1992-4 adhesive list, so an entry added here becomes a
// field of both classes.
#define TSEISMIC_ALPHA_FIELDS(X, ...) \
  X(F, double, AlphaNsSeis_C1, 0.0)  \
  X(F, double, AlphaNsSeis_C2, 0.0)  \
  X(F, double, AlphaNpSeis_C1, 0.0)  \
  X(F, double, AlphaNpSeis_C2, 0.0)  \
  X(F, double, AlphaVsSeis_C1, 0.0)  \
  X(F, double, AlphaVsSeis_C2, 0.0)  \
  X(F, double, VRks0Seis_C1, 0.0)    \
  X(F, double, VRks0Seis_C2, 0.0)

// X is handed on to the shared list, so a macro applied here reaches UseAlphaFactors and the eight
// shared entries alike.
#define TSEISMICTR029_FIELDS(X, ...) X(F, bool, UseAlphaFactors, false) TSEISMIC_ALPHA_FIELDS(X)

/// TR 029 seismic data with the bond-strength ranges per performance category (own copies).
class TSeismicTR029 : public TSeismicBetonEC {
  MODEL_FIELD_MEMBERS(TSeismicTR029, TSEISMICTR029_FIELDS)

 public:
  // Returns the member itself, so a caller can fill the list in place; the reference is valid only
  // as long as the record lives.
  TTemperaturbereichTR029SeismicList& TemperaturbereicheC1() { return FTemperaturbereicheC1; }
  const TTemperaturbereichTR029SeismicList& TemperaturbereicheC1() const { return FTemperaturbereicheC1; }
  TTemperaturbereichTR029SeismicList& TemperaturbereicheC2() { return FTemperaturbereicheC2; }
  const TTemperaturbereichTR029SeismicList& TemperaturbereicheC2() const { return FTemperaturbereicheC2; }

  void Assign(const TDBObject& aSource) override;

 protected:
  // C1 and C2 have the same type, so mixing them up in a copy would still compile. A further list
  // member would need its own line in Assign, because the field macro does not cover it.
  TTemperaturbereichTR029SeismicList FTemperaturbereicheC1;
  TTemperaturbereichTR029SeismicList FTemperaturbereicheC2;
};

// Steel and concrete each have their own alpha switch here, where TR 029 has one for both.
#define TSEISMICEN1992_4ADHESIVE_FIELDS(X, ...) \
  X(F, bool, UseAlphaFactorsSteel, false)      \
  X(F, bool, UseAlphaFactorsConcrete, false)   \
  TSEISMIC_ALPHA_FIELDS(X)                     \
  X(F, bool, IsPsiCSeisAbweichung, false)

// Not related to TSeismicTR029 by inheritance: an Assign between the two carries over the
// TSeismicBetonEC fields but not the alpha fields, although those have the same names in both.
class TSeismicEN1992_4Adhesive : public TSeismicBetonEC {
  MODEL_FIELD_MEMBERS(TSeismicEN1992_4Adhesive, TSEISMICEN1992_4ADHESIVE_FIELDS)

 public:
  TTemperaturbereichEN1992_4AdhesiveSeismicList& TemperaturbereicheC1() { return FTemperaturbereicheC1; }
  const TTemperaturbereichEN1992_4AdhesiveSeismicList& TemperaturbereicheC1() const { return FTemperaturbereicheC1; }
  TTemperaturbereichEN1992_4AdhesiveSeismicList& TemperaturbereicheC2() { return FTemperaturbereicheC2; }
  const TTemperaturbereichEN1992_4AdhesiveSeismicList& TemperaturbereicheC2() const { return FTemperaturbereicheC2; }

  void Assign(const TDBObject& aSource) override;

 protected:
  TTemperaturbereichEN1992_4AdhesiveSeismicList FTemperaturbereicheC1;
  TTemperaturbereichEN1992_4AdhesiveSeismicList FTemperaturbereicheC2;
};

// VRks0Seis_C1 and VRks0Seis_C2 are text here but numbers in TSEISMIC_ALPHA_FIELDS, so the two
// lists cannot be combined in one class. The string entries leave the default argument empty.
#define TSEISMICEN1992_4MECHANICAL_FIELDS(X, ...) \
  X(F, std::string, NRkp0Seis_C1, )              \
  X(F, std::string, NRkp0Seis_C1_72_120, )       \
  X(F, std::string, NRkp0Seis_C2, )              \
  X(F, std::string, NRkp0Seis_C2_72_120, )       \
  X(F, bool, IsPsiCAbweichung_C1, false)         \
  X(F, bool, IsPsiCAbweichung_C2, false)         \
  X(F, std::string, DeltaNSeis_C2, )             \
  X(F, std::string, DeltaNSeis_C2_ULS, )         \
  X(F, std::string, DeltaVSeis_C2, )             \
  X(F, std::string, DeltaVSeis_C2_ULS, )         \
  X(F, double, GammaMsNSeis_C1, 0.0)             \
  X(F, double, GammaMsVSeis_C1, 0.0)             \
  X(F, double, GammaMcpSeis_C1, 0.0)             \
  X(F, double, K8_Seis_C1, 0.0)                  \
  X(F, bool, HasDivergentDelta, false)           \
  X(F, double, DivergentDeltaNSeis, 0.0)         \
  X(F, double, DivergentDeltaNSeis_ULS, 0.0)     \
  X(F, double, DivergentDeltaVSeis, 0.0)         \
  X(F, double, DivergentDeltaVSeis_ULS, 0.0)     \
  X(F, double, DivergentVrks0Seis_C2, 0.0)       \
  X(F, bool, HasDivergentVrks, false)            \
  X(F, std::string, VRks0Seis_C1, )              \
  X(F, std::string, VRks0Seis_C2, )

// Holds nothing beyond its field list, so its Assign is complete once the base part and that list
// are copied.
class TSeismicEN1992_4Mechanical : public TSeismicBetonEC {
  MODEL_FIELD_MEMBERS(TSeismicEN1992_4Mechanical, TSEISMICEN1992_4MECHANICAL_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

#define TDYNAMICEN1992_4MECHANICAL_FIELDS(X, ...) \
  X(f, double, df, 0.0)                      \
  X(F, double, tfix_min, 0.0)                \
  X(F, double, cmin, 0.0)                    \
  X(F, double, smin, 0.0)                    \
  X(F, double, DeltaNRks0Inf, 0.0)           \
  X(F, double, GammaMsNfat, 0.0)             \
  X(F, double, Factor_DeltaNRkp0, 0.0)       \
  X(F, double, Factor_DeltaNRkc0, 0.0)       \
  X(F, double, Factor_DeltaNRksp0, 0.0)      \
  X(F, double, Factor_DeltaNRkcb0, 0.0)      \
  X(F, double, GammaMcNfat, 0.0)             \
  X(F, double, PsiFN, 0.0)                   \
  X(F, double, DeltaVRks0Inf, 0.0)           \
  X(F, double, GammaMsVFat, 0.0)             \
  X(F, double, Factor_DeltaVRkcp0, 0.0)      \
  X(F, double, Factor_DeltaVRkc0, 0.0)       \
  X(F, double, GammaMcVfat, 0.0)             \
  X(F, double, PsiFV, 0.0)                   \
  X(F, double, alphas, 0.0)                  \
  X(F, double, Alphac, 0.0)

/// Fatigue data of an EN 1992-4 mechanical anchor.
class TDynamicEN1992_4Mechanical : public TDBObject {
  MODEL_FIELD_MEMBERS(TDynamicEN1992_4Mechanical, TDYNAMICEN1992_4MECHANICAL_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
};

/// The seismic answers of the European anchors: the record's flags and drilling methods, false
/// and the empty set without a record.
bool IsSeismicKategorie(const TSeismicBetonEC* aSeismic, TErdbebenLeistungskategorieType aErdbebentyp);
// The set comes back by value, so it stays usable after the record is gone.
TBohrverfahrenTypeSet SeismicBohrverfahren(const TSeismicBetonEC* aSeismic);

}  // namespace model
