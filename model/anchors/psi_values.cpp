#include "model/anchors/psi_values.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/tolerance.h"
#include "model/formula/calc_formula.h"

namespace model {

namespace {

using TTable = std::array<double, 7>;

// Where the stored values of C20/25 ... C50/60 sit on the strength axis, and the two special
// tables: a power law marked by its C50/60 value, and a constant 1.
struct TStrengthAxis {
  TTable Strength;
  double PowerLawMarker;  // the C50/60 value of the power-law table
  double Low;             // the low range runs from sqrt(0.6) here to the C20/25 point
};

constexpr TStrengthAxis kCylinder{{20, 25, 30, 35, 40, 45, 50}, 1.58, 12};
constexpr TStrengthAxis kCube{{25, 30, 37, 45, 50, 55, 60}, 1.55, 15};

// Within 1e-16 of the smaller magnitude, at least 1e-16.
bool Equals(double a, double b) {
  const double eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-16, 1e-16);
  return core::SameValue(a, b, eps);
}

double PowerLaw(const TStrengthAxis& aAxis, double aStrength) { return std::pow(aStrength / aAxis.Strength[0], 0.5); }

double LowRange(const TStrengthAxis& aAxis, const TTable& p, double aStrength) {
  const double sqrt06 = std::sqrt(0.6);
  return sqrt06 + (p[0] - sqrt06) * (aStrength - aAxis.Low) / (aAxis.Strength[0] - aAxis.Low);
}

// Each interval includes its upper bound.
double Interpolate(const TStrengthAxis& aAxis, const TTable& p, double aStrength) {
  const TTable& s = aAxis.Strength;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (aStrength <= s[i]) return p[i - 1] + (p[i] - p[i - 1]) * (aStrength - s[i - 1]) / (s[i] - s[i - 1]);
  // Approvals end at C50/60, so above it the C50/60 value holds. (Taking the C20/25 value
  // here, as was done once, gave stronger concrete a smaller factor.)
  return p[6];
}

}  // namespace

void TPsiValues::SetPsiValue(TMemberStrengthClassType aMemberStrengthClassType, double aValue) {
  FpsiValues.insert_or_assign(aMemberStrengthClassType, aValue);
}

double TPsiValues::GetPsiValue(TMemberStrengthClassType aMemberStrengthClassType) const {
  auto it = FpsiValues.find(aMemberStrengthClassType);
  return it == FpsiValues.end() ? 0.0 : it->second;
}

double TPsiValues::PsiForCylinderStrength(double fck) const {
  const TTable p{psiC20_25(), psiC25_30(), psiC30_37(), psiC35_45(), psiC40_50(), psiC45_55(), psiC50_60()};
  if (Equals(p[6], kCylinder.PowerLawMarker)) return PowerLaw(kCylinder, fck);
  if (fck <= kCylinder.Strength[0]) return LowRange(kCylinder, p, fck);
  if (Equals(p[6], 1.0)) return 1.0;
  return Interpolate(kCylinder, p, fck);
}

double TPsiValues::PsiByFormulaOrTable(std::string_view aPsic_Formel, double fck) const {
  if (!aPsic_Formel.empty()) return GetCalcFormula().Psic(aPsic_Formel, fck);
  return PsiForCylinderStrength(fck);
}

double TPsiValues::PsiForCubeStrength(double fck_cube) const {
  const TTable p{psiC20_25(), psiC25_30(), psiC30_37(), psiC35_45(), psiC40_50(), psiC45_55(), psiC50_60()};
  if (Equals(p[6], kCube.PowerLawMarker)) return PowerLaw(kCube, fck_cube);
  // The constant table is tested before the low range here, after it for the cylinder.
  if (Equals(p[6], 1.0)) return 1.0;
  if (fck_cube <= kCube.Strength[0]) return LowRange(kCube, p, fck_cube);
  return Interpolate(kCube, p, fck_cube);
}

}  // namespace model
