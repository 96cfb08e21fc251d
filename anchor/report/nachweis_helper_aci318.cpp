// The ACI 318 verification writers (editions 318-08, -11 and -14): tension (steel, concrete
// breakout, pull-out), bond and sustained bond, shear (steel, concrete edge), the interaction
// and the pry-out family. The stored values are in the internal units of the verification's
// unit system (kN, mm, mm², N/mm² or lbf, in, in², psi); the unit classes show them in the
// display units. Each resistance head names a product of the shown values; where a seismic
// verification's capacity is not that product the calculation applied a further factor, which
// is then shown as its own column so that the printed numbers multiply to the printed capacity.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "anchor/report/nachweis_helper.h"
#include "app/language_resources.h"
#include "calc/nachweise_aci318.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "core/units/quantity_values.h"

namespace anchor::report {

using calc::TNachweisKind;

namespace {

using TPF = TProductFactor;

// The f´c symbol of the heads and formulas.
constexpr const char* kFc = R"(f\´_{\!\!\!\!\!\!c})";

// The decimal separator of the format settings, for the decimal numbers inside formula texts.
std::string DecimalSeparator() {
  // Formats a number with one digit on either side of the separator and keeps what lies between:
  // with a comma setting "0,5" has three characters, so substr(1, 1) gives ",". Cutting one
  // character from each end, rather than taking the single character at index 1, also keeps a
  // separator that is longer than one byte.
  const std::string half = core::FormatFixed(0.5, 1);
  return half.substr(1, half.size() - 2);
}

// The kind of quantity of a cell. It selects the unit suffix in Suffix and the unit class in
// TValues::Text, so a new kind needs a case in both switches; otherwise its heads and cells come
// out as empty strings.
enum class TQuantity { Force, Length, Stress, Area };

// The suffix is asked from the unit classes without naming a unit system, so it follows their
// display setting and not the verification. TValues::Text prints through the same classes, which
// is what keeps the unit in a head and the number below it together.
std::string Suffix(TQuantity aQuantity) {
  switch (aQuantity) {
    case TQuantity::Force: return core::TForceValue::GetUnitSuffix();
    case TQuantity::Length: return core::TLengthValue::GetUnitSuffix();
    case TQuantity::Stress: return core::TStressValue::GetUnitSuffix();
    case TQuantity::Area: return core::TSurfaceValue::GetUnitSuffix();
  }
  // Reached just for a value outside the enumeration; the head then gets an empty unit instead of
  // undefined behaviour from running off the end of the function.
  return {};
}

// A head with the quantity's unit in its one "%s".
std::string Head(const char* aFormat, TQuantity aQuantity) { return FillFormel(aFormat, {Suffix(aQuantity)}); }
// The format must hold one "%s", in the place of the unit. Heads that also carry a symbol or a
// factor need two or more holes and go through SymbolHead, PowerHead or FillFormel directly.
std::string ForceHead(const char* aFormat) { return Head(aFormat, TQuantity::Force); }
// "f´c [unit]" or "τ [unit]": a symbol and the stress unit.
std::string SymbolHead(const char* aFormat, const std::string& aSymbol) {
  // FillFormel fills holes in order, so the symbol's hole has to stand before the unit's hole in
  // the format. With the symbol kFc and a unit, "%s \quad \Text{[%s]}" becomes the f´c symbol
  // followed by the bracketed stress unit.
  return FillFormel(aFormat, {aSymbol, Suffix(TQuantity::Stress)});
}

// Value texts of one verification, from its unit system's internal units.
class TValues {
 public:
  // The unit system is read once here. A TValues therefore belongs to the verification it was
  // built from; a writer makes its own at the start and hands it to the table functions, which
  // format all their numbers with it.
  explicit TValues(const calc::TCustomNachweis& aNachweis)
      : FMetric(aNachweis.FUnitSystem == model::TUnitSystem::usMetric) {}

  // Tags the stored number with the internal unit it is in and leaves the conversion to the unit
  // class. The same 12.5 is read as 12.5 kN for a metric verification and as 12.5 lbf otherwise,
  // so a value already converted to display units must not be passed in. aWithUnit is for texts
  // without a head of their own, such as the fraction in a utilisation formula.
  std::string Text(TQuantity aQuantity, double aValue, bool aWithUnit = false, bool aShortest = false) const {
    switch (aQuantity) {
      case TQuantity::Force:
        return core::TForceValue(aValue, FMetric ? core::TForceUnit::fu_kN : core::TForceUnit::fu_lbf)
            .AsString(aWithUnit, aShortest, false, 0);
      case TQuantity::Length:
        return core::TLengthValue(aValue, FMetric ? core::TLengthUnit::lu_mm : core::TLengthUnit::lu_in)
            .AsString(aWithUnit, aShortest, false, 0);
      case TQuantity::Stress:
        return core::TStressValue(aValue, FMetric ? core::TStressUnit::su_N_mm2 : core::TStressUnit::su_psi)
            .AsString(aWithUnit, aShortest, false, 0);
      case TQuantity::Area:
        return core::TSurfaceValue(aValue, FMetric ? core::TSurfaceUnit::su_mm2 : core::TSurfaceUnit::su_in2)
            .AsString(aWithUnit, aShortest, false, 0);
    }
    return {};
  }
  std::string Force(double aValue) const { return Text(TQuantity::Force, aValue); }
  // Used by BetaFormel, where the number stands inside a formula and no table head supplies its
  // unit.
  std::string ForceWithUnit(double aValue, bool aShortest = false) const {
    return Text(TQuantity::Force, aValue, true, aShortest);
  }
  std::string Length(double aValue) const { return Text(TQuantity::Length, aValue); }
  std::string Area(double aValue) const { return Text(TQuantity::Area, aValue); }
  // aShortest has no default here, so a caller decides it at the call: the N_b and bond tables ask
  // for the shortest text of f´c and τ, the edge and pull-out cells for the regular one.
  std::string Stress(double aValue, bool aShortest) const { return Text(TQuantity::Stress, aValue, false, aShortest); }
  // A value the writer forms itself: "–" when it is not finite.
  std::string DerivedForce(double aValue) const { return std::isfinite(aValue) ? Force(aValue) : kNoValue; }

