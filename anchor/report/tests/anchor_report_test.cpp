// The anchor calculation report built into the recording print library: the order of its
// sections and containers, the build guard, project data, the product lines of a mechanical
// ACI 318 anchor, the input rows, the verdicts, the picture and the page frame. The scene is a
// fake that hands out plain bitmaps; the texts come from the shipped English language library.

#include "anchor/report/anchor_report.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "anchor/report/anchor_report_utils.h"
#include "anchor/report/tests/report_test_support.h"
#include "app/language_resources.h"
#include "app/project/anchor_group.h"
#include "app/project/anchor_plate.h"
#include "app/project/concrete.h"
#include "app/project/geometry.h"
#include "app/project/loads.h"
#include "app/project/material.h"
#include "app/project/project_info.h"
#include "app/project/report.h"
#include "app/project/seismic.h"
#include "app/tests/project_env.h"
#include "cad/document/cad_camera.h"
#include "cad/object/pr_misc.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/nachweise_tr029.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "core/units/unit_catalogue.h"
#include "core/units/unit_settings.h"
#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/familie.h"
#include "model/records/dokument.h"
#include "model/records/product_lists.h"
#include "model/records/product_records.h"
#include "persistence/date_time.h"

namespace anchor::report {
namespace {

using model::TUnitSystem;
using test::TFakeLog;

// ---------------------------------------------------------------- reading what was sent

/// One element of the pipeline tree: a sub-report with its static values and rows, or a
/// container with the elements moved into it.
struct TElement {
  std::string Name;  // "H1", "Eingabewerte", ... ("SubReport_" dropped); "container"
  // Pairs of key and value in the order of their slots. A list and not a map, because a key may
  // come twice: the product block can send "ProduktInfo_hefLabel" two times with different texts.
  std::vector<std::pair<std::string, std::string>> Statics;
  std::vector<std::vector<std::string>> Rows;
  // Filled for containers alone; ReadModules leaves it empty for a sub-report.
  std::vector<TElement> Children;

  std::string Static(const std::string& aName, int aOccurrence = 0) const {
    for (const auto& [name, value] : Statics)
      if (name == aName && aOccurrence-- == 0) return value;
    return "<none>";
  }
  int Count(const std::string& aName) const {
    return static_cast<int>(std::count_if(Statics.begin(), Statics.end(), [&](const auto& s) { return s.first == aName; }));
  }
};

std::string PropertyText(const cad::object::TUniversalObject& aObject, std::int32_t aID) {
  const auto* props = aObject.ShortProps();
  for (int i = 0; props && i < props->Count(); ++i) {
    const auto* prop = props->Get(i);
    if (prop->ID() != aID) continue;
    // The kind is tested before any text is read, as pictures are turned into a mark of their own.
    // The cast below is used without a null test, so a property of kind pkImage has to be a
    // TPr_Image_Short.
    if (prop->PropertyKind() == cad::object::TPropertyKind::pkImage) {
      const auto* picture = dynamic_cast<const cad::object::TPr_Image_Short*>(prop)->Value_Image();
      if (!picture || picture->Data.empty()) return "<empty picture>";
      // The stand-in typesetter stores the formula's text.
      if (picture->Kind == 2) return std::string(picture->Data.begin(), picture->Data.end()).substr(8);
      // A bitmap is reduced to its kind, so tests see that a picture was sent but compare no
      // pixels: a BMP reads "<picture 1>".
      return "<picture " + std::to_string(picture->Kind) + ">";
    }
    std::string text;
    aObject.GetPropertyShort_Text(aID, text);
    return text;
  }
  return "<none>";
}

// Turns the object tree of one sub-report into plain strings. The first 10 characters of the name
// are cut by length, without a comparison: "SubReport_H1" becomes "H1". A name shorter than that
// prefix would make substr throw std::out_of_range, so this may be called for sub-report objects
// only.
TElement ReadSubReport(const cad::object::TUniversalObject& aSub) {
  TElement element;
  element.Name = aSub.Name().substr(std::string("SubReport_").size());
  const cad::object::TUniversalList* children = aSub.ChildList();
  const cad::object::TUniversalObject* keys = nullptr;
  const cad::object::TUniversalObject* values = nullptr;
  std::vector<const cad::object::TUniversalObject*> fields;
  for (int i = 0; children && i < children->Count(); ++i) {
    const cad::object::TUniversalObject* child = children->Get(i);
    // The two static objects are told from the fields by name alone; a child with another name
    // counts as a field. The fields keep the order of the tree, which fixes the order of the cells
    // in a row.
    if (child->Name() == TPipeDataContainer::kStaticKeys) keys = child;
    else if (child->Name() == TPipeDataContainer::kStaticValues) values = child;
    else fields.push_back(child);
  }
  // Key and value belong together by having the same property ID. The loop takes the number of
  // keys but reads by ID, so the IDs have to run from 0 without gaps, and a "StaticValues" object
  // has to be there as soon as "StaticKeys" holds a property.
  for (int i = 0; keys && keys->ShortProps() && i < keys->ShortProps()->Count(); ++i)
    element.Statics.emplace_back(PropertyText(*keys, i), PropertyText(*values, i));
  // The row number is the property ID, counted up from 0, so the kind marker a field carries under
  // ID -1 is not read as data. There is no stored row count: the loop ends at the first ID that
  // none of the fields has.
  for (int row = 0; !fields.empty(); ++row) {
    std::vector<std::string> cells;
    for (const auto* field : fields) cells.push_back(PropertyText(*field, row));
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c == "<none>"; })) break;
    element.Rows.push_back(std::move(cells));
  }
  return element;
}

// Reads a list of module objects, each judged by its first child: "SubReport_Container" makes it a
// container, another name a sub-report. Modules moved into a container are again modules in a
// list, so the same function reads them by calling itself.
std::vector<TElement> ReadModules(const cad::object::TUniversalList& aList) {
  std::vector<TElement> elements;
  for (int i = 0; i < aList.Count(); ++i) {
    const cad::object::TUniversalObject* module = aList.Get(i);
    const cad::object::TUniversalObject* first = module->ChildList() && module->ChildList()->Count()
                                                     ? module->ChildList()->Get(0)
                                                     : nullptr;
    // A module without children adds no element, so it leaves no trace in the outline either.
    if (!first) continue;
    if (first->Name() == "SubReport_Container") {
      TElement container;
      container.Name = "container";
      // A container that got no child list, or an empty one, still becomes an element. The tests
      // rely on that to see a container that was opened but had nothing moved into it.
      if (first->ChildList()) container.Children = ReadModules(*first->ChildList());
      elements.push_back(std::move(container));
    } else {
      elements.push_back(ReadSubReport(*first));
    }
  }
  return elements;
}

/// "H1", "container{H1 ProduktInfo}", ... of the top level.
std::string Outline(const std::vector<TElement>& aElements) {
  std::string text;
  for (const TElement& e : aElements) {
    if (!text.empty()) text += " ";
    // The recursion puts the contents between the braces, and an empty container prints as
    // "container{}". The name decides here, so it must stay the one ReadModules assigns.
    text += e.Name == "container" ? "container{" + Outline(e.Children) + "}" : e.Name;
  }
  return text;
}

// ---------------------------------------------------------------- the fake scene

struct TSceneCalls {
  // Width and height of each bitmap asked for, in the order of the calls.
  std::vector<std::pair<int, int>> Sizes;
};

// The record of calls lives outside the scene because the report takes the scene over as a
// unique_ptr; a test can thus read the sizes after the report and its scene are gone.
class TFakeScene final : public IReportScene {
 public:
  explicit TFakeScene(TSceneCalls& aCalls) : FCalls(aCalls) {}
  QImage DrawToBitmap(int aWidth, int aHeight) override {
    FCalls.Sizes.emplace_back(aWidth, aHeight);
    QImage bitmap(aWidth, aHeight, QImage::Format_RGB888);
    // A QImage made from a size has undefined pixels, so the fill gives the picture a fixed
    // content.
    bitmap.fill(Qt::gray);
    return bitmap;
  }

 private:
  // Held by reference: the record has to outlive the scene. The fixture passes its member FScene,
  // which lives longer than the reports made inside a test.
  TSceneCalls& FCalls;
};

// ---------------------------------------------------------------- the fixture

