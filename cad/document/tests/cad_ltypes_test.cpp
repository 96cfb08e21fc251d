// The line-type table and the dash walks: built-ins, new line types, single segments and
// paths with carry over the corners, patterns that cannot be walked, and the document's
// current settings around an expansion.
#include "cad/document/cad_ltypes.h"

#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwcircle.h"
#include "cad/entities/cad_xline.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/cad_text.h"
#include "cad/document/tests/scripted_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::document {
namespace {

using core::TPoint3D;
using entities::TCAD_EntityList;
using entities::TLine_;
using entities::TPoint_;

struct TPiece {
  bool Dot;
  TPoint3D A, B;
};

std::vector<TPiece> Pieces(const TCAD_EntityList& aList) {
  std::vector<TPiece> result;
  for (int i = 0; i < aList.Count(); ++i) {
    if (const auto* line = dynamic_cast<const TLine_*>(aList.GetItem(i))) result.push_back({false, line->P1(), line->P2()});
    else if (const auto* dot = dynamic_cast<const TPoint_*>(aList.GetItem(i))) result.push_back({true, dot->P1(), dot->P1()});
  }
  return result;
}

void ExpectPieces(const std::vector<TPiece>& actual, const std::vector<TPiece>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].Dot, expected[i].Dot);
    EXPECT_NEAR(actual[i].A.x, expected[i].A.x, 1e-9);
    EXPECT_NEAR(actual[i].A.y, expected[i].A.y, 1e-9);
    EXPECT_NEAR(actual[i].B.x, expected[i].B.x, 1e-9);
    EXPECT_NEAR(actual[i].B.y, expected[i].B.y, 1e-9);
  }
}

class LTypeTest : public ::testing::Test {
 protected:
  TCAD_Document Doc;
  TCAD_EntityList Drawing{&Doc};
  TCAD_EntityList Dashes{&Doc};
  LTypeTest() { Doc.New(true); }

  TLine_& Line(double aLength, int aLTypeID, double aScale = 1.0) {
    TLine_* line = Drawing.AddLine(3, aScale, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {aLength, 0, 0});
    line->SetLineTypeID(aLTypeID);
    return *line;
  }
  TCAD_LType& LType(int aID) { return *Doc.LTypes->GetLType_ByID(aID); }
};

TEST_F(LTypeTest, BuiltInsAndNewLineTypes) {
  const char* names[] = {"Continuous", "Dashed line", "Dotted line", "Dash-dotted line", "Dash-dot-dotted line"};
  for (int id = 0; id < 5; ++id) {
    const TCAD_LType& lt = *Doc.LTypes->GetItem(id);
    EXPECT_EQ(lt.Name(), names[id]);
    EXPECT_EQ(lt.ID(), id);
    EXPECT_EQ(lt.Handle(), std::to_string(id + 2));
    EXPECT_EQ(lt.Linestyle().Flag73(), lt.Linestyle().dashlength().size());
    EXPECT_EQ(lt.Linestyle().complexelement().Count(), lt.Linestyle().Flag73());
  }
  EXPECT_EQ(Doc.LTypes->GetItem(3)->Linestyle().PatternLength(), 15.0);
  // A new line type takes ID 5 and a handle, so it draws its pattern.
  TCAD_LType* mine = Doc.LTypes->NewLType("Mine");
  EXPECT_EQ(mine->ID(), 5);
  EXPECT_FALSE(mine->Handle().empty());
  mine->Linestyle().Assign(Doc.LTypes->GetItem(1)->Linestyle());
  TLine_& line = Line(20, 5);
  EXPECT_EQ(Drawing.GetEntityLineType(line), mine);
  mine->GetLTypePoints(line, &Dashes);
  EXPECT_EQ(Dashes.Count(), 3);  // 0-5, 10-15 and the cut-off 20-20
  EXPECT_EQ(Dashes.ListType(), entities::TEntityListType::eltLinetype);

  // The protected entries refuse deletion.
  testing::TScriptedHost host;
  Doc.SetMainhandle(&host);
  EXPECT_FALSE(Doc.LTypes->Delete(0));
  EXPECT_TRUE(Doc.LTypes->Delete(Doc.LTypes->IndexOfName("Mine")));
  ASSERT_EQ(host.Warnings.size(), 1u);
  EXPECT_EQ(host.Warnings[0], "Can not delete LType");
  Doc.SetMainhandle(nullptr);
  // Without a handle an ID below 5 counts as used, without asking the drawing.
  TCAD_LType* dashDot = Doc.LTypes->GetItem(3);
  EXPECT_FALSE(dashDot->IsLTypeUsed());
  dashDot->SetHandle("");
  EXPECT_TRUE(dashDot->IsLTypeUsed());
}

