#include "data/saves/day_change.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

TEST(DayChange, OnlyALaterDayIsNewAndADayFarAheadGivesWay) {
  const DateTime noon = DateTime::FromDate(2026, 3, 5).AddSeconds(12 * 60 * 60);
  const struct {
    const char* lastDay;
    DayChange change;
    bool clockCameBack = false;
  } kCases[] = {
      {"5/3/2026", DayChange::SameDay},
      {"4/3/2026", DayChange::NewDay},
      {"31/12/2025", DayChange::NewDay},
      {"", DayChange::NewDay},           // never noted
      {"5/3/2026 ", DayChange::NewDay},  // in no form the game writes
      {"05/03/2026", DayChange::NewDay},
      {"6/3/2026", DayChange::SameDay},  // the clock was put back: no day to grant
      {"7/3/2026", DayChange::SameDay},
      {"8/3/2026", DayChange::ClockWasAhead},
      {"7/2/2106", DayChange::ClockWasAhead},
      // Noted by a clock that stood at 7/3 23:59 and has come back from there to the device's.
      {"7/3/2026", DayChange::ClockWasAhead, true},
      {"6/3/2026", DayChange::ClockWasAhead, true},
      {"5/3/2026", DayChange::SameDay, true},
      {"4/3/2026", DayChange::NewDay, true},
  };
  for (const auto& [lastDay, change, clockCameBack] : kCases) {
    EXPECT_EQ(ChangeOfDay(noon, lastDay, clockCameBack), change) << lastDay << clockCameBack;
  }
  EXPECT_EQ(ChangeOfDay(DateTime::FromDate(2026, 3, 6), "5/3/2026"), DayChange::NewDay)
      << "at midnight";
}

}  // namespace
}  // namespace ember
