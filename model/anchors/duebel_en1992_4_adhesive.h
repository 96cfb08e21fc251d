/*
 * Holds the data of a bonded EN 1992-4 anchor and answers the design queries from it. Most
 * overrides are thin: they pass a stored formula, record or list to a shared helper, so the
 * calculation rules lie outside this class. The field list drives both the members and the copying
 * in Assign.
 */
#pragma once
// Bonded anchors designed to EN 1992-4.

#include <string>

#include "model/anchors/custom_duebel_en1992_4.h"
#include "model/anchors/seismic_records.h"

namespace model {

// A field added here is also copied by Assign; a member declared outside the list needs its own
// copy line there. Numbers start at 0 and formula texts empty.
#define TDUEBEL_EN1992_4ADHESIVE_FIELDS(X, X_FIELD, X_SHARED, ...) \
  X_SHARED(F, TSeismicEN1992_4Adhesive*, Seismic, nullptr) \
  X(F, double, Gamma2_N_Trocken, 0.0)                      \
  X(F, double, Gamma2_N_Wassergefuellt, 0.0)               \
  X(F, double, Gamma2_V, 0.0)                              \
  X(F, double, smin_hefmax, 0.0)                           \
  X(F, double, cmin_hefmax, 0.0)                           \
  X(F, std::string, mind, )                                \
  X(F, double, scrn, 0.0)                                  \
  X(F, double, ccrn, 0.0)                                  \
  X(F, double, GammaMc_Wassergefuellt, 0.0)                \
  X(F, double, GammaMsp_Wassergefuellt, 0.0)               \
  X(F, double, GammaMp_Wassergefuellt, 0.0)                \
  X(F, std::string, lf, )                                  \
  X(F, double, Flankendurchmesser, 0.0)                    \
  X(F, double, Bohrernenndurchmesser_Opt, 0.0)             \
  X(F, double, Mrks0, 0.0)                                 \
  X(F, double, k8, 0.0)                                    \
  X(F, double, GammaMsqm, 0.0)                             \
  X_FIELD(F, std::string, Psic_Formel, ) /* Psi_c() */

class TDuebel_EN1992_4Adhesive : public TCustomDuebelEN1992_4 {
  MODEL_FIELD_MEMBERS(TDuebel_EN1992_4Adhesive, TDUEBEL_EN1992_4ADHESIVE_FIELDS)

 public:
  // Written by hand because the accessor name differs from the field name Psic_Formel.
  const std::string& Psi_c() const { return FPsic_Formel; }
  void SetPsi_c(const std::string& aValue) { FPsic_Formel = aValue; }
  TTemperaturbereichEN1992_4AdhesiveList& Temperaturbereiche() { return FTemperaturbereiche; }
  const TTemperaturbereichEN1992_4AdhesiveList& Temperaturbereiche() const { return FTemperaturbereiche; }
  // Derived from the cracked flag on each call, so there is no second state to keep in step.
  TBetonType Betontype() const { return IsBetonGerissen() ? TBetonType::btGerissen : TBetonType::btUngerissen; }

  void Assign(const TDBObject& aSource) override;
  // Returns the stored area as it is, with no calculation from a diameter.
  double GetSpannungsquerschnitt() const override { return FSpannungsquerschnitt; }
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veEN1992_4Chemisch; }
  TLengthCustomValue GetHnom(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    return GetHnomByFormula(aEinbindetiefe);
  }
  /// The hmin formula with h0 = hef.
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    // The fixture thickness has no influence here, nor in GetHnom above.
    return GetHminByEmbedment(aEinbindetiefe, Fmind);
  }
  // FSeismic is nullptr until a record is set and is passed on as it is; the helper decides what
  // that means.
  bool GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const override {
    return IsSeismicKategorie(FSeismic, aErdbebentyp);
  }
  TBohrverfahrenTypeSet GetSeismicBohrverfahren() const override { return SeismicBohrverfahren(FSeismic); }
  // The result comes from this anchor's own list.
  const TCustomTemperaturbereich* GetTemperaturbereich(double aKurzzeit) const override {
    return FTemperaturbereiche.GetTemperaturbereich(aKurzzeit);
  }
  double GetPsiBetonfck(double afck) const override { return PsiByFormulaOrTable(FPsic_Formel, afck); }

 protected:
  // Not part of the field list, so Assign takes it over separately.
  TTemperaturbereichEN1992_4AdhesiveList FTemperaturbereiche;
};

}  // namespace model
