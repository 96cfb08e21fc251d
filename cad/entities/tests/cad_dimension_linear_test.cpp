// The linear dimension: its arrangement, the placement tables cell by cell, the offset, and
// the regenerated block in the four places it differs from the aligned kind.
#include "cad/entities/cad_dimension_linear.h"

#include "cad/entities/cad_face.h"
#include "cad/entities/tests/dimension_test_support.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TCAD_DimStyle;
using testing::BlockEntities;
using testing::BlockText;
using testing::ExpectNearPoint;
using testing::HasBlockLine;
using testing::TStandardDocument;
using testing::WorkedStyle;

// --- arrangement ---------------------------------------------------------------------------

class LinearDimensionTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TCAD_DimStyle& Style = Doc.Globals->Dimstyle();
  void SetUp() override { WorkedStyle(Style); }
  TDimensionLinear_* Dim(const TPoint3D& aP2 = {0, 0, 0}, const TPoint3D& aP3 = {100, 30, 0},
                         const TPoint3D& aLine = {100, 50, 0}) {
    return List.AddDimensionLinear(aLine, aP2, aP3);
  }
};

TEST_F(LinearDimensionTest, ArrangementRows) {
  // Both points below y = 50: horizontal, A = (100 - 100 + 0, 50), value |100 - 0|.
  TDimensionLinear_* h = Dim();
  EXPECT_TRUE(h->IsHorizontal());
  EXPECT_EQ(h->EndA(), TPoint3D(0, 50, 0));
  EXPECT_EQ(h->LineDefPoint(), TPoint3D(100, 50, 0));
  EXPECT_DOUBLE_EQ(h->DimensionValue(), 100.0);
  EXPECT_DOUBLE_EQ(h->DimesionSpacing(), 100.0);
  // y = 10 lies between 0 and 30: vertical, A = (120, 10 - 30 + 0), value |30 - 0|.
  TDimensionLinear_* v = Dim({0, 0, 0}, {100, 30, 0}, {120, 10, 0});
  EXPECT_FALSE(v->IsHorizontal());
  EXPECT_EQ(v->EndA(), TPoint3D(120, -20, 0));
  EXPECT_DOUBLE_EQ(v->DimensionValue(), 30.0);
  // Within 1e-8 of the line's y counts as on it: vertical.
  EXPECT_FALSE(Dim({0, 50 - 1e-9, 0}, {100, 30, 0}, {100, 50, 0})->IsHorizontal());
  // Equal points: along X, value 0.
  TDimensionLinear_* z = Dim({5, 5, 0}, {5, 5, 0}, {5, 9, 0});
  EXPECT_DOUBLE_EQ(z->DimensionValue(), 0.0);
  EXPECT_EQ(z->EndA(), TPoint3D(5, 9, 0));
}

// --- the placement tables ------------------------------------------------------------------

// One geometry per arrangement, V = 100, |dx| = 100, |dy| = 40, T = 10; the style DIMGAP 0.5,
// DIMASZ 2.5, DIMTXT 2.5, DIMSCALE 1, full heads (Space 5). Then
//   h = DIMTXT/2 + G = 1.75, h0 = DIMTXT/2 - 2G = 0.25,
//   M = (G + DIMASZ) + T/2 = 8, M2 = (2G + DIMASZ) + T/2 = 8.5,
//   K (heads inside) = G + DIMASZ = 3, K (heads outside, full) = 2 DIMASZ + G = 5.5.
struct TPlacementRow {
  int Just, Tad;
  bool TextOutside, ArrowsOutside, AlongX, Beyond;
  const char* Where;  // "below", "above", "left", "right" or ""
  double Expected;
  double V = 100.0;
};

