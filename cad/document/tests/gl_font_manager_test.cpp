// The font manager: face names through fontconfig, glyph metrics in em units, the glyph cache
// and the lists per share group. The recorder stands in for GL (no display).
#include "cad/document/gl_font_manager.h"

#include "cad/document/gl_recorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::document {
namespace {

// Fails with what to install rather than with a wrong family further on.
TFontFace RequireFace(const std::string& aName, TFontStyles aStyles, const std::string& aFamily) {
  const std::optional<TFontFace> face = ResolveFontFace(aName, aStyles);
  EXPECT_TRUE(face.has_value()) << "fontconfig knows no font at all";
  if (!face) return {};
  EXPECT_EQ(face->Family, aFamily) << "\"" << aName << "\" resolved to " << face->Path
                                   << "; the metric-compatible face comes with the package fonts-liberation2";
  return *face;
}

TEST(FontManager, ArialResolvesToItsMetricCompatibleFace) {
  EXPECT_EQ(RequireFace("Arial", {}, "Liberation Sans").Style, "Regular");
  EXPECT_EQ(RequireFace("Arial", {TFontStyle::fsBold}, "Liberation Sans").Style, "Bold");
  EXPECT_EQ(RequireFace("Arial", {TFontStyle::fsItalic}, "Liberation Sans").Style, "Italic");
  // Underline and strike-out are drawn from the regular outlines.
  EXPECT_EQ(RequireFace("Arial", {TFontStyle::fsUnderline, TFontStyle::fsStrikeOut}, "Liberation Sans").Style,
            "Regular");
}

class FontManagerTest : public ::testing::Test {
 protected:
  TGLRecorder FGL;
  TFontManager FFonts;
  TFontManagerClient FClient;

  TGlyphData Glyph(TFontEntry& aEntry, char16_t aCharacter) {
    TGlyphData data;
    EXPECT_TRUE(aEntry.glyphMetricsDict.TryGetValue(aCharacter, data)) << static_cast<int>(aCharacter);
    return data;
  }
};

TEST_F(FontManagerTest, MetricsAreInEmUnits) {
  TFontEntry* entry = FFonts.GetFontBase(FGL, "Arial", "H ", {}, 0.0f, 0.0f, &FClient);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Face().Family, "Liberation Sans");
  // Arial's advances are Helvetica's: H 722 and space 278 thousandths of the em.
  const TGlyphMetricsFloat h = Glyph(*entry, u'H').GlyphMetricsFloat;
  EXPECT_NEAR(h.gmfCellIncX, 0.722, 0.0005);
  EXPECT_EQ(h.gmfCellIncY, 0.0f);
  EXPECT_NEAR(Glyph(*entry, u' ').GlyphMetricsFloat.gmfCellIncX, 0.278, 0.0005);
  // A capital stands on the baseline, its top is its height above it, its ink inside its cell.
  EXPECT_NEAR(h.gmfptGlyphOrigin.y, h.gmfBlackBoxY, 1e-6);
  EXPECT_GT(h.gmfBlackBoxY, 0.6f);
  EXPECT_LT(h.gmfBlackBoxY, 0.8f);
  EXPECT_GT(h.gmfptGlyphOrigin.x, 0.0f);
  EXPECT_LT(h.gmfptGlyphOrigin.x + h.gmfBlackBoxX, h.gmfCellIncX);
  FFonts.Release(entry, &FClient);
}

TEST_F(FontManagerTest, GlyphsAreTrianglesInsideTheBlackBox) {
  TFontEntry* entry = FFonts.GetFontBase(FGL, "Arial", "O", {}, 0.0f, 0.0f, &FClient);
  const TGlyphData o = Glyph(*entry, u'O');
  FGL.ClearLog();
  FGL.CallList(o.Base);
  const TGlyphMetricsFloat& m = o.GlyphMetricsFloat;
  std::size_t vertices = 0;
  for (const TGLRecord& r : FGL.Records(TGLRecordKind::rkPrimitive)) {
    EXPECT_EQ(r.Mode, static_cast<GLenum>(GL_TRIANGLES));
    EXPECT_EQ(r.Vertices.size() % 3, 0u);
    for (const core::TPoint3D& p : r.Vertices) {
      ++vertices;
      EXPECT_GE(p.x, m.gmfptGlyphOrigin.x - 1e-6);
      EXPECT_LE(p.x, m.gmfptGlyphOrigin.x + m.gmfBlackBoxX + 1e-6);
      EXPECT_LE(p.y, m.gmfptGlyphOrigin.y + 1e-6);
      EXPECT_GE(p.y, m.gmfptGlyphOrigin.y - m.gmfBlackBoxY - 1e-6);
    }
  }
  EXPECT_GT(vertices, 30u);  // the curves are flattened into many chords
  FFonts.Release(entry, &FClient);
}

