/*
 * Carries out each call on a Tween handle by looking up its state in the Tweener, so a handle
 * whose state is not found changes nothing. The functions that make tweens add a state there and
 * fill it in: a path gets its waypoints, while a value gets a reader, a writer and a goal, by way
 * of TweenProperty and Start. The settings chained after them write into that same state.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tweener.h"

namespace ember {
namespace {

using Kind = TweenPlan::Kind;
using Facing = TweenPlan::Facing;

template <class Change>
Tween Edit(Tween tween, Change change) {
  if (TweenState* state = Tweener::Get().Find(tween)) change(*state);
  return tween;
}

// The type is deduced from the setting alone; `type_identity_t` keeps the argument out of it, so
// the argument converts to the field's type.
template <class Value>
Tween Set(Tween tween, Value TweenPlan::*setting, std::type_identity_t<Value> value) {
  return Edit(tween, [&](TweenState& state) { state.*setting = std::move(value); });
}

// The test comes before the first wait, so for a tween that has already ended the routine does not
// wait for a frame.
Routine WaitFor(Tween tween) {
  while (tween.Active()) co_await NextFrame();
}

// One of an object's vectors, by its getter and its setter.
struct Property {
  Vec2 (Object::*get)() const;
  void (Object::*set)(Vec2);
};

// The closures that TweenVector and TweenAxis make refer to these and outlive the call, so they
// have to be static rather than locals.
constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kLocalScale{&Object::LocalScale, &Object::SetLocalScale};

enum Axis { kX, kY };

Tween TweenVector(Object& object, const Property& property, Vec2 to, float duration) {
  return TweenProperty(
      object, [&] { return (object.*property.get)(); },
      [&](Vec2 value) { (object.*property.set)(value); }, to, duration);
}

Tween TweenAxis(Object& object, const Property& property, Axis axis, float to, float duration) {
  const auto set = [&object, &property, axis](float value) {
    // The vector is read afresh for each write, so the other axis stays free: TweenMoveX and
    // TweenMoveY can run on one object together.
    Vec2 vector = (object.*property.get)();
    vector[axis] = value;
    (object.*property.set)(vector);
  };
  return TweenProperty(
      object, [&object, &property, axis] { return (object.*property.get)()[axis]; }, set, to,
      duration);
}

}  // namespace

Tween Tween::Ease(ember::Ease ease) const { return Set(*this, &TweenPlan::ease, ease); }
Tween Tween::Delay(float seconds) const { return Set(*this, &TweenPlan::delay, seconds); }
Tween Tween::SpeedBased(bool on) const { return Set(*this, &TweenPlan::speedBased, on); }
Tween Tween::Relative(bool on) const { return Set(*this, &TweenPlan::relative, on); }
Tween Tween::Unscaled(bool on) const { return Set(*this, &TweenPlan::unscaled, on); }
Tween Tween::Closed(bool on) const { return Set(*this, &TweenPlan::closed, on); }

Tween Tween::Loops(int count, LoopType type) const {
  Set(*this, &TweenPlan::loopType, type);
  return Set(*this, &TweenPlan::loops, count);
}

Tween Tween::LookAhead(float fraction) const {
  // LookAhead and LookAt share `facing`, so the later call decides.
  Set(*this, &TweenPlan::facing, Facing::Ahead);
  return Set(*this, &TweenPlan::lookAhead, fraction);
}

Tween Tween::LookAt(Vec2 point) const {
  Set(*this, &TweenPlan::facing, Facing::Point);
  return Set(*this, &TweenPlan::lookAt, point);
}

Tween Tween::Append(Tween step) const {
  // The link goes both ways: the step knows its sequence, and the sequence lists the step.
  Set(step, &TweenPlan::sequence, *this);
  return Edit(*this, [step](TweenState& sequence) { sequence.steps.push_back(step); });
}

Tween Tween::Join(Tween step) const { return Append(Set(step, &TweenPlan::joined, true)); }

Tween Tween::AppendInterval(float seconds) const {
  return Edit(*this, [&](TweenState& sequence) {
    // The interval is a tween with no reader or writer, there only for its duration. It shares the
    // sequence's target.
    Append(Tweener::Get().Add(sequence.target, Kind::Value, seconds).handle);
  });
}

Tween Tween::AppendCallback(Callback action) const {
  // An interval of 0 carries the action as its own completion. `back()` is that interval, as
  // AppendInterval has just added it; if the sequence is not found, neither edit runs and the
  // action is dropped.
  return Edit(AppendInterval(0),
              [&](TweenState& sequence) { sequence.steps.back().OnComplete(std::move(action)); });
}

Tween Tween::OnUpdate(Callback action) const {
  return Set(*this, &TweenPlan::onUpdate, std::move(action));
}

Tween Tween::OnComplete(Callback action) const {
  return Set(*this, &TweenPlan::onComplete, std::move(action));
}

bool Tween::Active() const { return Tweener::Get().Find(*this) != nullptr; }
void Tween::Pause() const { Set(*this, &TweenPlan::paused, true); }
void Tween::Resume() const { Set(*this, &TweenPlan::paused, false); }

void Tween::Kill() const {
  // Sets the mark and calls no action, which is the difference from Complete.
  Edit(*this, [](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
  Edit(*this, [](TweenState& state) { Tweener::Get().Complete(state); });
}

// The routine needs a copy: this handle may be a temporary.
Routine Tween::Finished() const { return WaitFor(*this); }

void KillTweens(const Referable& target) { Tweener::Get().ForEachOf(target, &Tween::Kill); }
void CompleteTweens(const Referable& target) { Tweener::Get().ForEachOf(target, &Tween::Complete); }
void PauseTweens(const Referable& target) { Tweener::Get().ForEachOf(target, &Tween::Pause); }
void ResumeTweens(const Referable& target) { Tweener::Get().ForEachOf(target, &Tween::Resume); }

bool IsTweening(const Referable& target) {
  bool any = false;
  Tweener::Get().ForEachOf(target, [&any](Tween tween) { any |= tween.Active(); });
  return any;
}

Tween TweenMove(Object& object, Vec2 to, float duration) {
  return TweenVector(object, kPosition, to, duration);
}

Tween TweenMoveX(Object& object, float to, float duration) {
  return TweenAxis(object, kPosition, kX, to, duration);
}

Tween TweenMoveY(Object& object, float to, float duration) {
  return TweenAxis(object, kPosition, kY, to, duration);
}

Tween TweenLocalMove(Object& object, Vec2 to, float duration) {
  return TweenVector(object, kLocalPosition, to, duration);
}

Tween TweenLocalMoveX(Object& object, float to, float duration) {
  return TweenAxis(object, kLocalPosition, kX, to, duration);
}

Tween TweenLocalMoveY(Object& object, float to, float duration) {
  return TweenAxis(object, kLocalPosition, kY, to, duration);
}

// The angle is tweened as a plain number: from a local rotation of 350, a goal of 10 turns back
// through 340 degrees, and a goal of 370 goes on by 20.
Tween TweenRotate(Object& object, float degrees, float duration) {
  return TweenProperty(
      object, [&object] { return object.LocalRotation(); },
      [&object](float angle) { object.SetLocalRotation(angle); }, degrees, duration);
}

Tween TweenScale(Object& object, Vec2 to, float duration) {
  return TweenVector(object, kLocalScale, to, duration);
}

Tween TweenScale(Object& object, float to, float duration) {
  // Both axes get the same goal: a scale of (1, 3) sent to 2 ends at (2, 2).
  return TweenScale(object, Vec2(to), duration);
}

Tween TweenAlong(Object& object, std::span<const Vec2> waypoints, float duration, PathType type) {
  TweenState& tween = Tweener::Get().Add(object, Kind::Path, duration);
  tween.traveller = &object;
  tween.pathType = type;
  // Copied, because the span may view a braced list that is gone after the caller's statement.
  tween.waypoints.assign(waypoints.begin(), waypoints.end());
  return tween.handle;
}

Tween TweenLocalAlong(Object& object, std::span<const Vec2> waypoints, float duration,
                      PathType type) {
  // Not too late, although the tween is already made: it first moves in a later tween step.
  return Set(TweenAlong(object, waypoints, duration, type), &TweenPlan::local, true);
}

Tween TweenSequence(const Referable& target) {
  return Tweener::Get().Add(target, Kind::Sequence, 0).handle;
}

Tween tween_detail::Start(const Referable& target, SmallFunction<Lanes()> read,
                          SmallFunction<void(const Lanes&)> write, const Lanes& to,
                          float duration) {
  TweenState& tween = Tweener::Get().Add(target, Kind::Value, duration);
  tween.read = std::move(read);
  tween.write = std::move(write);
  // The lanes are doubles, which hold every 32-bit int exactly; a float would already lose
  // 16777217.
  tween.goal = to;
  return tween.handle;
}

}  // namespace ember
