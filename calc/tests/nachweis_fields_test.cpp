// Every verification and site-test class the persistence knows, driven by the field lists of the
// class and of its bases down to the fields every verification has (those its members, Assign
// and persistence are made from): every listed field is given a value other than its initial
// one, then a copy and a text round trip must give every field back. A field that one of the
// three leaves out shows here as the field that differs.

#include "calc/baustellen_test_result.h"
#include "calc/nachweis_fields.h"
#include "calc/nachweise_aci318.h"
#include "calc/nachweise_tr029.h"
#include "persistence/backend/persist_json.h"
#include "persistence/rtti/rtti.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace calc {
namespace {

// The fields every verification has, in their stored order.
const std::vector<std::string> kCommonFields = {"FEta",          "FNachweisGefuehrt", "FNachweisType", "FNachweisKind",
                                                "FReportResult", "FLoad",             "FCapacity",     "FFailureKind",
                                                "FLoadType",     "FUnitSystem",       "FUnitSettings"};

/// The fields that aObject's Assign leaves as the target has them, as its class's rows say: the
/// X_BY_CLASS rows of its lists, and all of its bases' fields where a class's Assign does not
/// start with its base's.
std::set<std::string> KeptByAssign(const TCustomNachweis& aObject) {
  auto& object = const_cast<TCustomNachweis&>(aObject);
  std::set<std::string> kept;
  for (const TNachweisClassInfo* c = &aObject.ClassType(); c; c = c->Parent) {
    if (c->ByClassNames) {
      std::vector<std::string> names;
      c->ByClassNames(names);
      kept.insert(names.begin(), names.end());
    }
    if (c->AssignTakesBase) continue;
    for (const TNachweisClassInfo* base = c->Parent; base; base = base->Parent)
      if (base->VisitOwnFields)
        base->VisitOwnFields(object, [&kept](std::string_view aName, core::fields::TFieldRef) { kept.emplace(aName); });
    break;
  }
  return kept;
}

TEST(NachweisFields, TheRowsNameWhatAssignLeaves) {
  // A copy keeps its own report; the evaluation of the site tests copies the results, not the
  // user's choice of series nor the verification it stands for.
  EXPECT_EQ(KeptByAssign(TNachweisStahlversagenTR029()), std::set<std::string>{"FReportResult"});
  std::set<std::string> siteTest(kCommonFields.begin(), kCommonFields.end());
  siteTest.insert({"FUseTestN", "FUseTestV"});
  EXPECT_EQ(KeptByAssign(TBaustellenTestResultEingabe2016()), siteTest);
}

struct TNachweisClassRef {
  std::string Name;  // "Unit.Class"
  const persistence::TRttiType* Type;
};

/// Every registered class that can be created and is a verification.
std::vector<TNachweisClassRef> NachweisClasses() {
  const persistence::TRttiType* base = persistence::TypeOf<TCustomNachweis>();
  std::vector<TNachweisClassRef> classes;
  for (const persistence::TRttiType* t : persistence::RegisteredTypes()) {
    if (t->Kind != persistence::TTypeKind::tkClass || !t->CreateRaw) continue;
    if (!t->InheritsFrom(base)) continue;
    classes.push_back({t->QualifiedName(), t});
  }
  return classes;
}

std::unique_ptr<TCustomNachweis> Create(const TNachweisClassRef& aClass) {
  void* raw = aClass.Type->CreateRaw();
  return std::unique_ptr<TCustomNachweis>(
      static_cast<TCustomNachweis*>(persistence::Upcast(raw, aClass.Type, persistence::TypeOf<TCustomNachweis>())));
}

/// The listed fields of the object, by stored name, with the sub-verifications' fields in the
/// value of the field that owns them.
std::vector<std::pair<std::string, std::string>> NachweisFieldValues(const TCustomNachweis& aObject) {
  std::vector<std::pair<std::string, std::string>> fields;
  VisitNachweisFields(const_cast<TCustomNachweis&>(aObject), [&fields](std::string_view aName, core::fields::TFieldRef aField) {
    fields.emplace_back(std::string(aName), aField.Ops->Text(aField.Field));
  });
  return fields;
}

/// The report of every verification, its sub-verifications' too, is the one thing no copy
/// takes: the lines of aValue that give a report (a field of aValue's own sub-verifications)
/// are replaced by those of aKeptFrom, which has the same fields.
std::string WithReportsOf(const std::string& aValue, const std::string& aKeptFrom) {
  if (aValue.find('\n') == std::string::npos) return aValue;
  const auto lines = [](const std::string& aText) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = aText.find('\n', start)) != std::string::npos; start = end + 1)
      result.push_back(aText.substr(start, end + 1 - start));
    result.push_back(aText.substr(start));
    return result;
  };
  const auto value = lines(aValue);
  const auto keptFrom = lines(aKeptFrom);
  if (value.size() != keptFrom.size()) return aValue;
  std::string result;
  for (std::size_t i = 0; i < value.size(); ++i) result += value[i].starts_with("FReportResult=") ? keptFrom[i] : value[i];
  return result;
}

