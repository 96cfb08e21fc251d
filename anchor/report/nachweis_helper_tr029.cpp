// The TR 029 verification writers. Every printed value is a stored field or a quotient of
// fields; a quotient that cannot be formed (zero divisor, infinite or undefined result) shows
// kNoValue, never "inf" or "nan". Stored fields and the utilisation print as they are.
// Stored units: kN, mm, cm², N/mm², kNm.

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "anchor/report/nachweis_helper.h"
#include "app/language_resources.h"
#include "calc/nachweise_tr029.h"
#include "core/format/number_format.h"
#include "core/units/quantity_values.h"

namespace anchor::report {

using calc::TNachweisKind;

namespace {

using TDerived = std::optional<double>;

// Forms each derived resistance in the report. Absence passes through, so nested calls such as
// Quot(Quot(a, b), c) need no check in between: one missing step leaves the whole chain missing,
// and AsText prints kNoValue at the end. Example: 30 kN over a γ of 1.5 gives 20 kN; 30 kN over a
// γ of 0 gives nullopt.
TDerived Quot(TDerived aValue, TDerived aDivisor) {
  // The comparison with 0.0 also catches -0.0. A NaN divisor is not equal to 0.0 and gets past
  // this line; the isfinite test on the result catches it.
  if (!aValue || !aDivisor || *aDivisor == 0.0) return std::nullopt;
  const double result = *aValue / *aDivisor;
  // Needed even with a non-zero divisor: a tiny divisor can overflow to infinity, and a NaN or
  // infinite operand can carry through the division.
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

// Selects both the unit a stored number is read in (AsText) and the suffix of its column head
// (Suffix). A new enumerator needs a case in both switches; without one the functions fall through
// to their empty return and the report shows a blank.
enum class TQuantity { Force, Length, Moment, Stress, Area };

// The suffix comes from a static call on the value class, without any particular value, so one
// column head holds for every row under it. The return after the switch is reached just for a
// value outside the enumerators.
std::string Suffix(TQuantity aQuantity) {
  switch (aQuantity) {
    case TQuantity::Force: return core::TForceValue::GetUnitSuffix();
    case TQuantity::Length: return core::TLengthValue::GetUnitSuffix();
    case TQuantity::Moment: return core::TMomentValue::GetUnitSuffix();
    case TQuantity::Stress: return core::TStressValue::GetUnitSuffix();
    case TQuantity::Area: return core::TSurfaceValue::GetUnitSuffix();
  }
  return {};
}

// The one place where a stored number becomes a quantity. The unit passed to each constructor
// states how the field is stored, not how it is printed, so it must follow the calculation's
// storage units. The test for absence comes first because the cases dereference aValue.
std::string AsText(TQuantity aQuantity, TDerived aValue, bool aWithUnit) {
  if (!aValue) return kNoValue;
  switch (aQuantity) {
    case TQuantity::Force:
      return core::TForceValue(*aValue, core::TForceUnit::fu_kN).AsString(aWithUnit, false, false, 0);
    case TQuantity::Length:
      return core::TLengthValue(*aValue, core::TLengthUnit::lu_mm).AsString(aWithUnit, false, false, 0);
    case TQuantity::Moment:
      return core::TMomentValue(*aValue, core::TMomentUnit::mu_kNm).AsString(aWithUnit, false, false, 0);
    case TQuantity::Stress:
      return core::TStressValue(*aValue, core::TStressUnit::su_N_mm2).AsString(aWithUnit, false, false, 0);
    case TQuantity::Area:  // stored in cm², printed from the hundredfold value in mm²
      // 1 cm² is 100 mm², so a stored 2.25 is handed over as 225 mm². The factor and su_mm2 belong
      // together: changing one without the other shifts every printed area by a factor of 100.
      return core::TSurfaceValue(*aValue * 100.0, core::TSurfaceUnit::su_mm2).AsString(aWithUnit, false, false, 0);
  }
  return {};
}

// Table cells, formula values and column heads of quantities.
std::string Cell(TQuantity aQuantity, TDerived aValue) { return AsText(aQuantity, aValue, false); }
std::string Force(TDerived aValue) { return Cell(TQuantity::Force, aValue); }
// For values filled into a formula, where no column head names the unit. Table cells use Force,
// whose unit stands in the head.
std::string ForceWithUnit(TDerived aValue) { return AsText(TQuantity::Force, aValue, true); }
// Closes what the prefix leaves open: each prefix ends in "[" inside an open brace group, and this
// adds the suffix, "]" and "}". With a suffix of mm, "d{[" becomes "d{[mm]}". A prefix that is
// already complete would end up with unbalanced braces.
std::string Head(const std::string& aPrefix, TQuantity aQuantity) { return aPrefix + Suffix(aQuantity) + "]}"; }
std::string ForceHead(const std::string& aPrefix) { return Head(aPrefix, TQuantity::Force); }

// The factors of one product printed as aProduct, each with the digits it needs; an absent
// factor shows kNoValue.
std::vector<std::string> ProductFactors(const std::vector<TDerived>& aFactors, const std::string& aProduct) {
  // Collects all factors before formatting, since FormatProductFactors takes them together with
  // the printed product. An absent factor goes in as 1.0, which leaves a product unchanged, and
  // holds its place so that the indices of the texts still match those of aFactors.
  std::vector<TProductFactor> factors;
  for (const TDerived& factor : aFactors) factors.push_back(TProductFactor::Factor(factor.value_or(1.0)));
  std::vector<std::string> texts = FormatProductFactors(factors, aProduct);
  for (std::size_t i = 0; i < aFactors.size(); ++i)
    if (!aFactors[i]) texts[i] = kNoValue;
  return texts;
}
// The single-factor form, used for γ, k, k_1 and α_M. For γ the second argument is the printed
// design resistance, a quotient, so the digits of γ are chosen against the value it leads to.
std::string ProductFactor(TDerived aFactor, const std::string& aProduct) { return ProductFactors({aFactor}, aProduct)[0]; }

// The design check: load, characteristic resistance, γ, resistance / γ, utilisation.
struct TCheckTexts {
  // Holds two %s places, filled by DesignCheck in this order: the load, then the design
  // resistance. Swapping them in the text would swap the printed values.
  const char* Formel;
  // Entries 0, 1 and 3 are prefixes that ForceHead completes with the unit; entries 2 (γ) and 4
  // (utilisation) are complete heads and are passed on unchanged.
  const char* Heads[5];  // load, resistance and design resistance are force prefixes
};

void DesignCheck(TNachweisSink& aSink, const TCheckTexts& aTexts, double aLoad, double aResistance, double aGamma,
                 double aEta) {
  // Example: a resistance of 30 kN with γ = 1.5 gives a design value of 20 kN, shown in both the
  // formula and the table. With γ = 0 both places show kNoValue, while load, resistance and
  // utilisation still print.
  const TDerived design = Quot(aResistance, aGamma);
  aSink.Formel(FillFormel(aTexts.Formel, {ForceWithUnit(aLoad), ForceWithUnit(design)}));
  // The order of heads and cells must match one to one. The last cell is the stored utilisation;
  // it is not recomputed from the load and the design value beside it, so it can differ in the
  // last digit from what a reader works out from rounded figures.
  aSink.Tabelle({ForceHead(aTexts.Heads[0]), ForceHead(aTexts.Heads[1]), aTexts.Heads[2], ForceHead(aTexts.Heads[3]),
                 aTexts.Heads[4]},
                {Force(aLoad), Force(aResistance), ProductFactor(aGamma, Force(design)), Force(design), FormatEta(aEta)});
}

// A seismic verification stores its final resistance; reduced (C2 with a required
// displacement below the seismic one) it is already multiplied by r = δ_Req / δ_seis.
struct TSeismicState {
  // Decides in SeismicCheck between the plain design check and the three blocks of the reduction.
  bool Reduced = false;
  TDerived RSeis;  // the unreduced seismic resistance
};

// Recovers the resistance before the displacement reduction, because the report shows the seismic
// factors first and the reduction after them. Unreduced, the stored value is that resistance
// already and is passed through.
TSeismicState SeismicState(bool aIsC2, double aDeltaReq, double aDeltaSeis, double aStored) {
  TSeismicState state;
  // The comparison is strict: equal displacements mean r = 1 and no reduction. Outside C2 the
  // displacements have no influence, and a NaN displacement compares false and leaves the
  // verification unreduced.
  state.Reduced = aIsC2 && aDeltaReq < aDeltaSeis;
  // Undoes the multiplication by r. Stored 12 kN with δ_Req = 3 mm and δ_seis = 6 mm: r = 0.5, so
  // the unreduced resistance is 12 / 0.5 = 24 kN. With δ_Req = 0, r is 0 and the division cannot
  // be undone; RSeis stays absent and prints as kNoValue.
  state.RSeis = state.Reduced ? Quot(aStored, Quot(aDeltaReq, aDeltaSeis)) : TDerived(aStored);
  return state;
}

// The three blocks of a reduced verification.
struct TReducedTexts {
  // DesignFormel and ReductionFormel are printed as they stand. CheckFormel alone carries %s
  // places, for the load and the reduced design resistance in that order.
  const char* DesignFormel;
  const char* DesignHeads[3];  // force, factor, force
  const char* ReductionFormel;
  const char* ReductionHeads[4];  // length, length, force, force
  const char* CheckFormel;
  const char* CheckHeads[3];  // force, force, utilisation
};

void ReducedBlocks(TNachweisSink& aSink, const TReducedTexts& aTexts, const TSeismicState& aState, double aDeltaReq,
                   double aDeltaSeis, double aLoad, double aStored, double aGamma, double aEta) {
  // The two design values differ by the factor r. Continuing the figures of 24 kN unreduced and 12
  // kN stored, with γ = 1.5: 24 / 1.5 = 16 kN and 12 / 1.5 = 8 kN, which agrees with the printed
  // relation 0.5 · 16 = 8.
  const TDerived seismicDesign = Quot(aState.RSeis, aGamma);
  // Formed from the stored resistance, not from seismicDesign times r, so it stays printable when
  // r = 0 has made the unreduced value unavailable.
  const TDerived reducedDesign = Quot(aStored, aGamma);
  aSink.Formel(aTexts.DesignFormel);
  aSink.Tabelle({ForceHead(aTexts.DesignHeads[0]), aTexts.DesignHeads[1], ForceHead(aTexts.DesignHeads[2])},
                {Force(aState.RSeis), ProductFactor(aGamma, Force(seismicDesign)), Force(seismicDesign)});
  aSink.Formel(aTexts.ReductionFormel);
  aSink.Tabelle({Head(aTexts.ReductionHeads[0], TQuantity::Length), Head(aTexts.ReductionHeads[1], TQuantity::Length),
                 ForceHead(aTexts.ReductionHeads[2]), ForceHead(aTexts.ReductionHeads[3])},
                {Cell(TQuantity::Length, aDeltaReq), Cell(TQuantity::Length, aDeltaSeis), Force(seismicDesign),
                 Force(reducedDesign)});
  // The check compares the load with the reduced design value. The seismicDesign of the first two
  // blocks is an intermediate step and must not be used here.
  aSink.Formel(FillFormel(aTexts.CheckFormel, {ForceWithUnit(aLoad), ForceWithUnit(reducedDesign)}));
  aSink.Tabelle({ForceHead(aTexts.CheckHeads[0]), ForceHead(aTexts.CheckHeads[1]), aTexts.CheckHeads[2]},
                {Force(aLoad), Force(reducedDesign), FormatEta(aEta)});
}

// ---------------------------------------------------------------- steel failure

struct TSteelTexts {
  // Text id passed to GetLanguageText, so the heading follows the application language while the
  // formulas below are fixed strings.
  int Heading;
  TCheckTexts Check;
  // seismic only
  const char* AlphaFormel;
  // The order is that of the arguments in SteelSeismic: steel factor, α_gap, α_seis, then the
  // static resistance and the seismic result. The factors are complete heads; the last two are
  // completed by ForceHead.
  const char* AlphaHeads[5];  // three factors, then two force prefixes
  const char* BasicFormel;
  // Used when the verification has no separate steel factor: α_gap, α_seis, then the basic seismic
  // resistance and the result.
  const char* BasicHeads[4];  // two factors, then two force prefixes
  TCheckTexts SeismicCheck;
  TReducedTexts Reduced;
};

// Filled by position, so the strings must keep the order of the members of TSteelTexts and its
// nested structs. Most neighbours share the type const char*, and the compiler would not notice
// two of them being swapped. The static writer reads Heading and Check; the seismic one reads
// Heading and everything after Check.
const TSteelTexts kSteelN{
    20000111,
    {R"(\beta_{N,s}={N^{\,h}_{Sd}/N_{Rk,s}\/\gamma_{Ms}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,h}_{Sd}\quad\Text{[)", R"(N_{Rk,s}\quad\Text{[)", R"(\gamma_{Ms})", R"(N_{Rd,s}\quad\Text{[)",
      R"(\beta_{N,s}\quad\Text{[%]})"}},
    "N_{Rk,s_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,s}",
    {"α_{N,seis}", "α_{gap}", "α_{seis}", "N_{Rk,s}{[", "N_{Rk,s_{seis}}{["},
    R"(N_{Rk,s_{seis}}=α_{gap}*α_{seis}*N^{\,0}_{Rk,s_{seis}})",
    {"α_{gap}", "α_{seis}", R"(N^{\,0}_{Rk,s_{seis}}{[)", "N_{Rk,s_{seis}}{["},
    {R"(\beta_{N,s}={N^{\,h}_{Sd}/N_{Rk,s_{seis}}\/\gamma_{Ms}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,h}_{Sd}\quad\Text{[)", "N_{Rk,s_{seis}}{[", R"(\gamma_{Ms})", R"(N_{Rd,s}\quad\Text{[)",
      R"(\beta_{N,s}\quad\Text{[%]})"}},
    {"N_{Rd,s_{seis}}={N_{Rk,s_{seis}}/γ_{Ms,N}}",
     {"N_{Rk,s_{seis}}{[", R"(\gamma_{Ms})", "N_{Rd,s_{seis}}{["},
     "N_{Rd,s,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,s_{seis}}",
     {"δ_{N,Req}{[", "δ_{N,seis}{[", "N_{Rd,s_{seis}}{[", "N_{Rd,s,seis,red}{["},
     R"(\beta_{N,s}={N^{\,h}_{Sd}/N_{Rd,s,seis,red}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,h}_{Sd}\quad\Text{[)", R"(N_{Rd,s,seis,red}\quad\Text{[)", R"(\beta_{N,s}\quad\Text{[%]})"}},
};

