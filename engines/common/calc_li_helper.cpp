#include "engines/common/calc_li_helper.h"

#include "calc/anchor_calc_utils.h"
#include "engines/common/calc_shared.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engines::common {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;

namespace {

bool At(const TSchnittkraft& s, double d) { return InRow(s.FAbstandRand, d); }
bool AtOrNearer(const TSchnittkraft& s, double d) { return s.FAbstandRand <= d + kRowTolerance; }

// A negative perpendicular load becomes 0; the parallel loads keep one sense only.
void FilterParallel(TSchnittkraft& s, bool aPositive) {
  if (s.FVsenkRand < 0.0) s.FVsenkRand = 0.0;
  if (aPositive ? s.FVparRand < 0.0 : s.FVparRand >= 0.0) s.FVparRand = 0.0;
}

template <class Pred>
double SumVpar(const TSchnittkraefte& aSet, Pred aPred) {
  double sum = 0.0;
  for (const TSchnittkraft* s : aSet)
    if (aPred(*s)) sum += s->FVparRand;
  return sum;
}

// A row of filtered copies of the anchors of aSet that aPred selects.
template <class Pred>
std::unique_ptr<TSchnittkraefte> Row(const TSchnittkraefte& aSet, Pred aPred, bool aPositive) {
  auto row = std::make_unique<TSchnittkraefte>(true);
  row->FSKType->Assign(*aSet.FSKType);
  for (const TSchnittkraft* s : aSet) {
    if (!aPred(*s)) continue;
    auto copy = std::make_unique<TSchnittkraft>();
    copy->Assign(*s);
    FilterParallel(*copy, aPositive);
    row->Add(std::move(copy));
  }
  return row;
}

}  // namespace

void SplitEdgeRows(const TSchnittkraefte& aShear, const calc::TCustomCalcParameter& aParameter,
                   calc::TSchnittkraftList& aRows) {
  const std::vector<double> distances = DistinctEdgeDistances(aShear);
  if (distances.empty()) return;
  const double d0 = distances.front();

  const calc::TCalcParameterAnchorGroup& group = *aParameter.FGeometry->FAnchorGroup;
  const bool gap = group.FRingspalt;
  const bool nearOnly = aShear.FSKType->FForRandnahOnly;

  // Annular gap: a row per distance of the anchors that carry the full shear (all anchors at
  // that distance when none does), until a row without a slotted hole vertical to the edge.
  if (gap) {
    const int before = aRows.Count();
    for (double d : distances) {
      bool plainRow = false;
      for (int i = before; i < aRows.Count() && !plainRow; ++i)
        plainRow = std::none_of(aRows[i]->begin(), aRows[i]->end(),
                                [](const TSchnittkraft* s) { return s->FIsSlottedHoleVertical; });
      if (plainRow) break;
      const auto full = [d](const TSchnittkraft& s) { return At(s, d) && s.FVollTragfaehig; };
      auto row = Row(aShear, full, SumVpar(aShear, full) >= 0.0);
      if (row->IsEmpty()) {
        const auto at = [d](const TSchnittkraft& s) { return At(s, d); };
        row = Row(aShear, at, SumVpar(aShear, at) >= 0.0);
      }
      aRows.Add(std::move(row));
    }
  }

  // Main pass: a row per distance of every anchor at that distance or nearer the edge.
  if (gap && calc::TAnchorCalcUtils::IsStandardConfigurationEdge(*group.FPoints)) return;
  const auto atD0 = [d0](const TSchnittkraft& s) { return At(s, d0); };
  for (double d : distances) {
    const auto nearer = [d](const TSchnittkraft& s) { return AtOrNearer(s, d); };
    double sum = 0.0;
    if (d == d0 && gap && !nearOnly) {
      const auto at = [d](const TSchnittkraft& s) { return At(s, d); };
      if (std::count_if(aShear.begin(), aShear.end(), [&](const TSchnittkraft* s) { return at(*s); }) < 3) continue;
      sum = SumVpar(aShear, at);
    } else {
      if (nearOnly) continue;
      sum = SumVpar(aShear, nearer);
    }
    if (sum == 0.0) sum = SumVpar(aShear, atD0);
    aRows.Add(Row(aShear, nearer, sum >= 0.0));
  }
}

}  // namespace engines::common