double Place(const TPlacementRow& r, double aGap = 0.5, int aTmove = 0, bool aFirstTick = false,
             bool* aBreak = nullptr, double aTextAngle = 0.0) {
  TCAD_DimStyle s("P", nullptr);
  WorkedStyle(s);
  s.SetDIMGAP(aGap);
  s.SetDIMJUST(r.Just);
  s.SetDIMTAD(r.Tad);
  s.SetDIMTMOVE(aTmove);
  TLinearArrangement at;
  at.V = r.V;
  at.Dx = 100.0;
  at.Dy = 40.0;
  at.AlongX = r.AlongX;
  at.TestHorizontal = r.AlongX;
  at.Beyond = r.Beyond;
  const std::string where = r.Where;
  at.BelowBoth = where == "below";
  at.AboveBoth = where == "above";
  at.LeftOfBoth = where == "left";
  at.RightOfBoth = where == "right";
  at.P2BelowP3 = !r.Beyond;
  bool breakLine = false;
  const TArrowSpace arrows{aFirstTick ? 2.5 : 5.0, aFirstTick, false};
  const double x = LinearTextPosAlongLine(s, breakLine, {r.ArrowsOutside, r.TextOutside}, arrows, at, 10.0,
                                          aTextAngle);
  if (aBreak) *aBreak = breakLine;
  return x;
}

TEST(LinearPlacement, BesideOrBetweenTheExtensionLines) {
  const TPlacementRow rows[] = {
      // DIMJUST 0, text inside: |dx|/2 horizontal, -|dy|/2 vertical.
      {0, 1, false, false, true, false, "", 50.0},
      {0, 0, false, false, false, true, "", -20.0},
      // DIMJUST 1 / 2 beside an extension line (DIMTAD 1, and 0 or 2 when not short).
      {1, 1, false, false, true, false, "", 92.0},    // V - M
      {1, 1, false, false, true, true, "", 8.0},      // M
      {1, 0, false, false, false, false, "", -8.0},   // -M
      {1, 2, false, false, false, true, "", -92.0},   // M - V
      {2, 1, false, false, true, false, "", 8.0},     // M
      {2, 0, false, false, true, true, "", 92.0},     // V - M
      {2, 1, false, false, false, false, "", -92.0},  // M - V
      {2, 1, false, false, false, true, "", -8.0},    // -M
      {2, 2, false, false, false, false, "", -91.5},  // M2 - V
      {2, 2, false, false, false, true, "", -8.5},    // -M2
      // Short (V = 10 < T + Space + 2G = 16).
      {1, 0, false, false, true, false, "", 5.0, 10.0},   // V/2
      {2, 0, false, false, false, true, "", 5.0, 10.0},   // V/2
      {1, 2, false, false, true, false, "", -0.5, 10.0},  // T - V - G
      {1, 2, false, false, true, true, "", 5.0, 10.0},    // V/2
      {2, 2, false, false, true, false, "", -7.5, 10.0},  // V/2 - T - 5G
      {2, 2, false, false, true, true, "", 5.0, 10.0},    // V/2
      // Text outside: -(K + T/2) beyond the second end, V + K + T/2 beyond the first.
      {0, 1, true, false, true, false, "", -8.0},
      {2, 0, true, false, false, true, "", -8.0},
      {1, 1, true, false, true, false, "", 108.0},
      // The open cell (DIMJUST 1, DIMTAD 0, heads outside): V + K + T/2 as the others,
      // not T/2 - |8G + 2 DIMASZ| = -4.
      {1, 0, true, true, true, false, "", 110.5},
  };
  for (const TPlacementRow& r : rows)
    EXPECT_NEAR(Place(r), r.Expected, 1e-12) << r.Just << "/" << r.Tad << " out " << r.TextOutside << " x "
                                             << r.AlongX << " beyond " << r.Beyond << " V " << r.V;
  // One full head (the second): half a head towards the tick, 50 + 1.25.
  EXPECT_NEAR(Place({0, 1, false, false, true, false, "", 0}, 0.5, 0, true), 51.25, 1e-12);
  // A moved text stays at the middle: |dy|/2 with the line's point left of both, else |dx|/2.
  EXPECT_NEAR(Place({1, 0, true, false, true, false, "left", 0}, 0.5, 1), 20.0, 1e-12);
  EXPECT_NEAR(Place({2, 1, true, false, true, false, "", 0}, 0.5, 1), 50.0, 1e-12);
  // DIMTAD 3 and DIMJUST 5 place nothing.
  EXPECT_EQ(Place({1, 3, false, false, true, false, "", 0}), 0.0);
  EXPECT_EQ(Place({5, 1, false, false, true, false, "", 0}), 0.0);
}

