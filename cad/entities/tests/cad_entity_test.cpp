// The entity base class: construction rules, setters and their notices, the object
// coordinate system, extents, the render colour of each snap style, materials and the
// extruded walls, checked against the recording GL door.
#include "cad/entities/cad_entity.h"

#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TCADFang_Style;
using document::TGLRecord;
using testing::TRecording;
using testing::TStandardDocument;
using testing::TTestEntity;

// Entities are built directly and handed to List, without going through the factory. Tests steer a
// draw from three places: the entity's own setters, the draw style and blend values of List, and
// the snap style, layers and materials of Doc. The document is a base of the fixture and so
// outlives List, which lets entities give back their colour entries when they are freed.
class EntityTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  // The entity is owned by the list, as in a drawing.
  TTestEntity& Add(std::uint8_t aKind = testing::kTestKind, std::int16_t aColIndex = 0,
                   const TPoint3D& aExtrusion = core::UnitZ3D) {
    auto entity = std::make_unique<TTestEntity>(&List, aKind, aColIndex, aExtrusion);
    TTestEntity& result = *entity;
    List.AddEntity(std::move(entity));
    return result;
  }
};

// Axes and extrusions come from normalising and cross products, so each coordinate is compared
// within 1e-12 and not for exact equality.
void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
  EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST_F(EntityTest, ConstructionTakesLineTypeScaleZeroAsOneAndNoColourEntryForByBlock) {
  // Only zero is replaced by 1. A negative scale is kept as given.
  EXPECT_EQ(TTestEntity(&List, testing::kTestKind, 0, core::UnitZ3D, 0.0).LineTypeScale(), 1.0);
  EXPECT_EQ(TTestEntity(&List, testing::kTestKind, 0, core::UnitZ3D, -2.0).LineTypeScale(), -2.0);
  const TTestEntity byBlock(&List, testing::kTestKind, 0);
  EXPECT_EQ(byBlock.EntityGLColor(), nullptr);
  // Both dirty flags are set from the start, so the extents and the object coordinate system are
  // worked out on first use.
  EXPECT_TRUE(byBlock.EntityOptions().Contains(TEntityOption::eoExtentsDirty));
  EXPECT_TRUE(byBlock.EntityOptions().Contains(TEntityOption::eoOCSWCSDirty));
  EXPECT_EQ(byBlock.Stacks(), 1);
}

TEST_F(EntityTest, SettersNotifyOnlyOnAChange) {
  TTestEntity& e = Add();
  int changes = 0, dataChanges = 0;
  List.SetOnChange([&](const void*) { ++changes; });
  e.SetOnDataChange([&](TGLPersistent*) { ++dataChanges; });
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    bool Notifies;
  };
  // The cases share one entity, so their order matters: each starts from the values the earlier
  // ones stored. The extrusion (0,0,2) normalises to the (0,0,1) already held and still notifies,
  // so the comparison sees the vector as given. The next case differs from the stored vector by
  // only 1e-11 and counts as unchanged.
  const TCase cases[] = {
      {"stacks 0 stores 1, unchanged", [&] { e.SetStacks(0); }, false},
      {"stacks -5 stores 1, unchanged", [&] { e.SetStacks(-5); }, false},
      {"stacks 3", [&] { e.SetStacks(3); }, true},
      {"extrusion (0,0,2) is normalised and stored", [&] { e.SetExtrusion({0, 0, 2}); }, true},
      {"extrusion within 1e-10", [&] { e.SetExtrusion({0, 0, 1.00000000001}); }, false},
      {"layer unchanged", [&] { e.SetLayerID(0); }, false},
      {"layer 4", [&] { e.SetLayerID(4); }, true},
      {"thickness 0 unchanged", [&] { e.SetThickness(0.0); }, false},
      {"thickness 2", [&] { e.SetThickness(2.0); }, true},
      {"choosed sets bit 0x200 and always notifies", [&] { e.SetChoosed(false); }, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    changes = dataChanges = 0;
    c.Set();
    // The list's notice is only checked for having come at all, while the entity's data notice
    // must come exactly once per change.
    EXPECT_EQ(changes > 0, c.Notifies);
    EXPECT_EQ(dataChanges, c.Notifies ? 1 : 0);
  }
  EXPECT_EQ(e.Stacks(), 3);
  ExpectPoint(e.Extrusion(), {0, 0, 1});
  e.SetChoosed(true);
  // The selection is a single bit in the flag word, and no other bit is set on this entity.
  EXPECT_EQ(e.ZTFlag(), kChoosedFlag);
}

