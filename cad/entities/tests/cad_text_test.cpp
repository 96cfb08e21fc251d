// Text, attribute and multi-line text entities drawn through the recording GL door with the
// real "Arial" face: where the glyph lists are called (the model-view matrix at each call is
// the glyph origin and its scale), what the measured boxes are, and how they are hit.
#include "cad/entities/cad_text.h"

#include "cad/entities/tests/test_entity.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::entities {
namespace {

using testing::ExpectNearPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

// The em metrics of a character of the drawing face, as its glyph list advances by them.
document::TGlyphMetricsFloat Em(document::TCAD_Document& aDoc, char16_t c) {
  document::TGlyphMetricsFloat m;
  EXPECT_TRUE(aDoc.FontManager().GlyphMetrics("Arial", {}, c, m)) << static_cast<int>(c);
  return m;
}

// The model-view matrices at the glyph list calls of the log, in order.
std::vector<core::Matrix> GlyphCalls(const document::TGLRecorder& aGL) {
  std::vector<core::Matrix> calls;
  for (const auto& r : aGL.Log())
    if (r.Kind == document::TGLRecordKind::rkCallList) calls.push_back(r.ModelView);
  return calls;
}

TPoint3D Origin(const core::Matrix& M) { return core::PointTransform({}, M); }

class TextEntityTest : public ::testing::Test {
 protected:
  TStandardDocument FStd;
  document::TCAD_Document& FDoc = FStd.Doc;
  TCAD_EntityList FList{&FDoc};
  TRecording FRec;

  TText_* AddText(const std::string& aText, double aHeight, int aHorAlign = 0, int aFlag73 = 0,
                  const TPoint3D& aP1 = {100.0, 50.0, 0.0}, double aAngle = 0.0, double aXScale = 0.0) {
    return FList.AddText(1, 1.0, 0, core::UnitZ3D, 0.0, aAngle, aP1, {}, aText, "Standard", aHeight, aXScale, 0.0, 0,
                         aHorAlign, aFlag73);
  }
  TMText_* AddMText(const std::string& aText, double aHeight, int aAttachment, double aSpacing = 1.0,
                    const TPoint3D& aP1 = {100.0, 50.0, 0.0}) {
    return FList.AddMText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, aP1, {}, aText, "Standard", aHeight, 1.0, 0.0, 0.0,
                          aSpacing, 0.0, aAttachment, 0, 1);
  }
  std::vector<core::Matrix> Draw(TCAD_Entity& aEntity) {
    FRec.GL.ClearLog();
    aEntity.Render(FRec.rci, {});
    EXPECT_TRUE(FRec.GL.Errors().empty());
    return GlyphCalls(FRec.GL);
  }
};

TEST_F(TextEntityTest, HeightZeroAtLeftBaselineDrawsInGlyphUnitsAtP1) {
  TText_* text = AddText("HxH", 0.0);
  const auto calls = Draw(*text);
  ASSERT_EQ(calls.size(), 3u);
  ExpectNearPoint(Origin(calls[0]), {100.0, 50.0, 0.0});
  EXPECT_DOUBLE_EQ(calls[0].val[0][0], 1.0);
  EXPECT_DOUBLE_EQ(calls[0].val[1][1], 1.0);
}

TEST_F(TextEntityTest, HeightScalesTheTallestGlyphToItAndRightJustificationEndsAtP1) {
  // k = 2 / top(H) (H is taller than x); right: the origin moves left by the advance sum,
  // k · (2 adv(H) + adv(x)), so the text ends at P1.
  TText_* text = AddText("HxH", 2.0, 2);
  const auto calls = Draw(*text);
  ASSERT_EQ(calls.size(), 3u);
  const auto H = Em(FDoc, u'H'), x = Em(FDoc, u'x');
  const double k = 2.0 / H.gmfptGlyphOrigin.y;
  EXPECT_NEAR(calls[0].val[1][1], k, 1e-6);
  EXPECT_NEAR(core::PointTransform({0.0, H.gmfptGlyphOrigin.y, 0.0}, calls[0]).y, 50.0 + 2.0, 1e-5);
  const double width = 2.0 * H.gmfCellIncX + x.gmfCellIncX;
  EXPECT_NEAR(Origin(calls[0]).x + k * width, 100.0, 1e-5);
  EXPECT_NEAR(Origin(calls[0]).y, 50.0, 1e-9);
}

