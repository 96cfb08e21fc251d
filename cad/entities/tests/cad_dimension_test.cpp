// Dimensions: the text, head-room, fit, text-position and split-point decisions as tables; the
// aligned dimension's regenerated block entity by entity; its drawing on the recording GL door;
// block ownership, XML and the style-in-use question.
#include "cad/entities/cad_dimension.h"

#include "cad/document/cad_objects.h"
#include "cad/document/cad_tables.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/tests/dimension_test_support.h"
#include "cad/entities/tests/test_entity.h"
#include "core/format/number_format.h"

#include <gtest/gtest.h>

#include <numbers>

namespace cad::entities {
namespace {

using document::TCAD_DimStyle;
using testing::ExpectNearPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;
using testing::WorkedStyle;

TCAD_DimStyle Worked() {
  TCAD_DimStyle s("W", nullptr);
  WorkedStyle(s);
  return s;
}

// --- text --------------------------------------------------------------------------------------

TEST(DimensionText, RoundsHalvesAwayFromZeroAndPlacesThePattern) {
  struct Row {
    int Dec;
    std::string Post, Override;
    double Value;
    std::string Expected;
  } rows[] = {
      {0, "", "", 2.5, "3"},
      {0, "", "", -2.5, "-3"},
      {2, "", "", 12.0, "12"},  // no decimals, no separator
      {2, "", "", 12.345, "12.35"},
      {-1, "", "", 12.5, "13"},    // negative places count as none
      {400, "", "", 0.0, "0"},     // more places than a double has: the value unrounded
      {400, "", "", 0.1, "0.1"},
      {2, "a<>b", "", 12.0, "a 12 b"},
      {2, "mm", "", 12.0, "12mm"},
      {2, "<><>", "", 12.0, " 12 <>"},  // only the first "<>" counts
      {2, "mm", "L=<> cm", 12.0, "L=12 cm"},  // the override's "<>" takes the value without DIMPOST
      {2, "mm", "fixed", 12.0, "fixed"},
  };
  for (const Row& r : rows) {
    TCAD_DimStyle s = Worked();
    s.SetDIMDEC(static_cast<std::int16_t>(r.Dec));
    s.SetDIMPOST(r.Post);
    EXPECT_EQ(DimensionText(s, r.Override, r.Value), r.Expected) << r.Value << " " << r.Post << " " << r.Override;
  }
  EXPECT_EQ(DimensionText(Worked(), "", 45.0, "°"), "45°");
}

TEST(DimensionText, UsesTheApplicationsDecimalSeparator) {
  const core::TFormatSettings saved = core::GetFormatSettings();
  core::SetFormatSettings({u',', u'.'});
  const std::string text = DimensionText(Worked(), "", 12.345);
  core::SetFormatSettings(saved);
  EXPECT_EQ(text, "12,35");
}

// --- fit -----------------------------------------------------------------------------------

TEST(DimensionFit, CaseTable) {
  // T = 10, A = 5, G = 2 * 0.625 = 1.25: T + A + G = 16.25, T + G = 11.25, A + G = 6.25,
  // min(T, A) + G = 6.25.
  struct Row {
    int Tix, Tad, AtFit;
    double Room;
    TDimFit Expected;
    bool Break;
  } rows[] = {
      {0, 1, 0, 16.25, {false, false}, false},  // the sum fits at equality
      {0, 1, 0, 16.0, {true, true}, false},
      {0, 1, -1, 16.0, {true, true}, false},
      {0, 1, 1, 12.0, {true, false}, false},
      {0, 1, 1, 11.0, {true, true}, false},
      {0, 1, 2, 12.0, {false, true}, false},
      {0, 1, 2, 6.0, {true, true}, false},
      {0, 1, 3, 12.0, {true, false}, false},  // T + G fits: the arrows go
      {0, 1, 3, 8.0, {false, true}, false},   // only min(T, A) + G fits: the text goes
      {0, 1, 3, 6.0, {true, true}, false},
      {0, 1, 4, 1.0, {false, false}, false},
      {0, 0, 3, 100.0, {false, false}, true},  // text on the line: broken
      {0, 2, 3, 100.0, {false, false}, true},
      {1, 0, 0, 12.0, {true, false}, true},
      {1, 0, 0, 20.0, {false, false}, true},
      {1, 1, 0, 12.0, {false, false}, false},  // with the text above only T + G counts
      {1, 1, 0, 11.0, {true, false}, false},
      {1, 2, 0, 11.0, {true, false}, false},
  };
  for (const Row& r : rows) {
    TCAD_DimStyle s = Worked();
    s.SetDIMTIX(static_cast<std::int16_t>(r.Tix));
    s.SetDIMTAD(static_cast<std::int16_t>(r.Tad));
    s.SetDIMATFIT(static_cast<std::int16_t>(r.AtFit));
    bool brk = false;
    EXPECT_EQ(DimCheckFit(s, brk, r.Room, 10.0, 5.0), r.Expected) << r.Tix << r.Tad << r.AtFit << " " << r.Room;
    EXPECT_EQ(brk, r.Break) << r.Tix << r.Tad << r.AtFit << " " << r.Room;
  }
}

TEST(DimensionFit, TextBetweenTheExtensionLinesNeverGoesOutside) {
  TCAD_DimStyle s = Worked();
  s.SetDIMTIX(1);
  for (int atfit = -1; atfit <= 5; ++atfit)
    for (int tad = 0; tad <= 2; ++tad)
      for (double room : {0.0, 3.0, 7.0, 12.0, 100.0}) {
        s.SetDIMATFIT(static_cast<std::int16_t>(atfit));
        s.SetDIMTAD(static_cast<std::int16_t>(tad));
        bool brk = false;
        EXPECT_FALSE(DimCheckFit(s, brk, room, 10.0, 5.0).TextOutside);
      }
}

// --- text position -------------------------------------------------------------------------

TEST(DimensionTextPosition, AlongTheLine) {
  // Room 100, T 10, heads 2.5 each (Space 5), gap 0.625; h = 1.25 + 0.625 = 1.875.
  // K inside = |0.625 + 2.5| = 3.125; outside, both ticks |0.625|, else |5 + 0.625| = 5.625.
  const TArrowSpace full{5.0, false, false}, ticks{5.0, true, true};
  const TArrowSpace firstFull{2.5, false, true}, secondFull{2.5, true, false};
  const TDimFit in{}, textOut{false, true}, bothOut{true, true};
  struct Row {
    int Just;
    TDimFit Fit;
    TArrowSpace Arrows;
    double Room, TextAngle, Expected;
    bool Break;
  } rows[] = {
      {0, in, full, 100, 0, 50.0, false},
      {0, in, firstFull, 100, 0, 48.75, false},   // half a head away from the full first end
      {0, in, secondFull, 100, 0, 51.25, false},
      {0, textOut, full, 100, 0, -8.125, false},  // -(3.125 + 5)
      {0, bothOut, ticks, 100, 0, -5.625, false},  // -(0.625 + 5)
      {0, bothOut, full, 100, 0, -10.625, false},  // -(5.625 + 5)
      {1, in, full, 100, 0, 91.875, false},        // 100 - (5 + 3.125)
      {1, in, full, 16.0, 0, 8.0, false},          // 16 < 10 + 5 + 1.25: centred
      {1, textOut, full, 100, 0, 108.125, false},
      {2, in, full, 100, 0, 8.125, false},
      {2, in, full, 16.0, 0, 8.0, false},
      {2, textOut, full, 100, 0, -8.125, false},
      {3, in, full, 100, 0, 101.875, false},
      {3, textOut, full, 100, 0, 101.875, false},
      {3, in, full, 100, 0.5, 0.0, true},
      {4, in, full, 100, 0, 1.875, false},
      {5, in, full, 100, 0, 0.0, false},
  };
  const TCAD_DimStyle base = Worked();
  for (const Row& r : rows) {
    TCAD_DimStyle s("W", nullptr);
    s.assign(base);
    s.SetDIMJUST(static_cast<std::int16_t>(r.Just));
    bool brk = false;
    EXPECT_NEAR(DimTextPosAlongLine(s, brk, r.Fit, r.Arrows, r.Room, 10.0, r.TextAngle), r.Expected, 1e-12)
        << r.Just << " " << r.Room;
    EXPECT_EQ(brk, r.Break) << r.Just;
  }
}

TEST(DimensionTextPosition, AcrossTheLine) {
  struct Row {
    int Tad;
    double Tvp, Gap, Angle, TextAngle;
    int Just;
    double Expected;
    bool Break;
  } rows[] = {
      {1, 0, 0.625, 0, 0, 0, 1.875, false},
      {1, 0, 0.625, 180, 0, 0, -1.875, false},
      {1, 0, 0.625, 90, 0, 0, -1.875, false},  // 90 and 270 count as reading backwards
      {1, 0, 0.625, 270, 0, 0, -1.875, false},
      {1, 0, 0.625, 271, 0, 0, 1.875, false},
      {1, 0, -1.0, 0, 0, 0, 3.25, false},  // a frame: 1.25 + 2 * 1
      {0, 0, 0.625, 0, 0, 0, 0.0, true},
      {0, 1, 0.625, 0, 0, 0, 2.5, false},   // DIMTVP * DIMTXT
      {2, 0.5, 0.625, 0, 0, 0, 1.25, true},
      {1, 0, 0.625, 0, 0.3, 0, 0.0, true},  // a turned text sits on the line
      {0, 0, 0.625, 0, 0.3, 3, 0.0, false},  // along an extension line nothing else counts
  };
  for (const Row& r : rows) {
    TCAD_DimStyle s = Worked();
    s.SetDIMTAD(static_cast<std::int16_t>(r.Tad));
    s.SetDIMTVP(r.Tvp);
    s.SetDIMGAP(r.Gap);
    s.SetDIMJUST(static_cast<std::int16_t>(r.Just));
    bool brk = false;
    EXPECT_NEAR(DimTextOffset(s, brk, r.Angle, r.TextAngle), r.Expected, 1e-12) << r.Tad << " " << r.Angle;
    EXPECT_EQ(brk, r.Break) << r.Tad << " " << r.Tvp << " " << r.TextAngle;
  }
}

TEST(DimensionSplitPoints, FrameEdgesTheLineCrosses) {
  // A frame around (50, 20), 12 wide and 4 high, corners in the rebuild's order.
  core::TPoint3DList frame;
  for (const TPoint3D& p : {TPoint3D{44, 22, 0}, TPoint3D{44, 18, 0}, TPoint3D{56, 18, 0}, TPoint3D{56, 22, 0}})
    frame.Add(p);
  struct Row {
    TPoint3D S1, S2, Near;
    bool Found;
    TPoint3D G1, G2;
  } rows[] = {
      {{0, 20, 0}, {100, 20, 0}, {0, 20, 0}, true, {44, 20, 0}, {56, 20, 0}},     // left and right edges
      {{0, 20, 0}, {100, 20, 0}, {100, 20, 0}, true, {56, 20, 0}, {44, 20, 0}},   // G1 nearer the given end
      {{50, 0, 0}, {50, 40, 0}, {50, 0, 0}, true, {50, 18, 0}, {50, 22, 0}},      // top and bottom
      {{0, 30, 0}, {100, 30, 0}, {0, 30, 0}, false, {}, {}},                      // passes above
      {{0, 20, 0}, {50, 20, 0}, {0, 20, 0}, false, {}, {}},                       // ends inside
  };
  for (const Row& r : rows) {
    TPoint3D g1{-1, -1, -1}, g2{-1, -1, -1};
    ASSERT_EQ(DimSplitPoints(frame, r.S1, r.S2, r.Near, g1, g2), r.Found) << r.S1.y << " " << r.S2.x;
    if (!r.Found) {
      ExpectNearPoint(g1, {-1, -1, -1});
      continue;
    }
    ExpectNearPoint(g1, r.G1);
    ExpectNearPoint(g2, r.G2);
  }
}

// --- the aligned dimension -----------------------------------------------------------------

class DimensionTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TCAD_DimStyle& Style = Doc.Globals->Dimstyle();
  void SetUp() override { WorkedStyle(Style); }

