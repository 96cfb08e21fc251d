// The drawing tables of a document, driven through a scripted host (no window opens).
#include "cad/document/cad_document.h"
#include "cad/document/tests/scripted_host.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace cad::document {
namespace {

using testing::TScriptedHost;

// Every test gets a new document whose warnings, questions and messages land in a host that
// records them and answers from a script.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before New, so the host is already in place while the standard tables are built.
    FDoc.SetMainhandle(&FHost);
    FDoc.New(true);
  }
  // Names in list order, so a comparison checks the order of the layers as well as which ones are
  // left.
  std::vector<std::string> LayerNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < FDoc.Layers->Count(); ++i) names.push_back(FDoc.Layers->GetLayer(i)->Name());
    return names;
  }
  // Declared before the document, which is given its address, so it is destroyed after the
  // document.
  TScriptedHost FHost;
  TCAD_Document FDoc;
};

TEST_F(TablesTest, FreeLayerIdIsTheSmallestUnused) {
  struct TCase {
    std::vector<int> IDs;
    int Free;
  };
  // With 0, 1 and 3 taken the gap at 2 is filled. The order of the entries does not matter, as {1,
  // 0} shows, and {2, 5} falls back to 0 because counting starts there.
  for (const TCase& c : std::vector<TCase>{{{}, 0}, {{0, 1, 3}, 2}, {{1, 0}, 2}, {{2, 5}, 0}}) {
    // A list of its own, so the document's standard layer with ID 0 does not take part.
    TCAD_LayerList layers(&FDoc);
    for (int id : c.IDs) {
      auto layer = std::make_unique<TCAD_Layer>(std::string("L").append(std::to_string(id)), &layers);
      // Set before the layer joins the list, because the case is about the given IDs and not about
      // those the list hands out.
      layer->SetID(id);
      layers.Add(std::move(layer));
    }
    EXPECT_EQ(layers.GetLocalFree_LayerID(), c.Free) << ::testing::PrintToString(c.IDs);
  }
  // New layers take the free IDs in turn.
  EXPECT_EQ(FDoc.Layers->NewLayer("A")->ID(), 1);
  // The standard layer has 0 and "A" took 1.
  EXPECT_EQ(FDoc.Layers->NewLayer("B")->ID(), 2);
}

// Each table's own name rule: layers and text styles exact (last match wins), dimension
// styles ASCII upper-cased (first wins), spaces and layouts case ignored the way the user's
// language does it.
TEST_F(TablesTest, NameComparisonPerTable) {
  // Add returns where the entry was stored, so one loop can check tables whose creation calls
  // return different things.
  struct TCase {
    const char* Table;
    std::function<int(const std::string&)> Add;  // the index of the new entry, or -1
    std::function<int(const std::string&)> Find;
    const char* Stored;
    const char* Query;
    bool Found;
  };
  // Layers and text styles use lists of their own; the remaining tables are those of the document
  // and may already have entries.
  TCAD_LayerList layers(&FDoc);
  TCAD_StyleList styles(&FDoc);
  auto addLayer = [&](const std::string& n) { layers.NewLayer(n); return layers.Count() - 1; };
  auto findLayer = [&](const std::string& n) { return layers.IndexOfName(n); };
  auto addStyle = [&](const std::string& n) { styles.NewStyle(n); return styles.Count() - 1; };
  auto findStyle = [&](const std::string& n) { return styles.IndexOfName(n); };
  // Returns the index itself, or -1 when the name is refused. The document already has "Standard",
  // so "Bemassung" goes to index 1.
  auto addDim = [&](const std::string& n) { return FDoc.DimStyles->NewDimStyle(n); };
  auto findDim = [&](const std::string& n) { return FDoc.DimStyles->IndexOfName(n); };
  // The document has one model space and adding another has no effect, so the row renames the
  // existing one, which stays at index 0.
  auto addModel = [&](const std::string& n) {
    FDoc.ModelSpaces().Get(0)->SetName(n);
    return 0;
  };
  auto findModel = [&](const std::string& n) { return FDoc.ModelSpaces().IndexOfName(n); };
  auto addPaper = [&](const std::string& n) { FDoc.PaperSpaces().NewPaperSpace(n); return FDoc.PaperSpaces().Count() - 1; };
  auto findPaper = [&](const std::string& n) { return FDoc.PaperSpaces().IndexOfName(n); };
  auto addLayout = [&](const std::string& n) { FDoc.Layouts().NewItem(n); return FDoc.Layouts().Count() - 1; };
  auto findLayout = [&](const std::string& n) { return FDoc.Layouts().IndexOfName(n); };

  const std::vector<TCase> cases = {
      {"layer exact", addLayer, findLayer, "Wand", "Wand", true},
      {"layer case", addLayer, findLayer, "Dach", "DACH", false},
      {"style case", addStyle, findStyle, "Norm", "norm", false},
      {"dim ascii", addDim, findDim, "Bemassung", "BEMASSUNG", true},
      {"dim umlaut", addDim, findDim, "Maße", "MAßE", true},
      {"dim umlaut case", addDim, findDim, "ä", "Ä", false},
      {"model umlaut", addModel, findModel, "Übersicht", "übersicht", true},
      {"paper umlaut", addPaper, findPaper, "Blatt ä", "BLATT Ä", true},
      {"layout umlaut", addLayout, findLayout, "Ansicht ö", "ANSICHT Ö", true},
      {"layout other", addLayout, findLayout, "Schnitt", "Schnitte", false},
  };
  for (const TCase& c : cases) {
    const int index = c.Add(c.Stored);
    // Without this stop a refused entry would yield -1, and that equals the result expected of the
    // rows that must not be found.
    ASSERT_GE(index, 0) << c.Table;
    EXPECT_EQ(c.Find(c.Query), c.Found ? index : -1) << c.Table;
  }
}

