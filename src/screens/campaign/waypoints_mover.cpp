/*
 * Move sets the two ends, and TakeNextWaypoint then prepares one segment at a time, in either
 * direction, until the finish index is reached. Update advances along the current segment,
 * straight or curved.
 */
#include "screens/campaign/waypoints_mover.h"

namespace ember {

void WaypointsMover::Move(const Object& from, const Object& to, std::function<void()> onFinished) {
  // The refused call's onFinished is dropped too, and never runs.
  if (isRunning_) return;
  finishedAction_ = std::move(onFinished);
  nextIndex_ = Path->IndexOf(from);
  finishIndex_ = Path->IndexOf(to);
  SetPosition(from.Position());
  isRunning_ = true;
  // If both ends are the same waypoint, this finishes the move and runs the action before Move
  // returns.
  TakeNextWaypoint();
}

void WaypointsMover::Update() {
  if (!isRunning_) return;
  if (Path->IsCurved) {
    StepCurved();
  } else {
    StepStraight();
  }
}

void WaypointsMover::StepStraight() {
  const Vec2 waypoint = Path->PointAt(nextIndex_);
  SetPosition(MoveTowards(Position(), waypoint, Speed * Time::Delta()));
  if (glm::distance(Position(), waypoint) < 1e-4f) TakeNextWaypoint();
}

void WaypointsMover::StepCurved() {
  splineT_ += Time::Delta() / partTime_;
  if (splineT_ > 1) {
    TakeNextWaypoint();
  } else {
    SetPosition(splineCurve_.GetPoint(splineT_));
  }
}

void WaypointsMover::TakeNextWaypoint() {
  if (nextIndex_ == finishIndex_) {
    isRunning_ = false;
    // The action may start another move.
    if (const auto action = std::exchange(finishedAction_, {})) action();
    return;
  }
  const bool isForward = nextIndex_ < finishIndex_;
  const int leaving = std::exchange(nextIndex_, nextIndex_ + (isForward ? 1 : -1));
  splineCurve_ = Path->GetCurve(leaving, isForward);
  splineT_ = 0;
  // GetLength measures from an index to the one after it, so going back from 4 to 3 needs length
  // 3. A length of 6 at speed 2 takes 3 seconds.
  partTime_ = Path->GetLength(std::min(leaving, nextIndex_)) / Speed;
}

}  // namespace ember
