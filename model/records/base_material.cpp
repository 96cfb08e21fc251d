/*
 * Turns the names of the strength classes into a table of compressive strengths at compile time,
 * and copies, classifies, filters and sorts base materials and their strength records. The free
 * GetCompressiveStrength reads the table by enumeration value; a strength record reaches it
 * through its own method of the same name, and SortByStrengthClass orders by it. Queries hand a
 * predicate to FilterAs, and sorts hand a three-way comparison to SortedAs. Sorts with several
 * keys look at the next key on a tie and flip the sign of the final result for descending order.
 */
#include "model/records/base_material.h"

#include <array>
#include <string_view>

#include "core/base/tolerance.h"
#include "model/records/duebel_db_utils.h"

namespace model {

namespace {

constexpr bool StartsWith(std::string_view s, std::string_view prefix) {
  // substr clamps to the length of s, so a name shorter than the prefix compares unequal instead
  // of reading past its end.
  return s.substr(0, prefix.size()) == prefix;
}

// Reads digits at aPos as a whole number; aDigits counts them.
constexpr long long ReadNumber(std::string_view s, std::size_t& aPos, int& aDigits) {
  // aPos is left on the first character that is no digit, so the caller can look for a separator
  // there. Without digits the value and aDigits are both 0.
  long long value = 0;
  aDigits = 0;
  for (; aPos < s.size() && s[aPos] >= '0' && s[aPos] <= '9'; ++aPos, ++aDigits)
    value = value * 10 + (s[aPos] - '0');
  return value;
}

// Powers of ten up to 10^22 are exact doubles, so the scale adds no rounding error before the
// division in StrengthFromName.
constexpr double Pow10(int n) {
  double p = 1.0;
  while (n-- > 0) p *= 10.0;
  return p;
}

// The strength a class name carries: C and LC name two strengths (cylinder_cube) and carry
// the second; SFK names one with decimals after the underscore; B, MPa, M and PSI one whole
// number. Scaled in one division, so "SFK54_81" gives the double nearest to 54.81.
constexpr double StrengthFromName(std::string_view aName) {
  std::size_t pos = 0;
  int digits = 0;
  if (StartsWith(aName, "SFK")) {
    pos = 3;
    long long value = ReadNumber(aName, pos, digits);
    if (pos < aName.size() && aName[pos] == '_') {
      ++pos;
      // The digit count is needed beside the value, because leading zeros vanish from the value:
      // "05" reads as 5 with two digits and must count as 0.05. For "SFK12_5" this gives 12, 5 and
      // one digit, so (12 * 10 + 5) / 10 = 12.5.
      const long long decimals = ReadNumber(aName, pos, digits);
      const double scale = Pow10(digits);
      return (static_cast<double>(value) * scale + static_cast<double>(decimals)) / scale;
    }
    return static_cast<double>(value);
  }
  if (StartsWith(aName, "LC") || StartsWith(aName, "C")) {
    pos = aName[0] == 'L' ? 2 : 1;
    // The first number is read just to move pos past it: in "LC12_13" pos goes from 2 to 4, the
    // underscore is skipped and 13 is returned.
    ReadNumber(aName, pos, digits);
    if (pos < aName.size() && aName[pos] == '_') ++pos;
    return static_cast<double>(ReadNumber(aName, pos, digits));
  }
  // "MPa" must stand before "M", which is a prefix of it. Tested the other way round, an MPa name
  // would match "M", reading would start at the "P", and the strength would come out as 0.
  for (std::string_view prefix : {"MPa", "PSI", "B", "M"})
    if (StartsWith(aName, prefix)) {
      pos = prefix.size();
      return static_cast<double>(ReadNumber(aName, pos, digits));
    }
  return 0.0;  // msc_Custom
}

// Entry i belongs to names[i], while GetCompressiveStrength indexes with the enumeration value, so
// the names must stand in the order of the values, counted from 0 without gaps.
constexpr auto kCompressiveStrengths = [] {
  constexpr auto& names = core::EnumNames<TMemberStrengthClassType>();
  std::array<double, names.size()> values{};
  for (std::size_t i = 0; i < names.size(); ++i) values[i] = StrengthFromName(names[i]);
  return values;
}();

// These checks tie positions to strengths as well as testing the parser. An enumerator inserted
// further up shifts the later entries, and the build stops as soon as a different strength lands
// on one of these indexes.
static_assert(kCompressiveStrengths[0] == 0.0);      // msc_Custom
static_assert(kCompressiveStrengths[1] == 15.0);     // C12_15
static_assert(kCompressiveStrengths[15] == 13.0);    // LC12_13
static_assert(kCompressiveStrengths[99] == 12.5);    // SFK12_5
static_assert(kCompressiveStrengths[80] == 8000.0);  // PSI8000

// Without a comma find gives npos and the whole name is kept. The result is a view into the
// caller's characters and must not outlive them.
std::string_view NameBeforeComma(std::string_view aName) {
  return aName.substr(0, aName.find(','));
}

}  // namespace

double GetCompressiveStrength(TMemberStrengthClassType aStrengthClass) {
  // A negative value turns into a very large index here, so the one comparison below catches
  // values outside the table at both ends.
  const auto i = static_cast<std::size_t>(aStrengthClass);
  return i < kCompressiveStrengths.size() ? kCompressiveStrengths[i] : 0.0;
}

void TDBBaseMaterialStrength::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  // A source of another class has given its ID by now and contributes nothing more.
  if (const auto* s = dynamic_cast<const TDBBaseMaterialStrength*>(&aSource)) {
    FBaseMaterial_ID = s->FBaseMaterial_ID;
    FStrengthClass = s->FStrengthClass;
    FDensity = s->FDensity;
  }
}