TEST(LinearPlacement, BesideAnExtensionLineWithDimtad0And1) {
  // h = 1.75, h0 = 0.25, G = 0.5, V = 100; columns DIMJUST 3 first, 3 beyond, 4 first, 4 beyond.
  struct Row {
    int Tad;
    bool Outside, AlongX;
    std::array<double, 4> X;
  } rows[] = {
      {1, false, true, {101.75, 1.75, 1.75, 101.75}},     // V + h, h, h, V + h
      {1, false, false, {1.75, -98.25, -98.25, 1.75}},    // h, h - V, h - V, h
      {1, true, true, {101.75, 98.95, 98.95, 101.75}},    // V + h, V - 0.6h, V - 0.6h, V + h
      {1, true, false, {101.75, 98.95, 98.95, 101.75}},
      {0, false, true, {100.75, 0.75, -0.75, 99.25}},     // V + h0 + G, h0 + G, 2G - h, V - h + 2G
      {0, false, false, {-0.75, -99.25, -100.75, -0.75}},  // -h0 - G, h0 - V + G, 2G - h - V, 2G - h
      {0, true, true, {100.0, -97.5, -0.75, 99.25}},      // V, h - V + 1.5G, 2G - h, V - h + 2G
      {0, true, false, {100.0, -97.5, -0.75, 99.25}},
  };
  for (const Row& r : rows)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(Place({c < 2 ? 3 : 4, r.Tad, r.Outside, false, r.AlongX, c % 2 == 1, "", 0}), r.X[c], 1e-9)
          << r.Tad << " out " << r.Outside << " x " << r.AlongX << " cell " << c;
  // The two exceptions (DIMTAD 1, outside, DIMJUST 4, P2 before P3):
  //   vertical, line left of both: V - 0.2 (V - 0.6h) = 100 - 0.2 * 98.95 = 80.21;
  //   horizontal, P3 below P2, line above both: V - 0.8 (V - 0.6h) = 100 - 79.16 = 20.84.
  EXPECT_NEAR(Place({4, 1, true, false, false, false, "left", 0}), 80.21, 1e-9);
  TCAD_DimStyle s("P", nullptr);
  WorkedStyle(s);
  s.SetDIMGAP(0.5);
  s.SetDIMJUST(4);
  TLinearArrangement at{100.0, 100.0, 40.0, true, false, true, false, true, false, false, true, false};
  bool breakLine = false;
  EXPECT_NEAR(LinearTextPosAlongLine(s, breakLine, {false, true}, {5.0, false, false}, at, 10.0, 0.0), 20.84, 1e-9);
  // h0 falls back to h for a negative gap: h = 1.25 + 2 * 0.5 = 2.25, h0 + G = 2.25 - 0.5.
  EXPECT_NEAR(Place({3, 0, false, false, true, true, "", 0}, -0.5), 1.75, 1e-12);
  // A turned text: 0, and the line breaks.
  bool broken = false;
  EXPECT_EQ(Place({3, 1, false, false, true, false, "", 0}, 0.5, 0, false, &broken, 0.3), 0.0);
  EXPECT_TRUE(broken);
}