class AnchorReportTest : public app::test::TProjectTest {
 protected:
  // Links each anchor to its group and each group to its family, since the family's flag is what
  // tells bonded from mechanical. A test that changes nothing starts with a metric TR 029 case
  // whose result holds the bonded anchor, 110 mm deep with a 14 mm drill bit. The mechanical
  // anchor is wired too but takes part only after UseMechanical.
  AnchorReportTest() {
    FFamily.SetIsVerbund(true);
    FGroup.SetFamilie(&FFamily);
    FBonded.SetGruppe(&FGroup);
    FBonded.SetBohrernenndurchmesser(14);
    FMechanicalFamily.SetIsVerbund(false);
    FMechanicalGroup.SetFamilie(&FMechanicalFamily);
    FMechanical.SetGruppe(&FMechanicalGroup);
    FMechanical.SetImperial(&FImperialSet);
    FMechanical.SetMetric(&FMetricSet);
    FResult.SetCustomDuebel(&FBonded);
    FResult.SetHefOptimiert(calc::TLengthCustomValue(110.0, core::TLengthUnit::lu_mm));
    UseCase(model::TVerfahrenSelect::veTR029, TUnitSystem::usMetric);
  }
  // Undoes the links of the constructor while the members still exist, first from anchor to group,
  // then from group to family.
  ~AnchorReportTest() override {
    FBonded.SetGruppe(nullptr);
    FMechanical.SetGruppe(nullptr);
    FGroup.SetFamilie(nullptr);
    FMechanicalGroup.SetFamilie(nullptr);
  }

  void UseCase(model::TVerfahrenSelect aMethod, TUnitSystem aUnits,
               model::TDesignMethodACI318Type aEdition = model::TDesignMethodACI318Type::dmACI318_11) {
    // InitCase comes first and the method, edition and display units follow, so a test makes its
    // own changes to the case after this call. The display units are switched through static
    // functions of the catalogue, separately from the case; that is how the guard test can give
    // the display other units than the case.
    InitCase(aUnits);
    Case().SetDesignMethod(aMethod);
    Case().SetDesignMethodACI318(aEdition);
    if (aUnits == TUnitSystem::usMetric) core::TUnitCatalogue::SwitchToMetric();
    else core::TUnitCatalogue::SwitchToImperial();
  }
  /// A mechanical ACI 318 anchor as the result's anchor, its data sets in the case's units.
  void UseMechanical(double aHnom, double aHefInst, double aH0) {
    // Only the imperial set is given depths, in inches: 2.5 appears as 2 1/2″ in an imperial case.
    // The tests that use this anchor in a metric case check no depths.
    FImperialSet.Seth_nom(aHnom);
    FImperialSet.Seth_ef_inst(aHefInst);
    FImperialSet.Seth_0(aH0);
    // Taken from the case as it is now, so UseCase has to run before this function.
    FMechanical.SetUnitSystem(Case().GetUnitSystem());
    // The bonded anchor does not come back by itself, as UseCase leaves the result's anchor alone.
    // Tests that change the method in a loop therefore set the anchor again in each round.
    FResult.SetCustomDuebel(&FMechanical);
  }


 public:
  /// One static combination of that type whose load case holds two anchor forces and a
  /// performed steel verification at aEta.
  calc::TLastKombination& AddCombination(model::TLoadType aType, int aNumber, double aEta, bool aPerformed = true) {
    // The new combination belongs to the result's list; the reference stays useful only until a
    // test clears that list.
    calc::TLastKombination& k = *FResult.LastKombinationen()->NewLastkombination();
    k.SetLoadType(aType);
    k.SetLastkombinationsnummer(aNumber);
    // No load case is added here. front() needs the new combination to hold one from the start.
    calc::TLastfallResult& loadCase = *k.FLastfallResultList->Items().front();
    auto forces = std::make_unique<calc::TSchnittkraefte>();
    // Two anchors with different tension but equal shear: N is 10 and 20, while V comes from the
    // components 3 and 4, which makes √(9 + 16) = 5 for both.
    for (int i = 1; i <= 2; ++i) {
      auto force = std::make_unique<calc::TSchnittkraft>();
      force->SetDuebelIndex(i);
      force->SetN(10.0 * i);
      force->SetVyiVy(3.0);
      force->SetVziVz(4.0);
      forces->Add(std::move(force));
    }
    loadCase.FSchnittkraftList->Add(std::move(forces));
    auto steel = std::make_unique<calc::TNachweisStahlversagenTR029>();
    steel->FNachweisKind = calc::TNachweisKind::nkStahlversagenTR029;
    // The numbers fit together at the usual aEta: 30 / 1.5 gives a resistance of 20, and 12.5 / 20
    // is 62.5 %. The utilisation is set directly and not worked out, so a test can pass 125.0 for
    // an overloaded anchor and leave the force as it is.
    steel->FNsdh = 12.5;
    steel->FNrks = 30.0;
    steel->FGammaMs = 1.5;
    steel->FEta = aEta;
    // False leaves the verification in the list but marks it as not carried out; the verdict and
    // product tests use that for a result with nothing to show.
    steel->SetNachweisGefuehrt(aPerformed);
    // The list takes the object over and steel is null afterwards, so the fields have to be set
    // before this line.
    loadCase.FNachweise->Add(std::move(steel));
    return k;
  }

 protected:
  TAnchorReportSource Source() {
    TAnchorReportSource source;
    source.Position = &Case();
    // A null pointer stands for a case without a calculated result; Build then sends nothing to
    // the library.
    source.AnchorResult = FHasResult ? &FResult : nullptr;
    source.Project = &FProject;
    // A fixed day, so that a date in the report does not depend on when the test runs.
    source.Today = persistence::EncodeDate(2026, 12, 24);
    return source;
  }

  // Makes a report for the current state of the case, so UseCase and other changes come before it.
  // The answer is null when no report class fits the method and edition, and the test of the
  // classes depends on that null being passed on.
  std::unique_ptr<TCustomAnchorReport> MakeReport(const std::string& aVariant = "complete") {
    auto report = CreateAnchorReport(Case(), &FParent, test::FakeLibrary(aVariant), Source(),
                                     std::make_unique<TFakeScene>(FScene));
    if (!report) return report;
    report->Init();
    // The typesetter is a property of the pipeline container, which PipeData() creates on this
    // first read. The bridge frees that container once its tree was sent, so the setting holds for
    // one Build; a second one on the same report would start with a new container and the default
    // renderer.
    report->PrintDLL().PipeData().SetTypesetter(test::StandInFormula);
    return report;
  }

  /// Builds through the complete fake and reads back the pipelines sent.
  std::vector<TElement> Build(const std::string& aVariant = "complete") {
    // The log is opened before the report is made and read after Build, with the same variant for
    // both.
    TFakeLog log(aVariant);
    auto report = MakeReport(aVariant);
    report->Build();
    // Cleared ahead of the early return below, so that a build which sent no pipelines does not
    // leave the page frame of the previous one to be read.
    FLastStatic.clear();
    FLastNames = log.Names();
    // No pipelines were sent, for instance because the guard refused the build. The caller gets an
    // empty list instead of a failed stream read.
    if (std::find(FLastNames.begin(), FLastNames.end(), "CreatePipelines") == FLastNames.end()) return {};
    FLastStatic = test::DumpStream(log.Stream("AssignStaticValues"));
    cad::object::TUniversalList list;
    core::TMemoryStream stream(log.Stream("CreatePipelines"));
    // EXPECT and not ASSERT, since the ASSERT macros of GoogleTest return without a value and do
    // not compile in a function that answers one. ReadModules copies everything into strings, so
    // the local list may go at the end.
    EXPECT_TRUE(list.LoadFrom_ExternMemoryStream(stream, "", false));
    return ReadModules(list);
  }

  // Puts an element before its children, which gives the order of the printed document. The
  // pointers lead into the caller's vectors and are valid only as long as those are left
  // unchanged.
  static void Flatten(const std::vector<TElement>& aElements, std::vector<const TElement*>& aAll) {
    for (const TElement& e : aElements) {
      aAll.push_back(&e);
      Flatten(e.Children, aAll);
    }
  }
  /// The element of that name, counted in document order (into containers).
  static const TElement* Find(const std::vector<TElement>& aElements, const std::string& aName, int aOccurrence = 0) {
    // Occurrences are counted across container borders. In the full report "H1" number 0 is the
    // product heading inside its container, 1 to 3 head the input tables, 4 the section forces and
    // 5 the verifications. The answer points into aElements, so a result of Build has to be kept
    // in a variable if the element is used in a later statement.
    std::vector<const TElement*> all;
    Flatten(aElements, all);
    for (const TElement* e : all)
      if (e->Name == aName && aOccurrence-- == 0) return e;
    return nullptr;
  }

