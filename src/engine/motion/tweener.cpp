/*
 * Plays tweens frame by frame: time is passed down through a tween's delay, its loops and, for a
 * sequence, its steps, and what one part does not use comes back up for the next. An empty
 * leftover tells the caller to stop for this frame. States live in reused slots, and a handle is
 * good only while its generation matches. Callbacks may end tweens midway, so liveness is checked
 * again after them.
 */
#include "engine/motion/tweener.h"

#include <limits>

#include "engine/core/time.h"

namespace ember {
namespace {

using Kind = TweenPlan::Kind;
using Facing = TweenPlan::Facing;

// So that half a second is thirty frames, however the sums round.
constexpr double kSlack = 1e-5;
constexpr double kAllTheTime = std::numeric_limits<double>::infinity();
// Finite, unlike kAllTheTime: completing such a tween takes its length from infinity, which would
// not give a number if both were infinite.
constexpr double kNever = std::numeric_limits<float>::max();

void Face(const TweenState& tween, float progress) {
  Object& object = *tween.traveller;
  if (tween.facing == Facing::Point) {
    return object.SetRotation(AngleOf(tween.lookAt - object.Position()));
  }
  // At the end there is nothing ahead, so it keeps its last heading.
  const float here = std::clamp(progress, 0.0f, Clamp01(1 - tween.lookAhead));
  const Vec2 heading = tween.path.At(here + tween.lookAhead) - tween.path.At(here);
  if (heading == Vec2(0)) return;
  tween.local ? object.SetLocalRotation(AngleOf(heading)) : object.SetRotation(AngleOf(heading));
}

void Show(TweenState& tween, float time) {
  // Odd loops of a Yoyo run backwards: a quarter into the second loop the ease is read at 0.75,
  // retracing the way out.
  const bool returning = tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 != 0;
  const float progress = Eased(tween.ease, returning ? 1 - time : time);
  if (tween.kind == Kind::Value) {
    if (tween.write) tween.write(glm::mix(tween.from, tween.to, double{progress}));
    return;
  }
  const Vec2 point = tween.path.At(progress);
  tween.local ? tween.traveller->SetLocalPosition(point) : tween.traveller->SetPosition(point);
  if (tween.facing != Facing::Free) Face(tween, progress);
}

std::optional<double> PlayOnce(TweenState& tween, double seconds) {
  tween.elapsed += seconds;
  const double over = tween.elapsed - tween.length;
  // A length of zero is done at once, so the division below never meets it.
  const bool done = over >= -kSlack;
  Show(tween, done ? 1 : static_cast<float>(tween.elapsed / tween.length));
  return done ? std::optional(std::max(over, 0.0)) : std::nullopt;
}

}  // namespace

TweenState& Tweener::Add(Owner target, Kind kind, float duration) {
  std::vector<TweenState*>& free = free_[kind];
  if (free.empty()) {
    free.push_back(slots_.emplace_back(std::make_unique<TweenState>()).get());
    free.back()->handle.slot_ = static_cast<uint32_t>(slots_.size() - 1);
  }
  TweenState& tween = *running_.emplace_back(free.back());
  free.pop_back();
  ++tween.handle.generation_;
  tween.ended = false;
  tween.target = target;
  tween.kind = kind;
  tween.duration = duration;
  return tween;
}

TweenState* Tweener::Find(Tween tween) {
  if (tween.slot_ >= slots_.size()) return nullptr;
  TweenState& found = *slots_[tween.slot_];
  const bool current = found.handle.generation_ == tween.generation_ && found.Live();
  // A step is gone as soon as its sequence is, even if the step itself is unmarked.
  return current && (!found.sequence || Find(*found.sequence)) ? &found : nullptr;
}

void Tweener::Complete(TweenState& tween) {
  // The flag stops a callback that completes the same tween from starting a second run inside the
  // first.
  if (tween.finished || std::exchange(tween.completing, true)) return;
  if (tween.loops < 0) {
    tween.ended = true;
  } else {
    Advance(tween, kAllTheTime);
  }
}

// Tweens started on the way grow the list, and wait for the next frame.
void Tweener::OnTweens() {
  for (size_t i = 0, count = running_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    TweenState& tween = *running_[i];
    if (tween.sequence || tween.paused || !tween.Live()) continue;
    const float seconds = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (seconds > 0) Advance(tween, seconds);
  }
  FreeEnded();
}

Tweener::Leftover Tweener::Advance(TweenState& tween, double seconds) {
  if (!tween.begun) {
    tween.waited += seconds;
    if (tween.waited < tween.delay - kSlack) return std::nullopt;
    // Time beyond the delay is played at once: with a delay of 0.5 and 0.52 waited, 0.02 is left
    // to play.
    seconds = std::max(tween.waited - tween.delay, 0.0);
    Begin(tween);
  }
  const Leftover leftover = PlayLoops(tween, seconds);
  if (tween.Live()) tween.onUpdate();
  // onUpdate may have killed or completed the tween; the finished check keeps onComplete from
  // being called twice.
  if (!leftover || !tween.Live() || tween.finished) return leftover;

  tween.finished = true;
  // A step stays live, because Rewind must still find it when the sequence loops.
  tween.ended = !tween.sequence;
  tween.onComplete();
  return leftover;
}

// Given 2.5 seconds, a tween of three 1-second loops plays two and stops halfway through the
// third, returning nothing. Completing a sequence hands in infinite time, and an endless step is
// then let go at the end of its current loop.
Tweener::Leftover Tweener::PlayLoops(TweenState& tween, double seconds) {
  for (bool wholeLoop = false;; wholeLoop = true) {
    const Leftover leftover =
        tween.kind == Kind::Sequence ? PlaySteps(tween, seconds) : PlayOnce(tween, seconds);
    if (!leftover || !tween.Live()) return std::nullopt;
    const bool endless = tween.loops < 0;
    if (endless ? seconds == kAllTheTime : tween.loopsDone + 1 >= tween.loops) return leftover;

    ++tween.loopsDone;
    Rewind(tween);
    // An endless loop that takes no time must not hold up the frame.
    if (endless && wholeLoop && seconds - *leftover < kSlack) return std::nullopt;
    seconds = *leftover;
  }
}

// A step and those joined to it play together, and the next begins when the last of them has ended.
Tweener::Leftover Tweener::PlaySteps(TweenState& sequence, double seconds) {
  while (sequence.step < sequence.steps.size()) {
    Leftover least = seconds;
    size_t next = sequence.step;
    for (; next < sequence.steps.size(); ++next) {
      TweenState* step = Find(sequence.steps[next]);
      if (step == nullptr) continue;
      if (next > sequence.step && !step->joined) break;
      if (step->finished) continue;
      const bool held = step->paused && !sequence.completing;
      // An empty optional compares less than any number, so one unfinished or held step keeps the
      // group waiting. If steps of 1 and 2 seconds get 2.5, they leave 1.5 and 0.5, and the next
      // group gets 0.5.
      least = std::min(least, held ? std::nullopt : Advance(*step, seconds));
    }
    if (!least) return std::nullopt;
    seconds = *least;
    sequence.step = next;
  }
  return seconds;
}

void Tweener::Begin(TweenState& tween) {
  tween.begun = true;
  double distance = 0;
  if (tween.kind == Kind::Path) {
    const Vec2 start = tween.local ? tween.traveller->LocalPosition() : tween.traveller->Position();
    route_.assign(1, start);
    for (const Vec2 point : tween.waypoints)
      route_.push_back(tween.relative ? start + point : point);
    tween.path.Assign(route_, tween.pathType, tween.closed);
    distance = tween.path.Length();
  } else if (tween.read) {
    tween.from = tween.read();
    tween.to = tween.relative ? tween.from + tween.goal : tween.goal;
    distance = glm::distance(tween.from, tween.to);
  }

  if (!tween.speedBased) {
    tween.length = std::max(tween.duration, 0.0f);
  } else if (distance > 0) {
    // Here the duration is a speed: a distance of 10 at 5 takes 2 seconds. With no distance the
    // length stays 0, and a loop takes no time.
    tween.length = tween.duration > 0 ? distance / tween.duration : kNever;
  }
}

void Tweener::Rewind(TweenState& tween) {
  tween.elapsed = 0;
  tween.step = 0;
  for (const Tween handle : tween.steps) {
    if (TweenState* step = Find(handle)) {
      // Clearing all the progress makes the step wait out its delay and read its start anew.
      static_cast<TweenProgress&>(*step) = {};
      Rewind(*step);
    }
  }
}

void Tweener::FreeEnded() {
  std::erase_if(running_, [this](TweenState* tween) {
    if (Find(tween->handle) != nullptr) return false;
    // The kind picks the free list, so it must be read before the plan is reset.
    free_[tween->kind].push_back(tween);
    tween->ended = true;
    static_cast<TweenPlan&>(*tween) = {};
    static_cast<TweenProgress&>(*tween) = {};
    tween->steps.clear();
    return true;
  });
}

}  // namespace ember