 private:
  // Metric selects kN, mm, N/mm² and mm²; anything else is read as lbf, in, psi and in².
  bool FMetric;
};

// The utilisation formula: the action and the capacity, both with unit, after aLeading values.
std::string BetaFormel(const char* aFormat, const TValues& aValues, double aLoad, double aCapacity,
                       std::vector<std::string> aLeading = {}, bool aShortestCapacity = false) {
  // The order of the pushes is the order of the holes: leading values, then action, then capacity.
  // For "{N_{ua} / %s * Φ N_{a0}} = {\Text{%s} / \Text{%s}}" the leading list holds the sustained
  // factor, so it lands in the denominator before the two forces follow. A format with more or
  // fewer leading holes than aLeading has entries would shift the forces into the wrong place.
  // aLeading is taken by value, so the caller's list stays unchanged.
  aLeading.push_back(aValues.ForceWithUnit(aLoad));
  aLeading.push_back(aValues.ForceWithUnit(aCapacity, aShortestCapacity));
  return FillFormel(aFormat, aLeading);
}

// The factor a seismic verification's capacity carries beyond the product its resistance head
// names (the 0.75 of ACI 318-08 in the high seismic design categories, where the calculation
// applied it to the capacity); none for a static verification or a capacity equal to it.
std::optional<double> SeismicFactor(const calc::TCustomNachweis& aNachweis, double aProduct) {
  // Recovers the factor by division instead of reading a field. With a product of 40 and a stored
  // capacity of 30 the result is 30 / 40 = 0.75; with a capacity of 40 there is no result and the
  // writer prints its static form. The caller must pass the full product its head names, because a
  // factor left out of aProduct would come back as part of the seismic one.
  if (!aNachweis.IsSeismic()) return std::nullopt;
  const double capacity = aNachweis.FCapacity;
  // The comparison is relative because the product is worked out again here and may differ from
  // the stored capacity in the last bits. Zero capacity with a zero product counts as equal and
  // gives no factor. A zero product with another capacity yields an infinite quotient, and NaN
  // passes this test as well, so callers check the factor with isfinite before they print it.
  if (std::fabs(capacity - aProduct) <= 1e-9 * std::max(std::fabs(capacity), std::fabs(aProduct))) return std::nullopt;
  return capacity / aProduct;
}
// Turns the infinite or NaN quotient SeismicFactor can return into the dash, so that the column
// stays in the table with a readable cell.
std::string FactorText(double aFactor) { return std::isfinite(aFactor) ? FormatFactor(aFactor) : kNoValue; }

// Decides whether a neutral factor (κ or the grout factor) is named at all. The comparison has a
// tolerance, so a computed value that misses 1.0 by rounding does not open a column of its own.
// Formula, heads and row must all follow the same answer.
bool IsOne(double aValue) { return core::SameValue(aValue, 1.0); }

std::string LanguageText(int aId) { return app::GetLanguageText(aId); }
// Takes the first part as a text id and the second as finished text, since the second part may be
// chosen at run time, as the edge name is, or be looked up by the caller.
std::string JoinedHeading(int aFirst, const std::string& aSecond) {
  return FillFormel("%s - %s", {LanguageText(aFirst), aSecond});
}

// The λ symbol of the breakout tables: "\lambda_a" from ACI 318-11 on.
const char* LambdaOfCase(const TNachweisReportContext& aContext) {
  using model::TDesignMethodACI318Type;
  // Any edition other than 318-11 and 318-14, including dmACI318_None, gets the plain symbol. This
  // is for the breakout in tension, whose one writer serves several editions and needs the context
  // to tell them apart; the edge and pry-out writers are registered per edition and pass the
  // constants below instead.
  return aContext.FDesignMethodACI318 == TDesignMethodACI318Type::dmACI318_11 ||
                 aContext.FDesignMethodACI318 == TDesignMethodACI318Type::dmACI318_14
             ? R"(\lambda_a)"
             : R"(\lambda)";
}
// The symbol of the 318-08 forms, for writers that know their edition from the kind they are
// registered for.
constexpr const char* kLambda08 = R"(\lambda)";
// The symbol of the 318-11 and 318-14 forms.
constexpr const char* kLambda11 = R"(\lambda_a)";

// The utilisation alone in a one-column table.
void EtaTable(TNachweisSink& aSink, const char* aHead, double aEta) { aSink.Tabelle({aHead}, {FormatEta(aEta)}); }

// ---------------------------------------------------------------- shared tables

void AddTable_Nb(TNachweisSink& aSink, const TValues& v, const char* aLambda, double aKc, double aLambdaValue,
                 double aFc, double aHef, double aNb) {
  // The exponent is put together from "1", the separator and "5", giving 1.5 or 1,5, so the
  // formula follows the same format setting as the cells of the table.
  aSink.Formel(std::string("N_b=k_c * ") + aLambda + R"( * \sqrt{\,f\´_{\!\!\!\!\!\!c}} * h_{ef}^{1)" +
               DecimalSeparator() + "5}");
  // Five heads and five cells that must stay in the same order. The row is built in a lambda
  // because the text of N_b is needed twice: as the last cell and as the printed product that
  // decides the digits of k_c and λ.
  aSink.Tabelle({"k_c", aLambda, SymbolHead(R"(%s \quad \Text{[%s]})", kFc), Head(R"(h_{ef} \quad \Text{[%s]})", TQuantity::Length),
                 ForceHead(R"(N_{b} \quad \Text{[%s]})")},
                [&] {
                  // N_b is formatted first, since FormatProductFactors compares against the
                  // printed text and not the stored number. k_c normally shows no decimals and λ
                  // its usual ones; they get more only when the printed product could not be
                  // reproduced otherwise.
                  const std::string nb = v.Force(aNb);
                  const auto f = FormatProductFactors({TPF::Whole(aKc), TPF::Factor(aLambdaValue)}, nb);
                  return std::vector<std::string>{f[0], f[1], v.Stress(aFc, true), v.Length(aHef), nb};
                }());
}

// The cells before the ψ factors, then the ψ factors of the product printed as aProduct.
std::vector<std::string> PsiRow(std::vector<std::string> aLeading, const std::vector<double>& aPsi,
                                const std::string& aProduct) {
  // aPsi has to be in the order of the ψ heads, and aProduct must be the same text the table shows
  // for the resistance. The leading cells pass through untouched: two areas and four ψ values give
  // six cells for six heads. The ψ factors are formatted together in one call, so that the digits
  // are chosen for the product as a whole.
  std::vector<TPF> factors;
  for (const double psi : aPsi) factors.push_back(TPF::Psi(psi));
  for (std::string& text : FormatProductFactors(factors, aProduct)) aLeading.push_back(std::move(text));
  return aLeading;
}

// The chain is spread over two tables: areas and ψ factors first, then N_b and the result. The
// digits of the ψ factors in the first table are nevertheless chosen against N_cb, which is
// printed in the second, because that is the product they enter.
void AddTable_Ncb(TNachweisSink& aSink, const TValues& v, const calc::TConcreteBreakout_ACI318& n) {
  aSink.Formel("N_{cb}={A_{Nc} / A_{Nc0}} * ψ_{ec,N} * ψ_{ed,N} * ψ_{c,N} * ψ_{cp,N} * N_b");
  aSink.Tabelle({Head(R"(A_{Nc} \Quad \Text{[%s]})", TQuantity::Area), Head(R"(A_{Nc0} \Quad \Text{[%s]})", TQuantity::Area),
                 "ψ_{ec,N}", "ψ_{ed,N}", "ψ_{c,N}", "ψ_{cp,N}"},
                PsiRow({v.Area(n.FA_Nc), v.Area(n.FA_Nc0)}, {n.Fpsi_ecN, n.Fpsi_edN, n.Fpsi_cN, n.Fpsi_cpN},
                       v.Force(n.FN_cb)));
  aSink.Tabelle({ForceHead(R"(N_b \Quad \Text{[%s]})"), ForceHead(R"(N_{cb} \Quad \Text{[%s]})")},
                {v.Force(n.FN_b), v.Force(n.FN_cb)});
}

// The tau head and the kappa test of the bond tables.
struct TBondSymbols {
  // The symbol alone, for use inside formulas.
  std::string Tau;
  std::string TauHead;
  bool KappaIsOne;
};
// Evaluates once what the formula and the table of a bond block both depend on: the τ symbol for
// cracked or uncracked concrete, and whether κ is left out. Taking both from one place keeps a
// formula from naming a κ that has no column.
TBondSymbols BondSymbols(const TNachweisReportContext& aContext, double aKappa) {
  const std::string tau = BondStrengthSymbol(aContext);
  return {tau, SymbolHead(R"(%s \Quad \Text{[%s]})", tau), IsOne(aKappa)};
}
// Shared by the bond tables and the edge table, so that d is labelled the same way in both.
std::string DHead() { return Head(R"(d \Quad \Text{[%s]})", TQuantity::Length); }
std::string HefHead() { return Head(R"(h_{ef} \Quad \Text{[%s]})", TQuantity::Length); }

// N_a0 (318-08), with α_n for the seismic form.
void AddTable_Na0(TNachweisSink& aSink, const TValues& v, const TNachweisReportContext& aContext, double aTau,
                  double aKappa, std::optional<double> aAlpha, double aD, double aHef, double aNa0) {
  // An empty aAlpha means the static form: α_n then appears neither in the formula nor in the
  // table. When it is given, aTau must be the strength without α_n, because the row is meant to
  // multiply out as τ · κ · α_n · π · d · h_ef.
  const TBondSymbols s = BondSymbols(aContext, aKappa);
  std::string formel = "N_{a0}= " + s.Tau + (s.KappaIsOne ? "" : R"( * \kappa)") + (aAlpha ? R"( * \alpha_n)" : "") +
                       " * π * d * h_{ef}";
  const std::string na0 = v.Force(aNa0);
  // Both factors are formatted in either form, with a missing α_n replaced by the neutral 1.0.
  // That keeps the positions fixed, f[0] for α_n and f[1] for κ, whether or not their columns are
  // written.
  const std::vector<std::string> f =
      FormatProductFactors({TPF::Factor(aAlpha.value_or(1.0)), TPF::Factor(aKappa)}, na0);
  std::vector<std::string> heads{s.TauHead}, row{v.Stress(aTau, true)};
  // Heads and row grow in pairs. Adding a head without its cell would move the later values under
  // foreign heads. With both optional factors the table has six columns, τ, α_n, κ, d, h_ef and
  // N_a0; without them it has four.
  if (aAlpha) {
    heads.push_back(R"(\alpha_n)");
    row.push_back(f[0]);
  }
  if (!s.KappaIsOne) {
    heads.push_back(R"(\kappa)");
    row.push_back(f[1]);
  }
  heads.insert(heads.end(), {DHead(), HefHead(), ForceHead(R"(N_{a0} \Quad \Text{[%s]})")});
  row.insert(row.end(), {v.Length(aD), v.Length(aHef), na0});
  aSink.Formel(formel);
  aSink.Tabelle(heads, row);
}

// N_ba (318-11/14); the seismic form writes α_n and moves h_ef to the second table.
void AddTable_Nba(TNachweisSink& aSink, const TValues& v, const TNachweisReportContext& aContext, double aLambda,
                  double aKsust, double aTau, double aKappa, std::optional<double> aAlpha, double aD, double aHef,
                  double aNba) {
  // One of four formulas is picked from two independent questions, whether α_n is given and
  // whether κ differs from one. The symbol τ is the one hole they share. The columns below repeat
  // the same two decisions, so a change to a formula has to be matched there.
  const TBondSymbols s = BondSymbols(aContext, aKappa);
  const char* format = aAlpha ? (s.KappaIsOne ? R"(N_{ba}= \lambda_a * \k_{sust} * %s * \alpha_n * π * d * h_{ef})"
                                              : R"(N_{ba}= \lambda_a * \k_{sust} * %s * \kappa * \alpha_n * π * d * h_{ef})")
                              : (s.KappaIsOne ? R"(N_{ba}= \lambda_a * k_{sust} * %s * π * d * h_{ef})"
                                              : R"(N_{ba}= \lambda_a * k_{sust} * %s * \kappa * π * d * h_{ef})");
  aSink.Formel(FillFormel(format, {s.Tau}));
  const std::string nba = v.Force(aNba);
  // Fixed positions again: f[0] λ_a, f[1] k_sust, f[2] κ, f[3] α_n. The 1.0 that stands in for a
  // missing α_n keeps the list complete and is not printed in the static form.
  const std::vector<std::string> f = FormatProductFactors(
      {TPF::Factor(aLambda), TPF::Factor(aKsust), TPF::Factor(aKappa), TPF::Factor(aAlpha.value_or(1.0))}, nba);
  std::vector<std::string> heads{R"(\lambda_a)", R"(\k_{sust})", s.TauHead};
  std::vector<std::string> row{f[0], f[1], v.Stress(aTau, true)};
  if (!s.KappaIsOne) {
    heads.push_back(R"(\kappa)");
    row.push_back(f[2]);
  }
  // The seismic form has one factor more. Moving h_ef over to N_ba keeps the first table at six
  // columns even with κ: λ_a, k_sust, τ, κ, α_n, d. The return is needed because the static layout
  // follows directly below.
  if (aAlpha) {
    heads.insert(heads.end(), {R"(\alpha_n)", DHead()});
    row.insert(row.end(), {f[3], v.Length(aD)});
    aSink.Tabelle(heads, row);
    aSink.Tabelle({HefHead(), ForceHead(R"(N_{ba} \Quad \Text{[%s]})")}, {v.Length(aHef), nba});
    return;
  }
  // The static form keeps h_ef in the first table, which again makes at most six columns, and
  // leaves N_ba alone in the second one.
  heads.insert(heads.end(), {DHead(), HefHead()});
  row.insert(row.end(), {v.Length(aD), v.Length(aHef)});
  aSink.Tabelle(heads, row);
  aSink.Tabelle({ForceHead(R"(N_{ba} \Quad \Text{[%s]})")}, {nba});
}

// N_ba of the adhesive pry-out (without k_sust).
void AddTable_Nba_Pryout(TNachweisSink& aSink, const TValues& v, const TNachweisReportContext& aContext,
                         double aLambda, double aTau, double aKappa, double aD, double aHef, double aNba) {
  // In contrast to AddTable_Nba the product has just λ_a and the optional κ as printed factors, so
  // everything including N_ba fits one table of five or six columns. No α_n is taken here; the
  // 318-11 and 318-14 pry-out prints the τ it is given as it stands.
  const TBondSymbols s = BondSymbols(aContext, aKappa);
  aSink.Formel(FillFormel(s.KappaIsOne ? R"(N_{ba}= \lambda_a * %s * π * d * h_{ef})"
                                       : R"(N_{ba}= \lambda_a * %s * \kappa * π * d * h_{ef})",
                          {s.Tau}));
  const std::string nba = v.Force(aNba);
  const std::vector<std::string> f = FormatProductFactors({TPF::Factor(aLambda), TPF::Factor(aKappa)}, nba);
  std::vector<std::string> heads{R"(\lambda_a)", s.TauHead}, row{f[0], v.Stress(aTau, true)};
  if (!s.KappaIsOne) {
    heads.push_back(R"(\kappa)");
    row.push_back(f[1]);
  }
  heads.insert(heads.end(), {DHead(), HefHead(), ForceHead(R"(N_{ba} \Quad \Text{[%s]})")});
  row.insert(row.end(), {v.Length(aD), v.Length(aHef), nba});
  aSink.Tabelle(heads, row);
}

// Short form for the area heads, as ForceHead is for forces.
std::string AreaHead(const char* aFormat) { return Head(aFormat, TQuantity::Area); }

// ---------------------------------------------------------------- tension

// TSteelFailureTension_ACI318Helper (the seismic steel kinds too).
void SteelFailureTension(const calc::TSteelFailureTension_ACI318& n, TNachweisSink& aSink,
                         const TNachweisReportContext&) {
  // One writer for static and seismic kinds: it compares the stored capacity with Φ · N_sa and
  // changes its layout when a further factor shows up. All numbers are taken as stored; the
  // capacity is not worked out again.
  const TValues v(n);
  const std::string force = Suffix(TQuantity::Force);
  aSink.H2(LanguageText(20000017));
  // With Φ = 0.75 and N_sa = 40 the named product is 30. A seismic capacity of 22.5 gives a factor
  // of 0.75 and the layout with the Φ_seismic column, while a capacity of 30 falls through to the
  // static table even for a seismic kind.
  if (const std::optional<double> seismic = SeismicFactor(n, n.FPhi * n.FN_sa)) {
    aSink.Formel(BetaFormel(R"({\beta_N={N_{ua}/\Phi * Φ_{seismic} * N_{sa}}= {\Text{%s} / \Text{%s}})", v, n.FN_ua,
                            n.FCapacity));
    aSink.Tabelle({R"(N_{ua} \quad [\Text{)" + force + "}]", "Φ", "Φ_{seismic}", R"(N_{sa} \quad \Text{[)" + force + "]}",
                   R"(\Phi * Φ_{seismic} * N_{sa} \quad \Text{[)" + force + "]}"},
                  {v.Force(n.FN_ua), FormatFactor(n.FPhi), FactorText(*seismic), v.Force(n.FN_sa), v.Force(n.FCapacity)});
    // The seismic table already has five columns, so the utilisation follows in a table of its
    // own. In the static form below it is the fifth column.
    EtaTable(aSink, R"(β_N \quad \Text{[%]})", n.FEta);
    return;
  }
  // The static head names Φ N_sa, and SeismicFactor has just found the capacity equal to that
  // product or the verification to be static.
  aSink.Formel(BetaFormel(R"({\beta_N={N_{ua}/\Phi N_{sa}}= {\Text{%s} / \Text{%s}})", v, n.FN_ua, n.FCapacity));
  aSink.Tabelle({R"(N_{ua} \quad [\Text{)" + force + "}]", "Φ", R"(N_{sa} \quad \Text{[)" + force + "]}",
                 R"(\Phi N_{sa} \quad \Text{[)" + force + "]}", R"(β_N \quad \Text{[%]})"},
                {v.Force(n.FN_ua), FormatFactor(n.FPhi), v.Force(n.FN_sa), v.Force(n.FCapacity), FormatEta(n.FEta)});
}

void BreakoutBlocks(TNachweisSink& aSink, const TValues& v, const calc::TConcreteBreakout_ACI318& n,
                    const TNachweisReportContext& aContext) {
  // The part the static and seismic breakout have in common: heading, N_b, then N_cb, in the order
  // in which the values build on one another. The caller adds the utilisation afterwards, since
  // that is where the two forms differ. The heading has no anchor suffix when the list of
  // governing anchors is empty.
  aSink.H2(LanguageText(20000020) + GoverningAnchorsSuffix(n.FMassgebendeDuebel));
  AddTable_Nb(aSink, v, LambdaOfCase(aContext), n.Fk_c, n.FLambda, n.Ff_c, n.Fh_ef_, n.FN_b);
  AddTable_Ncb(aSink, v, n);
}

// TConcreteBreakout_ACI318Helper
void ConcreteBreakout(const calc::TConcreteBreakout_ACI318& n, TNachweisSink& aSink,
                      const TNachweisReportContext& aContext) {
  // Does not look for an extra factor: its kinds are registered apart from the seismic ones, whose
  // class stores Φ_seismic and has its own writer below.
  const TValues v(n);
  BreakoutBlocks(aSink, v, n, aContext);
  aSink.Formel(BetaFormel(R"(β_N={N_{ua} / Φ N_{cb}}={\Text{%s} / \Text{%s}})", v, n.FN_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(R"(N_{cb} \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ N_{cb} \Quad \Text{[%s]})"), R"(β_N  \Quad [\%])"},
                {v.Force(n.FN_ua), FormatFactor(n.FPhi), v.Force(n.FN_cb), v.Force(n.FCapacity), FormatEta(n.FEta)});
}

// TConcreteBreakout_Seismic_ACI318Helper
void ConcreteBreakoutSeismic(const calc::TConcreteBreakout_Seismic_ACI318& n, TNachweisSink& aSink,
                             const TNachweisReportContext& aContext) {
  // Φ_seismic comes from the field FPhi_Seismic and is printed even when it is 1.0. This differs
  // from the steel writers, which derive the factor from the capacity and drop the column when
  // nothing is left over.
  const TValues v(n);
  BreakoutBlocks(aSink, v, n, aContext);
  aSink.Formel(BetaFormel(R"(β_N={N_{ua} / Φ * Φ_{seismic} * N_{cb}}={\Text{%s} / \Text{%s}})", v, n.FN_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", "Φ_{seismic}", ForceHead(R"(N_{cb} \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ * Φ_{seismic} * N_{cb} \Quad \Text{[%s]})")},
                {v.Force(n.FN_ua), FormatFactor(n.FPhi), FormatFactor(n.FPhi_Seismic), v.Force(n.FN_cb),
                 v.Force(n.FCapacity)});
  EtaTable(aSink, R"(β_N  \Quad [\%])", n.FEta);
}

// The power variant's f´c ratio and exponent, filled into a formula or head.
std::vector<std::string> PowerArguments(const TValues& v, const calc::TPulloutFailure_ACI318& n) {
  // The three values fill the "%s", "%s" and "%g" of the power formulas in this order. The
  // exponent is turned into text first, since FillFormel takes strings for both kinds of holes;
  // "%g" drops needless zeros, so 0.5 stays 0.5 and 1.0 becomes 1. In a formula BetaFormel puts
  // the action and the capacity after them.
  return {kFc, v.Stress(n.Ff_c, true), core::FormatFloat("%g", n.Fn)};
}
std::string PowerHead(const TValues& v, const calc::TPulloutFailure_ACI318& n, const char* aFormat) {
  // The unit is appended last, so in a head format the fourth hole has to be the one for the unit.
  std::vector<std::string> arguments = PowerArguments(v, n);
  arguments.push_back(Suffix(TQuantity::Force));
  return FillFormel(aFormat, arguments);
}
bool PulloutFactorVariant(const TNachweisReportContext& aContext) {
  // The concrete-factor flag counts for mechanical anchors alone. If it is set while another
  // anchor type is selected, the power form is still used. Both pull-out writers ask this
  // function, so static and seismic reports of one anchor choose the same variant.
  return aContext.FIsMechanicalAnchor && aContext.FPullOutUsesConcreteFactor;
}

// TPulloutFailure_ACI318Helper
void PulloutFailure(const calc::TPulloutFailure_ACI318& n, TNachweisSink& aSink, const TNachweisReportContext& aContext) {
  // Two layouts under one heading. The factor variant returns early; what follows it is the power
  // variant with the exponent Fn.
  const TValues v(n);
  aSink.H2(LanguageText(20000019));
  if (PulloutFactorVariant(aContext)) {
    // In this variant the N_p cell is not the stored field but FN_p times Ff_c_Factor, formed
    // while writing. For example 20 with a factor of 1.1 prints 22. As the product is made here,
    // it goes through DerivedForce, which shows the dash when either value is infinite or NaN.
    aSink.Formel(BetaFormel(R"(β_N = { N_{ua} /  Φ N_p * ψ_{c,P}} = { \Text{%s} / \Text{%s} })", v, n.FN_ua, n.FCapacity));
    aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(R"(N_p \Quad \Text{[%s]})"),
                   ForceHead(R"(Φ N_p \Quad \Text{[%s]})"), "ψ_{c,P}", R"(β_N \Quad [\%])"},
                  {v.Force(n.FN_ua), FormatFactor(n.FPhi), v.DerivedForce(n.FN_p * n.Ff_c_Factor), v.Force(n.FCapacity),
                   FormatPsi(n.FPsiCp), FormatEta(n.FEta)});
    return;
  }
  // The arguments are the leading values of BetaFormel, so they fill the symbol, the strength and
  // the exponent before the two forces. PowerHead asks for them again for the head of the last
  // column, which keeps formula and head alike.
  std::vector<std::string> arguments = PowerArguments(v, n);
  aSink.Formel(BetaFormel(R"(β_N={N_{ua} / Φ * (%s / \Text{%s})^{%g} * N_p}= { \Text{%s} / \Text{%s} })", v, n.FN_ua,
                          n.FCapacity, arguments));
  aSink.Tabelle({ForceHead(R"(N_{ua} \quad \Text{[%s]})"), "Φ", SymbolHead(R"(%s \quad \Text{[%s]})", kFc),
                 ForceHead(R"(N_p \quad \Text{[%s]})"),
                 PowerHead(v, n, R"(Φ * \(%s \/ \Text{%s}\)^{%g} * N_p \quad \Text{[%s]})")},
                {v.Force(n.FN_ua), FormatFactor(n.FPhi), v.Stress(n.Ff_c, false), v.Force(n.FN_p), v.Force(n.FCapacity)});
  EtaTable(aSink, R"(β_N \Quad [\%])", n.FEta);
}

// TPulloutFailure_Seismic_ACI318Helper
void PulloutFailureSeismic(const calc::TPulloutFailure_Seismic_ACI318& n, TNachweisSink& aSink,
                           const TNachweisReportContext& aContext) {
  // Same choice of variant as the static writer, with Φ_seismic read from the verification and
  // printed in its own column in both layouts.
  const TValues v(n);
  aSink.H2(LanguageText(20000019));
  if (PulloutFactorVariant(aContext)) {
    aSink.Formel(
        BetaFormel(R"(β_N = { N_{ua} /  Φ * Φ_{seismic} * N_p } = { \Text{%s} / \Text{%s} })", v, n.FN_ua, n.FCapacity));
    // As in the static factor variant, the N_p cell already contains the concrete factor, and a
    // result that is not finite becomes the dash.
    aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", "Φ_{seismic}", ForceHead(R"(N_p \Quad \Text{[%s]})"),
                   ForceHead(R"(Φ * Φ_{seismic} * N_p \Quad \Text{[%s]})")},
                  {v.Force(n.FN_ua), FormatFactor(n.FPhi), FormatFactor(n.FPhi_Seismic),
                   v.DerivedForce(n.FN_p * n.Ff_c_Factor), v.Force(n.FCapacity)});
    EtaTable(aSink, R"(β_N \Quad [\%])", n.FEta);
    return;
  }
  // BetaFormel can take the temporary list from PowerArguments directly, because it receives its
  // leading values by value and extends its own copy.
  aSink.Formel(BetaFormel(R"(β_N={N_{ua} / Φ * Φ_{seismic} * (%s / \Text{%s})^{%g} * N_p}={ \Text{%s} / \Text{%s} })", v,
                          n.FN_ua, n.FCapacity, PowerArguments(v, n)));
  aSink.Tabelle({ForceHead(R"(N_{ua} \quad \Text{[%s]})"), "Φ", "{Φ}_{seismic}", SymbolHead(R"(%s \quad \Text{[%s]})", kFc),
                 ForceHead(R"(N_p \quad \Text{[%s]})")},
                {v.Force(n.FN_ua), FormatFactor(n.FPhi), FormatFactor(n.FPhi_Seismic), v.Stress(n.Ff_c, false),
                 v.Force(n.FN_p)});
  // The long resistance head is moved to a second table. The empty head in the middle leaves that
  // column unset, and the empty cell keeps the row aligned, so the utilisation stands in the third
  // column.
  aSink.Tabelle({PowerHead(v, n, R"(Φ * Φ_{seismic} * \(%s \/ \Text{%s}\)^{%g} * N_p \quad \Text{[%s]})"), "",
                 R"(β_N \Quad [\%])"},
                {v.Force(n.FCapacity), "", FormatEta(n.FEta)});
}

