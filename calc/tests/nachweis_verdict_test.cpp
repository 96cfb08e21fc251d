// The verdict rule: a performed verification whose capacity or utilisation is no finite number
// is not possible (utilisation -1) with an error that names it, and its candidate is neither
// valid nor adequate; checked for every verification class of both design libraries.

#include "calc/custom_nachweis.h"
#include "calc/nachweise_aci318.h"
#include "calc/nachweise_ec.h"
#include "calc/nachweise_tr029.h"
#include "calc/result.h"
#include "core/format/number_format.h"
#include "persistence/rtti/rtti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace calc {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every concrete verification class of the two design libraries, from the persistence registry
// (the program creates them by "@Type" from there).
std::vector<const persistence::TRttiType*> LibraryClasses() {
  const persistence::TRttiType* base = persistence::FindType("CustomCalcNachweise.TCustomNachweis");
  const std::set<std::string> units = {"CalcNachweiseEC", "CalcNachweiseTR029", "CalcNachweiseACI318"};
  std::vector<const persistence::TRttiType*> result;
  for (const persistence::TRttiType* t : persistence::RegisteredTypes())
    if (t != base && units.count(t->UnitName) && t->CreateRaw && t->InheritsFrom(base)) result.push_back(t);
  return result;
}

std::unique_ptr<TCustomNachweis> Create(const persistence::TRttiType& aType) {
  const persistence::TRttiType* base = persistence::FindType("CustomCalcNachweise.TCustomNachweis");
  return std::unique_ptr<TCustomNachweis>(static_cast<TCustomNachweis*>(persistence::Upcast(aType.CreateRaw(), &aType, base)));
}

// A candidate with one load combination (number 3) holding a passing steel verification at 50 %
// and the verification under test at 40 %, performed: valid and adequate until it is changed.
struct TCandidate {
  TDuebelResult Result;
  TCustomNachweis* Tested = nullptr;

  explicit TCandidate(std::unique_ptr<TCustomNachweis> aTested, bool aEdgeList = false) {
    TLastKombination* k = Result.LastKombinationen()->NewLastkombination();
    k->SetLastkombinationsnummer(3);
    TLastfallResult& r = *k->LastfallResult();
    TCustomNachweis* steel = r.FNachweise->AddNew<TNachweisStahlversagenTR029>();
    steel->FNachweisGefuehrt = true;
    steel->FLoad = 5.0;
    steel->FCapacity = 10.0;
    steel->FEta = 50.0;
    aTested->FNachweisGefuehrt = true;
    aTested->FLoad = 4.0;
    aTested->FCapacity = 10.0;
    aTested->FEta = 40.0;
    if (auto* d = NachweisAs<TCustomNachweisVerschiebungen>(*aTested)) d->SetVerschiebungNV(0.2);
    Tested = (aEdgeList ? r.FBetonkantenNachweise : r.FNachweise)->Add(std::move(aTested));
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const auto* item : Result.PlausibilityList()->GetErrors()) texts.push_back(item->Text());
    return texts;
  }
};

struct TDamage {
  const char* Name;
  std::function<void(TCustomNachweis&)> Apply;
  const char* Reason;  // the end of the error text
  bool CapacityOnly;   // only for a verification that carries a capacity
  bool DisplacementOnly;
};

const std::vector<TDamage>& Damages() {
  static const std::vector<TDamage> rows = {
      // A zero strength as the libraries used to leave it: capacity 0 and utilisation 0.
      {"capacity 0", [](TCustomNachweis& n) { n.FCapacity = n.FEta = 0.0; }, "the capacity is 0", true, false},
      {"capacity -1e308", [](TCustomNachweis& n) { n.FCapacity = -1e308; }, "the capacity is -1E308", true, false},
      {"capacity NaN", [](TCustomNachweis& n) { n.FCapacity = kNaN; }, "the capacity is NaN", true, false},
      {"capacity +inf", [](TCustomNachweis& n) { n.FCapacity = kInf; }, "the capacity is ∞", true, false},
      {"utilisation NaN", [](TCustomNachweis& n) { n.FEta = kNaN; }, "the utilisation is NaN", false, false},
      {"utilisation +inf", [](TCustomNachweis& n) { n.FEta = kInf; }, "the utilisation is ∞", false, false},
      {"displacement NaN",
       [](TCustomNachweis& n) { static_cast<TCustomNachweisVerschiebungen&>(n).SetVerschiebungNV(kNaN); },
       "the displacement is NaN", false, true},
  };
  return rows;
}

bool CarriesCapacity(const TCustomNachweis& n) {
  return !n.IsClass<TCustomNachweisInteraktion>() && !n.IsClass<TCustomNachweisVerschiebungen>();
}

