// The TR 029 verification writers. Every printed value is a stored field or a quotient of
// fields; a quotient that cannot be formed (zero divisor, infinite or undefined result) shows
// kNoValue, never "inf" or "nan". Stored fields and the utilisation print as they are.
// Stored units: kN, mm, cm², N/mm², kNm.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "anchor/report/nachweis_helper.h"
#include "app/language_resources.h"
#include "calc/nachweise_tr029.h"
#include "core/units/quantity_values.h"

namespace anchor::report {

using calc::TNachweisKind;

namespace {

using TDerived = std::optional<double>;

TDerived Quot(TDerived aValue, TDerived aDivisor) {
  if (!aValue || !aDivisor || *aDivisor == 0.0) return std::nullopt;
  const double result = *aValue / *aDivisor;
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

enum class TQuantity { Force, Length, Moment };

std::string Suffix(TQuantity aQuantity) {
  switch (aQuantity) {
    case TQuantity::Force: return core::TForceValue::GetUnitSuffix();
    case TQuantity::Length: return core::TLengthValue::GetUnitSuffix();
    case TQuantity::Moment: return core::TMomentValue::GetUnitSuffix();
  }
  return {};
}

std::string AsText(TQuantity aQuantity, TDerived aValue, bool aWithUnit) {
  if (!aValue) return kNoValue;
  switch (aQuantity) {
    case TQuantity::Force:
      return core::TForceValue(*aValue, core::TForceUnit::fu_kN).AsString(aWithUnit, false, false, 0);
    case TQuantity::Length:
      return core::TLengthValue(*aValue, core::TLengthUnit::lu_mm).AsString(aWithUnit, false, false, 0);
    case TQuantity::Moment:
      return core::TMomentValue(*aValue, core::TMomentUnit::mu_kNm).AsString(aWithUnit, false, false, 0);
  }
  return {};
}

// Table cells, formula values and column heads of quantities.
std::string Cell(TQuantity aQuantity, TDerived aValue) { return AsText(aQuantity, aValue, false); }
std::string Force(TDerived aValue) { return Cell(TQuantity::Force, aValue); }
std::string ForceWithUnit(TDerived aValue) { return AsText(TQuantity::Force, aValue, true); }
std::string Head(const std::string& aPrefix, TQuantity aQuantity) { return aPrefix + Suffix(aQuantity) + "]}"; }
std::string ForceHead(const std::string& aPrefix) { return Head(aPrefix, TQuantity::Force); }

// The design check: load, characteristic resistance, γ, resistance / γ, utilisation.
struct TCheckTexts {
  const char* Formel;
  const char* Heads[5];  // load, resistance and design resistance are force prefixes
};

void DesignCheck(TNachweisSink& aSink, const TCheckTexts& aTexts, double aLoad, double aResistance, double aGamma,
                 double aEta) {
  const TDerived design = Quot(aResistance, aGamma);
  aSink.Formel(FillFormel(aTexts.Formel, {ForceWithUnit(aLoad), ForceWithUnit(design)}));
  aSink.Tabelle({ForceHead(aTexts.Heads[0]), ForceHead(aTexts.Heads[1]), aTexts.Heads[2], ForceHead(aTexts.Heads[3]),
                 aTexts.Heads[4]},
                {Force(aLoad), Force(aResistance), FormatFactor(aGamma), Force(design), FormatEta(aEta)});
}

// A seismic verification stores its final resistance; reduced (C2 with a required
// displacement below the seismic one) it is already multiplied by r = δ_Req / δ_seis.
struct TSeismicState {
  bool Reduced = false;
  TDerived RSeis;  // the unreduced seismic resistance
};

TSeismicState SeismicState(bool aIsC2, double aDeltaReq, double aDeltaSeis, double aStored) {
  TSeismicState state;
  state.Reduced = aIsC2 && aDeltaReq < aDeltaSeis;
  state.RSeis = state.Reduced ? Quot(aStored, Quot(aDeltaReq, aDeltaSeis)) : TDerived(aStored);
  return state;
}

// The three blocks of a reduced verification.
struct TReducedTexts {
  const char* DesignFormel;
  const char* DesignHeads[3];  // force, factor, force
  const char* ReductionFormel;
  const char* ReductionHeads[4];  // length, length, force, force
  const char* CheckFormel;
  const char* CheckHeads[3];  // force, force, utilisation
};

void ReducedBlocks(TNachweisSink& aSink, const TReducedTexts& aTexts, const TSeismicState& aState, double aDeltaReq,
                   double aDeltaSeis, double aLoad, double aStored, double aGamma, double aEta) {
  const TDerived seismicDesign = Quot(aState.RSeis, aGamma);
  const TDerived reducedDesign = Quot(aStored, aGamma);
  aSink.Formel(aTexts.DesignFormel);
  aSink.Tabelle({ForceHead(aTexts.DesignHeads[0]), aTexts.DesignHeads[1], ForceHead(aTexts.DesignHeads[2])},
                {Force(aState.RSeis), FormatFactor(aGamma), Force(seismicDesign)});
  aSink.Formel(aTexts.ReductionFormel);
  aSink.Tabelle({Head(aTexts.ReductionHeads[0], TQuantity::Length), Head(aTexts.ReductionHeads[1], TQuantity::Length),
                 ForceHead(aTexts.ReductionHeads[2]), ForceHead(aTexts.ReductionHeads[3])},
                {Cell(TQuantity::Length, aDeltaReq), Cell(TQuantity::Length, aDeltaSeis), Force(seismicDesign),
                 Force(reducedDesign)});
  aSink.Formel(FillFormel(aTexts.CheckFormel, {ForceWithUnit(aLoad), ForceWithUnit(reducedDesign)}));
  aSink.Tabelle({ForceHead(aTexts.CheckHeads[0]), ForceHead(aTexts.CheckHeads[1]), aTexts.CheckHeads[2]},
                {Force(aLoad), Force(reducedDesign), FormatEta(aEta)});
}

// ---------------------------------------------------------------- steel failure

struct TSteelTexts {
  int Heading;
  TCheckTexts Check;
  // seismic only
  const char* AlphaFormel;
  const char* AlphaHeads[5];  // three factors, then two force prefixes
  const char* BasicFormel;
  const char* BasicHeads[4];  // two factors, then two force prefixes
  TCheckTexts SeismicCheck;
  TReducedTexts Reduced;
};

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

// The fields of a seismic steel verification, tension or shear.
struct TSteelSeismicValues {
  double Load, Stored, Gamma, Eta;
  bool UseAlphaFactor;
  double AlphaSeisFactor, AlphaGap, AlphaSeis, Basic0;
  bool IsC2;
  double DeltaReq, DeltaSeis;
};

void SteelSeismic(TNachweisSink& aSink, const TSteelTexts& aTexts, const TSteelSeismicValues& v) {
  aSink.H2(app::GetLanguageText(aTexts.Heading));
  const TSeismicState state = SeismicState(v.IsC2, v.DeltaReq, v.DeltaSeis, v.Stored);
  if (v.UseAlphaFactor) {
    const TDerived staticResistance = Quot(Quot(Quot(state.RSeis, v.AlphaSeisFactor), v.AlphaGap), v.AlphaSeis);
    aSink.Formel(aTexts.AlphaFormel);
    aSink.Tabelle({aTexts.AlphaHeads[0], aTexts.AlphaHeads[1], aTexts.AlphaHeads[2], ForceHead(aTexts.AlphaHeads[3]),
                   ForceHead(aTexts.AlphaHeads[4])},
                  {FormatFactor(v.AlphaSeisFactor), FormatFactor(v.AlphaGap), FormatFactor(v.AlphaSeis),
                   Force(staticResistance), Force(state.RSeis)});
  } else {
    aSink.Formel(aTexts.BasicFormel);
    aSink.Tabelle({aTexts.BasicHeads[0], aTexts.BasicHeads[1], ForceHead(aTexts.BasicHeads[2]),
                   ForceHead(aTexts.BasicHeads[3])},
                  {FormatFactor(v.AlphaGap), FormatFactor(v.AlphaSeis), Force(v.Basic0), Force(state.RSeis)});
  }
  if (state.Reduced)
    ReducedBlocks(aSink, aTexts.Reduced, state, v.DeltaReq, v.DeltaSeis, v.Load, v.Stored, v.Gamma, v.Eta);
  else
    DesignCheck(aSink, aTexts.SeismicCheck, v.Load, v.Stored, v.Gamma, v.Eta);
}

// The writers take the verification as its class; an object of another class writes nothing.
template <class C, class F>
TNachweisWriter Writer(F aWrite) {
  return [aWrite](const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink, const TNachweisReportContext& aContext) {
    if (const C* nachweis = calc::NachweisAs<C>(aNachweis)) aWrite(*nachweis, aSink, aContext);
  };
}

// TNachweisStahlversagenTR029Helper
void StahlversagenTR029(const calc::TNachweisStahlversagenTR029& n, TNachweisSink& aSink,
                        const TNachweisReportContext&) {
  aSink.H2(app::GetLanguageText(kSteelN.Heading));
  DesignCheck(aSink, kSteelN.Check, n.FNsdh, n.FNrks, n.FGammaMs, n.FEta);
}

// TNachweisStahlVersagenSeismicTR029Helper
void StahlVersagenSeismicTR029(const calc::TNachweisStahlVersagenSeismicTR029& n, TNachweisSink& aSink,
                               const TNachweisReportContext&) {
  SteelSeismic(aSink, kSteelN,
               {n.FNsdh, n.FNrks, n.FGammaMs, n.FEta, n.FUseAlphaFactor, n.FAlphaNSeis, n.FAlphaGap, n.FAlphaSeis,
                n.FNRks0Seis, n.FIsC2, n.FDeltaNReq, n.FDeltaNSeis});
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
  SteelSeismic(aSink, kSteelV,
               {n.FVsdh, n.FVrks, n.FGammaMs, n.FEta, n.FUseAlphaFactor, n.FAlphaVSeis, n.FAlphaGap, n.FAlphaSeis,
                n.FVRks0Seis, n.FIsC2, n.FDeltaVReq, n.FDeltaVSeis});
}

// TNachweisStahlversagenVHTR029Helper
void StahlversagenVHTR029(const calc::TNachweisStahlversagenVHTR029& n, TNachweisSink& aSink,
                          const TNachweisReportContext&) {
  aSink.H2(app::GetLanguageText(20000651));
  aSink.Formel("V_{Rk,s}={\\alpha_M∙M_{Rk,s}/l}");
  aSink.Tabelle({"\\alpha_M", Head(R"(M_{Rk,s}\quad\Text{[)", TQuantity::Moment),
                 Head(R"(l\quad\Text{[)", TQuantity::Length), ForceHead(R"(V_{Rk,s}\quad\Text{[)")},
                {FormatFactor(n.FAlphaM), Cell(TQuantity::Moment, n.FMrks), Cell(TQuantity::Length, n.Fe),
                 Force(n.FVrksh)});
  DesignCheck(aSink, kSteelV.Check, n.FVsdh, n.FVrksh, n.FGammaMs, n.FEta);
}

}  // namespace

void RegisterTR029Writers(std::map<TNachweisKind, TNachweisWriter>& aTable) {
  using enum TNachweisKind;
  aTable[nkStahlversagenTR029] = Writer<calc::TNachweisStahlversagenTR029>(StahlversagenTR029);
  aTable[nkStahlversagenSeismicTR029] = Writer<calc::TNachweisStahlVersagenSeismicTR029>(StahlVersagenSeismicTR029);
  aTable[nkStahlversagenVTR029] = Writer<calc::TNachweisStahlversagenVTR029>(StahlversagenVTR029);
  aTable[nkStahlversagenVSeismicTR029] = Writer<calc::TNachweisStahlVersagenVSeismicTR029>(StahlVersagenVSeismicTR029);
  aTable[nkStahlversagenVHTR029] = Writer<calc::TNachweisStahlversagenVHTR029>(StahlversagenVHTR029);
}

}  // namespace anchor::report
