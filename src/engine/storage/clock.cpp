#include "engine/storage/clock.h"

#include <algorithm>
#include <ctime>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

// Seconds on a source that nobody can set, and that keeps counting while the device sleeps.
double Uptime() {
#ifdef CLOCK_BOOTTIME
  constexpr clockid_t kSource = CLOCK_BOOTTIME;
#else
  constexpr clockid_t kSource = CLOCK_MONOTONIC;
#endif
  timespec now{};
  clock_gettime(kSource, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

DateTime DeviceTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime::FromDate(1970, 1, 1).AddSeconds(now + local.tm_gmtoff);
}

}  // namespace

Clock::Clock(const std::filesystem::path& dataFolder)
    : file_(dataFolder / "clock.txt"), draft_(DraftBeside(file_)) {
  std::error_code notWritable;  // Reported by the first flush.
  std::filesystem::create_directories(dataFolder, notWritable);
  RestrictToOwner(file_);
  const DateTime lastSeen = DateTime::Parse(ReadFile(file_).value_or("")).value_or(DateTime{});
  Set(std::max(DeviceTime(), lastSeen));
}

Clock::~Clock() { Flush(); }

DateTime Clock::Now() const {
  return manual_ ? anchor_ : anchor_.AddSeconds(Uptime() - anchorUptime_);
}

void Clock::Set(DateTime now) {
  anchor_ = now;
  anchorUptime_ = Uptime();
}

void Clock::Advance(double seconds) { anchor_ = anchor_.AddSeconds(seconds); }

void Clock::SetManual(bool manual) {
  Set(Now());
  manual_ = manual;
}

void Clock::Flush() const {
  // The text holds whole seconds: round up, or the next run could start just before this moment.
  // It is written in the middle of play, so it takes nothing from the heap.
  DateTime::Text text;
  const std::string_view moment = Now().AddSeconds(1).WriteTo(text);
  if (Problem problem = ReplaceFile(file_, draft_, moment)) LogFailure("{}", *problem);
}

}  // namespace ember
