/*
 * Stores a number together with its limits, or a number whose limits live in a definition object,
 * and guards each change made through the setters. A call with an int32 or a double first passes
 * the range test of the traits, is then narrowed to the storage type, tested against the limits,
 * stored, and marked with Status_Changed. Full kinds test against their own FMinValue and
 * FMaxValue, short kinds against those of the full object that Definition returns. Loading from a
 * stream writes the fields directly and runs none of these tests, so the stream order of SaveValue
 * and LoadValue must stay the same.
 */
#pragma once
// The numeric kinds: byte, small integer, long integer, cardinal, single, double and money, in
// their full form (value with lower and upper limit) and their short form (value only, tested
// against the definition). One template carries the value and limit rules of every kind (the
// calendar kinds of pr_date_time.h use it too); a traits record per kind says what differs:
// storage type, range of the setter arguments, stream width and the conversion to a double.

#include <cmath>
#include <cstdint>
#include <string>

#include "cad/object/property_object.h"
#include "cad/object/uni_object_base.h"

namespace cad::object {

// --- numeric layers -----------------------------------------------------------------------

class TPr_CustomNum : public TPropertyObject {
 public:
  std::int32_t UnitDefID() const { return FUnitDefID; }
  void SetUnitDefID(std::int32_t aValue);
  std::int32_t FormatDef() const { return FFormatDef; }
  void SetFormatDef(std::int32_t aValue);
  /// Copies UnitDefID and FormatDef, then the TPropertyObject part.
  void Assign(const TPropertyObject& aSource) override;
  // The sign of the unit ID alone decides this; 0, the initial value, counts as not negative.
  bool HasProperty_NegativeUnitID() const override { return FUnitDefID < 0; }

 protected:
  TPr_CustomNum(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TPropertyObject(aID, aName, aParentObject, aKind) {}
  // Two 32-bit fields, unit and format. TPr_Limited adds its three numbers to this size, so a new
  // field here must be counted here too.
  int ValueSaveSize() const override { return 8; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::int32_t FUnitDefID = 0;
  std::int32_t FFormatDef = 0;
};

// Base of the short numeric kinds. It carries no unit or format of its own, only the switch that
// decides whether SetValue consults the definition.
class TPr_CustomNum_Short : public TPropertyObject_Short {
 public:
  bool ValueTest_BySourceProperty() const { return FValueTest_BySourceProperty; }
  void SetValueTest_BySourceProperty(bool aValue) { FValueTest_BySourceProperty = aValue; }

 protected:
  using TPropertyObject_Short::TPropertyObject_Short;
  // On from the start, so a new cell is limited by its definition until a caller switches the test
  // off.
  bool FValueTest_BySourceProperty = true;
};

// Integer access for callers that know only the family, not the storage type. The setters return
// whether the field holds the wanted number afterwards, and TPr_IntegerKind implements them once
// for the byte, small and long kinds.
class TPr_CustomNumInteger : public TPr_CustomNum {
 public:
  virtual std::int32_t GetValueAsInteger() const = 0;
  virtual bool SetValueWithInteger(std::int32_t aNewValue) = 0;
  virtual std::int32_t GetMaxValueAsInteger() const = 0;
  virtual bool SetMaxValueWithInteger(std::int32_t aNewMaxValue) = 0;
  virtual std::int32_t GetMinValueAsInteger() const = 0;
  virtual bool SetMinValueWithInteger(std::int32_t aNewMinValue) = 0;
  virtual bool SetAllValuesWithInteger(std::int32_t aNewValue, std::int32_t aNewMinValue, std::int32_t aNewMaxValue) = 0;

  /// From any integer kind (full or short); True also when the setter refused.
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  // The number goes through DoGetValueAsString of the base, as in the other kinds, so shared text
  // handling has one place.
  std::string GetValueAsString() const override { return DoGetValueAsString(std::to_string(GetValueAsInteger())); }

 protected:
  using TPr_CustomNum::TPr_CustomNum;
};

// The same access in double for the single, double and money kinds, whatever they store inside.
class TPr_CustomNumReal : public TPr_CustomNum {
 public:
  using TPropertyObject::GetValueAsDouble;
  // Declaring this overload would hide the base class functions of the same name; the using line
  // above keeps them callable.
  virtual double GetValueAsDouble() const = 0;
  virtual bool SetValueWithDouble(double aNewValue) = 0;
  virtual double GetMaxValueAsDouble() const = 0;
  virtual bool SetMaxValueWithDouble(double aNewMaxValue) = 0;
  virtual double GetMinValueAsDouble() const = 0;
  virtual bool SetMinValueWithDouble(double aNewMinValue) = 0;
  virtual bool SetAllValuesWithDouble(double aNewValue, double aNewMinValue, double aNewMaxValue) = 0;

  /// From any real or integer kind (full or short); True also when the setter refused.
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString(UniFloatToStr(GetValueAsDouble())); }

 protected:
  using TPr_CustomNum::TPr_CustomNum;
};

// The short integer family has a value only. Limits are missing from the interface because they
// belong to the definition.
class TPr_CustomNumInteger_Short : public TPr_CustomNum_Short {
 public:
  virtual std::int32_t GetValueAsInteger() const = 0;
  virtual bool SetValueWithInteger(std::int32_t aNewValue) = 0;
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString(std::to_string(GetValueAsInteger())); }