  TDimensionAligned_* Dim(const TPoint3D& aP2 = {0, 0, 0}, const TPoint3D& aP3 = {100, 0, 0},
                          const TPoint3D& aLine = {100, 20, 0}) {
    return List.AddDimensionAligned(aLine, aP2, aP3);
  }
  static TCAD_EntityList& Content(TDimension_& d) { return d.Block()->EntityList(); }
  template <class T>
  static std::vector<T*> All(TDimension_& d) {
    return testing::BlockEntities<T>(d);
  }
  static std::vector<std::pair<TPoint3D, TPoint3D>> Lines(TDimension_& d) { return testing::BlockLines(d); }
  static bool HasLine(TDimension_& d, const TPoint3D& a, const TPoint3D& b, double tol = 1e-9) {
    return testing::HasBlockLine(d, a, b, tol);
  }
  static TMText_& TextOf(TDimension_& d) { return testing::BlockText(d); }
  // The text width the rebuild worked with: the first line as measured, times 1.25.
  static double TextWidth(TDimension_& d) { return testing::BlockTextWidth(d); }
};

TEST_F(DimensionTest, WorkedExampleBlockContent) {
  TDimensionAligned_* d = Dim();
  EXPECT_EQ(d->P2(), TPoint3D(0, 0, 0));
  EXPECT_EQ(d->P3(), TPoint3D(100, 0, 0));
  EXPECT_TRUE(d->Dirty());
  d->RebuildBlock();
  EXPECT_FALSE(d->Dirty());
  EXPECT_EQ(d->Block()->BlockName(), "D1");
  // h = (2.5 / 2 + 0.625) * 1 = 1.875 above the line at y = 20.
  TMText_& text = TextOf(*d);
  EXPECT_EQ(text.TextStr(), "100");
  ExpectNearPoint(text.P1(), {50, 21.875, 0});
  ExpectNearPoint(d->TextMidPoint(), {50, 21.875, 0});
  EXPECT_EQ(text.Flag71(), 5);
  EXPECT_DOUBLE_EQ(text.TextHeight(), 2.5);
  // One line between the heads' bases (2.5 each), two extension lines from 0.625 above the
  // points to 1.25 beyond the line.
  EXPECT_EQ(Lines(*d).size(), 3u);
  EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {97.5, 20, 0}));
  EXPECT_TRUE(HasLine(*d, {100, 0.625, 0}, {100, 21.25, 0}));
  EXPECT_TRUE(HasLine(*d, {0, 0.625, 0}, {0, 21.25, 0}));
  // The head at A: tip at A, base centre A + 2.5 along the line, half width 2.5 / 6.
  std::vector<TSolid_*> heads = All<TSolid_>(*d);
  ASSERT_EQ(heads.size(), 2u);
  const auto& a = heads[0]->PolyPoints();
  ExpectNearPoint(a[0], {0, 20, 0});
  ExpectNearPoint(a[1], {0, 20, 0});
  ExpectNearPoint(a[2], {2.5, 20 + 2.5 / 6, 0});
  ExpectNearPoint(a[3], {2.5, 20 - 2.5 / 6, 0});
  ExpectNearPoint(heads[1]->PolyPoints()[2], {97.5, 20 + 2.5 / 6, 0});
  std::vector<TPoint_*> points = All<TPoint_>(*d);
  ASSERT_EQ(points.size(), 2u);
  ExpectNearPoint(points[0]->P1(), {0, 0, 0});
  ExpectNearPoint(points[1]->P1(), {100, 0, 0});
  // The frame (not drawn: DIMGAP > 0) sits around the text: T/2 + 0.625 by 1.25 + 0.625.
  const double T = TextWidth(*d);
  EXPECT_GT(T, 2.0);
  ASSERT_EQ(d->TextFramePoints().Count(), 4);
  ExpectNearPoint(d->TextFramePoints()[0], {50 - T / 2 - 0.625, 21.875 + 1.875, 0});
  ExpectNearPoint(d->TextFramePoints()[2], {50 + T / 2 + 0.625, 21.875 - 1.875, 0});
  EXPECT_NEAR(d->GetTextFrameWidth(), T + 1.25, 1e-9);
}

