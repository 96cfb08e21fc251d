// Text runs, lines and formats; their glyphs drawn through the recording GL back end (real
// font outlines, no display).
#include "cad/entities/glqrt_text.h"

#include "cad/document/gl_recorder.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace cad::entities {
namespace {

using document::TGLRecorder;
using document::TGLRecordKind;
using document::TGlyphData;

// Value and style are two views of one setting, so each setter is checked through the other's
// getter, and the change counter shows which calls count as a change.
TEST(TextLineSpace, ValueAndStyleAgree) {
  TGLTextLineSpace space;
  int changes = 0;
  space.OnChange = [&](document::TGLPersistent*) { ++changes; };
  EXPECT_EQ(space.SpaceValue(), 1.0);
  EXPECT_EQ(space.SpaceStyle(), TGLTextLineSpaceStyle::lssOne);
  EXPECT_EQ(space.SpaceType(), TGLTextLineSpaceType::lstExact);

  // 1.25 has no named style and has to fall back to lssAsDefinied; the other three values each map
  // to a style of their own.
  const struct {
    double Value;
    TGLTextLineSpaceStyle Style;
  } values[] = {{1.5, TGLTextLineSpaceStyle::lssOneAndAHalf},
                {1.25, TGLTextLineSpaceStyle::lssAsDefinied},
                {2.0, TGLTextLineSpaceStyle::lssTwo},
                {1.0, TGLTextLineSpaceStyle::lssOne}};
  for (const auto& v : values) {
    space.SetSpaceValue(v.Value);
    EXPECT_EQ(space.SpaceStyle(), v.Style) << v.Value;
  }
  // The space starts at 1.0 and each row differs from the one before it, so four sets give four
  // notifications. Putting the 1.0 row first would break this count.
  EXPECT_EQ(changes, 4);
  space.SetSpaceValue(1.0);  // unchanged: no notification
  EXPECT_EQ(changes, 4);

  // Moves away from 2.0 first, so that choosing lssTwo really has to change the value.
  space.SetSpaceValue(1.25);
  space.SetSpaceStyle(TGLTextLineSpaceStyle::lssTwo);
  EXPECT_EQ(space.SpaceValue(), 2.0);
  // lssAsDefinied stands for no particular number, so the value already set stays.
  space.SetSpaceStyle(TGLTextLineSpaceStyle::lssAsDefinied);
  EXPECT_EQ(space.SpaceValue(), 2.0);

  TGLTextLineSpace copy;
  // Gives the copy a type other than the lstExact of the source, otherwise the last check could
  // not tell a kept type from a copied one.
  copy.SetSpaceType(TGLTextLineSpaceType::lstMinimum);
  space.SetSpaceValue(1.5);
  copy.Assign(space);
  EXPECT_EQ(copy.SpaceValue(), 1.5);
  EXPECT_EQ(copy.SpaceStyle(), TGLTextLineSpaceStyle::lssOneAndAHalf);
  EXPECT_EQ(copy.SpaceType(), TGLTextLineSpaceType::lstMinimum);  // the type is not copied
}

TEST(TextAdjust, StartsTopLeftAndNotifiesChanges) {
  TGLTextAdjust adjust;
  EXPECT_EQ(adjust.Horz(), TGLTextHorzAdjust::haLeft);
  EXPECT_EQ(adjust.Vert(), TGLTextVertAdjust::vaTop);
  int changes = 0;
  adjust.OnChange = [&](document::TGLPersistent*) { ++changes; };
  // haLeft is already set, so of these two calls only the vertical one counts as a change.
  adjust.SetHorz(TGLTextHorzAdjust::haLeft);
  adjust.SetVert(TGLTextVertAdjust::vaBaseLine);
  EXPECT_EQ(changes, 1);
  TGLTextAdjust other;
  other.SetHorz(TGLTextHorzAdjust::haFitIn);
  // Both fields differ from the source here (haLeft against haFitIn, vaBaseLine against vaTop),
  // yet Assign reports them as a single change: 1 becomes 2.
  adjust.Assign(other);
  EXPECT_EQ(adjust.Horz(), TGLTextHorzAdjust::haFitIn);
  EXPECT_EQ(adjust.Vert(), TGLTextVertAdjust::vaTop);
  EXPECT_EQ(changes, 2);
}

// ExpectUnchanged relies on three of these defaults: height 8.0, empty style and vaBaseLine.
TEST(TextDescription, Defaults) {
  const TGLTextDescription d;
  EXPECT_EQ(d.Fontname(), "Arial");
  EXPECT_EQ(d.TextHeight(), 8.0);
  EXPECT_TRUE(d.TextStyle().Empty());
  EXPECT_EQ(d.VertAdjust(), TGLTextVertAdjust::vaBaseLine);
  EXPECT_EQ(d.FontColor(), document::TColor(0));
  EXPECT_EQ(d.VerticalOffset, 0.0);
}

// "Arial", bold, 2.5, vaTop, colour 0x0000FF: 2.5 = 1.25 · 2^1, exponent 1023 + 1 = 0x400, so
// the double is 0x4004000000000000.
const std::vector<std::uint8_t> kArialFixture = {
    0x01, 0x00, 0x00, 0x00,                          // version
    0x01,                                            // styles: bold
    0x0A, 0x00, 0x00, 0x00,                          // 10 bytes of name
    'A', 0, 'r', 0, 'i', 0, 'a', 0, 'l', 0,          // UTF-16
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // height 2.5
    0x00,                                            // vaTop
    0xFF, 0x00, 0x00, 0x00,                          // colour
};

// The name is left at its default "Arial", which the fixture spells out. The offset is set to a
// nonzero value although the fixture has no bytes for it, so writing it would make the byte
// comparison fail.
TGLTextDescription ArialFixtureDescription() {
  TGLTextDescription d;
  d.SetTextStyle({TFontStyle::fsBold});
  d.SetTextHeight(2.5);
  d.SetVertAdjust(TGLTextVertAdjust::vaTop);
  d.SetFontColor(document::TColor(0x0000FF));
  d.VerticalOffset = 0.6;
  return d;
}

TEST(TextDescription, BinaryFormIsByteExactAndLeavesTheOffsetOut) {
  core::TMemoryStream stream;
  ArialFixtureDescription().WriteData(stream);
  EXPECT_EQ(stream.Bytes(), kArialFixture);

  // Name and offset start with values the fixture does not hold: the name must be overwritten, the
  // offset must survive.
  TGLTextDescription read;
  read.SetFontname("Courier New");
  read.VerticalOffset = -0.6;
  int changes = 0;
  read.OnChanged = [&](document::TGLPersistent*) { ++changes; };
  core::TMemoryStream in(kArialFixture);
  read.ReadData(in);
  // All 32 bytes are consumed: 4 version, 1 styles, 4 length, 10 name, 8 height, 1 adjust, 4
  // colour.
  EXPECT_EQ(in.Position(), in.Size());
  EXPECT_EQ(read.Fontname(), "Arial");
  EXPECT_EQ(read.TextStyle(), TFontStyles{TFontStyle::fsBold});
  EXPECT_EQ(read.TextHeight(), 2.5);
  EXPECT_EQ(read.VertAdjust(), TGLTextVertAdjust::vaTop);
  EXPECT_EQ(read.FontColor(), document::TColor(0x0000FF));
  EXPECT_EQ(read.VerticalOffset, -0.6);
  // One read replaces several fields but notifies once.
  EXPECT_EQ(changes, 1);

  // A non-ASCII name survives as UTF-16.
  TGLTextDescription umlaut;
  // The two UTF-8 bytes C3 BC become one UTF-16 unit, 0x00FC, so a byte count taken from the UTF-8
  // text would give the wrong length field.
  umlaut.SetFontname("Schrift \xC3\xBC");
  core::TMemoryStream again;
  umlaut.WriteData(again);
  // Writing leaves the position behind the last byte, so the stream is rewound before it is read.
  again.SetPosition(0);
  TGLTextDescription back;
  back.ReadData(again);
  EXPECT_EQ(back.Fontname(), "Schrift \xC3\xBC");
}

// Callers set "Courier New" first. Every value checked here differs from the fixture's, so a field
// stored before a failed read is noticed; the colour is not checked.
void ExpectUnchanged(const TGLTextDescription& d) {
  EXPECT_EQ(d.Fontname(), "Courier New");
  EXPECT_EQ(d.TextHeight(), 8.0);
  EXPECT_TRUE(d.TextStyle().Empty());
  EXPECT_EQ(d.VertAdjust(), TGLTextVertAdjust::vaBaseLine);
}

// A failed read has to be all or nothing: even the form that lacks just the last colour byte must
// leave the name, style, height and adjust alone.
TEST(TextDescription, DamagedFormsChangeNothingAndSaySo) {
  const auto withLength = [](std::int32_t length) {
    std::vector<std::uint8_t> bytes = kArialFixture;
    // The length field follows 4 version bytes and 1 style byte, hence offset 5.
    std::memcpy(bytes.data() + 5, &length, 4);
    return bytes;
  };
  std::vector<std::uint8_t> badAdjust = kArialFixture;
  // The adjust byte sits at 4 + 1 + 4 + 10 + 8 = 27; the reader must reject 4 there.
  badAdjust[27] = 4;
  // A negative length, an odd one that cannot be whole UTF-16 units, and two that exceed the 23
  // bytes left after the length field.
  std::vector<std::vector<std::uint8_t>> damaged = {withLength(-2), withLength(9), withLength(1000),
                                                    withLength(INT32_MAX), badAdjust};
  // Every truncation of the fixture.
  for (std::size_t n = 0; n < kArialFixture.size(); ++n)
    damaged.emplace_back(kArialFixture.begin(), kArialFixture.begin() + static_cast<std::ptrdiff_t>(n));
  for (const auto& bytes : damaged) {
    TGLTextDescription d;
    d.SetFontname("Courier New");
    core::TMemoryStream in(bytes);
    // The size in the failure message names the truncation; 32 means one of the five full-length
    // forms.
    EXPECT_THROW(d.ReadData(in), core::EReadError) << bytes.size();
    ExpectUnchanged(d);
  }
}

// An unknown version is not an error. The read stops right behind the 4 version bytes and does not
// skip the rest, so the caller finds the stream at position 4.
TEST(TextDescription, AnotherVersionReadsNothingMore) {
  std::vector<std::uint8_t> bytes = kArialFixture;
  bytes[0] = 2;
  TGLTextDescription d;
  d.SetFontname("Courier New");
  core::TMemoryStream in(bytes);
  EXPECT_NO_THROW(d.ReadData(in));
  EXPECT_EQ(in.Position(), 4);
  ExpectUnchanged(d);
}

TEST(TextItem, CharRangeAndAssign) {
  TGLTextItem run(nullptr);
  // An empty text gives an inverted range, minimum above maximum, which is the neutral start of a
  // minimum and maximum search.
  EXPECT_EQ(run.CharRange(), (TGLTextCharRange{2147483647, -2147483647}));
  run.SetText("AZ");
  EXPECT_EQ(run.CharRange(), (TGLTextCharRange{65, 90}));
  // The literal is split because 'a' is a hex digit and would otherwise be taken into the escape
  // before it.
  run.SetText("\xE2\x82\xAC" "a");  // the euro sign is one code unit, 0x20AC
  // The range goes by code value, not by position: 'a' comes second in the text but is the
  // minimum.
  EXPECT_EQ(run.CharRange(), (TGLTextCharRange{97, 0x20AC}));

  run.SetExtrusion(2.0f);
  run.TextDescription().SetTextHeight(3.0);
  TGLTextItem copy(nullptr);
  int changes = 0;
  copy.OnChange = [&](document::TGLPersistent*) { ++changes; };
  copy.Assign(run);
  EXPECT_EQ(copy.Text(), run.Text());
  EXPECT_EQ(copy.TextDescription().TextHeight(), 3.0);
  EXPECT_EQ(copy.Extrusion(), 0.0f);  // not copied
  EXPECT_EQ(changes, 1);
}

// A change in a run reaches the lines through its list, so one handler on the outermost object
// sees everything below it.
TEST(TextLists, IndexErrorsDoNothingAndChangesBubbleUp) {
  TGLTextLines lines(nullptr);
  int changes = 0;
  lines.OnChange = [&](document::TGLPersistent*) { ++changes; };
  TGLTextItemList* line = lines.AddNew();
  TGLTextItem* run = line->AddNew();
  // One notification for the new line and one for the new run, which bubbles up through the line.
  EXPECT_EQ(changes, 2);
  run->SetText("x");
  EXPECT_EQ(changes, 3);

  EXPECT_EQ(lines.GetItem(-1), nullptr);
  EXPECT_EQ(lines.GetItem(lines.Count()), nullptr);
  EXPECT_EQ(line->GetItem(-1), nullptr);
  EXPECT_EQ(line->Add(nullptr), -1);
  // Count() is one past the last valid index. The count of 3 below proves that none of these
  // rejected calls notified.
  lines.Delete(lines.Count());
  line->Delete(1);
  line->SetItem(5, run);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(line->IndexOf(run), 0);

  TGLTextItem other(nullptr);
  other.SetText("y");
  // SetItem copies the contents into the run already in the list and does not store the pointer,
  // so the local object may go out of scope and run stays valid.
  line->SetItem(0, &other);
  EXPECT_EQ(run->Text(), "y");

  TGLTextLines copy(nullptr);
  int copyChanges = 0;
  copy.OnChange = [&](document::TGLPersistent*) { ++copyChanges; };
  // Gives the target a line of its own, so that Count() == 1 after Assign shows replacement and
  // not appending. The counter is reset because AddNew notified as well.
  copy.AddNew();
  copyChanges = 0;
  copy.Assign(lines);
  EXPECT_EQ(copyChanges, 1);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.GetItem(0)->GetItem(0)->Text(), "y");
  // The copy is deep: equal text, but a different run object.
  EXPECT_NE(copy.GetItem(0)->GetItem(0), run);