 protected:
  using TPr_CustomNum_Short::TPr_CustomNum_Short;
};

class TPr_CustomNumReal_Short : public TPr_CustomNum_Short {
 public:
  using TPropertyObject_Short::GetValueAsDouble;
  // The base overload with a success flag stays visible through the using line above; the table
  // code calls that one on cells of mixed kinds.
  virtual double GetValueAsDouble() const = 0;
  virtual bool SetValueWithDouble(double aNewValue) = 0;
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString(UniFloatToStr(GetValueAsDouble())); }

 protected:
  using TPr_CustomNum_Short::TPr_CustomNum_Short;
};

// --- the value and limit rules --------------------------------------------------------------

namespace detail {

void ShowMinLimitRefused();
void ShowMaxLimitRefused();
void ShowMaxBelowMin();

// Both helpers fix the stream form of a number to little-endian with the exact width of T, so a
// byte kind takes one byte and a money kind eight.
template <class T>
void WriteNumber(core::TMemoryStream& aStream, T aValue) {
  core::WriteLE<T>(aStream, aValue);
}
template <class T>
T ReadNumber(core::TMemoryStream& aStream) {
  return core::ReadLE<T>(aStream);
}

}  // namespace detail

/// Value, lower and upper limit of a full kind. Traits: T, kKind, kMin, kMax, ToDouble(T), kValueKind
/// (the text of values in the messages).
template <class Traits, class Base>
class TPr_Limited : public Base {
 public:
  using T = typename Traits::T;

  T Value() const { return FValue; }
  T MinValue() const { return FMinValue; }
  T MaxValue() const { return FMaxValue; }