  /// The rows of the input table that follows the heading aHeading.
  static std::vector<std::vector<std::string>> InputRows(const std::vector<TElement>& aElements,
                                                         const std::string& aHeading) {
    // Looks at the top level only, which suffices because the input headings are not moved into
    // containers. Writing i + 1 < size() keeps an empty list out of the loop, whereas size() - 1
    // would wrap to a huge unsigned number.
    for (std::size_t i = 0; i + 1 < aElements.size(); ++i)
      if (aElements[i].Name == "H1" && aElements[i].Static("H1_Text") == aHeading &&
          aElements[i + 1].Name == "Eingabewerte")
        return aElements[i + 1].Rows;
    // The function answers a value, so it records the failure and goes on with an empty table
    // instead of leaving through an ASSERT.
    ADD_FAILURE() << "no input table " << aHeading;
    return {};
  }
  static std::vector<std::string> Labels(const std::vector<std::vector<std::string>>& aRows) {
    std::vector<std::string> labels;
    for (const auto& row : aRows) labels.push_back(row.at(1));
    return labels;
  }

  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
  QWidget FParent;
  TSceneCalls FScene;
  // The order of these members matters: C++ destroys them from last to first, so the result goes
  // before the anchors it points to, the anchors before their groups and the groups before the
  // families.
  model::TFamilie FFamily, FMechanicalFamily;
  model::TGruppe FGroup, FMechanicalGroup;
  model::TDuebel_TR029 FBonded;
  model::TAnchorData_ACI318_Mechanical FImperialSet, FMetricSet;
  model::TDuebel_ACI318_Mechanical FMechanical;
  calc::TDuebelResult FResult;
  // Read by Source(), so it has to be set before the report is made.
  bool FHasResult = true;
  // The page frame of the last Build() as a text dump; empty when that build sent no pipelines.
  std::string FLastStatic;
  std::vector<std::string> FLastNames;
};

// ---------------------------------------------------------------- order and containers

TEST_F(AnchorReportTest, SectionsComeInOrderWithTheirContainers) {
  // The outline below needs all three settings: the combination brings forces and a verification
  // block, while the project data want both a filled field and the print option.
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  FProject.ProjectInfo().SetName("Hall 3");
  FProject.Report().SetPrintProjectInfo(true);
  const std::vector<TElement> report = Build();
  // Sections 1 to 11: project data (nothing moved), verdict, product (heading moved), the
  // three input tables (nothing moved), forces (heading and table moved), picture, the
  // verifications with one container per performed verification and the verdict again, hints.
  EXPECT_EQ(Outline(report),
            "container{} Projektdaten PageBreak NachweisOk container{H1} ProduktInfo "
            "container{} H1 Eingabewerte container{} H1 Eingabewerte container{} H1 Eingabewerte "
            "container{H1 Schnittkraefte} Bild H1 container{H2 Formel NachweisTabelle} NachweisOk "
            "container{H1 Hinweise Disclaimer}");
  // The verification block is the steel writer's: N_Rd,s = 30 / 1.5 = 20 kN, η 62.50 %.
  const TElement* block = Find(report, "NachweisTabelle");
  ASSERT_NE(block, nullptr);
  ASSERT_FALSE(block->Rows.empty());
  // The last row of the block is searched for the number in any column, so the test does not
  // depend on the layout of the table.
  EXPECT_NE(std::find(block->Rows.back().begin(), block->Rows.back().end(), "62.50"), block->Rows.back().end());
  EXPECT_EQ(Find(report, "H1", 4)->Static("H1_Text"), "Section forces");
  // rfind with position 0 can match at the start only, so this tests the beginning of the heading
  // and leaves the rest of it open.
  EXPECT_EQ(Find(report, "H1", 5)->Static("H1_Text").rfind("Verifications ", 0), 0u);
  // Anchor forces of the default set: N 10 and 20 kN, V = √(3² + 4²) = 5 kN.
  const TElement* forces = Find(report, "Schnittkraefte");
  ASSERT_NE(forces, nullptr);
  EXPECT_EQ(forces->Rows, (std::vector<std::vector<std::string>>{{"1", "10.00 kN", "5.00 kN"},
                                                                 {"2", "20.00 kN", "5.00 kN"}}));
  EXPECT_EQ(forces->Static("Schnittkraefte_AnchorHeader"), "Anchor Nr.");
  EXPECT_EQ(forces->Static("Schnittkraefte_NormalKraftHeader"), "Tension [kN]");
}

// ---------------------------------------------------------------- the build guard

TEST_F(AnchorReportTest, OnlyConsistentUnitsAndAResultAreBuilt) {
  struct TCase {
    const char* Name;
    model::TVerfahrenSelect Method;
    TUnitSystem CaseUnits;
    TUnitSystem DisplayUnits;
    TUnitSystem AnchorUnits;  // of the ACI anchor
    bool HasResult;
    // What IsUnitSystemConsistent has to answer. It is kept apart from HasResult: the case without
    // a result is consistent and is still not built.
    bool Consistent;
  };
  using enum TUnitSystem;
  const auto tr029 = model::TVerfahrenSelect::veTR029;
  const auto aci = model::TVerfahrenSelect::veACI318;
  // For TR 029 the case and the display both have to be metric. For ACI 318 either system will do
  // as long as case, display and anchor agree. AnchorUnits is not read in the TR 029 rows, which
  // use the bonded anchor.
  const TCase kCases[] = {
      {"TR 029 metric", tr029, usMetric, usMetric, usMetric, true, true},
      {"TR 029 imperial", tr029, usImperial, usImperial, usMetric, true, false},
      {"TR 029 metric, inch display", tr029, usMetric, usImperial, usMetric, true, false},
      {"ACI imperial, inch display", aci, usImperial, usImperial, usImperial, true, true},
      {"ACI imperial, mm display", aci, usImperial, usMetric, usImperial, true, false},
      {"ACI metric, metric anchor", aci, usMetric, usMetric, usMetric, true, true},
      {"ACI metric, imperial anchor", aci, usMetric, usMetric, usImperial, true, false},
      {"no result", tr029, usMetric, usMetric, usMetric, false, true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    UseCase(c.Method, c.CaseUnits);
    // Has to follow UseCase, which has just set the display to the units of the case.
    if (c.DisplayUnits == usMetric) core::TUnitCatalogue::SwitchToMetric();
    else core::TUnitCatalogue::SwitchToImperial();
    if (c.Method == aci) {
      UseMechanical(2.5, 0, 3.0);
      // Replaces the units UseMechanical took from the case; without it the row with an imperial
      // anchor in a metric case could not arise.
      FMechanical.SetUnitSystem(c.AnchorUnits);
    } else {
      // Needed because the last TR 029 row comes after ACI rows, which leave the mechanical anchor
      // in the result.
      FResult.SetCustomDuebel(&FBonded);
    }
    FHasResult = c.HasResult;
    TFakeLog log("complete");
    auto report = MakeReport();
    EXPECT_EQ(report->IsUnitSystemConsistent(), c.Consistent);
    report->Build();
    // No combination is added in this test, so a result without any load combination is enough for
    // a build.
    const bool built = c.HasResult && c.Consistent;
    const std::vector<std::string> names = log.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "GetReport"), built ? 1 : 0);
    EXPECT_EQ(report->Stream().Size() > 0, built);
  }
}

// ---------------------------------------------------------------- project data

