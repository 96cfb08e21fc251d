/*
 * Pins the behaviour of verification objects and of the list that holds them: stored enumeration
 * values, defaults, utilisation queries, lookups, sorting, copying, report lines and number
 * formatting. Most cases let a list create its items, set public fields directly and compare the
 * answers, often by pointer, because insertion order decides between equal items. Several queries
 * skip items not marked as performed while others count them, so many cases mix both sorts. Unit
 * and number-format settings are shared by the whole process, and the fixture resets them so that
 * the cases stay independent.
 */
#include "calc/custom_nachweis.h"
#include "test_nachweise.h"

#include "core/base/errors.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace calc {

namespace {

// Stands for two answers: the minimum of an empty list, and the utilisation of a list in which a
// performed item holds -1. Infinities compare equal, so EXPECT_EQ needs no tolerance here.
constexpr double kInf = std::numeric_limits<double>::infinity();

class NachweisTest : public ::testing::Test {
 protected:
  void SetUp() override { core::TUnitCatalogue::RestoreStartState(); }
  // The number format is reset only here, the unit catalogue on both sides of a case. gtest runs
  // this after a fatal assertion too, so the decimal comma set in ValueStrWithPlainNumbers cannot
  // reach the next case.
  void TearDown() override {
    core::TUnitCatalogue::RestoreStartState();
    core::SetFormatSettings({u'.', u','});
  }

  // The list creates and owns the item; the returned pointer is a loan for setting further fields.
  // Items count as performed unless the caller says otherwise, since the utilisation queries pass
  // over the others.
  template <class C = TTestZug>
  C* Add(TNachweisList& aList, double aEta, bool aPerformed = true) {
    C* n = aList.AddNew<C>();
    // Setting the value after the item is in the list is enough, because the queries read the
    // fields when they are called. LookupsByKindTypeClassAndFailureKind relies on this when it
    // changes steel3 between two lookups.
    n->FEta = aEta;
    n->FNachweisGefuehrt = aPerformed;
    return n;
  }
};

// Ordinals are written as numbers so that the checks do not move along with the constants. A
// member inserted at ordinal 100 would shift 182, 201 and all later samples and raise the count
// from 384 to 385.
TEST_F(NachweisTest, EnumerationsKeepTheirNamesAndOrder) {
  EXPECT_EQ(core::EnumCount<TNachweisKind>(), 384u);
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(2)), "nkStahlversagenTR029");
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(182)), "nkBetonkantenbruchTR029");
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(201)), "nkInteraktionTR029");
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(226)), "nkLangzeitVerschiebungTR029");
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(257)), "nkStahlversagen_ACI318_08");
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(355)), "nkInteraktion_Seismic_A23_3");
  EXPECT_EQ(core::EnumName(static_cast<TNachweisKind>(383)), "nkMultipleFastenings_EN1992_4");
  // The opposite direction, from name to value, is needed wherever a name has been stored instead
  // of an ordinal.
  EXPECT_EQ(core::EnumFromName<TNachweisKind>("nkBetonausbruchFireEN1992_4_mech"),
            static_cast<TNachweisKind>(56));
  EXPECT_EQ(core::EnumCount<TLineType>(), 54u);
  EXPECT_EQ(core::EnumName(TLineType::ltFinalResult), "ltFinalResult");
  EXPECT_EQ(static_cast<int>(TLineType::ltACI318_14), 33);
  // Ordinal 53 with a count of 54 makes this the last member; a new one appended behind it changes
  // the count alone.
  EXPECT_EQ(static_cast<int>(TLineType::ltByDefault), 53);
  EXPECT_EQ(core::EnumCount<TNachweisType>(), 10u);
  EXPECT_EQ(core::EnumCount<TFailureKind>(), 6u);
}

