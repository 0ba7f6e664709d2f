/*
 * Collects reports between frames and turns them into one steady picture when BeginFrame runs.
 * Touch reports may stay queued for later frames, while keys, wheel and text are used up at once.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"

namespace ember {
namespace {

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

Input& Input::Get() { return Engine::Get().Service<Input>(); }

void Input::ReportTouch(int finger, TouchPhase phase, Vec2 position) {
  pendingTouches_.push_back({.finger = finger, .phase = phase, .position = position});
}

void Input::BeginFrame() {
  // A finished touch has been visible for its one frame and goes now.
  std::erase_if(touches_, IsOver);
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  // The first report that must wait holds back all behind it, other fingers' too, which keeps
  // their order.
  auto waiting = pendingTouches_.begin();
  while (waiting != pendingTouches_.end() && Apply(*waiting)) ++waiting;
  pendingTouches_.erase(pendingTouches_.begin(), waiting);

  for (KeyState& key : keys_) key = {.held = key.held};
  for (const auto [code, down] : pendingKeys_) {
    KeyState& key = keys_[static_cast<size_t>(code)];
    // A press and release within one frame leave both flags set and held false. A further down
    // while held sets only repeated.
    key.pressed |= down && !key.held;
    key.repeated |= down;
    key.released |= !down && key.held;
    key.held = down;
  }
  pendingKeys_.clear();

  wheel_ = std::exchange(pendingWheel_, 0);
  typed_ = std::exchange(pendingText_, {});
}

bool Input::Apply(const Touch& report) {
  const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
  if (touch == touches_.end()) {
    // Reports for an unknown finger are dropped unless they begin a touch, but still move the
    // pointer.
    if (report.phase == TouchPhase::Began) touches_.push_back(report);
  } else {
    // Successive moves merge: from x 10 to 14 to 20 gives a delta of 10. Any other second change
    // waits.
    const bool stillMoving = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !stillMoving) return false;
    touch->phase = report.phase;
    touch->delta += report.position - touch->position;
    touch->position = report.position;
  }
  pointer_ = report.position;
  return true;
}

}  // namespace ember