// The shear counterpart, with the same layout as kSteelN. Its Check is also used by the
// verification with a lever arm, so a change to that formula shows up in both reports.
const TSteelTexts kSteelV{
    20000112,
    {R"(\beta_{V,s}={V^{\,h}_{Sd}/V_{Rk,s}\/\gamma_{Ms}}={\Text{%s}/\Text{%s}})",
     {R"(V^{\,h}_{Sd}\quad\Text{[)", R"(V_{Rk,s}\quad\Text{[)", R"(\gamma_{Ms})", R"(V_{Rd,s}\quad\Text{[)",
      R"(\beta_{V,s}\quad\Text{[%]})"}},
    "V_{Rk,s_{seis}}=α_{V,seis}*α_{gap}*α_{seis}*V_{Rk,s}",
    {"α_{V,seis}", "α_{gap}", "α_{seis}", "V_{Rk,s}{[", "V_{Rk,s_{seis}}{["},
    R"(V_{Rk,s_{seis}}=α_{gap}*α_{seis}*V^{\,0}_{Rk,s_{seis}})",
    {"α_{gap}", "α_{seis}", R"(V^{\,0}_{Rk,s_{seis}}{[)", "V_{Rk,s_{seis}}{["},
    {R"(\beta_{V,s}={V^{\,h}_{Sd}/V_{Rk,s_{seis}}\/\gamma_{Ms}}={\Text{%s}/\Text{%s}})",
     {R"(V^{\,h}_{Sd}\quad\Text{[)", "V_{Rk,s_{seis}}{[", R"(\gamma_{Ms})", R"(V_{Rd,s}\quad\Text{[)",
      R"(\beta_{V,s}\quad\Text{[%]})"}},
    {"V_{Rd,s_{seis}}={V_{Rk,s_{seis}}/γ_{Ms,V}}",
     {"V_{Rk,s_{seis}}{[", R"(\gamma_{Ms})", "V_{Rd,s_{seis}}{["},
     "V_{Rd,s,seis,red}={δ_{V,Req}/δ_{V,seis}}*V_{Rd,s_{seis}}",
     {"δ_{V,Req}{[", "δ_{V,seis}{[", "V_{Rd,s_{seis}}{[", "V_{Rd,s,seis,red}{["},
     R"(\beta_{V,s}={V^{\,h}_{Sd}/V_{Rd,s,seis,red}}={\Text{%s}/\Text{%s}})",
     {R"(V^{\,h}_{Sd}\quad\Text{[)", R"(V_{Rd,s,seis,red}\quad\Text{[)", R"(\beta_{V,s}\quad\Text{[%]})"}},
};

// The seismic-factor block: the factors, the resistance they apply to, and R_seis.
void SeismicFactorBlock(TNachweisSink& aSink, const char* aFormel, const std::vector<std::string>& aFactorHeads,
                        const std::vector<double>& aFactors, const char* aBasisHead, const char* aSeisHead,
                        TDerived aBasis, TDerived aRSeis) {
  // Heads and cells are built side by side in the same order: factors, basis, result. aFactorHeads
  // and aFactors must have the same length, or the force columns slip under the wrong heads.
  std::vector<std::string> heads = aFactorHeads;
  // The digits of the factors are chosen against the printed seismic resistance, the product they
  // lead to. The range constructor turns the plain doubles into optionals that all hold a value.
  std::vector<std::string> row = ProductFactors(std::vector<TDerived>(aFactors.begin(), aFactors.end()), Force(aRSeis));
  heads.push_back(ForceHead(aBasisHead));
  heads.push_back(ForceHead(aSeisHead));
  row.push_back(Force(aBasis));
  row.push_back(Force(aRSeis));
  aSink.Formel(aFormel);
  aSink.Tabelle(heads, row);
}