TEST(LinearPlacement, BesideAnExtensionLineWithDimtad2) {
  // h = 1.75, G = 0.5, V = 100; first and beyond.
  struct Row {
    bool Outside;
    int Just;
    bool AlongX;
    const char* Where;
    double First, Beyond;
  } rows[] = {
      {false, 3, true, "below", 98.25, -1.75},   // V - h, -h
      {false, 3, true, "above", 101.75, 1.75},   // V + h, h
      {false, 3, false, "right", -1.75, -101.75},  // -h, -h - V
      {false, 3, false, "left", 0.0, -98.25},    // 0, h - V
      {false, 4, true, "above", 0.0, 101.75},    // 0, V + h
      {false, 4, true, "below", -1.75, 98.25},   // -h, V - h
      {false, 4, false, "right", -101.75, -1.75},  // -h - V, -h
      {false, 4, false, "", -98.25, 1.75},       // h - V, h
      {true, 3, true, "below", 98.25, -1.75},    // V - h, -h
      {true, 3, true, "", 101.75, 0.0},          // V + h, 0
      {true, 3, false, "left", 101.75, 1.75},    // V + h, h
      {true, 3, false, "right", 98.25, 96.0},    // V - h, V - 2h - G
      {true, 4, true, "above", 1.75, 4.0},       // h, 2h + G
      {true, 4, true, "below", -2.0, 1.25},      // -h - 0.5G, h - G
      {true, 4, false, "right", -1.75, 98.25},   // -h, V - h
      {true, 4, false, "left", 100.0, 101.75},   // V, V + h
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(Place({r.Just, 2, r.Outside, false, r.AlongX, false, r.Where, 0}), r.First, 1e-9)
        << r.Just << " out " << r.Outside << " x " << r.AlongX << " " << r.Where;
    EXPECT_NEAR(Place({r.Just, 2, r.Outside, false, r.AlongX, true, r.Where, 0}), r.Beyond, 1e-9)
        << r.Just << " out " << r.Outside << " x " << r.AlongX << " " << r.Where;
  }
  // In the last row equal y coordinates count as beyond.
  TCAD_DimStyle s("P", nullptr);
  WorkedStyle(s);
  s.SetDIMGAP(0.5);
  s.SetDIMJUST(4);
  s.SetDIMTAD(2);
  TLinearArrangement at;
  at.V = 100.0;
  at.AlongX = false;
  bool breakLine = false;
  EXPECT_NEAR(LinearTextPosAlongLine(s, breakLine, {false, true}, {5.0, false, false}, at, 10.0, 0.0), 101.75, 1e-9);
}

TEST(LinearPlacement, AcrossTheLine) {
  TCAD_DimStyle s("P", nullptr);
  WorkedStyle(s);  // gap 0.625, text 2.5
  struct Row {
    int Just, Tad;
    bool AlongX;
    double Y;
  } rows[] = {
      {3, 1, false, -3.125},  // -(g + t)
      {4, 1, true, 3.125},    // g + t
      {3, 0, true, 5.0},      // 4g + t
      {0, 1, true, 2.5},      // 2g + t/2
      {1, 2, false, 2.5},
      {2, 0, true, 0.0},
      {0, 3, true, 0.0},
  };
  for (const Row& r : rows) {
    s.SetDIMJUST(r.Just);
    s.SetDIMTAD(r.Tad);
    bool breakLine = false;
    EXPECT_DOUBLE_EQ(LinearTextOffset(s, breakLine, r.AlongX, 0.0), r.Y) << r.Just << "/" << r.Tad;
    EXPECT_FALSE(breakLine);
  }
  bool breakLine = false;
  EXPECT_EQ(LinearTextOffset(s, breakLine, true, 0.2), 0.0);
  EXPECT_TRUE(breakLine);
}

// --- the regenerated block -----------------------------------------------------------------

TEST_F(LinearDimensionTest, Dimjust1TextSitsMFromA) {
  Style.SetDIMJUST(1);
  TDimensionLinear_* d = Dim();
  d->RebuildBlock();
  // x = V - M from B = (100, 50) back along +X: M = (0.625 + 2.5) + T/2 from A = (0, 50);
  // raised by 2 * 0.625 + 2.5 / 2 = 2.5 along e = +Y.
  const double T = testing::BlockTextWidth(*d), M = 3.125 + T / 2.0;
  ExpectNearPoint(BlockText(*d).P1(), {M, 52.5, 0});
  ExpectNearPoint(d->TextMidPoint(), {M, 52.5, 0});
  EXPECT_EQ(BlockText(*d).TextStr(), "100");
}

TEST_F(LinearDimensionTest, P2BeyondP3InvertsTheHeadSide) {
  // P2 = (100, 0) beyond P3 = (0, 0): u stays +X, A = (100, 20), B = (0, 20). The fit puts
  // the heads inside; inverted with u they still point outwards from between the lines.
  TDimensionLinear_* d = Dim({100, 0, 0}, {0, 0, 0}, {0, 20, 0});
  d->RebuildBlock();
  EXPECT_EQ(d->EndA(), TPoint3D(100, 20, 0));
  std::vector<TSolid_*> heads = BlockEntities<TSolid_>(*d);
  ASSERT_EQ(heads.size(), 2u);
  ExpectNearPoint(heads[0]->PolyPoints()[0], {100, 20, 0});
  ExpectNearPoint(heads[0]->PolyPoints()[2], {97.5, 20 + 2.5 / 6, 0});
  ExpectNearPoint(heads[1]->PolyPoints()[0], {0, 20, 0});
  ExpectNearPoint(heads[1]->PolyPoints()[2], {2.5, 20 + 2.5 / 6, 0});
  EXPECT_TRUE(HasBlockLine(*d, {97.5, 20, 0}, {2.5, 20, 0}));
  // The middle text measured from A: 100 - |dx|/2 = 50, raised by 2.5.
  ExpectNearPoint(BlockText(*d).P1(), {50, 22.5, 0});
}