// ---------------------------------------------------------------- bond

void BondHeading(TNachweisSink& aSink, const calc::TCustomBondStrengthFailure_ACI318& n) {
  // Takes the common base of the bond verifications, so the static and seismic writers of all
  // three editions share the heading. The sustained checks have a heading text of their own and
  // name no governing anchors.
  aSink.H2(LanguageText(20000210) + GoverningAnchorsSuffix(n.FMassgebendeDuebel));
}

// The 318-08 chain has four ψ factors, among them ψ_{g,Na}, and builds on N_a0. With the two areas
// that makes six columns, so N_a0 and N_a follow in a second table. The four values passed to
// PsiRow are in the order of the heads, which is not the order in the 318-11 and 318-14 table.
void AddTable_Na_08(TNachweisSink& aSink, const TValues& v, const calc::TBondStrengthFailure_ACI318_08& n) {
  aSink.Formel("N_a={A_{Na} / A_{Na0}} * ψ_{ed,Na} * ψ_{g,Na} * ψ_{ec,Na} * ψ_{p,Na} * N_{a0}");
  aSink.Tabelle({AreaHead(R"(A_{Na} \Quad \Text{[%s]})"), AreaHead(R"(A_{Na0} \Quad \Text{[%s]})"), "ψ_{ed,Na}",
                 "ψ_{g,Na}", "ψ_{ec,Na}", "ψ_{p,Na}"},
                PsiRow({v.Area(n.FA_Na), v.Area(n.FA_Na0)}, {n.Fpsi_edNa, n.Fpsi_gNa, n.Fpsi_ecNa, n.Fpsi_pNa},
                       v.Force(n.FN_a)));
  aSink.Tabelle({ForceHead(R"(N_{a0} \Quad \Text{[%s]})"), ForceHead(R"(N_a \Quad \Text{[%s]})")},
                {v.Force(n.FN_a0), v.Force(n.FN_a)});
}

// The later editions have no ψ_{g,Na}, use ψ_{cp,Na} and build on N_ba. The order of the ψ values
// differs from the 318-08 table, so heads and values have to be changed together here as well.
void AddTable_Na_11_14(TNachweisSink& aSink, const TValues& v, const calc::TCustomBondStrengthFailure_ACI318_11_14& n) {
  aSink.Formel("N_a={A_{Na} / A_{Na0}} * ψ_{ed,Na} * ψ_{ec,Na} * ψ_{cp,Na} * N_{ba}");
  aSink.Tabelle({AreaHead(R"(A_{Na} \Quad \Text{[%s]})"), AreaHead(R"(A_{Na0} \Quad \Text{[%s]})"), "ψ_{ed,Na}",
                 "ψ_{ec,Na}", "ψ_{cp,Na}"},
                PsiRow({v.Area(n.FA_Na), v.Area(n.FA_Na0)}, {n.Fpsi_edNa, n.Fpsi_ecNa, n.Fpsi_cpNa}, v.Force(n.FN_a)));
  aSink.Tabelle({ForceHead(R"(N_{ba} \Quad \Text{[%s]})"), ForceHead(R"(N_a \Quad \Text{[%s]})")},
                {v.Force(n.FN_ba), v.Force(n.FN_a)});
}

// Takes the base class, because N_ua, Φ, N_a, capacity and utilisation are all it needs. That lets
// it close both the 318-08 and the 318-11/14 block.
void AddBetaTable_Bond(TNachweisSink& aSink, const TValues& v, const calc::TCustomBondStrengthFailure_ACI318& n) {
  aSink.Formel(BetaFormel(R"(β_N = {N_{ua} / Φ N_a} = {\Text{%s} / \Text{%s} })", v, n.FN_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(R"(N_a \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ N_a \Quad \Text{[%s]})"), R"(β_N \Quad [\%])"},
                {v.Force(n.FN_ua), FormatFactor(n.Fphi), v.Force(n.FN_a), v.Force(n.FCapacity), FormatEta(n.FEta)});
}