// The fields every seismic verification ends with.
struct TSeismicValues {
  // Callers fill this struct by position. Load, Stored, Gamma and Eta are all doubles, so a
  // swapped pair compiles and prints wrong columns. Stored is the final resistance, with the
  // displacement reduction already in it.
  double Load, Stored, Gamma, Eta;
  bool IsC2;
  double DeltaReq, DeltaSeis;
};

// After the seismic factors: the design check, or for a reduced verification the three blocks.
void SeismicCheck(TNachweisSink& aSink, const TCheckTexts& aCheck, const TReducedTexts& aReduced,
                  const TSeismicState& aState, const TSeismicValues& v) {
  // Unreduced, Stored equals RSeis, so the plain check can use it directly. Reduced, Stored is the
  // smaller value, and the extra blocks explain how it follows from the seismic resistance.
  if (aState.Reduced)
    ReducedBlocks(aSink, aReduced, aState, v.DeltaReq, v.DeltaSeis, v.Load, v.Stored, v.Gamma, v.Eta);
  else
    DesignCheck(aSink, aCheck, v.Load, v.Stored, v.Gamma, v.Eta);
}

// Overload for the bundled fields. Keeping the argument order in this one place prevents the
// displacements from being exchanged, which would turn the comparison around.
TSeismicState SeismicState(const TSeismicValues& v) { return SeismicState(v.IsC2, v.DeltaReq, v.DeltaSeis, v.Stored); }

void SteelSeismic(TNachweisSink& aSink, const TSteelTexts& aTexts, const TSeismicValues& v, bool aUseAlphaFactor,
                  double aAlphaFactor, double aAlphaGap, double aAlphaSeis, double aBasic0) {
  aSink.H2(app::GetLanguageText(aTexts.Heading));
  // Formed once and used twice: the factor block needs the unreduced resistance, the check needs
  // to know whether a reduction applies.
  const TSeismicState state = SeismicState(v);
  // With the steel factor, the static resistance is worked back from the result by dividing out
  // all three factors. Example: 24 kN with 0.8, 0.5 and 1.0 gives 24 / 0.8 = 30, 30 / 0.5 = 60, 60
  // / 1.0 = 60 kN. A zero factor makes it kNoValue. Without the steel factor, the basis is the
  // stored aBasic0 and nothing is divided out.
  if (aUseAlphaFactor)
    SeismicFactorBlock(aSink, aTexts.AlphaFormel, {aTexts.AlphaHeads[0], aTexts.AlphaHeads[1], aTexts.AlphaHeads[2]},
                       {aAlphaFactor, aAlphaGap, aAlphaSeis}, aTexts.AlphaHeads[3], aTexts.AlphaHeads[4],
                       Quot(Quot(Quot(state.RSeis, aAlphaFactor), aAlphaGap), aAlphaSeis), state.RSeis);
  else
    SeismicFactorBlock(aSink, aTexts.BasicFormel, {aTexts.BasicHeads[0], aTexts.BasicHeads[1]},
                       {aAlphaGap, aAlphaSeis}, aTexts.BasicHeads[2], aTexts.BasicHeads[3], aBasic0, state.RSeis);
  SeismicCheck(aSink, aTexts.SeismicCheck, aTexts.Reduced, state, v);
}

// The writers take the verification as its class; an object of another class writes nothing.
template <class C, class F>
TNachweisWriter Writer(F aWrite) {
  // Wraps a typed writer in the common signature, so writers for different classes fit into one
  // table. The writer is captured by value, which lets the returned function outlive this call.
  return [aWrite](const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink, const TNachweisReportContext& aContext) {
    // The pointer test is what makes a mismatch harmless to run, but also silent: a kind
    // registered with the wrong class produces an empty section and no error.
    if (const C* nachweis = calc::NachweisAs<C>(aNachweis)) aWrite(*nachweis, aSink, aContext);
  };
}

// TNachweisStahlversagenTR029Helper
void StahlversagenTR029(const calc::TNachweisStahlversagenTR029& n, TNachweisSink& aSink,
                        const TNachweisReportContext&) {
  // Static steel failure has no intermediate steps, so the heading is followed directly by the
  // design check on stored fields.
  aSink.H2(app::GetLanguageText(kSteelN.Heading));
  DesignCheck(aSink, kSteelN.Check, n.FNsdh, n.FNrks, n.FGammaMs, n.FEta);
}

// TNachweisStahlVersagenSeismicTR029Helper
void StahlVersagenSeismicTR029(const calc::TNachweisStahlVersagenSeismicTR029& n, TNachweisSink& aSink,
                               const TNachweisReportContext&) {
  // The braces fill TSeismicValues by position: load, stored resistance, γ, utilisation, C2 flag,
  // required and seismic displacement. The tension writer passes the N displacements, the shear
  // writer the V ones.
  SteelSeismic(aSink, kSteelN, {n.FNsdh, n.FNrks, n.FGammaMs, n.FEta, n.FIsC2, n.FDeltaNReq, n.FDeltaNSeis},
               n.FUseAlphaFactor, n.FAlphaNSeis, n.FAlphaGap, n.FAlphaSeis, n.FNRks0Seis);
}

// TNachweisStahlversagenVTR029Helper
void StahlversagenVTR029(const calc::TNachweisStahlversagenVTR029& n, TNachweisSink& aSink,
                         const TNachweisReportContext&) {
  aSink.H2(app::GetLanguageText(kSteelV.Heading));
  DesignCheck(aSink, kSteelV.Check, n.FVsdh, n.FVrks, n.FGammaMs, n.FEta);
}

// TNachweisStahlVersagenVSeismicTR029Helper
void StahlVersagenVSeismicTR029(const calc::TNachweisStahlVersagenVSeismicTR029& n, TNachweisSink& aSink,
                                const TNachweisReportContext&) {
  SteelSeismic(aSink, kSteelV, {n.FVsdh, n.FVrks, n.FGammaMs, n.FEta, n.FIsC2, n.FDeltaVReq, n.FDeltaVSeis},
               n.FUseAlphaFactor, n.FAlphaVSeis, n.FAlphaGap, n.FAlphaSeis, n.FVRks0Seis);
}

// TNachweisStahlversagenVHTR029Helper
void StahlversagenVHTR029(const calc::TNachweisStahlversagenVHTR029& n, TNachweisSink& aSink,
                          const TNachweisReportContext&) {
  aSink.H2(app::GetLanguageText(20000651));
  // Steel shear with a lever arm: this block shows how the resistance comes from the bending
  // moment, then the usual shear check follows. V_Rk,s is the stored FVrksh and is not recomputed
  // from the printed moment and arm, so no kNm to mm conversion is needed here.
  aSink.Formel("V_{Rk,s}={\\alpha_M∙M_{Rk,s}/l}");
  aSink.Tabelle({"\\alpha_M", Head(R"(M_{Rk,s}\quad\Text{[)", TQuantity::Moment),
                 Head(R"(l\quad\Text{[)", TQuantity::Length), ForceHead(R"(V_{Rk,s}\quad\Text{[)")},
                {ProductFactor(n.FAlphaM, Force(n.FVrksh)), Cell(TQuantity::Moment, n.FMrks), Cell(TQuantity::Length, n.Fe),
                 Force(n.FVrksh)});
  // Takes FVrksh, the value of the block above, so that the resistance in the check is the one
  // just explained.
  DesignCheck(aSink, kSteelV.Check, n.FVsdh, n.FVrksh, n.FGammaMs, n.FEta);
}


// "^\Text{1.5}" under the current format settings ("1,5" under a decimal comma).
std::string Exponent(double aValue) { return core::FormatGeneral(aValue) + "}"; }

// A heading text with the governing anchors of the verification.
void Heading(TNachweisSink& aSink, int aTextID, const std::string& aMassgebendeDuebel) {
  aSink.H2(app::GetLanguageText(aTextID) + GoverningAnchorsSuffix(aMassgebendeDuebel));
}

// ---------------------------------------------------------------- combined pull-out and cone

