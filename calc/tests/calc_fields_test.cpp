// Every class of the calculation whose fields come from a field list (calc/calc_fields.h):
// parameters, calculation anchors, force sets and results, driven by the lists themselves.
// Every listed field is given a value other than its initial one, then a copy and a text round
// trip must give every field back; and every key that a stored text of the suite (the goldens
// of the calculation JSON and of the design cases) holds for a class must be a row of the
// class's list, so that a row left out of a list shows here by its name.

#include "calc/calc_duebel.h"
#include "calc/calc_duebel_aci318.h"
#include "calc/calc_duebel_forces.h"
#include "calc/calc_fields.h"
#include "calc/calc_parameter.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_beton_ec.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/nachweis_fields.h"
#include "calc/nachweise_aci318.h"
#include "calc/nachweise_tr029.h"
#include "calc/plausibility.h"
#include "calc/proof_report_result.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace calc {
namespace {

using TFields = std::vector<std::pair<std::string, std::string>>;

TFields ListedFieldValues(TListedObject& aObject) {
  TFields fields;
  aObject.Visit([&fields](std::string_view aName, core::fields::TFieldRef aRef) {
    fields.emplace_back(std::string(aName), aRef.Ops->Text(aRef.Field));
  });
  return fields;
}

void SetListedDistinct(TListedObject& aObject, int aSeed) {
  aObject.Visit([&aSeed](std::string_view, core::fields::TFieldRef aRef) { aRef.Ops->SetDistinct(aRef.Field, aSeed += 3); });
}

/// The text without the reports of the verifications it holds: a copy of a verification keeps
/// its own report, and a verification read from a text has none (their own test covers both).
std::string WithoutReports(const std::string& aText) {
  static const std::string kKey = "FReportResult=";
  std::string result;
  std::size_t pos = 0;
  for (std::size_t found; (found = aText.find(kKey, pos)) != std::string::npos;) {
    result.append(aText, pos, found - pos);
    std::size_t end = found + kKey.size();
    for (int depth = 0; end < aText.size() && (depth > 0 || aText[end] != ';'); ++end) {
      if (aText[end] == '{' || aText[end] == '[') ++depth;
      if (aText[end] == '}' || aText[end] == ']') --depth;
    }
    pos = end;
  }
  return result + aText.substr(pos);
}

nlohmann::json WithoutReports(nlohmann::json aJson) {
  if (aJson.is_object()) {
    aJson.erase("FReportResult");
    for (auto& [key, value] : aJson.items()) value = WithoutReports(value);
  } else if (aJson.is_array()) {
    for (auto& value : aJson) value = WithoutReports(value);
  }
  return aJson;
}

/// The stored names of the class's rows, those of its bases' too.
std::set<std::string> StoredNames(const TListedClass& aClass) {
  const persistence::TRttiType* type = persistence::FindType(aClass.Name);
  std::set<std::string> names;
  if (!type) return names;
  for (const persistence::TRttiMember* m : type->GetFields()) names.insert(m->Name);
  return names;
}

/// aActual has every field of aExpected with the same value, but those of aSkipped.
void ExpectSameFields(TListedObject& aActual, TListedObject& aExpected, const TListedClass& aClass,
                      const std::function<bool(const std::string&)>& aSkipped) {
  const TFields actual = ListedFieldValues(aActual);
  const TFields expected = ListedFieldValues(aExpected);
  ASSERT_EQ(actual.size(), expected.size()) << aClass.Name;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i].first, expected[i].first) << aClass.Name;
    if (aSkipped(actual[i].first)) continue;
    EXPECT_EQ(WithoutReports(actual[i].second), WithoutReports(expected[i].second))
        << aClass.Name << ": field " << actual[i].first;
  }
}

std::vector<const TListedClass*> Creatable() {
  std::vector<const TListedClass*> classes;
  for (const TListedClass& c : ListedClasses())
    if (c.Create) classes.push_back(&c);
  return classes;
}

// A group whose header the test no longer sees, or whose description no longer registers,
// would leave the tests below without its classes.
TEST(CalcFields, TheRegistryHoldsTheClassesOfEveryGroup) {
  std::set<std::string> names;
  for (const TListedClass& c : ListedClasses()) names.insert(c.Name);
  const std::pair<const char*, const char*> groups[] = {
      {"anchors", "CalcDuebel.TCalcAnchorEN_Concrete"},
      {"ACI 318 anchors", "CalcDuebelACI318.TCalcDuebelACI318_Adhesive"},
      {"force anchors", "CalcDuebelForces.TCalcDuebelForces"},
      {"parameters", "CalcParameter.TCalcParameterGeometry"},
      {"TR 029 parameters", "CalcParameterTR029.TCalcParameterTR029"},
      {"ACI 318 parameters", "CalcParameterACI318.TCalcParameterACI318_11"},
      {"force parameters", "CalcParameterForces.TCalcParameterForces"},
      {"concrete parameters", "CalcParameterBetonEC.TCalcParameterBetonEC"},
      {"force sets", "CalcSchnittkraft.TSchnittkraefte"},
      {"results", "CalcResult.TDuebelResult"},
      {"result records", "CalcResult.TDynamicLoadDirection"},
      {"plausibility", "CalcPlausibility.TDuebelPlausibilityItem"},
      {"plausibility values", "CalcPlausibility.TPlausibilityValue"},
      {"report lines", "ProofReportResult.TProofReportLine"},
  };
  for (const auto& [group, name] : groups) EXPECT_TRUE(names.contains(name)) << group << ": " << name;
}

