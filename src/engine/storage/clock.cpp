#include "engine/storage/clock.h"

#include <algorithm>
#include <cctype>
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

// Where the clock stood when it was last flushed; the zero date if it is not known.
DateTime LastSeen(const std::filesystem::path& file) {
  if (Problem notAFile = NotARegularFile(file)) {
    std::filesystem::path keptAs;
    const Problem notKept = KeepAsDamaged(file, &keptAs);
    LogFailure("{} is damaged ({}); {}", file.string(), *notAFile,
               notKept ? *notKept : "kept as " + keptAs.filename().string());
    return {};
  }
  const std::optional<std::string> read = ReadFile(file);
  if (!read) return {};
  std::string text = *read;
  // As an editor leaves it.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  const std::optional<DateTime> moment = DateTime::Parse(text);
  if (!moment) {
    LogFailure("{} holds no moment; the clock goes by the device's", file.string());
    return {};
  }
  return *moment;
}

}  // namespace

Clock::Clock(const std::filesystem::path& dataFolder)
    : file_(dataFolder / kFileName), draft_(DraftBeside(file_)) {
  std::error_code notWritable;  // Reported by the first flush.
  MakeFolders(dataFolder, notWritable);
  RestrictToOwner(file_);
  const DateTime device = DeviceTime();
  const DateTime lastSeen = LastSeen(file_);
  if (lastSeen.SecondsSince(device) > kLongestSlip) {
    Log("The clock stood at {} when it last ran; going by the device's, {}", lastSeen.ToString(),
        device.ToString());
    Set(device);
    cameBack_ = true;
  } else {
    Set(std::max(device, lastSeen));
  }
}

Clock::~Clock() { Flush(); }

DateTime Clock::Now() const {
  return manual_ ? anchor_ : anchor_.AddSeconds(Uptime() - anchorUptime_);
}

void Clock::Set(DateTime now) {
  anchor_ = now;
  anchorUptime_ = Uptime();
  cameBack_ = false;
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