// A new material starts with an empty list; a null list comes in through SetStrengths or Assign.
TDBBaseMaterial::TDBBaseMaterial() : FStrengths(std::make_shared<TDBBaseMaterialStrengthList>()) {}

void TDBBaseMaterial::Assign(const TDBObject& aSource) {
  // Calls the root class directly, past TPicturedDBObject, so that the ID is taken over and the
  // pictures stay.
  TDBObject::Assign(aSource);
  const auto* s = dynamic_cast<const TDBBaseMaterial*>(&aSource);
  if (s == nullptr || s == this) return;
  SUITE_FIELDS_COPY(TDBBASEMATERIAL_FIELDS, *this, *s)
  // A list of its own: the one held may be shared with the database layer.
  if (s->FStrengths) {
    auto strengths = std::make_shared<TDBBaseMaterialStrengthList>();
    strengths->AddRange(*s->FStrengths);
    FStrengths = std::move(strengths);
  } else {
    // Null stays null instead of becoming an empty list, so the copy still reads as a material
    // without strength classes.
    FStrengths = nullptr;
  }
}

TMemberCategoryType TDBBaseMaterial::GetCategory() const {
  // The material has to be tested before the format: Porenbeton in the format Vollstein would
  // otherwise come out as mc_SolidMasonry.
  if (FVerankerungsgrundMaterial == TVerankerungsgrundMaterialType::Porenbeton ||
      FVerankerungsgrundMaterial == TVerankerungsgrundMaterialType::PorenbetonBewehrt)
    return TMemberCategoryType::mc_AacMasonry;
  switch (FVerankerungsgrundFormat) {
    case TVerankerungsgrundFormatType::Vollstein:
      return TMemberCategoryType::mc_SolidMasonry;
    case TVerankerungsgrundFormatType::Lochstein:
      return TMemberCategoryType::mc_PerforatedMasonry;
    default:
      return TMemberCategoryType::mc_Concrete;
  }
}

bool TDBBaseMaterial::GetIsClay() const {
  return FMaterialType == TMemberMaterialType::mmt_SolidClay ||
         FMaterialType == TMemberMaterialType::mmt_PerforatedClay;
}

// Looks at the format alone, whereas GetCategory looks at the material first. Porenbeton with the
// format Gerissen is true here but mc_AacMasonry there, so one cannot stand in for the other.
bool TDBBaseMaterial::IsBeton() const {
  return FVerankerungsgrundFormat == TVerankerungsgrundFormatType::Ungerissen ||
         FVerankerungsgrundFormat == TVerankerungsgrundFormatType::Gerissen;
}

bool TDBBaseMaterial::IsVerankerungsgrundFormatTypeLochstein() const {
  return FVerankerungsgrundFormat == TVerankerungsgrundFormatType::Lochstein;
}

IDBBaseMaterialStrengthList TDBBaseMaterialStrengthList::GetByStrengthClass(
    TMemberStrengthClassType aStrengthClass) const {
  // Compares the class, not its strength, so two classes of equal strength are kept apart.
  return FilterAs<TDBBaseMaterialStrengthList>(
      [=](const TDBBaseMaterialStrength* s) { return s->StrengthClass() == aStrengthClass; });
}