  /// Tested against the limits (messages while value messages are on); an accepted value is
  /// stored and sets Status_Changed, also when unchanged.
  bool SetValue(T aValue) {
    // A refusal leaves value and status untouched: with limits 0 and 10, the value 11 returns
    // false and the old value stays. A derived class can switch the test off through TestsLimits.
    if (TestsLimits() && !InLimits(aValue, FMinValue, FMaxValue)) return false;
    FValue = aValue;
    this->SetStatus_Changed(true);
    return true;
  }
  /// Taken when not above the value.
  bool SetMinValue(T aValue) {
    // Written as a negated comparison so that a NaN, for which every ordered comparison is false,
    // is refused as well. With value 5 and limits 0 to 10, a new minimum of 20 is refused; to
    // reach 20 to 30, raise the maximum, then the value, then the minimum, or use SetAllValues.
    if (!(aValue <= FValue)) {
      detail::ShowMinLimitRefused();
      return false;
    }
    FMinValue = aValue;
    this->SetStatus_Changed(true);
    return true;
  }
  /// Taken when not below the value.
  bool SetMaxValue(T aValue) {
    // The negated form refuses a NaN here too. The minimum need not be looked at: it is not above
    // the value while the limits hold, and the new maximum is not below it.
    if (!(aValue >= FValue)) {
      detail::ShowMaxLimitRefused();
      return false;
    }
    FMaxValue = aValue;
    this->SetStatus_Changed(true);
    return true;
  }
  // Replaces value and limits in one step, which avoids the order the single setters force on a
  // caller. Nothing is written until all tests have passed.
  bool SetAllValues(T aValue, T aMinValue, T aMaxValue) {
    if (aMaxValue < aMinValue) {
      detail::ShowMaxBelowMin();
      return false;
    }
    // Tests against the new limits, not the stored ones, and does so without asking TestsLimits.
    if (!InLimits(aValue, aMinValue, aMaxValue)) return false;
    FValue = aValue;
    FMinValue = aMinValue;
    FMaxValue = aMaxValue;
    this->SetStatus_Changed(true);
    return true;
  }

  /// How values show in the limit messages: 1 date, 2 time, 3 date-time, 0 a number.
  virtual int LimitMessageKind() const { return Traits::kValueKind; }

  bool GetNumber(TCustomPropertyObject::TNumberPart aPart, double& aNumber) const override {
    using P = TCustomPropertyObject::TNumberPart;
    aNumber = Traits::ToDouble(aPart == P::Value ? FValue : (aPart == P::Min ? FMinValue : FMaxValue));
    return true;
  }

  // The source has to be the same instantiation, that is the same traits and the same base,
  // because its fields are read directly.
  void Assign(const TPropertyObject& aSource) override {
    const auto& source = CastProperty<TPr_Limited>(aSource);
    // The result is not looked at: if the three numbers are refused, the old ones stay, and the
    // base part is still copied below.
    SetAllValues(source.FValue, source.FMinValue, source.FMaxValue);
    Base::Assign(aSource);
  }

 protected:
  TPr_Limited(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : Base(aID, aName, aParentObject, Traits::kKind) {}

  /// The full date-time kind tests its limits only as a date difference.
  virtual bool TestsLimits() const { return true; }

  bool InLimits(T aValue, T aMinValue, T aMaxValue) const {
    const int kind = LimitMessageKind();
    // The maximum is tested only when the minimum test has passed, so one call reports at most one
    // broken limit. Both comparisons run on doubles, which lets one pair of check functions serve
    // all storage types.
    return CheckMinValue(kind, Traits::ToDouble(aValue), Traits::ToDouble(aMinValue)) &&
           CheckMaxValue(kind, Traits::ToDouble(aValue), Traits::ToDouble(aMaxValue));
  }

  // The base bytes plus value, minimum and maximum: 8 + 3 x 1 = 11 for a byte kind and 8 + 3 x 8 =
  // 32 for a double or money kind.
  int ValueSaveSize() const override { return Base::ValueSaveSize() + 3 * static_cast<int>(sizeof(T)); }
  // The base part comes first, then value, minimum, maximum. LoadValue reads in exactly this
  // order.
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override {
    Base::SaveValue(aStream, aVersion);
    detail::WriteNumber<T>(aStream, FValue);
    detail::WriteNumber<T>(aStream, FMinValue);
    detail::WriteNumber<T>(aStream, FMaxValue);
  }
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override {
    // The numbers are taken as they stand in the stream: no limit test runs and no status is set
    // here.
    Base::LoadValue(aStream, aVersion);
    FValue = detail::ReadNumber<T>(aStream);
    FMinValue = detail::ReadNumber<T>(aStream);
    FMaxValue = detail::ReadNumber<T>(aStream);
  }

  // Starts at zero, which lies within the default limits of the seven numeric kinds.
  T FValue{};
  // The widest limits the kind allows by default, so a new object accepts values before anyone has
  // set limits.
  T FMinValue = Traits::kMin;
  T FMaxValue = Traits::kMax;
};

/// The value of a short kind; Full is the class of its definition.
template <class Traits, class Full, class Base>
class TPr_ShortValue : public Base {
 public:
  using T = typename Traits::T;