const TCheckTexts kPulloutCheck{
    R"(\beta_{N,p}={N^{\,g}_{Sd}/N_{Rk,p}\/\gamma_{Mp}}={\Text{%s}/\Text{%s}})",
    {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rk,p}\quad\Text{[)", R"(\gamma_{Mp})", R"(N_{Rd,p}\quad\Text{[)",
     R"(\beta_{N,p}\quad\Text{[%]})"}};
const TCheckTexts kPulloutSeismicCheck{
    R"(\beta_{N,p}={N^{\,g}_{Sd}/N_{Rk,p_{seis}}\/\gamma_{Mp}}={\Text{%s}/\Text{%s}})",
    {R"(N^{\,g}_{Sd}\quad\Text{[)", "N_{Rk,p_{seis}}{[", R"(\gamma_{Mp})", R"(N_{Rd,p}\quad\Text{[)",
     R"(\beta_{N,p}\quad\Text{[%]})"}};
const TReducedTexts kPulloutReduced{
    "N_{Rd,p_{seis}}={N_{Rk,p_{seis}}/γ_{Mp,N}}",
    {"N_{Rk,p_{seis}}{[", R"(\gamma_{Mp})", "N_{Rd,p_{seis}}{["},
    "N_{Rd,p,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,p_{seis}}",
    {"δ_{N,Req}{[", "δ_{N,seis}{[", "N_{Rd,p_{seis}}{[", "N_{Rd,p,seis,red}{["},
    R"(\beta_{N,p}={N^{\,g}_{Sd}/N_{Rd,p,seis,red}}={\Text{%s}/\Text{%s}})",
    {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rd,p,seis,red}\quad\Text{[)", R"(\beta_{N,p}\quad\Text{[%]})"}};

// Heading, basic resistance with the bond strength shown, the area block and its continuation.
void PulloutBlocks(TNachweisSink& aSink, const calc::TNachweisHerausziehenBetonausbruchTR029& n, bool aSeismicTau,
                   double aTau, TDerived aNrkp0, TDerived aNrkp) {
  // Shared by the static and the seismic writer. aNrkp0, aNrkp and aTau are passed in because the
  // seismic report shows other values than the stored ones; geometry, areas and ψ factors are read
  // from n in both cases.
  Heading(aSink, 20000652, n.FMassgebendeDuebel);
  // aSeismicTau changes the symbol in the formula and in the head of the stress column. The caller
  // must pass the matching aTau, as the value is not chosen here.
  aSink.Formel(aSeismicTau ? R"(N^{\,0}_{Rk,p}=\pi∙d∙h_{ef}∙\tau_{Rk_{seis}})" : R"(N^{\,0}_{Rk,p}=\pi∙d∙h_{ef}∙\tau_{Rk})");
  aSink.Tabelle({Head("d{[", TQuantity::Length), Head(R"(h_{ef}\quad\Text{[)", TQuantity::Length),
                 Head(aSeismicTau ? R"(\tau_{Rk_{seis}}\quad\Text{[)" : R"(\tau_{Rk}\quad\Text{[)", TQuantity::Stress),
                 ForceHead(R"(N^{\,0}_{Rk,p}\quad\Text{[)")},
                {Cell(TQuantity::Length, n.FDurchmesser), Cell(TQuantity::Length, n.Fhef), Cell(TQuantity::Stress, aTau),
                 Force(aNrkp0)});
  // The order fixes the indices used in the two tables below: 0 is ψ_c, 1 ψ_s,Np, 2 ψ_g,Np, 3
  // ψ_ec,Np and 4 ψ_re,Np. Formatting all five in one call matters, since they are factors of the
  // same product, N_Rk,p.
  const std::vector<std::string> psi =
      ProductFactors({n.FPsiBeton, n.FPsisnp, n.FPsignp, n.FPsiecnp, n.FPsirenp}, Force(aNrkp));
  aSink.Formel(
      R"(N_{Rk,p}=\psi_{c}*N^{\,0}_{Rk,p}∙{A_{p,N}/A^0_{p,N}}∙\psi_{s,Np}∙\psi_{g,Np}∙\psi_{ec,Np}∙\psi_{re,Np})");
  aSink.Tabelle({R"(\psi_{c})", ForceHead(R"(N^{\,0}_{Rk,p}\quad\Text{[)"), Head(R"(A_{p,N}\quad\Text{[)", TQuantity::Area),
                 Head(R"(A^0_{p,N}\quad\Text{[)", TQuantity::Area), R"(\psi_{s,Np})", R"(\psi_{g,Np})"},
                {psi[0], Force(aNrkp0), Cell(TQuantity::Area, n.FApn), Cell(TQuantity::Area, n.FApn0), psi[1], psi[2]});
  // Continues the row of the previous table; the product is split over two tables and its result
  // stands at the end of the second.
  aSink.Tabelle({R"(\psi_{ec,Np})", R"(\psi_{re,Np})", ForceHead(R"(N_{Rk,p}\quad\Text{[)")},
                {psi[3], psi[4], Force(aNrkp)});
}

// TNachweisHerausziehenBetonausbruchTR029Helper
void HerausziehenBetonausbruchTR029(const calc::TNachweisHerausziehenBetonausbruchTR029& n, TNachweisSink& aSink,
                                    const TNachweisReportContext&) {
  PulloutBlocks(aSink, n, false, n.FTauRk, n.FNrkp0, n.FNrkp);
  DesignCheck(aSink, kPulloutCheck, n.FNsdg, n.FNrkp, n.FGammaMp, n.FEta);
}

// TNachweisHerausziehenBetonausbruchSeismicTR029Helper
void HerausziehenBetonausbruchSeismicTR029(const calc::TNachweisHerausziehenBetonausbruchSeismicTR029& n,
                                           TNachweisSink& aSink, const TNachweisReportContext&) {
  const TSeismicValues v{n.FNsdg, n.FNrkp, n.FGammaMp, n.FEta, n.FIsC2, n.FDeltaNReq, n.FDeltaNSeis};
  const TSeismicState state = SeismicState(v);
  // Without α_N,seis the basic resistance is shown with the seismic bond strength.
  const TDerived nrkp0 = n.FUseAlphaFactor ? TDerived(n.FNrkp0) : [&]() -> TDerived {
    const TDerived perTau = Quot(n.FNrkp0, n.FTauRk);
    // Quot guards the division but not the multiplication after it, which can overflow or meet a
    // NaN strength; hence the separate test on the product.
    if (!perTau || !std::isfinite(*perTau * n.FTauRk0Seis)) return std::nullopt;
    return *perTau * n.FTauRk0Seis;
  }();
  // Works from the unreduced resistance. Starting from the stored value would mix the displacement
  // reduction into the static resistance of a reduced verification.
  const TDerived seisFactorsApplied = Quot(Quot(state.RSeis, n.FAlphaGap), n.FAlphaSeis);
  // α_N,seis is divided out just when it is in use. Otherwise its effect already lies in the
  // seismic bond strength, and dividing by it would count it twice.
  const TDerived staticResistance = n.FUseAlphaFactor ? Quot(seisFactorsApplied, n.FAlphaNSeis) : seisFactorsApplied;
  // Symbol, bond strength and basic resistance all depend on FUseAlphaFactor and must switch
  // together, so that the printed π·d·h_ef·τ belongs to the printed result.
  PulloutBlocks(aSink, n, !n.FUseAlphaFactor, n.FUseAlphaFactor ? n.FTauRk : n.FTauRk0Seis, nrkp0, staticResistance);
  if (n.FUseAlphaFactor)
    SeismicFactorBlock(aSink, "N_{Rk,p_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,p}", {"α_{N,seis}", "α_{gap}", "α_{seis}"},
                       {n.FAlphaNSeis, n.FAlphaGap, n.FAlphaSeis}, "N_{Rk,p}{[", "N_{Rk,p_{seis}}{[", staticResistance,
                       state.RSeis);
  else
    SeismicFactorBlock(aSink, "N_{Rk,p_{seis}}=α_{gap}*α_{seis}*N_{Rk,p}", {"α_{gap}", "α_{seis}"},
                       {n.FAlphaGap, n.FAlphaSeis}, "N_{Rk,p}{[", "N_{Rk,p_{seis}}{[", staticResistance, state.RSeis);
  SeismicCheck(aSink, kPulloutSeismicCheck, kPulloutReduced, state, v);
}

// ---------------------------------------------------------------- concrete cone and splitting

struct TConeTexts {
  // One set of texts for each failure mode, cone and splitting, which share the writers ConeBlocks
  // and ConeSeismic. Filled by position, like the steel texts.
  int Heading;
  const char* BasicFormel;  // the exponent follows
  const char* BasicResultHead;
  const char* AreaFormel;
  const char* ResultHead;
  TCheckTexts Check;
  const char* SeismicFormel;
  // The static resistance the factors apply to, then the seismic result; both are prefixes for
  // ForceHead.
  const char* SeismicHeads[2];
  TCheckTexts SeismicCheck;
  TReducedTexts Reduced;
};

// The basic formula ends in an open exponent group, which ConeBlocks completes with Exponent(1.5).
const TConeTexts kCone{
    20000028,
    R"(N^{\,0}_{Rk,c}=k_1∙\sqrt{f_{ck,cube}}∙{h_{ef}}^\Text{)",
    R"(N^{\,0}_{Rk,c}\quad\Text{[)",
    R"(N_{Rk,c}=N^{\,0}_{Rk,c}∙{A_{c,N}/A^0_{c,N}}∙\psi_{s,N}∙\psi_{re,N}∙\psi_{ec,N})",
    R"(N_{Rk,c}\quad\Text{[)",
    {R"(\beta_{N,c}={N^{\,g}_{Sd}/N_{Rk,c}\/\gamma_{Mc}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rk,c}\quad\Text{[)", R"(\gamma_{Mc})", R"(N_{Rd,c}\quad\Text{[)",
      R"(\beta_{N,c}\quad\Text{[%]})"}},
    "N_{Rk,c_{seis}}=α_{gap}*α_{seis}*N_{Rk,c}",
    {"N_{Rk,c}{[", "N_{Rk,c_{seis}}{["},
    {R"(\beta_{N,c}={N^{\,g}_{Sd}/N_{Rk,c_{seis}}\/\gamma_{Mc}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,g}_{Sd}\quad\Text{[)", "N_{Rk,c_{seis}}{[", R"(\gamma_{Mc})", R"(N_{Rd,c}\quad\Text{[)",
      R"(\beta_{N,c}\quad\Text{[%]})"}},
    {"N_{Rd,c_{seis}}={N_{Rk,c_{seis}}/γ_{Mc,N}}",
     {"N_{Rk,c_{seis}}{[", R"(\gamma_{Mc})", "N_{Rd,c_{seis}}{["},
     "N_{Rd,c,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,c_{seis}}",
     {"δ_{N,Req}{[", "δ_{N,seis}{[", "N_{Rd,c_{seis}}{[", "N_{Rd,c,seis,red}{["},
     R"(\beta_{N,c}={N^{\,g}_{Sd}/N_{Rd,c,seis,red}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rd,c,seis,red}\quad\Text{[)", R"(\beta_{N,c}\quad\Text{[%]})"}},
};

// Differs from the cone in its symbols, in γ_Msp and in the additional ψ_h,sp at the end of the
// area formula. That factor appears in the table when the caller passes aPsihsp, so the two must
// go together.
const TConeTexts kSplitting{
    20000650,
    R"(N^{\,0}_{Rk,sp}=k_1∙\sqrt{f_{ck,cube}}∙{h_{ef}}^\Text{)",
    R"(N^{\,0}_{Rk,sp}\quad\Text{[)",
    R"(N_{Rk,sp}=N^{\,0}_{Rk,sp}∙{A_{c,N}/A^0_{c,N}}∙\psi_{s,N}∙\psi_{re,N}∙\psi_{ec,N}∙\psi_{h,sp})",
    R"(N_{Rk,sp}\quad\Text{[)",
    {R"(\beta_{N,sp}={N^{\,g}_{Sd}/N_{Rk,sp}\/\gamma_{Msp}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rk,sp}\quad\Text{[)", R"(\gamma_{Msp})", R"(N_{Rd,sp}\quad\Text{[)",
      R"(\beta_{N,sp}\quad\Text{[%]})"}},
    "N_{Rk,sp_{seis}}=α_{gap}*α_{seis}*N_{Rk,sp}",
    {"N_{Rk,sp}{[", "N_{Rk,sp_{seis}}{["},
    {R"(\beta_{N,sp}={N^{\,g}_{Sd}/N_{Rk,sp_{seis}}\/\gamma_{Msp}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rk,sp_{seis}}\quad\Text{[)", R"(\gamma_{Msp})", R"(N_{Rd,sp}\quad\Text{[)",
      R"(\beta_{N,sp}\quad\Text{[%]})"}},
    {"N_{Rd,sp_{seis}}={N_{Rk,sp_{seis}}/γ_{Msp,N}}",
     {"N_{Rk,sp_{seis}}{[", R"(\gamma_{Msp})", "N_{Rd,sp_{seis}}{["},
     "N_{Rd,sp,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,sp_{seis}}",
     {"δ_{N,Req}{[", "δ_{N,seis}{[", "N_{Rd,sp_{seis}}{[", "N_{Rd,sp,seis,red}{["},
     R"(\beta_{N,sp}={N^{\,g}_{Sd}/N_{Rd,sp,seis,red}}={\Text{%s}/\Text{%s}})",
     {R"(N^{\,g}_{Sd}\quad\Text{[)", R"(N_{Rd,sp,seis,red}\quad\Text{[)", R"(\beta_{N,sp}\quad\Text{[%]})"}},
};

