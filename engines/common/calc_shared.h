#pragma once
// The limits and small rules every design library applies the same way: when a load counts,
// which edge distances form one row, the installation entry of the product's drilling and
// cleaning list, the fully bearing anchors of an edge and the plastic bending resistance of a
// round steel section. One definition each, so the libraries cannot drift apart.

#include "calc/calc_parameter_beton_ec.h"
#include "calc/index_list.h"
#include "calc/schnittkraft.h"

#include <cmath>
#include <vector>

namespace model {
class TCustomDuebel;
class TBohrverfahren_Reinigungstyp;
}  // namespace model

namespace engines::common {

/// A load counts only beyond this (kN, or lbf in imperial ACI 318 calculations).
inline constexpr double kLoadLimit = 1e-6;
/// Edge distances this close form one row (mm).
inline constexpr double kRowTolerance = 0.1;

/// The edge distance aDistance belongs to the row at aRow.
inline bool InRow(double aDistance, double aRow) { return std::fabs(aDistance - aRow) <= kRowTolerance; }

/// The distinct edge distances of aSet, ascending; values within kRowTolerance are one, the
/// first met standing for them. Empty for an empty set.
std::vector<double> DistinctEdgeDistances(const calc::TSchnittkraefte& aSet);

/// The borehole is filled with water (the water-filled factors apply where the product has them).
bool IsWaterFilled(const calc::TCalcParameterBetonEC& aParameter);

/// The product's drilling and cleaning entry for the installation. HasList false: the product
/// keeps no such list and its own fields apply. HasList true and no Entry: the list lacks the
/// installation's combination, so the factors it would give are missing.
struct TInstallationEntry {
  bool HasList = false;
  const model::TBohrverfahren_Reinigungstyp* Entry = nullptr;
};
TInstallationEntry GetInstallationEntry(const model::TCustomDuebel& aDuebel, const calc::TCalcParameterBetonEC& aParameter);

/// Appends the number of every anchor of aEdge that carries the full shear towards its edge,
/// each number once.
void AddVollTragendeDuebel(const calc::TSchnittkraefte& aEdge, calc::TIndexList& aList);

/// M0Rk,s = 1.2 · Wel · fu with Wel = π·d³/32, in the unit of fu · d³ (N·mm from mm and N/mm²,
/// lbf·in from in and psi).
double M0Rks(double aD, double aFu);

}  // namespace engines::common