/// aActual has every field of aExpected, in the same order, with the same value; the names of
/// aKept, and the reports of the sub-verifications, keep the value of aKeptFrom instead.
void ExpectSameFields(const TCustomNachweis& aActual, const TCustomNachweis& aExpected, const std::string& aWhat,
                      const std::set<std::string>& aKept = {}, const TCustomNachweis* aKeptFrom = nullptr) {
  const auto actual = NachweisFieldValues(aActual);
  const auto expected = NachweisFieldValues(aExpected);
  const auto keptFrom = aKeptFrom ? NachweisFieldValues(*aKeptFrom) : expected;
  ASSERT_EQ(actual.size(), expected.size()) << aWhat;
  ASSERT_EQ(keptFrom.size(), expected.size()) << aWhat;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i].first, expected[i].first) << aWhat;
    const bool kept = aKept.contains(actual[i].first);
    const std::string value = kept ? keptFrom[i].second
                                   : aKeptFrom ? WithReportsOf(expected[i].second, keptFrom[i].second) : expected[i].second;
    EXPECT_EQ(actual[i].second, value) << aWhat << ": field " << actual[i].first << (kept ? " (kept by Assign)" : "");
  }
}

std::string Save(const TNachweisList& aList) { return persistence::TPersist_Json_Jdo().Object_SaveToJsonString(aList); }

TEST(NachweisFields, TheRegistryHoldsTheClassesOfEveryUnit) {
  std::set<std::string> units;
  std::size_t withFields = 0;
  for (const TNachweisClassRef& c : NachweisClasses()) {
    units.insert(c.Name.substr(0, c.Name.find('.')));
    if (!NachweisFieldValues(*Create(c)).empty()) ++withFields;
  }
  for (const char* unit : {"CalcNachweiseEC", "CalcNachweiseTR029", "CalcNachweiseACI318", "CalcBaustellenversuche"})
    EXPECT_TRUE(units.contains(unit)) << unit;
  EXPECT_GT(withFields, 0u);
}

TEST(NachweisFields, EveryClassListsTheCommonFieldsLast) {
  for (const TNachweisClassRef& c : NachweisClasses()) {
    const auto fields = NachweisFieldValues(*Create(c));
    ASSERT_GE(fields.size(), kCommonFields.size()) << c.Name;
    for (std::size_t i = 0; i < kCommonFields.size(); ++i)
      EXPECT_EQ(fields[fields.size() - kCommonFields.size() + i].first, kCommonFields[i]) << c.Name;
  }
}

TEST(NachweisFields, EveryListedFieldCanBeGivenAValueOfItsOwn) {
  for (const TNachweisClassRef& c : NachweisClasses()) {
    const auto initial = NachweisFieldValues(*Create(c));
    const std::unique_ptr<TCustomNachweis> set = Create(c);
    SetNachweisFieldsDistinct(*set, 1);
    const auto changed = NachweisFieldValues(*set);
    ASSERT_EQ(changed.size(), initial.size()) << c.Name;
    for (std::size_t i = 0; i < changed.size(); ++i)
      EXPECT_NE(changed[i].second, initial[i].second) << c.Name << ": field " << changed[i].first;
  }
}

TEST(NachweisFields, AssignCopiesEveryListedField) {
  for (const TNachweisClassRef& c : NachweisClasses()) {
    const std::unique_ptr<TCustomNachweis> source = Create(c);
    SetNachweisFieldsDistinct(*source, 1);
    // The target holds other values of its own, so that a field Assign skips keeps them.
    const std::unique_ptr<TCustomNachweis> target = Create(c);
    SetNachweisFieldsDistinct(*target, 7);
    const std::unique_ptr<TCustomNachweis> targetAsSet = Create(c);
    SetNachweisFieldsDistinct(*targetAsSet, 7);
    target->Assign(*source);
    const std::set<std::string> kept = KeptByAssign(*target);
    ExpectSameFields(*target, *source, c.Name + " copied", kept, targetAsSet.get());
    // A copy owns what it holds: changing the source leaves it as it was.
    const auto copied = NachweisFieldValues(*target);
    SetNachweisFieldsDistinct(*source, 20);
    EXPECT_EQ(NachweisFieldValues(*target), copied) << c.Name;
  }
}

TEST(NachweisFields, EveryListedFieldReadsBackFromTheStoredText) {
  const persistence::TPersist_Json_Jdo json;
  int seed = 0;
  for (const TNachweisClassRef& c : NachweisClasses()) {
    const std::unique_ptr<TCustomNachweis> written = Create(c);
    SetNachweisFieldsDistinct(*written, seed += 50);
    const std::string text = json.Object_SaveToJsonString(*written);
    // A report is read only into a verification that has one, so the reader gets one wherever
    // the text has one, and other values everywhere else, which the text must all replace.
    const std::unique_ptr<TCustomNachweis> reread = Create(c);
    SetNachweisFieldsDistinct(*reread, seed + 25);
    ASSERT_TRUE(json.Object_LoadFromJsonString(text, *reread)) << c.Name;
    ExpectSameFields(*reread, *written, c.Name + " read back");
    EXPECT_EQ(json.Object_SaveToJsonString(*reread), text) << c.Name;
  }
}

TEST(NachweisFields, AListReadsBackItsItemsWithTheirClasses) {
  // Items are created on reading, so without their reports.
  TNachweisList list;
  int seed = 0;
  const std::vector<TNachweisClassRef> classes = NachweisClasses();
  for (const TNachweisClassRef& c : classes) SetNachweisFieldsDistinct(*list.Add(Create(c)), seed += 50);
  TNachweisList reread;
  ASSERT_TRUE(persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(Save(list), reread));
  ASSERT_EQ(reread.Count(), list.Count());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const int index = static_cast<int>(i);
    ASSERT_EQ(reread[index]->ClassType().QualifiedName(), classes[i].Name);
    EXPECT_EQ(reread[index]->ReportResult(), nullptr) << classes[i].Name;
    EXPECT_EQ(reread[index]->eta(), list[index]->eta()) << classes[i].Name;
  }
}

}  // namespace
}  // namespace calc
