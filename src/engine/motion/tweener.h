// Keeps and plays every tween. Game code reaches it through tween.h.
//
// Ending a tween only marks it; its slot is freed between passes. That is what makes it safe for a
// callback to kill any tween, to start others, or to destroy a target.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/motion/tween.h"

namespace ember {

// What a tween was asked to do.
struct TweenPlan {
  enum class Kind { Value, Path, Sequence };
  enum class Facing { Free, Ahead, Point };

  Owner target;
  Kind kind = Kind::Value;
  Ease ease = Ease::OutQuad;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool speedBased = false;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;

  // A step of a sequence is played by that, and outlives its own end so that it can be repeated.
  std::optional<Tween> sequence;
  bool joined = false;

  tween_detail::Lanes goal{0};
  SmallFunction<tween_detail::Lanes()> read;
  SmallFunction<void(const tween_detail::Lanes&)> write;
  Callback onUpdate;
  Callback onComplete;

  Object* traveller = nullptr;
  PathType pathType = PathType::Linear;
  bool local = false;
  bool closed = false;
  Facing facing = Facing::Free;
  float lookAhead = 0;
  Vec2 lookAt{0};
};

// How far it has got.
struct TweenProgress {
  bool begun = false;
  bool completing = false;
  bool finished = false;
  int loopsDone = 0;
  double waited = 0;
  double elapsed = 0;  // In the current loop.
  double length = 0;   // Of one loop.
  size_t step = 0;
  tween_detail::Lanes from{0};
  tween_detail::Lanes to{0};
};

struct TweenState : TweenPlan, TweenProgress {
  bool Live() const { return !ended && target.Alive(); }

  Tween handle;
  bool ended = false;

  // These keep their memory from one tween in the slot to the next.
  std::vector<Vec2> waypoints;
  Path path;
  std::vector<Tween> steps;
};

class Tweener : public System {
 public:
  static Tweener& Get() { return Engine::Get().Service<Tweener>(); }

  TweenState& Add(Owner target, TweenPlan::Kind kind, float duration);
  // Null once it has ended.
  TweenState* Find(Tween tween);
  void Complete(TweenState& tween);

  // Tweens that `visit` starts are not visited.
  template <class Visitor>
  void ForEachOf(const Referable& target, Visitor visit) {
    // A visit may start tweens, which grow the list.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
      if (running_[i]->target.Is(target)) std::invoke(visit, running_[i]->handle);
    }
  }

  void OnTweens() override;

 private:
  // The time that was not needed, once the thing being played has ended.
  using Leftover = std::optional<double>;

  Leftover Advance(TweenState& tween, double seconds);
  Leftover PlayLoops(TweenState& tween, double seconds);
  Leftover PlaySteps(TweenState& sequence, double seconds);
  void Begin(TweenState& tween);
  void Rewind(TweenState& tween);
  void FreeEnded();

  std::vector<std::unique_ptr<TweenState>> slots_;
  std::vector<TweenState*> running_;  // In the order in which they were made.
  // For each kind, so that a path gets a slot that already has the memory for one.
  std::map<TweenPlan::Kind, std::vector<TweenState*>> free_;
  std::vector<Vec2> route_;
};

}  // namespace ember