TEST_F(EntityTest, ColourIndexHoldsOneUseOfItsEntry) {
  TTestEntity& e = Add();
  document::TQRTCADColor& green = Doc.ColorLibrary().Item(3);
  // The count is read as a baseline, since other holders may already use the entry.
  const int uses = green.RefCount();
  e.SetColIndex(3);
  EXPECT_EQ(e.EntityGLColor(), &green);
  EXPECT_EQ(green.RefCount(), uses + 1);
  e.SetColIndex(3);  // same value: no second use
  EXPECT_EQ(green.RefCount(), uses + 1);
  // Changing the index returns the use of the old entry and takes one of the new, so entry 3 is
  // back at its baseline.
  e.SetColIndex(5);
  EXPECT_EQ(green.RefCount(), uses);
  List.Clear();  // freeing gives the entry back
  // The entity was the only user of entry 5. The count reaches 0 only if destruction releases it.
  EXPECT_EQ(Doc.ColorLibrary().Item(5).RefCount(), 0);
}

TEST_F(EntityTest, NotifyChangeFromAColourRecordKeepsTheDashCacheAndTellsNoOne) {
  TTestEntity& e = Add();
  int changes = 0;
  List.SetOnChange([&](const void*) { ++changes; });
  e.MakeDashCache();
  // What NotifyChange does depends on the sender. For a face colour record the entity ends up with
  // its extents dirty, but keeps its dash pattern and does not call the list.
  TGLQRTFaceProperties face(nullptr);
  e.NotifyChange(&face);
  EXPECT_EQ(changes, 0);
  EXPECT_NE(e.LTypeElist(), nullptr);
  EXPECT_TRUE(e.EntityOptions().Contains(TEntityOption::eoExtentsDirty));
  // With the entity itself as sender the list is told and the dash cache is dropped.
  e.NotifyChange(&e);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(e.LTypeElist(), nullptr);
  e.MakeDashCache();
  // A new line width invalidates the dash cache as well, so the cache is made again first to show
  // it going.
  e.SetLineWidth(3);
  EXPECT_EQ(e.LTypeElist(), nullptr);
}

TEST_F(EntityTest, ObjectCoordinateSystemByKind) {
  // Arbitrary-axis rule: N = (0,0,-1) lies within 1/64 of Z, so W = Y; Ax = Y x N = (-1,0,0),
  // Ay = N x Ax = (0,1,0). N = (1,0,0) uses W = Z: Ax = Z x N = (0,1,0), Ay = N x Ax = (0,0,1).
  struct TCase {
    std::uint8_t Kind;
    TPoint3D Extrusion;
    TPoint3D Rows[3];
    TPoint3D ExtrusionAfter;
  };
  const TCase cases[] = {
      {3, {0, 0, -1}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {0, 0, -1}},
      {3, {1, 0, 0}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {1, 0, 0}},
      // Points, splines and leaders take the world Z axis; a line keeps its extrusion.
      {1, {1, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 1}},
      {19, {1, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 1}},
      {31, {1, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 1}},
      {2, {1, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.Kind) << " extrusion " << c.Extrusion.x << ","
                                      << c.Extrusion.y << "," << c.Extrusion.z);
    TTestEntity& e = Add(c.Kind, 0, c.Extrusion);
    // The matrix is worked out on request, which also clears the dirty flag checked at the end of
    // the loop. Every case adds a new entity, so each starts with the flag set.
    const core::Matrix& M = e.GetOCS_WCS();
    // Rows 0 to 2 hold the x, y and z axes of the object system in world coordinates, so row 2 is
    // the extrusion for kind 3. Row 3 is the translation, which stays zero here.
    for (int r = 0; r < 3; ++r) ExpectPoint({M.val[r][0], M.val[r][1], M.val[r][2]}, c.Rows[r]);
    ExpectPoint({M.val[3][0], M.val[3][1], M.val[3][2]}, {0, 0, 0});
    ExpectPoint(e.Extrusion(), c.ExtrusionAfter);
    EXPECT_FALSE(e.EntityOptions().Contains(TEntityOption::eoOCSWCSDirty));
  }
}