TEST_F(TablesTest, DuplicateNamesLastWinsForLayersFirstForDimensionStyles) {
  FDoc.Layers->NewLayer("A");
  FDoc.Layers->NewLayer("A");
  // Index 0 is the standard layer "0" and the two layers named "A" follow at 1 and 2, so the later
  // one answers.
  EXPECT_EQ(FDoc.Layers->IndexOfName("A"), 2);
  EXPECT_EQ(FDoc.Layers->GetLayer_ByName("A")->ID(), 2);

  // "Standard" exists after New(true); a name differing only in case cannot be added.
  EXPECT_EQ(FDoc.DimStyles->NewDimStyle("STANDARD"), -1);
  // The same refusal as above, reported as a null pointer by the form that returns the style.
  EXPECT_EQ(FDoc.DimStyles->NewDimStyleEx("standard"), nullptr);
  EXPECT_EQ(FDoc.DimStyles->Count(), 1);
  // Finding ignores the case too, so this returns the existing index instead of adding a style.
  EXPECT_EQ(FDoc.DimStyles->Create_Or_Find_DimStyle("sTandard"), 0);
}

TEST_F(TablesTest, ModelSpaceListAlwaysHoldsOneStandardModelSpace) {
  TCAD_ModelSpaceList& spaces = FDoc.ModelSpaces();
  ASSERT_EQ(spaces.Count(), 1);
  EXPECT_EQ(spaces.Get(0)->Name(), "Modellbereich");
  EXPECT_EQ(spaces.Get(0)->ModelSpaceHandle(), "Modellbereich");
  // Asking for a new model space returns the existing one and drops the name given.
  EXPECT_EQ(spaces.NewModelSpace("Anders"), spaces.Get(0));
  EXPECT_EQ(spaces.Get(0)->Name(), "Modellbereich");
  // Clearing does not leave the list empty; one model space is there again at once.
  spaces.Clear();
  EXPECT_EQ(spaces.Count(), 1);
  EXPECT_EQ(spaces.Get(1), nullptr);
  spaces.Put(5, std::make_unique<TCAD_ModelSpace>(&FDoc));  // ignored
  EXPECT_EQ(spaces.Count(), 1);
}

TEST_F(TablesTest, DimensionStyleSaveSize) {
  TCAD_DimStyleList list(&FDoc);
  EXPECT_EQ(list.Savesize(), 2);
  // A new style takes its handle from this seed, so the seed fixes the length that the handle adds
  // to the size below.
  FDoc.Globals->SetHandseed("AB");
  // This list is separate from the document's, so the name is still free here and goes to index 0.
  ASSERT_EQ(list.NewDimStyle("Standard"), 0);
  EXPECT_EQ(list.Get(0)->DimStyle_Handle(), "AB");
  // 2 (list) + 232 (numbers) + 8 "Standard" + 2 "AB" + 4 x 2 "00" + 8 "STANDARD".
  EXPECT_EQ(list.Savesize(), 2 + 232 + 8 + 2 + 2 * 4 + 8);
}