TEST_F(LinearDimensionTest, Dimtad0VerticalTakesTheTextHeight) {
  Style.SetDIMTAD(0);
  TDimensionLinear_* v = Dim({0, 0, 0}, {100, 30, 0}, {120, 10, 0});
  v->RebuildBlock();
  // The frame's extent along Y is the text's height plus the two gaps, not its width.
  const double H = testing::BlockTextHeight(*v), T = testing::BlockTextWidth(*v);
  ASSERT_GT(std::fabs(T - H), 0.5);
  EXPECT_NEAR(v->GetTextFrameWidth(), H + 1.25, 1e-9);
  // Horizontal: the width.
  TDimensionLinear_* h = Dim();
  h->RebuildBlock();
  EXPECT_NEAR(h->GetTextFrameWidth(), testing::BlockTextWidth(*h) + 1.25, 1e-9);
}

TEST_F(LinearDimensionTest, Bit128KeepsThePlacedText) {
  TDimensionLinear_* d = Dim();
  d->SetDimensionType(128);
  d->SetTextMidPoint({30, 70, 0});
  d->RebuildBlock();
  // Raised by the offset 2.5 along e = +Y; the stored point stays.
  ExpectNearPoint(BlockText(*d).P1(), {30, 72.5, 0});
  EXPECT_EQ(d->TextMidPoint(), TPoint3D(30, 70, 0));
  d->RebuildBlock();
  ExpectNearPoint(BlockText(*d).P1(), {30, 72.5, 0});
}

TEST_F(LinearDimensionTest, FinalExtensionsTakeDimexo) {
  Style.SetDIMDLE(2.0);
  TDimensionLinear_* d = Dim();
  d->RebuildBlock();
  EXPECT_TRUE(HasBlockLine(*d, {100, 50, 0}, {100.625, 50, 0}));
  EXPECT_TRUE(HasBlockLine(*d, {0, 50, 0}, {-0.625, 50, 0}));
  // The aligned kind with the same style draws them DIMDLE = 2 long.
  TDimensionAligned_* a = List.AddDimensionAligned({100, 20, 0}, {0, 0, 0}, {100, 0, 0});
  a->RebuildBlock();
  EXPECT_TRUE(HasBlockLine(*a, {100, 20, 0}, {102, 20, 0}));
}

TEST_F(LinearDimensionTest, Dimjust3And4PiecesAlongTheExtensionLine) {
  Style.SetDIMCLRE(3);
  Style.SetDIMCLRD(5);
  // DIMTAD 1: offset g + t = 3.125; the piece from DIMEXE = 1.25 to T/2 + 3.125 along e = +Y.
  Style.SetDIMJUST(3);
  TDimensionLinear_* d3 = Dim();
  d3->RebuildBlock();
  const double T3 = testing::BlockTextWidth(*d3);
  EXPECT_TRUE(HasBlockLine(*d3, {0, 51.25, 0}, {0, 50 + T3 / 2 + 3.125, 0}, 1e-9, 3));
  Style.SetDIMJUST(4);
  TDimensionLinear_* d4 = Dim();
  d4->RebuildBlock();
  const double T4 = testing::BlockTextWidth(*d4);
  EXPECT_TRUE(HasBlockLine(*d4, {100, 51.25, 0}, {100, 50 + T4 / 2 + 3.125, 0}, 1e-9, 5));
  // The dimension line between the heads' bases.
  EXPECT_TRUE(HasBlockLine(*d4, {2.5, 50, 0}, {97.5, 50, 0}, 1e-9, 5));
}

