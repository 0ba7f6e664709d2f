// As if the disk were full: while one lives, no file of the process grows past a few bytes, or past
// `room`.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ember {

class FullDisk {
 public:
  explicit FullDisk(rlim_t room = kRoom) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tiny{room, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  static constexpr rlim_t kRoom = 16;

  // Ignored, a write past the limit fails instead of ending the process.
  decltype(SIG_IGN) handler_;
  rlimit usual_{};
};

}  // namespace ember