TEST_F(NachweisTest, DefaultsOfANewVerification) {
  TCustomNachweis n;
  EXPECT_EQ(n.FEta, 0);
  EXPECT_FALSE(n.FNachweisGefuehrt);
  EXPECT_EQ(n.FNachweisType, TNachweisType::nwtNone);
  EXPECT_EQ(n.FNachweisKind, TNachweisKind::nkNone);
  EXPECT_EQ(n.ReportResult(), nullptr);
  EXPECT_EQ(n.FFailureKind, TFailureKind::fkNone);
  EXPECT_EQ(n.FLoadType, model::TLoadType::ltNormal);
  EXPECT_EQ(n.FUnitSystem, model::TUnitSystem::usMetric);
  EXPECT_EQ(n.FUnitSettings, core::TUnitSettings::Make());
  EXPECT_EQ(n.ShortName(), "");
  EXPECT_EQ(TTestInteraktion().ShortName(), "β_NV");
  // The derived class sets its verification type on construction but leaves the failure kind at
  // none, so code that filters by failure kind does not meet interactions by default.
  TTestInteraktion i;
  EXPECT_EQ(i.FNachweisType, TNachweisType::nwtInteraktion);
  EXPECT_EQ(i.FFailureKind, TFailureKind::fkNone);

  EXPECT_FALSE(n.HasCapacity());
  // A capacity within the tolerance of zero counts as absent, which keeps rounding residue from
  // being taken for a real resistance; 0.1 is clearly beyond it.
  n.FCapacity = 5e-13;  // zero within the tolerance
  EXPECT_FALSE(n.HasCapacity());
  n.FCapacity = 0.1;
  EXPECT_TRUE(n.HasCapacity());
  // The three load questions are answered from this one field, so setting it to seismic rules out
  // fire and dynamic at the same time.
  n.FLoadType = model::TLoadType::ltSeismic;
  EXPECT_TRUE(n.IsSeismic());
  EXPECT_FALSE(n.IsFire());
  EXPECT_FALSE(n.IsDynamic());
}

// An empty list answers with neutral values instead of failing: 0 for maxima and counts, infinity
// for the minimum, null or an empty vector for lookups. Callers can therefore query before
// anything has been calculated.
TEST_F(NachweisTest, EmptyList) {
  TNachweisList list;
  EXPECT_EQ(list.MaxEta(), 0);
  EXPECT_EQ(list.MaxAuslastung(), 0);
  EXPECT_EQ(list.MinEta(), kInf);
  EXPECT_EQ(list.MaxVerschiebung(), 0);
  // Any non-null address would do: the pointer is not dereferenced, it only has to differ from
  // null so that the check below shows that betaN clears its output argument.
  TCustomNachweis* n = reinterpret_cast<TCustomNachweis*>(&list);
  EXPECT_EQ(list.betaN(n), 0);
  EXPECT_EQ(n, nullptr);
  EXPECT_EQ(list.GetNachweisGefuehrtCount(), 0);
  EXPECT_FALSE(list.NachweisNichtMoeglich());
  EXPECT_EQ(list.GetNachweis(TNachweisType::nwtTension), nullptr);
  EXPECT_EQ(list.GetNachweisMaxEta(TNachweisType::nwtTension, {TFailureKind::fkSteel}), nullptr);
  EXPECT_TRUE(list.GetNachweiseBetonkantenbruch().empty());
}

TEST_F(NachweisTest, UtilisationsWithAVerificationThatWasNotPossible) {
  TNachweisList list;
  Add(list, 50);
  Add(list, -1);
  EXPECT_EQ(list.MaxEta(), 50);
  // A performed item at -1 lifts the overall utilisation to infinity, so it cannot pass for a
  // fulfilled one, while MaxEta still reports the largest number, 50.
  EXPECT_EQ(list.MaxAuslastung(), kInf);
  // The -1 does not come through as a minimum; the result is 0 although no item holds that value.
  EXPECT_EQ(list.MinEta(), 0);
  EXPECT_TRUE(list.NachweisNichtMoeglich());

  TNachweisList notPerformed;
  Add(notPerformed, 30);
  Add(notPerformed, -0.5, false);  // any negative value, performed or not
  EXPECT_TRUE(notPerformed.NachweisNichtMoeglich());
  EXPECT_EQ(notPerformed.MaxAuslastung(), 30);  // -0.5 is not -1, and not performed either
}

TEST_F(NachweisTest, ItemsNotPerformedDoNotCount) {
  TNachweisList list;
  Add(list, 30);
  Add(list, 10);
  Add(list, 120, false);
  // An interaction that was not performed must stay out of betaNV, which is therefore 0 here and
  // not 140.
  Add<TTestInteraktion>(list, 140, false);
  EXPECT_EQ(list.MaxEta(), 30);
  EXPECT_EQ(list.MinEta(), 10);
  EXPECT_EQ(list.MaxAuslastung(), 30);
  EXPECT_EQ(list.betaN(), 30);
  EXPECT_EQ(list.betaNV(), 0);
  EXPECT_EQ(list.GetNachweisGefuehrtCount(), 2);
  // A performed item with zero utilisation is treated differently by two queries: the count stays
  // at 2, whereas the minimum of 30, 10 and 0 falls to 0.
  Add(list, 0);  // performed, but zero
  EXPECT_EQ(list.GetNachweisGefuehrtCount(), 2);
  EXPECT_EQ(list.MinEta(), 0);
}

