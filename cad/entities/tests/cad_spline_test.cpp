// The spline: the cubic through fit points (checked on the B-spline itself, not on the
// flattened points), the construction from fit points, lazy evaluation, hit tests, snapping,
// Assign, XML, and a hatch edge.
#include "cad/entities/cad_spline.h"
#include "cad/entities/cad_hatch.h"
#include "cad/entities/tests/test_entity.h"
#include "cad/geometry/cad_nurbs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

using testing::ExpectPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

constexpr double kAux = 1e-5;

class SplineTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TSpline_* Add(std::uint8_t aFlag = 0, const TPoint3D& P3 = {}, const TPoint3D& P4 = {}) {
    return List.AddSpline(1, 1.0, 0, core::UnitZ3D, P3, P4, aFlag, 3);
  }
  // The cubic layout for the fit points with chord-length parameters: knots 0 0 0 0 u1 ..
  // uL uL uL uL, cp_0 = p_0, cp_L+2 = p_L, then calcDeBoor.
  TSpline_* Interpolating(const core::TPointList& p, const TPoint3D& P3 = {}, const TPoint3D& P4 = {}) {
    TSpline_* s = Add(0, P3, P4);
    const std::size_t L = p.size() - 1;
    core::TDoubleArray knots(4, 0.0);
    double u = 0.0;
    for (std::size_t k = 1; k <= L; ++k) {
      u += p[k].Distance(p[k - 1]);
      knots.push_back(u);
    }
    for (int i = 0; i < 3; ++i) knots.push_back(u);
    core::TPointList4D cp(L + 3, {0, 0, 0, 1});
    cp.front() = {p[0].x, p[0].y, p[0].z, 1};
    cp.back() = {p[L].x, p[L].y, p[L].z, 1};
    s->hardSetFitPoints(p);
    s->hardSetControlPoints(cp);
    s->hardSetKnotValue(knots);
    s->calcDeBoor();
    return s;
  }
  // The B-spline of the spline's control points and knots at u.
  static TPoint3D CurveAt(const TSpline_& s, double u) {
    geometry::TNurbs nurbs;
    nurbs.SetOrdnung(4);
    nurbs.ControlPoints().GetFromPointList(s.ControlPoints());
    nurbs.Knots().GetFromDoubleArray(s.KnotValue());
    return nurbs.CurvePoint(u);
  }
  static TFangContextInfo Context() {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 4;
    return c;
  }
  static bool HasNaN(const core::TPointList& aPoints) {
    for (const TPoint3D& p : aPoints)
      if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) return true;
    return false;
  }
};

TEST_F(SplineTest, CubicThroughThreeFitPoints) {
  // Chords |(1,2)| = |(2,1)| = sqrt 5: knots 0 0 0 0 u1 u2 u2 u2 u2 with u1 = sqrt 5, u2 = 2 sqrt 5.
  const core::TPointList p = {{0, 0, 0}, {1, 2, 0}, {3, 3, 0}};
  TSpline_* s = Interpolating(p);
  const double u1 = std::sqrt(5.0);
  const double u2 = 2.0 * u1;
  // Zero tangents: cp_1 = cp_0 and cp_3 = cp_4, so the first derivative 3 (cp_1 - cp_0) /
  // (t_4 - t_1) vanishes at the start and 3 (cp_4 - cp_3) / (t_8 - t_5) at the end.
  const core::TPointList4D& cp = s->ControlPoints();
  ExpectPoint({cp[1].x, cp[1].y, cp[1].z}, p[0]);
  ExpectPoint({cp[3].x, cp[3].y, cp[3].z}, p[2]);
  ExpectPoint(CurveAt(*s, 0.0), p[0]);
  ExpectPoint(CurveAt(*s, u1), p[1]);
  ExpectPoint(CurveAt(*s, u2 - 1e-9), p[2], 1e-6);
  EXPECT_FALSE(s->GetSplinePoints().empty());
  ExpectPoint(s->GetSplinePoints().front(), p[0]);
  ExpectPoint(s->GetSplinePoints().back(), p[2]);
}

