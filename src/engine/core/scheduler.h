// Resumes routines and makes delayed calls, in the order in which they were started. Game code
// reaches it through `Component`.
//
// Cancelling only marks a task; it is removed between passes. That is what makes it safe for a task
// to cancel itself, or to destroy its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace ember {

class Scheduler {
 public:
  using Method = void (Component::*)();

  // Runs the first step at once. With `tiedTo`, the routine ends when that object is inactive.
  RoutineHandle Start(Component& owner, Component::Pending kind, Routine routine, Object* tiedTo);
  bool Running(uint64_t id) { return Find(id) != nullptr; }
  void Stop(uint64_t id);

  // An `interval` above zero repeats the call.
  void Call(Component& owner, Method method, float delay, float interval);
  void Call(Component& owner, std::function<void()> action, float delay);
  void Cancel(const Component& owner, Method method);
  bool IsPending(const Component& owner, Method method) const;

  void Tick();

 private:
  struct Task {
    Task(Component& owner, Component::Pending kind);

    bool Live() const;
    bool Due() const;
    void Sleep(Wait wait);

    Owner life;
    Component* owner;
    Component::Pending kind;
    uint32_t epoch;
    bool cancelled = false;
    bool unscaled = false;
    double wakeTime = 0;
    uint64_t sleptInFrame = 0;
  };

  struct RoutineTask : Task {
    using Task::Task;

    bool Live() const;

    uint64_t id = 0;
    Routine routine;
    bool tied = false;
    Ref<Object> tiedTo;
  };

  struct CallTask : Task {
    using Task::Task;

    Method method = nullptr;
    std::function<void()> action;
    float interval = 0;
  };

  RoutineTask* Find(uint64_t id);
  void Resume(size_t index);
  void MakeCall(size_t index);

  std::vector<RoutineTask> routines_;
  std::vector<CallTask> calls_;
  uint64_t lastId_ = 0;
};

}  // namespace ember
