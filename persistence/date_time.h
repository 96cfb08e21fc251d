#pragma once
// Date and time values: days since 30 December 1899 (the fraction is the time of day), as the
// stored formats count them. Three types so that a member says which text form it takes.

#include <cstdint>

namespace persistence {

struct TDateTime {
  double Value = 0.0;
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double aValue) : Value(aValue) {}
  bool operator==(const TDateTime&) const = default;
};

struct TDate {
  double Value = 0.0;
  constexpr TDate() = default;
  constexpr explicit TDate(double aValue) : Value(aValue) {}
  bool operator==(const TDate&) const = default;
};

struct TTime {
  double Value = 0.0;
  constexpr TTime() = default;
  constexpr explicit TTime(double aValue) : Value(aValue) {}
  bool operator==(const TTime&) const = default;
};

struct TDateParts {
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

bool IsValidDate(int aYear, int aMonth, int aDay);
bool IsValidTime(int aHour, int aMinute, int aSecond, int aMillisecond);
/// Days since 1899-12-30 of a valid date (years 1..9999).
double EncodeDate(int aYear, int aMonth, int aDay);
/// Fraction of a day.
double EncodeTime(int aHour, int aMinute, int aSecond, int aMillisecond);
double EncodeDateTime(const TDateParts& aParts);
/// Date and time of day of a value, rounded to the millisecond; false for values outside
/// years 1..9999 or not finite.
bool DecodeDateTime(double aValue, TDateParts& aParts);

}  // namespace persistence
