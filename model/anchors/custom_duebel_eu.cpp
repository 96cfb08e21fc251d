/*
 * Implements the behaviour common to the European anchors: steel strengths and texts looked up by
 * strength class, copying, display names, material checks and the formula rules for hnom and hmin.
 * The lookups scan constant tables with the anchor's current strength class and fall back to zero
 * or an empty text. The hnom and hmin helpers convert lengths to mm, evaluate the data set's
 * formula texts with the shared formula object and wrap the result as a length in mm. Group,
 * family, mortar, sleeve and base material may be absent, and the methods that use them check for
 * that.
 */
#include "model/anchors/custom_duebel_eu.h"

#include <array>
#include <utility>

#include "model/anchors/duebel_list.h"
#include "model/anchors/duebel_utils.h"
#include "model/anchors/familie.h"
#include "model/formula/calc_formula.h"
#include "core/base/tolerance.h"

namespace model {

namespace {

// One row of the strength table. The braces in the rows fill Strength in the order fuk, fyk, so
// fkt5_8 with {500, 400} means fuk 500 and fyk 400.
struct TSteelEntry {
  TFestigkeitsklasseType Klasse;
  TSteelStrength Strength;
};

// N/mm². The ASTM and CSA grades and fkt250 have no entry.
constexpr std::array kSteelStrengths{
    TSteelEntry{TFestigkeitsklasseType::fkt3_6, {300, 180}},
    TSteelEntry{TFestigkeitsklasseType::fkt4_6, {400, 240}},
    TSteelEntry{TFestigkeitsklasseType::fkt4_8, {400, 320}},
    TSteelEntry{TFestigkeitsklasseType::fkt5_6, {500, 300}},
    TSteelEntry{TFestigkeitsklasseType::fkt5_8, {500, 400}},
    TSteelEntry{TFestigkeitsklasseType::fkt6_6, {600, 360}},
    TSteelEntry{TFestigkeitsklasseType::fkt6_8, {600, 480}},
    TSteelEntry{TFestigkeitsklasseType::fkt6_9, {600, 540}},
    TSteelEntry{TFestigkeitsklasseType::fkt8_8, {800, 640}},
    TSteelEntry{TFestigkeitsklasseType::fkt10_9, {1000, 900}},
    TSteelEntry{TFestigkeitsklasseType::fkt12_9, {1200, 1080}},
    TSteelEntry{TFestigkeitsklasseType::fkt14_9, {1400, 1260}},
    TSteelEntry{TFestigkeitsklasseType::fkt50, {500, 210}},
    TSteelEntry{TFestigkeitsklasseType::fkt70, {700, 450}},
    TSteelEntry{TFestigkeitsklasseType::fkt80, {800, 600}},
    TSteelEntry{TFestigkeitsklasseType::fkt400, {450, 400}},
    TSteelEntry{TFestigkeitsklasseType::fkt500, {525, 500}},
    TSteelEntry{TFestigkeitsklasseType::fkt550, {594, 550}},
    TSteelEntry{TFestigkeitsklasseType::fkt1_4529, {650, 300}},
    TSteelEntry{TFestigkeitsklasseType::fkt1_4565, {800, 420}},
    TSteelEntry{TFestigkeitsklasseType::fkt600, {648, 600}},
    TSteelEntry{TFestigkeitsklasseType::fktBjTS280, {350, 280}},
    TSteelEntry{TFestigkeitsklasseType::fktBjTS520, {650, 520}},
    TSteelEntry{TFestigkeitsklasseType::fktBjTS420A, {525, 420}},
    TSteelEntry{TFestigkeitsklasseType::fktBjTS420B, {0, 420}},
    TSteelEntry{TFestigkeitsklasseType::fktBjTS700, {0, 520}},
    TSteelEntry{TFestigkeitsklasseType::fktBjTS550, {687.5, 550}},
};

// This table and the strength table cover different classes: fktNone has only a text, while fkt600
// has only strengths. The size is written out, so it must change together with the rows; a size
// that is too large would add rows with a null text.
constexpr std::array<std::pair<TFestigkeitsklasseType, const char*>, 25> kFestigkeitsklasseTexts{{
    {TFestigkeitsklasseType::fktNone, "-"},
    {TFestigkeitsklasseType::fkt3_6, "3.6"},
    {TFestigkeitsklasseType::fkt4_6, "4.6"},
    {TFestigkeitsklasseType::fkt4_8, "4.8"},
    {TFestigkeitsklasseType::fkt5_6, "5.6"},
    {TFestigkeitsklasseType::fkt5_8, "5.8"},
    {TFestigkeitsklasseType::fkt6_6, "6.6"},
    {TFestigkeitsklasseType::fkt6_8, "6.8"},
    {TFestigkeitsklasseType::fkt6_9, "6.9"},
    {TFestigkeitsklasseType::fkt8_8, "8.8"},
    {TFestigkeitsklasseType::fkt10_9, "10.9"},
    {TFestigkeitsklasseType::fkt12_9, "12.9"},
    {TFestigkeitsklasseType::fkt14_9, "14.9"},
    {TFestigkeitsklasseType::fkt50, "50"},
    {TFestigkeitsklasseType::fkt70, "70"},
    {TFestigkeitsklasseType::fkt80, "80"},
    {TFestigkeitsklasseType::fkt400, "400"},
    {TFestigkeitsklasseType::fkt500, "500"},
    {TFestigkeitsklasseType::fkt550, "550"},
    {TFestigkeitsklasseType::fktBjTS280, "BjTS 280"},
    {TFestigkeitsklasseType::fktBjTS520, "BjTS 520"},
    {TFestigkeitsklasseType::fktBjTS420A, "BjTS 420 A"},
    {TFestigkeitsklasseType::fktBjTS420B, "BjTS 420 B"},
    {TFestigkeitsklasseType::fktBjTS700, "BjTS 700"},
    {TFestigkeitsklasseType::fktBjTS550, "BjTS 550"},
}};

}  // namespace

TSteelStrength GetSteelStrength(TFestigkeitsklasseType aFestigkeitsklasse) {
  for (const TSteelEntry& entry : kSteelStrengths)
    if (entry.Klasse == aFestigkeitsklasse) return entry.Strength;
  // The default members make this 0 and 0. A zero fuk alone does not prove a missing entry,
  // because fktBjTS420B has a row with fuk 0 and fyk 420.
  return {};
}

// Both lists are created here so that Assign can clear and fill them without testing its own
// pointers.
TCustomDuebelEU::TCustomDuebelEU()
    : FBaseMaterialStrengths(std::make_shared<TDBBaseMaterialStrengthList>()),
      FPartnerDuebelVerankerungstiefe(std::make_shared<TDuebelList<TCustomDuebelEU>>()) {}

bool TCustomDuebelEU::GetIsVerbund() const {
  const TFamilie* familie = GetFamilie();
  return familie != nullptr && familie->IsVerbund();
}

void TCustomDuebelEU::Assign(const TDBObject& aSource) {
  TCustomDuebel::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebelEU*>(&aSource);
  // Self-assignment has to end here, because Clear below would empty the same list that AddRange
  // then reads.
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMDUEBELEU_FIELDS, *this, *src)
  FdfVorsteck = src->GetdfVorsteck();
  // The virtual reader is used because a derived source may override it; the value it reports is
  // then stored directly in the field, without going through the setter.
  FdfDurchsteck = src->GetdfDurchsteck();
  // Clearing and refilling keeps the list object, so a caller that holds the pointer from
  // BaseMaterialStrengths sees the new entries. A source without a list leaves this one empty.
  FBaseMaterialStrengths->Clear();
  if (src->FBaseMaterialStrengths != nullptr) FBaseMaterialStrengths->AddRange(*src->FBaseMaterialStrengths);
  FPartnerDuebelVerankerungstiefe->Clear();
  if (src->FPartnerDuebelVerankerungstiefe != nullptr)
    FPartnerDuebelVerankerungstiefe->AddRange(*src->FPartnerDuebelVerankerungstiefe);
}