TEST_F(TextEntityTest, XScaleStretchesAlongTheObjectXAxisBeforeTheRotation) {
  struct TCase {
    double XScale;
    TPoint3D GlyphX, GlyphY;  // where the glyph's unit axes land
  };
  // Turned by 90: glyph x runs up the object y axis, glyph y runs along -x; the x scale 2
  // (applied after the rotation in matrix order) stretches the glyph's height; 0 does nothing.
  for (const TCase& c : {TCase{0.0, {0, 1, 0}, {-1, 0, 0}}, TCase{2.0, {0, 1, 0}, {-2, 0, 0}}}) {
    SCOPED_TRACE(c.XScale);
    TText_* text = AddText("H", 0.0, 0, 0, {}, 90.0, c.XScale);
    const auto calls = Draw(*text);
    ASSERT_EQ(calls.size(), 1u);
    ExpectNearPoint(core::PointTransform({1, 0, 0}, calls[0]), c.GlyphX, 1e-6);
    ExpectNearPoint(core::PointTransform({0, 1, 0}, calls[0]), c.GlyphY, 1e-6);
  }
}

TEST_F(TextEntityTest, OnlyUnderscoresDrawUnscaledInsteadOfDividingByZero) {
  // "_" lies wholly below the baseline: its tallest top above it is 0.
  ASSERT_LE(Em(FDoc, u'_').gmfptGlyphOrigin.y, 0.0f);
  TText_* text = AddText("__", 2.0);
  const auto calls = Draw(*text);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_DOUBLE_EQ(calls[0].val[0][0], 1.0);
  EXPECT_DOUBLE_EQ(calls[0].val[1][1], 1.0);
  ExpectNearPoint(Origin(calls[0]), {100.0, 50.0, 0.0});
}

TEST_F(TextEntityTest, AttributeTakesItsAngleInRadiansAndItsVerticalJustificationFromFlag74) {
  TAttrib_ attrib(1, 1.0, true, core::UnitZ3D, 0.0, std::numbers::pi / 2, {}, {}, "v", "TAG", "Standard", 1.0, 0.0,
                  0.0, 0, 0, 0, /*Flag73_*/ 1, /*Flag74_*/ 3, 0, 0, 0, &FList);
  EXPECT_NEAR(attrib.Angle(), 90.0, 1e-12);
  EXPECT_EQ(attrib.Flag73(), 3);
  EXPECT_EQ(attrib.Flag74(), 3);
  EXPECT_EQ(attrib.TagStr(), "TAG");
  EXPECT_EQ(attrib.SortOrder(), 3);
}

TEST_F(TextEntityTest, SingleLineTextHasItsMeasuredBoxAsExtentPointsAndIsTouchedByAWindow) {
  // "HH" at height 10 from (100, 50): 10 / top(H) per em; the box runs from the baseline
  // (H has no descent) to 60 and over 10 · 2 adv(H) / top(H).
  TText_* text = AddText("HH", 10.0);
  const auto H = Em(FDoc, u'H');
  const double right = 100.0 + 10.0 * 2.0 * H.gmfCellIncX / H.gmfptGlyphOrigin.y;
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  ASSERT_TRUE(text->Max_Min_Extents(eMax, eMin));
  // The extents stay at P1.
  ExpectNearPoint(eMax, {100.0, 50.0, 0.0});
  ExpectNearPoint(eMin, {100.0, 50.0, 0.0});
  ASSERT_EQ(text->ExtentPoints().size(), 4u);
  ExpectNearPoint(text->ExtentPoints()[0], {100.0, 60.0, 0.0}, 1e-6);
  ExpectNearPoint(text->ExtentPoints()[2], {right, 50.0, 0.0}, 1e-6);

  TFangContextInfo fci;
  fci.map_fn = TopView();
  fci.Fangrectwidth = 4;
  EXPECT_TRUE(text->IsTouchRect3D(fci, {104, 45}, {106, 70}));   // across the bottom and top edges
  EXPECT_FALSE(text->IsTouchRect3D(fci, {104, 52}, {106, 58}));  // wholly inside touches no edge
  EXPECT_FALSE(text->IsTouchRect3D(fci, {200, 45}, {210, 70}));
  // A window holds it only when it holds the whole box, not P1 alone.
  EXPECT_TRUE(text->IsInsideRect3D(fci, {90, 40}, {static_cast<int>(right) + 2, 70}));
  EXPECT_FALSE(text->IsInsideRect3D(fci, {90, 40}, {105, 70}));

  // A window over the drawing's tree selects it.
  TCAD_EntityList& drawn = *FDoc.CurrentConstruction()->Entities();
  drawn.CopyItem(*text);
  document::TCAD_ChooseList chosen;
  FDoc.Floors->FindEntities_TouchedRect(fci, {104, 45}, {106, 70}, chosen);
  EXPECT_EQ(chosen.Count(), 1);
}

