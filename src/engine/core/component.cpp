/*
 * Turns changes of the enabled flag and of the object's activity into callbacks, and passes
 * pending work to the engine's Scheduler. Reconcile compares the wanted state with awake_ and
 * running_, so calling it again without a change does nothing.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace ember {
namespace {

Scheduler& Tasks() { return Engine::Get().Service<Scheduler>(); }

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Reconcile();
}

void Component::Reconcile() {
  if (!awake_ && object->ActiveInHierarchy()) {
    // Set before the call, so a Reconcile from inside Awake cannot wake the component twice.
    awake_ = true;
    Awake();
  }
  // Awake may have put the object to sleep again.
  const bool shouldRun = enabled_ && object->ActiveInHierarchy();
  if (shouldRun == running_) return;

  // Also set first: if OnEnable calls SetEnabled(false), the nested Reconcile sees a running
  // component and calls OnDisable.
  running_ = shouldRun;
  if (running_) {
    World::Get().Enrol(*this);
    OnEnable();
  } else {
    World::Get().Withdraw(*this);
    OnDisable();
  }
}

void Component::Finish() {
  Reconcile();
  // The exchange lets OnDestroy run once at most, and not at all without Awake.
  if (std::exchange(awake_, false)) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->ActiveInHierarchy()) return {};
  return Tasks().Start(*this, kRoutines, std::move(routine), nullptr);
}

RoutineHandle Component::RunTimed(Routine routine, Object* tiedTo) {
  return Tasks().Start(*this, kTimed, std::move(routine), tiedTo);
}

void Component::Invoke(std::function<void()> action, float delay) {
  Tasks().Call(*this, std::move(action), delay);
}

void Component::Schedule(Method method, float delay, float interval) {
  Tasks().Call(*this, method, delay, interval);
}

void Component::Unschedule(Method method) { Tasks().Cancel(*this, method); }

bool Component::IsScheduled(Method method) const { return Tasks().IsPending(*this, method); }

}  // namespace ember