// Heading, basic resistance, area block and the characteristic resistance (with ψ_h,sp for
// splitting, aPsihsp set).
void ConeBlocks(TNachweisSink& aSink, const TConeTexts& aTexts, const calc::TCustomNachweisBeton& n,
                const std::string& aMassgebendeDuebel, std::optional<double> aPsihsp, TDerived aResistance) {
  // n supplies the inputs common to both modes. The resistance is a separate parameter because it
  // is stored under different names (FNrkc, FNrksp) and is a recovered static value in the seismic
  // reports.
  Heading(aSink, aTexts.Heading, aMassgebendeDuebel);
  aSink.Formel(aTexts.BasicFormel + Exponent(1.5));
  // k_1 gets its digits from the basic resistance, the product it belongs to, whereas the ψ
  // factors further down are formatted against the characteristic resistance. The basic value
  // comes from FNrkc0 for splitting too, under that mode's own head.
  aSink.Tabelle({"k_1", Head(R"(f_{ck,cube}\quad\Text{[)", TQuantity::Stress), Head(R"(h_{ef}\quad\Text{[)", TQuantity::Length),
                 ForceHead(aTexts.BasicResultHead)},
                {ProductFactor(n.Fk1, Force(n.FNrkc0)), Cell(TQuantity::Stress, n.Ffck_cube), Cell(TQuantity::Length, n.Fhef),
                 Force(n.FNrkc0)});
  // An unset ψ_h,sp takes part as 1.0, the neutral factor, which keeps psi at four entries. psi[3]
  // is read just in the branch where aPsihsp is set, so the 1.0 is never printed for a cone.
  const std::vector<std::string> psi =
      ProductFactors({n.FPsisn, n.FPsiren, n.FPsiecn, aPsihsp.value_or(1.0)}, Force(aResistance));
  aSink.Formel(aTexts.AreaFormel);
  aSink.Tabelle({ForceHead(aTexts.BasicResultHead), Head(R"(A_{c,N}\quad\Text{[)", TQuantity::Area),
                 Head(R"(A^0_{c,N}\quad\Text{[)", TQuantity::Area), R"(\psi_{s,N})", R"(\psi_{re,N})", R"(\psi_{ec,N})"},
                {Force(n.FNrkc0), Cell(TQuantity::Area, n.FAcn), Cell(TQuantity::Area, n.FAcn0), psi[0], psi[1], psi[2]});
  if (aPsihsp)
    aSink.Tabelle({R"(\psi_{h,sp})", ForceHead(aTexts.ResultHead)}, {psi[3], Force(aResistance)});
  else
    aSink.Tabelle({ForceHead(aTexts.ResultHead)}, {Force(aResistance)});
}

// The seismic cone and splitting writers: static resistance R_seis / (α_gap·α_seis).
void ConeSeismic(TNachweisSink& aSink, const TConeTexts& aTexts, const calc::TCustomNachweisBeton& n,
                 const std::string& aMassgebendeDuebel, std::optional<double> aPsihsp, const TSeismicValues& v,
                 double aAlphaGap, double aAlphaSeis) {
  const TSeismicState state = SeismicState(v);
  // Example: 24 kN with α_gap = 0.5 and α_seis = 0.75 gives 24 / 0.375 = 64 kN. If either factor
  // is zero the product is zero, and the static resistance shows kNoValue.
  const TDerived staticResistance = Quot(state.RSeis, aAlphaGap * aAlphaSeis);
  ConeBlocks(aSink, aTexts, n, aMassgebendeDuebel, aPsihsp, staticResistance);
  // Starts from the same staticResistance that ended the block before, so the report reads as an
  // unbroken chain: static value, seismic value, design check.
  SeismicFactorBlock(aSink, aTexts.SeismicFormel, {"α_{gap}", "α_{seis}"}, {aAlphaGap, aAlphaSeis},
                     aTexts.SeismicHeads[0], aTexts.SeismicHeads[1], staticResistance, state.RSeis);
  SeismicCheck(aSink, aTexts.SeismicCheck, aTexts.Reduced, state, v);
}

// TNachweisBetonausbruchTR029Helper
void BetonausbruchTR029(const calc::TNachweisBetonausbruchTR029& n, TNachweisSink& aSink,
                        const TNachweisReportContext&) {
  // nullopt leaves out the ψ_h,sp column; the cone formula has no such factor.
  ConeBlocks(aSink, kCone, n, n.FMassgebendeDuebel, std::nullopt, n.FNrkc);
  DesignCheck(aSink, kCone.Check, n.FNsdg, n.FNrkc, n.FGammaMc, n.FEta);
}

// TNachweisBetonausbruchSeismicTR029Helper
void BetonausbruchSeismicTR029(const calc::TNachweisBetonausbruchSeismicTR029& n, TNachweisSink& aSink,
                               const TNachweisReportContext&) {
  ConeSeismic(aSink, kCone, n, n.FMassgebendeDuebel, std::nullopt,
              {n.FNsdg, n.FNrkc, n.FGammaMc, n.FEta, n.FIsC2, n.FDeltaNReq, n.FDeltaNSeis}, n.FAlphaGap, n.FAlphaSeis);
}

// TNachweisSpaltenTR029Helper
void SpaltenTR029(const calc::TNachweisSpaltenTR029& n, TNachweisSink& aSink, const TNachweisReportContext&) {
  // Passing the plain double sets the optional, even for a value of 1, so the ψ_h,sp column
  // appears in every splitting report.
  ConeBlocks(aSink, kSplitting, n, n.FMassgebendeDuebel, n.FPsihsp, n.FNrksp);
  DesignCheck(aSink, kSplitting.Check, n.FNsdg, n.FNrksp, n.FGammaMsp, n.FEta);
}

// TNachweisSpaltenSeismicTR029Helper
void SpaltenSeismicTR029(const calc::TNachweisSpaltenSeismicTR029& n, TNachweisSink& aSink,
                         const TNachweisReportContext&) {
  ConeSeismic(aSink, kSplitting, n, n.FMassgebendeDuebel, n.FPsihsp,
              {n.FNsdg, n.FNrksp, n.FGammaMsp, n.FEta, n.FIsC2, n.FDeltaNReq, n.FDeltaNSeis}, n.FAlphaGap, n.FAlphaSeis);
}