TEST_F(TextEntityTest, InsertionSnapOffersP1AndTheAlignmentPointWhereTheyAre) {
  FDoc.Globals->SetOSMode(64);
  TText_* text = FList.AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {100, 50, 0}, {130, 50, 0}, "HH", "Standard", 10.0,
                               0.0, 0.0, 0, 0, 0);
  TFangContextInfo fci;
  fci.map_fn = TopView();
  fci.Fangrectwidth = 40;
  for (const TPoint3D& target : {TPoint3D{100, 50, 0}, TPoint3D{130, 50, 0}}) {
    TFangResult result;
    text->ClosestVertex({static_cast<int>(target.x) - 1, 52}, fci, result);
    EXPECT_EQ(result.Entity, text);
    EXPECT_EQ(result.OsModeFlag, 64);
    ExpectNearPoint(result.closest_vertex, target);
  }
}

TEST_F(TextEntityTest, MoveRules) {
  TText_* text = FList.AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {1, 2, 3}, {5, 2, 3}, "A", "", 1.0, 0.0, 0.0, 0,
                               0, 0);
  text->Move_({10, 20, 30});
  ExpectNearPoint(text->P1(), {11, 22, 33});
  ExpectNearPoint(text->Align_pt(), {15, 22, 33});

  // A multi-line text on another plane moves by the world vector; its direction stays.
  TMText_* mtext = FList.AddMText(1, 1.0, 0, {1, 0, 0}, 0.0, 0.0, {1, 2, 3}, {0, 1, 0}, "A", "", 1.0, 1.0, 0.0,
                                  0.0, 1.0, 0.0, 1, 0, 1);
  const TPoint3D before = mtext->P1().FromOcsToWcs({1, 0, 0});
  mtext->Move_({10, 20, 30});
  ExpectNearPoint(mtext->P1().FromOcsToWcs({1, 0, 0}), before + TPoint3D{10, 20, 30});
  ExpectNearPoint(mtext->Align_pt(), {0, 1, 0});
}

TEST_F(TextEntityTest, MultiLineAlignmentPointGivesTheAngle) {
  TMText_* along = FList.AddMText(1, 1.0, 0, core::UnitZ3D, 0.0, 30.0, {4, 4, 0}, {0, 1, 0}, "A", "", 1.0, 1.0, 0.0,
                                  0.0, 1.0, 0.0, 1, 0, 1);
  EXPECT_NEAR(along->Angle(), 90.0, 1e-9);
  TMText_* kept = FList.AddMText(1, 1.0, 0, core::UnitZ3D, 0.0, 30.0, {4, 4, 0}, {4, 4, 0}, "A", "", 1.0, 1.0, 0.0,
                                 0.0, 1.0, 0.0, 1, 0, 1);
  EXPECT_NEAR(kept->Angle(), 30.0, 1e-12);
}