TEST_F(SplineTest, EndTangents) {
  // P3 = P4 = (1, 0, 0): cp_1 = p_0 + (delta_0 / 3) P3 gives C'(0) = P3; cp_3 = p_2 +
  // (delta_1 / 3) P4 gives C'(u2) = -P4. Difference quotients over h = 1e-6.
  const core::TPointList p = {{0, 0, 0}, {1, 2, 0}, {3, 3, 0}};
  TSpline_* s = Interpolating(p, {1, 0, 0}, {1, 0, 0});
  const double h = 1e-6;
  const double u2 = 2.0 * std::sqrt(5.0);
  ExpectPoint((CurveAt(*s, h) - CurveAt(*s, 0.0)).Scale(1.0 / h), {1, 0, 0}, 1e-4);
  ExpectPoint((CurveAt(*s, u2 - h) - CurveAt(*s, u2 - 2 * h)).Scale(1.0 / h), {-1, 0, 0}, 1e-4);
}

TEST_F(SplineTest, FiveFitPointsAreAllOnTheCurve) {
  const core::TPointList p = {{0, 0, 0}, {2, 1, 0}, {4, 0, 1}, {5, 3, 0}, {8, 2, 2}};
  TSpline_* s = Interpolating(p);
  double u = 0.0;
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    ExpectPoint(CurveAt(*s, u), p[k], 1e-9);
    u += p[k + 1].Distance(p[k]);
  }
  ExpectPoint(CurveAt(*s, u - 1e-9), p.back(), 1e-6);
}

TEST_F(SplineTest, OpenConstructionFromFitPoints) {
  TSpline_* s = Add();
  const core::TPointList F = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  s->SetFitPoints(F);
  // Fit list F_0, the auxiliary points 1e-5 from F_1 towards F_0 and from F_2 towards the
  // first auxiliary point, then F_2.
  const core::TPointList& T = s->FitPoints();
  ASSERT_EQ(T.size(), 4u);
  ExpectPoint(T[0], F[0]);
  ExpectPoint(T[1], {10 - kAux, 0, 0}, 1e-12);
  const TPoint3D a1{10 - kAux, 0, 0};
  ExpectPoint(T[2], F[2] + (a1 - F[2]).Normalize().Scale(kAux), 1e-12);
  ExpectPoint(T[3], F[2]);
  // Knots: four zeros, the chord sums up to the last auxiliary point, four one beyond.
  const core::TDoubleArray& K = s->KnotValue();
  ASSERT_EQ(K.size(), 10u);
  const double chord = T[1].Distance(T[0]) + T[2].Distance(T[1]);
  EXPECT_NEAR(K[5], chord, 1e-12);
  for (std::size_t k = 6; k < 10; ++k) EXPECT_NEAR(K[k], chord + 1.0, 1e-12);
  EXPECT_EQ(s->ControlPoints().size(), 6u);
  ExpectPoint(s->GetSplinePoints().front(), F[0]);
  ExpectPoint(s->GetSplinePoints().back(), F[2]);
  // Further fit points with control points there are evaluated with the stored lists.
  const core::TPointList4D before = s->ControlPoints();
  s->SetFitPoints(T);
  EXPECT_EQ(s->ControlPoints().size(), before.size());
}