TEST_F(AnchorReportTest, ProjectDataOnlyWhenAskedForAndPresent) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  FProject.Report().SetPrintProjectInfo(false);
  FProject.ProjectInfo().SetName("Hall 3");
  // The whole project part is missing here, its empty container and the page break included, so
  // the verdict comes first.
  EXPECT_EQ(Build().front().Name, "NachweisOk");
  FProject.ProjectInfo().Init();
  FProject.ProjectInfo().SetName("");
  FProject.Report().SetPrintProjectInfo(true);
  // Makes sure of the premise: the next check is meant to show that empty data are left out
  // although printing is switched on.
  ASSERT_TRUE(FProject.ProjectInfo().IsEmpty());
  EXPECT_EQ(Build().front().Name, "NachweisOk");

  app::TProjectInfo& info = FProject.ProjectInfo();
  info.SetName("Hall 3");
  info.SetNummer("P-17");
  info.SetDeadline(app::TDate(persistence::EncodeDate(2027, 3, 1)));
  info.SetComment("Checked twice");
  info.Firma().SetName("Builder Ltd");
  info.Planer().SetEMail("eng@example.com");
  const std::vector<TElement> report = Build();
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0].Name, "container");
  EXPECT_EQ(report[1].Name, "Projektdaten");
  EXPECT_EQ(report[2].Name, "PageBreak");
  EXPECT_EQ(report[3].Name, "NachweisOk");
  const auto& rows = report[1].Rows;
  // Three rows for the project, six for each of the three parties and one for the comment: 3 + 18
  // + 1 = 22.
  ASSERT_EQ(rows.size(), 3u + 3 * 6 + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Project", "Name", "Hall 3", "<none>"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Project", "Number", "P-17", "<none>"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Project", "Deadline", "2027-03-01", "<none>"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"Contractor", "Name", "Builder Ltd", "<none>"}));
  // The engineer is the third party: its block starts at 3 + 2 * 6 = 15, and the e-mail is its
  // sixth line, so the row is 15 + 5 = 20.
  EXPECT_EQ(rows[3 + 12 + 5], (std::vector<std::string>{"Engineer", "Email", "eng@example.com", "<none>"}));
  // The comment goes to the fourth cell and the third stays empty; the rows above do the reverse
  // and send nothing for the fourth.
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"Comments", "", "", "Checked twice"}));
}

// ---------------------------------------------------------------- product lines

TEST_F(AnchorReportTest, BondedTr029AnchorProductLines) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // A transparent group picture goes on white.
  QImage image(8, 4, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  model::TBild bild;
  bild.SetImage(model::TImageData(png.begin(), png.end()));
  FGroup.AddBild(&bild);
  const std::vector<TElement> report = Build();
  // The group is a member and outlives the local picture, so the picture is taken out again. It
  // happens straight after the build, ahead of the ASSERT below, which would leave the test early
  // on a failure.
  FGroup.RemoveBild(&bild);
  const TElement* product = Find(report, "ProduktInfo");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->Static("ProduktInfo_Bild"), "<picture 1>");
  EXPECT_EQ(product->Static("ProduktInfo_Typ"), "Adhesive anchor");
  // h_ef 110 mm in the display's one decimal; the drill bit 14 mm in its shortest form.
  EXPECT_EQ(product->Static("ProduktInfo_Bohrlochtiefe"), "110.0 mm");
  EXPECT_EQ(product->Static("ProduktInfo_hef"), "110.0 mm");
  EXPECT_EQ(product->Static("ProduktInfo_Bohrernenndurchmesser"), "14 mm");
  EXPECT_EQ(product->Count("ProduktInfo_Bohrverfahren"), 1);
  EXPECT_EQ(product->Count("ProduktInfo_hnomLabel"), 0);
}

TEST_F(AnchorReportTest, Tr029AnchorTypeFollowsItsFamily) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // The last row has no family at all, and the type is then the adhesive one. The flag of FFamily
  // is still false from the second row, so that answer cannot come from the family's old setting.
  const struct {
    model::TFamilie* Family;
    bool Bonded;
    const char* Type;
  } cases[] = {{&FFamily, true, "Adhesive anchor"}, {&FFamily, false, "Mechanical anchor"}, {nullptr, false, "Adhesive anchor"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    if (c.Family) c.Family->SetIsVerbund(c.Bonded);
    FGroup.SetFamilie(c.Family);
    const std::vector<TElement> report = Build();
    const TElement* product = Find(report, "ProduktInfo");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Static("ProduktInfo_Typ"), c.Type);
  }
}

TEST_F(AnchorReportTest, Tr029DrillDepthOfAMechanicalAnchorIsItsOwnAndOfABondedOneItsEmbedment) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // As the VBA A4 M8: embedded 46 mm, drilled 60 mm deep by its product data. A bonded anchor
  // is drilled as deep as it is embedded.
  FResult.SetHefOptimiert(calc::TLengthCustomValue(46.0, core::TLengthUnit::lu_mm));
  // A drill depth of 0 counts as not given and is shown as a dash. The bonded row has 60 mm in its
  // product data as well, which shows that its 46 mm come from the embedment and not from the
  // data.
  const struct {
    bool Bonded;
    double DrillDepth;  // mm, of the product data; 0: none given
    const char* Shown;
  } cases[] = {{false, 60.0, "60.0 mm"}, {false, 0.0, "\u2013"}, {true, 60.0, "46.0 mm"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    FFamily.SetIsVerbund(c.Bonded);
    FBonded.SetBohrlochtiefe(c.DrillDepth);
    const std::vector<TElement> report = Build();
    const TElement* product = Find(report, "ProduktInfo");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Static("ProduktInfo_Bohrlochtiefe"), c.Shown);
    EXPECT_EQ(product->Static("ProduktInfo_hef"), "46.0 mm");
  }
}

TEST_F(AnchorReportTest, ACandidateThatWasNotCalculatedHasNoDepths) {
  // Two separate reasons to leave the depths out. In the first row a verification was carried out
  // and the error alone is enough; in the second there is no error, but nothing was verified.
  const struct {
    const char* Name;
    bool Refused;    // an error of the checks
    bool Performed;  // whether its verification was carried out
  } cases[] = {{"refused by the checks", true, true}, {"no verification carried out", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Result and messages belong to the fixture and live through both rounds. Without clearing
    // them the error of the first round would still be there in the second and hide what that one
    // tests.
    FResult.LastKombinationen()->Clear();
    FResult.PlausibilityList()->Clear();
    // What the optimisation left in a result it never reached.
    FResult.SetHefOptimiert(calc::TLengthCustomValue(0.0, core::TLengthUnit::lu_mm));
    AddCombination(model::TLoadType::ltNormal, 1, c.Performed ? 62.5 : 0.0, c.Performed);
    if (c.Refused) FResult.PlausibilityList()->AddError("The anchor is not suitable for the chosen temperature range.");
    const std::vector<TElement> report = Build();
    const TElement* product = Find(report, "ProduktInfo");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Static("ProduktInfo_Bohrlochtiefe"), "\u2013");
    EXPECT_EQ(product->Static("ProduktInfo_hef"), "\u2013");
    // The product's own data stay.
    EXPECT_EQ(product->Static("ProduktInfo_Bohrernenndurchmesser"), "14 mm");
  }
}

TEST_F(AnchorReportTest, MechanicalAciAnchorShowsTheInstallationDepthOnlyWhenItHasOne) {
  UseCase(model::TVerfahrenSelect::veACI318, TUnitSystem::usImperial);
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // An installation depth of 0 means that the anchor has none. The combination is added once
  // before the loop, as only the data of the anchor change.
  for (const double hefInst : {0.0, 2.0}) {
    SCOPED_TRACE(hefInst);
    // Imperial set: h_nom 2 1/2 in, h_0 3 1/4 in; h_ef optimised 50.8 mm = 2 in.
    UseMechanical(2.5, hefInst, 3.25);
    FResult.SetHefOptimiert(calc::TLengthCustomValue(50.8, core::TLengthUnit::lu_mm));
    const std::vector<TElement> report = Build();
    const TElement* product = Find(report, "ProduktInfo");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Static("ProduktInfo_Typ"), "Mechanical anchor");
    EXPECT_EQ(product->Static("ProduktInfo_Bohrlochtiefe"), "3 1/4″");
    EXPECT_EQ(product->Static("ProduktInfo_hef"), "2″");
    EXPECT_EQ(product->Static("ProduktInfo_hnomLabel"), "Nominal anchor depth");
    EXPECT_EQ(product->Static("ProduktInfo_hnom"), "2 1/2″");
    // The data of ACI 318 anchors name no drilling method: the row says so.
    EXPECT_EQ(product->Static("ProduktInfo_Bohrverfahren"), "\u2013");
    // The first round must not show the installation line at all; an absent key is checked with
    // Count, not by comparing a text.
    if (hefInst == 0) {
      EXPECT_EQ(product->Count("ProduktInfo_hefLabel"), 1);
      EXPECT_EQ(product->Count("ProduktInfo_hefinst"), 0);
    } else {
      // The second label follows the building block's own.
      EXPECT_EQ(product->Count("ProduktInfo_hefLabel"), 2);
      // The same key comes twice here, and the occurrence tells the two apart: 0 is the plain
      // label, 1 the one marked as the design value.
      EXPECT_EQ(product->Static("ProduktInfo_hefLabel", 0), "Effective anchor depth");
      EXPECT_EQ(product->Static("ProduktInfo_hefLabel", 1), "Effective anchor depth (Design)");
      EXPECT_EQ(product->Static("ProduktInfo_hefinstLabel"), "Effective anchor depth (Installation)");
      EXPECT_EQ(product->Static("ProduktInfo_hefinst"), "2″");
    }
  }
}

