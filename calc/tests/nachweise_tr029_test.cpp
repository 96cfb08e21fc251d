// The European and TR 029 verification classes: what each constructor sets, the short
// symbols, Assign as a deep copy and the round trip of every field through the result JSON.
//
// The field visitors below walk the same field lists that the classes give their persistence
// and Assign, so a field added to a class is filled, copied and compared here as well.

#include "calc/nachweise_tr029.h"
#include "calc/result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

using model::TLoadType;

// ---------------------------------------------------------------- filling and comparing

// Pass 1 and pass 2 give every field values that differ from each other and from the defaults.
struct TFill {
  int pass;
  int k = 0;
};
void Fill(double& aField, TFill& f);
void Fill(int& aField, TFill& f);
void Fill(bool& aField, TFill& f);
void Fill(std::string& aField, TFill& f);
void Fill(TNachweisAreas& aField, TFill& f);
void Fill(std::unique_ptr<TIndexList>& aField, TFill& f);
template <class C>
void Fill(std::unique_ptr<C>& aField, TFill& f);

void Same(const double& a, const double& b, const char* aName);
void Same(const int& a, const int& b, const char* aName);
void Same(const bool& a, const bool& b, const char* aName);
void Same(const std::string& a, const std::string& b, const char* aName);
void Same(const TNachweisAreas& a, const TNachweisAreas& b, const char* aName);
void Same(const std::unique_ptr<TIndexList>& a, const std::unique_ptr<TIndexList>& b, const char* aName);
template <class C>
void Same(const std::unique_ptr<C>& a, const std::unique_ptr<C>& b, const char* aName);

// Visit(a, b, v) calls v(name, a.field, b.field) for every field of the class and its bases
// (for one object, a and b are the same).
#define VISIT_FIELD(f) aVisit(#f, a.f, b.f);

template <class V>
void VisitBase(TCustomNachweis& a, TCustomNachweis& b, V& aVisit) {
  VISIT_FIELD(FEta) VISIT_FIELD(FNachweisGefuehrt) VISIT_FIELD(FLoad) VISIT_FIELD(FCapacity)
}

#define VISIT_CLASS(T, LISTS)                   \
  template <class V>                            \
  void Visit(T& a, T& b, V& aVisit) {           \
    VisitBase(a, b, aVisit);                    \
    LISTS                                       \
  }

VISIT_CLASS(TCustomNachweisStahlVersagen, TCustomNachweisStahlVersagen_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisStahlVersagenSeismicTR029,
            TCustomNachweisStahlVersagen_FIELDS(VISIT_FIELD) TCustomNachweisStahlVersagenSeismic_FIELDS(VISIT_FIELD)
                TNachweisStahlVersagenSeismicTR029_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisStahlversagenVTR029,
            TCustomNachweisStahlVersagenV_FIELDS(VISIT_FIELD) TNachweisStahlversagenVTR029_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisStahlVersagenVSeismicTR029,
            TCustomNachweisStahlVersagenV_FIELDS(VISIT_FIELD) CALC_SEISMIC_V_FIELDS(VISIT_FIELD)
                TNachweisStahlVersagenVSeismicTR029_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisStahlVersagenVH, TCustomNachweisStahlVersagenVH_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisBetonausbruch,
            TCustomNachweisBeton_FIELDS(VISIT_FIELD) TCustomNachweisBetonausbruch_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisBetonausbruchSeismic, TCustomNachweisBeton_FIELDS(VISIT_FIELD)
                                                     TCustomNachweisBetonausbruch_FIELDS(VISIT_FIELD)
                                                         CALC_SEISMIC_N_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisSpalten, TCustomNachweisBeton_FIELDS(VISIT_FIELD) TCustomNachweisSpalten_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisSpaltenSeismic, TCustomNachweisBeton_FIELDS(VISIT_FIELD)
                                               TCustomNachweisSpalten_FIELDS(VISIT_FIELD)
                                                   CALC_SEISMIC_N_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisHerausziehenBetonausbruch, TCustomNachweisHerausziehenBetonausbruch_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisHerausziehenBetonausbruchSeismicTR029,
            TCustomNachweisHerausziehenBetonausbruch_FIELDS(VISIT_FIELD)
                TNachweisHerausziehenBetonausbruchSeismicTR029_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisPryoutDuebelTR029,
            TCustomNachweisPryoutQTR029_FIELDS(VISIT_FIELD) TNachweisPryoutDuebelTR029_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisPryoutDuebelSeismicTR029, TCustomNachweisPryoutQTR029_FIELDS(VISIT_FIELD)
                                                   TNachweisPryoutDuebelTR029_FIELDS(VISIT_FIELD)
                                                       CALC_SEISMIC_PRYOUT_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisPryoutQTR029Group,
            TCustomNachweisPryoutQTR029_FIELDS(VISIT_FIELD) TCustomNachweisPryoutQTR029Group_FIELDS(VISIT_FIELD))