// Each beta query looks at one verification type and can hand back the governing item. The
// comparison is strict, so of the two items at 80 the first stays the winner.
TEST_F(NachweisTest, BetaQueriesNameTheFirstOfEqualItems) {
  TNachweisList list;
  auto* first = Add(list, 80);
  Add(list, 80);
  auto* shear = Add(list, 60);
  // Items made by Add start as tension verifications, so the type is overwritten to place them in
  // another query. Afterwards only the two at 80 are left for betaN.
  shear->FNachweisType = TNachweisType::nwtShear;
  auto* inclined = Add(list, 20);
  inclined->FNachweisType = TNachweisType::nwtTensionShear;
  auto* multiple = Add(list, 15);
  multiple->FNachweisType = TNachweisType::nwtMultipleFastenings;
  Add<TTestInteraktion>(list, 95);

  TCustomNachweis* n = nullptr;
  EXPECT_EQ(list.betaN(n), 80);
  EXPECT_EQ(n, first);
  EXPECT_EQ(list.betaV(n), 60);
  EXPECT_EQ(n, shear);
  EXPECT_EQ(list.betaV(), 60);
  EXPECT_EQ(list.betaTensionShear(n), 20);
  EXPECT_EQ(n, inclined);
  EXPECT_EQ(list.betaMultipleFastening(n), 15);
  EXPECT_EQ(n, multiple);
  EXPECT_EQ(list.betaNV(), 95);

  // At this point n still refers to the multiple-fastening item of the other list, so the null
  // expected below has to be written by the query itself.
  TNachweisList negative;
  Add(negative, -1);
  EXPECT_EQ(negative.betaN(n), 0);
  EXPECT_EQ(n, nullptr);  // none exceeds 0
}

// New TTestZug items already carry type tension, failure kind steel and kind nkStahlversagenTR029.
// The three steel items thus differ only in utilisation and in being performed, which is what the
// lookups have to tell apart.
TEST_F(NachweisTest, LookupsByKindTypeClassAndFailureKind) {
  TNachweisList list;
  auto* steel = Add(list, 40, false);
  auto* interaction = Add<TTestInteraktion>(list, 10);
  interaction->FNachweisKind = TNachweisKind::nkInteraktionTR029;
  auto* concrete = Add(list, 50);
  concrete->FFailureKind = TFailureKind::fkConcrete;
  concrete->FNachweisKind = TNachweisKind::nkBetonausbruchTR029;
  auto* steel2 = Add(list, 40 + 1e-11);  // equal to 40 within the tolerance
  auto* steel3 = Add(list, 45, false);

  EXPECT_EQ(list.GetNachweis(TNachweisKind::nkStahlversagenTR029), steel);  // performed or not
  EXPECT_EQ(list.GetNachweis(TNachweisKind::nkBetonausbruchTR029), concrete);
  EXPECT_EQ(list.GetNachweis(TNachweisKind::nkSpaltenTR029), nullptr);
  EXPECT_EQ(list.GetNachweis(TNachweisType::nwtInteraktion), interaction);
  EXPECT_EQ(list.GetNachweis(TNachweisType::nwtTension), steel);
  EXPECT_EQ(list.GetNachweisByClass<TCustomNachweisInteraktion>(), interaction);  // a derived class counts
  // A lookup by the base class matches the first item of the list, performed or not.
  EXPECT_EQ(list.GetNachweisByClass<TCustomNachweis>(), steel);
  EXPECT_EQ(list.GetNachweisByClass<TTestVerschiebung>(), nullptr);

  // Tolerant: 40 + 1E-11 does not beat 40; 45 does, unless only performed items count.
  EXPECT_EQ(list.GetNachweisByFailureKind(TNachweisType::nwtTension, TFailureKind::fkSteel, false), steel3);
  // With performed items only, steel (40) and steel3 (45) drop out and steel2 is the one steel
  // item left.
  EXPECT_EQ(list.GetNachweisByFailureKind(TNachweisType::nwtTension, TFailureKind::fkSteel, true), steel2);
  // Now 40, 40 + 1e-11 and 40 + 2e-11 all lie within the tolerance of one another, so no later
  // item beats the first and steel is returned, although its number is the smallest.
  steel3->FEta = 40 + 2e-11;
  EXPECT_EQ(list.GetNachweisByFailureKind(TNachweisType::nwtTension, TFailureKind::fkSteel, false), steel);
  EXPECT_EQ(list.GetNachweisByFailureKind(TNachweisType::nwtShear, TFailureKind::fkSteel, false), nullptr);

  // Exact, performed only, failure kind from the set.
  EXPECT_EQ(list.GetNachweisMaxEta(TNachweisType::nwtTension, {TFailureKind::fkSteel}), steel2);
  // Adding concrete to the set lets the performed 50 compete with 40 + 1e-11, and it wins.
  EXPECT_EQ(list.GetNachweisMaxEta(TNachweisType::nwtTension, {TFailureKind::fkSteel, TFailureKind::fkConcrete}),
            concrete);
  EXPECT_EQ(list.GetNachweisMaxEta(TNachweisType::nwtTension, {TFailureKind::fkTimber}), nullptr);
}