IZubehoerArtikelList TCustomDuebelEU::GetZubehoerArtikel() const {
  // Collecting into a fresh list on each call leaves the lists of the anchor and its family
  // unchanged.
  auto result = std::make_shared<TZubehoerartikelList>();
  result->AddAllNew(FSpezialZubehoerartikel.get());
  if (const TFamilie* familie = GetFamilie()) result->AddAllNew(familie->Zubehoerartikel().get());
  result->AddAllNew(FDuebelZubehoerartikel.get());
  return result;
}

double TCustomDuebelEU::GetDurchmesserMetricAsFloat() const { return TDuebelUtils::DiameterToFloat(FDurchmesser); }

std::string TCustomDuebelEU::GetName(std::string_view aName) const { return BuildName(aName, FDurchmesser); }

// The class is looked up on each call, so a changed strength class takes effect at once; fkt8_8
// gives fuk 800 and fyk 640.
double TCustomDuebelEU::Getfuk() const { return GetSteelStrength(FFestigkeitsklasse).fuk; }

double TCustomDuebelEU::Getfyk() const { return GetSteelStrength(FFestigkeitsklasse).fyk; }

std::string TCustomDuebelEU::FestigkeitsklasseToString() const {
  for (const auto& [klasse, text] : kFestigkeitsklasseTexts)
    if (klasse == FFestigkeitsklasse) return text;
  // Reached by a class without a row, such as fkt600 or fkt1_4529.
  return "";
}

