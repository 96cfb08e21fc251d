// The product records whose fields come from a field list (model/records/record_fields.h),
// driven by the lists themselves. Every class with a list, and every class derived from one,
// stands in kRecordClasses; a test reads the model's headers and finds there every class whose
// members come from a list and every class derived from one, so that a new one cannot be left
// out. For each concrete class, every row of its own list and of its bases' lists is given a
// value other than its initial one, whatever the row's kind, then Assign must give every row
// that the list's copy takes (all but the X_BY_CLASS rows) to a target that held other values.
// A row the copy leaves out shows here as the row that differs.

#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/ankerstange.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_en1992_4_adhesive.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"
#include "model/anchors/duebel_sa_ts_101_chem.h"
#include "model/anchors/duebel_sa_ts_101_mech.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/familie.h"
#include "model/anchors/seismic_beton_ec.h"
#include "model/anchors/seismic_records.h"
#include "model/anchors/temperaturbereich_sats.h"
#include "model/records/base_material.h"
#include "model/records/product_records.h"
#include "model/records/record_fields.h"
#include "model/records/temperaturbereich.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace model {

// The anchors the references to abstract anchor classes refer to (a partner, the data set an
// anchor was made from): of concrete classes. Found by argument-dependent lookup before the
// template for concrete records (model/records/record_fields.h).
void SetDistinct(TCustomDuebelEU*& aField, int) {
  static std::deque<TDuebel_TR029> anchors;
  aField = &anchors.emplace_back();
}
void SetDistinct(TCustomDuebel_ACI318*& aField, int) {
  static std::deque<TDuebel_ACI318_Mechanical> anchors;
  aField = &anchors.emplace_back();
}