// There are two notions of class here. IsClass and the list lookups compare qualified names along
// the line of ancestors, while InheritsFrom compares class records by identity. An object from the
// library can pass the first test and fail the second.
TEST_F(NachweisTest, ClassTestsByNameAndByIdentity) {
  TNachweisList list;
  auto* zug = Add(list, 10);
  auto* fromLibrary = list.AddNew<library::TNachweisBetonkantenbruchTR029>();
  auto* fromHost = list.AddNew<TCustomNachweisBetonkantenbruch>();

  for (const TCustomNachweis* n : list) EXPECT_TRUE(n->IsClass<TCustomNachweis>());
  EXPECT_FALSE(zug->IsClass<TCustomNachweisInteraktion>());
  EXPECT_FALSE(zug->IsClass<TCustomNachweisBetonkantenbruch>());
  EXPECT_TRUE(fromLibrary->IsClass<TCustomNachweisBetonkantenbruch>());  // same name
  EXPECT_TRUE(fromLibrary->IsClass("CalcNachweiseTR029.TNachweisBetonkantenbruchTR029"));
  EXPECT_FALSE(fromLibrary->IsClass("CalcNachweiseEC.TNachweisBetonkantenbruchTR029"));
  EXPECT_FALSE(fromLibrary->IsClass("calcnachweiseec.TCustomNachweisBetonkantenbruch"));  // case-sensitive
  // The library brings its own ancestor record of the same name. It is a different object, so the
  // identity test says no where the name test above said yes.
  EXPECT_FALSE(fromLibrary->InheritsFrom(TCustomNachweisBetonkantenbruch::StaticClass()));
  EXPECT_EQ(fromLibrary->ClassType().QualifiedName(), "CalcNachweiseTR029.TNachweisBetonkantenbruchTR029");
  // Two records are the same class when their "Unit.Class" texts are the same, wherever the dot
  // between unit and class stands.
  const struct {
    // The joined text decides: "Calc.Sub" with "TA" and "Calc" with "Sub.TA" both read
    // "Calc.Sub.TA". "CalcS.TA" and "Calc.STA" have the same letters but the dot elsewhere, and
    // "TAB" makes sure that a mere common beginning is not enough.
    TNachweisClassInfo A, B;
    bool Same;
  } names[] = {
      {{"Calc", "TA"}, {"Calc", "TA"}, true},
      {{"Calc.Sub", "TA"}, {"Calc", "Sub.TA"}, true},
      {{"CalcS", "TA"}, {"Calc", "STA"}, false},
      {{"Calc", "TA"}, {"Calc", "TB"}, false},
      {{"Calc", "TA"}, {"Calc", "TAB"}, false},
      {{"calc", "TA"}, {"Calc", "TA"}, false},
  };
  // Both directions are checked because the two records may be split at different places, and the
  // answer must not depend on which one is asked.
  for (const auto& n : names) {
    EXPECT_EQ(n.A.HasQualifiedNameOf(n.B), n.Same) << n.A.QualifiedName() << " / " << n.B.QualifiedName();
    EXPECT_EQ(n.B.HasQualifiedNameOf(n.A), n.Same) << n.B.QualifiedName() << " / " << n.A.QualifiedName();
  }

  // Both lookups go by name: the library's object comes first and is found, as a derived
  // class of the program's own edge-failure class would be.
  EXPECT_EQ(list.GetNachweisByClass(TCustomNachweisBetonkantenbruch::StaticClass()),
            static_cast<TCustomNachweis*>(fromLibrary));
  EXPECT_EQ(list.GetNachweisByClass<library::TNachweisBetonkantenbruchTR029>(), fromLibrary);
  EXPECT_EQ(list.GetNachweisByClass<TCustomNachweisInteraktion>(), nullptr);
  // Collecting goes by name as well, so objects of both origins are found, in list order.
  EXPECT_EQ(list.GetNachweiseBetonkantenbruch(), (std::vector<TCustomNachweis*>{fromLibrary, fromHost}));
  // This list only borrows its items. It may hold zug, which belongs to the first list, without
  // deleting it a second time.
  TNachweisList edges(false);
  edges.Add(zug);  // emptied first
  EXPECT_THROW(edges.AddNew<TTestZug>(), std::logic_error);  // nobody would own it
  list.GetNachweiseBetonkantenbruch(edges);
  ASSERT_EQ(edges.Count(), 2);
  EXPECT_EQ(edges[0], fromLibrary);
  // An owning list as target would leave two lists deleting the same objects, so the call is
  // refused before anything is collected.
  TNachweisList owning;
  EXPECT_THROW(list.GetNachweiseBetonkantenbruch(owning), std::invalid_argument);
  // A failed cast gives null and does not throw, so callers have to test the result before using
  // it.
  EXPECT_TRUE(NachweisAs<TCustomNachweisInteraktion>(*zug) == nullptr);
}

