/*
 * Answers the design queries for a bonded anchor, such as embedment, minimum thickness, seismic
 * suitability and temperature range, from its stored fields. A macro list declares the fields and
 * also drives the same-class copy in Assign, while the temperature ranges sit in a separate list.
 * Assign fills both, and the overridden queries read them, largely by handing a field to a shared
 * helper.
 */
#pragma once
// Bonded (chemical) anchors designed to SA TS 101.

#include <string>

#include "model/anchors/custom_duebel_sa_ts_101.h"
#include "model/anchors/seismic_records.h"
#include "model/anchors/temperaturbereich_sats.h"

namespace model {

// An entry added here is declared in the class and copied between two chemical anchors without
// further code. The conversions from TR 029 and EN 1992-4 in Assign name their fields one by one,
// so a new entry needs its own line there. An empty last argument leaves a text empty by default.
#define TDUEBEL_SA_TS_101_CHEM_FIELDS(X, X_FIELD, X_SHARED, ...) \
  X_SHARED(F, TSeismicBetonEC*, Seismic, nullptr)            \
  X(F, double, Gamma2_N_Trocken, 0.0)                        \
  X(F, double, Gamma2_N_Wassergefuellt, 0.0)                 \
  X(F, double, Gamma2_V, 0.0)                                \
  X(F, double, smin_hefmax, 0.0)                             \
  X(F, double, cmin_hefmax, 0.0)                             \
  X(F, std::string, mind, )                                  \
  X(F, double, Flankendurchmesser, 0.0)                      \
  X(F, double, K7, 0.0)                                      \
  X(F, double, K8, 0.0)                                      \
  X(F, double, PhiInst_N_Trocken, 0.0)                       \
  X(F, double, PhiInst_N_Wassergefuellt, 0.0)                \
  X(F, double, PhiInst_V, 0.0)                               \
  X_SHARED(F, TBrandbeanspruchungEC*, Brandbeanspruchung, nullptr) \
  X(f, std::string, lf, )                                    \
  X(F, double, Bohrernenndurchmesser_Opt, 0.0)               \
  X(F, double, Mrks0, 0.0)                                   \
  X(F, double, PhiMsqm, 0.0)

class TDuebel_SA_TS_101_Chem : public TCustomDuebel_SA_TS_101 {
  MODEL_FIELD_MEMBERS(TDuebel_SA_TS_101_Chem, TDUEBEL_SA_TS_101_CHEM_FIELDS)

 public:
  TTemperaturbereichSATS_ChemList& Temperaturbereiche() { return FTemperaturbereiche; }
  const TTemperaturbereichSATS_ChemList& Temperaturbereiche() const { return FTemperaturbereiche; }
  TBetonType Betontype() const { return IsBetonGerissen() ? TBetonType::btGerissen : TBetonType::btUngerissen; }

  /// From an SA TS 101 chemical anchor every field, from a TR 029 or an EN 1992-4 bonded
  /// anchor the converted data; the temperature ranges become own copies in each case.
  void Assign(const TDBObject& aSource) override;
  double GetSpannungsquerschnitt() const override { return FSpannungsquerschnitt; }
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veSA_TS_101_Chemisch; }
  // Depends on the embedment depth alone; atfix is not used.
  TLengthCustomValue GetHnom(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    return GetHnomByFormula(aEinbindetiefe);
  }
  // Fmind is a text here. Unlike the mechanical anchor, neither a reduced thickness nor a drill
  // hole depth enters.
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    return GetHminByEmbedment(aEinbindetiefe, Fmind);
  }
  // FSeismic is nullptr until a record is set and is passed on without a test here.
  bool GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const override {
    return IsSeismicKategorie(FSeismic, aErdbebentyp);
  }
  TBohrverfahrenTypeSet GetSeismicBohrverfahren() const override { return SeismicBohrverfahren(FSeismic); }
  // The result points into this anchor's own list, so it must not be kept across an Assign, which
  // rebuilds that list.
  const TCustomTemperaturbereich* GetTemperaturbereich(double aKurzzeit) const override {
    return FTemperaturbereiche.GetTemperaturbereich(aKurzzeit);
  }

 protected:
  // Not part of the field list, so Assign has to copy or convert it separately.
  TTemperaturbereichSATS_ChemList FTemperaturbereiche;
};

}  // namespace model