TEST(CalcFields, EveryListedFieldCanBeGivenAValueOfItsOwn) {
  for (const TListedClass* c : Creatable()) {
    const auto object = c->Create();
    const TFields initial = ListedFieldValues(*object);
    SetListedDistinct(*object, 10);
    const TFields set = ListedFieldValues(*object);
    ASSERT_EQ(set.size(), initial.size()) << c->Name;
    for (std::size_t i = 0; i < set.size(); ++i)
      EXPECT_NE(set[i].second, initial[i].second) << c->Name << ": field " << set[i].first;
  }
}

TEST(CalcFields, AssignCopiesEveryListedField) {
  int seed = 0;
  for (const TListedClass* c : Creatable()) {
    const auto source = c->Create();
    if (!source->CanCopy()) continue;
    SetListedDistinct(*source, seed += 50);
    // The rows the class copies by a rule of its own have their own tests (result_test.cpp).
    const std::vector<std::string> own = source->CopiedByClass();
    const auto ownCopy = [&own](const std::string& aName) { return std::find(own.begin(), own.end(), aName) != own.end(); };
    // Into a target with values of its own (a list the copy adds to shows) and into a new one:
    // a field the copy skips keeps its initial value there, which the source's differs from,
    // where a flag or an enumeration set in both target and source would be alike.
    for (const bool ownValues : {true, false}) {
      SCOPED_TRACE(ownValues ? "into a target with values of its own" : "into a new target");
      const auto target = c->Create();
      if (ownValues) SetListedDistinct(*target, seed + 25);
      target->CopyFrom(*source);
      ExpectSameFields(*target, *source, *c, ownCopy);
      if (c->Record) continue;
      nlohmann::json copied = WithoutReports(nlohmann::json::parse(target->Save()));
      nlohmann::json original = WithoutReports(nlohmann::json::parse(source->Save()));
      for (const std::string& name : own) {
        copied.erase(name);
        original.erase(name);
      }
      EXPECT_EQ(copied, original) << c->Name;
    }
  }
}

TEST(CalcFields, EveryListedFieldReadsBackFromTheStoredText) {
  int seed = 0;
  for (const TListedClass* c : Creatable()) {
    if (c->Record) continue;
    const auto written = c->Create();
    SetListedDistinct(*written, seed += 50);
    const std::string text = written->Save();
    // The shared references are never stored.
    const std::set<std::string> stored = StoredNames(*c);
    const std::vector<std::string> own = written->CopiedByClass();
    // The reader starts from other values everywhere, which the text must all replace, and from
    // a new object, whose flags differ from the written ones. There the rows the class keeps by
    // its own rule are left to their own tests: a job-site evaluation, for one, is read only
    // into an existing one (result_test.cpp).
    for (const bool ownValues : {true, false}) {
      SCOPED_TRACE(ownValues ? "into an object with values of its own" : "into a new object");
      const auto reread = c->Create();
      if (ownValues) SetListedDistinct(*reread, seed + 25);
      reread->Load(text);
      const auto skipped = [&](const std::string& aName) {
        return !stored.contains(aName) || (!ownValues && std::find(own.begin(), own.end(), aName) != own.end());
      };
      ExpectSameFields(*reread, *written, *c, skipped);
      nlohmann::json readBack = WithoutReports(nlohmann::json::parse(reread->Save()));
      nlohmann::json original = WithoutReports(nlohmann::json::parse(text));
      if (!ownValues)
        for (const std::string& name : own) {
          readBack.erase(name);
          original.erase(name);
        }
      EXPECT_EQ(readBack, original) << c->Name;
    }
  }
}

// --- the keys of the stored texts ---

const std::filesystem::path kSource = SUITE_SOURCE_DIR;