TEST_F(TextEntityTest, MultiLineAttachmentPointsPlaceTheBlackBox) {
  // "Hg" at height 10: H0 = 10 top(H), W = 10 (adv H + adv g), U = 10 (top(g) - box(g)) < 0,
  // H = H0 - U for one line. The first baseline lies H0 below the box's top.
  const auto H = Em(FDoc, u'H'), g = Em(FDoc, u'g');
  const double h = 10.0, H0 = h * H.gmfptGlyphOrigin.y, W = h * (H.gmfCellIncX + g.gmfCellIncX);
  const double U = h * (g.gmfptGlyphOrigin.y - g.gmfBlackBoxY);
  ASSERT_LT(U, 0.0);
  const double boxH = H0 - U;
  struct TCase {
    int Attachment;
    TPoint3D FirstOrigin;
  };
  for (const TCase& c : {TCase{1, {100.0, 50.0 - H0, 0.0}},                        // top of H at P1
                         TCase{7, {100.0, 50.0 - U, 0.0}},                         // descent at P1
                         TCase{5, {100.0 - W / 2, 50.0 + boxH / 2 - H0, 0.0}}}) {  // centred
    SCOPED_TRACE(c.Attachment);
    TMText_* text = AddMText("Hg", h, c.Attachment);
    const auto calls = Draw(*text);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(text->TextAttributes().Width, W, 1e-9);
    EXPECT_NEAR(text->TextAttributes().Height, boxH, 1e-9);
    ExpectNearPoint(Origin(calls[0]), c.FirstOrigin, 1e-6);
    EXPECT_NEAR(calls[0].val[0][0], h, 1e-12);
  }
}

TEST_F(TextEntityTest, ThreeLinesAtSpacingOneAndAHalfAdvanceTwoAndAHalfFirstLineHeights) {
  // Advance H0 · 5/3 · 1.5 = 2.5 H0; the box height ignores the spacing:
  // H0 + 2 · H0 · 5/3 - U(last line "g").
  const auto H = Em(FDoc, u'H'), g = Em(FDoc, u'g');
  const double h = 4.0, H0 = h * H.gmfptGlyphOrigin.y, U = h * (g.gmfptGlyphOrigin.y - g.gmfBlackBoxY);
  TMText_* text = AddMText("H\\PH\\Pg", h, 1, 1.5);
  const auto calls = Draw(*text);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NEAR(Origin(calls[1]).y - Origin(calls[0]).y, -2.5 * H0, 1e-9);
  EXPECT_NEAR(Origin(calls[2]).y - Origin(calls[1]).y, -2.5 * H0, 1e-9);
  EXPECT_NEAR(text->TextAttributes().Height, H0 + 2.0 * H0 * 5.0 / 3.0 - U, 1e-9);
}

TEST_F(TextEntityTest, SameTextIsNotParsedAgainAnotherIs) {
  TMText_* text = AddMText("one\\Ptwo", 2.0, 1);
  Draw(*text);
  EXPECT_FALSE(text->TextAttribsDirty());
  int dataChanges = 0;
  text->SetOnDataChange([&](TGLPersistent*) { ++dataChanges; });
  text->SetTextStr("one\\Ptwo");
  EXPECT_EQ(dataChanges, 0);
  EXPECT_FALSE(text->TextAttribsDirty());
  text->SetTextStr("three");
  EXPECT_GT(dataChanges, 0);
  EXPECT_TRUE(text->TextAttribsDirty());
  ASSERT_EQ(text->DecodedText().Count(), 1);
  EXPECT_EQ(text->DecodedText().GetItem(0)->GetItem(0)->Text(), "three");
}