  line->Delete(run);
  EXPECT_EQ(line->Count(), 0);
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
}

// Runs drawn through the recorder with the real faces.
class TextGlyphTest : public ::testing::Test {
 protected:
  // The order of these members matters: the state cache and the context refer to the recorder, and
  // the font manager, declared last, is destroyed first, while the recorder still exists.
  TGLRecorder FGL;
  document::TGLStateCache FStates{FGL};
  document::TRenderContextInfo FRci{&FGL, &FStates};
  TFontManager FFonts;

  // Glyph list calls of the log, in order.
  std::vector<GLuint> Calls() const {
    std::vector<GLuint> calls;
    for (const auto& r : FGL.Log())
      if (r.Kind == TGLRecordKind::rkCallList) calls.push_back(r.List);
    return calls;
  }
};

TEST_F(TextGlyphTest, TwoCharactersAreTwoListCallsAfterOneListBase) {
  TGLTextItem run(&FFonts);
  run.SetText("AB");
  // DoRender prepares: it fetches the font entry and compiles one list per character. BuildList
  // then only calls those lists, which is why the log is cleared between the two.
  run.DoRender(FRci);
  ASSERT_NE(run.TextFontEntry(), nullptr);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkNewList), 2u);

  FGL.ClearLog();
  run.BuildList(FRci);
  const auto& log = FGL.Log();
  ASSERT_FALSE(log.empty());
  // A list base affects only the list calls that come after it, so it has to be the first record.
  EXPECT_EQ(log.front().Kind, TGLRecordKind::rkListBase);
  EXPECT_EQ(log.front().List, run.TextFontEntry()->FVirtualHandle.Handle());
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkListBase), 1u);
  TGlyphData a, b;
  ASSERT_TRUE(run.TextFontEntry()->glyphMetricsDict.TryGetValue(u'A', a));
  ASSERT_TRUE(run.TextFontEntry()->glyphMetricsDict.TryGetValue(u'B', b));
  EXPECT_EQ(Calls(), (std::vector<GLuint>{a.Base, b.Base}));
  // Whatever attributes the run pushed, it popped again.
  EXPECT_EQ(FGL.AttribDepth(), 0u);
  EXPECT_TRUE(FGL.Errors().empty());
  // The glyph lists advanced the position by both cell increments, along x only.
  const core::Matrix& m = FGL.CurrentMatrix(GL_MODELVIEW);
  EXPECT_NEAR(m.val[3][0], a.GlyphMetricsFloat.gmfCellIncX + b.GlyphMetricsFloat.gmfCellIncX, 1e-6);
  EXPECT_NEAR(m.val[3][1], 0.0, 1e-12);
}

