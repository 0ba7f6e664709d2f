// An allowance that refills steadily: a burst is fine, a flood is not.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

namespace ember::server {

class RateLimit {
 public:
  RateLimit(double burst, double perSecond) : burst_(burst), perSecond_(perSecond), left_(burst) {}

  bool Allow(double cost = 1) {
    const Clock::time_point now = Clock::now();
    left_ = Refilled(now) - cost;
    last_ = now;
    return left_ >= 0;
  }

  // As though it had never been drawn on.
  bool IsFull() const { return Refilled(Clock::now()) >= burst_; }

 private:
  using Clock = std::chrono::steady_clock;

  double Refilled(Clock::time_point now) const {
    const std::chrono::duration<double> idle = now - last_;
    return std::min(burst_, left_ + idle.count() * perSecond_);
  }

  double burst_;
  double perSecond_;
  double left_;
  Clock::time_point last_ = Clock::now();
};

// One allowance for each address. An allowance is forgotten once it is full again, so that a
// crowd of addresses costs no more than its busiest moment.
class Allowances {
 public:
  Allowances(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  bool Allow(const std::string& address) {
    if (limits_.size() >= kForgetAt)
      std::erase_if(limits_, [](auto& e) { return e.second.IsFull(); });
    return limits_.try_emplace(address, burst_, perSecond_).first->second.Allow();
  }

 private:
  static constexpr size_t kForgetAt = 4096;

  double burst_;
  double perSecond_;
  std::map<std::string, RateLimit> limits_;
};

}  // namespace ember::server