// A field of an owned sub-verification; absent without one.
template <class C, class B>
TDerived Of(const std::unique_ptr<C>& aObject, double B::*aField) {
  // The pry-out verification may lack the sub-verification of a branch. Returning an absent value
  // lets the tables keep their shape, with kNoValue in the cells concerned.
  if (!aObject) return std::nullopt;
  // B is deduced apart from C because a pointer to an inherited member has the type of the class
  // that declares it: &Cone::FNrkc0 may name a base of Cone. The cast to that base makes the
  // access fit.
  return static_cast<const B&>(*aObject).*aField;
}

// ---------------------------------------------------------------- pry-out

struct TPryoutTexts {
  // The three text sets of a pry-out report. The single-anchor and the group version differ in the
  // symbol of the load.
  TCheckTexts Check;
  TCheckTexts SeismicCheck;
  TReducedTexts Reduced;
};

// A macro because the load index has to be joined with the neighbouring string literals at compile
// time, which a const char* parameter cannot do. With "g" the pieces form V^{\,g}_{Sd}. The
// argument must therefore be a literal.
#define PRYOUT_REDUCED_TEXTS(load)                                                                           \
  {"V_{Rd,cp_{seis}}={V_{Rk,cp_{seis}}/γ_{Mcp,V}}",                                                          \
   {"V_{Rk,cp_{seis}}{[", R"(\gamma_{Mcp})", "V_{Rd,cp_{seis}}{["},                                          \
   "V_{Rd,cp,seis,red}={δ_{V,Req}/δ_{V,seis}}*V_{Rd,cp_{seis}}",                                             \
   {"δ_{V,Req}{[", "δ_{V,seis}{[", "V_{Rd,cp_{seis}}{[", "V_{Rd,cp,seis,red}{["},                            \
   R"(\beta_{V,cp}={V^{\,)" load R"(}_{Sd}/V_{Rd,cp,seis,red}}={\Text{%s}/\Text{%s}})",                      \
   {R"(V^{\,)" load R"(}_{Sd}\quad\Text{[)", R"(V_{Rd,cp,seis,red}\quad\Text{[)", R"(\beta_{V,cp}\quad\Text{[%]})"}}

const TPryoutTexts kPryoutDuebel{
    {R"(\beta_{V,cp}={V_{Sd}/V_{Rk,cp}\/\gamma_{Mcp}}={\Text{%s}/\Text{%s}})",
     {R"(V_{Sd}\quad\Text{[)", R"(V_{Rk,cp}\quad\Text{[)", R"(\gamma_{Mcp})", R"(V_{Rd,cp}\quad\Text{[)",
      R"(\beta_{V,cp}\quad\Text{[%]})"}},
    {R"(\beta_{V,cp}={V_{Sd}/V_{Rk,cp_{seis}}\/\gamma_{Mcp}}={\Text{%s}/\Text{%s}})",
     {R"(V_{Sd}\quad\Text{[)", R"(V_{Rk,cp_{seis}}\quad\Text{[)", R"(\gamma_{Mcp})", R"(V_{Rd,cp}\quad\Text{[)",
      R"(\beta_{V,cp}\quad\Text{[%]})"}},
    PRYOUT_REDUCED_TEXTS("h"),
};

const TPryoutTexts kPryoutGruppe{
    {R"(\beta_{V,cp}={V^{\,g}_{Sd}/V_{Rk,cp}\/\gamma_{Mcp}}={\Text{%s}/\Text{%s}})",
     {R"(V^{\,g}_{Sd}\quad\Text{[)", R"(V_{Rk,cp}\quad\Text{[)", R"(\gamma_{Mcp})", R"(V_{Rd,cp}\quad\Text{[)",
      R"(\beta_{V,cp}\quad\Text{[%]})"}},
    {R"(\beta_{V,cp}={V^{\,g}_{Sd}/V_{Rk,cp_{seis}}\/\gamma_{Mcp}}={\Text{%s}/\Text{%s}})",
     {R"(V^{\,g}_{Sd}\quad\Text{[)", R"(V_{Rk,cp_{seis}}\quad\Text{[)", R"(\gamma_{Mcp})", R"(V_{Rd,cp}\quad\Text{[)",
      R"(\beta_{V,cp}\quad\Text{[%]})"}},
    PRYOUT_REDUCED_TEXTS("g"),
};
#undef PRYOUT_REDUCED_TEXTS

// How the smaller tension resistance was formed (the cone on a tie), then V_Rk,cp = k·N.
void PryoutBranch(TNachweisSink& aSink, const calc::TCustomNachweisPryoutQTR029& n, TDerived aVrkcp) {
  using Cone = calc::TNachweisBetonausbruchTR029;
  using Pullout = calc::TNachweisHerausziehenBetonausbruchTR029;
  // The smaller resistance governs, and the report explains just that one. Example: N_Rk,c = 40 kN
  // and N_Rk,p = 50 kN takes the cone branch; with k = 2 the result is 80 kN. The comparison must
  // agree with the minimum used in PryoutSeismic, or the explained branch would not lead to the
  // printed product.
  if (n.FNRkp >= n.FNRkc) {
    // A reference, since the sub-verification is held by a unique_ptr, which cannot be copied. It
    // may be empty, so its fields are read through Of.
    const auto& c = n.FNachweisBetonausbruch;
    aSink.Formel(R"(N_{Rk,c}=N^{\,0}_{Rk,c}∙{A_{c,N}/A^0_{c,N}}∙\psi_{s,N}∙\psi_{re,N}∙\psi_{ec,N})");
    aSink.Tabelle({ForceHead(R"(N^{\,0}_{Rk,c}\quad\Text{[)"), Head(R"(A_{c,N}\quad\Text{[)", TQuantity::Area),
                   Head(R"(A^0_{c,N}\quad\Text{[)", TQuantity::Area), R"(\psi_{s,N})", R"(\psi_{re,N})", R"(\psi_{ec,N})"},
                  [&] {
                    // The factors are formatted against n.FNRkc, the resistance kept in the
                    // pry-out verification itself. It is available even when the sub-verification
                    // is not.
                    const std::vector<std::string> psi = ProductFactors(
                        {Of(c, &Cone::FPsisn), Of(c, &Cone::FPsiren), Of(c, &Cone::FPsiecn)}, Force(n.FNRkc));
                    return std::vector<std::string>{Force(Of(c, &Cone::FNrkc0)), Cell(TQuantity::Area, Of(c, &Cone::FAcn)),
                                                    Cell(TQuantity::Area, Of(c, &Cone::FAcn0)), psi[0], psi[1], psi[2]};
                  }());
    aSink.Tabelle({ForceHead(R"(N_{Rk,c}\quad\Text{[)")}, {Force(n.FNRkc)});
    aSink.Formel("V_{Rk,cp}=k∙N_{Rk,c}");
    // aVrkcp comes from the caller: the stored resistance in the static report, the newly formed
    // one in the seismic report. k gets its digits from that printed value.
    aSink.Tabelle({"k", ForceHead(R"(N_{Rk,c}\quad\Text{[)"), ForceHead(R"(V_{Rk,cp}\quad\Text{[)")},
                  {ProductFactor(n.Fk, Force(aVrkcp)), Force(n.FNRkc), Force(aVrkcp)});
  } else {
    const auto& p = n.FNachweisHerausziehenBetonausbruch;
    // Four factors, without the ψ_c that the pull-out report lists first, so the indices are one
    // lower than in PulloutBlocks: 0 is ψ_s,Np and 3 is ψ_re,Np.
    const std::vector<std::string> psi =
        ProductFactors({Of(p, &Pullout::FPsisnp), Of(p, &Pullout::FPsignp), Of(p, &Pullout::FPsiecnp),
                        Of(p, &Pullout::FPsirenp)},
                       Force(n.FNRkp));
    aSink.Formel(R"(N_{Rk,p}=N^{\,0}_{Rk,p}∙{A_{p,N}/A^0_{p,N}}∙\psi_{s,Np}∙\psi_{g,Np}∙\psi_{ec,Np}∙\psi_{re,Np})");
    aSink.Tabelle({ForceHead(R"(N^{\,0}_{Rk,p}\quad\Text{[)"), Head(R"(A_{p,N}\quad\Text{[)", TQuantity::Area),
                   Head(R"(A^0_{p,N}\quad\Text{[)", TQuantity::Area), R"(\psi_{s,Np})", R"(\psi_{g,Np})",
                   R"(\psi_{ec,Np})"},
                  {Force(Of(p, &Pullout::FNrkp0)), Cell(TQuantity::Area, Of(p, &Pullout::FApn)),
                   Cell(TQuantity::Area, Of(p, &Pullout::FApn0)), psi[0], psi[1], psi[2]});
    aSink.Tabelle({R"(\psi_{re,Np})", ForceHead(R"(N_{Rk,p}\quad\Text{[)")}, {psi[3], Force(n.FNRkp)});
    aSink.Formel("V_{Rk,cp}=k∙N_{Rk,p}");
    aSink.Tabelle({"k", ForceHead(R"(N_{Rk,p}\quad\Text{[)"), ForceHead(R"(V_{Rk,cp}\quad\Text{[)")},
                  {ProductFactor(n.Fk, Force(aVrkcp)), Force(n.FNRkp), Force(aVrkcp)});
  }
}

