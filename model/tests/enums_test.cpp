/*
 * Pins the model's enumerations to the ordinals, names and member counts that stored data relies
 * on. The helper CheckEnum takes one enumeration at a time, compares its count, turns sample
 * ordinals into names and looks those names up again in lower case. Separate tests cover the
 * members that stand for none, the limits of the lookups by name and by ordinal, and the integer
 * form of the sets. The set aliases are checked by static assertions, so a mismatch there stops
 * the build before a test can run.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "model/enums/anchor_types.h"
#include "model/enums/common_types.h"
#include "model/enums/db_base_types.h"
#include "model/enums/duebel_types.h"

using namespace model;

namespace {

// Shifts the letters A to Z by hand, so the result does not depend on the locale: "SFK13_53"
// becomes "sfk13_53", while digits, underscores and bytes outside that range stay as they are.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return r;
}

// Member count and sample members (ordinal, name) of an enumeration, as the product
// database and the project files know them.
template <class E>
void CheckEnum(std::size_t aCount,
               std::initializer_list<std::pair<int, std::string_view>> aSamples) {
  // The checks below sit on the same source lines for every enumeration, so the trace adds the
  // first member's name to tell which one failed. Two enumerations start with "Normalbeton", and
  // there the caller's line has to decide. An enumeration passed here needs at least one member,
  // because index 0 is read before the count is checked.
  SCOPED_TRACE(std::string(core::EnumNames<E>()[0]));
  // EXPECT rather than ASSERT: a wrong count is reported and the samples still run, which shows
  // whether existing ordinals moved or a member was merely appended.
  EXPECT_EQ(core::EnumCount<E>(), aCount);
  for (const auto& [ordinal, name] : aSamples) {
    // The cast does no range check, so a sample ordinal has to lie below the count.
    EXPECT_EQ(core::EnumName(static_cast<E>(ordinal)), name) << ordinal;
    // The lower-case name makes the way back depend on a lookup that folds case; the exact
    // spelling was already compared one step earlier.
    auto byName = core::EnumFromName<E>(Lower(name));
    // Has to be ASSERT, since the next line dereferences the result. A failure returns from this
    // helper and skips its remaining samples, but the calling test goes on with the next
    // enumeration.
    ASSERT_TRUE(byName.has_value()) << name;
    EXPECT_EQ(core::EnumOrdinal(*byName), ordinal) << name;
  }
}

}  // namespace

// Each entry samples ordinal 0 and the ordinal one below the count. A member inserted between them
// shifts the last name and fails there, and one appended at the end is caught by the count. Long
// enumerations get extra samples in between, which narrow down where a shift began. When a member
// is added on purpose, the count and the later samples have to change together.
TEST(Enumerations, MembersAndOrdinalsAsStored) {
  CheckEnum<TMemberCategoryType>(4, {{0, "mc_Concrete"}, {3, "mc_AacMasonry"}});
  // The last member counts like the others although its name says it is not used; without it the
  // count would be 14.
  CheckEnum<TMemberMaterialType>(15, {{0, "mmt_ConcreteNormalUcr"},
                                      {3, "mmt_ConcreteLightCr"},
                                      {6, "mmt_SolidConcreteNormal"},
                                      {9, "mmt_PerforatedCalciumSilicate"},
                                      {12, "mmt_AacUnreinforced"},
                                      {14, "mmt_MaterialTypeDataField_Not_Used"}});
  // The count of 207 returns in the lookup test below as the first ordinal that must be refused,
  // so both places change together.
  CheckEnum<TMemberStrengthClassType>(207, {{0, "msc_Custom"},
                                            {41, "SFK36"},
                                            {83, "M15"},
                                            {124, "SFK13_53"},
                                            {166, "SFK7_32"},
                                            {206, "SFK4_5"}});
  CheckEnum<TVerankerungsgrundMaterialType>(6, {{0, "Normalbeton"}, {5, "PorenbetonBewehrt"}});
  CheckEnum<TVerankerungsgrundFormatType>(4, {{0, "Ungerissen"}, {3, "Lochstein"}});
  CheckEnum<TBetonType>(2, {{0, "btGerissen"}, {1, "btUngerissen"}});
  CheckEnum<TWuerfelZylinderType>(4, {{0, "wzt200_200_200"}, {3, "wzt100_200"}});
  CheckEnum<TFlaechenbewehrungType>(3, {{0, "fbtNone"}, {2, "fbtDicht"}});
  CheckEnum<TRandbewehrungType>(3, {{0, "rbtNone"}, {2, "rbtAufhaenge"}});
  CheckEnum<TZusatzbewehrungType>(4, {{0, "zbt_None"}, {3, "zbt_ZugQuer"}});
  CheckEnum<TZusatzbewehrungQuerType>(4, {{0, "zqt_None"}, {3, "zqt_Schlaufe"}});
  CheckEnum<TACI_ConcreteCompressiveStrength>(13, {{0, "ccs2500"},
                                                   {3, "ccs4000"},
                                                   {5, "ccs5000"},
                                                   {8, "ccs6500"},
                                                   {10, "ccs7500"},
                                                   {12, "ccs8500"}});
  CheckEnum<TACI_ConcreteType>(3, {{0, "Normalbeton"}, {2, "All_lightweightConcrete"}});
  CheckEnum<TACI_ConcreteCondition>(4, {{0, "ccDry"}, {3, "ccSubmerged"}});
  CheckEnum<TACI_Inspection>(2, {{0, "inContinuous"}, {1, "inPeriodic"}});
  CheckEnum<TArtikelType>(4, {{0, "atDuebelartikel"}, {3, "atMoertelartikel"}});
  // Ordinal 12 is a none member in the middle of the list, with ordinary members on both sides.
  CheckEnum<TZubehoerartikelType>(30, {{0, "zatReinigungsbuerste"},
                                       {6, "zatReduzierstueck"},
                                       {12, "zatNone"},
                                       {18, "zatSiebhuelse"},
                                       {24, "zatHandgriff"},
                                       {29, "zatSchlauchschelle"}});
  CheckEnum<TMoertelartikelType>(2, {{0, "matKartusche"}, {1, "matPatrone"}});
  CheckEnum<TBildType>(7, {{0, "btDuebel"}, {6, "btMontageAac"}});
  CheckEnum<TVerbindungType>(3, {{0, "vtNone"}, {2, "vtBewehrung"}});
  CheckEnum<TMontageType>(2, {{0, "mtMechanisch"}, {1, "mtVerbund"}});
  CheckEnum<TMaterialType>(25, {{0, "matOther"},
                                {5, "matBSt"},
                                {10, "matCarbonSteel_ASTM_A_615"},
                                {15, "matA2"},
                                {20, "matASTM_A767"},
                                {24, "matA5"}});
  CheckEnum<TFestigkeitsklasseType>(40, {{0, "fktNone"},
                                         {8, "fkt6_9"},
                                         {16, "fkt400"},
                                         {24, "fktCW"},
                                         {32, "fkt600"},
                                         {39, "fktBjTS550"}});
  CheckEnum<TProfilType>(30, {{0, "ptCustom"},
                              {6, "ptIPEo"},
                              {12, "ptRechteckHohl"},
                              {18, "ptQuadratHohlKalt"},
                              {24, "ptDoppelFlachstahl"},
                              {29, "pt1_2HEM"}});
  CheckEnum<THeadVersions>(
      12, {{0, "hv_None"}, {2, "hv_SS"}, {5, "hv_P"}, {7, "hv_ST_B"}, {10, "hv_H"}, {11, "hv_I"}});
  CheckEnum<TWasherUsageType>(3, {{0, "NichtErlaubt"}, {2, "Erforderlich"}});
  CheckEnum<TKrafteinleitungType>(6, {{0, "None"}, {5, "Kopfbolzen"}});
  CheckEnum<TAnchorDiameterType>(2, {{0, "adFractional"}, {1, "adMetric"}});
  CheckEnum<TSteelDuctility>(2, {{0, "sdDuctile"}, {1, "sdBrittle"}});
  CheckEnum<TACI_AnchorCategory>(4, {{0, "acPostInstalled_Cat1"}, {3, "acCastIn"}});
  CheckEnum<TInstallationType>(3, {{0, "itOther"}, {2, "itUndercut"}});
  // These ordinals are also bit positions in TBohrverfahrenTypeSet: bvtKernbohren at 8 becomes 1
  // << 8 in the set test at the end.
  CheckEnum<TBohrverfahrenType>(9, {{0, "bvtHammerbohren"},
                                    {2, "bvtDrehbohren"},
                                    {4, "bvtPressluftbohren"},
                                    {5, "bvtSchlagbohren"},
                                    {7, "bvtSaugbohren"},
                                    {8, "bvtKernbohren"}});
  CheckEnum<TBohrlochType>(4, {{0, "bltTrocken"}, {3, "bltUnterWasser"}});
  CheckEnum<TReinigungsType>(4, {{0, "rtStandard"}, {3, "rtAuto"}});
  // Three members mean that bits 0 to 2 are valid in TMontageArten; the set test uses bit 3 as the
  // first one without a member.
  CheckEnum<TMontageArt>(3, {{0, "maDurchsteck"}, {2, "maAuto"}});
  CheckEnum<TAnchorInstallDirection>(3, {{0, "aid_Down"}, {2, "aid_Overhead"}});
  CheckEnum<TDuebelBiegungType>(8, {{0, "dbtNone"}, {7, "dbtNichttragendeZwischenschicht"}});
  CheckEnum<TSlottedHoleSizeType>(4, {{0, "shtshort"}, {3, "shtlarge"}});
  CheckEnum<TLangloch>(3, {{0, "llNone"}, {2, "llVertical"}});
  CheckEnum<TNutzungsdauer>(3, {{0, "nd50Jahre"}, {2, "nd50_100Jahre"}});
  CheckEnum<TAnchorPlateShape>(10, {{0, "apsCustom"},
                                    {2, "apsRhombus"},
                                    {4, "apsDreieck"},
                                    {6, "apsEllipse"},
                                    {8, "apsSechseckQuer"},
                                    {9, "apsNone"}});
  CheckEnum<TAnchorGroupLayout>(13, {{0, "agl_Custom"},
                                     {3, "agl_3"},
                                     {5, "agl_3C2"},
                                     {8, "agl_6"},
                                     {10, "agl_8"},
                                     {12, "agl_9"}});
  CheckEnum<TAnchorArrangement>(
      15, {{0, "da1_0"}, {3, "da2_2"}, {6, "da3_2"}, {9, "da4_4"}, {12, "da6_3"}, {14, "da8_0"}});
  CheckEnum<TLoadType>(7, {{0, "ltNormal"}, {6, "ltAussergewoehnlich"}});
  CheckEnum<TGrenzZustandType>(4, {{0, "gzNone"}, {3, "gzGebrauchLang"}});
  CheckEnum<TLoadKind>(27, {{0, "lkNone"},
                            {5, "lkSchneeUeber1000"},
                            {11, "lkE"},
                            {16, "lkAuflehnlast"},
                            {22, "lkWindsogE"},
                            {26, "lkWinddruckDWindsogENegative"}});
  CheckEnum<TDynamicType>(2, {{0, "dtschwellend"}, {1, "dtwechselnd"}});
  CheckEnum<TAmerica_LoadFactors>(4, {{0, "lfACI318_Section_9_2"}, {3, "lfCSA_23_3"}});
  // The last ordinal, 23, is the bit that the set test expects for veA23_3, so reordering this
  // enumeration would also change the integers of stored sets.
  CheckEnum<TVerfahrenSelect>(24, {{0, "veAll"},
                                   {5, "veCCEuropaC"},
                                   {10, "veETAG029A"},
                                   {14, "veACI318"},
                                   {19, "veRebar"},
                                   {23, "veA23_3"}});
  CheckEnum<TDesignMethodACI318Type>(4, {{0, "dmACI318_None"}, {3, "dmACI318_14"}});
  CheckEnum<TBemessungsmethodeType>(3, {{0, "Default"}, {2, "Buhler"}});
  CheckEnum<TCalcType>(5, {{0, "ctNone"}, {4, "ctAuto"}});
  CheckEnum<TWiderstandsermittlungType>(6, {{0, "ETAG029"}, {5, "TR053_2016"}});
  CheckEnum<TUnitSystem>(2, {{0, "usImperial"}, {1, "usMetric"}});
  CheckEnum<TErdbebenLeistungskategorieType>(2, {{0, "elktC1"}, {1, "elktC2"}});
  CheckEnum<TErdbebenLastermittlungsArtType>(3, {{0, "elatA1"}, {2, "elatB"}});
  CheckEnum<TErdbebenVerfahrenType>(3, {{0, "evtETA"}, {2, "evtCustom"}});
  CheckEnum<TACI_SeismicCategory>(6, {{0, "scA"}, {5, "scF"}});
  CheckEnum<TACI_SeismicTensionType>(6, {{0, "sta"}, {5, "stLegacy"}});
  CheckEnum<TACI_SeismicShearType>(5, {{0, "ssa"}, {4, "ssLegacy"}});
  CheckEnum<TFeuerwiderstandsklasseType>(6, {{0, "fwtR30"}, {5, "fwtR240"}});
  CheckEnum<TFeuerwiderstand>(7, {{0, "feuNone"}, {6, "feuR240"}});
  CheckEnum<TFeuerArtType>(2, {{0, "fatEinseitig"}, {1, "fatMehrseitig"}});
  CheckEnum<TDuebelPlausibilityType>(158, {{0, "ptNone"},
                                           {32, "ptDistanceAnchorProfile"},
                                           {63, "ptConditionDD"},
                                           {95, "ptJoints"},
                                           {126, "ptAnchorSBstPar"},
                                           {157, "ptBasePlateAnchorHoleDiameter"}});
  // A prefix does not identify an enumeration: names starting with dt occur in TDynamicType,
  // TDateType and TDokumentType. A name therefore has to be looked up in the enumeration it was
  // stored for.
  CheckEnum<TDateType>(3, {{0, "dtNone"}, {2, "dtSelected"}});
  CheckEnum<TInfoTyp>(4, {{0, "itNone"}, {3, "itPlaner"}});
  CheckEnum<TLoadProjectStatus>(4, {{0, "lpSuccess"}, {3, "lpError_InvalidFile"}});
  CheckEnum<TEinheitenType>(4, {{0, "et1"}, {3, "et4"}});
  CheckEnum<TDokumentType>(21, {{0, "dtZulassung"},
                                {4, "dtPruefbericht"},
                                {8, "dtKatalog"},
                                {13, "dtHaftungsausschluss"},
                                {17, "dtWinkelscheibe"},
                                {20, "dtBewertungHBV"}});
}

// A none member is not reliably 0, so a zeroed field does not mean "none" everywhere. In
// TZubehoerartikelType a 0 is zatReinigungsbuerste, in TVerfahrenSelect it is veAll and in
// TReinigungsType it is rtStandard. Code that needs the none value has to name the member.
TEST(Enumerations, NoneMembersSitWhereTheyAreStored) {
  EXPECT_EQ(core::EnumOrdinal(TZubehoerartikelType::zatNone), 12);
  EXPECT_EQ(core::EnumOrdinal(TVerfahrenSelect::veNone), 11);
  EXPECT_EQ(core::EnumOrdinal(TReinigungsType::rtNone), 2);
  // In both seismic enumerations the none member stands just before the legacy member, which is
  // the last one: 4 before 5 here, 3 before 4 for shear.
  EXPECT_EQ(core::EnumOrdinal(TACI_SeismicTensionType::stNone), 4);
  EXPECT_EQ(core::EnumOrdinal(TACI_SeismicShearType::ssNone), 3);
  EXPECT_EQ(core::EnumOrdinal(TAnchorPlateShape::apsNone), 9);
  // The last two none members do sit at 0, the counterpart to the cases above.
  EXPECT_EQ(core::EnumOrdinal(TKrafteinleitungType::None), 0);
  EXPECT_EQ(core::EnumOrdinal(TFeuerwiderstand::feuNone), 0);
  // The two fire enumerations number the same classes differently.
  EXPECT_EQ(core::EnumOrdinal(TFeuerwiderstandsklasseType::fwtR30), 0);
  // A plain cast between the two would turn fwtR30 (0) into feuNone (0). At both sampled ends the
  // second enumeration is one higher: R30 is 0 and 1, R240 is 5 and 6.
  EXPECT_EQ(core::EnumOrdinal(TFeuerwiderstand::feuR30), 1);
}

// Results are compared directly with a member. An empty result compares unequal, so a failed
// lookup is reported here without a separate has_value check.
TEST(Enumerations, LookupByNameIgnoresAsciiCaseOnly) {
  EXPECT_EQ(core::EnumFromName<TMemberStrengthClassType>("sfk12_5"),
            TMemberStrengthClassType::SFK12_5);
  EXPECT_EQ(core::EnumFromName<TMemberStrengthClassType>("PSI8500"),
            TMemberStrengthClassType::PSI8500);
  // Folding works in both directions: this member is declared with a lower-case prefix and is
  // found by an upper-case name, while the first case above is the reverse.
  EXPECT_EQ(core::EnumFromName<TProfilType>("PT1_2HEM"), TProfilType::pt1_2HEM);
  EXPECT_EQ(core::EnumFromName<TACI_SeismicCategory>("SCF"), TACI_SeismicCategory::scF);
  // Same member name in two enumerations, each with its own ordinal.
  EXPECT_EQ(core::EnumFromName<TVerankerungsgrundMaterialType>("normalbeton"),
            TVerankerungsgrundMaterialType::Normalbeton);
  EXPECT_EQ(core::EnumFromName<TACI_ConcreteType>("normalbeton"), TACI_ConcreteType::Normalbeton);
  // Apart from letter case the match is exact. A dot does not stand for the underscore, and the
  // next line shows that a leading blank is not trimmed.
  EXPECT_FALSE(core::EnumFromName<TMemberStrengthClassType>("SFK12.5").has_value());
  EXPECT_FALSE(core::EnumFromName<TMemberStrengthClassType>(" SFK12_5").has_value());
  EXPECT_FALSE(core::EnumFromName<TMemberStrengthClassType>("").has_value());
  // A stored ordinal beyond the last member is no member.
  EXPECT_FALSE(core::EnumFromOrdinal<TMemberStrengthClassType>(207).has_value());
  EXPECT_FALSE(core::EnumFromOrdinal<TDuebelPlausibilityType>(158).has_value());
  // Paired with the 158 above, this fixes the limit from both sides: 157 is the last ordinal
  // accepted.
  EXPECT_EQ(core::EnumFromOrdinal<TDuebelPlausibilityType>(157),
            TDuebelPlausibilityType::ptBasePlateAnchorHoleDiameter);
}

// is_same_v demands the very type EnumSet over the matching enumeration; a class derived from it,
// or a set over a neighbouring enumeration, would not pass.
static_assert(std::is_same_v<TMemberCategoryTypeSet, core::EnumSet<TMemberCategoryType>>);
static_assert(std::is_same_v<TMemberMaterialTypeSet, core::EnumSet<TMemberMaterialType>>);
static_assert(std::is_same_v<TVerankerungsgrundMaterialTypeSet,
                             core::EnumSet<TVerankerungsgrundMaterialType>>);
static_assert(
    std::is_same_v<TVerankerungsgrundFormatTypeSet, core::EnumSet<TVerankerungsgrundFormatType>>);
static_assert(std::is_same_v<TBildTypeSet, core::EnumSet<TBildType>>);
static_assert(std::is_same_v<TMontageTypeSet, core::EnumSet<TMontageType>>);
static_assert(std::is_same_v<TMaterialTypeSet, core::EnumSet<TMaterialType>>);
static_assert(std::is_same_v<TFestigkeitsklasseTypeSet, core::EnumSet<TFestigkeitsklasseType>>);
// This alias is a plural without the Set suffix, as are TFeuerwiderstaende, TMontageArten and
// TACI_SeismicCategories below, so an alias name cannot be derived from its enumeration by rule.
static_assert(std::is_same_v<TProfilTypes, core::EnumSet<TProfilType>>);
static_assert(std::is_same_v<TBetonTypeSet, core::EnumSet<TBetonType>>);
static_assert(std::is_same_v<TBohrverfahrenTypeSet, core::EnumSet<TBohrverfahrenType>>);
static_assert(std::is_same_v<TBohrlochTypeSet, core::EnumSet<TBohrlochType>>);
static_assert(std::is_same_v<TLoadTypeSet, core::EnumSet<TLoadType>>);
static_assert(std::is_same_v<TGrenzZustandTypeSet, core::EnumSet<TGrenzZustandType>>);
static_assert(std::is_same_v<TErdbebenLeistungskategorieTypeSet,
                             core::EnumSet<TErdbebenLeistungskategorieType>>);
static_assert(std::is_same_v<TFeuerwiderstaende, core::EnumSet<TFeuerwiderstand>>);
static_assert(std::is_same_v<TMontageArten, core::EnumSet<TMontageArt>>);
static_assert(std::is_same_v<TNutzungsdauerSet, core::EnumSet<TNutzungsdauer>>);
// Here the alias drops a part of the enumeration's name: TVerfahrenSet holds TVerfahrenSelect.
static_assert(std::is_same_v<TVerfahrenSet, core::EnumSet<TVerfahrenSelect>>);
static_assert(std::is_same_v<TACI_SeismicCategories, core::EnumSet<TACI_SeismicCategory>>);
static_assert(std::is_same_v<TDokumentTypeSet, core::EnumSet<TDokumentType>>);

// A set is stored as an integer in which each member occupies the bit given by its ordinal.
// Changing an ordinal therefore changes the meaning of stored sets as well as of stored single
// values.
TEST(Enumerations, SetsConvertToTheStoredInteger) {
  TBohrverfahrenTypeSet drilling{TBohrverfahrenType::bvtHammerbohren,
                                 TBohrverfahrenType::bvtKernbohren};
  // Ordinals 0 and 8 give 1 + 256 = 257.
  EXPECT_EQ(drilling.ToInteger(), (1u << 0) | (1u << 8));
  // Bits 0 and 2 are set and bit 1 is clear, so the member between the two stays out. The
  // parentheses around the expected set keep the macro from splitting it at the comma inside the
  // braces.
  EXPECT_EQ(TMontageArten::FromInteger(0b101),
            (TMontageArten{TMontageArt::maDurchsteck, TMontageArt::maAuto}));
  // Bit 3 has no member behind it. The conversion throws instead of dropping the bit, so callers
  // that read stored integers have to expect std::out_of_range.
  EXPECT_THROW(TMontageArten::FromInteger(0b1000), std::out_of_range);
  TVerfahrenSet methods{TVerfahrenSelect::veA23_3};
  // Bit 23 is 8388608; the shift is done in 64 bits, which also keeps the comparison unsigned.
  EXPECT_EQ(methods.ToInteger(), std::uint64_t{1} << 23);
  // Bit 1 is feuR30 because feuNone takes bit 0; in the other fire enumeration R30 would be bit 0.
  EXPECT_TRUE(TFeuerwiderstaende::FromInteger(0b10).Contains(TFeuerwiderstand::feuR30));
}