TEST_F(EntityTest, ExtentsWidenTheBoxUnlessHiddenOrEmpty) {
  TTestEntity& e = Add();
  e.P1 = {-1, 2, 3};
  e.P2 = {4, 5, -6};
  // The box already holds the origin, and a query only widens it. So the lowest y stays 0,
  // although the entity's own lowest y is 2, while the highest z rises to 3 and the lowest falls
  // to -6.
  TPoint3D emax{0, 0, 0}, emin{0, 0, 0};
  EXPECT_TRUE(e.Max_Min_Extents(emax, emin));
  ExpectPoint(emax, {4, 5, 3});
  ExpectPoint(emin, {-1, 0, -6});
  EXPECT_EQ(e.Rebuilds, 1);
  EXPECT_TRUE(e.Max_Min_Extents(emax, emin));
  EXPECT_EQ(e.Rebuilds, 1);  // cached

  // Hiding the layer makes the query return false and leave the caller's box as it was, even
  // though extents are cached by now.
  Doc.Layers->GetLayer_ByID(0)->SetVisible(false);
  TPoint3D hmax{7, 7, 7}, hmin{7, 7, 7};
  EXPECT_FALSE(e.Max_Min_Extents(hmax, hmin));
  ExpectPoint(hmax, {7, 7, 7});
  ExpectPoint(hmin, {7, 7, 7});
  Doc.Layers->GetLayer_ByID(0)->SetVisible(true);

  // An unknown layer is treated like a hidden one.
  e.SetLayerID(99);  // a layer the document does not know
  EXPECT_FALSE(e.Max_Min_Extents(hmax, hmin));
  e.SetLayerID(0);

  e.Measurable = false;
  // The notice marks the extents dirty. Without it the query could still answer from the box
  // measured earlier.
  e.NotifyChange(&e);
  EXPECT_FALSE(e.Max_Min_Extents(hmax, hmin));

  // A block reference is measured on every query.
  TTestEntity& insert = Add(kInsertKind);
  insert.Max_Min_Extents(emax, emin);
  insert.Max_Min_Extents(emax, emin);
  // Two queries give two rebuilds, where the ordinary entity above needed one.
  EXPECT_EQ(insert.Rebuilds, 2);
}

TEST_F(EntityTest, PointInsideTheProjectedExtentsHull) {
  TTestEntity& e = Add();
  e.P1 = {0, 0, 0};
  e.P2 = {10, 10, 5};
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  // This call is made for its effect on the entity, which now holds measured extents; the two
  // corners it fills are not read again.
  e.Max_Min_Extents(emax, emin);
  TFangContextInfo context;
  // Top view moved by the context matrix's translation.
  context.map_fn = [](const TPoint3D& P, core::pMatrix M) {
    return TPoint{static_cast<std::int32_t>(P.x + M->val[3][0]), static_cast<std::int32_t>(P.y + M->val[3][1])};
  };
  struct TCase {
    TPoint Point;
    bool Inside;
  };
  // The outline belongs to the inside: the edge point (10,5) and the corner (0,0) both hit, while
  // one pixel further out misses.
  for (const TCase& c : {TCase{{5, 5}, true}, TCase{{10, 5}, true}, TCase{{0, 0}, true}, TCase{{11, 5}, false},
                         TCase{{5, -1}, false}}) {
    EXPECT_EQ(e.Is_Point_Inside_Object3D(c.Point, context), c.Inside) << c.Point.x << "," << c.Point.y;
  }
  core::Matrix shifted = core::IdentityMatrix;
  // The square now spans x from 100 to 110, so (5,5) falls outside and (105,5) inside.
  shifted.val[3][0] = 100;
  // The context holds a pointer, so shifted must stay alive for as long as the context is used.
  context.OCS = &shifted;
  EXPECT_FALSE(e.Is_Point_Inside_Object3D({5, 5}, context));
  EXPECT_TRUE(e.Is_Point_Inside_Object3D({105, 5}, context));
}