void Pryout(TNachweisSink& aSink, const TPryoutTexts& aTexts, const calc::TCustomNachweisPryoutQTR029& n,
            const std::string& aAnchors, double aLoad) {
  // aAnchors is the number of the one anchor, or for a group its list of governing anchors; both
  // go through the same heading suffix.
  Heading(aSink, 20000099, aAnchors);
  PryoutBranch(aSink, n, n.FVrkcp);
  DesignCheck(aSink, aTexts.Check, aLoad, n.FVrkcp, n.FGammaMcp, n.FEta);
}

// The seismic pry-out shows V_Rk,cp = k·min(N_Rk,c, N_Rk,p) formed anew and its seismic value
// V_Rk,cp·α_gap·α_seis; the reduction works on the stored value.
void PryoutSeismic(TNachweisSink& aSink, const TPryoutTexts& aTexts, const calc::TCustomNachweisPryoutQTR029& n,
                   const std::string& aAnchors, const TSeismicValues& v, double aAlphaGap, double aAlphaSeis) {
  Heading(aSink, 20000099, aAnchors);
  // Quot covers quotients; the values here are products, and this applies the same rule to them:
  // an infinite or undefined result becomes absent.
  const auto finite = [](double aValue) { return std::isfinite(aValue) ? TDerived(aValue) : std::nullopt; };
  // Example: k = 2 and resistances of 40 and 50 kN give 2 · 40 = 80 kN; α_gap = 0.5 and α_seis =
  // 0.75 then give 30 kN as the seismic value in the block below.
  const TDerived vrkcp = finite(n.Fk * std::min(n.FNRkc, n.FNRkp));
  PryoutBranch(aSink, n, vrkcp);
  SeismicFactorBlock(aSink, "V_{Rk,cp_{seis}}=α_{gap}*α_{seis}*V_{Rk,cp}", {"α_{gap}", "α_{seis}"},
                     {aAlphaGap, aAlphaSeis}, "V_{Rk,cp}{[", "V_{Rk,cp_{seis}}{[", vrkcp,
                     vrkcp ? finite(*vrkcp * aAlphaGap * aAlphaSeis) : std::nullopt);
  // The state is derived from the stored resistance, as the check needs it. The factor block above
  // does not use it, because its seismic value was multiplied up from the static one and not
  // worked back.
  SeismicCheck(aSink, aTexts.SeismicCheck, aTexts.Reduced, SeismicState(v), v);
}

// TNachweisPryoutDuebelTR029Helper
void PryoutDuebelTR029(const calc::TNachweisPryoutDuebelTR029& n, TNachweisSink& aSink,
                       const TNachweisReportContext&) {
  // A single anchor is checked with FVsdh; the group writer uses FVsdg. Load and text set have to
  // be chosen together, as the symbol in the formula names the load.
  Pryout(aSink, kPryoutDuebel, n, std::to_string(n.FDuebelnummer), n.FVsdh);
}

// TNachweisPryoutDuebelSeismicTR029Helper
void PryoutDuebelSeismicTR029(const calc::TNachweisPryoutDuebelSeismicTR029& n, TNachweisSink& aSink,
                              const TNachweisReportContext&) {
  // The stored FVrkcp takes the place of the final seismic resistance in TSeismicValues. It feeds
  // the design check, while the blocks before it show the value formed from k.
  PryoutSeismic(aSink, kPryoutDuebel, n, std::to_string(n.FDuebelnummer),
                {n.FVsdh, n.FVrkcp, n.FGammaMcp, n.FEta, n.FIsC2, n.FDeltaVReq, n.FDeltaVSeis}, n.FAlphaGap,
                n.FAlphaSeis);
}

// TNachweisPryoutGruppeTR029Helper
void PryoutGruppeTR029(const calc::TNachweisPryoutGruppeTR029& n, TNachweisSink& aSink,
                       const TNachweisReportContext&) {
  Pryout(aSink, kPryoutGruppe, n, n.FMassgebendeDuebel, n.FVsdg);
}

// TNachweisPryoutGruppeSeismicTR029Helper
void PryoutGruppeSeismicTR029(const calc::TNachweisPryoutGruppeSeismicTR029& n, TNachweisSink& aSink,
                              const TNachweisReportContext&) {
  PryoutSeismic(aSink, kPryoutGruppe, n, n.FMassgebendeDuebel,
                {n.FVsdg, n.FVrkcp, n.FGammaMcp, n.FEta, n.FIsC2, n.FDeltaVReq, n.FDeltaVSeis}, n.FAlphaGap,
                n.FAlphaSeis);
}

// ---------------------------------------------------------------- concrete edge failure

const TCheckTexts kEdgeCheck{
    R"(\beta_{V,c}={V^{\,g}_{Sd}/V_{Rk,c}\/\gamma_{Mc}}={\Text{%s}/\Text{%s}})",
    {R"(V^{\,g}_{Sd}\quad\Text{[)", R"(V_{Rk,c}\quad\Text{[)", R"(\gamma_{Mc})", R"(V_{Rd,c}\quad\Text{[)",
     R"(\beta_{V,c}\quad\Text{[%]})"}};
const TCheckTexts kEdgeSeismicCheck{
    R"(\beta_{V,c}={V^{\,g}_{Sd}/V_{Rk,c_{seis}}\/\gamma_{Mc}}={\Text{%s}/\Text{%s}})",
    {R"(V^{\,g}_{Sd}\quad\Text{[)", R"(V_{Rk,c_{seis}}\quad\Text{[)", R"(\gamma_{Mc})", R"(V_{Rd,c}\quad\Text{[)",
     R"(\beta_{V,c}\quad\Text{[%]})"}};
// The displacements here are those in shear direction, δ_V, matching the FDeltaVReq and
// FDeltaVSeis that the seismic edge writer passes.
const TReducedTexts kEdgeReduced{
    "V_{Rd,c_{seis}}={V_{Rk,c_{seis}}/γ_{Mc,V}}",
    {"V_{Rk,c_{seis}}{[", R"(\gamma_{Mc})", "V_{Rd,c_{seis}}{["},
    "V_{Rd,c,seis,red}={δ_{V,Req}/δ_{V,seis}}*V_{Rd,c_{seis}}",
    {"δ_{V,Req}{[", "δ_{V,seis}{[", "V_{Rd,c_{seis}}{[", "V_{Rd,c,seis,red}{["},
    R"(\beta_{V,c}={V^{\,g}_{Sd}/V_{Rd,c,seis,red}}={\Text{%s}/\Text{%s}})",
    {R"(V^{\,g}_{Sd}\quad\Text{[)", R"(V_{Rd,c,seis,red}\quad\Text{[)", R"(\beta_{V,c}\quad\Text{[%]})"}};

// The calculation forms V0 with l_f = min(h_ef, 8·d) and, in a narrow thin member, with c'_1:
// the report shows the values it used.
void EdgeBlocks(TNachweisSink& aSink, const calc::TCustomNachweisBetonkantenbruch& n, TDerived aResistance) {
  // Changes three things that must agree: the symbol in the formula, the column head, and the edge
  // distance printed below it (Fc1_ instead of Fc1).
  const bool narrow = n.FIsSchmalesBauteil;
  Heading(aSink, 20000029, n.MassgebendeDuebel());
  aSink.Formel(std::string(narrow ? R"(V^0_{Rk,c}=k_1∙d^{\,\alpha}∙l_f^{\,\beta}∙\sqrt{f_{ck,cube}}∙c'_1^\Text{)"
                                  : R"(V^0_{Rk,c}=k_1∙d^{\,\alpha}∙l_f^{\,\beta}∙\sqrt{f_{ck,cube}}∙c_1^\Text{)") +
               Exponent(1.5));
  aSink.Tabelle({"k_1", Head(R"(d\quad\Text{[)", TQuantity::Length), R"(\alpha)", Head(R"(l_f\quad\Text{[)", TQuantity::Length),
                 R"(\beta)", Head(R"(f_{ck,cube}\quad\Text{[)", TQuantity::Stress)},
                [&] {
                  // α and β are exponents, so each is passed together with its base, d and l_f:
                  // how strongly a rounded exponent shifts the product depends on that base. The
                  // texts come back in the order k_1, α, β and are placed next to their bases in
                  // the row.
                  const std::vector<std::string> f =
                      FormatProductFactors({TProductFactor::Factor(n.Fk1), TProductFactor::Exponent(n.Falpha, n.Fdnom),
                                            TProductFactor::Exponent(n.Fbeta, n.Flf)},
                                           Force(n.FVrkc0));
                  return std::vector<std::string>{f[0], Cell(TQuantity::Length, n.Fdnom), f[1], Cell(TQuantity::Length, n.Flf),
                                                  f[2], Cell(TQuantity::Stress, n.Ffck_cube)};
                }());
  aSink.Tabelle({Head(narrow ? R"(c'_1\quad\Text{[)" : R"(c_1\quad\Text{[)", TQuantity::Length),
                 ForceHead(R"(V^0_{Rk,c}\quad\Text{[)")},
                {Cell(TQuantity::Length, narrow ? n.Fc1_ : n.Fc1), Force(n.FVrkc0)});
  // Index order for the two tables below: ψ_s,V, ψ_h,V, ψ_α,V, ψ_ec,V, ψ_re,V. The last two stand
  // in the second table, beside the result.
  const std::vector<std::string> psi =
      ProductFactors({n.FPsisv, n.FPsihv, n.FPsiav, n.FPsiecv, n.FPsirev}, Force(aResistance));
  aSink.Formel(
      R"(V_{Rk,c}=V^0_{Rk,c}∙{A_{c,V}/A^0_{c,V}}∙\psi_{s,V}∙\psi_{h,V}∙\psi_{\alpha,V}∙\psi_{ec,V}∙\psi_{re,V})");
  aSink.Tabelle({ForceHead(R"(V^0_{Rk,c}\quad\Text{[)"), Head(R"(A_{c,V}\quad\Text{[)", TQuantity::Area),
                 Head(R"(A^0_{c,V}\quad\Text{[)", TQuantity::Area), R"(\psi_{s,V})", R"(\psi_{h,V})", R"(\psi_{\alpha,V})"},
                {Force(n.FVrkc0), Cell(TQuantity::Area, n.FAcv), Cell(TQuantity::Area, n.FAcv0), psi[0], psi[1], psi[2]});
  aSink.Tabelle({R"(\psi_{ec,V})", R"(\psi_{re,V})", ForceHead(R"(V_{Rk,c}\quad\Text{[)")},
                {psi[3], psi[4], Force(aResistance)});
}