namespace {

using core::fields::TRowKind;

template <class T>
struct TRecordClass {
  using Type = T;
  const char* Name;
};
#define RECORD_CLASS(T) TRecordClass<T>{#T}

// Every class with a field list and every class derived from one (RecordFields.
// TheClassListHoldsEveryListedClassAndItsHeirs keeps it so).
const auto kRecordClasses = std::make_tuple(
    RECORD_CLASS(TDBProfil), RECORD_CLASS(TDBBaseMaterial), RECORD_CLASS(TAnkerstange),
    RECORD_CLASS(TBohrverfahren_Reinigungstyp),
    // temperature ranges
    RECORD_CLASS(TCustomTemperaturbereich), RECORD_CLASS(TTemperaturbereichTR029), RECORD_CLASS(TTemperaturbereichTR029Seismic),
    RECORD_CLASS(TTemperaturbereichACI318), RECORD_CLASS(TTemperaturbereichEN1992_4Mechanical),
    RECORD_CLASS(TTemperaturbereichEN1992_4Adhesive), RECORD_CLASS(TTemperaturbereichEN1992_4AdhesiveSeismic),
    RECORD_CLASS(TTemperaturbereichSATS_Mech), RECORD_CLASS(TTemperaturbereichSATS_Chem),
    // seismic, fatigue and fire data
    RECORD_CLASS(TSeismicBetonEC), RECORD_CLASS(TSeismicTR029), RECORD_CLASS(TSeismicEN1992_4Adhesive),
    RECORD_CLASS(TSeismicEN1992_4Mechanical), RECORD_CLASS(TDynamicEN1992_4Mechanical),
    RECORD_CLASS(TBrandbeanspruchungEC),
    // the data sets of the ACI 318 anchors
    RECORD_CLASS(TCustomAnchorData_ACI318), RECORD_CLASS(TAnchorData_ACI318_Adhesive),
    RECORD_CLASS(TAnchorData_ACI318_Mechanical),
    // anchors
    RECORD_CLASS(TCustomDuebel), RECORD_CLASS(TCustomDuebelEU), RECORD_CLASS(TCustomDuebelSimpleConcreteEC),
    RECORD_CLASS(TCustomDuebelBetonEC), RECORD_CLASS(TDuebel_TR029), RECORD_CLASS(TCustomDuebelEN1992_4),
    RECORD_CLASS(TDuebel_EN1992_4Mechanical), RECORD_CLASS(TDuebel_EN1992_4Adhesive),
    RECORD_CLASS(TCustomDuebel_SA_TS_101), RECORD_CLASS(TDuebel_SA_TS_101_Chem), RECORD_CLASS(TDuebel_SA_TS_101_Mech),
    RECORD_CLASS(TCustomDuebelAmerica), RECORD_CLASS(TCustomDuebel_ACI318), RECORD_CLASS(TDuebel_ACI318_Mechanical),
    RECORD_CLASS(TDuebel_ACI318_Adhesive));

/// Calls aCall with each entry of kRecordClasses.
template <class Call>
void ForEachRecordClass(Call&& aCall) {
  std::apply([&](const auto&... aClass) { (aCall(aClass), ...); }, kRecordClasses);
}

struct TProbe {
  template <class... A>
  void operator()(A&&...) const {}
};

/// L names a field list of its own (MODEL_FIELD_MEMBERS), rather than inheriting its base's visit.
template <class L>
constexpr bool kHasOwnList = std::is_same_v<decltype(&L::template VisitListedFields<TProbe>), void (L::*)(TProbe&&)>;

struct TRow {
  TRowKind Kind;
  std::string Name;
  std::string Text;
  bool operator==(const TRow&) const = default;
};
using TRows = std::vector<TRow>;

std::ostream& operator<<(std::ostream& aOut, const TRow& aRow) { return aOut << aRow.Name << "=" << aRow.Text; }

/// Calls aVisit(kind, name, field) for every row of the lists of aObject's class and its bases,
/// each list through its own class (a class may have a reader of its own of a base's row name).
template <class C, class Visit>
void VisitRows(C& aObject, Visit&& aVisit) {
  ForEachRecordClass([&](const auto& aClass) {
    using L = typename std::remove_cvref_t<decltype(aClass)>::Type;
    if constexpr (std::is_base_of_v<L, C> && kHasOwnList<L>) static_cast<L&>(aObject).L::VisitListedFields(aVisit);
  });
}

template <class C>
TRows Rows(C& aObject) {
  TRows rows;
  VisitRows(aObject, [&rows](TRowKind aKind, std::string_view aName, auto& aField) {
    using core::fields::FieldText;
    rows.push_back({aKind, std::string(aName), FieldText(aField)});
  });
  return rows;
}

template <class C>
void SetRows(C& aObject, int aSeed) {
  VisitRows(aObject, [&aSeed](TRowKind, std::string_view, auto& aField) {
    // Unqualified: the overloads of the field type's own namespace take part.
    using core::fields::SetDistinct;
    SetDistinct(aField, aSeed += 3);
  });
}

/// Every row of C's lists takes a value of its own, and Assign copies each that the list's copy
/// takes, into a target with values of its own (a list the copy adds to shows) and into a new
/// one (a field Assign skips keeps its initial value there, which the source's differs from,
/// where a flag or an enumeration set in both target and source would be alike).
template <class C>
void ExpectEveryRowCopied() {
  C source;
  const TRows initial = Rows(source);
  SetRows(source, 1);
  const TRows set = Rows(source);
  ASSERT_FALSE(set.empty());
  ASSERT_EQ(set.size(), initial.size());
  for (std::size_t i = 0; i < set.size(); ++i)
    EXPECT_NE(set[i].Text, initial[i].Text) << "takes no value of its own: " << set[i].Name;
  for (const bool ownValues : {true, false}) {
    SCOPED_TRACE(ownValues ? "into a target with values of its own" : "into a new target");
    C target;
    if (ownValues) SetRows(target, 40);
    target.Assign(source);
    const TRows copied = Rows(target);
    ASSERT_EQ(copied.size(), set.size());
    for (std::size_t i = 0; i < set.size(); ++i) {
      if (set[i].Kind == TRowKind::kByClass) continue;
      EXPECT_EQ(copied[i], set[i]) << "not copied";
    }
  }
}

TEST(RecordFields, AssignCopiesEveryListedRowOfEveryKind) {
  ForEachRecordClass([](const auto& aClass) {
    using C = typename std::remove_cvref_t<decltype(aClass)>::Type;
    if constexpr (!std::is_abstract_v<C>) {
      SCOPED_TRACE(aClass.Name);
      ExpectEveryRowCopied<C>();
    }
  });
}

// An abstract class's rows are walked through the concrete classes derived from it.
TEST(RecordFields, EveryListIsWalkedThroughAConcreteClass) {
  ForEachRecordClass([](const auto& aList) {
    using L = typename std::remove_cvref_t<decltype(aList)>::Type;
    if constexpr (kHasOwnList<L>) {
      int concrete = 0;
      ForEachRecordClass([&concrete](const auto& aClass) {
        using C = typename std::remove_cvref_t<decltype(aClass)>::Type;
        if constexpr (std::is_base_of_v<L, C> && !std::is_abstract_v<C>) ++concrete;
      });
      EXPECT_GT(concrete, 0) << aList.Name;
    }
  });
}

// The ranges of the SA TS 101 anchors take their values from the ranges of the European anchors
// they were converted from: the rows of the same names.
template <class Target, class Source>
void ExpectCopiedAcross() {
  Source source;
  SetRows(source, 1);
  std::map<std::string, std::string> sourceRows;
  for (const TRow& row : Rows(source)) sourceRows[row.Name] = row.Text;
  for (const bool ownValues : {true, false}) {
    SCOPED_TRACE(ownValues ? "into a target with values of its own" : "into a new target");
    Target target;
    if (ownValues) SetRows(target, 40);
    target.Assign(source);
    int common = 0;
    for (const TRow& row : Rows(target)) {
      const auto found = sourceRows.find(row.Name);
      if (found == sourceRows.end()) continue;
      EXPECT_EQ(row.Text, found->second) << "not copied: " << row.Name;
      ++common;
    }
    EXPECT_GT(common, 0);
  }
}

TEST(RecordFields, AssignFromAnotherClassCopiesTheRowsOfTheSameName) {
  {
    SCOPED_TRACE("SA TS 101 pull-out from EN 1992-4");
    ExpectCopiedAcross<TTemperaturbereichSATS_Mech, TTemperaturbereichEN1992_4Mechanical>();
  }
  {
    SCOPED_TRACE("SA TS 101 bond from EN 1992-4");
    ExpectCopiedAcross<TTemperaturbereichSATS_Chem, TTemperaturbereichEN1992_4Adhesive>();
  }
  {
    SCOPED_TRACE("SA TS 101 bond from TR 029");
    ExpectCopiedAcross<TTemperaturbereichSATS_Chem, TTemperaturbereichTR029>();
  }
}

// --- the classes of the model's headers ---

std::string ReadText(const std::filesystem::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RecordFields, TheClassListHoldsEveryListedClassAndItsHeirs) {
  // The class of each member list, and the bases of each class, as the headers declare them.
  const std::regex member(R"(MODEL_FIELD_MEMBERS\(\s*(\w+)\s*,)");
  const std::regex declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
  const std::regex base(R"(\bpublic\s+(\w+))");
  std::set<std::string> listed;
  std::map<std::string, std::set<std::string>> bases;
  int headers = 0;
  const std::filesystem::path root = std::filesystem::path(SUITE_SOURCE_DIR) / "model";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h") continue;
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    if (relative.starts_with("tests/") || relative == "records/record_fields.h") continue;
    const std::string text = ReadText(entry.path());
    ++headers;
    for (std::sregex_iterator m(text.begin(), text.end(), member), end; m != end; ++m) listed.insert((*m)[1]);
    for (std::sregex_iterator d(text.begin(), text.end(), declaration), end; d != end; ++d) {
      const std::string baseList = (*d)[2];
      for (std::sregex_iterator b(baseList.begin(), baseList.end(), base); b != end; ++b) bases[(*d)[1]].insert((*b)[1]);
    }
  }
  ASSERT_GT(headers, 0);
  ASSERT_FALSE(listed.empty());
  // The listed classes and, again and again, the classes derived from one of them.
  std::set<std::string> expected = listed;
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [name, ofClass] : bases)
      for (const std::string& b : ofClass)
        if (expected.contains(b) && expected.insert(name).second) grown = true;
  }
  std::set<std::string> walked;
  ForEachRecordClass([&walked](const auto& aClass) { walked.insert(aClass.Name); });
  for (const std::string& name : expected) EXPECT_TRUE(walked.contains(name)) << name << " has a field list or a base with one";
  for (const std::string& name : walked) EXPECT_TRUE(expected.contains(name)) << name << " has no field list, nor a base with one";
  // The classes the compiler sees with a list of their own are those the headers name.
  ForEachRecordClass([&listed](const auto& aClass) {
    using C = typename std::remove_cvref_t<decltype(aClass)>::Type;
    EXPECT_EQ(kHasOwnList<C>, listed.contains(aClass.Name)) << aClass.Name;
  });
}

}  // namespace
}  // namespace model