TEST_F(DimensionTest, ReversedPointsKeepTheTextReadableBelowTheLine) {
  // u = -X (180 degrees): the text reads along +X, the offset is negated, e still +Y.
  TDimensionAligned_* d = Dim({100, 0, 0}, {0, 0, 0}, {0, 20, 0});
  d->RebuildBlock();
  TMText_& text = TextOf(*d);
  ExpectNearPoint(text.P1(), {50, 18.125, 0});
  EXPECT_NEAR(text.Angle(), 0.0, 1e-9);
  ExpectNearPoint(text.Align_pt(), {1, 0, 0});
  EXPECT_TRUE(HasLine(*d, {97.5, 20, 0}, {2.5, 20, 0}));
}

TEST_F(DimensionTest, TextOnTheLineBreaksItAtTheFrame) {
  Style.SetDIMTAD(0);
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  const double T = TextWidth(*d), g = T / 2 + 0.625;
  ExpectNearPoint(TextOf(*d).P1(), {50, 20, 0});
  EXPECT_EQ(Lines(*d).size(), 4u);
  EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {50 - g, 20, 0}));
  EXPECT_TRUE(HasLine(*d, {50 + g, 20, 0}, {97.5, 20, 0}));
}

TEST_F(DimensionTest, TextMovedOffTheLineLeavesItWhole) {
  // DIMTAD 0 asks for a break, DIMTVP 1 lifts the text 2.5 while the frame is 1.875 high
  // each side: the line meets no frame edge pair and is drawn unbroken.
  Style.SetDIMTAD(0);
  Style.SetDIMTVP(1.0);
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  ExpectNearPoint(TextOf(*d).P1(), {50, 22.5, 0});
  EXPECT_EQ(Lines(*d).size(), 3u);
  EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {97.5, 20, 0}));
}

