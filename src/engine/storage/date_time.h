// A moment on the player's calendar, in local time.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // The last tick of the year 9999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // Counted from the start of the year 1. Zero, "the zero date", stands for no moment at all.
  std::int64_t ticks = 0;

  static DateTime FromDate(int year, int month, int day);
  // Reads "2026-03-05" or "2026-03-05T14:30:00".
  static std::optional<DateTime> Parse(std::string_view text);
  // Reads the text of DayMonthYear, "5/3/2026", as the start of that day.
  static std::optional<DateTime> ParseDayMonthYear(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  std::string DayMonthYear() const;  // "5/3/2026"
  std::string ToString() const;      // "2026-03-05T14:30:00"

  // The text of ToString in a buffer of the caller's, for a write that must not touch the heap.
  using Text = std::array<char, 19>;
  std::string_view WriteTo(Text& text) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace ember