TEST_F(SplineTest, ClosedConstructionAndFlagThree) {
  const core::TPointList F = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  TSpline_* closed = Add(TSpline_::kClosed);
  closed->SetFitPoints(F);
  const core::TPointList& T = closed->FitPoints();
  const std::size_t m = T.size();
  ExpectPoint(T.back(), F[0]);
  const core::TPoint4D& last = closed->ControlPoints().back();
  ExpectPoint({last.x, last.y, last.z}, F[0]);
  const core::TDoubleArray& K = closed->KnotValue();
  EXPECT_NEAR(K[m + 2] - K[m + 1], T[m - 1].Distance(T[m - 2]), 1e-12);
  EXPECT_EQ(K[m + 5], K[m + 2]);
  // Flag 3: built open, hit-tested closed (the closing segment from (0, 10) to (0, 0)).
  TSpline_* three = Add(3);
  three->SetFitPoints(F);
  ExpectPoint(three->FitPoints().back(), F[3]);
  EXPECT_TRUE(three->IsTouchRect3D(Context(), {-1, 6}, {1, 4}));
  TSpline_* open = Add();
  open->SetFitPoints(F);
  EXPECT_FALSE(open->IsTouchRect3D(Context(), {-1, 6}, {1, 4}));
  EXPECT_TRUE(three->Is_Point_Inside_Object3D({5, 5}, Context()));
  EXPECT_FALSE(open->Is_Point_Inside_Object3D({5, 5}, Context()));
}

TEST_F(SplineTest, CoincidentFitPointsAreLeftOut) {
  TSpline_* s = Add();
  s->SetFitPoints({{0, 0, 0}, {0, 0, 0}, {1, 1, 0}});
  EXPECT_FALSE(s->GetSplinePoints().empty());
  EXPECT_FALSE(HasNaN(s->GetSplinePoints()));
  EXPECT_FALSE(HasNaN(s->FitPoints()));
  ExpectPoint(s->GetSplinePoints().back(), {1, 1, 0});
  // One point left is no curve.
  TSpline_* one = Add();
  one->SetFitPoints({{2, 2, 0}, {2, 2, 1e-12}});
  EXPECT_TRUE(one->GetSplinePoints().empty());
  TPoint3D max = core::MinPoint3D, min = core::MaxPoint3D;
  EXPECT_FALSE(one->Max_Min_Extents(max, min));
}

TEST_F(SplineTest, WrittenPointsAndOneOrTwoControlPoints) {
  TSpline_* s = Add();
  s->SetSplinePoints({{1, 1, 0}, {2, 2, 0}});
  EXPECT_TRUE(s->GetSplinePoints().empty());
  s->SetControlPoints({{0, 0, 0, 1}, {1, 0, 0, 1}});
  EXPECT_TRUE(s->GetSplinePoints().empty());
  EXPECT_FALSE(s->IsTouchRect3D(Context(), {-100, 100}, {100, -100}));
  EXPECT_TRUE(s->IsInsideRect3D(Context(), {-1, 1}, {1, -1}));
}

TEST_F(SplineTest, SnapOffersOnlyExistingControlPoints) {
  Doc.Globals->SetOSMode(3);
  TSpline_* s = Add();
  s->SetFitPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  // One control point by the hard setter: the points stay, the end snap has one candidate.
  s->hardSetControlPoints({{20, 0, 0, 1}});
  TFangResult r;
  s->ClosestVertex({19, 0}, Context(), r);
  EXPECT_EQ(r.Entity, s);
  EXPECT_EQ(r.OsModeFlag, 1);
  ExpectPoint(r.closest_vertex, {20, 0, 0});
  s->hardSetControlPoints({});
  TFangResult none;
  s->ClosestVertex({0, 0}, Context(), none);
  EXPECT_EQ(none.EntityList.size(), 1u);
}