TEST_F(LinearDimensionTest, ALineTheFrameDoesNotCrossStaysWhole) {
  // DIMTAD 2 asks for a break but lifts the text by 2.5, above the frame's half height 1.875:
  // the line crosses no pair of frame edges and is drawn unbroken between the heads' bases.
  Style.SetDIMTAD(2);
  TDimensionLinear_* d = Dim();
  d->RebuildBlock();
  EXPECT_TRUE(HasBlockLine(*d, {2.5, 50, 0}, {97.5, 50, 0}));
  // On the line (DIMTAD 0) it breaks at the frame.
  Style.SetDIMTAD(0);
  TDimensionLinear_* b = Dim();
  b->RebuildBlock();
  EXPECT_FALSE(HasBlockLine(*b, {2.5, 50, 0}, {97.5, 50, 0}));
  const double T = testing::BlockTextWidth(*b);
  EXPECT_TRUE(HasBlockLine(*b, {2.5, 50, 0}, {50 - T / 2 - 0.625, 50, 0}, 1e-6));
}

TEST_F(LinearDimensionTest, AMovedTextGetsNoLeader) {
  // V = 6 < T + 5 + 1.25 holds neither text nor heads (DIMATFIT 0): both outside. DIMTMOVE 1
  // keeps the text at the middle, |dx|/2 = 3 back from B = (6, 50), raised by 2.5; only the
  // heads' tails and the two extension lines are drawn.
  Style.SetDIMTMOVE(1);
  TDimensionLinear_* d = Dim({0, 0, 0}, {6, 30, 0}, {6, 50, 0});
  d->RebuildBlock();
  ExpectNearPoint(BlockText(*d).P1(), {3, 52.5, 0});
  EXPECT_EQ(testing::BlockLines(*d).size(), 4u);
  EXPECT_TRUE(HasBlockLine(*d, {-2.5, 50, 0}, {-5, 50, 0}));
  EXPECT_TRUE(HasBlockLine(*d, {8.5, 50, 0}, {11, 50, 0}));
}

TEST_F(LinearDimensionTest, ExtentsWithoutBlockEntitiesCoverADefaultFrame) {
  TDimensionLinear_* d = Dim({10, 10, 0}, {110, 40, 0}, {110, 60, 0});
  d->RebuildExtents();
  // A frame for width 1 around the origin: +-(0.5 + 0.625) by +-(1.25 + 0.625), pushed out by
  // DIMTXT = 2.5 on every side.
  ExpectNearPoint(d->MinExtent(), {-3.625, -4.375, 0});
  ExpectNearPoint(d->MaxExtent(), {110, 60, 0});
  EXPECT_EQ(d->TextFramePoints().Count(), 0);
}

TEST_F(LinearDimensionTest, FactoryCopyAndXml) {
  TCAD_Entity* e = List.NewItem(27);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClassName(), "TDimensionLinear_");
  EXPECT_EQ(e->SortOrder(), 92);
  TDimensionLinear_* d = Dim();
  EXPECT_EQ(d->EntityKind(), 27);
  EXPECT_EQ(d->AngleLines(), 0.0);
  d->SetAngleLines(0.5);
  auto* copy = dynamic_cast<TDimensionLinear_*>(List.CopyItem(*d));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->AngleLines(), 0.5);
  EXPECT_EQ(copy->P3(), d->P3());
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "L"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  auto* r = dynamic_cast<TDimensionLinear_*>(back.GetItem(back.Count() - 1));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AngleLines(), 0.5);
  EXPECT_EQ(r->LineDefPoint(), d->LineDefPoint());
  r->RebuildBlock();
  EXPECT_EQ(BlockText(*r).TextStr(), "100");
}

TEST_F(LinearDimensionTest, DrawsOnTheRecorder) {
  TDimensionLinear_* d = Dim();
  testing::TRecording rec;
  d->Render(rec.rci, {});
  EXPECT_FALSE(d->Dirty());
  bool extension = false;
  for (const auto& r : rec.Primitives())
    for (const TPoint3D& v : r.Vertices)
      if (core::SamePoint3D(v, {0, 0.625, 0}, 1e-6)) extension = true;
  EXPECT_TRUE(extension);  // the extension line from P2 up to A
}

}  // namespace
}  // namespace cad::entities
