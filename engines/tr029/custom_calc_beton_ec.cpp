/*
 * Computes the partial factors of concrete and edge failure for a row or set of anchors and writes
 * them into the verification record the caller passes in. For an edge row,
 * CalcBetonkantenbruchGeometrie supplies area and edge distances and CalcAlphaVVsd the load angle;
 * CalcVRkc then reads both from the record and multiplies the factors. Load case, member geometry
 * and reinforcement come from the bound calculation parameters, so Calc has to run before the
 * methods that read them.
 */
#include "engines/tr029/custom_calc_beton_ec.h"

#include "calc/calc_parameter_beton_ec.h"
#include "calc/nachweise_ec.h"
#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engines::tr029 {

using calc::TCustomNachweisBetonkantenbruch;
using calc::TSchnittkraefte;
using calc::TSchnittkraft;

// The anchor is taken over even when the base returns false, which it does without load
// combinations. FDuebel is a plain pointer into the caller's data and is not freed here.
bool TCustomCalcBetonEC::Calc(const calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) {
  const bool result = TCustomCalcBeton::Calc(aCalcParameter, aDuebelResult);
  FDuebel = aDuebelResult.CustomDuebel();
  return result;
}

// Throws rather than returning null, so callers can dereference the result directly.
const calc::TCalcParameterBetonEC& TCustomCalcBetonEC::ParameterBetonEC() const {
  const auto* p = dynamic_cast<const calc::TCalcParameterBetonEC*>(&CalcParameter());
  if (!p) throw std::invalid_argument("The calculation parameters are no European concrete parameters.");
  return *p;
}

bool TCustomCalcBetonEC::IsCracked() const {
  return ParameterBetonEC().FConcrete->FTyp == model::TBetonType::btGerissen;
}

// ---------------------------------------------------------------- factors

double TCustomCalcBetonEC::GetK1Betonausbruch(bool aCracked) const { return aCracked ? 7.2 : 10.1; }

double TCustomCalcBetonEC::GetK1Betonkantenbruch(bool aCracked) const { return aCracked ? 1.7 : 2.4; }

double TCustomCalcBetonEC::GetPsiReV() const {
  if (!IsCracked()) return 1.0;
  switch (ParameterBetonEC().FReinforcement->FEdgeReinforcement) {
    case model::TRandbewehrungType::rbtAufhaenge:
      return 1.4;
    case model::TRandbewehrungType::rbtGerade:
      return 1.2;
    default:
      return 1.0;
  }
}

double TCustomCalcBetonEC::GetPsiReN(bool& aIsCalced) const {
  aIsCalced = ParameterBetonEC().FReinforcement->FAreaReinforcement == model::TFlaechenbewehrungType::fbtDicht;
  // An FEinschraubtiefe of 80 gives 0.9; from 100 on the factor is 1.0, while aIsCalced stays
  // true.
  return aIsCalced ? std::min(1.0, 0.5 + FEinschraubtiefe / 200.0) : 1.0;
}

// Rises from 1.0 at angle 0 to 2.5 at π/2; at 45° it is sqrt(1 / (0.5 + 0.08)) = 1.31. The sign of
// the angle has no effect, since both terms are squared.
double TCustomCalcBetonEC::GetPsiAlphaV(double aAlphaV) const {
  const double c = std::cos(aAlphaV), s = std::sin(aAlphaV) / 2.5;
  return std::max(1.0, std::sqrt(1.0 / (c * c + s * s)));
}

bool TCustomCalcBetonEC::SpaltenNichtErforderlich(const TSchnittkraefte&, double) { return false; }

namespace {
// For example, aE = 20 and aS = 300 give 1 / (1 + 40 / 300) = 0.88.
double PsiEc(double aE, double aS) { return std::min(1.0, 1.0 / (1.0 + 2.0 * aE / aS)); }
}  // namespace

double TCustomCalcBetonEC::CalcPsiEcN(const TSchnittkraefte& aSet, double aS, double& aeNx, double& aeNy,
                                      double& aPsiecNx, double& aPsiecNy) const {
  const core::TPoint2D resultant = GetZugResultierende(aSet);
  const core::TPoint2D centroid = GetZugDuebelSchwerpunkt(aSet);
  aeNx = std::fabs(resultant.x - centroid.x);
  aeNy = std::fabs(resultant.y - centroid.y);
  aPsiecNx = PsiEc(aeNx, aS);
  aPsiecNy = PsiEc(aeNy, aS);
  return aPsiecNx * aPsiecNy;
}

