// The game's calendar clock. It ignores changes of the device's clock while the process lives, and
// never starts earlier than it stood when it was last flushed.
#pragma once

#include <filesystem>

#include "engine/storage/date_time.h"

namespace ember {

class Clock {
 public:
  explicit Clock(const std::filesystem::path& dataFolder);
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  DateTime Now() const;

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
};

}  // namespace ember
