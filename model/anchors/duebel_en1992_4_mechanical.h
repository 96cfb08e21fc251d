/*
 * Holds the data of a mechanical EN 1992-4 anchor and answers the design queries from it. Many
 * values are formula texts rather than numbers, because they can depend on the embedment depth or
 * another input, and the overrides hand them to shared helpers together with the arguments of the
 * call. Seismic and fatigue data are separate records reached through pointers that start as
 * nullptr.
 */
#pragma once
// Mechanical anchors designed to EN 1992-4.

#include <string>

#include "model/anchors/custom_duebel_en1992_4.h"
#include "model/anchors/seismic_records.h"

namespace model {

// The entry gives type, name and default of each member, with F as the prefix: mindred becomes
// Fmindred. Types need care when code is shared with the bonded class: scrn, ccrn, Mrks0, k8 and
// GammaMsqm are texts here but numbers there. The last three start as the text "0", whereas the
// other texts start empty, so a test for an empty text does not find an unset k8. E_s is the only
// number with a default other than 0.
#define TDUEBEL_EN1992_4MECHANICAL_FIELDS(X, X_FIELD, X_SHARED, ...) \
  X_SHARED(F, TSeismicEN1992_4Mechanical*, Seismic, nullptr)       \
  X(F, double, fyk, 0.0)                                           \
  X(F, double, fuk, 0.0)                                           \
  X(F, double, N_Verschiebung, 0.0)                                \
  X(F, double, Delta_N_0, 0.0)                                     \
  X(F, double, Delta_N_unendlich, 0.0)                             \
  X(F, double, Gamma2_N, 0.0)                                      \
  X(F, double, V_Verschiebung, 0.0)                                \
  X(F, double, Delta_V_0, 0.0)                                     \
  X(F, double, Delta_V_unendlich, 0.0)                             \
  X(F, double, Gamma2_V, 0.0)                                      \
  X(F, std::string, scrn, )                                        \
  X(F, std::string, ccrn, )                                        \
  X(F, std::string, mind, )                                        \
  X(F, double, GammaMc_Wassergefuellt, 0.0)                        \
  X(F, double, GammaMsp_Wassergefuellt, 0.0)                       \
  X(F, double, GammaMp_Wassergefuellt, 0.0)                        \
  X(F, std::string, lf, )                                          \
  X(F, bool, IsAbweichungSpaltenW_FAZ, false)                      \
  X(F, double, NRksp0_Fall1, 0.0)                                  \
  X(F, double, NRksp0_Fall2, 0.0)                                  \
  X(F, double, NRksp0_Mindest, 0.0)                                \
  X(F, std::string, ScrSp_Fall2, )                                 \
  X(F, std::string, CcrSp_Fall2, )                                 \
  X(F, double, ScrSp_Mindest_Fall1, 0.0)                           \
  X(F, double, CcrSp_Mindest_Fall1, 0.0)                           \
  X(F, double, ScrSp_Mindest_Fall2, 0.0)                           \
  X(F, double, CcrSp_Mindest_Fall2, 0.0)                           \
  X(F, double, mindred, 0.0)                                       \
  X(F, double, cminred, 0.0)                                       \
  X(F, double, sminRandred, 0.0)                                   \
  X(F, double, sminred, 0.0)                                       \
  X(F, double, cminRandred, 0.0)                                   \
  X(F, std::string, Bohrlochtiefe, )                               \
  X(F, std::string, Asp, )                                         \
  X(F, std::string, hsp, )                                         \
  X(F, double, E_s, 200000.0)                                      \
  X(F, bool, ErhoehtesDfZulaessig, false)                          \
  X(F, bool, IsAbweichungSpaltenW_VIZ, false)                      \
  X(F, std::string, Mrks0, "0")                                    \
  X(F, std::string, k8, "0")                                       \
  X(F, std::string, GammaMsqm, "0")                                \
  X(F, bool, IsSandwich, false)                                    \
  X(F, double, KeineMehrfachbemAb, 0.0)                            \
  X_SHARED(F, TDynamicEN1992_4Mechanical*, Dynamic, nullptr) /* also Fatique() */ \
  X_FIELD(F, std::string, Psic_Formel, ) /* Psi_c() */

// The overrides read the members directly, so a changed field takes effect on the next call; no
// result is kept in this class.
class TDuebel_EN1992_4Mechanical : public TCustomDuebelEN1992_4 {
  MODEL_FIELD_MEMBERS(TDuebel_EN1992_4Mechanical, TDUEBEL_EN1992_4MECHANICAL_FIELDS)

 public:
  /// The fatigue data, or nullptr.
  TDynamicEN1992_4Mechanical* Fatique() const { return FDynamic; }
  // Sets the same pointer that the field list declares as Dynamic, so there is one record under
  // two names and a change through either is seen by both.
  void SetFatique(TDynamicEN1992_4Mechanical* aValue) { FDynamic = aValue; }
  /// The psi_c formula in fck.
  const std::string& Psi_c() const { return FPsic_Formel; }
  // The text is stored without being evaluated; a formula that cannot be read is not noticed here.
  void SetPsi_c(const std::string& aValue) { FPsic_Formel = aValue; }
  // Gives direct access to the list for filling it; the const overload below serves readers.
  TTemperaturbereichEN1992_4MechanicalList& Temperaturbereiche() { return FTemperaturbereiche; }
  const TTemperaturbereichEN1992_4MechanicalList& Temperaturbereiche() const { return FTemperaturbereiche; }

  // The temperature ranges are a member outside the field list, so copying the listed fields alone
  // does not cover them.
  void Assign(const TDBObject& aSource) override;
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veEN1992_4Mechanisch; }
  /// From the hnom formula; the embedment depth when it yields 0.
  TLengthCustomValue GetHnom(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    // The fixture thickness is not used for hnom, unlike in GetHmin below.
    return GetHnomByFormula(aEinbindetiefe);
  }
  /// The reduced minimum thickness when given, else the hmin formula with h0 from the drill
  /// hole depth formula.
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override {
    // The argument order matters: first the reduced thickness as a number, then the two formula
    // texts, hmin before drill hole depth. The texts have the same type, so the compiler would not
    // notice a swap. The fixture thickness goes along as an input for the drill hole depth.
    return GetHminByDrillHole(aEinbindetiefe, atfix, Fmindred, Fmind, FBohrlochtiefe);
  }
  // A plain stored flag, false unless the data set it.
  bool GetIsSandwich() const override { return FIsSandwich; }
  // The answer depends on the seismic record and the category asked for. Without a record FSeismic
  // is nullptr, and the helper receives it like that.
  bool GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType aErdbebentyp) const override {
    return IsSeismicKategorie(FSeismic, aErdbebentyp);
  }
  // Reads the same seismic record as the category check above, so both answers change together
  // when the record is replaced.
  TBohrverfahrenTypeSet GetSeismicBohrverfahren() const override { return SeismicBohrverfahren(FSeismic); }
  // The result is typed as the common base class, so callers can treat bonded and mechanical
  // anchors alike.
  const TCustomTemperaturbereich* GetTemperaturbereich(double aKurzzeit) const override {
    return FTemperaturbereiche.GetTemperaturbereich(aKurzzeit);
  }
  // The anchor's own formula goes to the helper along with the strength; the formula-or-table
  // choice is made there, on each call.
  double GetPsiBetonfck(double afck) const override { return PsiByFormulaOrTable(FPsic_Formel, afck); }

 protected:
  // Held by value, so the list itself lives exactly as long as the anchor.
  TTemperaturbereichEN1992_4MechanicalList FTemperaturbereiche;
};

}  // namespace model
