// The intersection primitives under snap and hatch, and the spline-fitting solver.

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/intersections.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace cad::geometry;

// The centres are about 6.02 apart, between 5 - 4 = 1 and 5 + 4 = 9, so the circles cross in two
// points and the full calculation runs.
void BM_IntersectCircles(benchmark::State& state) {
  TPoint3DList list;
  for (auto _ : state) {
    // Emptied each time, so the list does not grow with the iteration count.
    list.Clear();
    benchmark::DoNotOptimize(IntersectCircles({0, 0, 0}, {0, 0, 1}, {6, 0.5, 0}, {0, 0, 1}, 5, 4, list));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntersectCircles);

void BM_ClosestPointsLines3D(benchmark::State& state) {
  TPoint3D pt;
  Extended s;
  Extended t;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ClosestPointsLines3D({0, 0, 0}, {1, 0.2, 0.1}, {0.5, -1, 0.05}, {0.4, 1, 0}, pt, s, t, true, 1e-10L));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClosestPointsLines3D);

// The line runs from x = -20 to 20 and passes right through a polygon of radius 10.
void BM_IntersectLinePolygon100(benchmark::State& state) {
  TPointList polygon;
  for (int i = 0; i < 100; ++i) {
    // i stops at 99, so the first corner is not repeated at the end.
    const double a = 2 * std::numbers::pi * i / 100;
    polygon.emplace_back(10 * std::cos(a), 10 * std::sin(a), 0);
  }
  TPoint3DList list;
  for (auto _ : state) benchmark::DoNotOptimize(IntersectLinePolygon({-20, 0.3, 0}, {20, 0.7, 0}, polygon, list, true));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntersectLinePolygon100);

// Has the tridiagonal shape that spline fitting produces, with a dominant diagonal of 4 beside
// ones.
void BM_DreieckSolveWithPivotTridiagonal200(benchmark::State& state) {
  constexpr int n = 200;
  TMatrix system(n, n);
  TMatrix rhs(1, n);
  for (int i = 1; i <= n; ++i) {
    system.setvalues(i, i, 4);
    system.setvalues(i - 1, i, 1);
    system.setvalues(i + 1, i, 1);
    rhs.setvalues(1, i, i);
  }
  TMatrix work(0, 0);
  TMatrix solution(1, n);
  for (auto _ : state) {
    // Restored before each solve so that every iteration works on the same system; the copy is
    // part of the measured time.
    work.CopyFromMatrix(system);
    work.DreieckSolve_WithPivot(rhs, solution);
    benchmark::DoNotOptimize(solution.getvalues(1, 1));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DreieckSolveWithPivotTridiagonal200);

}  // namespace