nlohmann::json ReadJson(const std::filesystem::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

/// Collects the keys of every object of the text by the class it is stored for: the "@Type" of a
/// list item, else the class of the field that holds it (its element type for an array field),
/// else aClass for the root.
void CollectKeys(const nlohmann::json& aJson, const persistence::TRttiType* aClass,
                 std::map<std::string, std::set<std::string>>& aKeys) {
  if (aJson.is_array()) {
    for (const auto& item : aJson) CollectKeys(item, nullptr, aKeys);
    return;
  }
  if (!aJson.is_object()) return;
  if (aJson.contains("@Type") && aJson["@Type"].is_string()) aClass = persistence::FindType(aJson["@Type"].get<std::string>());
  for (const auto& [key, value] : aJson.items()) {
    if (key.starts_with("@")) {
      CollectKeys(value, nullptr, aKeys);
      continue;
    }
    const persistence::TRttiType* fieldClass = nullptr;
    bool elements = false;  // an array of records or objects, each of the field's element type
    if (aClass) {
      aKeys[aClass->QualifiedName()].insert(key);
      if (const persistence::TRttiMember* m = aClass->FindField(key); m && m->Type()) {
        fieldClass = m->Type();
        elements = fieldClass->Kind == persistence::TTypeKind::tkDynArray && value.is_array();
        if (elements) fieldClass = fieldClass->ElementType();
        if (fieldClass && !fieldClass->IsClass() && fieldClass->Kind != persistence::TTypeKind::tkRecord) fieldClass = nullptr;
      }
    }
    if (elements) {
      for (const auto& item : value) CollectKeys(item, fieldClass, aKeys);
      continue;
    }
    CollectKeys(value, fieldClass, aKeys);
  }
}

TEST(CalcFields, EveryKeyOfTheStoredTextsIsARowOfItsClass) {
  // The class of each golden's root; the lists' items name theirs.
  const std::map<std::string, std::string> roots = {
      {"anchor_aci318_adhesive.json", "CalcDuebelACI318.TCalcDuebelACI318_Adhesive"},
      {"anchor_aci318_mechanic.json", "CalcDuebelACI318.TCalcDuebelACI318_Mechanic"},
      {"anchor_en_concrete.json", "CalcDuebel.TCalcAnchorEN_Concrete"},
      {"anchor_en_concrete_default.json", "CalcDuebel.TCalcAnchorEN_Concrete"},
      {"anchor_forces_default.json", "CalcDuebelForces.TCalcDuebelForces"},
      {"converter_aci318_imperial.json", "CalcParameterACI318.TCalcParameterACI318_11"},
      {"converter_tr029_metric.json", "CalcParameterTR029.TCalcParameterTR029"},
      {"parameter_aci318.json", "CalcParameterACI318.TCalcParameterACI318_11"},
      {"parameter_forces.json", "CalcParameterForces.TCalcParameterForces"},
      {"parameter_tr029.json", "CalcParameterTR029.TCalcParameterTR029"},
      {"parameter_tr029_default.json", "CalcParameterTR029.TCalcParameterTR029"},
      {"result_full.json", "CalcResult.TDuebelResult"},
      {"result_new.json", "CalcResult.TDuebelResult"},
  };
  std::map<std::string, std::set<std::string>> keys;
  int texts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSource / "calc/tests/golden")) {
    if (entry.path().extension() != ".json") continue;
    const auto root = roots.find(entry.path().filename().string());
    CollectKeys(ReadJson(entry.path()), root == roots.end() ? nullptr : persistence::FindType(root->second), keys);
    ++texts;
  }
  // A design case keeps the whole result of each candidate.
  for (const auto& entry : std::filesystem::directory_iterator(kSource / "anchor/data/tests/golden/design")) {
    const nlohmann::json golden = ReadJson(entry.path());
    for (const auto& candidate : golden.value("Candidates", nlohmann::json::array()))
      if (candidate.contains("Result")) CollectKeys(candidate["Result"], persistence::FindType("CalcResult.TDuebelResult"), keys);
    CollectKeys(golden, nullptr, keys);
    ++texts;
  }
  ASSERT_GT(texts, 0);

  int checked = 0;
  for (const TListedClass& c : ListedClasses()) {
    const auto found = keys.find(c.Name);
    if (found == keys.end()) continue;
    std::set<std::string> rows;
    if (c.Create) {
      const auto object = c.Create();
      object->Visit([&rows](std::string_view aName, core::fields::TFieldRef) { rows.insert(std::string(aName)); });
    }
    for (const std::string& key : found->second) EXPECT_TRUE(rows.contains(key)) << c.Name << ": stored key " << key;
    ++checked;
  }
  EXPECT_GT(checked, 0);

  // The verifications that the results hold, through the visit of their classes' lists (the
  // classes of the verification tests' own unit describe their fields by hand).
  const persistence::TRttiType* nachweis = persistence::TypeOf<TCustomNachweis>();
  int nachweise = 0;
  for (const auto& [name, stored] : keys) {
    if (name.starts_with("TestNachweise.")) continue;
    const persistence::TRttiType* type = persistence::FindType(name);
    if (!type || !type->IsClass() || !type->CreateRaw || !type->InheritsFrom(nachweis)) continue;
    const std::unique_ptr<TCustomNachweis> object(
        static_cast<TCustomNachweis*>(persistence::Upcast(type->CreateRaw(), type, nachweis)));
    std::set<std::string> rows;
    VisitNachweisFields(*object, [&rows](std::string_view aName, core::fields::TFieldRef) { rows.emplace(aName); });
    for (const std::string& key : stored) EXPECT_TRUE(rows.contains(key)) << name << ": stored key " << key;
    ++nachweise;
  }
  EXPECT_GT(nachweise, 0);
}

}  // namespace
}  // namespace calc
