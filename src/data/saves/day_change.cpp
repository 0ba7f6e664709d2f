/*
 * Compares calendar days only, and takes an unreadable last day as a new one.
 */
#include "data/saves/day_change.h"

#include "engine/storage/clock.h"

namespace ember {

DayChange ChangeOfDay(DateTime now, std::string_view lastDay, bool clockCameBack) {
  const std::optional<DateTime> last = DateTime::ParseDayMonthYear(lastDay);
  // Never noted, or in no form the game writes.
  if (!last) return DayChange::NewDay;
  // Drops the time of day, which would otherwise make today later than itself.
  const DateTime today = DateTime::FromDate(now.Year(), now.Month(), now.Day());
  if (today > *last) return DayChange::NewDay;
  // A lead of exactly kLongestSlip is still tolerated.
  if (last->SecondsSince(today) > Clock::kLongestSlip || (clockCameBack && *last > today)) {
    return DayChange::ClockWasAhead;
  }
  return DayChange::SameDay;
}

}  // namespace ember