  T Value() const { return FValue; }
  /// Tested against the definition's limits while ValueTest_BySourceProperty is set.
  bool SetValue(T aValue) {
    // The pointer is null when the switch is off or when no definition of class Full is found; in
    // both cases the value is stored without a limit test.
    if (const Full* def = this->FValueTest_BySourceProperty ? this->template Definition<Full>() : nullptr) {
      // The definition supplies the message kind as well as the limits, so a refused value is
      // shown in the form that the definition uses.
      const int kind = def->LimitMessageKind();
      if (!CheckMinValue(kind, Traits::ToDouble(aValue), Traits::ToDouble(def->MinValue())) ||
          !CheckMaxValue(kind, Traits::ToDouble(aValue), Traits::ToDouble(def->MaxValue())))
        return false;
    }
    FValue = aValue;
    this->SetStatus_Changed(true);
    return true;
  }

  void SetStandardValue() override {
    // Takes the definition's own value as the default. It is written directly, so neither the
    // limit test nor Status_Changed is involved; without a definition the old value stays.
    if (const Full* def = this->template Definition<Full>()) FValue = def->Value();
  }
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override {
    const auto* other = dynamic_cast<const TPr_ShortValue*>(aValueToCompare);
    // A source of another class, even another numeric kind, gives -2, which callers can tell from
    // a comparison result. Within the same class the doubles are compared.
    return other ? CompareDouble(Traits::ToDouble(FValue), Traits::ToDouble(other->FValue)) : -2;
  }
  // Copies the value without a limit test and goes straight to the TPropertyObject_Short part.
  // FValueTest_BySourceProperty is not copied here.
  void Assign(const TPropertyObject_Short& aSource) override {
    FValue = CastProperty<TPr_ShortValue>(aSource).FValue;
    TPropertyObject_Short::Assign(aSource);
  }
  bool GetNumber(TCustomPropertyObject::TNumberPart aPart, double& aNumber) const override {
    // A short kind has no limits of its own: asking for Min or Max returns false and leaves
    // aNumber unchanged.
    if (aPart != TCustomPropertyObject::TNumberPart::Value) return false;
    aNumber = Traits::ToDouble(FValue);
    return true;
  }

 protected:
  // The kind is passed in by the caller, unlike in TPr_Limited, where it comes from the traits.
  TPr_ShortValue(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : Base(aSourceProperty, aParentObject, aKind) {}

  // The value alone; unit, format and limits are not repeated in each cell.
  int ValueSaveSize() const override { return static_cast<int>(sizeof(T)); }
  void SaveValue(core::TMemoryStream& aStream, int) const override { detail::WriteNumber<T>(aStream, FValue); }
  void LoadValue(core::TMemoryStream& aStream, int) override { FValue = detail::ReadNumber<T>(aStream); }

  T FValue{};
};

// --- integer kinds ----------------------------------------------------------------------------

template <class Traits>
class TPr_IntegerKind : public TPr_Limited<Traits, TPr_CustomNumInteger> {
  using Limited = TPr_Limited<Traits, TPr_CustomNumInteger>;
  using T = typename Traits::T;