TEST_F(TablesTest, DimensionStyleCreationAndDefaults) {
  // Without a parent list a style gets neither an ID nor a handle, but its dimension variables
  // have their defaults.
  const TCAD_DimStyle loose("Frei", nullptr);
  EXPECT_EQ(loose.DimStyle_ID(), -1);
  EXPECT_EQ(loose.DimStyle_Handle(), "");
  EXPECT_DOUBLE_EQ(loose.DIMALTF(), 0.0394);
  EXPECT_EQ(loose.DIMTDEC(), 2);
  EXPECT_EQ(loose.DIMLWD(), -2);
  EXPECT_EQ(loose.DIMFIT(), 0);
  EXPECT_EQ(loose.DIMBLK1(), "00");
  EXPECT_EQ(loose.DIMTXSTY(), "STANDARD");

  FDoc.Globals->SetHandseed("1F");
  const int index = FDoc.DimStyles->NewDimStyle("Zweite");
  ASSERT_EQ(index, 1);
  EXPECT_EQ(FDoc.DimStyles->Get(index)->DimStyle_ID(), 1);
  EXPECT_EQ(FDoc.DimStyles->Get(index)->DimStyle_Handle(), "1F");
  // Taking a handle moves the seed on by one in hexadecimal: 1F becomes 20.
  EXPECT_EQ(FDoc.Globals->Handseed(), "20");
  // Handles are compared without regard to case, like the style names in the next check.
  EXPECT_EQ(FDoc.DimStyles->GetDimStyleNameByHandle("1f"), "Zweite");
  EXPECT_EQ(FDoc.DimStyles->GetDimStyleHandleByName("ZWEITE"), "1F");
  EXPECT_EQ(FDoc.DimStyles->GetDimStyleNameByID(7), "");
}

TEST_F(TablesTest, WritingADimensionVariableWithItsValueKeepsChanged) {
  TCAD_DimStyle& style = *FDoc.DimStyles->Get(0);
  // Clears the mark first, so that a change seen below comes from the setters.
  FDoc.DimStyles->SetChanged(false);
  // These three calls write the values the standard style already has, so none of them counts as a
  // change.
  style.SetDIMASZ(2.5);
  style.SetDIMBLK("00");
  style.SetDIMZIN(8);
  EXPECT_FALSE(FDoc.DimStyles->Changed());
  style.SetDIMASZ(3.0);
  // The setter belongs to the style, but the change shows in the list that owns it.
  EXPECT_TRUE(FDoc.DimStyles->Changed());
  EXPECT_TRUE(FDoc.DimStyles->Status().Status_Changed());
  FDoc.DimStyles->SetChanged(false);
  EXPECT_FALSE(FDoc.DimStyles->Changed());
  EXPECT_TRUE(FDoc.DimStyles->Status().Status_Changed());  // false clears only the list's own bit
}

// Two layers are protected for different reasons: index 0 is the standard layer and index 1 is the
// current one.
TEST_F(TablesTest, ProtectedLayersAreRefusedWithOneWarning) {
  FDoc.Layers->NewLayer("A");
  FDoc.Layers->NewLayer("B");
  FDoc.SetCurrentLayer(FDoc.Layers->GetLayer(1));
  for (int index : {0, 1}) {
    // Emptied for each index, so the comparison proves one warning per refusal and not two from
    // one of them.
    FHost.Warnings.clear();
    EXPECT_FALSE(FDoc.Layers->Delete(index));
    EXPECT_EQ(FHost.Warnings, std::vector<std::string>{"Can not delete layer"});
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "A", "B"}));
  }
  EXPECT_TRUE(FDoc.Layers->Delete(2));
  EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "A"}));
  // An index outside the list throws, whereas a protected layer is refused with false and a
  // warning.
  EXPECT_THROW(FDoc.Layers->Delete(5), core::EArgumentOutOfRangeException);
  EXPECT_THROW(FDoc.Layers->GetLayer(-1), core::EArgumentOutOfRangeException);
  EXPECT_TRUE(FHost.Questions.empty());
}

TEST_F(TablesTest, ProtectedTextStylesAreRefused) {
  FDoc.Styles->NewStyle("Fett");
  FDoc.Styles->NewStyle("Kursiv");
  // After this, index 0 is the standard style, 1 is "Fett" and 2 is the current "Kursiv", which
  // leaves "Fett" as the one that can go.
  FDoc.SetCurrentStyle(FDoc.Styles->Get(2));
  EXPECT_FALSE(FDoc.Styles->Delete(0));
  EXPECT_FALSE(FDoc.Styles->Delete(2));
  EXPECT_EQ(FHost.Warnings, (std::vector<std::string>{"Can not delete style", "Can not delete style"}));
  // Returns the index the style had before it was removed.
  EXPECT_EQ(FDoc.Styles->Remove("Fett"), 1);
  EXPECT_EQ(FDoc.Styles->Count(), 2);
}