// Φ_seismic comes as an argument, because n is passed by its common base while two separate
// seismic classes supply the factor. The columns are split over two tables, with a blank middle
// column in the second.
void AddBetaTable_Bond_Seismic(TNachweisSink& aSink, const TValues& v, const calc::TCustomBondStrengthFailure_ACI318& n,
                               double aPhiSeismic) {
  aSink.Formel(BetaFormel(R"(β_N = {N_{ua} / Φ * Φ_{seismic} * N_a} = {\Text{%s} / \Text{%s} })", v, n.FN_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", "Φ_{seismic}", ForceHead(R"(N_a \Quad \Text{[%s]})")},
                {v.Force(n.FN_ua), FormatFactor(n.Fphi), FormatFactor(aPhiSeismic), v.Force(n.FN_a)});
  aSink.Tabelle({ForceHead(R"(Φ * Φ_{seismic} * N_a \Quad \Text{[%s]})"), "", R"(β_N \Quad [\%])"},
                {v.Force(n.FCapacity), "", FormatEta(n.FEta)});
}

// TBondStrengthFailure_ACI318_08Helper
void BondStrength08(const calc::TBondStrengthFailure_ACI318_08& n, TNachweisSink& aSink,
                    const TNachweisReportContext& aContext) {
  // The blocks follow the calculation from the inside out: N_a0, then N_a from it, then the
  // utilisation from N_a. Reading down, a value is shown with its derivation before it is used.
  const TValues v(n);
  BondHeading(aSink, n);
  AddTable_Na0(aSink, v, aContext, n.FTau, n.FKappa, std::nullopt, n.Fd, n.Fh_ef, n.FN_a0);
  AddTable_Na_08(aSink, v, n);
  AddBetaTable_Bond(aSink, v, n);
}

// TBondStrengthFailure_Seismic_ACI318_08Helper
void BondStrengthSeismic08(const calc::TBondStrengthFailure_Seismic_ACI318_08& n, TNachweisSink& aSink,
                           const TNachweisReportContext& aContext) {
  const TValues v(n);
  BondHeading(aSink, n);
  // Passes FTau_BondStrength rather than FTau, together with α_n as a separate factor.
  // AddTable_Na0 prints both in one row, so a τ that already contained α_n would bring the factor
  // into the printed product twice.
  AddTable_Na0(aSink, v, aContext, n.FTau_BondStrength, n.FKappa, n.FAlpha_N_Seis, n.Fd, n.Fh_ef, n.FN_a0);
  AddTable_Na_08(aSink, v, n);
  AddBetaTable_Bond_Seismic(aSink, v, n, n.Fphi_seismic);
}

// TCustomBondStrengthFailure_ACI318_11_14Helper
void BondStrength11_14(const calc::TCustomBondStrengthFailure_ACI318_11_14& n, TNachweisSink& aSink,
                       const TNachweisReportContext& aContext) {
  const TValues v(n);
  BondHeading(aSink, n);
  // The empty α_n selects the static layout of AddTable_Nba, with h_ef in the first table.
  AddTable_Nba(aSink, v, aContext, n.FLambda, n.Fksust, n.FTau, n.FKappa, std::nullopt, n.Fd, n.Fh_ef, n.FN_ba);
  AddTable_Na_11_14(aSink, v, n);
  AddBetaTable_Bond(aSink, v, n);
}

// TCustomBondStrengthFailure_Seismic_ACI318_11_14Helper
void BondStrengthSeismic11_14(const calc::TCustomBondStrengthFailure_Seismic_ACI318_11_14& n, TNachweisSink& aSink,
                              const TNachweisReportContext& aContext) {
  const TValues v(n);
  BondHeading(aSink, n);
  // As in the 318-08 form, the strength without α_n goes in beside α_n. A given α_n also switches
  // the table to its seismic layout, with h_ef beside N_ba.
  AddTable_Nba(aSink, v, aContext, n.FLambda, n.Fksust, n.FTau_BondStrength, n.FKappa, n.FAlpha_N_seis, n.Fd, n.Fh_ef,
               n.FN_ba);
  AddTable_Na_11_14(aSink, v, n);
  AddBetaTable_Bond_Seismic(aSink, v, n, n.Fphi_seismic);
}

// The check of the sustained part: φ times the sustained-load factor times the basic strength.
struct TSustainedTexts {
  // Three holes: the sustained factor, then the action and the capacity with their units.
  const char* Formel;
  const char* Resistance;  // "%s * Φ N_{a0}"
  // Has the same three holes as the static formula, so SustainedCheck can pass the same values to
  // either. The seismic texts are used when a further factor is found in the capacity, not merely
  // because the kind is seismic.
  const char* SeismicFormel;
  const char* SeismicResistance;
  // Head of the basic strength, with the force unit as its hole; the basic strength is N_a0 in one
  // edition group and N_ba in the other.
  const char* BasicHead;
};
// Texts around N_a0. The sustained factor is a hole and not a symbol, so its number appears inside
// the formula and the head.
const TSustainedTexts kSustained08{R"(β_N = {N_{ua} / %s * Φ N_{a0}} = {\Text{%s} / \Text{%s} })", "%s * Φ N_{a0}",
                                   R"(β_N = {N_{ua} / %s * Φ * Φ_{seismic} * N_{a0}} = {\Text{%s} / \Text{%s} })",
                                   "%s * Φ * Φ_{seismic} * N_{a0}", R"(N_{a0} \Quad \Text{[%s]})"};
// The same texts around N_ba. Anything changed in the order of the holes has to be changed in both
// sets, since one function fills them.
const TSustainedTexts kSustained11_14{R"(β_N = {N_{ua} / %s * Φ N_{ba}} = {\Text{%s} / \Text{%s} })", "%s * Φ N_{ba}",
                                      R"(β_N = {N_{ua} / %s * Φ * Φ_{seismic} * N_{ba}} = {\Text{%s} / \Text{%s} })",
                                      "%s * Φ * Φ_{seismic} * N_{ba}", R"(N_{ba} \Quad \Text{[%s]})"};

void SustainedCheck(TNachweisSink& aSink, const TValues& v, const calc::TCustomBonsdStrengthSustained_ACI318& n,
                    const TSustainedTexts& aTexts, double aBasic) {
  // The printed capacity is needed as text before the factors, as it decides their digits. The
  // same string is then used as the cell, so the digits are chosen against exactly what the reader
  // sees.
  const std::string capacity = v.Force(n.FCapacity);
  // With Φ = 0.65, a sustained factor of 0.55 and a basic strength of 100 the product is 35.75. A
  // seismic capacity of 26.8125 leaves 26.8125 / 35.75 = 0.75 to be shown as Φ_seismic; a capacity
  // of 35.75 leaves nothing and the static texts are used.
  const std::optional<double> seismic = SeismicFactor(n, n.FPhi * n.FFactor_Sustained * aBasic);
  std::vector<TPF> factors{TPF::Factor(n.FFactor_Sustained), TPF::Phi(n.FPhi)};
  // The third entry exists just in this case, so f[2] may be read in the seismic branch alone.
  // f[0] is the sustained factor and f[1] is Φ in both.
  if (seismic) factors.push_back(TPF::Phi(*seismic));
  const std::vector<std::string> f = FormatProductFactors(factors, capacity);
  // One text for the sustained factor, used in the formula and in the resistance head. Formatting
  // it separately in the two places could give it different digits.
  const std::string& factor = f[0];
  const auto resistanceHead = [&](const char* aResistance) {
    // Filled in two steps: the factor goes into the resistance text first, then that result and
    // the unit go into the head. A single step would not do, since the hole for the factor lies
    // inside the inserted text.
    return FillFormel(R"(%s \Quad \Text{[%s]})", {FillFormel(aResistance, {factor}), Suffix(TQuantity::Force)});
  };
  if (seismic) {
    aSink.Formel(BetaFormel(aTexts.SeismicFormel, v, n.FN_ua, n.FCapacity, {factor}));
    // A quotient that is not finite, for instance from a basic strength of zero, is replaced by
    // the dash here, while its column remains.
    aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", "Φ_{seismic}", ForceHead(aTexts.BasicHead),
                   resistanceHead(aTexts.SeismicResistance)},
                  {v.Force(n.FN_ua), f[1], std::isfinite(*seismic) ? f[2] : kNoValue, v.Force(aBasic), capacity});
    EtaTable(aSink, R"(β_N \Quad [\%])", n.FEta);
    return;
  }
  aSink.Formel(BetaFormel(aTexts.Formel, v, n.FN_ua, n.FCapacity, {factor}));
  // The fifth head and cell are blank and keep a gap between the resistance and the utilisation.
  aSink.Tabelle({ForceHead(R"(N_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(aTexts.BasicHead),
                 resistanceHead(aTexts.Resistance), "", R"(β_N \Quad [\%])"},
                {v.Force(n.FN_ua), f[1], v.Force(aBasic), capacity, "", FormatEta(n.FEta)});
}

// TBondStrengthSustainedFailure_ACI318_08Helper (its seismic kind too)
void BondSustained08(const calc::TBondStrengthSustainedFailure_ACI318_08& n, TNachweisSink& aSink,
                     const TNachweisReportContext& aContext) {
  // Serves the static and the seismic kind. No α_n is passed for either, so N_a0 is shown in its
  // static layout; what the seismic capacity carries beyond Φ and the sustained factor appears in
  // the check that follows. There is no N_a table, because the check works directly with the basic
  // strength.
  const TValues v(n);
  aSink.H2(LanguageText(20000626));
  AddTable_Na0(aSink, v, aContext, n.FTau, n.FKappa, std::nullopt, n.Fd, n.Fh_ef, n.FN_a0);
  SustainedCheck(aSink, v, n, kSustained08, n.FN_a0);
}

// TCustomBondStrengthSustainedFailure_ACI318_11_14Helper (its seismic kinds too)
void BondSustained11_14(const calc::TCustomBondStrengthSustainedFailure_ACI318_11_14& n, TNachweisSink& aSink,
                        const TNachweisReportContext& aContext) {
  // Same two steps as the 318-08 writer, with the N_ba table and the texts around N_ba. FN_ba is
  // both the result of the table and the basic strength given to the check, so the two blocks fit
  // together.
  const TValues v(n);
  aSink.H2(LanguageText(20000626));
  AddTable_Nba(aSink, v, aContext, n.FLambda, n.Fksust, n.FTau, n.FKappa, std::nullopt, n.Fd, n.Fh_ef, n.FN_ba);
  SustainedCheck(aSink, v, n, kSustained11_14, n.FN_ba);
}

// ---------------------------------------------------------------- shear

// The resistance of the steel-shear heads: plain, with the grout factor, with the seismic factor.
std::string SteelShearLabel(const char* aPlain, const char* aGrout, bool aGroutIsOne, const std::string& aGroutText) {
  // With a grout factor of one the plain text is returned and aGroutText is ignored. Otherwise the
  // factor's number is put into the hole of aGrout, for instance "0.80 * Φ * V_{sa}".
  return aGroutIsOne ? aPlain : FillFormel(aGrout, {aGroutText});
}

// TSteelFailureShear_ACI318Helper (the mechanical seismic kinds too)
void SteelFailureShear(const calc::TSteelFailureShear_ACI318& n, TNachweisSink& aSink, const TNachweisReportContext&) {
  const TValues v(n);
  // Steers three things that must agree: the choice of formula, its leading value and the label of
  // the resistance.
  const bool plain = IsOne(n.Fgrout);
  // With V_sa = 50, Φ = 0.65 and a grout factor of 0.8 the product is 26. A seismic capacity of
  // 19.5 then leaves 19.5 / 26 = 0.75. The grout factor has to be part of this product, or it
  // would be shown as part of Φ_seismic.
  const std::optional<double> seismic = SeismicFactor(n, n.FV_sa * n.FPhi * n.Fgrout);
  std::vector<TPF> factors{TPF::Factor(n.Fgrout), TPF::Phi(n.FPhi)};
  if (seismic) factors.push_back(TPF::Phi(*seismic));
  // Grout factor, Φ and the optional seismic factor are formatted against the printed capacity.
  // The position f[2] exists just when a seismic factor was found.
  const std::vector<std::string> f = FormatProductFactors(factors, v.Force(n.FCapacity));
  const std::string& grout = f[0];
  // The formula without grout has two holes and the one with grout has three. An empty list for
  // the plain case keeps the action and the capacity in their own holes.
  const std::vector<std::string> leading = plain ? std::vector<std::string>{} : std::vector<std::string>{grout};
  aSink.H2(LanguageText(20000018));
  if (seismic) {
    aSink.Formel(BetaFormel(plain ? R"(β_V = { V_{ua} / Φ * Φ_{seismic} * V_{sa} }= { \Text{%s} / \Text{%s} })"
                                  : R"(β_V = { V_{ua} / %s * Φ * Φ_{seismic} * V_{sa} }= { \Text{%s} / \Text{%s} })",
                            v, n.FV_ua, n.FCapacity, leading));
    // The label already contains the grout number when there is one. It is then placed, together
    // with the force unit, into the head of the resistance column.
    const std::string label = SteelShearLabel("Φ * Φ_{seismic} * V_{sa}", "%s * Φ * Φ_{seismic} * V_{sa}", plain, grout);
    aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ", "Φ_{seismic}", ForceHead(R"(V_{sa} \Quad \Text{[%s]})"),
                   FillFormel(R"(%s \Quad \Text{[%s]})", {label, Suffix(TQuantity::Force)})},
                  {v.Force(n.FV_ua), f[1], std::isfinite(*seismic) ? f[2] : kNoValue, v.Force(n.FV_sa),
                   v.Force(n.FCapacity)});
    EtaTable(aSink, R"(β_V \Quad [\%])", n.FEta);
    return;
  }
  // Static form, also used by a seismic kind whose capacity equals the named product. The
  // utilisation fits into this table after a blank column.
  aSink.Formel(BetaFormel(plain ? R"(β_V = { V_{ua} / Φ V_{sa} }= { \Text{%s} / \Text{%s} })"
                                : R"(β_V = { V_{ua} / %s * Φ * V_{sa} }= { \Text{%s} / \Text{%s} })",
                          v, n.FV_ua, n.FCapacity, leading));
  const std::string label = SteelShearLabel("Φ V_{sa}", "%s * Φ * V_{sa}", plain, grout);
  aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(R"(V_{sa} \Quad \Text{[%s]})"),
                 FillFormel(R"(%s \Quad \Text{[%s]})", {label, Suffix(TQuantity::Force)}), "", R"(β_V \Quad [\%])"},
                {v.Force(n.FV_ua), f[1], v.Force(n.FV_sa), v.Force(n.FCapacity), "", FormatEta(n.FEta)});
}

