/*
 * Flies a bullet and takes it out of play. Shot stores the Flight and makes the first step, and
 * from the next frame Update ages the bullet and calls Advance, which asks NextHeading where to
 * turn before it moves. To leave, SelfRecycle clears IsActive and schedules SelfRecycleDelay,
 * which gives the bullet back to the pool. OnDisable clears the flags for the next use.
 */
#include "weapons/shots/vly_bullet.h"

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "data/state/constants.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

constexpr float kActivationDelay = 0.5f;
constexpr float kShortLife = 0.5f;
constexpr float kImpactFuse = 1;
constexpr float kBurstSeconds = 1;
constexpr float kLeavingDelay = 0.01f;

constexpr float kLeftMargin = 2;
constexpr float kRightMargin = 0.5f;
constexpr float kVerticalMargin = 3;

// The vertical limit follows the camera, while the sideways one is measured from x = 0. With a
// half width of 5 a bullet is out beyond 5.5 on the right and -7 on the left.
bool IsOffScreen(Vec2 position) {
  const GameController* game = GameController::Instance;
  const float cameraY =
      game != nullptr && game->MainCamera ? game->MainCamera->object->LocalPosition().y : 0;
  const float halfWidth = UIController::ScreenSize().x / 2;
  return std::abs(position.y - cameraY) > Constants::CameraSize + kVerticalMargin ||
         position.x > halfWidth + kRightMargin || position.x < -halfWidth - kLeftMargin;
}

}  // namespace

VlyBullet* VlyBullet::OfEnemy(const Object& candidate) {
  if (candidate.tag != tags::kBullets) return nullptr;
  auto* bullet = candidate.GetInParents<VlyBullet>();
  return bullet != nullptr && bullet->isEnemy ? bullet : nullptr;
}

void VlyBullet::Awake() {
  if (auto* collider = object->Get<Collider>()) collider->meetsProjectiles |= isFlashMa;
}

// One that no shot has fired still has to leave when it is off the screen.
void VlyBullet::Start() {
  if (!shooting_) Invoke(&VlyBullet::Activate, kActivationDelay);
}

void VlyBullet::Shot(const Flight& flight) {
  if (std::exchange(shooting_, true)) return;
  // This clears IsActive, so the screen check skips such a bullet, but it flies on until the delay
  // ends because Update moves it by `shooting_`.
  if (type == bullet_type::kShortLived || type == bullet_type::kImpact) SelfRecycle(kShortLife);

  flight_ = flight;
  target_ = flight.steering.target.Get();
  age_ = 0;
  waveFrames_ = 0;
  shotFrame_ = Time::Frame();
  Face(flight.angle);
  Advance(Time::Delta());
}

void VlyBullet::SetSkinActive(bool active) {
  if (AvatarSprite) AvatarSprite->object->SetActive(active);
  if (isImpact) SelfRecycle(kImpactFuse);
}

void VlyBullet::Update() {
  if (IsActive && IsOffScreen(Position())) SelfRecycle(kLeavingDelay);

  const float seconds = Time::Delta();
  // Shot has already made this frame's step.
  if (!shooting_ || seconds <= 0 || Time::Frame() == shotFrame_) return;
  age_ += seconds;
  // Times of 1 and 3 hold the bullet from age 1 until just before 3. The age runs on meanwhile, or
  // it would never resume, but turning and acceleration stand still.
  const bool hanging =
      flight_.pauseTime >= 0 && flight_.pauseTime <= age_ && age_ < flight_.resumeTime;
  if (!hanging) Advance(seconds);
}

void VlyBullet::Advance(float seconds) {
  if (const float heading = NextHeading(seconds); heading != heading_) Face(heading);
  // The speed changes before the move: at speed 2 and acceleration 1, a step of 0.1 s covers 0.21.
  flight_.speed += flight_.acceleration * seconds;
  object->Move(direction_ * (flight_.speed * seconds));
}

float VlyBullet::NextHeading(float seconds) {
  const Steering& steering = flight_.steering;
  if (steering.homing) {
    const Object* target = target_.Get();
    if (target == nullptr || steering.homingAngleSpeed <= 0) return heading_;
    const float aim = AimAngle(Position(), target->Position(), flight_.plane);
    // Turns by the difference, since an aim from -360 to 0 can't be compared directly with a
    // heading such as 180. At 20 degrees a second, a step of 0.05 s turns by 1 degree at most.
    return heading_ +
           MoveTowards(0, DeltaAngle(heading_, aim), steering.homingAngleSpeed * seconds);
  }
  if (!steering.wave) return heading_ + flight_.turnRate * seconds;

  // `turnRate` bends the middle line, and the sine swings round it: a range of 30 gives 15 degrees
  // to each side. The phase counts steps and not seconds.
  flight_.angle += flight_.turnRate * seconds;
  const float phase = steering.waveSpeed * static_cast<float>(waveFrames_++) / 100;
  if (steering.waveSpeed <= 0 || steering.waveRange <= 0) return heading_;
  return flight_.angle + steering.waveRange / 2 * std::sin(phase);
}

void VlyBullet::Face(float heading) {
  heading_ = heading;
  direction_ = Rotated({0, 1}, heading);
  if (flight_.plane == AxisMove::XY) {
    object->SetRotation(heading);
  } else {
    // The sideways part is not scaled up again, so a heading of 150 moves at half speed.
    direction_.y = 0;
  }
}

void VlyBullet::OnTriggerEnter(Collider& other) {
  const GameController* game = GameController::Instance;
  if (isEnemy || !isFlashMa || game == nullptr || game->State() != GameState::IsPlaying) return;
  if (VlyBullet* bullet = OfEnemy(*other.object)) bullet->SelfRecycleDelay();
}

void VlyBullet::SelfRecycle(float delay) {
  if (std::exchange(IsActive, false)) object->layer = layers::kGameplay;
  Invoke(&VlyBullet::SelfRecycleDelay, delay);
}

void VlyBullet::SelfRecycleDelay() {
  if (!object->ActiveInHierarchy()) return;
  // Burst comes first, while the bullet still has its place and damage.
  if (type == bullet_type::kImpact && isImpact) Burst();
  ObjectPool::Recycle(*this);
}

void VlyBullet::Burst() {
  EffectController::ShowExplosionEffect(Position(), "DeathImpact");
  auto* burst = ObjectPool::Spawn<VlyShotCtrl>("Impact4wayBullet", UnitController::Field());
  if (burst == nullptr) return;
  burst->SetPosition(Position());
  burst->SetDamage(dame);
  // Bullets copy their type from the shot, so an impact type here would make them burst in turn.
  for (const ShotInfo& entry : burst->_ShotList) entry._ShotObj->type = bullet_type::kPlain;
  burst->StartShotRoutine();
  burst->Invoke([burst] { ObjectPool::Recycle(*burst); }, kBurstSeconds);
}

// A `shooting_` left set would make the next Shot return without a flight.
void VlyBullet::OnDisable() { shooting_ = IsActive = isImpact = false; }

}  // namespace ember
