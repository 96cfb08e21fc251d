/*
 * Collects the data values that would stop a design calculation, as a list of field and value
 * texts. Each public check runs small helpers that append to one shared list and go on after a
 * fault, so one pass can report several. The ACI 318 check works per data set and evaluates
 * formulas only once the depths they need have passed.
 */
#include "model/anchors/duebel_calc_check.h"

#include "core/format/number_format.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_tr029.h"
#include "model/formula/calc_formula.h"

#include <cmath>
#include <exception>

namespace model {

namespace {

// Zero, negative, infinite and NaN values are all faults here.
void Positive(std::vector<TDuebelDataFault>& aFaults, std::string aField, double aValue) {
  if (!(std::isfinite(aValue) && aValue > 0.0)) aFaults.push_back({std::move(aField), core::FormatGeneral(aValue)});
}

// A formula text that gives no finite number (or cannot be read) is a fault, shown with its text.
template <class F>
void FiniteFormula(std::vector<TDuebelDataFault>& aFaults, std::string aField, const std::string& aText, F aEvaluate) {
  // The result starts at 0 but is overwritten on both paths: by the evaluation, or by NaN when it
  // throws. Both kinds of failure thus meet in the one finite test below, and no exception derived
  // from std::exception leaves the check.
  double v = 0.0;
  try {
    v = aEvaluate();
  } catch (const std::exception&) {
    v = std::nan("");
  }
  if (!std::isfinite(v)) aFaults.push_back({std::move(aField), "\"" + aText + "\" = " + core::FormatGeneral(v)});
}

// Differs from Positive only at 0, which passes here because it stands for a value that is not
// given.
void NotNegative(std::vector<TDuebelDataFault>& aFaults, std::string aField, double aValue) {
  if (!(std::isfinite(aValue) && aValue >= 0.0)) aFaults.push_back({std::move(aField), core::FormatGeneral(aValue)});
}

void TR029Faults(std::vector<TDuebelDataFault>& aFaults, const TDuebel_TR029& d) {
  const std::pair<const char*, double> factors[] = {
      {"GammaMs", d.GammaMs()},       {"GammaMsq", d.GammaMsq()},   {"GammaMc", d.GammaMc()},
      {"GammaMp", d.GammaMp()},       {"GammaMsp", d.GammaMsp()},   {"GammaMcq2", d.GammaMcq2()},
      {"GammaMcpq", d.GammaMcpq()},   {"GammaMc_Wassergefuellt", d.GammaMc_Wassergefuellt()},
      {"GammaMp_Wassergefuellt", d.GammaMp_Wassergefuellt()},
      {"GammaMsp_Wassergefuellt", d.GammaMsp_Wassergefuellt()}};
  for (const auto& [field, value] : factors) NotNegative(aFaults, field, value);
  // The short-term temperature goes into the field name, since an anchor can have several ranges
  // with the same two columns.
  for (const TTemperaturbereichTR029* r : d.Temperaturbereiche()) {
    const std::string range = "temperature range " + core::FormatGeneral(r->KurzzeitTemperatur()) + " °C ";
    NotNegative(aFaults, range + "TauRk_Trocken", r->TauRk_Trocken());
    NotNegative(aFaults, range + "TauRk_Wassergefuellt", r->TauRk_Wassergefuellt());
  }
  // An empty formula is no fault. Otherwise it is tried with hef for both depth arguments.
  if (!d.mind().empty())
    FiniteFormula(aFaults, "mind", d.mind(),
                  [&] { return GetCalcFormula().hmin(d.mind(), d.hef(), d.hef(), d.Bohrernenndurchmesser()); });
}

// One data set of an ACI 318 anchor; aSet names it ("metric", "imperial").
void ACI318DataFaults(std::vector<TDuebelDataFault>& aFaults, const std::string& aSet,
                      const TCustomAnchorData_ACI318& aData) {
  const std::string set = aSet + " ";
  Positive(aFaults, set + "d", aData.d());
  Positive(aFaults, set + "d_bit", aData.d_bit());
  Positive(aFaults, set + "Ase", aData.Ase());
  // Stays empty for a set that is neither mechanical nor adhesive; the formulas are then not
  // evaluated at all.
  std::vector<std::pair<const char*, double>> depths;
  if (const auto* m = dynamic_cast<const TAnchorData_ACI318_Mechanical*>(&aData)) depths = {{"h_ef", m->h_ef()}};
  if (const auto* a = dynamic_cast<const TAnchorData_ACI318_Adhesive*>(&aData))
    depths = {{"h_ef_min", a->h_ef_min()}, {"h_ef_max", a->h_ef_max()}};
  // Counted after the diameter and area checks, so that only a bad depth ends the function early.
  // A set with d = 0 and valid depths still has its formulas checked.
  const std::size_t before = aFaults.size();
  for (const auto& [field, value] : depths) Positive(aFaults, set + field, value);
  if (aFaults.size() != before) return;  // the formulas need the depths
  // Each formula once, at the first of the set's depths where it fails.
  using TGetter = double (TCustomAnchorData_ACI318::*)(double) const;
  // Pairs each formula's text, used for the message, with the getter that evaluates it at a depth.
  const struct {
    const char* Field;
    const std::string& Text;
    TGetter Get;
  } formulas[] = {{"c_min", aData.c_min(), &TCustomAnchorData_ACI318::Get_c_min},
                  {"s_min", aData.s_min(), &TCustomAnchorData_ACI318::Get_s_min},
                  {"h_min", aData.h_min(), &TCustomAnchorData_ACI318::Get_h_min},
                  {"k_cp", aData.k_cp(), &TCustomAnchorData_ACI318::Get_k_cp}};
  for (const auto& f : formulas) {
    // The count is taken anew for each formula. If c_min fails at h_ef_min with 2 faults already
    // listed, the size becomes 3, h_ef_max is skipped, and s_min starts again from 3.
    const std::size_t count = aFaults.size();
    for (const auto& depth : depths)
      if (aFaults.size() == count)
        FiniteFormula(aFaults, set + f.Field, f.Text, [&] { return (aData.*f.Get)(depth.second); });
  }
}

}  // namespace

// The four base values are checked for every European anchor; the factors, bond strengths and
// thickness formula only for TR 029.
std::vector<TDuebelDataFault> CalculationFaults(const TCustomDuebelEU& aDuebel) {
  std::vector<TDuebelDataFault> faults;
  Positive(faults, "hef", aDuebel.hef());
  Positive(faults, "Kerndurchmesser", aDuebel.Kerndurchmesser());
  Positive(faults, "Bohrernenndurchmesser", aDuebel.Bohrernenndurchmesser());
  Positive(faults, "Spannungsquerschnitt", aDuebel.Spannungsquerschnitt());
  if (const auto* tr029 = dynamic_cast<const TDuebel_TR029*>(&aDuebel)) TR029Faults(faults, *tr029);
  return faults;
}

// Metric faults come before imperial ones. An anchor with neither set gives an empty list.
std::vector<TDuebelDataFault> CalculationFaults(const TCustomDuebel_ACI318& aDuebel) {
  std::vector<TDuebelDataFault> faults;
  if (const TCustomAnchorData_ACI318* m = aDuebel.Metric()) ACI318DataFaults(faults, "metric", *m);
  if (const TCustomAnchorData_ACI318* i = aDuebel.Imperial()) ACI318DataFaults(faults, "imperial", *i);
  return faults;
}

// For a formula fault the value already holds the quoted text and its result, so the line then has
// two equals signs.
std::string CalculationFaultText(std::int32_t aDuebelID, const TDuebelDataFault& aFault) {
  return "Anchor ID " + std::to_string(aDuebelID) + " cannot be calculated: " + aFault.Field + " = " + aFault.Value +
         ".";
}

}  // namespace model
