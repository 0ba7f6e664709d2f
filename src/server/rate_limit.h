// An allowance that refills steadily: a burst is fine, a flood is not.
#pragma once

#include <algorithm>
#include <chrono>

namespace ember::server {

class RateLimit {
 public:
  RateLimit(double burst, double perSecond) : burst_(burst), perSecond_(perSecond), left_(burst) {}

  bool Allow(double cost = 1) {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> idle = now - last_;
    last_ = now;
    left_ = std::min(burst_, left_ + idle.count() * perSecond_) - cost;
    return left_ >= 0;
  }

 private:
  using Clock = std::chrono::steady_clock;

  double burst_;
  double perSecond_;
  double left_;
  Clock::time_point last_ = Clock::now();
};

}  // namespace ember::server