// The face "Arial" resolves to, read with FreeType here to have its own numbers.
struct TFace {
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
  TFace() {
    const auto file = document::ResolveFontFace("Arial", {});
    EXPECT_TRUE(file.has_value());
    FT_Init_FreeType(&Library);
    if (file) FT_New_Face(Library, file->Path.c_str(), file->Index, &Face);
  }
  ~TFace() {
    if (Face) FT_Done_Face(Face);
    FT_Done_FreeType(Library);
  }
  FT_Glyph_Metrics Metrics(char32_t c) const {
    FT_Load_Char(Face, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
    return Face->glyph->metrics;
  }
};

TEST_F(TextEntityTest, CalcTextExtentsMeasuresAtCellHeightFiftyPerRunHeight) {
  // One unit of run height is one cell (ascender - descender in font units) here, while the
  // drawing takes it as one em. For "Hg" at height 10:
  //   c = 10 / (asc - desc); W = c (adv H + adv g); H0 = c bearingY(H);
  //   U = c (bearingY(g) - height(g)); box height H0 - U.
  const TFace face;
  ASSERT_NE(face.Face, nullptr);
  const double c = 10.0 / static_cast<double>(face.Face->ascender - face.Face->descender);
  const FT_Glyph_Metrics mH = face.Metrics(U'H'), mg = face.Metrics(U'g');
  const double W = c * static_cast<double>(mH.horiAdvance + mg.horiAdvance);
  const double H0 = c * static_cast<double>(mH.horiBearingY);
  const double U = c * static_cast<double>(mg.horiBearingY - mg.height);
  const float big = 2147483647.0f;
  struct TCase {
    int Attachment;
    TPoint3D Min, Max;
  };
  for (const TCase& k : {TCase{7, {0, 0, 0}, {W, H0 - U, 0}}, TCase{3, {-W, U - H0, 0}, {0, 0, 0}},
                         TCase{5, {-W / 2, (U - H0) / 2, 0}, {W / 2, (H0 - U) / 2, 0}}}) {
    SCOPED_TRACE(k.Attachment);
    TGLTextAdjust adjust;
    MTextAdjust(static_cast<std::uint8_t>(k.Attachment), adjust);
    geometry::TVector3f mx{-big, -big, -big}, mn{big, big, big};
    CalcTextExtents(mx, mn, &adjust, 10.0, 0.0, 1.0, TGLTextLineSpaceStyle::lssOne, TGLTextLineSpaceType::lstExact,
                    1.0, "Hg", &FDoc.FontManager());
    // Singles: half a unit in the last place of values below 16 is under 1e-6.
    EXPECT_NEAR(mn.x, k.Min.x, 1e-6);
    EXPECT_NEAR(mn.y, k.Min.y, 1e-6);
    EXPECT_NEAR(mx.x, k.Max.x, 1e-6);
    EXPECT_NEAR(mx.y, k.Max.y, 1e-6);
  }
  // Turned by -90 degrees in the library's sense: counter-clockwise, the box stands on -x.
  TGLTextAdjust adjust;
  MTextAdjust(7, adjust);
  geometry::TVector3f mx{-big, -big, -big}, mn{big, big, big};
  CalcTextExtents(mx, mn, &adjust, 10.0, -std::numbers::pi / 2, 1.0, TGLTextLineSpaceStyle::lssOne,
                  TGLTextLineSpaceType::lstExact, 1.0, "Hg", &FDoc.FontManager());
  EXPECT_NEAR(mn.x, -(H0 - U), 1e-6);
  EXPECT_NEAR(mx.y, W, 1e-6);
  EXPECT_NEAR(mn.y, 0.0, 1e-6);
}

TEST_F(TextEntityTest, MultiLineExtentPointsAreTheBoxAroundP1) {
  TMText_* text = AddMText("Hg", 10.0, 7);
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  ASSERT_TRUE(text->Max_Min_Extents(eMax, eMin));
  ASSERT_EQ(text->ExtentPoints().size(), 4u);
  ExpectNearPoint(text->ExtentPoints()[1], {100.0, 50.0, 0.0}, 1e-5);
  EXPECT_NEAR(eMin.x, 100.0, 1e-5);
  EXPECT_GT(eMax.y, 50.0);
  TFangContextInfo fci;
  fci.map_fn = TopView();
  EXPECT_TRUE(text->IsInsideRect3D(fci, {90, 40}, {200, 80}));
  EXPECT_FALSE(text->IsInsideRect3D(fci, {101, 40}, {200, 80}));
}

TEST_F(TextEntityTest, FactoryMakesEveryTextKind) {
  for (std::uint8_t kind : {TText_::kKind, TAttrib_::kKind, TAttdef_::kKind, TMText_::kKind}) {
    TCAD_Entity* e = FList.NewItem(kind);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EntityKind(), kind);
    EXPECT_NE(dynamic_cast<TText_*>(e), nullptr);
  }
  TAttdef_ source(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, {}, {}, "v", "T", "Prompt?", "S", 1.0, 0.0, 0.0, 1, 0, 0, 0,
                  0, 0, 0, 0, &FList);
  auto* copy = dynamic_cast<TAttdef_*>(FList.CopyItem(source));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Promptstr(), "Prompt?");
  EXPECT_EQ(copy->TagStr(), "T");
  EXPECT_EQ(copy->AttribFlag(), 1);
  EXPECT_EQ(copy->TextStyleName(), "S");
}