TEST_F(DimensionTest, FirstSuppressionFlagDropsTheExtensionLineThroughP3) {
  Style.SetDIMSE1(1);
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  EXPECT_FALSE(HasLine(*d, {100, 0.625, 0}, {100, 21.25, 0}));
  EXPECT_TRUE(HasLine(*d, {0, 0.625, 0}, {0, 21.25, 0}));
}

TEST_F(DimensionTest, NegativeGapDrawsTheFrameThatAlsoBreaksTheLine) {
  Style.SetDIMGAP(-1.0);
  Style.SetDIMTAD(0);
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  // Frame half sizes T/2 + 1 and 1.25 + 1 around (50, 20).
  const double T = TextWidth(*d), hw = T / 2 + 1, hh = 2.25;
  EXPECT_TRUE(HasLine(*d, {50 - hw, 20 + hh, 0}, {50 - hw, 20 - hh, 0}));
  EXPECT_TRUE(HasLine(*d, {50 - hw, 20 - hh, 0}, {50 + hw, 20 - hh, 0}));
  EXPECT_TRUE(HasLine(*d, {50 + hw, 20 - hh, 0}, {50 + hw, 20 + hh, 0}));
  EXPECT_TRUE(HasLine(*d, {50 + hw, 20 + hh, 0}, {50 - hw, 20 + hh, 0}));
  EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {50 - hw, 20, 0}));
  EXPECT_TRUE(HasLine(*d, {50 + hw, 20, 0}, {97.5, 20, 0}));
  EXPECT_EQ(Lines(*d).size(), 2u + 2u + 4u);
}