TEST_F(TextGlyphTest, LaterFramesCompileNoGlyphAgain) {
  TGLTextItem run(&FFonts);
  run.SetText("AB");
  run.DoRender(FRci);
  const std::size_t tessellated = FFonts.TessellatedGlyphs();
  EXPECT_EQ(tessellated, 2u);

  FGL.ClearLog();
  run.DoRender(FRci);
  run.BuildList(FRci);
  // The second DoRender finds both glyphs in the entry and compiles nothing; the two calls come
  // from BuildList.
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkNewList), 0u);
  EXPECT_EQ(FGL.CountOf(TGLRecordKind::rkCallList), 2u);

  // A multi-line text releases and prepares again on every pass; the manager empties itself
  // before every frame. Lists are compiled again, glyphs are not tessellated again.
  run.Release();
  EXPECT_EQ(FFonts.Count(), 0);
  run.DoRender(FRci);
  // Clears the manager while the run still holds an entry, unlike the Release above, where the run
  // let go first.
  FFonts.Clear();
  EXPECT_EQ(run.TextFontEntry(), nullptr);  // told by the manager
  run.DoRender(FRci);
  // The entry was rebuilt twice and the counter is still 2, so the tessellated outlines outlive
  // the entries.
  EXPECT_EQ(FFonts.TessellatedGlyphs(), tessellated);
  EXPECT_NE(run.TextFontEntry(), nullptr);
}

