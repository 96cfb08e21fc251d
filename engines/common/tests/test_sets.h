#pragma once
// Force sets and rectangular members for the tests of the calculation libraries.

#include "calc/calc_parameter.h"
#include "calc/schnittkraft.h"

#include <memory>
#include <vector>

namespace engines::common::test_support {

/// One anchor's position and forces; numbered from 1 in list order.
struct TAnchor {
  double x = 0.0, y = 0.0, N = 0.0, Vy = 0.0, Vz = 0.0;
  double c = 0.0;   // edge distance
  double p1 = 0.0;  // position along the edge
  double vsenk = 0.0;
  bool slotted = false;
  double vpar = 0.0;  // shear along the edge
};

inline std::unique_ptr<calc::TSchnittkraefte> Set(const std::vector<TAnchor>& aAnchors) {
  auto set = std::make_unique<calc::TSchnittkraefte>(true);
  int index = 0;
  for (const TAnchor& a : aAnchors) {
    auto s = std::make_unique<calc::TSchnittkraft>();
    s->Fx = a.x;
    s->Fy = a.y;
    s->FN = a.N;
    s->FVyiVy = a.Vy;
    s->FVziVz = a.Vz;
    s->FAbstandRand = a.c;
    s->FAbstandP1 = a.p1;
    s->FVsenkRand = a.vsenk;
    s->FVparRand = a.vpar;
    s->FIsSlottedHoleVertical = a.slotted;
    s->FDuebelIndex = ++index;
    set->Add(std::move(s));
  }
  return set;
}

/// The member outline x0..x1 × y0..y1, counter-clockwise from the bottom left corner; its
/// sides bottom, right, top, left are edges (finite) or not as asked.
inline void SetRectMember(calc::TCalcParameterMember& m, double x0, double y0, double x1, double y1, bool aBottom,
                          bool aRight, bool aTop, bool aLeft) {
  m.FPoints->Clear();
  m.FEdges->Clear();
  m.FPoints->NewPoint(x0, y0);
  m.FPoints->NewPoint(x1, y0);
  m.FPoints->NewPoint(x1, y1);
  m.FPoints->NewPoint(x0, y1);
  m.FEdges->New(0, 1, !aBottom);
  m.FEdges->New(1, 2, !aRight);
  m.FEdges->New(2, 3, !aTop);
  m.FEdges->New(3, 0, !aLeft);
}

}  // namespace engines::common::test_support