// TSteelFailure_Adhesive_SeismicShear_ACI318Helper
void SteelFailureAdhesiveSeismicShear(const calc::TSteelFailure_Adhesive_SeismicShear_ACI318& n, TNachweisSink& aSink,
                                      const TNachweisReportContext&) {
  const TValues v(n);
  const bool plain = IsOne(n.Fgrout);
  // α_{V,seis} belongs to the named product here, so it does not show up as an extra factor. With
  // no grout effect, 0.7 · 0.6 · 40 = 16.8; a capacity of 16.8 prints without Φ_seismic and a
  // capacity of 12.6 prints with 0.75.
  const std::optional<double> seismic = SeismicFactor(n, n.Fgrout * n.FAlpha_V_seis * n.FPhi * n.FV_sa);
  const std::vector<std::string> f =
      FormatProductFactors({TPF::Factor(n.Fgrout), TPF::Phi(n.FPhi), TPF::Factor(n.FAlpha_V_seis),
                            TPF::Phi(seismic.value_or(1.0))},
                           v.Force(n.FCapacity));
  const std::string& grout = f[0];
  const std::vector<std::string> leading = plain ? std::vector<std::string>{} : std::vector<std::string>{grout};
  aSink.H2(LanguageText(20000018));
  // Heads and row are built in steps, as Φ_seismic has to go between Φ and V_sa when it is
  // present. The table gets five columns without it and six with it.
  std::vector<std::string> heads{ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ"};
  std::vector<std::string> row{v.Force(n.FV_ua), f[1]};
  std::string label;
  if (seismic) {
    aSink.Formel(
        BetaFormel(plain ? R"(β_V = { V_{ua} / α_{V,seis} * Φ * Φ_{seismic} * V_{sa} }= { \Text{%s} / \Text{%s} })"
                         : R"(β_V = { V_{ua} / %s * α_{V,seis} * Φ * Φ_{seismic} * V_{sa} }= { \Text{%s} / \Text{%s} })",
                   v, n.FV_ua, n.FCapacity, leading));
    // The label is set in both branches and used after them in the common part, so a new branch
    // must set it too.
    label = SteelShearLabel("α_{V,seis} * Φ * Φ_{seismic} * V_{sa}", "%s * α_{V,seis} * Φ * Φ_{seismic} * V_{sa}", plain,
                            grout);
    heads.push_back("Φ_{seismic}");
    row.push_back(std::isfinite(*seismic) ? f[3] : kNoValue);
  } else {
    aSink.Formel(BetaFormel(plain ? R"(β_V = { V_{ua} / α_{V,seis} * Φ V_{sa} }= { \Text{%s} / \Text{%s} })"
                                  : R"(β_V = { V_{ua} / %s * α_{V,seis} * Φ * V_{sa} }= { \Text{%s} / \Text{%s} })",
                            v, n.FV_ua, n.FCapacity, leading));
    label = SteelShearLabel("α_{V,seis} Φ V_{sa}", "%s * α_{V,seis} * Φ * V_{sa}", plain, grout);
  }
  // The columns common to both forms are added after the optional one. Their order is V_sa,
  // α_{V,seis}, resistance, and the cells below have to follow it.
  heads.insert(heads.end(), {ForceHead(R"(V_{sa} \Quad \Text{[%s]})"), "α_{V,seis}",
                             FillFormel(R"(%s \Quad \Text{[%s]})", {label, Suffix(TQuantity::Force)})});
  row.insert(row.end(), {v.Force(n.FV_sa), f[2], v.Force(n.FCapacity)});
  aSink.Tabelle(heads, row);
  EtaTable(aSink, R"(β_V \Quad [\%])", n.FEta);
}

// EdgeFailureTitle: the edge by its index, then the governing anchors.
std::string EdgeFailureTitle(const calc::TCustomConcreteEdgeFailure_ACI318& n) {
  static const int kEdgeTexts[] = {20000108, 20000107, 20000109, 20000106};  // bottom, right, top, left
  // An index outside 0 to 3 leaves the edge name empty instead of reading past the table. The
  // heading then consists of the general text, the dash and the governing anchors, if there are
  // any.
  const std::string edge = n.FEdgeIndex >= 0 && n.FEdgeIndex < 4 ? LanguageText(kEdgeTexts[n.FEdgeIndex]) : "";
  return JoinedHeading(20000022, edge) + GoverningAnchorsSuffix(n.MassgebendeDuebel());
}

void AddTable_Vb(TNachweisSink& aSink, const TValues& v, const calc::TCustomConcreteEdgeFailure_ACI318& n,
                 bool a08) {
  // The edition changes the λ symbol in the formula and in the head and nothing else in this
  // block, so both have to be taken from the same flag.
  const char* lambda = a08 ? kLambda08 : kLambda11;
  const std::string ds = DecimalSeparator();
  const char* format = a08
                           ? R"(V_b = %g * (h_{ef} / d)^{0%s2} * \lambda * \sqrt{d} * \Sqrt{\,%s} * c_{a1}^{1%s5})"
                           : R"(V_b = %g * (h_{ef} / d)^{0%s2} * \lambda_a * \sqrt{d} * \Sqrt{\,%s} * c_{a1}^{1%s5})";
  // The holes take, in order, the leading coefficient, the separator of 0.2, the f´c symbol and
  // the separator of 1.5. The coefficient is printed from Fk1 with "%g", so a whole number shows
  // no decimals.
  aSink.Formel(FillFormel(format, {core::FormatFloat("%g", n.Fk1), ds, kFc, ds}));
  // λ is the sole factor whose digits are fitted to the printed V_b; the lengths and the strength
  // are shown with the rounding of their units. The element taken from the temporary list is
  // copied into the row before the list is destroyed.
  aSink.Tabelle({HefHead(), DHead(), lambda, SymbolHead(R"(%s \Quad \Text{[%s]})", kFc),
                 Head(R"(c_{a1} \Quad \Text{[%s]})", TQuantity::Length), ForceHead(R"(V_b \Quad \Text{[%s]})")},
                {v.Length(n.Fh_ef), v.Length(n.Fd), FormatProductFactors({TPF::Factor(n.Flambda)}, v.Force(n.FV_b))[0],
                 v.Stress(n.Ff_c, false), v.Length(n.Fc_a1), v.Force(n.FV_b)});
}

// Same pattern as the breakout in tension: the areas with four ψ factors fill six columns, and the
// result comes in a second table, although it already decides the digits of the ψ factors.
void AddTable_Vcb(TNachweisSink& aSink, const TValues& v, const calc::TCustomConcreteEdgeFailure_ACI318& n) {
  aSink.Formel("V_{cb} ={ A_{Vc} / A_{Vc0} } * ψ_{ec,V} * ψ_{ed,V} * ψ_{c,V} * ψ_{h,V} * V_b");
  aSink.Tabelle({AreaHead(R"(A_{Vc} \Quad \Text{[%s]})"), AreaHead(R"(A_{Vc0} \Quad \Text{[%s]})"), "ψ_{ec,V}",
                 "ψ_{ed,V}", "ψ_{c,V}", "ψ_{h,V}"},
                PsiRow({v.Area(n.FA_Vc), v.Area(n.FA_Vc0)}, {n.FPsi_ecV, n.FPsi_edV, n.FPsi_cV, n.FPsi_hV},
                       v.Force(n.FV_cb)));
  aSink.Tabelle({ForceHead(R"(V_b \Quad \Text{[%s]})"), ForceHead(R"(V_{cb} \Quad \Text{[%s]})")},
                {v.Force(n.FV_b), v.Force(n.FV_cb)});
}

// V_ua is not the whole shear of the fastening: the calculation takes the row's own shear, the
// part perpendicular to the edge (with what the anchors behind the row hand on to it) and the
// row's anchors' part parallel to the edge. The block says so under the formula.
constexpr int kTextEdgeRowShear = 20090030;
// The English sentence that takes the place of the language text when there is none, so the
// explanation under the edge formula is not lost.
constexpr const char* kBuiltInEdgeRowShear =
    "the shear of this edge row: the shear perpendicular to the edge and the row's share of the shear parallel "
    "to it";

std::string EdgeRowShearText() {
  // An empty answer, a lone "?" and a text ending in "] ?" are all taken as missing and replaced.
  // A translation must therefore not end in these three characters, or it would be replaced as
  // well.
  std::string text = LanguageText(kTextEdgeRowShear);
  // "?" is what the library answers for a text it does not know.
  if (text.empty() || text == "?" || text.ends_with("] ?")) text = kBuiltInEdgeRowShear;
  // The text stands inside \Text{...}: its own braces are escaped.
  std::string escaped;
  // An unescaped brace would close or open a group of the formula language in the middle of the
  // sentence. For example "a {b}" becomes "a \{b\}". The built-in text runs through the same loop,
  // and having no braces it stays as it is.
  for (const char c : text) {
    if (c == '{' || c == '}') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Parallel to the edge the calculation takes V_cb with psi_ed,V = 1.0; the printed V_cb holds
// psi_ed,V, so the parallel term carries psi_ed,V (printed in the V_cb table) to take it out.
// Worked with these cells, the formula gives the printed β_V (in ACI 318-08 seismic, Φ holds the
// 0.75).
void AddBetaTable_Edge(TNachweisSink& aSink, const TValues& v, const calc::TCustomConcreteEdgeFailure_ACI318& n) {
  // Worked through with V_ua = 10 and Φ V_cb = 20: for α = 0° the second term vanishes and 10 / 20
  // gives 0.5. For α = 90° and ψ_{ed,V} = 0.9 the first term vanishes and 10 · 0.9 / (2 · 20)
  // gives 0.225.
  aSink.Formel(
      R"(β_V \; = \sqrt{(V_{ua} * \cos α / Φ V_{cb})^2 +\; (V_{ua} * \sin α * ψ_{ed,V} / 2 Φ V_{cb})^2})");
  // The sentence is passed as a value and not joined to the format, so FillFormel sees just the
  // one hole meant for it.
  aSink.Formel(FillFormel(R"(V_{ua} \Quad \Text{%s})", {EdgeRowShearText()}));
  // The angle is stored in radians and shown in degrees. The Φ V_cb cell is the product formed
  // here and not the stored capacity, since the formula above works with exactly this product in
  // both of its terms.
  aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), FillFormel(R"(α \Quad [\!\%s])", {"°"}), "Φ",
                 ForceHead(R"(V_{cb} \Quad \Text{[%s]})"), ForceHead(R"(Φ V_{cb} \Quad \Text{[%s]})"),
                 R"(β_V \Quad [\%])"},
                {v.Force(n.FV_ua), FormatAngle(n.FAlpha_V), FormatFactor(n.FPhi), v.Force(n.FV_cb),
                 v.Force(n.FPhi * n.FV_cb), FormatEta(n.FEta)});
}

// The common body of the edge writers. The last parameter comes from the registered kind and
// reaches the V_b block alone; V_cb and the utilisation look the same in all editions.
void ConcreteEdge(const calc::TCustomConcreteEdgeFailure_ACI318& n, TNachweisSink& aSink, bool a08) {
  const TValues v(n);
  aSink.H2(EdgeFailureTitle(n));
  AddTable_Vb(aSink, v, n, a08);
  AddTable_Vcb(aSink, v, n);
  AddBetaTable_Edge(aSink, v, n);
}

// TConcreteEdgeFailure_ACI318_08Helper
void ConcreteEdge08(const calc::TCustomConcreteEdgeFailure_ACI318& n, TNachweisSink& aSink,
                    const TNachweisReportContext&) {
  // Registered for the static and the seismic 318-08 kind; the utilisation block has no Φ_seismic
  // column that would have to differ between them.
  ConcreteEdge(n, aSink, true);
}

// TCustomConcreteEdgeFailure_ACI318_11_14Helper
void ConcreteEdge11_14(const calc::TCustomConcreteEdgeFailure_ACI318_11_14& n, TNachweisSink& aSink,
                       const TNachweisReportContext&) {
  // Calls the same body with the λ_a symbol. The argument is a more specific class, but
  // ConcreteEdge takes the common base and reads nothing beyond it.
  ConcreteEdge(n, aSink, false);
}

// TInteraktionACI318Helper
void InteraktionACI318(const calc::TCustomNachweisInteraktion& n, TNachweisSink& aSink, const TNachweisReportContext&) {
  // Prints the stored ratios; the interaction is not evaluated here. Read with the formula, 60 for
  // tension and 48 for shear give 108 / 1.2 = 90. The divisor is put together with the format's
  // separator, as the exponents are in the other formulas.
  aSink.H2(LanguageText(20000008));
  aSink.Formel("β = { β_{N,max} + β_{V,max} / 1" + DecimalSeparator() + "2}");
  aSink.Tabelle({R"(β_{N,max} \Quad [\%])", R"(β_{V,max} \Quad [\%])", R"(β \Quad [\%])"},
                {FormatEta(n.FBetaN), FormatEta(n.FBetaV), FormatEta(n.FEta)});
}

// ---------------------------------------------------------------- pry-out