TEST_F(AnchorReportTest, NoSelectedAnchorLeavesAnEmptyProductContainer) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  FResult.SetCustomDuebel(nullptr);
  const std::vector<TElement> report = Build();
  // Only the beginning is compared: the verdict, the product container with nothing in it, and the
  // container and heading of the first input table. The full outline is printed when it differs.
  EXPECT_EQ(Outline(report).rfind("NachweisOk container{} container{} H1 Eingabewerte", 0), 0u) << Outline(report);
  EXPECT_EQ(Find(report, "ProduktInfo"), nullptr);
}

// ---------------------------------------------------------------- the input rows

struct TInputCase {
  const char* Name;
  // Runs after UseCase, so it states only what differs from the case that sets up.
  std::function<void(app::TAnchorPosition&)> Setup;
  const char* Heading;               // of the input table
  std::vector<std::string> Present;  // labels in the table
  std::vector<std::string> Absent;
};

TEST_F(AnchorReportTest, InputRowsFollowTheCase) {
  using app::TAnchorPosition;
  // The rows that set just a shape or a stand-off type need a visible plate from the initial case:
  // they expect plate rows, and the row with the plate switched off shows that these would be
  // missing otherwise.
  const TInputCase kCases[] = {
      {"single anchor with plate: no rotation",
       [](TAnchorPosition& c) {
         c.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da1_0);
         c.Geometry().AnchorPlate().SetVisible(true);
       },
       "Geometry", {"Anchor arrangement", "Displacements"}, {"Rotation"}},
      {"group with plate: rotation",
       [](TAnchorPosition& c) {
         c.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da4_0);
         c.Geometry().AnchorPlate().SetVisible(true);
       },
       "Geometry", {"Rotation", "Anchor spacing", "Anchor plate thickness"}, {}},
      {"no plate: no group, plate, profile or stand-off rows",
       [](TAnchorPosition& c) {
         c.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da4_0);
         c.Geometry().AnchorPlate().SetVisible(false);
         c.Geometry().Concrete().SetEdgeLeft(true);
       },
       "Geometry", {"Anchor arrangement", "Edge distance left", "Concrete thickness"},
       {"Rotation", "Displacements", "Anchor spacing", "Anchor plate thickness", "Stand-off", "Distance"}},
      {"circular plate: diameter only",
       [](TAnchorPosition& c) { c.Geometry().AnchorPlate().SetShape(model::TAnchorPlateShape::apsKreis); },
       "Geometry", {"Anchor plate diameter"}, {"Anchor plate width", "Anchor plate length"}},
      {"triangular plate: neither",
       [](TAnchorPosition& c) { c.Geometry().AnchorPlate().SetShape(model::TAnchorPlateShape::apsDreieck); },
       "Geometry", {"Anchor plate thickness"},
       {"Anchor plate diameter", "Anchor plate width", "Anchor plate length"}},
      {"stand-off none: one row",
       [](TAnchorPosition& c) { c.Geometry().AnchorPlate().SetStandOffType(model::TDuebelBiegungType::dbtNone); },
       "Geometry", {"Stand-off"}, {"Distance", "Degree of restraint"}},
      {"stand-off with clamping: three rows",
       [](TAnchorPosition& c) {
         c.Geometry().AnchorPlate().SetStandOffType(model::TDuebelBiegungType::dbtAbstandMitKlemmung);
       },
       "Geometry", {"Stand-off", "Distance", "Degree of restraint"}, {}},
      {"no edge: no edge row",
       [](TAnchorPosition& c) { c.Geometry().Concrete().SetEdgeLeft(false); }, "Geometry", {"Concrete thickness"},
       {"Edge distance left"}},
      {"C1 below 20 %: only the performance category",
       [](TAnchorPosition& c) {
         c.Seismic().SetIsSeismicEU(true);
         c.Seismic().SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC1);
         c.Seismic().SetLoadLessThan20PercentEU(true);
       },
       "Load", {"Performance category"}, {"Design options", "Displacement values source"}},
      {"C2 custom displacements: all seismic rows",
       [](TAnchorPosition& c) {
         c.Seismic().SetIsSeismicEU(true);
         c.Seismic().SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC2);
         c.Seismic().SetLoadLessThan20PercentEU(false);
         c.Seismic().SetSourceOfDLSValuesEU(model::TErdbebenVerfahrenType::evtCustom);
       },
       "Load",
       {"Performance category", "Design options", "Displacement values source", "Displacement limit tension",
        "Displacement limit shear"},
       {}},
      {"not seismic: one row", [](TAnchorPosition& c) { c.Seismic().SetIsSeismicEU(false); }, "Load", {"Seismic"},
       {"Performance category"}},
  };
  for (const TInputCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Each row starts with a new set-up, so that a switched-off plate or seismic setting does not
    // carry over to the next one. Setup has to come afterwards.
    UseCase(model::TVerfahrenSelect::veTR029, TUnitSystem::usMetric);
    FResult.SetCustomDuebel(&FBonded);
    c.Setup(Case());
    const std::vector<std::string> labels = Labels(InputRows(Build(), c.Heading));
    // Collects the labels that were really sent; through SCOPED_TRACE they appear in the message
    // of a failed check, which otherwise would name the missing label alone.
    std::string all;
    for (const std::string& label : labels) all += label + "; ";
    SCOPED_TRACE(all);
    for (const std::string& label : c.Present)
      EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    for (const std::string& label : c.Absent)
      EXPECT_EQ(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
}

TEST_F(AnchorReportTest, BuiltRowsCarryTheirValues) {
  UseCase(model::TVerfahrenSelect::veTR029, TUnitSystem::usMetric);
  app::TAnchorPlate& plate = Case().Geometry().AnchorPlate();
  plate.SetVisible(true);
  plate.SetStandOffType(model::TDuebelBiegungType::dbtAbstandMitKlemmung);
  plate.StandOffDistance().SetValueAndUnit(12.5, core::TLengthUnit::lu_mm);
  plate.SetStandOffRestraint(1.0);
  Case().Profile().PositionY().SetValueAndUnit(15, core::TLengthUnit::lu_mm);
  Case().Profile().PositionZ().SetValueAndUnit(-7.5, core::TLengthUnit::lu_mm);
  Case().Seismic().SetIsSeismicEU(false);
  const std::vector<TElement> report = Build();
  const auto geometry = InputRows(report, "Geometry");
  // Compares the row as a whole, with its group, label, symbol, value and unit, so a right value
  // under a wrong label does not pass.
  const auto has = [](const std::vector<std::vector<std::string>>& aRows, const std::vector<std::string>& aRow) {
    return std::find(aRows.begin(), aRows.end(), aRow) != aRows.end();
  };
  // Profile rows: millimetres with the display's one decimal; the formula symbol is typeset.
  EXPECT_TRUE(has(geometry, {"Connected profile - Eccentricity", "Displacements", "y", "15.0", "mm"}));
  EXPECT_TRUE(has(geometry, {"Connected profile - Eccentricity", "Displacements", "z", "-7.5", "mm"}));
  // A row without a symbol sends no picture for it.
  EXPECT_TRUE(has(geometry, {"Stand-off", "Distance", "<none>", "12.5", "mm"}));
  EXPECT_TRUE(has(geometry, {"Stand-off", "Degree of restraint", "<none>", "1.00", ""}));
  EXPECT_TRUE(has(InputRows(report, "Load"), {"Seismic", "Seismic", "<none>", "No", ""}));
}

TEST_F(AnchorReportTest, LoadRowsUseTheIndexOfTheMethod) {
  struct TCase {
    model::TVerfahrenSelect Method;
    TUnitSystem Units;
    const char* NormalSymbol;
  };
  // The symbols are the row formatter's, with the index the report passes: N_{d} for design
  // loads of TR 029, N_{u} for factored loads of ACI 318.
  for (const TCase& c : {TCase{model::TVerfahrenSelect::veTR029, TUnitSystem::usMetric, "d"},
                         TCase{model::TVerfahrenSelect::veACI318, TUnitSystem::usImperial, "u"}}) {
    UseCase(c.Method, c.Units);
    if (c.Method == model::TVerfahrenSelect::veACI318) UseMechanical(2.5, 0, 3.0);
    else FResult.SetCustomDuebel(&FBonded);
    const auto rows = InputRows(Build(), "Load");
    ASSERT_FALSE(rows.empty());
    // The expected row is made by the same formatter from the same loads, so this test is about
    // which index the report passes and that the tension row comes first, not about number
    // formats.
    const TReportRow expected = TReportUtils::GetNormalkraft_Nu(Case().Loads().N_u(), c.NormalSymbol);
    EXPECT_EQ(rows.front(), expected);
    // Checks that the expected row itself shows the index in its symbol cell; otherwise the
    // comparison above could hold without the index having any effect.
    EXPECT_NE(expected.at(2).find(c.NormalSymbol), std::string::npos) << expected.at(2);
    // The load factor is looked for in the ACI case only, and at any place in the table.
    if (c.Method == model::TVerfahrenSelect::veACI318) {
      const auto labels = Labels(rows);
      EXPECT_NE(std::find(labels.begin(), labels.end(), TReportUtils::GetLoadFactor(Case().Loads().ACI_LoadFactor())[1]),
                labels.end());
    }
  }
}

// ---------------------------------------------------------------- verdicts

TEST_F(AnchorReportTest, TheVerdictComesTwice) {
  struct TCase {
    const char* Name;
    // Gets the fixture as a parameter and calls AddCombination from outside a member of the same
    // object. That function is public for this reason: C++ does not let a derived test class reach
    // a protected member through a reference to its base.
    std::function<void(AnchorReportTest&)> Setup;
    const char* Verdict;
    bool VerificationHeading;
    int Blocks;
  };
  const TCase kCases[] = {
      {"acceptable", [](AnchorReportTest& t) { t.AddCombination(model::TLoadType::ltNormal, 1, 62.5); }, "NachweisOk",
       true, 1},
      {"overloaded", [](AnchorReportTest& t) { t.AddCombination(model::TLoadType::ltNormal, 1, 125.0); },
       "NachweisNichtOk", true, 1},
      // Nothing to show for: never "applicable" over an empty report.
      {"no combination", [](AnchorReportTest&) {}, "NachweisNichtOk", false, 0},
      {"nothing performed",
       [](AnchorReportTest& t) { t.AddCombination(model::TLoadType::ltNormal, 1, 0.0, false); }, "NachweisNichtOk",
       true, 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    // The result lives through all rows, and a combination left over from the row before would
    // change the verdict.
    FResult.LastKombinationen()->Clear();
    c.Setup(*this);
    const std::vector<TElement> report = Build();
    int verdicts = 0, others = 0, blocks = 0;
    // The flags are added up as 0 or 1. A verification container is known by its first child being
    // an "H2", whereas the containers of the product and of the forces start with an "H1" and are
    // not counted.
    for (const TElement& e : report) {
      verdicts += e.Name == c.Verdict;
      others += (e.Name == "NachweisOk" || e.Name == "NachweisNichtOk") && e.Name != c.Verdict;
      blocks += e.Name == "container" && !e.Children.empty() && e.Children.front().Name == "H2";
    }
    // Once near the front and once after the verifications. Together with others being 0 this also
    // rules out that the two places disagree.
    EXPECT_EQ(verdicts, 2);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(blocks, c.Blocks);
    bool heading = false;
    for (const TElement& e : report) heading |= e.Name == "H1" && e.Static("H1_Text").rfind("Verifications", 0) == 0;
    // The heading depends on there being a combination, the blocks on a verification having been
    // carried out. The last row shows the difference: one unperformed verification gives the
    // heading but no block.
    EXPECT_EQ(heading, c.VerificationHeading);
  }
}

TEST_F(AnchorReportTest, CombinationsThatAreNotVerifiedAreNamedInTheHints) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // Added without AddCombination, so it has a type and a number but neither forces nor a
  // verification.
  calc::TLastKombination& fire = *FResult.LastKombinationen()->NewLastkombination();
  fire.SetLoadType(model::TLoadType::ltFire);
  fire.SetLastkombinationsnummer(2);
  const std::vector<TElement> report = Build();
  const TElement* hints = Find(report, "Hinweise");
  ASSERT_NE(hints, nullptr);
  // The hints are one single text: an opening paragraph, then each further note on a line of its
  // own after "\r\n". The searches in these tests therefore start with that line break.
  ASSERT_EQ(hints->Rows.size(), 1u);
  const std::string& text = hints->Rows[0][0];
  EXPECT_EQ(text.rfind(app::GetLanguageText(20000086), 0), 0u);
  EXPECT_NE(text.find("\r\nLoad combination 2 is not verified: the TR 029 calculation has no verification for fire "
                      "loads."),
            std::string::npos);
  // The combination that was verified must not be listed.
  EXPECT_EQ(text.find("Load combination 1"), std::string::npos);
}

TEST_F(AnchorReportTest, TheResultsErrorsAndWarningsGiveTheReasonInTheHints) {
  AddCombination(model::TLoadType::ltNormal, 1, 162.5);
  calc::TLastKombination& fire = *FResult.LastKombinationen()->NewLastkombination();
  fire.SetLoadType(model::TLoadType::ltFire);
  fire.SetLastkombinationsnummer(2);
  calc::TDuebelPlausibilityList& messages = *FResult.PlausibilityList();
  messages.AddError("The edge distance is smaller than c_min.", model::TDuebelPlausibilityType::ptNone);
  messages.AddWarning("The anchor plate is assumed rigid.", model::TDuebelPlausibilityType::ptNone);
  // Errors and warnings go into the report, while a message of this lowest kind is expected to
  // stay out.
  messages.AddHint("A note of no weight.", model::TDuebelPlausibilityType::ptNone);
  // The library's own note on the combination it did not verify, which the report also gives.
  messages.AddError("Load combination 2 is not verified: the TR 029 calculation has no verification for fire loads.",
                    model::TDuebelPlausibilityType::ptNone);
  const std::vector<TElement> report = Build();
  const TElement* hints = Find(report, "Hinweise");
  ASSERT_NE(hints, nullptr);
  const std::string& text = hints->Rows.at(0).at(0);
  EXPECT_NE(text.find("\r\nThe edge distance is smaller than c_min."), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nThe anchor plate is assumed rigid."), std::string::npos) << text;
  EXPECT_EQ(text.find("A note of no weight."), std::string::npos) << text;
  const std::string combination = "Load combination 2 is not verified";
  ASSERT_NE(text.find(combination), std::string::npos);
  // Searches again from one character behind the first hit. The ASSERT above has to come first,
  // since npos + 1 would wrap to 0 and the search would begin at the start of the text.
  EXPECT_EQ(text.find(combination, text.find(combination) + 1), std::string::npos) << "given twice: " << text;
}

TEST_F(AnchorReportTest, AnArticleTooShortForTheFixtureIsNamedInTheHints) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // The anchor's one article 31: l 150, MSU 10, no stored tfix, so at the result's depth
  // 110 mm tfix,max = 150 - 110 - 10 - washer 4 = 26 mm. The plate is 30 mm thick, no
  // stand-off: the fixture without the washer, which the maximum holds already, is 30 mm >
  // 26 mm. No article takes it, so the result keeps the longest, 31.
  model::TDuebelArtikel article;
  article.SetID(31);
  article.Setl(150);
  article.SetMSU(10);
  auto articles = std::make_shared<model::TDuebelartikelList>();
  articles->Add(&article);
  FBonded.SetDuebelArtikel(articles);
  FBonded.Sethef(80);
  FBonded.Sethefmax(200);
  calc::TCalcParameterTR029 parameter;
  calc::TCalcParameterAnchorPlate& plate = *parameter.FGeometry->FAnchorPlate;
  // The corners of a plate of 200 by 200 around the origin, given in order along its outline.
  for (auto [x, y] : {std::pair{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}) plate.FPoints->NewPoint(x, y);
  plate.FThickness = 30;
  parameter.FGeometry->FAnchorGroup->FWasherThickness = 4;
  // The after-calculation checks of a run, as the calculation thread makes them.
  std::unique_ptr<calc::ICalcLocalChecks> checks =
      calc::DefaultCalcServices()->NewChecks(Case(), parameter, core::TUnitSettings::Make());
  ASSERT_NE(checks, nullptr);
  // Writes into the result twice: it picks the article and adds the message to the plausibility
  // list. The report below then has to take the message from there.
  checks->CheckAfterCalc(FResult);
  EXPECT_EQ(FResult.SelectedAnchorArticleID(), 31);
  // The wording belongs to the check and stays German although the fixture loads the English
  // texts; the report is expected to hand it on word for word.
  const std::string message =
      "Die benötigte Befestigungsdicke tfix = 30 mm ist größer als die maximale Befestigungsdicke tfix,max = 26 mm "
      "des gewählten Artikels.";
  const calc::TDuebelPlausibilityItem* item =
      FResult.PlausibilityList()->GetItemByType(model::TDuebelPlausibilityType::ptArticle_tfixmax);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FSeverity, calc::TSeverityType::Error);
  EXPECT_EQ(item->Text(), message);

  const std::vector<TElement> report = Build();
  // FBonded outlives the local article the list points to, so the list is taken away after the
  // last build.
  FBonded.SetDuebelArtikel(nullptr);
  const TElement* hints = Find(report, "Hinweise");
  ASSERT_NE(hints, nullptr);
  const std::string& text = hints->Rows.at(0).at(0);
  EXPECT_NE(text.find("\r\n" + message), std::string::npos) << text;
}

TEST_F(AnchorReportTest, FractionalAnchorsInMetricCasesWarnOfRounding) {
  const std::string warning = "\r\nThe conversion to metric units can cause rounding errors.";
  // Both conditions are needed for the warning. The second row keeps the metric case but has a
  // metric diameter, the third keeps the fractional diameter but has an imperial case, and neither
  // warns.
  for (const auto& [units, diameter, warned] :
       {std::tuple{TUnitSystem::usMetric, model::TAnchorDiameterType::adFractional, true},
        std::tuple{TUnitSystem::usMetric, model::TAnchorDiameterType::adMetric, false},
        std::tuple{TUnitSystem::usImperial, model::TAnchorDiameterType::adFractional, false}}) {
    UseCase(model::TVerfahrenSelect::veACI318, units);
    UseMechanical(2.5, 0, 3.0);
    FMechanical.SetDiameterType(diameter);
    FResult.LastKombinationen()->Clear();
    AddCombination(model::TLoadType::ltNormal, 1, 62.5);
    const std::vector<TElement> report = Build();
    const TElement* hints = Find(report, "Hinweise");
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->Rows.at(0).at(0).find(warning) != std::string::npos, warned) << core::EnumName(diameter);
  }
}

