// Carries the campaign map's marker along the route, from one waypoint to another.
#pragma once

#include <functional>

#include "screens/campaign/path_map.h"

namespace ember {

class WaypointsMover : public Component {
 public:
  Ref<PathMap> Path;
  float Speed = 1;  // World units in a second.

  // Both are waypoints of the path. Ignored while a move is running.
  void Move(const Object& from, const Object& to, std::function<void()> onFinished);

  void Update() override;

 private:
  void TakeNextWaypoint();
  void StepStraight();
  void StepCurved();

  int nextIndex_ = 0;
  int finishIndex_ = 0;
  std::function<void()> finishedAction_;
  bool isRunning_ = false;

  SplineCurve splineCurve_;
  float splineT_ = 0;
  float partTime_ = 0;  // Seconds for the current segment.
};

}  // namespace ember