TEST(VerdictRule, EveryLibraryClassWithoutANumberIsNotPossibleAndItsCandidateFails) {
  const std::vector<const persistence::TRttiType*> classes = LibraryClasses();
  // The registry walk must reach the classes of both libraries, the interaction and the
  // displacement ones among them.
  std::set<std::string> names;
  for (const auto* t : classes) names.insert(t->QualifiedName());
  for (const char* expected : {"CalcNachweiseTR029.TNachweisHerausziehenBetonausbruchTR029",
                               "CalcNachweiseTR029.TNachweisInteraktionTR029",
                               "CalcNachweiseTR029.TNachweisKurzzeitVerschiebungenTR029",
                               "CalcNachweiseACI318.TSteelFailureShear_ACI318_14",
                               "CalcNachweiseACI318.TInteraktionSeismicACI318",
                               "CalcNachweiseACI318.TConcreteEdgeFailure_Li_ACI318_14"})
    EXPECT_TRUE(names.count(expected)) << expected;

  for (const persistence::TRttiType* type : classes) {
    for (const TDamage& damage : Damages()) {
      TCandidate c(Create(*type));
      TCustomNachweis& n = *c.Tested;
      const bool displacement = n.IsClass<TCustomNachweisVerschiebungen>();
      if ((damage.CapacityOnly && !CarriesCapacity(n)) || (damage.DisplacementOnly && !displacement)) continue;
      SCOPED_TRACE(type->QualifiedName() + ", " + damage.Name);
      ASSERT_TRUE(c.Result.IsValid());
      ASSERT_TRUE(c.Result.IsAdequate());
      damage.Apply(n);
      // The program judges a result read from a library again, before any library rule ran;
      // the largest utilisation with a verdict is still the steel's 50 %.
      EXPECT_TRUE(IsNachweisNichtMoeglich(n));
      EXPECT_EQ(c.Result.LastKombinationen()->First()->LastfallResult()->FNachweise->MaxEta(), 50.0);
      EXPECT_FALSE(c.Result.IsValid());
      EXPECT_FALSE(c.Result.IsAdequate());
      EXPECT_FALSE(c.Result.IsAcceptable());

      c.Result.CheckVerdicts();
      EXPECT_EQ(n.FEta, -1.0);
      const std::string kind = n.FNachweisKind == TNachweisKind::nkNone
                                   ? std::string(type->Name)
                                   : std::string(core::EnumName(n.FNachweisKind));
      EXPECT_EQ(c.Errors(), std::vector<std::string>{"Verification not possible: " + kind +
                                                     " in load combination 3, " + damage.Reason + "."});
      EXPECT_FALSE(c.Result.IsValid());
      EXPECT_FALSE(c.Result.IsAdequate());
      // 50 % of the steel verification stays the largest utilisation with a verdict; the one
      // without counts as unbounded for the overload measure.
      const TNachweisList& list = *c.Result.LastKombinationen()->First()->LastfallResult()->FNachweise;
      EXPECT_EQ(list.MaxEta(), 50.0);
      EXPECT_TRUE(list.NachweisNichtMoeglich());
    }
  }
}

TEST(VerdictRule, NanInTheListsIsNotSkipped) {
  // Before the rule ran: a NaN compares false everywhere and used to drop out of both maxima.
  TNachweisList list;
  TCustomNachweis* a = list.AddNew<TNachweisStahlversagenTR029>();
  a->FNachweisGefuehrt = true;
  a->FCapacity = 10.0;
  a->FEta = 50.0;
  TCustomNachweis* b = list.AddNew<TNachweisHerausziehenBetonausbruchTR029>();
  b->FNachweisGefuehrt = true;
  b->FCapacity = kNaN;
  b->FEta = kNaN;
  EXPECT_EQ(list.MaxEta(), 50.0);
  EXPECT_EQ(list.MaxAuslastung(), kInf);
  EXPECT_TRUE(list.NachweisNichtMoeglich());
  // Not performed: no verdict is asked of it.
  b->FNachweisGefuehrt = false;
  EXPECT_FALSE(IsNachweisNichtMoeglich(*b));
  EXPECT_EQ(list.MaxAuslastung(), 50.0);
}

TEST(VerdictRule, TheEdgeFailureListCountsToo) {
  TCandidate c(std::make_unique<TNachweisBetonkantenbruchTR029>(), true);
  ASSERT_TRUE(c.Result.IsAdequate());
  c.Tested->FCapacity = kNaN;
  EXPECT_FALSE(c.Result.IsValid());
  c.Result.CheckVerdicts();
  EXPECT_EQ(c.Tested->FEta, -1.0);
  EXPECT_EQ(c.Errors(), std::vector<std::string>{"Verification not possible: nkBetonkantenbruchTR029 in load "
                                                 "combination 3, the capacity is NaN."});
}