TEST_F(EntityTest, AssignKeepsWidthHandleAndListAndCopiesTheSelectionBit) {
  TTestEntity& source = Add(testing::kTestKind, 4);
  source.SetLineWidth(5);
  source.SetChoosed(true);
  source.SetThickness(2.5);
  source.SetLayerID(3);
  source.EnableLightning(false);
  // The target lives in a list of its own, which lets the test tell a kept parent list from a
  // copied one.
  TCAD_EntityList other(&Doc);
  auto owned = std::make_unique<TTestEntity>(&other);
  TTestEntity& target = *owned;
  other.AddEntity(std::move(owned));
  const std::string handle = target.Entityhandle();
  target.Assign(source);
  // The source's width of 5 is not taken over; the target keeps its default.
  EXPECT_EQ(target.LineWidth(), 1);
  EXPECT_EQ(target.Entityhandle(), handle);
  EXPECT_EQ(target.ParentEntityList(), &other);
  EXPECT_TRUE(target.Choosed());
  EXPECT_EQ(target.ColIndex(), 4);
  // The copy points at the library entry itself, not at a duplicate of the colour.
  EXPECT_EQ(target.EntityGLColor(), &Doc.ColorLibrary().Item(4));
  EXPECT_EQ(target.Thickness(), 2.5);
  EXPECT_EQ(target.LayerID(), 3);
  EXPECT_TRUE(target.EntityOptions().Contains(TEntityOption::eoNoLightning));
}

TEST_F(EntityTest, BlendedOnlyWithABlendingMaterialBelowFullAlpha) {
  TTestEntity& e = Add();
  document::TGLLibMaterial* glass = Doc.MaterialLibrary()->Add("Glass");
  e.SetPrivateBrush("Glass");
  // The entity refers to the library's own material object, so the edits to glass in the loop take
  // effect without setting the brush again.
  EXPECT_EQ(e.MaterialInfo().LibMaterial, glass);
  struct TCase {
    document::TBlendingMode Mode;
    float Alpha;
    bool Blended;
  };
  // Both conditions are needed: a blending mode other than opaque and an alpha below 1. At 1.0
  // transparency does not blend, at 0.99 additive does, and opaque does not even at 0.5.
  for (const TCase& c : {TCase{document::TBlendingMode::bmTransparency, 1.0f, false},
                         TCase{document::TBlendingMode::bmTransparency, 0.5f, true},
                         TCase{document::TBlendingMode::bmAdditive, 0.99f, true},
                         TCase{document::TBlendingMode::bmOpaque, 0.5f, false}}) {
    glass->BlendingMode = c.Mode;
    glass->FrontProperties.Diffuse[3] = c.Alpha;
    EXPECT_EQ(e.IsBlended(), c.Blended) << core::EnumName(c.Mode) << " " << c.Alpha;
  }
  e.SetPrivateBrush("None");
  EXPECT_FALSE(e.IsBlended());
}

// --- render colours -----------------------------------------------------------------------

document::TVector4f Colour(document::TColor aColor) { return document::ConvertWinColor(aColor, 1.0f); }

// The two facts a colour test needs from a draw: the colour, read from the emission, and whether
// the entry was lit, read from its ambient.
struct TDrawn {
  document::TVector4f Emission;
  bool Lit;
};

// One draw of the entity; lit entries keep the entry's grey ambient, flat ones show only
// their emission.
TDrawn DrawOnce(TTestEntity& e) {
  TRecording rec;
  e.Render(rec.rci, TParentDrawStates{});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  EXPECT_EQ(drawn.size(), 1u);
  // EXPECT_EQ does not stop the function, so an empty recording must be caught before its first
  // element is read.
  if (drawn.empty()) return {};
  const auto& m = drawn[0].FrontMaterial;
  return {{m.Emission[0], m.Emission[1], m.Emission[2], m.Emission[3]}, m.Ambient[0] != 0.0f};
}

