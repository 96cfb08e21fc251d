#pragma once
// The concrete-strength factor psi of an anchor: one value per concrete class C20/25 to
// C50/60, interpolated for a cylinder or cube strength.

#include <map>
#include <string_view>

#include "model/enums/duebel_types.h"

namespace model {

/// The psi table of an anchor class (held by the classes that carry approval values per
/// concrete class).
class TPsiValues {
 public:
  /// Adds or replaces the value of the class.
  void SetPsiValue(TMemberStrengthClassType aMemberStrengthClassType, double aValue);
  /// The stored value, 0 when there is none.
  double GetPsiValue(TMemberStrengthClassType aMemberStrengthClassType) const;
  void ClearPsiValues() { FpsiValues.clear(); }

  double psiC20_25() const { return GetPsiValue(TMemberStrengthClassType::C20_25); }
  double psiC25_30() const { return GetPsiValue(TMemberStrengthClassType::C25_30); }
  double psiC30_37() const { return GetPsiValue(TMemberStrengthClassType::C30_37); }
  double psiC35_45() const { return GetPsiValue(TMemberStrengthClassType::C35_45); }
  double psiC40_50() const { return GetPsiValue(TMemberStrengthClassType::C40_50); }
  double psiC45_55() const { return GetPsiValue(TMemberStrengthClassType::C45_55); }
  double psiC50_60() const { return GetPsiValue(TMemberStrengthClassType::C50_60); }

 protected:
  /// psi for the cylinder strength fck (N/mm²): the stored values sit at 20, 25, ... 50.
  double PsiForCylinderStrength(double fck) const;
  /// The psi_c formula in fck when there is one (ignoring the table), else the table.
  double PsiByFormulaOrTable(std::string_view aPsic_Formel, double fck) const;
  /// psi for the cube strength fck_cube (N/mm²): the stored values sit at 25, 30, 37, 45,
  /// 50, 55 and 60.
  double PsiForCubeStrength(double fck_cube) const;
  /// Empties the table and takes the entries of aSource.
  void AssignPsiValues(const TPsiValues& aSource) { FpsiValues = aSource.FpsiValues; }

  std::map<TMemberStrengthClassType, double> FpsiValues;
};

}  // namespace model
