#pragma once
// The base of the European calculations on concrete (unit CustomCalcBetonEC): the anchor being
// designed and the factors of concrete failure that do not depend on the approval method (k1,
// ψre,N, ψre,V, ψec,N, ψec,V, ψα,V), the edge geometry of a row with the omission rule, the
// assembly of VRk,c and the required seismic displacements. Lengths mm, areas cm² in the
// verifications, forces kN, angles radians.

#include "engines/common/custom_calc_beton.h"

namespace model {
class TCustomDuebel;
}
namespace calc {
class TCalcParameterBetonEC;
class TCustomNachweisBetonkantenbruch;
}  // namespace calc

namespace engines::tr029 {

class TCustomCalcBetonEC : public common::TCustomCalcBeton {
 public:
  /// The base, then the anchor from the result.
  bool Calc(const calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) override;

  // --- virtual operations, in slot order ---

  /// Displacements under the forces of one load case, into the current verification list.
  virtual void CalcKurzzeitVerschiebungen(calc::TSchnittkraefte& aSchnittkraefte) = 0;
  virtual void CalcLangzeitVerschiebungen(calc::TSchnittkraefte& aSchnittkraefte) = 0;
  /// Removes the verifications that an alternative makes irrelevant.
  virtual void EntferneNichtMassgebende(calc::TNachweisList& aList) = 0;
  /// k1 of the concrete cone: 7.2 cracked, 10.1 uncracked.
  virtual double GetK1Betonausbruch(bool aCracked) const;
  /// k1 of edge failure: 1.7 cracked, 2.4 uncracked.
  virtual double GetK1Betonkantenbruch(bool aCracked) const;
  /// ψre,V: in cracked concrete 1.4 with stirrups, 1.2 with a straight edge bar, else 1.0.
  virtual double GetPsiReV() const;
  /// The edge geometry of one row: decisive anchors, dnom, Ac,V, c2, the narrow thin member
  /// with c1', or the omission of a verification far from every edge.
  virtual void CalcBetonkantenbruchGeometrie(const calc::TSchnittkraefte& aRow, calc::TCustomNachweisBetonkantenbruch& v);
  /// The nominal diameter of the anchor being designed (its product data).
  virtual double GetDnom() const = 0;
  /// ψα,V = max(1, sqrt(1 / (cos²αV + (sin αV / 2.5)²))).
  virtual double GetPsiAlphaV(double aAlphaV) const;
  /// Whether splitting needs no verification; the approval method decides.
  virtual bool SpaltenNichtErforderlich(const calc::TSchnittkraefte& aSchnittkraefte, double aCcrSp);
  /// α, β, hef, fck,cube and V0Rk,c of an edge verification at edge distance aC1.
  virtual void CalcVRkc0(calc::TCustomNachweisBetonkantenbruch& v, double aK1, double aC1) = 0;
  // Then: GetGammaMsN .. GetGammaMcp, GetNRks, GetVRks, GetMRks0, GetAlphaGap, GetAlphaSeis,
  // GetCcrSpScrSp, CalcGeometrieBetonausbruch and CalcGeometrieBetonausbruchGerissen.

  // --- factors ---

  /// ψre,N with dense reinforcement: min(1, 0.5 + hef/200), aIsCalced true; otherwise 1.
  double GetPsiReN(bool& aIsCalced) const;
  /// ψec,N = ψec,N,x · ψec,N,y from the eccentricity of the tension resultant to the centroid
  /// of the anchors in tension, each 1 / (1 + 2 eN / s), at most 1.
  double CalcPsiEcN(const calc::TSchnittkraefte& aSet, double aS, double& aeNx, double& aeNy, double& aPsiecNx,
                    double& aPsiecNy) const;
  /// ψec,N of pry-out: from the distance of the shear-anchor centroid to the line of action of
  /// the resulting shear.
  double CalcPsiEcNShear(const calc::TSchnittkraefte& aSet, double aS, double& aEx, double& aEy) const;
  /// The same, with the factors of the two components of that distance for the record (the
  /// resistance takes the factor of the distance itself).
  double CalcPsiEcNShear(const calc::TSchnittkraefte& aSet, double aS, double& aEx, double& aEy, double& aPsiX,
                         double& aPsiY) const;
  /// ψec,V of a row from the moment of its shear about the row's centre; writes FeV.
  double CalcPsiEcV(const calc::TSchnittkraefte& aRow, calc::TCustomNachweisBetonkantenbruch& v, double aC1) const;
  /// αV, VSd and the alternating-load anchor of a row.
  void CalcAlphaVVsd(const calc::TSchnittkraefte& aRow, calc::TCustomNachweisBetonkantenbruch& v) const;
  /// VRk,c of a row at edge distance aC1 with all its factors.
  void CalcVRkc(const calc::TSchnittkraefte& aRow, calc::TCustomNachweisBetonkantenbruch& v, double aK1, double aC1);
  /// The same at the verification's own edge distance: c1' (Fc1_), which is c1 except for a
  /// narrow thin member, where every term of TR 029 takes c1'.
  void CalcVRkc(const calc::TSchnittkraefte& aRow, calc::TCustomNachweisBetonkantenbruch& v, double aK1);
  /// The required seismic displacement in tension and in shear (mm) by the seismic method.
  double GetDeltaNReq(double aDeltaNSeis) const;
  double GetDeltaVReq(double aDeltaVSeis) const;

  bool IsCracked() const;

 protected:
  const calc::TCalcParameterBetonEC& ParameterBetonEC() const;

  model::TCustomDuebel* FDuebel = nullptr;  // the anchor being designed (the caller's)
};

}  // namespace engines::tr029