VISIT_CLASS(TNachweisPryoutGruppeSeismicTR029, TCustomNachweisPryoutQTR029_FIELDS(VISIT_FIELD)
                                                   TCustomNachweisPryoutQTR029Group_FIELDS(VISIT_FIELD)
                                                       CALC_SEISMIC_PRYOUT_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisBetonkantenbruch, TCustomNachweisBetonkantenbruch_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisBetonkantenbruchSeismic,
            TCustomNachweisBetonkantenbruch_FIELDS(VISIT_FIELD) CALC_SEISMIC_V_FIELDS(VISIT_FIELD))
VISIT_CLASS(TCustomNachweisInteraktion,
            VISIT_FIELD(FBetaV) VISIT_FIELD(FBetaN) VISIT_FIELD(FAlpha) VISIT_FIELD(FInteraktion120Prozent))
VISIT_CLASS(TCustomNachweisVerschiebungenTR029, VISIT_FIELD(FVerschiebungNV)
                                                    TCustomNachweisVerschiebungenEC_FIELDS(VISIT_FIELD)
                                                        TCustomNachweisVerschiebungenTR029_FIELDS(VISIT_FIELD))

template <class T>
void FillAll(T& aObject, int aPass) {
  TFill f{aPass};
  auto fill = [&f](const char*, auto& aField, auto&) { Fill(aField, f); };
  Visit(aObject, aObject, fill);
}

template <class T>
void ExpectAll(T& a, T& b) {
  auto same = [](const char* aName, const auto& x, const auto& y) { Same(x, y, aName); };
  Visit(a, b, same);
}

void Fill(double& aField, TFill& f) { aField = f.pass * 1000.0 + ++f.k + 0.25; }
void Fill(int& aField, TFill& f) { aField = f.pass * 1000 + ++f.k; }
void Fill(bool& aField, TFill& f) { aField = f.pass == 1; }
void Fill(std::string& aField, TFill& f) { aField = std::to_string(f.pass) + ", " + std::to_string(++f.k); }
void Fill(TNachweisAreas& aField, TFill& f) {
  aField = {{{1.0 * f.pass, 2.0}, {3.0, 4.0 * ++f.k}}, {{5.0, 6.0}}};
}
void Fill(std::unique_ptr<TIndexList>& aField, TFill& f) {
  aField->Clear();
  aField->Add(f.pass);
  aField->Add(++f.k);
}
template <class C>
void Fill(std::unique_ptr<C>& aField, TFill& f) {
  FillAll(*aField, f.pass + 10);
}

void Same(const double& a, const double& b, const char* aName) { EXPECT_EQ(a, b) << aName; }
void Same(const int& a, const int& b, const char* aName) { EXPECT_EQ(a, b) << aName; }
void Same(const bool& a, const bool& b, const char* aName) { EXPECT_EQ(a, b) << aName; }
void Same(const std::string& a, const std::string& b, const char* aName) { EXPECT_EQ(a, b) << aName; }
void Same(const TNachweisAreas& a, const TNachweisAreas& b, const char* aName) { EXPECT_EQ(a, b) << aName; }
void Same(const std::unique_ptr<TIndexList>& a, const std::unique_ptr<TIndexList>& b, const char* aName) {
  ASSERT_TRUE(a && b) << aName;
  EXPECT_NE(a.get(), b.get()) << aName << ": each object owns its list";
  EXPECT_EQ(a->AsString(), b->AsString()) << aName;
}
template <class C>
void Same(const std::unique_ptr<C>& a, const std::unique_ptr<C>& b, const char* aName) {
  ASSERT_TRUE(a && b) << aName;
  EXPECT_NE(a.get(), b.get()) << aName << ": each object owns its sub-verification";
  EXPECT_EQ(&a->ClassType(), &b->ClassType()) << aName;
  ExpectAll(*a, *b);
}

// ---------------------------------------------------------------- the classes

struct TClassCase {
  const TNachweisClassInfo& Class;
  int Kind;  // ordinal of TNachweisKind
  const char* ShortName;
  TNachweisType Type;
  TFailureKind FailureKind;
  TLoadType LoadType;
};