// ---------------------------------------------------------------- the picture

TEST_F(AnchorReportTest, PictureAtFourTimesTheTemplateSizeOrLeftOut) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  // The recording library answers 20 high and 40 wide.
  const std::vector<TElement> report = Build();
  // Four times the template gives 40 * 4 = 160 wide and 20 * 4 = 80 high. The size order turns
  // round on the way: the library answers height first, the scene is asked for width first.
  const TElement* picture = Find(report, "Bild");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Static("Bild_Bild"), "<picture 1>");
  EXPECT_EQ(FScene.Sizes, (std::vector<std::pair<int, int>>{{160, 80}}));
  // A library that does not know the picture leaves the bitmap size undefined: no picture.
  FScene.Sizes.clear();
  EXPECT_EQ(Find(Build("refusing"), "Bild"), nullptr);
  // The scene is not even asked for a bitmap, so the size is judged before the drawing starts.
  EXPECT_TRUE(FScene.Sizes.empty());
}

TEST_F(AnchorReportTest, TheProgramsSceneDrawsTheCase) {
  TReportScene scene(&FParent, nullptr, &Case());
  ASSERT_NE(scene.Camera(), nullptr);
  // The constant is a float and the camera is compared as a double. 1.0E-8f converted to double is
  // not the same number as 1.0E-8, so the cast is needed for an exact comparison.
  EXPECT_EQ(scene.Camera()->SceneScale, static_cast<double>(1.0E-8f));
  const QImage picture = scene.DrawToBitmap(200, 150);
  ASSERT_EQ(picture.size(), QSize(200, 150));
  // Counts pixels that are clearly darker than the white background of grey value 255. At 200 by
  // 150 there are 30000 pixels, so more than 3000 have to be drawn.
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += qGray(picture.pixel(x, y)) < 200;
  // The member and plate fill a good part of the picture, not a few stray pixels.
  EXPECT_GT(drawn, picture.width() * picture.height() / 10);
  // Fitting the scene to the bitmap may change the camera scale, and DrawToBitmap puts the old one
  // back. Without that the second picture below would start from another scale.
  EXPECT_EQ(scene.Camera()->SceneScale, static_cast<double>(1.0E-8f));
  // A never-shown scene fits without a frame: a second picture is the first one.
  EXPECT_EQ(scene.DrawToBitmap(200, 150), picture);

  // A drawing parent that goes first takes the panel and the scene's form with it.
  auto parent = std::make_unique<QWidget>();
  TReportScene orphan(parent.get(), nullptr, &Case());
  parent.reset();
  // The panel is held by a QPointer, which turns null when the parent deletes it; the destructor
  // of the scene then deletes nothing twice.
  EXPECT_EQ(orphan.DrawingPanel(), nullptr);
  // DrawToBitmap fills the bitmap with white before it looks for a camera, so a scene that can no
  // longer draw still gives a valid picture of the asked size.
  EXPECT_EQ(orphan.DrawToBitmap(20, 10).pixel(5, 5), qRgb(255, 255, 255));

  // The data module's report: without a data module there is no result, and nothing is built.
  TFakeLog log("complete");
  TAnchorReportTR029 report(&FParent, test::FakeLibrary("complete"), nullptr);
  ASSERT_NE(report.Scene(), nullptr);
  report.Init();
  report.Build();
  EXPECT_EQ(report.Stream().Size(), 0);
  // Not one export was called, so the build ends before the options or the page frame are sent.
  EXPECT_TRUE(log.Names().empty());
}

