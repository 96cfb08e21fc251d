/*
 * Reads anchor forces, installation data and section sizes without keeping state; results go back
 * by value or into the caller's list. The ascending edge distances found here are what
 * SplitEdgeRows and SplitRowsByEdgeDistance build their rows from.
 */
#include "engines/common/calc_shared.h"

#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/custom_duebel.h"

#include <algorithm>
#include <numbers>

namespace engines::common {

std::vector<double> DistinctEdgeDistances(const calc::TSchnittkraefte& aSet) {
  std::vector<double> distances;
  // Each distance is tested against the kept ones only, so set order matters: 50.0, 50.08, 50.15
  // gives 50.0 and 50.15.
  for (const calc::TSchnittkraft* s : aSet)
    if (std::none_of(distances.begin(), distances.end(), [s](double d) { return InRow(s->FAbstandRand, d); }))
      distances.push_back(s->FAbstandRand);
  std::sort(distances.begin(), distances.end());
  return distances;
}

bool IsWaterFilled(const calc::TCalcParameterBetonEC& aParameter) {
  return aParameter.FInst->FBohrlochType == model::TBohrlochType::bltWassergefuellt;
}

TInstallationEntry GetInstallationEntry(const model::TCustomDuebel& aDuebel, const calc::TCalcParameterBetonEC& aParameter) {
  const auto& list = aDuebel.Bohrverfahren_Reinigungstyp();
  if (!list || list->Count() == 0) return {};
  return {true, list->GetItemByBohrverfahrenReinigungstyp(aParameter.FInst->FDrillingKind, aParameter.FInst->FReinigungsType)};
}

void AddVollTragendeDuebel(const calc::TSchnittkraefte& aEdge, calc::TIndexList& aList) {
  for (const calc::TSchnittkraft* s : aEdge)
    if (s->FVollTragfaehig && !aList.Contains(s->FDuebelIndex)) aList.Add(s->FDuebelIndex);
}

// For d = 10 mm and fu = 800 N/mm², Wel is 98.17 mm³ and the result about 94248 N·mm.
double M0Rks(double aD, double aFu) { return 1.2 * std::numbers::pi * aD * aD * aD / 32.0 * aFu; }

}  // namespace engines::common
