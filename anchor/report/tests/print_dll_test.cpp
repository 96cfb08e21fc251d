// The print-library bridge against the recording fake: binding, the calls of a build, the
// trees as golden streams and the edge cases of the containers and building blocks.

#include "anchor/report/print_dll_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>

#include "app/language_resources.h"
#include "platform/directories.h"
#include "report_test_support.h"

namespace anchor::report::test {
namespace {

using cad::object::TUniversalObject;
using ::testing::ElementsAre;

// A fresh instance serves each test, so the texts and the drawing parent are set up anew every
// time. A QWidget needs a running QApplication, which must therefore exist before the first of
// these tests starts.
class PrintDLLTest : public ::testing::Test {
 protected:
  // Declared before the widget, so the texts are loaded first and released last. The
  // product-information case expects label texts such as "Drilling method" while this object
  // lives.
  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
  QWidget FParent;
};

/// A small opaque bitmap, so that a picture has bytes.
TPicture SmallBitmap() {
  // RGB32 has no alpha channel. The expectations take the byte count from the picture's Data
  // instead of a fixed number.
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(QColor(10, 20, 30));
  return BitmapPicture(image);
}

// Each failing row breaks one condition of binding and names the code it must give. A path that
// names no file gives ecFileNotFound; a file that exists but cannot be used, or a missing parent,
// gives ecBadDLL.
TEST_F(PrintDLLTest, BindsOnlyACompleteLibraryWithAParentAndCallsNothingOtherwise) {
  struct TCase {
    const char* Name;
    std::string Path;
    bool WithParent;
    TErrorCode Code;
  };
  const std::string missing = std::string(SUITE_BINARY_DIR) + "/testlibs/print/none/Print.so";
  // The rtf fixture is there on purpose: it exists, so it gets past the file check and fails only
  // as a library. The "no drawing parent" row uses the same path as "complete", so the parent
  // alone makes the difference.
  const TCase cases[] = {
      {"complete", FakeLibrary("complete"), true, TErrorCode::ecNone},
      {"missing file", missing, true, TErrorCode::ecFileNotFound},
      {"empty path", "", true, TErrorCode::ecFileNotFound},
      {"export missing", FakeLibrary("missing_export"), true, TErrorCode::ecBadDLL},
      {"no drawing parent", FakeLibrary("complete"), false, TErrorCode::ecBadDLL},
      {"no library", FixtureDir() + "disclaimer.rtf", true, TErrorCode::ecBadDLL},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both fakes are logged because a row may name either of them. The logs are made inside the
    // loop, so no row sees the calls of the one before.
    TFakeLog complete("complete");
    TFakeLog missingExport("missing_export");
    TPrintDLL dll(c.Path, c.WithParent ? &FParent : nullptr, nullptr);
    EXPECT_EQ(dll.ErrorCode(), c.Code);
    EXPECT_EQ(dll.IsReady(), c.Code == TErrorCode::ecNone);
    // Checked before the ready test, so the default font has to be there for the failing rows as
    // well.
    EXPECT_EQ(dll.DefaultFormulaFont().Name, "Arial");
    // The complete library has passed here; what follows holds only for a bridge that did not
    // bind.
    if (dll.IsReady()) continue;
    // Every operation with something to send; none may reach the library.
    dll.Options().ShowPageNumbers(true);
    dll.StaticData().AddModule("Kopf");
    dll.StaticData().AddText("Titel", "x");
    TPipeDataContainer& pipe = dll.PipeData();
    pipe.AddSubReport("Common", "SubReport_Eingabewerte");
    pipe.AddField("EingabeWerte_Formel", TFieldDataType::dtFormula);
    pipe.AddValues({"{N}_{u}"});
    // A dump prints a property's ID in brackets, so "[0]" would be the value of the first record.
    // The row was added, but its formula gets no property because no library can be asked for the
    // picture's dimensions.
    EXPECT_EQ(DumpTree(*pipe.UniList()).find("[0]"), std::string::npos) << "a formula value without the library";
    // The containers were filled above, so kNotReady cannot come from having nothing to send. A
    // bound library without data answers -5 or -6 instead, as NothingToSendCallsNothing shows.
    EXPECT_EQ(dll.SetOptions(), TPrintDLL::kNotReady);
    EXPECT_EQ(dll.AssignStaticValues(), TPrintDLL::kNotReady);
    EXPECT_EQ(dll.CreatePipelines(), TPrintDLL::kNotReady);
    core::TMemoryStream report;
    EXPECT_EQ(dll.GetReport(report), TPrintDLL::kNotReady);
    std::int32_t h = 0, w = 0;
    EXPECT_EQ(dll.GetPictureDimensions("Common", "x", h, w), TPrintDLL::kNotReady);
    dll.SetMasterReportID(2);
    EXPECT_EQ(dll.CreateConstFile("Common", "/tmp/x"), TPrintDLL::kNotReady);
    std::vector<std::string> modules;
    EXPECT_EQ(dll.GetModuleList(&modules), TPrintDLL::kNotReady);
    EXPECT_EQ(complete.Text(), "");
    EXPECT_EQ(missingExport.Text(), "");
    // The inner handler checks the message, then rethrows. Without the rethrow EXPECT_THROW would
    // see no exception and fail. The message carries the path as given, so the empty path ends in
    // "()".
    EXPECT_THROW(
        {
          try {
            dll.AssertReady();
          } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "PrintDLL konnte nicht geladen werden! (" + c.Path + ")");
            throw;
          }
        },
        std::runtime_error);
  }
}

