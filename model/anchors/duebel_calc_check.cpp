#include "model/anchors/duebel_calc_check.h"

#include "core/format/number_format.h"
#include "model/anchors/duebel_tr029.h"
#include "model/formula/calc_formula.h"

#include <cmath>
#include <exception>

namespace model {

namespace {

void Positive(std::vector<TDuebelDataFault>& aFaults, const char* aField, double aValue) {
  if (!(std::isfinite(aValue) && aValue > 0.0)) aFaults.push_back({aField, core::FormatGeneral(aValue)});
}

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
  for (const TTemperaturbereichTR029* r : d.Temperaturbereiche()) {
    const std::string range = "temperature range " + core::FormatGeneral(r->KurzzeitTemperatur()) + " °C ";
    NotNegative(aFaults, range + "TauRk_Trocken", r->TauRk_Trocken());
    NotNegative(aFaults, range + "TauRk_Wassergefuellt", r->TauRk_Wassergefuellt());
  }
  if (!d.mind().empty()) {
    double h = 0.0;
    try {
      h = GetCalcFormula().hmin(d.mind(), d.hef(), d.hef(), d.Bohrernenndurchmesser());
    } catch (const std::exception&) {
      h = std::nan("");
    }
    if (!std::isfinite(h)) aFaults.push_back({"mind", "\"" + d.mind() + "\" = " + core::FormatGeneral(h)});
  }
}

}  // namespace

std::vector<TDuebelDataFault> CalculationFaults(const TCustomDuebelEU& aDuebel) {
  std::vector<TDuebelDataFault> faults;
  Positive(faults, "hef", aDuebel.hef());
  Positive(faults, "Kerndurchmesser", aDuebel.Kerndurchmesser());
  Positive(faults, "Bohrernenndurchmesser", aDuebel.Bohrernenndurchmesser());
  Positive(faults, "Spannungsquerschnitt", aDuebel.Spannungsquerschnitt());
  if (const auto* tr029 = dynamic_cast<const TDuebel_TR029*>(&aDuebel)) TR029Faults(faults, *tr029);
  return faults;
}

std::string CalculationFaultText(std::int32_t aDuebelID, const TDuebelDataFault& aFault) {
  return "Anchor ID " + std::to_string(aDuebelID) + " cannot be calculated: " + aFault.Field + " = " + aFault.Value +
         ".";
}

}  // namespace model
