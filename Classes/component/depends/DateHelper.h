#pragma once

#include <cstdint>
#include <string>

namespace game {

// The calendar operations of UtilSet and GXHelper.
class DateHelper {
 public:
  struct kDate {
    int year = 0, month = 0, day = 0;  // month and day count from 1
    int hour = 0, minute = 0, second = 0;
    int64_t millis = 0;  // the moment that the date was made from
  };

  // Since 1970, by the device's calendar.
  static int64_t currentTimeMillis();
  static std::string currentTimeMillisString() { return std::to_string(currentTimeMillis()); }
  // These two tell the time eight hours east of Greenwich, wherever the device is.
  static kDate currentTimeDate();
  static std::string getCurrentTimeFormat(const char* pattern);

  static kDate convertToDate(int64_t millis, int zoneHours);
  // Fills a printf pattern with six integers, from the year to the second. A long result is cut.
  static std::string convertToDateFormat(kDate date, const char* pattern);
  // Days since 1 January of the year 1.
  static int absDay(kDate date);
};

}  // namespace game