 public:
  // The three stored types used with this template fit into an int32, so the cast loses nothing.
  // An unsigned 32-bit type would not fit, and the cardinal kind does not use this class.
  std::int32_t GetValueAsInteger() const override { return static_cast<std::int32_t>(this->FValue); }
  std::int32_t GetMinValueAsInteger() const override { return static_cast<std::int32_t>(this->FMinValue); }
  std::int32_t GetMaxValueAsInteger() const override { return static_cast<std::int32_t>(this->FMaxValue); }
  bool SetValueWithInteger(std::int32_t aNewValue) override {
    // The range test must come before the cast: 256 cast to a byte would become 0 and could then
    // pass the limit test as a valid value.
    if (!Traits::InRange(aNewValue)) return false;
    this->SetValue(static_cast<T>(aNewValue));
    // The answer comes from reading the field back. With limits 0 to 100 and value 40, setting 120
    // on a byte passes the range test, is refused by SetValue, and 40 == 120 gives false.
    return this->FValue == aNewValue;
  }
  bool SetMinValueWithInteger(std::int32_t aNewMinValue) override {
    if (!Traits::InRange(aNewMinValue)) return false;
    this->SetMinValue(static_cast<T>(aNewMinValue));
    // A minimum above the current value is refused inside SetMinValue; the unchanged field then
    // differs from the argument and gives false.
    return this->FMinValue == aNewMinValue;
  }
  bool SetMaxValueWithInteger(std::int32_t aNewMaxValue) override {
    if (!Traits::InRange(aNewMaxValue)) return false;
    this->SetMaxValue(static_cast<T>(aNewMaxValue));
    return this->FMaxValue == aNewMaxValue;
  }
  bool SetAllValuesWithInteger(std::int32_t aNewValue, std::int32_t aNewMinValue, std::int32_t aNewMaxValue) override {
    // All three arguments are tested before the first cast, so one number out of range leaves the
    // whole object as it was.
    if (!Traits::InRange(aNewValue) || !Traits::InRange(aNewMinValue) || !Traits::InRange(aNewMaxValue)) return false;
    this->SetAllValues(static_cast<T>(aNewValue), static_cast<T>(aNewMinValue), static_cast<T>(aNewMaxValue));
    return this->FValue == aNewValue && this->FMinValue == aNewMinValue && this->FMaxValue == aNewMaxValue;
  }

 protected:
  using Limited::Limited;
};

// Integer access for the short form. Full names the class of the definition, which has to offer
// MinValue, MaxValue, Value and LimitMessageKind.
template <class Traits, class Full>
class TPr_IntegerKind_Short : public TPr_ShortValue<Traits, Full, TPr_CustomNumInteger_Short> {
  using Short = TPr_ShortValue<Traits, Full, TPr_CustomNumInteger_Short>;
  using T = typename Traits::T;

 public:
  std::int32_t GetValueAsInteger() const override { return static_cast<std::int32_t>(this->FValue); }
  bool SetValueWithInteger(std::int32_t aNewValue) override {
    // Runs before the cast for the same reason as in the full form, and also when the definition
    // test is switched off.
    if (!Traits::InRange(aNewValue)) return false;
    this->SetValue(static_cast<T>(aNewValue));
    return this->FValue == aNewValue;
  }

 protected:
  using Short::Short;
};

// --- real kinds -------------------------------------------------------------------------------

template <class Traits>
class TPr_RealKind : public TPr_Limited<Traits, TPr_CustomNumReal> {
  using Limited = TPr_Limited<Traits, TPr_CustomNumReal>;

