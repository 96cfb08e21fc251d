// The product records whose fields of plain values come from a field list
// (model/records/record_fields.h),
// driven by that list: every listed field is given a value other than its initial one, then
// Assign must give every one of them to a target that held other values, from a source of the
// same class and from each class the record is derived from. A field the copy leaves out shows
// here as the field that differs.

#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/seismic_beton_ec.h"
#include "model/anchors/seismic_records.h"
#include "model/anchors/temperaturbereich_sats.h"
#include "model/records/record_fields.h"
#include "model/records/temperaturbereich.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace model {
namespace {

using TFields = std::vector<std::pair<std::string, std::string>>;

#define RECORD_SET_DISTINCT(Prefix, Type, Name, ...) \
  {                                                  \
    Type value = aRecord.Name();                     \
    ::core::fields::SetDistinct(value, aSeed);       \
    aSeed += 3;                                      \
    aRecord.Set##Name(value);                        \
  }
#define RECORD_FIELD_TEXT(Prefix, Type, Name, ...) \
  fields.emplace_back(SUITE_FIELD_NAME(Prefix, Name), ::core::fields::FieldText(aRecord.Name()));

// The set and the read of one field list, for any record that has its fields.
#define RECORD_LIST(LIST)                                                \
  [](auto& aRecord, int aSeed) { LIST(RECORD_SET_DISTINCT) },            \
  [](const auto& aRecord) {                                              \
    TFields fields;                                                      \
    LIST(RECORD_FIELD_TEXT)                                              \
    return fields;                                                       \
  }

template <class Target, class Source, class Set, class Read>
void ExpectCopied(Set aSet, Read aRead) {
  Source source;
  const TFields initial = aRead(source);
  aSet(source, 1);
  const TFields set = aRead(source);
  ASSERT_FALSE(set.empty());
  ASSERT_EQ(set.size(), initial.size());
  for (std::size_t i = 0; i < set.size(); ++i) EXPECT_NE(set[i].second, initial[i].second) << set[i].first;
  // The target holds values of its own, so that a field Assign skips keeps them and differs.
  Target target;
  aSet(target, 40);
  target.Assign(source);
  EXPECT_EQ(aRead(target), set);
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
};

TEST(RecordFields, AssignCopiesEveryListedField) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

}  // namespace
}  // namespace model