TEST_F(DimensionTest, EndExtensionsAreUnscaledWhileTickStubsUseTheScaledLength) {
  // Ticks, DIMSCALE 10, DIMDLE 2: text 25 high and heads 25 long crowd the 100 of room, so
  // text and ticks go outside (DIMATFIT 0). The end extensions are 2 long; the leader on the
  // text's side starts DLE = 20 beyond B.
  Style.SetDIMSCALE(10.0);
  Style.SetDIMDLE(2.0);
  Style.SetDIMTSZ(1.0);
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  const double T = TextWidth(*d);
  ASSERT_GT(T + 50 + 12.5, 100.0);
  EXPECT_TRUE(HasLine(*d, {100, 20, 0}, {102, 20, 0}));
  EXPECT_TRUE(HasLine(*d, {0, 20, 0}, {-2, 20, 0}));
  // Both ticks: K = |0.625| * 10; the leader runs to the far end of the text.
  EXPECT_TRUE(HasLine(*d, {120, 20, 0}, {100 + 6.25 + T, 20, 0}));
  // The ticks: t = (e + u) * 1 * 10 / 2.
  EXPECT_TRUE(HasLine(*d, {105, 25, 0}, {95, 15, 0}));
  EXPECT_TRUE(HasLine(*d, {5, 25, 0}, {-5, 15, 0}));
}

TEST_F(DimensionTest, HeadsOutsideDrawTheInnerLineOnlyWhenAsked) {
  // A fixed text; room T + G + 1 keeps the text inside and sends the heads out (DIMATFIT 1).
  TDimensionAligned_* probe = Dim();
  probe->SetText("ABC");
  probe->RebuildBlock();
  const double R = TextWidth(*probe) + 1.25 + 1.0;
  Style.SetDIMATFIT(1);
  for (int tofl : {0, 1}) {
    Style.SetDIMTOFL(static_cast<std::int16_t>(tofl));
    TDimensionAligned_* d = Dim({0, 0, 0}, {R, 0, 0}, {R, 20, 0});
    d->SetText("ABC");
    d->RebuildBlock();
    EXPECT_TRUE(HasLine(*d, {-2.5, 20, 0}, {-5, 20, 0})) << tofl;
    EXPECT_TRUE(HasLine(*d, {R + 2.5, 20, 0}, {R + 5, 20, 0})) << tofl;
    EXPECT_EQ(HasLine(*d, {0, 20, 0}, {R, 20, 0}), tofl == 1);
    // The heads point inwards from outside: the solid at A has its base at A - 2.5.
    ExpectNearPoint(All<TSolid_>(*d).at(0)->PolyPoints()[2], {-2.5, 20 + 2.5 / 6, 0});
  }
}

TEST_F(DimensionTest, TextBeyondTheSecondExtensionLineGetsALeader) {
  // DIMATFIT 2 with room A + G + 1 = 7.25: the text goes beyond B, the heads stay inside.
  Style.SetDIMATFIT(2);
  const double R = 7.25;
  TDimensionAligned_* d = Dim({0, 0, 0}, {R, 0, 0}, {R, 20, 0});
  d->SetText("ABC");
  d->RebuildBlock();
  const double T = TextWidth(*d);
  ASSERT_GT(T + 5 + 1.25, R);
  // x = -(3.125 + T/2): the text spans B + 3.125 .. B + 3.125 + T; the leader ends
  // T + (2 * 0.625 + 2.5) beyond B, 0.625 beyond the text.
  ExpectNearPoint(TextOf(*d).P1(), {R + 3.125 + T / 2, 21.875, 0});
  EXPECT_TRUE(HasLine(*d, {R, 20, 0}, {R + T + 3.75, 20, 0}));
  EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {R - 2.5, 20, 0}));
}

TEST_F(DimensionTest, BrokenLeaderStopsAtTheFrameEdgeFacingTheDimension) {
  // Text on the line (DIMTAD 0) beyond an extension line, heads inside (DIMATFIT 2, room
  // 7.25). The frame reaches 0.625 beyond the text: its edge facing the dimension lies
  // K - 0.625 = 2.5 beyond the end, on either side.
  Style.SetDIMATFIT(2);
  Style.SetDIMTAD(0);
  const double R = 7.25;
  for (int just : {0, 1}) {
    Style.SetDIMJUST(static_cast<std::int16_t>(just));
    TDimensionAligned_* d = Dim({0, 0, 0}, {R, 0, 0}, {R, 20, 0});
    d->SetText("ABC");
    d->RebuildBlock();
    const double T = TextWidth(*d);
    const double side = just == 1 ? -1.0 : 1.0, end = just == 1 ? 0.0 : R;
    ExpectNearPoint(TextOf(*d).P1(), {end + side * (3.125 + T / 2), 20, 0});
    EXPECT_TRUE(HasLine(*d, {end, 20, 0}, {end + side * 2.5, 20, 0})) << just;
    // Nothing runs into the text.
    for (const auto& [p, q] : Lines(*d))
      if (p.y == 20 && q.y == 20) {
        EXPECT_LE(std::max(p.x, q.x), R + 2.5 + 1e-9) << just;
        EXPECT_GE(std::min(p.x, q.x), -2.5 - 1e-9) << just;
      }
    EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {R - 2.5, 20, 0})) << just;
  }
}