 public:
  using TPropertyObject::GetMaxValueAsDouble;
  using TPropertyObject::GetMinValueAsDouble;
  using TPr_CustomNumReal::GetValueAsDouble;
  // Converts from storage on each call; for money this means 125000 comes out as 12.5.
  double GetValueAsDouble() const override { return Traits::ToDouble(this->FValue); }
  double GetMinValueAsDouble() const override { return Traits::ToDouble(this->FMinValue); }
  double GetMaxValueAsDouble() const override { return Traits::ToDouble(this->FMaxValue); }
  bool SetValueWithDouble(double aNewValue) override {
    // Tested on the double, before FromDouble: casting a double beyond the range of float is
    // undefined in C++, and a scaled money value could exceed 64 bits.
    if (!Traits::InRange(aNewValue)) return false;
    this->SetValue(Traits::FromDouble(aNewValue));
    // Tells whether the stored value equals the argument exactly. In a single kind 0.5 gives true,
    // while 0.1 is stored as the nearest float and gives false.
    return Traits::Equals(this->FValue, aNewValue);
  }
  bool SetMinValueWithDouble(double aNewMinValue) override {
    if (!Traits::InRange(aNewMinValue)) return false;
    this->SetMinValue(Traits::FromDouble(aNewMinValue));
    return Traits::Equals(this->FMinValue, aNewMinValue);
  }
  bool SetMaxValueWithDouble(double aNewMaxValue) override {
    if (!Traits::InRange(aNewMaxValue)) return false;
    this->SetMaxValue(Traits::FromDouble(aNewMaxValue));
    return Traits::Equals(this->FMaxValue, aNewMaxValue);
  }
  /// Range, order and limits are tested on the arguments before they are narrowed.
  bool SetAllValuesWithDouble(double aNewValue, double aNewMinValue, double aNewMaxValue) override {
    // Unlike the integer version, this method does not pass through SetAllValues; it does the
    // tests itself and writes the fields directly.
    if (!Traits::InRange(aNewValue) || !Traits::InRange(aNewMinValue) || !Traits::InRange(aNewMaxValue)) return false;
    if (aNewMaxValue < aNewMinValue) {
      detail::ShowMaxBelowMin();
      return false;
    }
    // The 0 selects plain numbers in the messages. The arguments are compared as doubles, so
    // rounding to the storage type cannot change the outcome of the test.
    if (!CheckMinValue(0, aNewValue, aNewMinValue) || !CheckMaxValue(0, aNewValue, aNewMaxValue)) return false;
    this->FValue = Traits::FromDouble(aNewValue);
    this->FMinValue = Traits::FromDouble(aNewMinValue);
    this->FMaxValue = Traits::FromDouble(aNewMaxValue);
    this->SetStatus_Changed(true);
    return Traits::Equals(this->FValue, aNewValue) && Traits::Equals(this->FMinValue, aNewMinValue) &&
           Traits::Equals(this->FMaxValue, aNewMaxValue);
  }
  void Assign(const TPropertyObject& aSource) override {
    const auto& source = CastProperty<TPr_RealKind>(aSource);
    // Goes through the double interface, with the same tests as any other caller. As in
    // TPr_Limited, the result is not looked at.
    SetAllValuesWithDouble(source.GetValueAsDouble(), source.GetMinValueAsDouble(), source.GetMaxValueAsDouble());
    // Names the class beneath the limit layer on purpose: calling Limited::Assign would set value
    // and limits a second time.
    TPr_CustomNumReal::Assign(aSource);
  }

 protected:
  using Limited::Limited;
};

// Short form of the real kinds; the limits are read from Full when SetValue runs, so a changed
// definition applies to the next value set.
template <class Traits, class Full>
class TPr_RealKind_Short : public TPr_ShortValue<Traits, Full, TPr_CustomNumReal_Short> {
  using Short = TPr_ShortValue<Traits, Full, TPr_CustomNumReal_Short>;

 public:
  using TPr_CustomNumReal_Short::GetValueAsDouble;
  double GetValueAsDouble() const override { return Traits::ToDouble(this->FValue); }
  bool SetValueWithDouble(double aNewValue) override {
    if (!Traits::InRange(aNewValue)) return false;
    this->SetValue(Traits::FromDouble(aNewValue));
    // False can mean out of range, refused by the definition, or stored with rounding; the exact
    // comparison does not separate these.
    return Traits::Equals(this->FValue, aNewValue);
  }