TEST_F(TablesTest, RemoveEmptyLayersAsksOnceWithYesToAll) {
  for (const char* name : {"A", "B", "C"}) FDoc.Layers->NewLayer(name);
  FHost.Answers = {TCAD_ConfirmAnswer::caYesToAll};
  // Three layers go and the result is still 0, so do not read it as the number removed.
  EXPECT_EQ(FDoc.Layers->Remove_Empty_Layers(), 0);
  EXPECT_EQ(LayerNames(), std::vector<std::string>{"0"});
  // One question, for the first layer; its answer covers B and C as well.
  EXPECT_EQ(FHost.Questions, std::vector<std::string>{"Soll der Layer A wirklich gelöscht werden ?"});
}

TEST_F(TablesTest, RemoveEmptyLayersAsksPerLayerAndKeepsTheCurrentOne) {
  for (const char* name : {"A", "B", "C", "D"}) FDoc.Layers->NewLayer(name);
  FDoc.SetCurrentLayer(FDoc.Layers->GetLayer_ByName("D"));
  // No for A, yes for B, the script runs out for C (no); D is current and not asked about.
  FHost.Answers = {TCAD_ConfirmAnswer::caNo, TCAD_ConfirmAnswer::caYes};
  FDoc.Layers->Remove_Empty_Layers();
  EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "A", "C", "D"}));
  // One each for A, B and C. The answer for B removes that layer alone and does not carry over to
  // C.
  EXPECT_EQ(FHost.Questions.size(), 3u);
  EXPECT_EQ(FDoc.CurrentLayer(), FDoc.Layers->GetLayer_ByName("D"));
}

TEST_F(TablesTest, DimensionStyleErrorsGoToTheHostAsKitMessages) {
  // Unlike the layer table, an index outside the list gives null and a message to the host, not an
  // exception.
  EXPECT_EQ(FDoc.DimStyles->Get(99), nullptr);
  ASSERT_EQ(FHost.Messages.size(), 1u);
  EXPECT_EQ(FHost.Messages[0].ID, kmKitError);
  // The error number travels in wParam; the index asked for and the name of the list are in the
  // record.
  EXPECT_EQ(FHost.Messages[0].wParam, 4u);
  EXPECT_EQ(FHost.Messages[0].Record.Index, 99);
  EXPECT_EQ(FHost.Messages[0].Record.ListName, "DimStylelist");

  // "Standard" is refused with 703; a second style can go.
  FHost.Messages.clear();
  EXPECT_FALSE(FDoc.DimStyles->Delete(0));
  ASSERT_EQ(FHost.Messages.size(), 1u);
  EXPECT_EQ(FHost.Messages[0].wParam, 703u);
  EXPECT_EQ(FHost.Messages[0].lParam, 0);
  ASSERT_EQ(FDoc.DimStyles->NewDimStyle("Zweite"), 1);
  EXPECT_TRUE(FDoc.DimStyles->Delete(1));
  // An unknown name returns -1 and sends no message; the count at the end of the test relies on
  // that.
  EXPECT_EQ(FDoc.DimStyles->Remove("fehlt"), -1);
  EXPECT_TRUE(FHost.Warnings.empty());

  // Without a host the null host drops them.
  FDoc.SetMainhandle(nullptr);
  EXPECT_EQ(FDoc.DimStyles->Get(-3), nullptr);
  EXPECT_FALSE(FDoc.DimStyles->Delete(0));
  // Still the one message from refusing "Standard"; the two failing calls without a host added
  // nothing.
  EXPECT_EQ(FHost.Messages.size(), 1u);
}

TEST_F(TablesTest, LayerAssignKeepsOneStandardLayer) {
  TCAD_Document source;
  source.New(true);
  // Gives the source's standard layer a colour by which the copy can be recognised.
  source.Layers->GetLayer(0)->SetColIndex(3);
  // An ID that the list would not hand out next, so the check further down shows that IDs are
  // copied and not numbered again.
  source.Layers->NewLayer("A")->SetID(5);
  // Must be gone afterwards, since Assign replaces the contents and does not merge them.
  FDoc.Layers->NewLayer("alt");
  FDoc.Layers->Assign(source.Layers.get());
  EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "A"}));
  EXPECT_EQ(FDoc.Layers->GetLayer(0)->ID(), 0);
  EXPECT_EQ(FDoc.Layers->GetLayer(0)->ColIndex(), 3);
  EXPECT_EQ(FDoc.Layers->GetLayer(1)->ID(), 5);
  // The copied layers belong to the receiving list, not to the source.
  EXPECT_EQ(FDoc.Layers->GetLayer(0)->ParentLayerList(), FDoc.Layers.get());
  EXPECT_EQ(FDoc.CurrentLayer(), FDoc.Layers->GetLayer(0));

  // Assigning null empties the list completely, the standard layer included.
  FDoc.Layers->Assign(nullptr);
  EXPECT_EQ(FDoc.Layers->Count(), 0);
  EXPECT_EQ(FDoc.CurrentLayer(), nullptr);  // never left pointing at a freed layer
}