// TCustomPryoutFailure_ACI318Helper: the sixteen writers share these blocks. Pry-out is a shear
// check, so its utilisation is β_V.

void AnchorHeading(TNachweisSink& aSink) { aSink.H2(JoinedHeading(20000099, LanguageText(20000072))); }
// The group heading names the governing anchors, which the heading for a single anchor does not.
void GroupHeading(TNachweisSink& aSink, const calc::TCustomPryoutFailure_Group_ACI318& n) {
  aSink.H2(JoinedHeading(20000099, LanguageText(20000224)) + GoverningAnchorsSuffix(n.FMassgebendeDuebel));
}

// Passes FLambda_c, the λ of the concrete part. The adhesive forms of 318-11 and 318-14 print
// another one, FLambda_b, in their N_ba table, and the two must not be exchanged.
void PryoutNb(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_ACI318& n, const char* aLambda) {
  AddTable_Nb(aSink, v, aLambda, n.Fk_c, n.FLambda_c, n.Ff_c, n.Fh_ef, n.FN_b);
}

// The single-anchor form has no ψ_{ec,N}, so there are three ψ factors and five columns. The group
// form below has four.
void AddTable_Ncb_Pryout(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_ACI318& n) {
  aSink.Formel("N_{cb}={A_{Nc} / A_{Nc0}} *  ψ_{ed,N} * ψ_{c,N} * ψ_{cp,N} * N_b");
  aSink.Tabelle({AreaHead(R"(A_{Nc} \Quad \Text{[%s]})"), AreaHead(R"(A_{Nc0} \Quad \Text{[%s]})"), "ψ_{ed,N}", "ψ_{c,N}",
                 "ψ_{cp,N}"},
                PsiRow({v.Area(n.FA_Nc), v.Area(n.FA_Nc0)}, {n.Fpsi_edN, n.Fpsi_cN, n.Fpsi_cpN}, v.Force(n.FN_cb)));
  aSink.Tabelle({ForceHead(R"(N_b \Quad \Text{[%s]})"), ForceHead(R"(N_{cb} \Quad \Text{[%s]})")},
                {v.Force(n.FN_b), v.Force(n.FN_cb)});
}

// The group result is N_cbg with ψ_{ec,N} in front of the other factors. The values given to
// PsiRow follow the heads; the eccentricity factor lies in FPsi_ecN, spelled differently from its
// neighbours.
void AddTable_Ncbg(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Group_ACI318& n) {
  aSink.Formel("N_{cbg}={A_{Nc} / A_{Nc0}} * ψ_{ec,N} * ψ_{ed,N} * ψ_{c,N} * ψ_{cp,N} * N_b");
  aSink.Tabelle({AreaHead(R"(A_{Nc} \Quad \Text{[%s]})"), AreaHead(R"(A_{Nc0} \Quad \Text{[%s]})"), "{ψ}_{ec,N}",
                 "{ψ}_{ed,N}", "{ψ}_{c,N}", "{ψ}_{cp,N}"},
                PsiRow({v.Area(n.FA_Nc), v.Area(n.FA_Nc0)}, {n.FPsi_ecN, n.Fpsi_edN, n.Fpsi_cN, n.Fpsi_cpN},
                       v.Force(n.FN_cbg)));
  aSink.Tabelle({ForceHead(R"(N_b \Quad \Text{[%s]})"), ForceHead(R"(N_{cbg} \Quad \Text{[%s]})")},
                {v.Force(n.FN_b), v.Force(n.FN_cbg)});
}

// k_cp normally appears without decimals. If the stored value is not whole and the printed V_cp
// could not be reproduced from the rounded one, it gets further digits. The group form prints two
// decimals instead.
void AddTable_Vcp(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_ACI318& n) {
  aSink.Formel("V_{cp}=k_{cp}*N_{cb}");
  aSink.Tabelle({"k_{cp}", ForceHead(R"(N_{cb} \Quad \Text{[%s]})"), ForceHead(R"(V_{cp} \Quad \Text{[%s]})")},
                {FormatProductFactors({TPF::Whole(n.Fk_cp)}, v.Force(n.FV_cp))[0], v.Force(n.FN_cb), v.Force(n.FV_cp)});
}

// The adhesive pry-out resistance: k_cp times the smaller of breakout and bond, or times the
// bond alone where the breakout in tension is not evaluated.
struct TAdhesivePryoutTexts {
  // Used when the breakout is evaluated: the smaller of the two strengths is multiplied by k_cp.
  const char* MinFormel;
  const char* ConcreteHead;
  const char* BondHead;
  // Used when the breakout is not evaluated, together with BondOnlyHead.
  const char* BondFormel;
  const char* BondOnlyHead;
  const char* ResultHead;
};
// Texts for a single anchor, with N_cb, N_a and V_cp.
const TAdhesivePryoutTexts kVcpAdhesive{R"(V_{cp}=k_{cp} * \min\!\!\!( N_{cb} \,;\; N_{a}))", R"(N_{cb} \Quad \Text{[%s]})",
                                        R"(N_{a} \Quad \Text{[%s]})", "V_{cp}=k_{cp} * N_a", R"(N_a \Quad \Text{[%s]})",
                                        R"(V_{cp} \Quad \Text{[%s]})"};
// Texts for a group, with N_cbg, N_ag and V_cpg.
const TAdhesivePryoutTexts kVcpgAdhesive{R"(V_{cpg}=k_{cp}* \min\!\!\!( N_{cbg} \,;\; N_{ag}))",
                                         R"(N_{cbg} \Quad \Text{[%s]})", R"(N_{ag} \Quad \Text{[%s]})",
                                         "V_{cpg}=k_{cp} * N_{ag}", R"(N_{ag} \Quad \Text{[%s]})",
                                         R"(V_{cpg} \Quad \Text{[%s]})"};

// With k_cp = 2, a breakout strength of 30 and a bond strength of 25 the formula gives 2 · 25 =
// 50. The minimum is not formed here; both strengths are shown beside the stored result. aBreakout
// has to be the decision by which the caller printed the breakout tables, or a strength would
// appear without its derivation.
void AdhesivePryoutResistance(TNachweisSink& aSink, const TValues& v, const TAdhesivePryoutTexts& aTexts, bool aBreakout,
                              double aKcp, double aConcrete, double aBond, double aResult) {
  // Formed before the branch, since k_cp is the first cell in both layouts and its digits depend
  // on the same result.
  const std::string kcp = FormatProductFactors({TPF::Whole(aKcp)}, v.Force(aResult))[0];
  if (aBreakout) {
    aSink.Formel(aTexts.MinFormel);
    aSink.Tabelle({"k_{cp}", ForceHead(aTexts.ConcreteHead), ForceHead(aTexts.BondHead), ForceHead(aTexts.ResultHead)},
                  {kcp, v.Force(aConcrete), v.Force(aBond), v.Force(aResult)});
    return;
  }
  // aConcrete is ignored from here on, so the caller may pass the stored field whatever it holds.
  aSink.Formel(aTexts.BondFormel);
  aSink.Tabelle({"k_{cp}", ForceHead(aTexts.BondOnlyHead), ForceHead(aTexts.ResultHead)},
                {kcp, v.Force(aBond), v.Force(aResult)});
}

// Picks the fields and texts of the single anchor for the common function; the group counterpart
// is AddTable_Vcpg_Adhesive.
void AddTable_Vcp_Adhesive(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_Adehsive_ACI318& n,
                           bool aBreakout) {
  AdhesivePryoutResistance(aSink, v, kVcpAdhesive, aBreakout, n.Fk_cp, n.FN_cb, n.FN_a, n.FV_cp);
}

// k_cp is printed with two decimals whatever the product is, so 2 appears as 2.00. The adhesive
// group form goes through AdhesivePryoutResistance and shows it without decimals as long as that
// is enough.
void AddTable_Vcpg(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Group_ACI318& n) {
  aSink.Formel("V_{cpg}=k_{cp}*N_{cbg}");
  aSink.Tabelle({"k_{cp}", ForceHead(R"(N_{cbg} \Quad \Text{[%s]})"), ForceHead(R"(V_{cpg} \Quad \Text{[%s]})")},
                {FormatProductFactors({TPF::Fixed2(n.Fk_cp)}, v.Force(n.FV_cpg))[0], v.Force(n.FN_cbg), v.Force(n.FV_cpg)});
}

// Group counterpart: N_cbg, N_ag and V_cpg take the places of N_cb, N_a and V_cp, and the choice
// between minimum and bond alone is the same.
void AddTable_Vcpg_Adhesive(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Group_Adhesive_ACI318& n,
                            bool aBreakout) {
  AdhesivePryoutResistance(aSink, v, kVcpgAdhesive, aBreakout, n.Fk_cp, n.FN_cbg, n.FN_ag, n.FV_cpg);
}

// Closes the static single-anchor block, for mechanical and adhesive anchors alike, as both
// classes convert to the base taken here.
void AddBetaTable_Pryout(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_ACI318& n) {
  aSink.Formel(BetaFormel(R"(β_V={V_{ua} / Φ V_{cp}}={\Text{%s} / \Text{%s}})", v, n.FV_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(R"(V_{cp} \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ V_{cp} \Quad \Text{[%s]})"), R"(β_V  \Quad [\%])"},
                {v.Force(n.FV_ua), FormatFactor(n.Fphi), v.Force(n.FV_cp), v.Force(n.FCapacity), FormatEta(n.FEta)});
}

void AddBetaTable_Pryout_Seismic(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_ACI318& n,
                                 double aPhiSeismic) {
  // The empty braces stand for no leading values and are written out to reach the last parameter.
  // It asks for the shortest text of the capacity in this formula; the table below shows the
  // capacity in the regular form.
  aSink.Formel(BetaFormel(R"(β_V={V_{ua} / Φ * Φ _{seismic} * V_{cp}}={\Text{%s} / \Text{%s}})", v, n.FV_ua, n.FCapacity,
                          {}, true));
  aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ", "Φ _{seismic}", ForceHead(R"(V_{cp} \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ * Φ _{seismic} * V_{cp} \Quad \Text{[%s]})")},
                {v.Force(n.FV_ua), FormatFactor(n.Fphi), FormatFactor(aPhiSeismic), v.Force(n.FV_cp),
                 v.Force(n.FCapacity)});
  EtaTable(aSink, R"(β_V  \Quad [\%])", n.FEta);
}