double TCustomCalcBetonEC::CalcPsiEcNShear(const TSchnittkraefte& aSet, double aS, double& aEx, double& aEy) const {
  const core::TPoint2D c = GetQuerkraftDuebelSchwerpunkt(aSet);
  double sumVy = 0.0, sumVz = 0.0;
  const core::TPoint2D p = GetQuerkraftSchwerpunkt(aSet, sumVy, sumVz);
  const double vv = sumVy * sumVy + sumVz * sumVz;
  // Without shear there is no line of action: the centroid lies on it.
  core::TPoint2D foot = c;
  if (vv > 0.0) {
    // Projects the centroid onto the line through p along the resultant. With c = (0, 0), p = (30,
    // 0) and shear (1, 1), t = -15 and the foot is (15, -15). Dividing by vv makes the force's
    // magnitude drop out, leaving only its direction.
    const double t = ((c.x - p.x) * sumVy + (c.y - p.y) * sumVz) / vv;
    foot = {p.x + sumVy * t, p.y + sumVz * t};
  }
  aEx = std::fabs(foot.x - c.x);
  aEy = std::fabs(foot.y - c.y);
  return PsiEc(std::sqrt(aEx * aEx + aEy * aEy), aS);
}

double TCustomCalcBetonEC::CalcPsiEcNShear(const TSchnittkraefte& aSet, double aS, double& aEx, double& aEy,
                                           double& aPsiX, double& aPsiY) const {
  // The returned factor is not aPsiX · aPsiY. With both components 15 and aS = 300 it is 1 / (1 +
  // 42.4 / 300) = 0.88, whereas the product of the two would be 0.83.
  const double psi = CalcPsiEcNShear(aSet, aS, aEx, aEy);
  aPsiX = PsiEc(aEx, aS);
  aPsiY = PsiEc(aEy, aS);
  return psi;
}

double TCustomCalcBetonEC::CalcPsiEcV(const TSchnittkraefte& aRow, TCustomNachweisBetonkantenbruch& v,
                                      double aC1) const {
  v.FeV = GetEdgeShearEccentricity(aRow);
  return v.FeV == 0.0 ? 1.0 : 1.0 / (1.0 + 2.0 * v.FeV / (3.0 * aC1));
}

void TCustomCalcBetonEC::CalcAlphaVVsd(const TSchnittkraefte& aRow, TCustomNachweisBetonkantenbruch& v) const {
  double sumVp = 0.0, sumVs = 0.0;
  for (const TSchnittkraft* a : aRow) {
    sumVp += a->FVparRand;
    sumVs += a->FVsenkRand;
  }
  // With two anchors and a positive sum, at most one can have a component of zero or less, so the
  // index is unambiguous.
  if (aRow.Count() == 2 && sumVs > 0.0)
    for (const TSchnittkraft* a : aRow)
      if (a->FVsenkRand <= 0.0) v.FNumberOfAlternatingLoadAnchor = a->FDuebelIndex;
  // The separate case avoids dividing by zero when the shear runs parallel to the edge or is
  // absent. Sums of 3 parallel and 4 perpendicular give 36.9° and an FVsd of 5.
  v.FalphaV = sumVs == 0.0 ? std::numbers::pi / 2.0 : std::atan(std::fabs(sumVp) / sumVs);
  v.FVsd = std::sqrt(sumVp * sumVp + sumVs * sumVs);
}

// ---------------------------------------------------------------- edge failure

