// The document shell: globals, handle seed, the standard tables after New.
#include "cad/document/cad_document.h"
#include "cad/document/tests/scripted_host.h"

#include <gtest/gtest.h>

namespace cad::document {
namespace {

TEST(DocumentGlobalsTest, HandseedCountsInHexadecimal) {
  struct TCase {
    const char* Seed;
    const char* Next;
  };
  const TCase cases[] = {
      {"01", "2"}, {"9", "A"}, {"FF", "100"}, {"ff", "100"}, {"1F", "20"},
      // Not hexadecimal: returned and kept.
      {"XY", "XY"}, {"", ""}, {"1G", "1G"},
  };
  TCAD_Document doc;
  // One document serves all cases, since SetHandseed overwrites the seed each time. IncHandseed
  // returns the seed as it stood and moves the stored one on, so the result is compared with Seed
  // and the stored value with Next: for "ff" the call returns "ff" and leaves "100".
  for (const TCase& c : cases) {
    doc.Globals->SetHandseed(c.Seed);
    EXPECT_EQ(doc.Globals->IncHandseed(), c.Seed);
    EXPECT_EQ(doc.Globals->Handseed(), c.Next) << c.Seed;
  }
}

TEST(DocumentGlobalsTest, InitializeGivesTheStandardDimensionStyleTheFirstHandle) {
  TCAD_Document doc;
  const TCAD_Globals& g = *doc.Globals;
  // The style gets the seed exactly as it stood, leading zero included; counting on writes it
  // without one, so "01" is followed by "2".
  EXPECT_EQ(g.Dimstyle().DimStyle_Handle(), "01");
  EXPECT_EQ(g.Handseed(), "2");
  EXPECT_EQ(g.Dimstyle().DimStyle_Name(), "Standard");
  EXPECT_EQ(g.Dimstyle().DimStyle_ID(), -1);
  EXPECT_EQ(g.Dimstyle().DIMTDEC(), 4);
  EXPECT_EQ(g.Dimstyle().DIMDSEP(), 0);
  EXPECT_DOUBLE_EQ(g.Dimstyle().DIMDLI(), 3.75);
  EXPECT_EQ(g.Handling(), 1);
  EXPECT_EQ(g.OSMode(), 0);
  EXPECT_EQ(g.Fillmode(), 1);
  EXPECT_DOUBLE_EQ(g.LTScale(), 1.0);
  EXPECT_DOUBLE_EQ(g.TextSize(), 3.5);
  EXPECT_EQ(g.PSLTScale(), 1);
  EXPECT_EQ(g.AcadVer(), "");

  doc.Globals->SetLTScale(0.0);
  EXPECT_DOUBLE_EQ(doc.Globals->LTScale(), 1.0);
  doc.Globals->SetLTScale(0.5);
  EXPECT_DOUBLE_EQ(doc.Globals->LTScale(), 0.5);
}

TEST(DocumentTest, NewSetsUpTheStandardTables) {
  TCAD_Document doc;
  EXPECT_EQ(doc.UniObjectID(), -1);
  EXPECT_EQ(doc.Layers->Count(), 0);  // empty until New
  EXPECT_EQ(doc.ColorLibrary().Count(), 257);
  // Any index but 256 will do here: it lets the check after New show that New resets the current
  // colour.
  doc.SetCurrentColIndex(3);
  doc.New(true);
  ASSERT_EQ(doc.Layers->Count(), 1);
  EXPECT_EQ(doc.CurrentLayer(), doc.Layers->GetLayer_ByName("0"));
  EXPECT_EQ(doc.GetCurrentLayerIndex(), 0);
  EXPECT_EQ(doc.CurrentStyle(), doc.Styles->GetStyle_ByName("Standard"));
  ASSERT_NE(doc.CurrentDimStyle(), nullptr);
  EXPECT_EQ(doc.CurrentDimStyle()->DimStyle_Name(), "Standard");
  // The globals take "01", the five built-in line types "2" to "6" (they are made before the
  // dimension styles), the table's standard style the next handle.
  EXPECT_EQ(doc.CurrentDimStyle()->DimStyle_Handle(), "7");
  ASSERT_EQ(doc.LTypes->Count(), 5);
  EXPECT_EQ(doc.CurrentLType(), doc.LTypes->GetItem(0));
  EXPECT_EQ(doc.CurrentSpace(), doc.ModelSpaces().Get(0));
  EXPECT_EQ(doc.CurrentColIndex(), 256);

  // New on a used document drops the tables of the run before. With false it adds no standard
  // entries, so the current layer and styles become null instead of pointing at dropped ones,
  // while one model space is there in either case.
  doc.New(false);
  EXPECT_EQ(doc.Layers->Count(), 0);
  EXPECT_EQ(doc.CurrentLayer(), nullptr);
  EXPECT_EQ(doc.CurrentStyle(), nullptr);
  EXPECT_EQ(doc.CurrentDimStyle(), nullptr);
  EXPECT_EQ(doc.ModelSpaces().Count(), 1);
}

TEST(DocumentTest, TheNullHostAnswersNo) {
  TCAD_Document doc;
  doc.New(true);
  EXPECT_EQ(doc.Mainhandle(), nullptr);
  // Without a main handle Host() still refers to an object that can be asked, so callers need no
  // null test of their own. Its answer is no, and both layers, "0" and "A", are still there after
  // Remove_Empty_Layers.
  EXPECT_EQ(doc.Host().confirm("?"), TCAD_ConfirmAnswer::caNo);
  doc.Layers->NewLayer("A");
  doc.Layers->Remove_Empty_Layers();
  EXPECT_EQ(doc.Layers->Count(), 2);
  EXPECT_FALSE(doc.Layers->Delete(0));

  testing::TScriptedHost host;
  doc.SetMainhandle(&host);
  EXPECT_EQ(&doc.Host(), &host);
}

}  // namespace
}  // namespace cad::document
