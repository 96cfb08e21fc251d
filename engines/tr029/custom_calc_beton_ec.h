#pragma once
// The base of the European calculations on concrete (unit CustomCalcBetonEC): the anchor being
// designed and the operations the verification steps of TR 029 / EN 1992-4 build on.

#include "engines/common/custom_calc_beton.h"

namespace model {
class TCustomDuebel;
}

namespace engines::tr029 {

class TCustomCalcBetonEC : public common::TCustomCalcBeton {
 public:
  /// The base, then the anchor from the result.
  bool Calc(calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) override;

  // --- virtual operations, in slot order ---

  /// Displacements under the forces of one load case, into the current verification list.
  virtual void CalcKurzzeitVerschiebungen(calc::TSchnittkraefte& aSchnittkraefte) = 0;
  virtual void CalcLangzeitVerschiebungen(calc::TSchnittkraefte& aSchnittkraefte) = 0;
  /// Removes the verifications that an alternative makes irrelevant.
  virtual void EntferneNichtMassgebende(calc::TNachweisList& aList) = 0;
  // Then: the concrete factors (GetK1Betonausbruch, GetK1Betonkantenbruch, GetPsiReV, GetPsiHSp),
  // CalcBetonkantenbruchGeometrie, the partial factors (GetGammaMsN .. GetGammaMcp), the product
  // values (GetDnom, GetNRks, GetVRks, GetMRks0), GetPsiAlphaV, GetAlphaGap, GetAlphaSeis,
  // SpaltenNichtErforderlich, GetCcrSpScrSp, CalcVRkc0, CalcGeometrieBetonausbruch and
  // CalcGeometrieBetonausbruchGerissen.

 protected:
  model::TCustomDuebel* FDuebel = nullptr;  // the anchor being designed (the caller's)
};

}  // namespace engines::tr029