TEST(ReportPictureSizeTest, OnlyKnownSizesWithinLimits) {
  struct TCase {
    // The input follows the library's order with height before width, while the expected size is
    // given as width, then height.
    std::int32_t Result, Height, Width;
    int ExpectedWidth, ExpectedHeight;
  };
  // A size counts only with the answer 0 and both sides above 0 and within the limit: 4000 still
  // passes and gives 16000, 4001 does not. The last row shows why the limit has to be tested
  // before multiplying: 2^30 * 4 is 2^32, which no longer fits into 32 bits.
  const TCase kCases[] = {
      {0, 20, 40, 160, 80}, {0, 480, 680, 2720, 1920}, {0, 1, 4000, 16000, 4}, {1, 20, 40, 0, 0},
      {-3, 20, 40, 0, 0},   {0, 0, 40, 0, 0},          {0, 20, -1, 0, 0},      {0, 4001, 40, 0, 0},
      {0, 20, 1 << 30, 0, 0},
  };
  for (const TCase& c : kCases) {
    const TPictureSize size = ReportPictureSize(c.Result, c.Height, c.Width);
    EXPECT_EQ(size.Width, c.ExpectedWidth) << c.Result << " " << c.Height << " " << c.Width;
    EXPECT_EQ(size.Height, c.ExpectedHeight) << c.Result << " " << c.Height << " " << c.Width;
  }
}

// ---------------------------------------------------------------- page frame and classes