TEST_F(EntityTest, RenderColourOfEverySnapStyleAndDrawStyle) {
  // Entity colour 3; selection 1, highlight 11, blend weight 128 (the snap object's defaults).
  const auto pal = [](int i) { return document::kCADPalette[static_cast<std::size_t>(i)]; };
  // For the blended styles the expected value is mixed from entity colour 3 and the pick colour, 1
  // for selected or 11 for highlighted.
  const auto blend = [&](int pick) { return document::BlendColors(pal(3), pal(pick), 128); };
  using S = TCADFang_Style;
  using D = TSelectDrawStyle;
  struct TCase {
    S Style;
    D Draw;
    document::TColor Expected;
    bool Lit;
  };
  // In sdLayer the entity keeps its colour whatever the style. Selected and highlighted draws
  // change it only in the red and blended styles, and only fsRedAndGrey also turns the lighting
  // off.
  const TCase cases[] = {
      {S::fsFangBold, D::sdSelected, pal(3), true},
      {S::fsFangBold, D::sdHighlighted, pal(3), true},
      {S::fsFangBold, D::sdLayer, pal(3), true},
      {S::fsRedAndGrey, D::sdSelected, pal(1), false},
      {S::fsRedAndGrey, D::sdHighlighted, pal(11), false},
      {S::fsRedAndGrey, D::sdLayer, pal(3), true},
      {S::fsBlinking, D::sdSelected, pal(3), true},
      {S::fsBlinking, D::sdHighlighted, pal(3), true},
      {S::fsBlinking, D::sdLayer, pal(3), true},
      {S::fsRed_and_Bold, D::sdSelected, pal(1), true},
      {S::fsRed_and_Bold, D::sdHighlighted, pal(11), true},
      {S::fsRed_and_Bold, D::sdLayer, pal(3), true},
      {S::fsBlendedAndBold, D::sdSelected, blend(1), true},
      {S::fsBlendedAndBold, D::sdHighlighted, blend(11), true},
      {S::fsBlendedAndBold, D::sdLayer, pal(3), true},
      // Without a textured material the texture-only style takes the plain colours.
      {S::fsBlendedAndBold_OnlyBlendTextures, D::sdSelected, pal(1), true},
      {S::fsBlendedAndBold_OnlyBlendTextures, D::sdHighlighted, pal(11), true},
      {S::fsBlendedAndBold_OnlyBlendTextures, D::sdLayer, pal(3), true},
  };
  // One entity serves all cases. The style is set on the document and the draw style on the list,
  // and both are looked up at draw time.
  TTestEntity& e = Add(testing::kTestKind, 3);
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << core::EnumName(c.Style) << " " << core::EnumName(c.Draw));
    Doc.Fang().SetFangStyle(c.Style);
    List.SetDrawStyle(c.Draw);
    const TDrawn drawn = DrawOnce(e);
    EXPECT_EQ(drawn.Emission, Colour(c.Expected));
    EXPECT_EQ(drawn.Lit, c.Lit);
  }
}

TEST_F(EntityTest, RenderColourOwnColoursAndListBlend) {
  const auto pal = [](int i) { return document::kCADPalette[static_cast<std::size_t>(i)]; };
  // The grey state below is tested under this style.
  Doc.Fang().SetFangStyle(TCADFang_Style::fsRedAndGrey);
  TTestEntity& byBlock = Add(testing::kTestKind, 0);
  // By block outside a block list draws white (7); in the unselected-grey state it is grey.
  EXPECT_EQ(DrawOnce(byBlock).Emission, Colour(pal(7)));
  // One item in SelectedConstr is enough: the entity is not part of the selection, so it is drawn
  // in colour 9 and unlit.
  Doc.Fang().SelectedConstr.NewItem(12);
  TDrawn grey = DrawOnce(byBlock);
  EXPECT_EQ(grey.Emission, Colour(pal(9)));
  EXPECT_FALSE(grey.Lit);
  // The selection is emptied again so that the draws after it use the normal colours.
  Doc.Fang().SelectedConstr.Clear();

  Doc.Fang().SetFangStyle(TCADFang_Style::fsFangBold);
  // Index 256 stands for the layer's colour. It is resolved while drawing, so the change to layer
  // 0 made after the entity was built still shows as colour 5.
  TTestEntity& byLayer = Add(testing::kTestKind, 256);
  Doc.Layers->GetLayer_ByID(0)->SetColIndex(5);
  EXPECT_EQ(DrawOnce(byLayer).Emission, Colour(pal(5)));

  TCAD_EntityList block(&Doc, TEntityListType::eltBlock);
  // In a block list index 0 takes the block's colour, 6, where the same index in the standard list
  // gave 7.
  block.SetBlockColInx(6);
  auto inBlock = std::make_unique<TTestEntity>(&block, testing::kTestKind, 0);
  TTestEntity& blockEntity = *inBlock;
  block.AddEntity(std::move(inBlock));
  EXPECT_EQ(DrawOnce(blockEntity).Emission, Colour(pal(6)));

  // A list blend colour at full weight replaces the chosen colour.
  List.SetBlendColor(document::clRed);
  // At 255 nothing of the layer's colour 5 is left, so the result can be compared with pure red.
  List.SetBlendIntensity(255);
  EXPECT_EQ(DrawOnce(byLayer).Emission, Colour(document::clRed));
}