// Every field the creation methods hand over, each with its own value so that two swapped
// parameters show.
void ExpectSameAttribute(const TAttrib_& a, const TAttrib_& b) {
  EXPECT_EQ(a.EntityKind(), b.EntityKind());
  EXPECT_EQ(a.LineWidth(), b.LineWidth());
  EXPECT_EQ(a.LineTypeScale(), b.LineTypeScale());
  EXPECT_EQ(a.Visibility(), b.Visibility());
  EXPECT_EQ(a.Extrusion(), b.Extrusion());
  EXPECT_EQ(a.Thickness(), b.Thickness());
  EXPECT_NEAR(a.Angle(), b.Angle(), 1e-12);
  EXPECT_EQ(a.P1(), b.P1());
  EXPECT_EQ(a.Align_pt(), b.Align_pt());
  EXPECT_EQ(a.TextStr(), b.TextStr());
  EXPECT_EQ(a.TagStr(), b.TagStr());
  EXPECT_EQ(a.TextStyleName(), b.TextStyleName());
  EXPECT_EQ(a.TextHeight(), b.TextHeight());
  EXPECT_EQ(a.XScale(), b.XScale());
  EXPECT_EQ(a.ObliqueAngle(), b.ObliqueAngle());
  EXPECT_EQ(a.AttribFlag(), b.AttribFlag());
  EXPECT_EQ(a.Flag71(), b.Flag71());
  EXPECT_EQ(a.Hor_Align(), b.Hor_Align());
  EXPECT_EQ(a.Flag73(), b.Flag73());
  EXPECT_EQ(a.Flag74(), b.Flag74());
  EXPECT_EQ(a.ColIndex(), b.ColIndex());
  EXPECT_EQ(a.LayerID(), b.LayerID());
  EXPECT_EQ(a.LineTypeID(), b.LineTypeID());
  EXPECT_EQ(a.Entityhandle(), b.Entityhandle());
  const auto* da = dynamic_cast<const TAttdef_*>(&a);
  const auto* db = dynamic_cast<const TAttdef_*>(&b);
  ASSERT_EQ(da == nullptr, db == nullptr);
  if (da) { EXPECT_EQ(da->Promptstr(), db->Promptstr()); }
}

