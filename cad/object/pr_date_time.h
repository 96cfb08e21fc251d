#pragma once
// The calendar kinds: date, time of day and date-time (which can also be a date difference),
// full and short. Values are date-time numbers (days since 1899-12-30, the fraction the time of
// day); they follow the value and limit rules of the numeric kinds, with their own defaults,
// limits and texts. "Today" and "now" come from the object model's clock (UniList_Clock).

#include <cstdint>
#include <string>

#include "cad/object/pr_numeric.h"

namespace cad::object {

namespace detail {

struct TDateKindTraits {
  using T = double;
  static constexpr TPropertyKind kKind = TPropertyKind::pkDate;
  static constexpr double kMin = -53688.0, kMax = 2958465.0;  // 1753-01-01, 9999-12-31
  static constexpr int kValueKind = 1;
  static double ToDouble(double v) { return v; }
};
struct TTimeKindTraits {
  using T = double;
  static constexpr TPropertyKind kKind = TPropertyKind::pkTime;
  static constexpr double kMin = 0.0, kMax = 0.99999999;  // 23:59:59.999, not 1.0
  static constexpr int kValueKind = 2;
  static double ToDouble(double v) { return v; }
};
struct TDateTimeKindTraits {
  using T = double;
  static constexpr TPropertyKind kKind = TPropertyKind::pkDateTime;
  static constexpr double kMin = -53688.0, kMax = 2958465.0;
  static constexpr int kValueKind = 0;
  static double ToDouble(double v) { return v; }
};

/// The number a calendar source hands to a property of kind aTarget: a date takes the whole
/// days of a date-time, a time its fraction, a date-time any calendar value. False for any
/// other source.
bool CalendarSourceValue(TPropertyKind aTarget, const TCustomPropertyObject* aSource, double& aValue);
/// The value text of a calendar kind.
std::string CalendarText(TPropertyKind aKind, double aValue);

}  // namespace detail

/// What the calendar kinds of both forms add to their value: the copy from calendar sources
/// and the text.
template <class Traits, class Base>
class TCalendarValue : public Base {
 public:
  /// Through the value setter with its limit test; True also when the setter refused.
  bool AssignValue(const TCustomPropertyObject* aSource) override {
    double v = 0.0;
    if (!detail::CalendarSourceValue(Traits::kKind, aSource, v)) return false;
    this->SetValue(v);
    return true;
  }
  std::string GetValueAsString() const override {
    return this->DoGetValueAsString(detail::CalendarText(Traits::kKind, this->FValue));
  }

 protected:
  using Base::Base;
};

template <class Traits>
using TPr_CalendarKind = TCalendarValue<Traits, TPr_Limited<Traits, TPr_CustomNum>>;

class TPr_Date final : public TPr_CalendarKind<detail::TDateKindTraits> {
 public:
  /// Today's date, limits 1753-01-01 to 9999-12-31.
  TPr_Date(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject);
  double Value_Date() const { return Value(); }
  void SetValue_Date(double aValue) { SetValue(aValue); }
};

class TPr_Time final : public TPr_CalendarKind<detail::TTimeKindTraits> {
 public:
  /// The current time of day without milliseconds, limits 0 to 0.99999999.
  TPr_Time(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject);
  double Value_Time() const { return Value(); }
  void SetValue_Time(double aValue) { SetValue(aValue); }
};

class TPr_DateTime final : public TPr_CalendarKind<detail::TDateTimeKindTraits> {
 public:
  /// Now without milliseconds, limits 1753-01-01 to 9999-12-31, type 0.
  TPr_DateTime(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject);
  double Value_DateTime() const { return Value(); }
  void SetValue_DateTime(double aValue) { SetValue(aValue); }

  /// 0 not specified, 1 date, 2 time, 3 date-time, 4 date difference.
  std::uint8_t DateTimeTyp() const { return FDateTimeTyp; }
  /// From 0 to 4 the start values of a date difference are set first; no status change.
  void SetDateTimeTyp(std::uint8_t aValue);
  void SetStartValuesDateTime();
  /// Limits 0 and 50000, value 0, UnitDefID 4.
  void SetStartValuesDateDiff();

  int LimitMessageKind() const override { return FDateTimeTyp >= 1 && FDateTimeTyp <= 3 ? FDateTimeTyp : 0; }
  void Assign(const TPropertyObject& aSource) override;

 protected:
  bool TestsLimits() const override { return FDateTimeTyp == 4; }
  int ValueSaveSize() const override { return TCalendarValue::ValueSaveSize() + 1; }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::uint8_t FDateTimeTyp = 0;
};

template <class Traits, class Full>
class TPr_CalendarKind_Short : public TCalendarValue<Traits, TPr_ShortValue<Traits, Full, TPr_CustomNum_Short>> {
  using Short = TCalendarValue<Traits, TPr_ShortValue<Traits, Full, TPr_CustomNum_Short>>;

 public:
  /// With bit 3 of the definition's PropStatus the current moment, kept within the
  /// definition's limits; otherwise the definition's value. No status change.
  void SetStandardValue() override;

 protected:
  TPr_CalendarKind_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind);
};

CAD_OBJECT_SHORT_KIND(TPr_Date_Short, TPr_CalendarKind_Short, TDateKindTraits, TPr_Date, Date)
CAD_OBJECT_SHORT_KIND(TPr_Time_Short, TPr_CalendarKind_Short, TTimeKindTraits, TPr_Time, Time)
CAD_OBJECT_SHORT_KIND(TPr_DateTime_Short, TPr_CalendarKind_Short, TDateTimeKindTraits, TPr_DateTime, DateTime)

}  // namespace cad::object
