/*
 * Each frame the first touch drags the camera, or, when none is held, the speed left in deltaV_
 * carries it on while friction wears it down. Glide moves the camera without regard to the bounds,
 * and LateUpdate then brings it back inside them. Input is dropped while the map is blocked.
 */
#include "screens/campaign/map_camera.h"

#include "data/state/global.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {
namespace {

constexpr Vec2 kStart{0, -3};
constexpr float kGlideFriction = 10;
constexpr float kGlideUnitsPerPixel = 0.1f;
constexpr float kPixelsPerNotch = 6;  // Glides about the distance between two levels.
constexpr float kLoadingSize = 18;
constexpr float kLoadingMainSize = 7;

}  // namespace

bool IsMapBlocked() { return Global::Instance->unable || BaseScreenUI::unable; }

void MapCamera::Awake() { Camera->SetPosition(kStart); }

void MapCamera::Update() {
  const auto touches = Input::Get().Touches();
  if (!touches.empty()) {
    Follow(touches.front());
  } else if (!touched_) {
    Glide();
  }
}

void MapCamera::Follow(const Touch& touch) {
  // Decided once, when the finger lands, so a touch that began on a panel cannot drag the map
  // after the panel closes.
  if (touch.phase == TouchPhase::Began) disowned_ = IsMapBlocked();
  if (disowned_ || IsMapBlocked()) return;

  switch (touch.phase) {
    case TouchPhase::Began:
      touched_ = true;
      deltaV_ = Vec2(0);
      break;
    case TouchPhase::Moved:
      MoveCamera(touch.position - touch.delta, touch.position);
      deltaV_ = -touch.delta;
      break;
    case TouchPhase::Ended:
      touched_ = false;
      break;
    // A finger that comes to rest before it lifts must not fling the map.
    case TouchPhase::Stationary:
      SlowDown();
      break;
    case TouchPhase::Canceled:
      break;
  }
}

void MapCamera::SlowDown() { deltaV_ -= deltaV_ * Time::Delta() * kGlideFriction; }

void MapCamera::Glide() {
  SlowDown();
  Camera->object->Move(deltaV_ * kGlideUnitsPerPixel);
}

void MapCamera::Nudge(float notches) {
  if (IsMapBlocked() || !Input::Get().Touches().empty()) return;
  // A cancelled touch leaves touched_ set, which would keep Update from gliding.
  if (std::exchange(touched_, false)) deltaV_ = Vec2(0);
  // At 60 frames a second a frame keeps 5/6 of the speed, so one notch adds 0.6 * (5/6 + 25/36 +
  // ...) = 3 units of travel.
  deltaV_.y += notches * kPixelsPerNotch;
}

Vec2 MapCamera::ApplyBounds(Vec2 point) const {
  // The view's edge, not its centre, stops at the bounds: from 0 to 40 with a view 10 high, y
  // stays within 5 and 35.
  const float halfHeight = Camera->View().Size().y / 2;
  // Not a clamp: on a map that is shorter than the screen, the upper limit wins.
  return {0, std::min(std::max(point.y, Bounds.min.y + halfHeight), Bounds.max.y - halfHeight)};
}

void MapCamera::MoveCamera(Vec2 from, Vec2 to) {
  SetPosition(Camera->Position() + Camera->ScreenToWorld(from) - Camera->ScreenToWorld(to));
}

void MapCamera::OnLoading() { Camera->orthographicSize = kLoadingSize; }

void MapCamera::OnLoadingMain() { Camera->orthographicSize = kLoadingMainSize; }

}  // namespace ember
