/*
 * Supplies the product-dependent figures of a rebar design, namely bond strength, concrete cover,
 * drill bit, bar diameters and drilling methods, and keeps the catalogue of products. A product
 * class mostly picks a table or a cover rule and hands it to the shared helpers; TRebarProduct
 * holds the common answers. RebarBondStrength and TRebarProduct_Plom_XS::Getalphalb also read the
 * current design case, so equal arguments can give different results when that case changes.
 * TRebarProducts owns its products in one list and searches a second list of plain pointers into
 * it.
 */
#include "rebar/model/rebar_products.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "rebar/model/rebar_current_case.h"

namespace rebar::model {

using cad::object::TUniversalObject;
using enum TConcreteClass;
using enum TBohrverfahren;

namespace {

// Throws instead of returning an empty GUID, so a mistyped literal in the product list below
// cannot become an identity that several products share.
core::TGUID ParseGuid(const char* aText) {
  const auto guid = core::TryStringToGUID(aText);
  if (!guid) throw std::logic_error(std::string("bad product GUID ") + aText);
  return *guid;
}

// Indexed by the ordinal of TConcreteClass, so the order of the values must follow the
// enumeration.
constexpr std::array<double, 9> kBaseBond = {1.6, 2.0, 2.3, 2.7, 3.0, 3.4, 3.7, 4.0, 4.3};

// The range test guards the array index; a class outside the enumeration gets kNoBondStrength.
double BaseBond(TConcreteClass aClass) {
  const int i = core::EnumOrdinal(aClass);
  return core::EnumInRange<TConcreteClass>(i) ? kBaseBond[static_cast<std::size_t>(i)] : kNoBondStrength;
}

/// The base table up to aLast, aCap above it; -1.0 outside the classes.
double CappedBond(TConcreteClass aClass, TConcreteClass aLast, double aCap) {
  const double base = BaseBond(aClass);
  // The negative mark has to leave before the cap is considered, or an invalid class could come
  // back as aCap, a usable strength.
  if (base < 0) return base;
  return core::EnumOrdinal(aClass) <= core::EnumOrdinal(aLast) ? base : aCap;
}

const std::vector<double> kDiameters8To32 = {8, 10, 12, 14, 16, 20, 25, 28, 32};
const std::vector<double> kDiameters8To40 = {8, 10, 12, 14, 16, 20, 25, 28, 32, 40};
const std::vector<double> kDiameters8To25 = {8, 10, 12, 14, 16, 20, 25};

// Reduction tables. Eq: d equal to the diameter; Range: From <= d <= To.
constexpr TBondFactor Eq(TConcreteClass c, double d, double a, double b) { return {c, true, d, d, a, b}; }
// Both ends belong to the range. RebarBondStrength multiplies by each matching row, so ranges of
// one class must not overlap within a table.
constexpr TBondFactor Range(TConcreteClass c, double from, double to, double a, double b) {
  return {c, false, from, to, a, b};
}

// With C40_50, a 20 mm bar takes 3.4/3.7 and a 25 mm bar 2.7/3.7, while a 16 mm bar matches no row
// and keeps the steel's value. The divisor is the class's value in kBaseBond, so a steel that
// stores exactly that value ends at the numerator.
const std::vector<TBondFactor> kTableE1 = {
    Range(C30_37, 25, 32, 2.7, 3.0),
    Range(C35_45, 25, 32, 2.7, 3.4),
    Range(C40_50, 25, 32, 2.7, 3.7), Range(C40_50, 20, 24.9, 3.4, 3.7),
    Range(C45_55, 25, 32, 2.7, 4.0), Range(C45_55, 20, 24.9, 3.4, 4.0),
    Range(C50_60, 25, 32, 2.7, 4.3), Range(C50_60, 20, 24.9, 3.4, 4.3), Range(C50_60, 16, 19.9, 4.0, 4.3),
};

// Shared by TRebarProduct_Plom_EASFV and TRebarProduct_Plom_XS, so a changed row alters both.
const std::vector<TBondFactor> kTableE2 = {
    Eq(C25_30, 32, 2.3, 2.7),
    Eq(C30_37, 28, 2.7, 3.0), Eq(C30_37, 32, 2.3, 3.0),
    Eq(C35_45, 25, 3.0, 3.4), Eq(C35_45, 28, 2.7, 3.4), Eq(C35_45, 32, 2.3, 3.4),
    Eq(C40_50, 25, 3.0, 3.7), Eq(C40_50, 28, 2.7, 3.7), Eq(C40_50, 32, 2.3, 3.7),
    Eq(C45_55, 20, 3.7, 4.0), Eq(C45_55, 25, 3.0, 4.0), Eq(C45_55, 28, 2.7, 4.0), Eq(C45_55, 32, 2.3, 4.0),
    Eq(C50_60, 20, 3.7, 4.3), Eq(C50_60, 25, 3.0, 4.3), Eq(C50_60, 28, 2.7, 4.3), Eq(C50_60, 32, 2.3, 4.3),
};

// Holds the same rows as kTableE2 up to 25 mm, the largest diameter in kDiameters8To25, which its
// product offers.
const std::vector<TBondFactor> kTableE3 = {
    Eq(C35_45, 25, 3.0, 3.4), Eq(C40_50, 25, 3.0, 3.7),
    Eq(C45_55, 20, 3.7, 4.0), Eq(C45_55, 25, 3.0, 4.0),
    Eq(C50_60, 20, 3.7, 4.3), Eq(C50_60, 25, 3.0, 4.3),
};

// C50/60 divides by 4.0, this product's own base value of the class.
const std::vector<TBondFactor> kTableX1 = {
    Eq(C16_20, 40, 1.6, 2.0), Eq(C20_25, 40, 1.6, 2.3), Eq(C25_30, 40, 1.6, 2.7),
    Eq(C30_37, 32, 2.7, 3.0), Eq(C30_37, 40, 1.6, 3.0),
    Eq(C35_45, 32, 2.7, 3.4), Eq(C35_45, 40, 1.6, 3.4),
    Eq(C40_50, 32, 2.7, 3.7), Eq(C40_50, 40, 1.6, 3.7),
    Eq(C45_55, 28, 3.7, 4.0), Eq(C45_55, 32, 2.7, 4.0), Eq(C45_55, 40, 1.6, 4.0),
    Eq(C50_60, 28, 3.7, 4.0), Eq(C50_60, 32, 2.7, 4.0), Eq(C50_60, 40, 1.6, 4.0),
};

// The factors 4.0/3.7 raise the value on purpose: the product's base table stops at 3.7.
const std::vector<TBondFactor> kTableX2 = {
    Eq(C30_37, 32, 2.7, 3.0), Eq(C35_45, 32, 3.0, 3.4), Eq(C40_50, 32, 3.0, 3.7),
    Eq(C45_55, 20, 4.0, 3.7), Eq(C45_55, 25, 4.0, 3.7), Eq(C45_55, 32, 3.0, 3.7),
    Eq(C50_60, 16, 4.0, 3.7), Eq(C50_60, 20, 4.0, 3.7), Eq(C50_60, 25, 4.0, 3.7), Eq(C50_60, 32, 3.0, 3.7),
};

// For hammer and compressed-air drilling in TRebarProduct_Plom_EX3::Getfbdn; diamond drilling has
// its own table below.
const std::vector<TBondFactor> kTableX3Hammer = {
    Eq(C12_15, 40, 1.5, 1.6), Eq(C16_20, 40, 1.8, 2.0), Eq(C20_25, 40, 2.1, 2.3), Eq(C25_30, 40, 2.1, 2.7),
    Eq(C30_37, 40, 2.1, 3.0), Eq(C35_45, 40, 2.1, 3.4), Eq(C40_50, 40, 2.1, 3.7),
    Eq(C45_55, 32, 3.7, 4.0), Eq(C45_55, 40, 2.1, 4.0),
    Eq(C50_60, 32, 3.7, 4.3), Eq(C50_60, 40, 2.1, 4.3),
};

// Reduces more than the hammer table in the higher classes: C45_55 with 32 mm gets 3.4/4.0 here
// against 3.7/4.0 there, and C40_50 is already reduced at 32 mm.
const std::vector<TBondFactor> kTableX3Diamond = {
    Eq(C12_15, 40, 1.5, 1.6), Eq(C16_20, 40, 1.8, 2.0), Eq(C20_25, 40, 2.1, 2.3), Eq(C25_30, 40, 2.1, 2.7),
    Eq(C30_37, 40, 2.1, 3.0), Eq(C35_45, 40, 2.1, 3.4),
    Eq(C40_50, 32, 3.4, 3.7), Eq(C40_50, 40, 2.1, 3.7),
    Eq(C45_55, 32, 3.4, 4.0), Eq(C45_55, 40, 2.1, 4.0),
    Eq(C50_60, 28, 4.0, 4.3), Eq(C50_60, 32, 3.4, 4.3), Eq(C50_60, 40, 2.1, 4.3),
};

bool FactorApplies(const TBondFactor& aRow, TConcreteClass aClass, double aDM) {
  if (aRow.ConcreteClass != aClass) return false;
  // Single-diameter rows go through SameDiameter instead of a plain comparison of doubles; Range
  // rows compare directly with their limits.
  if (aRow.Equal) return SameDiameter(aDM, aRow.From);
  return aRow.From <= aDM && aDM <= aRow.To;
}

// Covers from a drill-hole depth: (a l + 100 b) / 100 mm with the coefficients in hundredths,
// so that the ceiling is taken of the exact value, not of 0.06 l's rounding error.
std::int32_t CeilHundredths(std::int64_t aNumerator) {
  // Division truncates toward zero, which already is the ceiling for a negative numerator, so only
  // a positive remainder adds one: 4530 gives 46, 4500 gives 45 and -4530 gives -45.
  std::int64_t q = aNumerator / 100;
  if (aNumerator % 100 != 0 && aNumerator > 0) ++q;
  // Clamping comes before the narrowing cast, so an extreme depth ends at the limit of the type
  // instead of wrapping to an unrelated cover.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, INT32_MIN, INT32_MAX));
}

std::int32_t DepthCover(std::int32_t aHundredthsPerMm, std::int32_t aBase, std::int32_t l) {
  // Both products are formed in 64 bits, since a large depth times the coefficient could overflow
  // 32. With 6, 30 and l = 255 the numerator is 1530 + 3000 = 4530, hence 46 mm.
  return CeilHundredths(std::int64_t{aHundredthsPerMm} * l + std::int64_t{aBase} * 100);
}

std::int32_t CeilCover(double aValue) {
  // The negated test also catches NaN, which would make the cast undefined; NaN yields INT32_MIN
  // and so loses against the depth rule in CoverAtLeastTwoDM.
  if (!(aValue > INT32_MIN && aValue < INT32_MAX)) return aValue > 0 ? INT32_MAX : INT32_MIN;
  return static_cast<std::int32_t>(std::ceil(aValue));
}

/// ceiling of max(2 aDM, a l / 100 + b).
std::int32_t CoverAtLeastTwoDM(double aDM, std::int32_t a, std::int32_t b, std::int32_t l) {
  // Rounding each part up before taking the maximum gives the same result as rounding the maximum.
  // For a 28 mm bar with 6 and 30, l = 200 gives max(56, 42) = 56, and l = 500 gives max(56, 60) =
  // 60.
  return std::max(CeilCover(2 * aDM), DepthCover(a, b, l));
}

// Cover rule with a step at 25 mm, where 25 itself counts as large. For bvHammerOhne and l = 300,
// a 20 mm bar needs max(40, 48) = 48 and a 25 mm bar max(50, 58) = 58. Methods without a case get
// 0.
std::int32_t RuleB(double aDM, TBohrverfahren aBohrverfahren, std::int32_t l) {
  const bool small = CompareDiameter(aDM, 25) < 0;
  switch (aBohrverfahren) {
    case bvHammerOhne: return CoverAtLeastTwoDM(aDM, 6, small ? 30 : 40, l);
    case bvHammerMit: return CoverAtLeastTwoDM(aDM, 2, small ? 30 : 40, l);
    // Small bars need no 2 aDM term here: below 25 mm it stays under the base of 50. From 25 mm on
    // it can decide, as 2 x 32 = 64 exceeds the base of 60 at small depths.
    case bvPressluftOhne: return small ? DepthCover(8, 50, l) : CoverAtLeastTwoDM(aDM, 8, 60, l);
    case bvPressluftMit: return small ? DepthCover(2, 50, l) : CoverAtLeastTwoDM(aDM, 2, 60, l);
    default: return 0;
  }
}

// Pairs a bar diameter in mm with the text shown for its drill bit.
struct TDrillBit {
  double Bar;
  const char* Bit;
};
constexpr std::array<TDrillBit, 9> kDrillBitsD1 = {{{8, "10 mm"}, {10, "12 mm"}, {12, "16 mm"}, {14, "18 mm"},
                                                    {16, "20 mm"}, {20, "25 mm"}, {25, "32 mm"}, {28, "35 mm"},
                                                    {32, "40 mm"}}};
// Differs from kDrillBitsD1 in the bits for 8 and 10 mm bars and adds the 40 mm bar, which the
// products using this table offer.
constexpr std::array<TDrillBit, 10> kDrillBitsD2 = {{{8, "12 mm"}, {10, "14 mm"}, {12, "16 mm"}, {14, "18 mm"},
                                                     {16, "20 mm"}, {20, "25 mm"}, {25, "32 mm"}, {28, "35 mm"},
                                                     {32, "40 mm"}, {40, "55 mm"}}};

template <std::size_t N>
std::string DrillBit(const std::array<TDrillBit, N>& aTable, double aBar) {
  // A diameter not in the table gives an empty text, not the nearest bit.
  for (const auto& row : aTable)
    if (SameDiameter(aBar, row.Bar)) return row.Bit;
  return {};
}

}  // namespace

// Ordinals 0 to 6 map to 4 to 10, then 7 maps to 12 and 8 to 13. These ids address values stored
// in the steel object, so they must stay as they are.
std::int32_t SteelBondPropertyID(TConcreteClass aConcreteClass) {
  const int i = core::EnumOrdinal(aConcreteClass);
  return i < 7 ? 4 + i : 5 + i;  // no property 11
}

// Starts from the steel's value for the current concrete class, scales it by the matching row of
// aTable, then applies the accidental factor of 1.25. A stored 3.7 for C40_50 with a 28 mm bar and
// kTableE2 becomes 2.7, and 3.375 in the accidental combination.
double RebarBondStrength(const TUniversalObject* aSteel, double aDM, const std::vector<TBondFactor>& aTable) {
  if (!aSteel) return kNoBondStrength;
  const TConcreteClass concrete = CurrentConcreteClass();
  double value = 0.0;
  aSteel->GetPropertyShort_Double(SteelBondPropertyID(concrete), value);
  for (const auto& row : aTable)
    if (FactorApplies(row, concrete, aDM)) value = value * row.A / row.B;
  // A grade without the class's value, or a damaged one, has no bond strength: it must not turn
  // into a smaller "missing" mark under the accidental factor.
  if (value > 0.0 && CurrentCombinationIsAccidental()) value = value * 1.5 / 1.2;
  // Written as a negated comparison so that NaN fails it too; zero, negative and infinite values
  // also end as the one mark callers have to test for.
  if (!(value > 0.0) || !std::isfinite(value)) return kNoBondStrength;
  return value;
}

// --- TRebarProduct -------------------------------------------------------------------------

TRebarProduct::TRebarProduct(std::string aProductName, std::string aProductNameFull, std::string aProductApproval,
                             std::string aFileProductImage, std::string aFileProductApproval,
                             std::string aLinkDocuments)
    : ProductName(std::move(aProductName)),
      ProductNameFull(std::move(aProductNameFull)),
      ProductApproval(std::move(aProductApproval)),
      FileProductImage(std::move(aFileProductImage)),
      FileProductApproval(std::move(aFileProductApproval)),
      LinkDocuments(std::move(aLinkDocuments)) {}

// Neutral factor, overridden where a product needs more.
double TRebarProduct::Getalphalb(double) const { return 1.0; }

std::vector<double> TRebarProduct::GetNewSteelDiameters() const { return kDiameters8To32; }

std::int32_t TRebarProduct::Geterfc(double aDM, TBohrverfahren aBohrverfahren, std::int32_t l) const {
  switch (aBohrverfahren) {
    case bvHammerOhne: return CoverAtLeastTwoDM(aDM, 6, 30, l);
    case bvPressluftOhne:
    // Depth alone decides for these two methods, without the 2 aDM minimum: l = 200 gives 16 + 50
    // = 66 mm for every bar.
    case bvDiamantbohrenOhne: return DepthCover(8, 50, l);
    default: return 0;
  }
}

// Depends on the concrete class alone, whereas Getfbdn starts from the steel object and takes in
// diameter and combination.
double TRebarProduct::Getfbdn_base(TConcreteClass aConcreteClass) const { return BaseBond(aConcreteClass); }

std::string TRebarProduct::GetDrillingDiameter(double aRebarDiameter) const {
  return DrillBit(kDrillBitsD1, aRebarDiameter);
}

TBohrverfahrenSet TRebarProduct::GetDrillingMethods() const { return {bvHammerOhne, bvPressluftOhne}; }

// --- the products --------------------------------------------------------------------------

#define REBAR_PRODUCT_GUID(Name, Text) \
  core::TGUID Name::GetGuid() const {  \
    static const core::TGUID guid = ParseGuid(Text); \
    return guid;                       \
  }
// Each GUID is parsed on the first call and kept in a function-local static. GetByGuid finds
// products by these values and a project stores the selected one as text, so a changed literal
// would no longer match saved projects.
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EASF, "{76FD59B6-8C8A-4AF8-AE16-3CCD7ABB1484}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EASFV, "{923B9CED-CE69-4AB2-880B-05BD35161036}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EASFVE, "{A3804B05-6A00-46E3-9D35-9FEAE1F564B4}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EASFV_Level2, "{BC42B62F-4C64-4B9E-898A-7D74C5414061}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EX1, "{A8404EAD-4FE7-4CE8-A3C3-1272DD5F62F5}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EX1_Level2, "{82351067-A841-4505-BEE4-027576FFB057}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EX3, "{4193922F-874E-4FCB-B727-7F52389C3ABB}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_EX3_Level2, "{940BFF3A-3651-4184-8994-FD965BA41BDA}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_XS, "{07EC2E5D-7DF5-4946-B2DA-B6B4CD6486EE}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_XS_C, "{4B31E9CE-D5FE-441B-890A-399752B7AABF}")
REBAR_PRODUCT_GUID(TRebarProduct_Plom_XS_E, "{A6653A9E-7521-4591-96B1-6B51F1F6AA5A}")
#undef REBAR_PRODUCT_GUID

double TRebarProduct_Plom_EASF::Getfbdn(const TUniversalObject* aSteel, double aDM, TBohrverfahren) const {
  return RebarBondStrength(aSteel, aDM, kTableE1);
}

double TRebarProduct_Plom_EASFV::Getfbdn(const TUniversalObject* aSteel, double aDM, TBohrverfahren) const {
  return RebarBondStrength(aSteel, aDM, kTableE2);
}

std::vector<double> TRebarProduct_Plom_EASFV_Level2::GetNewSteelDiameters() const { return kDiameters8To25; }
std::int32_t TRebarProduct_Plom_EASFV_Level2::Geterfc(double aDM, TBohrverfahren aBohrverfahren,
                                                      std::int32_t l) const {
  return RuleB(aDM, aBohrverfahren, l);
}
double TRebarProduct_Plom_EASFV_Level2::Getfbdn(const TUniversalObject* aSteel, double aDM, TBohrverfahren) const {
  return RebarBondStrength(aSteel, aDM, kTableE3);
}

std::vector<double> TRebarProduct_Plom_EX1::GetNewSteelDiameters() const { return kDiameters8To40; }
double TRebarProduct_Plom_EX1::Getfbdn_base(TConcreteClass aConcreteClass) const {
  // C45_55 and C50_60 both give 4.0, which matches the divisors of kTableX1.
  return CappedBond(aConcreteClass, C40_50, 4.0);
}
double TRebarProduct_Plom_EX1::Getfbdn(const TUniversalObject* aSteel, double aDM, TBohrverfahren) const {
  return RebarBondStrength(aSteel, aDM, kTableX1);
}
std::string TRebarProduct_Plom_EX1::GetDrillingDiameter(double aRebarDiameter) const {
  return DrillBit(kDrillBitsD2, aRebarDiameter);
}

// The same factor for all diameters and classes.
double TRebarProduct_Plom_EX1_Level2::Getalphalb(double) const { return 1.5; }
std::vector<double> TRebarProduct_Plom_EX1_Level2::GetNewSteelDiameters() const { return kDiameters8To32; }
std::int32_t TRebarProduct_Plom_EX1_Level2::Geterfc(double aDM, TBohrverfahren aBohrverfahren, std::int32_t l) const {
  return RuleB(aDM, aBohrverfahren, l);
}
double TRebarProduct_Plom_EX1_Level2::Getfbdn_base(TConcreteClass aConcreteClass) const {
  // From C40_50 upward the value stays at 3.7, the divisor kTableX2 uses for these classes.
  return CappedBond(aConcreteClass, C35_45, 3.7);
}
double TRebarProduct_Plom_EX1_Level2::Getfbdn(const TUniversalObject* aSteel, double aDM, TBohrverfahren) const {
  return RebarBondStrength(aSteel, aDM, kTableX2);
}

std::vector<double> TRebarProduct_Plom_EX3::GetNewSteelDiameters() const { return kDiameters8To40; }
double TRebarProduct_Plom_EX3::Getfbdn(const TUniversalObject* aSteel, double aDM,
                                       TBohrverfahren aBohrverfahren) const {
  // The drilling method selects the table here. The accepted cases mirror GetDrillingMethods
  // below, so a newly permitted method needs a case in both.
  switch (aBohrverfahren) {
    case bvHammerOhne:
    case bvPressluftOhne: return RebarBondStrength(aSteel, aDM, kTableX3Hammer);
    case bvDiamantbohrenOhne: return RebarBondStrength(aSteel, aDM, kTableX3Diamond);
    default: return kNoBondStrength;  // a method the product does not permit
  }
}
std::string TRebarProduct_Plom_EX3::GetDrillingDiameter(double aRebarDiameter) const {
  return DrillBit(kDrillBitsD2, aRebarDiameter);
}
TBohrverfahrenSet TRebarProduct_Plom_EX3::GetDrillingMethods() const {
  return {bvHammerOhne, bvPressluftOhne, bvDiamantbohrenOhne};
}

std::vector<double> TRebarProduct_Plom_EX3_Level2::GetNewSteelDiameters() const { return kDiameters8To32; }

double TRebarProduct_Plom_XS::Getalphalb(double aDM) const {
  // Takes the class from the current design case, not from an argument. Only the largest bars are
  // raised: in C50_60 a 28 mm bar gets 1.1, a 32 mm bar 1.4 and a 25 mm bar 1.0.
  switch (CurrentConcreteClass()) {
    case C35_45: return SameDiameter(aDM, 32) ? 1.1 : 1.0;
    case C40_50: return SameDiameter(aDM, 32) ? 1.2 : 1.0;
    case C45_55: return SameDiameter(aDM, 32) ? 1.3 : 1.0;
    case C50_60: return SameDiameter(aDM, 28) ? 1.1 : SameDiameter(aDM, 32) ? 1.4 : 1.0;
    default: return 1.0;
  }
}
std::int32_t TRebarProduct_Plom_XS::Geterfc(double aDM, TBohrverfahren aBohrverfahren, std::int32_t l) const {
  return RuleB(aDM, aBohrverfahren, l);
}
double TRebarProduct_Plom_XS::Getfbdn(const TUniversalObject* aSteel, double aDM, TBohrverfahren) const {
  return RebarBondStrength(aSteel, aDM, kTableE2);
}

// --- TRebarProducts ------------------------------------------------------------------------

void TRebarProducts::Add(std::unique_ptr<TRebarProduct> aRebarProduct) {
  if (!aRebarProduct) return;
  // The plain pointer has to be taken before the move, which leaves aRebarProduct null. A new
  // product joins the filtered list even if an earlier filter would have excluded it.
  FFilteredProducts.push_back(aRebarProduct.get());
  FAllProducts.push_back(std::move(aRebarProduct));
}

void TRebarProducts::Filter(const TPredicate& aPredicate) {
  // Starts again from all products, so successive filters replace each other and do not narrow
  // further.
  FFilteredProducts.clear();
  for (const auto& p : FAllProducts)
    if (aPredicate(*p)) FFilteredProducts.push_back(p.get());
}

void TRebarProducts::ResetFilter() { FFilteredProducts = AllProducts(); }

void TRebarProducts::Clear() {
  // The filtered list goes first because it points into the owned one. Product pointers handed out
  // earlier are dangling after this call.
  FFilteredProducts.clear();
  FAllProducts.clear();
}

bool TRebarProducts::Contains(const TRebarProduct* aRebarProduct) const {
  // Compares addresses, not GUIDs, and sees only products that pass the current filter.
  return std::find(FFilteredProducts.begin(), FFilteredProducts.end(), aRebarProduct) != FFilteredProducts.end();
}

TRebarProduct* TRebarProducts::GetByGuid(const core::TGUID& aGuid) const {
  // Searches the filtered list, so a product hidden by the filter yields null although the
  // catalogue still owns it; call ResetFilter first to search them all.
  for (TRebarProduct* p : FFilteredProducts)
    if (p->Guid() == aGuid) return p;
  return nullptr;
}

// Builds a new vector on each call, in the order of adding; the pointers in it do not own the
// products.
std::vector<TRebarProduct*> TRebarProducts::AllProducts() const {
  std::vector<TRebarProduct*> all;
  for (const auto& p : FAllProducts) all.push_back(p.get());
  return all;
}

}  // namespace rebar::model