// Builds the text from the inside out: the name first, then the mortar family in front, then the
// sieve sleeve behind. With mortar M, name A and sleeve S the result is "M + A + S".
std::string TCustomDuebelEU::GetShortName(std::string_view aName) const {
  std::string name;
  if (!aName.empty()) {
    // A name passed by the caller takes precedence; the family is asked only when it is empty.
    name = aName;
  } else if (const TFamilie* familie = GetFamilie()) {
    name = familie->NameTranslated();
  }
  if (FMoertelFamilie != nullptr) name = FMoertelFamilie->Name() + " + " + name;
  // A sleeve named "-" is treated like no sleeve and adds nothing.
  if (FSiebhuelse != nullptr && FSiebhuelse->Name() != "-") name += " + " + FSiebhuelse->Name();
  return name;
}

bool TCustomDuebelEU::IsBeton() const {
  return FBaseMaterial != nullptr && FBaseMaterial->GetCategory() == TMemberCategoryType::mc_Concrete;
}

// False for a missing base material and for other materials as well, so a false result here does
// not imply that IsBetonUngerissen is true.
bool TCustomDuebelEU::IsBetonGerissen() const {
  return FBaseMaterial != nullptr && (FBaseMaterial->MaterialType() == TMemberMaterialType::mmt_ConcreteNormalCr ||
                                      FBaseMaterial->MaterialType() == TMemberMaterialType::mmt_ConcreteLightCr);
}

bool TCustomDuebelEU::IsBetonUngerissen() const {
  return FBaseMaterial != nullptr && (FBaseMaterial->MaterialType() == TMemberMaterialType::mmt_ConcreteNormalUcr ||
                                      FBaseMaterial->MaterialType() == TMemberMaterialType::mmt_ConcreteLightUcr);
}

TLengthCustomValue TCustomDuebelEU::GetHnomByFormula(const TLengthCustomValue& aEinbindetiefe) const {
  // The formula works with plain numbers in mm, so the depth is converted first, whatever unit it
  // was entered in.
  const double hnom = GetCalcFormula().hnom()(Fhnom, aEinbindetiefe.GetValueIn(core::TLengthUnit::lu_mm));
  // A zero result means no separate hnom, and the depth goes back in its own unit. For a depth of
  // 100 mm, a result of 110 gives 110 mm and a result of 0 gives 100 mm.
  if (core::IsZero(hnom)) return aEinbindetiefe;
  TLengthCustomValue result;
  result.SetValueAndUnit(hnom, core::TLengthUnit::lu_mm);
  return result;
}

TLengthCustomValue TCustomDuebelEU::GetHminByDrillHole(const TLengthCustomValue& aEinbindetiefe,
                                                       const TLengthCustomValue& atfix, double aMindred,
                                                       std::string_view aMind, std::string_view aBohrlochtiefe) const {
  TLengthCustomValue result;
  // A fixed minimum overrides the formula: with aMindred 120 the result is 120 mm for every
  // embedment depth, and neither formula text is evaluated.
  if (!core::IsZero(aMindred)) {
    result.SetValueAndUnit(aMindred, core::TLengthUnit::lu_mm);
    return result;
  }
  using core::TLengthUnit;
  const double hef = aEinbindetiefe.GetValueIn(TLengthUnit::lu_mm);
  const double hnom = GetHnom(aEinbindetiefe, atfix).GetValueIn(TLengthUnit::lu_mm);
  TCalcFormulaClass& formula = GetCalcFormula();
  // The order matters: h0 needs hnom, and hmin in turn needs h0. All inputs are in mm.
  const double h0 = formula.h0(aBohrlochtiefe, hef, hnom, atfix.GetValueIn(TLengthUnit::lu_mm));
  result.SetValueAndUnit(formula.hmin(aMind, hef, h0, FBohrernenndurchmesser), TLengthUnit::lu_mm);
  return result;
}

TLengthCustomValue TCustomDuebelEU::GetHminByEmbedment(const TLengthCustomValue& aEinbindetiefe,
                                                       std::string_view aMind) const {
  const double hef = aEinbindetiefe.GetValueIn(core::TLengthUnit::lu_mm);
  TLengthCustomValue result;
  // hef is passed twice because this rule has no drill-hole depth formula. At a depth of 80 mm, a
  // formula that uses h0 therefore also gets 80.
  result.SetValueAndUnit(GetCalcFormula().hmin(aMind, hef, hef, FBohrernenndurchmesser), core::TLengthUnit::lu_mm);
  return result;
}

}  // namespace model