using enum TNachweisType;
using enum TFailureKind;

// The kinds are part of the stored result and the report: ordinals as the data model has them.
const std::vector<TClassCase>& ClassCases() {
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
    ASSERT_NE(c.Class.Create, nullptr) << name;
    const std::unique_ptr<TCustomNachweis> n = c.Class.Create();
    EXPECT_EQ(&n->ClassType(), &c.Class) << name;
    EXPECT_EQ(name.rfind("CalcNachweiseTR029.", 0), 0u) << name;
    EXPECT_EQ(static_cast<int>(n->FNachweisKind), c.Kind) << name;
    EXPECT_EQ(n->ShortName(), c.ShortName) << name;
    EXPECT_EQ(n->FNachweisType, c.Type) << name;
    EXPECT_EQ(n->FFailureKind, c.FailureKind) << name;
    EXPECT_EQ(n->FLoadType, c.LoadType) << name;
    EXPECT_EQ(n->IsSeismic(), c.LoadType == TLoadType::ltSeismic) << name;
    EXPECT_EQ(n->FReportResult, nullptr) << name;
  }
}

TEST(NachweiseTR029, BasesAndTheirSettings) {
  EXPECT_EQ(TCustomNachweisPryoutQTR029().ShortName(), "???");
  EXPECT_EQ(TCustomNachweisPryoutQTR029Group().ShortName(), "β_V,cp");
  const TNachweisPryoutGruppeTR029 pryout;
  ASSERT_NE(pryout.FNachweisBetonausbruch, nullptr);
  ASSERT_NE(pryout.FNachweisHerausziehenBetonausbruch, nullptr);
  EXPECT_EQ(pryout.FNachweisBetonausbruch->FNachweisKind, TNachweisKind::nkBetonausbruchTR029);
  EXPECT_EQ(pryout.FNachweisHerausziehenBetonausbruch->FNachweisKind, TNachweisKind::nkHerausziehenBetonausbruchTR029);
  EXPECT_EQ(TNachweisKurzzeitVerschiebungenTR029().PeriodType(), TPeriodType::ptShort);
  EXPECT_EQ(TNachweisLangzeitVerschiebungenTR029().PeriodType(), TPeriodType::ptLong);
  const TNachweisBetonkantenbruchTR029 edge;
  EXPECT_EQ(edge.FNumberOfAlternatingLoadAnchor, -1);
  EXPECT_FALSE(edge.FConsiderFactorInteraction);
  EXPECT_EQ(edge.MassgebendeDuebel(), "");
  EXPECT_TRUE(edge.IsClass(kCustomNachweisBetonkantenbruchName));
  EXPECT_TRUE(TNachweisStahlversagenTR029().IsClass(kCustomNachweisStahlVersagenName));
  EXPECT_TRUE(TNachweisBetonausbruchTR029().FAreas.empty());
  EXPECT_FALSE(TNachweisStahlversagenVTR029().FAbminderung);
  // A cracked class is its parent with another kind.
  EXPECT_TRUE(TNachweisBetonausbruchGerissenTR029().IsClass<TNachweisBetonausbruchTR029>());
  EXPECT_TRUE(TNachweisHerausziehenBetonausbruchSeismicGerissenTR029().IsClass<TNachweisHerausziehenBetonausbruchTR029>());
}

// ---------------------------------------------------------------- copies and the stored result

template <class T>
class NachweisCopy : public ::testing::Test {};

using TFieldClasses = ::testing::Types<
    TNachweisStahlversagenTR029, TNachweisStahlVersagenSeismicTR029, TNachweisStahlversagenVTR029,
    TNachweisStahlVersagenVSeismicTR029, TNachweisStahlversagenVHTR029, TNachweisBetonausbruchTR029,
    TNachweisBetonausbruchGerissenTR029, TNachweisBetonausbruchSeismicTR029, TNachweisBetonausbruchGerissenSeismicTR029,
    TNachweisSpaltenTR029, TNachweisSpaltenSeismicTR029, TNachweisHerausziehenBetonausbruchTR029,
    TNachweisHerausziehenBetonausbruchGerissenTR029, TNachweisHerausziehenBetonausbruchSeismicTR029,
    TNachweisHerausziehenBetonausbruchSeismicGerissenTR029, TNachweisPryoutDuebelTR029,
    TNachweisPryoutDuebelSeismicTR029, TNachweisPryoutGruppeTR029, TNachweisPryoutGruppeSeismicTR029,
    TNachweisBetonkantenbruchTR029, TNachweisBetonkantenbruchSeismicTR029, TNachweisInteraktionTR029,
    TNachweisInteraktionSeismicTR029, TNachweisKurzzeitVerschiebungenTR029, TNachweisLangzeitVerschiebungenTR029>;