// All four items share the utilisation 20, so only the displacement can decide the maximum and the
// order.
TEST_F(NachweisTest, Displacements) {
  TNachweisList list;
  auto* a = Add<TTestVerschiebung>(list, 20);
  a->FVerschiebungNV = 0.3;
  auto* b = Add<TTestVerschiebung>(list, 20);
  b->FVerschiebungNV = 0.8;
  auto* c = Add<TTestVerschiebung>(list, 20, false);
  c->FVerschiebungNV = 5;
  auto* d = Add<TTestVerschiebung>(list, 20);
  d->FVerschiebungNV = 0.1;
  EXPECT_EQ(a->PeriodType(), TPeriodType::ptShort);
  EXPECT_EQ(list.MaxVerschiebung(), 0.8);  // c is not performed

  // The comparer handed in here sorts ascending by displacement: 0.1, 0.3, 0.8, 5. Sorting ignores
  // whether an item was performed, so c takes its place at the end although MaxVerschiebung left
  // it out.
  list.Sort(TNachweisVerschiebungComparer());
  EXPECT_EQ(list.Items(), (std::vector<TCustomNachweis*>{d, a, b, c}));
  TTestZug zug;
  // Both operands must be displacement verifications; one of another class is rejected, so this
  // comparer does not fit a mixed list.
  EXPECT_THROW(TNachweisVerschiebungComparer().Compare(*a, zug), std::invalid_argument);
  EXPECT_THROW(list.AddNew(TCustomNachweisVerschiebungen::StaticClass()), std::invalid_argument);
}

TEST_F(NachweisTest, SortingByUtilisation) {
  const TNachweisComparer comparer;
  TTestZug a, b;
  // Infinity minus infinity is not a number, so a comparison built on the difference alone would
  // not find these two equal. Compare has to return 0 for them, or sorting would have no
  // consistent order.
  a.FEta = kInf;
  b.FEta = kInf;
  EXPECT_EQ(comparer.Compare(a, b), 0);
  a.FEta = 30;
  b.FEta = 40;
  EXPECT_EQ(comparer.Compare(a, b), -1);
  EXPECT_EQ(comparer.Compare(b, a), 1);
  b.FEta = 30 + 1e-12;
  EXPECT_EQ(comparer.Compare(a, b), 0);

  // A list given a comparer on construction uses it for Sort without an argument.
  TNachweisList list(std::make_shared<TNachweisComparer>());
  auto* e40 = Add(list, 40);
  auto* inf1 = Add(list, kInf);
  auto* e30 = Add(list, 30);
  auto* inf2 = Add(list, kInf);
  auto* e35 = Add(list, 35, false);
  list.Sort();
  // The two infinite items come last and keep their insertion order, and e35 is sorted by its
  // value although it was not performed.
  EXPECT_EQ(list.Items(), (std::vector<TCustomNachweis*>{e30, e35, e40, inf1, inf2}));

  TNachweisList unsorted;
  auto* x = Add(unsorted, 40);
  auto* y = Add(unsorted, 30);
  unsorted.Sort();  // no comparer: the order stays
  EXPECT_EQ(unsorted.Items(), (std::vector<TCustomNachweis*>{x, y}));
}