TEST_F(DimensionTest, HeadRoomRows) {
  TCAD_Block& oblique = *Doc.Blockliste->NewItem();
  oblique.SetBlockName("_Oblique");
  oblique.SetHandle("A1");
  TCAD_Block& small = *Doc.Blockliste->NewItem();
  small.SetBlockName("_SMALL");
  small.SetHandle("A2");
  TCAD_Block& dot = *Doc.Blockliste->NewItem();
  dot.SetBlockName("_DotSmall");
  dot.SetHandle("A3");
  TCAD_Block& arrow = *Doc.Blockliste->NewItem();
  arrow.SetBlockName("_CLOSED");
  arrow.SetHandle("A4");
  TDimensionAligned_* d = Dim();
  struct Row {
    double Tsz;
    int Sah;
    std::string Blk, Blk1, Blk2;
    TArrowSpace Expected;
  } rows[] = {
      {1.0, 0, "00", "00", "00", {5.0, true, true}},  // ticks keep the room of two heads
      {0.0, 1, "00", "a1", "00", {2.5, true, false}},
      {0.0, 1, "00", "00", "A1", {2.5, false, true}},
      {0.0, 0, "00", "A1", "A1", {5.0, false, false}},  // one head for both: DIMBLK
      {0.0, 0, "A1", "00", "00", {0.0, true, true}},
      {0.0, 0, "A2", "00", "00", {0.0, true, true}},
      {0.0, 0, "A3", "00", "00", {0.0, true, true}},
      {0.0, 0, "A4", "00", "00", {5.0, false, false}},
      {0.0, 0, "ZZ", "00", "00", {5.0, false, false}},  // no such block: the default head
  };
  for (const Row& r : rows) {
    Style.SetDIMTSZ(r.Tsz);
    Style.SetDIMSAH(static_cast<std::int16_t>(r.Sah));
    Style.SetDIMBLK(r.Blk);
    Style.SetDIMBLK1(r.Blk1);
    Style.SetDIMBLK2(r.Blk2);
    EXPECT_EQ(d->GetArrowSpace(Style), r.Expected) << r.Blk << " " << r.Blk1 << " " << r.Blk2;
  }
}

TEST_F(DimensionTest, HeadBlocksAreInsertedAndADanglingHandleDrawsTheTriangle) {
  TCAD_Block& arrow = *Doc.Blockliste->NewItem();
  arrow.SetBlockName("_CLOSED");
  arrow.SetHandle("A4");
  Style.SetDIMBLK("A4");
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  std::vector<TInsert_*> heads = All<TInsert_>(*d);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0]->BlockName(), "_CLOSED");
  ExpectNearPoint(heads[0]->P1(), {0, 20, 0});
  ExpectNearPoint(heads[0]->Scale(), {2.5, 2.5, 2.5});
  EXPECT_NEAR(heads[0]->Angle(), std::numbers::pi, 1e-12);  // inside, A's head points back
  EXPECT_NEAR(heads[1]->Angle(), 0.0, 1e-12);
  EXPECT_TRUE(All<TSolid_>(*d).empty());

  Style.SetDIMBLK("ZZ");
  d->RebuildBlock();
  EXPECT_TRUE(All<TInsert_>(*d).empty());
  EXPECT_EQ(All<TSolid_>(*d).size(), 2u);
  EXPECT_TRUE(HasLine(*d, {2.5, 20, 0}, {97.5, 20, 0}));
}

// --- rendering -----------------------------------------------------------------------------

TEST_F(DimensionTest, AChangeAfterARenderShowsInTheNextRender) {
  TDimensionAligned_* d = Dim();
  TRecording first;
  d->Render(first.rci, {});
  EXPECT_FALSE(d->Dirty());
  EXPECT_EQ(TextOf(*d).TextStr(), "100");
  d->SetP3({80, 0, 0});
  EXPECT_TRUE(d->Dirty());
  TRecording second;
  d->Render(second.rci, {});
  EXPECT_FALSE(d->Dirty());
  EXPECT_EQ(TextOf(*d).TextStr(), "80");
  // The line B - e * ... : the first end A = (100, 20) - (80, 0) + (0, 0).
  const auto drawn = [](const TRecording& r, const TPoint3D& p) {
    for (const auto& rec : r.Primitives())
      for (const TPoint3D& v : rec.Vertices)
        if (core::SamePoint3D(v, p, 1e-6)) return true;
    return false;
  };
  EXPECT_TRUE(drawn(first, {100, 0.625, 0}));   // the extension line at the old P3
  EXPECT_FALSE(drawn(second, {100, 0.625, 0}));
}

TEST_F(DimensionTest, ColourZeroDrawsSevenAndKeepsTheStoredIndex) {
  TDimensionAligned_* d = Dim();
  d->SetColIndex(0);
  int dataChanges = 0;
  List.SetOnDataChange([&](const void*) { ++dataChanges; });
  d->SetOnDataChange([&](TGLPersistent*) { ++dataChanges; });
  TRecording rec;
  d->Render(rec.rci, {});
  EXPECT_EQ(d->ColIndex(), 0);
  EXPECT_EQ(dataChanges, 0);
  EXPECT_EQ(Content(*d).BlockColInx(), 7);
  // The block's entities (DIMCLRD / DIMCLRE 0, by block) take entry 7.
  const auto& expected = Doc.ColorLibrary().Item(7).FrontProperties().Emission().Color();
  const std::vector<document::TGLRecord> drawn = rec.Primitives();
  ASSERT_FALSE(drawn.empty());
  for (const auto& r : drawn)
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r.FrontMaterial.Emission[i], expected[i]);

  Doc.Layers->GetLayer(0)->SetColIndex(3);
  d->SetColIndex(256);
  TRecording byLayer;
  d->Render(byLayer.rci, {});
  EXPECT_EQ(Content(*d).BlockColInx(), 3);
}

