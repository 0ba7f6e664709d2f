/*
 * Keeps routines and delayed calls in two lists; each Tick runs the due routines, then the due
 * calls, then removes ended tasks. A task lives until it is cancelled, its owner's life ends or
 * the owner's epoch for its kind moves on. Resume drives a routine, through those nested in it,
 * until one waits or the task is no longer live.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace ember {
namespace {

// Six frames are 0.1 s, however the float 0.1 happens to round.
constexpr double kSlack = 1e-5;

}  // namespace

Scheduler::Task::Task(Component& owner, Component::Pending kind)
    : life(owner), owner(&owner), kind(kind), epoch(owner.epochs_[kind]) {}

bool Scheduler::Task::Live() const {
  // `life` is asked before `owner` is followed, because that is a plain pointer that may outlast
  // its target.
  return !cancelled && life.Alive() && owner->epochs_[kind] == epoch;
}

bool Scheduler::Task::Due() const {
  const double now = unscaled ? Time::UnscaledNow() : Time::Now();
  return now + kSlack >= wakeTime && Time::Frame() != sleptInFrame;
}

void Scheduler::Task::Sleep(Wait wait) {
  unscaled = wait.unscaled;
  wakeTime = (unscaled ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
  sleptInFrame = Time::Frame();
}

bool Scheduler::RoutineTask::Live() const {
  return Task::Live() && (!tied || (tiedTo && tiedTo->ActiveInHierarchy()));
}

RoutineHandle Scheduler::Start(Component& owner, Component::Pending kind, Routine routine,
                               Object* tiedTo) {
  RoutineTask task(owner, kind);
  task.id = ++lastId_;
  task.routine = std::move(routine);
  task.tied = tiedTo != nullptr;
  task.tiedTo = tiedTo;
  if (!task.Live()) return {};

  const RoutineHandle handle(task.id);
  routines_.push_back(std::move(task));
  Resume(routines_.size() - 1);
  return handle;
}

void Scheduler::Stop(uint64_t id) {
  if (RoutineTask* task = Find(id)) task->cancelled = true;
}

Scheduler::RoutineTask* Scheduler::Find(uint64_t id) {
  // Ids only grow and tasks are appended, so the list is sorted. Ids start at 1, so a default
  // handle, with 0, finds nothing.
  const auto found = std::ranges::lower_bound(routines_, id, {}, &RoutineTask::id);
  return found != routines_.end() && found->id == id && found->Live() ? &*found : nullptr;
}

// Takes an index because a step may start other routines, which moves the list.
void Scheduler::Resume(size_t index) {
  const Routine::Frame outermost = routines_[index].routine.frame_;
  do {
    Routine::Frame frame = outermost;
    while (frame.promise().inner && !frame.promise().inner.done()) frame = frame.promise().inner;
    // Cleared before resuming, because the finished inner routine's frame is destroyed as this one
    // runs on.
    frame.promise().inner = nullptr;
    frame.resume();

    if (outermost.done()) {
      routines_[index].cancelled = true;
    } else if (!frame.done() && !frame.promise().inner) {
      // Only a Wait leads here. Starting or finishing an inner routine loops again, so it costs no
      // frame.
      routines_[index].Sleep(frame.promise().wait);
      return;
    }
  } while (routines_[index].Live());
}

void Scheduler::Call(Component& owner, Method method, float delay, float interval) {
  CallTask& call = calls_.emplace_back(owner, Component::kCalls);
  call.method = method;
  call.interval = interval;
  call.Sleep(Seconds(delay));
}

void Scheduler::Call(Component& owner, std::function<void()> action, float delay) {
  Call(owner, nullptr, delay, 0);
  calls_.back().action = std::move(action);
}

void Scheduler::Cancel(const Component& owner, Method method) {
  for (CallTask& call : calls_) {
    if (call.owner == &owner && call.method == method) call.cancelled = true;
  }
}

bool Scheduler::IsPending(const Component& owner, Method method) const {
  return std::ranges::any_of(calls_, [&](const CallTask& call) {
    return call.owner == &owner && call.method == method && call.Live();
  });
}

void Scheduler::MakeCall(size_t index) {
  CallTask& call = calls_[index];
  // Counts from the time that was due, not from now, so repeats do not drift: a call due at 0.1
  // with interval 0.25 is next due at 0.35.
  call.wakeTime += call.interval;
  // Settled before the call is made, since that may add calls and so move the list from under
  // `call`.
  call.cancelled = call.interval <= 0;
  if (call.method != nullptr) {
    (call.owner->*call.method)();
  } else {
    // Moved out first, so that the function survives such a move while it runs.
    std::exchange(call.action, nullptr)();
  }
}

void Scheduler::Tick() {
  // Routines started during the pass lie beyond `count` and wait for the next Tick.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (!routines_[i].Live()) {
      // For good: the object that it was tied to may come back.
      routines_[i].cancelled = true;
    } else if (routines_[i].Due()) {
      Resume(i);
    }
  }
  // A call that repeats faster than the frames is made several times in one.
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    while (calls_[i].Live() && calls_[i].Due()) MakeCall(i);
  }
  std::erase_if(routines_, [](const RoutineTask& task) { return task.cancelled; });
  std::erase_if(calls_, [](const CallTask& call) { return !call.Live(); });
}

}  // namespace ember
