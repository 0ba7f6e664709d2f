/*
 * Holds the steps that the shot kinds share. BeginShot claims the firing flag, GetBullet takes a
 * bullet from the pool and marks its side and type, ShotBullet turns the shot's fields into a
 * Flight, and FinishedShot releases the flag. The plane of the flight comes from the controller,
 * which is looked up when first needed.
 */
#include "weapons/shots/vly_base_shot.h"

#include <vector>

#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_shot_ctrl.h"
#include "weapons/targets.h"

namespace ember {

void VlyBaseShot::Awake() {
  ownBulletPrefab_ = _BulletPrefab;
  if (!_InitialPooling) return;

  // The bullets are held until all are taken. Recycled one by one, the same bullet could come out
  // of the pool each time.
  std::vector<VlyBullet*> taken;
  for (int i = 0; i < _BulletNum; ++i) {
    if (VlyBullet* bullet = GetBullet()) taken.push_back(bullet);
  }
  for (VlyBullet* bullet : taken) ObjectPool::Recycle(*bullet);
  Log("{} bullets pooled for {}", taken.size(), object->name);
}

// The next enemy to take this shot from the pool must not inherit the last one's bullets.
void VlyBaseShot::OnDisable() {
  // A shot disabled halfway would otherwise keep the flag, and BeginShot would refuse to fire in
  // its next life.
  shooting_ = false;
  if (!ownBulletPrefab_.empty()) _BulletPrefab = ownBulletPrefab_;
}

VlyShotCtrl* VlyBaseShot::ShotCtrl() {
  if (!shotCtrl_) shotCtrl_ = object->GetInParents<VlyShotCtrl>();
  return shotCtrl_;
}

void VlyBaseShot::SetShotCtrl(VlyShotCtrl& controller) { shotCtrl_ = controller; }

bool VlyBaseShot::BeginShot() {
  if (_BulletNum <= 0 || _BulletSpeed <= 0) {
    Log("Cannot shot because BulletNum or BulletSpeed is not set.");
    return false;
  }
  // The exchange sets the flag and returns its old value, so a second call gets false until the
  // flag is cleared.
  return !std::exchange(shooting_, true);
}

VlyBullet* VlyBaseShot::GetBullet() {
  if (_BulletPrefab.empty()) {
    Log("Cannot generate a bullet because BulletPrefab is not set.");
    return nullptr;
  }
  Object* spawned = ObjectPool::Spawn(_BulletPrefab, UnitController::Field());
  if (spawned == nullptr) return nullptr;
  spawned->SetPosition(Position());
  spawned->SetRotation(object->Rotation());

  auto& bullet = spawned->GetOrAdd<VlyBullet>();
  bullet.isEnemy = isEnemy;
  bullet.type = type;
  bullet.typeOfShot = typeofShot;
  bullet.isImpact = type == bullet_type::kImpact;
  return &bullet;
}

void VlyBaseShot::ShotBullet(VlyBullet* bullet, float speed, float angle,
                             const Steering& steering) {
  if (bullet == nullptr) return;
  bullet->dame = dame;
  bullet->isEnemy = isEnemy;
  bullet->SetSkinActive(true);
  bullet->IsActive = true;
  bullet->object->layer = isEnemy ? layers::kEnemyUnit : layers::kPlayerBullet;
  // With `_UsePauseAndResume` off both times are 0. No age is below 0, so the bullet never hangs.
  bullet->Shot({.speed = speed,
                .angle = RuledAngle(*bullet, angle),
                .acceleration = _AccelerationSpeed,
                .turnRate = _AccelerationTurn,
                .steering = steering,
                .pauseTime = _UsePauseAndResume ? _PauseTime : 0,
                .resumeTime = _UsePauseAndResume ? _ResumeTime : 0,
                .plane = Plane()});
}

// Reads the type and rule that GetBullet copied to the bullet. The forward rules ignore `angle`:
// under an upright flyer with rotation 0 the result is -180, straight down. Taking off 360 in the
// relative rule keeps the direction, as 180 with a parent at 30 gives -150, the same as 210.
float VlyBaseShot::RuledAngle(const VlyBullet& bullet, float angle) const {
  switch (bullet.typeOfShot) {
    case angle_rule::kForward:
    case angle_rule::kForwardAlso:
      return object->Parent()->Rotation() -
             (bullet.type == bullet_type::kOfUprightFlyer ? 180 : 90);
    case angle_rule::kRelative:
      return angle + object->Parent()->Rotation() - 360;
    default:
      return angle;
  }
}

void VlyBaseShot::FinishedShot() {
  // Listeners run while Shooting() is still true.
  onFinished();
  shooting_ = false;
}

AxisMove VlyBaseShot::Plane() {
  const VlyShotCtrl* controller = ShotCtrl();
  return controller != nullptr ? controller->_AxisMove : AxisMove::XY;
}

float VlyBaseShot::AngleTo(const Object& target) {
  return AimAngle(Position(), target.Position(), Plane());
}

// It is nearly always the ship, which is found without a walk through every bullet of the field.
Object* VlyBaseShot::FindTagged(std::string_view tag) {
  Object* ship = PlayerShip();
  return ship != nullptr && ship->tag == tag ? ship : World::Get().FindWithTag(tag);
}

}  // namespace ember
