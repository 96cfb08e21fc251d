#pragma once
// Bonded anchors designed to EOTA TR 029.

#include <cstdint>
#include <string>

#include "model/anchors/custom_duebel_beton_ec.h"
#include "model/anchors/seismic_records.h"

namespace model {

// Fccrsp and Fmind are texts here; they hide the numbers of the same names of the concrete
// data (TCustomDuebelBetonEC::ccrsp(), TCustomDuebelBetonEC::mind()).
#define TDUEBEL_TR029_FIELDS(X, X_FIELD, X_SHARED, ...)    \
  X_SHARED(F, TSeismicTR029*, Seismic, nullptr)            \
  X_SHARED(F, TBrandbeanspruchungEC*, Brandbeanspruchung, nullptr) \
  X(F, std::string, ccrsp, )                               \
  X(F, std::string, ccrsp_h2, )                            \
  X(F, std::string, ccrsp_h1, )                            \
  X(F, std::string, scrsp_h, )                             \
  X(F, double, Gamma2_N_Trocken, 0.0)                      \
  X(F, double, Gamma2_N_Wassergefuellt, 0.0)               \
  X(F, double, Gamma2_V, 0.0)                              \
  X(F, std::int32_t, hefmax, 0)                            \
  X(F, double, smin_hefmax, 0.0)                           \
  X(F, double, cmin_hefmax, 0.0)                           \
  X(F, std::string, mind, )                                \
  X(F, double, Flankendurchmesser, 0.0)                    \
  X_FIELD(F, double, K, 0.0) /* k() */

class TDuebel_TR029 : public TCustomDuebelBetonEC {
  MODEL_FIELD_MEMBERS(TDuebel_TR029, TDUEBEL_TR029_FIELDS)

 public:
  double k() const { return FK; }
  void Setk(double aValue) { FK = aValue; }
  /// The temperature ranges (referring to the mappers' records).
  TTemperaturbereichTR029List& Temperaturbereiche() { return FTemperaturbereiche; }
  const TTemperaturbereichTR029List& Temperaturbereiche() const { return FTemperaturbereiche; }
  /// Cracked or uncracked, by the base material.
  TBetonType Betontype() const { return IsBetonGerissen() ? TBetonType::btGerissen : TBetonType::btUngerissen; }

  /// Every field; the ranges become the source's range objects.
  void Assign(const TDBObject& aSource) override;
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veTR029; }
  std::string GetVerfahrenAsString() const override { return "TR 029"; }
  /// The reduced minimum thickness when given, else the hmin formula with h0 the drill hole
  /// depth.
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override;
  bool GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const override;
  TBohrverfahrenTypeSet GetSeismicBohrverfahren() const override;
  const TCustomTemperaturbereich* GetTemperaturbereich(double aKurzzeit) const override {
    return FTemperaturbereiche.GetTemperaturbereich(aKurzzeit);
  }

 protected:
  TTemperaturbereichTR029List FTemperaturbereiche;
};

}  // namespace model
