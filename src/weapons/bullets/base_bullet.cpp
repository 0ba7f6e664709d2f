/*
 * Carries a pooled bullet from waking to recycling. Trigger starts a timed wait that shows and
 * activates it; from then on Update turns it along its path and watches for it leaving the field,
 * and SelfRecycle switches it off before handing it back. lastPos links one frame to the next,
 * both for the heading and for the test of leaving.
 */
#include "weapons/bullets/base_bullet.h"

#include "battle/field/ui_controller.h"
#include "battle/layers.h"
#include "data/shared/utility.h"
#include "data/state/constants.h"
#include "engine/render/camera.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_bullet.h"

namespace ember {
namespace {

// How far beyond the playfield a bullet may go.
constexpr Vec2 kMargin{1, 5};

// The bounds follow the camera's height but stay centred on x 0. With a screen 10 wide, a
// CameraSize of 8 and the camera at y 20, they run from -6 to 6 across and from 7 to 33 upwards.
Rect FlightBounds() {
  const Camera* camera = Camera::Main();
  const Vec2 centre(0, camera != nullptr ? camera->object->LocalPosition().y : 0);
  const Vec2 reach = Vec2(UIController::ScreenSize().x / 2, Constants::CameraSize) + kMargin;
  return {centre - reach, centre + reach};
}

}  // namespace

void BaseBullet::Trigger() { RunTimed(WakeAfterDelay(), object); }

Routine BaseBullet::WakeAfterDelay() {
  co_await Seconds(AwakeDelay);
  // Set before IsActive, because Update would otherwise take its first heading from where the
  // bullet's last life ended.
  lastPos = Position();
  SetSkinActive(true);
  IsActive = true;
}

void BaseBullet::SelfRecycle() {
  // A bullet can hit something and leave the field in the same frame; this keeps it from going to
  // the pool twice.
  if (!IsActive) return;
  IsActive = false;
  object->layer = layers::kGameplay;
  if (Rigid2D) Rigid2D->velocity = Vec2(0);
  SetSkinActive(false);
  Invoke(&BaseBullet::SelfRecycleDelay, 0);
}

void BaseBullet::SelfRecycleDelay() { ObjectPool::Recycle(*this); }

void BaseBullet::Update() {
  if (!IsActive) return;
  const Vec2 worldPos = Position();
  if (IsLeaving(worldPos, FlightBounds())) SelfRecycle();
  if (worldPos != lastPos) object->SetLocalRotation(Utility::GetAngleBetweenPos(lastPos, worldPos));
  lastPos = worldPos;
}

// Outwards means a larger distance from zero on that axis, so a bullet that starts outside and
// flies in is spared. With a limit of 6, going from x 8 to 7 does not count as leaving, but going
// from 6.5 to 7 does.
bool BaseBullet::IsLeaving(Vec2 position, const Rect& bounds) const {
  const auto leavesAlong = [&](int axis) {
    return std::abs(lastPos[axis]) < std::abs(position[axis]) &&
           (position[axis] < bounds.min[axis] || position[axis] > bounds.max[axis]);
  };
  return leavesAlong(1) || leavesAlong(0);
}

void BaseBullet::OnTriggerEnter(ember::Collider& other) {
  if (!isFlashma || other.object->tag != tags::kBullets) return;
  if (auto* shot = other.object->Get<VlyBullet>()) shot->SelfRecycle(0);
}

void BasicBullet::Update() {
  if (const Camera* camera = Camera::Main()) {
    const Rect square =
        Rect::Around(camera->object->LocalPosition(), Vec2(2 * camera->orthographicSize));
    if (IsLeaving(object->LocalPosition(), square)) SelfRecycle();
  }
  // This has to follow the test above, since it moves lastPos on to the present frame. If the test
  // recycled the bullet, IsActive is false and the base returns at once.
  BaseBullet::Update();
}

}  // namespace ember
