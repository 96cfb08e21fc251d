/*
 * Answers the design queries for a mechanical anchor from fields that are partly numbers and
 * partly formula texts. The macro list declares these fields and drives the same-class copy in
 * Assign; the temperature ranges are held beside it in a list of their own. Queries that need the
 * embedment depth or the concrete strength hand the texts to shared helpers together with that
 * value, so the texts are evaluated per call and not when they are stored.
 */
#pragma once
// Mechanical anchors designed to SA TS 101.

#include <string>

#include "model/anchors/custom_duebel_sa_ts_101.h"
#include "model/anchors/seismic_records.h"
#include "model/anchors/temperaturbereich_sats.h"

namespace model {

// FApr_req hides the European anchor's field of the same name.
#define TDUEBEL_SA_TS_101_MECH_FIELDS(X, X_FIELD, X_SHARED, ...) \
  X_SHARED(F, TSeismicBetonEC*, Seismic, nullptr)            \
  X(F, std::string, scrn, )                                  \
  X(F, std::string, ccrn, )                                  \
  X(F, double, fyf, 0.0)                                     \
  X(F, double, fuf, 0.0)                                     \
  X(F, std::string, mind, )                                  \
  X(F, double, mindred, 0.0)                                 \
  X(F, double, N_Verschiebung, 0.0)                          \
  X(F, double, Delta_N_0, 0.0)                               \
  X(F, double, Delta_N_unendlich, 0.0)                       \
  X(F, double, V_Verschiebung, 0.0)                          \
  X(F, double, Delta_V_0, 0.0)                               \
  X(F, double, Delta_V_unendlich, 0.0)                       \
  X(F, double, K7, 0.0)                                      \
  X(F, std::string, K8, )                                    \
  X(F, double, PhiInst_N, 0.0)                               \
  X(F, double, PhiInst_V, 0.0)                               \
  X_SHARED(F, TBrandbeanspruchungEC*, Brandbeanspruchung, nullptr) \
  X(F, std::string, lf, )                                    \
  X(F, std::string, Bohrlochtiefe, )                         \
  X(F, std::string, Psic_Formel, )                           \
  X(F, std::string, scrsp_maxN, )                            \
  X(F, std::string, ccrsp_maxN, )                            \
  X(F, double, scrsp_mind, 0.0)                              \
  X(F, double, ccrsp_mind, 0.0)                              \
  X(F, double, scrsp_mind_maxN, 0.0)                         \
  X(F, double, ccrsp_mind_maxN, 0.0)                         \
  X(F, double, Nrksp0, 0.0)                                  \
  X(F, double, Nrksp0_mind, 0.0)                             \
  X(F, double, Nrksp0_maxN, 0.0)                             \
  X(F, std::string, Mrks0, "0")                              \
  X(F, std::string, Asp, )                                   \
  X(F, std::string, hsp, )                                   \
  X(F, double, Apr_req, 0.0)                                 \
  X(F, double, E_s, 200000.0)                                \
  X(F, bool, AbweichungSpaltenNachW_VIZ, false)              \
  X(F, bool, AbweichungSpaltenNachW_FAZ, false)              \
  X(F, bool, AbweichungSpaltenNachW_VI, false)               \
  X(F, std::string, PhiMsqm, "0")

// Differs from the chemical anchor in how some values are held: K8, Mrks0 and PhiMsqm are texts
// here but numbers there, so code that handles both classes cannot treat these getters alike. It
// also has a single PhiInst_N where the chemical anchor separates dry and water-filled holes.
class TDuebel_SA_TS_101_Mech : public TCustomDuebel_SA_TS_101 {
  // Declares the members from the list above. The EN 1992-4 conversion in Assign does not use that
  // list, so a new entry has to be added there by hand.
  MODEL_FIELD_MEMBERS(TDuebel_SA_TS_101_Mech, TDUEBEL_SA_TS_101_MECH_FIELDS)

 public:
  /// The temperature ranges; after an Assign they are the anchor's own copies.
  TTemperaturbereichSATS_MechList& Temperaturbereiche() { return FTemperaturbereiche; }
  // Read-only access for const anchors, to the same list and not a copy.
  const TTemperaturbereichSATS_MechList& Temperaturbereiche() const { return FTemperaturbereiche; }

  /// From an SA TS 101 mechanical anchor every field, from an EN 1992-4 mechanical anchor
  /// the converted data; the temperature ranges become own copies in both cases.
  void Assign(const TDBObject& aSource) override;
  // The list filter by design method compares this value with its set, so it must stay distinct
  // from the chemical anchor's.
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veSA_TS_101_Mechanisch; }
  // Only the embedment depth counts; atfix is not used.
  TLengthCustomValue GetHnom(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    return GetHnomByFormula(aEinbindetiefe);
  }
  // Here atfix does matter, along with the drill hole depth. The number Fmindred and the text
  // Fmind are both handed over.
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    return GetHminByDrillHole(aEinbindetiefe, atfix, Fmindred, Fmind, FBohrlochtiefe);
  }
  // FSeismic is nullptr until a record is set and is passed on without a test here.
  bool GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const override {
    return IsSeismicKategorie(FSeismic, aErdbebentyp);
  }
  TBohrverfahrenTypeSet GetSeismicBohrverfahren() const override { return SeismicBohrverfahren(FSeismic); }
  // The result points into this anchor's list and must not be kept across an Assign, which
  // rebuilds the list.
  const TCustomTemperaturbereich* GetTemperaturbereich(double aKurzzeit) const override {
    return FTemperaturbereiche.GetTemperaturbereich(aKurzzeit);
  }
  // Works on the psi_c text of this anchor, which is empty by default, and the given concrete
  // strength. The chemical anchor has no such override and uses the inherited behaviour.
  double GetPsiBetonfck(double afck) const override { return PsiByFormulaOrTable(FPsic_Formel, afck); }

 protected:
  // Assign has to handle this member separately because it is not in the field list.
  TTemperaturbereichSATS_MechList FTemperaturbereiche;
};

}  // namespace model