// Assign copies results and settings but leaves the report of the target alone, so after a copy
// the report can show older values until UpdateReport runs again.
TEST_F(NachweisTest, AssignCopiesFieldsButNeverTheReport) {
  TTestZug source;
  source.FEta = 77;
  source.FNachweisGefuehrt = true;
  source.FNachweisKind = TNachweisKind::nkStahlversagenEN1992_4_Mech;
  source.FFailureKind = TFailureKind::fkReinforcement;
  source.FLoad = 12;
  source.FCapacity = 15.5;
  source.FLoadType = model::TLoadType::ltFire;
  source.FUnitSystem = model::TUnitSystem::usImperial;
  source.FUnitSettings.ForceUnit = core::TForceUnit::fu_kipf;
  source.FNrks = 33;
  source.UpdateReport(TReportFormat::rfDefault);

  TTestZug target;
  // The target gets its report before the copy, while FNrks is still 0. The same pointer and the
  // text "0.00 kN" afterwards show that the report was neither replaced nor rebuilt.
  target.UpdateReport(TReportFormat::rfDefault);
  TProofReportResult* report = target.ReportResult();
  target.Assign(source);
  EXPECT_EQ(target.FEta, 77);
  EXPECT_TRUE(target.FNachweisGefuehrt);
  EXPECT_EQ(target.FNachweisType, TNachweisType::nwtTension);
  EXPECT_EQ(target.FNachweisKind, TNachweisKind::nkStahlversagenEN1992_4_Mech);
  EXPECT_EQ(target.FFailureKind, TFailureKind::fkReinforcement);
  EXPECT_EQ(target.FLoad, 12);
  EXPECT_EQ(target.FCapacity, 15.5);
  EXPECT_EQ(target.FLoadType, model::TLoadType::ltFire);
  EXPECT_EQ(target.FUnitSystem, model::TUnitSystem::usImperial);
  EXPECT_EQ(target.FUnitSettings.ForceUnit, core::TForceUnit::fu_kipf);
  EXPECT_EQ(target.FNrks, 33);
  EXPECT_EQ(target.ReportResult(), report);
  ASSERT_EQ(report->Count(), 1);
  EXPECT_EQ((*report)[0]->FErgebnis, "0.00 kN");  // made before the copy, from FNrks 0

  TTestZug fresh;
  // The source has a report by now, yet a target without one stays without one.
  fresh.Assign(source);
  EXPECT_EQ(fresh.ReportResult(), nullptr);

  // A plain verification takes the common fields of any other.
  TTestInteraktion interaction;
  // Set beforehand to show that fields the source class does not share survive the copy.
  interaction.FBetaN = 0.5;
  interaction.Assign(source);
  EXPECT_EQ(interaction.FEta, 77);
  EXPECT_EQ(interaction.FBetaN, 0.5);
  // The type is one of the common fields, so an interaction object now calls itself tension. After
  // such a copy the type field and the class of an object can disagree.
  EXPECT_EQ(interaction.FNachweisType, TNachweisType::nwtTension);
}

// The list is copied deeply: each item is created anew in the class of its original and then
// filled, so fields of derived classes come along too.
TEST_F(NachweisTest, ListAssignRecreatesEachItemsOwnClass) {
  TNachweisList source;
  auto* zug = Add(source, 10);
  zug->FNrks = 22;
  auto* interaction = Add<TTestInteraktion>(source, 90);
  interaction->FBetaN = 0.4;
  interaction->FBetaV = 0.5;
  interaction->FAlpha = 1.5;
  interaction->FInteraktion120Prozent = true;
  Add<TTestVerschiebung>(source, 5)->FVerschiebungNV = 0.7;
  source.AddNew<library::TNachweisBetonkantenbruchTR029>();

  TNachweisList copy;
  // An item that has to vanish: the copy ends with 4 items, not 5.
  Add(copy, 1);
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(copy[i], source[i]);
    // Comparing the addresses of the class records demands the very same class, so the library's
    // item must not come back as the program's class of the same name. The static casts below rely
    // on this.
    EXPECT_EQ(&copy[i]->ClassType(), &source[i]->ClassType());
    EXPECT_EQ(copy[i]->FEta, source[i]->FEta);
  }
  EXPECT_EQ(static_cast<TTestZug*>(copy[0])->FNrks, 22);
  const auto* i = static_cast<TTestInteraktion*>(copy[1]);
  EXPECT_EQ(i->BetaN(), 0.4);
  EXPECT_EQ(i->BetaV(), 0.5);
  EXPECT_EQ(i->Alpha(), 1.5);
  EXPECT_TRUE(i->Interaktion120Prozent());
  EXPECT_EQ(static_cast<TTestVerschiebung*>(copy[2])->VerschiebungNV(), 0.7);
}

