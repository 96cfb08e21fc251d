// The European and TR 029 verification classes: what each constructor sets, the short
// symbols, the stored names and the owned objects of a stored null. That every listed field is
// copied and read back is the generic test's (nachweis_fields_test.cpp).

#include "calc/nachweise_tr029.h"
#include "calc/result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

using model::TLoadType;

// ---------------------------------------------------------------- the classes

struct TClassCase {
  // Held by reference because the test compares its address with that of ClassType(). A copied
  // class info would never match.
  const TNachweisClassInfo& Class;
  // A plain number rather than the enumerator, so that inserting or reordering enumerators shows
  // up here. A comparison by name would still pass after such a shift.
  int Kind;  // ordinal of TNachweisKind
  const char* ShortName;
  TNachweisType Type;
  TFailureKind FailureKind;
  // Also decides what IsSeismic() has to return for the row.
  TLoadType LoadType;
};

using enum TNachweisType;
using enum TFailureKind;

// The kinds are part of the stored result and the report: ordinals as the data model has them.
const std::vector<TClassCase>& ClassCases() {
  // Built on the first call, not during static initialisation. A seismic row repeats the symbol,
  // type and failure kind of its plain class and differs in ordinal and load type: concrete
  // breakout is 50 with ltNormal and 63 with ltSeismic, both β_N,c. A cracked row differs from its
  // uncracked one in the ordinal alone, as 66 does from 50.
  static const std::vector<TClassCase> cases = {
      {TNachweisStahlversagenTR029::StaticClass(), 2, "β_N,s", nwtTension, fkSteel, TLoadType::ltNormal},
      {TNachweisStahlVersagenSeismicTR029::StaticClass(), 11, "β_N,s", nwtTension, fkSteel, TLoadType::ltSeismic},
      {TNachweisStahlversagenVTR029::StaticClass(), 107, "β_V,s", nwtShear, fkSteel, TLoadType::ltNormal},
      {TNachweisStahlVersagenVSeismicTR029::StaticClass(), 116, "β_V,s", nwtShear, fkSteel, TLoadType::ltSeismic},
      {TNachweisStahlversagenVHTR029::StaticClass(), 128, "β_V,s,M", nwtShear, fkSteel, TLoadType::ltNormal},
      {TNachweisBetonausbruchTR029::StaticClass(), 50, "β_N,c", nwtTension, fkConcrete, TLoadType::ltNormal},
      {TNachweisBetonausbruchGerissenTR029::StaticClass(), 66, "β_N,c", nwtTension, fkConcrete, TLoadType::ltNormal},
      {TNachweisBetonausbruchSeismicTR029::StaticClass(), 63, "β_N,c", nwtTension, fkConcrete, TLoadType::ltSeismic},
      {TNachweisBetonausbruchGerissenSeismicTR029::StaticClass(), 73, "β_N,c", nwtTension, fkConcrete,
       TLoadType::ltSeismic},
      {TNachweisSpaltenTR029::StaticClass(), 82, "β_N,sp", nwtTension, fkConcrete, TLoadType::ltNormal},
      {TNachweisSpaltenSeismicTR029::StaticClass(), 93, "β_N,sp", nwtTension, fkConcrete, TLoadType::ltSeismic},
      {TNachweisHerausziehenBetonausbruchTR029::StaticClass(), 39, "β_N,pc", nwtTension, fkConcrete,
       TLoadType::ltNormal},
      {TNachweisHerausziehenBetonausbruchGerissenTR029::StaticClass(), 43, "β_N,pc", nwtTension, fkConcrete,
       TLoadType::ltNormal},
      {TNachweisHerausziehenBetonausbruchSeismicTR029::StaticClass(), 41, "β_N,pc", nwtTension, fkConcrete,
       TLoadType::ltSeismic},
      {TNachweisHerausziehenBetonausbruchSeismicGerissenTR029::StaticClass(), 45, "β_N,pc", nwtTension, fkConcrete,
       TLoadType::ltSeismic},
      {TNachweisPryoutDuebelTR029::StaticClass(), 146, "β_V,cp", nwtShear, fkNone, TLoadType::ltNormal},
      {TNachweisPryoutDuebelSeismicTR029::StaticClass(), 158, "β_V,cp", nwtShear, fkNone, TLoadType::ltSeismic},
      {TNachweisPryoutGruppeTR029::StaticClass(), 164, "β_V,cp", nwtShear, fkNone, TLoadType::ltNormal},
      {TNachweisPryoutGruppeSeismicTR029::StaticClass(), 176, "β_V,cp", nwtShear, fkNone, TLoadType::ltSeismic},
      {TNachweisBetonkantenbruchTR029::StaticClass(), 182, "β_V,c", nwtShear, fkConcrete, TLoadType::ltNormal},
      {TNachweisBetonkantenbruchSeismicTR029::StaticClass(), 193, "β_V,c", nwtShear, fkConcrete,
       TLoadType::ltSeismic},
      {TNachweisInteraktionTR029::StaticClass(), 201, "β_NV", nwtInteraktion, fkNone, TLoadType::ltNormal},
      {TNachweisInteraktionSeismicTR029::StaticClass(), 209, "β_NV", nwtInteraktion, fkNone, TLoadType::ltSeismic},
      {TNachweisKurzzeitVerschiebungenTR029::StaticClass(), 225, "δ_NV,0", nwtVerschiebung, fkNone,
       TLoadType::ltNormal},
      {TNachweisLangzeitVerschiebungenTR029::StaticClass(), 226, "δ_NV,∞", nwtVerschiebung, fkNone,
       TLoadType::ltNormal},
  };
  return cases;
}

