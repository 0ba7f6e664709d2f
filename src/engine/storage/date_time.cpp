/*
 * Turns calendar dates and text into one tick count and back, leaving the date arithmetic to
 * chrono. Both parsers scan loosely, build a moment through FromDate and keep it only if writing
 * it out gives the input again, so the writers decide which spellings are accepted. ToString
 * shares its format with WriteTo, which fills a fixed buffer.
 */
#include "engine/storage/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace ember {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day DateOf(DateTime moment) {
  return kFirstDay + chrono::days(moment.ticks / kTicksPerDay);
}

}  // namespace

// Does not check the day: 30 February 2026 runs on to 2 March, which is why the parsers compare
// texts afterwards.
DateTime DateTime::FromDate(int year, int month, int day) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  return {(date - kFirstDay).count() * kTicksPerDay};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::string full(text);
  if (full.find('T') == std::string::npos) full += "T00:00:00";
  int year, month, day, hour, minute, second;
  if (std::sscanf(full.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                  &second) != 6) {
    return std::nullopt;
  }
  const DateTime moment = FromDate(year, month, day).AddSeconds((hour * 60 + minute) * 60 + second);
  // A 30th of February or a 25th hour comes back as some other text.
  if (moment.ToString() != full) return std::nullopt;
  return moment;
}

std::optional<DateTime> DateTime::ParseDayMonthYear(std::string_view text) {
  const std::string full(text);
  int day, month, year;
  // Year 0 must be refused here, as "31/12/0" would be written back unchanged although its tick
  // count is negative.
  if (std::sscanf(full.c_str(), "%2d/%2d/%4d", &day, &month, &year) != 3 || year < 1) {
    return std::nullopt;
  }
  const DateTime start = FromDate(year, month, day);
  if (start.DayMonthYear() != full) return std::nullopt;
  return start;
}

int DateTime::Year() const { return static_cast<int>(DateOf(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(DateOf(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(DateOf(*this).day()); }

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr double kLongest = kMaxTicks;
  // Clamped before rounding, as llround has no defined result past 64 bits. With ticks in range
  // the sum stays below about 6.4e18 and cannot overflow; the second clamp then stops it at the
  // zero date or the last tick of 9999.
  const std::int64_t step =
      std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest));
  return {std::clamp<std::int64_t>(ticks + step, 0, kMaxTicks)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

std::string DateTime::DayMonthYear() const {
  return fmt::format("{}/{}/{}", Day(), Month(), Year());
}

std::string DateTime::ToString() const {
  Text text;
  return std::string(WriteTo(text));
}

std::string_view DateTime::WriteTo(Text& text) const {
  const std::int64_t second = ticks % kTicksPerDay / kTicksPerSecond;
  const auto written =
      fmt::format_to_n(text.data(), text.size(), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(),
                       Month(), Day(), second / 3600, second / 60 % 60, second % 60);
  // written.size is the length that the whole text needs, even if it was cut short, so the view
  // must be held to the buffer.
  return {text.data(), std::min(text.size(), written.size)};
}

}  // namespace ember
