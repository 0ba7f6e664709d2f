// How a start tells a new calendar day from the last day on which the game started, by the text of
// that day ("5/3/2026"). Only a later day is a new one: a clock put back grants no day, and a day
// left far ahead by a clock that was wrong then is no lock on the days to come.
#pragma once

#include <string_view>

#include "engine/storage/date_time.h"

namespace ember {

enum class DayChange {
  SameDay,
  NewDay,
  // The last day lies further ahead than a clock slips: today takes its place, granting nothing.
  ClockWasAhead,
};

// `clockCameBack`: the clock was reset to the device's from far ahead (Clock::CameBack), so a last
// day still to come, however near, was noted by a clock that was wrong.
DayChange ChangeOfDay(DateTime now, std::string_view lastDay, bool clockCameBack = false);

}  // namespace ember