IDBBaseMaterialStrengthList TDBBaseMaterialStrengthList::SortByStrengthClass(
    bool aAscending) const {
  return SortedAs<TDBBaseMaterialStrengthList>(
      [=](const TDBBaseMaterialStrength* a, const TDBBaseMaterialStrength* b) {
        int result = core::CompareValue(a->GetCompressiveStrength(), b->GetCompressiveStrength());
        if (result == 0) result = core::CompareValue(a->Density(), b->Density());
        // The sign flip covers both keys: in descending order, records of equal strength also run
        // from the higher density to the lower.
        return aAscending ? result : -result;
      });
}

IDBBaseMaterialList TDBBaseMaterialList::GetByMaterialType(
    TMemberMaterialType aMaterialType) const {
  return FilterAs<TDBBaseMaterialList>(
      [=](const TDBBaseMaterial* m) { return m->MaterialType() == aMaterialType; });
}

IDBBaseMaterialList TDBBaseMaterialList::GetByMaterialTypes(
    TMemberMaterialTypeSet aMaterialTypes) const {
  return FilterAs<TDBBaseMaterialList>(
      [=](const TDBBaseMaterial* m) { return aMaterialTypes.Contains(m->MaterialType()); });
}

IDBBaseMaterialList TDBBaseMaterialList::GetByVerankerungsgrundMaterialien(
    TVerankerungsgrundMaterialTypeSet aValues) const {
  return FilterAs<TDBBaseMaterialList>(
      [=](const TDBBaseMaterial* m) { return aValues.Contains(m->VerankerungsgrundMaterial()); });
}

IDBBaseMaterialList TDBBaseMaterialList::GetByVerankerungsgrundTypen(
    TVerankerungsgrundFormatTypeSet aValues) const {
  return FilterAs<TDBBaseMaterialList>(
      [=](const TDBBaseMaterial* m) { return aValues.Contains(m->VerankerungsgrundFormat()); });
}

IDBBaseMaterialList TDBBaseMaterialList::SortByMaterial_Name_Size(bool aAscending) const {
  return SortedAs<TDBBaseMaterialList>([=](const TDBBaseMaterial* a, const TDBBaseMaterial* b) {
    // Material types sort by their place in the enumeration, so reordering its members changes
    // this order.
    const int ta = core::EnumOrdinal(a->MaterialType()), tb = core::EnumOrdinal(b->MaterialType());
    int result = ta < tb ? -1 : (ta > tb ? 1 : 0);
    // Names that differ only after the comma tie here, and the brick size decides: "A, x" with
    // length 240 comes before "A, b" with length 300.
    if (result == 0)
      result =
          TDuebelDBUtils::CompareNatural(NameBeforeComma(a->Name()), NameBeforeComma(b->Name()));
    if (result == 0) result = core::CompareValue(a->BrickLength(), b->BrickLength());
    if (result == 0) result = core::CompareValue(a->BrickWidth(), b->BrickWidth());
    if (result == 0) result = core::CompareValue(a->BrickHeight(), b->BrickHeight());
    return aAscending ? result : -result;
  });
}

IDBBaseMaterialList TDBBaseMaterialList::SortByVerankerungsgrundMaterialAndFormat(
    bool aAscending) const {
  return SortedAs<TDBBaseMaterialList>([=](const TDBBaseMaterial* a, const TDBBaseMaterial* b) {
    // Compares member names, not ordinals, so renaming a member can change this order while moving
    // it within the enumeration does not.
    int result = TDuebelDBUtils::CompareNatural(core::EnumName(a->VerankerungsgrundMaterial()),
                                                core::EnumName(b->VerankerungsgrundMaterial()));
    if (result == 0)
      result = TDuebelDBUtils::CompareNatural(core::EnumName(a->VerankerungsgrundFormat()),
                                              core::EnumName(b->VerankerungsgrundFormat()));
    return aAscending ? result : -result;
  });
}

IDBBaseMaterialList TDBBaseMaterialList::SortByName(bool aAscending) const {
  return SortedAs<TDBBaseMaterialList>([=](const TDBBaseMaterial* a, const TDBBaseMaterial* b) {
    // Takes the whole name with any suffix after a comma, unlike SortByMaterial_Name_Size.
    const int result = TDuebelDBUtils::CompareNatural(a->Name(), b->Name());
    return aAscending ? result : -result;
  });
}

}  // namespace model
