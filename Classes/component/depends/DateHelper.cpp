/*
 * Turns the game clock's calendar time into milliseconds, dates, formatted text and day counts.
 * The current-time calls all start from currentTimeMillis(), and convertToDate() does the
 * splitting for them.
 */
#include "Classes/component/depends/DateHelper.h"

#include <chrono>
#include <cmath>

#include "Classes/util/Prelude.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr int kZoneHours = 8;
// Counted in bytes, so a cut can fall inside a multibyte character.
constexpr size_t kLongestDateText = 63;

}  // namespace

int64_t DateHelper::currentTimeMillis() { return std::llround(gameClock().calendarSeconds() * 1000); }

DateHelper::kDate DateHelper::currentTimeDate() { return convertToDate(currentTimeMillis(), kZoneHours); }

std::string DateHelper::getCurrentTimeFormat(const char* pattern) {
  return convertToDateFormat(currentTimeDate(), pattern);
}

DateHelper::kDate DateHelper::convertToDate(int64_t millis, int zoneHours) {
  // The zone is added before the split: 0 ms with zone 8 gives 1 January 1970, 08:00:00. The
  // returned `millis` stays unshifted.
  const auto moment = chrono::sys_days() + chrono::milliseconds(millis) + chrono::hours(zoneHours);
  // Floor keeps the time of day positive before 1970: -1 ms in zone 0 is 23:59:59 on 31 December
  // 1969.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          millis};
}

std::string DateHelper::convertToDateFormat(kDate date, const char* pattern) {
  return format(pattern, date.year, date.month, date.day, date.hour, date.minute, date.second)
      .substr(0, kLongestDateText);
}

int DateHelper::absDay(kDate date) {
  // The time of day plays no part. 1 January of year 1 gives 0, and 1 January 1970 gives 719162.
  const chrono::sys_days first = chrono::year(1) / 1 / 1, day = chrono::year(date.year) / date.month / date.day;
  return static_cast<int>((day - first).count());
}

}  // namespace game