TEST_F(SplineTest, MoveAssignAndDestruction) {
  TSpline_* s = Add(0, {1, 0, 0}, {0, 1, 0});
  s->SetFitPoints({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}});
  s->Move_({0, 0, 3});
  ExpectPoint(s->GetSplinePoints().front(), {0, 0, 3});
  ExpectPoint(s->FitPoints().back(), {20, 0, 3});
  TSpline_* copy = Add();
  copy->Assign(*s);
  EXPECT_EQ(copy->GetSplinePoints(), s->GetSplinePoints());
  ExpectPoint(copy->P4(), {0, 1, 0});
  // A dying spline announces nothing.
  int notices = 0;
  {
    auto alone = std::make_unique<TSpline_>(1, 1.0, true, core::UnitZ3D, TPoint3D{}, TPoint3D{}, 3, 0, 0, 0, 0,
                                            nullptr);
    alone->SetFitPoints({{0, 0, 0}, {1, 0, 0}});
    alone->SetOnChange([&](TGLPersistent*) { ++notices; });
    alone->SetOnDataChange([&](TGLPersistent*) { ++notices; });
  }
  EXPECT_EQ(notices, 0);
}

TEST_F(SplineTest, DrawnAsOneStripThroughThePoints) {
  TSpline_* s = Add();
  s->SetFitPoints({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}});
  TRecording rec;
  s->Render(rec.rci, {});
  const auto drawn = rec.Primitives();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Mode, static_cast<GLenum>(GL_LINE_STRIP));
  EXPECT_EQ(drawn[0].Vertices.size(), s->GetSplinePoints().size());
}

TEST_F(SplineTest, XmlKeepsTheGeometry) {
  TSpline_* s = Add(TSpline_::kClosed, {1, 0, 0}, {0, -1, 0});
  s->SetFitPoints({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {5, -5, 1}});
  s->SetFitTolerance(0.25);
  pugi::xml_document doc;
  ASSERT_TRUE(s->SaveToXML(doc, "s"));
  TSpline_* loaded = Add();
  ASSERT_TRUE(loaded->LoadFromXML(doc.first_child()));
  EXPECT_EQ(loaded->FitPoints(), s->FitPoints());
  EXPECT_EQ(loaded->ControlPoints().size(), s->ControlPoints().size());
  EXPECT_EQ(loaded->KnotValue(), s->KnotValue());
  EXPECT_EQ(loaded->SplineFlag(), TSpline_::kClosed);
  EXPECT_EQ(loaded->FitTolerance(), 0.25);
  ExpectPoint(loaded->P4(), {0, -1, 0});
  EXPECT_EQ(loaded->GetSplinePoints(), s->GetSplinePoints());
  // An element as older files have it: the base values only, no geometry.
  pugi::xml_document old;
  pugi::xml_node entity = old.append_copy(doc.first_child());
  for (const char* name : {"FControlPoints", "FFitPoints", "FKnotValue"})
    entity.remove_child(entity.find_child_by_attribute("name", name));
  TSpline_* bare = Add();
  ASSERT_TRUE(bare->LoadFromXML(entity));
  EXPECT_TRUE(bare->GetSplinePoints().empty());
  // Knots that do not fit the control points fail the load instead of reading past them.
  pugi::xml_document bad;
  pugi::xml_node broken = bad.append_copy(doc.first_child());
  pugi::xml_node knots = broken.find_child_by_attribute("name", "FKnotValue");
  knots.remove_child(knots.first_child());
  EXPECT_FALSE(Add()->LoadFromXML(broken));
}

TEST_F(SplineTest, HatchWithASplineEdge) {
  THatch_* h = List.AddHatch(1, 1.0, 0, core::UnitZ3D, "", 0.0, {}, 1);
  TCAD_EntityList* path = h->AddPath(THatch_::kExternalPath);
  path->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {-60, -40, 0}, {60, -40, 0});
  TSpline_* edge = path->AddSpline(1, 1.0, 0, core::UnitZ3D, {}, {}, 0, 3);
  edge->SetFitPoints({{60, -40, 0}, {0, 50, 0}, {-60, -40, 0}});
  h->NotifyChange(h);
  ASSERT_EQ(h->PointListArray().size(), 1u);
  EXPECT_EQ(h->PointListArray()[0].size(), 2 + edge->GetSplinePoints().size());
}

}  // namespace
}  // namespace cad::entities