 protected:
  using Short::Short;
};

// --- traits of the kinds ------------------------------------------------------------------------

namespace detail {

// Shared traits of the integer kinds. The limits are template arguments, which C++ before version
// 20 allows for integers but not for floating-point types, so the real kinds spell out their own
// structs.
template <class V, TPropertyKind K, V Min, V Max>
struct TIntegerKindTraitsBase {
  using T = V;
  static constexpr TPropertyKind kKind = K;
  static constexpr V kMin = Min, kMax = Max;
  static constexpr int kValueKind = 0;
  static double ToDouble(V v) { return static_cast<double>(v); }
};

// InRange takes 64 bits, so an int32 argument reaches the test unchanged.
struct TByteKindTraits : TIntegerKindTraitsBase<std::uint8_t, TPropertyKind::pkByte, 0, 255> {
  static bool InRange(std::int64_t n) { return IsByteValue(n); }
};
struct TSmallIntKindTraits : TIntegerKindTraitsBase<std::int16_t, TPropertyKind::pkSmallInt, -32768, 32767> {
  static bool InRange(std::int64_t n) { return IsSmallIntValue(n); }
};
// The argument of the setter is already an int32, so the range test has nothing to refuse. The
// default minimum is one above the smallest int32, which makes the default limits symmetric.
struct TLongIntKindTraits : TIntegerKindTraitsBase<std::int32_t, TPropertyKind::pkLongInt, -2147483647, 2147483647> {
  static bool InRange(std::int64_t) { return true; }
};
// Has no InRange, since TPr_Limited and TPr_ShortValue do not call it. Using these traits with
// TPr_IntegerKind would need one.
struct TCardinalKindTraits : TIntegerKindTraitsBase<std::uint32_t, TPropertyKind::pkCardinal, 0u, 4294967295u> {};

struct TSingleKindTraits {
  using T = float;
  static constexpr TPropertyKind kKind = TPropertyKind::pkSingle;
  // The default limits are about a tenth of what a float can hold, so 1e38 fits the type but lies
  // outside them.
  static constexpr float kMin = -3.3e37f, kMax = 3.4e37f;
  static constexpr int kValueKind = 0;
  static double ToDouble(float v) { return v; }
  static bool InRange(double d) { return IsSingleValue(d); }
  static float FromDouble(double d) { return static_cast<float>(d); }
  // The float is widened, not the double narrowed; narrowing would make 0.1 look equal to its
  // rounded copy.
  static bool Equals(float v, double d) { return static_cast<double>(v) == d; }
};

struct TDoubleKindTraits {
  using T = double;
  static constexpr TPropertyKind kKind = TPropertyKind::pkDouble;
  // Also below the largest double, which is about 1.8e308.
  static constexpr double kMin = -1.6e307, kMax = 1.7e307;
  static constexpr int kValueKind = 0;
  static double ToDouble(double v) { return v; }
  // Each double is representable as it is, so only the limits can refuse a value.
  static bool InRange(double) { return true; }
  static double FromDouble(double d) { return d; }
  static bool Equals(double v, double d) { return v == d; }
};

/// Currency: the value x 10000 in a 64-bit integer.
struct TMoneyKindTraits {
  using T = std::int64_t;
  static constexpr TPropertyKind kKind = TPropertyKind::pkMoney;
  // Just inside the 64-bit range of about 9.22e18; as amounts the limits are plus and minus
  // 910000000000000.
  static constexpr std::int64_t kMin = -9100000000000000000, kMax = 9100000000000000000;
  static constexpr int kValueKind = 0;
  static double ToDouble(std::int64_t v) { return static_cast<double>(v) / 10000.0; }
  static bool InRange(double d) { return IsMoneyValue(d); }
  static std::int64_t FromDouble(double d) { return MoneyFromDouble(d); }
  // Compares in the scaled form: 12.5 x 10000 = 125000 equals the stored 125000. The product is
  // formed in long double, whose precision depends on the platform.
  static bool Equals(std::int64_t v, double d) {
    return static_cast<long double>(d) * 10000.0L == static_cast<long double>(v);
  }
};

}  // namespace detail

// --- the kind classes ---------------------------------------------------------------------------

#define CAD_OBJECT_FULL_KIND(Class, Layer, Traits, ValueName)                                       \
  class Class final : public Layer<detail::Traits> {                                                \
   public:                                                                                          \
    Class(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)             \
        : Layer<detail::Traits>(aID, aName, aParentObject) {}                                       \
    detail::Traits::T Value_##ValueName() const { return Value(); }                                 \
    void SetValue_##ValueName(detail::Traits::T aValue) { SetValue(aValue); }                       \
  };
// Unlike the full form, this takes the definition class as an extra argument. SetValue_ drops the
// result of SetValue; callers who must know about a refusal should call SetValue itself.
#define CAD_OBJECT_SHORT_KIND(Class, Layer, Traits, Full, ValueName)                                \
  class Class final : public Layer<detail::Traits, Full> {                                          \
   public:                                                                                          \
    Class(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)   \
        : Layer<detail::Traits, Full>(aSourceProperty, aParentObject, aKind) {}                     \
    detail::Traits::T Value_##ValueName() const { return Value(); }                                 \
    void SetValue_##ValueName(detail::Traits::T aValue) { SetValue(aValue); }                       \
  };

// The full classes are generated first because the short ones name them as their definition class.
CAD_OBJECT_FULL_KIND(TPr_Byte, TPr_IntegerKind, TByteKindTraits, Byte)
CAD_OBJECT_FULL_KIND(TPr_SmallInt, TPr_IntegerKind, TSmallIntKindTraits, SmallInt)
CAD_OBJECT_FULL_KIND(TPr_LongInt, TPr_IntegerKind, TLongIntKindTraits, LongInt)
CAD_OBJECT_FULL_KIND(TPr_Single, TPr_RealKind, TSingleKindTraits, Single)
CAD_OBJECT_FULL_KIND(TPr_Double, TPr_RealKind, TDoubleKindTraits, Double)
CAD_OBJECT_FULL_KIND(TPr_Money, TPr_RealKind, TMoneyKindTraits, Money)

CAD_OBJECT_SHORT_KIND(TPr_Byte_Short, TPr_IntegerKind_Short, TByteKindTraits, TPr_Byte, Byte)
CAD_OBJECT_SHORT_KIND(TPr_SmallInt_Short, TPr_IntegerKind_Short, TSmallIntKindTraits, TPr_SmallInt, SmallInt)
CAD_OBJECT_SHORT_KIND(TPr_LongInt_Short, TPr_IntegerKind_Short, TLongIntKindTraits, TPr_LongInt, LongInt)
CAD_OBJECT_SHORT_KIND(TPr_Single_Short, TPr_RealKind_Short, TSingleKindTraits, TPr_Single, Single)
CAD_OBJECT_SHORT_KIND(TPr_Double_Short, TPr_RealKind_Short, TDoubleKindTraits, TPr_Double, Double)
CAD_OBJECT_SHORT_KIND(TPr_Money_Short, TPr_RealKind_Short, TMoneyKindTraits, TPr_Money, Money)

/// Unsigned 32-bit with limits; no integer slots, and no numeric reading in the full form.
class TPr_Cardinal final : public TPr_Limited<detail::TCardinalKindTraits, TPr_CustomNum> {
 public:
  // Passes no kind: TPr_Limited takes pkCardinal from the traits.
  TPr_Cardinal(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
      : TPr_Limited(aID, aName, aParentObject) {}
  std::uint32_t Value_Cardinal() const { return Value(); }
  void SetValue_Cardinal(std::uint32_t aValue) { SetValue(aValue); }
  // Formats the unsigned number, so 4294967295 shows as such and not as -1.
  std::string GetValueAsString() const override { return DoGetValueAsString(std::to_string(Value())); }
  bool GetNumber(TNumberPart, double&) const override { return false; }
};

// Derives from TPr_CustomNum_Short directly, so it has no integer or double setters. GetNumber of
// TPr_ShortValue stays in force, so the short form does deliver its number.
class TPr_Cardinal_Short final
    : public TPr_ShortValue<detail::TCardinalKindTraits, TPr_Cardinal, TPr_CustomNum_Short> {
 public:
  TPr_Cardinal_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind)
      : TPr_ShortValue(aSourceProperty, aParentObject, aKind) {}
  std::uint32_t Value_Cardinal() const { return Value(); }
  void SetValue_Cardinal(std::uint32_t aValue) { SetValue(aValue); }
  std::string GetValueAsString() const override { return DoGetValueAsString(std::to_string(Value())); }
};

}  // namespace cad::object