// TNachweisBetonkantenbruchTR029Helper
void BetonkantenbruchTR029(const calc::TNachweisBetonkantenbruchTR029& n, TNachweisSink& aSink,
                           const TNachweisReportContext&) {
  EdgeBlocks(aSink, n, n.FVrkc);
  DesignCheck(aSink, kEdgeCheck, n.FVsd, n.FVrkc, n.FGammaMc, n.FEta);
}

// TNachweisBetonkantenbruchSeismicTR029Helper
void BetonkantenbruchSeismicTR029(const calc::TNachweisBetonkantenbruchSeismicTR029& n, TNachweisSink& aSink,
                                  const TNachweisReportContext&) {
  const TSeismicValues v{n.FVsd, n.FVrkc, n.FGammaMc, n.FEta, n.FIsC2, n.FDeltaVReq, n.FDeltaVSeis};
  const TSeismicState state = SeismicState(v);
  // The same recovery as for the cone: the unreduced seismic resistance divided by both factors.
  // EdgeBlocks ends with this value, and the factor block takes it up again as its basis.
  const TDerived staticResistance = Quot(state.RSeis, n.FAlphaGap * n.FAlphaSeis);
  EdgeBlocks(aSink, n, staticResistance);
  SeismicFactorBlock(aSink, "V_{Rk,c_{seis}}=α_{gap}*α_{seis}*V_{Rk,c}", {"α_{gap}", "α_{seis}"},
                     {n.FAlphaGap, n.FAlphaSeis}, "V_{Rk,c}{[", "V_{Rk,c_{seis}}{[", staticResistance, state.RSeis);
  SeismicCheck(aSink, kEdgeSeismicCheck, kEdgeReduced, state, v);
}

// ---------------------------------------------------------------- interaction

void LinearInteraction(TNachweisSink& aSink, const calc::TCustomNachweisInteraktion& n, double aLimit) {
  // aLimit appears in the formula text alone and takes no part in a calculation here. Read as
  // printed, β_N = 60 % and β_V = 48 % with a limit of 1.2 give 108 / 1.2 = 90 %; the table shows
  // the stored FEta, so the limit passed must be the one the calculation used.
  aSink.Formel(R"(\beta_{NV}={\beta_{N,max}+\beta_{V,max}/\Text{)" + core::FormatGeneral(aLimit) + "}}");
  aSink.Tabelle({R"(\beta_{N,max}\quad\Text{[%]})", R"(\beta_{V,max}\quad\Text{[%]})", R"(\beta_{NV}\quad\Text{[%]})"},
                {FormatEta(n.FBetaN), FormatEta(n.FBetaV), FormatEta(n.FEta)});
}

// TNachweisInteraktionTR029Helper
void InteraktionTR029(const calc::TNachweisInteraktionTR029& n, TNachweisSink& aSink, const TNachweisReportContext&) {
  aSink.H2(app::GetLanguageText(20000087));
  // The flag selects the linear form with the limit 1.2; the return keeps the exponential form
  // below from being printed as well.
  if (n.FInteraktion120Prozent) {
    LinearInteraction(aSink, n, 1.2);
    return;
  }
  aSink.Formel(R"(\beta_{NV}=(\beta_{N,max})^\alpha+(\beta_{V,max})^\alpha)");
  // α is an exponent in a sum of two powers, not a factor of a single product, so it goes through
  // FormatFactor instead of the product formatting.
  aSink.Tabelle({R"(\beta_{N,max}\quad\Text{[%]})", R"(\beta_{V,max}\quad\Text{[%]})", R"(\alpha)",
                 R"(\beta_{NV}\quad\Text{[%]})"},
                {FormatEta(n.FBetaN), FormatEta(n.FBetaV), FormatFactor(n.FAlpha), FormatEta(n.FEta)});
}

// TNachweisInteraktionSeismicTR029Helper: always the linear form with the limit 1.
void InteraktionSeismicTR029(const calc::TNachweisInteraktionSeismicTR029& n, TNachweisSink& aSink,
                             const TNachweisReportContext&) {
  aSink.H2(app::GetLanguageText(20000087));
  LinearInteraction(aSink, n, 1.0);
}

}  // namespace

// The entry point of the file; everything above has internal linkage and is reached through the
// table filled here. Assigning through operator[] replaces an existing entry of the same kind and
// leaves other kinds untouched, so the caller can fill one table from several sources.
void RegisterTR029Writers(std::map<TNachweisKind, TNachweisWriter>& aTable) {
  using enum TNachweisKind;
  // The class in the template argument must be the one the calculation creates for this kind. A
  // mismatch compiles as long as the writer accepts the class, and then shows as an empty section.
  aTable[nkStahlversagenTR029] = Writer<calc::TNachweisStahlversagenTR029>(StahlversagenTR029);
  aTable[nkStahlversagenSeismicTR029] = Writer<calc::TNachweisStahlVersagenSeismicTR029>(StahlVersagenSeismicTR029);
  aTable[nkStahlversagenVTR029] = Writer<calc::TNachweisStahlversagenVTR029>(StahlversagenVTR029);
  aTable[nkStahlversagenVSeismicTR029] = Writer<calc::TNachweisStahlVersagenVSeismicTR029>(StahlVersagenVSeismicTR029);
  aTable[nkStahlversagenVHTR029] = Writer<calc::TNachweisStahlversagenVHTR029>(StahlversagenVHTR029);
  // The cracked kinds share the writer of their uncracked twin.
  for (const TNachweisKind kind : {nkHerausziehenBetonausbruchTR029, nkHerausziehenBetonausbruchGerissenTR029})
    aTable[kind] = Writer<calc::TNachweisHerausziehenBetonausbruchTR029>(HerausziehenBetonausbruchTR029);
  for (const TNachweisKind kind :
       {nkHerausziehenBetonausbruchSeismicTR029, nkHerausziehenBetonausbruchSeismicGerissenTR029})
    aTable[kind] = Writer<calc::TNachweisHerausziehenBetonausbruchSeismicTR029>(HerausziehenBetonausbruchSeismicTR029);
  for (const TNachweisKind kind : {nkBetonausbruchTR029, nkBetonausbruchGerissenTR029})
    aTable[kind] = Writer<calc::TNachweisBetonausbruchTR029>(BetonausbruchTR029);
  for (const TNachweisKind kind : {nkBetonausbruchSeismicTR029, nkBetonausbruchGerissenSeismicTR029})
    aTable[kind] = Writer<calc::TNachweisBetonausbruchSeismicTR029>(BetonausbruchSeismicTR029);
  aTable[nkSpaltenTR029] = Writer<calc::TNachweisSpaltenTR029>(SpaltenTR029);
  aTable[nkSpaltenSeismicTR029] = Writer<calc::TNachweisSpaltenSeismicTR029>(SpaltenSeismicTR029);
  aTable[nkPryoutDuebelTR029] = Writer<calc::TNachweisPryoutDuebelTR029>(PryoutDuebelTR029);
  aTable[nkPryoutDuebelSeismicTR029] = Writer<calc::TNachweisPryoutDuebelSeismicTR029>(PryoutDuebelSeismicTR029);
  aTable[nkPryoutGruppeTR029] = Writer<calc::TNachweisPryoutGruppeTR029>(PryoutGruppeTR029);
  aTable[nkPryoutGruppeSeismicTR029] = Writer<calc::TNachweisPryoutGruppeSeismicTR029>(PryoutGruppeSeismicTR029);
  aTable[nkBetonkantenbruchTR029] = Writer<calc::TNachweisBetonkantenbruchTR029>(BetonkantenbruchTR029);
  aTable[nkBetonkantenbruchSeismicTR029] =
      Writer<calc::TNachweisBetonkantenbruchSeismicTR029>(BetonkantenbruchSeismicTR029);
  aTable[nkInteraktionTR029] = Writer<calc::TNachweisInteraktionTR029>(InteraktionTR029);
  aTable[nkInteraktionSeismicTR029] = Writer<calc::TNachweisInteraktionSeismicTR029>(InteraktionSeismicTR029);
}

}  // namespace anchor::report