// --- block, copies, XML --------------------------------------------------------------------

TEST_F(DimensionTest, EachDimensionOwnsItsNamedBlockAndAssignKeepsIt) {
  TDimensionAligned_* a = Dim();
  TDimensionAligned_* b = Dim({0, 0, 0}, {50, 0, 0}, {50, 10, 0});
  EXPECT_EQ(a->BlockHandle(), "D1");
  EXPECT_EQ(b->BlockHandle(), "D2");
  EXPECT_EQ(Doc.Blockliste->Count(), 2);
  a->SetText("<> mm");
  b->RebuildBlock();
  b->Assign(*a);
  EXPECT_TRUE(b->Dirty());
  EXPECT_EQ(b->BlockHandle(), "D2");
  EXPECT_EQ(b->Block(), Doc.Blockliste->GetBlockByName("D2"));
  EXPECT_EQ(b->P3(), a->P3());
  EXPECT_EQ(b->Text(), "<> mm");
  b->RebuildBlock();
  EXPECT_EQ(TextOf(*b).TextStr(), "100 mm");
  EXPECT_EQ(Content(*a).Count(), 0);  // a was never rebuilt: b drew into its own block
  // A copy made through the list draws its own block too.
  a->RebuildBlock();
  auto* copy = dynamic_cast<TDimensionAligned_*>(List.CopyItem(*a));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->BlockHandle(), "D3");
  TRecording rec;
  copy->Render(rec.rci, {});
  EXPECT_EQ(TextOf(*copy).TextStr(), "100 mm");
  EXPECT_EQ(Doc.Blockliste->Count(), 3);
  List.RemoveEntity(a, true);
  EXPECT_EQ(Doc.Blockliste->Count(), 2);
  EXPECT_EQ(Doc.Blockliste->GetItem(0)->BlockName(), "D2");
}

TEST_F(DimensionTest, WithoutItsPointerTheBlockIsFoundByNameIgnoringCase) {
  TDimensionAligned_* d = Dim();
  TCAD_Block* own = d->Block();
  // The table lets the block go (handed back, not freed): the dimension forgets it ...
  std::unique_ptr<TCAD_Block> taken = Doc.Blockliste->Remove(own);
  EXPECT_EQ(d->Block(), nullptr);
  TRecording rec;
  d->Render(rec.rci, {});
  EXPECT_TRUE(rec.Primitives().empty());
  EXPECT_FALSE(d->IsTouchRect3D({}, {0, 0}, {1, 1}));
  // ... and takes a block of its name again.
  TCAD_Block& other = *Doc.Blockliste->NewItem();
  other.SetBlockName("d1");
  EXPECT_EQ(d->Block(), &other);
}

TEST_F(DimensionTest, TableClearedUnderTheDimensionsIsSafe) {
  TDimensionAligned_* d = Dim();
  d->RebuildBlock();
  // A dimension inside another block: freeing the table frees it, and it finds its own
  // block already gone from the table.
  TCAD_Block& holder = *Doc.Blockliste->NewItem();
  holder.SetBlockName("H");
  ASSERT_NE(holder.EntityList().CopyItem(*d), nullptr);
  Doc.Blockliste->Clear();
  EXPECT_EQ(Doc.Blockliste->Count(), 0);
  EXPECT_EQ(d->Block(), nullptr);
  TRecording rec;
  d->Render(rec.rci, {});
  EXPECT_TRUE(rec.Primitives().empty());
}

TEST_F(DimensionTest, XmlRoundTripKeepsEveryValueAndRegeneratesTheSameBlock) {
  TDimensionAligned_* d = Dim({1, 2, 0}, {101, 2, 0}, {101, 22, 0});
  d->SetText("<> mm");
  d->SetTextAngle(0.25);
  d->SetCloneInsertionPoint({7, 8, 9});
  d->SetP4({3, 4, 5});
  d->SetDimensionType(129);
  d->SetStyleHandle("5A");
  d->RebuildBlock();
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "L"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 1);
  auto* r = dynamic_cast<TDimensionAligned_*>(back.GetItem(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->LineDefPoint(), d->LineDefPoint());
  EXPECT_EQ(r->TextMidPoint(), d->TextMidPoint());
  EXPECT_EQ(r->CloneInsertionPoint(), d->CloneInsertionPoint());
  EXPECT_EQ(r->P2(), d->P2());
  EXPECT_EQ(r->P3(), d->P3());
  EXPECT_EQ(r->P4(), d->P4());
  EXPECT_EQ(r->TextAngle(), 0.25);
  EXPECT_EQ(r->Text(), "<> mm");
  EXPECT_EQ(r->StyleHandle(), "5A");
  EXPECT_EQ(r->DimensionType(), 129);
  EXPECT_TRUE(r->Dirty());
  EXPECT_NE(r->BlockHandle(), d->BlockHandle());  // its own block, regenerated
  r->RebuildBlock();
  EXPECT_EQ(TextOf(*r).TextStr(), TextOf(*d).TextStr());
  const auto lines = Lines(*d), again = Lines(*r);
  ASSERT_EQ(again.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ExpectNearPoint(again[i].first, lines[i].first);
    ExpectNearPoint(again[i].second, lines[i].second);
  }

  // An element of the older form (the entity's fields only) still loads.
  pugi::xml_document old;
  pugi::xml_node e = old.append_child("entitylist").append_child("entity");
  e.append_attribute("kind") = 41;
  TCAD_EntityList oldList(&Doc);
  ASSERT_TRUE(oldList.LoadFromXML(old.child("entitylist")));
  ASSERT_EQ(oldList.Count(), 1);
  EXPECT_EQ(dynamic_cast<TDimensionAligned_*>(oldList.GetItem(0))->P3(), TPoint3D(0, 0, 0));
}