TEST_F(EntityTest, MaterialAlphaReachesTheDrawnColourButNotTheSharedEntry) {
  document::TGLLibMaterial* glass = Doc.MaterialLibrary()->Add("Glass");
  glass->BlendingMode = document::TBlendingMode::bmTransparency;
  glass->FrontProperties.Diffuse[3] = 0.5f;
  // A selected draw in this style uses palette entry 1, which the document's other entities share.
  // That makes it the case where the material's alpha could leak into the library.
  Doc.Fang().SetFangStyle(TCADFang_Style::fsRed_and_Bold);
  List.SetDrawStyle(TSelectDrawStyle::sdSelected);
  TTestEntity& e = Add(testing::kTestKind, 3);
  e.SetPrivateBrush("Glass");
  TRecording rec;
  e.Render(rec.rci, TParentDrawStates{});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  ASSERT_EQ(drawn.size(), 1u);
  // The material's alpha of 0.5 lands in the diffuse colour of the draw, while the emission
  // checked below stays at full alpha.
  EXPECT_EQ(drawn[0].FrontMaterial.Diffuse[3], 0.5f);
  EXPECT_TRUE(drawn[0].Blend);
  EXPECT_EQ(drawn[0].BlendDst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
  EXPECT_EQ(drawn[0].FrontMaterial.Emission, (document::TGLColor4{Colour(document::kCADPalette[1])}));
  // The palette entry is not made transparent for everyone else.
  EXPECT_EQ(Doc.ColorLibrary().Item(1).FrontProperties().Diffuse().Alpha(), 1.0f);
  // The render pass ends with blending off again and the line width restored.
  EXPECT_FALSE(rec.GL.IsEnabled(GL_BLEND));
  // A depth of zero means that each attribute push during the draw was matched by a pop.
  EXPECT_EQ(rec.GL.AttribDepth(), 0u);
}

TEST_F(EntityTest, LineWidthAndPolygonModeOfADraw) {
  TTestEntity& e = Add();
  e.SetLineWidth(2);
  e.SetChoosed(true);
  Doc.Fang().SetFangStyle(TCADFang_Style::fsFangBold);
  List.SetDrawStyle(TSelectDrawStyle::sdSelected);
  // Fill mode 0 makes polygons come out as outlines, seen below as GL_LINE.
  Doc.Globals->SetFillmode(0);
  TRecording rec;
  e.Render(rec.rci, TParentDrawStates{});
  ASSERT_EQ(rec.Primitives().size(), 1u);
  // The own width of 2 plus the 2 that the bold style adds for a selected entity.
  EXPECT_EQ(rec.Primitives()[0].LineWidth, 4.0f);
  EXPECT_EQ(rec.Primitives()[0].PolygonModeFront, GLenum(GL_LINE));
}

// --- extruded walls -------------------------------------------------------------------------

std::vector<TPoint3D> Vertices(const std::vector<TGLRecord>& aRecords, std::size_t aIndex) {
  // An index past the end gives an empty list, so a missing strip shows up as a size mismatch and
  // not as a read out of bounds.
  return aIndex < aRecords.size() ? aRecords[aIndex].Vertices : std::vector<TPoint3D>{};
}

TEST_F(EntityTest, ExtrudedSegmentWallAndItsDegenerateCases) {
  struct TCase {
    const char* Name;
    double Thickness;
    TPoint3D A, B;
    bool TwoSided;
    // One inner list per triangle strip; an empty outer list means that nothing may be drawn.
    std::vector<std::vector<TPoint3D>> Strips;
  };
  // A strip runs A, B, then both raised by the thickness. The two-sided wall adds a second strip
  // with A and B swapped, which reverses the winding so that it faces the other way. The last
  // three cases have no wall plane: the thickness or the segment is zero, or the segment (0,0,3)
  // is parallel to the extrusion, so their cross product vanishes.
  const TCase cases[] = {
      {"up by 2", 2.0, {0, 0, 0}, {1, 0, 0}, false, {{{0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {1, 0, 2}}}},
      // Negative thickness: the top and bottom pairs are swapped.
      {"down by 2", -2.0, {0, 0, 0}, {1, 0, 0}, false, {{{0, 0, -2}, {1, 0, -2}, {0, 0, 0}, {1, 0, 0}}}},
      {"two-sided", 1.0, {0, 0, 0}, {0, 1, 0}, true,
       {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}}, {{0, 1, 0}, {0, 0, 0}, {0, 1, 1}, {0, 0, 1}}}},
      {"no thickness", 0.0, {0, 0, 0}, {1, 0, 0}, false, {}},
      {"zero-length segment", 1.0, {1, 1, 0}, {1, 1, 0}, false, {}},
      {"segment along the extrusion", 1.0, {0, 0, 0}, {0, 0, 3}, false, {}},
  };
  TTestEntity& e = Add();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    e.SetThickness(c.Thickness);
    TRecording rec;
    e.DrawExtrudedSegment(rec.rci, c.A, c.B, c.TwoSided);
    const std::vector<TGLRecord> drawn = rec.Primitives();
    // A fatal check, because the loop below indexes c.Strips with the count of drawn strips.
    ASSERT_EQ(drawn.size(), c.Strips.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].Mode, GLenum(GL_TRIANGLE_STRIP));
      ASSERT_EQ(drawn[i].Vertices.size(), c.Strips[i].size());
      for (std::size_t v = 0; v < drawn[i].Vertices.size(); ++v) ExpectPoint(drawn[i].Vertices[v], c.Strips[i][v]);
    }
  }
}