// Group counterpart of AddBetaTable_Pryout, with V_cpg. The utilisation fits into the same table
// because there is no seismic column.
void AddBetaTable_PryoutGroup(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Group_ACI318& n) {
  aSink.Formel(BetaFormel(R"(β_V={V_{ua} / Φ V_{cpg}}={\Text{%s} / \Text{%s}})", v, n.FV_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ", ForceHead(R"(V_{cpg} \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ V_{cpg} \Quad \Text{[%s]})"), R"(β_V  \Quad [\%])"},
                {v.Force(n.FV_ua), FormatFactor(n.Fphi), v.Force(n.FV_cpg), v.Force(n.FCapacity), FormatEta(n.FEta)});
}

// Φ_seismic is a parameter, since the mechanical and the adhesive seismic classes supply it from
// fields of their own. The five columns leave the utilisation to a separate table.
void AddBetaTable_PryoutGroup_Seismic(TNachweisSink& aSink, const TValues& v,
                                      const calc::TCustomPryoutFailure_Group_ACI318& n, double aPhiSeismic) {
  aSink.Formel(BetaFormel(R"(β_V={V_{ua} / Φ * Φ_{seismic} * V_{cpg}}={\Text{%s} / \Text{%s}})", v, n.FV_ua, n.FCapacity));
  aSink.Tabelle({ForceHead(R"(V_{ua} \Quad \Text{[%s]})"), "Φ", "Φ_{seismic}", ForceHead(R"(V_{cpg} \Quad \Text{[%s]})"),
                 ForceHead(R"(Φ * Φ_{seismic} *V_{cpg} \Quad \Text{[%s]})")},
                {v.Force(n.FV_ua), FormatFactor(n.Fphi), FormatFactor(aPhiSeismic), v.Force(n.FV_cpg),
                 v.Force(n.FCapacity)});
  EtaTable(aSink, R"(β_V  \Quad [\%])", n.FEta);
}

// The intermediate tables of the mechanical anchor form.
void MechanicalAnchorTables(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_ACI318& n,
                            const char* aLambda) {
  // Each step prints a value the next one uses: N_b, then N_cb from it, then V_cp from N_cb. The
  // caller adds the static or the seismic utilisation at the end.
  AnchorHeading(aSink);
  PryoutNb(aSink, v, n, aLambda);
  AddTable_Ncb_Pryout(aSink, v, n);
  AddTable_Vcp(aSink, v, n);
}

// The symbols of the bond area and its edge factor: 318-08 writes them as its bond block does.
struct TBondAreaSymbols {
  // A format with the area unit as its hole, to be used with AreaHead.
  const char* Area0Head;
  const char* PsiEdHead;
};
// The two sets differ in how they write the reference area and the edge factor. The value below
// the area head comes from FA_Na0 in either case.
const TBondAreaSymbols kBondArea08{R"(A_{Na0} \Quad \Text{[%s]})", "ψ_{ed,Na}"};
const TBondAreaSymbols kBondArea11_14{R"(A_{N0} \Quad \Text{[%s]})", R"(\Psi_{ed,Na})"};

// The N_a table of the adhesive anchor form: ψ_p,Na (318-08) or ψ_cp,Na, then N_a0 or N_ba.
void AnchorNaTable(TNachweisSink& aSink, const TValues& v, const calc::TCustomPryoutFailure_Anchor_Adehsive_ACI318& n,
                   const TBondAreaSymbols& aSymbols, const char* aFormel, const char* aPsiHead, double aPsi,
                   const char* aBasicHead, double aBasic) {
  // The formula is passed in as finished text, so the caller has to keep it in line with aPsiHead,
  // aBasicHead and the two symbols of the set.
  aSink.Formel(aFormel);
  aSink.Tabelle({AreaHead(R"(A_{Na} \Quad \Text{[%s]})"), AreaHead(aSymbols.Area0Head), aSymbols.PsiEdHead,
                 aPsiHead, ForceHead(aBasicHead), ForceHead(R"(N_{a} \Quad \Text{[%s]})")},
                [&] {
                  // PsiRow yields four cells, two areas and two ψ values; the basic strength and
                  // N_a are added behind them to make six. The digits of the ψ values are fitted
                  // to N_a, the last cell of the same row.
                  std::vector<std::string> row =
                      PsiRow({v.Area(n.FA_Na), v.Area(n.FA_Na0)}, {n.Fpsi_edNa, aPsi}, v.Force(n.FN_a));
                  row.insert(row.end(), {v.Force(aBasic), v.Force(n.FN_a)});
                  return row;
                }());
}

// N_a0 of the 318-08 pry-out. Its seismic form keeps α_N,seis · τ in FTau (and α_N,seis in
// N_a0); it prints the bond block's seismic form, τ beside its α_n, so that τ and α_n stand for
// the values the bond block prints and the row multiplies out to N_a0.
void AddTable_Na0_Pryout08(TNachweisSink& aSink, const TValues& v, const TNachweisReportContext& aContext,
                           double aTau, double aKappa, std::optional<double> aAlpha, double aD, double aHef,
                           double aNa0) {
  // Takes α_n back out of the stored strength: 8 with α_n = 0.8 prints τ = 10 beside 0.8, and 10 ·
  // 0.8 leads back to 8. An empty α_n is the static form and leaves τ alone. An α_n of zero or
  // less also leaves it as stored, which avoids the division by zero.
  if (aAlpha && *aAlpha > 0.0) aTau /= *aAlpha;
  AddTable_Na0(aSink, v, aContext, aTau, aKappa, aAlpha, aD, aHef, aNa0);
}

std::optional<double> SeismicAlpha(const calc::TPryoutFailure_Anchor_Adhesive_ACI318_08& n) {
  // The table function takes the static class, so the seismic form is recognised from the object
  // itself at run time. When the cast fails the result is empty, and AddTable_Na0 then leaves out
  // α_n in formula and table.
  if (const auto* s = dynamic_cast<const calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08*>(&n))
    return s->FAlpha_N_seis;
  return std::nullopt;
}
std::optional<double> SeismicAlpha(const calc::TPryoutFailure_Group_Adhesive_ACI318_08& n) {
  // Same test for the group classes. An overload of its own is needed because the two class
  // families are separate and the field is spelled FAlpha_N_Seis here and FAlpha_N_seis there.
  if (const auto* s = dynamic_cast<const calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08*>(&n))
    return s->FAlpha_N_Seis;
  return std::nullopt;
}

void AdhesiveAnchorTables08(TNachweisSink& aSink, const TValues& v, const calc::TPryoutFailure_Anchor_Adhesive_ACI318_08& n,
                            const TNachweisReportContext& aContext) {
  // Read once and used twice, for leaving out the breakout tables and for the form of the V_cp
  // formula, so that the two cannot disagree.
  const bool breakout = !aContext.FDoNotEvaluateConcreteTension;
  AnchorHeading(aSink);
  if (breakout) {
    PryoutNb(aSink, v, n, kLambda08);
    AddTable_Ncb_Pryout(aSink, v, n);
  }
  // SeismicAlpha settles whether the α_n column appears, so the static and the seismic writer can
  // share this function without a further parameter.
  AddTable_Na0_Pryout08(aSink, v, aContext, n.FTau, n.Fkappa, SeismicAlpha(n), n.Fd, n.Fh_ef, n.FN_a0);
  AnchorNaTable(aSink, v, n, kBondArea08, "N_{a} = {A_{Na} / A_{Na0}} * ψ_{ed,Na} * ψ_{p,Na} * N_{a0}", "ψ_{p,Na}",
                n.Fpsi_pNa, R"(N_{a0} \Quad \Text{[%s]})", n.FN_a0);
  // Comes last because it uses N_cb and N_a from the tables above; without the breakout it names
  // N_a alone.
  AddTable_Vcp_Adhesive(aSink, v, n, breakout);
}

void AdhesiveAnchorTables11_14(TNachweisSink& aSink, const TValues& v,
                               const calc::TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14& n,
                               const TNachweisReportContext& aContext) {
  // The flag works as in the 318-08 form: it removes N_b and N_cb from the block and reduces V_cp
  // to the bond strength.
  const bool breakout = !aContext.FDoNotEvaluateConcreteTension;
  AnchorHeading(aSink);
  if (breakout) {
    PryoutNb(aSink, v, n, kLambda11);
    AddTable_Ncb_Pryout(aSink, v, n);
  }
  // FLambda_b is the λ of the bond part, while the breakout table above takes FLambda_c through
  // PryoutNb. No α_n is looked up for these editions, so static and seismic objects print the same
  // table here.
  AddTable_Nba_Pryout(aSink, v, aContext, n.FLambda_b, n.FTau, n.Fkappa, n.Fd, n.Fh_ef, n.FN_ba);
  AnchorNaTable(aSink, v, n, kBondArea11_14, R"(N_{a} = {A_{Na} / A_{N0}} * \Psi_{ed,Na} * \Psi_{cp,Na} * N_{ba})",
                R"(\Psi_{cp,Na})",
                n.Fpsi_cpNa, R"(N_{ba} \Quad \Text{[%s]})", n.FN_ba);
  AddTable_Vcp_Adhesive(aSink, v, n, breakout);
}

// The 318-08 group class keeps ψ_p,Na in Fpsi_cpNa (it has no field of that name).
void AdhesiveGroupTables08(TNachweisSink& aSink, const TValues& v, const calc::TPryoutFailure_Group_Adhesive_ACI318_08& n,
                           const TNachweisReportContext& aContext) {
  // Group form of AdhesiveAnchorTables08, with the same order of blocks and the same double use of
  // the flag.
  const bool breakout = !aContext.FDoNotEvaluateConcreteTension;
  GroupHeading(aSink, n);
  if (breakout) {
    PryoutNb(aSink, v, n, kLambda08);
    // The group needs N_cbg with its eccentricity factor in place of the N_cb table of the single
    // anchor.
    AddTable_Ncbg(aSink, v, n);
  }
  AddTable_Na0_Pryout08(aSink, v, aContext, n.FTau, n.FKappa, SeismicAlpha(n), n.Fd, n.Fh_ef, n.FN_a0);
  aSink.Formel("N_{ag} = {A_{Na} / A_{Na0}} * ψ_{ed,Na} * ψ_{g,Na} * ψ_{ec,Na} * ψ_{p,Na} * N_{a0}");
  // Four ψ factors and two areas already fill six columns, so N_a0 and N_ag move to a second
  // table. AnchorNaTable, which puts the results into the same row, is therefore not used for
  // groups. The last ψ value belongs under ψ_{p,Na}.
  aSink.Tabelle({AreaHead(R"(A_{Na} \Quad \Text{[%s]})"), AreaHead(kBondArea08.Area0Head), kBondArea08.PsiEdHead,
                 "ψ_{g,Na}", "ψ_{ec,Na}", "ψ_{p,Na}"},
                PsiRow({v.Area(n.FA_Na), v.Area(n.FA_Na0)}, {n.Fpsi_edNa, n.Fpsi_gNa, n.Fpsi_ecNa, n.Fpsi_cpNa},
                       v.Force(n.FN_ag)));
  aSink.Tabelle({ForceHead(R"(N_{a0} \Quad \Text{[%s]})"), ForceHead(R"(N_{ag} \Quad \Text{[%s]})")},
                {v.Force(n.FN_a0), v.Force(n.FN_ag)});
  AddTable_Vcpg_Adhesive(aSink, v, n, breakout);
}

void AdhesiveGroupTables11_14(TNachweisSink& aSink, const TValues& v,
                              const calc::TCustomPryoutFailure_Group_Adhesive_ACI318_11_14& n,
                              const TNachweisReportContext& aContext) {
  // Group form of the later editions. Its N_ag chain has three ψ factors and no ψ_{g,Na}, and it
  // starts from N_ba.
  const bool breakout = !aContext.FDoNotEvaluateConcreteTension;
  GroupHeading(aSink, n);
  if (breakout) {
    PryoutNb(aSink, v, n, kLambda11);
    AddTable_Ncbg(aSink, v, n);
  }
  AddTable_Nba_Pryout(aSink, v, aContext, n.FLambda_b, n.FTau, n.FKappa, n.Fd, n.Fh_ef, n.FN_ba);
  aSink.Formel(R"(N_{ag} = {A_{Na} / A_{N0}} * \Psi_{ed,Na} * \Psi_{ec,Na} * \Psi_{cp,Na} * N_{ba})");
  // The heads follow the writing of kBondArea11_14, with A_{N0} and the capital Ψ, and so match
  // the single-anchor table of these editions.
  aSink.Tabelle({AreaHead(R"(A_{Na} \Quad \Text{[%s]})"), AreaHead(R"(A_{N0} \Quad \Text{[%s]})"), R"(\Psi_{ed,Na})",
                 R"(\Psi_{ec,Na})", R"(\Psi_{cp,Na})"},
                PsiRow({v.Area(n.FA_Na), v.Area(n.FA_Na0)}, {n.Fpsi_edNa, n.Fpsi_ecNa, n.Fpsi_cpNa}, v.Force(n.FN_ag)));
  aSink.Tabelle({ForceHead(R"(N_{ba} \Quad \Text{[%s]})"), ForceHead(R"(N_{ag} \Quad \Text{[%s]})")},
                {v.Force(n.FN_ba), v.Force(n.FN_ag)});
  AddTable_Vcpg_Adhesive(aSink, v, n, breakout);
}

// The template argument selects the λ symbol and nothing else. The edition is thus fixed at
// registration, and the context is not consulted.
template <bool k08>
void FillAnchorMechanical(const calc::TCustomPryoutFailure_Anchor_ACI318& n, TNachweisSink& aSink,
                          const TNachweisReportContext&) {
  const TValues v(n);
  MechanicalAnchorTables(aSink, v, n, k08 ? kLambda08 : kLambda11);
  AddBetaTable_Pryout(aSink, v, n);
}
// Differs from the static writer in the utilisation alone, which gets the verification's own
// Φ_seismic.
template <bool k08>
void FillAnchorMechanicalSeismic(const calc::TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318& n,
                                 TNachweisSink& aSink, const TNachweisReportContext&) {
  const TValues v(n);
  MechanicalAnchorTables(aSink, v, n, k08 ? kLambda08 : kLambda11);
  AddBetaTable_Pryout_Seismic(aSink, v, n, n.Fphi_Seismic);
}
// The adhesive writers: their tables, then the static utilisation or, given the field of the
// seismic factor, the seismic one.
template <class C, auto Tables, auto SeismicFactor = nullptr>
void FillAnchorAdhesive(const C& n, TNachweisSink& aSink, const TNachweisReportContext& aContext) {
  // Tables is called with the concrete class C and may accept a base of it, which is how the
  // static and the seismic writer share one table function. Inside this template the name
  // SeismicFactor means the pointer to a member and hides the function of the same name above.
  const TValues v(n);
  Tables(aSink, v, n, aContext);
  // The decision has to fall at compile time: without a seismic field the argument is nullptr, and
  // n.*SeismicFactor would not compile for it. Passing the field as an argument also lets classes
  // whose fields have different names share one template.
  if constexpr (std::is_null_pointer_v<decltype(SeismicFactor)>) AddBetaTable_Pryout(aSink, v, n);
  else AddBetaTable_Pryout_Seismic(aSink, v, n, n.*SeismicFactor);
}
// Same construction for groups, which need their own utilisation tables with V_cpg.
template <class C, auto Tables, auto SeismicFactor = nullptr>
void FillGroupAdhesive(const C& n, TNachweisSink& aSink, const TNachweisReportContext& aContext) {
  const TValues v(n);
  Tables(aSink, v, n, aContext);
  if constexpr (std::is_null_pointer_v<decltype(SeismicFactor)>) AddBetaTable_PryoutGroup(aSink, v, n);
  else AddBetaTable_PryoutGroup_Seismic(aSink, v, n, n.*SeismicFactor);
}
template <bool k08>
void FillGroupMechanical(const calc::TCustomPryoutFailure_Group_ACI318& n, TNachweisSink& aSink,
                         const TNachweisReportContext&) {
  // Unlike the single-anchor form, the tables are written out here, since the seismic group writer
  // does not share them. The order is again N_b, N_cbg, V_cpg, utilisation.
  const TValues v(n);
  GroupHeading(aSink, n);
  PryoutNb(aSink, v, n, k08 ? kLambda08 : kLambda11);
  AddTable_Ncbg(aSink, v, n);
  AddTable_Vcpg(aSink, v, n);
  AddBetaTable_PryoutGroup(aSink, v, n);
}
// The seismic mechanical group form shows the heading and the utilisation only, in every edition.
void FillGroupMechanicalSeismic(const calc::TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318& n,
                                TNachweisSink& aSink, const TNachweisReportContext&) {
  // As no λ symbol is printed, this writer needs no edition parameter, and one registration covers
  // all three editions. V_cpg appears in the utilisation table as a stored value.
  const TValues v(n);
  GroupHeading(aSink, n);
  AddBetaTable_PryoutGroup_Seismic(aSink, v, n, n.Fphi_Seismic);
}
template <class C, class F>
TNachweisWriter Writer(F aWrite) {
  // Wraps a writer for a concrete class into the common signature of the table. The callable is
  // captured by value, so the entry stays valid after registration has ended.
  return [aWrite](const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink, const TNachweisReportContext& aContext) {
    // When the verification is not a C, NachweisAs gives a null pointer and the writer emits
    // nothing, not even a heading. A kind registered with the wrong class would therefore show up
    // as a block that is absent from the report, not as an error.
    if (const C* nachweis = calc::NachweisAs<C>(aNachweis)) aWrite(*nachweis, aSink, aContext);
  };
}

template <class C, class F>
void Register(std::map<TNachweisKind, TNachweisWriter>& aTable, std::initializer_list<TNachweisKind> aKinds, F aWrite) {
  // The wrapper is made once and copied to all listed kinds. The assignment through the index
  // replaces an entry that is already there, so for a kind listed twice the later registration
  // counts.
  const TNachweisWriter writer = Writer<C>(aWrite);
  for (const TNachweisKind kind : aKinds) aTable[kind] = writer;
}

}  // namespace

