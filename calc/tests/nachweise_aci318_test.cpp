// The ACI 318 verification classes: kinds, types and short names by class, the result JSON
// identity of every class, and Assign as a deep copy of every field.

#include "calc/nachweise_aci318.h"

#include "persistence/backend/persist_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace calc {
namespace {

using json = nlohmann::json;

// Ties one class to the values its freshly created object must carry. Class points at the class
// info that StaticClass() returns, so identity can be compared by address. Kind is a plain int
// compared after a static_cast, so an enumerator inserted or moved in TNachweisKind shows up as a
// shifted number. Seismic decides the expected load type: true means ltSeismic, false ltNormal.
struct ClassRow {
  const TNachweisClassInfo* Class;
  int Kind;  // ordinal of TNachweisKind
  bool Seismic;
  TNachweisType Type;
  const char* ShortName;
};

constexpr auto T_ = TNachweisType::nwtTension;
constexpr auto S_ = TNachweisType::nwtShear;
constexpr auto I_ = TNachweisType::nwtInteraktion;

// A macro because the first argument is a type name that has to be spelled into
// &Class::StaticClass(). Taking the address requires that StaticClass() returns a reference to an
// object that outlives the table.
#define ROW(Class, Kind, Seismic, Type, Short) ClassRow{&Class::StaticClass(), Kind, Seismic, Type, Short}

// Every class the steps create, with the kind ordinal and short name it must carry.
const std::vector<ClassRow>& ConcreteClasses() {
  // Built on the first call and then shared by the tests, which walk it by position. The order
  // matters: the round-trip test reads positions 6 and 42 directly, so a row inserted above them
  // means moving those indices too. Kind is not a unique key, since the _Li_ edge classes carry
  // the kind of their plain counterparts, for example 313 for TConcreteEdgeFailure_ACI318_11 and
  // its _Li_ variant.
  static const std::vector<ClassRow> rows = {
      ROW(TSteelFailureTension_ACI318_08, 257, false, T_, "β_N,s"),
      ROW(TSteelFailureTension_ACI318_11, 258, false, T_, "β_N,s"),
      ROW(TSteelFailureTension_ACI318_14, 259, false, T_, "β_N,s"),
      ROW(TSteelFailureSeismicTension_ACI318_08, 261, true, T_, "β_N,s"),
      ROW(TSteelFailureSeismicTension_ACI318_11, 262, true, T_, "β_N,s"),
      ROW(TSteelFailureSeismicTension_ACI318_14, 263, true, T_, "β_N,s"),
      ROW(TSteelFailureLeverArmShear_ACI318_11, 265, false, S_, "β_V,s"),
      ROW(TSteelFailureLeverArmShear_ACI318_14, 266, false, S_, "β_V,s"),
      ROW(TConcreteBreakoutTension_ACI318_08, 268, false, T_, "β_N,c"),
      ROW(TConcreteBreakoutTension_ACI318_11, 269, false, T_, "β_N,c"),
      ROW(TConcreteBreakoutTension_ACI318_14, 270, false, T_, "β_N,c"),
      ROW(TConcreteBreakoutSeismicTension_ACI318_08, 272, true, T_, "β_N,c"),
      ROW(TConcreteBreakoutSeismicTension_ACI318_11, 273, true, T_, "β_N,c"),
      ROW(TConcreteBreakoutSeismicTension_ACI318_14, 274, true, T_, "β_N,c"),
      ROW(TPulloutFailureTension_ACI318_08, 276, false, T_, "β_N,p"),
      ROW(TPulloutFailureTension_ACI318_11, 277, false, T_, "β_N,p"),
      ROW(TPulloutFailureTension_ACI318_14, 278, false, T_, "β_N,p"),
      ROW(TPulloutFailure_Seismic_ACI318_08, 280, true, T_, "β_N,p"),
      ROW(TPulloutFailure_Seismic_ACI318_11, 281, true, T_, "β_N,p"),
      ROW(TPulloutFailure_Seismic_ACI318_14, 282, true, T_, "β_N,p"),
      ROW(TBondStrengthFailure_ACI318_08, 284, false, T_, "β_N,b"),
      ROW(TBondStrengthFailure_ACI318_11, 285, false, T_, "β_N,b"),
      ROW(TBondStrengthFailure_ACI318_14, 286, false, T_, "β_N,b"),
      ROW(TBondStrengthFailure_Seismic_ACI318_08, 288, true, T_, "β_N,b"),
      ROW(TBondStrengthFailure_Seismic_ACI318_11, 289, true, T_, "β_N,b"),
      ROW(TBondStrengthFailure_Seismic_ACI318_14, 290, true, T_, "β_N,b"),
      ROW(TBondStrengthSustainedFailure_ACI318_08, 292, false, T_, "β_N,ba"),
      ROW(TBondStrengthSustainedFailure_ACI318_11, 293, false, T_, "β_N,ba"),
      ROW(TBondStrengthSustainedFailure_ACI318_14, 294, false, T_, "β_N,ba"),
      ROW(TBondStrengthSustainedFailure_Seismic_ACI318_08, 296, true, T_, "β_N,ba"),
      ROW(TBondStrengthSustainedFailure_Seismic_ACI318_11, 297, true, T_, "β_N,ba"),
      ROW(TBondStrengthSustainedFailure_Seismic_ACI318_14, 298, true, T_, "β_N,ba"),
      ROW(TSteelFailureShear_ACI318_08, 300, false, S_, "β_V,s"),
      ROW(TSteelFailureShear_ACI318_11, 301, false, S_, "β_V,s"),
      ROW(TSteelFailureShear_ACI318_14, 302, false, S_, "β_V,s"),
      ROW(TSteelFailure_Mechanic_SeismicShear_ACI318_08, 304, true, S_, "β_V,s"),
      ROW(TSteelFailure_Mechanic_SeismicShear_ACI318_11, 305, true, S_, "β_V,s"),
      ROW(TSteelFailure_Mechanic_SeismicShear_ACI318_14, 306, true, S_, "β_V,s"),
      ROW(TSteelFailure_Adhesive_SeismicShear_ACI318_08, 308, true, S_, "β_V,s"),
      ROW(TSteelFailure_Adhesive_SeismicShear_ACI318_11, 309, true, S_, "β_V,s"),
      ROW(TSteelFailure_Adhesive_SeismicShear_ACI318_14, 310, true, S_, "β_V,s"),
      ROW(TConcreteEdgeFailure_ACI318_08, 312, false, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_ACI318_11, 313, false, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Li_ACI318_11, 313, false, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_ACI318_14, 314, false, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Li_ACI318_14, 314, false, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Seismic_ACI318_08, 316, true, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Seismic_ACI318_11, 317, true, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Li_Seismic_ACI318_11, 317, true, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Seismic_ACI318_14, 318, true, S_, "β_V,c"),
      ROW(TConcreteEdgeFailure_Li_Seismic_ACI318_14, 318, true, S_, "β_V,c"),
      ROW(TPryoutFailure_Group_Mechanical_ACI318_08, 320, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Mechanical_ACI318_11, 321, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Mechanical_ACI318_14, 322, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Mechanical_Seismic_ACI318_08, 324, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Mechanical_Seismic_ACI318_11, 325, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Mechanical_Seismic_ACI318_14, 326, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Adhesive_ACI318_08, 328, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Adhesive_ACI318_11, 329, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Adhesive_ACI318_14, 330, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Adhesive_Seismic_ACI318_08, 332, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Adhesive_Seismic_ACI318_11, 333, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Group_Adhesive_Seismic_ACI318_14, 334, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Mechanical_ACI318_08, 336, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Mechanical_ACI318_11, 337, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Mechanical_ACI318_14, 338, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_08, 340, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_11, 341, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_14, 342, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Adhesive_ACI318_08, 344, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Adhesive_ACI318_11, 345, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Adhesive_ACI318_14, 346, false, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08, 348, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11, 349, true, S_, "β_V,cp"),
      ROW(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_14, 350, true, S_, "β_V,cp"),
      ROW(TInteraktionACI318, 352, false, I_, "β_NV"),
      ROW(TInteraktionSeismicACI318, 354, true, I_, "β_NV"),
  };
  return rows;
}

TEST(NachweiseACI318, KindTypeLoadTypeAndShortNameByClass) {
  for (const ClassRow& row : ConcreteClasses()) {
    SCOPED_TRACE(std::string(row.Class->ClassName));
    ASSERT_NE(row.Class->Create, nullptr);
    const auto n = row.Class->Create();
    // The object's own class info must be the very instance in the table, so the address is
    // compared and not the name.
    EXPECT_EQ(&n->ClassType(), row.Class);
    EXPECT_EQ(row.Class->UnitName, "CalcNachweiseACI318");
    EXPECT_EQ(static_cast<int>(n->FNachweisKind), row.Kind);
    EXPECT_EQ(n->FNachweisType, row.Type);
    EXPECT_EQ(n->FLoadType, row.Seismic ? model::TLoadType::ltSeismic : model::TLoadType::ltNormal);
    EXPECT_EQ(n->FFailureKind, TFailureKind::fkNone);
    EXPECT_EQ(n->ShortName(), row.ShortName);
    // Report lines of these editions are built elsewhere; here the base gives an empty list.
    n->UpdateReport(TReportFormat::rfDefault);
    ASSERT_NE(n->ReportResult(), nullptr);
  }
  // The persisted misspellings and the constructor settings.
  EXPECT_EQ(TCustomBonsdStrengthSustained_ACI318::StaticClass().QualifiedName(),
            "CalcNachweiseACI318.TCustomBonsdStrengthSustained_ACI318");
  // QualifiedName() joins the unit name and the class name with a dot. The round-trip test finds
  // the same text in @Type of the JSON, so a corrected spelling in the code changes an identifier
  // and not just a label.
  EXPECT_EQ(TCustomPryoutFailure_Anchor_Adehsive_ACI318::StaticClass().QualifiedName(),
            "CalcNachweiseACI318.TCustomPryoutFailure_Anchor_Adehsive_ACI318");
  EXPECT_EQ(TSteelFailureTension_ACI318::StaticClass().QualifiedName(), kSteelFailureTension_ACI318Name);
  // Reads the defaults from temporary objects. The _11 tension class starts with Section_5_3 and
  // the _11 shear class with Section_9_2, so the default load factor depends on the class and
  // cannot become one value in a shared base.
  EXPECT_EQ(TSteelFailureTension_ACI318_11().FLoadFactor, TAmerica_LoadFactors::lfACI318_Section_5_3);
  EXPECT_EQ(TSteelFailureShear_ACI318_11().FLoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2);
  EXPECT_EQ(TPulloutFailureTension_ACI318_14().FPsiCp, 1.0);
  EXPECT_EQ(TPryoutFailure_Anchor_Adhesive_ACI318_11().Fkappa, 1.0);
  EXPECT_EQ(TPryoutFailure_Group_Adhesive_ACI318_08().FKappa, 1.0);
  // IsClass also accepts a base class: the _Li_ variant counts as its plain _14 edge class.
  EXPECT_TRUE(TConcreteEdgeFailure_Li_ACI318_14().IsClass(TConcreteEdgeFailure_ACI318_14::StaticClass()));
}

// Every field of the object's JSON that holds a plain value gets a value of its own (numbers
// distinct per field, small enough for Byte fields), so a field that is not read or written
// under its name shows in the comparison.
void GiveEveryFieldAValue(json& aItem, int aSeed) {
  // Counts through the keys in the order items() yields them, which for nlohmann::json is sorted
  // by key. The values therefore depend on the set of keys but stay the same from run to run.
  // aItem is changed in place.
  int k = aSeed;
  for (auto& [key, value] : aItem.items()) {
    // Advances before the skip below, so keys that are left alone use up a number too and no two
    // keys of one object share one.
    ++k;
    if (key == "FNachweisKind" || key == "FNachweisType" || key == "FLoadType") continue;
    // The integer fields get k % 200 + 1, which stays within 1 to 200 and so fits a Byte without
    // being 0: k = 350 gives 151. Other numbers get k + 0.25, which a double holds exactly, so
    // 350.25 survives the trip through text unchanged. Booleans are inverted rather than set to
    // true, so they differ from the default either way.
    if (value.is_number_float() || value.is_number_integer() || value.is_number_unsigned())
      value = (key == "FEdgeIndex" || key == "Fn" || key == "fn") ? json(k % 200 + 1) : json(k + 0.25);
    else if (value.is_boolean())
      value = !value.get<bool>();
    else if (value.is_string() && key == "FMassgebendeDuebel")
      value = "1, " + std::to_string(k);
    else if (key == "FLoadFactor")
      value = "lfACI318_Appendix_C";
  }
}

std::string Save(const TNachweisList& aList) { return persistence::TPersist_Json_Jdo().Object_SaveToJsonString(aList); }

TEST(NachweiseACI318, EveryClassRoundTripsThroughTheResultJsonWithEveryField) {
  TNachweisList list;
  // The list takes over the created object, and position i in the list stays equal to row i in the
  // table. The loops below rely on that pairing.
  for (const ClassRow& row : ConcreteClasses()) list.Add(row.Class->Create());
  json doc = json::parse(Save(list));
  // Has to hold before the indexing below, because operator[] on a non-const JSON array fills a
  // missing position with null instead of failing.
  ASSERT_EQ(doc["@Items"].size(), ConcreteClasses().size());
  int seed = 0;
  for (std::size_t i = 0; i < ConcreteClasses().size(); ++i) {
    json& item = doc["@Items"][i];
    EXPECT_EQ(item["@Type"], ConcreteClasses()[i].Class->QualifiedName());
    // The seed grows by 100 per object, so the first object counts from 101 and the second from
    // 201. A fractional value that lands in the wrong object is noticed as long as a class has
    // fewer than 100 fields.
    GiveEveryFieldAValue(item, seed += 100);
  }
  // A few names that must stay as stored.
  const auto itemOf = [&doc](const TNachweisClassInfo& aClass) -> const json& {
    // Returns a reference into doc, so doc must not be changed while a result such as lever is in
    // use.
    for (const json& item : doc["@Items"])
      if (item["@Type"] == aClass.QualifiedName()) return item;
    throw std::runtime_error("missing " + aClass.QualifiedName());
  };
  const json& lever = itemOf(TSteelFailureLeverArmShear_ACI318_11::StaticClass());
  for (const char* name : {"FMs0", "FPhi_Tension", "FAlphaM", "FCapacityTension", "FN_ua", "FV_ua", "FLoadFactor"})
    EXPECT_TRUE(lever.contains(name)) << name;
  // Fh_ef_, Fh_ef_Na and Fh_efNA are three separate stored names; making them uniform would change
  // the keys of the JSON.
  EXPECT_TRUE(itemOf(TConcreteBreakoutTension_ACI318_08::StaticClass()).contains("Fh_ef_"));
  EXPECT_TRUE(itemOf(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08::StaticClass()).contains("Fh_ef_Na"));
  EXPECT_TRUE(itemOf(TPryoutFailure_Group_Adhesive_ACI318_14::StaticClass()).contains("Fh_efNA"));
  EXPECT_TRUE(itemOf(TConcreteEdgeFailure_Seismic_ACI318_14::StaticClass()).contains("FVollTragendeDuebelIndizes"));

  TNachweisList reread;
  ASSERT_TRUE(persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(doc.dump(), reread));
  ASSERT_EQ(reread.Count(), list.Count());
  for (std::size_t i = 0; i < ConcreteClasses().size(); ++i)
    EXPECT_EQ(&reread[static_cast<int>(i)]->ClassType(), ConcreteClasses()[i].Class) << ConcreteClasses()[i].Class->ClassName;
  // Comparing parsed documents ignores spacing and key order. A field that is written but not read
  // comes back with its default, which differs from the value given to it above.
  EXPECT_EQ(json::parse(Save(reread)), doc);
  // The values did arrive in the objects, not only in the text.
  const auto* lever2 = NachweisAs<TSteelFailureLeverArmShear_ACI318>(*reread[6]);
  // Position 6 holds TSteelFailureLeverArmShear_ACI318_11, the seventh row of the table.
  ASSERT_NE(lever2, nullptr);
  EXPECT_NE(lever2->FMs0, 0.0);
  EXPECT_EQ(lever2->FLoadFactor, TAmerica_LoadFactors::lfACI318_Appendix_C);
  const auto* edge = NachweisAs<TCustomConcreteEdgeFailure_ACI318_11_14>(*reread[42]);
  // Position 42 holds TConcreteEdgeFailure_ACI318_11, seen here through a base class.
  ASSERT_NE(edge, nullptr);
  EXPECT_NE(edge->Fk2, 0.0);
  EXPECT_NE(edge->fn, 0);
  EXPECT_NE(edge->FEdgeIndex, 0);

  // Assign copies every field of every level: a fresh object of the class given each read
  // object writes the same JSON.
  TNachweisList copies;
  // Add hands back the stored object, so Assign fills the one the list owns. Creating it from
  // ClassType() gives source and target the same class, so no level is left out for lack of a
  // counterpart.
  for (const TCustomNachweis* n : reread) copies.Add(n->ClassType().Create())->Assign(*n);
  EXPECT_EQ(json::parse(Save(copies)), doc);
}

TEST(NachweiseACI318, EdgeCopyOwnsItsIndexLists) {
  TConcreteEdgeFailure_Li_Seismic_ACI318_11 source;
  for (int i : {1, 2, 4}) source.FMassgebendeDuebelIndizes->Add(i);
  source.FVollTragendeDuebelIndizes->Add(3);
  source.Fk2 = 3.7;
  source.FeV = 12.5;
  TConcreteEdgeFailure_Li_Seismic_ACI318_11 copy;
  // Remembered before Assign to show below that the list object itself is kept and only its
  // entries are replaced. Had Assign taken over the source's pointer, adding 7 to the copy would
  // change the source too.
  TIndexList* own = copy.FMassgebendeDuebelIndizes.get();
  copy.Assign(source);
  EXPECT_EQ(copy.FMassgebendeDuebelIndizes.get(), own);
  EXPECT_EQ(copy.MassgebendeDuebel(), "1, 2, 4");
  EXPECT_EQ(copy.VollTragendeDuebel(), "3");
  EXPECT_EQ(copy.Fk2, 3.7);
  EXPECT_EQ(copy.FeV, 12.5);
  copy.FMassgebendeDuebelIndizes->Add(7);
  EXPECT_EQ(source.MassgebendeDuebel(), "1, 2, 4");

  // The index lists travel in the result JSON too.
  TNachweisList list;
  list.Add(std::make_unique<TConcreteEdgeFailure_Li_Seismic_ACI318_11>())->Assign(source);
  TNachweisList reread;
  ASSERT_TRUE(persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(Save(list), reread));
  const auto* edge = NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*reread[0]);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->MassgebendeDuebel(), "1, 2, 4");
  EXPECT_EQ(edge->VollTragendeDuebel(), "3");
}

TEST(NachweiseACI318, AssignFromAnotherClassCopiesOnlyTheCommonLevels) {
  TBondStrengthFailure_Seismic_ACI318_11 seismic;
  seismic.FEta = 40.0;
  seismic.FN_ba = 12.0;
  seismic.Fphi_seismic = 0.75;
  TBondStrengthFailure_ACI318_11 plain;
  plain.Assign(seismic);
  EXPECT_EQ(plain.FEta, 40.0);
  EXPECT_EQ(plain.FN_ba, 12.0);  // the common 2011/2014 bond level is copied
  TPulloutFailureTension_ACI318_11 pullout;
  pullout.FN_p = 5.0;
  pullout.Assign(seismic);  // no common level below the tension base
  // FN_p belongs to the pull-out level, which the bond class does not have, so it must keep 5.0
  // and not be reset. FEta sits in the shared base and takes 40.0.
  EXPECT_EQ(pullout.FN_p, 5.0);
  EXPECT_EQ(pullout.FEta, 40.0);
}

}  // namespace
}  // namespace calc