TEST_F(TextGlyphTest, RunsOfOneFaceShareOneEntry) {
  TGLTextItem first(&FFonts), second(&FFonts), bold(&FFonts);
  first.SetText("ab");
  second.SetText("bc");
  bold.SetText("ab");
  bold.TextDescription().SetTextStyle({TFontStyle::fsBold});
  // The baseline for the final check that no list is left behind.
  const std::size_t listsBefore = FGL.ListCount();
  for (TGLTextItem* run : {&first, &second, &bold}) run->DoRender(FRci);
  ASSERT_EQ(first.TextFontEntry(), second.TextFontEntry());
  EXPECT_NE(bold.TextFontEntry(), first.TextFontEntry());
  // The count is per run, not per character: first and second hold one reference each.
  EXPECT_EQ(first.TextFontEntry()->RefCount(), 2);
  // "ab" and "bc" share the b, so 2 + 2 characters give 3 glyphs.
  EXPECT_EQ(first.TextFontEntry()->glyphMetricsDict.Count(), 3u);  // a, b, c
  EXPECT_EQ(FFonts.Count(), 2);

  // Releasing one run clears only its own pointer; the entry lives on until the last user lets go.
  first.Release();
  EXPECT_EQ(first.TextFontEntry(), nullptr);
  ASSERT_NE(second.TextFontEntry(), nullptr);
  EXPECT_EQ(second.TextFontEntry()->RefCount(), 1);
  second.Release();
  bold.Release();
  EXPECT_EQ(FFonts.Count(), 0);
  EXPECT_EQ(FGL.ListCount(), listsBefore);  // every list freed with its entry
}