// Fills the table given by the caller and keeps no state of its own. Unlike the helpers above it
// stands outside the unnamed namespace, so it can be called from elsewhere. For a new kind, the
// class named at registration has to be one its verification object really has, and the writer has
// to accept that class.
void RegisterACI318Writers(std::map<TNachweisKind, TNachweisWriter>& aTable) {
  using enum TNachweisKind;
  using namespace calc;
  // Static and seismic kinds share the writer, because it finds a further factor in the capacity
  // by itself.
  Register<TSteelFailureTension_ACI318>(aTable,
                                        {nkStahlversagen_ACI318_08, nkStahlversagen_ACI318_11, nkStahlversagen_ACI318_14,
                                         nkStahlversagen_Seismic_ACI318_08, nkStahlversagen_Seismic_ACI318_11,
                                         nkStahlversagen_Seismic_ACI318_14},
                                        SteelFailureTension);
  // Static and seismic breakout are registered separately, since the seismic writer reads
  // FPhi_Seismic from its own class. Within one writer the edition shows just in the λ symbol,
  // taken from the context.
  Register<TConcreteBreakout_ACI318>(
      aTable, {nkConcreteBreakout_ACI318_08, nkConcreteBreakout_ACI318_11, nkConcreteBreakout_ACI318_14},
      ConcreteBreakout);
  Register<TConcreteBreakout_Seismic_ACI318>(
      aTable, {nkConcreteBreakout_Seismic_ACI318_08, nkConcreteBreakout_Seismic_ACI318_11, nkConcreteBreakout_Seismic_ACI318_14},
      ConcreteBreakoutSeismic);
  // Pull-out follows the same split as the breakout. The choice between factor and power variant
  // is not made here but from the context while writing.
  Register<TPulloutFailure_ACI318>(aTable, {nkPullout_ACI318_08, nkPullout_ACI318_11, nkPullout_ACI318_14},
                                   PulloutFailure);
  Register<TPulloutFailure_Seismic_ACI318>(
      aTable, {nkPullout_Seismic_ACI318_08, nkPullout_Seismic_ACI318_11, nkPullout_Seismic_ACI318_14},
      PulloutFailureSeismic);
  // 318-08 has its own bond writer because its chain starts from N_a0 and contains ψ_{g,Na}; the
  // two later editions share the one built on N_ba.
  Register<TBondStrengthFailure_ACI318_08>(aTable, {nkBondStrength_ACI318_08}, BondStrength08);
  Register<TCustomBondStrengthFailure_ACI318_11_14>(aTable, {nkBondStrength_ACI318_11, nkBondStrength_ACI318_14},
                                                    BondStrength11_14);
  Register<TBondStrengthFailure_Seismic_ACI318_08>(aTable, {nkBondStrength_Seismic_ACI318_08}, BondStrengthSeismic08);
  Register<TCustomBondStrengthFailure_Seismic_ACI318_11_14>(
      aTable, {nkBondStrength_Seismic_ACI318_11, nkBondStrength_Seismic_ACI318_14}, BondStrengthSeismic11_14);
  // The sustained checks put the seismic kinds beside the static ones, since SustainedCheck
  // derives the extra factor from the capacity.
  Register<TBondStrengthSustainedFailure_ACI318_08>(
      aTable, {nkBondStrengthSustained_ACI318_08, nkBondStrengthSustained_Seismic_ACI318_08}, BondSustained08);
  Register<TCustomBondStrengthSustainedFailure_ACI318_11_14>(
      aTable,
      {nkBondStrengthSustained_ACI318_11, nkBondStrengthSustained_ACI318_14, nkBondStrengthSustained_Seismic_ACI318_11,
       nkBondStrengthSustained_Seismic_ACI318_14},
      BondSustained11_14);
  // Seismic mechanical anchors go with the static kinds. Seismic adhesive anchors are registered
  // apart below, because their resistance also contains α_{V,seis}.
  Register<TSteelFailureShear_ACI318>(
      aTable,
      {nkStahlversagenShear_ACI318_08, nkStahlversagenShear_ACI318_11, nkStahlversagenShear_ACI318_14,
       nkStahlversagenShear_Mechanical_Seismic_ACI318_08, nkStahlversagenShear_Mechanical_Seismic_ACI318_11,
       nkStahlversagenShear_Mechanical_Seismic_ACI318_14},
      SteelFailureShear);
  Register<TSteelFailure_Adhesive_SeismicShear_ACI318>(
      aTable,
      {nkStahlversagenShear_Adhesive_Seismic_ACI318_08, nkStahlversagenShear_Adhesive_Seismic_ACI318_11,
       nkStahlversagenShear_Adhesive_Seismic_ACI318_14},
      SteelFailureAdhesiveSeismicShear);
  // The edge kinds are split by edition and not by static or seismic. The edition selects the λ
  // symbol, and the utilisation block is the same for both.
  Register<TCustomConcreteEdgeFailure_ACI318>(
      aTable, {nkConcreteEdgeFailure_ACI318_08, nkConcreteEdgeFailure_Seismic_ACI318_08}, ConcreteEdge08);
  Register<TCustomConcreteEdgeFailure_ACI318_11_14>(
      aTable,
      {nkConcreteEdgeFailure_ACI318_11, nkConcreteEdgeFailure_ACI318_14, nkConcreteEdgeFailure_Seismic_ACI318_11,
       nkConcreteEdgeFailure_Seismic_ACI318_14},
      ConcreteEdge11_14);
  // The interaction has one kind for static and one for seismic, without a distinction by edition,
  // and the writer treats them alike.
  Register<TCustomNachweisInteraktion>(aTable, {nkInteraktion_ACI318, nkInteraktion_Seismic_ACI318}, InteraktionACI318);

  // TCustomPryoutFailure_ACI318Helper
  Register<TCustomPryoutFailure_Anchor_ACI318>(aTable, {nkPryoutAnchor_Mechanical_ACI318_08},
                                               FillAnchorMechanical<true>);
  // 318-11 and 318-14 share the instantiation with λ_a; the 318-08 kind above takes the one with
  // λ.
  Register<TCustomPryoutFailure_Anchor_ACI318>(
      aTable, {nkPryoutAnchor_Mechanical_ACI318_11, nkPryoutAnchor_Mechanical_ACI318_14},
      FillAnchorMechanical<false>);
  Register<TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318>(
      aTable, {nkPryoutAnchor_Mechanical_Seismic_ACI318_08}, FillAnchorMechanicalSeismic<true>);
  Register<TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318>(
      aTable, {nkPryoutAnchor_Mechanical_Seismic_ACI318_11, nkPryoutAnchor_Mechanical_Seismic_ACI318_14},
      FillAnchorMechanicalSeismic<false>);
  using TAnchor08 = TPryoutFailure_Anchor_Adhesive_ACI318_08;
  using TAnchorSeismic08 = TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08;
  using TAnchor11_14 = TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14;
  using TAnchorSeismic11_14 = TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14;
  // No member pointer is given, so the template ends with the static utilisation.
  Register<TAnchor08>(aTable, {nkPryoutAnchor_Adhesive_ACI318_08}, FillAnchorAdhesive<TAnchor08, AdhesiveAnchorTables08>);
  // Combines the table function of the static 318-08 form with a member pointer. The object keeps
  // its seismic class, so SeismicAlpha can still find α_n in it, and the pointer names the field
  // printed as Φ_seismic, in this class FPsi_Seismic.
  Register<TAnchorSeismic08>(
      aTable, {nkPryoutAnchor_Adhesive_Seismic_ACI318_08},
      FillAnchorAdhesive<TAnchorSeismic08, AdhesiveAnchorTables08, &TAnchorSeismic08::FPsi_Seismic>);
  Register<TAnchor11_14>(aTable, {nkPryoutAnchor_Adhesive_ACI318_11, nkPryoutAnchor_Adhesive_ACI318_14},
                         FillAnchorAdhesive<TAnchor11_14, AdhesiveAnchorTables11_14>);
  // Same combination for the later editions; here the field is called FPhi_Seismic.
  Register<TAnchorSeismic11_14>(
      aTable, {nkPryoutAnchor_Adhesive_Seismic_ACI318_11, nkPryoutAnchor_Adhesive_Seismic_ACI318_14},
      FillAnchorAdhesive<TAnchorSeismic11_14, AdhesiveAnchorTables11_14, &TAnchorSeismic11_14::FPhi_Seismic>);
  Register<TCustomPryoutFailure_Group_ACI318>(aTable, {nkPryoutGroup_Mechanical_ACI318_08},
                                              FillGroupMechanical<true>);
  Register<TCustomPryoutFailure_Group_ACI318>(
      aTable, {nkPryoutGroup_Mechanical_ACI318_11, nkPryoutGroup_Mechanical_ACI318_14},
      FillGroupMechanical<false>);
  // All three editions go to the one writer, which prints nothing that depends on the edition.
  Register<TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318>(
      aTable,
      {nkPryoutGroup_Mechanical_Seismic_ACI318_08, nkPryoutGroup_Mechanical_Seismic_ACI318_11,
       nkPryoutGroup_Mechanical_Seismic_ACI318_14},
      FillGroupMechanicalSeismic);
  using TGroup08 = TPryoutFailure_Group_Adhesive_ACI318_08;
  using TGroupSeismic08 = TPryoutFailure_Group_Adhesive_Seismic_ACI318_08;
  using TGroup11_14 = TCustomPryoutFailure_Group_Adhesive_ACI318_11_14;
  using TGroupSeismic11_14 = TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14;
  Register<TGroup08>(aTable, {nkPryoutGroup_Adhesive_ACI318_08}, FillGroupAdhesive<TGroup08, AdhesiveGroupTables08>);
  // The group's seismic object passes through AdhesiveGroupTables08 by its base class and is
  // recognised there again by the group overload of SeismicAlpha.
  Register<TGroupSeismic08>(aTable, {nkPryoutGroup_Adhesive_Seismic_ACI318_08},
                            FillGroupAdhesive<TGroupSeismic08, AdhesiveGroupTables08, &TGroupSeismic08::FPhi_Seismic>);
  Register<TGroup11_14>(aTable, {nkPryoutGroup_Adhesive_ACI318_11, nkPryoutGroup_Adhesive_ACI318_14},
                        FillGroupAdhesive<TGroup11_14, AdhesiveGroupTables11_14>);
  // The seismic group of the later editions shares its tables with the static one; the member
  // pointer adds just the seismic utilisation.
  Register<TGroupSeismic11_14>(
      aTable, {nkPryoutGroup_Adhesive_Seismic_ACI318_11, nkPryoutGroup_Adhesive_Seismic_ACI318_14},
      FillGroupAdhesive<TGroupSeismic11_14, AdhesiveGroupTables11_14, &TGroupSeismic11_14::FPhi_Seismic>);
}

}  // namespace anchor::report