TEST(NachweiseTR029, EachClassSetsItsKindSymbolTypeAndLoadType) {
  for (const TClassCase& c : ClassCases()) {
    const std::string name = c.Class.QualifiedName();
    // Has to stop the test, since the next line calls through this pointer.
    ASSERT_NE(c.Class.Create, nullptr) << name;
    const std::unique_ptr<TCustomNachweis> n = c.Class.Create();
    // Same address means exactly this class. A class that reported its parent's info would be
    // caught here, even with every other setting right.
    EXPECT_EQ(&n->ClassType(), &c.Class) << name;
    // rfind with start position 0 can only match at the beginning, so this is a test for the
    // prefix.
    EXPECT_EQ(name.rfind("CalcNachweiseTR029.", 0), 0u) << name;
    EXPECT_EQ(static_cast<int>(n->FNachweisKind), c.Kind) << name;
    EXPECT_EQ(n->ShortName(), c.ShortName) << name;
    EXPECT_EQ(n->FNachweisType, c.Type) << name;
    EXPECT_EQ(n->FFailureKind, c.FailureKind) << name;
    EXPECT_EQ(n->FLoadType, c.LoadType) << name;
    EXPECT_EQ(n->IsSeismic(), c.LoadType == TLoadType::ltSeismic) << name;
    // A new verification has no report.
    EXPECT_EQ(n->FReportResult, nullptr) << name;
  }
}

TEST(NachweiseTR029, BasesAndTheirSettings) {
  // The single-anchor base has no symbol of its own and answers with the placeholder, while the
  // group base already gives the symbol its descendants show.
  EXPECT_EQ(TCustomNachweisPryoutQTR029().ShortName(), "???");
  EXPECT_EQ(TCustomNachweisPryoutQTR029Group().ShortName(), "β_V,cp");
  const TNachweisPryoutGruppeTR029 pryout;
  // Both sub-verifications exist straight after construction. The asserts guard the dereferences
  // below.
  ASSERT_NE(pryout.FNachweisBetonausbruch, nullptr);
  ASSERT_NE(pryout.FNachweisHerausziehenBetonausbruch, nullptr);
  // The parts are of the uncracked, non-seismic kinds, the ones with ordinals 50 and 39 in the
  // table above.
  EXPECT_EQ(pryout.FNachweisBetonausbruch->FNachweisKind, TNachweisKind::nkBetonausbruchTR029);
  EXPECT_EQ(pryout.FNachweisHerausziehenBetonausbruch->FNachweisKind, TNachweisKind::nkHerausziehenBetonausbruchTR029);
  EXPECT_EQ(TNachweisKurzzeitVerschiebungenTR029().PeriodType(), TPeriodType::ptShort);
  EXPECT_EQ(TNachweisLangzeitVerschiebungenTR029().PeriodType(), TPeriodType::ptLong);
  const TNachweisBetonkantenbruchTR029 edge;
  // A new edge verification starts with -1 here, not with 0.
  EXPECT_EQ(edge.FNumberOfAlternatingLoadAnchor, -1);
  EXPECT_FALSE(edge.FConsiderFactorInteraction);
  // An empty index list gives an empty text.
  EXPECT_EQ(edge.MassgebendeDuebel(), "");
  // This form of IsClass takes a class name and also holds for a base class: the object is the TR
  // 029 class, the name that of the general edge verification.
  EXPECT_TRUE(edge.IsClass(kCustomNachweisBetonkantenbruchName));
  EXPECT_TRUE(TNachweisStahlversagenTR029().IsClass(kCustomNachweisStahlVersagenName));
  EXPECT_TRUE(TNachweisBetonausbruchTR029().FAreas.empty());
  EXPECT_FALSE(TNachweisStahlversagenVTR029().FAbminderung);
  // A cracked class is its parent with another kind.
  EXPECT_TRUE(TNachweisBetonausbruchGerissenTR029().IsClass<TNachweisBetonausbruchTR029>());
  // Being seismic as well as cracked does not take the class out of the family of the plain
  // pull-out verification.
  EXPECT_TRUE(TNachweisHerausziehenBetonausbruchSeismicGerissenTR029().IsClass<TNachweisHerausziehenBetonausbruchTR029>());
}