TEST_F(TextEntityTest, AttributeAndDefinitionAreCreatedWithTheirFieldsInOrder) {
  FDoc.SetCurrentColIndex(4);
  // Angle pi / 6 rad is stored as 30 degrees; the vertical justification is Flag74_ (6), which
  // the text part keeps as its Flag73 too, while Flag73_ (5) is not used.
  TAttrib_* attrib = FList.AddAttrib(2, 0.5, 1, {0, 1, 0}, 1.5, std::numbers::pi / 6, {1, 2, 3}, {4, 5, 6}, "Value",
                                     "TAG", "Notes", 2.5, 0.8, 0.25, 1, 2, 3, 5, 6);
  ASSERT_NE(attrib, nullptr);
  EXPECT_EQ(attrib->EntityKind(), 6);
  EXPECT_EQ(attrib->LineWidth(), 2);
  EXPECT_EQ(attrib->LineTypeScale(), 0.5);
  EXPECT_FALSE(attrib->Visibility());  // Visibility_ 1: hidden
  EXPECT_EQ(attrib->Extrusion(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(attrib->Thickness(), 1.5);
  EXPECT_NEAR(attrib->Angle(), 30.0, 1e-12);
  EXPECT_EQ(attrib->P1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(attrib->Align_pt(), (TPoint3D{4, 5, 6}));
  EXPECT_EQ(attrib->TextStr(), "Value");
  EXPECT_EQ(attrib->TagStr(), "TAG");
  EXPECT_EQ(attrib->TextStyleName(), "Notes");
  EXPECT_EQ(attrib->TextHeight(), 2.5);
  EXPECT_EQ(attrib->XScale(), 0.8);
  EXPECT_EQ(attrib->ObliqueAngle(), 0.25);
  EXPECT_EQ(attrib->AttribFlag(), 1);
  EXPECT_EQ(attrib->Flag71(), 2);
  EXPECT_EQ(attrib->Hor_Align(), 3);
  EXPECT_EQ(attrib->Flag73(), 6);
  EXPECT_EQ(attrib->Flag74(), 6);
  EXPECT_EQ(attrib->ColIndex(), 4);  // the document's current settings
  EXPECT_FALSE(attrib->Entityhandle().empty());

  TAttdef_* attdef = FList.AddAttdef(3, 2.0, 0, core::UnitZ3D, 0.5, std::numbers::pi / 2, {7, 8, 9}, {10, 11, 12},
                                     "Default", "NAME", "Name?", "Titles", 3.5, 1.2, 0.125, 8, 9, 10, 11, 12);
  ASSERT_NE(attdef, nullptr);
  EXPECT_EQ(attdef->EntityKind(), 7);
  EXPECT_EQ(attdef->LineWidth(), 3);
  EXPECT_EQ(attdef->LineTypeScale(), 2.0);
  EXPECT_TRUE(attdef->Visibility());
  EXPECT_EQ(attdef->Thickness(), 0.5);
  EXPECT_NEAR(attdef->Angle(), 90.0, 1e-12);
  EXPECT_EQ(attdef->P1(), (TPoint3D{7, 8, 9}));
  EXPECT_EQ(attdef->Align_pt(), (TPoint3D{10, 11, 12}));
  EXPECT_EQ(attdef->TextStr(), "Default");
  EXPECT_EQ(attdef->TagStr(), "NAME");
  EXPECT_EQ(attdef->Promptstr(), "Name?");
  EXPECT_EQ(attdef->TextStyleName(), "Titles");
  EXPECT_EQ(attdef->TextHeight(), 3.5);
  EXPECT_EQ(attdef->XScale(), 1.2);
  EXPECT_EQ(attdef->ObliqueAngle(), 0.125);
  EXPECT_EQ(attdef->AttribFlag(), 8);
  EXPECT_EQ(attdef->Flag71(), 9);
  EXPECT_EQ(attdef->Hor_Align(), 10);
  EXPECT_EQ(attdef->Flag74(), 12);
  EXPECT_NE(attdef->Entityhandle(), attrib->Entityhandle());
  EXPECT_EQ(FList.Count(), 2);

  // Unlike a text, both are made for an empty text: a definition without a default value, an
  // attribute whose value is still blank.
  EXPECT_EQ(FList.AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {}, {}, "", "Standard", 1.0, 0.0, 0.0, 0, 0, 0),
            nullptr);
  EXPECT_EQ(FList.Count(), 2);
  TAttrib_* blank = FList.AddAttrib(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {}, {}, "", "T", "Standard", 1.0, 0.0, 0.0, 0,
                                    0, 0, 0, 0);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->TextStr(), "");
  TAttdef_* blankDef = FList.AddAttdef(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {}, {}, "", "T", "", "Standard", 1.0, 0.0,
                                       0.0, 0, 0, 0, 0, 0);
  ASSERT_NE(blankDef, nullptr);
  EXPECT_EQ(blankDef->TextStr(), "");
  EXPECT_EQ(FList.Count(), 4);
}

TEST_F(TextEntityTest, AttributeAndDefinitionReadBackFromTheDrawingsFile) {
  FList.AddAttrib(2, 0.5, 1, {0, 1, 0}, 1.5, std::numbers::pi / 6, {1, 2, 3}, {4, 5, 6}, "Value", "TAG", "Notes", 2.5,
                  0.8, 0.25, 1, 2, 3, 5, 6);
  FList.AddAttdef(3, 2.0, 0, core::UnitZ3D, 0.5, std::numbers::pi / 2, {7, 8, 9}, {10, 11, 12}, "", "NAME", "Name?",
                  "Titles", 3.5, 1.2, 0.125, 8, 9, 10, 11, 12);
  pugi::xml_document xml;
  ASSERT_TRUE(FList.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(&FDoc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto* original = dynamic_cast<const TAttrib_*>(FList.GetItem(i));
    const auto* read = dynamic_cast<const TAttrib_*>(back.GetItem(i));
    ASSERT_NE(original, nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ClassName(), original->ClassName());
    ExpectSameAttribute(*original, *read);
  }
}

TEST_F(TextEntityTest, StyleUseCountsTextsOfTheTree) {
  EXPECT_FALSE(FDoc.IsStyleUsed("Notes"));
  FDoc.CurrentConstruction()->Entities()->AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {}, {}, "x", "Notes", 1.0, 0.0,
                                                   0.0, 0, 0, 0);
  EXPECT_TRUE(FDoc.IsStyleUsed("Notes"));
  EXPECT_FALSE(FDoc.IsStyleUsed("notes"));
}

}  // namespace
}  // namespace cad::entities
