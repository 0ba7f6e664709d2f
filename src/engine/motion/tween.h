// Tweens carry a value to a goal over time:
//
//   TweenMoveY(*object, -4, 5).SpeedBased().Ease(Ease::Linear).OnComplete(*this, &Ship::Arrive);
//
// A tween first moves in the tween step that follows its making, and reads its start value when its
// delay ends. It runs on while its target is inactive, and ends silently when that is destroyed or
// returns to its pool. Starting one allocates nothing once the game is warm.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/motion/callback.h"
#include "engine/motion/ease.h"
#include "engine/motion/path.h"

namespace ember {

enum class LoopType { Restart, Yoyo };

inline constexpr int kLoopForever = -1;

// Names a tween. It stays safe to use after the tween has ended, when it does nothing.
class Tween {
 public:
  Tween() = default;

  // Settings, to be chained onto the call that makes the tween.

  // OutQuad unless set.
  Tween Ease(ember::Ease ease) const;
  Tween Delay(float seconds) const;
  // How often it plays in all; 0 counts as 1. The delay is not repeated.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  // The duration is a speed instead, in units per second.
  Tween SpeedBased(bool on = true) const;
  // The goal, or each waypoint, is an offset from the start.
  Tween Relative(bool on = true) const;
  // Runs even at time scale 0.
  Tween Unscaled(bool on = true) const;

  // For paths: comes back to where it began.
  Tween Closed(bool on = true) const;
  // For paths: turns the object's x axis towards the point this fraction of the path further on.
  Tween LookAhead(float fraction = 0.01f) const;
  // For paths: turns the object's x axis towards a point of the world.
  Tween LookAt(Vec2 point) const;

  // For sequences: plays `step` when all before it has ended. Give the step its settings first.
  Tween Append(Tween step) const;
  // For sequences: plays `step` together with the one before it.
  Tween Join(Tween step) const;
  Tween AppendInterval(float seconds) const;
  template <class T, class Action>
  Tween AppendCallback(T& owner, Action action) const {
    return AppendCallback(Callback(owner, std::move(action)));
  }

  // `action` is a member function of `owner`, or any callable. It replaces the previous one.
  template <class T, class Action>
  Tween OnUpdate(T& owner, Action action) const {
    return OnUpdate(Callback(owner, std::move(action)));
  }
  template <class T, class Action>
  Tween OnComplete(T& owner, Action action) const {
    return OnComplete(Callback(owner, std::move(action)));
  }

  // Control.

  // True until it has ended, even while it is delayed or paused.
  bool Active() const;
  void Pause() const;
  void Resume() const;
  // Ends it where it stands, without its completion action.
  void Kill() const;
  // Ends it at its goal, with its completion action. An endless tween is only killed.
  void Complete() const;
  // For routines: `co_await tween.Finished()` goes on once it has ended in any way.
  Routine Finished() const;

 private:
  friend class Tweener;

  Tween AppendCallback(Callback action) const;
  Tween OnUpdate(Callback action) const;
  Tween OnComplete(Callback action) const;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// By target. An object's tweens are those of its placement; a component's are its own.

void KillTweens(const Referable& target);
void CompleteTweens(const Referable& target);
void PauseTweens(const Referable& target);
void ResumeTweens(const Referable& target);
bool IsTweening(const Referable& target);

// Placement.

Tween TweenMove(Object& object, Vec2 to, float duration);
Tween TweenMoveX(Object& object, float to, float duration);
Tween TweenMoveY(Object& object, float to, float duration);
Tween TweenLocalMove(Object& object, Vec2 to, float duration);
Tween TweenLocalMoveX(Object& object, float to, float duration);
Tween TweenLocalMoveY(Object& object, float to, float duration);
// Turns the local rotation all the way to `degrees`, not the short way round.
Tween TweenRotate(Object& object, float degrees, float duration);
Tween TweenScale(Object& object, Vec2 to, float duration);
Tween TweenScale(Object& object, float to, float duration);

// From where the object stands through each waypoint, in the world or in its parent's space.
Tween TweenAlong(Object& object, std::span<const Vec2> waypoints, float duration, PathType type);
Tween TweenLocalAlong(Object& object, std::span<const Vec2> waypoints, float duration,
                      PathType type);
inline Tween TweenAlong(Object& object, std::initializer_list<Vec2> waypoints, float duration,
                        PathType type) {
  return TweenAlong(object, std::span(waypoints), duration, type);
}
inline Tween TweenLocalAlong(Object& object, std::initializer_list<Vec2> waypoints, float duration,
                             PathType type) {
  return TweenLocalAlong(object, std::span(waypoints), duration, type);
}

// An empty sequence, to `Append` to. It is paused, scaled and ended as a whole. Its loops always
// restart, and each step reads its start value afresh every time.
Tween TweenSequence(const Referable& target);

namespace tween_detail {

// Any value that can be tweened, as up to four numbers.
using Lanes = glm::dvec4;

inline Lanes Pack(int value) { return {value, 0, 0, 0}; }
inline Lanes Pack(float value) { return {value, 0, 0, 0}; }
inline Lanes Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
inline Lanes Pack(const Color& value) { return {value.r, value.g, value.b, value.a}; }

template <class Value>
Value Unpack(const Lanes& lanes) {
  const glm::vec4 single(lanes);
  if constexpr (std::is_same_v<Value, int>) return static_cast<int>(std::lround(lanes.x));
  if constexpr (std::is_same_v<Value, float>) return single.x;
  if constexpr (std::is_same_v<Value, Vec2>) return {single.x, single.y};
  if constexpr (std::is_same_v<Value, Color>) return {single.x, single.y, single.z, single.w};
}

Tween Start(const Referable& target, SmallFunction<Lanes()> read,
            SmallFunction<void(const Lanes&)> write, const Lanes& to, float duration);

}  // namespace tween_detail

// Values: an int, a float, a Vec2 or a Color. `get` and `set` run only while the target lives.

template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenProperty(const Referable& target, Get get, Set set, std::type_identity_t<Value> to,
                    float duration) {
  using namespace tween_detail;
  return Start(
      target, [get = std::move(get)] { return Pack(get()); },
      [set = std::move(set)](const Lanes& lanes) { set(Unpack<Value>(lanes)); }, Pack(to),
      duration);
}

// TweenValue(*this, 0, score, 0.4f, [this](int shown) { ... });
template <class Value, class Set>
Tween TweenValue(const Referable& target, Value from, Value to, float duration, Set set) {
  return TweenProperty(
      target, [from] { return from; }, std::move(set), to, duration);
}

// `field` is a part of the target: TweenField(line, line.width, 0, 0.2f).
template <class Value>
Tween TweenField(const Referable& target, Value& field, std::type_identity_t<Value> to,
                 float duration) {
  return TweenProperty(
      target, [&field] { return field; }, [&field](Value value) { field = value; }, to, duration);
}

// Looks, for any component with a field of the usual name.

template <class T>
Tween TweenColor(T& target, const Color& to, float duration) {
  return TweenField(target, target.color, to, duration);
}

template <class T>
Tween TweenFade(T& target, float alpha, float duration) {
  if constexpr (requires { target.alpha; }) {
    return TweenField(target, target.alpha, alpha, duration);
  } else {
    return TweenField(target, target.color.a, alpha, duration);
  }
}

template <class T>
Tween TweenFill(T& target, float amount, float duration) {
  return TweenField(target, target.fillAmount, amount, duration);
}

}  // namespace ember
