#pragma once
// Date-time numbers as the system stores them: days since 30 December 1899 (a double, the
// fraction being the time of day), in local time.

namespace platform {

/// Today's local date as a whole-day date-time number.
double CurrentDate();

/// The date-time number of a calendar date (proleptic Gregorian).
double EncodeDate(int year, int month, int day);

}  // namespace platform