TEST_F(PrintDLLTest, TheInstallationsLibraryIsPrintSoInLib) {
  // The folder is joined without a separator, so ProgramDirectory has to end in a slash.
  EXPECT_EQ(TPrintDLL::DefaultLibraryPath(), platform::ProgramDirectory() + "lib/Print.so");
}

TEST_F(PrintDLLTest, NothingToSendCallsNothing) {
  TFakeLog log("complete");
  TPrintDLL dll(FakeLibrary("complete"), &FParent, nullptr);
  ASSERT_TRUE(dll.IsReady());
  EXPECT_NO_THROW(dll.AssertReady());
  // No container has been asked for yet, so each call returns its own code without reaching the
  // library. This differs from an empty pipe container: once PipeData has been called,
  // CreatePipelines sends the empty tree and returns 0.
  EXPECT_EQ(dll.AssignStaticValues(), -5);
  EXPECT_EQ(dll.SetOptions(), -6);
  EXPECT_EQ(dll.CreatePipelines(), -6);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(PrintDLLTest, ForwardsTheSmallExports) {
  TFakeLog log("complete");
  TPrintDLL dll(FakeLibrary("complete"), &FParent, nullptr);
  // Both start at 0, so 20 and 40 can only come from the call. The height is passed first, then
  // the width, and the different values would show a swap.
  std::int32_t height = 0, width = 0;
  EXPECT_EQ(dll.GetPictureDimensions("Common", "Formel_Bild", height, width), 0);
  EXPECT_EQ(height, 20);
  EXPECT_EQ(width, 40);
  dll.SetMasterReportID(3);
  EXPECT_EQ(dll.CreateConstFile("Übersicht", "/tmp/const.dat"), 0);
  // The null list is turned down before the library is called: the log below holds a single
  // GetModuleList, the one of the second call.
  EXPECT_EQ(dll.GetModuleList(nullptr), -2);
  // The old entry must be gone afterwards, so the list is replaced and not appended to.
  // "Übersicht" also checks that a non-ASCII name survives the way in and the way back.
  std::vector<std::string> modules{"old"};
  EXPECT_EQ(dll.GetModuleList(&modules), 0);
  EXPECT_THAT(modules, ElementsAre("Common", "Anchor", "Übersicht"));
  EXPECT_EQ(log.Text(),
            "GetPictureDimensions Common Formel_Bild\n"
            "SetMasterReportID 3\n"
            "CreateConstFile Übersicht /tmp/const.dat\n"
            "GetModuleList\n");
}

TEST_F(PrintDLLTest, BuildSendsTheTreesAroundTheTwoStepsAndKeepsTheReport) {
  TFakeLog log("complete");
  TTestReport report(&FParent, FakeLibrary("complete"));
  report.Init();
  std::vector<std::string> seenByStatic, seenByContent;
  // Each step copies the names logged so far, which fixes its place in the sequence: the static
  // step sees only SetOptions, the content step sees AssignStaticValues as well. The final log
  // alone would not show when the steps ran.
  report.StaticStep = [&](TTestReport& r) {
    seenByStatic = log.Names();
    r.PrintDLL().StaticData().AddModule("Kopf");
    r.PrintDLL().StaticData().AddText("Header_Titel", "Bemessung");
  };
  report.ContentStep = [&](TTestReport& r) {
    seenByContent = log.Names();
    r.Add_H1("Material");
  };
  report.Build();
  EXPECT_THAT(seenByStatic, ElementsAre("SetOptions"));
  EXPECT_THAT(seenByContent, ElementsAre("SetOptions", "AssignStaticValues"));
  EXPECT_THAT(log.Names(), ElementsAre("SetOptions", "AssignStaticValues", "CreatePipelines", "GetReport"));
  const std::string pdf = "%PDF-1.4 fake";
  EXPECT_EQ(report.Stream().Bytes(), std::vector<std::uint8_t>(pdf.begin(), pdf.end()));
  // The stream is left at its start, so a caller can read the report without seeking first.
  EXPECT_EQ(report.Stream().Position(), 0);
  // The options of every build: title page (22) and first page number (20).
  const std::vector<std::uint8_t> options = log.Stream("SetOptions");
  // The same bytes are held in two forms: the hex fixture pins every byte, the text fixture shows
  // which node or value has changed. A deliberate change of the format touches both.
  ExpectFixture("options_stream.hex", Hex(options));
  ExpectFixture("options_stream.txt", DumpStream(options));
  // Every container went with its tree.
  EXPECT_FALSE(report.PrintDLL().HasOptions());
  // The Has queries are used because asking for the container itself can make a new one, as
  // PipeData does after CreatePipelines.
  EXPECT_FALSE(report.PrintDLL().HasStaticData());
  EXPECT_FALSE(report.PrintDLL().HasPipeData());
}

TEST_F(PrintDLLTest, StaticTreeWithOneTextAndOnePicture) {
  TFakeLog log("complete");
  TPrintDLL dll(FakeLibrary("complete"), &FParent, nullptr);
  TStaticDataContainer& data = dll.StaticData();
  // A text needs a module to belong to. This one comes before AddModule and is dropped, so the
  // fixtures hold only the second Header_Titel.
  data.AddText("Header_Titel", "ignored: no module yet");
  data.AddModule("Kopf");
  data.AddText("Header_Titel", "Bemessung");
  // A named local and not a temporary, because AddPicture takes its address; it lives until the
  // tree has been sent.
  const TPicture logo = SmallBitmap();
  data.AddPicture("Header_Logo", &logo);
  EXPECT_EQ(dll.AssignStaticValues(), 0);
  const std::vector<std::uint8_t> bytes = log.Stream("AssignStaticValues");
  ExpectFixture("static_stream.hex", Hex(bytes));
  ExpectFixture("static_stream.txt", DumpStream(bytes));
}

TEST_F(PrintDLLTest, PipelineTreeOfABodyWithAContainer) {
  TFakeLog log("complete");
  TTestReport report(&FParent, FakeLibrary("complete"));
  report.Pipe().SetTypesetter(StandInFormula);
  report.Add_H1("Material");
  report.Add_Eingabewerte();
  report.Pipe().AddValues({"Beton", "Dicke", "h", "200.0", "mm"});
  report.Pipe().AddValues({"Beton", "Zone", "", "gerissen", ""});
  report.Pipe().AddValues({"Last", "Zug", "{N}_{u}", "12.50", "kN"});
  report.Pipe().OpenContainer("Common");
  // A building block first adds its module at the top level; AddToContainer then moves that module
  // into the open container. So each block is followed by its own AddToContainer before the next
  // one is built.
  TUniversalObject* heading = report.Add_H2("Stahlversagen");
  EXPECT_EQ(report.Pipe().AddToContainer(heading), 0);
  EXPECT_EQ(report.Pipe().AddToContainer(report.Add_Formel("{N}_{Rk,s}")), 0);
  report.Pipe().CloseContainer();
  // With the container closed the answer is -2, distinct from the -1 for a module that is already
  // inside.
  EXPECT_EQ(report.Pipe().AddToContainer(heading), -2);
  EXPECT_EQ(report.PrintDLL().CreatePipelines(), 0);
  const std::vector<std::uint8_t> bytes = log.Stream("CreatePipelines");
  ExpectFixture("pipeline_stream.hex", Hex(bytes));
  ExpectFixture("pipeline_stream.txt", DumpStream(bytes));
  // One question per formula value: rows 1 and 3 hold a formula; row 2's empty symbol sends no
  // picture and asks nothing.
  int asked = 0;
  // The tree also holds the formula block's static picture. It asks nothing, so the count stays at
  // 2, and a question for another field would fail the argument check.
  for (const TCall& call : log.Calls())
    if (call.Name == "GetPictureDimensions") {
      EXPECT_EQ(call.Arguments, "Common EingabeWerte_Formel");
      ++asked;
    }
  EXPECT_EQ(asked, 2);
}

TEST_F(PrintDLLTest, AFormulaPictureTheLibraryDoesNotKnowGetsNoValue) {
  TFakeLog log("refusing");
  TTestReport report(&FParent, FakeLibrary("refusing"));
  // Without this check the missing value below could just as well come from a library that did not
  // bind.
  ASSERT_TRUE(report.PrintDLL().IsReady());
  report.Add_Eingabewerte();
  report.Pipe().AddValues({"Last", "Zug", "{N}_{u}", "12.50", "kN"});
  // Values go to the fields by position: index 2 is the formula "{N}_{u}" and index 3 the text
  // "12.50".
  const TUniversalObject* formula = report.Pipe().CurrentFields()[2].UniObject;
  EXPECT_EQ(formula->SearchShortPropertyByID(0), nullptr);
  // Only the value is left out. The field keeps its kind marker, and the text field of the same
  // row keeps its value under ID 0.
  EXPECT_NE(formula->SearchShortPropertyByID(TPipeDataContainer::kFieldKindID), nullptr);
  EXPECT_NE(report.Pipe().CurrentFields()[3].UniObject->SearchShortPropertyByID(0), nullptr);
  EXPECT_THAT(log.Names(), ElementsAre("GetPictureDimensions"));
}

TEST_F(PrintDLLTest, FormulasAreTypesetAsSvgMetafiles) {
  TTestReport report(&FParent, FakeLibrary("complete"));
  report.Add_Formel("{N}_{Rk,s}");
  report.Add_Eingabewerte();
  report.Pipe().AddValues({"Last", "Zug", "{N}_{u}", "12.50", "kN"});
  // Returns the SVG text of an image property. A property that is absent or no image is reported
  // and gives an empty string, so the searches below fail without dereferencing null. Kind 2 marks
  // the metafile here, where bitmaps dump as kind 1.
  auto svg = [](const TUniversalObject* aObject, std::int32_t aID) {
    const auto* image = dynamic_cast<const cad::object::TPr_Image_Short*>(aObject->SearchShortPropertyByID(aID));
    EXPECT_NE(image, nullptr);
    const TPicture* picture = image ? image->Value_Image() : nullptr;
    EXPECT_TRUE(picture && picture->Kind == 2);
    return picture ? std::string(picture->Data.begin(), picture->Data.end()) : std::string();
  };
  // CurrentFields belongs to the sub-report made last, the input values. The formula block came
  // before it and has to be reached through the tree.
  EXPECT_NE(svg(report.Pipe().CurrentFields()[2].UniObject, 0).find("<svg"), std::string::npos);
  // The static picture of the formula block sits in its sub-report's "StaticValues".
  const TUniversalObject* formulaModule = report.Pipe().UniList()->Get(0);
  // The way down is module, sub-report, then the child with the static-values ID. The formula is
  // the first static value there and so has ID 0.
  const TUniversalObject* values =
      formulaModule->ChildList()->Get(0)->ChildList()->SearchObjectByID(TPipeDataContainer::kStaticValuesID, 0, true);
  ASSERT_NE(values, nullptr);
  const std::string formel = svg(values, 0);
  EXPECT_NE(formel.find("<svg"), std::string::npos);
  // The report fonts: italic symbols of 10 points (13 px) with scripts of 8 points (11 px).
  EXPECT_NE(formel.find("<title>{N}_{Rk,s}</title>"), std::string::npos);
  EXPECT_NE(formel.find("font-size=\"13\" font-weight=\"400\" font-style=\"italic\""), std::string::npos);
  EXPECT_NE(formel.find("font-size=\"11\""), std::string::npos);
}

// --- the edge cases of the containers and building blocks ------------------------------------

struct TEdgeCase {
  const char* Name;
  // Gets a report and a log of its own. A failed ASSERT inside leaves only this function, so the
  // remaining cases still run.
  std::function<void(TTestReport& aReport, TFakeLog& aLog)> Check;
};

/// The values of an object's short properties by ID, as text ("0=a 1=b"), the marker left out.
std::string RowValues(const TUniversalObject* aField) {
  std::string text;
  // The list may be null for an object without short properties; the loop condition covers that
  // and the result is empty.
  const auto* props = aField->ShortProps();
  for (int i = 0; props && i < props->Count(); ++i) {
    const std::int32_t id = props->Get(i)->ID();
    if (id == TPipeDataContainer::kFieldKindID) continue;
    std::string value;
    // A property that cannot be read as text is taken to be a picture and shown by its kind and
    // size.
    if (!aField->GetPropertyShort_Text(id, value))
      value = DumpPicture(dynamic_cast<const cad::object::TPr_Image_Short*>(props->Get(i))->Value_Image());
    text.append(text.empty() ? "" : " ").append(std::to_string(id)).append("=").append(value);
  }
  return text;
}

/// Component names and values of the current sub-report's static values, in order.
std::string StaticValues(TTestReport& aReport) {
  // Needs a current sub-report. Only that one is read, so values set in earlier blocks do not
  // appear.
  const TUniversalObject* sub = aReport.Pipe().CurrentSubReportObject();
  const TUniversalObject* keys = sub->ChildList()->SearchObjectByID(TPipeDataContainer::kStaticKeysID, 0, true);
  const TUniversalObject* values = sub->ChildList()->SearchObjectByID(TPipeDataContainer::kStaticValuesID, 0, true);
  // Both nodes are missing until a static value is set. The empty result is what the cases use to
  // show that nothing was stored.
  if (!keys || !values) return "";
  std::string text;
  // Key and value are paired by ID, and the IDs run from 0 without gaps, so the index serves as
  // the ID in both lists. With keys 0 and 1 the result reads "A=1|A=2".
  for (int i = 0; i < keys->ShortProps()->Count(); ++i) {
    std::string key, value;
    keys->GetPropertyShort_Text(i, key);
    if (!values->GetPropertyShort_Text(i, value))
      value = DumpPicture(
          dynamic_cast<const cad::object::TPr_Image_Short*>(values->SearchShortPropertyByID(i))->Value_Image());
    text += (text.empty() ? "" : "|") + key + "=" + value;
  }
  return text;
}

const TEdgeCase kEdgeCases[] = {
    {"a build without static values sends no static tree",
     [](TTestReport& r, TFakeLog& log) {
       // Only the content step is given, so no static container comes into being and
       // AssignStaticValues is missing from the log.
       r.ContentStep = [](TTestReport& report) { report.Add_PageBreak(); };
       r.Build();
       EXPECT_THAT(log.Names(), ElementsAre("SetOptions", "CreatePipelines", "GetReport"));
       EXPECT_EQ(r.PrintDLL().AssignStaticValues(), -5);
     }},
    {"two options with one ID leave one property with the last value",
     [](TTestReport& r, TFakeLog& log) {
       // The second start page takes over the property with ID 20, which keeps its place before
       // 23. The title page option is absent from the dump, so Init alone does not set it; Build
       // does.
       r.PrintDLL().Options().SetStartPageNumber(1);
       r.PrintDLL().Options().SetStartPageNumber(7);
       r.PrintDLL().Options().SetImageQuality(90);
       EXPECT_EQ(DumpTree(*r.PrintDLL().Options().UniList()),
                 "\"OptionsData\" ID 1 parent 0\n  [20] longint 7\n  [23] longint 90\n");
     }},
    {"more values than fields keep the first ones, fewer leave the rest without a value",
     [](TTestReport& r, TFakeLog& log) {
       r.Pipe().AddSubReport("Common", "SubReport_X");
       r.Pipe().AddField("A", TFieldDataType::dtText);
       r.Pipe().AddField("B", TFieldDataType::dtText);
       // The property ID is the record number. Record 1 brings no value for B, so B holds 0 and 2,
       // and the gap keeps "b2" in line with "a2". The empty row uses up no number, which leaves
       // the index at 3.
       r.Pipe().AddValues({"a0", "b0", "dropped"});
       r.Pipe().AddValues({"a1"});
       r.Pipe().AddValues({});
       r.Pipe().AddValues({"a2", "b2"});
       EXPECT_EQ(RowValues(r.Pipe().CurrentFields()[0].UniObject), "0=a0 1=a1 2=a2");
       EXPECT_EQ(RowValues(r.Pipe().CurrentFields()[1].UniObject), "0=b0 2=b2");
       EXPECT_EQ(r.Pipe().CurrentRecordIndex(), 3) << "an empty row counts nothing";
     }},
    {"three text rows give properties 0, 1 and 2 on every field besides the marker",
     [](TTestReport& r, TFakeLog& log) {
       r.Add_Projektdaten();
       for (const char* row : {"r0", "r1", "r2"}) r.Pipe().AddValues({row, row, row, row});
       for (const TFieldDefinition& field : r.Pipe().CurrentFields()) {
         EXPECT_EQ(RowValues(field.UniObject), "0=r0 1=r1 2=r2") << field.FieldName;
         // Starts as "x", so the empty text afterwards proves that the marker was found and read.
         std::string marker = "x";
         EXPECT_NE(field.UniObject->GetPropertyShort_Text(TPipeDataContainer::kFieldKindID, marker), nullptr);
         EXPECT_EQ(marker, "");
       }
     }},
    {"pictures find their field ignoring case; a null picture stores an empty one",
     [](TTestReport& r, TFakeLog& log) {
       r.Pipe().AddSubReport("Common", "SubReport_Bilder");
       r.Pipe().AddField("Text", TFieldDataType::dtText);
       r.Pipe().AddField("Bild", TFieldDataType::dtPicture);
       const TPicture bitmap = SmallBitmap();
       // "bild" finds "Bild", and the null entry still takes ID 1. The next two calls store
       // nothing: "text" names a field that is not for pictures and "fehlt" names no field.
       // Pictures do not advance the record index either, so it stays at 0.
       r.Pipe().AddPictures("bild", {&bitmap, nullptr});
       r.Pipe().AddPictures("text", {&bitmap});
       r.Pipe().AddPictures("fehlt", {&bitmap});
       EXPECT_EQ(RowValues(r.Pipe().CurrentFields()[1].UniObject),
                 "0=picture kind 1, " + std::to_string(bitmap.Data.size()) + " bytes 1=picture empty");
       EXPECT_EQ(RowValues(r.Pipe().CurrentFields()[0].UniObject), "");
       EXPECT_EQ(r.Pipe().CurrentRecordIndex(), 0);
     }},
    {"AddToContainer moves the module made last, whatever it is given",
     [](TTestReport& r, TFakeLog& log) {
       r.Pipe().OpenContainer("Common");
       TUniversalObject* first = r.Add_H2("first");
       TUniversalObject* second = r.Add_H2("second");
       // The argument is the first heading, but the module made last is the second, and that one
       // moves. The repeated call finds it already inside and returns -1.
       EXPECT_EQ(r.Pipe().AddToContainer(first), 0);
       EXPECT_EQ(r.Pipe().AddToContainer(first), -1) << "already there";
       // OpenContainer makes a module at the top level, and the container is that module's first
       // child.
       const TUniversalObject* container = r.Pipe().UniList()->Get(0)->ChildList()->Get(0);
       ASSERT_EQ(container->ChildList()->Count(), 1);
       EXPECT_EQ(container->ChildList()->Get(0)->ChildList()->Get(0), second);
       EXPECT_EQ(r.Pipe().UniList()->Count(), 2) << "the container and the first heading";
       EXPECT_EQ(r.Pipe().UniList()->Get(1)->ChildList()->Get(0), first);
     }},
    {"the first static value makes StaticKeys before StaticValues, key and value under one ID",
     [](TTestReport& r, TFakeLog& log) {
       r.Pipe().AddSubReport("Common", "SubReport_X");
       r.Pipe().SetStaticText("A", "1");
       // A repeated name is appended under the next ID and does not replace the first value,
       // unlike an option with the same ID.
       r.Pipe().SetStaticText("A", "2");
       const auto* children = r.Pipe().CurrentSubReportObject()->ChildList();
       ASSERT_EQ(children->Count(), 2);
       EXPECT_EQ(children->Get(0)->Name(), "StaticKeys");
       EXPECT_EQ(children->Get(0)->ID(), -1);
       EXPECT_EQ(children->Get(1)->Name(), "StaticValues");
       EXPECT_EQ(children->Get(1)->ID(), -2);
       EXPECT_EQ(StaticValues(r), "A=1|A=2");
     }},
    {"after CreatePipelines the next PipeData is a new, empty container",
     [](TTestReport& r, TFakeLog& log) {
       r.Add_H1("x");
       const TPipeDataContainer* before = &r.Pipe();
       EXPECT_EQ(r.PrintDLL().CreatePipelines(), 0);
       // Has to come before the next use of Pipe, which makes a new container. That new container
       // is also why the second CreatePipelines returns 0 and not -6.
       EXPECT_FALSE(r.PrintDLL().HasPipeData());
       EXPECT_EQ(r.Pipe().UniList()->Count(), 0);
       EXPECT_EQ(r.Pipe().CurrentSubReportObject(), nullptr);
       static_cast<void>(before);
       EXPECT_EQ(r.PrintDLL().CreatePipelines(), 0) << "an empty tree is still a tree";
     }},
    {"blocks without a current sub-report add nothing",
     [](TTestReport& r, TFakeLog& log) {
       // The form with one argument adds to the current module. There is none yet, so it returns
       // null, and the calls after it are dropped without an error.
       EXPECT_EQ(r.Pipe().AddSubReport("SubReport_X"), nullptr);
       r.Pipe().AddField("A", TFieldDataType::dtText);
       r.Pipe().AddValues({"a"});
       r.Pipe().SetStaticText("A", "1");
       r.Set_HeaderEingabewerteHor("links", "rechts");
       EXPECT_EQ(r.Pipe().UniList()->Count(), 0);
     }},
    {"two H1 make two modules Common, each with its own SubReport_H1",
     [](TTestReport& r, TFakeLog& log) {
       r.Add_H1("eins");
       r.Add_H1("zwei");
       const auto* top = r.Pipe().UniList();
       ASSERT_EQ(top->Count(), 2);
       for (int i = 0; i < 2; ++i) {
         EXPECT_EQ(top->Get(i)->Name(), "Common");
         ASSERT_EQ(top->Get(i)->ChildList()->Count(), 1);
         EXPECT_EQ(top->Get(i)->ChildList()->Get(0)->Name(), "SubReport_H1");
       }
       // The names are equal, so only the IDs tell the two modules apart.
       EXPECT_NE(top->Get(0)->ID(), top->Get(1)->ID());
       EXPECT_EQ(StaticValues(r), "H1_Text=zwei");
     }},
    {"product information: title and seven labels, the picture second when given",
     [](TTestReport& r, TFakeLog& log) {
       const std::string labels =
           "ProduktInfo_MaterialLabel=Material|ProduktInfo_TypLabel=Type|"
           "ProduktInfo_BohrverfahrenLabel=Drilling method|ProduktInfo_ZulassungLabel=Approval|"
           "ProduktInfo_BohrlochtiefeLabel=Drill hole depth|"
           "ProduktInfo_BohrernenndurchmesserLabel=Nominal drill bit diameter|"
           "ProduktInfo_hefLabel=Effective anchor depth";
       r.Add_ProduktInfo("Anker", nullptr);
       // Without a picture the title has ID 0 and the labels 1 to 7. With one, the picture takes
       // ID 1 and the labels move to 2 to 8. The second call makes a new sub-report, so the first
       // block's values do not show up again.
       EXPECT_EQ(StaticValues(r), "ProduktInfo_Titel=Anker|" + labels);
       const TPicture bitmap = SmallBitmap();
       r.Add_ProduktInfo("Anker", &bitmap);
       EXPECT_EQ(StaticValues(r), "ProduktInfo_Titel=Anker|ProduktInfo_Bild=picture kind 1, " +
                                      std::to_string(bitmap.Data.size()) + " bytes|" + labels);
     }},
    {"notes with an empty text still make one row holding an empty text",
     [](TTestReport& r, TFakeLog& log) {
       // An empty string is still one value and gives record 0, unlike AddValues with an empty
       // list, which adds no record.
       r.Add_Hinweise("");
       ASSERT_EQ(r.Pipe().CurrentFields().size(), 1u);
       EXPECT_EQ(r.Pipe().CurrentFields()[0].FieldName, "Hinweise_Text");
       EXPECT_EQ(RowValues(r.Pipe().CurrentFields()[0].UniObject), "0=");
       EXPECT_EQ(StaticValues(r), "");
     }},
    {"a disclaimer file that does not exist leaves the text out",
     [](TTestReport& r, TFakeLog& log) {
       r.SetDocumentDirectory(FixtureDir());
       // The block itself is still made and becomes the current sub-report; only its static text
       // is missing.
       EXPECT_NE(r.Add_Disclaimer("fehlt.rtf"), nullptr);
       EXPECT_EQ(r.Pipe().CurrentSubReportName(), "SubReport_Disclaimer");
       EXPECT_EQ(StaticValues(r), "");
     }},
    {"a picture outside the Images folder sets nothing",
     [](TTestReport& r, TFakeLog& log) {
       r.SetImagesDirectory(FixtureDir() + "Images/");
       r.Add_H1("x");
       // The names cover a step up, a subfolder, a file that is not there, the parent folder, an
       // absolute path and an empty name. None may add a value to the heading's sub-report.
       for (const char* name : {"../logo_outside.png", "sub/logo.png", "fehlt.png", "..", "/etc/passwd", ""})
         r.Set_Picture("Bild", name);
       EXPECT_EQ(StaticValues(r), "H1_Text=x");
       // The counter-check: a plain name in the same folder is accepted, so the refusals above do
       // not come from a wrong directory.
       r.Set_Picture("Bild", "logo.png");
       // The first 34 characters end with the space after "70", so a size such as 700 would not
       // match.
       EXPECT_EQ(StaticValues(r).substr(0, 34), "H1_Text=x|Bild=picture kind 1, 70 ");
     }},
    {"the static step runs before AssignStaticValues, the content step before CreatePipelines",
     [](TTestReport& r, TFakeLog& log) {
       std::vector<std::string> atStatic, atContent;
       r.StaticStep = [&](TTestReport& report) {
         atStatic = log.Names();
         // A module without texts is enough for a static tree. Without it AssignStaticValues would
         // be left out, as in the first case, and the content step would see only SetOptions.
         report.PrintDLL().StaticData().AddModule("Kopf");
       };
       r.ContentStep = [&](TTestReport& report) { atContent = log.Names(); };
       r.Build();
       EXPECT_THAT(atStatic, ElementsAre("SetOptions"));
       EXPECT_THAT(atContent, ElementsAre("SetOptions", "AssignStaticValues"));
     }},
};

TEST_F(PrintDLLTest, EdgeCasesOfContainersAndBlocks) {
  for (const TEdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.Name);
    // The log is made before the report and so outlives it. Building both anew for every case
    // keeps a current sub-report or an open container from reaching the next one.
    TFakeLog log("complete");
    TTestReport report(&FParent, FakeLibrary("complete"));
    report.Init();
    report.Pipe().SetTypesetter(StandInFormula);
    c.Check(report, log);
  }
}

// Only pixel (1, 1) is opaque: it must keep its red, while the transparent ones take the given
// colour.
TEST(GraphicToBitmap, FlattensTransparencyOntoTheColour) {
  QImage logo(3, 2, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  logo.setPixelColor(1, 1, QColor(255, 0, 0, 255));
  // White reads the same in either byte order, so this call checks only the flattening and the
  // size. The uneven colour below checks the order of the channels.
  const QImage bitmap = TCustomReport::GraphicToBitmap(logo, 0x00FFFFFF);
  ASSERT_EQ(bitmap.size(), logo.size());
  EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(255, 255, 255, 255));
  EXPECT_EQ(bitmap.pixelColor(1, 1), QColor(255, 0, 0, 255));
  // 0x00BBGGRR: 44792 is red 248, green 174, blue 0.
  EXPECT_EQ(TCustomReport::GraphicToBitmap(logo, 44792).pixelColor(0, 0), QColor(248, 174, 0, 255));
}

}  // namespace
}  // namespace anchor::report::test