TEST(VerdictRule, ALibraryMarkGetsAnErrorOnlyWhenTheResultHasNone) {
  // A verification the library found not possible (-1) with a finite capacity: an older
  // library may have said nothing, so the program names it; when the library said why, that
  // error stands alone.
  for (bool libraryError : {false, true}) {
    SCOPED_TRACE(libraryError);
    TCandidate c(std::make_unique<TInteraktionACI318>());
    c.Tested->FEta = -1.0;
    if (libraryError) c.Result.PlausibilityList()->AddError("Verification not possible: the product data lack γMc.",
                                                            model::TDuebelPlausibilityType::ptNone);
    EXPECT_FALSE(c.Result.IsValid());
    c.Result.CheckVerdicts();
    EXPECT_EQ(c.Tested->FEta, -1.0);
    EXPECT_EQ(c.Errors(), std::vector<std::string>{libraryError ? "Verification not possible: the product data lack γMc."
                                                                : "Verification not possible: nkInteraktion_ACI318 in "
                                                                  "load combination 3, it is not possible."});
    EXPECT_FALSE(c.Result.IsAdequate());
  }
}

TEST(VerdictRule, AFiniteVerdictIsLeftAlone) {
  // 40 % on a capacity of 10 and a not performed verification holding NaN: nothing to say.
  TCandidate c(std::make_unique<TSteelFailureShear_ACI318_14>());
  TCustomNachweis* idle = c.Result.LastKombinationen()->First()->LastfallResult()->FNachweise->AddNew<TNachweisSpaltenTR029>();
  idle->FEta = kNaN;
  c.Result.CheckVerdicts();
  EXPECT_EQ(c.Tested->FEta, 40.0);
  EXPECT_TRUE(c.Errors().empty());
  EXPECT_TRUE(c.Result.IsAdequate());
  EXPECT_EQ(c.Result.Utilisation(), 50.0);
}

TEST(VerdictRule, AReportWithoutNumbersShowsADashNeverNaN) {
  // A verification of every library class, fresh (every value 0) and not possible: its lines
  // divide 0 by 0 and show factors of 0 that were never given. None may print NaN or inf, nor
  // a bare 0.00 for a value that does not exist (input values are shown as given); only the
  // verdict line says "∞". Also the seismic writers, which divide by the missing α and r.
  const std::regex noNumber("NaN|inf");
  const std::regex bareZero(R"(0([.,]0+)?(\s?[^0-9.,].*)?)");
  for (const persistence::TRttiType* type : LibraryClasses()) {
    SCOPED_TRACE(type->QualifiedName());
    const std::unique_ptr<TCustomNachweis> n = Create(*type);
    n->FNachweisGefuehrt = true;
    n->FEta = -1.0;
    n->FUnitSettings.DecimalSeparator = u'.';
    n->UpdateReport(TReportFormat::rfDefault);
    if (!n->ReportResult()) continue;
    for (const TProofReportLine* line : *n->ReportResult()) {
      SCOPED_TRACE(line->Zeichen() + " | " + line->Formel() + " | " + line->Ergebnis());
      EXPECT_FALSE(std::regex_search(line->Formel(), noNumber));
      EXPECT_FALSE(std::regex_search(line->Ergebnis(), noNumber));
      // Input values are shown as given, and the heading of an anchor names its number.
      if (line->ZeilenTyp() != TLineType::ltInput && line->ZeilenTyp() != TLineType::ltDuebelnummer) {
        EXPECT_FALSE(std::regex_match(line->Formel(), bareZero));
        EXPECT_FALSE(std::regex_match(line->Ergebnis(), bareZero));
      }
      if (line->ZeilenTyp() != TLineType::ltFinalResult) { EXPECT_EQ(line->Ergebnis().find("∞"), std::string::npos); }
    }
  }
}

TEST(VerdictRule, AValueThatIsNoNumberIsADash) {
  core::SetFormatSettings({u'.', u','});
  TNachweisStahlversagenTR029 n;
  n.FEta = 40.0;
  EXPECT_EQ(n.ValueStr("%v / %v", {0.0, 2.5}), "0.00 / 2.50");
  EXPECT_EQ(n.ValueStr("%v / %v", {kNaN, kInf}), "– / –");
  n.FUnitSettings.DecimalSeparator = u'.';
  EXPECT_EQ(n.ValueStrForce(kNaN), "–");
}

}  // namespace
}  // namespace calc