TEST_F(NachweisTest, ReportLines) {
  TNachweisList list;
  auto* zug = Add(list, 10);
  zug->FNrks = 12.345;
  EXPECT_EQ(zug->ReportResult(), nullptr);
  // The list passes the call on to its items, and an item creates its report on the first update.
  list.UpdateReport(TReportFormat::rfDefault);
  ASSERT_NE(zug->ReportResult(), nullptr);
  ASSERT_EQ(zug->ReportResult()->Count(), 1);
  list.UpdateReport(TReportFormat::rfTR054);  // rebuilt, not appended
  ASSERT_EQ(zug->ReportResult()->Count(), 1);
  const TProofReportLine* line = (*zug->ReportResult())[0];
  EXPECT_EQ(line->FZeichen, "N_Rk,s");
  EXPECT_EQ(line->FErgebnis, "12.35 kN");  // 12.345 is stored just above: rounds up
  EXPECT_EQ(line->FZeilenTyp, TLineType::ltInput);

  TProofReportResult report;
  // AddLine returns the index of the new line, so the first two calls give 0 and 1.
  EXPECT_EQ(report.AddLine("a", "=", "f", "e", TLineType::ltGeneral, "z"), 0);
  EXPECT_EQ(report.AddLine("b", "<", "", "", TLineType::ltFinalResult, ""), 1);
  EXPECT_EQ(report[0]->FDescription, "");
  // Filled so that the empty descriptions in the copy prove something: Assign takes the other
  // fields of a line but not this one.
  report[0]->FDescription = "Beschreibung";
  TProofReportResult copy;
  copy.AddLine("x", "", "", "", TLineType::ltGeneral, "");
  copy.Assign(report);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy[0]->FZeichen, "a");
  EXPECT_EQ(copy[0]->FVergleichsOperator, "=");
  EXPECT_EQ(copy[0]->FFormel, "f");
  EXPECT_EQ(copy[0]->FErgebnis, "e");
  EXPECT_EQ(copy[0]->FZeilenZusatz, "z");
  EXPECT_EQ(copy[1]->FZeilenTyp, TLineType::ltFinalResult);
  for (const TProofReportLine* l : copy) EXPECT_EQ(l->FDescription, "");
}

// Without units, %v and %V both become a number with two decimals and the remaining placeholders
// work as usual, so 1.006 turns into 1.01 and %% into a single percent sign.
TEST_F(NachweisTest, ValueStrWithPlainNumbers) {
  TCustomNachweis n;
  EXPECT_EQ(n.ValueStr("a = %v, b = %V", {1.5, 2.25}), "a = 1.50, b = 2.25");
  EXPECT_EQ(n.ValueStr("%s: %v (%d) %%", {"N", 1.006, 3}), "N: 1.01 (3) %");
  // The first character is the decimal separator. This form of ValueStr follows the global format
  // settings, not the settings of the object.
  core::SetFormatSettings({u',', u'.'});
  EXPECT_EQ(n.ValueStr("a = %v, b = %V", {1.5, 2.25}), "a = 1,50, b = 2,25");
  EXPECT_THROW(n.ValueStr("%v", {1}), core::EConvertError);        // an integer does not suit %.2f
  EXPECT_THROW(n.ValueStr("%v und %v", {1.0}), core::EConvertError);  // too few values
  EXPECT_THROW(n.ValueStr("%v", {"Text"}), core::EConvertError);
}