TYPED_TEST_SUITE(NachweisCopy, TFieldClasses);

TYPED_TEST(NachweisCopy, AssignCopiesDeeply) {
  TypeParam source, target;
  FillAll(source, 1);
  target.Assign(source);
  EXPECT_EQ(target.FNachweisKind, source.FNachweisKind);
  ExpectAll(target, source);
  // Changing the source afterwards leaves the copy as it was.
  TypeParam expected;
  FillAll(expected, 1);
  FillAll(source, 2);
  ExpectAll(target, expected);
}

TYPED_TEST(NachweisCopy, EveryFieldReadsBackFromTheStoredResult) {
  TDuebelResult result;
  TLastKombination* k = result.LastKombinationen()->NewLastkombination();
  TLastfallResult& lastfall = *k->FLastfallResultList->First();
  auto* stored = lastfall.FNachweise->template AddNew<TypeParam>();
  FillAll(*stored, 1);
  lastfall.FBetonkantenNachweise->template AddNew<TypeParam>()->Assign(*stored);
  const std::string json = result.ToJson();

  TDuebelResult reread;
  ASSERT_TRUE(reread.FromJson(json));
  const TLastfallResult& back = *reread.LastKombinationen()->First()->FLastfallResultList->First();
  for (const TNachweisList* list : {back.FNachweise.get(), back.FBetonkantenNachweise.get()}) {
    ASSERT_EQ(list->Count(), 1);
    TCustomNachweis* n = (*list)[0];
    ASSERT_EQ(&n->ClassType(), &TypeParam::StaticClass()) << n->ClassType().QualifiedName();
    EXPECT_EQ(n->FNachweisKind, stored->FNachweisKind);
    ExpectAll(*static_cast<TypeParam*>(n), *stored);
  }
  EXPECT_EQ(reread.ToJson(), json);
}

TEST(NachweiseTR029, TheKindAndTheFieldsAreStoredUnderTheirNames) {
  TDuebelResult result;
  auto* edge = result.LastKombinationen()->NewLastkombination()->FLastfallResultList->First()->FNachweise
                   ->AddNew<TNachweisBetonkantenbruchTR029>();
  edge->Flf = 96;
  edge->Fc1_ = 140;
  edge->FMassgebendeDuebelIndizes->Add(2);
  const std::string json = result.ToJson();
  for (const char* text : {"\"@Type\":\"CalcNachweiseTR029.TNachweisBetonkantenbruchTR029\"",
                           "\"FNachweisKind\":\"nkBetonkantenbruchTR029\"", "\"Flf\":96", "\"Fc1_\":140",
                           "\"FMassgebendeDuebelIndizes\":"})
    EXPECT_NE(json.find(text), std::string::npos) << text << " in " << json;
}

TEST(NachweiseTR029, OwnedObjectsStoredAsNullReadBackAndCopy) {
  TDuebelResult result;
  TNachweisList& list = *result.LastKombinationen()->NewLastkombination()->FLastfallResultList->First()->FNachweise;
  auto* pryout = list.AddNew<TNachweisPryoutGruppeTR029>();
  pryout->FNachweisBetonausbruch.reset();
  auto* edge = list.AddNew<TNachweisBetonkantenbruchTR029>();
  edge->FMassgebendeDuebelIndizes.reset();
  TDuebelResult reread;
  ASSERT_TRUE(reread.FromJson(result.ToJson()));
  const TNachweisList& back = *reread.LastKombinationen()->First()->FLastfallResultList->First()->FNachweise;
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(static_cast<TCustomNachweisBetonkantenbruch*>(back[1])->MassgebendeDuebel(), "");
  // A copy always owns its sub-verifications and lists.
  TNachweisPryoutGruppeTR029 pryoutCopy;
  pryoutCopy.Assign(*back[0]);
  ASSERT_NE(pryoutCopy.FNachweisBetonausbruch, nullptr);
  ASSERT_NE(pryoutCopy.FNachweisHerausziehenBetonausbruch, nullptr);
  TNachweisBetonkantenbruchTR029 edgeCopy;
  edgeCopy.Assign(*back[1]);
  ASSERT_NE(edgeCopy.FMassgebendeDuebelIndizes, nullptr);
  EXPECT_EQ(edgeCopy.MassgebendeDuebel(), "");
}

}  // namespace
}  // namespace calc