void TCustomCalcBetonEC::CalcBetonkantenbruchGeometrie(const TSchnittkraefte& aRow,
                                                       TCustomNachweisBetonkantenbruch& v) {
  const calc::TCalcParameterMember& member = *CalcParameter().FGeometry->FMember;
  const calc::TCalcEdge& edge = *(*member.FEdges)[aRow.FSKType->FEdgeIndex];
  const double length = member.EdgeStart(edge).Distance(member.EdgeEnd(edge));
  v.FMassgebendeDuebelIndizes->Clear();
  for (const TSchnittkraft* a : aRow) v.FMassgebendeDuebelIndizes->Add(a->FDuebelIndex);

  v.Fdnom = GetDnom();
  v.FNachweisGefuehrt = true;

  double c2Left = 0.0, c2Right = 0.0, c1 = 0.0;
  bool narrow = false;
  const double area = Calc_Acv_EdgeFailure(aRow, length, c2Left, c2Right, c1, narrow);
  // Converts mm² to cm², the unit FAcv0 uses in CalcVRkc.
  v.FAcv = area / 100.0;
  v.FIsSchmalesBauteil = narrow;
  v.Fc2 = std::min(c2Left, c2Right);

  // Far from every edge (TR 029 says "greater than"; at the boundary both give the same).
  const double m = std::min({c2Left, c2Right, c1});
  // Both limits must hold: with an FEinschraubtiefe of 60 and Fdnom of 12 they are 600 and 720, so
  // 720 decides. This exit leaves Fc1 and Fc1_ unwritten, so FNachweisGefuehrt has to be checked
  // before either distance is used.
  if (aRow.Count() <= 4 && m >= 10.0 * FEinschraubtiefe && m >= 60.0 * v.Fdnom) {
    v.FNachweisGefuehrt = false;
    v.FEta = 0.0;
    return;
  }
  v.Fc1 = c1;
  // The largest of the three terms counts. With c2 values of 150 and 120, thickness 180 and a
  // spacing of 200, they are 100, 120 and 66.7, so Fc1_ becomes 120.
  if (narrow)
    v.Fc1_ = std::max({std::max(c2Left, c2Right) / 1.5, member.FThickness / 1.5, GetSmax(aRow, c1) / 3.0});
  else
    v.Fc1_ = c1;
}

// Expects FAcv, Fc2 and FalphaV in the record already, from the geometry step and CalcAlphaVVsd.
// CalcVRkc0 must come before the final product, which reads FVrkc0.
void TCustomCalcBetonEC::CalcVRkc(const TSchnittkraefte& aRow, TCustomNachweisBetonkantenbruch& v, double aK1,
                                  double aC1) {
  CalcVRkc0(v, aK1, aC1);
  const double h = CalcParameter().FGeometry->FMember->FThickness;
  // This is 4.5 · c1² expressed in cm²: aC1 = 100 gives 450.
  v.FAcv0 = 0.045 * aC1 * aC1;
  // Reaches 1.0 once Fc2 is at least 1.5 · aC1; with both at 100 it is 0.7 + 0.3 · 100 / 150 =
  // 0.9.
  v.FPsisv = std::min(1.0, 0.7 + 0.3 * v.Fc2 / (1.5 * aC1));
  v.Fh = h;
  // Only members thinner than 1.5 · aC1 gain from this: aC1 = 400 and h = 150 give 2.0.
  v.FPsihv = std::max(1.0, std::sqrt(1.5 * aC1 / h));
  v.FPsiav = GetPsiAlphaV(v.FalphaV);
  v.FPsirev = GetPsiReV();
  v.FPsiecv = CalcPsiEcV(aRow, v, aC1);
  v.FVrkc = v.FVrkc0 * v.FAcv / v.FAcv0 * v.FPsisv * v.FPsihv * v.FPsiav * v.FPsiecv * v.FPsirev;
}

void TCustomCalcBetonEC::CalcVRkc(const TSchnittkraefte& aRow, TCustomNachweisBetonkantenbruch& v, double aK1) {
  CalcVRkc(aRow, v, aK1, v.Fc1_);
}

// ---------------------------------------------------------------- seismic

namespace {
double DeltaReq(const calc::TCalcParameterSeismic& aSeismic, double aUserValue, double aDeltaSeis) {
  // Tested ahead of the switch so that the user-defined flag overrides the ETA and TR 045 values
  // too.
  if (aSeismic.FErdbebenVerfahren == model::TErdbebenVerfahrenType::evtCustom || aSeismic.FIsVerschiebungBenutzerdefiniert)
    return aUserValue;
  switch (aSeismic.FErdbebenVerfahren) {
    case model::TErdbebenVerfahrenType::evtETA:
      return aDeltaSeis;
    case model::TErdbebenVerfahrenType::evtTR045:
      return 3.0;
    default:
      return 0.0;
  }
}
}  // namespace

double TCustomCalcBetonEC::GetDeltaNReq(double aDeltaNSeis) const {
  const calc::TCalcParameterSeismic& seismic = *ParameterBetonEC().FBelastung->FSeismic;
  return DeltaReq(seismic, seismic.FDLSZugkraft, aDeltaNSeis);
}

double TCustomCalcBetonEC::GetDeltaVReq(double aDeltaVSeis) const {
  const calc::TCalcParameterSeismic& seismic = *ParameterBetonEC().FBelastung->FSeismic;
  return DeltaReq(seismic, seismic.FDLSQuerkraft, aDeltaVSeis);
}

}  // namespace engines::tr029
