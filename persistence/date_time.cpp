/*
 * Converts between calendar dates with times and a floating-point day count whose zero is
 * 1899-12-30. Both directions go through a whole day number counted from 0001-01-01, shifted by
 * kDelta. The encoders do not check their arguments, so the validity functions come first for
 * untrusted parts.
 */
#include "persistence/date_time.h"

#include <cmath>

namespace persistence {

namespace {
constexpr std::int64_t kMsPerDay = 86400000;
// Days from 0001-01-01 to 1899-12-30 in the proleptic Gregorian calendar.
constexpr std::int64_t kDelta = 693593;

bool IsLeapYear(int y) { return (y % 4 == 0) && (y % 100 != 0 || y % 400 == 0); }

int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 (day 0).
std::int64_t DayNumber(int y, int m, int d) {
  std::int64_t days = 0;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  std::int64_t py = y - 1;
  // The divisions count the leap days of the years before y. 1900-03-01 gives 693654, which is 61
  // after kDelta is taken off.
  return py * 365 + py / 4 - py / 100 + py / 400 + days + d - 1;
}

void FromDayNumber(std::int64_t n, int& y, int& m, int& d) {
  // 400-year cycles of 146097 days.
  std::int64_t y400 = n / 146097;
  n %= 146097;
  std::int64_t y100 = n / 36524;
  // The last day of a 400-year cycle would start a fifth century: n = 146096 divides to 4. Held at
  // 3 here, and likewise for the year below, it comes out as 0400-12-31.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  std::int64_t y4 = n / 1461;
  n %= 1461;
  std::int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  m = 1;
  while (n >= DaysInMonth(y, m)) {
    n -= DaysInMonth(y, m);
    ++m;
  }
  d = static_cast<int>(n + 1);
}
}  // namespace

bool IsValidDate(int aYear, int aMonth, int aDay) {
  // The month is checked before DaysInMonth uses it as a table index.
  return aYear >= 1 && aYear <= 9999 && aMonth >= 1 && aMonth <= 12 && aDay >= 1 &&
         aDay <= DaysInMonth(aYear, aMonth);
}

bool IsValidTime(int aHour, int aMinute, int aSecond, int aMillisecond) {
  return aHour >= 0 && aHour < 24 && aMinute >= 0 && aMinute < 60 && aSecond >= 0 && aSecond < 60 &&
         aMillisecond >= 0 && aMillisecond < 1000;
}

double EncodeDate(int aYear, int aMonth, int aDay) {
  return static_cast<double>(DayNumber(aYear, aMonth, aDay) - kDelta);
}

double EncodeTime(int aHour, int aMinute, int aSecond, int aMillisecond) {
  return ((aHour * 3600000.0) + aMinute * 60000.0 + aSecond * 1000.0 + aMillisecond) / kMsPerDay;
}

// 1899-12-29 18:00 is day -1 with time 0.75 and becomes -1.75.
double EncodeDateTime(const TDateParts& p) {
  double date = EncodeDate(p.Year, p.Month, p.Day);
  double time = EncodeTime(p.Hour, p.Minute, p.Second, p.Millisecond);
  // Before 1899-12-30 the time of day still counts forward from the (negative) date.
  return date < 0 ? date - time : date + time;
}

bool DecodeDateTime(double aValue, TDateParts& p) {
  // Rejects NaN and infinities and bounds the value before it is cast to an integer.
  if (!std::isfinite(aValue) || std::fabs(aValue) > 3.0e6) return false;
  double whole = std::trunc(aValue);
  std::int64_t days = static_cast<std::int64_t>(whole);
  std::int64_t ms = std::llround(std::fabs(aValue - whole) * kMsPerDay);
  if (ms >= kMsPerDay) {  // rounding reached the next day
    ms -= kMsPerDay;
    days += aValue < 0 ? -1 : 1;
  }
  std::int64_t n = days + kDelta;
  // p is first written after this check, so a false answer leaves it unchanged.
  if (n < 0 || n > DayNumber(9999, 12, 31)) return false;
  FromDayNumber(n, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(ms / 3600000);
  p.Minute = static_cast<int>(ms / 60000 % 60);
  p.Second = static_cast<int>(ms / 1000 % 60);
  p.Millisecond = static_cast<int>(ms % 1000);
  return true;
}

}  // namespace persistence
