#include "platform/date_time.h"

#include <chrono>
#include <ctime>

namespace platform {

double EncodeDate(int year, int month, int day) {
  using namespace std::chrono;
  const sys_days d = sys_days(std::chrono::year(year) / month / std::chrono::day(static_cast<unsigned>(day)));
  const sys_days epoch = sys_days(std::chrono::year(1899) / December / 30);
  return static_cast<double>((d - epoch).count());
}

double CurrentDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace platform
