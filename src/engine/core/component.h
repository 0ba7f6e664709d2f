// The base of all behaviour. A component sits on an object and overrides the callbacks that it
// needs; the frame loop visits it only for the steps that it overrides.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace ember {

class Collider;

class Component : public Referable {
 public:
  // The object that carries this component. It is set once the constructor has run.
  Object* object = nullptr;

  // Once, when the object is first active. By then its builder has set every field.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, at the beginning of the first frame in which the component is enabled.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After routines and tweens: for clips, skeletons and particles.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that woke.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const { return running_; }

  Vec2 Position() const { return object->Position(); }
  void SetPosition(Vec2 position) { object->SetPosition(position); }

  // Routines. The first step runs at once. Like all that is pending, they end when the object is
  // destroyed or returns to its pool.

  // Also ends when the object is deactivated, and does not start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++epochs_[kRoutines]; }
  // Runs on while the object is inactive; with `tiedTo`, only for as long as that one is active.
  RoutineHandle RunTimed(Routine routine, Object* tiedTo = nullptr);
  void StopAllTimed() { ++epochs_[kTimed]; }

  // Delayed calls, in game time. They are made even while the object is inactive.

  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    Schedule(static_cast<Method>(method), delay, 0);
  }
  void Invoke(std::function<void()> action, float delay);
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float interval) {
    Schedule(static_cast<Method>(method), delay, interval);
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsScheduled(static_cast<Method>(method));
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    Unschedule(static_cast<Method>(method));
  }
  void CancelInvoke() { ++epochs_[kCalls]; }

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  using Method = void (Component::*)();

  enum Step : uint8_t { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kStepCount };
  // A task remembers the epoch of its kind, so one increment cancels them all.
  enum Pending : uint8_t { kRoutines, kTimed, kCalls, kPendingCount };

  // An override that cannot even be named from here is a private one.
  template <class T>
  void NoteStepsOf() {
    uses_[kFixedUpdate] = !requires { requires std::same_as<decltype(&T::FixedUpdate), Method>; };
    uses_[kUpdate] = !requires { requires std::same_as<decltype(&T::Update), Method>; };
    uses_[kAnimate] = !requires { requires std::same_as<decltype(&T::Animate), Method>; };
    uses_[kLateUpdate] = !requires { requires std::same_as<decltype(&T::LateUpdate), Method>; };
  }

  // Makes whichever callbacks bring the component in line with its object.
  void Reconcile();
  void Finish();

  void Schedule(Method method, float delay, float interval);
  void Unschedule(Method method);
  bool IsScheduled(Method method) const;

  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  std::array<bool, kStepCount> uses_{};
  std::array<uint32_t, kPendingCount> epochs_{};
  std::array<RosterSeat, kStepCount> seats_;
  RosterSeat startSeat_;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  component.Component::template NoteStepsOf<T>();
  Attach(std::move(owned));
  return component;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

}  // namespace ember
