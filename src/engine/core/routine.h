// Routines are sequences that wait: C++ coroutines that a component starts and the frame loop
// resumes.
//
//   Routine Turret::Salvo() {
//     co_await Seconds(kChargeTime);
//     co_await Burst(3);  // Another routine, run to its end.
//   }
//
// Take arguments by value, and keep only `Ref`s across a wait. A lambda with captures must not be a
// routine: they are gone after its first wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace ember {

// How long a routine sleeps. It never wakes in the frame in which it began to wait.
struct Wait {
  float seconds = 0;
  bool unscaled = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Frame inner;  // The routine that this one is waiting for.

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& next) {
      inner = next.frame_;
      return {};
    }

    // Frames are pooled, so that starting a routine allocates nothing once the game is warm.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Game time, which stands still at time scale 0.
constexpr Wait Seconds(float seconds) { return {seconds, false}; }
constexpr Wait UnscaledSeconds(float seconds) { return {seconds, true}; }
// Frames keep coming at time scale 0.
constexpr Wait NextFrame() { return {0, true}; }

// Names a routine that was started. It stays safe to use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool Running() const;
  void Stop();

 private:
  friend class Scheduler;

  explicit RoutineHandle(uint64_t id) : id_(id) {}

  uint64_t id_ = 0;
};

}  // namespace ember