TEST_F(EntityTest, TexturedExtrudedSegmentGeneratesCoordinatesFromTheWallPlane) {
  TTestEntity& e = Add();
  Doc.MaterialLibrary()->Add("Brick");
  e.SetPrivateBrush("Brick");
  e.SetThickness(2.0);
  TRecording rec;
  e.DrawExtrudedSegment(rec.rci, {0, 0, 0}, {1, 0, 0}, false);
  // N = (1,0,0) x (0,0,2) normalised = (0,-1,0); its OCS x axis (W = Z) is Z x N = (1,0,0),
  // its y axis N x (1,0,0) = (0,0,1).
  EXPECT_EQ(rec.GL.TexGenPlane(GL_S, GL_EYE_PLANE), (document::TGLColor4{1, 0, 0, 0}));
  EXPECT_EQ(rec.GL.TexGenPlane(GL_T, GL_EYE_PLANE), (document::TGLColor4{0, 0, 1, 0}));
  // Coordinate generation is on only during the draw, so later primitives do not pick up this
  // wall's planes.
  EXPECT_FALSE(rec.GL.IsEnabled(GL_TEXTURE_GEN_S));
}

TEST_F(EntityTest, ExtrudedStripRisesInStacks) {
  TTestEntity& e = Add();
  e.SetThickness(4.0);
  // The stack count divides the height: 4 in 2 stacks gives a step of 2 and three levels, at 0, 2
  // and 4. With two vertices per level the strip has six.
  e.SetStacks(2);
  TRecording rec;
  e.DrawExtrudedStrip(rec.rci, {0, 0, 0}, {2, 0, 0}, false);
  // step 2: A0, B0, A2, B2, A4, B4.
  const std::vector<TPoint3D> expected = {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 0, 2}, {0, 0, 4}, {2, 0, 4}};
  const std::vector<TPoint3D> drawn = Vertices(rec.Primitives(), 0);
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) ExpectPoint(drawn[i], expected[i]);
  TRecording reversed;
  // The last argument swaps the ends, so the strip starts at B and its winding is reversed.
  e.DrawExtrudedStrip(reversed.rci, {0, 0, 0}, {2, 0, 0}, true);
  ExpectPoint(Vertices(reversed.Primitives(), 0).front(), {2, 0, 0});
}

TEST(NormalizeAngle2PiTest, BringsAnglesIntoOneTurn) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  // A negative angle is moved up by one turn.
  EXPECT_DOUBLE_EQ(NormalizeAngle2Pi(-0.5), kTwoPi - 0.5);
  // The range includes 0 but not the full turn, so exactly one turn comes back as 0.
  EXPECT_DOUBLE_EQ(NormalizeAngle2Pi(kTwoPi), 0.0);
  // Several turns are removed in one call; taking off a single one would leave 2 turns + 1.
  EXPECT_DOUBLE_EQ(NormalizeAngle2Pi(3 * kTwoPi + 1.0), 1.0);
}

}  // namespace
}  // namespace cad::entities
