// The game's calendar clock. It ignores changes of the device's clock while the process lives, and
// never starts earlier than it stood when it was last flushed, unless that moment is further ahead
// of the device's clock than any slip of it: then the device's clock had been wrong, and is right
// again.
#pragma once

#include <filesystem>

#include "engine/storage/date_time.h"

namespace ember {

class Clock {
 public:
  static constexpr char kFileName[] = "clock.txt";
  // How far the device's clock may have gone back, and still be thought to have slipped.
  static constexpr double kLongestSlip = 2 * 24 * 60 * 60;

  explicit Clock(const std::filesystem::path& dataFolder);
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  DateTime Now() const;
  // Whether it goes by the device's clock because it stood further ahead when it last ran than the
  // device's could have slipped: any day noted since then that is still to come was noted by a
  // clock that was wrong. Set and SetManual clear it.
  bool CameBack() const { return cameBack_; }

  // Jumps to any moment, even an earlier one, and runs on from there.
  void Set(DateTime now);
  void Advance(double seconds);

  // A manual clock moves only through Set and Advance.
  void SetManual(bool manual);
  bool IsManual() const { return manual_; }

  // Remembers the present for the next run.
  void Flush() const;

 private:
  std::filesystem::path file_;
  std::filesystem::path draft_;
  DateTime anchor_;
  double anchorUptime_ = 0;
  bool manual_ = false;
  bool cameBack_ = false;
};

}  // namespace ember
