// The product records whose fields come from a field list (model/records/record_fields.h),
// plain values as well as sets, referred records and shared lists, driven by that list: every
// listed field is given a value other than its initial one, then Assign must give every one of
// them to a target that held other values, from a source of the same class and from each class
// the record is derived from. A field the copy leaves out shows here as the field that differs.

#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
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
#include "model/records/record_fields.h"
#include "model/records/temperaturbereich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace model {

// The anchor a European anchor refers to (its partner, the data set it was made from) is of
// some concrete anchor class: a TR 029 anchor here. Found by argument-dependent lookup before
// the template for concrete records (model/records/record_fields.h).
void SetDistinct(TCustomDuebelEU*& aField, int) {
  static std::deque<TDuebel_TR029> anchors;
  aField = &anchors.emplace_back();
}

namespace {

using TFields = std::vector<std::pair<std::string, std::string>>;

// Unqualified calls, so that the overloads of the field type's own namespace take part.
#define RECORD_SET_DISTINCT(Prefix, Type, Name, ...) \
  {                                                  \
    using ::core::fields::SetDistinct;               \
    Type value = aRecord.Name();                     \
    SetDistinct(value, aSeed);                       \
    aSeed += 3;                                      \
    aRecord.Set##Name(value);                        \
  }
#define RECORD_FIELD_TEXT(Prefix, Type, Name, ...) \
  {                                                \
    using ::core::fields::FieldText;               \
    fields.emplace_back(SUITE_FIELD_NAME(Prefix, Name), FieldText(aRecord.Name())); \
  }

// The set and the read of the fields of LIST, through the record's class Base: a class may have
// a reader of its own of the same name as one of a base class's list.
#define RECORD_LIST_OF(Base, LIST)             \
  [](auto& aObject, int aSeed) {               \
    Base& aRecord = aObject;                   \
    RECORD_ROWS_(LIST, RECORD_SET_DISTINCT)    \
  },                                           \
      [](const auto& aObject) {                \
        const Base& aRecord = aObject;         \
        TFields fields;                        \
        RECORD_ROWS_(LIST, RECORD_FIELD_TEXT)  \
        return fields;                         \
      }
// The rows with reader and writer (X): the others are read through readers named apart.
#define RECORD_ROWS_(LIST, X) SUITE_FIELDS(LIST, X, SUITE_FIELD_SKIP, SUITE_FIELD_SKIP, SUITE_FIELD_SKIP)
// The same through the record's own class.
#define RECORD_LIST(LIST) RECORD_LIST_OF(auto, LIST)

template <class Target, class Source, class Set, class Read>
void ExpectCopied(Set aSet, Read aRead) {
  Source source;
  const TFields initial = aRead(source);
  aSet(source, 1);
  const TFields set = aRead(source);
  ASSERT_FALSE(set.empty());
  ASSERT_EQ(set.size(), initial.size());
  for (std::size_t i = 0; i < set.size(); ++i) EXPECT_NE(set[i].second, initial[i].second) << set[i].first;
  // Into a target with values of its own (a list the copy adds to shows) and into a new one:
  // a field Assign skips keeps its initial value there, which the source's differs from, where
  // a flag or an enumeration set in both targets and source would be alike.
  for (const bool ownValues : {true, false}) {
    Target target;
    if (ownValues) aSet(target, 40);
    target.Assign(source);
    EXPECT_EQ(aRead(target), set) << (ownValues ? "into a target with values of its own" : "into a new target");
  }
}

// The fields of every anchor's own list (model/anchors/custom_duebel.h) through a class that
// sees them, since most of its rows have no readers of their names; those the copy takes by its
// own rule are left out (their test: CustomDuebelEU.AssignIsAShallowCopy).
struct TListedDuebel : TDuebel_TR029 {
  void Visit(const core::fields::TFieldVisit& aVisit) {
    [[maybe_unused]] auto& aObject = *this;
    SUITE_FIELDS(TCUSTOMDUEBEL_FIELDS, SUITE_FIELD_VISIT)
  }
};

void SetListedDuebel(TListedDuebel& aObject, int aSeed) {
  aObject.Visit([&aSeed](std::string_view, core::fields::TFieldRef aRef) { aRef.Ops->SetDistinct(aRef.Field, aSeed += 3); });
}

TFields ReadListedDuebel(const TListedDuebel& aObject) {
  const std::vector<std::string> own{SUITE_FIELDS_BY_CLASS_NAMES(TCUSTOMDUEBEL_FIELDS)};
  TFields fields;
  const_cast<TListedDuebel&>(aObject).Visit([&](std::string_view aName, core::fields::TFieldRef aRef) {
    if (std::find(own.begin(), own.end(), aName) == own.end()) fields.emplace_back(std::string(aName), aRef.Ops->Text(aRef.Field));
  });
  return fields;
}

struct TCase {
  const char* Name;
  std::function<void()> Check;
};

const TCase kCases[] = {
    {"TR 029 bond", [] { ExpectCopied<TTemperaturbereichTR029, TTemperaturbereichTR029>(RECORD_LIST(MODEL_BOND_RANGE_FIELDS)); }},
    {"TR 029 seismic bond",
     [] {
       ExpectCopied<TTemperaturbereichTR029Seismic, TTemperaturbereichTR029Seismic>(
           RECORD_LIST(MODEL_SEISMIC_BOND_RANGE_FIELDS));
     }},
    {"EN 1992-4 pull-out",
     [] {
       ExpectCopied<TTemperaturbereichEN1992_4Mechanical, TTemperaturbereichEN1992_4Mechanical>(
           RECORD_LIST(MODEL_PULLOUT_RANGE_FIELDS));
     }},
    {"EN 1992-4 bond",
     [] {
       ExpectCopied<TTemperaturbereichEN1992_4Adhesive, TTemperaturbereichEN1992_4Adhesive>(
           RECORD_LIST(MODEL_BOND_RANGE_FIELDS));
     }},
    {"EN 1992-4 seismic bond",
     [] {
       ExpectCopied<TTemperaturbereichEN1992_4AdhesiveSeismic, TTemperaturbereichEN1992_4AdhesiveSeismic>(
           RECORD_LIST(MODEL_SEISMIC_BOND_RANGE_FIELDS));
     }},
    {"SA TS 101 pull-out",
     [] { ExpectCopied<TTemperaturbereichSATS_Mech, TTemperaturbereichSATS_Mech>(RECORD_LIST(MODEL_PULLOUT_RANGE_FIELDS)); }},
    {"SA TS 101 pull-out from EN 1992-4",
     [] {
       ExpectCopied<TTemperaturbereichSATS_Mech, TTemperaturbereichEN1992_4Mechanical>(
           RECORD_LIST(MODEL_PULLOUT_RANGE_FIELDS));
     }},
    {"SA TS 101 bond",
     [] { ExpectCopied<TTemperaturbereichSATS_Chem, TTemperaturbereichSATS_Chem>(RECORD_LIST(MODEL_BOND_RANGE_FIELDS)); }},
    {"SA TS 101 bond from EN 1992-4",
     [] {
       ExpectCopied<TTemperaturbereichSATS_Chem, TTemperaturbereichEN1992_4Adhesive>(RECORD_LIST(MODEL_BOND_RANGE_FIELDS));
     }},
    {"SA TS 101 bond from TR 029",
     [] { ExpectCopied<TTemperaturbereichSATS_Chem, TTemperaturbereichTR029>(RECORD_LIST(MODEL_BOND_RANGE_FIELDS)); }},
    {"TR 029 seismic data",
     [] { ExpectCopied<TSeismicTR029, TSeismicTR029>(RECORD_LIST(TSEISMICTR029_FIELDS)); }},
    {"EN 1992-4 seismic data of bonded anchors",
     [] { ExpectCopied<TSeismicEN1992_4Adhesive, TSeismicEN1992_4Adhesive>(RECORD_LIST(TSEISMICEN1992_4ADHESIVE_FIELDS)); }},
    {"EN 1992-4 seismic data of mechanical anchors",
     [] {
       ExpectCopied<TSeismicEN1992_4Mechanical, TSeismicEN1992_4Mechanical>(RECORD_LIST(TSEISMICEN1992_4MECHANICAL_FIELDS));
     }},
    {"EN 1992-4 fatigue data",
     [] {
       ExpectCopied<TDynamicEN1992_4Mechanical, TDynamicEN1992_4Mechanical>(RECORD_LIST(TDYNAMICEN1992_4MECHANICAL_FIELDS));
     }},
    {"fire resistance", [] { ExpectCopied<TBrandbeanspruchungEC, TBrandbeanspruchungEC>(RECORD_LIST(TBRANDBEANSPRUCHUNGEC_FIELDS)); }},
    {"ACI 318 data of bonded anchors",
     [] {
       ExpectCopied<TAnchorData_ACI318_Adhesive, TAnchorData_ACI318_Adhesive>(RECORD_LIST(TCUSTOMANCHORDATA_ACI318_FIELDS));
     }},
    {"ACI 318 data of mechanical anchors, common part",
     [] {
       ExpectCopied<TAnchorData_ACI318_Mechanical, TAnchorData_ACI318_Mechanical>(
           RECORD_LIST(TCUSTOMANCHORDATA_ACI318_FIELDS));
     }},
    {"ACI 318 data of mechanical anchors, own part",
     [] {
       ExpectCopied<TAnchorData_ACI318_Mechanical, TAnchorData_ACI318_Mechanical>(
           RECORD_LIST(TANCHORDATA_ACI318_MECHANICAL_FIELDS));
     }},
    {"seismic data", [] { ExpectCopied<TSeismicBetonEC, TSeismicBetonEC>(RECORD_LIST(TSEISMICBETONEC_FIELDS)); }},
    {"TR 029 seismic data, common part",
     [] { ExpectCopied<TSeismicTR029, TSeismicTR029>(RECORD_LIST_OF(TSeismicBetonEC, TSEISMICBETONEC_FIELDS)); }},
    {"drilling method and cleaning",
     [] {
       ExpectCopied<TBohrverfahren_Reinigungstyp, TBohrverfahren_Reinigungstyp>(
           RECORD_LIST(TBOHRVERFAHREN_REINIGUNGSTYP_FIELDS));
     }},
    {"every anchor's own fields", [] { ExpectCopied<TListedDuebel, TListedDuebel>(SetListedDuebel, ReadListedDuebel); }},
    {"TR 029 anchor", [] { ExpectCopied<TDuebel_TR029, TDuebel_TR029>(RECORD_LIST(TDUEBEL_TR029_FIELDS)); }},
    {"TR 029 anchor, concrete part",
     [] { ExpectCopied<TDuebel_TR029, TDuebel_TR029>(RECORD_LIST_OF(TCustomDuebelBetonEC, TCUSTOMDUEBELBETONEC_FIELDS)); }},
    {"TR 029 anchor, simple concrete part",
     [] { ExpectCopied<TDuebel_TR029, TDuebel_TR029>(RECORD_LIST_OF(TCustomDuebelSimpleConcreteEC, TCUSTOMDUEBELSIMPLECONCRETEEC_FIELDS)); }},
    {"TR 029 anchor, European part",
     [] { ExpectCopied<TDuebel_TR029, TDuebel_TR029>(RECORD_LIST_OF(TCustomDuebelEU, TCUSTOMDUEBELEU_FIELDS)); }},
    {"EN 1992-4 mechanical anchor",
     [] {
       ExpectCopied<TDuebel_EN1992_4Mechanical, TDuebel_EN1992_4Mechanical>(
           RECORD_LIST(TDUEBEL_EN1992_4MECHANICAL_FIELDS));
     }},
    {"EN 1992-4 mechanical anchor, common part",
     [] {
       ExpectCopied<TDuebel_EN1992_4Mechanical, TDuebel_EN1992_4Mechanical>(RECORD_LIST_OF(TCustomDuebelEN1992_4, TCUSTOMDUEBELEN1992_4_FIELDS));
     }},
    {"EN 1992-4 mechanical anchor, European part",
     [] { ExpectCopied<TDuebel_EN1992_4Mechanical, TDuebel_EN1992_4Mechanical>(RECORD_LIST_OF(TCustomDuebelEU, TCUSTOMDUEBELEU_FIELDS)); }},
    {"EN 1992-4 bonded anchor",
     [] {
       ExpectCopied<TDuebel_EN1992_4Adhesive, TDuebel_EN1992_4Adhesive>(RECORD_LIST(TDUEBEL_EN1992_4ADHESIVE_FIELDS));
     }},
    {"EN 1992-4 bonded anchor, common part",
     [] { ExpectCopied<TDuebel_EN1992_4Adhesive, TDuebel_EN1992_4Adhesive>(RECORD_LIST_OF(TCustomDuebelEN1992_4, TCUSTOMDUEBELEN1992_4_FIELDS)); }},
    {"SA TS 101 bonded anchor",
     [] { ExpectCopied<TDuebel_SA_TS_101_Chem, TDuebel_SA_TS_101_Chem>(RECORD_LIST(TDUEBEL_SA_TS_101_CHEM_FIELDS)); }},
    {"SA TS 101 bonded anchor, common part",
     [] {
       ExpectCopied<TDuebel_SA_TS_101_Chem, TDuebel_SA_TS_101_Chem>(
           RECORD_LIST_OF(TCustomDuebel_SA_TS_101, TCUSTOMDUEBEL_SA_TS_101_FIELDS));
     }},
    {"SA TS 101 mechanical anchor, common part",
     [] {
       ExpectCopied<TDuebel_SA_TS_101_Mech, TDuebel_SA_TS_101_Mech>(
           RECORD_LIST_OF(TCustomDuebel_SA_TS_101, TCUSTOMDUEBEL_SA_TS_101_FIELDS));
     }},
    {"SA TS 101 mechanical anchor",
     [] { ExpectCopied<TDuebel_SA_TS_101_Mech, TDuebel_SA_TS_101_Mech>(RECORD_LIST(TDUEBEL_SA_TS_101_MECH_FIELDS)); }},
    {"ACI 318 mechanical anchor",
     [] {
       ExpectCopied<TDuebel_ACI318_Mechanical, TDuebel_ACI318_Mechanical>(RECORD_LIST(TDUEBEL_ACI318_MECHANICAL_FIELDS));
     }},
    {"ACI 318 mechanical anchor, American part",
     [] { ExpectCopied<TDuebel_ACI318_Mechanical, TDuebel_ACI318_Mechanical>(RECORD_LIST_OF(TCustomDuebelAmerica, TCUSTOMDUEBELAMERICA_FIELDS)); }},
    {"ACI 318 bonded anchor",
     [] { ExpectCopied<TDuebel_ACI318_Adhesive, TDuebel_ACI318_Adhesive>(RECORD_LIST(TDUEBEL_ACI318_ADHESIVE_FIELDS)); }},
    {"ACI 318 bonded anchor, American part",
     [] { ExpectCopied<TDuebel_ACI318_Adhesive, TDuebel_ACI318_Adhesive>(RECORD_LIST_OF(TCustomDuebelAmerica, TCUSTOMDUEBELAMERICA_FIELDS)); }},
};

TEST(RecordFields, AssignCopiesEveryListedField) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

}  // namespace
}  // namespace model