TEST_F(DimensionTest, StyleInUseIsAnsweredFromDimensions) {
  TCAD_DimStyle* style = Doc.DimStyles->NewDimStyleEx("Bemassung");
  ASSERT_NE(style, nullptr);
  const std::string handle = style->DimStyle_Handle();
  ASSERT_FALSE(handle.empty());
  EXPECT_FALSE(style->IsDimStyleUsed());
  // Inside a block.
  TCAD_Block& block = *Doc.Blockliste->NewItem();
  block.SetBlockName("B");
  TDimensionAligned_* inBlock = block.EntityList().AddDimensionAligned({1, 1, 0}, {0, 0, 0}, {1, 0, 0});
  inBlock->SetStyleHandle(handle);
  EXPECT_TRUE(style->IsDimStyleUsed());
  inBlock->SetStyleHandle("other");
  EXPECT_FALSE(Doc.IsDimStyleUsed(handle));
  // In a construction of the drawing.
  document::TUniversalCADObject* c =
      Doc.CurrentGroup()->ChildList()->NewItem(-500, document::ObjectTypeConstruction, "c");
  c->Initialize_Standard();
  c->Entities()->AddDimensionAligned({1, 1, 0}, {0, 0, 0}, {1, 0, 0})->SetStyleHandle(handle);
  EXPECT_TRUE(Doc.IsDimStyleUsed(handle));
  // The style of the handle is the one the dimension draws with.
  style->SetDIMTXT(7.0);
  TDimensionAligned_* d = Dim();
  d->SetStyleHandle(handle);
  EXPECT_EQ(d->GetDimStyle(), style);
  d->SetStyleHandle("none");
  EXPECT_EQ(d->GetDimStyle(), &Doc.Globals->Dimstyle());
}

// --- extents and picking -------------------------------------------------------------------

TEST_F(DimensionTest, ExtentsAndHitTests) {
  TDimensionAligned_* d = Dim();
  // Before the first rebuild: the definition points' box.
  d->RebuildExtents();
  ExpectNearPoint(d->MinExtent(), {0, 0, 0});
  ExpectNearPoint(d->MaxExtent(), {100, 20, 0});
  d->RebuildBlock();
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  ASSERT_TRUE(d->Max_Min_Extents(eMax, eMin));
  EXPECT_GT(eMax.y, 21.875);  // the text stands above the line
  EXPECT_FALSE(d->IsInsideRect3D({}, {-1000, -1000}, {1000, 1000}));

  TFangContextInfo fci;
  fci.map_fn = TopView();
  fci.Fangrectwidth = 4;
  EXPECT_TRUE(d->IsTouchRect3D(fci, {48, 22}, {52, 18}));   // the dimension line
  EXPECT_FALSE(d->IsTouchRect3D(fci, {48, 12}, {52, 8}));   // between the extension lines
  Doc.Globals->SetOSMode(64);
  TFangResult result;
  d->ClosestVertex({1, 1}, fci, result);
  EXPECT_EQ(result.Entity, d);
  ExpectNearPoint(result.closest_vertex, {0, 0, 0});
  EXPECT_EQ(result.EntityList.size(), 1u);
}

TEST_F(DimensionTest, FactoryAndCreationMethod) {
  TCAD_Entity* e = List.NewItem(41);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClassName(), "TDimensionAligned_");
  EXPECT_EQ(e->SortOrder(), 91);
  TDimensionAligned_* d = List.AddDimensionAligned({5, 6, 0}, {1, 2, 0}, {3, 4, 0});
  EXPECT_EQ(d->LineDefPoint(), TPoint3D(5, 6, 0));
  EXPECT_EQ(d->P2(), TPoint3D(1, 2, 0));
  EXPECT_EQ(d->P3(), TPoint3D(3, 4, 0));
  EXPECT_EQ(d->TextMidPoint(), TPoint3D(0, 0, 0));
  EXPECT_EQ(d->LineWidth(), 1);
  EXPECT_NEAR(d->DimensionValue(), std::sqrt(8.0), 1e-12);
  EXPECT_EQ(d->DimesionSpacing(), d->DimensionValue());
}

}  // namespace
}  // namespace cad::entities