TEST_F(AnchorReportTest, PageFrameHeaderFooterAndLogo) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  FProject.ProjectInfo().SetName("Hall 3");
  FProject.ProjectInfo().SetNummer("P-17");
  // With a selected date the header has to show 5 November and not the 24 December that Source()
  // passes as today.
  FProject.Report().SetDateType(model::TDateType::dtSelected);
  FProject.Report().SetCurrentDate(app::TDate(persistence::EncodeDate(2026, 11, 5)));
  Build();
  const std::string& frame = FLastStatic;
  // The names are searched with their quotation marks, as "Header_Projekt" would otherwise be
  // found inside "Header_ProjektLabel".
  const auto at = [&](const std::string& aText) { return frame.find(aText); };
  EXPECT_NE(at("\"Master\""), std::string::npos);
  EXPECT_LT(at("\"Header_ProjektLabel\""), at("\"Header_Projekt\""));
  EXPECT_NE(at("text \"Hall 3\""), std::string::npos);
  EXPECT_NE(at("text \"P-17\""), std::string::npos);
  EXPECT_NE(at("text \"2026-11-05\""), std::string::npos);
  EXPECT_LT(at("\"Header_Beschreibung\""), at("\"Footer_CompanyName\""));
  EXPECT_NE(at("\"Footer_FaxNumber\""), std::string::npos);
  EXPECT_NE(at("\"Header_Logo\""), std::string::npos);
  EXPECT_EQ(at("\"Footer_Logo\""), std::string::npos);

  // The short frame: company, telephone in the first address line, e-mail, web.
  TFakeLog log("complete");
  auto report = MakeReport();
  report->SetMasterReportID(3);
  report->SetContact({"Maker", "Street 1", "Town", "Tel 1", "Fax 2", "a@b.example", "www.b.example"});
  report->Build();
  const std::string frame3 = test::DumpStream(log.Stream("AssignStaticValues"));
  EXPECT_EQ(frame3.find("\"Footer_FaxNumber\""), std::string::npos);
  EXPECT_EQ(frame3.find("\"Footer_Adress2\""), std::string::npos);
  const std::size_t address = frame3.find("\"Footer_Adress1\"");
  ASSERT_NE(address, std::string::npos);
  // In the dump the value stands on the line after the name of its component. Cutting out that one
  // line proves that the telephone number belongs to the first address line and is not just
  // somewhere in the frame.
  const std::size_t valueLine = frame3.find('\n', address) + 1;
  EXPECT_NE(frame3.substr(valueLine, frame3.find('\n', valueLine) - valueLine).find("text \"Tel 1\""), std::string::npos);
}

TEST_F(AnchorReportTest, FooterLinesComeFromTheInstallation) {
  // Without settings the neutral placeholders stand; a value the installation sets wins.
  const TReportContact placeholders = TReportContact::FromInstallation();
  EXPECT_FALSE(placeholders.CompanyName.empty());
  EXPECT_FALSE(placeholders.Website.empty());
  Write(FFiles.Machine,
        R"({"Software\\VelkWorld\\Report": {"CompanyName": "Maker AG", "Address1": "Street 1", "Email": "x@maker.example"}})");
  const TReportContact contact = TReportContact::FromInstallation();
  EXPECT_EQ(contact.CompanyName, "Maker AG");
  EXPECT_EQ(contact.Address1, "Street 1");
  EXPECT_EQ(contact.Email, "x@maker.example");
  // The settings are merged value by value: the file names no website, so the placeholder stays
  // for that line alone.
  EXPECT_EQ(contact.Website, placeholders.Website);
  // A damaged settings file keeps the placeholders.
  Write(FFiles.Machine, "{ not json");
  EXPECT_EQ(TReportContact::FromInstallation().CompanyName, placeholders.CompanyName);
}

TEST_F(AnchorReportTest, TheDisclaimerIsReadOnlyInsideTheDocumentFolder) {
  AddCombination(model::TLoadType::ltNormal, 1, 62.5);
  const std::filesystem::path docs = FRoot / "doc";
  Write(docs / "disclaimer.rtf", "Inside");
  Write(FRoot / "outside.rtf", "Outside");
  model::TDokumentNummer number;
  number.SetDokumentTyp(model::TDokumentType::dtHaftungsausschluss);
  model::TDokumentDatei file;
  file.SetDokumentNummer(&number);
  auto documents = std::make_shared<model::TDokumentNummerList>();
  documents->Add(&number);
  // One path inside the folder and three that must give no text: climbing out with "..", an
  // absolute path, and a file that is not there.
  for (const auto& [path, expected] :
       std::initializer_list<std::pair<std::string, std::string>>{{"disclaimer.rtf", "Inside\r\n"},
                                                                  {"../outside.rtf", "<none>"},
                                                                  {(FRoot / "outside.rtf").string(), "<none>"},
                                                                  {"missing.rtf", "<none>"}}) {
    SCOPED_TRACE(path);
    file.SetPfad(path);
    TFakeLog log("complete");
    TAnchorReportSource source = Source();
    source.Documents = documents;
    // Made directly and not through MakeReport, because the source has to carry the document list,
    // which Source() does not fill in.
    auto report = CreateAnchorReport(Case(), &FParent, test::FakeLibrary("complete"), source,
                                     std::make_unique<TFakeScene>(FScene));
    report->Init();
    report->SetDocumentDirectory(docs.string() + "/");
    report->Build();
    cad::object::TUniversalList list;
    core::TMemoryStream stream(log.Stream("CreatePipelines"));
    ASSERT_TRUE(list.LoadFrom_ExternMemoryStream(stream, "", false));
    const std::vector<TElement> elements = ReadModules(list);
    const TElement* disclaimer = Find(elements, "Disclaimer");
    // The disclaimer block is sent in all four rounds; what is missing for a refused path is its
    // text.
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_EQ(disclaimer->Static("Disclaimer_RTF"), expected);
  }
  file.SetDokumentNummer(nullptr);
}

TEST_F(AnchorReportTest, HeaderDateFollowsTheSettings) {
  app::TReport& settings = FProject.Report();
  const double today = persistence::EncodeDate(2026, 12, 24);
  // Differs from today on purpose, so the three settings give three different answers: an empty
  // text, the day passed in, and this stored day. The first shows that a stored date alone prints
  // nothing.
  settings.SetCurrentDate(app::TDate(persistence::EncodeDate(2025, 1, 31)));
  settings.SetDateType(model::TDateType::dtNone);
  EXPECT_EQ(TReportUtils::ReportDateText(settings, today), "");
  settings.SetDateType(model::TDateType::dtCurrent);
  EXPECT_EQ(TReportUtils::ReportDateText(settings, today), "2026-12-24");
  settings.SetDateType(model::TDateType::dtSelected);
  EXPECT_EQ(TReportUtils::ReportDateText(settings, today), "2025-01-31");
}

TEST_F(AnchorReportTest, TheMethodAndEditionPickTheClass) {
  using model::TDesignMethodACI318Type;
  using model::TVerfahrenSelect;
  struct TCase {
    TVerfahrenSelect Method;
    TDesignMethodACI318Type Edition;
    // Left empty where no report may be made; the loop tests the function object itself before it
    // is called.
    std::function<bool(const TCustomAnchorReport*)> Is;
  };
  // The argument carries a type and nothing else: the null pointer is never followed, and decltype
  // takes the class from it for the dynamic_cast. The resulting pointer becomes true or false in
  // the std::function. A class derived from the named one would pass as well.
  const auto is = [](auto* aTag) {
    return [](const TCustomAnchorReport* r) { return dynamic_cast<const std::remove_pointer_t<decltype(aTag)>*>(r); };
  };
  const TCase kCases[] = {
      {TVerfahrenSelect::veTR029, TDesignMethodACI318Type::dmACI318_None, is((TAnchorReportTR029*)nullptr)},
      {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_08, is((TAnchorReportACI318_08*)nullptr)},
      {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_11, is((TAnchorReportACI318_11*)nullptr)},
      {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_14, is((TAnchorReportACI318_14*)nullptr)},
      {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_None, nullptr},
      {TVerfahrenSelect::veAll, TDesignMethodACI318Type::dmACI318_11, nullptr},
  };
  for (const TCase& c : kCases) {
    Case().SetDesignMethod(c.Method);
    Case().SetDesignMethodACI318(c.Edition);
    auto report = MakeReport();
    // A case without an edition for ACI 318, or with veAll as its method, has no class of its own,
    // and the factory answers null instead of choosing one.
    if (!c.Is) {
      EXPECT_EQ(report, nullptr) << core::EnumName(c.Method) << " " << core::EnumName(c.Edition);
      continue;
    }
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(c.Is(report.get())) << core::EnumName(c.Edition);
  }
}

}  // namespace
}  // namespace anchor::report