// Without text there is no reason to ask the manager for a face, so neither an entry nor any GL
// call may appear.
TEST_F(TextGlyphTest, EmptyRunIsNeverPreparedAndDrawsNothing) {
  TGLTextItem run(&FFonts);
  run.DoRender(FRci);
  run.BuildList(FRci);
  EXPECT_EQ(run.TextFontEntry(), nullptr);
  EXPECT_EQ(FFonts.Count(), 0);
  EXPECT_TRUE(FGL.Log().empty());
}

TEST_F(TextGlyphTest, CharactersWithoutGlyphAreSkipped) {
  TGLTextItem run(&FFonts);
  // The literal is split before "B", which is a hex digit and would extend the escape.
  run.SetText("A\xEE\x80\x80" "B");  // U+E000, private use: no glyph in the face
  run.DoRender(FRci);
  ASSERT_NE(run.TextFontEntry(), nullptr);
  EXPECT_EQ(run.TextFontEntry()->glyphMetricsDict.Count(), 2u);
  FGL.ClearLog();
  run.BuildList(FRci);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(TextGlyphTest, VerticalOffsetLiftsEveryGlyphByItsShareOfTheTallestBlackBox) {
  TGLTextItem run(&FFonts);
  run.SetText("AB");
  run.DoRender(FRci);
  // Black boxes of 0.7 and 0.5 units: the tallest is 0.7, 0.6 of it is 0.42.
  TFontEntry& entry = *run.TextFontEntry();
  // Overwrites the measured heights with fixed ones, so the expected lift does not depend on the
  // face. The compiled lists keep their shapes.
  for (const auto& [c, height] : {std::pair{u'A', 0.7f}, std::pair{u'B', 0.5f}}) {
    TGlyphData data;
    ASSERT_TRUE(entry.glyphMetricsDict.TryGetValue(c, data));
    data.GlyphMetricsFloat.gmfBlackBoxY = height;
    entry.glyphMetricsDict.AddOrSetValue(c, data);
  }
  const auto drawnVertices = [&](double offset) {
    run.TextDescription().VerticalOffset = offset;
    FGL.ClearLog();
    // The glyph lists advance the modelview matrix, so without this reset the second pass would
    // start where the first one ended and differ in x.
    FGL.LoadIdentity();
    run.BuildList(FRci);
    std::vector<core::TPoint3D> points;
    for (const auto& r : FGL.Records(TGLRecordKind::rkPrimitive)) points.insert(points.end(), r.Vertices.begin(), r.Vertices.end());
    return points;
  };
  const std::vector<core::TPoint3D> flat = drawnVertices(0.0);
  const std::vector<core::TPoint3D> lifted = drawnVertices(0.6);
  ASSERT_EQ(flat.size(), lifted.size());
  ASSERT_FALSE(flat.empty());
  for (std::size_t i = 0; i < flat.size(); ++i) {
    // B is lifted by 0.42 too, not by 0.6 · 0.5 = 0.30: the tallest box of the run sets the lift
    // for all its glyphs, which keeps them on one line.
    EXPECT_NEAR(lifted[i].y - flat[i].y, 0.42, 1e-6);  // the black box is a Single
    EXPECT_NEAR(lifted[i].x, flat[i].x, 1e-9);
  }
  // The lift is taken back after the run, so whatever is drawn next starts on the baseline again.
  EXPECT_NEAR(FGL.CurrentMatrix(GL_MODELVIEW).val[3][1], 0.0, 1e-12);
}

TEST_F(TextGlyphTest, ManagerGoneLeavesRunsWithoutEntry) {
  // Held by pointer so that the manager can be destroyed before the run; as plain locals they
  // would go in the opposite order.
  auto fonts = std::make_unique<TFontManager>();
  TGLTextItem run(fonts.get());
  run.SetText("A");
  run.DoRender(FRci);
  ASSERT_NE(run.TextFontEntry(), nullptr);
  fonts.reset();
  // The manager has to clear the run's pointer as it goes, otherwise BuildList below would read a
  // destroyed entry.
  EXPECT_EQ(run.TextFontEntry(), nullptr);
  run.BuildList(FRci);  // nothing to draw, nothing to crash on
}

}  // namespace
}  // namespace cad::entities