// Twice the signed area of the triangle; positive counter-clockwise.
double Cross(const core::TPoint3D& a, const core::TPoint3D& b, const core::TPoint3D& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

TEST_F(FontManagerTest, FillCoversTheOutlineAndLeavesHolesOpen) {
  TFontEntry* entry = FFonts.GetFontBase(FGL, "Arial", "IO", {}, 0.0f, 0.0f, &FClient);
  const auto triangles = [&](char16_t c) {
    FGL.ClearLog();
    FGL.LoadIdentity();  // each glyph list moved the position on by its advance
    FGL.CallList(Glyph(*entry, c).Base);
    std::vector<core::TPoint3D> points;
    for (const TGLRecord& r : FGL.Records(TGLRecordKind::rkPrimitive))
      points.insert(points.end(), r.Vertices.begin(), r.Vertices.end());
    return points;
  };
  // The sans-serif I is one rectangle: its triangles add up to its black box.
  const std::vector<core::TPoint3D> i = triangles(u'I');
  double area = 0.0;
  for (std::size_t k = 0; k + 2 < i.size(); k += 3) area += std::fabs(Cross(i[k], i[k + 1], i[k + 2])) / 2.0;
  const TGlyphMetricsFloat& mi = Glyph(*entry, u'I').GlyphMetricsFloat;
  EXPECT_NEAR(area, mi.gmfBlackBoxX * mi.gmfBlackBoxY, 1e-6);
  // The middle of the O is its counter: no triangle covers it.
  const std::vector<core::TPoint3D> o = triangles(u'O');
  const TGlyphMetricsFloat& mo = Glyph(*entry, u'O').GlyphMetricsFloat;
  const core::TPoint3D centre(mo.gmfptGlyphOrigin.x + mo.gmfBlackBoxX / 2, mo.gmfptGlyphOrigin.y - mo.gmfBlackBoxY / 2, 0);
  for (std::size_t k = 0; k + 2 < o.size(); k += 3) {
    const double a = Cross(o[k], o[k + 1], centre), b = Cross(o[k + 1], o[k + 2], centre),
                 c = Cross(o[k + 2], o[k], centre);
    EXPECT_FALSE((a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0)) << "triangle " << k / 3;
  }
  FFonts.Release(entry, &FClient);
}

TEST_F(FontManagerTest, ListsAreMadeAnewThroughADoorOfAnotherShareGroup) {
  TFontEntry* entry = FFonts.GetFontBase(FGL, "Arial", "ab", {}, 0.0f, 0.0f, &FClient);
  EXPECT_TRUE(entry->FVirtualHandle.IsValidFor(FGL));
  TGLRecorder other;
  TFontManagerClient second;
  // Asked with "c" through the other door, it makes a, b and c there.
  EXPECT_EQ(FFonts.GetFontBase(other, "Arial", "c", {}, 0.0f, 0.0f, &second), entry);
  EXPECT_TRUE(entry->FVirtualHandle.IsValidFor(other));
  EXPECT_EQ(other.CountOf(TGLRecordKind::rkNewList), 3u);
  EXPECT_EQ(entry->glyphMetricsDict.Count(), 3u);
  for (char16_t c : u"abc")
    if (c) { EXPECT_TRUE(other.IsList(Glyph(*entry, c).Base)); }
  EXPECT_EQ(FGL.ListCount(), 0u);  // the first door's lists were freed
  EXPECT_EQ(FFonts.TessellatedGlyphs(), 3u);
  FFonts.Release(entry, &second);
  FFonts.Release(entry, &FClient);
  EXPECT_EQ(other.ListCount(), 0u);
}

TEST_F(FontManagerTest, ExtrudedGlyphsHaveABackAndSides) {
  TFontEntry* flat = FFonts.GetFontBase(FGL, "Arial", "I", {}, 0.0f, 0.0f, &FClient);
  TFontEntry* deep = FFonts.GetFontBase(FGL, "Arial", "I", {}, 0.5f, 0.0f, &FClient);
  ASSERT_NE(flat, deep);
  FGL.ClearLog();
  FGL.CallList(Glyph(*deep, u'I').Base);
  double zMin = 0.0;
  bool sides = false;
  for (const TGLRecord& r : FGL.Records(TGLRecordKind::rkPrimitive)) {
    sides = sides || r.Mode == GL_QUADS;
    for (const core::TPoint3D& p : r.Vertices) zMin = std::min(zMin, p.z);
  }
  EXPECT_TRUE(sides);
  EXPECT_DOUBLE_EQ(zMin, -0.5);
  EXPECT_EQ(FFonts.TessellatedGlyphs(), 1u);  // one outline serves both
  FFonts.Release(flat, &FClient);
  FFonts.Release(deep, &FClient);
}

TEST_F(FontManagerTest, UnknownFaceFallsBackAndReleaseOfAStrangerChangesNothing) {
  TFontEntry* entry = FFonts.GetFontBase(FGL, "No Such Face 4711", "A", {}, 0.0f, 0.0f, &FClient);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->Face().Family.empty());  // fontconfig's default face
  TFontManagerClient stranger;
  FFonts.Release(entry, &stranger);
  EXPECT_EQ(entry->RefCount(), 1);
  FFonts.Release(nullptr, &FClient);
  FFonts.Release(entry, &FClient);
  EXPECT_EQ(FFonts.Count(), 0);
}

}  // namespace
}  // namespace cad::document