TEST_F(LTypeTest, SingleSegmentWalks) {
  std::vector<TPiece> dashed;
  for (int x = 0; x <= 90; x += 10) dashed.push_back({false, {double(x), 0, 0}, {x + 5.0, 0, 0}});
  dashed.push_back({false, {100, 0, 0}, {100, 0, 0}});  // the walk goes on while t <= L
  std::vector<TPiece> dotted;
  for (int x = 5; x <= 100; x += 5) dotted.push_back({true, {double(x), 0, 0}, {double(x), 0, 0}});
  struct TCase {
    const char* Name;
    int LTypeID;
    double Scale;
    std::vector<TPiece> Expected;
  };
  const std::vector<TCase> cases = {
      {"dashed", 1, 1.0, dashed},
      {"dotted", 2, 1.0, dotted},
      // 0.002 x 100 = 0.2 exceeds the scaled pattern 10 x 0.0001.
      {"too fine", 1, 0.0001, {{false, {0, 0, 0}, {100, 0, 0}}}},
      {"continuous", 0, 1.0, {{false, {0, 0, 0}, {100, 0, 0}}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLine_& line = Line(100, c.LTypeID, c.Scale);
    LType(c.LTypeID).GetLTypePoints(line, &Dashes);
    ExpectPieces(Pieces(Dashes), c.Expected);
  }
  // Dots of a line take its width; dashes always do.
  TLine_& line = Line(10, 2);
  LType(2).GetLTypePoints(line, &Dashes);
  EXPECT_EQ(Dashes.GetItem(0)->LineWidth(), 3);
  // A zero-length line gives nothing.
  LType(1).GetLTypePoints(Line(0, 1), &Dashes);
  EXPECT_EQ(Dashes.Count(), 0);
}

// The construction line dashes its drawn segment (Length 100 centred on P1 = (50, 0, 0), so
// 0…100 as the dashed line above); a light-weight circle and a disc dash their one outer
// outline: every dash end lies on a chord of the radius-50 circle, between 50·cos(π/32) and 50
// from the centre, and none near the disc's inner radius 20.
TEST_F(LTypeTest, ConstructionLinesAndLightWeightCirclesDashTheirDrawnOutline) {
  entities::TXLine_* xline = Drawing.AddXLine(3, 1.0, 1, core::UnitZ3D, 0.0, {50, 0, 0}, {1, 0, 0});
  xline->SetLength(100);
  xline->SetLineTypeID(1);
  LType(1).GetLTypePoints(*xline, &Dashes);
  std::vector<TPiece> dashed;
  for (int x = 0; x <= 90; x += 10) dashed.push_back({false, {double(x), 0, 0}, {x + 5.0, 0, 0}});
  dashed.push_back({false, {100, 0, 0}, {100, 0, 0}});
  ExpectPieces(Pieces(Dashes), dashed);

  entities::TLWCircle_* circle = Drawing.AddLWCircle(3, 1.0, 1, core::UnitZ3D, 0.0, 0.0, {0, 0, 0}, 50);
  entities::TDisc_* disc = Drawing.AddDisc(3, 1.0, 1, core::UnitZ3D, 0.0, 0.0, {0, 0, 0}, 50, 20);
  for (entities::TLWCircle_* c : {circle, static_cast<entities::TLWCircle_*>(disc)}) {
    SCOPED_TRACE(c->ClassName());
    c->SetLineTypeID(1);
    LType(1).GetLTypePoints(*c, &Dashes);
    const std::vector<TPiece> pieces = Pieces(Dashes);
    // 2π·50 = 314.2 over a pattern of 10: about 31 dashes.
    EXPECT_GE(pieces.size(), 30u);
    const double inner = 50.0 * std::cos(M_PI / static_cast<double>(c->Segments()));
    for (const TPiece& p : pieces)
      for (const TPoint3D& q : {p.A, p.B}) {
        const double r = std::hypot(q.x, q.y);
        EXPECT_GE(r, inner - 1e-9);
        EXPECT_LE(r, 50.0 + 1e-9);
      }
  }
}

TEST_F(LTypeTest, PatternsThatCannotBeWalkedDrawSolid) {
  TCAD_LType* bad = Doc.LTypes->NewLType("Bad");
  struct TCase {
    const char* Name;
    std::vector<double> Lengths;
    int Flag73;
  };
  for (const TCase& c : {TCase{"only dots", {0.0, 0.0}, 2}, TCase{"no count", {5.0, -5.0}, 0},
                         TCase{"count beyond the lengths", {5.0, -5.0}, 9}}) {
    SCOPED_TRACE(c.Name);
    bad->Linestyle().setdashlength(c.Lengths);
    bad->Linestyle().SetFlag73(static_cast<std::uint8_t>(c.Flag73));
    bad->Linestyle().SetPatternLength(10.0);
    TLine_& line = Line(50, bad->ID());
    bad->GetLTypePoints(line, &Dashes);
    ExpectPieces(Pieces(Dashes), {{false, {0, 0, 0}, {50, 0, 0}}});
    Dashes.Clear();
    bad->WalkPath({{0, 0, 0}, {7, 0, 0}, {7, 7, 0}}, line, Dashes);
    EXPECT_EQ(Dashes.Count(), 2);
  }
}

TEST_F(LTypeTest, PathWalkCarriesTheDashesRoundTheCorners) {
  // A closed square of side 7, "Dashed line" (5, -5): side 1 dash 0-5, gap 5-7 (3 carried);
  // side 2 gap 0-3, dash 3-7 (1 carried); side 3 dash 0-1, gap 1-6, dash 6-7 (4 carried);
  // side 4 dash 0-4, gap 4-7.
  TLine_& line = Line(1, 1);
  LType(1).WalkPath({{0, 0, 0}, {7, 0, 0}, {7, 7, 0}, {0, 7, 0}, {0, 0, 0}}, line, Dashes);
  ExpectPieces(Pieces(Dashes), {{false, {0, 0, 0}, {5, 0, 0}},
                                {false, {7, 3, 0}, {7, 7, 0}},
                                {false, {7, 7, 0}, {6, 7, 0}},
                                {false, {1, 7, 0}, {0, 7, 0}},
                                {false, {0, 7, 0}, {0, 3, 0}}});
}

TEST_F(LTypeTest, ExpansionLeavesTheDocumentsCurrentSettings) {
  TCAD_Layer* walls = Doc.Layers->NewLayer("Walls");
  TLine_& line = Line(30, 1);
  line.SetColIndex(4);
  line.SetLayerID(walls->ID());
  Doc.SetCurrentColIndex(9);
  Doc.SetCurrentLType(Doc.LTypes->GetItem(3));
  Doc.SetCurrentEntityhandle("ABC");
  TCAD_Layer* before = Doc.CurrentLayer();
  LType(1).GetLTypePoints(line, &Dashes);
  ASSERT_GT(Dashes.Count(), 0);
  // The pieces took the entity's colour and layer and a solid line type.
  EXPECT_EQ(Dashes.GetItem(0)->ColIndex(), 4);
  EXPECT_EQ(Dashes.GetItem(0)->LayerID(), walls->ID());
  EXPECT_EQ(Dashes.GetItem(0)->LineTypeID(), 0);
  EXPECT_EQ(Doc.CurrentColIndex(), 9);
  EXPECT_EQ(Doc.CurrentLType(), Doc.LTypes->GetItem(3));
  EXPECT_EQ(Doc.CurrentLayer(), before);
  EXPECT_EQ(Doc.CurrentEntityhandle(), "ABC");
}

TEST_F(LTypeTest, PiecesDrawSolidEvenWhenTheFirstLineTypeIsPatterned) {
  // Without "Continuous" the pieces take a patterned first line type; they must not expand again.
  Doc.LTypes->Clear(false);
  TCAD_LType* dashed = Doc.LTypes->NewLType("Dashed");
  dashed->Linestyle().setdashlength({5.0, -5.0});
  dashed->Linestyle().SetFlag73(2);
  dashed->Linestyle().SetPatternLength(10.0);
  TLine_& line = Line(20, dashed->ID());
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  line.Render(rci, {});
  EXPECT_EQ(gl.CountOf(TGLRecordKind::rkPrimitive), 3u);  // 0-5, 10-15, 20-20
}

// A complex line type: dash 5, then a gap of 4 that carries a text (pattern 9). An empty
// style handle is that of "Standard" (height 0, so 1 x the element's scale).
struct TTextElement {
  std::uint8_t Flag74 = kComplexText;
  double X = 0.0, Y = 0.0, Rotation = 0.0, Scale = 1.0;
  // A literal: a string member in the case table below is read as uninitialised by GCC 12.
  const char* StyleHandle = "";
};

struct TPlacedText {
  TPoint3D At;
  double Angle, Height;
  std::string Style = "Standard";
};

std::vector<TPlacedText> Texts(const TCAD_EntityList& aList) {
  std::vector<TPlacedText> result;
  for (int i = 0; i < aList.Count(); ++i)
    if (const auto* text = dynamic_cast<const entities::TText_*>(aList.GetItem(i))) {
      EXPECT_EQ(text->TextStr(), "T");
      EXPECT_NEAR(text->Align_pt().Distance(text->P1()), 0.0, 1e-12);
      result.push_back({text->P1(), text->Angle(), text->TextHeight(), text->TextStyleName()});
    }
  return result;
}

class ComplexLTypeTest : public LTypeTest {
 protected:
  TCAD_LType& Complex(const TTextElement& aText) {
    TCAD_LType* lt = Doc.LTypes->NewLType("Text in gap");
    TLinestyle& style = lt->Linestyle();
    style.setdashlength({5.0, -4.0});
    style.SetFlag73(2);
    style.SetPatternLength(9.0);
    style.complexelement().NewItem();
    TComplexLineType& e = *style.complexelement().NewItem();
    e.FLag74 = aText.Flag74;
    e.Flag44 = aText.X;
    e.Flag45 = aText.Y;
    e.Flag50 = aText.Rotation;
    e.FLag46 = aText.Scale;
    e.FLag340 = aText.StyleHandle;
    e.Flag9 = "T";
    return *lt;
  }
  static void ExpectNear(const TPoint3D& a, const TPoint3D& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_NEAR(a.z, b.z, 1e-6);
  }
  void ExpectTexts(const std::vector<TPlacedText>& actual, const std::vector<TPlacedText>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectNear(actual[i].At, expected[i].At);
      EXPECT_NEAR(actual[i].Angle, expected[i].Angle, 1e-9);
      EXPECT_NEAR(actual[i].Height, expected[i].Height, 1e-12);
      EXPECT_EQ(actual[i].Style, expected[i].Style);
    }
  }
};

TEST_F(ComplexLTypeTest, SegmentTextsStandInTheirGapsTurnedAndScaledAsTheElementSays) {
  ASSERT_EQ(Doc.Styles->GetStyle_ByHandle("")->Height(), 0.0);
  TCAD_Style* tall = Doc.Styles->NewStyle("Tall");
  tall->SetHandle("S1");
  tall->SetHeight(2.5);
  TCAD_Style* free = Doc.Styles->NewStyle("Free");
  free->SetHandle("S2");
  free->SetHeight(0.0);
  // cos 100° = -0.17364818, sin 100° = 0.98480775; cos 30° = 0.8660254.
  const double c100 = std::cos(100.0 * M_PI / 180.0), s100 = std::sin(100.0 * M_PI / 180.0);
  struct TCase {
    const char* Name;
    TPoint3D To;  // the line runs from the origin
    double Scale, GlobalScale;
    TTextElement Element;
    std::vector<TPlacedText> Expected;
  };
  const std::vector<TCase> cases = {
      // Dash 0-5, gap 5-9 (21 to go > 4: text at its end 9), dash 9-14, gap 14-18 (12 > 4),
      // dash 18-23, gap 23-27 (3 to go: no room), dash 27-30 cut at the end.
      {"along x", {30, 0, 0}, 1.0, 1.0, {}, {{{9, 0, 0}, 0.0, 1.0}, {{18, 0, 0}, 0.0, 1.0}}},
      // After the first gap t = 9 and 13 - 9 = 4 is not more than the gap: nothing.
      {"room exactly the gap", {13, 0, 0}, 1.0, 1.0, {}, {}},
      {"room just beyond the gap", {13.5, 0, 0}, 1.0, 1.0, {}, {{{9, 0, 0}, 0.0, 1.0}}},
      // Scale 2: dash 10, gap 10-18 (12 to go > 8). Rotation 90 (up the line) + 10; the offset
      // (1, 2) x 2 = (2, 4) turned by 100°: (2c - 4s, 2s + 4c) added to the gap's end (0, 18).
      {"relative rotation and offset",
       {0, 30, 0},
       2.0,
       1.0,
       {kComplexText, 1.0, 2.0, 10.0, 1.0, ""},
       {{{2 * c100 - 4 * s100, 18 + 2 * s100 + 4 * c100, 0}, 100.0, 2.0}}},
      // Absolute rotation 30 whatever the direction; offset (1, 0) turned: (cos 30, sin 30).
      {"absolute rotation",
       {0, 15, 0},
       1.0,
       1.0,
       {kComplexText | kComplexAbsoluteRotation, 1.0, 0.0, 30.0, 1.0, ""},
       {{{std::cos(M_PI / 6), 9.5, 0}, 30.0, 1.0}}},
      // The drawing's scale 2 lengthens the pattern (dash 10, gap 10-18) but not the text.
      {"global scale", {30, 0, 0}, 1.0, 2.0, {}, {{{18, 0, 0}, 0.0, 1.0}}},
      // A style: its height 2.5 x element scale 0.4 x entity scale 2 = 2; with height 0,
      // 1 x 3 x 2 = 6. Gap 10-18 at scale 2.
      {"style height", {30, 0, 0}, 2.0, 1.0, {kComplexText, 0, 0, 0, 0.4, "S1"}, {{{18, 0, 0}, 0.0, 2.0, "Tall"}}},
      {"style without height", {30, 0, 0}, 2.0, 1.0, {kComplexText, 0, 0, 0, 3.0, "S2"}, {{{18, 0, 0}, 0.0, 6.0, "Free"}}},
      // An unknown style handle: the entity's scale alone, whatever the element's scale.
      {"unknown style", {30, 0, 0}, 2.0, 1.0, {kComplexText, 0, 0, 0, 3.0, "S9"}, {{{18, 0, 0}, 0.0, 2.0}}},
      // Without the text bit a gap stays empty.
      {"no text bit", {30, 0, 0}, 1.0, 1.0, {kComplexAbsoluteRotation, 0, 0, 0, 1.0, ""}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Doc.Globals->SetLTScale(c.GlobalScale);
    TCAD_LType& lt = Complex(c.Element);
    TLine_* line = Drawing.AddLine(3, c.Scale, 0, core::UnitZ3D, 0.0, {0, 0, 0}, c.To);
    line->SetLineTypeID(lt.ID());
    lt.GetLTypePoints(*line, &Dashes);
    ExpectTexts(Texts(Dashes), c.Expected);
  }
}

TEST_F(ComplexLTypeTest, PathTextWaitsUntilACarriedGapIsFinished) {
  // (0,0)-(7,0)-(7,20): dash 0-5, the gap 5-9 does not fit (2 carried, no text at the corner);
  // on side 2 the gap ends at (7, 2) with 18 to go: text there, up the side (90°); dash 2-7,
  // gap 7-11 (9 to go): text at (7, 11); dash 11-16, gap 16-20 (nothing to go): none.
  TCAD_LType& lt = Complex({});
  TLine_& line = Line(1, lt.ID());
  lt.WalkPath({{0, 0, 0}, {7, 0, 0}, {7, 20, 0}}, line, Dashes);
  ExpectTexts(Texts(Dashes), {{{7, 2, 0}, 90.0, 1.0}, {{7, 11, 0}, 90.0, 1.0}});
}

TEST_F(ComplexLTypeTest, DrawnLineCallsTheGlyphAtTheGapsEndAlongTheLine) {
  // A line up the y axis from (10, 0) to (10, 15): one text at the end of the gap (10, 9),
  // turned by 90°, so the glyph's own x axis points up the drawing's y axis.
  TCAD_LType& lt = Complex({});
  TLine_* line = Drawing.AddLine(3, 1.0, 0, core::UnitZ3D, 0.0, {10, 0, 0}, {10, 15, 0});
  line->SetLineTypeID(lt.ID());
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  line->Render(rci, {});
  EXPECT_TRUE(gl.Errors().empty());
  std::vector<core::Matrix> glyphs;
  for (const TGLRecord& r : gl.Log())
    if (r.Kind == TGLRecordKind::rkCallList) glyphs.push_back(r.ModelView);
  ASSERT_EQ(glyphs.size(), 1u);
  ExpectNear(core::PointTransform({}, glyphs[0]), {10, 9, 0});
  const TPoint3D along = core::PointTransform({1, 0, 0}, glyphs[0]) - TPoint3D(10, 9, 0);
  EXPECT_NEAR(along.x, 0.0, 1e-9);
  EXPECT_GT(along.y, 0.0);
}

TEST_F(LTypeTest, EntityLineTypeResolvesByLayerAndByBlock) {
  TCAD_LType* byLayer = Doc.LTypes->NewLType("ByLayer");
  TCAD_LType* byBlock = Doc.LTypes->NewLType("ByBlock");
  Doc.Layers->GetLayer(0)->SetLinetypeIndex(2);
  TLine_& line = Line(1, byLayer->ID());
  EXPECT_EQ(Drawing.GetEntityLineType(line), Doc.LTypes->GetItem(2));
  line.SetLineTypeID(byBlock->ID());
  EXPECT_EQ(Drawing.GetEntityLineType(line), Doc.LTypes->GetItem(0));
  TCAD_EntityList block(&Doc, entities::TEntityListType::eltBlock);
  TLine_* inBlock = block.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  inBlock->SetLineTypeID(byBlock->ID());
  Doc.SetCurrentLType(Doc.LTypes->GetItem(4));
  EXPECT_EQ(block.GetEntityLineType(*inBlock), Doc.LTypes->GetItem(4));
  line.SetLineTypeID(77);  // unknown: the first
  EXPECT_EQ(Drawing.GetEntityLineType(line), Doc.LTypes->GetItem(0));
  TCAD_EntityList loose(nullptr);
  EXPECT_EQ(loose.GetEntityLineType(line), nullptr);
}

}  // namespace
}  // namespace cad::document