// ---------------------------------------------------------------- copies and the stored result

TEST(NachweiseTR029, TheKindAndTheFieldsAreStoredUnderTheirNames) {
  TDuebelResult result;
  // A new load combination already has a first load case, so the chain needs no further setup. The
  // list owns the verification, and edge only borrows it while result lives.
  auto* edge = result.LastKombinationen()->NewLastkombination()->FLastfallResultList->First()->FNachweise
                   ->AddNew<TNachweisBetonkantenbruchTR029>();
  edge->Flf = 96;
  edge->Fc1_ = 140;
  // The list gets an entry, but the check below looks for its key only and not for its contents.
  edge->FMassgebendeDuebelIndizes->Add(2);
  const std::string json = result.ToJson();
  // Searched as fragments, so other fields can come and go without breaking the test. The
  // fragments have no space after the colon and therefore rely on compact output. The kind is
  // expected by its enumerator name, not as 182.
  for (const char* text : {"\"@Type\":\"CalcNachweiseTR029.TNachweisBetonkantenbruchTR029\"",
                           "\"FNachweisKind\":\"nkBetonkantenbruchTR029\"", "\"Flf\":96", "\"Fc1_\":140",
                           "\"FMassgebendeDuebelIndizes\":"})
    EXPECT_NE(json.find(text), std::string::npos) << text << " in " << json;
}

TEST(NachweiseTR029, OwnedObjectsStoredAsNullReadBackAndCopy) {
  TDuebelResult result;
  TNachweisList& list = *result.LastKombinationen()->NewLastkombination()->FLastfallResultList->First()->FNachweise;
  auto* pryout = list.AddNew<TNachweisPryoutGruppeTR029>();
  // Only one of the two parts is removed, so the stored object mixes a null with a real
  // sub-verification.
  pryout->FNachweisBetonausbruch.reset();
  auto* edge = list.AddNew<TNachweisBetonkantenbruchTR029>();
  edge->FMassgebendeDuebelIndizes.reset();
  TDuebelResult reread;
  // An assert, because the walk to the load case below needs combinations that only the reading
  // puts into reread.
  ASSERT_TRUE(reread.FromJson(result.ToJson()));
  const TNachweisList& back = *reread.LastKombinationen()->First()->FLastfallResultList->First()->FNachweise;
  ASSERT_EQ(back.Count(), 2);
  // The cast relies on the order of adding: the pryout is 0, the edge 1. The text has to come out
  // empty although the index list was stored as null.
  EXPECT_EQ(static_cast<TCustomNachweisBetonkantenbruch*>(back[1])->MassgebendeDuebel(), "");
  // A copy always owns its sub-verifications and lists.
  TNachweisPryoutGruppeTR029 pryoutCopy;
  // The target built its parts in its own constructor. Assigning from an object stored with a null
  // part must not take them away.
  pryoutCopy.Assign(*back[0]);
  ASSERT_NE(pryoutCopy.FNachweisBetonausbruch, nullptr);
  ASSERT_NE(pryoutCopy.FNachweisHerausziehenBetonausbruch, nullptr);
  TNachweisBetonkantenbruchTR029 edgeCopy;
  // The same rule for the index list: it exists after the copy and is empty.
  edgeCopy.Assign(*back[1]);
  ASSERT_NE(edgeCopy.FMassgebendeDuebelIndizes, nullptr);
  EXPECT_EQ(edgeCopy.MassgebendeDuebel(), "");
}

}  // namespace
}  // namespace calc