TEST_F(TablesTest, LayoutAndPaperSpaceDeleteReportRemoval) {
  TCAD_PaperSpaceList& papers = FDoc.PaperSpaces();
  TCAD_LayoutList& layouts = FDoc.Layouts();
  papers.NewPaperSpace("Blatt 1");
  layouts.NewItem("Layout 1");
  // Here an index outside the list returns false; the layer table throws in the same case.
  EXPECT_FALSE(papers.Delete(3));
  EXPECT_FALSE(layouts.Delete(-1));
  EXPECT_TRUE(papers.Delete(0));
  EXPECT_TRUE(layouts.Delete(0));
  EXPECT_EQ(papers.Count() + layouts.Count(), 0);
  EXPECT_EQ(papers.Add(nullptr), -1);
  EXPECT_EQ(layouts.Create_Or_Find_Layout("L"), 0);
  // Differs from the existing name only in case, so the first layout is found again and none is
  // added.
  EXPECT_EQ(layouts.Create_Or_Find_Layout("l"), 0);
  EXPECT_EQ(layouts.Remove("x"), -1);
}

TEST_F(TablesTest, NewPaperSpaceLooksAlongMinusZ) {
  TCAD_PaperSpace space(&FDoc);
  core::Matrix expected = core::IdentityMatrix;
  // The identity with y and z negated is a half turn about the x axis: it takes (0, 0, 1) to (0,
  // 0, -1) and leaves x as it is.
  expected.val[1][1] = -1.0;
  expected.val[2][2] = -1.0;
  EXPECT_EQ(space.OCS(), expected);
  EXPECT_EQ(FDoc.PaperSpaces().SecurityValue(), 2147483647);
}

TEST_F(TablesTest, ListEventsAndLayoutUse) {
  std::vector<const void*> senders;
  TCAD_PaperSpaceList& papers = FDoc.PaperSpaces();
  papers.SetOnChange([&](const void* s) { senders.push_back(s); });
  TCAD_PaperSpace* space = papers.Get(papers.Create_Or_Find_PaperSpace("Blatt"));
  EXPECT_EQ(senders, std::vector<const void*>{&papers});  // Add announces the list
  space->SetDescription("Text");
  space->SetDescription("TEXT");  // equal ignoring case: no event
  // One event for adding the space and one for the first description.
  EXPECT_EQ(senders.size(), 2u);
  // A change inside an entry names that entry as the sender, while adding names the list.
  EXPECT_EQ(senders.back(), space);

  TCAD_Layout* layout = FDoc.Layouts().NewItem("L");
  layout->SetLayoutHandle("1a");
  EXPECT_FALSE(layout->IsLayoutUsed());
  // The link is made by handle, compared without case: "1A" in the paper space matches "1a" in the
  // layout.
  space->SetLayoutObjHandle("1A");
  EXPECT_TRUE(layout->IsLayoutUsed());
  // A fixed 190 plus the lengths of the name "L" (1) and the handle "1a" (2), 193 in all.
  EXPECT_EQ(layout->GetSaveSize(), 190 + 1 + 2);
}

// A list that copied another document's table still reports to its own host after that
// document is gone.
TEST_F(TablesTest, AssignedListsStayWithTheirDocument) {
  {
    // Lives in an inner block, so it is destroyed before the checks below use the copied tables.
    TCAD_Document source;
    source.New(true);
    source.DimStyles->NewDimStyle("Zweite");
    source.Layouts().NewItem("L");
    FDoc.DimStyles->Assign(*source.DimStyles);
    FDoc.Layouts().Assign(source.Layouts());
  }
  EXPECT_EQ(FDoc.DimStyles->doc(), &FDoc);
  EXPECT_EQ(FDoc.Layouts().Document(), &FDoc);
  ASSERT_EQ(FDoc.DimStyles->Count(), 2);
  // Wrong on purpose: the message this call sends shows which host the list reports to.
  EXPECT_EQ(FDoc.DimStyles->Get(5), nullptr);
  EXPECT_EQ(FHost.Messages.size(), 1u);
  EXPECT_EQ(FDoc.Layouts().Get(0)->Name(), "L");
}

}  // namespace
}  // namespace cad::document
