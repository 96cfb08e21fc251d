#pragma once
// What the verification steps of the ACI 318 library share: the load limit, the unit of the
// basic strengths and the frames that add verifications to the current list.

#include "engines/aci318/calc_aci318.h"
#include "engines/common/calc_shared.h"

#include <stdexcept>

namespace engines::aci318 {

// Loads at or below this are no load.
using common::kLoadLimit;

/// The basic strengths come out of their formulas in N (metric) or lbf: kN in metric.
inline double Newton(bool aMetric) { return aMetric ? 0.001 : 1.0; }

template <class C>
inline C& TCustomCalcACI318::AddVerification(const calc::TNachweisClassInfo& aClass) {
  C* v = dynamic_cast<C*>(FCurNachweisList->AddNew(aClass));
  if (!v) throw std::logic_error("ACI 318: " + aClass.QualifiedName() + " is no verification of this step");
  v->FUnitSystem = Parameter().FUnitSystem;
  return *v;
}

template <class C, class Fill>
inline void TCustomCalcACI318::ForEachGroup(const calc::TSchnittkraefte& aSet, double aSide, const calc::TNachweisClassInfo& aClass,
                                     Fill aFill) {
  calc::TSchnittkraftList groups;
  SplitGroups(aSet, groups, aSide);
  calc::TNachweisList local(std::make_shared<calc::TNachweisComparer>());
  for (const calc::TSchnittkraefte* group : groups) {
    C* v = dynamic_cast<C*>(local.AddNew(aClass));
    if (!v) throw std::logic_error("ACI 318: " + aClass.QualifiedName() + " is no verification of this step");
    v->FUnitSystem = Parameter().FUnitSystem;
    aFill(*group, *v);
    v->FMassgebendeDuebel = group->GetDuebelIndicesAsString();
  }
  AddGoverning(local, aClass);
}

}  // namespace engines::aci318