TEST_F(NachweisTest, ValueStrWithUnits) {
  TCustomNachweis n;  // metric display units
  // The expected texts depend on these decimal places. If they change, the case stops here instead
  // of failing with puzzling strings further down.
  ASSERT_EQ(core::TLengthValue::GetDecimalPlaces(core::TLengthUnit::lu_mm), 0);
  ASSERT_EQ(core::TForceValue::GetDecimalPlaces(core::TForceUnit::fu_kN), 2);
  using enum core::TFormatUnit;
  // 2.5 cm = 25 mm.
  EXPECT_EQ(n.ValueStr("c = %v, s = %V", {100, 2.5}, {flu_mm, flu_cm}), "c = 100 mm, s = 25 mm");
  // Millimetres are written without decimals by default, so the "2.0" comes from the additional
  // arguments, while the second value prints as it would without them.
  EXPECT_EQ(n.ValueStr("%v|%v", {2, 2}, {flu_mm, flu_mm}, {1}, {false, true}), "2.0 mm|2 mm");
  EXPECT_EQ(n.ValueStr("%v", {1, 2}, {ffu_kN, ffu_kN}), "1.00 kN");              // surplus value dropped
  EXPECT_EQ(n.ValueStr("%v und %v", {1}, {ffu_kN}), "1.00 kN und %v");         // surplus placeholder stays
  EXPECT_EQ(n.ValueStr("%v und %v", {1, 2}, {ffu_kN}), "1.00 kN und %v");      // a unit for every value
  // With units given, the separator comes from the object's own unit settings, so the global
  // format stays untouched.
  n.FUnitSettings.DecimalSeparator = u',';
  EXPECT_EQ(n.ValueStr("%v", {1}, {ffu_kN}), "1,00 kN");
}

TEST_F(NachweisTest, ValueStrByUnitSystem) {
  TCustomNachweis n;
  // The unit system says in which unit the bare number is meant, the unit settings say in which
  // unit it is shown. The two are independent, so an imperial value can be displayed in kN.
  n.FUnitSystem = model::TUnitSystem::usImperial;
  n.FUnitSettings.ForceUnit = core::TForceUnit::fu_kN;
  n.FUnitSettings.LengthUnit = core::TLengthUnit::lu_mm;
  // 10 lbf = 10 · 4.4482216152605 N = 0.0445 kN; 25.4 in = 645.16 mm.
  EXPECT_EQ(n.ValueStrForce(10), "0.04 kN");
  EXPECT_EQ(n.ValueStrLength(25.4), "645 mm");

  n.FUnitSystem = model::TUnitSystem::usMetric;
  n.FUnitSettings.ForceUnit = core::TForceUnit::fu_lbf;
  // 10 kN = 10000 / 4.4482216152605 lbf = 2248.09 lbf, written without decimals.
  EXPECT_EQ(n.ValueStrForce(10), "2248 lbf");

  // The unit each shortcut gives its value, per unit system.
  using enum core::TFormatUnit;
  using Fn = std::string (TCustomNachweis::*)(double) const;
  // Pairs each shortcut with the unit it has to assume for its number in either system. A new
  // shortcut needs a row of its own to be covered.
  const struct {
    Fn fn;
    core::TFormatUnit metric, imperial;
  } shortcuts[] = {{&TCustomNachweis::ValueStrForce, ffu_kN, ffu_lbf},
                   {&TCustomNachweis::ValueStrLength, flu_mm, flu_in},
                   {&TCustomNachweis::ValueStrArea, fsu_mm2, fsu_in2},
                   {&TCustomNachweis::ValueStrStress, fsu_N_mm2, fsu_psi},
                   {&TCustomNachweis::ValueStrMoment, fmu_kNm, fmu_lbf_in}};
  TCustomNachweis m;  // display units of the imperial system make both directions visible
  m.FUnitSettings.LengthUnit = core::TLengthUnit::lu_cm;
  m.FUnitSettings.AreaUnit = core::TSurfaceUnit::su_cm2;
  m.FUnitSettings.StressUnit = core::TStressUnit::su_ksi;
  m.FUnitSettings.MomentUnit = core::TMomentUnit::mu_Nm;
  for (const auto& s : shortcuts) {
    for (auto system : {model::TUnitSystem::usMetric, model::TUnitSystem::usImperial}) {
      m.FUnitSystem = system;
      const auto unit = system == model::TUnitSystem::usMetric ? s.metric : s.imperial;
      // Both sides use the same formatter, so the ten combinations check only which unit is
      // chosen. The conversion itself is covered by the worked numbers above.
      EXPECT_EQ((m.*s.fn)(1234.5), m.ValueStr("%v", {1234.5}, {unit})) << core::EnumName(unit);
    }
  }
}

}  // namespace
}  // namespace calc
